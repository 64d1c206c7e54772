// Fixed middle-game positions of every board size, shared by the engine's tests and
// its benchmark. Lines are rows (y), characters columns (x): '.' empty, 'B' black,
// 'W' white. The side to move is the computer; last is the move just played.
#pragma once

#include <cstdint>
#include <cstring>

struct EnginePosition {
  int n;
  const char* rows[10];
  int player;           // side to move: 0 black, 1 white
  int last_x, last_y;   // the last move
  int moves_played;
};

inline const EnginePosition engine_positions[5] = {
    {6,
     {"...W.B", ".B.WWB", "..BW.B", ".WWWW.", "WWB...", "......"},
     0, 4, 3, 12},
    {7,
     {"W.WWWWW", "WWBBB..", "WWWBWW.", "W.BBB..", "..WBB..", ".....B.", "......."},
     0, 6, 0, 16},
    {8,
     {"........", "B...W.W.", "WBWWWWB.", ".WBWW...", ".BBBWBB.", "..B..W..", ".BB.....",
      "..B....."},
     1, 0, 1, 21},
    {9,
     {".......B.", "......B..", "..W..BW..", "..WWBW..B", "..WBWBWBB", "..WWBBBWB",
      "BBBBBBB.W", "..B.B....", ".BW......"},
     1, 0, 6, 27},
    {10,
     {".......B..", ".......BB.", "..B....BBW", "...BBWBB.W", "..B.WWWW.W", ".B.WBWW...",
      ".WBWWW....", "...BWBB...", "...WW.....", "..W.W....."},
     1, 1, 5, 33},
};

inline const EnginePosition& EnginePositionOfSize(int n) { return engine_positions[n - 6]; }

// Fills a game board (10 x 10, column * 10 + row, -1 empty, 0 black, 1 white).
inline void EnginePositionBoard(const EnginePosition& p, int8_t board[100]) {
  std::memset(board, -1, 100);
  for (int y = 0; y < p.n; y++)
    for (int x = 0; x < p.n; x++) {
      char c = p.rows[y][x];
      board[x * 10 + y] = c == 'B' ? 0 : c == 'W' ? 1 : -1;
    }
}
