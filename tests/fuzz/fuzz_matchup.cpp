// Fuzz harness of the matchup service's reply parses and of its string code.
// Input: byte 0 picks the reply (0 check, 1 list, 2 status, 3 request, 4
// check of a request, 5 cancel or confirm) and byte 1 the list's maximum
// (0..20); the rest is the downloaded reply (NUL-ended, as the download gives it).
// Properties:
// - the error text always ends within its 512 bytes, and nothing is written
//   past it or past the list's maximum (guards);
// - a failure leaves an error text; a check that succeeds gives rates 1..86400;
//   a request check gives a status 1..3; a list holds 0..maximum entries, each
//   of platform W or M, an id of 1 or more, a port of 0 or more, names ended
//   within their fields, an address of digits and dots, never the own line;
// - the own entry changes only in its opponent id and status;
// - the code: encoding gives letters, digits and '-' only, within its buffer;
//   decoding the code of the reply's bytes gives them back (bytes 0x80..0x9C
//   aside, whose groups have four characters).
#include "net/mp_matchup.h"

#include "tests/fuzz/fuzz_support.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

constexpr uint8_t kGuard = 0xA5;

bool GuardHolds(const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; i++)
    if (p[i] != kGuard) return false;
  return true;
}

bool Ended(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

_MpSystemPlayerList Own() {
  _MpSystemPlayerList own = {};
  std::strcpy(own.game_name, "QuillRev");
  own.user_id = 7;
  std::strcpy(own.user_name, "Ann");
  std::strcpy(own.country, "Peru");
  return own;
}

void CheckCode(const std::string& text) {
  const std::string piece = text.substr(0, 127);
  const std::string code = MpSystemEnodeString(piece.c_str());
  FUZZ_CHECK(code.size() < 512);
  for (char c : code) FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(c)) || c == '-', "code character %d", c);
  bool plain = true;
  for (unsigned char c : piece) plain = plain && !(c >= 0x80 && c <= 0x9C);
  const std::string back = MpSystemDecodeString(code.c_str());
  if (plain) FUZZ_CHECK(back == piece.substr(0, std::strlen(piece.c_str())), "the code does not read back");
  FUZZ_CHECK(MpSystemDecodeString(text.c_str()) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    FuzzInit();
    started = true;
  }
  if (size < 2 || size > 4097) return 0;
  const int which = data[0] % 6;
  const int max = data[1] % 21;
  const std::string reply(reinterpret_cast<const char*>(data + 2), size - 2);
  const unsigned long length = reply.size();

  uint8_t error_block[512 + 16];
  std::memset(error_block, kGuard, sizeof error_block);
  char* error = reinterpret_cast<char*>(error_block);
  _MpSystemPlayerList own = Own();
  const _MpSystemPlayerList own_before = own;
  _MpSystemPlayerList list_block[21];
  std::memset(list_block, kGuard, sizeof list_block);
  char ok = 0;
  int list_rate = -5, check_rate = -5, count = -1;
  _MpSystemConnectionStatus status = static_cast<_MpSystemConnectionStatus>(0);
  switch (which) {
    case 0:
      ok = MpSystemParseCheckReply(reply.c_str(), length, &list_rate, &check_rate, error);
      if (ok) FUZZ_CHECK(list_rate >= 1 && list_rate <= 86400 && check_rate >= 1 && check_rate <= 86400);
      break;
    case 1:
      ok = MpSystemParseListReply(reply.c_str(), length, &own, list_block, &count, max, error);
      FUZZ_CHECK(GuardHolds(reinterpret_cast<uint8_t*>(list_block + max), sizeof(_MpSystemPlayerList) * (21 - max)),
                 "entries written past the maximum");
      if (count >= 0) {
        FUZZ_CHECK(count <= max);
        for (int i = 0; i < count; i++) {
          const _MpSystemPlayerList& e = list_block[i];
          FUZZ_CHECK(e.platform == 'W' || e.platform == 'M');
          FUZZ_CHECK(e.user_id >= 1 && e.port >= 0);
          FUZZ_CHECK(Ended(e.user_name, 64) && Ended(e.country, 64) && Ended(e.ip, 64) && Ended(e.user_data, 64));
          FUZZ_CHECK(e.game_name[0] == 0);
          for (const char* c = e.ip; *c; c++) FUZZ_CHECK(std::isdigit(static_cast<unsigned char>(*c)) || *c == '.');
          FUZZ_CHECK(!(e.user_id == own.user_id && !std::strcmp(e.user_name, own.user_name) &&
                       !std::strcmp(e.country, own.country)),
                     "the own line is listed");
        }
      }
      break;
    case 2: ok = MpSystemParseStatusReply(reply.c_str(), length, &own, error); break;
    case 3: ok = MpSystemParseConnectReply(reply.c_str(), length, 0, nullptr, error); break;
    case 4:
      ok = MpSystemParseConnectReply(reply.c_str(), length, 1, &status, error);
      if (ok) FUZZ_CHECK(status >= 1 && status <= 3);
      break;
    default: ok = MpSystemParseCancelOrConfirmReply(reply.c_str(), length, error); break;
  }
  FUZZ_CHECK(GuardHolds(error_block + 512, 16), "written past the error text");
  if (!ok) FUZZ_CHECK(Ended(error, 512) && error[0] != 0, "a failure without its text");
  FUZZ_CHECK(!std::memcmp(own.game_name, own_before.game_name, sizeof own.game_name) &&
             own.user_id == own_before.user_id && !std::strcmp(own.user_name, own_before.user_name) &&
             !std::strcmp(own.country, own_before.country) && own.port == own_before.port);
  CheckCode(reply);
  return 0;
}
