// Undo snapshots and the stored game (their records: records/stored_game.h):
// writing the snapshot of a move, filling a stored game from the current one,
// restoring one, and checking a stored game read from outside.
//
// State: undo_states, one snapshot per move count.
#pragma once

#include "records/stored_game.h"

extern _UndoState undo_states[UNDO_MAX_STATES];

// Writes snapshot moves_played (0..100) from the current game.
void ReversiAddMoveToUndoList();
// Fills every field from the current game and the profile; padding is zero.
void MiscFillStoredGame(_StoredGame* out);
// Restores a game: board type (PlayersNewBoardType: a new game first),
// players, board, flips, profile options, undo list; a thinking, flight or
// message state becomes the state saved before it; counts, texts and markers
// are rebuilt and the clocks reset; then the set-up block takes the players
// (PlayersAfterLoadedGame, whose result it returns). A game that
// StoredGameIsValid refuses is not restored (0, logged).
unsigned MiscSetFromStoredGame(const _StoredGame* in);
// The same restore only to show a game (the idle demo's return to the game it
// interrupted, the replay player): the set-up blocks keep their victory
// counters and computer opponents.
unsigned MiscSetFromStoredGameToShow(const _StoredGame* in);
// Brings every index of a stored game read from a file inside its table and
// ends its names within their fields; a valid game passes unchanged. Returns
// the number of fields changed.
int StoredGameSanitise(_StoredGame* g);
// 1 when a stored game read from outside can be restored: every field in its
// range (as StoredGameSanitise keeps them), the last move and the flips on the
// board of its board type, and a state it can resume in. Else logs the first
// fault and returns 0.
char StoredGameIsValid(const _StoredGame* g);
