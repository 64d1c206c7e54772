// Users: the user's names as player names. The user files come with the user
// module.
//
// State: none yet.
#include "game/user.h"

#include "game/options.h"
#include "game/placeholder.h"
#include "game/reversi_board.h"

#include <cstdio>

char UserSave() {
  QM_NOT_THERE_YET("UserSave");
  return 0;
}

void UserSetPlayerNames(char side) {
  int s = side == 1 ? 1 : 0;
  snprintf(player_first_name[s], sizeof player_first_name[s], "%.*s", (int)sizeof options.user.first_name,
           options.user.first_name);
  snprintf(player_last_name[s], sizeof player_last_name[s], "%.*s", (int)sizeof options.user.last_name,
           options.user.last_name);
}
