// The start-up user-selection dialog driven through its handlers over a fake
// dialog layer (tests/game/fake_gui.h): the agreement once, creating, picking and
// deleting users, the new-user checks, the country preselection, a profile
// that cannot be loaded, the display, language and sound choices, and the
// results of the dialog. The users module and the profile files are real.
#include "core/com_cp1252.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "data/countries.h"
#include "game/options.h"
#include "game/user.h"
#include "game/user_select.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_res_modes.h"
#include "tests/core/log_capture.h"
#include "tests/game/fake_gui.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Script = FakeGui::Script;

// The modes the fake display layer reports. ModeCount, ModeGet and ModeBest read this list at the
// moment they are called, so a test can change it, but must then run ComGlMiscGetResolutionModes
// again for the dialog to see the change.
std::vector<_ComGlModeDescription> display_modes;
int ModeCount() { return static_cast<int>(display_modes.size()); }
char ModeGet(int i, _ComGlModeDescription* m) {
  *m = display_modes[static_cast<size_t>(i)];
  return 1;
}
// With the list from SetUp, a request for 1000 x 700 x 32 matches no mode exactly, passes over
// both 800 x 600 entries as too small and gets 1024 x 768. The second pass ignores the rate. A
// request for 1280 x 1024 x 32 fits nowhere and gets the last entry, 640 x 480 x 16. The return
// value 0 means there are no modes at all.
char ModeBest(int bpp, int w, int h, double rate, _ComGlModeDescription* m) {
  // The mode itself, else the first listed one at least as large, else the last.
  if (display_modes.empty()) return 0;
  // The listed rates are whole numbers, so the wanted rate is truncated before comparing: 75.9
  // finds the 75 Hz mode.
  for (const _ComGlModeDescription& d : display_modes)
    if (d.width == w && d.height == h && d.bpp == bpp && d.rate == static_cast<int>(rate)) {
      *m = d;
      return 1;
    }
  for (const _ComGlModeDescription& d : display_modes)
    if (d.width >= w && d.height >= h && d.bpp == bpp) {
      *m = d;
      return 1;
    }
  *m = display_modes.back();
  return 1;
}

// One recorded call of the updater. The two names are kept as strings, so a record does not depend
// on the caller's buffers. The ids start at -1 because 0 is a real id here: the text control is
// expected with id 0.
struct UpdaterCall {
  int program = 0;
  float version = 0;
  int type = 0;
  std::string file, window;
  unsigned long ok = 0, text = 0, link1 = 0, link2 = 0;
  int text_id = -1, link1_id = -1, link2_id = -1;
};
std::vector<UpdaterCall> updater_calls;
char FakeUpdater(int program, float version, int type, const char* file, const char* window, unsigned long ok,
                 unsigned long text, int text_id, unsigned long link1, int link1_id, unsigned long link2,
                 int link2_id) {
  // The values are matched to the fields by position, in the order of the struct and not of the
  // parameters: the struct holds the four codes first and then the three ids. Reordering fields of
  // the same type would still compile and mix up the values.
  updater_calls.push_back({program, version, type, file, window, ok, text, link1, link2, text_id, link1_id, link2_id});
  return 1;
}

// The game's texts are Windows-1252 while the controls hold UTF-8, so an expected text taken from
// LT has to be converted before it is compared with a control.
std::string Utf8(const char* cp1252) { return ComCp1252ToUtf8String(cp1252); }

// Each test gets an empty users folder, no options file, default options and fakes for the
// windows, the display modes and the updater. A test first queues what happens in each window with
// OnRun, Main or NewUser, and then calls UserSelectDoDialog, which runs those scripts from inside
// the dialog.
class UserSelect : public testing::Test {
 protected:
  void SetUp() override {
    gui().Install();
    LangSetCurrentLanguage(0);
    // Has to come before the users folder is asked for and before the options file name is set up,
    // since both lie in the preferences.
    PrefFolderSetup("Quillmere", 0, nullptr);
    users_ = PrefFolderGetSubFolder("Users");
    fs::remove_all(users_);
    // Several tests write files into this folder with a plain ofstream, which does not create a
    // missing folder.
    fs::create_directories(users_);
    OptionsSetupFilename();
    fs::remove(options_file_name);
    UserReset();
    OptionsSetDefaults(2);
    // The defaults leave the agreement pending. It is cleared here so that the License window
    // comes up just in the tests that set it again.
    options.agreement_pending = 0;
    // Four modes make three entries in the resolution popup: the two 800 x 600 modes differ in
    // their rate alone and give the frequency popup its two entries. The smallest mode stands
    // last, so the expected popup order differs from the order of this list.
    display_modes = {{800, 600, 32, 60}, {800, 600, 32, 75}, {1024, 768, 32, 60}, {640, 480, 16, 60}};
    const _ComGlResModeCalls calls = {.count = ModeCount, .get = ModeGet, .best = ModeBest};
    ComGlResModesSetCalls(&calls);
    // Reads the modes through the table set just above, so the order of the two calls matters.
    ComGlMiscGetResolutionModes(1);
    updater_calls.clear();
    const _UserSelectCalls user_select_calls = {.updater = FakeUpdater};
    UserSelectSetCalls(&user_select_calls);
    // Both variables go before LANG when the locale is looked up. Without clearing them, the
    // settings of the machine running the tests would decide the preselected country.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_GB.UTF-8", 1);
  }
  void TearDown() override {
    FakeGui::Uninstall();
    UserSelectSetCalls(nullptr);
    ComGlResModesSetCalls(nullptr);
    // The mode count is a global. Left as it is, the next test would start with modes from a table
    // that is no longer set.
    com_gl_num_res_modes = 0;
    // The agreement's text is written to the current folder by two tests. Removing a file that is
    // not there is no error, so this can run after all of them.
    fs::remove("License.txt");
    unsetenv("LANG");
    LangSetCurrentLanguage(0);
    ComGlDisplayReset();
    UserReset();
  }
  static FakeGui& gui() { return FakeGui::Get(); }

  // A user's profile file, as the users module writes it.
  void MakeUser(const char* first, const char* last) {
    // The profile is written from the global options, so whatever a test sets there before calling
    // this goes into the user's file. The copy puts the options back afterwards, and UserReset
    // drops the new user, so that the dialog starts with nobody chosen.
    _Options keep = options;
    UserNew(first, last);
    ASSERT_TRUE(UserSave());
    options = keep;
    UserReset();
  }
  bool UserFile(const std::string& name) { return fs::exists(users_ + "/" + name); }
  // The run of the main window: the script, then Start (or Done).
  void Main(Script script, const char (&end)[5] = "STAR") {
    // The array reference of size 5 accepts just codes of four characters plus the closing null.
    // The code is worked out now and captured by value, because the lambda runs later, inside
    // UserSelectDoDialog, when the parameters of Main are gone.
    const uint32_t code = ComMacGuiCode(end);
    gui().OnRun("UserSelect", [script, code](FakeWindow& w) {
      script(w);
      // Sent after the script whatever the script did, so the window is left in the end. The code
      // goes straight to the dialog's handler and not through the button, so a disabled Start does
      // not hold it back; a script that cares checks Enabled itself. STAR makes the dialog return
      // 1, DONE makes it return -1.
      w.cb(w.user, code);
    });
  }
  // Looks an entry up by its text, since the order of the users in the list is not fixed. A
  // missing entry records a failure and gives -1, which must not be used as a list position.
  static int IndexOf(FakeWindow& w, const std::string& item) {
    const std::vector<std::string> items = FakeGui::Items(w, "USER_17");
    for (size_t i = 0; i < items.size(); i++)
      if (items[i] == item) return static_cast<int>(i);
    ADD_FAILURE() << item << " is not listed";
    return -1;
  }
  // A new user entered in the new-user window.
  void NewUser(const char* first, const char* last, int country_item, bool cancel = false) {
    // Copies for the lambda, which runs when the dialog opens the window. Calling NewUser twice
    // queues two runs, used in the order of the calls.
    std::string f = first, l = last;
    gui().OnRun("UserNew", [f, l, country_item, cancel](FakeWindow& w) {
      FakeGui::Control(w, "FNAM_1").text = f;
      FakeGui::Control(w, "LNAM_2").text = l;
      // The control counts its entries from 1 while country_item counts from 0, with 0 the empty
      // entry. The first country is therefore item 1 and control value 2.
      FakeGui::Control(w, "COUN_3").value = country_item + 1;
      // Codes are four characters long, so "ok" is filled up with two spaces.
      FakeGui::Send(w, cancel ? "not!" : "ok  ");
    });
  }
  // Gives the position in the country popup, which is one more than the index in country_infos
  // because of the empty entry on top. An unknown code gives 0, the empty entry.
  static int CountryItem(const char* code) {
    for (int i = 0; i < COUNTRY_NUM_INFOS; i++)
      if (std::strcmp(country_infos[i].code, code) == 0) return i + 1;
    return 0;
  }
  // A missing file gives an empty vector, so a test sees it as a wrong size.
  std::vector<char> OptionsFile() {
    std::ifstream in(options_file_name, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // Being a member, it is built before SetUp and destroyed after TearDown, so it also catches what
  // is logged while the fixture is set up.
  LogCapture log_;
  std::string users_;
};

TEST_F(UserSelect, AgreementIsAcceptedOnceAndSavedAsAccepted) {
  { std::ofstream("License.txt") << "Our agreement.\n"; }
  options.agreement_pending = 1;
  std::string shown;
  gui().OnRun("License", [&](FakeWindow& w) {
    shown = FakeGui::Control(w, "LITX_30").text;
    FakeGui::Send(w, "LIOK");
  });
  Main([](FakeWindow&) {}, "DONE");
  EXPECT_EQ(UserSelectDoDialog(), -1);  // left without Start
  EXPECT_EQ(shown, "Our agreement.\n");
  EXPECT_TRUE(gui().Window("License")->modal);
  EXPECT_TRUE(gui().Window("License")->destroyed);
  EXPECT_EQ(options.agreement_pending, 0);
  std::vector<char> saved = OptionsFile();
  // An assertion and not an expectation: with a missing or short file, reading byte 45 below would
  // run past the end of the vector.
  ASSERT_EQ(saved.size(), static_cast<size_t>(OPTIONS_RECORD_SIZE));
  EXPECT_EQ(saved[45], 0);

  // Accepted once: not shown again.
  Main([](FakeWindow&) {}, "DONE");
  EXPECT_EQ(UserSelectDoDialog(), -1);
  // The count covers both dialogs of this test, so 1 means that the second one did not even load
  // the window.
  EXPECT_EQ(gui().Loads("License"), 1);
}

TEST_F(UserSelect, DecliningEndsBeforeTheMainWindowAndAMissingTextLeavesItPending) {
  { std::ofstream("License.txt") << "Our agreement.\n"; }
  options.agreement_pending = 1;
  // No script is queued for the main window here, because declining must end the dialog before
  // that window is loaded.
  gui().OnRun("License", [](FakeWindow& w) { FakeGui::Send(w, "LINO"); });
  EXPECT_EQ(UserSelectDoDialog(), -1);
  EXPECT_EQ(gui().Loads("UserSelect"), 0);
  EXPECT_EQ(options.agreement_pending, 1);

  // Without its text the window is not shown; the main window comes.
  fs::remove("License.txt");
  Main([](FakeWindow&) {}, "DONE");
  EXPECT_EQ(UserSelectDoDialog(), -1);
  // The count belongs to one window object. The second dialog loaded a new License window, found
  // no text for it and did not run it.
  EXPECT_EQ(gui().Window("License")->runs, 0);
  EXPECT_EQ(gui().Loads("UserSelect"), 1);
  EXPECT_EQ(options.agreement_pending, 1);
}

TEST_F(UserSelect, WithoutUsersOnlyCreatingIsOffered) {
  Main([](FakeWindow& w) {
    // A control's name here is its four-character code, an underscore and its id number, so the
    // space in "RES _13" is part of the code. Send takes the code alone.
    for (const char* id : {"STAR_14", "UDEL_19", "RES _13", "FREQ_14", "ANTI_15", "MODE_12"})
      EXPECT_FALSE(FakeGui::Enabled(w, id)) << id;
    EXPECT_TRUE(FakeGui::Control(w, "UNEW_18").is_default);
    EXPECT_TRUE(FakeGui::Items(w, "USER_17").empty());
    EXPECT_EQ(FakeGui::Control(w, "VERS_11").text, "Version 2.1");
    EXPECT_EQ(FakeGui::Control(w, "STAR_14").text, "Start Game");
    EXPECT_EQ(FakeGui::Control(w, "STUS_27").text, "Select User");
    EXPECT_EQ(FakeGui::Control(w, "STGM_28").text, "Graphics Mode");
    EXPECT_EQ(FakeGui::Control(w, "RES _13").text, "Resolution");
    EXPECT_EQ(FakeGui::Control(w, "FREQ_14").text, "Frequency");
    EXPECT_EQ(FakeGui::Items(w, "ANTI_15"), (std::vector<std::string>{"Off", "Normal [2x2]", "Strong [4x4]"}));
    EXPECT_EQ(FakeGui::Items(w, "MUSI_31"), (std::vector<std::string>{"Off", "On"}));
    EXPECT_EQ(FakeGui::Items(w, "RES _13"),
              (std::vector<std::string>{"640 x 480 x 16", "800 x 600 x 32", "1024 x 768 x 32"}));
  }, "DONE");
  options.last_user_first_name[0] = 'X';  // emptied: nobody is there
  EXPECT_EQ(UserSelectDoDialog(), -1);
  EXPECT_STREQ(options.last_user_first_name, "");
  EXPECT_STREQ(options.last_user_last_name, "");
}

// Quitting before any user exists saves the profile alone: the log holds no
// error line (there is no user's file to write). The title and the three flags
// are shown and released at the end. A tree built without its resource folder
// (the thread sanitizer's) misses the dialog's pictures: those lines alone are
// allowed there.
TEST_F(UserSelect, QuittingBeforeAnyUserExistsLogsNoError) {
  const std::filesystem::path here = std::filesystem::current_path();
  // The pictures are opened by bare file names, so the current folder decides whether they are
  // found. The old folder is put back right after the dialog.
  std::filesystem::current_path(TestResourceDir());  // the dialog's pictures
  const bool pictures = std::filesystem::exists("Title.jpg");
  std::set<int> shown;
  Main([&](FakeWindow& w) {
    if (!pictures) return;
    for (const char* id : {"TPIC_10", "LENG_24", "LFRA_25", "LGER_26"}) {
      EXPECT_NE(FakeGui::Control(w, id).picture, 0) << id;
      // A set keeps one copy of equal picture numbers, so a size of 4 later proves that no two of
      // the four controls share a picture.
      shown.insert(FakeGui::Control(w, id).picture);
    }
  }, "DONE");
  const char result = UserSelectDoDialog();
  std::filesystem::current_path(here);
  EXPECT_EQ(result, -1);
  if (pictures) {
    EXPECT_EQ(shown.size(), 4u) << "the title and the three flags, each its own";
    EXPECT_EQ(gui().pictures_made, 4);
    EXPECT_EQ(gui().pictures_released, 4);
  }
  EXPECT_EQ(OptionsFile().size(), static_cast<size_t>(OPTIONS_RECORD_SIZE));
  std::istringstream lines(log_.Text());
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<ERROR>") == std::string::npos) continue;
    // The exception holds only when the pictures are really absent. With the resource folder in
    // place, a picture that fails to load counts as an error like the others.
    const bool missing_picture = !pictures && line.find("( ComMacGuiSetPictPictureFromFile )") != std::string::npos;
    EXPECT_TRUE(missing_picture) << line;
  }
}

TEST_F(UserSelect, UsersAreCreatedPickedAndDeleted) {
  TestSetOkCancelAnswer(1);
  NewUser("Ann", "Lee", CountryItem("FR"));
  // The name changes its encoding on the way: typed as UTF-8, held in the options as Windows-1252
  // (the single byte E9), and turned back into UTF-8 for the file's name and the list.
  NewUser("Zo\xC3\xA9", "", CountryItem("GS"));  // typed: the toolkit's UTF-8
  Main([&](FakeWindow& w) {
    FakeGui::Send(w, "UNEW");
    EXPECT_TRUE(UserFile("Ann#Lee.usr"));
    EXPECT_EQ(FakeGui::Items(w, "USER_17"), (std::vector<std::string>{"Ann Lee"}));
    EXPECT_EQ(FakeGui::Selection(w, "USER_17"), 0);
    EXPECT_TRUE(FakeGui::Enabled(w, "STAR_14"));
    EXPECT_TRUE(FakeGui::Enabled(w, "UDEL_19"));
    EXPECT_STREQ(options.user.country, "France");
    EXPECT_STREQ(options.last_user_first_name, "Ann");
    EXPECT_STREQ(options.last_user_last_name, "Lee");
    {
      // The options file names her at once, before the dialog ends.
      const std::vector<char> file = OptionsFile();
      // If this assertion fails it leaves just the script; the wrapper made by Main still sends
      // the closing code, so the dialog ends and the test goes on to its other checks.
      ASSERT_EQ(file.size(), static_cast<size_t>(OPTIONS_RECORD_SIZE));
      auto saved = std::make_unique<_Options>();
      // The options file is the record's raw bytes, so a plain copy brings it back. The size has
      // been checked just before.
      std::memcpy(saved.get(), file.data(), file.size());
      EXPECT_STREQ(saved->last_user_first_name, "Ann");
      EXPECT_STREQ(saved->user.country, "France");
    }

    // A name with a letter outside ASCII: UTF-8 in the file's name.
    FakeGui::Send(w, "UNEW");
    EXPECT_TRUE(UserFile("Zo\xC3\xA9.usr"));
    EXPECT_EQ(FakeGui::Items(w, "USER_17").size(), 2u);
    EXPECT_STREQ(options.user.first_name, "Zo\xE9");
    EXPECT_EQ(FakeGui::Items(w, "USER_17")[static_cast<size_t>(FakeGui::Selection(w, "USER_17"))], "Zo\xC3\xA9");
    // The longer country names are cut to the record's field.
    EXPECT_EQ(std::string(options.user.country), std::string("South Georgia And The South Sandwich Islands", 39));

    // Picking Ann loads her profile.
    FakeGui::Pick(w, "USER_17", IndexOf(w, "Ann Lee"), "USER");
    EXPECT_STREQ(options.user.first_name, "Ann");
    EXPECT_STREQ(options.user.country, "France");
    EXPECT_STREQ(options.last_user_first_name, "Ann");

    FakeGui::Send(w, "UDEL");
    EXPECT_FALSE(UserFile("Ann#Lee.usr"));
    EXPECT_EQ(FakeGui::Items(w, "USER_17"), (std::vector<std::string>{"Zo\xC3\xA9"}));
  });
  EXPECT_EQ(UserSelectDoDialog(), 1);
  std::vector<TestAlert> asked = TestTakeAlerts();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Confirm User Deletion");
  EXPECT_EQ(asked[0].text, "Are you sure you wish to delete user Ann Lee ?");
  // Two users were created, yet the count is 1: it belongs to one window object, and the second
  // creation opened a new one.
  EXPECT_EQ(gui().Window("UserNew")->runs, 1);
  EXPECT_TRUE(gui().Window("UserNew")->modal);
  EXPECT_TRUE(gui().Window("UserNew")->destroyed);
}

TEST_F(UserSelect, NewUserChecksInOrderAndCancelMakesNoUser) {
  MakeUser("Ann", "Lee");
  // Rows 2 and 3 have no country either, so they show that the length of the last name and the
  // empty first name are checked before the country. The long names have 15 letters, one more than
  // the limit of 14. The last row differs from the existing Ann Lee in case alone and still counts
  // as the same user.
  struct Case {
    const char *first, *last;
    int country;
    const char* alert;
  } cases[] = {
      {"Abcdefghijklmno", "", 1, "First Name too long"},
      {"Ann", "Abcdefghijklmno", 0, "Last Name too long"},
      {"", "", 0, "Enter a First Name"},
      {"Cy", "", 0, "Select a Country"},
      {"A/B", "", 1, "First Name has characters that cannot be used"},
      {"Ann#", "", 1, "First Name has characters that cannot be used"},
      {"Cy", ".x", 1, "Last Name has characters that cannot be used"},
      {"ann", "LEE", 1, "Error - User Already Exists"},
  };
  gui().OnRun("UserNew", [&](FakeWindow& w) {
    for (const Case& c : cases) {
      FakeGui::Control(w, "FNAM_1").text = c.first;
      FakeGui::Control(w, "LNAM_2").text = c.last;
      FakeGui::Control(w, "COUN_3").value = c.country + 1;
      FakeGui::Send(w, "ok  ");
      // A failed check must leave the window open. That is also what lets all eight rows go
      // through a single run of it.
      EXPECT_FALSE(w.quit) << c.alert;
      // Taking the alerts also empties their list, so the size of 1 holds for each row by itself.
      std::vector<TestAlert> alerts = TestTakeAlerts();
      ASSERT_EQ(alerts.size(), 1u) << c.alert;
      EXPECT_EQ(alerts[0].title, "Create New User");
      EXPECT_EQ(alerts[0].text, c.alert);
      EXPECT_EQ(alerts[0].type, 1);
    }
    // Entries that failed a check, then Cancel: no user.
    FakeGui::Control(w, "FNAM_1").text = "Cy";
    FakeGui::Control(w, "LNAM_2").text = "Abcdefghijklmno";
    FakeGui::Send(w, "ok  ");
    TestTakeAlerts();
    FakeGui::Send(w, "not!");
  });
  Main([](FakeWindow& w) { FakeGui::Send(w, "UNEW"); });
  EXPECT_EQ(UserSelectDoDialog(), 1);
  // Counts the entries of the users folder: Ann's file, made at the start, and nothing else.
  EXPECT_EQ(std::distance(fs::directory_iterator(users_), fs::directory_iterator()), 1);
  EXPECT_FALSE(UserFile("Cy.usr"));
  EXPECT_TRUE(FakeGui::Control(*gui().Window("UserNew"), "FNAM_1").focused);
}

TEST_F(UserSelect, CountryPreselectionFromThePlatformsLocale) {
  // The country is the part after the underscore, without an encoding such as ".UTF-8" or a
  // modifier such as "@euro". It has to be in capitals: "xx_gb" gives the empty item. So do a
  // locale without a country and a code that is not in the table, such as ZZ.
  struct Case {
    const char* locale;
    const char* code;  // null: the empty item
  } cases[] = {
      {"fr_FR.UTF-8", "FR"}, {"it_IT", "IT"}, {"de_DE@euro", "DE"}, {"en", nullptr},
      {"xx_gb", nullptr},    {"C.UTF-8", nullptr}, {"_", nullptr}, {"en_ZZ", nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UserSelectCountryItemForLocale(c.locale), c.code ? CountryItem(c.code) : 0) << c.locale;

  // LC_ALL before LC_MESSAGES before LANG.
  setenv("LANG", "de_DE.UTF-8", 1);
  setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
  EXPECT_STREQ(UserSelectPlatformLocale(), "it_IT.UTF-8");
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_STREQ(UserSelectPlatformLocale(), "fr_FR.UTF-8");

  gui().OnRun("UserNew", [&](FakeWindow& w) {
    std::vector<std::string> items = FakeGui::Items(w, "COUN_3");
    // The empty entry and 240 countries. Asserted because the entries are read by position below.
    ASSERT_EQ(items.size(), 241u);
    EXPECT_EQ(items[0], "");
    EXPECT_EQ(items[2], "\xC3\x85land Islands");  // Windows-1252 0xC5 shown as U+00C5
    // LC_ALL is still set to the French locale at this point and outranks the Italian and German
    // ones.
    EXPECT_EQ(items[static_cast<size_t>(FakeGui::Selection(w, "COUN_3"))], "France");
    FakeGui::Send(w, "not!");
  });
  Main([](FakeWindow& w) { FakeGui::Send(w, "UNEW"); }, "DONE");
  EXPECT_EQ(UserSelectDoDialog(), -1);
  // TearDown clears LANG alone, so a test that sets the other two has to clear them itself.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
}

// A profile that cannot be loaded is offered for deletion, and it is that
// user's file that goes.
TEST_F(UserSelect, AUserWhoseProfileFailsToLoadCanBeDeleted) {
  MakeUser("Ann", "");
  { std::ofstream(users_ + "/Bad.usr") << "not a profile"; }
  // The one answer serves both questions that follow: whether to delete the file that failed to
  // load, and the usual confirmation.
  TestSetOkCancelAnswer(1);
  Main([&](FakeWindow& w) {
    ASSERT_EQ(FakeGui::Items(w, "USER_17").size(), 2u);
    FakeGui::Pick(w, "USER_17", IndexOf(w, "Bad"), "USER");
    EXPECT_FALSE(UserFile("Bad.usr"));
    EXPECT_TRUE(UserFile("Ann.usr"));
    EXPECT_EQ(FakeGui::Items(w, "USER_17"), (std::vector<std::string>{"Ann"}));
  }, "DONE");
  EXPECT_EQ(UserSelectDoDialog(), -1);
  std::vector<TestAlert> asked = TestTakeAlerts();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].title, "Problem Loading User File");
  // With a start position of 0, rfind can match nowhere but at the beginning, so this tests how
  // the text starts. The reason in the brackets is left open.
  EXPECT_EQ(asked[0].text.rfind("Could not load user file for user Bad.\n\nReason: [", 0), 0u) << asked[0].text;
  EXPECT_NE(asked[0].text.find("]\n\nDo you want to delete this user file ?"), std::string::npos);
  // The text is the first name, a space, the last name and " ?". Bad has no last name, hence the
  // two spaces.
  EXPECT_EQ(asked[1].text, "Are you sure you wish to delete user Bad  ?");
}

// A file is listed only when the names it parses into name that very file, so
// that loading or deleting its entry reaches it and no other user's file.
TEST_F(UserSelect, OnlyFilesThatTheirNamesNameAreListedAndDeletingOneRemovesIt) {
  MakeUser("Ann", "");
  std::vector<char> profile;
  {
    // The bytes of a real profile are copied into all the files below, so that they all load and
    // just their names decide what is listed.
    std::ifstream in(users_ + "/Ann.usr", std::ios::binary);
    profile.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Names may have up to 14 characters. These two lie on either side of that limit.
  const std::string fourteen(14, 'F'), fifteen(15, 'G');
  // The first "#" parts the first name from the last, so "Ann#Lee#X" is Ann with the last name
  // "Lee#X". The files that are not listed have an empty or too long name, a leading dot, or an
  // "#" with nothing after it.
  const struct {
    std::string file, item;  // item "": not listed
  } files[] = {
      {"Ann.usr", "Ann"},
      {"Bob.usr", "Bob"},
      {"Ann#Lee.usr", "Ann Lee"},
      {"Ann#Lee#X.usr", "Ann Lee#X"},
      {fourteen + "#Lee.usr", fourteen + " Lee"},
      {"Zo\xC3\xA9.usr", "Zo\xC3\xA9"},
      {"Bob#.usr", ""},  // parses as Bob, whose file is Bob.usr
      {"#.usr", ""},
      {"#Lee.usr", ""},
      {fifteen + "#Lee.usr", ""},
      {"Cy#" + fifteen + ".usr", ""},
      {".Dee.usr", ""},
  };
  std::vector<std::string> listed;
  std::set<std::string> on_disk;
  for (const auto& f : files) {
    std::ofstream(users_ + "/" + f.file, std::ios::binary)
        .write(profile.data(), static_cast<std::streamsize>(profile.size()));
    on_disk.insert(f.file);
    if (!f.item.empty()) listed.push_back(f.item);
  }
  auto files_now = [&] {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(users_)) names.insert(e.path().filename().string());
    return names;
  };
  TestSetOkCancelAnswer(1);
  Main([&](FakeWindow& w) {
    std::vector<std::string> items = FakeGui::Items(w, "USER_17");
    // A folder is read in no fixed order, so both lists are sorted before they are compared.
    std::sort(items.begin(), items.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(items, listed);
    for (const auto& f : files) {
      if (f.item.empty()) continue;
      SCOPED_TRACE(f.file);
      const int at = IndexOf(w, f.item);
      if (at < 0) continue;
      FakeGui::Pick(w, "USER_17", at, "USER");
      FakeGui::Send(w, "UDEL");
      on_disk.erase(f.file);
      // Comparing the whole folder after each deletion shows that the right file went and that the
      // others stayed, the unlisted ones included.
      EXPECT_EQ(files_now(), on_disk);
    }
    EXPECT_TRUE(FakeGui::Items(w, "USER_17").empty());
  }, "DONE");
  EXPECT_EQ(UserSelectDoDialog(), -1);
  // Drops the six confirmations, one for each listed user, so that they do not reach the next
  // test.
  TestTakeAlerts();
}

TEST_F(UserSelect, LoadingFailureKeptOnCancelAndAGoneLastUserLeavesStartOff) {
  MakeUser("Ann", "");
  { std::ofstream(users_ + "/Bad.usr") << "not a profile"; }
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "Gone");
  TestSetOkCancelAnswer(0);
  Main([&](FakeWindow& w) {
    // Nobody is selected: Start waits for a pick.
    EXPECT_EQ(FakeGui::Selection(w, "USER_17"), -1);
    EXPECT_FALSE(FakeGui::Enabled(w, "STAR_14"));
    // Cancel keeps the file and skips the second question, which is why a single alert is expected
    // at the end. The failed pick also leaves Start off until a user that loads is picked.
    FakeGui::Pick(w, "USER_17", IndexOf(w, "Bad"), "USER");
    EXPECT_TRUE(UserFile("Bad.usr"));
    EXPECT_FALSE(FakeGui::Enabled(w, "STAR_14"));
    FakeGui::Pick(w, "USER_17", IndexOf(w, "Ann"), "USER");
    EXPECT_TRUE(FakeGui::Enabled(w, "STAR_14"));
    EXPECT_STREQ(options.last_user_first_name, "Ann");
  });
  EXPECT_EQ(UserSelectDoDialog(), 1);
  EXPECT_EQ(TestTakeAlerts().size(), 1u);
}

TEST_F(UserSelect, OnlyAHundredUsersAreListed) {
  // One file more than the list takes, named U1000 to U1100. The files are empty: the list goes by
  // their names, and a profile is read when its user is picked.
  for (int i = 0; i < 101; i++) std::ofstream(users_ + "/U" + std::to_string(1000 + i) + ".usr");
  { std::ofstream(users_ + "/Notes.txt"); }
  { std::ofstream(users_ + "/Ann.USR"); }
  Main([](FakeWindow& w) { EXPECT_EQ(FakeGui::Items(w, "USER_17").size(), 100u); }, "DONE");
  EXPECT_EQ(UserSelectDoDialog(), -1);
}

TEST_F(UserSelect, DisplayLanguageAndSoundChoicesGoIntoTheProfile) {
  // Ann's profile keeps these display settings.
  options.windowed = 0;
  options.screen_width = 1000;  // no such mode: corrected to 1024 x 768
  options.screen_height = 700;
  options.screen_depth = 32;
  // The display settings above must be in place before this call, since it writes them into Ann's
  // file. The dialog then gets them back by loading her as the last user.
  MakeUser("Ann", "");
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "Ann");
  Main([&](FakeWindow& w) {
    EXPECT_EQ(FakeGui::Selection(w, "MODE_12"), 0);
    EXPECT_EQ(FakeGui::Items(w, "RES _13")[static_cast<size_t>(FakeGui::Selection(w, "RES _13"))], "1024 x 768 x 32");
    // One rate: the refresh popup is off.
    EXPECT_EQ(FakeGui::Items(w, "FREQ_14"), (std::vector<std::string>{"60 Hz"}));
    EXPECT_FALSE(FakeGui::Enabled(w, "FREQ_14"));
    EXPECT_TRUE(FakeGui::Enabled(w, "RES _13"));

    FakeGui::Pick(w, "RES _13", 1, "RES ");
    EXPECT_EQ(options.screen_width, 800);
    EXPECT_EQ(FakeGui::Items(w, "FREQ_14"), (std::vector<std::string>{"60 Hz", "75 Hz"}));
    EXPECT_TRUE(FakeGui::Enabled(w, "FREQ_14"));
    FakeGui::Pick(w, "FREQ_14", 1, "FREQ");
    EXPECT_EQ(options.screen_refresh, 75);

    FakeGui::Pick(w, "ANTI_15", 2, "ANTI");
    EXPECT_EQ(options.anti_aliasing, 4);
    FakeGui::Pick(w, "MUSI_31", 0, "MUSI");
    EXPECT_EQ(options.music_on, 0);
    EXPECT_EQ(options.music_game_over, 0);
    FakeGui::Pick(w, "SOUN_30", 1, "SOUN");
    EXPECT_EQ(options.sound_on, 1);

    FakeGui::Send(w, "LFRA");
    EXPECT_EQ(options.language, 2);
    // LT gives the text in the current language, so the expected value is read after the button
    // has switched it. Reading it before Send would give the English text.
    EXPECT_EQ(FakeGui::Control(w, "STAR_14").text, Utf8(LT(431)));
    EXPECT_EQ(FakeGui::Items(w, "ANTI_15")[0], Utf8(LT(297)));
    EXPECT_EQ(FakeGui::Selection(w, "ANTI_15"), 2);  // kept across the new texts
    EXPECT_EQ(FakeGui::Items(w, "MUSI_31"), (std::vector<std::string>{"Non", "Oui"}));
    EXPECT_EQ(FakeGui::Items(w, "SOUN_30"), (std::vector<std::string>{"Non", "Oui"}));
    EXPECT_EQ(FakeGui::Selection(w, "SOUN_30"), 1);
    FakeGui::Send(w, "LGER");
    EXPECT_EQ(options.language, 1);

    FakeGui::Pick(w, "MODE_12", 1, "MODE");
    EXPECT_EQ(options.windowed, 1);
    EXPECT_FALSE(FakeGui::Enabled(w, "RES _13"));
    EXPECT_FALSE(FakeGui::Enabled(w, "FREQ_14"));
    // Going back to full screen has to switch the popup on again and keep the earlier picks: 800
    // and 75 Hz are what is applied after Start.
    FakeGui::Pick(w, "MODE_12", 0, "MODE");
    EXPECT_EQ(options.windowed, 0);
    EXPECT_TRUE(FakeGui::Enabled(w, "RES _13"));

    FakeGui::Send(w, "AAHE");
    FakeGui::Send(w, "NEWV");
  });
  EXPECT_EQ(UserSelectDoDialog(), 1);
  // The display block is applied and saved.
  EXPECT_EQ(WIDTH, 800);
  EXPECT_EQ(FREQUENCY, 75);
  EXPECT_EQ(run_windowed, 0);
  EXPECT_EQ(OptionsFile().size(), static_cast<size_t>(OPTIONS_RECORD_SIZE));
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Anti-Aliasing");
  EXPECT_EQ(alerts[0].type, 0);
  // The button was pressed once, so there is one record. Asserted because the first record is read
  // next.
  ASSERT_EQ(updater_calls.size(), 1u);
  const UpdaterCall& u = updater_calls[0];
  EXPECT_EQ(u.program, 5);
  EXPECT_FLOAT_EQ(u.version, 2.1f);
  EXPECT_EQ(u.type, 1);
  EXPECT_EQ(u.file, "Config");
  EXPECT_EQ(u.window, "Updater");
  EXPECT_EQ(u.ok, ComMacGuiCode("UPOK"));
  EXPECT_EQ(u.text, ComMacGuiCode("UPTX"));
  EXPECT_EQ(u.text_id, 0);
  EXPECT_EQ(u.link1, ComMacGuiCode("UPL1"));
  EXPECT_EQ(u.link1_id, 1);
  EXPECT_EQ(u.link2, ComMacGuiCode("UPL2"));
  EXPECT_EQ(u.link2_id, 2);
}

// With the dialog's upward table empty the new-version button checks nothing,
// and the dialog goes on to the start.
TEST_F(UserSelect, AnEmptyTableMakesTheNewVersionButtonDoNothing) {
  // Takes away the table that SetUp put in, so the fake updater can no longer be reached.
  UserSelectSetCalls(nullptr);
  MakeUser("Ann", "Lee");
  Main([&](FakeWindow& w) { FakeGui::Send(w, "NEWV"); });
  EXPECT_EQ(UserSelectDoDialog(), 1);
  EXPECT_TRUE(updater_calls.empty());
}

TEST_F(UserSelect, WindowModeStartsWithTheDisplayPopupsOffAndNoModesAreSaid) {
  // Set before MakeUser so that the window mode is part of the profile the dialog loads.
  options.windowed = 1;
  MakeUser("Ann", "");
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "Ann");
  display_modes = {};
  // SetUp has already read four modes. Without reading again, the emptied list would have no
  // effect.
  ComGlMiscGetResolutionModes(1);
  Main([](FakeWindow& w) {
    EXPECT_EQ(FakeGui::Selection(w, "MODE_12"), 1);
    EXPECT_FALSE(FakeGui::Enabled(w, "RES _13"));
    EXPECT_EQ(FakeGui::Items(w, "RES _13"), (std::vector<std::string>{"No UserSelect Modes"}));
    // Without modes the popup shows a single entry saying so, but the game can still be started.
    EXPECT_TRUE(FakeGui::Enabled(w, "STAR_14"));
  });
  EXPECT_EQ(UserSelectDoDialog(), 1);
  EXPECT_TRUE(log_.Has("UserSelectDoDialog_MAC", "Could not get any resolution modes"));
}

TEST_F(UserSelect, AWindowOrControlThatCannotBeMadeFailsTheDialog) {
  gui().missing_controls = {"VERS_11"};
  // The result 0 stands for a dialog that could not be built, apart from 1 for Start and -1 for
  // leaving. The half-built window must still be destroyed.
  EXPECT_EQ(UserSelectDoDialog(), 0);
  EXPECT_TRUE(log_.Has("ComMacGuiGetControl", "Could not get control [id = 11]"));
  EXPECT_TRUE(gui().Window("UserSelect")->destroyed);
  // Cleared so that the second failure comes from the missing window and not from the control.
  gui().missing_controls = {};
  gui().missing_windows = {"UserSelect"};
  EXPECT_EQ(UserSelectDoDialog(), 0);
  EXPECT_TRUE(log_.Has("UserSelectDoDialog_MAC", "Could not get create dialog"));
}

}  // namespace
