// Runs of the real update-check dialog over GTK under Xvfb, from the resource
// folder's "Config.ui", against the stand-in web server: the check runs inside
// the dialog's modal loop one second after it shows, the answer and its link
// buttons appear, a link is handed to the opener, OK ends the dialog; a failed
// check shows its reason in a window wide enough for it. The answered dialogs
// are saved as screenshots (QM_SCREENSHOT_DIR keeps them).
#include "net/updater.h"
#include "platform/plat_gui.h"
#include "shell/com_mac_gui.h"
#include "shell/com_popup.h"
#include "tests/core/log_capture.h"
#include "tests/net/stand_in.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> opened;
std::string text_before, text_after;
bool link1_hidden_before = false, link1_shown_after = false, link2_hidden_after = false;
std::string shot;
unsigned timer = 0;  // the one-shot look after the check; it goes with its window

void* Find(void* window, const char* id) { return PlatGuiFindControl(window, id); }

// 250 ms after the window shows, before the check; then again after it.
void OnShown(void* window) {
  text_before = PlatGuiGetText(Find(window, "UPTX_0"));
  link1_hidden_before = !PlatGuiIsVisible(Find(window, "UPL1_1"));
  timer = PlatGuiAddTimer(1500, 1000, [](void* w) {
    PlatGuiRemoveTimer(timer);
    text_after = PlatGuiGetText(Find(w, "UPTX_0"));
    link1_shown_after = PlatGuiIsVisible(Find(w, "UPL1_1"));
    link2_hidden_after = !PlatGuiIsVisible(Find(w, "UPL2_2"));
    shot = TestScreenshotPath("updater_answer.png");
    if (!PlatGuiSaveScreenshot(w, shot.c_str())) shot.clear();
    PlatGuiClick(Find(w, "UPL1_1"), 0);
    PlatGuiClick(Find(w, "close"), 0);
  }, window);
}

TEST(UpdaterGtk, TheCheckRunsInsideTheDialogAndOffersItsLink) {
  LogCapture log;
  StandIn web;
  web.Answer("/cgi-bin/common/updater/CheckVersion.cgi", "Quillmere 2.2 is out, with new boards.\n#L1:<http://a.invalid/get>");
  char old_cwd[4096];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
  char (*saved)(const char*) = cmw_open_document;
  cmw_open_document = [](const char* url) {
    opened.push_back(url);
    return char{1};
  };
  plat_gui_shown_hook = OnShown;
  const char result = Updater(5, 2.1f, 1, "Config", "Updater", ComMacGuiCode("UPOK"), ComMacGuiCode("UPTX"), 0,
                              ComMacGuiCode("UPL1"), 1, ComMacGuiCode("UPL2"), 2);
  plat_gui_shown_hook = nullptr;
  cmw_open_document = saved;
  ASSERT_EQ(chdir(old_cwd), 0);

  EXPECT_EQ(result, 1);
  EXPECT_EQ(text_before, "Checking For New Version ...\n\n");
  EXPECT_TRUE(link1_hidden_before);
  EXPECT_EQ(text_after, "Quillmere 2.2 is out, with new boards.\n");
  EXPECT_TRUE(link1_shown_after);
  EXPECT_TRUE(link2_hidden_after);
  EXPECT_EQ(opened, (std::vector<std::string>{"http://a.invalid/get"}));
  EXPECT_EQ(web.Requests(), 1u);
  EXPECT_FALSE(shot.empty());
}

// The width of a PNG file, from its header; 0 when it is not one.
int PngWidth(const std::string& path) {
  const std::string png = TestReadFile(path);
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return 0;
  int w = 0;
  for (int i = 16; i < 20; i++) w = w * 256 + static_cast<unsigned char>(png[i]);
  return w;
}

TEST(UpdaterGtk, AFailedCheckShowsItsReasonInAWindowWideEnoughForIt) {
  StandIn web;
  web.Answer("/cgi-bin/common/updater/CheckVersion.cgi", "", 500);
  char old_cwd[4096];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
  shot.clear();
  plat_gui_shown_hook = [](void* window) {
    timer = PlatGuiAddTimer(1500, 1000, [](void* w) {
      PlatGuiRemoveTimer(timer);
      text_after = PlatGuiGetText(Find(w, "UPTX_0"));
      shot = TestScreenshotPath("updater_failed.png");
      if (!PlatGuiSaveScreenshot(w, shot.c_str())) shot.clear();
      PlatGuiClick(Find(w, "close"), 0);
    }, window);
  };
  const char result = Updater(5, 2.1f, 1, "Config", "Updater", ComMacGuiCode("UPOK"), ComMacGuiCode("UPTX"), 0,
                              ComMacGuiCode("UPL1"), 1, ComMacGuiCode("UPL2"), 2);
  plat_gui_shown_hook = nullptr;
  ASSERT_EQ(chdir(old_cwd), 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(text_after, "Check Failed.\n\nReason: Problem downloading the information from the internet.");
  ASSERT_FALSE(shot.empty());
  // Its text area holds the reason's words on two lines, not one word a line.
  EXPECT_GE(PngWidth(shot), 440);
}

}  // namespace
