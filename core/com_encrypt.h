// Blowfish: the published 64-bit block cipher (16 rounds, P-array and S-boxes
// started from the hexadecimal digits of pi, the standard key schedule).
// State: none; the caller owns the key state.
#pragma once

#include <cstdint>

struct ComEncryptionCtx {
  uint32_t P[18];
  uint32_t S[4][256];
};

// The key schedule. Key bytes are taken cyclically, four at a time in big-endian
// order, so any length of 1 byte or more works (only the first 72 bytes count).
// A null key or a length below 1 reports "Invalid Key" and leaves the unkeyed tables.
void ComEncryptionInit(ComEncryptionCtx* ctx, const unsigned char* key, int length);
// One 64-bit block in place, as its left and right 32-bit halves.
void ComEncryptionEncrypt(const ComEncryptionCtx* ctx, uint32_t* left, uint32_t* right);
void ComEncryptionDecrypt(const ComEncryptionCtx* ctx, uint32_t* left, uint32_t* right);
