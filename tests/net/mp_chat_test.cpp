// The chat: the history's wrap, the terminators of a received line, sending
// with the echo, and where a received line goes (the lobby's panel, the
// popup during play, the history alone).
#include "tests/net/net_screen_fixture.h"

#include "core/com_text.h"
#include "mui/mui_panel.h"
#include "mui/mui_text_entry.h"
#include "net/mp_paused.h"

namespace {

class Chat : public NetScreen {};

// Over-long input is cut and terminated by snprintf, so lines built here pass the terminator
// checks; the test of those checks fills the fields itself.
_MpMsgChatText Line(const char* name, const char* text) {
  _MpMsgChatText m = {};
  m.number = MP_MSG_CHAT_TEXT;
  std::snprintf(m.name, sizeof m.name, "%s", name);
  std::snprintf(m.text, sizeof m.text, "%s", text);
  return m;
}

TEST_F(Chat, TheTwoHundredAndFirstLineKeepsTheNewerHundred) {
  // With the menus off and no game running, a line goes to the history and nowhere else.
  Ui().menus_on = 0;
  game_type = GAME_TYPE_NONE;
  for (int i = 1; i <= 201; i++) {
    const _MpMsgChatText m = Line("Ann", std::to_string(i).c_str());
    ASSERT_EQ(MpChatIncomingChatText(&m), 1);
  }
  EXPECT_EQ(mp_num_chat_texts, 101);
  EXPECT_STREQ(mp_chat_texts[0], "Ann> 101");
  EXPECT_STREQ(mp_chat_texts[99], "Ann> 200");
  EXPECT_STREQ(mp_chat_texts[100], "Ann> 201");
  // An index outside the history, at either end, gives the panel a single blank.
  EXPECT_STREQ(MpChatPanelFillCB(101), " ");
  EXPECT_STREQ(MpChatPanelFillCB(-1), " ");
}

TEST_F(Chat, AReceivedLineMustEndWithinItsFields) {
  ConnectAsHost();
  Ui().menus_on = 0;
  struct Row {
    // Where the terminator stands in each field: 15 is the last place allowed for the name and 40
    // for the text.
    size_t name_nul, text_nul;
    bool taken;
    const char* log;
  } rows[] = {
      {15, 40, true, nullptr},
      {16, 10, false, "Name too long"},
      {5, 41, false, "Text too long"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.name_nul << " " << r.text_nul);
    // A refused line ends the connection, so the row after it needs a new host and peer.
    if (!MpSystemMainHasBeenInitialised()) ConnectAsHost();
    _MpMsgChatText m = {};
    m.number = MP_MSG_CHAT_TEXT;
    // Both fields are filled without zeros first, so the terminators set below are the first ones
    // a scan can meet.
    std::memset(m.name, 'n', sizeof m.name);
    std::memset(m.text, 't', sizeof m.text);
    m.name[r.name_nul] = 0;
    m.text[r.text_nul] = 0;
    const int before = mp_num_chat_texts;
    peer_->Send(Bytes(m));
    if (r.taken) {
      ASSERT_TRUE(PumpUntil([&] { return mp_num_chat_texts == before + 1; }));
      // The stored line joins 15 characters of name, the two of "> " and 40 of text.
      EXPECT_EQ(std::strlen(mp_chat_texts[before]), 15u + 2 + 40);
    } else {
      // A negative mp_is_server shows that the session was taken down, not just the line dropped.
      ASSERT_TRUE(PumpUntil([] { return mp_is_server < 0; }));
      EXPECT_TRUE(log_.Has("MpChatIncomingChatText", r.log));
      EXPECT_EQ(mp_num_chat_texts, before);
      peer_.reset();
    }
  }
}

TEST_F(Chat, SendingPutsTheLineInBothHistoriesAndAnEmptyLineSendsNothing) {
  ConnectAsHost();
  Show(screen_mp_pregame, CreateMpPregameMuiBoxes, MpPregameStartingCB);
  const size_t before = peer_->Received().size();
  MuiTextEntrySetText(muiMpPregameChatLine, "");
  MpPregameChatSendCB(0);
  EXPECT_EQ(mp_num_chat_texts, 0);
  // The entry holds at most 39 characters.
  MuiTextEntrySetText(muiMpPregameChatLine, "Good luck to you, this is a long line of text!");
  MpPregameChatSendCB(0);
  ASSERT_EQ(mp_num_chat_texts, 1);
  EXPECT_STREQ(mp_chat_texts[0], "Bea> Good luck to you, this is a long line o");
  EXPECT_STREQ(MuiTextEntryGetText(muiMpPregameChatLine), "");
  ASSERT_TRUE(PeerGotNumber(MP_MSG_CHAT_TEXT));
  // The peer receives other messages too; the last one that carries the chat number is kept.
  std::string sent;
  for (const std::string& m : peer_->Received())
    if (m[0] == MP_MSG_CHAT_TEXT) sent = m;
  ASSERT_EQ(sent.size(), sizeof(_MpMsgChatText));
  // The number takes byte 0 and the name field 18 bytes from byte 1, so the text begins at 19.
  EXPECT_STREQ(sent.c_str() + 1, "Bea");
  EXPECT_STREQ(sent.c_str() + 19, "Good luck to you, this is a long line o");
  EXPECT_GT(peer_->Received().size(), before);
  // The lobby's panel shows the newest line.
  EXPECT_STREQ(MuiPanelGetSelString(muiMpPregameChatPanel), "Bea> Good luck to you, this is a long line o");
}

TEST_F(Chat, ALineDuringPlayInterruptsOnlyAPlayerWhoAllowsChat) {
  Ui().menus_on = 0;
  game_type = GAME_TYPE_NETWORK;
  options.mp_details.allow_chat = 1;
  const _MpMsgChatText m = Line("Ann", "Nice move");
  MpChatIncomingChatText(&m);
  EXPECT_TRUE(Ui().Has("start " + std::to_string(screen_mp_blank)));
  EXPECT_TRUE(Ui().Has(std::string("message ") + LT(189) + "|Ann> Nice move\n\n\n\n" + LT(338)));
  ASSERT_NE(Ui().last_cb, nullptr);
  // Confirming the popup is what takes the player back out of the blank screen.
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  EXPECT_EQ(Ui().calls.back(), "leave");

  Ui().calls.clear();
  // Play is set up again by hand, so that the option is the one difference from the first line.
  Ui().menus_on = 0;
  options.mp_details.allow_chat = 0;
  MpChatIncomingChatText(&m);
  EXPECT_TRUE(Ui().calls.empty());
  // The line that was not shown is still kept in the history.
  EXPECT_EQ(mp_num_chat_texts, 2);
}

TEST_F(Chat, ALineOnAnotherScreenWaitsInTheHistory) {
  Ui().current = screen_load;
  const _MpMsgChatText m = Line("Ann", "Back soon");
  MpChatIncomingChatText(&m);
  EXPECT_TRUE(Ui().calls.empty());
  Show(screen_mp_pregame, CreateMpPregameMuiBoxes, nullptr);
  // No connection was made in this test, so the role is set by hand, and the starting callback is
  // held back until it is.
  mp_is_server = 1;
  MpPregameStartingCB();
  EXPECT_STREQ(MuiPanelGetSelString(muiMpPregameChatPanel), "Ann> Back soon");
}

}  // namespace
