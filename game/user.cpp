// Users: the user's names as player names. The user files come with the user
// module.
//
// State: none yet.
#include "game/user.h"

#include "core/com_placeholder.h"
#include "game/options.h"
#include "game/reversi_board.h"


char UserSave() {
  QM_PLACEHOLDER("UserSave");
  return 0;
}

void UserSetPlayerNames(char side) {
  int s = side == 1 ? 1 : 0;
  ReversiCopyName(player_first_name[s], options.user.first_name, sizeof options.user.first_name);
  ReversiCopyName(player_last_name[s], options.user.last_name, sizeof options.user.last_name);
}
