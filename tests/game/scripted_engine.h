// A scripted engine for tests and fuzz harnesses that play games through the
// game-state machine: it answers at once with the mover's first legal square
// (column by column), or a pass.
#pragma once

#include "engine/calc.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"

inline void TestEngineSetLevel(int, int) {}
inline int TestEngineStart() {
  calc_finished = 0;
  return 1;
}
inline void TestEngineAnswerFirstLegal() {
  calc_move_x = calc_move_y = -1;
  calc_move_pass = 1;
  for (int x = 0; x < BOARD_SIZE && calc_move_x < 0; x++)
    for (int y = 0; y < BOARD_SIZE && calc_move_x < 0; y++)
      if (ReversiCheckIfValidMove(x, y)) {
        calc_move_x = (int8_t)x;
        calc_move_y = (int8_t)y;
        calc_move_pass = 0;
      }
  calc_finished = 1;
}
inline void TestEngineClose() {}
inline int TestNoMidi(const char*, int) { return 0; }

// The game's seams with this engine in place and no jingles (the demo's own).
inline _ReversiGameSeams TestScriptedEngineSeams() {
  ReversiSetGameSeams(nullptr);
  _ReversiGameSeams seams = *ReversiGetGameSeams();
  seams.calc_set_level = TestEngineSetLevel;
  seams.calc_start_thinking = TestEngineStart;
  seams.calc_check_if_done = TestEngineAnswerFirstLegal;
  seams.calc_close_thread = TestEngineClose;
  seams.midi_play = TestNoMidi;
  return seams;
}
