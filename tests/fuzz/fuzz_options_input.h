// The input form of the "Options.dat" harness, shared with the seed writer. A
// whole record is 2,136,060 bytes, too large to mutate well, so an input is the
// default record (as OptionsSetDefaults makes it) plus patches:
//   byte 0        the file's shape: 0..251 the whole record, 252 an empty file,
//                 253 one byte short, 254 one byte long, 255 the first 64 KiB;
//   then patches  as fuzz_patches.h says; a field's number names one of
//                 fuzz_options_fields.h (modulo their count).
#pragma once

#include "game/options.h"
#include "tests/fuzz/fuzz_options_fields.h"
#include "tests/fuzz/fuzz_patches.h"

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

constexpr size_t FUZZ_OPTIONS_FIELD = FUZZ_PATCH_FIELD;

// The file's bytes for an input over the given default record and its fields.
inline std::string FuzzOptionsFile(const uint8_t* data, size_t size, const _Options& defaults,
                                   const std::vector<FuzzOptionsSpan>& fields) {
  std::string record(reinterpret_cast<const char*>(&defaults), sizeof defaults);
  const uint8_t shape = size > 0 ? data[0] : FUZZ_OPTIONS_WHOLE;
  FuzzApplyPatches(data, size, 1, &record,
                   [&fields](size_t n) { return fields[n % fields.size()].offset; });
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
  FuzzAddPatch(input, offset, bytes, n);
}
