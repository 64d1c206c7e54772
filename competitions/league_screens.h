// The league screens' operations that the league's rules and the game call:
// the table and schedule refreshes, the schedule page, the user-game set-up of
// a loaded league, the checks that apply a loaded slot's board type and
// difficulty, the live game's viewports, the cup and the pause hook.
//
// State: the Play buttons' box ids (-1 until their screen is made).
#pragma once

extern int muiLeagueTablePlay, muiLeagueSchedulePlay;

void LeagueTableUpdateCB();
void LeagueScheduleUpdateCB();
void LeagueScheduleNextScreenCB(char);
void LeagueScheduleEnsureViewingCurrentGame();
void LeagueUsergameLoadGame();
void LeagueNewEnsureBoardTypeOk();
void LeagueShowDifficultyChangeMessage();
void LeagueTableRender(char reset);
void LeagueTableUpdateViewport();
void LeagueScheduleUpdateViewport();
// Called when Escape leaves a league game of the user; nothing to do.
void LeagueUsergamePaused();
