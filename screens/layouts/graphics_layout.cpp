// The Graphics screen's layout: the frame-rate panel and the tests button at
// the top, two panels of display choices, the lights button below.
#include "screens/graphics_options.h"
#include "screens/layouts/layout_rows.h"

// Creates the whole screen from one table in a single call. The row order is not the order on
// screen: the first row is the bottom panel, which holds the lights button, while the frame-rate
// panel and the tests button at the top come near the end. Choices and frame-rate figures are
// created with the text "unset", which stands until something replaces it. As for the ids, they
// start at -1 and are reached through the addresses in the rows.
int muiGraphicsFrame2 = -1, muiGraphicsFrame3 = -1, muiGraphicsBackgroundText = -1, muiGraphicsBackground = -1,
    muiGraphicsHoldersText = -1, muiGraphicsHolders = -1, muiGraphicsPieceResText = -1, muiGraphicsPieceRes = -1,
    muiGraphicsFrame4 = -1, muiGraphicsTransparentMenusText = -1, muiGraphicsTransparentMenus = -1,
    muiGraphicsShowTitleText = -1, muiGraphicsShowTitle = -1, muiGraphicsFrameRateFrame = -1,
    muiGraphicsFrameRateGameText = -1, muiGraphicsFrameRateGame = -1, muiGraphicsCalcFrameRate = -1,
    muiGraphicsFrameRateMenusText = -1, muiGraphicsFrameRateMenus = -1, muiGraphicsTests = -1, muiGraphicsLights = -1,
    muiGraphicsInfo = -1;

void DoCreateGraphicsMuiBoxes() {
  // R sets the two frame-rate captions against their right edge at x 257, just where their figures
  // begin.
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, M = MUI_DRAW_CENTRED, R = MUI_DRAW_RIGHT;
  constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, A = MUI_LAYOUT_ARROWS_OFF;
  // U, for the two figures, is given as byte values scaled to 0 to 1. The divisor has to be a
  // float: 183 / 255.0f is about 0.72, while 183 / 255 in integers would be 0, and the text black.
  constexpr std::array<float, 3> W = kLayoutWhite, Y = kLayoutYellow, U = {183 / 255.0f, 167 / 255.0f, 159 / 255.0f};
  // Titles and choices come in pairs 38 apart, for example titles at y 152, 190 and 228 with their
  // choices at 166, 204 and 242. Each choice starts 2 above the bottom of its title box, so the
  // two must move together. Just two of the choices, piece resolution and transparent menus, have
  // a callback.
  const _MuiBoxRow rows[] = {
      {&muiGraphicsFrame2, 172, 366, 373, 417, B, nullptr, "bmp_back", M, 9, 7, W, W, " ", 0, F},
      // The panels start above their titles, so that the titles clear the line along the top.
      {&muiGraphicsFrame3, 172, 151, 373, 264, B, nullptr, "bmp_back", M, 9, 7, W, W, " ", 0, F},
      {&muiGraphicsBackgroundText, 206, 152, 340, 168, B, nullptr, "bmp_none", M, 9, 7, W, W, nullptr, 25, L},
      {&muiGraphicsBackground, 185, 166, 362, 184, C, nullptr, "bmp_option", M, 9, 7, W, W, "unset", 0, A},
      {&muiGraphicsHoldersText, 206, 190, 340, 206, B, nullptr, "bmp_none", M, 9, 7, W, W, nullptr, 322, L},
      {&muiGraphicsHolders, 185, 204, 362, 222, C, nullptr, "bmp_option", M, 9, 7, W, W, "unset", 0, A},
      {&muiGraphicsPieceResText, 206, 228, 340, 244, B, nullptr, "bmp_none", M, 9, 7, W, W, nullptr, 316, L},
      {&muiGraphicsPieceRes, 185, 242, 362, 260, C, GraphicsPieceResCB, "bmp_option", M, 9, 7, W, W, "unset", 0, A},
      {&muiGraphicsFrame4, 172, 268, 373, 344, B, nullptr, "bmp_back", M, 9, 7, W, W, " ", 0, F},
      {&muiGraphicsTransparentMenusText, 206, 270, 340, 286, B, nullptr, "bmp_none", M, 9, 7, W, W, nullptr, 453, L},
      {&muiGraphicsTransparentMenus, 185, 284, 362, 302, C, GraphicsTransparentMenusCB, "bmp_option", M, 9, 7, W, W,
       "unset", 0, A},
      {&muiGraphicsShowTitleText, 206, 308, 340, 324, B, nullptr, "bmp_none", M, 9, 7, W, W, nullptr, 406, L},
      {&muiGraphicsShowTitle, 185, 322, 362, 340, C, nullptr, "bmp_option", M, 9, 7, W, W, "unset", 0, A},
      {&muiGraphicsFrameRateFrame, 109, 82, 435, 133, B, nullptr, "bmp_back", MUI_DRAW_LEFT, 9, 7, Y, Y, nullptr, 0, F},
      {&muiGraphicsFrameRateGameText, 117, 89, 257, 100, B, nullptr, "bmp_none", R, 9, 7, W, W, nullptr, 158, L},
      {&muiGraphicsFrameRateGame, 257, 89, 355, 100, B, nullptr, "bmp_none", M, 9, 7, U, U, "unset", 0, L},
      {&muiGraphicsCalcFrameRate, 363, 86, 429, 102, B, GraphicsCalcFrameRateCB, "bmp_option2", M, 9, 7, W, W, nullptr,
       43},
      {&muiGraphicsFrameRateMenusText, 117, 111, 257, 122, B, nullptr, "bmp_none", R, 9, 7, W, W, nullptr, 159, L},
      {&muiGraphicsFrameRateMenus, 257, 111, 355, 122, B, nullptr, "bmp_none", M, 9, 7, U, U, "unset", 0, L},
      {&muiGraphicsTests, 195, 39, 349, 69, B, GraphicsTestsCB, "bmp_option2", M, 9, 7, W, W, nullptr, 372},
      {&muiGraphicsLights, 185, 384, 362, 400, B, GraphicsLightsCB, "bmp_option2", M, 9, 7, W, W, "LIGHTS", 0},
      {&muiGraphicsInfo, 413, 108, 429, 124, B, GraphicsInfoCB, "bmp_option2", M, 9, 7, W, W, "?", 0},
  };
  MuiLayoutCreate(rows);
}

void CreateGraphicsMuiBoxes() {
  // Clears the old boxes before the table is run, since afterwards it would remove these as well.
  MuiRemoveAllBoxes();
  DoCreateGraphicsMuiBoxes();
}

// For adding this screen's boxes to those already there.
void CreateGraphicsMuiBoxesNoRemove() { DoCreateGraphicsMuiBoxes(); }
