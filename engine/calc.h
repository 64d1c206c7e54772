// The thinking task: runs a search for the computer's move on a background thread
// while the game goes on, and hands the answer to the game, which polls for it.
// State: the depth and randomness asked for, the copy of the game's position the
// search works from, the task (a std::thread) with its status block, and the
// answer as the game reads it (module globals, touched by the main thread only,
// but for the status block and what the search itself uses).
#pragma once

#include "engine/play_move.h"

#include <atomic>
#include <cstdint>


// The status block shared by the task and the main thread: status 0 created,
// 1 running, 2 answer ready (stored last, with release order), 3 answer taken.
struct _CalcTaskData {
  std::atomic<uint8_t> status;
  int8_t x;
  int8_t y;
  uint8_t pass;
};
static_assert(sizeof(_CalcTaskData) == 4, "the status block is four bytes");

extern int32_t desired_comp_level;  // depth asked for by the game [3]
extern int32_t calc_randomness;     // randomness asked for by the game [0]
extern uint8_t calc_anti;           // non-zero for an Anti-Reversi board type [0]
extern uint8_t e3_friendly;         // cell value of the side that just moved
extern uint8_t e3_enemy;            // cell value of the computer's side
extern _PlayMove final_move;        // the search's answer
extern _CalcTaskData* calc_task_data;  // status block of the current task, or null
extern uint8_t calc_finished;       // 1 when the answer is in calc_move_*  [0]
extern int8_t calc_move_x;          // the answer as the game reads it [255]
extern int8_t calc_move_y;          // [255]
extern uint8_t calc_move_pass;      // [255]
// Weight of the last task started: 50 (thinks at a lower priority than the game)
// or 5000 [5000].
extern int32_t calc_task_weight;
// Test seam: 0 makes every search run in line, as when no thread can be made [1].
extern char calc_threads_available;
// Test seam: threads of a task's search at the normal weight; 0 [default] is
// AiPoolDefaultWorkers(), the processors less one.
extern int32_t calc_search_threads;

// Stores the depth and the randomness for the next search.
void CalcSetLevel(int level, int randomness);
// Starts the computer's move for side player (0 black, 1 white) on a copy of the
// game board (10 x 10 cells, column * 10 + row; -1 empty, 0 black, 1 white) of
// board_size (6..10), after moves_played moves with last_move the last one.
// low_weight: think at a lower priority than the game (a rotating camera in the
// demo, or with the option to reduce the engine while the camera rotates).
// Stops any earlier task first. Always returns 1.
int CalcStartThinking(const int8_t* board, int board_size, int player, int moves_played,
                      _PlayMove last_move, char low_weight);
// Polled once per frame: takes a ready answer into calc_move_* and sets calc_finished.
void CalcCheckIfDone();
// Takes a ready answer, if any, into final_move; then stops and releases the task.
void CalcCloseThread();
// Stops and releases the task; the move is then not finished, and marked aborted.
void CalcCleanup();
// Stops the task (abort, then join) and releases the status block.
void CalcDoCloseThread();
// The task's entry (block null: in line): runs one search and delivers its answer.
// An aborted search delivers nothing. Returns 0.
int32_t CalcThreadFunc(_CalcTaskData* block);
// Fills the board stack from the copy of the game board.
void CalcConvertBoardForAI();
// The search square of a game move (2000 for a pass or before the first move).
void CalcConvertMoveForAI(_PlayMove move, int* out_square);
// The game move of a search square (the pass for 2000 or before the first move).
void CalcConvertMoveForReversi(int square, _PlayMove* out_move);
// Answers at once with a random legal square of the side to move.
void CalcPickRandomStartingMove();
