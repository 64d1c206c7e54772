// The checks of a profile record shared by the harnesses of the files that
// hold a whole record ("Options.dat" and the ".usr" user files): InRange looks
// at every field of the profile's range list (game/options_ranges.h) and names
// the first found outside its range; FirstDifference compares two records;
// FuzzProfileResetGlobals puts back what the defaults depend on.
#pragma once

#include "core/com_text.h"
#include "game/options.h"
#include "game/options_ranges.h"
#include "game/record_checks.h"
#include "graphics/com_gl_display.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

struct Ranges {
  RecordRanges found;
  char first[200] = "";
  bool ok() const { return found.ok(); }
};

// The check's visitor, which with first_only looks at no more squares once a
// field is found outside its range (the squares are most of the record).
struct FuzzRangesVisitor : RecordRanges {
  bool first_only = false;
  template <typename S>
  void Squares(const char* what, int index, S* squares, size_t count) {
    if (!first_only || ok()) RecordRanges::Squares(what, index, squares, count);
  }
};

inline Ranges InRange(const _Options& o, bool first_only = false) {
  FuzzRangesVisitor visitor;
  visitor.first_only = first_only;
  OptionsVisitRanges(visitor, o);
  Ranges r;
  r.found = visitor;
  if (!r.ok())
    std::snprintf(r.first, sizeof r.first, "%s [%d] = %ld", r.found.first, r.found.first_index, r.found.first_value);
  return r;
}

// The first byte at which two records' bytes differ, or -1; the bytes
// [skip_from, skip_to) and the skip_size bytes from skip_field are not
// compared. Compared a page at a time, byte by byte only in a page that differs.
inline long FirstDifference(const void* a, const void* b, size_t skip_from = 0, size_t skip_to = 0,
                            size_t skip_field = 0, size_t skip_size = 0) {
  const uint8_t* x = static_cast<const uint8_t*>(a);
  const uint8_t* y = static_cast<const uint8_t*>(b);
  constexpr size_t kPage = 4096;
  for (size_t page = 0; page < sizeof(_Options); page += kPage) {
    const size_t end = page + kPage < sizeof(_Options) ? page + kPage : sizeof(_Options);
    if (std::memcmp(x + page, y + page, end - page) == 0) continue;
    for (size_t i = page; i < end; i++) {
      if (i >= skip_from && i < skip_to) continue;
      if (i >= skip_field && i < skip_field + skip_size) continue;
      if (x[i] != y[i]) return (long)i;
    }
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
