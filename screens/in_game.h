// The in-game menu: Undo (single and two-player games), Menus and Resume Game
// over the game, opened from play by the in-game menu key.
//
// State: the box ids.
#pragma once

extern int muiInGameUndo, muiInGameMainMenu, muiInGameResume;

void CreateInGameMuiBoxes();
void DoCreateInGameMuiBoxes();
// Undo is active only when a move of the local player can be taken back.
void InGameStartingCB();
// 1 when Undo can take a move back in the game as it stands.
char InGameUndoPossible();

// Takes back the last move (two players) or back to the local player's last
// turn with a legal square (single game), passes skipped: the move under way
// finishes first, a flight and the computer's search stop; without such a turn
// a new game starts. Play resumes.
void InGameUndoCB(signed char);
// Leaves to the set-up screen of the game type, as Escape in play does.
void InGameMainMenuCB(signed char);
void InGameResumeCB(signed char);
