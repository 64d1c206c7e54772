// The input form of the "Options.dat" harness, shared with the seed writer. A
// whole record is 2,136,060 bytes, too large to mutate well, so an input is the
// default record (as OptionsSetDefaults makes it) plus patches:
//   byte 0        the file's shape: 0..251 the whole record, 252 an empty file,
//                 253 one byte short, 254 one byte long, 255 the first 64 KiB;
//   then patches  as fuzz_patches.h says; a field's number names one of
//                 fuzz_options_fields.h (modulo their count): the fields of
//                 the profile's range list.
#pragma once

#include "game/options.h"
#include "tests/fuzz/fuzz_options_fields.h"
#include "tests/fuzz/fuzz_patches.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

enum FuzzOptionsShape : uint8_t {
  FUZZ_OPTIONS_WHOLE = 0,
  FUZZ_OPTIONS_EMPTY = 252,
  FUZZ_OPTIONS_SHORT = 253,
  FUZZ_OPTIONS_LONG = 254,
  FUZZ_OPTIONS_CUT = 255,
};

constexpr size_t FUZZ_OPTIONS_FIELD = FUZZ_PATCH_FIELD;

// The file's bytes for an input: the default record with the input's
// patches, then its shape. The bytes stay from one input to the next and only
// those patched are put back, since a whole record is 2 MB; there is room for
// the long shape's extra byte (0).
class FuzzOptionsFile {
 public:
  explicit FuzzOptionsFile(const _Options& defaults)
      : defaults_(defaults), records_(std::make_unique<_Options[]>(2)) {
    records_[0] = defaults;
    std::memset(static_cast<void*>(&records_[1]), 0, sizeof(_Options));
  }
  void Make(const uint8_t* data, size_t size, const std::vector<FuzzOptionsSpan>& fields) {
    uint8_t* bytes = Bytes();
    const uint8_t* from = reinterpret_cast<const uint8_t*>(&defaults_);
    for (const FuzzOptionsSpan& p : patched_) std::memcpy(bytes + p.offset, from + p.offset, p.size);
    patched_.clear();
    FuzzApplyPatches(
        data, size, 1, bytes, sizeof(_Options), [&fields](size_t n) { return fields[n % fields.size()].offset; },
        [this](size_t offset, size_t n) { patched_.push_back({offset, n}); });
    switch (size > 0 ? data[0] : FUZZ_OPTIONS_WHOLE) {
      case FUZZ_OPTIONS_EMPTY: size_ = 0; break;
      case FUZZ_OPTIONS_SHORT: size_ = sizeof(_Options) - 1; break;
      case FUZZ_OPTIONS_LONG: size_ = sizeof(_Options) + 1; break;
      case FUZZ_OPTIONS_CUT: size_ = 65536; break;
      default: size_ = sizeof(_Options); break;
    }
  }
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(records_.get()); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The bytes as a record (for a whole one).
  const _Options& record() const { return records_[0]; }

 private:
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(records_.get()); }
  const _Options& defaults_;
  std::unique_ptr<_Options[]> records_;  // the file, and the room after it
  std::vector<FuzzOptionsSpan> patched_;
  size_t size_ = 0;
};

// Appends a patch that writes n bytes at offset (below FUZZ_OPTIONS_FIELD; n at most 255).
inline void FuzzOptionsAddPatch(std::string* input, size_t offset, const void* bytes, size_t n) {
  FuzzAddPatch(input, offset, bytes, n);
}
