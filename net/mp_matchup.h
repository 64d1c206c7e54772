// The client of the maker's online matchup service: CGI scripts under
// "/cgi-bin/mpsystem/" on the maker's web server, each asked with one HTTP GET
// whose short text reply is parsed. The service lists the players waiting for
// an opponent, passes play requests between them and their answers back.
// Nothing survives a call but what the caller's entries and outputs receive;
// every call blocks until its download ends. Main thread only.
//
// Every operation returns 1 on success, else 0 with the reason in error (512
// bytes, may be null); a failed download leaves the download's own text there.
//
// State: the URL, the reply and the code buffers shared by the operations.
#pragma once

#include <cstdint>

// One entry of the service's player list (the own entry too).
struct _MpSystemPlayerList {
  char game_name[32];   // the game's fixed name in the list; never from a reply
  char platform;        // 'W' Windows, 'M' Mac OS X
  int32_t user_id;      // 1 or more
  char user_name[64];   // the user's first name
  char country[64];
  int32_t opp_id;       // the player with whom a request is pending
  int32_t status;       // MP_SYSTEM_STATUS_ASKED: another player asks this one
  char ip[64];          // dotted text
  int32_t port;
  char user_data[64];   // always sent empty
};

constexpr int32_t MP_SYSTEM_STATUS_ASKED = 2;

// The answer to an own play request.
enum _MpSystemConnectionStatus {
  MP_SYSTEM_CONNECTION_WAITING = 1,
  MP_SYSTEM_CONNECTION_ACCEPTED = 2,
  MP_SYSTEM_CONNECTION_REFUSED = 3,
};

// The polling rates in seconds are held in 1..86400.
constexpr int MP_SYSTEM_MAX_RATE = 86400;

// Is the service open for this game and version? Stores the list-update and
// the check rate (seconds).
char MpSystemInit(const char* game_name, float version, char* error, int* list_rate, int* check_rate);
// Announces own and receives the other players into list (at most max
// entries) and count; the own line's opponent id and status go into own.
// reset asks the service to forget own's pending opponent.
char MpSystemAddOrUpdatePlayerAndGetList(_MpSystemPlayerList* own, _MpSystemPlayerList* list, int* count, int max,
                                         char reset, char* error);
char MpSystemGetUserStatus(_MpSystemPlayerList* own, char* error);
char MpSystemRequestConnection(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char* error);
char MpSystemCheckConnectionStatus(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp,
                                   _MpSystemConnectionStatus* status, char* error);
// Withdraws own's request to opp, or refuses opp's request to own.
char MpSystemCancelConnectionRequest(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char* error);
char MpSystemConfirmConnectionRequest(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char* error);

// Letters stay, every other byte becomes its signed value as "%03d" (a blank
// 032, 0xE9 -23). The result lies in a buffer shared with the decoder that the
// next call overwrites; the text is read up to 127 bytes. Null gives "".
const char* MpSystemEnodeString(const char* text);
// Letters stay; any other character starts a group of three ('-' first and
// digits count, the rest as 0) whose value's low byte is one character.
const char* MpSystemDecodeString(const char* text);

// The replies' parses, as the operations use them on a reply of length bytes
// (NUL-ended).
char MpSystemParseCheckReply(const char* reply, unsigned long length, int* list_rate, int* check_rate, char* error);
char MpSystemParseListReply(const char* reply, unsigned long length, _MpSystemPlayerList* own,
                            _MpSystemPlayerList* list, int* count, int max, char* error);
char MpSystemParseStatusReply(const char* reply, unsigned long length, _MpSystemPlayerList* own, char* error);
// The reply to a request (check 0) or to a check (status set).
char MpSystemParseConnectReply(const char* reply, unsigned long length, char check, _MpSystemConnectionStatus* status,
                               char* error);
char MpSystemParseCancelOrConfirmReply(const char* reply, unsigned long length, char* error);
