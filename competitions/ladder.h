// The ladder: one competition per computer level and board type against the
// ranked computer opponents, each kept in a record of the profile
// (records/ladder_record.h).
#pragma once

#include "records/ladder_record.h"

// The record of the current computer level and board type, or null.
_LadderRecord* LadderGetCurrentRecord();
// Stores the running ladder game in the current record.
void LadderSave();
// The end of a ladder game.
void LadderGameOver();
