// The other-games screen: the rotation through the enabled entries, the link
// data's checks, the Exit countdown on the first showing only, the scaled
// text sizes, and the links opened only once the program has ended.
#include "tests/net/net_screen_fixture.h"

#include "core/com_frame_clock.h"
#include "mui/com_screen.h"
#include "net/game_ads_catalogue.h"
#include "shell/com_popup.h"
#include "tests/support/test_support.h"

namespace {

// The replacement opener is a plain function pointer and cannot capture the fixture, so the links
// it is given are collected here.
std::vector<std::string>& Opened() {
  static std::vector<std::string> o;
  return o;
}

// The global document opener is replaced by one that records the link and reports success, so no
// browser starts. Entries 4 and 11 are switched off for every test, which gives the rotation one
// gap in the middle and one at its end.
class GameAds : public NetScreen {
 protected:
  void SetUp() override {
    NetScreen::SetUp();
    Opened().clear();
    saved_opener_ = cmw_open_document;
    cmw_open_document = [](const char* url) -> char {
      Opened().push_back(url);
      return 1;
    };
    GameAdsDisable(4);
    GameAdsDisable(11);
  }
  void TearDown() override {
    cmw_open_document = saved_opener_;
    NetScreen::TearDown();
  }
  void ShowAds() { Show(screen_game_ads, CreateGameAdsMuiBoxes, GameAdsStartingCB); }
  char (*saved_opener_)(const char*) = nullptr;
};

TEST_F(GameAds, EachExitShowsTheNextEnabledEntry) {
  struct Row {
    int stored, shown;
  } rows[] = {{3, 5}, {10, 0}, {-7, 0}, {0, 1}, {11, 0}};
  // From 3 the next entry, 4, is disabled, so 5 is shown. From 10 the disabled 11 is skipped and
  // the count wraps to 0. A stored -7 is outside the catalogue and also leads to 0. The result
  // goes to the caller's variable and to cur_game_ad alike.
  for (const Row& r : rows) {
    int ad = r.stored;
    EXPECT_EQ(GameAdsGoOnToNextGameAd(&ad), r.shown);
    EXPECT_EQ(ad, r.shown);
    EXPECT_EQ(cur_game_ad, r.shown);
  }
  for (int i = 0; i < GAME_ADS_COUNT; i++) GameAdsDisable(i);
  int ad = 5;
  GameAdsGoOnToNextGameAd(&ad);
  EXPECT_EQ(ad, 5);  // twelve steps round to where it started
  // The catalogue has entries 0 to 11, so 12 is the first number past its end.
  EXPECT_EQ(GameAdsGetPicName(12), nullptr);
  EXPECT_STREQ(GameAdsGetPicName(0), game_ads_catalogue[0].pic_name);
}

TEST_F(GameAds, TheExitCountsDownOnTheFirstShowingOnly) {
  // The clock is set before the screen is shown, because the countdown runs from the moment of
  // showing.
  n3d_current_time = 50000;
  cur_game_ad = 2;
  ShowAds();
  EXPECT_STREQ(MuiGetText(muiGameAdsTitle), game_ads[2].title);
  EXPECT_STREQ(MuiGetText(muiGameAdsDesc1), game_ads[2].description[0]);
  const char* expected[] = {"Exit (3)", "Exit (2)", "Exit (1)", "Exit"};
  for (int s = 0; s < 4; s++) {
    // The extra 10 keeps each tick clear of the exact second: 50,010 still shows 3, and 53,010 is
    // past the third second, when the button becomes active.
    n3d_current_time = 50000 + static_cast<uint32_t>(s) * 1000 + 10;
    GameAdsTickCB();
    EXPECT_STREQ(MuiGetText(muiGameAdsExit), expected[s]);
    EXPECT_EQ(MuiGetActiveState(muiGameAdsExit) != 0, s == 3);
  }
  // The clock still stands at 53,010, so a countdown that began anew would show "Exit (3)" here.
  ShowAds();
  GameAdsTickCB();
  EXPECT_STREQ(MuiGetText(muiGameAdsExit), "Exit");
  EXPECT_TRUE(MuiGetActiveState(muiGameAdsExit));
}

TEST_F(GameAds, TextSizesFollowTheScales) {
  // Sizes of the description, the Exit button and the title (16, 10; 15, 11; 30, 15 unscaled).
  struct Row {
    // x scales the second size and y the first, and fractions are cut off: at y 0.75 the heights
    // 16, 15 and 30 become 12, 11 and 22, and at x 0.2 the widths 10, 11 and 15 become 2, 2 and 3.
    // The rows depend on their order, as the negative one repeats the sizes of the row before it.
    float x, y;
    int sizes[3][2];
  } rows[] = {
      {1.0f, 0.75f, {{12, 10}, {11, 11}, {22, 15}}},
      {-1, -1, {{12, 10}, {11, 11}, {22, 15}}},  // negative keeps both
      {0.2f, 0, {{0, 2}, {0, 2}, {0, 3}}},       // 0 is a scale
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
    GameAdsCustomiseAppearence(r.x, r.y);
    ShowAds();
    const int ids[3] = {muiGameAdsDesc1, muiGameAdsExit, muiGameAdsTitle};
    for (int k = 0; k < 3; k++) {
      int h, w;
      MuiGetTextSize(ids[k], &h, &w);
      EXPECT_EQ(h, r.sizes[k][0]);
      EXPECT_EQ(w, r.sizes[k][1]);
    }
  }
}

TEST_F(GameAds, LinksOpenOnlyOnceTheProgramHasEnded) {
  GameAdsSetInternetLinksPath("http://www.example.test/reversi/iga/", "QuillmereLinux", "Ann Lee");
  cur_game_ad = 1;
  GameAdsTellAFriendCB(0);
  EXPECT_TRUE(Ui().Has("close"));
  EXPECT_TRUE(Opened().empty());
  ASSERT_NE(Ui().after_exit2, nullptr);
  // The test plays the end of the program by calling the function that was left to run after it.
  // Until then the callback has only asked for the close.
  Ui().after_exit2();
  // The space in the user name has to arrive as %20.
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_NE(Opened()[0].find("/cgi-bin/common/friend/ShowTellAFriend.cgi?from_prog=QuillmereLinux&rec=" +
                             std::string(game_ads_catalogue[1].game_code) + "&user_name=Ann%20Lee"),
            std::string::npos);
  GameAdsHomePageCB(0);
  Ui().after_exit2();
  EXPECT_EQ(Opened().back(),
            std::string("http://www.example.test/reversi/iga/m_") + game_ads_catalogue[1].page_code + ".html");
}

TEST_F(GameAds, InvalidLinkDataIsRefusedAndTheOldKept) {
  GameAdsSetInternetLinksPath("http://www.example.test/", "QuillmereLinux", "");
  // This path differs from the accepted one in lacking the final slash, to which the page name is
  // directly appended.
  GameAdsSetInternetLinksPath("http://elsewhere.test", "QuillmereLinux", "Ann");
  EXPECT_TRUE(log_.Has("GameAdsSetInternetLinksPath", "Invalid path"));
  GameAdsSetInternetLinksPath("http://elsewhere.test/", "Q", "Ann");
  EXPECT_TRUE(log_.Has("GameAdsSetInternetLinksPath", "Invalid from prog"));
  cur_game_ad = 0;
  GameAdsHomePageCB(0);
  Ui().after_exit2();
  // Both refused calls left the earlier path whole, so the page is still looked up there.
  EXPECT_EQ(Opened().back(), std::string("http://www.example.test/m_") + game_ads_catalogue[0].page_code + ".html");
  // A user name too long for the link is never sent in it.
  GameAdsSetInternetLinksPath("http://www.example.test/", "QuillmereLinux", std::string(80, 'a').c_str());
  // The link data itself is accepted here; the link just ends after "user_name=" with no value.
  GameAdsTellAFriendCB(0);
  Ui().after_exit2();
  EXPECT_NE(Opened().back().find("user_name="), std::string::npos);
  EXPECT_EQ(Opened().back().back(), '=');
}

TEST_F(GameAds, TheScreenIsAddedWithItsCallbacks) {
  // With the screen list emptied, the first screen added gets number 0.
  ComScreenReset();
  GameAdsAddScreen();
  EXPECT_EQ(screen_game_ads, 0);
}

TEST_F(GameAds, AnEntryOutsideTheCatalogueIsRefused) {
  EXPECT_FALSE(GameAdsSetCurGameAd(12));
  EXPECT_TRUE(log_.Has("GameAdsSetCurGameAd", "Invalid ad num 12"));
  EXPECT_TRUE(GameAdsSetCurGameAd(7));
  EXPECT_EQ(cur_game_ad, 7);
  // The screen started with one keeps its placeholders.
  cur_game_ad = -1;
  // cur_game_ad was written directly, past the setter's check, so the refusal comes from the
  // screen's start. The Exit button then shows no countdown.
  ShowAds();
  EXPECT_TRUE(log_.Has("GameAdsSetCurGameAd", "Invalid ad num -1"));
  EXPECT_STREQ(MuiGetText(muiGameAdsTitle), "GAME TITLE");
  EXPECT_STREQ(MuiGetText(muiGameAdsExit), "Exit");
}

}  // namespace

namespace {

TEST(GameAdsPictures, EveryEntryHasItsTwoPicturesInTheResourceFolder) {
  for (int ad = 0; ad < GAME_ADS_COUNT; ad++)
    for (int pic = 1; pic <= 2; pic++) {
      // The name in the catalogue is a stem: 1 or 2 and ".jpg" are added to it.
      const std::string path = TestResourceDir() + "/" + GameAdsGetPicName(ad) + std::to_string(pic) + ".jpg";
      std::FILE* f = std::fopen(path.c_str(), "rb");
      // An expectation rather than an assertion, so one run names every missing picture.
      EXPECT_NE(f, nullptr) << path;
      if (f) std::fclose(f);
    }
}

}  // namespace
