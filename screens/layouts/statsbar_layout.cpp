// The In-Game Vis. screen's layout: the bar settings on the left, the picture
// settings on the right.
#include "screens/layouts/option_rows.h"
#include "screens/statsbar_options.h"

int muiStatsbarFrame = -1, muiStatsbarStastbarText = -1, muiStatsbarStatsbar = -1, muiStatsbarHeightText = -1,
    muiStatsbarHeight = -1, muiStatsbarBgText = -1, muiStatsbarBg = -1, muiStatsbarBgCol1 = -1, muiStatsbarBgCol2 = -1,
    muiStatsbarPosText = -1, muiStatsbarPos = -1, muiStatsbarColoursText = -1, muiStatsbarColours = -1,
    muiStatsbarNumPieces = -1, muiStatsbarNumPiecesText = -1, muiStatsbarNumPiecesCol = -1, muiStatsbarTimersText = -1,
    muiStatsbarTimers = -1, muiStatsbarTimersCol = -1, muiStatsbarNamesText = -1, muiStatsbarNames = -1,
    muiStatsbarNamesCol = -1, muiStatsbarLastMoveText = -1, muiStatsbarLastMove = -1, muiStatsbarLastMoveCol = -1,
    muiStatsbarCurtMoveText = -1, muiStatsbarCurMove = -1, muiStatsbarFrame2 = -1, muiStatsbarPicsText = -1,
    muiStatsbarPics = -1, muiStatsbarPicsHeightText = -1, muiStatsbarPicsHeight = -1, muiStatsbarPicsTransText = -1,
    muiStatsbarPicsTrans = -1, muiStatsbarPicsPosText = -1, muiStatsbarPicsPos = -1, muiStatsbarPicsYourText = -1,
    muiStatsbarPicsYour = -1, muiStatsbarPicsCenterText = -1, muiStatsbarPicsCenter = -1, muiStatsbarPicsHighText = -1,
    muiStatsbarPicsHigh = -1;

void DoCreateStatsbarMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, S = MUI_TYPE_SCROLLBAR, K = MUI_TYPE_COLOUR;
  constexpr int R = MUI_DRAW_RIGHT, M = MUI_DRAW_CENTRED;
  constexpr uint8_t F = OPTION_ROW_FRAME, L = OPTION_ROW_LABEL, A = OPTION_ROW_ARROWS_OFF;
  constexpr std::array<float, 3> Y = {1, 0.847059f, 0}, W = kOptionWhite;
  const _OptionRow rows[] = {
      {&muiStatsbarFrame, 9, 129, 340, 390, B, "bmp_back", -1, nullptr, nullptr, 12, 9, M, F},
      {&muiStatsbarStastbarText, 12, 136, 117, 159, B, "bmp_none", 193, nullptr, nullptr, 10, 6, R, L, W, Y},
      {&muiStatsbarStatsbar, 120, 136, 335, 159, C, "bmp_option", -1, "unset", StatsbarStatsbarCB, 10, 6, M, A},
      {&muiStatsbarHeightText, 12, 161, 117, 184, B, "bmp_none", 183, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarHeight, 120, 161, 335, 184, S, "bmp_option", -1, nullptr, StatsbarHeightCB, 10, 6, M, A},
      {&muiStatsbarBgText, 12, 186, 117, 209, B, "bmp_none", 26, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarBg, 120, 186, 181, 209, C, "bmp_option", -1, "unset", StatsbarBgCB, 10, 6, M, A},
      {&muiStatsbarBgCol1, 182, 186, 258, 210, K, "bmp_option", -1, nullptr, StatsbarBgCol1CB, 10, 6, M, A},
      {&muiStatsbarBgCol2, 259, 186, 335, 210, K, "bmp_option", -1, nullptr, StatsbarBgCol2CB, 10, 6, M, A},
      {&muiStatsbarPosText, 12, 211, 117, 234, B, "bmp_none", 335, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarPos, 120, 211, 335, 234, C, "bmp_option", -1, "unset", StatsbarPosCB, 10, 6, M, A},
      {&muiStatsbarColoursText, 12, 236, 117, 259, B, "bmp_none", 61, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarColours, 120, 236, 335, 259, C, "bmp_option", -1, "unset", StatsbarColoursCB, 10, 6, M, A},
      {&muiStatsbarNumPieces, 120, 261, 198, 284, C, "bmp_option", -1, "unset", StatsbarNumPiecesCB, 10, 6, M, A},
      {&muiStatsbarNumPiecesText, 12, 261, 117, 284, B, "bmp_none", 295, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarNumPiecesCol, 200, 261, 335, 285, K, "bmp_option", -1, nullptr, StatsbarNumPiecesColCB, 10, 6, M, A},
      {&muiStatsbarTimersText, 12, 286, 117, 309, B, "bmp_none", 449, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarTimers, 120, 286, 198, 309, C, "bmp_option", -1, "unset", StatsbarTimersCB, 10, 6, M, A},
      {&muiStatsbarTimersCol, 200, 287, 335, 311, K, "bmp_option", -1, nullptr, StatsbarTimersColCB, 10, 6, M, A},
      {&muiStatsbarNamesText, 12, 311, 117, 334, B, "bmp_none", 329, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarNames, 120, 311, 198, 334, C, "bmp_option", -1, "unset", StatsbarNamesCB, 10, 6, M, A},
      {&muiStatsbarNamesCol, 200, 313, 335, 337, K, "bmp_option", -1, nullptr, StatsbarNamesColCB, 10, 6, M, A},
      {&muiStatsbarLastMoveText, 12, 336, 117, 359, B, "bmp_none", 208, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarLastMove, 120, 336, 198, 359, C, "bmp_option", -1, "unset", StatsbarLastMoveCB, 10, 6, M, A},
      {&muiStatsbarLastMoveCol, 200, 344, 335, 373, K, "bmp_option", -1, nullptr, StatsbarLastMoveColCB, 10, 6, M, A},
      {&muiStatsbarCurtMoveText, 12, 361, 117, 384, B, "bmp_none", 113, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarCurMove, 120, 361, 198, 384, C, "bmp_option", -1, "unset", StatsbarCurMoveCB, 10, 6, M, A},
      {&muiStatsbarFrame2, 347, 179, 538, 363, B, "bmp_back", -1, nullptr, nullptr, 12, 9, M, F},
      {&muiStatsbarPicsText, 349, 187, 455, 210, B, "bmp_none", 330, nullptr, nullptr, 10, 6, R, L, W, W},
      {&muiStatsbarPics, 455, 187, 535, 210, C, "bmp_option", -1, "unset", nullptr, 10, 6, M, A},
      {&muiStatsbarPicsHeightText, 349, 213, 455, 236, B, "bmp_none", 410, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarPicsHeight, 455, 212, 535, 235, S, "bmp_option", -1, nullptr, nullptr, 10, 6, M, A},
      {&muiStatsbarPicsTransText, 349, 238, 455, 261, B, "bmp_none", 452, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarPicsTrans, 455, 237, 535, 260, S, "bmp_option", -1, nullptr, nullptr, 10, 6, M, A},
      {&muiStatsbarPicsPosText, 350, 262, 401, 285, B, "bmp_none", 335, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarPicsPos, 400, 262, 535, 285, C, "bmp_option", -1, "unset", nullptr, 10, 6, M, A},
      {&muiStatsbarPicsYourText, 349, 287, 455, 310, B, "bmp_none", 407, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarPicsYour, 455, 287, 535, 310, C, "bmp_option", -1, "unset", StatsbarPicsYourCB, 10, 6, M, A},
      {&muiStatsbarPicsCenterText, 349, 312, 455, 335, B, "bmp_none", 49, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarPicsCenter, 455, 312, 535, 335, C, "bmp_option", -1, "unset", nullptr, 10, 6, M, A},
      {&muiStatsbarPicsHighText, 349, 337, 455, 360, B, "bmp_none", 187, nullptr, nullptr, 10, 6, R, L, Y, Y},
      {&muiStatsbarPicsHigh, 455, 337, 535, 360, C, "bmp_option", -1, "unset", nullptr, 10, 6, M, A},
  };
  OptionRowsAdd(rows);
}

void CreateStatsbarMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateStatsbarMuiBoxes();
}

void CreateStatsbarMuiBoxesNoRemove() { DoCreateStatsbarMuiBoxes(); }
