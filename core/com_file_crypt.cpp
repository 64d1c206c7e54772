// File layer, enciphering layers for record files: Blowfish over whole 8-byte
// blocks (big-endian halves, no chaining) with the key given at start-up, and a
// byte scrambler that undoes itself. No file of the program uses either.
// State: the Blowfish context and whether it is keyed.
#include "core/com_encrypt.h"
#include "core/com_file.h"

#include "core/com_debug.h"

#include <cstring>

namespace {

ComEncryptionCtx com_encryption3_ctx;
uint8_t cf_encryption_strong_init = 0;

// Scrambler constants: byte = 0xA7 - byte + position / 7 (mod 256).
constexpr unsigned char kScrambleBase = 0xA7;
constexpr unsigned long kScrambleStep = 7;

uint32_t LoadBE(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

void StoreBE(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

// Runs the keyed cipher one way over every whole block; the last count mod 8
// bytes stay as they are.
void CipherWholeBlocks(unsigned char* p, unsigned long count, bool encipher) {
  for (unsigned long at = 0; at + 8 <= count; at += 8) {
    uint32_t l = LoadBE(p + at), r = LoadBE(p + at + 4);
    if (encipher)
      ComEncryptionEncrypt(&com_encryption3_ctx, &l, &r);
    else
      ComEncryptionDecrypt(&com_encryption3_ctx, &l, &r);
    StoreBE(p + at, l);
    StoreBE(p + at + 4, r);
  }
}

// Whether the layer is keyed; reports under function when not.
bool Keyed(const char* function) {
  if (!cf_encryption_strong_init) DebugError(function, "Encryption not setup.");
  return cf_encryption_strong_init != 0;
}

// The in-place form: a buffer below one block is refused; reports under function.
char CipherBlocks(const char* function, void* buffer, unsigned long count, bool encipher) {
  if (!Keyed(function)) return 0;
  if (!buffer || count < 8) {
    DebugError(function, "String too small");
    return 0;
  }
  CipherWholeBlocks(static_cast<unsigned char*>(buffer), count, encipher);
  return 1;
}

// Without a key nothing is written; a buffer shorter than a block has no
// whole block to encipher and is written as it is.
char EncryptAndWriteStrong(const char* function, void* file, void* buffer, unsigned long count) {
  if (!Keyed(function)) return 0;
  unsigned char* p = static_cast<unsigned char*>(buffer);
  if (p) CipherWholeBlocks(p, count, true);
  char ok = ComFileWrite(file, buffer, count);
  if (p) CipherWholeBlocks(p, count, false);
  if (!ok) DebugError(function, "Could not write to file");
  return ok;
}

}  // namespace

char ComFileInitEncryptionStrong(const char* key) {
  if (cf_encryption_strong_init) {
    DebugError("ComFileInitEncryptionStrong", "Encryption already setup");
    return 0;
  }
  if (!key || !*key) {
    DebugError("ComFileInitEncryptionStrong", "Invalid Key");
    return 0;
  }
  ComEncryptionInit(&com_encryption3_ctx, reinterpret_cast<const unsigned char*>(key), static_cast<int>(strlen(key)));
  cf_encryption_strong_init = 1;
  return 1;
}

void ComFileExitEncryptionStrong() {
  // Wipe the key state through a volatile pointer so that the stores stay.
  volatile unsigned char* p = reinterpret_cast<volatile unsigned char*>(&com_encryption3_ctx);
  for (size_t i = 0; i < sizeof com_encryption3_ctx; i++) p[i] = 0;
  cf_encryption_strong_init = 0;
}

char ComFileEncryptStrong(void* buffer, unsigned long count) {
  return CipherBlocks("ComFileEncryptStrong", buffer, count, true);
}

char ComFileDecryptStrong(void* buffer, unsigned long count) {
  return CipherBlocks("ComFileDecryptStrong", buffer, count, false);
}

char ComFileEncryptAndWriteStrong(void* file, void* buffer, unsigned long count) {
  return EncryptAndWriteStrong("ComFileEncryptAndWriteStrong", file, buffer, count);
}

char ComFileEncryptAndWriteStrongForPlatform(void* file, void* buffer, unsigned long count) {
  return EncryptAndWriteStrong("ComFileEncryptAndWriteStrong", file, buffer, count);
}

// The counterpart of the write: a short buffer is read back as it was written.
char ComFileReadAndDecryptStrong(void* file, void* buffer, unsigned long count) {
  if (!ComFileRead(file, buffer, count)) {
    DebugError("ComFileReadAndDecryptStrong", "Could not read from file");
    return 0;
  }
  if (!Keyed("ComFileReadAndDecryptStrong")) return 0;
  CipherWholeBlocks(static_cast<unsigned char*>(buffer), count, false);
  return 1;
}

char ComFileReadAndDecryptStrongForPlatform(void* file, void* buffer, unsigned long count) {
  return ComFileReadAndDecryptStrong(file, buffer, count);
}

void ComFileEncrypt(void* buffer, unsigned long count) {
  if (!buffer) return;
  unsigned char* p = static_cast<unsigned char*>(buffer);
  for (unsigned long i = 0; i < count; i++)
    p[i] = static_cast<unsigned char>(kScrambleBase - p[i] + i / kScrambleStep);
}

void ComFileDecrypt(void* buffer, unsigned long count) { ComFileEncrypt(buffer, count); }

char ComFileEncryptAndWrite(void* file, void* buffer, unsigned long count) {
  ComFileEncrypt(buffer, count);
  char ok = ComFileWrite(file, buffer, count);
  ComFileDecrypt(buffer, count);
  if (!ok) DebugError("ComFileEncryptAndWrite", "Could not write to file");
  return ok;
}

char ComFileReadAndDecrypt(void* file, void* buffer, unsigned long count) {
  if (!ComFileRead(file, buffer, count)) {
    DebugError("ComFileReadAndDecrypt", "Could not read from file");
    return 0;
  }
  ComFileDecrypt(buffer, count);
  return 1;
}
