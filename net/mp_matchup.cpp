// The matchup service's requests and replies. State: the shared buffers.
#include "net/mp_matchup.h"

#include "net/web_server.h"

#include "core/com_math.h"
#include "shell/com_internet.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Talks to the matchup service over HTTP. Each request builds a query, Url puts it in mp_url_str,
// Download reads the answer into mp_cgi_return_str, and a parser turns that text into a result or
// an error text. The parsers take the reply as an argument and so also work without a download.
// The buffers are shared by all requests, so one request has to finish before the next starts, and
// the result of the encode and decode functions lasts only until the next such call.
constexpr size_t kErrorSize = 512;
constexpr size_t kReplySize = 4096;
constexpr size_t kEncodeMaxInput = 127;  // 4 characters a byte at most, in 512

char mp_url_str[1028];
char mp_cgi_return_str[kReplySize];
char mps_code_str[512];

void Err(char* error, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A null error is allowed and drops the text; otherwise the buffer must hold 512 bytes. Callers
// write "return Err(...), 0", where the comma operator makes 0 the result.
void Err(char* error, const char* format, ...) {
  if (!error) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(error, kErrorSize, format, args);
  va_end(args);
}

// The reply cut to n characters, as its own text.
std::string Cut(const char* reply, size_t n) { return std::string(reply, strnlen(reply, n)); }

// prefix, then the reply from its third character, the reply first cut so
// that the whole fits the error text.
void ErrorFromThird(char* error, const char* prefix, const char* reply) {
  // The two characters skipped are the blank and the X that mark an error. A reply of just those
  // two gives the prefix alone.
  std::string cut = Cut(reply, kErrorSize - 1 - std::strlen(prefix));
  Err(error, "%s%s", prefix, cut.size() > 2 ? cut.c_str() + 2 : "");
}

bool Is(const char* reply, const char* token) { return std::strcmp(reply, token) == 0; }

// A URL value: RFC 3986's unreserved characters stay, every other byte is
// escaped, so that no value can end itself or change the query.
std::string Escape(const char* text) {
  // A null text counts as empty. "A&B" becomes "A%26B", so the & does not start a new query field.
  std::string out;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text ? text : ""); *c; c++) {
    if (std::isalnum(*c) || *c == '-' || *c == '.' || *c == '_' || *c == '~') {
      out += static_cast<char>(*c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", *c);
      out += hex;
    }
  }
  return out;
}

// The copy into a string matters: several calls stand in one query expression, and each overwrites
// the buffer that MpSystemEnodeString returns.
std::string Encoded(const char* text) { return Escape(MpSystemEnodeString(text)); }

// The address as the list request sends it: each '.' as '_', only digits besides.
std::string UnderscoredIp(const char* ip) {
  std::string out;
  for (const char* c = ip; *c; c++)
    if (*c == '.') out += '_';
    else if (std::isdigit(static_cast<unsigned char>(*c))) out += *c;
  return out;
}

// The list reply's address: each '_' as '.', only digits besides.
void DottedIp(const char* in, char* out, size_t size) {
  size_t n = 0;
  // The n + 1 keeps one byte free for the terminator; a longer address is cut.
  for (const char* c = in; *c && n + 1 < size; c++)
    if (*c == '_' || *c == '.') out[n++] = '.';
    else if (std::isdigit(static_cast<unsigned char>(*c))) out[n++] = *c;
  out[n] = 0;
}

// Downloads the URL built in mp_url_str; 0 with the download's text.
char Download(unsigned long* length, char* error) {
  *length = 0;
  // Emptied first, so that a failed download cannot leave the previous reply to be read as the new
  // one.
  mp_cgi_return_str[0] = 0;
  signed char got = ComInternetConnectAndReadURL(mp_url_str, mp_cgi_return_str, kReplySize, length, error, nullptr, 0);
  // Only 1 is success; 0 and negative results both count as failure.
  return got == 1;
}

void Url(const char* script, const std::string& query) {
  std::snprintf(mp_url_str, sizeof mp_url_str, "http://%s/cgi-bin/mpsystem/%s?%s", WebServerHost(), script,
                query.c_str());
}

std::string ConnectQuery(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp) {
  // The user names are only escaped here, while the list and status requests also encode them.
  // Both players are named by id and name.
  return "gn=" + Encoded(own->game_name) + "&uid=" + std::to_string(own->user_id) + "&un=" + Escape(own->user_name) +
         "&oid=" + std::to_string(opp->user_id) + "&on=" + Escape(opp->user_name);
}

// The common replies of every script but the check: 0 with its text when the
// reply is no answer or an error; else 1.
char CommonReply(const char* reply, unsigned long length, char* error) {
  // Answers begin with a blank, so a reply without one is taken as no answer from the script. The
  // check reply may begin with Y and therefore does not come through here.
  if (length < 2 || reply[0] != ' ') return Err(error, "%s", "Problem getting information from internet site."), 0;
  if (reply[1] == 'X') return ErrorFromThird(error, "Error Returned from Internet Site:", reply), 0;
  return 1;
}

// Limits upwards only; the caller has already refused zero and negative rates.
int ClampRate(int rate) { return rate > MP_SYSTEM_MAX_RATE ? MP_SYSTEM_MAX_RATE : rate; }

// Reads a decimal number after blanks, held inside int; false when none.
bool ReadInt(const char*& p, int* out) {
  while (*p == ' ') p++;
  // On failure p stays behind the blanks and *out keeps its value, which lets callers preset a
  // default.
  char* end = nullptr;
  long v = std::strtol(p, &end, 10);
  if (end == p) return false;
  p = end;
  *out = v > 2147483647L ? 2147483647 : v < -2147483647L ? -2147483647 : static_cast<int>(v);
  return true;
}

}  // namespace

// ASCII letters stay, and every other byte becomes its signed value padded to three places: "A1"
// gives "A049", and byte 233 gives "-23". Null gives an empty text. Input after 127 bytes is left
// out so that the result fits the shared buffer.
const char* MpSystemEnodeString(const char* text) {
  size_t n = 0;
  const unsigned char* c = reinterpret_cast<const unsigned char*>(text ? text : "");
  for (size_t i = 0; c[i] && i < kEncodeMaxInput; i++) {
    if (std::isalpha(c[i]) && c[i] < 128) {
      mps_code_str[n++] = static_cast<char>(c[i]);
    } else {
      int wrote = std::snprintf(mps_code_str + n, sizeof mps_code_str - n, "%03d", static_cast<int>(static_cast<signed char>(c[i])));
      n += static_cast<size_t>(wrote);
    }
  }
  mps_code_str[n] = 0;
  return mps_code_str;
}

const char* MpSystemDecodeString(const char* text) {
  // Decoded into a local buffer first, since text may itself point into mps_code_str and would be
  // overwritten while still being read.
  char out[sizeof mps_code_str];
  size_t n = 0;
  const char* c = text ? text : "";
  while (*c && n + 1 < sizeof out) {
    if (std::isalpha(static_cast<unsigned char>(*c)) && static_cast<unsigned char>(*c) < 128) {
      out[n++] = *c++;
      continue;
    }
    char group[4] = "";
    int k = 0;
    // Takes up to three characters as one number. A minus counts only in first place, and anything
    // else that is no digit reads as 0; a short last group is accepted.
    for (; k < 3 && c[k]; k++) {
      const char ch = c[k];
      group[k] = (ch == '-' && k == 0) || std::isdigit(static_cast<unsigned char>(ch)) ? ch : '0';
    }
    group[k] = 0;
    c += k;
    // The mask turns a signed value back into its byte: -23 & 0xFF = 233.
    out[n++] = static_cast<char>(std::atoi(group) & 0xFF);
  }
  out[n] = 0;
  std::memcpy(mps_code_str, out, n + 1);
  return mps_code_str;
}

// The order of the tests matters: an X in second place is an error whatever the first character
// is, and only then is a Y reply read. The two rates are written only on success.
char MpSystemParseCheckReply(const char* reply, unsigned long length, int* list_rate, int* check_rate, char* error) {
  // The reply is text: it ends at its first NUL.
  length = strnlen(reply, length);
  if (length >= 3 && reply[1] == 'X') {
    // With the longer of the two prefixes, 48 characters, a cut of 462 gives 510, which fits the
    // 511 available.
    std::string cut = Cut(reply, 462);
    return Err(error, "Problem returned from internet site: %s", cut.c_str() + 2), 0;
  }
  // The Y form has a fixed length of 11: "Y  300  600" gives a list rate of 300 and a check rate
  // of 600, before ClampRate.
  if (length == 11 && reply[0] == 'Y') {
    // A number that cannot be read keeps 300; the second is tried only after the first was read.
    int a = 300, b = 300;
    const char* p = reply + 1;
    if (ReadInt(p, &a)) ReadInt(p, &b);
    if (a > 0 && b > 0) {
      if (list_rate) *list_rate = ClampRate(a);
      if (check_rate) *check_rate = ClampRate(b);
      if (error) error[0] = 0;
      return 1;
    }
    return Err(error, "%s", "The server returned incorrect information."), 0;
  }
  if (Is(reply, " N"))
    return Err(error, "%s", "The server reports that this feature is no longer available for this game."), 0;
  if (Is(reply, " V"))
    return Err(error, "%s",
               "The server reports that your version of the game is out of date - please update to the latest "
               "version."),
           0;
  std::string cut = Cut(reply, 462);
  return Err(error, "Unexpected problem returned from internet site: %s", cut.c_str()), 0;
}

// Reads one player per line. The own entry is not listed but updates own; own may be null. When a
// line is refused, the entries taken before it stay in list and are counted in *count.
char MpSystemParseListReply(const char* reply, unsigned long length, _MpSystemPlayerList* own,
                            _MpSystemPlayerList* list, int* count, int max, char* error) {
  if (!CommonReply(reply, length, error)) return 0;
  *count = 0;
  const char* line = reply;
  // Only lines closed by a newline are read. A reply without any is a valid empty list.
  for (const char* end; (end = std::strchr(line, '\n')); line = end + 1) {
    if (std::strncmp(line, " LE ", 4) != 0) {
      const char* prefix = "Unknown Data Returned from Internet Site: ";
      std::string cut = Cut(reply, kErrorSize - 1 - std::strlen(prefix));
      return Err(error, "%s%s", prefix, cut.c_str()), 0;
    }
    std::string text(line + 4, end);
    // The presets make missing fields show: a line that ends early leaves port at -1 and is
    // refused below. The last field, data, may be missing.
    int ignored = 0, id = 0, opp_id = 0, status = 0, port = -1;
    char platform = 0, name[64] = "", country[64] = "", ip[64] = "", data[64] = "";
    std::sscanf(text.c_str(), "%d %c %63s %63s %d %d %d %63s %d %63s", &ignored, &platform, name, country, &id,
                &opp_id, &status, ip, &port, data);
    if ((platform != 'W' && platform != 'M') || id < 1 || !name[0] || !country[0] || !ip[0] || port < 0)
      return Err(error, "%s", "Corrupt data Returned from Internet Site"), 0;
    _MpSystemPlayerList e = {};
    e.platform = platform;
    e.user_id = id;
    e.opp_id = opp_id;
    e.status = status;
    e.port = port;
    // NULL is the service's word for an empty field, and it is compared before decoding. The
    // decoded text is copied at once because the next call reuses its buffer.
    auto take = [](const char* field, char* out, size_t size, bool decode) {
      if (!std::strcmp(field, "NULL")) return (void)(out[0] = 0);
      std::snprintf(out, size, "%s", decode ? MpSystemDecodeString(field) : field);
    };
    take(name, e.user_name, sizeof e.user_name, true);
    take(country, e.country, sizeof e.country, true);
    take(data, e.user_data, sizeof e.user_data, true);
    if (std::strcmp(ip, "NULL")) DottedIp(ip, e.ip, sizeof e.ip);
    // Id, name and country must all match. The comparison uses decoded names, so it has to come
    // after the fields are taken.
    if (own && e.user_id == own->user_id && !std::strcmp(e.user_name, own->user_name) &&
        !std::strcmp(e.country, own->country)) {
      own->opp_id = e.opp_id;
      own->status = e.status;
      continue;
    }
    // Entries beyond max are dropped, but reading goes on, as the own entry may still follow.
    if (*count < max) list[(*count)++] = e;
  }
  return 1;
}

char MpSystemParseStatusReply(const char* reply, unsigned long length, _MpSystemPlayerList* own, char* error) {
  if (!CommonReply(reply, length, error)) return 0;
  if (Is(reply, " NU")) return Err(error, "%s", "User not Found"), 0;
  // " UOID 12 UOS 3" sets opp_id to 12 and status to 3. Without the UOS part the status becomes 0.
  if (length > 7 && !std::strncmp(reply, " UOID ", 6)) {
    int opp = 0, status = 0;
    const char* p = reply + 6;
    if (ReadInt(p, &opp) && !std::strncmp(p, " UOS ", 5)) {
      p += 5;
      ReadInt(p, &status);
    }
    own->opp_id = opp;
    own->status = status;
    return 1;
  }
  return Err(error, "%s", "Unexpected error returned from Internet site."), 0;
}

// Serves both uses of the connect script: a request is answered by " Y", a check by one of three
// states. *status is written only when a state was recognised.
char MpSystemParseConnectReply(const char* reply, unsigned long length, char check, _MpSystemConnectionStatus* status,
                               char* error) {
  if (!CommonReply(reply, length, error)) return 0;
  if (Is(reply, " NO1") || Is(reply, " NO2")) return Err(error, "%s", "This opponent is not available anymore."), 0;
  if (Is(reply, " OB")) return Err(error, "%s", "The opponent is busy with another connection at this time."), 0;
  if (!check && Is(reply, " Y")) return 1;
  if (check) {
    // Zero stands for no match, so the three status constants must stay non-zero.
    const _MpSystemConnectionStatus answer = Is(reply, " WA")   ? MP_SYSTEM_CONNECTION_WAITING
                                             : Is(reply, " OA") ? MP_SYSTEM_CONNECTION_ACCEPTED
                                             : Is(reply, " OR") ? MP_SYSTEM_CONNECTION_REFUSED
                                                                : static_cast<_MpSystemConnectionStatus>(0);
    if (answer) {
      if (status) *status = answer;
      return 1;
    }
  }
  std::string cut = Cut(reply, 452);
  return Err(error, "Unknown value returned from internet site: %s", cut.c_str()), 0;
}

// Cancelling and confirming share one set of answers, with " YY" as the only success.
char MpSystemParseCancelOrConfirmReply(const char* reply, unsigned long length, char* error) {
  if (!CommonReply(reply, length, error)) return 0;
  if (Is(reply, " NO")) return Err(error, "%s", "This opponent is not available anymore."), 0;
  if (Is(reply, " OB")) return Err(error, "%s", "The opponent is busy with another connection at this time."), 0;
  if (Is(reply, " YY")) return 1;
  return Err(error, "%s", "Unexpected error returned from Internet site."), 0;
}

char MpSystemInit(const char* game_name, float version, char* error, int* list_rate, int* check_rate) {
  // The version travels as a whole number of thousandths: 1.5 is sent as 1500.
  Url("Check.cgi", "p=M&gn=" + Escape(game_name) + "&gv=" + std::to_string(ComMathRound(version * 1000.0f)));
  unsigned long length;
  if (!Download(&length, error)) return 0;
  return MpSystemParseCheckReply(mp_cgi_return_str, length, list_rate, check_rate, error);
}

char MpSystemAddOrUpdatePlayerAndGetList(_MpSystemPlayerList* own, _MpSystemPlayerList* list, int* count, int max,
                                         char reset, char* error) {
  // The maximum goes to the service as rl, and the parser enforces it again on the reply.
  std::string query = "p=M&gn=" + Encoded(own->game_name) + "&id=" + std::to_string(own->user_id) +
                      "&un=" + Encoded(own->user_name) + "&co=" + Encoded(own->country) + "&ip=" + UnderscoredIp(own->ip) +
                      "&po=" + std::to_string(own->port) + "&ud=" + Encoded(own->user_data) +
                      "&rl=" + std::to_string(max);
  if (reset) query += "&ruod=1";
  Url("UpdateList.cgi", query);
  unsigned long length;
  if (!Download(&length, error)) return 0;
  return MpSystemParseListReply(mp_cgi_return_str, length, own, list, count, max, error);
}

// Refreshes only opp_id and status of own; on failure both keep their values.
char MpSystemGetUserStatus(_MpSystemPlayerList* own, char* error) {
  Url("GetUserStatus.cgi",
      "gn=" + Encoded(own->game_name) + "&uid=" + std::to_string(own->user_id) + "&un=" + Encoded(own->user_name));
  unsigned long length;
  if (!Download(&length, error)) return 0;
  return MpSystemParseStatusReply(mp_cgi_return_str, length, own, error);
}

namespace {

char DoRequestConnection(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char check,
                         _MpSystemConnectionStatus* status, char* error) {
  // Asking and checking use the same script and query; ch=1 alone marks a check. The same flag
  // then picks the answers that the parser accepts.
  Url("Connect.cgi", ConnectQuery(own, opp) + (check ? "&ch=1" : ""));
  unsigned long length;
  if (!Download(&length, error)) return 0;
  return MpSystemParseConnectReply(mp_cgi_return_str, length, check, status, error);
}

char DoCancelOrConfirm(char cancel, const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char* error) {
  // Only the script differs between the two actions.
  Url(cancel ? "CancelConnect.cgi" : "ConfirmConnect.cgi", ConnectQuery(own, opp));
  unsigned long length;
  if (!Download(&length, error)) return 0;
  return MpSystemParseCancelOrConfirmReply(mp_cgi_return_str, length, error);
}

}  // namespace

char MpSystemRequestConnection(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char* error) {
  // No state is expected from a new request, hence the null; the state is polled with
  // MpSystemCheckConnectionStatus.
  return DoRequestConnection(own, opp, 0, nullptr, error);
}

char MpSystemCheckConnectionStatus(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp,
                                   _MpSystemConnectionStatus* status, char* error) {
  return DoRequestConnection(own, opp, 1, status, error);
}

char MpSystemCancelConnectionRequest(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char* error) {
  return DoCancelOrConfirm(1, own, opp, error);
}

char MpSystemConfirmConnectionRequest(const _MpSystemPlayerList* own, const _MpSystemPlayerList* opp, char* error) {
  return DoCancelOrConfirm(0, own, opp, error);
}
