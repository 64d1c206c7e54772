// The controls and a popup with the game's own button textures and font, in a
// real context: a screen with a text entry, choices in arrow and segment mode,
// check boxes, value bars and a picture, drawn, then darkened under a YES/NO
// popup (read back at pixels and saved as screenshots), the popup carried over
// a rebuild of the graphics by the shell, and answered afterwards; text typed
// through the window's events (UTF-8) reaching an entry as Windows-1252.
#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/com_gl_texture.h"
#include "mui/com_screen.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_input.h"
#include "mui/mui_picture.h"
#include "mui/mui_popup.h"
#include "mui/mui_statsbar.h"
#include "mui/mui_text_entry.h"
#include "platform/plat_events.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_win_menus.h"
#include "tests/core/log_capture.h"
#include "tests/game/mui_look_fixture.h"

namespace {

const char kLevels[4][MUI_TEXT_SIZE] = {"Easy", "Normal", "Hard", "Expert"};
const char kSizes[5][MUI_TEXT_SIZE] = {"6x6", "7x7", "8x8", "9x9", "10x10"};

_ComGlDxTexture portrait = {};
char name[MUI_TEXT_SIZE] = "\xC9lodie Marchand";  // E acute: Windows-1252
int level = 1, board = 2;
char sounds_on = 1, hints_on = 0;
int popup_results = 0, last_result = -1;

struct Ids {
  int frame, entry, level, board, sounds, hints, bar, skill, picture, back;
} ids;

// A box by the layout protocol.
int Add(int x1, int y1, int x2, int y2, MuiBoxCallback cb, int type, const char* bitmap, int draw_type,
        const char* text) {
  int id = MuiAddNewScreenBox(x1, y1, x2, y2, cb);
  MuiSetType(id, type);
  MuiSetBitmap(id, bitmap);
  MuiSetButtonDrawType(id, draw_type);
  if (type != MUI_TYPE_BUTTON || !cb) MuiSetArrowsState(id, 0, 0);
  MuiSetTextSize(id, 16, 11);
  MuiSetTextColourFloat(id, 1.0f, 0.92f, 0.7f, 0.8f, 0.8f, 0.8f);
  if (text) MuiDoSetText(id, 0, text);
  if (!cb && type == MUI_TYPE_BUTTON) MuiSetTabstop(id, 0);
  return id;
}

void Nothing(signed char) {}

// The screen's Create callback: the layout, then what its Starting callback would set.
void CreateOptionsBoxes() {
  MuiRemoveAllBoxes();
  ids.frame = Add(20, 20, 620, 460, nullptr, MUI_TYPE_BUTTON, "bmp_back", MUI_DRAW_CENTRED, nullptr);
  MuiSetButtonBlendType(ids.frame, 1);
  Add(40, 40, 440, 70, nullptr, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Player options");
  Add(40, 90, 190, 120, nullptr, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Name");
  ids.entry = Add(200, 90, 440, 120, Nothing, MUI_TYPE_TEXT_ENTRY, "bmp_option", MUI_DRAW_CENTRED, nullptr);
  Add(40, 135, 190, 165, nullptr, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Level");
  ids.level = Add(200, 135, 440, 165, Nothing, MUI_TYPE_CHOICE, "bmp_option", MUI_DRAW_CENTRED, nullptr);
  Add(40, 180, 190, 210, nullptr, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Board");
  ids.board = Add(200, 180, 600, 210, Nothing, MUI_TYPE_CHOICE, "bmp_option", MUI_DRAW_CENTRED, nullptr);
  ids.sounds = Add(40, 230, 300, 260, Nothing, MUI_TYPE_CHECKBOX, "bmp_option", MUI_DRAW_LEFT, "Menu sounds");
  ids.hints = Add(320, 230, 360, 260, Nothing, MUI_TYPE_CHECKBOX, "bmp_option", MUI_DRAW_CENTRED, nullptr);
  Add(370, 230, 600, 260, nullptr, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Show hints");
  Add(40, 285, 190, 305, nullptr, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Strength");
  ids.bar = Add(200, 285, 440, 305, nullptr, MUI_TYPE_STATSBAR, "bmp_none", MUI_DRAW_CENTRED, nullptr);
  MuiStatsbarSetValues(ids.bar, 0, 100, 70, 10, 80);
  Add(40, 320, 190, 340, nullptr, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Skill");
  ids.skill = Add(200, 320, 440, 340, nullptr, MUI_TYPE_STATSBAR, "bmp_none", MUI_DRAW_CENTRED, nullptr);
  MuiStatsbarSetValues3(ids.skill, 0, 1, 0.3f, 0.6f, 0.05f, 0.75f);
  ids.picture = Add(470, 40, 600, 170, nullptr, MUI_TYPE_BUTTON, "bmp_frame", MUI_DRAW_CENTRED, nullptr);
  ids.back = Add(250, 390, 390, 440, Nothing, MUI_TYPE_BUTTON, "bmp_stop", MUI_DRAW_CENTRED, "Back");
  MuiSetEscape(ids.back, 1);

  MuiTextEntryRegisterStringVariable(ids.entry, &name, 20);
  MuiChoiceSetStrings(ids.level, 4, kLevels);
  MuiChoiceUseArrows(ids.level, 1, 0);
  MuiChoiceRegisterIntVariable(ids.level, &level, 0);
  MuiChoiceSetStrings(ids.board, 5, kSizes);
  MuiChoiceRegisterIntVariable(ids.board, &board, 0);
  MuiCheckboxRegisterCharVariable(ids.sounds, &sounds_on, 0);
  MuiCheckboxRegisterCharVariable(ids.hints, &hints_on, 0);
  if (portrait.created) MuiPictureAttachTextureToButton(ids.picture, &portrait, -1);
}

// The game's graphics callbacks: the font and the picture go and come with the context.
char CreateGraphics() {
  if (!ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9)) return 0;
  return ComGlTextureLoadFromBmpFile("a.bmp", 0, 0, 0, &portrait);
}
void DeleteGraphics() {
  ComGlTextureRelease(&portrait);
  ReversiFontDestroy(&mui_ft_font, 1, 0);
}

void PopupResult(char result) {
  popup_results++;
  last_result = result;
}

class ControlsLook : public MuiLookTest {
 protected:
  void SetUp() override {
    MuiLookTest::SetUp();
    MuiSetDefaultButtonBlendType(7);  // the faces' premultiplied alpha over the scene
    MuiPopupSetTextSizes(0.8f, 0.8f);
    ASSERT_EQ(CreateGraphics(), 1);
    cmw_create_graphics_cb = CreateGraphics;
    cmw_delete_graphics_cb = DeleteGraphics;
    // The shell reaches Mui and the screen manager through its table, as the program's.
    static const _ComWinMenuCalls menus = {
        .mui_is_on = MuiIsOn,
        .mui_key_down = MuiKeyDown,
        .mui_key_down_char = MuiKeyDownChar,
        .mui_key_up = MuiKeyUp,
        .mui_press = MuiPress,
        .mui_move = MuiMove,
        .screen_is_on = ComScreenIsOn,
        .mui_popup_save_and_close = MuiPopupSaveStateAndTurnOffIfOn,
        .mui_popup_restore = [] { MuiPopupRestoreFromSavedState(); },
        .screen_turn_on = ComScreenTurnOn,
        .screen_turn_off = ComScreenTurnOff,
    };
    ComWinSetMenuCalls(&menus);
    ComScreenReset();
    int screen = ComScreenAdd();
    ComScreenAddCreateCallback(screen, CreateOptionsBoxes);
    ComScreenSetCurrent(screen);
    ComScreenTurnOn(1);
  }
  void TearDown() override {
    ComWinSetMenuCalls(nullptr);
    ComScreenTurnOff(1);
    ComScreenReset();
    cmw_create_graphics_cb = nullptr;
    cmw_delete_graphics_cb = nullptr;
    ComGlTextureRelease(&portrait);
    MuiExit();
    MuiLookTest::TearDown();
  }
  // The summed brightness of a rectangle.
  static long Light(const std::vector<uint8_t>& px, int x0, int y0, int x1, int y1) {
    long sum = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        std::array<int, 3> p = At(px, x, y);
        sum += p[0] + p[1] + p[2];
      }
    return sum;
  }
};

TEST_F(ControlsLook, AScreenOfEveryControlUnderAPopupAndAcrossARebuild) {
  LogCapture log;
  ASSERT_TRUE(MuiIsOn());
  EXPECT_STREQ(MuiGetText(ids.entry), "\xC9lodie Marchand");
  EXPECT_STREQ(MuiGetText(ids.level), "Normal");
  EXPECT_EQ(MuiCheckboxGet(ids.sounds), 1);

  std::vector<uint8_t> screen = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("ControlsLook", "after the screen"), 1);
  TestGlSaveScreenshot("mui_controls");
  // The value bar at 80 of 100: blocks up to 80 % of its width, then the frame's face.
  const _MouseBox& bar = mouse_box[ids.bar];
  EXPECT_GT(Light(screen, bar.x1 + 2, bar.cy - 2, bar.x1 + 22, bar.cy + 2),
            Light(screen, bar.x2 - 22, bar.cy - 2, bar.x2 - 2, bar.cy + 2));
  // The portrait covers its box: without it the box shows the frame's face.
  const _MouseBox& pic = mouse_box[ids.picture];
  MuiPictureRemoveTextureFromButton(ids.picture);
  std::vector<uint8_t> bare = Frame();
  EXPECT_GT(Differing(screen, bare, pic.x1, pic.y1, pic.x2, pic.y2), pic.w * pic.h / 2);
  EXPECT_EQ(Differing(screen, bare, 0, 0, 640, pic.y1 - 1), 0);
  MuiPictureAttachTextureToButton(ids.picture, &portrait, -1);

  MuiPopupYesNo("Leave the options", "Keep the changes you made to this profile?", 0, PopupResult);
  ASSERT_EQ(MuiPopupIsOn(), 1);
  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("ControlsLook", "after the popup"), 1);
  TestGlSaveScreenshot("mui_controls_popup");
  // Around the panel the screen is darkened by half; the panel is drawn on top.
  const _MouseBox& panel = mouse_box[muiMuiPopupMain];
  long before = Light(screen, 40, 40, 440, 120), after = Light(shown, 40, 40, 440, 120);
  EXPECT_NEAR(static_cast<double>(after) / before, 0.5, 0.06);
  EXPECT_GT(Light(shown, panel.x1 + 10, panel.y1 + 10, panel.x2 - 10, panel.y2 - 10),
            Light(screen, panel.x1 + 10, panel.y1 + 10, panel.x2 - 10, panel.y2 - 10) / 2);

  // The display mode changes: the shell deletes and creates the graphics.
  ComMacWinDeleteGraphics();
  EXPECT_EQ(MuiPopupIsOn(), 0);
  EXPECT_EQ(MuiIsOn(), 0);
  ASSERT_EQ(ComMacWinCreateGraphics(), 1);
  ASSERT_EQ(MuiIsOn(), 1);
  ASSERT_EQ(MuiPopupIsOn(), 1);
  EXPECT_EQ(num_mouse_boxes, muiMuiPopupMain + 8);
  EXPECT_STREQ(mouse_box[muiMuiPopupText].text[0], "Keep the changes you made to this profile?");
  std::vector<uint8_t> again = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("ControlsLook", "after the rebuild"), 1);
  EXPECT_EQ(Differing(again, shown, 0, 0, 640, 480), 0) << "the popup looks as before the rebuild";
  EXPECT_EQ(popup_results, 0);

  // Answered by a click on YES.
  const _MouseBox& yes = mouse_box[muiMuiPopupButton1];
  MuiMove(yes.cx, yes.cy, 0);
  MuiPress(0, 1);
  MuiPress(0, 0);
  EXPECT_EQ(popup_results, 1);
  EXPECT_EQ(last_result, MUI_POPUP_RESULT_OK);
  EXPECT_EQ(MuiPopupIsOn(), 0);
  EXPECT_FALSE(log.HasText("Could not load")) << log.Text();
}

TEST_F(ControlsLook, TextTypedThroughTheWindowReachesTheEntryInWindows1252) {
  ASSERT_TRUE(ComMacEventsSetupHandler());
  const _MouseBox& entry = mouse_box[ids.entry];
  MuiMove(entry.cx, entry.cy, 0);
  MuiPress(0, 1);
  MuiPress(0, 0);
  ASSERT_EQ(MuiTextEntryGetEditingBox(), ids.entry);
  for (int i = 0; i < 9; i++) {
    PlatEventsPushKey("Backspace", 0, 1, 0);
    PlatEventsPushKey("Backspace", 0, 0, 0);
  }
  PlatEventsPushKey("Space", 0, 1, 0);
  PlatEventsPushText(" ");
  PlatEventsPushKey("Space", 0, 0, 0);
  PlatEventsPushKey("E", 0, 1, 0);
  PlatEventsPushText("\xC3\xA9");  // e acute from a key
  PlatEventsPushKey("E", 0, 0, 0);
  PlatEventsPushText("\xC5\x93");          // oe, composed: 156 in Windows-1252
  PlatEventsPushText("\xE4\xB8\xAD!");    // a character Windows-1252 lacks is dropped
  PlatEventsPushKey("Return", 0, 1, 0);
  PlatEventsPushKey("Return", 0, 0, 0);
  ASSERT_TRUE(ComMacEventsRunLoop());
  EXPECT_EQ(MuiIsEditingText(), 0);
  EXPECT_STREQ(name, "\xC9lodie \xE9\x9C!");
  EXPECT_STREQ(MuiGetText(ids.entry), "\xC9lodie \xE9\x9C!");
  std::strcpy(name, "\xC9lodie Marchand");
}

}  // namespace
