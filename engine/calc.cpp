// The thinking task: converts the game's position into the search's terms, runs the
// search on a std::thread (or in line when no thread can be made) and hands the
// answer to the game. The task's search runs on the processors less one (the
// task's thread and the search's pool threads), or alone at the low weight.
// Stopping a task is "set the abort flag, then join": every thread of its search
// has stopped when the join returns; a search that was aborted never publishes its
// answer.
// State: the request (copies of the game board, size, game, side, move count and last
// move, taken before the task starts and not changed while it runs), the task and
// its status block, and the answer fields the game polls.
#include "engine/calc.h"

#include "core/com_debug.h"
#include "engine/ai_pool.h"
#include "engine/ai_search.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>

int32_t desired_comp_level = 3;
int32_t calc_randomness = 0;
uint8_t calc_anti = 0;
uint8_t e3_friendly = AI_CELL_WHITE;
uint8_t e3_enemy = AI_CELL_BLACK;
_PlayMove final_move = {-1, -1, 1};
_CalcTaskData* calc_task_data = nullptr;
uint8_t calc_finished = 0;
int8_t calc_move_x = -1;
int8_t calc_move_y = -1;
uint8_t calc_move_pass = 255;
char calc_threads_available = 1;
int32_t calc_search_threads = 0;

int32_t calc_task_weight = 5000;

static std::thread calc_task;

// A task still running when the program ends is stopped before its thread object
// goes (a joinable std::thread would end the program at exit), and then the
// search's pool threads.
static struct CalcExitGuard {
  ~CalcExitGuard() {
    CalcDoCloseThread();
    AiPoolStop();
  }
} calc_exit_guard;

// The request of the current move, copied from the game.
static int8_t calc_game_board[100];
static int calc_board_size = 8;
static int calc_player = 0;
static uint8_t calc_game_anti = 0;
static int calc_moves_played = 0;
static _PlayMove calc_last_move = {-1, -1, 1};

static const _PlayMove calc_pass_move = {-1, -1, 1};

void CalcSetLevel(int level, int randomness) {
  desired_comp_level = level;
  calc_randomness = randomness;
}

static bool CalcSizeSupported(int n) { return n >= 6 && n <= 10; }

void CalcConvertBoardForAI() {
  // Every cell of every board, the deepest included (the search writes it from a
  // depth of 21), so that a square of a larger board searched before leaves
  // nothing behind past this board's last square.
  std::memset(ai_board, 0, sizeof ai_board);
  const int n = calc_board_size;
  if (!CalcSizeSupported(n)) {
    DebugError("CalcConvertBoardForAI", "board size %d not supported", n);
    return;
  }
  for (int x = 0; x < n; x++) {
    for (int y = 0; y < n; y++) {
      int8_t cell = calc_game_board[x * 10 + y];
      uint8_t v = cell == 0 ? AI_CELL_BLACK : cell == 1 ? AI_CELL_WHITE : AI_CELL_EMPTY;
      int sq = AiSquare(n, x, y);
      for (int b = 0; b < AI_STACK_BOARDS - 1; b++)
        ai_board[b][sq] = v;
    }
  }
}

void CalcConvertMoveForAI(_PlayMove move, int* out_square) {
  if (!CalcSizeSupported(calc_board_size)) {
    DebugError("CalcConvertMoveForAI", "board size %d not supported", calc_board_size);
    return;
  }
  if (calc_moves_played == 0 || move.pass == 1)
    *out_square = AI_PASS;
  else
    *out_square = AiSquare(calc_board_size, move.x, move.y);
}

void CalcConvertMoveForReversi(int square, _PlayMove* out_move) {
  if (!CalcSizeSupported(calc_board_size)) {
    DebugError("CalcConvertMoveForReversi", "board size %d not supported", calc_board_size);
    return;
  }
  if (calc_moves_played == 0 || square == AI_PASS) {
    *out_move = calc_pass_move;
    return;
  }
  int x, y;
  AiSquareToXY(calc_board_size, square, &x, &y);
  *out_move = {int8_t(x), int8_t(y), 0};
}

void CalcPickRandomStartingMove() {
  CalcConvertBoardForAI();
  const int n = calc_board_size;
  const int variant = AiVariantIndex(n, calc_game_anti);
  const uint8_t me = calc_player == 1 ? AI_CELL_WHITE : AI_CELL_BLACK;
  const uint8_t opp = me == AI_CELL_WHITE ? AI_CELL_BLACK : AI_CELL_WHITE;
  int8_t legal_x[100], legal_y[100];
  int count = 0;
  if (variant >= 0) {
    for (int x = 0; x < n; x++) {
      for (int y = 0; y < n; y++) {
        if (AiLegalCheck(variant, ai_board[0], AiSquare(n, x, y), me, opp)) {
          legal_x[count] = int8_t(x);
          legal_y[count] = int8_t(y);
          count++;
        }
      }
    }
  }
  if (count > 0) {
    int pick = std::rand() % count;
    calc_move_x = legal_x[pick];
    calc_move_y = legal_y[pick];
    calc_move_pass = 0;
  } else {
    DebugError("CalcStartThinking", "Invalid Board State");
    calc_move_x = 0;
    calc_move_y = 0;
    calc_move_pass = 1;
  }
  calc_finished = 1;
}

int32_t CalcThreadFunc(_CalcTaskData* block) {
  if (block) {
    block->status.store(1, std::memory_order_release);
    // Ten nice levels below the game's own (raising a thread's nice value needs
    // no privilege; it ends with the thread).
    if (calc_task_weight < 5000) {
      const id_t tid = static_cast<id_t>(syscall(SYS_gettid));
      errno = 0;
      const int game_nice = getpriority(PRIO_PROCESS, tid);
      if (errno == 0) setpriority(PRIO_PROCESS, tid, std::min(game_nice + 10, 19));
    }
  }
  int last = AI_PASS;
  CalcConvertMoveForAI(calc_last_move, &last);
  const int variant = AiVariantIndex(calc_board_size, calc_game_anti);
  if (variant < 0) {
    if (calc_game_anti)
      DebugError("CalcThreadFunc", "board size %d not supported (anti)", calc_board_size);
    else
      DebugError("CalcThreadFunc", "board size %d not supported", calc_board_size);
  } else {
    AiSearchRoot(variant, last, e3_friendly, e3_enemy);
  }
  // An aborted search leaves no valid answer in best_move.
  if (calc_abort.load(std::memory_order_acquire))
    return 0;
  CalcConvertMoveForReversi(best_move[0], &final_move);
  if (block) {
    block->x = final_move.x;
    block->y = final_move.y;
    block->pass = final_move.pass;
    block->status.store(2, std::memory_order_release);
  }
  return 0;
}

// On the main thread, which the search then holds alone.
static void CalcSearchInLine() {
  AiSetThreads(1);
  CalcThreadFunc(nullptr);
  calc_move_x = final_move.x;
  calc_move_y = final_move.y;
  calc_move_pass = final_move.pass;
  calc_finished = 1;
}

void CalcDoCloseThread() {
  if (calc_task.joinable()) {
    calc_abort.store(1, std::memory_order_release);
    calc_task.join();
  }
  if (calc_task_data) {
    delete calc_task_data;
    calc_task_data = nullptr;
  }
}

int CalcStartThinking(const int8_t* board, int board_size, int player, int moves_played,
                      _PlayMove last_move, char low_weight) {
  // The earlier task stops first, so that it never writes what the new one uses.
  CalcDoCloseThread();
  std::memcpy(calc_game_board, board, sizeof calc_game_board);
  calc_board_size = board_size;
  calc_player = player;
  calc_game_anti = calc_anti;
  calc_moves_played = moves_played;
  calc_last_move = last_move;
  calc_abort.store(0, std::memory_order_release);
  calc_cur_thinking_pos1.store(0, std::memory_order_relaxed);
  calc_cur_thinking_pos2.store(0, std::memory_order_relaxed);

  if (moves_played <= 0 || (calc_randomness != 0 && moves_played == 1)) {
    CalcPickRandomStartingMove();
    return 1;
  }
  calc_finished = 0;
  AiSetSearch(desired_comp_level, calc_randomness, calc_max_randomness, "CalcStartThinking");
  AiSeedRandom(static_cast<uint32_t>(std::rand()));
  CalcConvertBoardForAI();
  if (player == 1) {
    e3_friendly = AI_CELL_BLACK;
    e3_enemy = AI_CELL_WHITE;
  } else {
    e3_friendly = AI_CELL_WHITE;
    e3_enemy = AI_CELL_BLACK;
  }
  calc_task_weight = low_weight ? 50 : 5000;

  if (!calc_threads_available) {
    DebugError("CalcStartThinking", "Mutiprocessing library not present");
    CalcSearchInLine();
    return 1;
  }
  // At the low weight the task thinks alone, beside the game.
  if (low_weight)
    AiSetThreads(1);
  else
    AiSetThreads(calc_search_threads > 0 ? calc_search_threads : AiPoolDefaultWorkers());
  calc_task_data = new (std::nothrow) _CalcTaskData{};
  if (!calc_task_data) {
    DebugError("CalcStartThinking", "no memory");
    CalcSearchInLine();
    return 1;
  }
  try {
    calc_task = std::thread(CalcThreadFunc, calc_task_data);
  } catch (const std::system_error&) {
    DebugError("CalcStartThinking", "MPCreateTask() failed");
    delete calc_task_data;
    calc_task_data = nullptr;
    CalcSearchInLine();
  }
  return 1;
}

void CalcCheckIfDone() {
  if (!calc_task_data || calc_task_data->status.load(std::memory_order_acquire) != 2)
    return;
  calc_move_x = calc_task_data->x;
  calc_move_y = calc_task_data->y;
  calc_move_pass = calc_task_data->pass;
  calc_task_data->status.store(3, std::memory_order_relaxed);
  CalcDoCloseThread();
  calc_finished = 1;
}

void CalcCloseThread() {
  if (calc_task_data && calc_task_data->status.load(std::memory_order_acquire) == 2) {
    final_move = {calc_task_data->x, calc_task_data->y, calc_task_data->pass};
    calc_finished = 1;
  }
  CalcDoCloseThread();
}

void CalcCleanup() {
  CalcDoCloseThread();
  calc_finished = 0;
  calc_abort.store(1, std::memory_order_release);
}
