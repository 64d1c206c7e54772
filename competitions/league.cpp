// The league (placeholder until it is built): no league runs yet.
//
// State: the league screens' two viewports.
#include "competitions/league.h"

#include "core/com_placeholder.h"

_ComGlDxViewport league_viewport{};
_ComGlDxViewport league_status_viewport{};

void LeagueGameOver() { QM_PLACEHOLDER("LeagueGameOver"); }
void LeagueTick() { QM_PLACEHOLDER("LeagueTick"); }
void LeagueUsergamePaused() {}
void LeagueSave() { QM_PLACEHOLDER("LeagueSave"); }
void LeagueTableRender(char) { QM_PLACEHOLDER("LeagueTableRender"); }
void LeagueTableUpdateViewport() { QM_PLACEHOLDER("LeagueTableUpdateViewport"); }
void LeagueScheduleUpdateViewport() { QM_PLACEHOLDER("LeagueScheduleUpdateViewport"); }
