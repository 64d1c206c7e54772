// The options file: load and save round trip, the checks a file must pass, the
// copy aside of a refused file, the sanitising of a loaded record, and saves
// that fail without harm to the file saved before.
#include "core/com_misc_utils.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/user.h"
#include "shell/com_mac_win.h"
#include "tests/core/log_capture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A path that cannot be opened gives an empty vector, not an error, so a missing file looks like
// one of zero bytes. Tests that care about the difference also check the size or ask the file
// system.
std::vector<char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces what the file held before. The stream closes on return, so the bytes are with the
// system before a test calls OptionsLoad. A size of 0 still creates the file, which is how the
// empty-file cases are made.
void WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), (std::streamsize)size);
}

// The options record, the window size and the log are shared by the whole process, so the fixture
// puts the ones it needs into a known state before each test. Fields that OptionsSetDefaults
// leaves alone, such as the user id, carry over from earlier tests.
class OptionsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    LangSetCurrentLanguage(0);
    // The folder has to be set up before OptionsSetupFilename, since the file name is built from
    // it, and path_ can be copied only after both.
    PrefFolderSetup("Quillmere", 0, nullptr);
    OptionsSetupFilename();
    path_ = options_file_name;
    // Removing a name that does not exist is no error here. Both names must be free: a leftover
    // profile would be loaded by the test that expects none, and a leftover copy would look like a
    // refusal.
    std::filesystem::remove(path_);
    std::filesystem::remove(path_ + ".bad");
    // These three values differ from the defaults (1024 by 768, not windowed), so a test can tell
    // whether a load wrote the display block through to the window globals or left them as they
    // were.
    WIDTH = 640;
    HEIGHT = 480;
    run_windowed = 1;
    OptionsSetDefaults(2);
  }

  // A valid record with a few values that differ from the defaults.
  std::unique_ptr<_Options> ValidRecord() {
    // The record is over two megabytes, so it lives on the heap. It starts as a copy of the
    // defaults set in SetUp, which gives it an accepted version and in-range fields;
    // OptionsSanitise must find nothing to change in it.
    auto r = std::make_unique<_Options>(options);
    r->screen_width = 800;
    r->screen_height = 600;
    r->windowed = 1;
    r->board_type = 7;
    r->singles.wins1 = 3;
    // The bytes after the terminator stay as they were in the copied record. That does no harm to
    // the memcmp checks, because the records compared are made in the same way.
    snprintf(r->user.first_name, sizeof r->user.first_name, "Ann");
    return r;
  }

  std::string path_;
  LogCapture log_;
};

TEST_F(OptionsFileTest, TheFileNameLiesInThePreferencesFolder) {
  EXPECT_EQ(path_, std::string(PrefFolderGetMainFolder()) + "/Options.dat");
}

// Save first copies the window globals into the record and then writes its raw image, so the
// comparison with options has to come after the save: the width in memory changes from 1024 to 640
// during it.
TEST_F(OptionsFileTest, SaveAndLoadRoundTripByteForByte) {
  options.board_type = 3;
  options.music_song = 4;
  snprintf(options.user.first_name, sizeof options.user.first_name, "Zoe");
  ASSERT_EQ(OptionsSave(), 1);
  std::vector<char> saved = ReadFile(path_);
  ASSERT_EQ(saved.size(), (size_t)OPTIONS_RECORD_SIZE);
  // The display block holds the window globals at the time of the save.
  EXPECT_EQ(options.screen_width, 640);
  EXPECT_EQ(options.windowed, 1);
  EXPECT_EQ(memcmp(saved.data(), &options, OPTIONS_RECORD_SIZE), 0);
  // 2.1f is 0x40066666 as a single-precision float, stored with its low byte first. Both version
  // words hold it, so the pattern appears twice.
  const uint8_t version_bytes[8] = {0x66, 0x66, 0x06, 0x40, 0x66, 0x66, 0x06, 0x40};
  EXPECT_EQ(memcmp(saved.data(), version_bytes, 8), 0);
  // No temporary file is left beside it.
  int files = 0;
  // The match is on a part of the name, so a temporary with something before or after Options.dat
  // would be counted too and bring the total to 2.
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path_).parent_path()))
    files += e.path().filename().string().find("Options.dat") != std::string::npos;  // a temporary too
  EXPECT_EQ(files, 1);

  // Without this reset the load could do nothing and the checks below would still pass. The
  // defaults put board_type back to 0 and the first name to UNSET, so 3 and Zoe can come only from
  // the file.
  OptionsSetDefaults(2);
  ASSERT_EQ(OptionsLoad(), 1);
  EXPECT_EQ(memcmp(saved.data(), &options, OPTIONS_RECORD_SIZE), 0);
  EXPECT_EQ(options.board_type, 3);
  EXPECT_STREQ(options.user.first_name, "Zoe");
}

// Checks what reaches the disk when nothing was edited: texts that depend on the language and the
// Desktop folder must already be filled in when the record is written, not left for the next load.
TEST_F(OptionsFileTest, ASavedFileHoldsTheTrueDefaults) {
  ASSERT_EQ(OptionsSave(), 1);
  std::vector<char> saved = ReadFile(path_);
  ASSERT_EQ(saved.size(), (size_t)OPTIONS_RECORD_SIZE);
  // The file is the plain image of the structure with no header or packing, so once its size is
  // checked it can be read through a pointer to _Options.
  const _Options* o = reinterpret_cast<const _Options*>(saved.data());
  EXPECT_STREQ(o->two_players.opponent_first_name, "Player 2");
  EXPECT_STREQ(o->boards[0].name, "Green");
  // Slot 20 lies beyond the seven built-in designs (0 to 6), so it carries the name of a new
  // design in the current language, which SetUp has set to 0.
  EXPECT_STREQ(o->boards[20].name, LT(285));
  char desktop[1024] = "";
  ASSERT_TRUE(ComMiscGetDesktopDirectory(desktop, sizeof desktop));
  EXPECT_STREQ(o->boards[0].browse_folder, desktop);
  EXPECT_STREQ(o->user.picture_folder, desktop);
}

// A valid record must pass through the checks without a single byte changing, and its display
// block must reach the window globals.
TEST_F(OptionsFileTest, AValidFileIsTakenUnchangedAndApplied) {
  auto r = ValidRecord();
  WriteFile(path_, r.get(), sizeof *r);
  ASSERT_EQ(OptionsLoad(), 1);
  EXPECT_EQ(memcmp(&options, r.get(), sizeof *r), 0);
  EXPECT_EQ(WIDTH, 800);
  EXPECT_EQ(HEIGHT, 600);
  // WIDTH2 is half of WIDTH, 800 / 2 = 400, and has to be brought up to date by the load along
  // with it.
  EXPECT_EQ(WIDTH2, 400);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".bad"));
}

// Loading never changes the file; a copy of it whole appears beside it exactly
// when it was not taken as it was.
TEST_F(OptionsFileTest, LoadingChangesNoFileAndKeepsAsideWhatItDidNotTakeAsItWas) {
  auto r = ValidRecord();
  const std::vector<char> good(reinterpret_cast<char*>(r.get()), reinterpret_cast<char*>(r.get()) + sizeof *r);
  // Both copies start from the same good bytes and get one change each. A level_asked of 5 is out
  // of range but can be put right, so the load still succeeds; a version_check of 2.0 makes the
  // whole file refused.
  std::vector<char> mended = good, old_version = good;
  reinterpret_cast<_Options*>(mended.data())->level_asked = 5;
  reinterpret_cast<_Options*>(old_version.data())->version_check = 2.0f;
  const struct {
    const char* what;
    std::vector<char> bytes;
    // The expected result of OptionsLoad. It does not tell whether a copy is kept: the mended file
    // gives 1 and has a copy, the empty one gives 1 and has none.
    char taken;
    bool kept_aside;
  } cases[] = {
      {"as it was", good, 1, false},
      {"empty", {}, 1, false},
      {"mended", mended, 1, true},
      {"another version", old_version, 0, true},
      {"cut short", std::vector<char>(good.begin(), good.begin() + 100), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one path, so a copy left by the case before would satisfy the existence
    // check, or break it for a case that must leave none.
    std::filesystem::remove(path_ + ".bad");
    WriteFile(path_, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(OptionsLoad(), c.taken);
    EXPECT_TRUE(ReadFile(path_) == c.bytes);
    EXPECT_EQ(std::filesystem::exists(path_ + ".bad"), c.kept_aside);
    if (c.kept_aside) {
      EXPECT_TRUE(ReadFile(path_ + ".bad") == c.bytes);
    }
  }
}

// With no file the record gets its defaults but the window globals are not written. This differs
// from a refused file, which also returns 0 but does apply the default display block.
TEST_F(OptionsFileTest, NoFileGivesTheDefaultsWithoutTouchingTheWindow) {
  options.board_type = 4;
  EXPECT_EQ(OptionsLoad(), 0);
  EXPECT_EQ(options.board_type, 0);
  EXPECT_EQ(options.screen_width, 1024);
  // SetUp chose 640; the default of 1024 is in the record only.
  EXPECT_EQ(WIDTH, 640);
}

// A file of zero bytes counts as a success, unlike one that is merely too short: the result is 1,
// the defaults are applied to the window, and no copy is kept aside.
TEST_F(OptionsFileTest, AnEmptyFileGivesTheDefaultsAppliedToTheWindow) {
  WriteFile(path_, "", 0);
  EXPECT_EQ(OptionsLoad(), 1);
  EXPECT_EQ(options.board_type, 0);
  EXPECT_EQ(WIDTH, 1024);
  EXPECT_EQ(HEIGHT, 768);
  EXPECT_EQ(run_windowed, 0);
}

// Files that fail a check: each is logged, kept aside as "<name>.bad", and the
// record gets its defaults.
TEST_F(OptionsFileTest, RefusedFilesAreKeptAsideAndTheDefaultsUsed) {
  struct Case {
    const char* name;
    // Added to the record size of 2136060, so 1 gives 2136061 and -1000 gives 2135060, the first
    // number in the expected message. Both of these cases carry the right version, so it is the
    // size check that refuses them.
    long size_change;    // bytes added to (or cut from) the record
    float version_check;
    const char* logged;
  } cases[] = {
      {"one byte long", 1, 2.1f, "Invalid options file - setting defaults (2136061 vs 2136060)"},
      {"truncated", -1000, 2.1f, "Invalid options file - setting defaults (2135060 vs 2136060)"},
      {"old version", 0, 2.0f, "Old version of options (2.00) - updating to 2.10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = ValidRecord();
    // The other cases write 2.1 here, which leaves the record as it was. Only the last one changes
    // it, with the size kept right so that the load gets as far as the version check.
    r->version_check = c.version_check;
    // Fields that the defaults leave alone: nothing of a refused file reaches them.
    r->user.user_id = 777;
    r->ladder[2][3].game.moves_played = 42;
    // The file says 777 and memory says 5. If the load read the bytes straight into options before
    // checking them, the 777 would remain, as the defaults do not overwrite this field.
    options.user.user_id = 5;
    std::vector<char> bytes(reinterpret_cast<char*>(r.get()), reinterpret_cast<char*>(r.get()) + sizeof *r);
    // Growing the vector appends zero bytes and shrinking it drops the end of the record. The
    // version words at the start survive either way.
    bytes.resize(bytes.size() + c.size_change, 0);
    WriteFile(path_, bytes.data(), bytes.size());
    std::filesystem::remove(path_ + ".bad");

    EXPECT_EQ(OptionsLoad(), 0);
    // The log gathers the messages of all three cases, but their texts differ, so finding this one
    // shows that the current case wrote it.
    EXPECT_TRUE(log_.Has("OptionsLoad", c.logged)) << log_.Text();
    EXPECT_EQ(options.board_type, 0);
    EXPECT_EQ(options.singles.wins1, 0);
    EXPECT_STREQ(options.user.first_name, "UNSET");
    EXPECT_EQ(options.user.user_id, 5);
    // The defaults do not clear this count, so the check rests on nothing earlier in the process
    // having left moves in this slot. A test that loads some into ladder[2][3] has to put it back
    // to zero.
    EXPECT_EQ(options.ladder[2][3].game.moves_played, 0u);
    EXPECT_EQ(WIDTH, 1024);  // defaults applied with the display block
    EXPECT_EQ(ReadFile(path_ + ".bad"), bytes);
  }
}

// A FIFO under the file's name is refused without waiting on it; the defaults
// are used, and the next save puts a real file in its place.
TEST_F(OptionsFileTest, AnythingButARegularFileIsRefusedAtOnce) {
  // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
  // here, so a load that opened it in the plain way would hang the test run.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  options.board_type = 4;
  EXPECT_EQ(OptionsLoad(), 0);
  EXPECT_TRUE(log_.Has("ComFileOpenForReadingIfExists", "Not a regular file <" + path_ + ">")) << log_.Text();
  EXPECT_EQ(options.board_type, 0);
  // The save writes a temporary and renames it over the name, which takes the place of the FIFO.
  // Writing through the old name would need a reader at the other end.
  ASSERT_EQ(OptionsSave(), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(path_));
  EXPECT_EQ(ReadFile(path_).size(), (size_t)OPTIONS_RECORD_SIZE);
}

TEST_F(OptionsFileTest, OnlyTheSecondVersionWordIsChecked) {
  auto r = ValidRecord();
  r->version = 7.5f;
  WriteFile(path_, r.get(), sizeof *r);
  EXPECT_EQ(OptionsLoad(), 1);
  EXPECT_EQ(options.board_type, 7);
}

// These values index tables, so the load must pull them in before other code uses them. Most go to
// 0, but the fallback depends on the field: the design count goes to 7, the level to 2, the flip
// entry to -1, and the move count is cut down to 100.
TEST_F(OptionsFileTest, OutOfRangeIndexesAreBroughtIntoTheirTables) {
  auto r = ValidRecord();
  r->board_type = 42;
  r->current_camera = 99;
  r->num_board_designs = 1000;
  r->current_board_design = -3;
  r->boards[2].frame_model = 9;
  r->boards[2].piece_model = 200;
  r->singles.computer2 = 77;
  r->demo.colours_swapped = 5;
  r->singles.stored_games[4].board_type = 12;
  r->singles.stored_games[4].moves_played = 5000;
  r->ladder[1][2].colours_swapped = 9;
  r->ladder[1][2].game.flip.now[0][0] = 50;
  r->controls[1].controller = 8;
  r->controls_shown_player = 3;
  r->language = 9;
  r->computer_level = 4;
  // Fills the array to its last byte, leaving no terminator. The load must write one there, or
  // strlen and any other text call would run on into the next field.
  memset(r->user.first_name, 'A', sizeof r->user.first_name);
  memset(r->ip_address, '1', sizeof r->ip_address);
  WriteFile(path_, r.get(), sizeof *r);

  ASSERT_EQ(OptionsLoad(), 1);
  EXPECT_EQ(options.board_type, 0);
  EXPECT_EQ(options.current_camera, 0);
  EXPECT_EQ(options.num_board_designs, 7);
  EXPECT_EQ(options.current_board_design, 0);
  EXPECT_EQ(options.boards[2].frame_model, 0);
  EXPECT_EQ(options.boards[2].piece_model, 0);
  EXPECT_EQ(options.singles.computer2, 0);
  EXPECT_EQ(options.demo.colours_swapped, 0);
  EXPECT_EQ(options.singles.stored_games[4].board_type, 0);
  // A count above the limit is clamped and not reset: 5000 becomes 100, so the stored game keeps
  // as many moves as are allowed.
  EXPECT_EQ(options.singles.stored_games[4].moves_played, 100u);
  EXPECT_EQ(options.ladder[1][2].colours_swapped, 0);
  EXPECT_EQ(options.ladder[1][2].game.flip.now[0][0], -1);
  EXPECT_EQ(options.controls[1].controller, 0);
  EXPECT_EQ(options.controls_shown_player, 0);
  EXPECT_EQ(options.language, 0);
  EXPECT_EQ(options.computer_level, 2);
  EXPECT_EQ(strlen(options.user.first_name), sizeof options.user.first_name - 1);
  // The array was filled with digits throughout, so 64 characters remain once its last byte has
  // been made the terminator.
  EXPECT_EQ(strlen(options.ip_address), 64u);
  // Everything else came from the file.
  EXPECT_EQ(options.singles.wins1, 3);
  EXPECT_EQ(options.screen_width, 800);
}

// Fields put back into use later (by a restore or the demo's camera) and the
// two bar heights.
TEST_F(OptionsFileTest, FieldsUsedLaterAreBroughtIntoTheirRanges) {
  auto r = ValidRecord();
  r->demo.demo_camera = 40;
  r->two_players.demo_camera = -2;
  // Index 3 and 9 is the last record of the last ladder, so a pass that stops one short in either
  // loop would be caught here.
  _LadderRecord& l = r->ladder[3][9];
  l.saved_state[0] = 7;    // direction
  l.saved_state[1] = 5;    // user wins
  l.saved_state[2] = 0x80; // computer wins, negative
  l.saved_state[3] = 200;  // colours swapped
  // 0xFF read as a signed byte is -1, a proper direction. A check that treated the byte as
  // unsigned would see 255 and wrongly reset it.
  r->ladder[0][1].saved_state[0] = 0xFF;  // direction -1 is kept
  r->singles.stored_games[2].flip.position = 1000;
  r->thinking_indicator_height = 500;
  r->statsbar_height = -7;
  WriteFile(path_, r.get(), sizeof *r);

  ASSERT_EQ(OptionsLoad(), 1);
  EXPECT_EQ(options.demo.demo_camera, 0);
  EXPECT_EQ(options.two_players.demo_camera, 0);
  const _LadderRecord& got = options.ladder[3][9];
  EXPECT_EQ(got.saved_state[0], 0);
  EXPECT_EQ(got.saved_state[1], 0);
  EXPECT_EQ(got.saved_state[2], 0);
  EXPECT_EQ(got.saved_state[3], 0);
  EXPECT_EQ((int8_t)options.ladder[0][1].saved_state[0], -1);
  EXPECT_EQ(options.singles.stored_games[2].flip.position, 0u);
  // The two heights fall back to values of their own, 2 and 20, and not to 0 or to the nearest
  // limit: 500 and -7 lie on opposite sides of their ranges.
  EXPECT_EQ(options.thinking_indicator_height, 2);
  EXPECT_EQ(options.statsbar_height, 20);
  EXPECT_TRUE(log_.HasText("out-of-range fields")) << log_.Text();
}

// A record whose fields had to be brought back is applied, and the file as it
// was read is kept aside before the next save replaces it.
TEST_F(OptionsFileTest, AFileThatNeededMendingIsKeptAside) {
  auto r = ValidRecord();
  r->screen_width = 0;
  r->menu_sound_volume = std::numeric_limits<float>::quiet_NaN();
  WriteFile(path_, r.get(), sizeof *r);
  // Taken before the load, because the record in memory is changed by the mending. The copy aside
  // has to match these bytes, with the zero width and the NaN still in them.
  std::vector<char> bytes = ReadFile(path_);
  ASSERT_EQ(OptionsLoad(), 1);
  EXPECT_EQ(options.screen_width, 1024);
  EXPECT_EQ(WIDTH, 1024);
  // Each field is mended by itself. The width falls back to 1024 while the height of 600 is in
  // range and stays, so the window becomes 1024 by 600 and not the default 1024 by 768.
  EXPECT_EQ(HEIGHT, 600);
  EXPECT_EQ(options.menu_sound_volume, 1.0f);
  EXPECT_EQ(ReadFile(path_ + ".bad"), bytes);
  EXPECT_TRUE(log_.Has("OptionsLoad", "2 out-of-range fields brought back into range")) << log_.Text();
}

// Each case spoils one field of a valid record; the pass changes exactly that
// field, back to its default.
TEST_F(OptionsFileTest, SettingsOutsideTheirRangesFallBackToTheirDefaults) {
  // A NaN is neither below nor above any limit, so a test of the form "too small or too large"
  // lets it through. The NaN cases make sure that each such field is checked in a way that catches
  // it.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    // Both functions start from equal valid records: spoil breaks one field, and want writes the
    // value that the pass should leave there. The expected value is the default, not the one from
    // ValidRecord: a width of 100000 becomes 1024, not 800.
    std::function<void(_Options&)> spoil, want;
  };
  // Where a default belongs to one element, the case names that element's own value: camera 3 goes
  // back to a field of view of 45, camera 9 to 55.3125. A new check in OptionsSanitise needs a row
  // here.
  const Case cases[] = {
      {"width 0", [](_Options& o) { o.screen_width = 0; }, [](_Options& o) { o.screen_width = 1024; }},
      {"width", [](_Options& o) { o.screen_width = 100000; }, [](_Options& o) { o.screen_width = 1024; }},
      {"height", [](_Options& o) { o.screen_height = -5; }, [](_Options& o) { o.screen_height = 768; }},
      {"depth", [](_Options& o) { o.screen_depth = 64; }, [](_Options& o) { o.screen_depth = 32; }},
      {"refresh", [](_Options& o) { o.screen_refresh = -1; }, [](_Options& o) { o.screen_refresh = 85; }},
      {"windowed", [](_Options& o) { o.windowed = 2; }, [](_Options& o) { o.windowed = 0; }},
      {"level asked", [](_Options& o) { o.level_asked = 7; }, [](_Options& o) { o.level_asked = 0; }},
      {"exit picture", [](_Options& o) { o.exit_picture = 12; }, [](_Options& o) { o.exit_picture = 0; }},
      {"exit picture below", [](_Options& o) { o.exit_picture = -2; }, [](_Options& o) { o.exit_picture = 0; }},
      {"piece resolution", [](_Options& o) { o.piece_resolution = 3; }, [](_Options& o) { o.piece_resolution = 2; }},
      {"title", [](_Options& o) { o.show_title = 9; }, [](_Options& o) { o.show_title = 2; }},
      {"flip type", [](_Options& o) { o.flip_type = 2; }, [](_Options& o) { o.flip_type = 0; }},
      {"throb type", [](_Options& o) { o.throb_type = 3; }, [](_Options& o) { o.throb_type = 1; }},
      {"status bar mode", [](_Options& o) { o.statsbar_mode = 200; }, [](_Options& o) { o.statsbar_mode = 2; }},
      {"sound system", [](_Options& o) { o.sound_system = 3; }, [](_Options& o) { o.sound_system = 0; }},
      {"photo position", [](_Options& o) { o.photo_position = 3; }, [](_Options& o) { o.photo_position = 1; }},
      {"replay flip type", [](_Options& o) { o.replay_flip_type = 2; }, [](_Options& o) { o.replay_flip_type = 0; }},
      {"game music volume", [](_Options& o) { o.music_game_volume = 2; }, [](_Options& o) { o.music_game_volume = 80; }},
      {"menu music volume", [](_Options& o) { o.music_menu_volume = 101; },
       [](_Options& o) { o.music_menu_volume = 80; }},
      {"board sound volume", [=](_Options& o) { o.board_sound_volume = nan; },
       [](_Options& o) { o.board_sound_volume = 1.0f; }},
      {"menu sound volume", [](_Options& o) { o.menu_sound_volume = 1.5f; },
       [](_Options& o) { o.menu_sound_volume = 1.0f; }},
      {"3D distance", [=](_Options& o) { o.sound_3d_distance = inf; },
       [](_Options& o) { o.sound_3d_distance = 0.25f; }},
      {"field of view", [=](_Options& o) { o.cameras[3].fov = nan; }, [](_Options& o) { o.cameras[3].fov = 45; }},
      {"flat field of view", [](_Options& o) { o.cameras[9].fov = 180; },
       [](_Options& o) { o.cameras[9].fov = 55.3125f; }},
      {"aspect", [](_Options& o) { o.cameras[9].aspect = 0; }, [](_Options& o) { o.cameras[9].aspect = 1.4f; }},
      {"infinite aspect", [=](_Options& o) { o.cameras[0].aspect = inf; },
       [](_Options& o) { o.cameras[0].aspect = 1.4f; }},
      {"look-at point", [=](_Options& o) { o.cameras[5].look_at[2] = -inf; },
       [](_Options& o) { o.cameras[5].look_at[2] = -2.0845f; }},
      {"camera turn", [=](_Options& o) { o.cameras[11].rotate_speed = nan; },
       [](_Options& o) { o.cameras[11].rotate_speed = 0.0311f; }},
      {"pick-up speed", [](_Options& o) { o.pick_up_anim_speed = 0; }, [](_Options& o) { o.pick_up_anim_speed = 0.5f; }},
      {"computer speed", [=](_Options& o) { o.computer_play_anim_speed = nan; },
       [](_Options& o) { o.computer_play_anim_speed = 0.5f; }},
      {"flip speed", [=](_Options& o) { o.flip_speed = -inf; }, [](_Options& o) { o.flip_speed = 0.3f; }},
      {"replay speed", [](_Options& o) { o.replay_move_time = 2; }, [](_Options& o) { o.replay_move_time = 0.5f; }},
      {"replay delay", [=](_Options& o) { o.replay_delay_seconds = nan; },
       [](_Options& o) { o.replay_delay_seconds = 0.1f; }},
      {"replay pick-up speed", [](_Options& o) { o.replay_pick_up_speed = 0.05f; },
       [](_Options& o) { o.replay_pick_up_speed = 0.5f; }},
      {"replay flip speed", [=](_Options& o) { o.replay_flip_speed = inf; },
       [](_Options& o) { o.replay_flip_speed = 0.5f; }},
      {"mouse sensitivity", [=](_Options& o) { o.controls[1].settings[2].sensitivity = nan; },
       [](_Options& o) { o.controls[1].settings[2].sensitivity = 1.6f; }},
      {"photo height", [](_Options& o) { o.photo_height = 0; }, [](_Options& o) { o.photo_height = 0.15f; }},
      {"photo transparency", [=](_Options& o) { o.photo_transparency = nan; },
       [](_Options& o) { o.photo_transparency = 0.5f; }},
      {"thinking bar colour", [=](_Options& o) { o.thinking_indicator_colour[2] = nan; },
       [](_Options& o) { o.thinking_indicator_colour[2] = 0; }},
      {"names colour", [](_Options& o) { o.statsbar_names_colour[1] = 2; },
       [](_Options& o) { o.statsbar_names_colour[1] = 0.85f; }},
      {"credits position", [=](_Options& o) { o.credits_position = nan; }, [](_Options& o) { o.credits_position = 0; }},
      {"user level", [=](_Options& o) { o.user.levels[3] = nan; }, [](_Options& o) { o.user.levels[3] = 0; }},
      {"rung level", [=](_Options& o) { o.ladder[2][4].rung_level = inf; },
       [](_Options& o) { o.ladder[2][4].rung_level = 0; }},
      {"flip angle", [=](_Options& o) { o.singles.stored_games[1].flip.angle = nan; },
       [](_Options& o) { o.singles.stored_games[1].flip.angle = 0; }},
      {"flip total", [](_Options& o) { o.demo.stored_games[0].flip.total = 1000; },
       [](_Options& o) { o.demo.stored_games[0].flip.total = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = ValidRecord();
    auto want = ValidRecord();
    c.spoil(*got);
    c.want(*want);
    // One spoiled field must count as one. The same kind of count appears in the message of
    // OptionsLoad.
    EXPECT_EQ(OptionsSanitise(got.get()), 1);
    // Comparing the whole record catches a pass that mends the right field but also disturbs a
    // neighbour.
    EXPECT_EQ(memcmp(got.get(), want.get(), sizeof *got), 0);
  }
}

// The result must be 0 here, since a count above zero would make each load of a good profile leave
// a copy aside.
TEST_F(OptionsFileTest, SanitisingLeavesAValidRecordUnchanged) {
  auto r = ValidRecord();
  auto copy = std::make_unique<_Options>(*r);
  EXPECT_EQ(OptionsSanitise(r.get()), 0);
  EXPECT_EQ(memcmp(r.get(), copy.get(), sizeof *r), 0);
}

TEST_F(OptionsFileTest, AFailedSaveIsReportedAndLeavesNoTemporaryFile) {
  // A folder in place of the file: the rename into place fails for every user.
  std::filesystem::create_directory(path_);
  EXPECT_EQ(OptionsSave(), 0);
  EXPECT_TRUE(log_.Has("OptionsSave", "Could not write options to file")) << log_.Text();
  // This message belongs to a file that cannot be opened. Its absence shows that the temporary was
  // opened and that the save failed later, at the rename.
  EXPECT_FALSE(log_.HasText("trying to create one"));
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path_).parent_path()))
    files += e.path().filename().string().find("Options.dat") != std::string::npos;  // a temporary too
  // The one match is the folder itself, so the temporary was removed after the failed rename.
  EXPECT_EQ(files, 1);
  std::filesystem::remove(path_);
}

// A write that the disk cuts short (the file-size limit) is a failure, and the
// profile saved before stays whole, with no temporary file beside it.
TEST_F(OptionsFileTest, AWriteCutShortKeepsTheOldFile) {
  options.board_type = 3;
  ASSERT_EQ(OptionsSave(), 1);
  const std::vector<char> before = ReadFile(path_);
  // The value differs from the 3 saved before, so a file that was overwritten, even in part, would
  // not match the bytes in before.
  options.board_type = 5;
  {
    // The limit is 1068030 bytes, half of what a save writes. It holds until the end of this
    // block, so the checks afterwards run without it.
    TestFileSizeLimit limit(OPTIONS_RECORD_SIZE / 2);
    EXPECT_EQ(OptionsSave(), 0);
  }
  EXPECT_TRUE(log_.Has("OptionsSave", "Could not write options to file")) << log_.Text();
  EXPECT_EQ(ReadFile(path_), before);
  // Here a temporary is known by its start, a dot before the file's name. rfind with position 0
  // finds the text only at the beginning, so the saved Options.dat itself does not match.
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path_).parent_path()))
    EXPECT_EQ(e.path().filename().string().rfind(".Options.dat", 0), std::string::npos) << e.path();
}

// Where no file can be made at all, both tries are reported. The preferences
// folder cannot be made (its parent is a file), so the path falls back to the
// working folder, which has been removed: no user can create a file there.
TEST_F(OptionsFileTest, ASaveWhereNoFileCanBeMadeReportsBothTries) {
  std::string dir = TestMakeTempDir("nowhere");
  WriteFile(dir + "/file", "x", 1);
  // The variable must be set when the test starts, because a std::string cannot be made from the
  // null that getenv gives for an unset one. The text is copied so that it can be put back after
  // setenv has replaced it.
  std::string data_home = getenv("XDG_DATA_HOME");
  // Read while the working folder still exists; once it has been removed its path can no longer be
  // asked for.
  std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::create_directory(dir + "/gone");
  std::filesystem::current_path(dir + "/gone");
  std::filesystem::remove(dir + "/gone");
  // The variable changes after SetUp has built the file name, so the test depends on OptionsSave
  // working out the folder again. A path below a regular file cannot be created, even by the
  // superuser.
  setenv("XDG_DATA_HOME", (dir + "/file/data").c_str(), 1);
  char saved = OptionsSave();
  // The folder and the variable are put back before anything is checked, so that a failed check
  // leaves later tests with a working place to write.
  std::filesystem::current_path(cwd);
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(log_.Has("OptionsSave", "Could not open options file - trying to create one")) << log_.Text();
  EXPECT_TRUE(log_.Has("OptionsSave", "Could not create options file")) << log_.Text();
}

// Without a user only the profile is saved, and nothing is reported; with one,
// a user's file that cannot be written makes the save fail, while the profile
// is written all the same.
TEST_F(OptionsFileTest, TheUsersFileIsSavedWithTheProfileOnlyWhenThereIsAUser) {
  UserReset();
  EXPECT_EQ(OptionsSave(), 1);
  EXPECT_FALSE(log_.HasText("<ERROR>")) << log_.Text();

  // From here on a save has two files to write. Each is tried on its own, and the result is 1 only
  // if both succeed.
  UserNew("Ann", "Lee");
  const std::string user_file = UserGetFileName(nullptr, nullptr);
  std::filesystem::create_directories(user_file);  // a folder in place of the file
  // The earlier save left a profile here. Without removing it, the size check below could not tell
  // whether the failed save wrote the profile.
  std::filesystem::remove(path_);
  EXPECT_EQ(OptionsSave(), 0);
  EXPECT_TRUE(log_.Has("UserSave", "Problem saving user to file " + user_file)) << log_.Text();
  EXPECT_EQ(ReadFile(path_).size(), static_cast<size_t>(OPTIONS_RECORD_SIZE));
  // With the folder gone the same save succeeds, which shows that the failure left nothing behind
  // that blocks the next try.
  std::filesystem::remove_all(user_file);
  EXPECT_EQ(OptionsSave(), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(user_file));
  std::filesystem::remove(user_file);
  // SetUp does not reset the user, so one left here would make the saves of later tests write a
  // user's file as well.
  UserReset();
}

}  // namespace
