// The paused menu: the chat and cursor notices from both players' options,
// the options sent on change, End Game on either side, Quit, and the menu
// closing itself for a message on the board.
#include "tests/net/net_screen_fixture.h"

#include "core/com_text.h"
#include "mui/mui_checkbox.h"
#include "net/mp_paused.h"

namespace {

class Paused : public NetScreen {
 protected:
  void ShowPaused() { Show(screen_mp_paused, CreateMpPausedMuiBoxes, MpPausedStartingCB); }
  void OpponentSends(uint8_t allow_chat, uint8_t show_my_cursor) {
    _MpMsgOppDetails d = {};
    d.number = MP_MSG_OPP_DETAILS;
    std::snprintf(d.details.first_name, sizeof d.details.first_name, "Ann");
    d.details.allow_chat = allow_chat;
    d.details.show_my_cursor = show_my_cursor;
    ASSERT_TRUE(PeerSends(Bytes(d), [&] {
      return mp_opp_details.allow_chat == allow_chat && mp_opp_details.show_my_cursor == show_my_cursor;
    }));
  }
};

TEST_F(Paused, TheChatFollowsBothPlayersOptions) {
  ConnectAsHost();
  options.mp_details.allow_chat = 1;
  options.mp_details.show_opp_cursor = 1;
  mp_opp_details.allow_chat = 1;
  mp_opp_details.show_my_cursor = 1;
  ShowPaused();
  EXPECT_TRUE(MuiGetActiveState(muiMpPausedChatLine));
  EXPECT_FALSE(MuiIsButtonShown(muiMpPausedChatDisabledText));
  EXPECT_FALSE(MuiIsButtonShown(muiMpPausedOppCursorDisabledText));

  // The opponent switches chat and the cursor off.
  OpponentSends(0, 0);
  EXPECT_FALSE(MuiGetActiveState(muiMpPausedChatLine));
  EXPECT_FALSE(MuiGetActiveState(muiMpPausedChatSend));
  EXPECT_TRUE(MuiIsButtonShown(muiMpPausedChatDisabledText));
  EXPECT_STREQ(MuiGetText(muiMpPausedChatDisabledText), LT(301));
  EXPECT_TRUE(MuiIsButtonShown(muiMpPausedOppCursorDisabledText));

  // The local player switches chat off too: the other notice, and the details go out.
  const size_t before = peer_->Received().size();
  MuiCheckboxSet(muiMpPausedAllowChat, 0, 0);
  MpPausedAllowChatCB(0);
  EXPECT_EQ(options.mp_details.allow_chat, 0);
  EXPECT_STREQ(MuiGetText(muiMpPausedChatDisabledText), LT(55));
  ASSERT_TRUE(PeerGot(before + 1));
  _MpMsgOppDetails sent;
  std::memcpy(&sent, peer_->Received().back().data(), sizeof sent);
  EXPECT_EQ(sent.number, MP_MSG_OPP_DETAILS);
  EXPECT_EQ(sent.details.allow_chat, 0);

  MuiCheckboxSet(muiMpPausedYourCursor, 0, 0);
  MpPausedYourCursorCB(0);
  EXPECT_EQ(options.mp_details.show_my_cursor, 0);
  ASSERT_TRUE(PeerGot(before + 2));
}

TEST_F(Paused, EndGameTakesBothSidesToTheLobbyAndOnlyTheOtherIsOfferedTheSave) {
  ConnectAsHost();
  ShowPaused();
  MpPausedEndGameCB(0);
  EXPECT_EQ(Ui().calls.back(), std::string("yesnocancel ") + LT(137) + "|" + LT(17));
  Ui().last_cb(MUI_POPUP_RESULT_NO);
  EXPECT_EQ(Ui().current, screen_mp_paused);
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  ASSERT_TRUE(PeerGotNumber(MP_MSG_END_GAME));
  EXPECT_EQ(Ui().current, screen_mp_pregame);
  EXPECT_FALSE(Ui().Has("save"));

  EXPECT_EQ(mp_game_in_play, 0);

  // The opponent ends the game during play.
  Ui().calls.clear();
  Ui().menus_on = 0;
  mp_game_in_play = 1;
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_END_GAME), [] { return Ui().popup_on && Ui().Has("start " + std::to_string(screen_mp_pregame)); }));
  EXPECT_EQ(Ui().calls.back(), std::string("yesno ") + LT(165) + "|" + LT(498));
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  EXPECT_TRUE(Ui().Has("save"));
}

// The end of a game that is not being played (in the lobby, or the second of
// two End Games sent at once) is dropped: no screen, no save offer, and the
// connection goes on.
TEST_F(Paused, TheEndOfAGameOutsideAGameIsIgnored) {
  ConnectAsHost();
  Show(screen_mp_pregame, CreateMpPregameMuiBoxes, MpPregameStartingCB);
  mp_game_in_play = 0;
  Ui().calls.clear();
  ASSERT_TRUE(peer_->Send(Byte(MP_MSG_END_GAME)));
  ASSERT_TRUE(peer_->Send(Byte(MP_MSG_OPP_IN_MENU)));
  ASSERT_TRUE(PumpUntil([] { return mp_pg_opp_in_pg == 1; }));
  EXPECT_TRUE(log_.Has("MpPausedIncomingEndGame", "End of game outside a game ignored"));
  EXPECT_FALSE(Ui().popup_on);
  EXPECT_EQ(Ui().current, screen_mp_pregame);
  for (const std::string& c : Ui().calls) EXPECT_EQ(c.find("yesno"), std::string::npos) << c;
  EXPECT_EQ(mp_is_server, 1);
  EXPECT_EQ(peer_->Disconnects(), 0);
}

TEST_F(Paused, QuitShutsTheTransportDownAfterAsking) {
  ConnectAsHost();
  ShowPaused();
  MpPausedQuitCB(0);
  EXPECT_EQ(Ui().calls.back(), std::string("yesnocancel ") + LT(346) + "|" + LT(18));
  Ui().last_cb(MUI_POPUP_RESULT_CANCEL);
  EXPECT_TRUE(MpSystemMainHasBeenInitialised());
  mp_game_in_play = 1;
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  EXPECT_FALSE(MpSystemMainHasBeenInitialised());
  EXPECT_EQ(mp_game_in_play, 0);
  EXPECT_EQ(Ui().current, screen_mp);
  ASSERT_TRUE(PumpUntil([this] { return peer_->Disconnects() > 0; }));
}

TEST_F(Paused, TheGameRunsOnAndAMessageOnTheBoardClosesTheMenu) {
  ShowPaused();
  game_state = GAME_STATE_AWAIT_NET_MOVE;
  MpPausedTickCB();
  EXPECT_EQ(Ui().calls, std::vector<std::string>{"tick"});
  for (uint32_t state : {11u, 12u}) {
    Ui().calls.clear();
    game_state = state;
    MpPausedTickCB();
    EXPECT_EQ(Ui().calls, (std::vector<std::string>{"tick", "leave"}));
  }
}

}  // namespace
