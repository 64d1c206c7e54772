// The Players screen: its layout, the filling of its boxes from the set-up
// block and the game, its box callbacks, and the helpers that the ladder,
// league and user-details screens share.
//
// State: the box ids, players_screen, players_screen_calls.
#include "screens/players_screen.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/board_geometry.h"
#include "game/music.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_flights.h"
#include "game/reversi_game_state.h"
#include "game/reversi_holders.h"
#include "game/saved_game.h"
#include "game/user.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "mui/mui_statsbar.h"
#include "screens/players_options.h"
#include "screens/players_pending.h"
#include "screens/screens.h"

#include <array>
#include <cstdio>
#include <cstring>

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

_PlayersScreenState players_screen;

namespace {

_PlayersScreenCalls screen_calls;

// Text ids.
enum : unsigned {
  TEXT_ANTI_REVERSI = 9,
  TEXT_ANTI_INFO = 10,
  TEXT_COLOUR = 57,
  TEXT_COMPUTER = 64,
  TEXT_COMPUTER_1 = 65,
  TEXT_COMPUTER_2 = 66,
  TEXT_COUNTRY = 80,
  TEXT_CREATE_NEW_USER = 104,
  TEXT_MUSIC_QUESTION = 130,
  TEXT_GAME_TYPE = 171,
  TEXT_LEVEL = 229,
  TEXT_NAME = 280,
  TEXT_PIECE = 319,
  TEXT_PLAYER_1 = 327,
  TEXT_PLAYER_2 = 328,
  TEXT_PLAYING_TIME = 331,
  TEXT_RESET_BOARD = 352,
  TEXT_RESET_SCORES = 353,
  TEXT_RESUME = 359,
  TEXT_RESUME_GAME = 360,
  TEXT_ROTATING_VIEW = 369,
  TEXT_SAVE_GAME = 374,
  TEXT_SELECT = 381,
  TEXT_SHOW_ANIMATIONS = 394,
  TEXT_START = 432,
  TEXT_START_GAME = 433,
  TEXT_START_OVER = 435,
  TEXT_START_NEW_GAME = 436,
  TEXT_START_LADDER = 438,
  TEXT_START_NEXT_GAME = 439,
  TEXT_SWAP_COLOURS = 442,
  TEXT_VICTORIES = 475,
  TEXT_YOU = 491,
};

#define BOARD_TYPE_LIST 20  // choice list of the ten board types
#define COLOUR_NAMES 0      // string array of "Black", "White"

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

_PlayersOptions* Block() { return PlayersGetOptionsPtr(); }

// The panel-1 side of the block: 0 or 1 whatever the byte holds.
int Panel1Side(const _PlayersOptions* b) { return b->colours_swapped ? 1 : 0; }

int ListOf(int panel) { return panel == 0 ? muiPlayersSelectList1 : muiPlayersSelectList2; }

// A computer opponent shown on a panel: its list, strength and country.
void ShowComputer(int panel, int n) {
  if (n < 0 || n >= COMP_PLAYERS_NUM) n = 0;
  int list = ListOf(panel);
  MuiListSetValues(list, COMP_PLAYERS_NUM, PlayersCompListCB);
  MuiListSetPos(list, n);
  PlayersControlSetLevel(panel == 0 ? muiPlayersLevel1 : muiPlayersLevel2,
                         panel == 0 ? muiPlayersLevelNum1 : muiPlayersLevelNum2,
                         CompPlayersGetLevel(n, options.computer_level));
  MuiSetText(panel == 0 ? muiPlayersCountry1 : muiPlayersCountry2, comp_players[n].country);
}

int BoardTypeIndex() {
  int t = options.board_type;
  return t >= 0 && t < PLAYERS_NUM_STORED ? t : 0;
}

// The computer of the side to move is thinking or its piece flies.
bool ComputerTurnUnderWay() {
  if (player < 0 || player > 1 || player_type[player] != PLAYER_TYPE_COMPUTER) return false;
  switch (game_state) {
    case GAME_STATE_THINKING:
    case GAME_STATE_ANSWER_PAUSE:
    case GAME_STATE_COMPUTER_MOVE:
      return true;
    case GAME_STATE_FLYING:
      return anim_state && anim_ph.kind == ANIM_KIND_COMPUTER;
    default:
      return false;
  }
}

// The turn begins again for the side's new player: no search, no flight.
void RestartTurn(bool piece_taken) {
  const _ReversiGameCalls* calls = ReversiGetGameCalls();
  if (calls->calc_close_thread) calls->calc_close_thread();
  calc_finished = 0;
  AnimTurnOffAll();
  game_state = GAME_STATE_TO_PLAY;
  // A local player's piece leaves its holder as every turn begins; the
  // computer's was taken already once its answer had come.
  if (!piece_taken) ReversiTakePieceFromHolder(1);
}

void StartGameNow() {
  if (game_over) ReversiNewGame(0, 1);
  if (!game_in_progress) ReversiNewGame(0, 0);
  GameBeginGame();
}

// The last entry of the user list: "Create New User...".
void CreateNewUserText(char* out, size_t size) { snprintf(out, size, "%s...", LT(TEXT_CREATE_NEW_USER)); }

char ListUserFilter(int, char* name, char*) {
  _PlayersScreenState& s = players_screen;
  if (s.pl_num_users >= PLAYERS_MAX_USERS || !name) return 0;
  char first[16], last[16];
  if (!UserExtractFirstAndLastNameFromFilename(name, 0, first, last)) return 0;
  if (strncmp(first, options.user.first_name, sizeof options.user.first_name) == 0 &&
      strncmp(last, options.user.last_name, sizeof options.user.last_name) == 0)
    return 0;
  snprintf(s.pl_user_first_names[s.pl_num_users], sizeof s.pl_user_first_names[0], "%s", first);
  snprintf(s.pl_user_last_names[s.pl_num_users], sizeof s.pl_user_last_names[0], "%s", last);
  s.pl_num_users++;
  return 1;
}

void ListOtherUsers() {
  players_screen.pl_num_users = 0;
  if (!DirListOpenDir(PrefFolderGetSubFolder("Users"), ListUserFilter)) return;
  if (DirListPrepareToGetFilenamesInDir()) {
    while (*DirListGetNextFilenameInDir()) {
    }
    DirListCleanupAfterGettingFilenamesInDir();
  }
  DirListCloseDir();
}

// Reads another user's profile whole into pc_options: only a file of the
// profile's size and version, sanitised before use. Nothing is written.
bool ReadOtherProfile(const char* path) {
  if (!path[0]) return false;
  void* file = ComFileOpenForReadingIfExists(path);
  if (!file) {
    DebugError("PlayersSetUserOpponentList", "Could not open file <%s>", path);
    return false;
  }
  bool ok = false;
  if (ComFileGetSize(file) != OPTIONS_RECORD_SIZE) {
    DebugError("PlayersSetUserOpponentList", "Invalid file <%s>", path);
  } else if (!ComFileRead(file, &pc_options, OPTIONS_RECORD_SIZE)) {
    DebugError("PlayersSetUserOpponentList", "Error loading file <%s>", path);
  } else if (pc_options.version_check != OPTIONS_VERSION) {
    DebugError("PlayersSetUserOpponentList", "Incompatible version in file <%s>", path);
  } else {
    int changed = OptionsSanitise(&pc_options);
    if (changed) DebugWarning("PlayersSetUserOpponentList", "%d fields brought back into range in <%s>", changed, path);
    ok = true;
  }
  ComFileClose(file);
  return ok;
}

}  // namespace

void PlayersSetScreenCalls(const _PlayersScreenCalls* calls) { screen_calls = calls ? *calls : _PlayersScreenCalls{}; }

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

void PlayersStartingCB() { PlayersDoStartingCB(); }

void PlayersDoStartingCB() {
  if (game_type != GAME_TYPE_SINGLE && game_type != GAME_TYPE_TWO_PLAYERS && game_type != GAME_TYPE_DEMO) {
    DebugError("PlayersStartingCB", "Invalid Game Type %d", (int)game_type);
    return;
  }
  _PlayersOptions* b = Block();
  PlayersSetupForGame(1);
  PlayersSetBoardTypeList(muiPlayersBoardType);
  int t = BoardTypeIndex();
  switch (game_type) {
    case GAME_TYPE_SINGLE:
      MuiSetTextFromLanguageId(muiPlayersPl1Text, 0, TEXT_YOU);
      MuiSetTextFromLanguageId(muiPlayersPl2Text, 0, TEXT_COMPUTER);
      break;
    case GAME_TYPE_TWO_PLAYERS:
      PlayersSetUserOpponentList();
      if (players_screen.pl_user_opponent_selected) {
        MuiSetText(muiPlayersCountry2, options.opponent.country);
        PlayersControlSetLevel(muiPlayersLevel2, muiPlayersLevelNum2, options.opponent.levels[t]);
      } else {
        MuiSetText(muiPlayersCountry2, "");
        PlayersControlSetLevel(muiPlayersLevel2, muiPlayersLevelNum2, 0);
      }
      MuiShowButton(muiPlayersSelect2Prev, 0);
      MuiShowButton(muiPlayersSelect2Next, 0);
      PicturesReloadUserPhoto(1, 1);
      break;
    case GAME_TYPE_DEMO:
      MuiSetTextFromLanguageId(muiPlayersPl1Text, 0, TEXT_COMPUTER_1);
      MuiSetTextFromLanguageId(muiPlayersPl2Text, 0, TEXT_COMPUTER_2);
      break;
  }
  if (game_type != GAME_TYPE_DEMO) {
    MuiShowButton(muiPlayersSelect1, 0);
    MuiShowButton(muiPlayersSelect1Prev, 0);
    MuiShowButton(muiPlayersSelect1Next, 0);
    MuiSetText(muiPlayersCountry1, options.user.country);
    PlayersControlSetLevel(muiPlayersLevel1, muiPlayersLevelNum1, options.user.levels[t]);
  }
  PlayersSetScores();
  PlayersSwapColoursCB('c');
  MuiShowButton(muiPlayersSelectList1, 0);
  MuiShowButton(muiPlayersSelectList2, 0);
  if (game_type == GAME_TYPE_DEMO) ShowComputer(0, b->computer1);
  if (game_type != GAME_TYPE_TWO_PLAYERS) ShowComputer(1, b->computer2);

  bool last_game = game_over && win_string[0];
  MuiShowButton(muiPlayersLastGameText, last_game);
  if (last_game) MuiSetText(muiPlayersLastGameText, win_string);
  MuiSetActiveState(muiPlayersSaveGame, game_in_progress || game_over);

  bool demo = game_type == GAME_TYPE_DEMO;
  for (int id : {muiPlayersFastDemoFrame, muiPlayersFastDemoText, muiPlayersFastDemo, muiPlayersRotateDemoFrame,
                 muiPlayersRotateDemoText, muiPlayersRotateDemo})
    MuiShowButton(id, demo);
  MuiCheckboxRegisterCharVariable(muiPlayersFastDemo, reinterpret_cast<char*>(&options.demo.demo_show_anims), 0);
  MuiCheckboxRegisterCharVariable(muiPlayersRotateDemo, reinterpret_cast<char*>(&options.demo.demo_rotate_view), 0);

  PlayersUpdatePhotos(-1);

  // A changed opponent gets a fresh holder; panel 1's stays as it was.
  if (moves_played == 0 && !demo) {
    int8_t kept[HOLDER_SLOTS];
    memcpy(kept, holder_slot, sizeof kept);
    HoldersAllowChangeOfRandomMethods(0, 1);
    ReversiNewGame(0, 1);
    HoldersAllowChangeOfRandomMethods(1, 1);
    memcpy(holder_slot, kept, sizeof kept);
  }
}

void PlayersTickCB() {
  _PlayersScreenState& s = players_screen;
  s.m += s.mdir * n3d_per_second;
  if ((s.mdir < 0 && s.m < 0.5f) || (s.mdir > 0 && s.m >= 1.0f)) s.mdir = -s.mdir;
  if (s.m > 1.0f) s.m = 1.0f;
  MuiSetTextColourFloat(muiPlayersLastGameText, 0.5f * s.m, s.m, 0.5f * s.m, 1, 1, 1);
}

void PlayersSwapColoursCB(signed char k) {
  _PlayersOptions* b = Block();
  if (!b) return;
  bool restart = false, piece_taken = false;
  if (k != 'c') {
    // A computer's turn under way begins again for the side's new player, so
    // that the computer never moves for the user.
    restart = ComputerTurnUnderWay();
    piece_taken = game_state != GAME_STATE_THINKING;
    b->colours_swapped = b->colours_swapped ? 0 : 1;
  }
  int s1 = Panel1Side(b);
  MuiSetText(muiPlayersColour1, ListString(COLOUR_NAMES, s1));
  MuiSetText(muiPlayersColour2, ListString(COLOUR_NAMES, 1 - s1));
  MuiSetText(muiPlayersTime1, game_time_str[s1]);
  MuiSetText(muiPlayersTime2, game_time_str[1 - s1]);
  PlayersSetupForGame(1);
  if (restart) RestartTurn(piece_taken);
}

void PlayersSelect1CB(signed char) {
  if (MuiListGetOpenId() == muiPlayersSelectList1) {
    MuiListClose(1, 1);
  } else if (game_type == GAME_TYPE_DEMO) {
    MuiShowButton(muiPlayersSelectList1, 0);
    MuiListOpen(muiPlayersSelectList1);
  }
}

void PlayersSelect2CB(signed char) {
  if (MuiListGetOpenId() == muiPlayersSelectList2) {
    MuiListClose(1, 1);
  } else {
    MuiShowButton(muiPlayersSelectList2, 0);
    MuiListOpen(muiPlayersSelectList2);
  }
}

void PlayersSelectList1CB(signed char how) {
  if (!how) return;
  MuiShowButton(muiPlayersSelectList1, 0);
  PlayersNewOpponent(0, MuiListGetPos(muiPlayersSelectList1));
}

void PlayersSelectList2CB(signed char how) {
  if (!how) return;
  MuiShowButton(muiPlayersSelectList2, 0);
  int pos = MuiListGetPos(muiPlayersSelectList2);
  if (game_type == GAME_TYPE_TWO_PLAYERS) {
    char text[64];
    snprintf(text, sizeof text, "%s", PlayersUserOpponentListCB(pos));
    PlayersNewUserOpponent(text, pos);
  } else {
    PlayersNewOpponent(1, pos);
  }
}

// Prev and Next step the panel's computer, without wrapping round.
static void StepComputer(int panel, int step) {
  if (MuiListGetOpenId() == ListOf(panel)) {
    MuiListClose(1, 1);
    return;
  }
  _PlayersOptions* b = Block();
  if (!b) return;
  int8_t c = (int8_t)(panel == 0 ? b->computer1 : b->computer2);
  PlayersNewOpponent((char)panel, c + step);
}

void PlayersSelect1PrevCB(signed char) { StepComputer(0, -1); }
void PlayersSelect1NextCB(signed char) { StepComputer(0, 1); }
void PlayersSelect2PrevCB(signed char) { StepComputer(1, -1); }
void PlayersSelect2NextCB(signed char) { StepComputer(1, 1); }

void PlayersNewOpponent(char panel, int computer) {
  _PlayersOptions* b = Block();
  if (!b) return;
  if (computer < 0 || computer >= COMP_PLAYERS_NUM || (panel != 0 && panel != 1)) return;
  int32_t& current = panel == 0 ? b->computer1 : b->computer2;
  if (current == computer) return;
  current = computer;
  PlayersSetupForGame(1);
  PlayersUpdatePhotos(panel);
  PlayersDoStartingCB();
}

const char* PlayersCompListCB(int i) {
  char* out = players_screen.comp_list_cb_str;
  if (i < 0 || i >= COMP_PLAYERS_NUM)
    snprintf(out, sizeof players_screen.comp_list_cb_str, "XXX");
  else
    snprintf(out, sizeof players_screen.comp_list_cb_str, "%s %s", comp_players[i].first_name,
             comp_players[i].last_name);
  return out;
}

const char* PlayersUserOpponentListCB(int i) {
  _PlayersScreenState& s = players_screen;
  char* out = s.comp_list_cb_str;
  const size_t size = sizeof s.comp_list_cb_str;
  if (i < 0 || i > s.pl_num_users)
    snprintf(out, size, "XXX");
  else if (i == s.pl_num_users)
    CreateNewUserText(out, size);
  else if (s.pl_user_last_names[i][0])
    snprintf(out, size, "%s %s", s.pl_user_first_names[i], s.pl_user_last_names[i]);
  else
    snprintf(out, size, "%s", s.pl_user_first_names[i]);
  return out;
}

void PlayersSetUserOpponentList() {
  _PlayersScreenState& s = players_screen;
  _PlayersOptions& b = options.two_players;
  ListOtherUsers();
  MuiListSetValues(muiPlayersSelectList2, s.pl_num_users + 1, PlayersUserOpponentListCB);
  int chosen = -1;
  for (int i = 0; i < s.pl_num_users && chosen < 0; i++)
    if (strncmp(s.pl_user_first_names[i], b.opponent_first_name, sizeof b.opponent_first_name) == 0 &&
        strncmp(s.pl_user_last_names[i], b.opponent_last_name, sizeof b.opponent_last_name) == 0)
      chosen = i;
  if (chosen < 0) chosen = s.pl_num_users - 1;
  memset(b.opponent_first_name, 0, sizeof b.opponent_first_name);
  memset(b.opponent_last_name, 0, sizeof b.opponent_last_name);
  MuiListSetPos(muiPlayersSelectList2, 0);
  s.pl_user_opponent_selected = 0;
  if (chosen < 0) return;
  MuiListSetPos(muiPlayersSelectList2, chosen);
  UserGetFilenameFromFirstAndLastNames(s.pl_user_first_names[chosen], s.pl_user_last_names[chosen],
                                       s.ps_user_filename_str);
  if (!ReadOtherProfile(s.ps_user_filename_str)) return;
  const _UserDetails& u = pc_options.user;
  snprintf(b.opponent_first_name, sizeof b.opponent_first_name, "%s", u.first_name);
  snprintf(b.opponent_last_name, sizeof b.opponent_last_name, "%s", u.last_name);
  options.opponent = u;
  s.pl_user_opponent_selected = 1;
}

void PlayersNewUserOpponent(const char* entry_text, int index) {
  if (!entry_text || !entry_text[0]) return;
  char create[64];
  CreateNewUserText(create, sizeof create);
  if (strcmp(entry_text, create) == 0) {
    MuiPopupSimpleMessage(LT(TEXT_CREATE_NEW_USER),
                          "You can create a new user from the User Select window when you start the game.");
    return;
  }
  _PlayersScreenState& s = players_screen;
  if (index < 0 || index >= s.pl_num_users) return;
  _PlayersOptions& b = options.two_players;
  snprintf(b.opponent_first_name, sizeof b.opponent_first_name, "%s", s.pl_user_first_names[index]);
  snprintf(b.opponent_last_name, sizeof b.opponent_last_name, "%s", s.pl_user_last_names[index]);
  PlayersDoStartingCB();
}

void PlayersUpdatePhotos(char which) {
  _PlayersOptions* b = Block();
  if (!b) return;
  if (game_type == GAME_TYPE_DEMO && which <= 0) PicturesLoadCompOpponentToButton(b->computer1, muiPlayersPhoto1);
  if (game_type != GAME_TYPE_TWO_PLAYERS && (which == 1 || which < 0))
    PicturesLoadCompOpponentToButton(b->computer2, muiPlayersPhoto2);
  if (game_type != GAME_TYPE_DEMO) {
    PicturesLoadUserPhotoToButton(0, muiPlayersPhoto1);
    if (game_type == GAME_TYPE_TWO_PLAYERS) PicturesLoadUserPhotoToButton(1, muiPlayersPhoto2);
  }
}

void PlayersBoardTypeCB(signed char how) {
  if (!how) return;
  PlayersSaveGame();
  int ladder_list = screen_calls.ladder_board_type_list ? screen_calls.ladder_board_type_list() : -1;
  int t = MuiListGetPos(ladder_list >= 0 ? ladder_list : muiPlayersBoardType);
  if (t < 0 || t >= PLAYERS_NUM_STORED || t == options.board_type) return;
  options.board_type = (int8_t)t;
  PlayersNewBoardType();
  if (ladder_list >= 0) {
    if (screen_calls.ladder_do_starting) screen_calls.ladder_do_starting();
    return;
  }
  PlayersLoadGame();
  PlayersDoStartingCB();
}

void PlayersResetBoardCB(signed char) {
  if (!game_move_taken_since_start) MiscSelectRandomBoardStyle();
  ReversiNewGame(0, 0);
  PlayersDoStartingCB();
}

void PlayersSaveGameCB(signed char) { MiscSaveCurrentGame(0); }

void PlayersAntiInfoCB(signed char) { MuiPopupSimpleMessage(LT(TEXT_ANTI_REVERSI), LT(TEXT_ANTI_INFO)); }

void PlayersStartCB(signed char) { PlayersControlStartPressed(); }

void PlayersControlStartPressed() {
  if (!options.music_asked && !MusicIsPlaying()) options.music_asked = 1;
  if (game_type != GAME_TYPE_DEMO && !options.music_asked && options.music_on && options.music_in_game) {
    MuiPopupYesNoCancel("", LT(TEXT_MUSIC_QUESTION), 0, PlayersControlStartAfterMsgCB);
    return;
  }
  PlayersSetupDemoCamera();
  StartGameNow();
}

void PlayersControlStartAfterMsgCB(char result) {
  if (result == MUI_POPUP_RESULT_CANCEL) return;
  options.music_asked = 1;
  if (result == MUI_POPUP_RESULT_NO) options.music_in_game = 0;
  StartGameNow();
}

void PlayersControlSetStartButton(int box) {
  if (box < 0) {
    DebugError("PlayersControlSetStartButton", "Invalid id");
    return;
  }
  unsigned first = TEXT_START, second = TEXT_START_GAME;
  if (game_type != GAME_TYPE_NONE) {
    if (game_over) {
      first = game_type == GAME_TYPE_LADDER ? TEXT_START_LADDER : TEXT_START_OVER;
      second = game_type == GAME_TYPE_LADDER ? TEXT_START_NEXT_GAME : TEXT_START_NEW_GAME;
    } else if (game_in_progress) {
      first = TEXT_RESUME;
      second = TEXT_RESUME_GAME;
    }
  }
  MuiSetTextFromLanguageId(box, 0, first);
  MuiSetTextFromLanguageId(box, 1, second);
  MuiSetActiveState(box, game_type != GAME_TYPE_NONE);
}

void PlayersControlSetLevel(int bar_box, int number_box, float level) {
  float max = CompPlayersGetCurrentMaxLevel(options.computer_level);
  if (!(max > 0)) {
    DebugError("PlayersControlSetLevel", "Max <= 0");
    max = 1;
  }
  float v = level / max;
  if (v > 1) v = 1;
  if (!(v >= 0)) {  // a negative level, or none (from a profile file)
    DebugError("PlayersControlSetLevel", "Level: %f", (double)v);
    v = 0;
  }
  if (bar_box >= 0) MuiStatsbarSetValues3(bar_box, 0, 1, 0.3f, 0.6f, 0.05f, v);
  if (number_box >= 0) MuiShowButton(number_box, 0);
}

void PlayersSetBoardTypeList(int list_box) {
  MuiListSetStrings(list_box, PLAYERS_NUM_STORED, reinterpret_cast<MuiStringTable>(ListBlock(BOARD_TYPE_LIST)));
  MuiListSetPos(list_box, BoardTypeIndex());
}

void PlayersScreenReset() {
  players_screen = {};
  screen_calls = {};
}
