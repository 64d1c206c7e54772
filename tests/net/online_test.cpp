// The online services against a stand-in web server on 127.0.0.1: the address
// lookup and the machine's own addresses, the matchup client (requests, every reply form, broken answers and a
// time-out), the string code, and the web links.
#include "net/com_sockets.h"
#include "net/mp_address.h"
#include "net/mp_matchup.h"
#include "net/mp_ui.h"
#include "net/various.h"
#include "net/web_server.h"
#include "tests/net/net_fixture.h"
#include "tests/net/stand_in.h"

#include "graphics/com_gl_display.h"
#include "platform/plat_http.h"
#include "shell/com_popup.h"

#include <cstring>
#include <memory>

namespace {

const char* kIpScript = "/cgi-bin/common/GetIPAddress.cgi";

// What FakeMachine reports as the machine's address. Empty makes it fail, as on a machine without
// one.
const char* machine_address = "";
// Stands in for the machine's own address source. The name is written before the address is
// checked, so a lookup without an address still gets a name. Either pointer may be null.
char FakeMachine(char* address, char* name) {
  if (name) std::snprintf(name, 256, "%s", "quillbox");
  if (!*machine_address) return 0;
  if (address) std::snprintf(address, 64, "%s", machine_address);
  return 1;
}

class AddressLookup : public testing::Test {
 protected:
  void SetUp() override {
    MpSystemSetServerAddressSource(FakeMachine);
    // Empties the first stored address string, so that no test starts with one left by another.
    mps_ip_strs[0][0] = 0;
  }
  void TearDown() override { MpSystemSetServerAddressSource(nullptr); }
  char Lookup() { return MpSystemGetIpAddresses(net, local, name, error); }
  // As a member it is up before SetUp and goes after TearDown, so it answers for the whole test.
  StandIn web;
  char net[64], local[64], name[256], error[512];
};

TEST_F(AddressLookup, ChoosesWhichAddressIsShownAsWhich) {
  struct Row {
    const char* reply;  // null: the server does not answer
    const char* machine;
    char result;
    const char* internet;
    const char* lan;
  };
  const Row rows[] = {
      {"192.168.1.5", "192.168.1.5", 1, "", "192.168.1.5"},
      {"192.168.1.5", "203.0.113.9", 1, "203.0.113.9", "192.168.1.5"},
      {"203.0.113.7", "192.168.1.20", 1, "203.0.113.7", "192.168.1.20"},
      {"203.0.113.7", "198.51.100.4", 1, "203.0.113.7", ""},
      {"203.0.113.7\r\n", "", 1, "203.0.113.7", ""},
      {nullptr, "192.168.1.20", 1, "", "192.168.1.20"},
      {nullptr, "127.0.0.1", 0, "", ""},
      {nullptr, "127.0.1.1", 0, "", ""},  // every loopback address of the machine's own
      {"127.0.0.1", "", 0, "", ""},
      {"127.0.0.2", "", 1, "127.0.0.2", ""},
      {"1234567890123456", "10.0.0.3", 1, "10.0.0.3", ""},  // 16 characters: no public address
      {"1.2.3", "", 0, "", ""},
  };
  for (const Row& r : rows) {
    // A null reply is played as an HTTP 500 with an empty body: the download fails, though a
    // server is there.
    if (r.reply)
      web.Answer(kIpScript, r.reply);
    else
      web.Answer(kIpScript, "", 500);
    machine_address = r.machine;
    // Google Test prints a null character pointer as (null), so the rows without a reply can be
    // streamed as well.
    EXPECT_EQ(Lookup(), r.result) << r.reply << " / " << r.machine;
    EXPECT_STREQ(net, r.internet) << r.reply << " / " << r.machine;
    EXPECT_STREQ(local, r.lan) << r.reply << " / " << r.machine;
  }
  EXPECT_EQ(web.LastRequest(), kIpScript);
  machine_address = "192.168.1.20";
  // With no buffer to fill the lookup reports failure, although the machine has a usable address.
  EXPECT_EQ(MpSystemGetIpAddresses(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(MpSystemGetIpAddresses(net, nullptr, nullptr, nullptr), 1);
  EXPECT_STREQ(net, "");
}

TEST_F(AddressLookup, AFailedDownloadLeavesItsReasonAndTheMachineDecides) {
  web.Answer(kIpScript, "", 404);
  machine_address = "198.51.100.4";
  LogCapture log;
  EXPECT_EQ(Lookup(), 1);
  EXPECT_STREQ(net, "198.51.100.4");
  // The lookup succeeded and still left a reason, so callers must go by the result and not by
  // whether the error text is empty.
  EXPECT_NE(std::strlen(error), 0u);
  EXPECT_STREQ(name, "quillbox");
}

// The machine's own addresses from its interfaces: never a loopback one, each
// a dotted address; listed whole, as many as fit, the one shown elsewhere left out.
TEST(MachineAddresses, TheInterfacesAddressesListedWhole) {
  // 16 characters hold the longest dotted address, 15 characters, and its NUL.
  char found[8][16];
  const int n = ComSocketsGetInterfaceAddresses(found, 8);
  // None at all is a valid answer: a machine may have only its loopback interface.
  ASSERT_GE(n, 0);
  for (int i = 0; i < n; i++) {
    in_addr a = {};
    EXPECT_EQ(inet_pton(AF_INET, found[i], &a), 1) << found[i];
    EXPECT_NE(ntohl(a.s_addr) >> 24, 127u) << found[i];
  }
  EXPECT_EQ(ComSocketsGetInterfaceAddresses(found, 0), 0);

  // Static, because a lambda passed as a plain function pointer cannot capture a local array.
  static const char* kFive[] = {"255.255.255.251", "255.255.255.252", "10.0.0.1", "255.255.255.254",
                                "255.255.255.255"};
  MpSystemSetInterfaceAddressSource([](char (*out)[16], int max) {
    int k = 0;
    for (const char* a : kFive)
      if (k < max) std::snprintf(out[k++], 16, "%s", a);
    return k;
  });
  char list[64];
  // The address given last is left out. The other three take 3 x 15 characters and two separators
  // of 2, 49 in all, which fits.
  MpSystemListMachineAddresses(list, sizeof list, "10.0.0.1");
  EXPECT_STREQ(list, "255.255.255.251, 255.255.255.252, 255.255.255.254");
  // The first address and its NUL need 16 of the 20 characters. A second would need 33, so it is
  // left out whole rather than cut.
  MpSystemListMachineAddresses(list, 20, nullptr);
  EXPECT_STREQ(list, "255.255.255.251");
  MpSystemSetInterfaceAddressSource([](char (*)[16], int) { return 0; });
  MpSystemListMachineAddresses(list, sizeof list, nullptr);
  // With no addresses the buffer is still written, so the earlier list does not remain in it.
  EXPECT_STREQ(list, "");
  MpSystemSetInterfaceAddressSource(nullptr);
}

// The player the requests and replies are about. The space in the name and the dots in the address
// are there because the service's format writes both differently. The fields not set stay zero or
// empty.
_MpSystemPlayerList Own() {
  _MpSystemPlayerList own = {};
  std::snprintf(own.game_name, sizeof own.game_name, "QuillRev");
  own.user_id = 7;
  std::snprintf(own.user_name, sizeof own.user_name, "Ann Marie");
  std::snprintf(own.country, sizeof own.country, "France");
  std::snprintf(own.ip, sizeof own.ip, "127.0.0.2");
  own.port = 3001;
  return own;
}

// Letters stay as they are, while a space or a digit becomes its decimal code in three characters:
// a space is 032 and "7" is 055. Digits have to be coded, or they could not be told from codes.
// Bytes above 127 are written as negative numbers: 0xE9 is 233 - 256 = -23, and 0x85 is -123,
// which takes four characters.
TEST(MatchupCode, EncodesAndDecodesAsTheServiceExpects) {
  EXPECT_STREQ(MpSystemEnodeString("Red Fox"), "Red032Fox");
  EXPECT_STREQ(MpSystemEnodeString("7"), "055");
  EXPECT_STREQ(MpSystemEnodeString(""), "");
  EXPECT_STREQ(MpSystemEnodeString(nullptr), "");
  EXPECT_STREQ(MpSystemEnodeString("\xE9\x85"), "-23-123");
  EXPECT_STREQ(MpSystemDecodeString("Red032Fox"), "Red Fox");
  EXPECT_STREQ(MpSystemDecodeString("055"), "7");
  // -21 + 256 = 235, which is 0xEB.
  EXPECT_STREQ(MpSystemDecodeString("Ab-21"), "Ab\xEB");
  EXPECT_STREQ(MpSystemDecodeString(nullptr), "");
  // The result never passes its buffer, however long the text.
  EXPECT_EQ(std::strlen(MpSystemEnodeString(std::string(400, '\x90').c_str())), 127u * 4);
  // The encoder's result goes straight into the decoder, so the two must work when called one
  // inside the other. The text mixes letters, a high byte, a space, a digit and a sign.
  const std::string back = MpSystemDecodeString(MpSystemEnodeString("Zo\xEB 3!"));
  EXPECT_EQ(back, "Zo\xEB 3!");
}

// A good reply starts with Y and is 11 characters long, with two rates in it. Refusals start with
// a space and a letter, and anything else is quoted back in the error text.
TEST(MatchupReplies, CheckReplies) {
  char error[512];
  int list = 0, check = 0;
  EXPECT_EQ(MpSystemParseCheckReply("Y 0060 0030", 11, &list, &check, error), 1);
  EXPECT_EQ(list, 60);
  EXPECT_EQ(check, 30);
  // The length and the Y are right but no number can be read, so both rates fall back to 300.
  EXPECT_EQ(MpSystemParseCheckReply("Yabcdefghij", 11, &list, &check, error), 1);
  EXPECT_EQ(list, 300);
  EXPECT_EQ(check, 300);
  EXPECT_EQ(MpSystemParseCheckReply("Y 99999 999", 11, &list, &check, error), 1);
  EXPECT_EQ(list, MP_SYSTEM_MAX_RATE);  // held, so that rate x 1000 fits a time
  // A rate of zero is refused, not held to a least value as the too large one is held to the
  // greatest.
  EXPECT_EQ(MpSystemParseCheckReply("Y 0000 0030", 11, &list, &check, error), 0);
  EXPECT_STREQ(error, "The server returned incorrect information.");
  EXPECT_EQ(MpSystemParseCheckReply("Y 60 30", 7, &list, &check, error), 0);
  EXPECT_STREQ(error, "Unexpected problem returned from internet site: Y 60 30");
  // The code must be the whole reply: with a line end after it, " N" is no longer recognised.
  EXPECT_EQ(MpSystemParseCheckReply(" N\n", 3, &list, &check, error), 0);
  EXPECT_STREQ(error, "Unexpected problem returned from internet site:  N\n");
  EXPECT_EQ(MpSystemParseCheckReply(" N", 2, &list, &check, error), 0);
  EXPECT_STREQ(error, "The server reports that this feature is no longer available for this game.");
  EXPECT_EQ(MpSystemParseCheckReply(" V", 2, &list, &check, error), 0);
  EXPECT_STREQ(error, "The server reports that your version of the game is out of date - please update to the "
                      "latest version.");
  // After " X" comes the service's own message, which is passed on without the code.
  EXPECT_EQ(MpSystemParseCheckReply(" XService down", 14, &list, &check, error), 0);
  EXPECT_STREQ(error, "Problem returned from internet site: Service down");
  // The reply ends at its first NUL, whatever the download's length says.
  EXPECT_EQ(MpSystemParseCheckReply(std::string("\0X\0", 3).c_str(), 3, &list, &check, error), 0);
  EXPECT_STREQ(error, "Unexpected problem returned from internet site: ");
  // The length says 7, but the text ends after " X". With no message behind it, the code counts as
  // unexpected.
  EXPECT_EQ(MpSystemParseCheckReply(std::string(" X\0gone", 7).c_str(), 7, &list, &check, error), 0);
  EXPECT_STREQ(error, "Unexpected problem returned from internet site:  X");
  const std::string huge = " X" + std::string(2000, 'e');
  EXPECT_EQ(MpSystemParseCheckReply(huge.c_str(), huge.size(), &list, &check, error), 0);
  // The message is cut to 460 characters. With the 37 of the text before it that makes 497, which
  // fits the 512 of the error buffer with its NUL.
  EXPECT_EQ(std::strlen(error), std::strlen("Problem returned from internet site: ") + 460);
}

// A line holds, after LE and a number, the platform, name, country, user id, opponent's id,
// status, address, port and user data. The address has underscores for dots, and NULL stands for
// empty user data. The game's name is not in the line, so it stays empty.
TEST(MatchupReplies, ListReplies) {
  char error[512];
  _MpSystemPlayerList own = Own(), list[20];
  // Starts at a value no reply can give, so a count that was never written would show.
  int count = -1;
  const std::string line = " LE 1 M Tiger Peru 42 0 0 10_0_0_7 3001 NULL\n";
  ASSERT_EQ(MpSystemParseListReply(line.c_str(), line.size(), &own, list, &count, 20, error), 1);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(list[0].platform, 'M');
  EXPECT_STREQ(list[0].user_name, "Tiger");
  EXPECT_STREQ(list[0].country, "Peru");
  EXPECT_EQ(list[0].user_id, 42);
  EXPECT_STREQ(list[0].ip, "10.0.0.7");
  EXPECT_EQ(list[0].port, 3001);
  EXPECT_STREQ(list[0].user_data, "");
  EXPECT_STREQ(list[0].game_name, "");

  // A line counts only once its line end has come. Without it the reply is accepted, but the
  // unfinished entry is not listed.
  const std::string no_end = line.substr(0, line.size() - 1);
  EXPECT_EQ(MpSystemParseListReply(no_end.c_str(), no_end.size(), &own, list, &count, 20, error), 1);
  EXPECT_EQ(count, 0);

  // L is not taken as a platform. One such line fails the whole reply, yet the count still tells
  // of the entry read before it, so the result has to be checked before the list is used.
  const std::string bad = line + " LE 1 L Puma Chile 43 0 0 10_0_0_8 3001 NULL\n";
  EXPECT_EQ(MpSystemParseListReply(bad.c_str(), bad.size(), &own, list, &count, 20, error), 0);
  EXPECT_STREQ(error, "Corrupt data Returned from Internet Site");
  EXPECT_EQ(count, 1);

  // The own line updates the own entry and is not listed; 25 others, 20 kept.
  std::string many = " LE 9 W Ann032Marie France 7 42 2 127_0_0_2 3001 NULL\n";
  // The names run from Pa to Py. The own line takes no place in the list, so the 20 kept are Pa to
  // Pt, and the last of them is at index 19.
  for (int i = 0; i < 25; i++) many += " LE 1 W P" + std::string(1, 'a' + i) + " Peru " + std::to_string(100 + i) + " 0 0 10_0_0_9 4000 NULL\n";
  ASSERT_EQ(MpSystemParseListReply(many.c_str(), many.size(), &own, list, &count, 20, error), 1);
  EXPECT_EQ(count, 20);
  EXPECT_EQ(own.opp_id, 42);
  EXPECT_EQ(own.status, 2);
  EXPECT_STREQ(list[19].user_name, "Pt");

  // A reply of blanks alone is an empty list and not an error.
  EXPECT_EQ(MpSystemParseListReply("  ", 2, &own, list, &count, 20, error), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(MpSystemParseListReply("x\n", 2, &own, list, &count, 20, error), 0);
  EXPECT_STREQ(error, "Problem getting information from internet site.");
  EXPECT_EQ(MpSystemParseListReply(" Xgone", 6, &own, list, &count, 20, error), 0);
  EXPECT_STREQ(error, "Error Returned from Internet Site:gone");
  EXPECT_EQ(MpSystemParseListReply(" L\n", 3, &own, list, &count, 20, error), 0);
  EXPECT_STREQ(error, "Unknown Data Returned from Internet Site:  L\n");
  // Over-long fields are read up to their field and nothing passes it.
  const std::string wide = " LE 1 W " + std::string(300, 'n') + " " + std::string(300, 'c') + " 5 0 0 1_2_3_4 1 NULL\n";
  MpSystemParseListReply(wide.c_str(), wide.size(), &own, list, &count, 20, error);
}

// These parsers also go by a short code after a leading space. A status reply needs both of its
// numbers: " UOID" alone is refused.
TEST(MatchupReplies, StatusConnectAndAnswerReplies) {
  char error[512];
  _MpSystemPlayerList own = Own();
  EXPECT_EQ(MpSystemParseStatusReply(" UOID 17 UOS 2", 14, &own, error), 1);
  EXPECT_EQ(own.opp_id, 17);
  EXPECT_EQ(own.status, 2);
  EXPECT_EQ(MpSystemParseStatusReply(" NU", 3, &own, error), 0);
  EXPECT_STREQ(error, "User not Found");
  EXPECT_EQ(MpSystemParseStatusReply(" UOID", 5, &own, error), 0);
  EXPECT_STREQ(error, "Unexpected error returned from Internet site.");

  _MpSystemConnectionStatus status = MP_SYSTEM_CONNECTION_WAITING;
  // One parser serves two questions. With 0 it reads the answer to a new request, where " Y" means
  // it was passed on and no status pointer is needed. With 1 it reads the answer to a later check,
  // which must be OA, OR or WA.
  EXPECT_EQ(MpSystemParseConnectReply(" Y", 2, 0, nullptr, error), 1);
  EXPECT_EQ(MpSystemParseConnectReply(" OA", 3, 1, &status, error), 1);
  EXPECT_EQ(status, MP_SYSTEM_CONNECTION_ACCEPTED);
  EXPECT_EQ(MpSystemParseConnectReply(" OR", 3, 1, &status, error), 1);
  EXPECT_EQ(status, MP_SYSTEM_CONNECTION_REFUSED);
  // The status was left at refused by the call before, so this shows that WA really writes
  // waiting.
  EXPECT_EQ(MpSystemParseConnectReply(" WA", 3, 1, &status, error), 1);
  EXPECT_EQ(status, MP_SYSTEM_CONNECTION_WAITING);
  EXPECT_EQ(MpSystemParseConnectReply(" NO2", 4, 1, &status, error), 0);
  EXPECT_STREQ(error, "This opponent is not available anymore.");
  EXPECT_EQ(MpSystemParseConnectReply(" OB", 3, 0, nullptr, error), 0);
  EXPECT_STREQ(error, "The opponent is busy with another connection at this time.");
  // " Y" answers only a new request. In a check it is an unknown value.
  EXPECT_EQ(MpSystemParseConnectReply(" Y", 2, 1, &status, error), 0);
  EXPECT_STREQ(error, "Unknown value returned from internet site:  Y");

  EXPECT_EQ(MpSystemParseCancelOrConfirmReply(" YY", 3, error), 1);
  // " YY" must be the whole reply: one line end more and the confirmation is not accepted.
  EXPECT_EQ(MpSystemParseCancelOrConfirmReply(" YY\n", 4, error), 0);
  EXPECT_STREQ(error, "Unexpected error returned from Internet site.");
  EXPECT_EQ(MpSystemParseCancelOrConfirmReply(" NO", 3, error), 0);
  EXPECT_STREQ(error, "This opponent is not available anymore.");
}

// Plays one matchup in order: check the service, list the players, read the own status, ask for a
// connection, poll it, cancel and confirm. The request is compared as text, since a changed
// parameter name or order would be a different request to the service. Answering a path again
// replaces its earlier answer.
TEST(Matchup, EveryRequestReachesTheServiceAsItExpects) {
  StandIn web;
  char error[512];
  int list_rate = 0, check_rate = 0;
  web.Answer("/cgi-bin/mpsystem/Check.cgi", "Y 0001 0002");
  ASSERT_EQ(MpSystemInit("Reversi", 2.1f, error, &list_rate, &check_rate), 1);
  // The version is sent times 1000. 2.1f lies slightly below 2.1, so the exact product cut to a
  // whole number would give 2099: it has to come out rounded.
  EXPECT_EQ(web.LastRequest(), "/cgi-bin/mpsystem/Check.cgi?p=M&gn=Reversi&gv=2100");
  EXPECT_EQ(list_rate, 1);
  EXPECT_EQ(check_rate, 2);

  _MpSystemPlayerList own = Own(), list[20], opp = {};
  int count = 0;
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", " LE 3 M Tiger Peru 42 0 0 127_0_0_3 3002 NULL\n");
  ASSERT_EQ(MpSystemAddOrUpdatePlayerAndGetList(&own, list, &count, 20, 1, error), 1);
  // The name is in the service's own code here and the dots of the address are underscores. rl
  // carries the size of the list passed in, and ud is present though empty.
  EXPECT_EQ(web.LastRequest(), "/cgi-bin/mpsystem/UpdateList.cgi?p=M&gn=QuillRev&id=7&un=Ann032Marie&co=France"
                               "&ip=127_0_0_2&po=3001&ud=&rl=20&ruod=1");
  ASSERT_EQ(count, 1);
  // Copied out, since the next call fills the list again.
  opp = list[0];
  ASSERT_EQ(MpSystemAddOrUpdatePlayerAndGetList(&own, list, &count, 20, 0, error), 1);
  // With the flag at 0 the parameter is left out altogether, not sent as 0.
  EXPECT_EQ(web.LastRequest().find("ruod"), std::string::npos);

  web.Answer("/cgi-bin/mpsystem/GetUserStatus.cgi", " UOID 42 UOS 2");
  ASSERT_EQ(MpSystemGetUserStatus(&own, error), 1);
  EXPECT_EQ(web.LastRequest(), "/cgi-bin/mpsystem/GetUserStatus.cgi?gn=QuillRev&uid=7&un=Ann032Marie");
  EXPECT_EQ(own.opp_id, 42);

  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " Y");
  ASSERT_EQ(MpSystemRequestConnection(&own, &opp, error), 1);
  // The names go as they stand, escaped for the query.
  EXPECT_EQ(web.LastRequest(), "/cgi-bin/mpsystem/Connect.cgi?gn=QuillRev&uid=7&un=Ann%20Marie&oid=42&on=Tiger");
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " OA");
  _MpSystemConnectionStatus status = MP_SYSTEM_CONNECTION_WAITING;
  ASSERT_EQ(MpSystemCheckConnectionStatus(&own, &opp, &status, error), 1);
  EXPECT_EQ(status, MP_SYSTEM_CONNECTION_ACCEPTED);
  // The check is the same request with ch=1 at its end, which is how the service can tell the two
  // apart.
  EXPECT_EQ(web.LastRequest(), "/cgi-bin/mpsystem/Connect.cgi?gn=QuillRev&uid=7&un=Ann%20Marie&oid=42&on=Tiger&ch=1");
  web.Answer("/cgi-bin/mpsystem/CancelConnect.cgi", " YY");
  ASSERT_EQ(MpSystemCancelConnectionRequest(&own, &opp, error), 1);
  EXPECT_EQ(web.LastRequest(), "/cgi-bin/mpsystem/CancelConnect.cgi?gn=QuillRev&uid=7&un=Ann%20Marie&oid=42&on=Tiger");
  web.Answer("/cgi-bin/mpsystem/ConfirmConnect.cgi", " OB");
  EXPECT_EQ(MpSystemConfirmConnectionRequest(&own, &opp, error), 0);
  EXPECT_STREQ(error, "The opponent is busy with another connection at this time.");
  // A name with characters of the query cannot change it.
  std::snprintf(opp.user_name, sizeof opp.user_name, "a&oid=1#");
  web.Answer("/cgi-bin/mpsystem/ConfirmConnect.cgi", " YY");
  ASSERT_EQ(MpSystemConfirmConnectionRequest(&own, &opp, error), 1);
  // Unescaped, the & would start a second oid and the # would end the query. As %26, %3D and %23
  // they stay part of the name.
  EXPECT_EQ(web.LastRequest(), "/cgi-bin/mpsystem/ConfirmConnect.cgi?gn=QuillRev&uid=7&un=Ann%20Marie&oid=42&on=a%26oid%3D1%23");
}

TEST(Matchup, BrokenAnswersAndTimeOutsFailWithTheirText) {
  StandIn web;
  LogCapture log;
  char error[512];
  int a = 0, b = 0;
  web.Answer("/cgi-bin/mpsystem/Check.cgi", "", 500);
  EXPECT_EQ(MpSystemInit("Reversi", 2.1f, error, &a, &b), 0);
  EXPECT_NE(std::strstr(error, "HTTP error 500"), nullptr) << error;
  // A reply that does not fit the reply buffer is refused by the download.
  web.Answer("/cgi-bin/mpsystem/Check.cgi", std::string(5000, 'Y'));
  EXPECT_EQ(MpSystemInit("Reversi", 2.1f, error, &a, &b), 0);
  EXPECT_NE(std::strstr(error, "Downloaded size too big"), nullptr) << error;
  PlatHttpSetTimeouts(2000, 300);
  web.Answer("/cgi-bin/mpsystem/Check.cgi", "Y 0001 0001", 200, 2000);
  EXPECT_EQ(MpSystemInit("Reversi", 2.1f, error, &a, &b), 0);
  // The wording of a time-out is left open. Only an empty reason would be wrong.
  EXPECT_NE(std::strlen(error), 0u);
  // The time-outs outlive the test, so longer ones are set again before the next request.
  PlatHttpSetTimeouts(5000, 10000);
  _MpSystemPlayerList own = Own(), list[2];
  int count = 0;
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", "garbage");
  EXPECT_EQ(MpSystemAddOrUpdatePlayerAndGetList(&own, list, &count, 2, 0, error), 0);
  EXPECT_STREQ(error, "Problem getting information from internet site.");
}

// Replaces the function that opens a document with one that only notes the link, so no browser
// starts. The opener and the windowed flag are globals, saved before each test and put back after
// it.
class WebLinks : public testing::Test {
 protected:
  void SetUp() override {
    InstallUiRecorder();
    opened.clear();
    saved_opener = cmw_open_document;
    cmw_open_document = [](const char* url) {
      opened.push_back(url);
      // The lambda's return type must be char, or it would not convert to the opener's pointer
      // type.
      return char{1};
    };
    saved_windowed = run_windowed;
  }
  void TearDown() override {
    cmw_open_document = saved_opener;
    run_windowed = saved_windowed;
    MpUiSetSeams(nullptr);
  }
  // Static, because the replacement opener captures nothing and can reach only static data. It
  // therefore has to be cleared before each test.
  static std::vector<std::string> opened;
  char (*saved_opener)(const char*) = nullptr;
  unsigned char saved_windowed = 1;
};
std::vector<std::string> WebLinks::opened;

// In a window the link waits for two things: the user's OK and the end of the program. Cancel
// leaves nothing to run at exit. OK closes the program and leaves a function to run afterwards,
// and only that function opens the page, so the link must be kept until then.
TEST_F(WebLinks, AskThenOpenAfterTheProgramHasEnded) {
  run_windowed = 1;
  VariousGoOnline(nullptr, "http://example.invalid/page", 0, 0, 1, 1);
  ASSERT_EQ(Ui().calls, (std::vector<std::string>{"okcancel |Exit Program and Go Online ?"}));
  Ui().last_cb(MUI_POPUP_RESULT_CANCEL);
  EXPECT_EQ(Ui().after_exit, nullptr);
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  EXPECT_EQ(Ui().calls.back(), "close");
  ASSERT_NE(Ui().after_exit, nullptr);
  EXPECT_TRUE(opened.empty());
  // Called by hand in place of the program's real end.
  Ui().after_exit();
  EXPECT_EQ(opened, (std::vector<std::string>{"http://example.invalid/page"}));
}

TEST_F(WebLinks, OpensAtOnceWithoutFlagsAndRefusesWhatIsNoWebPage) {
  run_windowed = 0;
  VariousGoOnline(nullptr, "https://example.invalid/a", 0, 0, 1, 1);  // full screen: no flags
  EXPECT_TRUE(Ui().calls.empty());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/a"}));
  // The third argument asks for a question even in full screen, this time without the words about
  // leaving. The question comes before the link is examined: "x" is no web link, yet it is asked
  // about.
  VariousGoOnline(nullptr, "x", 1, 0, 0, 0);
  EXPECT_EQ(Ui().calls, (std::vector<std::string>{"okcancel |Go Online ?"}));

  LogCapture log;
  // The length is checked first, so 507 letters are reported as too long and not as no web link.
  VariousGoOnline(nullptr, std::string(507, 'a').c_str(), 0, 0, 0, 0);
  EXPECT_TRUE(log.Has("VariousGoOnline", "Path too long"));
  VariousGoOnline(nullptr, ("http://" + std::string(499, 'a')).c_str(), 0, 0, 0, 0);  // 506: taken
  EXPECT_EQ(opened.size(), 2u);
  // Refused are a local file, something that reads as a command option, a script, a link with a
  // space in it, and a scheme other than http or https.
  for (const char* bad : {"file:///etc/passwd", "--help", "javascript:x", "http://a b", "ftp://x"}) {
    VariousGoOnline(nullptr, bad, 0, 0, 0, 0);
  }
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(log.Count("( VariousGoOnline4 )    Not a web link"), 5);

  WebServerSetHost("127.0.0.1:9");
  // The page is joined to the host by a slash. Without a page the host stands alone, with no slash
  // at its end.
  VariousGoOnlineToTollbrook(nullptr, "reversi/index.html", 0, 0, 0, 0);
  VariousGoOnlineToTollbrook(nullptr, nullptr, 0, 0, 0, 0);
  WebServerSetHost(nullptr);
  // Two links were opened earlier in this test, so these are the third and fourth.
  EXPECT_EQ(opened[2], "http://127.0.0.1:9/reversi/index.html");
  EXPECT_EQ(opened[3], "http://127.0.0.1:9");
}

}  // namespace
