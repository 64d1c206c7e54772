// Fuzz harness of the enciphered record reads of the file layer: the Blowfish
// layer (keyed with the start-up key) and the byte scrambler.
// Input: byte 0 chooses the layer of each of four records (bit r set: the
// scrambler for record r, else Blowfish), bytes 1..8 give the records' sizes (2
// bytes each, little-endian), and the rest is the file, read record after
// record from one handle until a read fails.
// Properties:
// - a read succeeds exactly when the file still holds the record (Blowfish
//   enciphers whole blocks only: a shorter record, or the end of a longer one,
//   is stored as it is);
// - a read never writes past its record (guard bytes after it stay);
// - the read is the inverse of the write: writing the records read back
//   through the matching writer gives the file's bytes exactly, and the
//   writer leaves the caller's clear text as it was.
#include "core/com_file.h"
#include "qm_config.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 4;
constexpr size_t kHeader = 1 + 2 * kRecords;
constexpr size_t kGuard = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzInit();
    FUZZ_CHECK(ComFileInitEncryptionStrong(QM_STARTUP_KEY), "could not key the layer");
    return true;
  }();
  (void)ready;
  if (size < kHeader) return 0;
  const std::string path = FuzzWriteFile("record.dat", data + kHeader, size - kHeader);
  const std::string copy = FuzzDir() + "/copy.dat";
  const size_t file_size = size - kHeader;

  void* in = ComFileOpenForReading(path.c_str());
  void* out = ComFileOpenForWriting(copy.c_str());
  FUZZ_CHECK(in && out, "could not open the scratch files");
  size_t consumed = 0;
  for (int r = 0; r < kRecords; r++) {
    const bool scrambled = (data[0] >> r) & 1;
    const size_t count = data[1 + 2 * r] | (data[2 + 2 * r] << 8);
    std::vector<uint8_t> buffer(count + kGuard, 0x5A);
    char ok = scrambled ? ComFileReadAndDecrypt(in, buffer.data(), count)
                        : ComFileReadAndDecryptStrong(in, buffer.data(), count);
    for (size_t i = count; i < buffer.size(); i++) FUZZ_CHECK(buffer[i] == 0x5A, "guard byte %zu written", i - count);
    const bool expected = file_size - consumed >= count;
    FUZZ_CHECK(ok == expected, "record %d of %zu bytes (%zu left, %s): read gave %d", r, count,
               file_size - consumed, scrambled ? "scrambled" : "Blowfish", ok);
    if (!ok) break;
    consumed += count;
    const std::vector<uint8_t> clear(buffer.begin(), buffer.begin() + count);
    char wrote = scrambled ? ComFileEncryptAndWrite(out, buffer.data(), count)
                           : ComFileEncryptAndWriteStrong(out, buffer.data(), count);
    FUZZ_CHECK(wrote, "could not write record %d back", r);
    FUZZ_CHECK(count == 0 || std::memcmp(buffer.data(), clear.data(), count) == 0, "the writer changed the clear text");
  }
  ComFileClose(in);
  ComFileClose(out);
  const std::string written = FuzzReadFile(copy);
  FUZZ_CHECK(written.size() == consumed && std::memcmp(written.data(), data + kHeader, consumed) == 0,
             "writing back %zu bytes read gave %zu different bytes", consumed, written.size());
  return 0;
}
