// Shared by the league and ladder screens' tests: the competitions' fixture
// with the real Mui box table (a 640x480 screen), the screen table still
// recorded, and helpers that read boxes back.
#pragma once

#include "competitions/comp_boxes.h"
#include "graphics/com_gl_display.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_popup.h"
#include "tests/competitions/competitions_fixture.h"

#include <array>
#include <string>

// A colour to three decimals.
inline std::array<int, 3> Rgb(float r, float g, float b) {
  return {(int)(r * 1000 + 0.5f), (int)(g * 1000 + 0.5f), (int)(b * 1000 + 0.5f)};
}

class LeagueScreensTest : public CompetitionsTest {
 protected:
  void SetUp() override {
    CompetitionsTest::SetUp();
    ComGlDisplayReset();
    MuiResetAll();
    CompPlayersInit();  // the opponents' countries in the current language
    saved_main_ = screen_main;
    saved_options_ = screen_options;
    screen_main = 0;
    screen_options = 5;
    // Mui's own texts and states; the screen table stays recorded.
    CompetitionsSetSeams(nullptr);
    _CompetitionsSeams calls = *CompetitionsGetSeams();
    calls.screens_goto = RecGoto;
    calls.screens_start_screen = RecStart;
    calls.screens_get_current = RecCurrent;
    calls.mui_is_on = RecMuiOn;
    calls.popup_is_on = RecPopupOn;
    calls.popup_message = RecPopup;
    CompetitionsSetSeams(&calls);
  }
  void TearDown() override {
    MuiResetAll();
    ComGlDisplayReset();
    screen_main = saved_main_;
    screen_options = saved_options_;
    CompetitionsTest::TearDown();
  }

  static std::string Text(int box, int which = 0) { return MuiIsValidId(box) ? mouse_box[box].text[which] : "?"; }
  static bool Shown(int box) { return MuiIsValidId(box) && mouse_box[box].shown == 1; }
  static bool Active(int box) { return MuiGetActiveState(box) == 1; }
  static std::array<int, 4> Rect(int box) {
    std::array<int, 4> r{};
    MuiGetDimensions(box, &r[0], &r[1], &r[2], &r[3]);
    return r;
  }
  // Text 0's colour, to three decimals.
  static std::array<int, 3> Colour(int box) {
    const float* c = mouse_box[box].colour0;
    return {(int)(c[0] * 1000 + 0.5f), (int)(c[1] * 1000 + 0.5f), (int)(c[2] * 1000 + 0.5f)};
  }

  int saved_main_ = -1, saved_options_ = -1;
};
