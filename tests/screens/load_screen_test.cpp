// The "Load/View Game" screen headless: the details and buttons of good,
// broken and missing files, the completion by board size, continuing saved
// games of each kind (inside and outside a network game), viewing one in the
// replay player, deleting, and the selection kept between visits.
#include "screens/load.h"

#include "core/com_file.h"
#include "core/com_pref.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/saved_game.h"
#include "game/stored_game.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_panel.h"
#include "mui/mui_popup.h"
#include "screens/replay.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <string>

namespace {

std::string Folder() { return PrefFolderGetSubFolder(SAVED_GAME_FOLDER); }

_SavedGame& Head(std::string& bytes) { return *reinterpret_cast<_SavedGame*>(bytes.data()); }

// What the screen handed to the network lobby.
std::string offered_name;
const _StoredGame* offered_game = nullptr;

class LoadScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    if (DIR* d = opendir(Folder().c_str())) {
      while (dirent* e = readdir(d))
        if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) remove((Folder() + "/" + e->d_name).c_str());
      closedir(d);
    }
    memset(undo_states, 0, sizeof undo_states);
    OptionsSetDefaults(2);
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    game_type = GAME_TYPE_TWO_PLAYERS;
    player_type[0] = player_type[1] = PLAYER_TYPE_LOCAL;
    strcpy(player_first_name[0], "Ada");
    strcpy(player_last_name[0], "Lowe");
    strcpy(player_first_name[1], "Bruno");
    strcpy(player_last_name[1], "");
    LoadExit();
    load_list_pos = 0;
    ReplayInit();
    MuiResetAll();
    CreateLoadMuiBoxes();
    offered_name.clear();
    offered_game = nullptr;
    static const _LoadScreenCalls calls = {.mp_pregame_load_game = [](const char* name, const _StoredGame* g) {
      offered_name = name;
      offered_game = g;
    }};
    LoadSetScreenCalls(&calls);
  }
  void TearDown() override {
    LoadSetScreenCalls(nullptr);
    LoadExit();
    MuiResetAll();
  }

  // A valid saved game of the current game, then changed by edit.
  static void Save(const std::string& name, void (*edit)(_SavedGame&) = nullptr) {
    ASSERT_EQ(MiscWriteSavedGame(name.c_str()), SAVED_GAME_WRITTEN);
    if (!edit) return;
    std::string path = Folder() + "/" + name + ".rep";
    std::string bytes = TestReadFile(path);
    edit(Head(bytes));
    TestWriteFile(path, bytes);
  }
  // The listed position of name, -1 when it is not listed.
  static int Listed(const char* name) {
    for (int i = 0; i < load_num_files; i++)
      if (strcmp(load_files[i], name) == 0) return i;
    return -1;
  }
  static void SelectListed(const char* name) {
    MuiPanelSetPos(muiLoadFileList, Listed(name), 0);
    LoadFileListCB(0);
  }
  static bool Active(int id) { return MuiGetActiveState(id) != 0; }
  static std::string Details() { return MuiGetText(muiLoadDetails); }
};

TEST_F(LoadScreenTest, TheDetailsOfTheSelectedGame) {
  Save("game");
  LoadStartingCB();
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NONE);
  EXPECT_EQ(Details(),
            "Game Type:   Two Players Game\nBoard Type:  8x8 Reversi\nPlayer 1:    Ada Lowe\n"
            "Player 2:    Bruno \nCompleted:   0%\n");
  EXPECT_TRUE(Active(muiLoadViewGame));
  EXPECT_TRUE(Active(muiLoadContinueGame));
  EXPECT_TRUE(Active(muiLoadDelete));
  EXPECT_STREQ(LoadFileListFillCB(0), "game");
  EXPECT_STREQ(LoadFileListFillCB(1), "xxx");
}

TEST_F(LoadScreenTest, TheCompletionByBoardSize) {
  struct Case {
    int board_type, moves, over, completion;
  } cases[] = {{0, 30, 0, 50}, {5, 30, 0, 50}, {3, 20, 0, 50}, {2, 48, 0, 50}, {4, 1, 0, 3}, {1, 36, 0, 50},
               {0, 12, 1, 100}};
  for (const Case& c : cases) {
    _StoredGame g{};
    g.board_type = (int8_t)c.board_type;
    g.moves_played = (uint32_t)c.moves;
    g.game_over = (uint8_t)c.over;
    EXPECT_EQ(LoadGameCompletion(&g), c.completion) << c.board_type << " " << c.moves;
  }
  // On the screen: a finished game cannot be continued.
  Save("over", [](_SavedGame& s) {
    s.game.moves_played = 12;
    s.game.game_over = 1;
  });
  LoadStartingCB();
  EXPECT_NE(Details().find("Completed:   100%"), std::string::npos) << Details();
  EXPECT_FALSE(Active(muiLoadContinueGame));
  EXPECT_TRUE(Active(muiLoadViewGame));
}

// Broken files show the problem text with only Delete usable; nothing on disk
// changes but the copy kept aside.
TEST_F(LoadScreenTest, ABrokenFileShowsTheProblemAndOnlyDelete) {
  Save("good");
  const std::string valid = TestReadFile(Folder() + "/good.rep");
  struct Case {
    const char* name;
    void (*spoil)(std::string&);
  } cases[] = {
      {"short", [](std::string& b) {
         b.resize(22667);
         Head(b).file_size = 22667;
       }},
      {"size field one more", [](std::string& b) { Head(b).file_size++; }},
      {"version 2.0", [](std::string& b) { Head(b).version = 2.0f; }},
      {"game type 99", [](std::string& b) { Head(b).game.game_type = 99; }},
      {"names without an end", [](std::string& b) { memset(Head(b).game.first_name[0], 'x', 15); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = valid;
    c.spoil(bytes);
    TestWriteFile(Folder() + "/broken.rep", bytes);
    LogCapture log;
    LoadGetFiles();
    load_list_pos = Listed("broken");  // the screen opens on the broken file
    LoadStartingCB();
    EXPECT_EQ(Details(), "Problem in game file.");
    EXPECT_EQ(load_cur_game, nullptr);
    EXPECT_TRUE(Active(muiLoadDelete));
    EXPECT_FALSE(Active(muiLoadViewGame));
    EXPECT_FALSE(Active(muiLoadContinueGame));
    // View and Continue do nothing without a file read.
    LoadViewGameCB(0);
    LoadContinueGameCB(0);
    EXPECT_EQ(replay_moves_set, 0);
    EXPECT_EQ(TestReadFile(Folder() + "/broken.rep"), bytes);
    // The good file is still read, and the remembered selection is its.
    SelectListed("good");
    EXPECT_EQ(load_list_pos, Listed("good"));
    EXPECT_NE(load_cur_game, nullptr);
  }
}

TEST_F(LoadScreenTest, AnEmptyFolderShowsNoDetails) {
  LoadStartingCB();
  EXPECT_EQ(load_num_files, 0);
  EXPECT_EQ(Details(), "");
  EXPECT_FALSE(Active(muiLoadViewGame));
  EXPECT_FALSE(Active(muiLoadContinueGame));
  EXPECT_EQ(load_list_pos, 0);
}

// League and ladder games continue as single games with a notice; the Singles
// block's colours follow the saved black player.
TEST_F(LoadScreenTest, LeagueAndLadderGamesContinueAsSingles) {
  struct Case {
    uint32_t type;
    uint32_t black;
    const char* notice;
    uint8_t swapped;
  } cases[] = {{GAME_TYPE_LEAGUE, PLAYER_TYPE_COMPUTER, "League game has been loaded as a singles game.", 1},
               {GAME_TYPE_LADDER, PLAYER_TYPE_LOCAL, "Ladder game has been loaded as a singles game.", 0},
               {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    MuiResetAll();
    CreateLoadMuiBoxes();
    remove((Folder() + "/saved.rep").c_str());
    player_type[0] = c.black;
    player_type[1] = c.black == PLAYER_TYPE_LOCAL ? PLAYER_TYPE_COMPUTER : PLAYER_TYPE_LOCAL;
    game_type = c.type;
    ReversiNewGame(0, 0);
    board_slot[0] = 1;  // a mark of the saved position
    Save("saved");
    options.singles.colours_swapped = 1 - c.swapped;
    ReversiNewGame(1, 0);
    LoadStartingCB();
    ASSERT_NE(load_cur_game, nullptr);
    LoadContinueGameCB(0);
    EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_SINGLE);
    EXPECT_EQ(board_slot[0], 1);
    EXPECT_EQ(player_type[0], c.black);
    EXPECT_EQ(options.singles.colours_swapped, c.swapped);
    EXPECT_EQ(MuiPopupIsOn(), c.notice ? 1 : 0);
    if (c.notice) {
      EXPECT_STREQ(MuiGetText(muiMuiPopupTitle), "Load Game");
      EXPECT_STREQ(MuiGetText(muiMuiPopupText), c.notice);
    }
  }
}

TEST_F(LoadScreenTest, NetworkGamesContinueOnlyFromTheLobby) {
  game_type = GAME_TYPE_NETWORK;
  player_type[0] = PLAYER_TYPE_NET_LOCAL;
  player_type[1] = PLAYER_TYPE_NET_OPPONENT;
  Save("net");
  game_type = GAME_TYPE_SINGLE;
  player_type[0] = PLAYER_TYPE_LOCAL;
  player_type[1] = PLAYER_TYPE_COMPUTER;
  Save("single");

  // From the main menu: a saved network game is refused with a popup.
  LoadStartingCB();
  SelectListed("net");
  EXPECT_TRUE(Active(muiLoadViewGame));
  EXPECT_TRUE(Active(muiLoadContinueGame));
  LoadContinueGameCB(0);
  EXPECT_EQ(MuiPopupIsOn(), 1);
  EXPECT_STREQ(MuiGetText(muiMuiPopupText),
               "Multiplayer games can only be continued from the Multiplayer Pre-Game menu");
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NONE);
  EXPECT_TRUE(offered_name.empty());
  MuiPopupClose(0);

  // During a network game: nothing is viewed, only network games continue,
  // and the chosen one goes to the lobby.
  game_type = GAME_TYPE_NETWORK;
  MuiResetAll();
  CreateLoadMuiBoxes();
  LoadStartingCB();
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NETWORK);
  SelectListed("single");
  EXPECT_FALSE(Active(muiLoadViewGame));
  EXPECT_FALSE(Active(muiLoadContinueGame));
  SelectListed("net");
  EXPECT_FALSE(Active(muiLoadViewGame));
  EXPECT_TRUE(Active(muiLoadContinueGame));
  LoadContinueGameCB(0);
  EXPECT_EQ(offered_name, "net");
  ASSERT_NE(offered_game, nullptr);
  EXPECT_EQ(offered_game, &load_cur_game->game);
  EXPECT_EQ(offered_game->game_type, (uint32_t)GAME_TYPE_NETWORK);

  // With the upward table empty the lobby opens again and no game is offered.
  LoadSetScreenCalls(nullptr);
  offered_name.clear();
  LoadContinueGameCB(0);
  EXPECT_TRUE(offered_name.empty());
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NETWORK);
}

TEST_F(LoadScreenTest, ViewHandsTheGameToTheReplayPlayer) {
  Save("view", [](_SavedGame& s) { s.game.moves_played = 7; });
  LoadStartingCB();
  LoadViewGameCB(0);
  EXPECT_EQ(replay_moves_set, 1);
  EXPECT_EQ(replay_num_moves, 7);
  EXPECT_EQ(replay_cur_move, 0);
  EXPECT_EQ(memcmp(&replay_game, &load_cur_game->game, sizeof replay_game), 0);
  ReplaySetGame(nullptr);
  EXPECT_EQ(replay_moves_set, 0);
}

// Delete asks first; YES deletes the selected file and the selection stays in
// the shorter list. The selection is kept when the screen starts again.
TEST_F(LoadScreenTest, DeleteAndTheSelectionKept) {
  for (const char* n : {"a", "b", "c"}) Save(n);
  LoadStartingCB();
  ASSERT_EQ(load_num_files, 3);
  const std::string last = load_files[2];
  MuiPanelSetPos(muiLoadFileList, 2, 0);
  LoadFileListCB(0);
  EXPECT_EQ(load_list_pos, 2);
  // Back from another screen: the same selection.
  LoadStartingCB();
  EXPECT_EQ(MuiPanelGetPos(muiLoadFileList), 2);
  EXPECT_STREQ(MuiPanelGetSelString(muiLoadFileList), last.c_str());

  LoadDeleteCB(0);
  EXPECT_EQ(MuiPopupIsOn(), 1);
  EXPECT_STREQ(MuiGetText(muiMuiPopupText), "Are you sure you want to delete this game ?");
  MuiPopupClose(0);
  for (char no : {2, 3}) LoadDeleteAfterPopupMessage(no);
  EXPECT_TRUE(ComFileExists((Folder() + "/" + last + ".rep").c_str()));
  LoadDeleteAfterPopupMessage(1);
  EXPECT_FALSE(ComFileExists((Folder() + "/" + last + ".rep").c_str()));
  ASSERT_EQ(load_num_files, 2);
  EXPECT_EQ(MuiPanelGetPos(muiLoadFileList), 1);
  EXPECT_EQ(Listed(last.c_str()), -1);
  EXPECT_NE(load_cur_game, nullptr);
  EXPECT_TRUE(Active(muiLoadViewGame));
  // A file gone since the listing is refused quietly and the list rebuilt.
  remove((Folder() + "/" + std::string(load_files[0]) + ".rep").c_str());
  MuiPanelSetPos(muiLoadFileList, 0, 0);
  LogCapture log;
  LoadDeleteAfterPopupMessage(1);
  EXPECT_EQ(load_num_files, 1);
}

}  // namespace
