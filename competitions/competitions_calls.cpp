// The table of the competitions' outside calls and its defaults.
//
// State: calls, the table in use.
#include "competitions/competitions_calls.h"

#include "competitions/ladder.h"
#include "competitions/league_screens.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_popup.h"
#include "screens/screens.h"

namespace {

// The table starts uninitialised, so a member added to it needs its default here as well as its
// Take line in CompetitionsSetCalls.
_CompetitionsCalls Defaults() {
  _CompetitionsCalls c;
  c.screens_goto = ScreensGoto;
  c.screens_start_screen = ScreensStartScreen;
  c.screens_get_current = ScreensGetCurrent;
  c.mui_is_on = MuiIsOn;
  c.popup_is_on = MuiPopupIsOn;
  c.popup_message = MuiPopupSimpleMessage;
  c.set_text = MuiSetText;
  c.set_active_state = MuiSetActiveState;
  c.table_update = LeagueTableUpdateCB;
  c.schedule_update = LeagueScheduleUpdateCB;
  c.schedule_next_screen = LeagueScheduleNextScreenCB;
  c.schedule_ensure_viewing_current_game = LeagueScheduleEnsureViewingCurrentGame;
  c.usergame_load_game = LeagueUsergameLoadGame;
  c.new_ensure_board_type_ok = LeagueNewEnsureBoardTypeOk;
  c.show_difficulty_change_message = LeagueShowDifficultyChangeMessage;
  c.ladder_do_starting = LadderDoStartingCB;
  return c;
}

_CompetitionsCalls calls = Defaults();

// Both parameters share F, so pairing an entry with a function of another signature does not
// compile. A null leaves the default, which lets callers use the entries without checking them.
template <typename F>
void Take(F* entry, F given) {
  if (given) *entry = given;
}

}  // namespace

// Starts again from the defaults each time, so replacements do not add up: setting only
// popup_message and then only set_text leaves popup_message at its default. Null restores the
// whole table. The entries are copied, so c need not outlive the call, but it must not be the
// table in use, which the reset overwrites first.
void CompetitionsSetCalls(const _CompetitionsCalls* c) {
  calls = Defaults();
  if (!c) return;
  Take(&calls.screens_goto, c->screens_goto);
  Take(&calls.screens_start_screen, c->screens_start_screen);
  Take(&calls.screens_get_current, c->screens_get_current);
  Take(&calls.mui_is_on, c->mui_is_on);
  Take(&calls.popup_is_on, c->popup_is_on);
  Take(&calls.popup_message, c->popup_message);
  Take(&calls.set_text, c->set_text);
  Take(&calls.set_active_state, c->set_active_state);
  Take(&calls.table_update, c->table_update);
  Take(&calls.schedule_update, c->schedule_update);
  Take(&calls.schedule_next_screen, c->schedule_next_screen);
  Take(&calls.schedule_ensure_viewing_current_game, c->schedule_ensure_viewing_current_game);
  Take(&calls.usergame_load_game, c->usergame_load_game);
  Take(&calls.new_ensure_board_type_ok, c->new_ensure_board_type_ok);
  Take(&calls.show_difficulty_change_message, c->show_difficulty_change_message);
  Take(&calls.ladder_do_starting, c->ladder_do_starting);
}

// Points at the live table, so a pointer kept by a caller shows later replacements too.
const _CompetitionsCalls* CompetitionsGetCalls() { return &calls; }

// A negative id is turned down before the call, so it cannot match even if the current screen is
// reported as the same negative number.
bool CompetitionsOnScreen(int id) { return id >= 0 && calls.screens_get_current() == id; }
