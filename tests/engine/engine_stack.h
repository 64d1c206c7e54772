// The search's board stack from the oracle's boards, the ten variants and the fixed
// positions as oracle boards, for the engine's tests and benchmark.
#pragma once

#include "engine/ai_search.h"
#include "tests/engine/engine_positions.h"
#include "tests/engine/search_oracle.h"

#include <cstring>

// The cell value of an oracle cell (-1 empty, 0 black, 1 white), and of a side.
inline uint8_t EngineCell(int v) {
  return v == 0 ? AI_CELL_BLACK : v == 1 ? AI_CELL_WHITE : AI_CELL_EMPTY;
}
inline uint8_t EngineSideCell(int side) { return side == 0 ? AI_CELL_BLACK : AI_CELL_WHITE; }

// Lays a position on every board of the stack, borders 0.
inline void EngineLoadStack(const oracle::Board& b) {
  std::memset(ai_board, 0, sizeof ai_board);
  for (int k = 0; k < AI_STACK_BOARDS; k++)
    for (int x = 0; x < b.n; x++)
      for (int y = 0; y < b.n; y++)
        ai_board[k][AiSquare(b.n, x, y)] = EngineCell(b.cell[x][y]);
}

// The ten variants by board size and game.
struct EngineVariant {
  int n;
  char anti;
};
inline constexpr EngineVariant engine_variants[10] = {
    {6, 0}, {6, 1}, {7, 0}, {7, 1}, {8, 0}, {8, 1}, {9, 0}, {9, 1}, {10, 0}, {10, 1},
};

// The fixed middle-game position of board size n as an oracle board.
inline oracle::Board EnginePositionOracleBoard(int n) {
  int8_t game[100];
  EnginePositionBoard(EnginePositionOfSize(n), game);
  return oracle::FromGameBoard(game, n);
}
