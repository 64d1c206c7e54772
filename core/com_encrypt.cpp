// Blowfish block cipher and key schedule. The starting tables ORIG_P and ORIG_S
// are the fraction digits of pi, generated at build time (tools/blowfish_pi).
// State: none.
#include "core/com_encrypt.h"

#include "com_blowfish_pi.h"
#include "core/com_debug.h"

#include <cstring>
#include <utility>

namespace {

// The sums wrap modulo 2^32, and the order add, xor, add is part of the cipher; regrouping it
// changes the result.
inline uint32_t F(const ComEncryptionCtx* ctx, uint32_t x) {
  uint32_t a = x >> 24, b = (x >> 16) & 0xFF, c = (x >> 8) & 0xFF, d = x & 0xFF;
  return ((ctx->S[0][a] + ctx->S[1][b]) ^ ctx->S[2][c]) + ctx->S[3][d];
}

// The 16 rounds, forward over P[0..17] to encipher, backward to decipher.
void Feistel(const ComEncryptionCtx* ctx, uint32_t* left, uint32_t* right, bool forward) {
  if (!ctx || !left || !right) return;
  uint32_t l = *left, r = *right;
  for (int i = 0; i < 16; i++) {
    // Deciphering takes P[17] down to P[2] here, leaving P[1] and P[0] for the final step.
    l ^= ctx->P[forward ? i : 17 - i];
    r ^= F(ctx, l);
    std::swap(l, r);
  }
  // Undoes the swap of the last round, so the two remaining keys meet the right halves.
  std::swap(l, r);
  r ^= ctx->P[forward ? 16 : 1];
  l ^= ctx->P[forward ? 17 : 0];
  *left = l;
  *right = r;
}

}  // namespace

void ComEncryptionEncrypt(const ComEncryptionCtx* ctx, uint32_t* left, uint32_t* right) {
  Feistel(ctx, left, right, true);
}

void ComEncryptionDecrypt(const ComEncryptionCtx* ctx, uint32_t* left, uint32_t* right) {
  Feistel(ctx, left, right, false);
}

// The starting tables are copied before the key is checked, so an invalid key is logged and leaves
// the context with those tables unkeyed.
void ComEncryptionInit(ComEncryptionCtx* ctx, const unsigned char* key, int length) {
  if (!ctx) return;
  static_assert(sizeof ORIG_P == sizeof ctx->P && sizeof ORIG_S == sizeof ctx->S, "pi tables");
  memcpy(ctx->P, ORIG_P, sizeof ctx->P);
  memcpy(ctx->S, ORIG_S, sizeof ctx->S);
  if (!key || length < 1) {
    DebugError("ComEncryptionInit", "Invalid Key");
    return;
  }
  int j = 0;
  for (int i = 0; i < 18; i++) {
    uint32_t data = 0;
    for (int k = 0; k < 4; k++) {
      // The key repeats as needed: bytes a b c give the words abca, bcab and so on. Bytes beyond
      // the 72nd are not used.
      data = (data << 8) | key[j];
      j = (j + 1) % length;
    }
    ctx->P[i] ^= data;
  }
  // This pair is never reset: each result is the next input, enciphered with the entries already
  // replaced, so P must be finished before S and the order kept.
  uint32_t l = 0, r = 0;
  for (int i = 0; i < 18; i += 2) {
    ComEncryptionEncrypt(ctx, &l, &r);
    ctx->P[i] = l;
    ctx->P[i + 1] = r;
  }
  for (int box = 0; box < 4; box++) {
    for (int i = 0; i < 256; i += 2) {
      ComEncryptionEncrypt(ctx, &l, &r);
      ctx->S[box][i] = l;
      ctx->S[box][i + 1] = r;
    }
  }
}
