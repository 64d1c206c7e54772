// Small helpers for the records of the profile and of stored games: filling a
// colour, a table of field defaults, and, for the records read from outside,
// the visitor of their range lists, which checks every field against its
// range and, when asked, brings it back (counting what it found).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// 1 when every one of count squares is -1, 0 or 1. Eight at a time, as the
// profile holds a million and a half of them: a square plus one must be 0, 1
// or 2 (the last eight bytes are looked at as one more word for the rest).
inline bool RecordSquaresValid(const int8_t* squares, size_t count) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kHigh = 0x8080808080808080ull;
  constexpr uint64_t kOnes = 0x0101010101010101ull, kAbove3 = 0xFCFCFCFCFCFCFCFCull;
  auto bad = [&](size_t at) {
    uint64_t v;
    memcpy(&v, squares + at, sizeof v);
    const uint64_t x = ((v & kLow7) + kOnes) ^ (v & kHigh);  // each byte plus one, no carries
    return (x & kAbove3) | (x & (x >> 1) & kOnes);           // above 3, or 3
  };
  if (count < 8) {
    for (size_t i = 0; i < count; i++)
      if (squares[i] < -1 || squares[i] > 1) return false;
    return true;
  }
  uint64_t found = bad(count - 8);
  size_t at = 0;
  for (; at + 32 <= count; at += 32) found |= bad(at) | bad(at + 8) | bad(at + 16) | bad(at + 24);
  for (; at + 8 <= count; at += 8) found |= bad(at);
  return found == 0;
}

// The visitor of the range lists (stored_game_ranges.h, options_ranges.h):
// counts the fields found outside their ranges and names the first; with fix,
// gives each of them its fallback (a const record is only looked at). Mended
// fields, which only the profile's pass brings into range, are left alone
// without mended.
struct RecordRanges {
  bool fix = false;
  bool mended = true;
  int out = 0;
  const char* first = "";
  int first_index = 0;
  long first_value = 0;

  bool ok() const { return out == 0; }
  void Note(const char* what, int index, long value) {
    if (out++ == 0) {
      first = what;
      first_index = index;
      first_value = value;
    }
  }
  template <typename T, typename V>
  void Set(T& field, V value) {
    if constexpr (!std::is_const_v<T>)
      if (fix) field = (T)value;
  }
  // lo <= field <= hi, in one comparison.
  template <typename T>
  void In(const char* what, int index, T& field, long lo, long hi, long fallback) {
    if ((unsigned long)((long)field - lo) <= (unsigned long)(hi - lo)) return;
    Note(what, index, (long)field);
    Set(field, fallback);
  }
  template <typename T>
  void Mended(const char* what, int index, T& field, long lo, long hi, long fallback) {
    if (mended) In(what, index, field, lo, hi, fallback);
  }
  template <typename T>
  void Not(const char* what, int index, T& field, long excluded, long fallback) {
    if ((long)field != excluded) return;
    Note(what, index, (long)field);
    Set(field, fallback);
  }
  // lo <= field <= hi; NaN never is.
  template <typename F>
  void Float(const char* what, int index, F& field, float lo, float hi, float fallback) {
    if (field >= lo && field <= hi) return;
    NoteFloat(what, index, field);
    Set(field, fallback);
  }
  // lo < field < hi.
  template <typename F>
  void Above(const char* what, int index, F& field, float lo, float hi, float fallback) {
    if (field > lo && field < hi) return;
    NoteFloat(what, index, field);
    Set(field, fallback);
  }
  void NoteFloat(const char* what, int index, float value) {
    Note(what, index, value > -1e9f && value < 1e9f ? (long)value : -1);  // NaN too gives -1
  }
  // A NUL within the first size bytes; else the text is cut at its last one.
  template <typename C>
  void Text(const char* what, int index, C* text, size_t size) {
    if (memchr(text, 0, size)) return;
    Note(what, index, (long)size);
    Set(text[size - 1], 0);
  }
  // Every square -1 (empty), 0 or 1; else -1.
  template <typename S>
  void Squares(const char* what, int index, S* squares, size_t count) {
    if (RecordSquaresValid(reinterpret_cast<const int8_t*>(squares), count)) return;
    for (size_t i = 0; i < count; i++) In(what, index, squares[i], -1, 1, -1);
  }
  // A square (both 0..9) or none (-1, -1); else none.
  template <typename C>
  void Cell(const char* what, int index, C* cell) {
    const bool none = cell[0] == -1 && cell[1] == -1;
    const bool square = cell[0] >= 0 && cell[0] <= 9 && cell[1] >= 0 && cell[1] <= 9;
    if (none || square) return;
    Note(what, index, cell[0] * 100 + cell[1]);
    Set(cell[0], -1);
    Set(cell[1], -1);
  }
};

inline void RecordSet3(float* out, float r, float g, float b) {
  out[0] = r;
  out[1] = g;
  out[2] = b;
}

// One field of record R and its default value.
template <typename R, typename T>
struct RecordDefault {
  T R::*field;
  T value;
};

// Sets every field of the table to its value.
template <typename R, typename T, size_t N>
void RecordSetDefaults(R& r, const RecordDefault<R, T> (&table)[N]) {
  for (const RecordDefault<R, T>& d : table) r.*d.field = d.value;
}
