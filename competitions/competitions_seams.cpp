// The competitions' seams and their real functions.
//
// State: seams, the table in use.
#include "competitions/competitions_seams.h"

#include "competitions/ladder.h"
#include "competitions/league_screens.h"
#include "core/com_calls.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_popup.h"
#include "screens/screens.h"

namespace {

// Outside calls made by the league and the ladder are routed through one table of function
// pointers, which starts as a copy of the constant table of real functions. Installing a table
// overwrites that copy in place, so a pointer obtained earlier from CompetitionsGetSeams stays
// valid and shows the new entries.
const _CompetitionsSeams kReal = {
    .screens_goto = ScreensGoto,
    .screens_start_screen = ScreensStartScreen,
    .screens_get_current = ScreensGetCurrent,
    .mui_is_on = MuiIsOn,
    .popup_is_on = MuiPopupIsOn,
    .popup_message = MuiPopupSimpleMessage,
    .set_text = MuiSetText,
    .set_active_state = MuiSetActiveState,
    .table_update = LeagueTableUpdateCB,
    .schedule_update = LeagueScheduleUpdateCB,
    .schedule_next_screen = LeagueScheduleNextScreenCB,
    .schedule_ensure_viewing_current_game = LeagueScheduleEnsureViewingCurrentGame,
    .usergame_load_game = LeagueUsergameLoadGame,
    .new_ensure_board_type_ok = LeagueNewEnsureBoardTypeOk,
    .show_difficulty_change_message = LeagueShowDifficultyChangeMessage,
    .ladder_do_starting = LadderDoStartingCB,
};

_CompetitionsSeams seams = kReal;

}  // namespace

// The struct is copied whole, so the caller's table need not outlive the call; an entry left out
// of it is installed as null.
void CompetitionsSetSeams(const _CompetitionsSeams* s) { seams = s ? *s : kReal; }

const _CompetitionsSeams* CompetitionsGetSeams() { return &seams; }

// Without the sign test, an id of -1 would match whenever the getter also returned -1.
bool CompetitionsOnScreen(int id) { return id >= 0 && ComCall(seams.screens_get_current) == id; }
