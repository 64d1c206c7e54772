// The In-Game Vis. screen's layout: the bar settings on the left, the picture
// settings on the right.
#include "screens/layouts/layout_rows.h"
#include "screens/statsbar_options.h"

// Lays out two framed panels of captions and controls from a single table and stores the resulting
// box ids in these globals, which hold -1 until the first creation. The callbacks named in the
// rows are the link back to the screen's logic; the layout itself reacts to nothing and sets no
// current values. Callers choose between an entry point that empties the box list first and one
// that adds to it. Either way the same ids are rewritten, so they refer to the boxes made last.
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

// Works on the box list as it finds it; clearing is left to the caller, which lets both entry
// points share this table.
void DoCreateStatsbarMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, S = MUI_TYPE_SCROLLBAR, K = MUI_TYPE_COLOUR;
  // Captions are right-aligned so that their text ends next to the control: on the left panel a
  // caption stops at x 117 and its control starts at 120.
  constexpr int R = MUI_DRAW_RIGHT, M = MUI_DRAW_CENTRED;
  // A row has exactly one of these flags: F for the two panels, L for captions, and A for the
  // controls, the colour boxes included.
  constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, A = MUI_LAYOUT_ARROWS_OFF;
  // The yellow is spelled out here (0.847059 is 216/255) instead of using kLayoutYellow, so a
  // change to that constant does not reach this screen.
  constexpr std::array<float, 3> Y = {1, 0.847059f, 0}, W = kLayoutWhite;
  // The left panel's captions step down by 25 from y 136 and are 23 high, which leaves 2 between
  // them: 136 to 159, then 161 to 184. The background line shares x 120 to 335 among three boxes:
  // 120 to 181, 182 to 258 and 259 to 335. The colour boxes follow their own steps, and the one
  // for the last move runs from y 344 to 373, beside the current move's line. That works because
  // the current move's choice ends at x 198 and the colour box starts at 200, so a colour box for
  // the current move would need new room. On the right panel, muiStatsbarPicsPos starts at x 400
  // instead of 455 to be wider, and its caption is shortened to match. Apart from
  // muiStatsbarPicsYour, the right panel's controls have no callback, so a change in them triggers
  // nothing through this table.
  const _MuiBoxRow rows[] = {
      {&muiStatsbarFrame, 9, 129, 340, 390, B, nullptr, "bmp_back", M, 12, 9, W, W, nullptr, 0, F},
      {&muiStatsbarStastbarText, 12, 136, 117, 159, B, nullptr, "bmp_none", R, 10, 6, W, Y, nullptr, 193, L},
      {&muiStatsbarStatsbar, 120, 136, 335, 159, C, StatsbarStatsbarCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarHeightText, 12, 161, 117, 184, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 183, L},
      {&muiStatsbarHeight, 120, 161, 335, 184, S, StatsbarHeightCB, "bmp_option", M, 10, 6, W, W, nullptr, 0, A},
      {&muiStatsbarBgText, 12, 186, 117, 209, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 26, L},
      {&muiStatsbarBg, 120, 186, 181, 209, C, StatsbarBgCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarBgCol1, 182, 186, 258, 210, K, StatsbarBgCol1CB, "bmp_option", M, 10, 6, W, W, nullptr, 0, A},
      {&muiStatsbarBgCol2, 259, 186, 335, 210, K, StatsbarBgCol2CB, "bmp_option", M, 10, 6, W, W, nullptr, 0, A},
      {&muiStatsbarPosText, 12, 211, 117, 234, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 335, L},
      {&muiStatsbarPos, 120, 211, 335, 234, C, StatsbarPosCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarColoursText, 12, 236, 117, 259, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 61, L},
      {&muiStatsbarColours, 120, 236, 335, 259, C, StatsbarColoursCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarNumPieces, 120, 261, 198, 284, C, StatsbarNumPiecesCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarNumPiecesText, 12, 261, 117, 284, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 295, L},
      {&muiStatsbarNumPiecesCol, 200, 261, 335, 285, K, StatsbarNumPiecesColCB, "bmp_option", M, 10, 6, W, W, nullptr,
       0, A},
      {&muiStatsbarTimersText, 12, 286, 117, 309, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 449, L},
      {&muiStatsbarTimers, 120, 286, 198, 309, C, StatsbarTimersCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarTimersCol, 200, 287, 335, 311, K, StatsbarTimersColCB, "bmp_option", M, 10, 6, W, W, nullptr, 0, A},
      {&muiStatsbarNamesText, 12, 311, 117, 334, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 329, L},
      {&muiStatsbarNames, 120, 311, 198, 334, C, StatsbarNamesCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarNamesCol, 200, 313, 335, 337, K, StatsbarNamesColCB, "bmp_option", M, 10, 6, W, W, nullptr, 0, A},
      {&muiStatsbarLastMoveText, 12, 336, 117, 359, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 208, L},
      {&muiStatsbarLastMove, 120, 336, 198, 359, C, StatsbarLastMoveCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarLastMoveCol, 200, 344, 335, 373, K, StatsbarLastMoveColCB, "bmp_option", M, 10, 6, W, W, nullptr, 0,
       A},
      {&muiStatsbarCurtMoveText, 12, 361, 117, 384, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 113, L},
      {&muiStatsbarCurMove, 120, 361, 198, 384, C, StatsbarCurMoveCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarFrame2, 347, 179, 538, 363, B, nullptr, "bmp_back", M, 12, 9, W, W, nullptr, 0, F},
      {&muiStatsbarPicsText, 349, 187, 455, 210, B, nullptr, "bmp_none", R, 10, 6, W, W, nullptr, 330, L},
      {&muiStatsbarPics, 455, 187, 535, 210, C, nullptr, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarPicsHeightText, 349, 213, 455, 236, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 410, L},
      {&muiStatsbarPicsHeight, 455, 212, 535, 235, S, nullptr, "bmp_option", M, 10, 6, W, W, nullptr, 0, A},
      {&muiStatsbarPicsTransText, 349, 238, 455, 261, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 452, L},
      {&muiStatsbarPicsTrans, 455, 237, 535, 260, S, nullptr, "bmp_option", M, 10, 6, W, W, nullptr, 0, A},
      {&muiStatsbarPicsPosText, 350, 262, 401, 285, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 335, L},
      {&muiStatsbarPicsPos, 400, 262, 535, 285, C, nullptr, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarPicsYourText, 349, 287, 455, 310, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 407, L},
      {&muiStatsbarPicsYour, 455, 287, 535, 310, C, StatsbarPicsYourCB, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarPicsCenterText, 349, 312, 455, 335, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 49, L},
      {&muiStatsbarPicsCenter, 455, 312, 535, 335, C, nullptr, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
      {&muiStatsbarPicsHighText, 349, 337, 455, 360, B, nullptr, "bmp_none", R, 10, 6, Y, Y, nullptr, 187, L},
      {&muiStatsbarPicsHigh, 455, 337, 535, 360, C, nullptr, "bmp_option", M, 10, 6, W, W, "unset", 0, A},
  };
  // The last step here, unlike in the Sound layout: the three sliders (height, picture height and
  // picture transparency) are given no range, and stay as MuiLayoutCreate leaves them.
  MuiLayoutCreate(rows);
}

void CreateStatsbarMuiBoxes() {
  // Clearing must come before creating, or the boxes just made would go too.
  MuiRemoveAllBoxes();
  DoCreateStatsbarMuiBoxes();
}

// Keeps the boxes already present, so the caller decides what this screen is combined with.
void CreateStatsbarMuiBoxesNoRemove() { DoCreateStatsbarMuiBoxes(); }
