// The league select screen: the user's nine league save slots in a grid, each
// with its name, board type and difficulty, a button that starts a new league
// in it or opens the saved one, and Delete. Also the menu bar's Back (leaving
// the league) and Options buttons on every league screen.
//
// State: league_delete_slot and the box ids.
#pragma once

extern int league_delete_slot;  // the slot whose deletion awaits an answer, -1 none

extern int muiLeagueSelectTitle, muiLeagueSelectSlot1Frame, muiLeagueSelectSlot1Text, muiLeagueSelectSlot1Name,
    muiLeagueSelectSlot1Load, muiLeagueSelectSlot1Delete, muiLeagueSelectSlot1Type, muiLeagueSelectSlot1Diff;

void CreateLeagueSelectMuiBoxes();
void CreateLeagueSelectMuiBoxesNoRemove();
void DoCreateLeagueSelectMuiBoxes();
void LeagueSelectStartingCB();
// Reads the slots from the league file and fills the grid.
void LeagueSelectDoStartingCB();
void LeagueSelectSlot1LoadCB(char);
void LeagueSelectSlot2LoadCB(char);
void LeagueSelectSlot3LoadCB(char);
void LeagueSelectSlot4LoadCB(char);
void LeagueSelectSlot5LoadCB(char);
void LeagueSelectSlot6LoadCB(char);
void LeagueSelectSlot7LoadCB(char);
void LeagueSelectSlot8LoadCB(char);
void LeagueSelectSlot9LoadCB(char);
void LeagueSelectSlot1DeleteCB(char);
void LeagueSelectSlot2DeleteCB(char);
void LeagueSelectSlot3DeleteCB(char);
void LeagueSelectSlot4DeleteCB(char);
void LeagueSelectSlot5DeleteCB(char);
void LeagueSelectSlot6DeleteCB(char);
void LeagueSelectSlot7DeleteCB(char);
void LeagueSelectSlot8DeleteCB(char);
void LeagueSelectSlot9DeleteCB(char);
// Opens slot 0..8 (a new league in an empty one); a popup says when it fails.
void LeagueDoLoad(int slot);
// Asks whether slot 0..8 shall be deleted.
void LeagueDoDelete(int slot);
void LeagueAfterDoDeletePopup(char result);
// The menu bar's buttons on a league screen (Mui's argument). Options: the
// options, which return here.
void LeagueSelectOptionsCB(signed char);
// The menu bar's Back on every league screen: saves a running league shown on
// the table, schedule or user-game screen, leaves it, goes to the main menu.
void LeagueSelectQuitCB(signed char);
