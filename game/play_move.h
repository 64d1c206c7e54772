// The move record that the whole game passes around: a column, a row and a
// pass flag. {255, 255, 1} is a pass, or "no move".
#pragma once

#include <cstdint>

struct _PlayMove {
  int8_t x;      // column (first board index)
  int8_t y;      // row (second board index)
  uint8_t pass;  // 1 for a pass
};
static_assert(sizeof(_PlayMove) == 3);

inline constexpr _PlayMove PLAY_MOVE_NONE = {-1, -1, 1};
