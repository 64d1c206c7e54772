// Users and user files in a temporary preferences folder: file names and
// their parsing, refused names, create, save (also one cut short), load and
// delete, the checks a loaded file must pass, the sanitising of a loaded
// record, and duplicate names that differ only in case.
#include "game/user.h"

#include "core/com_pref.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "tests/core/log_capture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that can't be opened yields an empty vector, just as an empty file does, so a comparison
// with non-empty bytes also proves the file exists. Binary mode keeps the bytes exactly as they
// lie on disk.
std::vector<char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. A size of 0 leaves an empty file, which the "empty" load case
// relies on. The stream closes on return, so the code under test sees the bytes at once. Write
// errors are not reported here.
void WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Every test works on the global options record and on one folder on disk, so the fixture has to
// bring both back to a known state each time.
class Users : public testing::Test {
 protected:
  void SetUp() override {
    // The preferences folder must be set up first, since the Users path is then asked for from it.
    PrefFolderSetup("Quillmere", 0, nullptr);
    users_ = PrefFolderGetSubFolder("Users");
    // Files left by an earlier test would upset the checks that list the folder or expect it to be
    // empty.
    fs::remove_all(users_);
    fs::create_directories(users_);
    UserReset();
    options = {};  // the defaults leave some bytes as they were
    OptionsSetDefaults(2);
  }
  void TearDown() override { UserReset(); }
  // A user "Ann Lee" saved with a few values of her own.
  void SaveAnn() {
    // UserNew fills the record from the defaults, so the values must be set after it. It leaves
    // board_type at 0, so a 7 seen after a load must have come from the file. ASSERT_EQ ends only
    // this helper when it fails; the calling test goes on.
    UserNew("Ann", "Lee");
    options.board_type = 7;
    options.singles.wins1 = 4;
    ASSERT_EQ(UserSave(), 1);
  }
  std::string Path(const std::string& name) { return users_ + "/" + name; }
  std::string users_;
};

TEST_F(Users, FileNamesParseIntoFirstAndLastNames) {
  // The lengths lie around the limits. A first name alone may have 14 bytes but not 15, while on
  // either side of a "#" 15 bytes pass and 16 do not, 15 being what a 16-byte buffer holds with
  // its terminator. Only the first "#" separates, so "Ann#Lee#X" gives the last name "Lee#X".
  const std::string fourteen(14, 'a'), fifteen(15, 'b'), sixteen(16, 'c');
  const struct {
    std::string name;
    bool ok;
    std::string first, last;
  } cases[] = {
      {"Ann.usr", true, "Ann", ""},
      {"Ann#Lee.usr", true, "Ann", "Lee"},
      {"Ann#Lee#X.usr", true, "Ann", "Lee#X"},
      {"#.usr", true, "", ""},
      {fourteen + ".usr", true, fourteen, ""},
      {fifteen + ".usr", false, "", ""},
      {fifteen + "#" + fifteen + ".usr", true, fifteen, fifteen},
      {sixteen + "#x.usr", false, "", ""},
      {"x#" + sixteen + ".usr", false, "", ""},
      {"Ann.USR", false, "", ""},
      {"Ann.usrx", false, "", ""},
      {"usr", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    // The "?" shows that an empty name was really written: "Ann.usr" must turn last from "?" into
    // "". After a refusal the buffers are not checked.
    char first[16] = "?", last[16] = "?";
    // A length of 0 means the whole text up to its terminator.
    EXPECT_EQ(UserExtractFirstAndLastNameFromFilename(c.name.c_str(), 0, first, last), c.ok ? 1 : 0) << c.name;
    if (c.ok) {
      EXPECT_EQ(first, c.first) << c.name;
      EXPECT_EQ(last, c.last) << c.name;
    }
  }
  char first[16], last[16];
  // A length shorter than the text takes only that much of it.
  EXPECT_EQ(UserExtractFirstAndLastNameFromFilename("Bo.usrAnn", 6, first, last), 1);
  // The first 6 bytes of "Bo.usrAnn" are "Bo.usr"; taken whole, the text would not end in ".usr".
  EXPECT_STREQ(first, "Bo");
  EXPECT_EQ(UserExtractFirstAndLastNameFromFilename(nullptr, 0, first, last), 0);
  EXPECT_EQ(UserExtractFirstAndLastNameFromFilename("Ann.usr", 0, nullptr, last), 0);
}

TEST_F(Users, FileNamesLieInTheUsersFolderInUtf8) {
  EXPECT_EQ(std::string(UserGetFileName("Ann", nullptr)), Path("Ann.usr"));
  EXPECT_EQ(std::string(UserGetFileName("Ann", "")), Path("Ann.usr"));
  EXPECT_EQ(std::string(UserGetFileName("Ann", "Lee")), Path("Ann#Lee.usr"));
  char out[1024];
  // The result is the caller's own buffer. Names are held in Windows-1252, one byte a letter, and
  // each such letter becomes two bytes of UTF-8 in the path: EB turns into C3 AB, and FC into C3
  // BC.
  EXPECT_EQ(UserGetFilenameFromFirstAndLastNames("Zo\xEB", "M\xFCller", out), out);
  EXPECT_EQ(std::string(out), Path("Zo\xC3\xAB#M\xC3\xBCller.usr"));
  // The current user's names, and the league file beside the profile file.
  snprintf(options.user.first_name, sizeof options.user.first_name, "Ann");
  snprintf(options.user.last_name, sizeof options.user.last_name, "Lee");
  EXPECT_EQ(std::string(UserGetFileName(nullptr, nullptr)), Path("Ann#Lee.usr"));
  EXPECT_EQ(std::string(UserGetLeagueFileName()), Path("Ann#Lee_League.dat"));
  // With a null first name both names come from the current user, and the last name passed in is
  // ignored. An empty last name drops the "#" as well.
  options.user.last_name[0] = 0;
  EXPECT_EQ(std::string(UserGetFileName(nullptr, "ignored")), Path("Ann.usr"));
  EXPECT_EQ(std::string(UserGetLeagueFileName()), Path("Ann_League.dat"));
}

TEST_F(Users, NamesThatCouldLeaveTheFolderNameNoFile) {
  const struct {
    const char* first;
    const char* last;
  } cases[] = {{"..", nullptr},     {".", nullptr},        {"../x", nullptr},  {"a/b", nullptr},
               {"Ann", "../../x"},  {"Ann", "a/b"},         {"Ann#", "Lee"},    {".hidden", nullptr},
               {"tab\there", ""},   {"Ann", "x\ny"},        {"bad\x81", ""},    {"fifteen_letters", "x"},
               {"Ann", "fifteen_letters"}, {"", "Lee"}};
  // Each name must be refused in the same way by the check, the path builder, the load and the
  // delete. "Ann#" is refused because "#" ends the first name in a file name: "Ann##Lee.usr" would
  // parse back as "Ann" and "#Lee". Byte 81 has no character in Windows-1252. A first name of 15
  // bytes is too long here even with a last name, though the file name parser takes one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(UserIsNameValid(c.first, c.last), 0);
    EXPECT_STREQ(UserGetFileName(c.first, c.last), "");
    LogCapture log;
    char reason[512] = "";
    EXPECT_EQ(UserLoad(c.first, c.last, reason), 0);
    EXPECT_STREQ(reason, "Invalid User Name");
    EXPECT_TRUE(log.Has("UserLoad", "Invalid name"));
    EXPECT_EQ(UserRemove(c.first, c.last), 0);
  }
  // A current user with such a name cannot be saved anywhere.
  UserNew("a/b", "");
  LogCapture log;
  // UserNew took the name without complaint, as the logged message shows: it is about the name,
  // not about a missing user. So the save is what keeps such a name off the disk.
  EXPECT_EQ(UserSave(), 0);
  EXPECT_TRUE(log.Has("UserSave", "Invalid user name <a/b>"));
  EXPECT_TRUE(fs::is_empty(users_));
  EXPECT_FALSE(fs::exists(users_ + "/a"));
  // Fourteen bytes, "#" in a last name and Windows-1252 letters are fine.
  EXPECT_EQ(UserIsNameValid("fourteen_chars", "Lee#X"), 1);
  EXPECT_EQ(UserIsNameValid("Zo\xEB", nullptr), 1);
}

TEST_F(Users, ANewUserKeepsTheMachineAndDisplayBlocks) {
  // These values mark the two blocks that must survive, while board_type and wins2 mark the part
  // that must not.
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "Bob");
  options.agreement_pending = 0;
  options.screen_width = 1280;
  options.windowed = 1;
  options.board_type = 4;
  options.singles.wins2 = 9;
  const uint8_t* record = reinterpret_cast<const uint8_t*>(&options);
  // The blocks are bytes 8 to 103 and 1586040 to 1586135 of the record, 96 bytes each. The offsets
  // are fixed numbers, so a change to the record's layout must be carried over here. The bytes are
  // copied now because record points into the live options, which UserNew overwrites.
  std::vector<uint8_t> machine(record + 8, record + 104), display(record + 1586040, record + 1586136);

  // Without a first name no user is made, whatever the last name.
  UserNew(nullptr, "x");
  UserNew("", "x");
  EXPECT_EQ(UserIsSet(), 0);

  UserNew("Ann", nullptr);
  EXPECT_EQ(UserIsSet(), 1);
  EXPECT_EQ(std::vector<uint8_t>(record + 8, record + 104), machine);
  EXPECT_EQ(std::vector<uint8_t>(record + 1586040, record + 1586136), display);
  EXPECT_EQ(options.board_type, 0);  // everything else from the defaults
  EXPECT_EQ(options.singles.wins2, 0);
  EXPECT_STREQ(options.user.first_name, "Ann");
  EXPECT_STREQ(options.user.last_name, "");
  EXPECT_STREQ(options.user.country, "Unset");
  // The multiplayer details get their own copy of the names.
  EXPECT_STREQ(options.mp_details.first_name, "Ann");
  EXPECT_STREQ(options.mp_details.last_name, "");
  EXPECT_GE(options.user.user_id, 0);
  EXPECT_LT(options.user.user_id, 65535);
}

TEST_F(Users, CreateSaveLoadAndDelete) {
  SaveAnn();
  ASSERT_EQ(fs::file_size(Path("Ann#Lee.usr")), static_cast<uintmax_t>(OPTIONS_RECORD_SIZE));
  EXPECT_EQ(ReadFile(Path("Ann#Lee.usr")).size(), static_cast<size_t>(OPTIONS_RECORD_SIZE));
  for (const auto& e : fs::directory_iterator(users_))  // no temporary file left beside it
    EXPECT_EQ(e.path().filename(), "Ann#Lee.usr");

  // Someone else in memory, then Ann back from her file.
  UserReset();
  // Bob's values replace Ann's in memory, so what is seen after the load can't be left over from
  // the save.
  UserNew("Bob", nullptr);
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "Bob");
  options.board_type = 2;
  options.music_spare = 0;
  // The record is over 1.5 million bytes long, so copies of it are kept on the heap rather than on
  // the stack.
  std::unique_ptr<_Options> file = std::make_unique<_Options>();
  std::vector<char> bytes = ReadFile(Path("Ann#Lee.usr"));
  // The size asserted above keeps this copy within the record.
  memcpy(file.get(), bytes.data(), bytes.size());
  // A 0 in the file makes the 60 seen after the load the work of the loader.
  file->music_spare = 0;
  WriteFile(Path("Ann#Lee.usr"), file.get(), sizeof *file);
  UserReset();

  // A load that succeeds must not write to the reason buffer.
  char reason[512] = "untouched";
  ASSERT_EQ(UserLoad("Ann", "Lee", reason), 1);
  EXPECT_STREQ(reason, "untouched");
  EXPECT_EQ(UserIsSet(), 1);
  EXPECT_STREQ(options.user.first_name, "Ann");
  EXPECT_EQ(options.board_type, 7);
  EXPECT_EQ(options.singles.wins1, 4u);
  EXPECT_EQ(options.music_spare, 60);                  // 0 becomes 60
  EXPECT_STREQ(options.last_user_first_name, "Bob");  // the machine's, not the file's
  // Turning a music_spare of 0 into 60 does not count as mending a damaged file, so no copy is
  // kept aside.
  EXPECT_FALSE(fs::exists(Path("Ann#Lee.usr.bad")));

  // Saving again replaces the file.
  options.board_type = 3;
  ASSERT_EQ(UserSave(), 1);
  // The vector from ReadFile lives until the end of the whole expression, so the pointer into it
  // is still good when board_type is read.
  EXPECT_EQ(reinterpret_cast<const _Options*>(ReadFile(Path("Ann#Lee.usr")).data())->board_type, 3);

  // Deleting leaves the league file.
  WriteFile(Path("Ann#Lee_League.dat"), "league", 6);
  EXPECT_EQ(UserRemove("Ann", "Lee"), 1);
  EXPECT_FALSE(fs::exists(Path("Ann#Lee.usr")));
  EXPECT_TRUE(fs::exists(Path("Ann#Lee_League.dat")));
  // A file that isn't there counts as deleted, so the result is 1; 0 here means that there was no
  // first name to go by.
  EXPECT_EQ(UserRemove("Ann", "Lee"), 1);  // already gone
  EXPECT_EQ(UserRemove(nullptr, "Lee"), 0);
  EXPECT_EQ(UserRemove("", nullptr), 0);
}

TEST_F(Users, SavingNeedsAUserWithAName) {
  LogCapture log;
  EXPECT_EQ(UserSave(), 0);
  EXPECT_TRUE(log.Has("UserSave", "User not set"));
  UserNew("Ann", nullptr);
  // The user still counts as set, so the save gets past its first check and must find the empty
  // name by a second one.
  options.user.first_name[0] = 0;
  EXPECT_EQ(UserSave(), 0);
  EXPECT_TRUE(log.Has("UserSave", "Empty User Name"));
  // A folder where the file should be: nothing replaces it.
  snprintf(options.user.first_name, sizeof options.user.first_name, "Dir");
  fs::create_directories(Path("Dir.usr"));
  EXPECT_EQ(UserSave(), 0);
  EXPECT_TRUE(fs::is_directory(Path("Dir.usr")));
  // Either message will do, as the save may fail while writing or while putting the file in place.
  EXPECT_TRUE(log.HasText("Problem saving user to file " + Path("Dir.usr")) ||
              log.HasText("Could not write to file " + Path("Dir.usr")));
}

// A write that the disk cuts short (the file-size limit) is a failure, and the
// file saved before stays whole, with no temporary file beside it.
TEST_F(Users, AWriteCutShortKeepsTheOldFile) {
  SaveAnn();
  const std::vector<char> before = ReadFile(Path("Ann#Lee.usr"));
  // Memory now differs from the file, so a save that touched the old file would show in the
  // comparison below.
  options.board_type = 2;
  LogCapture log;
  {
    // Half a record lets the write begin but not finish. The inner block ends the limit before the
    // checks that follow.
    TestFileSizeLimit limit(OPTIONS_RECORD_SIZE / 2);
    EXPECT_EQ(UserSave(), 0);
  }
  EXPECT_TRUE(log.Has("UserSave", "Problem saving user to file " + Path("Ann#Lee.usr"))) << log.Text();
  EXPECT_EQ(ReadFile(Path("Ann#Lee.usr")), before);
  for (const auto& e : fs::directory_iterator(users_)) EXPECT_EQ(e.path().filename(), "Ann#Lee.usr");
}

TEST_F(Users, FilesThatFailTheirChecksAreRefusedAndKeptAside) {
  SaveAnn();
  std::vector<char> good = ReadFile(Path("Ann#Lee.usr"));
  std::vector<char> old_version = good;
  const float two = 2.0f;
  // The version is a float in bytes 4 to 7 of the record.
  memcpy(old_version.data() + 4, &two, 4);
  std::vector<char> longer = good;
  longer.push_back(0);
  const std::string path = Path("Ann#Lee.usr");
  // Each case gets one check further or fails it differently. Eleven bytes include the version's
  // own four, yet are reported as an unreadable version. 5000 bytes pass the version check and
  // fail on size, as does a file a single byte too long. An empty function_line marks the case
  // whose log line is matched by its full text instead.
  const struct {
    std::vector<char> bytes;
    std::string function_line, reason;
  } cases[] = {
      {std::vector<char>(good.begin(), good.begin() + 11), "Could not read version <" + path + ">",
       "Corrupt file '" + path + "'"},
      {old_version, "", "Incompatible version (2.00) in file '" + path + "'."},
      {std::vector<char>(good.begin(), good.begin() + 5000), "Invalid file <" + path + ">",
       "Invalid file '" + path + "'"},
      {longer, "Invalid file <" + path + ">", "Invalid file '" + path + "'"},
  };
  // The league file and Bob's file are bystanders, compared after the loop to show that refusing
  // Ann's file leaves them alone.
  WriteFile(Path("Ann#Lee_League.dat"), "league", 6);
  WriteFile(Path("Bob.usr"), good.data(), good.size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // The copy from the case before must go, or it could pass for one made by this load.
    fs::remove(path + ".bad");
    WriteFile(path, c.bytes.data(), c.bytes.size());
    UserReset();
    OptionsSetDefaults(2);
    // A value that is neither the default 0 nor Ann's 7 would show both a reset and a partial
    // load.
    options.board_type = 1;
    std::unique_ptr<_Options> before = std::make_unique<_Options>(options);
    LogCapture log;
    char reason[512] = "";
    EXPECT_EQ(UserLoad("Ann", "Lee", reason), 0);
    EXPECT_EQ(reason, c.reason);
    if (!c.function_line.empty()) {
      EXPECT_TRUE(log.Has("UserLoad", c.function_line));
    } else {
      EXPECT_TRUE(log.HasText("UserLoad - Incompatible version (2.00) in file <" + path + ">"));
    }
    EXPECT_EQ(memcmp(before.get(), &options, sizeof options), 0);  // the record is unchanged
    EXPECT_EQ(UserIsSet(), 0);
    EXPECT_EQ(ReadFile(path + ".bad"), c.bytes);  // kept aside...
    EXPECT_EQ(ReadFile(path), c.bytes);           // ...and left in place for the user to decide
  }
  // Nothing else of the user's files is touched.
  EXPECT_EQ(ReadFile(Path("Ann#Lee_League.dat")), std::vector<char>({'l', 'e', 'a', 'g', 'u', 'e'}));
  EXPECT_EQ(ReadFile(Path("Bob.usr")), good);

  LogCapture log;
  char reason[512] = "";
  EXPECT_EQ(UserLoad("Nobody", nullptr, reason), 0);
  EXPECT_EQ(std::string(reason), "Problem opening file '" + Path("Nobody.usr") + "'");
  EXPECT_TRUE(log.Has("UserLoad", "Could not read from file " + Path("Nobody.usr")));
  // A null reason must be accepted on a failing load as well.
  EXPECT_EQ(UserLoad("Nobody", nullptr, nullptr), 0);  // no reason wanted
}

TEST_F(Users, OutOfRangeIndexesInAFileAreBroughtBackIntoRange) {
  SaveAnn();
  std::vector<char> bytes = ReadFile(Path("Ann#Lee.usr"));
  std::unique_ptr<_Options> file = std::make_unique<_Options>();
  memcpy(file.get(), bytes.data(), bytes.size());
  // Each field gets a value its own check must catch. The number of designs goes from 0 to 7, and
  // the current design, 250, is still beyond that and becomes 0.
  file->board_type = 77;
  file->current_camera = -5;
  file->num_board_designs = 0;
  file->current_board_design = 250;
  file->boards[3].grid_width = 40;
  file->user.holder_layout = 200;
  memset(file->user.country, 'x', sizeof file->user.country);  // no end
  WriteFile(Path("Ann#Lee.usr"), file.get(), sizeof *file);
  UserReset();
  LogCapture log;
  // Unlike a wrong size or version, fields out of range don't make the load fail: they are mended
  // in memory.
  ASSERT_EQ(UserLoad("Ann", "Lee", nullptr), 1);
  EXPECT_TRUE(log.HasText("out-of-range fields brought back into range"));
  EXPECT_EQ(options.board_type, 0);
  EXPECT_EQ(options.current_camera, 0);
  EXPECT_EQ(options.num_board_designs, 7);
  EXPECT_EQ(options.current_board_design, 0);
  EXPECT_EQ(options.boards[3].grid_width, 0);
  EXPECT_EQ(options.user.holder_layout, 0);
  // The text without an end is closed in its last byte, so it measures one less than the field.
  EXPECT_EQ(strnlen(options.user.country, sizeof options.user.country), sizeof options.user.country - 1);
  // The file as it was is kept aside, since the next save replaces it.
  EXPECT_EQ(ReadFile(Path("Ann#Lee.usr.bad")).size(), static_cast<size_t>(OPTIONS_RECORD_SIZE));
}

// What loading does to the Users folder, for a file taken as it was, one the
// pass mended and refused ones: the file itself never changes, a copy of it
// whole appears beside it exactly when it was not taken as it was, and no
// other file appears or changes.
TEST_F(Users, LoadingChangesNoFileAndKeepsAsideWhatItDidNotTakeAsItWas) {
  SaveAnn();
  const std::vector<char> good = ReadFile(Path("Ann#Lee.usr"));
  std::vector<char> mended = good, old_version = good;
  // 99 is out of range for board_type, so this copy has the right size and version but needs
  // mending.
  reinterpret_cast<_Options*>(mended.data())->board_type = 99;
  const float two = 2.0f;
  memcpy(old_version.data() + 4, &two, 4);
  const struct {
    const char* what;
    std::vector<char> bytes;
    char taken;
    bool kept_aside;
  } cases[] = {
      {"as it was", good, 1, false},
      {"mended", mended, 1, true},
      {"another version", old_version, 0, true},
      {"cut short", std::vector<char>(good.begin(), good.begin() + 100), 0, true},
      {"empty", {}, 0, true},
  };
  WriteFile(Path("Ann#Lee_League.dat"), "league", 6);
  WriteFile(Path("Bob.usr"), good.data(), good.size());
  // Takes the name and full contents of each file in the folder. Directory order is unspecified,
  // so the list is sorted to let two listings be compared.
  auto listing = [&] {
    std::vector<std::pair<std::string, std::vector<char>>> files;
    for (const auto& e : fs::directory_iterator(users_))
      files.emplace_back(e.path().filename().string(), ReadFile(e.path().string()));
    std::sort(files.begin(), files.end());
    return files;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Path("Ann#Lee.usr.bad"));
    WriteFile(Path("Ann#Lee.usr"), c.bytes.data(), c.bytes.size());
    // Taken once the case's file is written, so only the load itself can make a difference.
    auto before = listing();
    UserReset();
    EXPECT_EQ(UserLoad("Ann", "Lee", nullptr), c.taken);
    if (c.kept_aside) {
      // The expected folder is the earlier one plus the copy, sorted again since the new entry was
      // added at the end. One comparison then covers missing, extra and changed files.
      before.emplace_back("Ann#Lee.usr.bad", c.bytes);
      std::sort(before.begin(), before.end());
    }
    EXPECT_TRUE(listing() == before);
  }
}

TEST_F(Users, NamesThatDifferOnlyInCaseAreTheSameUser) {
  SaveAnn();
  // The second user has a letter outside ASCII, to test case folding on more than A to Z.
  UserNew("Zo\xEB", nullptr);
  ASSERT_EQ(UserSave(), 1);
  EXPECT_EQ(UserFileExists("Ann", "Lee"), 1);
  EXPECT_EQ(UserFileExists("aNN", "lee"), 1);
  EXPECT_EQ(UserFileExists("ZO\xCB", ""), 1);  // e with diaeresis, upper case
  // Both names must match: there is an "Ann Lee" but no "Ann" without a last name. A name that is
  // refused counts as not existing.
  EXPECT_EQ(UserFileExists("Ann", nullptr), 0);
  EXPECT_EQ(UserFileExists("Anne", "Lee"), 0);
  EXPECT_EQ(UserFileExists("a/b", nullptr), 0);
}

TEST_F(Users, PlayerNamesComeFromTheUser) {
  // The names are put straight into the record without UserNew, so no user is set; the player
  // names must come from the record's fields all the same.
  snprintf(options.user.first_name, sizeof options.user.first_name, "%s", "Seventeen_letters");
  snprintf(options.user.last_name, sizeof options.user.last_name, "%s", "Lee");
  UserSetPlayerNames(1);
  EXPECT_STREQ(player_first_name[1], "Seventeen_lett");  // cut to 14
  EXPECT_STREQ(player_last_name[1], "Lee");
}

}  // namespace
