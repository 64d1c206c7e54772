// The option screens drawn with the game's own button textures and font: the
// Graphics and Sound screens with the Options bar, read back and saved as
// screenshots for a person to look at.
#include "game/options.h"
#include "mui/com_screen.h"
#include "mui/mui_boxes.h"
#include "screens/graphics_options.h"
#include "screens/options_bar.h"
#include "screens/screens.h"
#include "screens/sound_options.h"
#include "tests/game/mui_look_fixture.h"

namespace {

class OptionScreensLook : public MuiLookTest {
 protected:
  void SetUp() override {
    MuiLookTest::SetUp();
    options = {};
    OptionsSetDefaults(2);
    ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
    MuiStartup();
  }
  // The screen's boxes with the bar laid over them, as the screen table does.
  void Build(int* screen, void (*create)(), void (*starting)()) {
    ComScreenRemoveAll();
    for (int* id : {&screen_graphics, &screen_sound}) *id = ComScreenAdd();
    ComScreenSetCurrent(*screen);
    create();
    starting();
    CreateOptionsMuiBoxesNoRemove();
    OptionsStartingCB();
  }
  void TearDown() override {
    ComScreenRemoveAll();
    screen_graphics = screen_sound = -1;
    MuiLookTest::TearDown();
  }
  // Pixels of each box that differ from the frame without any box.
  void ExpectDrawn(const std::vector<uint8_t>& shown, std::initializer_list<int> boxes) {
    for (int id = 0; id < num_mouse_boxes; id++) MuiShowButton(id, 0);
    std::vector<uint8_t> empty = Frame();
    for (int id = 0; id < num_mouse_boxes; id++) MuiShowButton(id, 1);
    for (int id : boxes) {
      const _MouseBox& b = mouse_box[id];
      EXPECT_GT(Differing(shown, empty, b.x1, b.y1, b.x2, b.y2), b.w * b.h / 4) << id;
    }
  }
};

TEST_F(OptionScreensLook, TheGraphicsScreen) {
  Build(&screen_graphics, CreateGraphicsMuiBoxes, GraphicsStartingCB);
  GraphicsSetFrameRateText(muiGraphicsFrameRateMenus, 58);
  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("OptionScreensLook", "graphics"), 1);
  TestGlSaveScreenshot("graphics_options");
  ExpectDrawn(shown, {muiGraphicsFrame3, muiGraphicsBackground, muiGraphicsPieceRes, muiGraphicsTests,
                      muiOptionsGraphics, muiOptionsMisc});
  // The greyed bar button looks unlike its neighbours' face.
  const _MouseBox& g = mouse_box[muiOptionsGraphics];
  const _MouseBox& s = mouse_box[muiOptionsSound];
  std::array<int, 3> grey = At(shown, g.x1 + 4, g.cy), live = At(shown, s.x1 + 4, s.cy);
  EXPECT_NE(grey, live);
}

TEST_F(OptionScreensLook, TheSoundScreen) {
  Build(&screen_sound, CreateSoundMuiBoxes, SoundStartingCB);
  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("OptionScreensLook", "sound"), 1);
  TestGlSaveScreenshot("sound_options");
  ExpectDrawn(shown, {muiSoundSoundFrame, muiSoundBoardSounds, muiSoundBoardSoundsVol, muiSoundMusicFrame,
                      muiSoundMenuMusicVol, muiSoundCurSong, muiOptionsSound});
}

}  // namespace
