// The Players screen's layout: the top frame, the nineteen upper boxes of each
// panel, the five lower boxes of each, then the screen's buttons, the demo's
// switches, the board type, Save Game and Start, in that order (the Tab
// order). State: the box ids.
#include "game/players_options.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "screens/players_screen.h"

int muiPlayersTopFrame = -1, muiPlayersResetBoard = -1, muiPlayersSwapColours = -1, muiPlayersResetScores = -1,
    muiPlayersLastGameText = -1, muiPlayersFastDemoFrame = -1, muiPlayersFastDemoText = -1, muiPlayersFastDemo = -1,
    muiPlayersGameTypeFrame = -1, muiPlayersGameTypeText = -1, muiPlayersBoardType = -1, muiPlayersAntiInfo = -1,
    muiPlayersRotateDemoFrame = -1, muiPlayersRotateDemoText = -1, muiPlayersRotateDemo = -1,
    muiPlayersSaveGameFrame = -1, muiPlayersSaveGame = -1, muiPlayersStart = -1;
int muiPlayersPl1Frame = -1, muiPlayersPl1Text = -1, muiPlayersSelect1 = -1, muiPlayersSelect1Prev = -1,
    muiPlayersSelect1Next = -1, muiPlayersSelectList1 = -1, muiPlayersPhotoFrame1 = -1, muiPlayersPhoto1 = -1,
    muiPlayersName1Text = -1, muiPlayersFirstName1 = -1, muiPlayersLastName1 = -1, muiPlayersCountry1Text = -1,
    muiPlayersCountry1 = -1, muiPlayersLevel1Text = -1, muiPlayersLevelNum1 = -1, muiPlayersLevel1 = -1,
    muiPlayersColour1Text = -1, muiPlayersColour1Colon = -1, muiPlayersColour1 = -1, muiPlayersPl1Frame2 = -1,
    muiPlayersTime1Text = -1, muiPlayersTime1 = -1, muiPlayersWins1Text = -1, muiPlayersWins1 = -1;
int muiPlayersPl2Frame = -1, muiPlayersPl2Text = -1, muiPlayersSelect2 = -1, muiPlayersSelect2Prev = -1,
    muiPlayersSelect2Next = -1, muiPlayersSelectList2 = -1, muiPlayersPhotoFrame2 = -1, muiPlayersPhoto2 = -1,
    muiPlayersName2Text = -1, muiPlayersFirstName2 = -1, muiPlayersLastName2 = -1, muiPlayersCountry2Text = -1,
    muiPlayersCountry2 = -1, muiPlayersLevel2Text = -1, muiPlayersLevelNum2 = -1, muiPlayersLevel2 = -1,
    muiPlayersColour2Text = -1, muiPlayersColour2Colon = -1, muiPlayersColour2 = -1, muiPlayersPl2Frame2 = -1,
    muiPlayersTime2Text = -1, muiPlayersTime2 = -1, muiPlayersWins2Text = -1, muiPlayersWins2 = -1;

namespace {

// Text ids of the layout.
enum : unsigned {
  TEXT_COLOUR = 57,
  TEXT_COUNTRY = 80,
  TEXT_GAME_TYPE = 171,
  TEXT_LEVEL = 229,
  TEXT_NAME = 280,
  TEXT_PIECE = 319,
  TEXT_PLAYER_1 = 327,
  TEXT_PLAYER_2 = 328,
  TEXT_PLAYING_TIME = 331,
  TEXT_RESET_BOARD = 352,
  TEXT_RESET_SCORES = 353,
  TEXT_ROTATING_VIEW = 369,
  TEXT_SAVE_GAME = 374,
  TEXT_SELECT = 381,
  TEXT_SHOW_ANIMATIONS = 394,
  TEXT_START = 432,
  TEXT_START_GAME = 433,
  TEXT_SWAP_COLOURS = 442,
  TEXT_VICTORIES = 475,
};

// One box of the layout.
enum Kind { BUTTON, LABEL, FRAME };
struct Rgb {
  int r, g, b;
};
constexpr Rgb W = {255, 255, 255};
constexpr Rgb kTitle = {255, 127, 127}, kLabel = {191, 162, 0}, kName = {127, 255, 127}, kColon = {153, 153, 0},
              kTime = {0, 127, 255}, kWins = {255, 127, 255};

struct Row {
  int* id;
  int x1, y1, x2, y2;
  int type;
  const char* bitmap;
  Kind kind;
  MuiBoxCallback callback;
  unsigned text_id;  // 0: text below
  const char* text;
  int draw_type;
  bool arrows_off;
  int text_h, text_w;
  Rgb colour0, colour1;
  unsigned text_id2;  // second line
};

constexpr int B = MUI_TYPE_BUTTON, L = MUI_TYPE_LIST, C = MUI_TYPE_CHECKBOX, V = MUI_TYPE_STATSBAR;

// Panel 1 from its frame to its colour, panel 2 the same.
const Row kPanelTop[2][19] = {
    {
        {&muiPlayersPl1Frame, 54, 109, 313, 309, B, "bmp_back", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersPl1Text, 108, 116, 262, 143, B, "bmp_none", LABEL, nullptr, TEXT_PLAYER_1, nullptr, 0, true, 12,
         9, kTitle, W, 0},
        {&muiPlayersSelect1, 63, 121, 109, 142, B, "bmp_option2", BUTTON, PlayersSelect1CB, TEXT_SELECT, nullptr, 0,
         false, 8, 6, W, W, 0},
        {&muiPlayersSelect1Prev, 63, 143, 86, 156, B, "bmp_option2", BUTTON, PlayersSelect1PrevCB, 0, "<", 0, false,
         10, 6, W, W, 0},
        {&muiPlayersSelect1Next, 86, 143, 109, 156, B, "bmp_option2", BUTTON, PlayersSelect1NextCB, 0, ">", 0, false,
         10, 6, W, W, 0},
        {&muiPlayersSelectList1, 65, 121, 258, 138, L, "bmp_option", BUTTON, PlayersSelectList1CB, 0, nullptr, 0, true,
         10, 6, W, W, 0},
        {&muiPlayersPhotoFrame1, 63, 161, 158, 294, B, "bmp_frame", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersPhoto1, 68, 167, 153, 288, B, "bmp_none", LABEL, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersName1Text, 174, 160, 219, 189, B, "bmp_none", LABEL, nullptr, TEXT_NAME, nullptr, 7, false, 10, 6,
         kLabel, W, 0},
        {&muiPlayersFirstName1, 217, 161, 310, 173, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName,
         W, 0},
        {&muiPlayersLastName1, 217, 176, 310, 188, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName, W,
         0},
        {&muiPlayersCountry1Text, 174, 194, 219, 223, B, "bmp_none", LABEL, nullptr, TEXT_COUNTRY, nullptr, 7, false,
         10, 6, kLabel, W, 0},
        {&muiPlayersCountry1, 217, 193, 310, 222, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName, W,
         0},
        {&muiPlayersLevel1Text, 174, 230, 219, 259, B, "bmp_none", LABEL, nullptr, TEXT_LEVEL, nullptr, 7, false, 10,
         6, kLabel, W, 0},
        {&muiPlayersLevelNum1, 220, 223, 242, 238, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, false, 10, 6, W, W,
         0},
        {&muiPlayersLevel1, 221, 236, 311, 251, V, "bmp_none", BUTTON, nullptr, 0, nullptr, 0, true, 20, 20, W, W, 0},
        {&muiPlayersColour1Text, 179, 266, 215, 295, B, "bmp_none", LABEL, nullptr, TEXT_PIECE, nullptr, 0, false, 10,
         6, kLabel, kLabel, TEXT_COLOUR},
        {&muiPlayersColour1Colon, 212, 272, 219, 286, B, "bmp_none", LABEL, nullptr, 0, ":", 0, false, 10, 6, kColon,
         kColon, 0},
        {&muiPlayersColour1, 217, 265, 310, 294, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName, W,
         0},
    },
    {
        {&muiPlayersPl2Frame, 328, 109, 587, 309, B, "bmp_back", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersPl2Text, 382, 115, 536, 147, B, "bmp_none", LABEL, nullptr, TEXT_PLAYER_2, nullptr, 0, true, 12,
         9, kTitle, W, 0},
        {&muiPlayersSelect2, 535, 121, 581, 142, B, "bmp_option2", BUTTON, PlayersSelect2CB, TEXT_SELECT, nullptr, 0,
         false, 8, 6, W, W, 0},
        {&muiPlayersSelect2Prev, 535, 143, 556, 156, B, "bmp_option2", BUTTON, PlayersSelect2PrevCB, 0, "<", 0, false,
         10, 6, W, W, 0},
        {&muiPlayersSelect2Next, 560, 143, 581, 156, B, "bmp_option2", BUTTON, PlayersSelect2NextCB, 0, ">", 0, false,
         10, 6, W, W, 0},
        {&muiPlayersSelectList2, 383, 121, 579, 142, L, "bmp_option", BUTTON, PlayersSelectList2CB, 0, nullptr, 0, true,
         10, 6, W, W, 0},
        {&muiPlayersPhotoFrame2, 337, 161, 432, 294, B, "bmp_frame", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersPhoto2, 342, 167, 427, 288, B, "bmp_none", LABEL, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersName2Text, 448, 160, 493, 189, B, "bmp_none", LABEL, nullptr, TEXT_NAME, nullptr, 7, false, 10, 6,
         kLabel, W, 0},
        {&muiPlayersFirstName2, 491, 161, 584, 173, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName,
         W, 0},
        {&muiPlayersLastName2, 491, 176, 584, 188, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName, W,
         0},
        {&muiPlayersCountry2Text, 448, 194, 493, 223, B, "bmp_none", LABEL, nullptr, TEXT_COUNTRY, nullptr, 7, false,
         10, 6, kLabel, W, 0},
        {&muiPlayersCountry2, 491, 193, 584, 222, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName, W,
         0},
        {&muiPlayersLevel2Text, 448, 230, 493, 259, B, "bmp_none", LABEL, nullptr, TEXT_LEVEL, nullptr, 7, false, 10,
         6, kLabel, W, 0},
        {&muiPlayersLevelNum2, 494, 223, 516, 238, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, false, 10, 6, W, W,
         0},
        {&muiPlayersLevel2, 495, 236, 585, 251, V, "bmp_none", BUTTON, nullptr, 0, nullptr, 0, true, 20, 20, W, W, 0},
        {&muiPlayersColour2Text, 452, 266, 488, 295, B, "bmp_none", LABEL, nullptr, TEXT_PIECE, nullptr, 7, false, 10,
         6, kColon, kColon, TEXT_COLOUR},
        {&muiPlayersColour2Colon, 485, 272, 492, 286, B, "bmp_none", LABEL, nullptr, 0, ":", 0, false, 10, 6, kColon,
         kColon, 0},
        {&muiPlayersColour2, 491, 265, 584, 294, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kName, W,
         0},
    },
};

// Each panel's clock and victories.
const Row kPanelBottom[2][5] = {
    {
        {&muiPlayersPl1Frame2, 54, 317, 313, 370, B, "bmp_back", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersTime1Text, 102, 323, 181, 343, B, "bmp_none", LABEL, nullptr, TEXT_PLAYING_TIME, nullptr, 7, false,
         10, 6, kLabel, kLabel, 0},
        {&muiPlayersTime1, 196, 323, 289, 343, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kTime, W, 0},
        {&muiPlayersWins1Text, 102, 346, 181, 363, B, "bmp_none", LABEL, nullptr, TEXT_VICTORIES, nullptr, 7, false,
         10, 6, kLabel, kLabel, 0},
        {&muiPlayersWins1, 192, 346, 262, 363, B, "bmp_none", LABEL, nullptr, 0, "0", 6, true, 20, 20, kWins, W, 0},
    },
    {
        {&muiPlayersPl2Frame2, 328, 317, 587, 370, B, "bmp_back", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
        {&muiPlayersTime2Text, 375, 323, 454, 343, B, "bmp_none", LABEL, nullptr, TEXT_PLAYING_TIME, nullptr, 7, false,
         10, 6, kLabel, kLabel, 0},
        {&muiPlayersTime2, 469, 323, 562, 343, B, "bmp_none", LABEL, nullptr, 0, nullptr, 6, true, 14, 6, kTime, W, 0},
        {&muiPlayersWins2Text, 375, 346, 454, 363, B, "bmp_none", LABEL, nullptr, TEXT_VICTORIES, nullptr, 7, false,
         10, 6, kLabel, kLabel, 0},
        {&muiPlayersWins2, 465, 346, 535, 363, B, "bmp_none", LABEL, nullptr, 0, "0", 6, true, 20, 20, kWins, W, 0},
    },
};

// The rest, from Reset Board to Start.
const Row kScreenRest[] = {
    {&muiPlayersResetBoard, 177, 79, 271, 99, B, "bmp_option2", BUTTON, PlayersResetBoardCB, TEXT_RESET_BOARD, nullptr,
     0, false, 10, 6, W, W, 0},
    {&muiPlayersSwapColours, 274, 79, 368, 99, B, "bmp_option2", BUTTON, PlayersSwapColoursCB, TEXT_SWAP_COLOURS,
     nullptr, 0, false, 10, 6, W, W, 0},
    {&muiPlayersResetScores, 371, 79, 465, 99, B, "bmp_option2", BUTTON, PlayersResetScoresCB, TEXT_RESET_SCORES,
     nullptr, 0, false, 10, 6, W, W, 0},
    {&muiPlayersLastGameText, 152, 377, 487, 407, B, "bmp_back2", FRAME, nullptr, 0, "", 0, false, 20, 10, W, W, 0},
    {&muiPlayersFastDemoFrame, 472, 74, 587, 105, B, "bmp_back", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
    {&muiPlayersFastDemoText, 475, 85, 565, 95, B, "bmp_none", LABEL, nullptr, TEXT_SHOW_ANIMATIONS, nullptr, 7, true,
     10, 6, W, W, 0},
    {&muiPlayersFastDemo, 566, 79, 584, 100, C, "bmp_option2", BUTTON, nullptr, 0, nullptr, 0, true, 10, 6, W, W, 0},
    {&muiPlayersGameTypeFrame, 189, 39, 451, 67, B, "bmp_frame", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
    {&muiPlayersGameTypeText, 193, 48, 248, 58, B, "bmp_none", LABEL, nullptr, TEXT_GAME_TYPE, nullptr, 7, true, 10, 6,
     W, W, 0},
    {&muiPlayersBoardType, 251, 44, 435, 63, L, "bmp_option", BUTTON, PlayersBoardTypeCB, 0, nullptr, 0, true, 10, 6,
     kTitle, kTitle, 0},
    {&muiPlayersAntiInfo, 437, 45, 450, 60, B, "bmp_option2", BUTTON, PlayersAntiInfoCB, 0, "?", 0, false, 8, 6, W, W,
     0},
    {&muiPlayersRotateDemoFrame, 54, 74, 169, 105, B, "bmp_back", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
    {&muiPlayersRotateDemoText, 76, 85, 169, 95, B, "bmp_none", LABEL, nullptr, TEXT_ROTATING_VIEW, nullptr, 6, true,
     10, 6, W, W, 0},
    {&muiPlayersRotateDemo, 58, 79, 76, 100, C, "bmp_option2", BUTTON, nullptr, 0, nullptr, 0, true, 10, 6, W, W, 0},
    {&muiPlayersSaveGameFrame, 54, 39, 169, 67, B, "bmp_frame", FRAME, nullptr, 0, " ", 0, true, 12, 9, W, W, 0},
    {&muiPlayersSaveGame, 72, 44, 150, 63, B, "bmp_option", BUTTON, PlayersSaveGameCB, TEXT_SAVE_GAME, nullptr, 0,
     false, 10, 6, W, W, 0},
    {&muiPlayersStart, 270, 432, 370, 472, B, "bmp_main", BUTTON, PlayersStartCB, TEXT_START, nullptr, 0, false, 12, 9,
     W, W, TEXT_START_GAME},
};

const Row kTopFrame = {&muiPlayersTopFrame, 173, 74, 468, 105, B, "bmp_back", FRAME, nullptr, 0, " ", 0, true, 12, 9,
                       W, W, 0};

void AddRow(const Row& r) {
  int id = *r.id = MuiAddNewScreenBox(r.x1, r.y1, r.x2, r.y2, r.callback);
  MuiSetType(id, r.type);
  MuiSetBitmap(id, r.bitmap);
  MuiSetButtonDrawType(id, r.draw_type);
  if (r.arrows_off) MuiSetArrowsState(id, 0, 0);
  MuiSetTextSize(id, r.text_h, r.text_w);
  MuiSetTextColourFloat(id, r.colour0.r / 255.0f, r.colour0.g / 255.0f, r.colour0.b / 255.0f, r.colour1.r / 255.0f,
                        r.colour1.g / 255.0f, r.colour1.b / 255.0f);
  if (r.text_id) MuiSetTextFromLanguageId(id, 0, r.text_id);
  else if (r.text) MuiDoSetText(id, 0, r.text);
  if (r.text_id2) MuiSetTextFromLanguageId(id, 1, r.text_id2);
  if (r.kind != BUTTON) MuiSetTabstop(id, 0);
  if (r.kind == FRAME) MuiSetButtonBlendType(id, 1);
}

}  // namespace

void DoCreatePlayersMuiBoxes() {
  AddRow(kTopFrame);
  for (const Row& r : kPanelTop[0]) AddRow(r);
  for (const Row& r : kPanelTop[1]) AddRow(r);
  for (const Row& r : kPanelBottom[0]) AddRow(r);
  for (const Row& r : kPanelBottom[1]) AddRow(r);
  for (const Row& r : kScreenRest) AddRow(r);
}

void CreatePlayersMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreatePlayersMuiBoxes();
}

