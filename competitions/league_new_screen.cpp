// The league players and New League screens, and the opened slot's board type
// and difficulty applied to the profile.
//
// State: the box ids and league_players_fill_str.
#include "competitions/league_new_screen.h"

#include "competitions/comp_boxes.h"
#include "competitions/competitions_seams.h"
#include "competitions/league.h"
#include "competitions/league_screens.h"
#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/players_options.h"
#include "mui/mui_list.h"
#include "mui/mui_multisel.h"
#include "mui/mui_text_entry.h"
#include "screens/players_screen.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstring>

// Runs two set-up screens in sequence. On the first, the list's ticks are copied into
// options.league_entrants, and their count goes to lvars.num_players and decides whether the
// button leading on is active. The second loads its controls from the slot and the profile; its
// create callback reads them back into lvars and ldata, then initialises the league and goes to
// the table. Boxes have to be created before the matching StartingCB, which fills them by id. The
// last two functions take a slot's board type and difficulty into options.
int muiLeaguePlayersTitle = -1, muiLeaguePlayersFrame = -1, muiLeaguePlayersNumPlayers = -1,
    muiLeaguePlayersMultisel = -1, muiLeaguePlayersStart = -1, muiLeaguePlayersErrorMsg = -1;
int muiLeagueNewTitle = -1, muiLeagueNewSlot9Frame = -1, muiLeagueNewNameText = -1, muiLeagueNewName = -1,
    muiLeagueNewGameTypeText = -1, muiLeagueNewBoardType = -1, muiLeagueNewNumMatchesText = -1,
    muiLeagueNewNumMatches = -1, muiLeagueNewNumGamesText = -1, muiLeagueNewNumGames = -1, muiLeagueNewCreate = -1;

namespace {

constexpr int kNumRows = LEAGUE_MAX_PLAYERS;  // the user and the 24 computer opponents
constexpr int kRowsShown = 16;
// Board types run from 0 to 9: this is the list's length and the bound for a list position or a
// slot's stored value.
constexpr int kNumBoardTypes = 10;

// Indexed by list position and parallel to the strings, so the two tables must change together.
constexpr uint8_t num_matches_val[2] = {1, 2};
constexpr char num_matches_strs[2][MUI_TEXT_SIZE] = {"1", "2"};
// The order falls here: position 0 means five games, which is therefore what an unusable position
// falls back to.
constexpr uint8_t l_num_games_val[3] = {5, 3, 1};
constexpr char l_num_games_strs[3][MUI_TEXT_SIZE] = {"5", "3", "1"};

// Shared by all rows: the next fill call overwrites the text that the last one returned.
char league_players_fill_str[MUI_TEXT_SIZE];

constexpr _CompColour kLightGreen{0.498f, 1, 0.498f};
constexpr _CompColour kRuleBlue{0.302f, 0.592f, 0.761f};

// Text numbers for LT(). kMaxPlayers and kMinPlayers name messages; the limits themselves are
// LEAGUE_MAX_ENTRANTS and LEAGUE_MIN_ENTRANTS.
enum {
  kPlayersTitle = 388,
  kOkText = 298,
  kOnePlayer = 2,
  kPlayersSelected = 296,
  kMaxPlayers = 383,
  kMinPlayers = 384,
  kSettingsTitle = 222,
  kNameLabel = 220,
  kGameTypeLabel = 171,
  kMatchesLabel = 294,
  kGamesLabel = 293,
  kStartLeague = 434,
  kNewLeagueName = 286,
  kDifficultyChanged = 69,
};

// Tested before league_save_slot is used as an index into ldata.
bool SlotInRange(int slot) { return slot >= 0 && slot < LEAGUE_NUM_SLOTS; }

// The league name, at most 14 characters.
void SetSlotName(_LeagueData& s, const char* name) { std::snprintf(s.name, sizeof s.name, "%s", name ? name : ""); }

int AddLabel(int x1, int y1, int x2, int y2, int text) {
  return CompAddBox(x1, y1, x2, y2, "bmp_none", 10, 7, kLightGreen, kLightGreen, LT(text), nullptr, MUI_DRAW_RIGHT);
}

// A control of the New League screen (it keeps its tab stop).
int AddControl(int x1, int y1, int x2, int y2, int type) {
  const int id = CompAddBox(x1, y1, x2, y2, "bmp_option", 10, 7, kCompWhite, kCompWhite, "Unset", nullptr,
                            MUI_DRAW_CENTRED, type);
  MuiSetTabstop(id, 1);
  return id;
}

// A profile list position, brought into its list's range before it is bound.
char* ListPosition(uint8_t* pos, int count) {
  // A stored position of 7 in a list of two becomes 0.
  if (*pos >= count) *pos = 0;
  // Points at the profile's own byte, so the list is bound to the profile and not to a copy.
  return reinterpret_cast<char*>(pos);
}

}  // namespace

void DoCreateLeaguePlayersMuiBoxes() {
  muiLeaguePlayersTitle = CompAddBox(0, 0, 640, 24, "bmp_frame", 13, 15, kCompWhite, kCompWhite, LT(kPlayersTitle));
  muiLeaguePlayersFrame = CompAddBox(190, 49, 451, 457, "bmp_back", 10, 10, kLightGreen, kLightGreen, nullptr);
  muiLeaguePlayersNumPlayers =
      CompAddBox(199, 56, 442, 79, "bmp_none", 10, 10, kLightGreen, kLightGreen, "unset");
  // The lambda adapts the parameter: char and signed char are distinct types in C++, even where
  // plain char is signed.
  muiLeaguePlayersMultisel = CompAddBox(199, 83, 442, 401, "bmp_option", 10, 10, kCompWhite, {0, 0, 0.498f}, nullptr,
                                        [](signed char c) { LeaguePlayersMultiselCB(c); }, MUI_DRAW_CENTRED,
                                        MUI_TYPE_MULTISEL);
  muiLeaguePlayersStart = CompAddBox(267, 424, 378, 450, "bmp_option", 11, 8, kCompWhite, kCompWhite, LT(kOkText),
                                     [](signed char c) { LeaguePlayersStartCB(c); });
  muiLeaguePlayersErrorMsg = CompAddBox(194, 401, 445, 418, "bmp_frame", 11, 8, kRuleBlue, kRuleBlue, "unset");
}

void CreateLeaguePlayersMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateLeaguePlayersMuiBoxes();
}

// Leaves existing boxes in place, but the id variables are overwritten with the new boxes' ids.
void CreateLeaguePlayersMuiBoxesNoRemove() { DoCreateLeaguePlayersMuiBoxes(); }

void LeaguePlayersStartingCB() {
  // The rows must be set up before the loop can select them by index.
  MuiMultiselSetValues(muiLeaguePlayersMultisel, kNumRows, kRowsShown, LeaguePlayersMultiselFillCB);
  for (int r = 0; r < kNumRows; r++)
    MuiMultiselSelectItem(muiLeaguePlayersMultisel, r, 0, options.league_entrants[r] ? 1 : 0, 0);
  // Brings the count, the button and the message into line with the restored ticks before the user
  // touches the list.
  LeaguePlayersUpdateNumPlayers();
}

const char* LeaguePlayersMultiselFillCB(int row) {
  if (row == 0) {
    if (!options.user.last_name[0])
      std::snprintf(league_players_fill_str, sizeof league_players_fill_str, "%.17s", options.user.first_name);
    else
      std::snprintf(league_players_fill_str, sizeof league_players_fill_str, "%.17s %.17s", options.user.first_name,
                    options.user.last_name);
  } else if (row > 0 && row < kNumRows) {
    // The user takes row 0, so row 1 is comp_players[0] and row 24 is comp_players[23].
    const _CompPlayer& c = comp_players[row - 1];
    std::snprintf(league_players_fill_str, sizeof league_players_fill_str, "%.14s %.14s", c.first_name, c.last_name);
  } else {
    std::snprintf(league_players_fill_str, sizeof league_players_fill_str, "---");
  }
  return league_players_fill_str;
}

void LeaguePlayersMultiselCB(char) {
  // Rereads the whole list instead of applying one change, so the flags match it whichever row was
  // clicked.
  for (int r = 0; r < kNumRows; r++)
    options.league_entrants[r] = MuiMultiselIsItemSelected(muiLeaguePlayersMultisel, r) == 1 ? 1 : 0;
  LeaguePlayersUpdateNumPlayers();
}

void LeaguePlayersUpdateNumPlayers() {
  int n = 0;
  for (uint8_t flag : options.league_entrants)
    if (flag) n++;
  // LeagueSortPlayers ranks this many entrants, so the count is more than a display value.
  lvars.num_players = n;
  if (n == 1)
    MuiSetText(muiLeaguePlayersNumPlayers, LT(kOnePlayer));
  else
    MuiSetTextPrintf(muiLeaguePlayersNumPlayers, "%d %s", n, LT(kPlayersSelected));
  const bool ok = n >= LEAGUE_MIN_ENTRANTS && n <= LEAGUE_MAX_ENTRANTS;
  MuiSetActiveState(muiLeaguePlayersStart, ok ? 1 : 0);
  MuiShowButton(muiLeaguePlayersErrorMsg, ok ? 0 : 1);
  // Only a count outside the limits gets here, so comparing with 2 is enough: 0 to 2 are too few,
  // and a failing count above that, such as 9, is too many. The 2 has to follow
  // LEAGUE_MIN_ENTRANTS if that changes.
  if (!ok) MuiSetText(muiLeaguePlayersErrorMsg, LT(n > 2 ? kMaxPlayers : kMinPlayers));
}

// Stores nothing: the entrants are already in the profile, kept up to date by the list's callback.
void LeaguePlayersStartCB(char) { ComCall(CompetitionsGetSeams()->screens_goto, screen_league_new); }

void DoCreateLeagueNewMuiBoxes() {
  muiLeagueNewTitle = CompAddBox(0, 0, 640, 24, "bmp_frame", 13, 15, kCompWhite, kCompWhite, LT(kSettingsTitle));
  muiLeagueNewSlot9Frame = CompAddBox(130, 166, 510, 340, "bmp_back", 10, 7, kCompWhite, kCompWhite, nullptr);
  muiLeagueNewNameText = AddLabel(147, 177, 341, 196, kNameLabel);
  muiLeagueNewName = AddControl(349, 177, 503, 196, MUI_TYPE_TEXT_ENTRY);
  muiLeagueNewGameTypeText = AddLabel(148, 208, 342, 227, kGameTypeLabel);
  muiLeagueNewBoardType = AddControl(350, 208, 504, 227, MUI_TYPE_LIST);
  muiLeagueNewNumMatchesText = AddLabel(147, 239, 341, 258, kMatchesLabel);
  muiLeagueNewNumMatches = AddControl(349, 239, 503, 258, MUI_TYPE_LIST);
  muiLeagueNewNumGamesText = AddLabel(147, 270, 341, 289, kGamesLabel);
  muiLeagueNewNumGames = AddControl(349, 270, 503, 289, MUI_TYPE_LIST);
  muiLeagueNewCreate = CompAddBox(266, 307, 376, 330, "bmp_option2", 10, 7, kCompWhite, kCompWhite, LT(kStartLeague),
                                  [](signed char c) { LeagueNewCreateCB(c); });
}

void CreateLeagueNewMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateLeagueNewMuiBoxes();
}

void CreateLeagueNewMuiBoxesNoRemove() { DoCreateLeagueNewMuiBoxes(); }

void LeagueNewStartingCB() {
  const bool slot_ok = SlotInRange(league_save_slot);
  // Opening the screen already replaces the slot's name with the default. A bad slot is logged and
  // the screen still fills its controls.
  if (slot_ok)
    SetSlotName(ldata[league_save_slot], LT(kNewLeagueName));
  else
    DebugError("LeagueNewStartingCB", "Slot error - %d", league_save_slot);

  MuiListSetStrings(muiLeagueNewBoardType, kNumBoardTypes, reinterpret_cast<MuiStringTable>(ListBlock(20)));
  PlayersSetBoardTypeList(muiLeagueNewBoardType);
  // One less than the size leaves room for the terminating null.
  MuiTextEntrySetLength(muiLeagueNewName, LEAGUE_NAME_SIZE - 1);
  MuiTextEntrySetText(muiLeagueNewName, slot_ok ? ldata[league_save_slot].name : LT(kNewLeagueName));

  MuiListSetStrings(muiLeagueNewNumMatches, 2, num_matches_strs);
  // The count passed here must equal the number of strings just set, or a position past the list's
  // end could be bound.
  MuiListRegisterCharVariable(muiLeagueNewNumMatches, ListPosition(&options.league_matches_per_pair_pos, 2));
  MuiListSetStrings(muiLeagueNewNumGames, 3, l_num_games_strs);
  MuiListRegisterCharVariable(muiLeagueNewNumGames, ListPosition(&options.league_games_per_match_pos, 3));
}

void LeagueNewCreateCB(char) {
  const int matches = MuiListGetPos(muiLeagueNewNumMatches), games = MuiListGetPos(muiLeagueNewNumGames);
  // Position 1 gives 2 matches; another position, a negative one included, gives 1.
  lvars.matches_per_pair = num_matches_val[matches == 1 ? 1 : 0];
  lvars.games_per_match = l_num_games_val[games >= 0 && games < 3 ? games : 0];

  int board_type = MuiListGetPos(muiLeagueNewBoardType);
  // Without a usable position the profile's type stands, so the slot receives it and the change
  // test further down finds no difference.
  if (board_type < 0 || board_type >= kNumBoardTypes) board_type = options.board_type;
  if (SlotInRange(league_save_slot)) {
    _LeagueData& s = ldata[league_save_slot];
    SetSlotName(s, MuiTextEntryGetText(muiLeagueNewName));
    s.board_type = (int8_t)board_type;
    // Records the level at creation; LeagueShowDifficultyChangeMessage later compares it with the
    // profile's.
    s.difficulty = (int8_t)options.computer_level;
  } else {
    DebugError("LeagueNewCreateCB", "Slot error - %d", league_save_slot);
  }
  if (board_type != options.board_type) {
    options.board_type = (int8_t)board_type;
    PlayersNewBoardType();
  }
  // Takes no arguments, so the settings, the slot's data and the board type have to be in shared
  // state by now.
  LeagueInitLeague();
  ComCall(CompetitionsGetSeams()->screens_goto, screen_league_table);
  league_in_progress = 1;
}

void LeagueNewEnsureBoardTypeOk() {
  if (!SlotInRange(league_save_slot)) return;
  const int board_type = ldata[league_save_slot].board_type;
  // A stored type outside 0 to 9 is ignored and leaves the profile as it was.
  if (board_type == options.board_type || board_type < 0 || board_type >= kNumBoardTypes) return;
  options.board_type = (int8_t)board_type;
  PlayersNewBoardType();
}

void LeagueShowDifficultyChangeMessage() {
  if (!SlotInRange(league_save_slot)) return;
  const int d = ldata[league_save_slot].difficulty;
  // The popup appears only for a real change to a level from 0 to 3. With level 1 in the profile
  // and 2 in the slot, the profile becomes 2 and the message names level 2.
  if (d == options.computer_level || d < 0 || d > 3) return;
  options.computer_level = (uint8_t)d;
  // Room for two joined texts; snprintf cuts off what does not fit.
  char message[2 * MUI_TEXT_SIZE];
  std::snprintf(message, sizeof message, "%s '%s'", LT(kDifficultyChanged), CompDifficultyName(d));
  ComCall(CompetitionsGetSeams()->popup_message, "", message);
}
