// The input form of the "Options.dat" harness, shared with the seed writer. A
// whole record is 2,136,060 bytes, too large to mutate well, so an input is the
// default record (as OptionsSetDefaults makes it) plus patches:
//   byte 0        the file's shape: 0..251 the whole record, 252 an empty file,
//                 253 one byte short, 254 one byte long, 255 the first 64 KiB;
//   then patches  3 bytes place, 1 byte length n, n bytes written over the
//                 record there (cut at the record's end and at the input's end).
//                 The place is little-endian; with its top bit clear it is an
//                 offset (modulo the record size), with it set the number of a
//                 field of fuzz_options_fields.h (modulo their count).
#pragma once

#include "game/options.h"
#include "tests/fuzz/fuzz_options_fields.h"

#include <cstdint>
#include <cstring>
#include <string>

enum FuzzOptionsShape : uint8_t {
  FUZZ_OPTIONS_WHOLE = 0,
  FUZZ_OPTIONS_EMPTY = 252,
  FUZZ_OPTIONS_SHORT = 253,
  FUZZ_OPTIONS_LONG = 254,
  FUZZ_OPTIONS_CUT = 255,
};

constexpr size_t FUZZ_OPTIONS_FIELD = 0x800000;

// The file's bytes for an input over the given default record and its fields.
inline std::string FuzzOptionsFile(const uint8_t* data, size_t size, const _Options& defaults,
                                   const std::vector<FuzzOptionsSpan>& fields) {
  std::string record(reinterpret_cast<const char*>(&defaults), sizeof defaults);
  const uint8_t shape = size > 0 ? data[0] : FUZZ_OPTIONS_WHOLE;
  size_t at = 1;
  while (at + 4 <= size) {
    const size_t place = data[at] | (data[at + 1] << 8) | ((size_t)data[at + 2] << 16);
    const size_t offset = (place & FUZZ_OPTIONS_FIELD)
                              ? fields[(place & (FUZZ_OPTIONS_FIELD - 1)) % fields.size()].offset
                              : place % record.size();
    size_t n = data[at + 3];
    at += 4;
    if (n > size - at) n = size - at;
    if (n > record.size() - offset) n = record.size() - offset;
    std::memcpy(&record[offset], data + at, n);
    at += n;
  }
  switch (shape) {
    case FUZZ_OPTIONS_EMPTY:
      return "";
    case FUZZ_OPTIONS_SHORT:
      record.pop_back();
      break;
    case FUZZ_OPTIONS_LONG:
      record.push_back('\0');
      break;
    case FUZZ_OPTIONS_CUT:
      record.resize(65536);
      break;
    default:
      break;
  }
  return record;
}

// Appends a patch that writes n bytes at offset (below FUZZ_OPTIONS_FIELD; n at most 255).
inline void FuzzOptionsAddPatch(std::string* input, size_t offset, const void* bytes, size_t n) {
  input->push_back((char)(offset & 0xFF));
  input->push_back((char)((offset >> 8) & 0xFF));
  input->push_back((char)((offset >> 16) & 0xFF));
  input->push_back((char)n);
  input->append(static_cast<const char*>(bytes), n);
}
