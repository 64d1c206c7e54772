// The Players screen's layout: the top frame, the nineteen upper boxes of each
// panel, the five lower boxes of each, then the screen's buttons, the demo's
// switches, the board type, Save Game and Start, in that order (the Tab
// order). State: the box ids.
#include "screens/layouts/layout_rows.h"
#include "screens/players_screen.h"

// Builds a two-player setup screen from constant tables: two matching panels, each split into an
// upper and a lower part, and a shared set of buttons, switches and lists around them. The rows
// hold the addresses of the ids declared here, so the tables stay constant while the ids change.
// DoCreatePlayersMuiBoxes walks the tables in a fixed order, which decides the order of the boxes.
// CreatePlayersMuiBoxes clears the screen before it does so.
int muiPlayersTopFrame = -1, muiPlayersResetBoard = -1, muiPlayersSwapColours = -1, muiPlayersResetScores = -1,
    muiPlayersLastGameText = -1, muiPlayersFastDemoFrame = -1, muiPlayersFastDemoText = -1, muiPlayersFastDemo = -1,
    muiPlayersGameTypeFrame = -1, muiPlayersGameTypeText = -1, muiPlayersBoardType = -1, muiPlayersAntiInfo = -1,
    muiPlayersRotateDemoFrame = -1, muiPlayersRotateDemoText = -1, muiPlayersRotateDemo = -1,
    muiPlayersSaveGameFrame = -1, muiPlayersSaveGame = -1, muiPlayersStart = -1;
// The first nineteen ids belong to kPanelTop and the last five, from muiPlayersPl1Frame2, to
// kPanelBottom. The drop-down list shares its area with the title and the Select button: it covers
// x 65 to 258 from y 121, Select covers 63 to 109 from the same y. Moving one of them means moving
// the others.
int muiPlayersPl1Frame = -1, muiPlayersPl1Text = -1, muiPlayersSelect1 = -1, muiPlayersSelect1Prev = -1,
    muiPlayersSelect1Next = -1, muiPlayersSelectList1 = -1, muiPlayersPhotoFrame1 = -1, muiPlayersPhoto1 = -1,
    muiPlayersName1Text = -1, muiPlayersFirstName1 = -1, muiPlayersLastName1 = -1, muiPlayersCountry1Text = -1,
    muiPlayersCountry1 = -1, muiPlayersLevel1Text = -1, muiPlayersLevelNum1 = -1, muiPlayersLevel1 = -1,
    muiPlayersColour1Text = -1, muiPlayersColour1Colon = -1, muiPlayersColour1 = -1, muiPlayersPl1Frame2 = -1,
    muiPlayersTime1Text = -1, muiPlayersTime1 = -1, muiPlayersWins1Text = -1, muiPlayersWins1 = -1;
// Panel 2 is not simply panel 1 shifted. Its frame and photo lie 274 to the right, 54 becoming 328
// and 63 becoming 337, but the lower texts lie 273 to the right, 102 becoming 375. The Select
// buttons change sides, from x 63 at the left edge to x 535 at the right. That is why both panels
// are written out in full.
int muiPlayersPl2Frame = -1, muiPlayersPl2Text = -1, muiPlayersSelect2 = -1, muiPlayersSelect2Prev = -1,
    muiPlayersSelect2Next = -1, muiPlayersSelectList2 = -1, muiPlayersPhotoFrame2 = -1, muiPlayersPhoto2 = -1,
    muiPlayersName2Text = -1, muiPlayersFirstName2 = -1, muiPlayersLastName2 = -1, muiPlayersCountry2Text = -1,
    muiPlayersCountry2 = -1, muiPlayersLevel2Text = -1, muiPlayersLevelNum2 = -1, muiPlayersLevel2 = -1,
    muiPlayersColour2Text = -1, muiPlayersColour2Colon = -1, muiPlayersColour2 = -1, muiPlayersPl2Frame2 = -1,
    muiPlayersTime2Text = -1, muiPlayersTime2 = -1, muiPlayersWins2Text = -1, muiPlayersWins2 = -1;

namespace {

// Text ids of the layout.
enum : unsigned {
  // Second text of the piece colour label. It goes in the last field of the row, while TEXT_PIECE
  // fills the usual text field, so one box shows both.
  TEXT_COLOUR = 57,
  TEXT_COUNTRY = 80,
  TEXT_GAME_TYPE = 171,
  // Labels two boxes at once: the level number at y 223 to 238 and the bar below it at 236 to 251.
  TEXT_LEVEL = 229,
  // One label serves both name boxes: it covers y 160 to 189, the first name 161 to 173 and the
  // last name 176 to 188.
  TEXT_NAME = 280,
  TEXT_PIECE = 319,
  TEXT_PLAYER_1 = 327,
  TEXT_PLAYER_2 = 328,
  TEXT_PLAYING_TIME = 331,
  TEXT_RESET_BOARD = 352,
  TEXT_RESET_SCORES = 353,
  // Stands to the right of its checkbox, muiPlayersRotateDemo, and is drawn from the left; the
  // other checkbox has its text on the left.
  TEXT_ROTATING_VIEW = 369,
  TEXT_SAVE_GAME = 374,
  TEXT_SELECT = 381,
  // Labels muiPlayersFastDemo, whose id speaks of a fast demo while the text speaks of showing
  // animations. Check which of the two a tick means before using its state.
  TEXT_SHOW_ANIMATIONS = 394,
  // The Start button carries two texts, this one in the text field and TEXT_START_GAME in the last
  // field of its row.
  TEXT_START = 432,
  TEXT_START_GAME = 433,
  TEXT_SWAP_COLOURS = 442,
  // Stands beside a box that starts with the fixed text "0", so a count is there before any other
  // is set.
  TEXT_VICTORIES = 475,
};

// A colour of 0..255 parts.
constexpr std::array<float, 3> Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
// Comes to 1, 1, 1, since 255 / 255.0f is exactly 1, the same value as kLayoutWhite.
constexpr std::array<float, 3> W = Rgb(255, 255, 255);
// The parts are divided down to 0..1, so 127 becomes about 0.498. A row takes two colours, one for
// each text line; titles, names, times and wins pair their own colour with W for the second line.
constexpr std::array<float, 3> kTitle = Rgb(255, 127, 127), kLabel = Rgb(191, 162, 0), kName = Rgb(127, 255, 127),
                               kColon = Rgb(153, 153, 0), kTime = Rgb(0, 127, 255), kWins = Rgb(255, 127, 255);

// Plain texts and frames are of type B too: what sets them apart from a real button is the null
// callback and the flags. V is used for the two level bars alone.
constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHECKBOX, V = MUI_TYPE_STATSBAR;
// Right-drawn labels end about where left-drawn values begin: the name label ends at x 219 and the
// name boxes start at 217, so the text meets across the overlap.
constexpr int M = MUI_DRAW_CENTRED, R = MUI_DRAW_RIGHT;
// Short names keep a row to one or two lines. Rows without a flag are the push buttons, which keep
// their default arrows and tab stop.
constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, N = MUI_LAYOUT_NO_TAB, A = MUI_LAYOUT_ARROWS_OFF;

// Panel 1 from its frame to its colour, panel 2 the same.
const _MuiBoxRow kPanelTop[2][19] = {
    {
        {&muiPlayersPl1Frame, 54, 109, 313, 309, B, nullptr, "bmp_back", M, 12, 9, W, W, " ", 0, F},
        {&muiPlayersPl1Text, 108, 116, 262, 143, B, nullptr, "bmp_none", M, 12, 9, kTitle, W, nullptr, TEXT_PLAYER_1,
         L},
        {&muiPlayersSelect1, 63, 121, 109, 142, B, PlayersSelect1CB, "bmp_option2", M, 8, 6, W, W, nullptr,
         TEXT_SELECT},
        {&muiPlayersSelect1Prev, 63, 143, 86, 156, B, PlayersSelect1PrevCB, "bmp_option2", M, 10, 6, W, W, "<", 0},
        {&muiPlayersSelect1Next, 86, 143, 109, 156, B, PlayersSelect1NextCB, "bmp_option2", M, 10, 6, W, W, ">", 0},
        {&muiPlayersSelectList1, 65, 121, 258, 138, MUI_TYPE_LIST, PlayersSelectList1CB, "bmp_option", M, 10, 6, W, W,
         nullptr, 0, A},
        {&muiPlayersPhotoFrame1, 63, 161, 158, 294, B, nullptr, "bmp_frame", M, 12, 9, W, W, " ", 0, F},
        {&muiPlayersPhoto1, 68, 167, 153, 288, B, nullptr, "bmp_none", M, 12, 9, W, W, " ", 0, L},
        {&muiPlayersName1Text, 174, 160, 219, 189, B, nullptr, "bmp_none", R, 10, 6, kLabel, W, nullptr, TEXT_NAME, N},
        {&muiPlayersFirstName1, 217, 161, 310, 173, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0,
         L},
        {&muiPlayersLastName1, 217, 176, 310, 188, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0,
         L},
        {&muiPlayersCountry1Text, 174, 194, 219, 223, B, nullptr, "bmp_none", R, 10, 6, kLabel, W, nullptr,
         TEXT_COUNTRY, N},
        {&muiPlayersCountry1, 217, 193, 310, 222, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0,
         L},
        {&muiPlayersLevel1Text, 174, 230, 219, 259, B, nullptr, "bmp_none", R, 10, 6, kLabel, W, nullptr, TEXT_LEVEL,
         N},
        {&muiPlayersLevelNum1, 220, 223, 242, 238, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 10, 6, W, W, nullptr, 0, N},
        {&muiPlayersLevel1, 221, 236, 311, 251, V, nullptr, "bmp_none", M, 20, 20, W, W, nullptr, 0, A},
        {&muiPlayersColour1Text, 179, 266, 215, 295, B, nullptr, "bmp_none", M, 10, 6, kLabel, kLabel, nullptr,
         TEXT_PIECE, N, nullptr, TEXT_COLOUR},
        {&muiPlayersColour1Colon, 212, 272, 219, 286, B, nullptr, "bmp_none", M, 10, 6, kColon, kColon, ":", 0, N},
        {&muiPlayersColour1, 217, 265, 310, 294, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0, L},
    },
    {
        {&muiPlayersPl2Frame, 328, 109, 587, 309, B, nullptr, "bmp_back", M, 12, 9, W, W, " ", 0, F},
        {&muiPlayersPl2Text, 382, 115, 536, 147, B, nullptr, "bmp_none", M, 12, 9, kTitle, W, nullptr, TEXT_PLAYER_2,
         L},
        {&muiPlayersSelect2, 535, 121, 581, 142, B, PlayersSelect2CB, "bmp_option2", M, 8, 6, W, W, nullptr,
         TEXT_SELECT},
        {&muiPlayersSelect2Prev, 535, 143, 556, 156, B, PlayersSelect2PrevCB, "bmp_option2", M, 10, 6, W, W, "<", 0},
        {&muiPlayersSelect2Next, 560, 143, 581, 156, B, PlayersSelect2NextCB, "bmp_option2", M, 10, 6, W, W, ">", 0},
        {&muiPlayersSelectList2, 383, 121, 579, 142, MUI_TYPE_LIST, PlayersSelectList2CB, "bmp_option", M, 10, 6, W, W,
         nullptr, 0, A},
        {&muiPlayersPhotoFrame2, 337, 161, 432, 294, B, nullptr, "bmp_frame", M, 12, 9, W, W, " ", 0, F},
        {&muiPlayersPhoto2, 342, 167, 427, 288, B, nullptr, "bmp_none", M, 12, 9, W, W, " ", 0, L},
        {&muiPlayersName2Text, 448, 160, 493, 189, B, nullptr, "bmp_none", R, 10, 6, kLabel, W, nullptr, TEXT_NAME, N},
        {&muiPlayersFirstName2, 491, 161, 584, 173, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0,
         L},
        {&muiPlayersLastName2, 491, 176, 584, 188, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0,
         L},
        {&muiPlayersCountry2Text, 448, 194, 493, 223, B, nullptr, "bmp_none", R, 10, 6, kLabel, W, nullptr,
         TEXT_COUNTRY, N},
        {&muiPlayersCountry2, 491, 193, 584, 222, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0,
         L},
        {&muiPlayersLevel2Text, 448, 230, 493, 259, B, nullptr, "bmp_none", R, 10, 6, kLabel, W, nullptr, TEXT_LEVEL,
         N},
        {&muiPlayersLevelNum2, 494, 223, 516, 238, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 10, 6, W, W, nullptr, 0, N},
        {&muiPlayersLevel2, 495, 236, 585, 251, V, nullptr, "bmp_none", M, 20, 20, W, W, nullptr, 0, A},
        {&muiPlayersColour2Text, 452, 266, 488, 295, B, nullptr, "bmp_none", R, 10, 6, kColon, kColon, nullptr,
         TEXT_PIECE, N, nullptr, TEXT_COLOUR},
        {&muiPlayersColour2Colon, 485, 272, 492, 286, B, nullptr, "bmp_none", M, 10, 6, kColon, kColon, ":", 0, N},
        {&muiPlayersColour2, 491, 265, 584, 294, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kName, W, nullptr, 0, L},
    },
};

// Each panel's clock and victories.
const _MuiBoxRow kPanelBottom[2][5] = {
    {
        {&muiPlayersPl1Frame2, 54, 317, 313, 370, B, nullptr, "bmp_back", M, 12, 9, W, W, " ", 0, F},
        {&muiPlayersTime1Text, 102, 323, 181, 343, B, nullptr, "bmp_none", R, 10, 6, kLabel, kLabel, nullptr,
         TEXT_PLAYING_TIME, N},
        {&muiPlayersTime1, 196, 323, 289, 343, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kTime, W, nullptr, 0, L},
        {&muiPlayersWins1Text, 102, 346, 181, 363, B, nullptr, "bmp_none", R, 10, 6, kLabel, kLabel, nullptr,
         TEXT_VICTORIES, N},
        {&muiPlayersWins1, 192, 346, 262, 363, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 20, 20, kWins, W, "0", 0, L},
    },
    {
        {&muiPlayersPl2Frame2, 328, 317, 587, 370, B, nullptr, "bmp_back", M, 12, 9, W, W, " ", 0, F},
        {&muiPlayersTime2Text, 375, 323, 454, 343, B, nullptr, "bmp_none", R, 10, 6, kLabel, kLabel, nullptr,
         TEXT_PLAYING_TIME, N},
        {&muiPlayersTime2, 469, 323, 562, 343, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 14, 6, kTime, W, nullptr, 0, L},
        {&muiPlayersWins2Text, 375, 346, 454, 363, B, nullptr, "bmp_none", R, 10, 6, kLabel, kLabel, nullptr,
         TEXT_VICTORIES, N},
        {&muiPlayersWins2, 465, 346, 535, 363, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 20, 20, kWins, W, "0", 0, L},
    },
};

// The rest, from Reset Board to Start.
const _MuiBoxRow kScreenRest[] = {
    {&muiPlayersResetBoard, 177, 79, 271, 99, B, PlayersResetBoardCB, "bmp_option2", M, 10, 6, W, W, nullptr,
     TEXT_RESET_BOARD},
    {&muiPlayersSwapColours, 274, 79, 368, 99, B, PlayersSwapColoursCB, "bmp_option2", M, 10, 6, W, W, nullptr,
     TEXT_SWAP_COLOURS},
    {&muiPlayersResetScores, 371, 79, 465, 99, B, PlayersResetScoresCB, "bmp_option2", M, 10, 6, W, W, nullptr,
     TEXT_RESET_SCORES},
    {&muiPlayersLastGameText, 152, 377, 487, 407, B, nullptr, "bmp_back2", M, 20, 10, W, W, "", 0,
     N | MUI_LAYOUT_BLEND},
    {&muiPlayersFastDemoFrame, 472, 74, 587, 105, B, nullptr, "bmp_back", M, 12, 9, W, W, " ", 0, F},
    {&muiPlayersFastDemoText, 475, 85, 565, 95, B, nullptr, "bmp_none", R, 10, 6, W, W, nullptr, TEXT_SHOW_ANIMATIONS,
     L},
    {&muiPlayersFastDemo, 566, 79, 584, 100, C, nullptr, "bmp_option2", M, 10, 6, W, W, nullptr, 0, A},
    {&muiPlayersGameTypeFrame, 189, 39, 451, 67, B, nullptr, "bmp_frame", M, 12, 9, W, W, " ", 0, F},
    {&muiPlayersGameTypeText, 193, 48, 248, 58, B, nullptr, "bmp_none", R, 10, 6, W, W, nullptr, TEXT_GAME_TYPE, L},
    {&muiPlayersBoardType, 251, 44, 435, 63, MUI_TYPE_LIST, PlayersBoardTypeCB, "bmp_option", M, 10, 6, kTitle, kTitle,
     nullptr, 0, A},
    {&muiPlayersAntiInfo, 437, 45, 450, 60, B, PlayersAntiInfoCB, "bmp_option2", M, 8, 6, W, W, "?", 0},
    {&muiPlayersRotateDemoFrame, 54, 74, 169, 105, B, nullptr, "bmp_back", M, 12, 9, W, W, " ", 0, F},
    {&muiPlayersRotateDemoText, 76, 85, 169, 95, B, nullptr, "bmp_none", MUI_DRAW_LEFT, 10, 6, W, W, nullptr,
     TEXT_ROTATING_VIEW, L},
    {&muiPlayersRotateDemo, 58, 79, 76, 100, C, nullptr, "bmp_option2", M, 10, 6, W, W, nullptr, 0, A},
    {&muiPlayersSaveGameFrame, 54, 39, 169, 67, B, nullptr, "bmp_frame", M, 12, 9, W, W, " ", 0, F},
    {&muiPlayersSaveGame, 72, 44, 150, 63, B, PlayersSaveGameCB, "bmp_option", M, 10, 6, W, W, nullptr, TEXT_SAVE_GAME},
    {&muiPlayersStart, 270, 432, 370, 472, B, PlayersStartCB, "bmp_main", M, 12, 9, W, W, nullptr, TEXT_START, 0,
     nullptr, TEXT_START_GAME},
};

// Lies behind Reset Board, Swap Colours and Reset Scores, covering x 173 to 468 where the three
// buttons reach from 177 to 465. It stands apart from kScreenRest because it has to be made before
// the panels, and the buttons after them.
const _MuiBoxRow kTopFrame = {&muiPlayersTopFrame, 173, 74, 468, 105, B, nullptr, "bmp_back", M, 12, 9, W, W, " ", 0,
                              F};

}  // namespace

// Makes 66 boxes: 1 top frame, 2 times 19 upper, 2 times 5 lower and 17 others. It removes
// nothing, so a second call without clearing would add a second set and point the ids at that one.
void DoCreatePlayersMuiBoxes() {
  // A single row is no array, so its address and a count of 1 are passed by hand.
  MuiLayoutCreate(&kTopFrame, 1);
  // The reference keeps the array type, and with it the count of 19; a plain auto would turn the
  // row array into a pointer and lose it. A panel with fewer rows than 19 would still compile and
  // end in empty rows with null ids.
  for (const auto& rows : kPanelTop) MuiLayoutCreate(rows);
  // Both upper parts are made before either lower part, so the order is not panel by panel. The
  // lower boxes have no callbacks, so no button is held back by this.
  for (const auto& rows : kPanelBottom) MuiLayoutCreate(rows);
  // Start is the last row of this table, which makes it the last box of the screen; a row added
  // after it would change that.
  MuiLayoutCreate(kScreenRest);
}

void CreatePlayersMuiBoxes() {
  // Has to run before the build, or the boxes of the earlier screen would stay among the new ones.
  MuiRemoveAllBoxes();
  DoCreatePlayersMuiBoxes();
}

