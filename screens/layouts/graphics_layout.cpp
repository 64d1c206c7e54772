// The Graphics screen's layout: the frame-rate panel and the tests button at
// the top, two panels of display choices, the lights button below.
#include "screens/graphics_options.h"
#include "screens/layouts/option_rows.h"

int muiGraphicsFrame2 = -1, muiGraphicsFrame3 = -1, muiGraphicsBackgroundText = -1, muiGraphicsBackground = -1,
    muiGraphicsHoldersText = -1, muiGraphicsHolders = -1, muiGraphicsPieceResText = -1, muiGraphicsPieceRes = -1,
    muiGraphicsFrame4 = -1, muiGraphicsTransparentMenusText = -1, muiGraphicsTransparentMenus = -1,
    muiGraphicsShowTitleText = -1, muiGraphicsShowTitle = -1, muiGraphicsFrameRateFrame = -1,
    muiGraphicsFrameRateGameText = -1, muiGraphicsFrameRateGame = -1, muiGraphicsCalcFrameRate = -1,
    muiGraphicsFrameRateMenusText = -1, muiGraphicsFrameRateMenus = -1, muiGraphicsTests = -1, muiGraphicsLights = -1,
    muiGraphicsInfo = -1;

void DoCreateGraphicsMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, M = MUI_DRAW_CENTRED, R = MUI_DRAW_RIGHT;
  constexpr uint8_t F = OPTION_ROW_FRAME, L = OPTION_ROW_LABEL, A = OPTION_ROW_ARROWS_OFF;
  constexpr std::array<float, 3> Y = kOptionYellow, U = {183 / 255.0f, 167 / 255.0f, 159 / 255.0f};
  const _OptionRow rows[] = {
      {&muiGraphicsFrame2, 172, 366, 373, 417, B, "bmp_back", -1, " ", nullptr, 9, 7, M, F},
      // The panels start above their titles, so that the titles clear the line along the top.
      {&muiGraphicsFrame3, 172, 151, 373, 264, B, "bmp_back", -1, " ", nullptr, 9, 7, M, F},
      {&muiGraphicsBackgroundText, 206, 152, 340, 168, B, "bmp_none", 25, nullptr, nullptr, 9, 7, M, L},
      {&muiGraphicsBackground, 185, 166, 362, 184, C, "bmp_option", -1, "unset", nullptr, 9, 7, M, A},
      {&muiGraphicsHoldersText, 206, 190, 340, 206, B, "bmp_none", 322, nullptr, nullptr, 9, 7, M, L},
      {&muiGraphicsHolders, 185, 204, 362, 222, C, "bmp_option", -1, "unset", nullptr, 9, 7, M, A},
      {&muiGraphicsPieceResText, 206, 228, 340, 244, B, "bmp_none", 316, nullptr, nullptr, 9, 7, M, L},
      {&muiGraphicsPieceRes, 185, 242, 362, 260, C, "bmp_option", -1, "unset", GraphicsPieceResCB, 9, 7, M, A},
      {&muiGraphicsFrame4, 172, 268, 373, 344, B, "bmp_back", -1, " ", nullptr, 9, 7, M, F},
      {&muiGraphicsTransparentMenusText, 206, 270, 340, 286, B, "bmp_none", 453, nullptr, nullptr, 9, 7, M, L},
      {&muiGraphicsTransparentMenus, 185, 284, 362, 302, C, "bmp_option", -1, "unset", GraphicsTransparentMenusCB, 9, 7,
       M, A},
      {&muiGraphicsShowTitleText, 206, 308, 340, 324, B, "bmp_none", 406, nullptr, nullptr, 9, 7, M, L},
      {&muiGraphicsShowTitle, 185, 322, 362, 340, C, "bmp_option", -1, "unset", nullptr, 9, 7, M, A},
      {&muiGraphicsFrameRateFrame, 109, 82, 435, 133, B, "bmp_back", -1, nullptr, nullptr, 9, 7, MUI_DRAW_LEFT, F, Y,
       Y},
      {&muiGraphicsFrameRateGameText, 117, 89, 257, 100, B, "bmp_none", 158, nullptr, nullptr, 9, 7, R, L},
      {&muiGraphicsFrameRateGame, 257, 89, 355, 100, B, "bmp_none", -1, "unset", nullptr, 9, 7, M, L, U, U},
      {&muiGraphicsCalcFrameRate, 363, 86, 429, 102, B, "bmp_option2", 43, nullptr, GraphicsCalcFrameRateCB, 9, 7},
      {&muiGraphicsFrameRateMenusText, 117, 111, 257, 122, B, "bmp_none", 159, nullptr, nullptr, 9, 7, R, L},
      {&muiGraphicsFrameRateMenus, 257, 111, 355, 122, B, "bmp_none", -1, "unset", nullptr, 9, 7, M, L, U, U},
      {&muiGraphicsTests, 195, 39, 349, 69, B, "bmp_option2", 372, nullptr, GraphicsTestsCB, 9, 7},
      {&muiGraphicsLights, 185, 384, 362, 400, B, "bmp_option2", -1, "LIGHTS", GraphicsLightsCB, 9, 7},
      {&muiGraphicsInfo, 413, 108, 429, 124, B, "bmp_option2", -1, "?", GraphicsInfoCB, 9, 7},
  };
  OptionRowsAdd(rows);
}

void CreateGraphicsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateGraphicsMuiBoxes();
}

void CreateGraphicsMuiBoxesNoRemove() { DoCreateGraphicsMuiBoxes(); }
