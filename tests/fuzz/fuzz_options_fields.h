// Where the fields of the profile's range list (game/options_ranges.h, the
// list that the sanitising pass reads) lie in the record, for the input form
// of the profile harnesses: their patches can name these fields by number, so
// that mutations land on them among two million bytes.
#pragma once

#include "game/options.h"
#include "game/options_ranges.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// The first three copies of each field (by name), in the list's order.
struct FuzzOptionsSpan {
  size_t offset, size;
};
struct FuzzOptionsSpans {
  const uint8_t* base = nullptr;
  std::map<std::string, int> copies;
  std::vector<FuzzOptionsSpan> spans;
  void Add(const char* what, const void* field, size_t size) {
    if (copies[what]++ >= 3) return;
    const uint8_t* at = static_cast<const uint8_t*>(field);
    if (at < base || at + size > base + sizeof(_Options)) {
      std::fprintf(stderr, "fuzz: field %s is not inside the record\n", what);
      std::abort();
    }
    spans.push_back({(size_t)(at - base), size});
  }
  template <typename T>
  void In(const char* what, int, const T& field, long, long, long) {
    Add(what, &field, sizeof field);
  }
  template <typename T>
  void Mended(const char* what, int, const T& field, long, long, long) {
    Add(what, &field, sizeof field);
  }
  template <typename T>
  void Not(const char*, int, const T&, long, long) {}
  void Float(const char* what, int, const float& field, float, float, float) { Add(what, &field, sizeof field); }
  void Above(const char* what, int, const float& field, float, float, float) { Add(what, &field, sizeof field); }
  void Text(const char* what, int, const char* text, size_t size) { Add(what, text, size); }
  void Squares(const char* what, int, const int8_t* squares, size_t count) { Add(what, squares, count); }
  void Cell(const char* what, int, const int8_t* cell) { Add(what, cell, 2); }
};

inline std::vector<FuzzOptionsSpan> FuzzOptionsFieldSpans(const _Options& o) {
  FuzzOptionsSpans collect;
  collect.base = reinterpret_cast<const uint8_t*>(&o);
  OptionsVisitRanges(collect, o);
  return collect.spans;
}
