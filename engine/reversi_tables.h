// The search's constant tables for the board sizes 6 to 10, as kept in
// reversi_tables.cpp. No state.
#pragma once

#include <cstdint>

// The Reversi move order of board size n (search squares, no terminator) and its
// length in *count; null and 0 for another size. Anti-Reversi uses it backwards.
const int32_t* ReversiTableMoveOrder(int n, int* count);
// The n x n weight grid of size n, row-major by line x then column y: `value`
// when second is 0, `value2` otherwise. Null for another size.
const int8_t* ReversiTableWeights(int n, char second);
