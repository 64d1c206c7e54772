// The league (placeholder until it is built): no league runs yet.
//
// State: the league screens' two viewports.
#include "competitions/league.h"

#include "game/placeholder.h"

_ComGlDxViewport league_viewport{};
_ComGlDxViewport league_status_viewport{};

void LeagueGameOver() { QM_NOT_THERE_YET("LeagueGameOver"); }
void LeagueTick() { QM_NOT_THERE_YET("LeagueTick"); }
void LeagueUsergamePaused() {}
void LeagueSave() { QM_NOT_THERE_YET("LeagueSave"); }
void LeagueTableRender(char) { QM_NOT_THERE_YET("LeagueTableRender"); }
void LeagueTableUpdateViewport() { QM_NOT_THERE_YET("LeagueTableUpdateViewport"); }
void LeagueScheduleUpdateViewport() { QM_NOT_THERE_YET("LeagueScheduleUpdateViewport"); }
