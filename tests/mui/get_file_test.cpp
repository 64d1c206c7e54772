// The file browser over temporary folder trees: the rows in their sorted order
// with the name filter, going into folders and up, the panel's size, folders
// that cannot be listed or entered, choosing, previewing and cancelling, and
// paths too long to hold.
#include "mui/get_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "core/com_misc_utils.h"
#include "mui/mui_panel.h"
#include "tests/mui/mui_fixture.h"
#include "tests/support/test_support.h"

namespace {

using Seq = std::vector<std::string>;

std::vector<int> finished, folder_changes;

class GetFileTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
    GetFileExit();
    finished.clear();
    folder_changes.clear();
    GetFileSetFinishCB([](char r) { finished.push_back(r); });
    GetFileSetNewDirOrDriveSelectedCB([](char r) { folder_changes.push_back(r); });
    GetFileSetFileExtensionsToSearchFor("jpg", "bmp", "tga");
    root_ = TestMakeTempDir("browse");
  }
  void TearDown() override {
    GetFileExit();
    MuiTest::TearDown();
  }

  static void File(const std::string& path) { TestWriteFile(path, "x"); }
  static void Folder(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path; }
  // A folder of pictures, other files, folders, a bundle, a pipe and links.
  void MakeTree() {
    for (const char* name : {"a.JPG", "b.jpeg", "c.tga", "notes.txt", "z.bmp", "Caf\xC3\xA9.bmp", "\xE2\x98\x83.jpg"})
      File(root_ + "/" + name);
    for (const char* name : {"Pics", "Tool.app", "Another"}) Folder(root_ + "/" + name);
    File(root_ + "/Pics/p.jpg");
    ASSERT_EQ(mkfifo((root_ + "/pipe.jpg").c_str(), 0600), 0);
    ASSERT_EQ(symlink("c.tga", (root_ + "/link.jpg").c_str()), 0);
    ASSERT_EQ(symlink("missing.jpg", (root_ + "/broken.jpg").c_str()), 0);
  }
  // The browser's screen built and started on folder.
  static void Browse(const std::string& folder) {
    CreateGetFileMuiBoxes();
    GetFileSetButtonIdVars(&muiGetFileTitle, &muiGetFileDir, &muiGetFileDrive, &muiGetFileFiles);
    GetFileSetStartDir(folder.c_str());
    GetFileStartingCB();
  }
  static Seq Rows() {
    Seq rows;
    for (int n = 0; n < mui_panel[muiGetFileFiles].count; n++) rows.push_back(GetFileFilesFillCB(n));
    return rows;
  }
  // Selects the row showing text (a click or key move on it).
  static void Choose(const std::string& text, char notify = 1) {
    for (int n = 0; n < mui_panel[muiGetFileFiles].count; n++)
      if (GetFileFilesFillCB(n) == text) {
        MuiPanelSetPos(muiGetFileFiles, n, notify);
        return;
      }
    ADD_FAILURE() << "no row " << text;
  }
  static std::string Desktop() {
    char d[600];
    EXPECT_EQ(ComMiscGetDesktopDirectory(d, sizeof d), 1);
    return d;
  }
  std::string root_;
};

TEST_F(GetFileTest, TheRowsAreTheParentThenFoldersThenPicturesEachByName) {
  MakeTree();
  Browse(root_);
  // Names in Windows-1252; one without a Windows-1252 form, a pipe, a broken
  // link and the other types are not listed.
  EXPECT_EQ(Rows(), (Seq{"< ^ >", "< Another >", "< Pics >", "Caf\xE9.bmp", "a.JPG", "c.tga", "link.jpg", "z.bmp"}));
  EXPECT_STREQ(GetFileGetLastDir(), root_.c_str());
  EXPECT_STREQ(MuiGetText(muiGetFileDir), root_.c_str());
  EXPECT_STREQ(MuiGetText(muiGetFileTitle), "Select File");
  // The drives panel gives its place to the folder line and the rows (17 high).
  EXPECT_EQ(MuiIsButtonShown(muiGetFileDrive), 0);
  int x1, y1, x2, y2;
  MuiGetDimensions(muiGetFileFiles, &x1, &y1, &x2, &y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{42, 119, 592, 119 + 8 * 17}));
  MuiGetDimensions(muiGetFileDir, &x1, nullptr, nullptr, nullptr);
  EXPECT_EQ(x1, 42);
  EXPECT_EQ(mui_panel[muiGetFileFiles].num_per_page, 8);
  EXPECT_EQ(MuiPanelGetPos(muiGetFileFiles), 0);

  // "exe" stands for the bundles; no types takes every three-letter extension.
  GetFileSetFileExtensionsToSearchFor("exe");
  ASSERT_EQ(GetFileUpdateFiles(), 1);
  EXPECT_EQ(Rows(), (Seq{"< ^ >", "< Another >", "< Pics >", "Tool.app"}));
  GetFileSetFileExtensionsToSearchFor();
  GetFileUpdateFiles();
  EXPECT_EQ(Rows(), (Seq{"< ^ >", "< Another >", "< Pics >", "Caf\xE9.bmp", "Tool.app", "a.JPG", "c.tga", "link.jpg",
                         "notes.txt", "z.bmp"}));
  // A type over nine characters ends the list of types.
  GetFileSetFileExtensionsToSearchFor("txt", "waytoolongx", "jpg");
  GetFileUpdateFiles();
  EXPECT_EQ(Rows(), (Seq{"< ^ >", "< Another >", "< Pics >", "notes.txt"}));
}

TEST_F(GetFileTest, FoldersAreEnteredAndLeftByTheirRows) {
  MakeTree();
  Folder(root_ + "/Pics/Old");
  struct Case {
    std::string start, row, shown;
  } cases[] = {
      {root_, "< Pics >", root_ + "/Pics"},
      {root_ + "/Pics", "< Old >", root_ + "/Pics/Old"},
      {root_ + "/Pics/Old", "< ^ >", root_ + "/Pics"},
      {"/tmp", "< ^ >", "/"},
      {"/", "< tmp >", "/tmp"},
      {"/", "< ^ >", "/"},
  };
  for (const Case& c : cases) {
    folder_changes.clear();
    Browse(c.start);
    Choose(c.row);
    EXPECT_STREQ(GetFileGetLastDir(), c.shown.c_str()) << c.start << " " << c.row;
    EXPECT_EQ(folder_changes, (std::vector<int>{0})) << c.start << " " << c.row;
    EXPECT_TRUE(finished.empty());
  }
  Browse(root_ + "/Pics");
  EXPECT_EQ(Rows(), (Seq{"< ^ >", "< Old >", "p.jpg"}));
  // A trailing slash is dropped.
  GetFileSetStartDir((root_ + "/").c_str());
  EXPECT_STREQ(GetFileGetLastDir(), root_.c_str());
}

TEST_F(GetFileTest, ClicksAndKeysOnTheRowsActAtOnce) {
  MakeTree();
  Browse(root_);
  // Row 2 ("< Pics >") is at 119 + 2 x 17.
  Move(300, 119 + 2 * 17 + 8);
  Press();
  Release();
  EXPECT_STREQ(GetFileGetLastDir(), (root_ + "/Pics").c_str());
  EXPECT_EQ(Rows(), (Seq{"< ^ >", "p.jpg"}));
  // Down moves onto the picture and chooses it.
  Key(CME_KEY_DOWN);
  EXPECT_EQ(finished, (std::vector<int>{GET_FILE_CHOSEN}));
  EXPECT_STREQ(GetFileGetFilename(), (root_ + "/Pics/p.jpg").c_str());
  // Escape is the Cancel button: finished with 0 and nothing chosen.
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 1);
  EXPECT_EQ(finished, (std::vector<int>{GET_FILE_CHOSEN, GET_FILE_CANCELLED}));
  EXPECT_STREQ(GetFileGetFilename(), "");
  EXPECT_STREQ(GetFileGetLastDir(), (root_ + "/Pics").c_str());
  // Up moves onto the parent row and goes up.
  Key(CME_KEY_UP);
  EXPECT_STREQ(GetFileGetLastDir(), root_.c_str());
  EXPECT_STREQ(GetFileGetFilename(), "");
}

TEST_F(GetFileTest, InDoubleClickModeAClickOnlyPreviews) {
  MakeTree();
  GetFileUseDoubleClick(1);
  Browse(root_);
  Choose("< Pics >");
  EXPECT_EQ(folder_changes, (std::vector<int>{2}));
  EXPECT_STREQ(GetFileGetLastDir(), root_.c_str());
  Choose("c.tga");
  EXPECT_EQ(finished, (std::vector<int>{GET_FILE_PREVIEWED}));
  EXPECT_STREQ(GetFileGetFilename(), (root_ + "/c.tga").c_str());
  // Enter chooses.
  Choose("< Pics >", 0);
  Move(300, 130);
  Key(CME_KEY_RETURN);
  EXPECT_STREQ(GetFileGetLastDir(), (root_ + "/Pics").c_str());
  EXPECT_EQ(folder_changes, (std::vector<int>{2, 0}));
  Choose("p.jpg", 2);
  EXPECT_EQ(finished, (std::vector<int>{GET_FILE_PREVIEWED, GET_FILE_CHOSEN}));
  EXPECT_STREQ(GetFileGetFilename(), (root_ + "/Pics/p.jpg").c_str());
}

TEST_F(GetFileTest, ThePanelShowsUpToFifteenRows) {
  for (int i = 0; i < 40; i++) File(root_ + "/p" + std::to_string(100 + i) + ".jpg");
  Browse(root_);
  EXPECT_EQ(mui_panel[muiGetFileFiles].count, 41);
  EXPECT_EQ(mui_panel[muiGetFileFiles].num_per_page, 15);
  int y2;
  MuiGetDimensions(muiGetFileFiles, nullptr, nullptr, nullptr, &y2);
  EXPECT_EQ(y2, 119 + 15 * 17);
  _SideBarInfo s;
  EXPECT_EQ(MuiPanelGetSidebarDimensions(muiGetFileFiles, &s), 1);
  EXPECT_EQ(Rows()[1], "p100.jpg");
  EXPECT_EQ(Rows()[40], "p139.jpg");

  std::string small = TestMakeTempDir("small");
  File(small + "/one.bmp");
  File(small + "/two.bmp");
  GetFileSetStartDir(small.c_str());
  GetFileUpdateFiles();
  EXPECT_EQ(mui_panel[muiGetFileFiles].num_per_page, 3);
  MuiGetDimensions(muiGetFileFiles, nullptr, nullptr, nullptr, &y2);
  EXPECT_EQ(y2, 119 + 3 * 17);
}

TEST_F(GetFileTest, AFolderThatCannotBeListedNeverStrandsTheBrowser) {
  MakeTree();
  // A start folder that has gone: the desktop folder instead.
  Browse(root_ + "/gone");
  EXPECT_TRUE(log_.Has("GetFileUpdateFiles", "Cannot access start dir <" + root_ + "/gone>"));
  EXPECT_STREQ(GetFileGetLastDir(), Desktop().c_str());
  EXPECT_GE(mui_panel[muiGetFileFiles].count, 1);
  EXPECT_EQ(Rows()[0], "< ^ >");
  // A start "folder" that is a file: it exists, but cannot be listed.
  Browse(root_ + "/a.JPG");
  EXPECT_TRUE(log_.Has("GetFileUpdateFiles", "Could not open directory"));
  EXPECT_STREQ(GetFileGetLastDir(), Desktop().c_str());
  EXPECT_EQ(Rows()[0], "< ^ >");
  // A folder that became a file since it was listed: the browser stays.
  Browse(root_);
  Seq rows = Rows();
  ASSERT_EQ(rmdir((root_ + "/Another").c_str()), 0);
  File(root_ + "/Another");
  Choose("< Another >");
  EXPECT_STREQ(GetFileGetLastDir(), root_.c_str());
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(folder_changes.empty());
  // A start folder that is too long is refused; the working folder is shown.
  GetFileSetStartDir(std::string(513, 'x').c_str());
  EXPECT_TRUE(log_.Has("GetFileSetStartDir", "dir too long"));
  EXPECT_STREQ(GetFileGetLastDir(), "");
  GetFileStartingCB();
  char cwd[600];
  ASSERT_EQ(getcwd(cwd, sizeof cwd), cwd);
  EXPECT_STREQ(GetFileGetLastDir(), cwd);
}

TEST_F(GetFileTest, PathsTooLongToHoldAreRefusedNotCut) {
  // A folder of exactly 500 bytes holding a file whose path fits and ones that do not.
  std::string deep = root_;
  while (deep.size() < 500) {
    // Parts of up to 200 bytes, none left empty.
    size_t remaining = 500 - deep.size();
    size_t part = remaining <= 201 ? remaining - 1 : remaining == 202 ? 150 : 200;
    deep += '/';
    deep.append(part, 'd');
    Folder(deep);
  }
  ASSERT_EQ(deep.size(), 500u);
  File(deep + "/x.jpg");
  File(deep + "/abcdefghijkl.jpg");
  Folder(deep + "/abcdefghijklm");
  Browse(deep);
  ASSERT_STREQ(GetFileGetLastDir(), deep.c_str());
  Choose("abcdefghijkl.jpg");
  EXPECT_TRUE(finished.empty());
  EXPECT_STREQ(GetFileGetFilename(), "");
  EXPECT_TRUE(log_.Has("GetFileFilesCB", "Path too long <" + root_));
  Choose("< abcdefghijklm >");
  EXPECT_STREQ(GetFileGetLastDir(), deep.c_str());
  EXPECT_TRUE(folder_changes.empty());
  Choose("x.jpg");
  EXPECT_EQ(finished, (std::vector<int>{GET_FILE_CHOSEN}));
  EXPECT_STREQ(GetFileGetFilename(), (deep + "/x.jpg").c_str());
  EXPECT_EQ(strlen(GetFileGetFilename()), 506u);
}

TEST_F(GetFileTest, TheTitleAndTheSortOrder) {
  GetFileSetTitle("Pick a board picture");
  Browse(root_);
  EXPECT_STREQ(MuiGetText(muiGetFileTitle), "Pick a board picture");
  GetFileSetTitle("");
  GetFileSetTitle(std::string(256, 't').c_str());
  GetFileStartingCB();
  EXPECT_STREQ(MuiGetText(muiGetFileTitle), "Pick a board picture");
  GetFileSetTitle(nullptr);
  GetFileStartingCB();
  EXPECT_STREQ(MuiGetText(muiGetFileTitle), "Select A File");
  EXPECT_TRUE(log_.Has("GetFileStartingCB", "Current directory was not restored"));

  _GetFileEntry entries[4] = {{"b", GET_FILE_KIND_FILE, 0}, {"z", GET_FILE_KIND_FOLDER, 0},
                              {"..", GET_FILE_KIND_PARENT, 0}, {"B", GET_FILE_KIND_FILE, 0}};
  qsort(entries, 4, sizeof entries[0], GetFileSortCB);
  EXPECT_EQ((Seq{entries[0].name, entries[1].name, entries[2].name, entries[3].name}), (Seq{"..", "z", "B", "b"}));
}

}  // namespace
