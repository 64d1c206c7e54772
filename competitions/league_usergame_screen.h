// The league user-game screen: shown before, during pauses of and after the
// games of a league match of the user. The user and the computer opponent side
// by side (photo, names, country, level, piece colour, playing time, games won
// in the match), the match's length and board type, the result of the game
// just ended, and Play: the next game, the game left with Escape, or, once the
// match is decided, the league goes on.
//
// State: the box ids, league_user_game_over, league_was_viewing_schedule and
// the pulse of the result text.
#pragma once

#include "competitions/league_screens.h"

#include <cstdint>

extern uint8_t league_user_game_over;        // the current match is decided
extern uint8_t league_was_viewing_schedule;  // the user came from the schedule, not the table

extern int muiLeagueUsergameBestOfText, muiLeagueUsergamePl1Text, muiLeagueUsergamePhoto1,
    muiLeagueUsergameFirstName1, muiLeagueUsergameLastName1, muiLeagueUsergameCountry1, muiLeagueUsergameLevel1,
    muiLeagueUsergameColour1, muiLeagueUsergameTime1, muiLeagueUsergameWins1, muiLeagueUsergamePl2Text,
    muiLeagueUsergamePhoto2, muiLeagueUsergameFirstName2, muiLeagueUsergameLastName2, muiLeagueUsergameCountry2,
    muiLeagueUsergameLevel2, muiLeagueUsergameColour2, muiLeagueUsergameTime2, muiLeagueUsergameWins2,
    muiLeagueUsergameLastGameText, muiLeagueUsergamePlay, muiLeagueUsergameSchedule, muiLeagueUsergameTitle,
    muiLeagueUsergameTable, muiLeagueUsergameSaveGame;

void CreateLeagueUsergameMuiBoxes();
void CreateLeagueUsergameMuiBoxesNoRemove();
void DoCreateLeagueUsergameMuiBoxes();
void LeagueUsergameStartingCB();
void LeagueUsergameTickCB();
// The game's two players from the current match; the game becomes a league game.
void LeagueUsergameSetupMatch();
// The Play button of the table and schedule: a fresh board, the players, and
// this screen, remembering which screen it came from.
void LeagueUsergamePrepareToStartMatch();
void LeagueUsergamePlayCB(char);
void LeagueUsergameTableCB(char);
void LeagueUsergameScheduleCB(char);
void LeagueUsergameSaveGameCB(char);
// The pulse of the result text (tests): level m and rate d.
void LeagueUsergameGetPulse(float* m, float* d);
