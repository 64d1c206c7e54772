// The patches of the harnesses whose input is a large base file with a few
// bytes changed ("Options.dat", ".usr", "_League.dat"): each patch is 3 bytes
// place, 1 byte length n, then n bytes written over the file there (cut at the
// file's end and at the input's end). The place is little-endian; with its top
// bit clear it is an offset (modulo the file size), with it set the number of
// a field, which the harness turns into an offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

constexpr size_t FUZZ_PATCH_FIELD = 0x800000;

// Applies the patches from data[at] on to the file_size bytes of file;
// field_offset(number) gives a field's offset in the file (below its size),
// and patched(offset, n) hears of every stretch written.
template <typename FieldOffset, typename Patched>
void FuzzApplyPatches(const uint8_t* data, size_t size, size_t at, uint8_t* file, size_t file_size,
                      FieldOffset field_offset, Patched patched) {
  if (file_size == 0) return;
  while (at + 4 <= size) {
    const size_t place = data[at] | (data[at + 1] << 8) | ((size_t)data[at + 2] << 16);
    const size_t offset = (place & FUZZ_PATCH_FIELD) ? field_offset(place & (FUZZ_PATCH_FIELD - 1)) : place % file_size;
    size_t n = data[at + 3];
    at += 4;
    if (n > size - at) n = size - at;
    if (n > file_size - offset) n = file_size - offset;
    std::memcpy(file + offset, data + at, n);
    patched(offset, n);
    at += n;
  }
}

template <typename FieldOffset>
void FuzzApplyPatches(const uint8_t* data, size_t size, size_t at, std::string* file, FieldOffset field_offset) {
  FuzzApplyPatches(data, size, at, reinterpret_cast<uint8_t*>(file->data()), file->size(), field_offset,
                   [](size_t, size_t) {});
}

// Appends a patch that writes n bytes (at most 255) at place (an offset below
// FUZZ_PATCH_FIELD, or FUZZ_PATCH_FIELD | a field's number).
inline void FuzzAddPatch(std::string* input, size_t place, const void* bytes, size_t n) {
  input->push_back((char)(place & 0xFF));
  input->push_back((char)((place >> 8) & 0xFF));
  input->push_back((char)((place >> 16) & 0xFF));
  input->push_back((char)n);
  input->append(static_cast<const char*>(bytes), n);
}
