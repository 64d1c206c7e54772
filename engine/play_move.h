// A move of the game as the engine answers it and the records keep it.
#pragma once

#include <cstdint>

// One move: column (the game board's first index), row, and the pass flag.
// A pass, or "no move", is {255, 255, 1} (x and y read as -1).
struct _PlayMove {
  int8_t x;
  int8_t y;
  uint8_t pass;
};
static_assert(sizeof(_PlayMove) == 3, "_PlayMove is three bytes");
