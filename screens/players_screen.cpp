// The Players screen: the filling of its boxes from the set-up
// block and the game, its box callbacks, and the helpers that the ladder,
// league and user-details screens share.
//
// State: players_screen, the ladder screen's calls (the box ids: the layout).
#include "screens/players_screen.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/board_geometry.h"
#include "game/game_callbacks.h"
#include "game/music.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_flights.h"
#include "game/reversi_game_state.h"
#include "game/reversi_holders.h"
#include "game/saved_game.h"
#include "game/statsbar.h"
#include "game/user.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "mui/mui_statsbar.h"
#include "screens/screens.h"

#include <array>
#include <cstdio>
#include <cstring>

// Turns the set-up block of the current game type into filled boxes and a ready pair of players,
// and box clicks back into changes of that block. PlayersDoStartingCB is the refill in which a new
// opponent, a new board type and a board reset end: the callback alters the block or the game,
// then calls it. PlayersSetupForGame copies the block into the player types and names. In a Two
// Players game the refill also lists the other users and reads the chosen profile into
// options.opponent. Start may pass through a music question before play begins.
_PlayersScreenState players_screen;

namespace {

_PlayersScreenCalls screen_calls;

// Text ids.
enum : unsigned {
  TEXT_ANTI_REVERSI = 9,
  TEXT_ANTI_INFO = 10,
  TEXT_COMPUTER = 64,
  TEXT_COMPUTER_1 = 65,
  TEXT_COMPUTER_2 = 66,
  TEXT_CREATE_NEW_USER = 104,
  TEXT_MUSIC_QUESTION = 130,
  TEXT_RESUME = 359,
  TEXT_RESUME_GAME = 360,
  TEXT_START = 432,
  TEXT_START_GAME = 433,
  TEXT_START_OVER = 435,
  TEXT_START_NEW_GAME = 436,
  TEXT_START_LADDER = 438,
  TEXT_START_NEXT_GAME = 439,
  TEXT_YOU = 491,
};

#define BOARD_TYPE_LIST 20  // choice list of the ten board types
#define COLOUR_NAMES 0      // string array of "Black", "White"

_PlayersOptions* Block() { return PlayersGetOptionsPtr(); }

// The ladder's board-type list entry left empty: no ladder list.
int NoLadderList() { return -1; }

// The panel-1 side of the block: 0 or 1 whatever the byte holds.
int Panel1Side(const _PlayersOptions* b) { return b->colours_swapped ? 1 : 0; }

int ListOf(int panel) { return panel == 0 ? muiPlayersSelectList1 : muiPlayersSelectList2; }

// A computer opponent shown on a panel: its list, strength and country.
void ShowComputer(int panel, int n) {
  // The index goes into comp_players below, so one outside the table shows computer 0 instead.
  if (n < 0 || n >= COMP_PLAYERS_NUM) n = 0;
  int list = ListOf(panel);
  MuiListSetValues(list, COMP_PLAYERS_NUM, PlayersCompListCB);
  MuiListSetPos(list, n);
  PlayersControlSetLevel(panel == 0 ? muiPlayersLevel1 : muiPlayersLevel2,
                         panel == 0 ? muiPlayersLevelNum1 : muiPlayersLevelNum2,
                         CompPlayersGetLevel(n, options.computer_level));
  MuiSetText(panel == 0 ? muiPlayersCountry1 : muiPlayersCountry2, comp_players[n].country);
}

// The board type as an index for the per-type levels and the list position; a stored value outside
// 0..PLAYERS_NUM_STORED - 1 counts as 0.
int BoardTypeIndex() {
  int t = options.board_type;
  return t >= 0 && t < PLAYERS_NUM_STORED ? t : 0;
}

// The computer of the side to move is thinking or its piece flies.
bool ComputerTurnUnderWay() {
  // The range test on player comes first because player indexes player_type.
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
  ComCall(ReversiGetGameSeams()->calc_close_thread);
  // Cleared after the search is closed, so that a finish flagged by the old search is not taken
  // for an answer in the new turn.
  calc_finished = 0;
  AnimTurnOffAll();
  game_state = GAME_STATE_TO_PLAY;
  // A local player's piece leaves its holder as every turn begins; the
  // computer's was taken already once its answer had come.
  if (!piece_taken) ReversiTakePieceFromHolder(1);
}

// A game in progress that is not over passes both tests untouched, so the same Start button
// resumes it.
void StartGameNow() {
  if (game_over) ReversiNewGame(0, 1);
  if (!game_in_progress) ReversiNewGame(0, 0);
  GameBeginGame();
}

// The last entry of the user list: "Create New User...".
void CreateNewUserText(char* out, size_t size) { snprintf(out, size, "%s...", LT(TEXT_CREATE_NEW_USER)); }

// The directory filter does the collecting itself: it stores the names in players_screen as a side
// effect and returns 1 for a file it took. The current user is left out, so that a user is not
// offered as their own opponent. A file name that yields no names is skipped, and once
// PLAYERS_MAX_USERS names are stored further files are refused, which keeps the arrays in bounds.
char ListUserFilter(int, char* name, char*) {
  _PlayersScreenState& s = players_screen;
  if (s.pl_num_users >= PLAYERS_MAX_USERS || !name) return 0;
  char first[16], last[16];
  if (!UserExtractFirstAndLastNameFromFilename(name, 0, first, last)) return 0;
  // The comparison is bounded by the size of the profile's field, so a field filled to its end
  // without a closing zero is not read past.
  if (strncmp(first, options.user.first_name, sizeof options.user.first_name) == 0 &&
      strncmp(last, options.user.last_name, sizeof options.user.last_name) == 0)
    return 0;
  snprintf(s.pl_user_first_names[s.pl_num_users], sizeof s.pl_user_first_names[0], "%s", first);
  snprintf(s.pl_user_last_names[s.pl_num_users], sizeof s.pl_user_last_names[0], "%s", last);
  s.pl_num_users++;
  return 1;
}

void ListOtherUsers() {
  // Zeroed before the folder is opened, so a folder that cannot be opened gives an empty list and
  // not the previous one.
  players_screen.pl_num_users = 0;
  if (!DirListOpenDir(PrefFolderGetSubFolder("Users"), ListUserFilter)) return;
  if (DirListPrepareToGetFilenamesInDir()) {
    // The body is empty because the names wanted are those that ListUserFilter stores; the names
    // answered here are dropped.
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
  // The size is tested before the read so that exactly one record is taken, and the version after
  // it because it lies inside the record. A wrong version is therefore found when pc_options is
  // already overwritten: its content counts only when this function returns true.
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

// The table is copied, so the caller's need not outlive the call. Null empties both entries, after
// which the board-type callback uses the Players screen's own list.
void PlayersSetScreenCalls(const _PlayersScreenCalls* calls) { screen_calls = calls ? *calls : _PlayersScreenCalls{}; }

void PlayersStartingCB() { PlayersDoStartingCB(); }

// More than a redraw: outside a demo, while no move has been played, it ends by starting the game
// anew. Callers that change nothing should therefore not call it, as PlayersNewOpponent avoids
// doing for an unchanged choice.
void PlayersDoStartingCB() {
  // The switch below knows these three game types. Another one, such as a ladder game, is logged
  // and leaves the boxes as they are.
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
      // Must come before the country and level are shown, since it fills options.opponent and says
      // through pl_user_opponent_selected whether a profile was read. Without one the country is
      // blank and the bar stands at 0.
      PlayersSetUserOpponentList();
      if (players_screen.pl_user_opponent_selected) {
        MuiSetText(muiPlayersCountry2, options.opponent.country);
        PlayersControlSetLevel(muiPlayersLevel2, muiPlayersLevelNum2, options.opponent.levels[t]);
      } else {
        MuiSetText(muiPlayersCountry2, "");
        PlayersControlSetLevel(muiPlayersLevel2, muiPlayersLevelNum2, 0);
      }
      // Prev and Next step through computer indices in StepComputer, which mean nothing for a list
      // of users, so both are hidden here.
      MuiShowButton(muiPlayersSelect2Prev, 0);
      MuiShowButton(muiPlayersSelect2Next, 0);
      PicturesReloadUserPhoto(1, 1);
      break;
    case GAME_TYPE_DEMO:
      MuiSetTextFromLanguageId(muiPlayersPl1Text, 0, TEXT_COMPUTER_1);
      MuiSetTextFromLanguageId(muiPlayersPl2Text, 0, TEXT_COMPUTER_2);
      break;
  }
  // Outside a demo panel 1 belongs to the user and has no opponent to select, so its select
  // buttons go and the country and level come from the user's own record.
  if (game_type != GAME_TYPE_DEMO) {
    MuiShowButton(muiPlayersSelect1, 0);
    MuiShowButton(muiPlayersSelect1Prev, 0);
    MuiShowButton(muiPlayersSelect1Next, 0);
    MuiSetText(muiPlayersCountry1, options.user.country);
    PlayersControlSetLevel(muiPlayersLevel1, muiPlayersLevelNum1, options.user.levels[t]);
  }
  PlayersSetScores();
  // With 'c' nothing is swapped, but the call still matters: it runs PlayersSetupForGame a second
  // time. The first run above came before PlayersSetUserOpponentList, which may have picked
  // another opponent, so this run brings the new name into the game and onto the panel.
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
  // Both checkboxes are bound to the option fields themselves, so no callback of this screen
  // copies their values.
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
  // The brightness runs between 0.5 and 1 at 0.5 a second, so a rise takes one second and a full
  // pulse two.
  s.m += s.mdir * n3d_per_second;
  // The direction is part of the test so that a value beyond a limit turns once. After a fall to
  // 0.48 and a rise to 0.49 a plain range test would turn it down again, and the pulse would stick
  // at the bottom. A long frame can overshoot 1, hence the cap that follows.
  if ((s.mdir < 0 && s.m < 0.5f) || (s.mdir > 0 && s.m >= 1.0f)) s.mdir = -s.mdir;
  if (s.m > 1.0f) s.m = 1.0f;
  MuiSetTextColourFloat(muiPlayersLastGameText, 0.5f * s.m, s.m, 0.5f * s.m, 1, 1, 1);
}

// Whether a computer's turn is under way has to be asked before the swap, because
// PlayersSetupForGame rewrites player_type, on which the answer depends.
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
  // The panels keep their players and exchange sides. With colours_swapped set s1 is 1, so panel 1
  // shows "White" and the clock of side 1, and panel 2 shows "Black" and the clock of side 0.
  int s1 = Panel1Side(b);
  MuiSetText(muiPlayersColour1, ListString(COLOUR_NAMES, s1));
  MuiSetText(muiPlayersColour2, ListString(COLOUR_NAMES, 1 - s1));
  MuiSetText(muiPlayersTime1, game_time_str[s1]);
  MuiSetText(muiPlayersTime2, game_time_str[1 - s1]);
  PlayersSetupForGame(1);
  // Left until PlayersSetupForGame has set the new player types, so that the turn begins for the
  // player who now holds the side.
  if (restart) RestartTurn(piece_taken);
}

void PlayersSelect1CB(signed char) {
  // A click while the list is open closes it again. Opening it is limited to a demo, since in the
  // other games panel 1 is the user.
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
    // PlayersUserOpponentListCB answers in the shared buffer comp_list_cb_str, which a list refill
    // may write again, so the text is copied before it is passed on.
    char text[64];
    snprintf(text, sizeof text, "%s", PlayersUserOpponentListCB(pos));
    PlayersNewUserOpponent(text, pos);
  } else {
    PlayersNewOpponent(1, pos);
  }
}

// Prev and Next step the panel's computer, without wrapping round.
static void StepComputer(int panel, int step) {
  // With the panel's list open the click only closes it; the computer stays the same.
  if (MuiListGetOpenId() == ListOf(panel)) {
    MuiListClose(1, 1);
    return;
  }
  _PlayersOptions* b = Block();
  if (!b) return;
  int8_t c = (int8_t)(panel == 0 ? b->computer1 : b->computer2);
  // The range is left to PlayersNewOpponent, which ignores an index outside the table: Prev at
  // computer 0 asks for -1 and Next at computer 23 asks for 24, and neither changes anything. That
  // is what stops the stepping at both ends.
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
  // A reference into the block, so the assignment below is already the stored change.
  int32_t& current = panel == 0 ? b->computer1 : b->computer2;
  // Choosing the computer already there stops here; otherwise the refill would start the game anew
  // on a board without moves.
  if (current == computer) return;
  current = computer;
  PlayersSetupForGame(1);
  PlayersUpdatePhotos(panel);
  PlayersDoStartingCB();
}

// The text lies in one buffer shared with PlayersUserOpponentListCB. The next call of either
// overwrites it, so a caller that needs it longer has to copy it.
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
  // The list is one longer than the number of users. With 3 users the entries 0..2 are users, 3 is
  // the "Create New User" entry and 4 answers "XXX".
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
  // A stored opponent who is no longer listed is replaced by the last user listed. With no users
  // at all this gives -1, and the function ends below with the names cleared, nothing selected and
  // the list at position 0, which is then the "Create New User" entry.
  if (chosen < 0) chosen = s.pl_num_users - 1;
  // Cleared before the profile is read, so that a failed read does not leave a name standing
  // without an opponent behind it.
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
  // The user part is copied whole, because the next profile read overwrites pc_options.
  options.opponent = u;
  s.pl_user_opponent_selected = 1;
}

void PlayersNewUserOpponent(const char* entry_text, int index) {
  if (!entry_text || !entry_text[0]) return;
  char create[64];
  CreateNewUserText(create, sizeof create);
  // The extra entry is recognised by its text and ahead of the index test, since its index equals
  // pl_num_users and would be refused there without the message.
  if (strcmp(entry_text, create) == 0) {
    MuiPopupSimpleMessage(LT(TEXT_CREATE_NEW_USER),
                          "You can create a new user from the User Select window when you start the game.");
    return;
  }
  _PlayersScreenState& s = players_screen;
  if (index < 0 || index >= s.pl_num_users) return;
  _PlayersOptions& b = options.two_players;
  // Only the names are stored here. The refill then lists the users again, finds this one by these
  // names in PlayersSetUserOpponentList and reads the profile.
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
  // The user photos do not look at which: outside a demo a call for either panel loads them too.
  if (game_type != GAME_TYPE_DEMO) {
    PicturesLoadUserPhotoToButton(0, muiPlayersPhoto1);
    if (game_type == GAME_TYPE_TWO_PLAYERS) PicturesLoadUserPhotoToButton(1, muiPlayersPhoto2);
  }
}

void PlayersBoardTypeCB(signed char how) {
  if (!how) return;
  // The save runs while options.board_type still holds the old type and PlayersLoadGame after it
  // has changed, so that each works under its own board type.
  PlayersSaveGame();
  // While the ladder screen is current its list answers an id of 0 or more. The choice is then
  // read from that list and the ladder refills itself, without the load and refill of the Players
  // screen.
  int ladder_list = ComCallOr(screen_calls.ladder_board_type_list, NoLadderList);
  int t = MuiListGetPos(ladder_list >= 0 ? ladder_list : muiPlayersBoardType);
  if (t < 0 || t >= PLAYERS_NUM_STORED || t == options.board_type) return;
  options.board_type = (int8_t)t;
  PlayersNewBoardType();
  if (ladder_list >= 0) {
    ComCall(screen_calls.ladder_do_starting);
    return;
  }
  PlayersLoadGame();
  PlayersDoStartingCB();
}

void PlayersResetBoardCB(signed char) {
  // Resetting a board without moves draws another random style; after a move the style is kept.
  if (!game_move_taken_since_start) MiscSelectRandomBoardStyle();
  ReversiNewGame(0, 0);
  PlayersDoStartingCB();
}

void PlayersSaveGameCB(signed char) { MiscSaveCurrentGame(0); }

void PlayersAntiInfoCB(signed char) { MuiPopupSimpleMessage(LT(TEXT_ANTI_REVERSI), LT(TEXT_ANTI_INFO)); }

void PlayersStartCB(signed char) { PlayersControlStartPressed(); }

void PlayersControlStartPressed() {
  // Without music playing there is nothing to ask about, so the question counts as asked from then
  // on.
  if (!options.music_asked && !MusicIsPlaying()) options.music_asked = 1;
  if (game_type != GAME_TYPE_DEMO && !options.music_asked && options.music_on && options.music_in_game) {
    // The answer arrives later in PlayersControlStartAfterMsgCB, which starts the game itself, so
    // this call must end here. That path sets up no demo camera, as the question is not put in a
    // demo.
    MuiPopupYesNoCancel("", LT(TEXT_MUSIC_QUESTION), 0, PlayersControlStartAfterMsgCB);
    return;
  }
  PlayersSetupDemoCamera();
  StartGameNow();
}

void PlayersControlStartAfterMsgCB(char result) {
  // Cancel leaves music_asked clear, so the next Start can put the question again.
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
    // Tested before game_in_progress, so that a finished game offers a new start and not a resume
    // even if both flags are set.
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
  // Written as a negation so that a NaN is caught as well as zero and below; the 1 keeps the
  // division defined.
  if (!(max > 0)) {
    DebugError("PlayersControlSetLevel", "Max <= 0");
    max = 1;
  }
  // The bar shows the level as a share of the current maximum: 3 of 12 gives 0.25, while 15 of 12
  // gives 1.25 and is held at 1.
  float v = level / max;
  if (v > 1) v = 1;
  if (!(v >= 0)) {  // a negative level, or none (from a profile file)
    DebugError("PlayersControlSetLevel", "Level: %f", (double)v);
    v = 0;
  }
  // A negative box id means the caller has no such box.
  if (bar_box >= 0) MuiStatsbarSetValues3(bar_box, 0, 1, 0.3f, 0.6f, 0.05f, v);
  if (number_box >= 0) MuiShowButton(number_box, 0);
}

void PlayersSetBoardTypeList(int list_box) {
  MuiListSetStrings(list_box, PLAYERS_NUM_STORED, reinterpret_cast<MuiStringTable>(ListBlock(BOARD_TYPE_LIST)));
  MuiListSetPos(list_box, BoardTypeIndex());
}

void PlayersSetScores() {
  _PlayersOptions* b = PlayersGetOptionsPtr();
  if (!b) return;
  MuiSetTextPrintf(muiPlayersWins1, "%d", (int)b->wins1);
  MuiSetTextPrintf(muiPlayersWins2, "%d", (int)b->wins2);
  // Added in 64 bits, since the sum of two large 32-bit counters could overflow.
  MuiSetActiveState(muiPlayersResetScores, (int64_t)b->wins1 + b->wins2 != 0);
}

void PlayersResetScoresCB(signed char) {
  _PlayersOptions* b = PlayersGetOptionsPtr();
  if (!b) return;
  b->wins1 = b->wins2 = 0;
  ReversiNewGame(0, 0);
  PlayersSetScores();
}

namespace {

// The name boxes of the two panels: a first name alone takes the height of
// both name lines.
void FillNameBoxes(int s1) {
  const int first[2] = {muiPlayersFirstName1, muiPlayersFirstName2};
  const int last[2] = {muiPlayersLastName1, muiPlayersLastName2};
  for (int panel = 0; panel < 2; panel++) {
    // Turns a panel into its side: with s1 = 0 panels 0 and 1 show sides 0 and 1, with s1 = 1 they
    // show sides 1 and 0.
    int s = panel ^ s1;
    MuiSetText(first[panel], player_first_name[s]);
    MuiSetText(last[panel], player_last_name[s]);
    int x1, y1, x2, y2;
    MuiGetDimensions(first[panel], &x1, &y1, &x2, &y2);
    // The top and bottom are fixed numbers and only the x range is read back, so repeated fills do
    // not shift or grow the box.
    MuiSetDimensions(first[panel], x1, 161, x2, player_last_name[s][0] ? 173 : 188);
  }
  PlayersControlSetStartButton(muiPlayersStart);
}

}  // namespace

void PlayersSetupForGame(char fill_screen) {
  _PlayersOptions* b = PlayersGetOptionsPtr();
  if (!b) return;
  int s1 = Panel1Side(b);
  // The types of both sides are set before the names, because the loop over the panels chooses the
  // source of each name by player_type.
  for (int s = 0; s < 2; s++) {
    if (game_type == GAME_TYPE_TWO_PLAYERS)
      player_type[s] = PLAYER_TYPE_LOCAL;
    else if (game_type == GAME_TYPE_DEMO)
      player_type[s] = PLAYER_TYPE_COMPUTER;
    else
      player_type[s] = s == s1 ? PLAYER_TYPE_LOCAL : PLAYER_TYPE_COMPUTER;
  }
  for (int panel = 0; panel < 2; panel++) {
    int s = panel ^ s1;
    if (player_type[s] == PLAYER_TYPE_COMPUTER) {
      int c = panel == 0 ? b->computer1 : b->computer2;
      // A stored index outside the table plays as computer 0; the block itself keeps its value.
      if (c < 0 || c > 23) c = 0;
      CompPlayersSetComputerOpponent((signed char)s, c, options.computer_level);
      ReversiCopyName(player_first_name[s], comp_players[c].first_name, sizeof comp_players[c].first_name);
      ReversiCopyName(player_last_name[s], comp_players[c].last_name, sizeof comp_players[c].last_name);
    } else if (panel == 0) {
      UserSetPlayerNames((char)s);
    } else {
      ReversiCopyName(player_first_name[s], b->opponent_first_name, sizeof b->opponent_first_name);
      ReversiCopyName(player_last_name[s], b->opponent_last_name, sizeof b->opponent_last_name);
    }
  }
  // Without fill_screen the players are still set, but the name boxes and the start button are
  // left alone.
  if (fill_screen) FillNameBoxes(s1);
  StatsbarUpdate();
}

// The assignment brings back the default member values, including the 0.5 brightness and speed of
// the pulse. It also drops the ladder's calls, which then have to be set again.
void PlayersScreenReset() {
  players_screen = {};
  screen_calls = {};
}
