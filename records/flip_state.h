// The flip record: the captured pieces of the move being played and how far
// their turning has gone. It is part of the stored game, so its layout is a
// file format (little-endian, 892 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

#define FLIP_MAX_LINES 10
#define FLIP_MAX_CELLS 10

struct _FlipState {
  uint8_t flip_type;  // 0 spread, 1 sequential
  uint8_t turning;    // 1 while a step's pieces are turning
  uint8_t pad0[2];
  float angle;        // degrees turned in the current step, 0..180
  uint32_t cells[FLIP_MAX_LINES][FLIP_MAX_CELLS][2];  // column, row of each captured square, nearest first
  uint32_t line_count[FLIP_MAX_LINES];
  uint32_t lines;     // capturing directions in use
  uint32_t total;     // captured pieces
  int8_t now[FLIP_MAX_LINES][2];  // cells turning in this step; (-1, -1) for none
  uint32_t line_index;
  uint32_t position;
  uint32_t now_count;
  uint32_t done;
};

static_assert(sizeof(_FlipState) == 892);
static_assert(offsetof(_FlipState, flip_type) == 0);
static_assert(offsetof(_FlipState, turning) == 1);
static_assert(offsetof(_FlipState, angle) == 4);
static_assert(offsetof(_FlipState, cells) == 8);
static_assert(offsetof(_FlipState, line_count) == 808);
static_assert(offsetof(_FlipState, lines) == 848);
static_assert(offsetof(_FlipState, total) == 852);
static_assert(offsetof(_FlipState, now) == 856);
static_assert(offsetof(_FlipState, line_index) == 876);
static_assert(offsetof(_FlipState, position) == 880);
static_assert(offsetof(_FlipState, now_count) == 884);
static_assert(offsetof(_FlipState, done) == 888);
