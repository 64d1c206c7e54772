// Small helpers for the records of the profile and of stored games: filling a
// colour, a table of field defaults, and, for the sanitising of records read
// from files, bringing one field (an integer or a float) back into its range
// or ending one text within its field, counting what was changed.
#pragma once

#include <cstddef>
#include <cstring>

// v outside lo..hi becomes fallback.
template <typename T>
void RecordClamp(int& changes, T& v, long lo, long hi, long fallback) {
  if ((long)v < lo || (long)v > hi) {
    v = (T)fallback;
    changes++;
  }
}

// A float outside lo..hi, infinities and NaN included, becomes fallback.
inline void RecordClampFloat(int& changes, float& v, float lo, float hi, float fallback) {
  if (!(v >= lo && v <= hi)) {
    v = fallback;
    changes++;
  }
}

// A text without a NUL in its size bytes is cut at its last byte.
inline void RecordEndText(int& changes, char* text, size_t size) {
  if (!memchr(text, 0, size)) {
    text[size - 1] = 0;
    changes++;
  }
}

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
