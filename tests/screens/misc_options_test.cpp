// The Misc. screen's rules: the power setting's pause after each frame, the
// explanation's two popups, and the computer level, which a league refuses and
// which keeps the Singles or Demo game in progress.
#include "screens/misc_options.h"

#include "game/reversi_board.h"
#include "shell/com_win_loop.h"
#include "tests/game/game_helpers.h"
#include "tests/screens/option_screen_fixture.h"

#include <cstring>

namespace {

class MiscOptionsTest : public OptionScreenTest {
 protected:
  void TearDown() override {
    ComWinSetTickSleepAmount(0);
    game_type = GAME_TYPE_NONE;
    OptionScreenTest::TearDown();
  }
  // The user chooses level n in the list, which commits it.
  static void ChooseLevel(int n) {
    MuiListSetPos(muiMiscCompLevel, n);
    MiscCompLevelCB(1);
  }
};

TEST_F(MiscOptionsTest, ThePowerSettingPausesEachFrame) {
  Show(screen_misc, CreateMiscMuiBoxes, MiscStartingCB);
  const uint32_t expected_ms[5] = {0, 1, 5, 10, 15};
  for (int p = 4; p >= 0; p--) {
    Pick(muiMiscPower, p);
    EXPECT_EQ(options.power, p);
    EXPECT_EQ(cmw_tick_sleep_amount, expected_ms[p] * 1000) << p;
  }
  // A stored value outside the list changes nothing.
  ComWinSetTickSleepAmount(7);
  options.power = 9;
  MiscPowerCB(-1);
  EXPECT_EQ(cmw_tick_sleep_amount, 7000u);
}

TEST_F(MiscOptionsTest, TheQuestionMarkExplainsInTwoPopups) {
  Show(screen_misc, CreateMiscMuiBoxes, MiscStartingCB);
  MiscPowerInfoCB(0);
  ASSERT_TRUE(MuiPopupIsOn());
  MuiPopupFinished(1);
  EXPECT_TRUE(MuiPopupIsOn());  // the second one, about the Calculate button
  MuiPopupFinished(1);
  EXPECT_FALSE(MuiPopupIsOn());
}

TEST_F(MiscOptionsTest, TheLevelCannotChangeDuringALeague) {
  for (uint32_t type : {GAME_TYPE_LEAGUE_COMPUTER, GAME_TYPE_LEAGUE}) {
    game_type = type;
    options.computer_level = 2;
    Show(screen_misc, CreateMiscMuiBoxes, MiscStartingCB);
    EXPECT_EQ(MuiListGetPos(muiMiscCompLevel), 2);
    ChooseLevel(1);
    EXPECT_TRUE(MuiPopupIsOn());
    EXPECT_EQ(options.computer_level, 2);
    EXPECT_EQ(MuiListGetPos(muiMiscCompLevel), 2);
    MuiPopupClose(0);
  }
}

TEST_F(MiscOptionsTest, InATwoPlayersGameTheLevelJustChanges) {
  game_type = GAME_TYPE_TWO_PLAYERS;
  options.computer_level = 2;
  Show(screen_misc, CreateMiscMuiBoxes, MiscStartingCB);
  MuiListSetPos(muiMiscCompLevel, 0);
  MiscCompLevelCB(0);  // a preview does nothing
  EXPECT_EQ(options.computer_level, 2);
  ChooseLevel(0);
  EXPECT_EQ(options.computer_level, 0);
  EXPECT_FALSE(MuiPopupIsOn());
}

// The game is stored and restored around the change: its moves come back, and a
// search that the change ended is asked for again.
TEST_F(MiscOptionsTest, ASinglesOrDemoGameSurvivesALevelChange) {
  for (uint32_t type : {GAME_TYPE_SINGLE, GAME_TYPE_DEMO}) {
    SCOPED_TRACE(type);
    TestNewSingleGame();
    game_type = type;
    options.computer_level = 2;
    _PlayersOptions& block = type == GAME_TYPE_SINGLE ? options.singles : options.demo;
    block.wins1 = 3;
    Show(screen_misc, CreateMiscMuiBoxes, MiscStartingCB);
    for (int i = 0; i < 3; i++) ASSERT_EQ(TestPlayFirstLegal(), 1);
    game_state = GAME_STATE_THINKING;
    int8_t board[BOARD_SQUARES];
    memcpy(board, board_slot, sizeof board);
    ChooseLevel(0);
    EXPECT_EQ(options.computer_level, 0);
    EXPECT_EQ(moves_played, 3u);
    EXPECT_EQ(memcmp(board, board_slot, sizeof board), 0);
    EXPECT_EQ(game_state, GAME_STATE_TO_PLAY);
    EXPECT_EQ(game_type, type);
    EXPECT_EQ(block.stored_valid[0], 1);
    EXPECT_EQ(block.wins1, 3);
    EXPECT_FALSE(MuiPopupIsOn());
  }
}

TEST(MiscPower, EachSettingGivesItsFramePause) {
  const uint32_t pause_ms[5] = {0, 1, 5, 10, 15};
  for (int p = 0; p < 5; p++) {
    options.power = (uint8_t)p;
    MiscPowerCB(-1);
    EXPECT_EQ(cmw_tick_sleep_amount, pause_ms[p] * 1000u) << p;
  }
  options.power = 5;
  MiscPowerCB(-1);
  EXPECT_EQ(cmw_tick_sleep_amount, 15000u);
  ComWinSetTickSleepAmount(0);
}

}  // namespace
