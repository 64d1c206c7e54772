// The update check: the answer's parse (links, cuts, markers too long), the
// request against the stand-in server (good, broken, too long, refused), and
// the dialog over a fake toolkit from the first text to the links it opens.
#include "net/updater.h"
#include "tests/core/log_capture.h"
#include "tests/game/fake_gui.h"
#include "tests/net/stand_in.h"

#include "shell/com_popup.h"

#include <cstring>
#include <vector>

namespace {

const char* kScript = "/cgi-bin/common/updater/CheckVersion.cgi";

struct Parsed {
  std::string text, link1, link2;
};
// The parser shortens the answer in place, so it gets a writable, terminated copy, and the text is
// read back from that buffer. The link buffers start unset: an empty link was written by the
// parser.
Parsed Parse(const std::string& reply) {
  std::vector<char> html(reply.begin(), reply.end());
  html.push_back(0);
  char l1[256], l2[256];
  UpdaterParseReply(html.data(), l1, l2);
  return {html.data(), l1, l2};
}

TEST(UpdaterReply, LinksAndTheTextShown) {
  Parsed p = Parse("A new version is out.#L1:<http://a.invalid/get>#L2:<http://a.invalid/news>");
  EXPECT_EQ(p.text, "A new version is out.");
  EXPECT_EQ(p.link1, "http://a.invalid/get");
  EXPECT_EQ(p.link2, "http://a.invalid/news");

  p = Parse("You have the latest version.");
  EXPECT_EQ(p.text, "You have the latest version.");
  EXPECT_EQ(p.link1, "");
  EXPECT_EQ(p.link2, "");

  // Only link 2: the text keeps its marker.
  p = Parse("News #L2:<http://a.invalid/n>");
  EXPECT_EQ(p.text, "News #L2:<http://a.invalid/n>");
  EXPECT_EQ(p.link2, "http://a.invalid/n");

  // A marker with at most 10 characters to the end gives no link, but still cuts.
  p = Parse("Text#L1:<abcde");
  EXPECT_EQ(p.text, "Text");
  EXPECT_EQ(p.link1, "");
}

TEST(UpdaterReply, AMarkerWithTooMuchAfterItIsDroppedAndLogged) {
  LogCapture log;
  const std::string tail(300, 'x');
  Parsed p = Parse("Hi #L1:<" + tail);
  EXPECT_EQ(p.link1, "");
  // Five of the 256 characters kept are the marker itself, which leaves 251 of the 300. The text
  // still shows the marker because a link 1 that is too long does not cut the text at its marker.
  EXPECT_EQ(p.text, "Hi #L1:<" + tail.substr(0, 251));  // cut 256 after the marker
  EXPECT_TRUE(log.Has("UpdaterReadURL", "Link 1 too long <#L1:<" + tail.substr(0, 251) + "...>"));

  // The cut for link 1 ends the answer before link 2's marker: no stale link 2.
  p = Parse("Hi #L1:<" + tail + "#L2:<http://a.invalid/late>");
  // Link 2's marker starts 305 characters after marker 1, beyond the cut at 256.
  EXPECT_EQ(p.link2, "");
  // Marker 1 counts everything after it: a long link 2 behind drops link 1
  // too, and link 2 is read from what the cut leaves.
  p = Parse("Hi #L1:<http://a.invalid/ok>#L2:<" + tail);
  EXPECT_EQ(p.link1, "");
  // Of the 256 characters, 5 are marker 1, 20 the first link with its bracket and 5 marker 2, so
  // link 2 keeps 226. It has no closing bracket and simply runs to the end of the text.
  EXPECT_EQ(p.link2, tail.substr(0, 256 - 5 - std::strlen("http://a.invalid/ok>") - 5));
  EXPECT_EQ(p.text, "Hi #L1:<http://a.invalid/ok>#L2:<" + p.link2);
}

TEST(UpdaterRead, GoodBrokenAndTooLongAnswers) {
  StandIn web;
  const std::string url = "http://" + std::string(WebServerHost()) + kScript;
  web.Answer(kScript, "Fine#L1:<http://a.invalid/x>");
  ASSERT_EQ(UpdaterReadURL(url.c_str(), 0), 1);
  EXPECT_STREQ(UpdaterHtml(), "Fine");
  EXPECT_STREQ(UpdaterLink(1), "http://a.invalid/x");

  LogCapture log;
  // 2047 characters are the longest answer taken; with one more the read fails as a whole and
  // gives the download reason, not a shortened text.
  web.Answer(kScript, std::string(2048, 'a'));
  EXPECT_EQ(UpdaterReadURL(url.c_str(), 0), 0);
  EXPECT_STREQ(UpdaterReason(), "Problem downloading the information from the internet.");
  web.Answer(kScript, std::string(2047, 'a'));
  EXPECT_EQ(UpdaterReadURL(url.c_str(), 0), 1);
  web.Answer(kScript, "", 503);
  EXPECT_EQ(UpdaterReadURL(url.c_str(), 0), 0);
  EXPECT_EQ(UpdaterReadURL("", 0), 0);
  EXPECT_STREQ(UpdaterReason(), "Could not connect to the internet");

  char buffer[64];
  web.Answer(kScript, "ok");
  EXPECT_EQ(UpdaterDoInternetCheck(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "Internet Test Ok");
  web.Answer(kScript, "", 404);
  // Failure is -1 here, not 0 as for UpdaterReadURL. The reason is cut to the buffer: 10 bytes
  // hold the nine characters of "Problem d" and the terminator.
  EXPECT_EQ(UpdaterDoInternetCheck(buffer, 10), -1);
  EXPECT_STREQ(buffer, "Problem d");
}

class UpdaterDialog : public testing::Test {
 protected:
  // The opener is replaced by one that only records the link. It is a plain function pointer and
  // can capture nothing, so opened has to be static.
  void SetUp() override {
    FakeGui::Get().Install();
    opened.clear();
    saved = cmw_open_document;
    cmw_open_document = [](const char* url) {
      opened.push_back(url);
      return char{1};
    };
  }
  void TearDown() override {
    cmw_open_document = saved;
    FakeGui::Uninstall();
  }
  // A four-letter code with a number after it names one control, so UPL1 with 1 is "UPL1_1".
  // Program 5 and version 2.1f end up in the request as Reversi and 2.100.
  char Run() {
    return Updater(5, 2.1f, 1, "Config", "Updater", ComMacGuiCode("UPOK"), ComMacGuiCode("UPTX"), 0,
                   ComMacGuiCode("UPL1"), 1, ComMacGuiCode("UPL2"), 2);
  }
  static std::vector<std::string> opened;
  char (*saved)(const char*) = nullptr;
  StandIn web;
};
std::vector<std::string> UpdaterDialog::opened;

TEST_F(UpdaterDialog, ChecksAfterASecondAndOffersTheLinks) {
  web.Answer(kScript, "Version 2.2 is out.\n#L1:<http://a.invalid/get>#L2:<file:///etc/passwd>");
  FakeGui::Get().OnRun("Updater", [](FakeWindow& w) {
    EXPECT_EQ(FakeGui::Control(w, "UPTX_0").text, "Checking For New Version ...\n\n");
    EXPECT_FALSE(FakeGui::Visible(w, "UPL1_1"));
    EXPECT_FALSE(FakeGui::Visible(w, "UPL2_2"));
    ASSERT_EQ(FakeGui::Get().timers.size(), 1u);
    EXPECT_EQ(FakeGui::Get().timers[0].first_ms, 1000u);
    FakeGui::Get().FireTimers();
    EXPECT_TRUE(FakeGui::Get().timers.empty());  // it runs once
    EXPECT_EQ(FakeGui::Control(w, "UPTX_0").text, "Version 2.2 is out.\n");
    EXPECT_TRUE(FakeGui::Visible(w, "UPL1_1"));
    EXPECT_EQ(FakeGui::Control(w, "UPL1_1").text, "http://a.invalid/get");
    // The second button is shown although its link is no web page; the refusal comes only when it
    // is clicked.
    EXPECT_TRUE(FakeGui::Visible(w, "UPL2_2"));
    FakeGui::Send(w, "UPL1");
    FakeGui::Send(w, "UPL2");  // not a web page: never handed over
    EXPECT_EQ(w.cb(w.user, ComMacGuiCode("ABCD")), 0);  // not handled
    FakeGui::Send(w, "UPOK");
  });
  LogCapture log;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(web.LastRequest(),
            std::string(kScript) + "?platform=Mac&program=Reversi&program_type=Full&version=2.100");
  EXPECT_EQ(opened, (std::vector<std::string>{"http://a.invalid/get"}));
  EXPECT_TRUE(log.Has("UpdaterGoOnline", "Not a web link <file:///etc/passwd>"));
  EXPECT_TRUE(FakeGui::Get().Window("Updater")->destroyed);
}

TEST_F(UpdaterDialog, AFailedCheckShowsItsReasonAndAnEarlyCloseStopsTheTimer) {
  web.Answer(kScript, "", 500);
  FakeGui::Get().OnRun("Updater", [](FakeWindow& w) {
    FakeGui::Get().FireTimers();
    EXPECT_EQ(FakeGui::Control(w, "UPTX_0").text,
              "Check Failed.\n\nReason: Problem downloading the information from the internet.");
    EXPECT_FALSE(FakeGui::Visible(w, "UPL1_1"));
    FakeGui::Send(w, "UPOK");
  });
  LogCapture log;
  EXPECT_EQ(Run(), 1);
  // This run ends before its timer fires. A timer left behind would later fire for a destroyed
  // window, so closing has to remove it.
  FakeGui::Get().OnRun("Updater", [](FakeWindow& w) { FakeGui::Send(w, "UPOK"); });
  EXPECT_EQ(Run(), 1);
  EXPECT_TRUE(FakeGui::Get().timers.empty());
}

TEST_F(UpdaterDialog, BuildingFailuresAreLoggedAndShowNothing) {
  LogCapture log;
  EXPECT_EQ(Updater(7, 2.1f, 1, "Config", "Updater", 0, ComMacGuiCode("UPTX"), 0, ComMacGuiCode("UPL1"), 1,
                    ComMacGuiCode("UPL2"), 2),
            0);
  EXPECT_TRUE(log.Has("Updater", "Unknown program name"));
  FakeGui::Get().missing_windows.insert("Updater");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(log.Has("Updater", "Could not load dialog"));
  FakeGui::Get().missing_windows.clear();
  FakeGui::Get().missing_controls.insert("UPL2_2");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(log.Has("Updater", "Could not get button 2 control"));
  // The window was loaded but never run, and as the check starts from the running dialog's timer,
  // no request was sent either.
  EXPECT_EQ(FakeGui::Get().Window("Updater")->runs, 0);
  EXPECT_TRUE(web.Requests() == 0);
}

}  // namespace
