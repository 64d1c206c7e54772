// The "Load/View Game" screen: the list of saved games, the details of the
// selected one, and its View, Continue and Delete buttons.
//
// State: the box ids (the list panel's is load.cpp's) and the table of calls upward.
#include "screens/load.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_text.h"
#include "data/lang_layout.h"
#include "game/board_geometry.h"
#include "game/game_texts.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"
#include "mui/mui_boxes.h"
#include "mui/mui_panel.h"
#include "mui/mui_popup.h"
#include "screens/menu_bar.h"
#include "screens/replay.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstring>

int muiLoadFrame1 = -1, muiLoadSelectText = -1, muiLoadViewGame = -1, muiLoadContinueGame = -1, muiLoadDelete = -1,
    muiLoadDetailsFrame = -1, muiLoadDetailsTitle = -1, muiLoadDetails = -1;

static _LoadScreenCalls load_calls;

void LoadSetScreenCalls(const _LoadScreenCalls* calls) { load_calls = calls ? *calls : _LoadScreenCalls{}; }

void CreateLoadMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateLoadMuiBoxes();
}

void CreateLoadMuiBoxesNoRemove() { DoCreateLoadMuiBoxes(); }

const char* LoadFileListFillCB(int index) { return index >= 0 && index < load_num_files ? load_files[index] : "xxx"; }

int LoadGameCompletion(const _StoredGame* g) {
  if (g->game_over) return 100;
  // Squares less the four starting pieces, by board size (board types 0..4,
  // the Anti-Reversi types 5..9 of the same sizes).
  static const int free_squares[5] = {60, 72, 96, 40, 32};
  int t = g->board_type >= 0 && g->board_type <= 9 ? g->board_type % 5 : 0;
  return (int)(g->moves_played * 100 / free_squares[t]);
}

void LoadSetDetails() {
  if (LoadLoadCurFile()) {
    const _StoredGame& g = load_cur_game->game;
    const int completion = LoadGameCompletion(&g);
    // The file's checks keep the game and board types inside their lists.
    MuiSetTextPrintf(muiLoadDetails, "%s:   %s\n%s:  %s\n%s:    %.15s %.15s\n%s:    %.15s %.15s\n%s:   %d%%\n",
                     LT(171), ListString(STRS_GAME_TYPE, (int)g.game_type), LT(40),
                     GameListEntry(LIST_BOARD_TYPE, g.board_type), LT(327), g.first_name[0], g.last_name[0], LT(328),
                     g.first_name[1], g.last_name[1], LT(63), completion);
    const int pos = MuiPanelGetPos(muiLoadFileList);
    const char in_list = pos >= 0 && pos < load_num_files;
    MuiSetActiveState(muiLoadDelete, in_list);
    MuiSetActiveState(muiLoadViewGame, in_list);
    MuiSetActiveState(muiLoadContinueGame, completion < 100);
    // During a network game only saved network games continue, and none is viewed.
    if (game_type == GAME_TYPE_NETWORK) {
      MuiSetActiveState(muiLoadViewGame, 0);
      if (g.game_type != GAME_TYPE_NETWORK) MuiSetActiveState(muiLoadContinueGame, 0);
    }
    load_list_pos = pos;
  } else {
    MuiSetText(muiLoadDetails, load_num_files > 0 ? LT(342) : "");  // "Problem in game file."
    MuiSetActiveState(muiLoadDelete, 1);
    MuiSetActiveState(muiLoadViewGame, 0);
    MuiSetActiveState(muiLoadContinueGame, 0);
  }
}

void LoadDoStartingCB() {
  MuiSetActiveState(muiLoadViewGame, 0);
  MuiSetActiveState(muiLoadContinueGame, 0);
  MuiSetActiveState(muiLoadDelete, 0);
  MuiPanelSetValues(muiLoadFileList, load_num_files, 12, LoadFileListFillCB);
  if (load_list_pos > load_num_files - 1) load_list_pos = load_num_files - 1;
  if (load_list_pos < 0) load_list_pos = 0;
  MuiPanelSetPos(muiLoadFileList, load_list_pos, 0);
  LoadSetDetails();
}

void LoadStartingCB() {
  MenuControlRestoreCamera();
  PlayersSaveGame();
  if (game_type != GAME_TYPE_NETWORK) game_type = GAME_TYPE_NONE;
  LoadGetFiles();
  LoadDoStartingCB();
}

void LoadFileListCB(signed char) { LoadSetDetails(); }

void LoadViewGameCB(signed char) {
  if (!load_cur_game) return;
  MiscSelectRandomBoardStyle();
  ReplaySetGame(load_cur_game);
  ScreensGoto(screen_replay);
}

void LoadContinueGameCB(signed char) {
  if (!load_cur_game) return;
  _StoredGame* g = &load_cur_game->game;
  if (game_type == GAME_TYPE_NETWORK && g->game_type == GAME_TYPE_NETWORK) {
    char name[512];
    snprintf(name, sizeof name, "%s", LoadFileListFillCB(load_list_pos));
    ScreensGoto(screen_mp_pregame);
    ComCall(load_calls.mp_pregame_load_game, name, g);
    return;
  }
  unsigned notice = 0;
  switch (g->game_type) {
    case GAME_TYPE_NETWORK:
      // "Multiplayer games can only be continued from the Multiplayer Pre-Game menu"
      MuiPopupMessage(LT(233), LT(269), 0, nullptr);
      return;
    case GAME_TYPE_LADDER:
    case GAME_TYPE_SINGLE:
    case GAME_TYPE_TWO_PLAYERS:
    case GAME_TYPE_DEMO:
    case GAME_TYPE_LEAGUE:
      break;
    default:  // none, or a league game of two computers
      return;
  }
  PlayersSaveGame();
  if (g->game_type == GAME_TYPE_LEAGUE) {
    g->game_type = GAME_TYPE_SINGLE;
    notice = 218;  // "League game has been loaded as a singles game."
  } else if (g->game_type == GAME_TYPE_LADDER) {
    g->game_type = GAME_TYPE_SINGLE;
    notice = 205;  // "Ladder game has been loaded as a singles game."
  }
  if (g->game_type == GAME_TYPE_SINGLE) options.singles.colours_swapped = g->player_type[0] != PLAYER_TYPE_LOCAL;
  MiscSetFromStoredGame(g);
  ScreensGoto(screen_players);
  if (notice) MuiPopupMessage(LT(233), LT(notice), 0, nullptr);  // "Load Game"
}

void LoadDeleteCB(signed char) {
  // "Delete File", "Are you sure you want to delete this game ?"
  MuiPopupYesNoCancel(LT(117), LT(14), 0, LoadDeleteAfterPopupMessage);
}

void LoadDeleteAfterPopupMessage(char result) {
  if (result != 1) return;
  if (!LoadSetFullName(MuiPanelGetPos(muiLoadFileList))) return;
  ComFileDelete(lc_full_name);
  LoadGetFiles();
  LoadDoStartingCB();
}
