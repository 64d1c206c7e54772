// The lobby: the colours agreed from both sides, its status lines, presence,
// the details, the photo's size limit and its storage, the start handshake
// with a scripted peer, and the lobby after a game.
#include "tests/net/net_screen_fixture.h"

#include "core/com_file.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "mui/mui_boxes.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"

#include <fstream>
#include <iterator>

namespace {

// The tests drive the lobby's own functions and callbacks, while a scripted client plays the
// opponent over loopback. Most of the state they check lies in globals such as mp_pg_col_choice
// and mp_opp_details, so the order in which a test sets, sends and reads matters.
class Lobby : public NetScreen {
 protected:
  void ShowLobby() { Show(screen_mp_pregame, CreateMpPregameMuiBoxes, MpPregameStartingCB); }
  // The lobby shown with the opponent seen in it and its details taken.
  void LobbyWithOpponent(int own_colour, int opp_colour) {
    ConnectAsHost();
    options.mp_details.colour_choice = static_cast<uint8_t>(own_colour);
    ShowLobby();
    _MpMsgOppDetails d = {};
    d.number = MP_MSG_OPP_DETAILS;
    std::snprintf(d.details.first_name, sizeof d.details.first_name, "Ann");
    std::snprintf(d.details.last_name, sizeof d.details.last_name, "Lee");
    d.details.colour_choice = static_cast<uint8_t>(opp_colour);
    d.details.game_type = 0;
    // The name counts as well as the colour, because an opponent that sends MP_COLOUR_DONT_CARE
    // could not be recognised by its colour.
    ASSERT_TRUE(PeerSends(Bytes(d), [] { return mp_pg_col_choice[1] != MP_COLOUR_DONT_CARE || mp_opp_details.first_name[0]; }));
    ASSERT_TRUE(PeerSends(Byte(MP_MSG_OPP_IN_MENU), [] { return mp_pg_opp_in_pg == 1; }));
  }
  std::string Status() { return MuiGetText(muiMpPregameStatus); }
};

struct Colours {
  int local, opp;
  bool alternate, decided;
};
// The opponent is marked present because the status line of an empty lobby does not deal with
// colours. The result is a copy, since the next call writes the same globals again.
Colours Evaluate(int own, int opp) {
  mp_pg_col_choice[0] = static_cast<int8_t>(own);
  mp_pg_col_choice[1] = static_cast<int8_t>(opp);
  mp_pg_opp_in_pg = 1;
  MpPregameUpdateStatusBar();
  return {mp_pg_local_col, mp_pg_opp_col, mp_pg_alternate_cols != 0, mp_pg_decide_cols != 0};
}

TEST_F(Lobby, BothSidesOfEveryColourPairAgree) {
  for (int o = 0; o < 4; o++)
    for (int p = 0; p < 4; p++) {
      const Colours a = Evaluate(o, p), b = Evaluate(p, o);
      SCOPED_TRACE(testing::Message() << "own " << o << " opponent " << p);
      EXPECT_EQ(a.decided, b.decided);
      EXPECT_EQ(a.alternate, b.alternate);
      // While the colours are still to be decided, neither side has a settled colour to compare.
      // Once settled they are 0 and 1, so one side's colour is 1 minus the other's.
      if (!a.decided) {
        EXPECT_EQ(a.local, b.opp);
        EXPECT_EQ(a.opp, 1 - a.local);
      }
      // Decided exactly where the two choices cannot both be met.
      const bool fixed_o = o < 2, fixed_p = p < 2;
      // This holds for six of the sixteen pairs: (0,0), (1,1) and the four made of 2 and 3 alone.
      // For 0 against 1, or 0 against 2, it is false, because one side's fixed colour leaves the
      // other colour free.
      EXPECT_EQ(a.decided, (fixed_o && o == p) || (!fixed_o && !fixed_p));
    }
}

TEST_F(Lobby, StatusLinesForTheColours) {
  ShowLobby();
  // Presence is set by hand as no message arrives in this test. Without it each row would meet the
  // LT(482) line that the last step checks.
  mp_pg_opp_in_pg = 1;
  struct Row {
    int own, opp;
    std::string text;
  };
  const Row rows[] = {
      {MP_COLOUR_BLACK, MP_COLOUR_BLACK, LT(58)},
      {MP_COLOUR_ALTERNATE, MP_COLOUR_WHITE, std::string(LT(504)) + " " + ListString(0, 0) + " " + LT(505)},
      {MP_COLOUR_DONT_CARE, MP_COLOUR_BLACK, std::string(LT(503)) + " " + ListString(0, 1) + "."},
  };
  for (const Row& r : rows) {
    mp_pg_col_choice[0] = static_cast<int8_t>(r.own);
    mp_pg_col_choice[1] = static_cast<int8_t>(r.opp);
    MpPregameUpdateStatusBar();
    EXPECT_EQ(Status(), r.text);
    // Even two equal fixed colours leave Start active; a clash of colours is settled later and
    // does not block the game.
    EXPECT_TRUE(MuiGetActiveState(muiMpPregameStart));
  }
  // Type 3 differs from the own game type, which blocks Start whatever the colours are. Loading
  // stays possible, as it needs the opponent's presence but no agreement on the type.
  mp_opp_details.game_type = 3;
  MpPregameUpdateStatusBar();
  EXPECT_EQ(Status(), LT(508));
  EXPECT_FALSE(MuiGetActiveState(muiMpPregameStart));
  EXPECT_TRUE(MuiGetActiveState(muiMpPregameLoad));
  // The game types still differ here, so this also shows that a missing opponent takes precedence
  // over the mismatch.
  mp_pg_opp_in_pg = 0;
  MpPregameUpdateStatusBar();
  EXPECT_EQ(Status(), LT(482));
  EXPECT_FALSE(MuiGetActiveState(muiMpPregameLoad));
}

TEST_F(Lobby, PresenceIsAskedEveryHalfSecondAndAnsweredOnlyInTheLobby) {
  ConnectAsHost();
  n3d_current_time = 10000;
  ShowLobby();
  ASSERT_TRUE(PeerGotNumber(MP_MSG_OPP_DETAILS));  // sent at once before the first game
  // The count is taken after the details have arrived, so that they are not mistaken for the
  // presence question.
  const size_t before = peer_->Received().size();
  // 400 ms is short of the half second and 600 ms is past it, so the question is due at the second
  // tick.
  n3d_current_time += 400;
  MpPregameTickCB();
  n3d_current_time += 200;
  MpPregameTickCB();
  ASSERT_TRUE(PeerGot(before + 1));
  EXPECT_EQ(PeerNumbers().back(), MP_MSG_WAITING_OPP_IN_MENU);

  // The opponent asks: answered while the lobby shows, not elsewhere.
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_WAITING_OPP_IN_MENU), [&] { return peer_->Received().size() >= before + 2; }));
  EXPECT_EQ(PeerNumbers().back(), MP_MSG_OPP_IN_MENU);
  Ui().current = screen_load;
  const size_t now = peer_->Received().size();
  peer_->Send(Byte(MP_MSG_WAITING_OPP_IN_MENU));
  // An answer that must not come cannot be waited for. The receive function runs 200 times
  // instead, and the peer's count has to stand still.
  for (int i = 0; i < 200; i++) MpSystemMainReceiveMessages(0);
  EXPECT_EQ(peer_->Received().size(), now);
}

TEST_F(Lobby, TheOpponentsDetailsAreShownAndItsOutOfRangeFieldsHeld) {
  LobbyWithOpponent(MP_COLOUR_BLACK, MP_COLOUR_WHITE);
  EXPECT_EQ(std::string(MuiGetText(muiMpPregameOppName)), "Ann Lee");
  EXPECT_EQ(std::string(MuiGetText(muiMpPregameOppColour)), "White");
  _MpMsgOppDetails d = {};
  d.number = MP_MSG_OPP_DETAILS;
  // The name fills its whole field and has no terminating zero. The stored copy must still end,
  // which leaves 15 characters.
  std::memset(d.details.first_name, 'x', sizeof d.details.first_name);
  // As a signed byte, the form Evaluate uses for a choice, 200 would be -56, so it has to be
  // caught before it serves as an index. It becomes MP_COLOUR_DONT_CARE, and game type 77 becomes
  // 0.
  d.details.colour_choice = 200;
  d.details.game_type = 77;
  ASSERT_TRUE(PeerSends(Bytes(d), [] { return mp_opp_details.first_name[0] == 'x'; }));
  EXPECT_EQ(std::strlen(mp_opp_details.first_name), 15u);
  EXPECT_EQ(mp_pg_col_choice[1], MP_COLOUR_DONT_CARE);
  EXPECT_EQ(mp_opp_details.game_type, 0);
  EXPECT_EQ(std::string(MuiGetText(muiMpPregameOppColour)), "Don't Care");
}

TEST_F(Lobby, BothPressStartAndTheHostPlaysWhiteThenColoursSwap) {
  // Both want black, so the choices settle nothing and the host's role has to decide.
  LobbyWithOpponent(MP_COLOUR_BLACK, MP_COLOUR_BLACK);
  EXPECT_EQ(Status(), LT(58));
  // The own press alone sends the message and changes the status line; the game begins when the
  // opponent's press arrives as well.
  MpPregameStartCB(0);
  ASSERT_TRUE(PeerGotNumber(MP_MSG_START));
  EXPECT_EQ(Status(), std::string("--- ") + LT(480) + " Ann " + LT(481) + " ---");
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_START), [] { return Ui().Has("begin"); }));
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NETWORK);
  // mp_colours[0] is also the local player's index: with 1, entry 1 of player_type and of the
  // names is local and entry 0 is the opponent. After the swap it is 0 and the entries change
  // places.
  EXPECT_EQ(mp_colours[0], 1);  // the host plays white
  EXPECT_EQ(player_type[0], static_cast<uint32_t>(PLAYER_TYPE_NET_OPPONENT));
  EXPECT_EQ(player_type[1], static_cast<uint32_t>(PLAYER_TYPE_NET_LOCAL));
  EXPECT_STREQ(player_first_name[0], "Ann");
  EXPECT_STREQ(player_last_name[0], "Lee");
  EXPECT_STREQ(player_first_name[1], "Bea");
  EXPECT_STREQ(player_last_name[1], "Kay");
  // Both confirmations are cleared when the game begins; one left standing would let a single
  // press start the next game.
  EXPECT_EQ(mp_local_start_confirmed + mp_opponent_start_confirmed, 0);

  // After the game the lobby shows the result and the colours swap.
  Ui().menus_on = 1;
  MpMainGameOver(20, 44);
  ShowLobby();
  EXPECT_EQ(std::string(MuiGetText(muiMpPregameTitle)), LT(270));
  EXPECT_FALSE(MuiGetActiveState(muiMpPregameYouColour));
  EXPECT_TRUE(MuiGetActiveState(muiMpPregameSave));
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_OPP_IN_MENU), [] { return mp_pg_opp_in_pg == 1; }));
  EXPECT_EQ(Status(), mp_result_str);
  // This time the opponent presses first, so the own press completes the handshake within the call
  // and the colours can be checked without waiting.
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_START), [] { return mp_opponent_start_confirmed == 1; }));
  MpPregameStartCB(0);
  EXPECT_EQ(mp_colours[0], 0);
  EXPECT_EQ(player_type[0], static_cast<uint32_t>(PLAYER_TYPE_NET_LOCAL));
}

TEST_F(Lobby, TheOpponentsPressPulsesTheStartButton) {
  LobbyWithOpponent(MP_COLOUR_WHITE, MP_COLOUR_BLACK);
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_START), [] { return mp_opponent_start_confirmed == 1; }));
  EXPECT_EQ(Status(), std::string("--- Ann ") + LT(283) + " ---");
  // Both start outside the expected range, so the first tick replaces them.
  float low = 2, high = 0;
  n3d_per_second = 0.1f;
  mp_need_to_send_details = 0;
  for (int i = 0; i < 200; i++) {
    MpPregameTickCB();
    int x1, y1, x2, y2;
    MuiGetDimensions(muiMpPregameStart, &x1, &y1, &x2, &y2);
    // The left edge becomes a ratio around 1. The limits below keep x1 from 550 to 566, and the
    // last one demands that it reach 555 or less at some tick, which a button standing still at
    // 558 would fail.
    const float s = x1 / 558.0f;
    low = std::min(low, s);
    high = std::max(high, s);
  }
  EXPECT_GT(low, 0.985f);
  EXPECT_LT(high, 1.015f);
  EXPECT_LT(low, 0.995f);
  EXPECT_EQ(std::string(MuiGetText(muiMpPregameStart)), LT(429));
  MpPregameStartCB(0);
  EXPECT_TRUE(Ui().Has("begin"));
  EXPECT_EQ(mp_colours[0], 1);
}

TEST_F(Lobby, AStartMessageOutsideTheLobbyEndsTheConnection) {
  LobbyWithOpponent(MP_COLOUR_WHITE, MP_COLOUR_BLACK);
  Ui().current = screen_load;
  peer_->Send(Byte(MP_MSG_START));
  // A negative mp_is_server means that the program has neither role any more, which is how the
  // ended connection shows here.
  ASSERT_TRUE(PumpUntil([] { return mp_is_server < 0; }));
  EXPECT_TRUE(log_.Has("MpMessageIncomingMessage", "Problem in message"));
}

TEST_F(Lobby, APhotoUpToTheLimitIsSentAndStoredByteForByte) {
  const std::string dir = TestMakeTempDir("photo");
  // The first size fills the message to exactly MP_PHOTO_MAX_MESSAGE and the second is one byte
  // over, so the two rows enclose the limit.
  struct Row {
    size_t size;
    bool sent;
  } rows[] = {{MP_PHOTO_MAX_MESSAGE - MP_PHOTO_OVERHEAD, true}, {MP_PHOTO_MAX_MESSAGE - MP_PHOTO_OVERHEAD + 1, false}};
  ConnectAsHost();
  // The recorder now reports the user's photo as loaded; without that nothing would be sent for
  // either size.
  Ui().photo_ok = 1;
  for (const Row& r : rows) {
    const std::string path = dir + "/me" + std::to_string(r.size) + ".jpg";
    std::string bytes(r.size, '\0');
    // As 31 is odd, the pattern 7, 38, 69 and so on runs through all 256 byte values before it
    // repeats. It thus holds zero bytes, where a copy made as text would stop.
    for (size_t i = 0; i < r.size; i++) bytes[i] = static_cast<char>(i * 31 + 7);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read for sending.
    std::ofstream(path, std::ios::binary) << bytes;
    std::snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", path.c_str());
    Ui().calls.clear();
    const size_t before = peer_->Received().size();
    mp_need_to_send_photo = 1;
    MpPregameSendPhoto();
    // The request is cleared in both rows, so a photo that is too large is not tried again at
    // every tick.
    EXPECT_EQ(mp_need_to_send_photo, 0);
    if (r.sent) {
      ASSERT_TRUE(PeerGot(before + 1));
      const std::string m = peer_->Received().back();
      ASSERT_EQ(m.size(), MP_PHOTO_MAX_MESSAGE);
      // Four bytes of the overhead follow the file, so the file's bytes begin at MP_PHOTO_OVERHEAD
      // - 4.
      EXPECT_EQ(m.substr(MP_PHOTO_OVERHEAD - 4, r.size), bytes);
      // The program stores what it receives under its own name.
      mp_opp_pic_file[0] = 0;
      ASSERT_TRUE(PeerSends(m, [] { return mp_opp_pic_file[0] != 0; }));
      // Of the sender's file name only the extension is left.
      EXPECT_EQ(std::string(mp_opp_pic_file), std::string(PrefFolderGetMainFolder()) + "/MpOpponentPic_server.jpg");
      std::ifstream in(mp_opp_pic_file, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
      EXPECT_TRUE(Ui().Has("reload 1 0"));
    } else {
      EXPECT_EQ(Ui().calls, std::vector<std::string>{std::string("message |") + LT(312) + "\n\n" + LT(313)});
      for (int i = 0; i < 100; i++) MpSystemMainReceiveMessages(0);
      EXPECT_EQ(peer_->Received().size(), before);
    }
  }
}

// The received photo's message: number 8, the extension, the file's bytes.
std::string PhotoMessage(const char* ext, const std::string& file) {
  _MpMsgPhoto head = {};
  head.number = MP_MSG_PHOTO;
  head.file_size = static_cast<uint32_t>(file.size());
  std::snprintf(head.extension, sizeof head.extension, "%s", ext);
  // The header is added with its explicit size because it contains zero bytes. The four bytes at
  // the end complete the overhead, in the layout of a photo the program sends itself.
  return std::string(reinterpret_cast<const char*>(&head), sizeof head) + file + std::string(4, '\0');
}

// Any extension of a '.' and three letters or digits is taken (the sender sends
// the last four characters of its photo's name) and stored under the fixed
// name; a new photo of another type takes the old one's file away.
TEST_F(Lobby, PhotosOfEveryTypeAreStoredAndTheOldTypesFileGoes) {
  ConnectAsHost();
  const std::string folder = PrefFolderGetMainFolder();
  // The first two changes of type must each remove a file. The second ".PNG" has the same name as
  // the one before it, so it must replace the content and not be deleted as the old file.
  const std::string rows[][2] = {{".jpg", "first"}, {".dat", "second"}, {".PNG", "third"}, {".PNG", "fourth"}};
  std::string previous;
  for (const auto& r : rows) {
    // Cleared for each row, or the wait below would be satisfied by the previous photo's "reload 1
    // 0".
    Ui().calls.clear();
    const std::string expected = folder + "/MpOpponentPic_server" + r[0];
    ASSERT_TRUE(PeerSends(PhotoMessage(r[0].c_str(), r[1]), [&] { return Ui().Has("reload 1 0"); })) << r[0];
    EXPECT_EQ(std::string(mp_opp_pic_file), expected);
    EXPECT_EQ(TestReadFile(expected), r[1]);
    if (!previous.empty() && previous != expected) {
      EXPECT_FALSE(ComFileExists(previous.c_str())) << previous;
    }
    previous = expected;
  }
  EXPECT_EQ(mp_is_server, 1) << "still connected";
  EXPECT_FALSE(log_.Has("MpMessageIncomingLargeMessage", "Problem in large message"));
}

// While the last photo is still being read a new one is ignored: nothing is
// written, the photo shown stays, and the connection goes on.
TEST_F(Lobby, APhotoDuringALoadIsIgnored) {
  ConnectAsHost();
  ASSERT_TRUE(PeerSends(PhotoMessage(".jpg", "shown"), [] { return Ui().Has("reload 1 0"); }));
  const std::string shown = mp_opp_pic_file;
  Ui().photo_loading = 1;
  Ui().calls.clear();
  ASSERT_TRUE(peer_->Send(PhotoMessage(".bmp", "another")));
  // This message serves as a marker: both are sent reliably on one channel and arrive in order, so
  // once presence drops to 0 the photo before it has been dealt with.
  ASSERT_TRUE(peer_->Send(Byte(MP_MSG_OPP_NOT_IN_MENU)));
  mp_pg_opp_in_pg = 1;
  ASSERT_TRUE(PumpUntil([] { return mp_pg_opp_in_pg == 0; }));
  EXPECT_EQ(std::string(mp_opp_pic_file), shown);
  EXPECT_EQ(TestReadFile(shown), "shown");
  EXPECT_FALSE(ComFileExists((std::string(PrefFolderGetMainFolder()) + "/MpOpponentPic_server.bmp").c_str()));
  EXPECT_FALSE(Ui().Has("reload 1 0"));
  EXPECT_EQ(mp_is_server, 1);
}
// Shown again, the lobby puts both game types on their lists (one outside 0..9
// as the first) and asks for the opponent's photo anew.
TEST_F(Lobby, ShowingTheLobbyPutsBothGameTypesOnTheirLists) {
  LobbyWithOpponent(MP_COLOUR_BLACK, MP_COLOUR_WHITE);
  // 12, -1 and 10 lie outside the list and become 0, while 9 is the last type that is kept.
  struct Row {
    int own, opp, own_shown, opp_shown;
  } rows[] = {{3, 4, 3, 4}, {12, 9, 0, 9}, {-1, 10, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.own << ", " << r.opp);
    options.board_type = static_cast<int8_t>(r.own);
    mp_opp_details.game_type = static_cast<uint8_t>(r.opp);
    Ui().calls.clear();
    ShowLobby();
    EXPECT_EQ(MuiListGetPos(muiMpPregameYouGameType), r.own_shown);
    // The corrected type also goes into the own details, so the opponent is not told a type that
    // the list does not show.
    EXPECT_EQ(options.mp_details.game_type, r.own_shown);
    EXPECT_EQ(MuiListGetPos(muiMpPregameOppGameType), r.opp_shown);
    EXPECT_TRUE(Ui().Has("reload 1 1"));
  }
}

// The opponent's photo is read in the background: the lobby puts it on its box
// once it is there.
TEST_F(Lobby, TheOpponentsPhotoShowsOnceRead) {
  LobbyWithOpponent(MP_COLOUR_BLACK, MP_COLOUR_WHITE);
  mp_need_to_send_details = 0;
  Ui().calls.clear();
  MpPregameTickCB();
  EXPECT_FALSE(Ui().Has("photo 1 " + std::to_string(muiMpPregamePhotoOpp)));
  Ui().opp_photo_ok = 1;
  MpPregameTickCB();
  EXPECT_TRUE(Ui().Has("photo 1 " + std::to_string(muiMpPregamePhotoOpp)));
  Ui().calls.clear();
  // The photo is put on its box once, not at every tick, so a further tick records no call.
  MpPregameTickCB();
  EXPECT_TRUE(Ui().calls.empty());
}

TEST_F(Lobby, WithoutALoadedPhotoNothingIsSent) {
  ConnectAsHost();
  Ui().photo_ok = 0;
  mp_need_to_send_photo = 1;
  ShowLobby();
  // Without a photo the request is dropped and does not wait for one to be loaded.
  EXPECT_EQ(mp_need_to_send_photo, 0);
}

TEST_F(Lobby, ChangingTheOwnGameTypeOrColourSendsTheDetails) {
  LobbyWithOpponent(MP_COLOUR_BLACK, MP_COLOUR_WHITE);
  mp_opp_details.game_type = 5;
  MpPregameUpdateStatusBar();
  EXPECT_EQ(Status(), LT(508));
  const size_t before = peer_->Received().size();
  MuiListSetPos(muiMpPregameYouGameType, 5);
  // The list position is set first because the callback takes the new type from the list. One call
  // updates the options, the board, the details sent and the status line.
  MpPregameYouGameTypeCB(1);
  EXPECT_EQ(options.board_type, 5);
  EXPECT_EQ(options.mp_details.game_type, 5);
  EXPECT_TRUE(Ui().Has("new board"));
  ASSERT_TRUE(PeerGot(before + 1));
  EXPECT_EQ(PeerNumbers().back(), MP_MSG_OPP_DETAILS);
  EXPECT_TRUE(MuiGetActiveState(muiMpPregameStart));

  EXPECT_EQ(Status(), std::string(LT(503)) + " " + ListString(0, 0) + ".");
  const size_t sent = peer_->Received().size();
  MuiChoiceSetSel(muiMpPregameYouColour, MP_COLOUR_WHITE, 0);
  MpPregameYouColourCB(1);
  EXPECT_EQ(options.mp_details.colour_choice, MP_COLOUR_WHITE);
  EXPECT_EQ(mp_pg_col_choice[0], MP_COLOUR_WHITE);
  ASSERT_TRUE(PeerGot(sent + 1));
  _MpMsgOppDetails d;
  ASSERT_EQ(peer_->Received().back().size(), sizeof d);
  // The size was checked just before, so the copy stays within the received bytes. Copying also
  // avoids reading the struct from a string that need not be aligned for it.
  std::memcpy(&d, peer_->Received().back().data(), sizeof d);
  EXPECT_EQ(d.number, MP_MSG_OPP_DETAILS);
  EXPECT_EQ(d.details.colour_choice, MP_COLOUR_WHITE);
  EXPECT_EQ(Status(), LT(58));  // both want white
}

TEST_F(Lobby, InternalErrorWithoutARole) {
  // -1 is neither host (1) nor client (0), so the lobby cannot work and sends the user back to the
  // main screen with a message.
  mp_is_server = -1;
  ShowLobby();
  EXPECT_TRUE(Ui().Has("goto " + std::to_string(screen_main)));
  EXPECT_TRUE(Ui().Has("message Multiplayer|Internal Error 001"));
}

}  // namespace
