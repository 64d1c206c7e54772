// The league: its games, table and file. The game calls it at the end of a
// league game, every frame on its screens, and at exit.
#pragma once

#include "graphics/com_gl_misc.h"

// The live game's viewport on the league table and schedule screens, and the
// viewport of its status strip.
extern _ComGlDxViewport league_viewport;
extern _ComGlDxViewport league_status_viewport;

void LeagueGameOver();
void LeagueTick();
// Called when Escape leaves a league game of the user; nothing to do.
void LeagueUsergamePaused();
void LeagueSave();
void LeagueTableRender(char reset);
void LeagueTableUpdateViewport();
void LeagueScheduleUpdateViewport();
