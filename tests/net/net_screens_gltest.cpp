// The network screens drawn with the game's own button textures and font: the
// lobby with a chat and an opponent, the multiplayer menu, and the other-games
// screen with its two pictures from the resource folder, each saved as a
// screenshot for a person to look at and checked at its pixels.
#include "tests/game/mui_look_fixture.h"
#include "tests/net/net_fixture.h"

#include "core/com_frame_clock.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "mui/com_screen.h"
#include "mui/mui_boxes.h"
#include "mui/mui_panel.h"
#include "net/game_ads.h"
#include "net/mp_chat.h"
#include "net/mp_menu_screens.h"
#include "net/mp_paused.h"
#include "net/tb_server.h"
#include "net/mp_pregame.h"
#include "screens/screens.h"

#include <cstdio>

namespace {

// Draws network screens with the real font and compares the pixels read back. Each test sets the
// shared globals a screen reads, makes it current, creates its boxes and only then calls its
// Starting callback. The frame drawn next is kept as the reference. Part of the screen is then
// hidden, emptied or replaced, and a second frame must differ from the first inside that part's
// box. The menu test instead counts painted pixels in a single frame.
class NetScreensLook : public MuiLookTest {
 protected:
  void SetUp() override {
    MuiLookTest::SetUp();
    // A failed assertion here ends SetUp and Google Test skips the test body, so no test draws
    // without the font. TearDown still runs.
    ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
    MuiStartup();
    OptionsSetDefaults(2);
    MiscCalcBoardType();
    std::snprintf(options.mp_details.first_name, sizeof options.mp_details.first_name, "Bea");
    std::snprintf(options.mp_details.last_name, sizeof options.mp_details.last_name, "Kay");
    MpMainReset();
    MpPregameReset();
    MpChatReset();
    InstallUiRecorder();
    Ui().menus_on = 1;
    // The same numbers that the table in net_screen_fixture.h gives these two screens.
    screen_mp_pregame = 22;
    screen_mp = 19;
  }
  void TearDown() override {
    MpUiSetSeams(nullptr);
    MpMainReset();
    MpPregameReset();
    MuiLookTest::TearDown();
  }
  // Pixels that differ from the background inside a rectangle.
  static int Painted(const std::vector<uint8_t>& px, int x0, int y0, int x1, int y1) {
    // The rectangle is half open: column x1 and row y1 are not counted, and an empty rectangle
    // gives 0.
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        std::array<int, 3> p = At(px, x, y);
        // The background is held as fractions, hence the factor 255. Only green and red are
        // compared, and a step of 20 or less still counts as background.
        if (std::abs(p[1] - static_cast<int>(kMuiLookBackground[1] * 255)) > 20 ||
            std::abs(p[0] - static_cast<int>(kMuiLookBackground[0] * 255)) > 20)
          n++;
      }
    return n;
  }
};

TEST_F(NetScreensLook, TheLobby) {
  mp_is_server = 1;
  mp_wins[0] = 2;
  mp_wins[1] = 1;
  std::snprintf(mp_result_str, sizeof mp_result_str, "You beat Ann !   ( 40 - 24 )");
  std::snprintf(mp_opp_details.first_name, sizeof mp_opp_details.first_name, "Ann");
  std::snprintf(mp_opp_details.last_name, sizeof mp_opp_details.last_name, "Lee");
  for (const char* t : {"Hello Bea!", "Hi Ann, one more game?", "Yes - you play white this time."}) {
    _MpMsgChatText m = {};
    m.number = MP_MSG_CHAT_TEXT;
    // Only the line starting with "Hi" is Bea's. "Hello" fails at its second letter and "Yes" at
    // its first, so both go to Ann.
    std::snprintf(m.name, sizeof m.name, "%s", t[0] == 'H' && t[1] == 'i' ? "Bea" : "Ann");
    std::snprintf(m.text, sizeof m.text, "%s", t);
    MpChatIncomingChatText(&m);
  }
  Ui().current = screen_mp_pregame;
  CreateMpPregameMuiBoxes();
  MpPregameStartingCB();
  mp_pg_opp_in_pg = 1;
  MpPregameUpdateStatusBar();
  const std::vector<uint8_t> px = Frame();
  TestGlSaveScreenshot("net_lobby");
  // The two player frames, the chat and the status line are drawn.
  for (int id : {muiMpPregameFrameYou, muiMpPregameFrameOpp, muiMpPregameFrameChat, muiMpPregameStatus}) {
    const _MouseBox& b = mouse_box[id];
    // One box at a time is hidden and then shown again, so each frame lacks just that box and px
    // stays a valid reference for the next.
    MuiShowButton(id, 0);
    const std::vector<uint8_t> without = Frame();
    MuiShowButton(id, 1);
    EXPECT_GT(Differing(px, without, b.x1, b.y1, b.x2, b.y2), 400) << id;
  }
  // The chat's lines are written: the panel without them differs.
  MpChatReset();
  // The panel is updated by hand after the reset, before the frame without chat lines is drawn.
  MpChatUpdatePanel(muiMpPregameChatPanel, -1, -1);
  const std::vector<uint8_t> empty_chat = Frame();
  const _MouseBox& p = mouse_box[muiMpPregameChatPanel];
  EXPECT_GT(Differing(px, empty_chat, p.x1, p.y1, p.x2, p.y2), 200);
}

TEST_F(NetScreensLook, TheMultiplayerMenu) {
  Ui().current = screen_mp;
  CreateMpMuiBoxes();
  MpStartingCB();
  const std::vector<uint8_t> px = Frame();
  TestGlSaveScreenshot("net_multiplayer_menu");
  for (int id : {muiMpCreate, muiMpSearch, muiMpFirstName, muiMpPort}) {
    const _MouseBox& b = mouse_box[id];
    // The count leaves out a 2 pixel rim, yet must pass half of the whole box's area.
    EXPECT_GT(Painted(px, b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y2 - 2), b.w * b.h / 2) << id;
  }
  // A patch of bare background must count as exactly 0, which shows that the tolerance in Painted
  // does not take the background for paint.
  EXPECT_EQ(Painted(px, 20, 420, 180, 470), 0);
  // The fixture's TearDown does not close the transport, so it is done here.
  MpSystemMainExit();
}

TEST_F(NetScreensLook, ThePausedMenuAndThePlayerList) {
  screen_mp_paused = 24;
  screen_tb_server = 18;
  // The two sides disagree about chat, the case in which the notice is expected on the screen.
  mp_opp_details.allow_chat = 0;
  options.mp_details.allow_chat = 1;
  Ui().current = screen_mp_paused;
  CreateMpPausedMuiBoxes();
  MpPausedStartingCB();
  std::vector<uint8_t> px = Frame();
  TestGlSaveScreenshot("net_paused_menu");
  const _MouseBox& notice = mouse_box[muiMpPausedChatDisabledText];
  MuiShowButton(muiMpPausedChatDisabledText, 0);
  EXPECT_GT(Differing(px, Frame(), notice.x1, notice.y1, notice.x2, notice.y2), 200);

  TbServerResetAll();
  tbs_showed_msg = 1;
  // The count must match the entries filled in below, and the panel is later given the same 2
  // rows.
  tb_server_num_in_list = 2;
  std::snprintf(tb_server_list[0].user_name, 64, "Tiger");
  std::snprintf(tb_server_list[0].country, 64, "Peru");
  tb_server_list[0].platform = 'M';
  std::snprintf(tb_server_list[1].user_name, 64, "Ann");
  std::snprintf(tb_server_list[1].country, 64, "Canada");
  tb_server_list[1].platform = 'W';
  Ui().current = screen_tb_server;
  CreateTbServerMuiBoxes();
  TbServerControlStartingCB();
  MuiPanelSetValues(muiTbServerPanel, 2, 10, TbServerPlayersPanelCB);
  MuiSetActiveState(muiTbServerPanel, 1);
  MuiSetText(muiTbServerStatus, "Found 2 Player(s) online");
  px = Frame();
  TestGlSaveScreenshot("net_player_list");
  const _MouseBox& panel = mouse_box[muiTbServerPanel];
  // The panel stays but holds one blank row, so the difference comes from the players' rows and
  // not from the panel's frame. The literal outlives the call, so returning its pointer is valid.
  MuiPanelSetValues(muiTbServerPanel, 1, 10, [](int) { return " "; });
  EXPECT_GT(Differing(px, Frame(), panel.x1, panel.y1, panel.x2, panel.y2), 200);
  TbServerResetAll();
}

char* AdPicture(int ad, int picture) {
  // One buffer serves every call, so a returned name holds only until the next call. Pictures
  // count from 0 but files from 1: picture 0 gives a name ending in "1.jpg".
  static char name[64];
  std::snprintf(name, sizeof name, "%s%d.jpg", GameAdsGetPicName(ad), picture + 1);
  return name;
}

TEST_F(NetScreensLook, TheOtherGamesScreenWithItsPictures) {
  GameAdsReset();
  ComScreenReset();
  GameAdsAddScreen();
  ComScreenSetCurrent(screen_game_ads);
  GameAdsSetGetPicFilenameCB(AdPicture);
  GameAdsCustomiseAppearence(1.0f, 0.75f);
  cur_game_ad = 2;
  n3d_current_time = 1000;
  CreateGameAdsMuiBoxes();
  GameAdsStartingCB();
  GameAdsTickCB();
  const std::vector<uint8_t> px = Frame();
  TestGlSaveScreenshot("net_other_games");
  EXPECT_STREQ(MuiGetText(muiGameAdsExit), "Exit (3)");
  // Shown again with the next entry, the boxes hold that entry's pictures.
  cur_game_ad = 3;
  // The boxes are not created again: the Starting callback alone has to change the pictures.
  GameAdsStartingCB();
  const std::vector<uint8_t> next = Frame();
  // Both pictures cover their boxes: without them the boxes are bare.
  GameAdsDestroyGraphics();
  const std::vector<uint8_t> bare = Frame();
  for (int id : {muiGameAdsPic1, muiGameAdsPic2}) {
    const _MouseBox& b = mouse_box[id];
    EXPECT_GT(Differing(px, bare, b.x1, b.y1, b.x2, b.y2), b.w * b.h / 2) << id;
    // Two pictures can agree in many pixels, so a quarter of the box is enough here, against half
    // for a bare box.
    EXPECT_GT(Differing(px, next, b.x1, b.y1, b.x2, b.y2), b.w * b.h / 4) << id;
  }
  GameAdsReset();
  ComScreenReset();
}

}  // namespace
