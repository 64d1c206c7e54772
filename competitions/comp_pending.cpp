// Stand-ins for the Players screen's operations that the competitions' screens
// use: each says once that it is not there yet and does the least that keeps
// the screens right.
//
// State: none.
#include "competitions/comp_pending.h"

#include "competitions/competitions_calls.h"
#include "competitions/ladder.h"
#include "competitions/ladder_screen.h"
#include "core/com_placeholder.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "mui/mui_boxes.h"
#include "mui/mui_list.h"
#include "mui/mui_statsbar.h"
#include "screens/players_options.h"
#include "screens/screens.h"

#include <algorithm>

// PlayersControlSetLevel and PlayersSetBoardTypeList: their stand-ins lie
// below, with the User details screen (screens/user_details_pending.cpp).

void PlayersControlSetStartButton(int box) {
  QM_PLACEHOLDER("PlayersControlSetStartButton");
  if (box < 0) return;
  if (game_over)
    MuiSetBothTexts(box, LT(game_type == 1 ? 438 : 435), LT(game_type == 1 ? 439 : 436));
  else if (game_in_progress)
    MuiSetBothTexts(box, LT(359), LT(360));
  else
    MuiSetBothTexts(box, LT(432), LT(433));
}

void PlayersControlStartPressed() { QM_PLACEHOLDER("PlayersControlStartPressed"); }

// On the ladder screen: the list's position becomes the board type, and the
// screen is filled from that board type's record.
void PlayersBoardTypeCB(signed char how) {
  QM_PLACEHOLDER("PlayersBoardTypeCB");
  const int list = LadderCurrentBoardTypeList();
  if (!how || list < 0) return;
  const int pos = MuiListGetPos(list);
  if (pos < 0 || pos > 9 || pos == options.board_type) return;
  options.board_type = (int8_t)pos;
  PlayersNewBoardType();
  LadderDoStartingCB();
}

void PlayersAntiInfoCB(signed char) { QM_PLACEHOLDER("PlayersAntiInfoCB"); }
