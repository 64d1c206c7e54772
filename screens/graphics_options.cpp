// The Graphics screen's bindings, frame-rate readouts and buttons.
//
// State: gr_frame_rate, gr_frame_rate_calculated, graphics_state.
#include "screens/graphics_options.h"

#include <climits>

#include "core/com_text.h"
#include "game/boards.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_popup.h"
#include "screens/layouts/option_rows.h"
#include "screens/screens.h"
#include "shell/com_win_loop.h"

// Binds the screen's choices to fields of the options profile and keeps two frame-rate readouts.
// The tick refreshes the menu readout from n3d_frame_rate, while the game readout shows a rate
// only after a measuring run has stored it in gr_frame_rate and set gr_frame_rate_calculated.
// Entering the screen clears that flag before the boxes are filled, so a rate from an earlier
// visit is not shown as current.
int gr_frame_rate = 0;
uint8_t gr_frame_rate_calculated = 0;
_GraphicsState graphics_state;

// The flag is cleared here and not in GraphicsDoStartingCB, so a refill while the screen stays
// open keeps the measured rate.
void GraphicsStartingCB() {
  gr_frame_rate_calculated = 0;
  GraphicsDoStartingCB();
}

void GraphicsDoStartingCB() {
  OptionChoiceBind(muiGraphicsBackground, 1 /* off_on */, 2, &options.show_background);
  OptionChoiceBind(muiGraphicsHolders, 1, 2, &options.show_holders);
  OptionChoiceBind(muiGraphicsPieceRes, 3 /* gr_piece_res */, 3, &options.piece_resolution);
  OptionChoiceBind(muiGraphicsTransparentMenus, 1, 2, &options.transparent_menus);
  OptionChoiceBind(muiGraphicsShowTitle, 4 /* gr_show_title */, 3, &options.show_title);
  GraphicsUpdateFrameRateButton();
}

void GraphicsSetFrameRateText(int box, int fps) {
  static const struct {
    int below;  // the band holds the rates under this
    unsigned text_id;
    float r, g, b;
  } bands[] = {
      {15, 427 /* "very slow" */, 1, 0, 0},
      {30, 426 /* "slow" */, 1, 0.498f, 0.498f},
      {45, 425 /* "ok" */, 1, 0.498f, 0},
      {60, 424 /* "good" */, 1, 1, 0},
      {INT_MAX, 423 /* "fast" */, 0.298f, 0.8f, 0.298f},
  };
  // The rows must stay in rising order, as the first one whose limit lies above fps wins. A rate
  // of 30 passes the limits 15 and 30 and stops at 45, giving "ok".
  for (const auto& band : bands) {
    if (fps >= band.below) continue;
    MuiSetTextPrintf(box, "%d (%s)", fps, LT(band.text_id));
    MuiSetTextColourFloat(box, band.r, band.g, band.b, 0, 0, 0);
    return;
  }
}

void GraphicsUpdateFrameRateButton() {
  if (!gr_frame_rate_calculated) {
    MuiSetTextFromLanguageId(muiGraphicsFrameRateGame, 0, 290 /* "Not Calculated" */);
    MuiSetTextColourFloat(muiGraphicsFrameRateGame, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f);
  } else {
    GraphicsSetFrameRateText(muiGraphicsFrameRateGame, gr_frame_rate);
  }
}

void GraphicsTickCB() {
  const uint32_t now = ComWinGetTickCount();
  // The unsigned difference stays right when the tick count wraps to 0. Exactly 500 ms still
  // returns, and the time is stored only on a refresh.
  if (now - graphics_state.menu_readout_time <= 500) return;
  GraphicsSetFrameRateText(muiGraphicsFrameRateMenus, n3d_frame_rate);
  graphics_state.menu_readout_time = now;
}

void GraphicsTestsCalcCurFrameRate() {
  const uint32_t start = ComWinGetTickCount();
  int frames = 0;
  // The time is tested after the frame, so at least one is drawn. At a steady 50 ms a frame, the
  // 40th ends at 2,000 and goes on, and the 41st ends the run.
  while (frames < 200) {
    GameRenderMuiOnStatsbar(GAME_MENU_SCREEN_STATSBAR);
    ComWinTickAndRender(0, 0, 1, 1);
    ComWinSleepForSleepTickAmount();
    frames++;
    if (ComWinGetTickCount() - start > 2000) break;
  }
  graphics_state.frames_measured = frames;
}

void GraphicsCalcFrameRate() {
  GraphicsTestsCalcCurFrameRate();
  gr_frame_rate = n3d_frame_rate;
  gr_frame_rate_calculated = 1;
  GraphicsUpdateFrameRateButton();
}

// The models depend on the chosen resolution, so a new choice shows only after a reload.
void GraphicsPieceResCB(signed char) { BoardLoadPieces(); }

void GraphicsTransparentMenusCB(signed char) { MuiBitmapAllowBlending(static_cast<char>(options.transparent_menus)); }

void GraphicsCalcFrameRateCB(signed char) {
  GraphicsCalcFrameRate();
  GraphicsUpdateFrameRateButton();
}

void GraphicsTestsCB(signed char) { ScreensGoto(screen_graphics_tests); }

void GraphicsLightsCB(signed char) {
  MuiPopupSimpleMessage("LIGHTS",
                        "Lighting is setup differently for each board.\n\nSee the Boards - Edit menu for details.");
}

void GraphicsInfoCB(signed char) {
  MuiPopupSimpleMessage("",
                        "The graphics performace of your system depends on\nthe options selected here, and on the "
                        "resolution\n(screen size) and anti-aliasing settings selected\nat startup, and also on the "
                        "\"Power\" setting\nin the \"Misc.\" options section.");
}

void GraphicsBackCB(signed char) { ScreensGoBack(); }
