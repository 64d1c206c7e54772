/*
 * Checks the preferences, desktop and documents folder functions and the directory listing against
 * real temporary folders, comparing return values, the disk and the log. The fixtures steer the
 * code through process-wide environment variables, so a test that changes HOME or XDG_CONFIG_HOME
 * sets it back at its end. Listing also keeps its state between calls: open a folder, prepare,
 * fetch names until an empty one, clean up, then close. Refused input is expected to give a
 * fallback value and a log line under the name of the function that refused it.
 */
#include "core/com_pref.h"

#include "core/com_debug.h"
#include "tests/core/log_capture.h"
#include "tests/core/open_descriptors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The temporary stream is destroyed at the end of the statement, so the one-byte file is closed
// and on disk when the function returns.
void Touch(const std::string& path) { std::ofstream(path) << "x"; }

// A missing path makes stat fail and counts as false, so the same helper can prove that a folder
// was not created.
bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Drops the file type bits so the result compares directly with 0700. The path has to exist, which
// the callers check with IsFolder first.
mode_t Mode(const std::string& path) {
  struct stat st;
  stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// Points the preferences folder at a fresh data home for one test.
class PrefFolder : public testing::Test {
 protected:
  // "/share" is only added to the text and not created, so the first folder call has to make the
  // data home as well as the two folders below it.
  void SetUp() override {
    data_home = TestMakeTempDir("datahome") + "/share";
    setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    main_folder = data_home + "/Tollbrook/Quillmere";
  }
  // The environment outlives the test, so the variable is pointed at a folder under the test home
  // again instead of this test's temporary one.
  void TearDown() override {
    setenv("XDG_DATA_HOME", (TestHomeDir() + "/data").c_str(), 1);
    DebugSetLogFilename(nullptr, 0);
  }
  std::string data_home, main_folder;
};

TEST_F(PrefFolder, SetupCreatesMakerAndProductFoldersAndMovesTheLog) {
  // With 1 as the second argument the log moves into the main folder. The third argument names it
  // without an extension: "LogFileFull" becomes LogFileFull.txt.
  std::string got = PrefFolderSetup("Quillmere", 1, "LogFileFull");
  EXPECT_EQ(got, main_folder);
  EXPECT_TRUE(IsFolder(data_home + "/Tollbrook"));
  EXPECT_TRUE(IsFolder(main_folder));
  // 0700 leaves access to the owner alone. The maker folder is checked too, since it is created on
  // the way to the product folder.
  EXPECT_EQ(Mode(data_home + "/Tollbrook"), 0700u);
  EXPECT_EQ(Mode(main_folder), 0700u);
  EXPECT_EQ(std::string(DebugGetLogFilename()), main_folder + "/LogFileFull.txt");
  // The reported log name alone would not prove that lines go there, so one line is written and
  // read back from the file.
  DebugInfo("%s", "first line in the new log");
  std::ifstream log(main_folder + "/LogFileFull.txt");
  // The empty braces build a default iterator, which marks the end of the stream, so the whole
  // file is read.
  std::string text((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(text.find("first line in the new log"), std::string::npos);

  // A null log name selects the default "LogFile". This second setup also runs over folders that
  // already exist.
  PrefFolderSetup("Quillmere", 1, nullptr);
  EXPECT_EQ(std::string(DebugGetLogFilename()), main_folder + "/LogFile.txt");
}

TEST_F(PrefFolder, SubFoldersAreMadeOnDemand) {
  PrefFolderSetup("Quillmere", 0, nullptr);
  std::string users = PrefFolderGetSubFolder("Users");
  EXPECT_EQ(users, main_folder + "/Users");
  EXPECT_TRUE(IsFolder(users));
  EXPECT_EQ(Mode(users), 0700u);
  // A space inside a name is allowed, unlike the separators and leading dots refused further down.
  EXPECT_EQ(std::string(PrefFolderGetSubFolder("Saved Games")), main_folder + "/Saved Games");
  EXPECT_EQ(std::string(PrefFolderGetSubFolder("Users")), users);  // already there
}

// The data home is a path and keeps its bytes; a folder name of the program
// (Windows-1252) is converted as it joins the path.
TEST_F(PrefFolder, PathsKeepTheirBytesAndNamesAreConvertedAsTheyJoin) {
  // The two bytes C3 A9 are already UTF-8 and must come through unchanged. Converting them from
  // Windows-1252 would turn them into C3 83 C2 A9 and lead to another folder.
  data_home = TestMakeTempDir("home-jos\xC3\xA9") + "/share";
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  main_folder = data_home + "/Tollbrook/Quillmere";
  EXPECT_EQ(std::string(PrefFolderSetup("Quillmere", 1, "LogFileFull")), main_folder);
  EXPECT_EQ(std::string(DebugGetLogFilename()), main_folder + "/LogFileFull.txt");
  // The single byte E9 becomes C3 A9 in the path. The literal is split because a hex escape takes
  // every hex digit that follows, and the "e" of "es" is one.
  std::string saved = PrefFolderGetSubFolder("Parties sauv\xE9" "es");
  EXPECT_EQ(saved, main_folder + "/Parties sauv\xC3\xA9" "es");
  EXPECT_TRUE(IsFolder(saved));
}

TEST_F(PrefFolder, SubFolderNameLimits) {
  PrefFolderSetup("Quillmere", 0, nullptr);
  LogCapture log;
  // These lengths sit on both sides of the limit: 127 characters still make a folder, while 128
  // are refused and give the main folder, so the caller keeps a usable path.
  std::string n127(127, 'a'), n128(128, 'b');
  EXPECT_EQ(std::string(PrefFolderGetSubFolder(n127.c_str())), main_folder + "/" + n127);
  // This has to come before the call with 128 characters, because the captured log keeps growing
  // and would then hold the message.
  EXPECT_FALSE(log.HasText("Invalid sub folder name"));
  EXPECT_EQ(std::string(PrefFolderGetSubFolder(n128.c_str())), main_folder);
  EXPECT_TRUE(log.Has("PrefFolderGetSubFolder", "Invalid sub folder name"));
  EXPECT_EQ(std::string(PrefFolderGetSubFolder("")), main_folder);
}

TEST_F(PrefFolder, NamesFromOutsideCannotLeaveTheFolder) {
  PrefFolderSetup("Quillmere", 0, nullptr);
  LogCapture log;
  // Covers parent and current folder names, separators, an absolute path, a leading dot and a
  // control character. Each gives the main folder instead of a path built from the name.
  for (const char* name : {"../escape", "..", ".", "a/b", "/tmp", ".hidden", "bad\x01"}) {
    EXPECT_EQ(std::string(PrefFolderGetSubFolder(name)), main_folder) << name;
  }
  // One message for each of the seven names shows that none was turned down silently.
  EXPECT_EQ(log.Count("Invalid sub folder name"), 7);
  // An accepted "../escape" would have appeared here, beside the main folder rather than inside
  // it.
  EXPECT_FALSE(IsFolder(data_home + "/Tollbrook/escape"));
  EXPECT_FALSE(IsFolder(main_folder + "/a"));

  const std::string too_long(128, 'q');
  for (const char* name : {"../Elsewhere", "", too_long.c_str()}) {
    // A valid setup comes first in each round, so the "." below shows that a refused name also
    // forgets the folder that was set before.
    PrefFolderSetup("Quillmere", 0, nullptr);
    PrefFolderSetup(name, 0, nullptr);
    EXPECT_EQ(std::string(PrefFolderGetMainFolder()), ".") << name;
  }
  // Count takes plain text without a function argument, so the "( function )" part is written out
  // here to leave out similar messages from other functions.
  EXPECT_EQ(log.Count("( PrefFolderSetup )    Invalid folder name"), 3);
  EXPECT_TRUE(log.Has("PrefFolderGetMainFolder", "Folder name is empty"));
  EXPECT_FALSE(IsFolder(data_home + "/Elsewhere"));
  EXPECT_FALSE(IsFolder(data_home + "/Tollbrook/" + too_long));
}

TEST_F(PrefFolder, AFileInTheWayGivesTheMainFolder) {
  PrefFolderSetup("Quillmere", 0, nullptr);
  // A regular file already holds the name, so the folder cannot be created. The caller gets the
  // main folder and the log names the full path that failed.
  Touch(main_folder + "/Users");
  LogCapture log;
  EXPECT_EQ(std::string(PrefFolderGetSubFolder("Users")), main_folder);
  EXPECT_TRUE(log.Has("PrefFolderGetSubFolder", "Could not create directory <" + main_folder + "/Users>"));
}

TEST_F(PrefFolder, UnusableDataHomeFallsBackToTheWorkingFolder) {
  // A regular file where the data home should be fails for every user.
  std::string file = TestMakeTempDir("blocked") + "/file";
  Touch(file);
  // No folder can be made beneath a regular file, so setup ends with ".", the working folder.
  setenv("XDG_DATA_HOME", file.c_str(), 1);
  LogCapture log;
  EXPECT_EQ(std::string(PrefFolderSetup("Quillmere", 0, nullptr)), ".");
  EXPECT_TRUE(log.Has("PrefFolderGetMainFolder", "Could not create/get directory"));

  // Setup is not called again. The message expected below contains the new path, which shows that
  // the main folder is worked out from the environment at the time of the call.
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  // The data home must exist before Touch, because opening an output stream does not create
  // missing folders.
  mkdir(data_home.c_str(), 0700);
  Touch(data_home + "/Tollbrook");  // a file where the maker folder belongs
  EXPECT_EQ(std::string(PrefFolderGetMainFolder()), ".");
  EXPECT_TRUE(log.Has("ComMacMiscGetPreferencesSubSubFolder",
                      "Could not create main directory <" + data_home + "/Tollbrook>"));
}

TEST_F(PrefFolder, SubSubFolderFlags) {
  char buffer[1024];
  LogCapture log;
  // The last two arguments say whether to create the main folder and the sub folder. With 0 and 0
  // the missing main folder ends the call.
  EXPECT_EQ(ComMacMiscGetPreferencesSubSubFolder("Tollbrook", "Other", buffer, sizeof buffer, 0, 0), 0);
  EXPECT_TRUE(log.Has("ComMacMiscGetPreferencesSubSubFolder",
                      "Main directory does not exist <" + data_home + "/Tollbrook>"));
  // Now the main folder is created, so the failure moves on to the sub folder. The calls build on
  // each other and depend on this order.
  EXPECT_EQ(ComMacMiscGetPreferencesSubSubFolder("Tollbrook", "Other", buffer, sizeof buffer, 1, 0), 0);
  EXPECT_TRUE(log.Has("ComMacMiscGetPreferencesSubSubFolder",
                      "Sub directory does not exist <" + data_home + "/Tollbrook/Other>"));
  EXPECT_EQ(ComMacMiscGetPreferencesSubSubFolder("Tollbrook", "Other", buffer, sizeof buffer, 1, 1), 1);
  EXPECT_EQ(std::string(buffer), data_home + "/Tollbrook/Other");
  // Eight bytes cannot hold the path, so the call returns 0 even though both folders exist by now.
  char small[8];
  EXPECT_EQ(ComMacMiscGetPreferencesSubSubFolder("Tollbrook", "Other", small, sizeof small, 1, 1), 0);
  // This variant takes no names and gives the data home itself.
  EXPECT_EQ(ComMacMiscGetPreferencesFolder(buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), data_home);
}

TEST_F(PrefFolder, DesktopFromUserDirsElseHome) {
  std::string home = TestMakeTempDir("home");
  // Kept as a copy, since the pointer from getenv may not survive the setenv below. HOME has to be
  // set when the test starts.
  std::string saved_home = getenv("HOME");
  setenv("HOME", home.c_str(), 1);
  // Keeps the lookup inside the temporary home, so the user-dirs.dirs of the real user cannot
  // affect the result.
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  char buffer[1024];
  EXPECT_EQ(ComMacMiscGetDesktopDirectory(buffer, sizeof buffer), 1);
  // With neither a settings file nor a Desktop folder, the home folder itself is the answer.
  EXPECT_EQ(std::string(buffer), home);
  mkdir((home + "/Desktop").c_str(), 0700);
  EXPECT_EQ(ComMacMiscGetDesktopDirectory(buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), home + "/Desktop");
  mkdir((home + "/.config").c_str(), 0700);
  mkdir((home + "/Schreibtisch").c_str(), 0700);
  // Desktop and Schreibtisch both exist by now, so the result shows that the file wins over the
  // default name. It also shows that the comment line is passed over and $HOME is expanded.
  std::ofstream(home + "/.config/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
  EXPECT_EQ(ComMacMiscGetDesktopDirectory(buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), home + "/Schreibtisch");
  // The file has no entry for documents and there is no Documents folder, so this falls back to
  // the home folder.
  EXPECT_EQ(ComMacMiscGetDocumentsDirectory(buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), home);
  setenv("HOME", saved_home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
}

TEST_F(PrefFolder, DocumentsSubFolders) {
  std::string home = TestMakeTempDir("docshome");
  std::string saved_home = getenv("HOME");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  mkdir((home + "/Documents").c_str(), 0700);
  LogCapture log;
  EXPECT_EQ(std::string(PrefFolderGetMyDocsFolder()), home + "/Documents");
  EXPECT_EQ(std::string(PrefFolderGetMyDocsSubFolder("Boards")), home + "/Documents/Boards");
  EXPECT_TRUE(IsFolder(home + "/Documents/Boards"));
  // Both levels are missing beforehand and are created by one call.
  EXPECT_EQ(std::string(PrefFolderGetMyDocsSubSubFolder("Quillmere", "Exports")), home + "/Documents/Quillmere/Exports");
  EXPECT_TRUE(IsFolder(home + "/Documents/Quillmere/Exports"));
  // A refused second name still gives the first sub folder, which is valid.
  EXPECT_EQ(std::string(PrefFolderGetMyDocsSubSubFolder("Quillmere", "..")), home + "/Documents/Quillmere");
  EXPECT_TRUE(log.Has("PrefFolderGetMyDocsSubSubFolder", "Invalid sub sub folder name"));
  Touch(home + "/Documents/Quillmere/Blocked");
  // When creation fails, the fallback is Documents itself and not Documents/Quillmere, unlike the
  // refused name above.
  EXPECT_EQ(std::string(PrefFolderGetMyDocsSubSubFolder("Quillmere", "Blocked")), home + "/Documents");
  EXPECT_TRUE(log.Has("PrefFolderGetMyDocsSubSubFolder",
                      "Could not create directory <" + home + "/Documents/Quillmere/Blocked>"));
  // This home has no Desktop folder, so the desktop is the home folder, and that is what a refused
  // name gives.
  EXPECT_EQ(std::string(PrefFolderGetDesktopSubFolder("x/y")), home);
  EXPECT_TRUE(log.Has("PrefFolderGetDesktopSubFolder", "Invalid sub folder name"));
  setenv("HOME", saved_home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
}

// Directory listing.
class DirList : public testing::Test {
 protected:
  void SetUp() override { dir = TestMakeTempDir("list"); }
  // Also runs after tests that closed the folder themselves. It keeps an open folder from reaching
  // the next test, and StatesAndPathsAreChecked relies on starting with none.
  void TearDown() override { DirListCloseDir(); }
  // Runs one complete listing of a folder the caller has already opened, and leaves it open so
  // that it can be listed again.
  std::vector<std::string> ListAll() {
    std::vector<std::string> names;
    EXPECT_EQ(DirListPrepareToGetFilenamesInDir(), 1);
    for (std::string n = DirListGetNextFilenameInDir(); !n.empty(); n = DirListGetNextFilenameInDir())
      names.push_back(n);
    EXPECT_EQ(DirListCleanupAfterGettingFilenamesInDir(), 1);
    // The system gives directory entries in no fixed order, so they are sorted before comparison.
    // std::string compares bytes as unsigned, which puts a name starting with 0x80 after the ASCII
    // ones.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string dir;
};

// The filter is a plain function without a context argument, so it leaves the indexes it saw in
// this global. A test clears it before use.
std::vector<int> filter_indexes;
// Returns nonzero to accept a name. Only accepted names record their index.
char UsrOnly(int index, char* name, char* folder) {
  EXPECT_NE(folder, nullptr);
  size_t len = strlen(name);
  // The length test comes first so that name + len - 4 cannot point before the start of a name
  // shorter than four characters.
  if (len < 4 || strcmp(name + len - 4, ".usr") != 0) return 0;
  filter_indexes.push_back(index);
  return 1;
}

TEST_F(DirList, EmptyFolderEndsAtOnce) {
  ASSERT_EQ(DirListOpenDir(dir.c_str(), nullptr), 1);
  ASSERT_EQ(DirListPrepareToGetFilenamesInDir(), 1);
  EXPECT_STREQ(DirListGetNextFilenameInDir(), "");
  EXPECT_STREQ(DirListGetNextFilenameInDir(), "");  // again until the cleanup
  EXPECT_EQ(DirListCleanupAfterGettingFilenamesInDir(), 1);
  EXPECT_EQ(DirListCountMatchedFilesInDir(), 0);
}

TEST_F(DirList, FilterSeesTheCountOfAcceptedNames) {
  // Taken before the first listing, so that the comparison at the end covers all the listings in
  // between.
  const int open_before = OpenDescriptors();
  for (const char* n : {"a.usr", "b.txt", "c.usr", "d.dat", "e.usr"}) Touch(dir + "/" + n);
  mkdir((dir + "/sub").c_str(), 0700);
  ASSERT_EQ(DirListOpenDir(dir.c_str(), nullptr), 1);
  // Without a filter, folders are listed along with files, but the entries "." and ".." are left
  // out.
  EXPECT_EQ(ListAll(), (std::vector<std::string>{"a.usr", "b.txt", "c.usr", "d.dat", "e.usr", "sub"}));
  DirListCloseDir();

  filter_indexes.clear();
  ASSERT_EQ(DirListOpenDir(dir.c_str(), UsrOnly), 1);
  EXPECT_EQ(ListAll(), (std::vector<std::string>{"a.usr", "c.usr", "e.usr"}));
  // The index counts names accepted so far, not entries read: b.txt and d.dat do not advance it,
  // wherever they turn up. This is checked before the second listing, which runs the filter again
  // and adds more indexes.
  EXPECT_EQ(filter_indexes, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(DirListCountMatchedFilesInDir(), 3);
  EXPECT_EQ(ListAll().size(), 3u);  // a second listing of the same folder
  DirListCloseDir();
  EXPECT_EQ(OpenDescriptors(), open_before);  // every listing closed its folder
}

TEST_F(DirList, StatesAndPathsAreChecked) {
  LogCapture log;
  EXPECT_EQ(DirListPrepareToGetFilenamesInDir(), 0);
  EXPECT_TRUE(log.Has("DirListPrepareToGetFilenamesInDir", "Directory not opened - call DirListOpenDir() first."));
  EXPECT_STREQ(DirListGetNextFilenameInDir(), "");
  EXPECT_TRUE(log.Has("DirListGetNextFilenameInDir", "Call DirListPrepareToGetFilenamesInDir() first."));
  EXPECT_EQ(DirListCleanupAfterGettingFilenamesInDir(), 0);
  EXPECT_TRUE(log.Has("DirListCleanupAfterGettingFilenamesInDir", "Not getting files in dir"));
  EXPECT_STREQ(DirListGetFilenameWithPath("x"), "");
  EXPECT_TRUE(log.Has("DirListGetFilenameWithPath", "Not setup"));

  // 1025 characters in all. The message is about the path itself and not about a missing
  // directory.
  std::string long_path = "/" + std::string(1024, 'p');
  EXPECT_EQ(DirListOpenDir(long_path.c_str(), nullptr), 0);
  EXPECT_TRUE(log.Has("DirListOpenDir", "Invalid Path Passed In"));
  EXPECT_EQ(DirListOpenDir("", nullptr), 0);
  EXPECT_EQ(DirListOpenDir((dir + "/missing").c_str(), nullptr), 0);
  EXPECT_TRUE(log.Has("DirListOpenDir", "Directory does not exist"));
  Touch(dir + "/file");
  // The path exists but is a regular file, so it cannot be opened for listing.
  EXPECT_EQ(DirListOpenDir((dir + "/file").c_str(), nullptr), 0);

  ASSERT_EQ(DirListOpenDir(dir.c_str(), nullptr), 1);
  ASSERT_EQ(DirListPrepareToGetFilenamesInDir(), 1);
  // A second prepare is refused while a listing is running, and so is the count below, which
  // returns 0.
  EXPECT_EQ(DirListPrepareToGetFilenamesInDir(), 0);
  EXPECT_TRUE(log.Has("DirListPrepareToGetFilenamesInDir", "Error - get filenames in progress"));
  EXPECT_EQ(DirListCountMatchedFilesInDir(), 0);
  EXPECT_TRUE(log.Has("DirListCountMatchedFilesInDir", "Error - get filenames in progress"));
  // Opening again while listing forgets (and closes) the old listing.
  EXPECT_EQ(DirListOpenDir(dir.c_str(), nullptr), 1);
  EXPECT_EQ(ListAll(), std::vector<std::string>{"file"});
}

// Names on disk are UTF-8; the game sees them in Windows-1252, and a name it
// joins to the folder comes back to the same file. A name with no
// Windows-1252 form (or not UTF-8 at all) is skipped.
TEST_F(DirList, NamesReachTheGameInWindows1252AndLeadBackToTheirFiles) {
  // C3 A9 maps to E9 and E2 82 AC to 80. E6 97 A5 is valid UTF-8 without a Windows-1252 form, and
  // in the fourth name E9 starts a UTF-8 sequence that the dot breaks off.
  for (const char* n : {"Ren\xC3\xA9" "e.usr", "\xE2\x82\xAC.rep", "\xE6\x97\xA5.usr", "latin\xE9.usr", "plain.usr"})
    Touch(dir + "/" + n);
  ASSERT_EQ(DirListOpenDir(dir.c_str(), nullptr), 1);
  EXPECT_EQ(ListAll(), (std::vector<std::string>{"Ren\xE9" "e.usr", "plain.usr", "\x80.rep"}));
  // The count leaves out the same two names as the listing: five files, three of them usable.
  EXPECT_EQ(DirListCountMatchedFilesInDir(), 3);
  std::string path = DirListGetFilenameWithPath("Ren\xE9" "e.usr");
  EXPECT_EQ(path, dir + "/Ren\xC3\xA9" "e.usr");
  EXPECT_TRUE(IsFile(path));
  EXPECT_EQ(std::string(DirListGetFilenameWithPath("\x80.rep")), dir + "/\xE2\x82\xAC.rep");
  LogCapture log;
  // Byte 81 has no character in Windows-1252, so no name on disk can match it and the result is
  // empty.
  EXPECT_STREQ(DirListGetFilenameWithPath("bad\x81.usr"), "");
  EXPECT_TRUE(log.Has("DirListGetFilenameWithPath", "Invalid filename <bad\x81.usr>"));
}

TEST_F(DirList, JoinedPathStaysInTheFolder) {
  LogCapture log;
  ASSERT_EQ(DirListOpenDir(dir.c_str(), nullptr), 1);
  EXPECT_EQ(std::string(DirListGetFilenameWithPath("a.usr")), dir + "/a.usr");
  EXPECT_STREQ(DirListGetFilenameWithPath(""), "");
  EXPECT_TRUE(log.Has("DirListGetFilenameWithPath", "No filename"));
  for (const char* name : {"..", ".", "../x", "a/b", "/etc/passwd"}) EXPECT_STREQ(DirListGetFilenameWithPath(name), "") << name;
  std::string too_long(2000, 'n');  // would be cut into the name of another file
  EXPECT_STREQ(DirListGetFilenameWithPath(too_long.c_str()), "");
  // Compares only the first 100 characters of the name, so the check does not depend on how much
  // of it the log line keeps.
  EXPECT_TRUE(log.Has("DirListGetFilenameWithPath", "Filename too long <" + too_long.substr(0, 100)));
}

}  // namespace
