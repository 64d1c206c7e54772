// The league screens' operations (stand-ins until the screens are built): each
// logs once that it is not there yet and changes nothing.
//
// State: the Play buttons' box ids.
#include "competitions/league_screens.h"

#include "core/com_placeholder.h"

int muiLeagueTablePlay = -1, muiLeagueSchedulePlay = -1;

void LeagueTableUpdateCB() { QM_PLACEHOLDER("LeagueTableUpdateCB"); }
void LeagueScheduleUpdateCB() { QM_PLACEHOLDER("LeagueScheduleUpdateCB"); }
void LeagueScheduleNextScreenCB(char) { QM_PLACEHOLDER("LeagueScheduleNextScreenCB"); }
void LeagueScheduleEnsureViewingCurrentGame() { QM_PLACEHOLDER("LeagueScheduleEnsureViewingCurrentGame"); }
void LeagueUsergameLoadGame() { QM_PLACEHOLDER("LeagueUsergameLoadGame"); }
void LeagueNewEnsureBoardTypeOk() { QM_PLACEHOLDER("LeagueNewEnsureBoardTypeOk"); }
void LeagueShowDifficultyChangeMessage() { QM_PLACEHOLDER("LeagueShowDifficultyChangeMessage"); }
void LeagueTableRender(char) { QM_PLACEHOLDER("LeagueTableRender"); }
void LeagueTableUpdateViewport() { QM_PLACEHOLDER("LeagueTableUpdateViewport"); }
void LeagueScheduleUpdateViewport() { QM_PLACEHOLDER("LeagueScheduleUpdateViewport"); }
void LeagueUsergamePaused() {}
