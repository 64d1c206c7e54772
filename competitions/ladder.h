// The ladder: the user against the 24 computer opponents ranked by strength,
// one competition per computer level and board type, each kept in a record of
// the profile (records/ladder_record.h). A match is the best of three games
// against the opponent on the user's rung (a defence) or the one above it (a
// challenge); a won challenge raises the user's level for the board type to
// that opponent's strength, a lost defence lowers it to the rung below.
//
// State: the user's rung and the five rows of the ladder view (below).
#pragma once

#include "records/ladder_record.h"

#define LADDER_ROWS 5
#define LADDER_USER_ROW (-1)  // ld_comps entry of the user's row

extern int ld_user_comp_pos;       // the user's rung, -1 (below opponent 0) .. 23
extern int ld_comps[LADDER_ROWS];  // opponent shown in each row, top row first; -1 the user
extern int ld_user_id;             // the row (0 at the top) that shows the user

// The record of the current computer level and board type, or null.
_LadderRecord* LadderGetCurrentRecord();
// The user's rung and the five rows from the current record's rung_level.
void LadderCalcUsersPos();
// Readies the current record each time the ladder screen is filled: restores
// the stored game or starts a fresh one, then fixes the match's opponent to the
// user's rung or the one above it.
void LadderPrepareCurrentRecord();
// The game becomes a ladder game of the user against the current opponent,
// with the record's colours.
void LadderSetupForGame();
// Stores the running ladder game in the current record.
void LadderSave();
// The end of a ladder game: the score, the decision, the level, the popup.
void LadderGameOver();
// The ladder screen's Next Match button (argument unused).
void LadderNextMatchCB(char);
// Fills the ladder screen from the current record.
void LadderDoStartingCB();
// The module's state back to its start (tests).
void LadderReset();
