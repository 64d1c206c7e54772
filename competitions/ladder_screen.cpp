// The ladder screen.
//
// State: the box ids and the five rows' id tables.
#include "competitions/ladder_screen.h"

#include "competitions/comp_boxes.h"
#include "competitions/competitions_seams.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/saved_game.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_list.h"
#include "screens/players_screen.h"
#include "screens/screens.h"

#include <algorithm>
#include <cstdio>

// Builds the ladder screen's boxes, fills them from the current ladder record and answers their
// buttons. DoCreateLadderMuiBoxes must run first, because the box ids it stores are what
// LadderInitMuiIds turns into the five rows' tables. LadderDoStartingCB then has the ladder rules
// prepare the record, which also sets ld_comps, ld_user_id and ld_user_comp_pos, and only after
// that draws the rows, the bracket and the match panel from them. The handlers change the record
// or pass the press on to the Players screen's functions.
int ld_frame_id[LADDER_ROWS], ld_name_id[LADDER_ROWS], ld_country_id[LADDER_ROWS], ld_level_id[LADDER_ROWS],
    ld_photo_id[LADDER_ROWS];

int muiLadderTitle = -1, muiLadderFrame1 = -1, muiLadderPhotoFrame1 = -1, muiLadderPhoto1 = -1, muiLadderName1 = -1,
    muiLadderCountry1 = -1, muiLadderLevel1 = -1, muiLadderLinkA = -1, muiLadderLinkB = -1, muiLadderLinkC = -1,
    muiLadderCurName1 = -1, muiLadderCurName2 = -1, muiLadderCurCol1 = -1, muiLadderCurCol2 = -1,
    muiLadderCurTime1 = -1, muiLadderCurTime2 = -1, muiLadderCurWins1 = -1, muiLadderCurWins2 = -1,
    muiLadderBestOfText = -1, muiLadderSwapCols = -1, muiLadderNextMatch = -1, muiLadderBoardType = -1,
    muiLadderAntiInfo = -1, muiLadderSaveGame = -1, muiLadderStart = -1;

namespace {

// Row frames are 63 high, so a step of 72 leaves a gap of 9; the last row is shifted by 288 and
// spans 350 to 413.
constexpr int kRowStep = 72;
// Must equal the number of boxes AddRow creates, since LadderInitMuiIds uses it as the id distance
// between rows.
constexpr int kBoxesPerRow = 9;
constexpr int kNumBoardTypes = 10;

constexpr _CompColour kTime{0, 0.498039f, 1};
constexpr _CompColour kWins{1, 0.498039f, 1};
constexpr _CompColour kBestOf{1, 0.847059f, 0};
constexpr _CompColour kGameType{0.301961f, 0.592157f, 0.760784f};
constexpr _CompColour kBoardType{1, 0.498039f, 0.498039f};

enum {
  kName = 280,
  kCountry = 80,
  kLevel = 229,
  kPieceColour = 318,
  kGameTime = 170,
  kGames = 163,
  kSwapColours = 442,
  kNextMatch = 287,
  kGameTypeText = 171,
  kSaveGame = 374,
  kStart = 438,
  kBestOfText = 29,
  kGamesText = 30,
  kLadderText = 204,
  kBlack = 31,
  kWhite = 485,
};

// By default a label is a button-type box with a null callback, so pressing it calls no handler
// here.
int Label(int x1, int y1, int x2, int y2, const char* bitmap, int text_h, int text_w, _CompColour c0,
          _CompColour c1, const char* text, int draw_type = MUI_DRAW_CENTRED, int type = MUI_TYPE_BUTTON) {
  return CompAddBox(x1, y1, x2, y2, bitmap, text_h, text_w, c0, c1, text, nullptr, draw_type, type);
}

int Frame(int x1, int y1, int x2, int y2, const char* bitmap, _CompColour c0, _CompColour c1, const char* text) {
  const int id = Label(x1, y1, x2, y2, bitmap, 12, 9, c0, c1, text);
  MuiSetButtonBlendType(id, 1);
  return id;
}

int Button(int x1, int y1, int x2, int y2, const char* bitmap, int text_h, int text_w, const char* text,
           MuiBoxCallback cb) {
  return CompAddBox(x1, y1, x2, y2, bitmap, text_h, text_w, kCompWhite, kCompWhite, text, cb);
}

// The nine boxes of row k.
void AddRow(int k) {
  // The order of creation fixes each box's offset from the row's frame: 0 frame, 1 photo frame, 2
  // photo, 4 name, 6 country, 8 level, with the captions at 3, 5 and 7. Adding or reordering a box
  // here means changing the offsets in DoCreateLadderMuiBoxes and kBoxesPerRow too.
  const int dy = kRowStep * k;
  // The last row starts with the user's background, matching the initial ld_comps; FillRows sets
  // the right one once the user's row is known.
  Frame(72, 62 + dy, 388, 125 + dy, k == LADDER_ROWS - 1 ? "bmp_back" : "bmp_back2", kCompWhite, kCompWhite, " ");
  Frame(72, 62 + dy, 131, 125 + dy, "bmp_frame", kCompWhite, kCompWhite, " ");
  Label(76, 66 + dy, 127, 121 + dy, "bmp_none", 12, 9, kCompWhite, kCompWhite, " ");
  Label(142, 61 + dy, 187, 85 + dy, "bmp_none", 10, 6, kCompGold, kCompWhite, LT(kName), MUI_DRAW_RIGHT);
  Label(185, 68 + dy, 383, 78 + dy, "bmp_none", 14, 6, kCompGreen, kCompWhite, "unset", MUI_DRAW_LEFT);
  Label(142, 81 + dy, 187, 105 + dy, "bmp_none", 10, 6, kCompGold, kCompWhite, LT(kCountry), MUI_DRAW_RIGHT);
  Label(185, 87 + dy, 278, 97 + dy, "bmp_none", 14, 6, kCompGreen, kCompWhite, "unset", MUI_DRAW_LEFT);
  Label(142, 100 + dy, 187, 124 + dy, "bmp_none", 10, 6, kCompGold, kCompWhite, LT(kLevel), MUI_DRAW_RIGHT);
  Label(189, 106 + dy, 384, 116 + dy, "bmp_none", 20, 20, kCompWhite, kCompWhite, nullptr, MUI_DRAW_CENTRED,
        MUI_TYPE_STATSBAR);
}

int Middle(int box) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  MuiGetDimensions(box, &x1, &y1, &x2, &y2);
  return y1 + (y2 - y1) / 2;
}

// Moves a link box to y1..y2, keeping its own x extent.
void PlaceLink(int box, int y1, int y2) {
  // The box's current x values are read back and reused, so the horizontal layout is stated only
  // where the links are created; the old y values are dropped.
  int x1 = 0, oy1 = 0, x2 = 0, oy2 = 0;
  MuiGetDimensions(box, &x1, &oy1, &x2, &oy2);
  MuiSetDimensions(box, x1, y1, x2, y2);
}

void FillRows() {
  // The index into the user's levels is kept inside 0..9. The explicit int gives std::clamp one
  // common type whatever type board_type has.
  const int bt = std::clamp<int>(options.board_type, 0, kNumBoardTypes - 1);
  for (int k = 0; k < LADDER_ROWS; k++) {
    const int i = ld_comps[k];
    // An entry outside the opponents' table is drawn as the user, so comp_players is never indexed
    // out of range.
    if (i == LADDER_USER_ROW || i < 0 || i >= COMP_PLAYERS_NUM) {
      MuiSetTextPrintf(ld_name_id[k], "%.17s %.17s", options.user.first_name, options.user.last_name);
      MuiSetTextPrintf(ld_country_id[k], "%.39s", options.user.country);
      // The bar shows the profile's present level, while the row was placed from the record's
      // rung_level. After a decided match the bar can therefore already show the new level while
      // the rows keep the old arrangement until Next Match.
      PlayersControlSetLevel(ld_level_id[k], -1, options.user.levels[bt]);
      PicturesLoadUserPhotoToButton(0, ld_photo_id[k]);
      MuiSetBitmap(ld_frame_id[k], "bmp_back");
      continue;
    }
    const _CompPlayer& c = comp_players[i];
    MuiSetTextPrintf(ld_name_id[k], "%.14s %.14s", c.first_name, c.last_name);
    MuiSetText(ld_country_id[k], c.country);
    PlayersControlSetLevel(ld_level_id[k], -1, CompPlayersGetLevel(i, options.computer_level));
    PicturesLoadCompOpponentToButton(i, ld_photo_id[k]);
    MuiSetBitmap(ld_frame_id[k], "bmp_back2");
  }
}

// The bracket from the user's row to the opponent's: above for a challenge,
// below for a defence.
void PlaceBracket(const _LadderRecord& r) {
  // With the user on rung 5 in row 2, opponent 6 is a challenge and joins rows 1 and 2, while
  // opponent 5 is a defence and joins rows 2 and 3.
  const bool challenge = r.opponent > ld_user_comp_pos;
  const int upper = std::clamp(challenge ? ld_user_id - 1 : ld_user_id, 0, LADDER_ROWS - 1);
  const int lower = std::clamp(challenge ? ld_user_id : ld_user_id + 1, 0, LADDER_ROWS - 1);
  // For rows 1 and 2 the frames start at 134 and 206, giving middles 165 and 237. The arms then
  // cover 160..170 and 232..242, and the upright 160..242, so its ends are flush with the arms'
  // outer edges.
  const int m = Middle(ld_frame_id[upper]), n = Middle(ld_frame_id[lower]);
  PlaceLink(muiLadderLinkA, m - 5, m + 5);
  PlaceLink(muiLadderLinkC, n - 5, n + 5);
  PlaceLink(muiLadderLinkB, m - 5, n + 5);
}

}  // namespace

void DoCreateLadderMuiBoxes() {
  muiLadderTitle = Frame(72, 29, 388, 56, "bmp_back2", kCompWhite, kCompWhite, " LADDER");
  MuiSetTextSize(muiLadderTitle, 11, 12);
  MuiSetButtonDrawType(muiLadderTitle, MUI_DRAW_SELECTED);
  // These ids are computed before the row boxes exist. They rely on Mui numbering new boxes
  // consecutively, so no box may be created between the title and the AddRow loop.
  muiLadderFrame1 = muiLadderTitle + 1;
  muiLadderPhotoFrame1 = muiLadderFrame1 + 1;
  muiLadderPhoto1 = muiLadderFrame1 + 2;
  muiLadderName1 = muiLadderFrame1 + 4;
  muiLadderCountry1 = muiLadderFrame1 + 6;
  muiLadderLevel1 = muiLadderFrame1 + 8;
  for (int k = 0; k < LADDER_ROWS; k++) AddRow(k);
  // The y values of the three link boxes only hold until PlaceBracket moves them; their x values
  // stay.
  muiLadderLinkB = Label(397, 205, 405, 297, "bmp_option", 12, 9, kCompWhite, kCompWhite, " ");
  muiLadderLinkA = Label(379, 205, 405, 215, "bmp_option", 12, 9, kCompWhite, kCompWhite, " ");
  muiLadderLinkC = Label(379, 287, 405, 297, "bmp_option", 12, 9, kCompWhite, kCompWhite, " ");
  Frame(421, 132, 568, 344, "bmp_back2", kCompWhite, kCompWhite, " ");
  Label(421, 237, 568, 240, "bmp_frame", 12, 9, kCompWhite, kCompWhite, " ");
  muiLadderCurName1 = Label(427, 138, 562, 153, "bmp_none", 14, 6, kCompGreen, kCompWhite, "unset");
  muiLadderCurName2 = Label(427, 324, 562, 339, "bmp_none", 14, 6, kCompGreen, kCompWhite, "unset");
  Label(433, 164, 509, 179, "bmp_none", 10, 6, kCompGold, kCompGold, LT(kPieceColour), MUI_DRAW_RIGHT);
  muiLadderCurCol1 = Label(508, 161, 560, 178, "bmp_none", 14, 6, kTime, kCompWhite, "unset", MUI_DRAW_LEFT);
  Label(433, 185, 509, 200, "bmp_none", 10, 6, kCompGold, kCompGold, LT(kGameTime), MUI_DRAW_RIGHT);
  muiLadderCurTime1 = Label(508, 183, 560, 200, "bmp_none", 14, 6, kTime, kCompWhite, "unset", MUI_DRAW_LEFT);
  Label(433, 207, 509, 222, "bmp_none", 10, 6, kCompGold, kCompGold, LT(kGames), MUI_DRAW_RIGHT);
  muiLadderCurWins1 = Label(508, 206, 560, 219, "bmp_none", 20, 20, kWins, kCompWhite, "0", MUI_DRAW_LEFT);
  Label(433, 255, 509, 270, "bmp_none", 10, 6, kCompGold, kCompGold, LT(kGames), MUI_DRAW_RIGHT);
  muiLadderCurWins2 = Label(508, 256, 560, 269, "bmp_none", 20, 20, kWins, kCompWhite, "0", MUI_DRAW_LEFT);
  Label(433, 276, 509, 291, "bmp_none", 10, 6, kCompGold, kCompGold, LT(kGameTime), MUI_DRAW_RIGHT);
  muiLadderCurTime2 = Label(508, 274, 560, 291, "bmp_none", 14, 6, kTime, kCompWhite, "unset", MUI_DRAW_LEFT);
  Label(433, 297, 509, 312, "bmp_none", 10, 6, kCompGold, kCompGold, LT(kPieceColour), MUI_DRAW_RIGHT);
  muiLadderCurCol2 = Label(508, 295, 560, 312, "bmp_none", 14, 6, kTime, kCompWhite, "unset", MUI_DRAW_LEFT);
  muiLadderBestOfText = Frame(421, 103, 568, 126, "bmp_back2", kBestOf, kCompWhite, "unset");
  MuiSetTextSize(muiLadderBestOfText, 10, 6);
  Frame(421, 349, 568, 378, "bmp_back2", kCompGold, kCompWhite, nullptr);
  // char and signed char are distinct types in C++, so a small lambda adapts each handler to the
  // callback's signature.
  muiLadderSwapCols = Button(449, 355, 539, 371, "bmp_option", 10, 6, LT(kSwapColours),
                             [](signed char c) { LadderSwapColsCB(c); });
  muiLadderNextMatch =
      Button(444, 386, 544, 413, "bmp_main", 10, 6, LT(kNextMatch), [](signed char c) { LadderNextMatchCB(c); });
  Frame(421, 59, 568, 98, "bmp_frame", kCompWhite, kCompWhite, " ");
  Label(464, 64, 524, 74, "bmp_none", 10, 6, kGameType, kCompWhite, LT(kGameTypeText), MUI_DRAW_RIGHT);
  muiLadderBoardType = CompAddBox(422, 77, 567, 96, "bmp_option", 10, 6, kBoardType, kBoardType, "unset",
                                  [](signed char c) { LadderBoardTypeCB(c); }, MUI_DRAW_CENTRED, MUI_TYPE_LIST);
  MuiSetArrowsState(muiLadderBoardType, MUI_ARROW_NONE, MUI_ARROW_NONE);
  muiLadderAntiInfo = Button(552, 61, 565, 76, "bmp_option2", 8, 6, "?", [](signed char c) { LadderAntiInfoCB(c); });
  Frame(421, 25, 568, 54, "bmp_frame", kCompWhite, kCompWhite, " ");
  muiLadderSaveGame =
      Button(442, 29, 550, 49, "bmp_option", 10, 6, LT(kSaveGame), [](signed char c) { LadderSaveGameCB(c); });
  muiLadderStart = Button(270, 432, 370, 472, "bmp_main", 10, 6, LT(kStart), [](signed char c) { LadderStartCB(c); });
}

void CreateLadderMuiBoxes() {
  // Removal has to come first, or it would take the new boxes away as well.
  MuiRemoveAllBoxes();
  DoCreateLadderMuiBoxes();
}

// Adds the ladder's boxes beside those already present; the id variables then refer to this newest
// set.
void CreateLadderMuiBoxesNoRemove() { DoCreateLadderMuiBoxes(); }

void LadderStartingCB() { LadderDoStartingCB(); }

void LadderInitMuiIds() {
  // If the title's id is T, the first name box is T + 5 and the one in row 2 is T + 5 + 18 = T +
  // 23. The tables go stale when the boxes are created again, hence the call at each filling.
  for (int k = 0; k < LADDER_ROWS; k++) {
    ld_frame_id[k] = muiLadderFrame1 + kBoxesPerRow * k;
    ld_photo_id[k] = muiLadderPhoto1 + kBoxesPerRow * k;
    ld_name_id[k] = muiLadderName1 + kBoxesPerRow * k;
    ld_country_id[k] = muiLadderCountry1 + kBoxesPerRow * k;
    ld_level_id[k] = muiLadderLevel1 + kBoxesPerRow * k;
  }
}

void LadderDoStartingCB() {
  LadderInitMuiIds();
  MuiListSetStrings(muiLadderBoardType, kNumBoardTypes, reinterpret_cast<MuiStringTable>(ListBlock(20)));
  PlayersSetBoardTypeList(muiLadderBoardType);
  // This may restore a stored game or start a new one, and it recomputes the user's rung and the
  // rows. Everything below reads those results, including game_in_progress and game_over for the
  // button states.
  LadderPrepareCurrentRecord();
  const _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  FillRows();
  PlaceBracket(*r);
  // Colours can be swapped only while no game is running and the score is 0-0; a drawn first game
  // leaves that score, so swapping is possible again after it.
  MuiSetActiveState(muiLadderSwapCols, !game_in_progress && r->user_wins <= 0 && r->computer_wins <= 0 ? 1 : 0);
  LadderSetupCurrentGameBox();
  // Player types, names and the computer opponent are set from the prepared record, so this must
  // follow the preparation.
  LadderSetupForGame();
  MuiSetTextPrintf(muiLadderBestOfText, "%s 3 %s", LT(kBestOfText), LT(kGamesText));
  PlayersControlSetStartButton(muiLadderStart);
  const bool decided = r->user_wins > 1 || r->computer_wins > 1;
  // Two wins decide the match. Start is then switched off after PlayersControlSetStartButton has
  // run, so this setting is the last one made, and Next Match appears in its place as the way on.
  if (game_over && decided) {
    MuiSetActiveState(muiLadderStart, 0);
    MuiShowButton(muiLadderNextMatch, 1);
  } else {
    MuiShowButton(muiLadderNextMatch, 0);
  }
  MuiSetActiveState(muiLadderSaveGame, game_in_progress || game_over ? 1 : 0);
  MuiSetTextPrintf(muiLadderTitle, "%s - %s", LT(kLadderText), CompDifficultyName(options.computer_level));
}

void LadderSetupCurrentGameBox() {
  const _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  // LadderNextMatchCB can leave the opponent at 24 after the top is passed; the clamp keeps the
  // table index at 23 or below.
  const int o = std::clamp(r->opponent, 0, COMP_PLAYERS_NUM - 1);
  const bool firsts = options.first_names_only != 0;
  char name[20];
  // The surname is shown unless the profile asks for first names or the surname is empty. At most
  // 17 characters and the NUL are written, which fits the 20 bytes.
  std::snprintf(name, sizeof name, "%.17s",
                firsts || !options.user.last_name[0] ? options.user.first_name : options.user.last_name);
  MuiSetText(muiLadderCurName1, name);
  const _CompPlayer& c = comp_players[o];
  MuiSetText(muiLadderCurName2, firsts || !c.last_name[0] ? c.first_name : c.last_name);
  MuiSetTextPrintf(muiLadderCurWins1, "%d", r->user_wins);
  MuiSetTextPrintf(muiLadderCurWins2, "%d", r->computer_wins);
  // Index 0 is black and 1 is white, and the clock strings use the same index. With colours
  // swapped the user's lines show clock 1 and white, the opponent's clock 0 and black.
  const int u = r->colours_swapped ? 1 : 0;
  MuiSetText(muiLadderCurTime1, game_time_str[u]);
  MuiSetText(muiLadderCurTime2, game_time_str[1 - u]);
  MuiSetText(muiLadderCurCol1, LT(u ? kWhite : kBlack));
  MuiSetText(muiLadderCurCol2, LT(u ? kBlack : kWhite));
}

void LadderStartCB(char) { PlayersControlStartPressed(); }

void LadderSwapColsCB(char) {
  _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  // The panel and the player setup both derive from this flag, so both are refreshed after it
  // changes; otherwise the local player would still hold the old colour. The limit to an unstarted
  // match lies in the button's active state, not here.
  r->colours_swapped = r->colours_swapped ? 0 : 1;
  LadderSetupCurrentGameBox();
  LadderSetupForGame();
}

void LadderBoardTypeCB(char a) {
  if (!a) return;
  // LadderSave picks the record by the board type at the moment of the call. The first save
  // therefore has to come before the list's handler runs, so that the game goes into the record of
  // the type being left; the second stores into whichever record is current afterwards.
  LadderSave();
  PlayersBoardTypeCB(a);
  LadderSave();
}

void LadderAntiInfoCB(char) { PlayersAntiInfoCB(0); }

void LadderSaveGameCB(char) { MiscSaveCurrentGame(0); }

// The screen is checked because muiLadderBoardType keeps its last id after the ladder screen is
// left, when that number may belong to another box.
int LadderCurrentBoardTypeList() { return CompetitionsOnScreen(screen_ladder) ? muiLadderBoardType : -1; }
