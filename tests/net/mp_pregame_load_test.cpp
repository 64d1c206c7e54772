// Resuming a saved network game with a scripted peer: the offering side's and
// the receiving side's whole runs, the choice of sides by the stored names
// (15-character names and equal names included), a refusal, an offer while
// busy, and answers at the wrong stage.
#include "tests/net/net_screen_fixture.h"

#include "tests/game/game_helpers.h"

#include "core/com_text.h"

namespace {

// Each test starts as a connected host in the lobby, with a game one move old in the globals. The
// tests follow mp_load_stage: 0 idle, 1 offer sent, 2 offer accepted and game awaited, 3 game sent
// and confirmation awaited.
class ResumeGame : public NetScreen {
 protected:
  void SetUp() override {
    NetScreen::SetUp();
    // Saved() copies the current global game, so one with a move played must exist before a test
    // calls it.
    TestNewSingleGame();
    TestPlayFirstLegal();
    SetNames("Bea", "Kay", "Ann", "Lee");
    ConnectAsHost();
    Show(screen_mp_pregame, CreateMpPregameMuiBoxes, MpPregameStartingCB);
  }
  // These fields hold 15 characters and a terminator, while a stored game's names are cut to 14.
  // The tests with long names depend on that difference.
  static void SetNames(const char* own_first, const char* own_last, const char* opp_first, const char* opp_last) {
    std::snprintf(options.mp_details.first_name, sizeof options.mp_details.first_name, "%s", own_first);
    std::snprintf(options.mp_details.last_name, sizeof options.mp_details.last_name, "%s", own_last);
    std::snprintf(mp_opp_details.first_name, sizeof mp_opp_details.first_name, "%s", opp_first);
    std::snprintf(mp_opp_details.last_name, sizeof mp_opp_details.last_name, "%s", opp_last);
  }
  // The current game as saved, side 0 and side 1 named.
  static _StoredGame Saved(const char* first0, const char* first1) {
    // Filled from the current game first, then the type and names are overwritten. The last names
    // are left blank, so a test can see whether they are filled in later.
    _StoredGame g = {};
    MiscFillStoredGame(&g);
    g.game_type = GAME_TYPE_NETWORK;
    std::snprintf(g.first_name[0], sizeof g.first_name[0], "%s", first0);
    std::snprintf(g.first_name[1], sizeof g.first_name[1], "%s", first1);
    std::snprintf(g.last_name[0], sizeof g.last_name[0], "%s", "");
    std::snprintf(g.last_name[1], sizeof g.last_name[1], "%s", "");
    return g;
  }
  // Returns the latest message of that number the peer has received, or an empty string if there
  // is none. Wait with PeerGotNumber before using the result.
  std::string LastOfPeer(int number) {
    std::string last;
    for (const std::string& m : peer_->Received())
      if (static_cast<unsigned char>(m[0]) == number) last = m;
    return last;
  }
  int CountOfPeer(int number) {
    int n = 0;
    for (int k : PeerNumbers()) n += k == number;
    return n;
  }
};

TEST_F(ResumeGame, TheOfferingSideSendsTheGameAndBothStart) {
  const _StoredGame saved = Saved("Ann", "Bea");  // the opponent had black
  mp_pg_opp_in_pg = 1;
  // The offering side goes from stage 0 to 1 here, to 3 when the peer accepts and the game is
  // sent, and back to 0 when the peer confirms it. Only then does the game begin.
  MpPregameLoadGame("Sunday game", &saved);
  EXPECT_EQ(mp_load_stage, 1);
  ASSERT_TRUE(PeerGotNumber(MP_MSG_WANT_TO_LOAD));
  EXPECT_STREQ(LastOfPeer(MP_MSG_WANT_TO_LOAD).c_str() + 1, "Sunday game");
  EXPECT_EQ(std::string(MuiGetText(muiMpPregameStatus)), LT(483));

  ASSERT_TRUE(PeerSends(Byte(MP_MSG_LOAD_ACCEPTED), [] { return mp_load_stage == 3; }));
  ASSERT_TRUE(PeerGotNumber(MP_MSG_LOADED_GAME));
  const std::string sent = LastOfPeer(MP_MSG_LOADED_GAME);
  ASSERT_EQ(sent.size(), sizeof(_MpMsgLoadedGame));
  _MpMsgLoadedGame msg;
  std::memcpy(&msg, sent.data(), sizeof msg);
  EXPECT_STREQ(msg.game.first_name[1], "Bea");
  // The saved record had no last names; the message carries those of the two players now
  // connected.
  EXPECT_STREQ(msg.game.last_name[1], "Kay");
  EXPECT_STREQ(msg.game.first_name[0], "Ann");
  EXPECT_EQ(msg.game.game_state, 2u);
  EXPECT_EQ(msg.game.moves_played, saved.moves_played);

  ASSERT_TRUE(PeerSends(Byte(MP_MSG_GOT_LOADED_GAME), [] { return Ui().Has("begin"); }));
  EXPECT_EQ(mp_load_stage, 0);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NETWORK);
  EXPECT_EQ(mp_colours[0], 1);
  EXPECT_EQ(player_type[1], static_cast<uint32_t>(PLAYER_TYPE_NET_LOCAL));
  EXPECT_EQ(player_type[0], static_cast<uint32_t>(PLAYER_TYPE_NET_OPPONENT));
  EXPECT_EQ(moves_played, saved.moves_played);
  // The local player has side 1. If that side is to move the state is 2, otherwise it is 6 and the
  // opponent's move is awaited.
  EXPECT_EQ(game_state, player == 1 ? 2u : 6u);
}

TEST_F(ResumeGame, TheReceivingSideAsksThenRestoresTheGame) {
  _MpMsgWantToLoad offer = {};
  offer.number = MP_MSG_WANT_TO_LOAD;
  std::snprintf(offer.name, sizeof offer.name, "Friday");
  ASSERT_TRUE(PeerSends(Bytes(offer), [] { return Ui().popup_on == 1; }));
  EXPECT_EQ(Ui().calls.back(),
            std::string("yesno ") + LT(234) + "|" + LT(499) + "\n\nFriday\n\n" + LT(131));
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  EXPECT_EQ(mp_load_stage, 2);
  ASSERT_TRUE(PeerGotNumber(MP_MSG_LOAD_ACCEPTED));

  _MpMsgLoadedGame game = {};
  game.number = MP_MSG_LOADED_GAME;
  // Bea, the local player, is on side 0 here, so this run ends with the local player on that side,
  // the opposite of the offering test.
  game.game = Saved("Bea", "Ann");  // as the offering side wrote it
  std::snprintf(game.game.last_name[0], 15, "Kay");
  std::snprintf(game.game.last_name[1], 15, "Lee");
  game.game.game_state = GAME_STATE_TO_PLAY;
  ASSERT_TRUE(PeerSends(Bytes(game), [] { return Ui().Has("begin"); }));
  ASSERT_TRUE(PeerGotNumber(MP_MSG_GOT_LOADED_GAME));
  EXPECT_EQ(mp_load_stage, 0);
  EXPECT_EQ(mp_colours[0], 0);
  EXPECT_EQ(player_type[0], static_cast<uint32_t>(PLAYER_TYPE_NET_LOCAL));
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NETWORK);
}

TEST_F(ResumeGame, EachPlayerKeepsTheSideHisNameHolds) {
  struct Row {
    const char *own, *opp, *side0, *side1;
    int local_side;  // -1: either
  } rows[] = {
      {"Ann", "Bea", "Bea", "Ann", 1},                 // side 0 bears the opponent's name
      {"Ann", "Bea", "Ann", "Zed", 0},                 // side 0 the local name
      {"Bartholomewsson", "Christopherson", "Bartholomewsso", "Christopherso", 0},  // 15 characters cut to 14
      {"Bartholomewsson", "Christopherson", "Christopherso", "Bartholomewsso", 1},
      {"Ann", "Bea", "Cyd", "Dot", -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.own);
    SetNames(r.own, "", r.opp, "");
    const _StoredGame saved = Saved(r.side0, r.side1);
    mp_load_stage = 0;
    MpPregameLoadGame("g", &saved);
    const _StoredGame& g = mp_pg_load_game;
    // Compares 14 characters because that is all a stored name keeps: "Bartholomewsson" and
    // "Bartholomewsso" match under this limit but not as whole strings.
    int local = std::strncmp(g.first_name[0], r.own, 14) == 0 ? 0 : 1;
    if (r.local_side >= 0) {
      EXPECT_EQ(local, r.local_side);
    }
    // Holds for the rows with strangers' names as well: "Zed", or "Cyd" and "Dot", must have been
    // replaced by the names of the players now connected.
    EXPECT_EQ(std::strncmp(g.first_name[1 - local], r.opp, 14), 0);
    // Both programs start the same record on opposite sides.
    mp_load_stage = 3;
    MpPregameStartLoadedGame();
    EXPECT_EQ(mp_colours[0], local);
  }
}

TEST_F(ResumeGame, PlayersOfTheSameNameAreToldApartByTheirRoles) {
  SetNames("Ann", "Lee", "Ann", "Lee");
  mp_pg_load_game = Saved("Ann", "Ann");
  std::snprintf(mp_pg_load_game.last_name[0], 15, "Lee");
  std::snprintf(mp_pg_load_game.last_name[1], 15, "Lee");
  // When both stored names fit both players, the role decides: the host takes side 0 and the
  // client side 1. Both programs thus reach opposite sides without another message.
  mp_is_server = 1;
  MpPregameStartLoadedGame();
  EXPECT_EQ(mp_colours[0], 0);
  mp_pg_load_game = Saved("Ann", "Ann");
  std::snprintf(mp_pg_load_game.last_name[0], 15, "Lee");
  std::snprintf(mp_pg_load_game.last_name[1], 15, "Lee");
  mp_is_server = 0;
  MpPregameStartLoadedGame();
  EXPECT_EQ(mp_colours[0], 1);
}

TEST_F(ResumeGame, ARefusalEndsTheOfferOnBothSides) {
  // The receiving side's No is sent back.
  _MpMsgWantToLoad offer = {};
  offer.number = MP_MSG_WANT_TO_LOAD;
  ASSERT_TRUE(PeerSends(Bytes(offer), [] { return Ui().popup_on == 1; }));
  // The callback is called directly and not through a closing popup, so the flag is cleared by
  // hand.
  Ui().popup_on = 0;
  Ui().last_cb(MUI_POPUP_RESULT_NO);
  EXPECT_EQ(mp_load_stage, 0);
  ASSERT_TRUE(PeerGotNumber(MP_MSG_LOAD_REFUSED));
  EXPECT_EQ(CountOfPeer(MP_MSG_LOAD_ACCEPTED), 0);

  // The offering side takes one.
  const _StoredGame saved = Saved("Bea", "Ann");
  MpPregameLoadGame("g", &saved);
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_LOAD_REFUSED), [] { return mp_load_stage == 0; }));
  EXPECT_EQ(Ui().calls.back(), std::string("message ") + LT(233) + "|" + LT(447));
  mp_pg_opp_in_pg = 1;
  MpPregameUpdateStatusBar();
  EXPECT_TRUE(MuiGetActiveState(muiMpPregameLoad));
}

TEST_F(ResumeGame, AnOfferWhileBusyIsCancelledAndTheOffererTriesAgain) {
  // Stands for an offer of the local player's own under way. The peer's offer is then answered
  // with a cancel and no popup; when the peer cancels too, the stage returns to 0 and the message
  // shown has an extra text.
  mp_load_stage = 1;
  _MpMsgWantToLoad offer = {};
  offer.number = MP_MSG_WANT_TO_LOAD;
  peer_->Send(Bytes(offer));
  ASSERT_TRUE(PeerGotNumber(MP_MSG_LOAD_CANCELLED));
  EXPECT_FALSE(Ui().popup_on);
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_LOAD_CANCELLED), [] { return mp_load_stage == 0; }));
  EXPECT_EQ(Ui().calls.back(), std::string("message ") + LT(233) + "|" + LT(344) + "\n\n\n" + LT(454));
}

TEST_F(ResumeGame, AnswersAtTheWrongStageAreLoggedAndCancelled) {
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_LOAD_ACCEPTED), [] { return Ui().popup_on == 1; }));
  EXPECT_TRUE(log_.Has("MpPregameIncomingLoadResponse", "got message when load stage = 0"));
  ASSERT_TRUE(PeerGotNumber(MP_MSG_LOAD_CANCELLED));
  EXPECT_EQ(Ui().calls.back(), std::string("message ") + LT(233) + "|" + LT(344));

  // Without this the next wait would be satisfied at once by the popup still marked as shown.
  Ui().popup_on = 0;
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_GOT_LOADED_GAME), [] { return Ui().popup_on == 1; }));
  EXPECT_EQ(Ui().calls.back(), std::string("message ") + LT(233) + "|" + LT(340));
  EXPECT_FALSE(Ui().Has("begin"));
  EXPECT_GE(mp_is_server, 0);  // the connection goes on
}

// No offer can be under way during a game (each start ends one): an offer is
// answered as busy, and the other messages of the handshake are dropped, with
// no popup over the board and the connection kept.
TEST_F(ResumeGame, TheHandshakeDuringAGameGetsNoPopup) {
  mp_game_in_play = 1;
  Ui().menus_on = 0;
  ASSERT_TRUE(PeerSends(Bytes(_MpMsgWantToLoad{MP_MSG_WANT_TO_LOAD, "Sunday game"}),
                        [this] { return CountOfPeer(MP_MSG_LOAD_CANCELLED) == 1; }));
  _MpMsgLoadedGame loaded = {};
  loaded.number = MP_MSG_LOADED_GAME;
  MiscFillStoredGame(&loaded.game);
  const std::string rest[] = {Byte(MP_MSG_LOAD_ACCEPTED), Byte(MP_MSG_LOAD_REFUSED), Byte(MP_MSG_LOAD_CANCELLED),
                              Bytes(loaded), Byte(MP_MSG_GOT_LOADED_GAME)};
  for (const std::string& m : rest) ASSERT_TRUE(peer_->Send(m));
  // Set to 1 so that the change to 0 can be seen. Messages arrive in order, so once the one sent
  // below has taken effect, the five before it have been dealt with and the checks for no reaction
  // mean something.
  mp_pg_opp_in_pg = 1;
  ASSERT_TRUE(PeerSends(Byte(MP_MSG_OPP_NOT_IN_MENU), [] { return mp_pg_opp_in_pg == 0; }));
  EXPECT_FALSE(Ui().popup_on) << (Ui().calls.empty() ? "" : Ui().calls.back());
  EXPECT_FALSE(Ui().Has("begin"));
  EXPECT_EQ(mp_load_stage, 0);
  // Still the one cancel that answered the offer; the five later messages got no reply.
  EXPECT_EQ(CountOfPeer(MP_MSG_LOAD_CANCELLED), 1);
  EXPECT_EQ(mp_game_in_play, 1);
  EXPECT_EQ(mp_is_server, 1);
}

}  // namespace
