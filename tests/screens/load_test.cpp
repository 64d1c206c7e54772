// Saved-game browser: the names it lists, and the reading of the selected
// file: a saved game with photos read back whole, and a table of broken files
// refused with nothing held and a copy kept aside.
#include "screens/load.h"

#include "core/com_pref.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/saved_game.h"
#include "game/stored_game.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_panel.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The path comes without a closing slash, so callers put "/" before the file name.
std::string Folder() { return PrefFolderGetSubFolder(SAVED_GAME_FOLDER); }

// Gives the panel the text of row n. Rows past load_num_files get "xxx" instead of a read beyond
// the listed names, because one test shows 51 rows over a list of one.
const char* ListedName(int n) { return n >= 0 && n < load_num_files ? load_files[n] : "xxx"; }

// Each test begins with an emptied folder, a new two-player local game on board type 3 and a panel
// of its own. The folder and the loader's variables outlive a test, so they are cleared before
// use.
class LoadTest : public testing::Test {
 protected:
  void SetUp() override {
    // opendir gives null when the folder can't be opened, and then there is nothing to clear. Old
    // files must go because the tests compare or count the whole listing.
    if (DIR* d = opendir(Folder().c_str())) {
      while (dirent* e = readdir(d))
        if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) remove((Folder() + "/" + e->d_name).c_str());
      closedir(d);
    }
    memset(undo_states, 0, sizeof undo_states);
    OptionsSetDefaults(2);
    options.board_type = 3;
    // Has to follow the change of board_type and come before the new game, which is laid out for
    // the board in force.
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    game_type = GAME_TYPE_TWO_PLAYERS;
    player_type[0] = player_type[1] = PLAYER_TYPE_LOCAL;
    LoadExit();
    // The screen's list panel of the names.
    MuiResetAll();
    // Made after MuiResetAll, so the id belongs to a box of this test.
    muiLoadFileList = MuiAddNewScreenBox(99, 69, 542, 301, nullptr);
    MuiSetType(muiLoadFileList, MUI_TYPE_PANEL);
  }
  void TearDown() override {
    LoadExit();
    MuiResetAll();
  }

  // The panel shows rows names, entry pos selected.
  static void ShowInPanel(int rows, int pos) {
    // The row count is given apart from the list, so a test can make the panel longer than the
    // names behind it.
    MuiPanelSetValues(muiLoadFileList, rows, 12, ListedName);
    MuiPanelSetPos(muiLoadFileList, pos, 0);
  }
  // Lists the folder and selects name.
  static void Select(const char* name) {
    // The folder is read anew here, so the file has to be written before the call. A name that
    // isn't found leaves the panel as it was.
    LoadGetFiles();
    for (int i = 0; i < load_num_files; i++)
      if (strcmp(load_files[i], name) == 0) ShowInPanel(load_num_files, i);
  }
};

TEST_F(LoadTest, OnlyNamesEndingInRepAreListedWithoutTheEnding) {
  // 251 letters and the four of ".rep" make 255 bytes, the longest file name the usual Linux file
  // systems take.
  std::string long_name(251, 'L');
  // Near misses of the ending: nothing before it, capitals, more text after it, and a temporary
  // name. Only three of the seven names may be listed.
  for (const std::string& n : {std::string("a.rep"), std::string(".rep"), std::string("x.REP"),
                               std::string("game.rep.bad"), std::string(".game-AB12cd.tmp"),
                               std::string("Caf\xC3\xA9.rep"), long_name + ".rep"})
    TestWriteFile(Folder() + "/" + n, "x");
  LoadGetFiles();
  // A directory is read in no fixed order, so the names are compared as a set.
  std::set<std::string> listed(load_files, load_files + load_num_files);
  EXPECT_EQ(listed, (std::set<std::string>{"a", "Caf\xE9", long_name}));  // names in Windows-1252
  // The listing is closed: without a new open the folder is not listed again.
  LogCapture log;
  EXPECT_EQ(DirListCountMatchedFilesInDir(), 0);
  EXPECT_TRUE(log.Has("DirListCountMatchedFilesInDir", "Directory not opened"));
}

TEST_F(LoadTest, AtMostFiftyNamesAreListed) {
  for (int i = 0; i < 60; i++) TestWriteFile(Folder() + "/g" + std::to_string(i) + ".rep", "x");
  LoadGetFiles();
  EXPECT_EQ(load_num_files, LOAD_MAX_FILES);
  // A set drops duplicates, so a size of 50 shows fifty different names. Which ten of the sixty
  // are left out depends on the directory order and isn't checked.
  std::set<std::string> listed(load_files, load_files + load_num_files);
  EXPECT_EQ(listed.size(), 50u);
}

TEST_F(LoadTest, ASavedGameWithPhotosIsReadWhole) {
  std::string photo = TestMakeTempDir("photo") + "/me.bmp";
  // 300 equal bytes are no real picture; the photo is carried as plain bytes and must only come
  // back unchanged.
  TestWriteFile(photo, std::string(300, '\x42'));
  snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", photo.c_str());
  snprintf(options.opponent.photo_file, sizeof options.opponent.photo_file, "%s", photo.c_str());
  ASSERT_EQ(MiscWriteSavedGame("Caf\xE9 game"), SAVED_GAME_WRITTEN);
  std::string bytes = TestReadFile(Folder() + "/Caf\xC3\xA9 game.rep");
  // 22668 bytes are the saved game without photos; two photos of 300 bytes bring the file to
  // 23268. The name went in as Windows-1252 and the file is found under its UTF-8 form.
  ASSERT_EQ(bytes.size(), 22668u + 600u);
  Select("Caf\xE9 game");
  ASSERT_EQ(MuiPanelGetPos(muiLoadFileList), 0);
  ASSERT_TRUE(LoadLoadCurFile());
  ASSERT_NE(load_cur_game, nullptr);
  ASSERT_EQ(load_cur_game_size, bytes.size());
  EXPECT_EQ(memcmp(load_cur_game, bytes.data(), bytes.size()), 0);
  EXPECT_EQ(load_cur_game->photo_present[0], 1);
  EXPECT_EQ(load_cur_game->photo_present[1], 1);
  EXPECT_STREQ(load_cur_game->photo_ext[1], "bmp");
  // The stored game restores.
  options.board_type = 0;
  // The board is first set to type 0, so the size checked below has to come from the stored game.
  MiscCalcBoardType();
  ReversiNewGame(1, 0);
  MiscSetFromStoredGame(&load_cur_game->game);
  EXPECT_EQ(BOARD_SIZE, 7);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_TWO_PLAYERS);
}

TEST_F(LoadTest, ASelectionOutsideTheListReadsNothing) {
  ASSERT_EQ(MiscWriteSavedGame("only"), SAVED_GAME_WRITTEN);
  LoadGetFiles();
  // A panel longer than the list, and no panel at all.
  ShowInPanel(51, 0);
  // With one name listed, 1 is the first position past the list, and 50 is the first past the room
  // for LOAD_MAX_FILES names.
  for (int pos : {1, 50}) {
    MuiPanelSetPos(muiLoadFileList, pos, 0);
    EXPECT_FALSE(LoadLoadCurFile());
    EXPECT_EQ(load_cur_game, nullptr);
  }
  const int panel = muiLoadFileList;
  muiLoadFileList = -1;
  EXPECT_FALSE(LoadLoadCurFile());
  muiLoadFileList = panel;
  // The selection is valid again, so the refusal that follows is owed to the missing file alone.
  ShowInPanel(load_num_files, 0);
  remove((Folder() + "/only.rep").c_str());  // gone since the listing
  LogCapture log;
  EXPECT_FALSE(LoadLoadCurFile());
  EXPECT_EQ(load_cur_game, nullptr);
}

// Each case breaks a valid saved game; the read refuses it cleanly: nothing
// held, the file unchanged, a copy kept as "<name>.rep.bad", and the image of
// an earlier good read is let go.
TEST_F(LoadTest, ABrokenFileIsRefusedAndKeptAside) {
  ASSERT_EQ(MiscWriteSavedGame("good"), SAVED_GAME_WRITTEN);
  const std::string valid = TestReadFile(Folder() + "/good.rep");
  // Lays the struct over the bytes to change a field in place. Resizing the string can move its
  // bytes, so the reference is taken anew for each use and not kept.
  auto head = [](std::string& b) -> _SavedGame& { return *reinterpret_cast<_SavedGame*>(b.data()); };
  // Keeps the size field equal to the real length, so that the case fails for another reason than
  // a wrong size. Below 8 bytes the field isn't written; added bytes are zero.
  auto resize = [&](std::string& b, size_t n) {
    b.resize(n);
    if (n >= 8) head(b).file_size = (uint32_t)n;
  };
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
  };
  const Case cases[] = {
      {"empty", [&](std::string& b) { b.clear(); }},
      {"head only", [&](std::string& b) { resize(b, 8); }},
      {"one byte short", [&](std::string& b) { resize(b, 22667); }},
      {"wrong version", [&](std::string& b) { head(b).version = 2.0f; }},
      {"size field one more", [&](std::string& b) { head(b).file_size++; }},
      {"sizes that do not add up", [&](std::string& b) {
         // The file has 100 bytes after the fixed part, but the two photos claim 40 + 50 = 90.
         resize(b, 22668 + 100);
         head(b).photo_size[0] = 40;
         head(b).photo_size[1] = 50;
       }},
      {"photo size of 4 GB", [&](std::string& b) { head(b).photo_size[1] = 0xFFFFFFFFu; }},
      {"board type out of range", [&](std::string& b) { head(b).game.board_type = 12; }},
      {"move count out of range", [&](std::string& b) { head(b).game.moves_played = 101; }},
      {"extension with a slash", [&](std::string& b) {
         // The 16 added bytes match the photo size, which leaves the extension as the only fault.
         // Copying 4 bytes takes the closing zero along.
         resize(b, 22668 + 16);
         head(b).photo_size[0] = 16;
         head(b).photo_present[0] = 1;
         memcpy(head(b).photo_ext[0], "../", 4);
       }},
      {"flipped cell off the board", [&](std::string& b) {
         // One line, one cell and a total of 1 agree with each other, so only the coordinate 8 is
         // wrong.
         head(b).game.flip.lines = 1;
         head(b).game.flip.line_count[0] = 1;
         head(b).game.flip.total = 1;
         head(b).game.flip.cells[0][0][0] = 8;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string broken = valid;
    c.spoil(broken);
    std::string path = Folder() + "/broken.rep";
    TestWriteFile(path, broken);
    // All cases share one path; without this a copy left by the case before could be taken for a
    // new one.
    remove((path + ".bad").c_str());
    // The good game is read first so that an image is held; only then do the null pointer and zero
    // size below show that it was dropped.
    Select("good");
    ASSERT_TRUE(LoadLoadCurFile());
    Select("broken");
    LogCapture log;
    EXPECT_FALSE(LoadLoadCurFile());
    EXPECT_EQ(load_cur_game, nullptr);
    EXPECT_EQ(load_cur_game_size, 0u);
    EXPECT_TRUE(log.Has("LoadLoadCurFile", "Problem in game file <" + path + ">")) << log.Text();
    EXPECT_EQ(TestReadFile(path), broken);
    EXPECT_EQ(TestReadFile(path + ".bad"), broken);
  }
}

}  // namespace
