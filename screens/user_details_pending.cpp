// Stand-ins of the Players screen's helpers for the User details screen.
//
// State: none.
#include "screens/user_details_pending.h"

#include "core/com_debug.h"
#include "core/com_placeholder.h"
#include "core/com_text.h"
#include "data/lang_layout.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "mui/mui_boxes.h"
#include "mui/mui_list.h"
#include "mui/mui_statsbar.h"

// Supplies two helpers for the User details screen: one scales a level against the strongest
// computer opponent for a bar, the other fills the board-type list from the profile.
void PlayersControlSetLevel(int bar_box, int number_box, float level) {
  QM_PLACEHOLDER("PlayersControlSetLevel");
  // A negative level is only reported; the clamp below then shows it as an empty bar.
  if (level < 0) DebugError("PlayersControlSetLevel", "Level: %f", level);
  const float max = CompPlayersGetCurrentMaxLevel(options.computer_level);
  // A level of 0.6 against a maximum of 0.8 gives 0.75. A maximum of zero gives 0 and avoids the
  // division.
  float v = max > 0 ? level / max : 0;
  v = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (bar_box >= 0) MuiStatsbarSetValues3(bar_box, 0, 1, 0.3f, 0.6f, 0.05f, v);
  if (number_box >= 0) MuiShowButton(number_box, 0);
}

void PlayersSetBoardTypeList(int list_box) {
  QM_PLACEHOLDER("PlayersSetBoardTypeList");
  const char* block = ListBlock(LIST_BOARD_TYPE);
  if (!block) return;
  MuiListSetStrings(list_box, 10, reinterpret_cast<const char(*)[MUI_TEXT_SIZE]>(block));
  const int t = options.board_type;
  MuiListSetPos(list_box, t >= 0 && t < 10 ? t : 0);
}
