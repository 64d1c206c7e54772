// Saved games: the default name (also from names that cannot stand in a file
// name), the bytes of a written file with and without photos, a name that is
// taken (also by a file that appears while saving), names near the file
// system's limit, the failures that leave no file (a write cut short among
// them), the popups that report each outcome, and the checks of a file read back.
#include "game/saved_game.h"

#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"
#include "mui/com_screen.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Byte i is (i * 7 + seed) modulo 256. As 7 is odd, 256 bytes in a row are all different, so a
// shifted or swapped photo shows in a comparison. A shorter pattern with the same seed is the
// start of a longer one.
std::string Pattern(size_t n, int seed) {
  std::string s(n, 0);
  for (size_t i = 0; i < n; i++) s[i] = (char)(i * 7 + seed);
  return s;
}

std::string Folder() { return PrefFolderGetSubFolder(SAVED_GAME_FOLDER); }

// The order is whatever readdir gives, so callers that expect more than one name sort the list
// first. A folder that cannot be opened gives an empty list, the same as an empty folder.
std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  if (DIR* d = opendir(Folder().c_str())) {
    while (dirent* e = readdir(d))
      if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// What the fake Mui saw.
struct Ui {
  // SetUp replaces the whole object, so these initial values are the state in which every test
  // starts: Mui on, nothing shown, memory available.
  char on = 1;
  int messages = 0, asks = 0;
  std::string title, text;
  // The callback handed to the last popup. The fakes store it without calling it; the tests call
  // MiscAfterSaveGamePopup themselves in the user's place.
  void (*cb)(char) = nullptr;
  // The caller's own buffer, not a copy, so a test can check that the popup writes straight into
  // misc_save_game_file.
  char* buffer = nullptr;
  int length = 0;
  // Runs inside the allocation, which lets a test change files on disk in the middle of a save.
  std::function<void()> before_alloc;
  bool no_memory = false;
};
// Global because the seams are plain function pointers, which cannot carry a captured object.
Ui ui;

char FakeMuiIsOn() { return ui.on; }
void FakeMessage(const char* title, const char* text, float, void (*cb)(char)) {
  ui.messages++;
  ui.title = title;
  ui.text = text;
  ui.cb = cb;
}
void FakeGetText(const char* title, const char* text, char* buffer, int length, void (*cb)(char)) {
  ui.asks++;
  ui.title = title;
  ui.text = text;
  ui.buffer = buffer;
  ui.length = length;
  ui.cb = cb;
}
// The hook comes first, so it runs even when the allocation is then refused. The memory has to be
// zeroed, as the seam's name says; the padding checks on a written file count on it.
void* FakeAlloc(size_t size) {
  if (ui.before_alloc) ui.before_alloc();
  return ui.no_memory ? nullptr : calloc(1, size);
}

class SavedGameTest : public testing::Test {
 protected:
  void SetUp() override {
    LangSetCurrentLanguage(0);
    TestNewSingleGame();
    options.first_names_only = 0;
    snprintf(player_first_name[0], 15, "Ada");
    snprintf(player_last_name[0], 15, "Quist");
    snprintf(player_first_name[1], 15, "Daisuke");
    snprintf(player_last_name[1], 15, "Hoshikawa");
    snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", "");
    ui = Ui();
    const _SavedGameSeams fakes = {.mui_is_on = FakeMuiIsOn,
                                   .popup_message = FakeMessage,
                                   .popup_get_text = FakeGetText,
                                   .alloc_zeroed = FakeAlloc};
    SavedGameSetSeams(&fakes);
    // A file left by an earlier test or run would turn an expected SAVED_GAME_WRITTEN into
    // SAVED_GAME_EXISTS and upset the checks of the folder's content.
    for (const std::string& n : FolderNames()) remove((Folder() + "/" + n).c_str());
  }
  void TearDown() override { SavedGameSetSeams(nullptr); }

  // Fits plain ASCII names. Other characters are stored as UTF-8 in the file name, so a test with
  // such names builds the path itself. It is static so that a lambda without captures can call it.
  static std::string RepPath(const char* name) { return Folder() + "/" + name + ".rep"; }

  // A view into the string, not a copy: bytes must outlive the reference and hold at least a whole
  // _SavedGame, so the callers check the size first.
  static const _SavedGame& Head(const std::string& bytes) {
    return *reinterpret_cast<const _SavedGame*>(bytes.data());
  }
};

TEST_F(SavedGameTest, TheDefaultNameTellsTheTimeTheGameAndThePlayers) {
  struct Case {
    int hour, minute, board_type;
    uint32_t type;
    const char* want;
  } cases[] = {
      {13, 5, 0, GAME_TYPE_SINGLE, "[ March 5 2025 1.05pm ] Singles Game (8x8) - Quist vs Hoshikawa"},
      {0, 30, 7, GAME_TYPE_TWO_PLAYERS, "[ March 5 2025 0.30am ] Two Players Game (10x10R) - Quist vs Hoshikawa"},
      {12, 30, 4, GAME_TYPE_LADDER, "[ March 5 2025 12.30pm ] Ladder Game (6x6) - Quist vs Hoshikawa"},
      {11, 59, 9, GAME_TYPE_LEAGUE, "[ March 5 2025 11.59am ] League Game (6x6R) - Quist vs Hoshikawa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    struct tm t = {};
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 are March 2025. The hours cover
    // both ends of the 12-hour clock: 0 stays 0 with am, 12 stays 12 with pm, and 13 becomes 1.
    t.tm_year = 125;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    options.board_type = (int8_t)c.board_type;
    game_type = c.type;
    char name[100];
    MiscBuildSaveGameName(&t, name, sizeof name);
    EXPECT_STREQ(name, c.want);
  }
  // A name longer than its buffer is cut to it, never past it.
  struct tm t = {};
  char name[40];
  memset(name, 'x', sizeof name);
  // The function is told 30 of the 40 bytes. The name may fill 29 and its terminator the 30th, so
  // the 'x' at index 30 must survive.
  MiscBuildSaveGameName(&t, name, 30);
  EXPECT_EQ(strlen(name), 29u);
  EXPECT_EQ(name[30], 'x');
  // Names from outside (a network opponent, league entrants, a restored game)
  // lose what cannot stand in a file name.
  t.tm_year = 125;
  // The game and board type still come from the last case above, hence the League Game (6x6R) in
  // the result. Each slash, the tab and the byte 0x81 become one underscore apiece, while dots
  // stay: "Bob/../x" gives "Bob_.._x".
  snprintf(player_last_name[0], 15, "Bob/../x");
  snprintf(player_last_name[1], 15, "Eve\tC\x81");
  char outside[100];
  MiscBuildSaveGameName(&t, outside, sizeof outside);
  EXPECT_STREQ(outside, "[ January 0 2025 0.00am ] League Game (6x6R) - Bob_.._x vs Eve_C_");
}

TEST_F(SavedGameTest, ADefaultNameWithOutsideNamesIsSaved) {
  snprintf(player_last_name[0], 15, "Bob/../x");
  MiscSaveCurrentGame(0);
  ASSERT_EQ(ui.asks, 1);
  // Result 1 confirms the popup with the default name still in misc_save_game_file, as if the user
  // had typed nothing.
  MiscAfterSaveGamePopup(1);
  EXPECT_EQ(ui.text, "Game saved ok");
  std::vector<std::string> names = FolderNames();
  ASSERT_EQ(names.size(), 1u);
  // The name begins with the time of the save, which differs from run to run, so the comparison
  // covers just the end.
  const std::string end = "Bob_.._x vs Hoshikawa.rep";
  EXPECT_EQ(names[0].substr(names[0].size() - end.size()), end) << names[0];
}

TEST_F(SavedGameTest, AGameIsSavedWithBothPhotosAndReadsBackValid) {
  // Black is the user with a JPEG photo, white the computer opponent 13 ("n.tga").
  std::string black = Pattern(100, 1), white = Pattern(200, 2);
  std::string photo = TestMakeTempDir("photos") + "/me.jpg";
  TestWriteFile(photo, black);
  // This lies in the working directory, which SetUp does not empty, so the test removes it itself.
  TestWriteFile("n.tga", white);
  snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", photo.c_str());
  ASSERT_EQ(MiscWriteSavedGame("My game"), SAVED_GAME_WRITTEN);
  std::string bytes = TestReadFile(RepPath("My game"));
  // 22668 bytes come before the photos, then black's 100 and white's 200: 22968.
  ASSERT_EQ(bytes.size(), 22968u);
  // The version is a little-endian float: these bytes are 0x40066666.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x66\x66\x06\x40", 4));  // 2.1
  const _SavedGame& h = Head(bytes);
  EXPECT_EQ(h.file_size, 22968u);
  EXPECT_EQ(h.photo_present[0], 1);
  EXPECT_EQ(h.photo_present[1], 1);
  EXPECT_EQ(h.photo_size[0], 100u);
  EXPECT_EQ(h.photo_size[1], 200u);
  EXPECT_STREQ(h.photo_ext[0], "jpg");
  EXPECT_STREQ(h.photo_ext[1], "tga");
  EXPECT_EQ(bytes.substr(22668, 100), black);
  EXPECT_EQ(bytes.substr(22768, 200), white);
  // Padding and the last byte of each type go into the file too, so they must be zero and not
  // stray memory. One OR checks all six.
  EXPECT_EQ(h.pad0[0] | h.pad0[1] | h.pad1[0] | h.pad1[1] | h.photo_ext[0][4] | h.photo_ext[1][4], 0);
  // make_unique zeroes the struct before it is filled. That matters because memcmp compares every
  // byte, including those no field uses.
  auto game = std::make_unique<_StoredGame>();
  MiscFillStoredGame(game.get());
  EXPECT_EQ(memcmp(&h.game, game.get(), sizeof *game), 0);
  EXPECT_TRUE(SavedGameIsValid(bytes.data(), bytes.size()));
  remove("n.tga");
}

TEST_F(SavedGameTest, APlayerWithoutAPhotoFileStoresNone) {
  struct Case {
    const char* name;
    std::string photo;
  } cases[] = {{"four characters", "a.jp"}, {"missing file", "/nonexistent/photo.bmp"}, {"empty", ""}};
  player_type[1] = PLAYER_TYPE_LOCAL;
  game_type = GAME_TYPE_TWO_PLAYERS;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file exists and has content, so in the first case it is the four-character name that
    // rules the photo out, not a missing file.
    TestWriteFile("a.jp", "abcdefgh");
    snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", c.photo.c_str());
    snprintf(options.opponent.photo_file, sizeof options.opponent.photo_file, "%s", c.photo.c_str());
    ASSERT_EQ(MiscWriteSavedGame(c.name), SAVED_GAME_WRITTEN);
    std::string bytes = TestReadFile(RepPath(c.name));
    ASSERT_EQ(bytes.size(), 22668u);
    const _SavedGame& h = Head(bytes);
    EXPECT_EQ(h.photo_size[0] | h.photo_size[1] | h.photo_present[0] | h.photo_present[1], 0u);
    EXPECT_TRUE(SavedGameIsValid(bytes.data(), bytes.size()));
  }
  remove("a.jp");
}

TEST_F(SavedGameTest, APhotoThatCannotBeReadLeavesZeroBytes) {
  // The photo loses its end after its size was taken (larger than the stream's
  // buffer, so that the read goes to the file): ten bytes can be read.
  const size_t size = 100000;
  std::string photo = TestMakeTempDir("shrinking") + "/me.bmp";
  TestWriteFile(photo, Pattern(size, 3));
  snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", photo.c_str());
  // The allocation comes after the photo's size was taken, so the save goes on with 100000 while
  // the file now holds 10 bytes.
  ui.before_alloc = [&] { TestWriteFile(photo, Pattern(10, 3)); };
  ASSERT_EQ(MiscWriteSavedGame("short photo"), SAVED_GAME_WRITTEN);
  std::string bytes = TestReadFile(RepPath("short photo"));
  ASSERT_EQ(bytes.size(), 22668 + size);
  const _SavedGame& h = Head(bytes);
  EXPECT_EQ(h.photo_present[0], 0);
  // The size field keeps the 100000 although the photo is marked absent, since the file still has
  // to add up: 22668 + 100000 bytes. Even the ten bytes that could be read are not kept.
  EXPECT_EQ(h.photo_size[0], size);
  EXPECT_EQ(h.photo_ext[0][0], 0);
  EXPECT_EQ(bytes.substr(22668), std::string(size, '\0'));
  EXPECT_TRUE(SavedGameIsValid(bytes.data(), bytes.size()));
}

TEST_F(SavedGameTest, ATakenNameIsNeverReplaced) {
  ASSERT_EQ(MiscWriteSavedGame("Taken"), SAVED_GAME_WRITTEN);
  std::string first = TestReadFile(RepPath("Taken"));
  // Makes the second save differ from the first, so that a replaced file would show in the
  // comparison below.
  moves_played = 3;
  EXPECT_EQ(MiscWriteSavedGame("Taken"), SAVED_GAME_EXISTS);
  EXPECT_EQ(TestReadFile(RepPath("Taken")), first);
  // A file of that name that appears while the game is being written stays.
  ui.before_alloc = [] { TestWriteFile(RepPath("Racing"), "someone else's"); };
  // The name is still free when the save begins and is taken during the allocation. A check at the
  // start alone would miss it; the refusal has to come when the finished file gets its name.
  EXPECT_EQ(MiscWriteSavedGame("Racing"), SAVED_GAME_EXISTS);
  EXPECT_EQ(TestReadFile(RepPath("Racing")), "someone else's");
  std::vector<std::string> names = FolderNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Racing.rep", "Taken.rep"}));  // no temporary file left
}

TEST_F(SavedGameTest, AFailedSaveLeavesNoFile) {
  LogCapture log;
  ui.no_memory = true;
  EXPECT_EQ(MiscWriteSavedGame("No memory"), SAVED_GAME_NO_MEMORY);
  // From here on memory is available, so the refusals that follow are down to the names.
  ui.no_memory = false;
  EXPECT_EQ(MiscWriteSavedGame("a/b"), SAVED_GAME_BAD_NAME);
  EXPECT_EQ(MiscWriteSavedGame(".hidden"), SAVED_GAME_BAD_NAME);
  EXPECT_EQ(MiscWriteSavedGame(""), SAVED_GAME_BAD_NAME);
  // 84 euro signs are 252 bytes of UTF-8, 256 with ".rep": more than a file
  // name holds; 99 are 297.
  for (size_t n : {84, 99}) EXPECT_EQ(MiscWriteSavedGame(std::string(n, '\x80').c_str()), SAVED_GAME_BAD_NAME) << n;
  EXPECT_TRUE(FolderNames().empty());
  EXPECT_TRUE(log.Has("MiscWriteSavedGame", "Invalid name <a/b>")) << log.Text();
}

// Names up to a file name's 255 bytes are saved, although their temporary name
// would be longer.
TEST_F(SavedGameTest, ANameNearTheFileNameLimitIsSaved) {
  std::vector<std::string> want;
  for (size_t n : {80, 83}) {
    // The byte 0x80 is the euro sign in the game's text and three bytes in UTF-8. 83 of them with
    // ".rep" make 253 bytes, and one more would make 256, past the limit of 255.
    const std::string name(n, '\x80');
    EXPECT_EQ(MiscWriteSavedGame(name.c_str()), SAVED_GAME_WRITTEN) << n;
    std::string file;
    for (size_t i = 0; i < n; i++) file += "\xE2\x82\xAC";
    want.push_back(file + ".rep");
    EXPECT_EQ(TestReadFile(Folder() + "/" + want.back()).size(), 22668u);
  }
  std::vector<std::string> names = FolderNames();
  // Sorting gives the order of want: the names agree for 240 bytes, then the shorter one has '.',
  // which is less than the byte 0xE2 of the longer.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, want);  // no temporary file left
}

// A write that the disk cuts short (the file-size limit) is a failure that
// leaves the folder as it was.
TEST_F(SavedGameTest, AWriteCutShortIsReportedAndLeavesNoFile) {
  ASSERT_EQ(MiscWriteSavedGame("Earlier"), SAVED_GAME_WRITTEN);
  const std::string earlier = TestReadFile(RepPath("Earlier"));
  LogCapture log;
  {
    // 4096 bytes are fewer than the 22668 of a game without photos, so the write stops part of the
    // way. The block keeps the limit away from the checks after it.
    TestFileSizeLimit limit(4096);
    // The callback takes the name from this buffer, so filling it stands for typing in the popup.
    snprintf(misc_save_game_file, sizeof misc_save_game_file, "%s", "Cut");
    MiscAfterSaveGamePopup(1);
    EXPECT_EQ(MiscWriteSavedGame("Cut again"), SAVED_GAME_NOT_WRITTEN);
  }
  // Two saves failed but one message came: the callback reports to the user, while
  // MiscWriteSavedGame just returns its result.
  EXPECT_EQ(ui.messages, 1);
  EXPECT_EQ(ui.title, "Save Game");
  EXPECT_EQ(ui.text, "ERROR - Could not write data to file.\n\n\nGame not saved.");
  // No callback, unlike for a taken name: another name would not help against a full disk, so the
  // user is not asked again.
  EXPECT_EQ(ui.cb, nullptr);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Earlier.rep"});
  EXPECT_EQ(TestReadFile(RepPath("Earlier")), earlier);
  EXPECT_TRUE(log.HasText("Could not write <" + RepPath("Cut") + ">")) << log.Text();
}

TEST_F(SavedGameTest, TheNamePopupAsksThenTheOutcomeIsShown) {
  LogCapture log;
  ui.on = 0;
  MiscSaveCurrentGame(0);
  EXPECT_EQ(ui.asks, 0);
  EXPECT_TRUE(log.Has("MiscSaveCurrentGame", "Called when Mui not on"));
  ui.on = 1;
  // With two screens the current one is not the first, so a recorded screen that was merely left
  // at its default would be noticed.
  ComScreenAdd();
  int screen = ComScreenAdd();
  ComScreenSetCurrent(screen);
  MiscSaveCurrentGame(0);
  ComScreenRemoveAll();
  ASSERT_EQ(ui.asks, 1);
  EXPECT_EQ(misc_save_game_screen, screen);
  EXPECT_EQ(ui.title, "Save Game");
  EXPECT_EQ(ui.text, "Enter Name For Saved Game");
  EXPECT_EQ(ui.buffer, misc_save_game_file);
  EXPECT_EQ(ui.length, 99);
  EXPECT_EQ(ui.cb, MiscAfterSaveGamePopup);
  EXPECT_EQ(std::string(misc_save_game_file).substr(0, 2), "[ ");

  // A typed name that cannot name a file is asked for again, as a taken one.
  const char* const kRefused = "Name cannot be used for a file - choose another name";
  // As long as the popup allows, 99 characters, which become 297 bytes in UTF-8.
  const std::string euros(99, '\x80');
  // The cases run in order and share the folder: the second "Kept" is refused because the first
  // was saved. Result 1 goes on to save and 3 cancels. An empty name with result 1 ends without a
  // message, although MiscWriteSavedGame itself calls it a bad name. MiscSaveCurrentGame as the
  // callback opens the name popup again.
  struct Case {
    const char* name;
    char result;
    std::function<void()> before;
    int messages;
    const char* text;
    void (*cb)(char);
  } cases[] = {
      {"Kept", 1, nullptr, 1, "Game saved ok", nullptr},
      {"Kept", 1, nullptr, 1, "File already exists - choose another name", MiscSaveCurrentGame},
      {"Cancelled", 3, nullptr, 0, "", nullptr},
      {"", 1, nullptr, 0, "", nullptr},
      {"x/y", 1, nullptr, 1, kRefused, MiscSaveCurrentGame},
      {".hidden", 1, nullptr, 1, kRefused, MiscSaveCurrentGame},
      {euros.c_str(), 1, nullptr, 1, kRefused, MiscSaveCurrentGame},
      {"Big", 1, [] { ui.no_memory = true; }, 1, "Out of memory\n\n\nGame not saved.", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui.messages = 0;
    ui.text = "";
    ui.no_memory = false;
    if (c.before) c.before();
    snprintf(misc_save_game_file, sizeof misc_save_game_file, "%s", c.name);
    MiscAfterSaveGamePopup(c.result);
    EXPECT_EQ(ui.messages, c.messages);
    // Without a message the fake still holds the title and callback of an earlier popup, so there
    // is nothing to compare.
    if (!c.messages) continue;
    EXPECT_EQ(ui.title, "Save Game");
    EXPECT_EQ(ui.text, c.text);
    EXPECT_EQ(ui.cb, c.cb);
  }
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Kept.rep"});
}

// Each case spoils a valid file image; the checks refuse it.
TEST_F(SavedGameTest, TheChecksRefuseABrokenFile) {
  ASSERT_EQ(MiscWriteSavedGame("Valid"), SAVED_GAME_WRITTEN);
  const std::string valid = TestReadFile(RepPath("Valid"));
  // The unspoiled image must pass first, or the refusals below would prove nothing about what each
  // case changed.
  ASSERT_TRUE(SavedGameIsValid(valid.data(), valid.size()));
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
  };
  auto head = [](std::string& b) -> _SavedGame& { return *reinterpret_cast<_SavedGame*>(b.data()); };
  // Changes the length and the size field together, so that a case is not refused merely because
  // the two disagree. The header is looked up after the resize, which may move the string's
  // memory.
  auto resize = [&](std::string& b, size_t n) {
    b.resize(n);
    head(b).file_size = (uint32_t)n;
  };
  const Case cases[] = {
      {"one byte short", [&](std::string& b) { resize(b, 22667); }},
      {"size field one more", [&](std::string& b) { head(b).file_size++; }},
      {"version 2.0", [&](std::string& b) { head(b).version = 2.0f; }},
      {"photo size without its bytes", [&](std::string& b) { head(b).photo_size[0] = 50; }},
      {"photo sizes that wrap", [&](std::string& b) {
         head(b).photo_size[0] = 0xFFFFFFFFu;
         head(b).photo_size[1] = 22669;
       }},
      {"photo sizes that add up past the limit", [&](std::string& b) {
         // The length, the size field and the photo size all agree here, so what is left to refuse
         // is the one byte beyond SAVED_GAME_PHOTO_MAX.
         resize(b, 22668 + SAVED_GAME_PHOTO_MAX + 1);
         head(b).photo_size[0] = (uint32_t)SAVED_GAME_PHOTO_MAX + 1;
       }},
      {"present flag", [&](std::string& b) { head(b).photo_present[1] = 2; }},
      {"type with a slash", [&](std::string& b) {
         // Ten photo bytes, 22668 + 10, with the sizes and the flag in order, leave the slash in
         // the type as the one fault.
         resize(b, 22678);
         head(b).photo_size[0] = 10;
         head(b).photo_present[0] = 1;
         memcpy(head(b).photo_ext[0], "a/b", 4);
       }},
      {"type without its end", [&](std::string& b) { memcpy(head(b).photo_ext[1], "tgaxx", 5); }},
      {"board type", [&](std::string& b) { head(b).game.board_type = 10; }},
      {"move count", [&](std::string& b) { head(b).game.moves_played = 5000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that the damage does not add up.
    std::string broken = valid;
    c.spoil(broken);
    // Created for each case anew, so the message checked below must come from this refusal and not
    // from an earlier one.
    LogCapture log;
    EXPECT_FALSE(SavedGameIsValid(broken.data(), broken.size()));
    EXPECT_FALSE(log.Empty());
  }
}

}  // namespace
