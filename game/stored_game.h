// Undo snapshots and the stored game (their records: records/stored_game.h):
// writing the snapshot of a move, filling a stored game from the current one, and
// bringing a stored game read from outside inside its tables.
//
// State: undo_states, one snapshot per move count.
#pragma once

#include "records/stored_game.h"

extern _UndoState undo_states[UNDO_MAX_STATES];

// Writes snapshot moves_played from the current game.
void ReversiAddMoveToUndoList();
// Fills every field from the current game and the profile.
void MiscFillStoredGame(_StoredGame* out);
// Brings every index of a stored game read from a file inside its table and
// ends its names within their fields; a valid game passes unchanged. Returns
// the number of fields changed.
int StoredGameSanitise(_StoredGame* g);
