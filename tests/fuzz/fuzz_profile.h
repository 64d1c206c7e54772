// The checks of a profile record shared by the harnesses of the files that
// hold a whole record ("Options.dat" and the ".usr" user files): InRange names
// the first field found outside its range, through the visitor of
// fuzz_options_fields.h; FirstDifference compares two records;
// FuzzProfileResetGlobals puts back what the defaults depend on.
#pragma once

#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/com_gl_display.h"
#include "tests/fuzz/fuzz_options_fields.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The first field found outside its range, by name: the checking visitor of
// fuzz_options_fields.h.
struct Ranges {
  char first[200] = "";
  bool ok() const { return first[0] == 0; }
  void Out(const char* what, int index, long value) {
    if (ok()) std::snprintf(first, sizeof first, "%s [%d] = %ld", what, index, value);
  }
  template <typename T>
  void In(const char* what, int index, const T& value, long lo, long hi) {
    if ((long)value < lo || (long)value > hi) Out(what, index, (long)value);
  }
  template <typename T>
  void Not(const char* what, int index, const T& value, long excluded) {
    if ((long)value == excluded) Out(what, index, (long)value);
  }
  void Float(const char* what, int index, const float& value, float lo, float hi) {
    if (!(value >= lo && value <= hi)) OutFloat(what, index, value);
  }
  void Above(const char* what, int index, const float& value, float lo, float hi) {
    if (!(value > lo && value < hi)) OutFloat(what, index, value);
  }
  void OutFloat(const char* what, int index, float value) {
    if (ok()) std::snprintf(first, sizeof first, "%s [%d] = %g", what, index, (double)value);
  }
  template <size_t N>
  void Squares(const char* what, int index, const int8_t (&squares)[N]) {
    for (size_t i = 0; i < N; i++)
      if (squares[i] < SQUARE_EMPTY || squares[i] > 1) Out(what, index * 1000 + (int)i, squares[i]);
  }
  void Cell(const char* what, int index, const int8_t (&cell)[2]) {
    const bool none = cell[0] == -1 && cell[1] == -1;
    const bool square = cell[0] >= 0 && cell[0] <= 9 && cell[1] >= 0 && cell[1] <= 9;
    if (!none && !square) Out(what, index, cell[0] * 100 + cell[1]);
  }
  template <size_t N>
  void Text(const char* what, int index, const char (&text)[N], size_t size = N) {
    if (!std::memchr(text, 0, size)) Out(what, index, (long)size);
  }
};

inline Ranges InRange(const _Options& o) {
  Ranges r;
  FuzzOptionsVisit(r, o);
  return r;
}

// The first byte at which two records differ, or -1; the bytes [skip_from,
// skip_to) and the skip_size bytes from skip_field are not compared.
inline long FirstDifference(const _Options& a, const _Options& b, size_t skip_from = 0, size_t skip_to = 0,
                            size_t skip_field = 0, size_t skip_size = 0) {
  const uint8_t* x = reinterpret_cast<const uint8_t*>(&a);
  const uint8_t* y = reinterpret_cast<const uint8_t*>(&b);
  for (size_t i = 0; i < sizeof a; i++) {
    if (i >= skip_from && i < skip_to) continue;
    if (i >= skip_field && i < skip_field + skip_size) continue;
    if (x[i] != y[i]) return (long)i;
  }
  return -1;
}

// What the defaults depend on besides the record: the computer opponents are
// drawn with rand() and a name is the current language's (a load sets it).
inline void FuzzProfileResetGlobals() {
  std::srand(1);
  LangSetCurrentLanguage(0);
  WIDTH = 640;
  HEIGHT = 480;
  run_windowed = 1;
}
