/*
 * Checks a block cipher against known key, plaintext and ciphertext triples, then the keyed layer
 * that applies it to buffers and files, and last a scrambler that needs no key. The cipher tests
 * hold their key schedule in a local context, while the keyed layer has one key shared by the
 * whole process. A layer test therefore sets the key before it enciphers, and its fixture clears
 * the key around each test. File records are read back in the order and with the lengths they were
 * written.
 */
#include "core/com_encrypt.h"
#include "core/com_file.h"

#include "qm_config.h"
#include "tests/core/log_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Takes two digits at a time, so "4EF9" gives the bytes 4E and F9. Comparing i + 1 with the size
// keeps an empty string from wrapping below zero and drops an odd last digit. Digits that are not
// hexadecimal make std::stoul throw.
std::vector<unsigned char> Hex(const std::string& hex) {
  std::vector<unsigned char> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Joins four bytes with the highest first: 01 23 45 67 becomes 0x01234567. The casts come before
// the shifts because a plain byte is promoted to a signed int, where a shift by 24 could reach the
// sign bit. The caller must leave at + 3 inside the vector.
uint32_t Word(const std::vector<unsigned char>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

TEST(Blowfish, TablesStartWithThePiDigits) {
  ComEncryptionCtx ctx;
  LogCapture log;
  ComEncryptionInit(&ctx, nullptr, 0);  // leaves the unkeyed tables
  EXPECT_TRUE(log.Has("ComEncryptionInit", "Invalid Key"));
  // The first and last entries of both tables are compared, so a table that is shifted or cut
  // short shows up.
  EXPECT_EQ(ctx.P[0], 0x243F6A88u);
  EXPECT_EQ(ctx.P[17], 0x8979FB1Bu);
  EXPECT_EQ(ctx.S[0][0], 0xD1310BA6u);
  EXPECT_EQ(ctx.S[3][255], 0x3AC372E6u);
}

TEST(Blowfish, PublishedVectors) {
  struct Case {
    const char *key, *plain, *cipher;
  } cases[] = {
      {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
      {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
      {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
      {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
      {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
      {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> key = Hex(c.key), plain = Hex(c.plain), cipher = Hex(c.cipher);
    ComEncryptionCtx ctx;
    ComEncryptionInit(&ctx, key.data(), static_cast<int>(key.size()));
    uint32_t l = Word(plain, 0), r = Word(plain, 4);
    ComEncryptionEncrypt(&ctx, &l, &r);
    EXPECT_EQ(l, Word(cipher, 0)) << c.key;
    EXPECT_EQ(r, Word(cipher, 4)) << c.key;
    // Works on the ciphertext left in l and r, so one pass through the loop proves both directions
    // with the same key schedule.
    ComEncryptionDecrypt(&ctx, &l, &r);
    EXPECT_EQ(l, Word(plain, 0)) << c.key;
    EXPECT_EQ(r, Word(plain, 4)) << c.key;
  }
}

// Keeps the plaintext and changes only the key length. Blowfish repeats the key bytes cyclically
// to fill its 32-bit words: with 3 bytes the first word is F0E1D2F0. Lengths that are not a
// multiple of four catch a wrong wrap.
TEST(Blowfish, KeysOfOtherLengths) {
  // Variable-length keys: the first n bytes of F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677.
  std::vector<unsigned char> key = Hex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
  std::vector<unsigned char> plain = Hex("FEDCBA9876543210");
  struct Case {
    int length;
    const char* cipher;
  } cases[] = {{1, "F9AD597C49DB005E"},  {2, "E91D21C1D961A6D6"},  {3, "E9C2B70A1BC65CF3"},
               {4, "BE1E639408640F05"},  {5, "B39E44481BDB1E6E"},  {7, "8BB77032F960629D"},
               {8, "E87A244E2CC85E82"},  {9, "15750E7A4F4EC577"},  {13, "884F80625060B8B4"},
               {14, "1F85031C19E11968"}, {15, "79D9373A714CA34F"}, {16, "93142887EE3BE15C"},
               {17, "03429E838CE2D14B"}, {23, "80C7D7D45A5479AD"}, {24, "05044B62FA52D080"}};
  for (const Case& c : cases) {
    ComEncryptionCtx ctx;
    // The length must stay within the 24 bytes of the key above.
    ComEncryptionInit(&ctx, key.data(), c.length);
    uint32_t l = Word(plain, 0), r = Word(plain, 4);
    ComEncryptionEncrypt(&ctx, &l, &r);
    std::vector<unsigned char> want = Hex(c.cipher);
    EXPECT_EQ(l, Word(want, 0)) << c.length;
    EXPECT_EQ(r, Word(want, 4)) << c.length;
  }
}

// A second key is refused while one is set, so a key left by an earlier test would make the next
// initialisation fail.
class StrongLayer : public testing::Test {
 protected:
  void SetUp() override { ComFileExitEncryptionStrong(); }
  void TearDown() override { ComFileExitEncryptionStrong(); }
};

// The start-up key is the build setting, 14 characters long.
static_assert(sizeof(QM_STARTUP_KEY) - 1 == 14, "QM_STARTUP_KEY must be 14 characters");

TEST_F(StrongLayer, WholeBlocksOnlyAndRoundTrip) {
  ASSERT_EQ(ComFileInitEncryptionStrong(QM_STARTUP_KEY), 1);
  unsigned char data[20], copy[20];
  for (int i = 0; i < 20; i++) data[i] = copy[i] = static_cast<unsigned char>(i * 7);
  // Of the 20 bytes, 0 to 7 and 8 to 15 are whole blocks and change, while 16 to 19 are less than
  // a block and stay as they were.
  EXPECT_EQ(ComFileEncryptStrong(data, 20), 1);
  EXPECT_NE(memcmp(data, copy, 8), 0);
  EXPECT_NE(memcmp(data + 8, copy + 8, 8), 0);
  EXPECT_EQ(memcmp(data + 16, copy + 16, 4), 0);
  EXPECT_EQ(ComFileDecryptStrong(data, 20), 1);
  EXPECT_EQ(memcmp(data, copy, 20), 0);
}

TEST_F(StrongLayer, BlocksAreBigEndianHalves) {
  // The key is passed without a length and so ends at its terminator; this vector is usable
  // because its key has no zero byte. The plaintext reads the same in either byte order, so it is
  // the ciphertext that shows how the halves are stored.
  ASSERT_EQ(ComFileInitEncryptionStrong("\x01\x23\x45\x67\x89\xAB\xCD\xEF"), 1);
  std::vector<unsigned char> block = Hex("1111111111111111");
  ComFileEncryptStrong(block.data(), 8);
  EXPECT_EQ(block, Hex("61F9C3802281B096"));
}

TEST_F(StrongLayer, KeyedOnceAndCheckedBeforeUse) {
  LogCapture log;
  unsigned char data[8] = {1, 2, 3, 4, 5, 6, 7, 8}, copy[8];
  memcpy(copy, data, 8);
  EXPECT_EQ(ComFileEncryptStrong(data, 8), 0);
  EXPECT_TRUE(log.Has("ComFileEncryptStrong", "Encryption not setup."));
  // An empty key is refused without taking the place of the real one: the next call can still set
  // a key.
  EXPECT_EQ(ComFileInitEncryptionStrong(""), 0);
  EXPECT_TRUE(log.Has("ComFileInitEncryptionStrong", "Invalid Key"));
  ASSERT_EQ(ComFileInitEncryptionStrong("first key"), 1);
  ComFileEncryptStrong(data, 8);
  unsigned char first[8];
  memcpy(first, data, 8);
  EXPECT_EQ(ComFileInitEncryptionStrong("second key"), 0);
  EXPECT_TRUE(log.Has("ComFileInitEncryptionStrong", "Encryption already setup"));
  // The same plaintext has to go in again, or the two ciphertexts could not be compared.
  memcpy(data, copy, 8);
  ComFileEncryptStrong(data, 8);
  EXPECT_EQ(memcmp(data, first, 8), 0);  // still the first key
  // In memory, a buffer shorter than one 8-byte block is an error, unlike in the file form tested
  // below.
  EXPECT_EQ(ComFileEncryptStrong(data, 7), 0);
  EXPECT_TRUE(log.Has("ComFileEncryptStrong", "String too small"));
}

TEST_F(StrongLayer, WriteHelpersLeaveTheBufferUnchanged) {
  ASSERT_EQ(ComFileInitEncryptionStrong(QM_STARTUP_KEY), 1);
  std::string dir = TestMakeTempDir("crypt");
  std::string path = dir + "/rec.dat";
  unsigned char data[24], copy[24];
  for (int i = 0; i < 24; i++) data[i] = copy[i] = static_cast<unsigned char>(200 - i);
  void* f = ComFileCreateForWriting(path.c_str());
  // Two records of 24 bytes go into one file, the first enciphered with the key and the second
  // scrambled, which makes the 48 bytes checked below.
  EXPECT_EQ(ComFileEncryptAndWriteStrong(f, data, 24), 1);
  EXPECT_EQ(ComFileEncryptAndWrite(f, data, 24), 1);
  ComFileClose(f);
  EXPECT_EQ(memcmp(data, copy, 24), 0);

  unsigned char back[24];
  f = ComFileOpenForReading(path.c_str());
  EXPECT_EQ(ComFileGetSize(f), 48UL);
  EXPECT_EQ(ComFileReadAndDecryptStrongForPlatform(f, back, 24), 1);
  EXPECT_EQ(memcmp(back, copy, 24), 0);
  EXPECT_EQ(ComFileReadAndDecrypt(f, back, 24), 1);
  EXPECT_EQ(memcmp(back, copy, 24), 0);

  LogCapture log;
  EXPECT_EQ(ComFileEncryptAndWriteStrongForPlatform(f, data, 24), 0);  // opened for reading
  EXPECT_TRUE(log.Has("ComFileEncryptAndWriteStrong", "Could not write to file"));
  EXPECT_EQ(ComFileEncryptAndWrite(f, data, 24), 0);
  EXPECT_TRUE(log.Has("ComFileEncryptAndWrite", "Could not write to file"));
  // The buffer must come back unchanged after a failed write too.
  EXPECT_EQ(memcmp(data, copy, 24), 0);
  // Both records have been read, so nothing is left for a third.
  EXPECT_EQ(ComFileReadAndDecryptStrong(f, back, 24), 0);  // at the end
  EXPECT_TRUE(log.Has("ComFileReadAndDecryptStrong", "Could not read from file"));
  ComFileClose(f);
}

// The file form enciphers whole blocks and writes the rest as it is, so a
// record shorter than one block is written clear and read back; only a layer
// without a key writes nothing.
TEST_F(StrongLayer, ShortBuffersAreWrittenWithTheirWholeBlocksEnciphered) {
  std::string path = TestMakeTempDir("crypt") + "/short.dat";
  unsigned char data[13];
  for (int i = 0; i < 13; i++) data[i] = static_cast<unsigned char>(i + 1);
  LogCapture log;
  void* f = ComFileCreateForWriting(path.c_str());
  EXPECT_EQ(ComFileEncryptAndWriteStrong(f, data, 5), 0);
  EXPECT_TRUE(log.Has("ComFileEncryptAndWriteStrong", "Encryption not setup."));
  ComFileClose(f);
  EXPECT_EQ(ComFileGetSizeFilename(path.c_str()), 0UL);

  ASSERT_EQ(ComFileInitEncryptionStrong(QM_STARTUP_KEY), 1);
  f = ComFileCreateForWriting(path.c_str());
  EXPECT_EQ(ComFileEncryptAndWriteStrong(f, data, 5), 1);
  EXPECT_EQ(ComFileEncryptAndWriteStrong(f, data, 13), 1);
  ComFileClose(f);
  // The records of 5 and 13 bytes lie end to end: bytes 0 to 4 are clear, 5 to 12 are the one
  // enciphered block, and 13 to 17 are the clear rest.
  std::vector<unsigned char> file(18);
  f = ComFileOpenForReading(path.c_str());
  ASSERT_EQ(ComFileRead(f, file.data(), 18), 1);
  EXPECT_EQ(memcmp(file.data(), data, 5), 0) << "no whole block: written as it is";
  EXPECT_NE(memcmp(file.data() + 5, data, 8), 0) << "the whole block is enciphered";
  EXPECT_EQ(memcmp(file.data() + 13, data + 8, 5), 0) << "the rest as it is";
  ComFileRewind(f);
  unsigned char back[13] = {};
  // Blocks are counted from the start of each record, so the reads must use the same lengths as
  // the writes.
  EXPECT_EQ(ComFileReadAndDecryptStrong(f, back, 5), 1);
  EXPECT_EQ(memcmp(back, data, 5), 0);
  EXPECT_EQ(ComFileReadAndDecryptStrong(f, back, 13), 1);
  EXPECT_EQ(memcmp(back, data, 13), 0);
  ComFileClose(f);
  EXPECT_FALSE(log.HasText("String too small"));
}

// No key is set up here, and 40 bytes must still change and come back.
TEST(Scrambler, UndoesItselfAndChangesBytes) {
  unsigned char data[40], copy[40];
  for (int i = 0; i < 40; i++) data[i] = copy[i] = static_cast<unsigned char>(i);
  ComFileEncrypt(data, 40);
  EXPECT_NE(memcmp(data, copy, 40), 0);
  ComFileDecrypt(data, 40);
  EXPECT_EQ(memcmp(data, copy, 40), 0);
}

}  // namespace
