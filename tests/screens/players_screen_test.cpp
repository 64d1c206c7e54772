// The Players screen headless: its boxes by game type, the opponents, the
// Two Players user list from fixture profiles, colours, board types, scores,
// the start button and the music question.
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "engine/calc.h"
#include "game/cameras.h"
#include "game/music.h"
#include "game/reversi_clock.h"
#include "game/reversi_flights.h"
#include "mui/mui_statsbar.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"
#include "tests/screens/players_screen_fixture.h"
#include "engine/comp_players.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using PlayersScreen = PlayersScreenTest;

TEST_F(PlayersScreen, TheBoxesAreMadeInTabOrder) {
  Open(GAME_TYPE_SINGLE);
  EXPECT_EQ(num_mouse_boxes, 66);
  const int order[] = {muiPlayersTopFrame,     muiPlayersPl1Frame,      muiPlayersColour1,     muiPlayersPl2Frame,
                       muiPlayersColour2,      muiPlayersPl1Frame2,     muiPlayersWins1,       muiPlayersPl2Frame2,
                       muiPlayersWins2,        muiPlayersResetBoard,    muiPlayersResetScores, muiPlayersLastGameText,
                       muiPlayersFastDemoFrame, muiPlayersFastDemo,     muiPlayersGameTypeFrame, muiPlayersAntiInfo,
                       muiPlayersRotateDemoFrame, muiPlayersRotateDemo, muiPlayersSaveGameFrame, muiPlayersStart};
  const int expected[] = {0, 1, 19, 20, 38, 39, 43, 44, 48, 49, 51, 52, 53, 55, 56, 59, 60, 62, 63, 65};
  for (size_t i = 0; i < sizeof order / sizeof order[0]; i++) EXPECT_EQ(order[i], expected[i]) << i;
  // Panel 2 repeats panel 1 further right; labels and frames take no Tab.
  EXPECT_EQ(mouse_box[muiPlayersFirstName2].x1, mouse_box[muiPlayersFirstName1].x1 + 274);
  EXPECT_EQ(mouse_box[muiPlayersTime2].x1, mouse_box[muiPlayersTime1].x1 + 273);
  EXPECT_EQ(mouse_box[muiPlayersPl1Frame].tabstop, 0);
  EXPECT_EQ(mouse_box[muiPlayersStart].tabstop, 1);
  EXPECT_EQ(MuiGetType(muiPlayersLevel1), MUI_TYPE_STATSBAR);
  EXPECT_EQ(MuiGetType(muiPlayersBoardType), MUI_TYPE_LIST);
}

TEST_F(PlayersScreen, ASinglesUserPlayingWhiteIsStillPanelOne) {
  options.singles.colours_swapped = 1;
  options.singles.computer2 = 23;
  options.user.levels[0] = 0.25f;
  Open(GAME_TYPE_SINGLE);
  EXPECT_EQ(Text(muiPlayersPl1Text), "You");
  EXPECT_EQ(Text(muiPlayersPl2Text), "Computer");
  EXPECT_EQ(Text(muiPlayersFirstName1), "Ada");
  EXPECT_EQ(Text(muiPlayersCountry1), "Wales");
  EXPECT_EQ(Text(muiPlayersColour1), "White");
  EXPECT_EQ(Text(muiPlayersColour2), "Black");
  EXPECT_EQ(Text(muiPlayersFirstName2), comp_players[23].first_name);
  EXPECT_EQ(Text(muiPlayersCountry2), comp_players[23].country);
  EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_LOCAL);
  EXPECT_EQ(player_type[0], (uint32_t)PLAYER_TYPE_COMPUTER);
  // The clock of side 1 on panel 1.
  snprintf(game_time_str[1], sizeof game_time_str[1], "00:01:07");
  PlayersSwapColoursCB('c');
  EXPECT_EQ(Text(muiPlayersTime1), "00:01:07");
  EXPECT_FALSE(Shown(muiPlayersSelect1));
  EXPECT_FALSE(Shown(muiPlayersSelect1Prev));
  EXPECT_FALSE(Shown(muiPlayersSelectList1));
  EXPECT_FALSE(Shown(muiPlayersSelectList2));
  EXPECT_FALSE(Shown(muiPlayersLevelNum1));
  EXPECT_FALSE(Shown(muiPlayersFastDemo));
  EXPECT_FALSE(Shown(muiPlayersRotateDemoText));
  EXPECT_TRUE(Shown(muiPlayersSelect2Next));
  // No game yet: nothing to save, no last game.
  EXPECT_FALSE(Active(muiPlayersSaveGame));
  EXPECT_FALSE(Shown(muiPlayersLastGameText));
  // A first name alone takes both name lines.
  if (!comp_players[23].last_name[0]) {
    EXPECT_EQ(mouse_box[muiPlayersFirstName2].y2, 188);
  } else {
    EXPECT_EQ(mouse_box[muiPlayersFirstName2].y2, 173);
  }
  EXPECT_EQ(mouse_box[muiPlayersFirstName1].y2, 173);
  options.user.last_name[0] = 0;
  PlayersSetupForGame(1);
  EXPECT_EQ(mouse_box[muiPlayersFirstName1].y2, 188);
  EXPECT_EQ(mouse_box[muiPlayersFirstName1].x1, 217);
}

TEST_F(PlayersScreen, ADemoShowsBothComputersAndItsSwitches) {
  options.demo.computer1 = 4;
  options.demo.computer2 = 17;
  Open(GAME_TYPE_DEMO);
  EXPECT_EQ(Text(muiPlayersPl1Text), "Computer 1");
  EXPECT_EQ(Text(muiPlayersPl2Text), "Computer 2");
  EXPECT_EQ(Text(muiPlayersFirstName1), comp_players[4].first_name);
  EXPECT_EQ(Text(muiPlayersCountry1), comp_players[4].country);
  EXPECT_EQ(MuiListGetPos(muiPlayersSelectList1), 4);
  EXPECT_EQ(MuiListGetPos(muiPlayersSelectList2), 17);
  EXPECT_TRUE(Shown(muiPlayersSelect1));
  for (int id : {muiPlayersFastDemoFrame, muiPlayersFastDemoText, muiPlayersFastDemo, muiPlayersRotateDemoFrame,
                 muiPlayersRotateDemoText, muiPlayersRotateDemo})
    EXPECT_TRUE(Shown(id)) << id;
  // The check boxes are bound to the demo block.
  options.demo.demo_show_anims = 1;
  Click(mouse_box[muiPlayersFastDemo].cx, mouse_box[muiPlayersFastDemo].cy);
  EXPECT_EQ(options.demo.demo_show_anims, 0);
  // The board-type list holds the ten types at the profile's.
  options.board_type = 7;
  PlayersSetBoardTypeList(muiPlayersBoardType);
  EXPECT_EQ(MuiListGetPos(muiPlayersBoardType), 7);
  EXPECT_STREQ(MuiListGetString(muiPlayersBoardType), "10x10 Anti-Reversi");
}

TEST_F(PlayersScreen, PrevAndNextStopAtTheEndsAndListIndexesOutsideGiveXxx) {
  options.singles.computer2 = 23;
  Open(GAME_TYPE_SINGLE);
  PlayersSelect2NextCB(0);
  EXPECT_EQ(options.singles.computer2, 23);
  PlayersSelect2PrevCB(0);
  EXPECT_EQ(options.singles.computer2, 22);
  EXPECT_EQ(Text(muiPlayersFirstName2), comp_players[22].first_name);
  EXPECT_EQ(computer_num[1], 22);
  options.singles.computer2 = 0;
  PlayersDoStartingCB();
  PlayersSelect2PrevCB(0);
  EXPECT_EQ(options.singles.computer2, 0);
  // A negative or too large computer changes nothing.
  PlayersNewOpponent(1, -1);
  PlayersNewOpponent(1, 24);
  PlayersNewOpponent(2, 5);
  EXPECT_EQ(options.singles.computer2, 0);
  for (int i : {-1, -128, 24, 1000}) EXPECT_STREQ(PlayersCompListCB(i), "XXX") << i;
  std::string name = std::string(comp_players[3].first_name) + " " + comp_players[3].last_name;
  EXPECT_EQ(PlayersCompListCB(3), name);
  // The computer already shown: no refill (a changed box would stay as set).
  MuiSetText(muiPlayersCountry2, "unchanged");
  PlayersNewOpponent(1, 0);
  EXPECT_EQ(Text(muiPlayersCountry2), "unchanged");
}

TEST_F(PlayersScreen, ChoosingFromTheDropListCommitsOnlyOnClose) {
  options.demo.computer1 = 2;
  Open(GAME_TYPE_DEMO);
  PlayersSelect1CB(0);
  ASSERT_EQ(MuiListGetOpenId(), muiPlayersSelectList1);
  list_open.sel_pos = 9;     // the pointer over entry 9
  PlayersSelectList1CB(0);  // a preview
  EXPECT_EQ(options.demo.computer1, 2);
  PlayersSelect1CB(0);  // Select again closes with commit
  EXPECT_EQ(MuiListGetOpenId(), -1);
  EXPECT_EQ(options.demo.computer1, 9);
  EXPECT_FALSE(Shown(muiPlayersSelectList1));
  // Singles has no panel-1 list to open.
  Open(GAME_TYPE_SINGLE);
  PlayersSelect1CB(0);
  EXPECT_EQ(MuiListGetOpenId(), -1);
}

// A profile record with the given names, written as that user's file; the
// size is cut or the version changed to make a file the list must refuse.
void WriteUser(const char* first, const char* last, const char* country, size_t size = OPTIONS_RECORD_SIZE,
               float version = OPTIONS_VERSION) {
  static _Options rec;
  rec = options;
  memset(&rec.user, 0, sizeof rec.user);
  snprintf(rec.user.first_name, sizeof rec.user.first_name, "%s", first);
  snprintf(rec.user.last_name, sizeof rec.user.last_name, "%s", last);
  snprintf(rec.user.country, sizeof rec.user.country, "%s", country);
  rec.user.levels[0] = 0.5f;
  rec.version_check = version;
  char path[1024];
  UserGetFilenameFromFirstAndLastNames(first, last, path);
  ASSERT_TRUE(path[0]);
  TestWriteFile(path, std::string(reinterpret_cast<const char*>(&rec), size));
}

class TwoPlayersList : public PlayersScreenTest {
 protected:
  void SetUp() override {
    PlayersScreenTest::SetUp();
    PrefFolderSetup("Quillmere", 0, nullptr);
    users_ = PrefFolderGetSubFolder("Users");
    std::string cmd = "rm -rf '" + users_ + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    mkdir(users_.c_str(), 0700);
    WriteUser("Ada", "Lovell", "Wales");  // the current user: not listed
  }
  // The listed names in the list's order.
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (int i = 0; i <= players_screen.pl_num_users; i++) out.push_back(PlayersUserOpponentListCB(i));
    return out;
  }
  int IndexOf(const std::string& name) {
    std::vector<std::string> l = Listed();
    for (size_t i = 0; i < l.size(); i++)
      if (l[i] == name) return (int)i;
    return -1;
  }
  std::string users_;
};

TEST_F(TwoPlayersList, OtherUsersAreListedAndOnlyWholeProfilesOfThisVersionAreRead) {
  WriteUser("Bea", "Quill", "France");
  WriteUser("Cyd", "", "Peru");
  WriteUser("Dot", "Short", "Chad", OPTIONS_RECORD_SIZE - 100);
  WriteUser("Eve", "Old", "Mali", OPTIONS_RECORD_SIZE, 2.0f);
  snprintf(options.two_players.opponent_first_name, 18, "Cyd");
  options.two_players.opponent_last_name[0] = 0;
  Open(GAME_TYPE_TWO_PLAYERS);
  ASSERT_EQ(players_screen.pl_num_users, 4);
  std::vector<std::string> l = Listed();
  EXPECT_EQ(l.back(), "Create New User...");
  EXPECT_GE(IndexOf("Bea Quill"), 0);
  EXPECT_GE(IndexOf("Cyd"), 0);
  EXPECT_GE(IndexOf("Dot Short"), 0);
  EXPECT_EQ(IndexOf("Ada Lovell"), -1);
  for (int i : {-1, -50, 5, 99}) EXPECT_STREQ(PlayersUserOpponentListCB(i), "XXX") << i;
  // The stored choice is read: its names, country and strength.
  EXPECT_EQ(players_screen.pl_user_opponent_selected, 1);
  EXPECT_EQ(MuiListGetPos(muiPlayersSelectList2), IndexOf("Cyd"));
  EXPECT_EQ(Text(muiPlayersFirstName2), "Cyd");
  EXPECT_EQ(Text(muiPlayersCountry2), "Peru");
  EXPECT_STREQ(options.opponent.country, "Peru");
  EXPECT_FALSE(Shown(muiPlayersSelect2Prev));
  EXPECT_EQ(Text(muiPlayersPl2Text), "Player 2");

  // Choosing Bea through the list makes her panel 2's player, still so when the
  // screen opens again.
  int bea = IndexOf("Bea Quill");
  MuiListSetPos(muiPlayersSelectList2, bea);
  PlayersSelectList2CB(1);
  EXPECT_STREQ(options.two_players.opponent_first_name, "Bea");
  EXPECT_STREQ(options.two_players.opponent_last_name, "Quill");
  Open(GAME_TYPE_TWO_PLAYERS);
  EXPECT_EQ(Text(muiPlayersFirstName2), "Bea");
  EXPECT_EQ(Text(muiPlayersLastName2), "Quill");
  EXPECT_EQ(Text(muiPlayersCountry2), "France");
  EXPECT_STREQ(player_first_name[1], "Bea");

  // A file short of the record, or of another version: listed, not selected,
  // not changed on disk.
  char path[1024];
  for (const char* who : {"Dot Short", "Eve Old"}) {
    SCOPED_TRACE(who);
    std::string first(who, strchr(who, ' '));
    std::string last(strchr(who, ' ') + 1);
    UserGetFilenameFromFirstAndLastNames(first.c_str(), last.c_str(), path);
    std::string before = TestReadFile(path);
    LogCapture log;
    PlayersNewUserOpponent(who, IndexOf(who));
    EXPECT_EQ(players_screen.pl_user_opponent_selected, 0);
    EXPECT_STREQ(options.two_players.opponent_first_name, "");
    EXPECT_EQ(Text(muiPlayersCountry2), "");
    EXPECT_EQ(TestReadFile(path), before);
    EXPECT_TRUE(log.Has("PlayersSetUserOpponentList", ""));
  }

  // The last entry only explains; a negative index changes nothing.
  snprintf(options.two_players.opponent_first_name, 18, "Bea");
  snprintf(options.two_players.opponent_last_name, 18, "Quill");
  PlayersNewUserOpponent("Create New User...", players_screen.pl_num_users);
  EXPECT_EQ(MuiPopupIsOn(), 1);
  MuiPopupFinished(2);
  PlayersNewUserOpponent("Bea Quill", -1);
  PlayersNewUserOpponent("Bea Quill", -7);
  PlayersNewUserOpponent("", 0);
  PlayersNewUserOpponent(nullptr, 0);
  EXPECT_STREQ(options.two_players.opponent_first_name, "Bea");
}

TEST_F(TwoPlayersList, AProfileIsSanitisedBeforeItsNamesAreTaken) {
  static _Options rec;
  rec = options;
  memset(&rec.user, 'x', sizeof rec.user);  // names and country without their ends
  rec.board_type = 90;
  char path[1024];
  UserGetFilenameFromFirstAndLastNames("Fay", "", path);
  TestWriteFile(path, std::string(reinterpret_cast<const char*>(&rec), OPTIONS_RECORD_SIZE));
  snprintf(options.two_players.opponent_first_name, 18, "Fay");
  options.two_players.opponent_last_name[0] = 0;
  Open(GAME_TYPE_TWO_PLAYERS);
  ASSERT_EQ(players_screen.pl_user_opponent_selected, 1);
  EXPECT_LT(strlen(options.two_players.opponent_first_name), sizeof options.two_players.opponent_first_name);
  EXPECT_LT(strnlen(options.opponent.country, sizeof options.opponent.country), sizeof options.opponent.country);
  EXPECT_LT(strnlen(options.opponent.photo_file, sizeof options.opponent.photo_file),
            sizeof options.opponent.photo_file);
}

TEST_F(TwoPlayersList, NobodyElseLeavesOnlyTheCreateEntry) {
  Open(GAME_TYPE_TWO_PLAYERS);
  EXPECT_EQ(players_screen.pl_num_users, 0);
  EXPECT_STREQ(PlayersUserOpponentListCB(0), "Create New User...");
  EXPECT_EQ(players_screen.pl_user_opponent_selected, 0);
  EXPECT_EQ(Text(muiPlayersCountry2), "");
}

TEST_F(PlayersScreen, TheStartButtonSaysWhatStartDoes) {
  Open(GAME_TYPE_SINGLE);
  struct Case {
    uint32_t type;
    uint8_t over, in_progress;
    const char *line0, *line1;
    bool active;
  } cases[] = {
      {GAME_TYPE_SINGLE, 0, 1, "Resume", "Game", true},      {GAME_TYPE_SINGLE, 1, 1, "Start", "New Game", true},
      {GAME_TYPE_LADDER, 1, 0, "Start", "Next Game", true},   {GAME_TYPE_DEMO, 0, 0, "Start", "Game", true},
      {GAME_TYPE_NONE, 1, 1, "Start", "Game", false},         {GAME_TYPE_TWO_PLAYERS, 1, 0, "Start", "New Game", true},
  };
  for (const Case& c : cases) {
    game_type = c.type;
    game_over = c.over;
    game_in_progress = c.in_progress;
    PlayersControlSetStartButton(muiPlayersStart);
    EXPECT_EQ(Text(muiPlayersStart, 0), c.line0) << c.type << c.over << c.in_progress;
    EXPECT_EQ(Text(muiPlayersStart, 1), c.line1) << c.type << c.over << c.in_progress;
    EXPECT_EQ(Active(muiPlayersStart), c.active);
  }
  LogCapture log;
  PlayersControlSetStartButton(-1);
  EXPECT_TRUE(log.Has("PlayersControlSetStartButton", "Invalid id"));
}

TEST_F(PlayersScreen, TheStrengthBarIsTheShareOfTheStrongestComputer) {
  Open(GAME_TYPE_SINGLE);
  options.computer_level = 2;
  struct Case {
    float level, pos;
  } cases[] = {{CompPlayersGetLevel(23, 2), 1.0f}, {CompPlayersGetLevel(0, 2), 5.0f / 28}, {5.0f, 1.0f}, {0, 0}};
  for (const Case& c : cases) {
    PlayersControlSetLevel(muiPlayersLevel1, muiPlayersLevelNum1, c.level);
    EXPECT_NEAR(mui_statsbar[muiPlayersLevel1].pos, c.pos, 1e-5f) << c.level;
  }
  LogCapture log;
  PlayersControlSetLevel(muiPlayersLevel1, -1, -0.5f);
  EXPECT_TRUE(log.Has("PlayersControlSetLevel", "Level:"));
  EXPECT_EQ(mui_statsbar[muiPlayersLevel1].pos, 0.0f);
}

TEST_F(PlayersScreen, TheMusicQuestionsThreeAnswers) {
  struct Case {
    int button;
    bool started;
    uint8_t asked, in_game;
  } cases[] = {{1, true, 1, 1}, {2, true, 1, 0}, {3, false, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    options.music_asked = 0;
    options.music_on = 1;
    options.music_in_game = 1;
    music_state.music_init = music_state.music_turned_on = music_state.song_playing = 1;
    music_state.music_vol = 50;
    Open(GAME_TYPE_SINGLE);
    ReversiNewGame(0, 0);
    game_state = GAME_STATE_FLIPPING;  // so that a new game shows
    PlayersStartCB(0);
    ASSERT_EQ(MuiPopupIsOn(), 1);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
    MuiPopupFinished(c.button);
    EXPECT_EQ(options.music_asked, c.asked);
    EXPECT_EQ(options.music_in_game, c.in_game);
    EXPECT_EQ(game_state == GAME_STATE_NEW, c.started);
  }
  // Asked once, never again; a demo never asks.
  music_state = {};
  music_state.music_init = music_state.music_turned_on = music_state.song_playing = 1;
  music_state.music_vol = 50;
  options.music_asked = 1;
  Open(GAME_TYPE_SINGLE);
  PlayersStartCB(0);
  EXPECT_EQ(MuiPopupIsOn(), 0);
  options.music_asked = 0;
  Open(GAME_TYPE_DEMO);
  PlayersStartCB(0);
  EXPECT_EQ(MuiPopupIsOn(), 0);
  // With no music playing the question counts as asked.
  music_state = {};
  options.music_asked = 0;
  Open(GAME_TYPE_SINGLE);
  PlayersStartCB(0);
  EXPECT_EQ(MuiPopupIsOn(), 0);
  EXPECT_EQ(options.music_asked, 1);
}

TEST_F(PlayersScreen, StartResumesAGameInProgressAndRenewsAFinishedOne) {
  options.music_asked = 1;
  TestNewSingleGame();
  Open(GAME_TYPE_SINGLE);
  ASSERT_EQ(TestPlayFirstLegal(), 1);
  game_state = GAME_STATE_TO_PLAY;
  PlayersStartCB(0);
  EXPECT_EQ(moves_played, 1u);
  game_over = 1;
  snprintf(win_string, sizeof win_string, "Ada wins");
  Open(GAME_TYPE_SINGLE);
  EXPECT_TRUE(Shown(muiPlayersLastGameText));
  EXPECT_EQ(Text(muiPlayersLastGameText), "Ada wins");
  EXPECT_TRUE(Active(muiPlayersSaveGame));
  PlayersStartCB(0);
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(game_over, 0);
}

// Opening the screen before the first move gives the opponent's holder a fresh
// start (its pieces back, their faces drawn anew) and keeps the user's as it
// was; a game under way is kept whole.
TEST_F(PlayersScreen, BeforeTheFirstMoveOnlyTheOpponentsHolderIsRenewed) {
  auto pieces = [](int h) {
    return std::count_if(holder_slot + h * HOLDER_SLOTS, holder_slot + (h + 1) * HOLDER_SLOTS,
                         [](int8_t s) { return s >= 0; });
  };
  ReversiNewGame(0, 0);
  const auto full = pieces(1);
  ASSERT_GT(full, 0);
  std::vector<int8_t> user(HOLDER_SLOTS);
  for (int i = 0; i < HOLDER_SLOTS; i++) user[i] = i % 2 ? 1 : -1;
  for (uint32_t type : {GAME_TYPE_SINGLE, GAME_TYPE_TWO_PLAYERS}) {
    SCOPED_TRACE(type);
    game_type = type;
    ReversiNewGame(0, 0);
    std::copy(user.begin(), user.end(), holder_slot);
    std::fill(holder_slot + HOLDER_SLOTS, holder_slot + 2 * HOLDER_SLOTS, int8_t{-1});
    Open(type);
    EXPECT_EQ(std::vector<int8_t>(holder_slot, holder_slot + HOLDER_SLOTS), user);
    EXPECT_EQ(pieces(1), full);
  }
  ASSERT_EQ(TestPlayFirstLegal(), 1);
  const std::vector<int8_t> board(board_slot, board_slot + BOARD_SQUARES);
  Open(GAME_TYPE_TWO_PLAYERS);
  EXPECT_EQ(moves_played, 1u);
  EXPECT_EQ(std::vector<int8_t>(board_slot, board_slot + BOARD_SQUARES), board);
}

TEST_F(PlayersScreen, TheLastGameTextPulsesGreen) {
  Open(GAME_TYPE_SINGLE);
  n3d_per_second = 0.1f;
  float lo = 2, hi = -1;
  for (int i = 0; i < 60; i++) {
    PlayersTickCB();
    float g = mouse_box[muiPlayersLastGameText].colour0[1];
    EXPECT_FLOAT_EQ(mouse_box[muiPlayersLastGameText].colour0[0], 0.5f * g);
    lo = std::min(lo, g);
    hi = std::max(hi, g);
  }
  EXPECT_FLOAT_EQ(hi, 1.0f);
  EXPECT_GE(lo, 0.45f);
  EXPECT_LT(lo, 0.55f);
  n3d_per_second = 0.1f;
}

TEST_F(PlayersScreen, ScoresShowAndResetWithANewGame) {
  options.singles.wins1 = 3;
  options.singles.wins2 = 2;
  Open(GAME_TYPE_SINGLE);
  EXPECT_EQ(Text(muiPlayersWins1), "3");
  EXPECT_EQ(Text(muiPlayersWins2), "2");
  EXPECT_TRUE(Active(muiPlayersResetScores));
  ASSERT_EQ(TestPlayFirstLegal(), 1);
  PlayersResetScoresCB(0);
  EXPECT_EQ(Text(muiPlayersWins1), "0");
  EXPECT_FALSE(Active(muiPlayersResetScores));
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(options.singles.wins1, 0);
}

// A game left on one board type comes back when the type is chosen again, with
// the victories of its store; the other type starts anew.
// The upward table (the ladder's part of the list) is empty: the Players
// screen's own list applies.
TEST_F(PlayersScreen, TheBoardTypeListStoresAndResumesEachTypesGame) {
  PlayersSetScreenCalls(nullptr);
  options.board_type = 3;
  MiscCalcBoardType();
  ReversiNewGame(0, 0);
  Open(GAME_TYPE_SINGLE);
  for (int i = 0; i < 3; i++) ASSERT_EQ(TestPlayFirstLegal(), 1);
  int8_t board[BOARD_SQUARES];
  memcpy(board, board_slot, sizeof board);
  options.singles.wins1 = 4;
  options.singles.wins2 = 1;

  MuiListSetPos(muiPlayersBoardType, 0);
  PlayersBoardTypeCB(1);
  EXPECT_EQ(options.board_type, 0);
  EXPECT_EQ(BOARD_SIZE, 8);
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(options.singles.stored_valid[3], 1);
  EXPECT_EQ(options.singles.wins1, 4);

  MuiListSetPos(muiPlayersBoardType, 3);
  PlayersBoardTypeCB(1);
  EXPECT_EQ(options.board_type, 3);
  EXPECT_EQ(BOARD_SIZE, 7);
  EXPECT_EQ(moves_played, 3u);
  EXPECT_EQ(memcmp(board, board_slot, sizeof board), 0);
  EXPECT_EQ(options.singles.wins1, 4);
  EXPECT_EQ(options.singles.wins2, 1);
  EXPECT_EQ(Text(muiPlayersWins1), "4");
  EXPECT_EQ(options.singles.computer2, computer_num[1]);
  EXPECT_EQ(Text(muiPlayersStart), "Resume");
  // A preview changes nothing.
  MuiListSetPos(muiPlayersBoardType, 1);
  PlayersBoardTypeCB(0);
  EXPECT_EQ(options.board_type, 3);
}

TEST_F(PlayersScreen, AStoredGameThatFailsItsChecksIsNotRestored) {
  game_type = GAME_TYPE_SINGLE;
  options.singles.stored_valid[0] = 1;
  memset(&options.singles.stored_games[0], 0x7f, sizeof(_StoredGame));
  options.singles.saved_wins[0] = 8;
  LogCapture log;
  PlayersLoadGame();
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_SINGLE);
  EXPECT_EQ(options.board_type, 0);
  EXPECT_NE(options.singles.wins1, 8);
}

// A restore with the colours swapped puts the computer of side 0 on panel 2.
TEST_F(PlayersScreen, ARestoreWithColoursSwappedTakesTheComputersCrosswise) {
  game_type = GAME_TYPE_SINGLE;
  options.singles.colours_swapped = 1;
  computer_num[0] = 7;
  computer_num[1] = 0;
  player_type[0] = PLAYER_TYPE_COMPUTER;
  player_type[1] = PLAYER_TYPE_LOCAL;
  options.singles.wins1 = 2;
  PlayersSaveGame();
  computer_num[0] = 1;
  options.singles.computer2 = 1;
  PlayersLoadGame();
  EXPECT_EQ(options.singles.computer2, 7);
  EXPECT_EQ(options.singles.wins1, 2);
}

// Only a game continued from the saved-game browser starts its counters at 0;
// the idle demo and the replay player put a game on the board only to show it.
TEST_F(PlayersScreen, ARestoreToShowAGameLeavesTheBlocksAsTheyWere) {
  TestNewSingleGame();
  computer_num[1] = 19;
  for (int i = 0; i < 2; i++) ASSERT_EQ(TestPlayFirstLegal(), 1);
  static _StoredGame g;
  MiscFillStoredGame(&g);
  options.singles.wins1 = 3;
  options.singles.wins2 = 2;
  options.singles.computer2 = 6;
  options.demo.wins1 = 1;
  MiscSetFromStoredGameToShow(&g);
  EXPECT_EQ(moves_played, 2u);
  EXPECT_EQ(options.singles.wins1, 3);
  EXPECT_EQ(options.singles.wins2, 2);
  EXPECT_EQ(options.singles.computer2, 6);
  EXPECT_EQ(options.demo.wins1, 1);
  MiscSetFromStoredGame(&g);  // Continue from the browser
  EXPECT_EQ(options.singles.wins1, 0);
  EXPECT_EQ(options.singles.wins2, 0);
  EXPECT_EQ(options.singles.computer2, 19);
}

TEST_F(PlayersScreen, ResetBoardStepsThroughDesignsOnAnUntouchedBoard) {
  Open(GAME_TYPE_SINGLE);
  ASSERT_EQ(TestPlayFirstLegal(), 1);
  game_move_taken_since_start = 1;
  PlayersResetBoardCB(0);
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(Text(muiPlayersStart), "Start");
}

// Swapping while the computer to move thinks or flies its piece: the turn
// begins again for the side's new player, here the user.
TEST_F(PlayersScreen, ASwapDuringTheComputersTurnRestartsItForTheUser) {
  struct Case {
    uint32_t state;
    bool flight;
  } cases[] = {{GAME_STATE_THINKING, false}, {GAME_STATE_FLYING, true}, {GAME_STATE_ANSWER_PAUSE, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    TestNewSingleGame();
    options.singles.colours_swapped = 0;
    Open(GAME_TYPE_SINGLE);
    ASSERT_EQ(TestPlayFirstLegal(), 1);  // the user's move; white (the computer) to move
    game_state = GAME_STATE_TO_PLAY;
    n3d_per_second = 0.016f;
    // The answer's pause runs alongside its flight: the state of a flight
    // that landed before the pause ended.
    uint32_t reach = c.state == GAME_STATE_ANSWER_PAUSE ? (uint32_t)GAME_STATE_FLYING : c.state;
    for (int i = 0; i < 500 && game_state != reach; i++) {
      n3d_current_time += 16;
      ReversiTick();
    }
    ASSERT_EQ(game_state, reach);
    if (c.state == GAME_STATE_ANSWER_PAUSE) game_state = pre_anim_game_state;
    ASSERT_EQ(game_state, c.state);
    ASSERT_EQ(player, 1);
    ASSERT_EQ(anim_state != 0, c.flight);
    int8_t board[BOARD_SQUARES];
    memcpy(board, board_slot, sizeof board);
    PlayersSwapColoursCB(0);
    EXPECT_EQ(options.singles.colours_swapped, 1);
    EXPECT_EQ(player, 1);
    EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_LOCAL);
    EXPECT_EQ(calc_finished, 0);
    EXPECT_FALSE(anim_state && anim_ph.kind == ANIM_KIND_COMPUTER);
    // The user's own piece leaves the holder as a turn begins (unless the
    // computer's had), then the user is to play.
    EXPECT_EQ(game_state == GAME_STATE_FLYING ? pre_anim_game_state : game_state, (uint32_t)GAME_STATE_TO_PLAY);
    // However long the game runs now, the computer does not play white.
    for (int i = 0; i < 400; i++) {
      n3d_current_time += 16;
      ReversiTick();
    }
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
    EXPECT_EQ(memcmp(board, board_slot, sizeof board), 0);
    EXPECT_EQ(moves_played, 1u);
    EXPECT_EQ(player, 1);
  }
}

// A demo started with the rotating view shows the rotating camera; the end of
// the game, with the menus off, goes back to the camera used before.
TEST_F(PlayersScreen, TheDemosRotatingViewAndBack) {
  options.music_asked = 1;
  options.demo.demo_rotate_view = 1;
  options.current_camera = 3;
  Open(GAME_TYPE_DEMO);
  PlayersStartCB(0);
  EXPECT_EQ(options.current_camera, 11);
  EXPECT_EQ(options.demo.demo_camera, 3);
  // With the menus on (the idle demo's screen) the camera stays.
  MenusOn();
  PlayersRestoreCameraAfterDemo();
  EXPECT_EQ(options.current_camera, 11);
  ScreensEnd();
  PlayersRestoreCameraAfterDemo();
  EXPECT_EQ(options.current_camera, 3);
  // A camera number from a damaged profile becomes the first.
  CamerasSetView(11);
  options.demo.demo_camera = 77;
  PlayersRestoreCameraAfterDemo();
  EXPECT_EQ(options.current_camera, 0);
  // Without the rotating view, or in another game type, nothing moves.
  options.demo.demo_rotate_view = 0;
  CamerasSetView(5);
  Open(GAME_TYPE_DEMO);
  PlayersStartCB(0);
  EXPECT_EQ(options.current_camera, 5);
  options.demo.demo_rotate_view = 1;
  game_type = GAME_TYPE_SINGLE;
  PlayersSetupDemoCamera();
  EXPECT_EQ(options.current_camera, 5);
}

TEST(PlayersSetup, ASinglesGameSetsTheUserAgainstTheComputer) {
  OptionsSetDefaults(2);
  options.board_type = 0;
  MiscCalcBoardType();
  ReversiNewGame(1, 0);
  game_type = GAME_TYPE_SINGLE;
  snprintf(options.user.first_name, sizeof options.user.first_name, "Annabelle-Marie-X");
  snprintf(options.user.last_name, sizeof options.user.last_name, "Lee");
  options.singles.colours_swapped = 1;
  options.singles.computer2 = 6;
  PlayersSetupForGame(0);
  EXPECT_EQ(player_type[0], (uint32_t)PLAYER_TYPE_COMPUTER);
  EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_LOCAL);
  EXPECT_EQ(computer_num[0], 6);
  EXPECT_STREQ(player_first_name[0], comp_players[6].first_name);
  EXPECT_STREQ(player_first_name[1], "Annabelle-Mari");  // cut to 14 characters
  EXPECT_STREQ(player_last_name[1], "Lee");

  game_type = GAME_TYPE_TWO_PLAYERS;
  options.two_players.colours_swapped = 0;
  PlayersSetupForGame(0);
  EXPECT_EQ(player_type[0], (uint32_t)PLAYER_TYPE_LOCAL);
  EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_LOCAL);
  EXPECT_STREQ(player_first_name[1], "Player 2");

  game_type = GAME_TYPE_DEMO;
  options.demo.colours_swapped = 0;
  options.demo.computer1 = 2;
  options.demo.computer2 = 20;
  PlayersSetupForGame(0);
  EXPECT_EQ(player_type[0], (uint32_t)PLAYER_TYPE_COMPUTER);
  EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_COMPUTER);
  EXPECT_EQ(computer_num[0], 2);
  EXPECT_EQ(computer_num[1], 20);
}

}  // namespace
