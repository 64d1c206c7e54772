// The thinking task: random first moves, the task's protocol (start, poll, take,
// close, abort), threaded answers equal to in-line ones and to the oracle, the
// in-line search when no status block can be had, the low weight's single thread
// and lower priority, and the bounds on depth and randomness.
#include "engine/calc.h"

#include "engine/ai_pool.h"
#include "engine/ai_search.h"
#include "tests/engine/engine_log.h"
#include "tests/engine/engine_positions.h"
#include "tests/engine/search_oracle.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>

// Set: the next nothrow allocation of the program fails, as when memory runs out.
static std::atomic<bool> fail_next_nothrow_new{false};

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (fail_next_nothrow_new.exchange(false))
    return nullptr;
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

namespace {

const _PlayMove no_move = {-1, -1, 1};

struct Game {
  int8_t board[100];
  int n;
  int player;
  int moves_played;
  _PlayMove last;
};

Game PositionGame(int n) {
  const EnginePosition& p = EnginePositionOfSize(n);
  Game g;
  EnginePositionBoard(p, g.board);
  g.n = n;
  g.player = p.player;
  g.moves_played = p.moves_played;
  g.last = {int8_t(p.last_x), int8_t(p.last_y), 0};
  return g;
}

Game GameOf(const oracle::Board& b, int player, int moves_played, _PlayMove last) {
  Game g;
  std::memset(g.board, -1, sizeof g.board);
  for (int x = 0; x < b.n; x++)
    for (int y = 0; y < b.n; y++)
      g.board[x * 10 + y] = int8_t(b.cell[x][y]);
  g.n = b.n;
  g.player = player;
  g.moves_played = moves_played;
  g.last = last;
  return g;
}

void Start(const Game& g, char low_weight = 0) {
  EXPECT_EQ(CalcStartThinking(g.board, g.n, g.player, g.moves_played, g.last, low_weight), 1);
}

// Polls as the game does, once per "frame", until the answer is there.
void WaitForAnswer() {
  while (!calc_finished) {
    CalcCheckIfDone();
    if (!calc_finished)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Waits until the task has published its answer, without taking it.
void WaitForReadyStatus() {
  ASSERT_NE(calc_task_data, nullptr);
  while (calc_task_data->status.load(std::memory_order_acquire) != 2)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The oracle's answer for the computer of game g at a depth.
oracle::Square OracleAnswer(const Game& g, char anti, int depth) {
  oracle::Board b = oracle::FromGameBoard(g.board, g.n);
  oracle::Searcher s(g.n, anti);
  s.Root(b, g.player, g.last.pass == 0 && g.moves_played > 0, depth);
  return s.Answer();
}

// Searches g at depth on the task, as the game does, and checks the answer.
void ExpectOracleAnswer(const Game& g, int depth) {
  CalcSetLevel(depth, 0);
  Start(g);
  WaitForAnswer();
  oracle::Square o = OracleAnswer(g, calc_anti, depth);
  EXPECT_EQ(calc_move_x, o.x);
  EXPECT_EQ(calc_move_y, o.y);
  EXPECT_EQ(calc_move_pass, o.x < 0 ? 1 : 0);
}

bool LegalFor(const Game& g, int x, int y) {
  return oracle::Legal(oracle::FromGameBoard(g.board, g.n), x, y, g.player);
}

// A position with few empty squares, the side to move able to move.
Game Endgame(int n, int empties) {
  oracle::Board b = oracle::StartBoard(n);
  int p = 0, moves = 0, passes = 0;
  _PlayMove last = no_move;
  auto count_empty = [&] {
    int k = 0;
    for (int x = 0; x < n; x++)
      for (int y = 0; y < n; y++)
        k += b.cell[x][y] == oracle::EMPTY;
    return k;
  };
  while (count_empty() > empties && passes < 2) {
    bool played = false;
    for (int x = 0; x < n && !played; x++)
      for (int y = n - 1; y >= 0 && !played; y--)
        if (oracle::Legal(b, x, y, p)) {
          oracle::Play(b, x, y, p);
          last = {int8_t(x), int8_t(y), 0};
          moves++;
          played = true;
        }
    passes = played ? 0 : passes + 1;
    p = 1 - p;
  }
  return GameOf(b, p, moves, last);
}

class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CalcCloseThread();
    EngineLogStart();
    calc_threads_available = 1;
    calc_search_threads = 4;  // a parallel search on any machine
    calc_anti = 0;
    calc_max_randomness = 10;
    CalcSetLevel(3, 0);
    calc_finished = 0;
  }
  void TearDown() override {
    CalcCleanup();
    calc_abort = 0;
    calc_threads_available = 1;
    calc_search_threads = 0;
    calc_anti = 0;
  }
};

TEST_F(CalcTest, FirstMoveIsRandomAndStartsNoTask) {
  Game g = GameOf(oracle::StartBoard(8), 0, 0, no_move);
  bool seen[10][10] = {};
  int distinct = 0;
  for (unsigned seed = 1; seed <= 20; seed++) {
    std::srand(seed);
    calc_finished = 0;
    Start(g);
    EXPECT_EQ(calc_finished, 1);
    EXPECT_EQ(calc_task_data, nullptr);
    EXPECT_EQ(calc_move_pass, 0);
    ASSERT_TRUE(LegalFor(g, calc_move_x, calc_move_y));
    if (!seen[calc_move_x][calc_move_y]) {
      seen[calc_move_x][calc_move_y] = true;
      distinct++;
    }
  }
  EXPECT_GT(distinct, 1);
}

TEST_F(CalcTest, SecondMoveIsRandomOnlyWithRandomness) {
  oracle::Board b = oracle::StartBoard(8);
  oracle::Play(b, 2, 4, 0);
  Game g = GameOf(b, 1, 1, {2, 4, 0});
  CalcSetLevel(2, 3);
  Start(g);
  EXPECT_EQ(calc_finished, 1);
  EXPECT_EQ(calc_task_data, nullptr);
  EXPECT_TRUE(LegalFor(g, calc_move_x, calc_move_y));
  // Without randomness the second move is searched: depth 1 gives (2, 5).
  CalcSetLevel(1, 0);
  calc_finished = 0;
  Start(g);
  WaitForAnswer();
  EXPECT_EQ(calc_move_x, 2);
  EXPECT_EQ(calc_move_y, 5);
  EXPECT_EQ(calc_move_pass, 0);
  EXPECT_EQ(calc_task_data, nullptr);
}

TEST_F(CalcTest, ThreadedAnswersEqualInLineAnswersAndTheOracle) {
  for (int n = 6; n <= 10; n++) {
    for (char anti : {0, 1}) {
      Game g = PositionGame(n);
      calc_anti = anti;
      CalcSetLevel(4, 0);
      calc_threads_available = 1;
      Start(g);
      WaitForAnswer();
      _PlayMove threaded = {calc_move_x, calc_move_y, calc_move_pass};
      calc_threads_available = 0;
      Start(g);
      EXPECT_EQ(calc_finished, 1);  // delivered before the start returned
      EXPECT_EQ(EngineLogCount("CalcStartThinking", "Mutiprocessing library not present"), 1);
      EngineLogStart();
      EXPECT_EQ(calc_task_data, nullptr);
      oracle::Square o = OracleAnswer(g, anti, 4);
      SCOPED_TRACE(testing::Message() << n << (anti ? " anti" : ""));
      EXPECT_EQ(threaded.x, calc_move_x);
      EXPECT_EQ(threaded.y, calc_move_y);
      EXPECT_EQ(threaded.pass, calc_move_pass);
      EXPECT_EQ(calc_move_x, o.x);
      EXPECT_EQ(calc_move_y, o.y);
      EXPECT_EQ(calc_move_pass, 0);
      // Nothing is left to take.
      calc_move_x = 99;
      CalcCheckIfDone();
      EXPECT_EQ(calc_move_x, 99);
    }
  }
}

TEST_F(CalcTest, NoMemoryForTheStatusBlockSearchesInLine) {
  Game g = PositionGame(8);
  CalcSetLevel(3, 0);
  fail_next_nothrow_new = true;
  Start(g);
  fail_next_nothrow_new = false;
  EXPECT_EQ(EngineLogCount("CalcStartThinking", "no memory"), 1);
  EXPECT_EQ(calc_finished, 1);  // delivered before the start returned
  EXPECT_EQ(calc_task_data, nullptr);
  oracle::Square o = OracleAnswer(g, 0, 3);
  EXPECT_EQ(calc_move_x, o.x);
  EXPECT_EQ(calc_move_y, o.y);
  EXPECT_EQ(calc_move_pass, 0);
}

TEST_F(CalcTest, CheckIfDoneDeliversOnceAndReleasesTheTask) {
  Game g = PositionGame(8);
  CalcSetLevel(3, 0);
  Start(g);
  WaitForReadyStatus();
  CalcCheckIfDone();
  EXPECT_EQ(calc_finished, 1);
  EXPECT_EQ(calc_task_data, nullptr);
  oracle::Square o = OracleAnswer(g, 0, 3);
  EXPECT_EQ(calc_move_x, o.x);
  EXPECT_EQ(calc_move_y, o.y);
  calc_move_x = 99;
  CalcCheckIfDone();
  EXPECT_EQ(calc_move_x, 99);
  // The root walked the whole move order.
  EXPECT_EQ(calc_cur_thinking_pos1.load(), 60);
}

TEST_F(CalcTest, CloseThreadTakesAFinishedAnswerIntoFinalMove) {
  Game g = PositionGame(7);
  CalcSetLevel(3, 0);
  Start(g);
  WaitForReadyStatus();
  final_move = {55, 55, 55};
  CalcCloseThread();
  oracle::Square o = OracleAnswer(g, 0, 3);
  EXPECT_EQ(final_move.x, o.x);
  EXPECT_EQ(final_move.y, o.y);
  EXPECT_EQ(final_move.pass, 0);
  EXPECT_EQ(calc_finished, 1);
  EXPECT_EQ(calc_task_data, nullptr);
}

TEST_F(CalcTest, CleanupDuringALongSearchDeliversNothing) {
  Game g = PositionGame(10);
  CalcSetLevel(12, 0);
  calc_move_x = 77;
  calc_move_y = 77;
  calc_move_pass = 77;
  Start(g);
  ASSERT_NE(calc_task_data, nullptr);
  CalcCheckIfDone();  // a depth-12 search on 10x10 is far from done
  EXPECT_EQ(calc_finished, 0);
  CalcCleanup();  // returns once the task has stopped
  EXPECT_EQ(calc_finished, 0);
  EXPECT_EQ(calc_task_data, nullptr);
  EXPECT_EQ(calc_abort.load(), 1);
  EXPECT_EQ(calc_move_x, 77);
  EXPECT_EQ(calc_move_y, 77);
  EXPECT_EQ(calc_move_pass, 77);
  CalcCheckIfDone();
  EXPECT_EQ(calc_finished, 0);
  // The next search starts afresh.
  ExpectOracleAnswer(g, 2);
}

TEST_F(CalcTest, AbortedSearchNeverPublishes) {
  Game g = PositionGame(9);
  CalcSetLevel(2, 0);
  calc_threads_available = 0;
  Start(g);  // sets up the request, searches in line
  ASSERT_EQ(calc_finished, 1);
  _CalcTaskData block{};
  final_move = {44, 44, 44};
  calc_abort = 1;
  CalcThreadFunc(&block);
  EXPECT_EQ(block.status.load(), 1);
  EXPECT_EQ(final_move.x, 44);
  EXPECT_EQ(final_move.pass, 44);
}

TEST_F(CalcTest, TaskSearchesTheGameItWasStartedFor) {
  // The board type may change on the main thread while a task runs; the task
  // keeps to the game of its request.
  Game g = PositionGame(8);
  CalcSetLevel(2, 0);
  calc_threads_available = 0;
  Start(g);  // sets up a Reversi request, searches in line
  ASSERT_EQ(calc_finished, 1);
  oracle::Square reversi = OracleAnswer(g, 0, 2), anti = OracleAnswer(g, 1, 2);
  ASSERT_TRUE(reversi.x != anti.x || reversi.y != anti.y);
  calc_anti = 1;
  _CalcTaskData block{};
  CalcThreadFunc(&block);
  ASSERT_EQ(block.status.load(), 2);
  EXPECT_EQ(block.x, reversi.x);
  EXPECT_EQ(block.y, reversi.y);
}

// Waits until the task's search has its pool threads at work.
void WaitForPoolThreads() {
  for (int ms = 0; AiPoolBusy() == 0 && ms < 10000; ms++)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GT(AiPoolBusy(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(CalcTest, NewSearchStopsTheOldOne) {
  Game slow = PositionGame(10);
  Game quick = PositionGame(6);
  CalcSetLevel(12, 0);
  Start(slow);
  ASSERT_NE(calc_task_data, nullptr);
  ExpectOracleAnswer(quick, 2);
  // A deep search started while another deep one runs on every thread: the new
  // one gives the serial search's answer.
  CalcSetLevel(12, 0);
  Start(slow);
  WaitForPoolThreads();
  calc_finished = 0;
  ExpectOracleAnswer(PositionGame(8), 7);
  EXPECT_EQ(AiPoolBusy(), 0);
}

TEST_F(CalcTest, CleanupDuringADeepParallelSearchStopsEveryThread) {
  Game g = PositionGame(10);
  CalcSetLevel(12, 0);
  calc_move_x = 77;
  calc_move_pass = 77;
  Start(g);
  EXPECT_EQ(ai_threads, 4);
  WaitForPoolThreads();
  EXPECT_EQ(AiPoolBusy(), 3);
  CalcCleanup();
  // Every thread has left the search: none is in the job, the counters stay.
  EXPECT_EQ(AiPoolBusy(), 0);
  const int pos1 = calc_cur_thinking_pos1.load(), pos2 = calc_cur_thinking_pos2.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(calc_cur_thinking_pos1.load(), pos1);
  EXPECT_EQ(calc_cur_thinking_pos2.load(), pos2);
  EXPECT_EQ(calc_finished, 0);
  EXPECT_EQ(calc_task_data, nullptr);
  EXPECT_EQ(calc_move_x, 77);
  EXPECT_EQ(calc_move_pass, 77);
  CalcCheckIfDone();
  EXPECT_EQ(calc_finished, 0);
}

TEST_F(CalcTest, ProgressRisesToTheMoveOrderLengthOnEveryThread) {
  Game g = PositionGame(9);
  CalcSetLevel(8, 0);
  Start(g);
  int last = 0;
  bool rose = true;
  while (!calc_finished) {
    const int now = calc_cur_thinking_pos1.load();
    rose = rose && now >= last && now <= 72;
    last = now;
    CalcCheckIfDone();
    std::this_thread::yield();
  }
  EXPECT_TRUE(rose);
  EXPECT_EQ(calc_cur_thinking_pos1.load(), 72);
}

// The highest nice value among the program's threads, from /proc/self/task.
int HighestThreadNice() {
  int highest = INT_MIN;
  DIR* dir = opendir("/proc/self/task");
  if (!dir)
    return highest;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.')
      continue;
    std::string stat = TestReadFile(std::string("/proc/self/task/") + e->d_name + "/stat");
    // Past the command's closing parenthesis, nice is the 17th field.
    size_t close = stat.rfind(')');
    if (close == std::string::npos)
      continue;
    int nice = 0;
    if (std::sscanf(stat.c_str() + close + 1,
                    "%*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %d",
                    &nice) == 1)
      highest = std::max(highest, nice);
  }
  closedir(dir);
  return highest;
}

// Waits up to 5 s for a thread of the program to reach a nice value of `nice`.
bool WaitForThreadNice(int nice) {
  for (int ms = 0; ms < 5000; ms++) {
    if (HighestThreadNice() >= nice)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_F(CalcTest, LowWeightThinksOnOneThreadAtALowerPriority) {
  // A game that itself runs below the normal priority: the search goes ten
  // levels below it, never above it (this thread's nice value, for the rest of
  // the program).
  ASSERT_LT(getpriority(PRIO_PROCESS, 0), 16);
  ASSERT_EQ(setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + 3), 0);
  const int game_nice = getpriority(PRIO_PROCESS, 0);
  Game g = PositionGame(10);
  CalcSetLevel(12, 0);
  Start(g, 1);
  EXPECT_EQ(ai_threads, 1);
  EXPECT_TRUE(WaitForThreadNice(std::min(game_nice + 10, 19)));
  CalcCleanup();
  // At the normal weight every thread of the search thinks at the game's priority.
  Start(g);
  EXPECT_EQ(ai_threads, 4);
  WaitForPoolThreads();
  EXPECT_EQ(HighestThreadNice(), game_nice);
  CalcCleanup();
  calc_search_threads = 0;
  Start(PositionGame(8));
  EXPECT_EQ(ai_threads, AiPoolDefaultWorkers());
}

TEST_F(CalcTest, DepthIsClampedTo1Through21) {
  Game g = Endgame(6, 8);
  ASSERT_TRUE(oracle::Searcher(6, false).CanMove(oracle::FromGameBoard(g.board, 6), g.player));
  CalcSetLevel(30, 0);
  Start(g);
  WaitForAnswer();
  EXPECT_EQ(ai_depth, 21);
  EXPECT_EQ(EngineLogCount("CalcStartThinking", "Invalid Depth Specified (30)"), 1);
  oracle::Square deep = OracleAnswer(g, 0, 21);
  EXPECT_EQ(calc_move_x, deep.x);
  EXPECT_EQ(calc_move_y, deep.y);
  for (int asked : {0, -3}) {
    calc_finished = 0;
    CalcSetLevel(asked, 0);
    Start(PositionGame(8));
    WaitForAnswer();
    EXPECT_EQ(ai_depth, 1);
    EXPECT_EQ(EngineLogCount("CalcStartThinking",
                             ("Invalid Depth Specified (" + std::to_string(asked) + ")").c_str()),
              1);
    oracle::Square o = OracleAnswer(PositionGame(8), 0, 1);
    EXPECT_EQ(calc_move_x, o.x);
    EXPECT_EQ(calc_move_y, o.y);
  }
}

TEST_F(CalcTest, MaximumRandomnessOfZeroStillSearches) {
  Game g = PositionGame(8);
  calc_max_randomness = 0;
  CalcSetLevel(3, 3);
  Start(g);
  WaitForAnswer();
  EXPECT_EQ(calc_move_pass, 0);
  EXPECT_TRUE(LegalFor(g, calc_move_x, calc_move_y));
}

TEST_F(CalcTest, RandomnessAboveTheMaximumSearchesAtTheMaximum) {
  // INT_MAX asked for, maximum 5: the search draws factors 1..5 as for randomness 5
  // (unclamped, the factors went far below 0 and the leaf products overflowed).
  Game g = PositionGame(8);
  calc_max_randomness = 5;
  calc_threads_available = 0;
  _PlayMove answers[2];
  uint64_t nodes[2];
  const int asked[2] = {INT_MAX, 5};
  for (int i = 0; i < 2; i++) {
    std::srand(31);
    CalcSetLevel(3, asked[i]);
    calc_finished = 0;
    Start(g);
    ASSERT_EQ(calc_finished, 1);
    EXPECT_EQ(ai_randomness, 5);
    answers[i] = {calc_move_x, calc_move_y, calc_move_pass};
    nodes[i] = ai_nodes;
  }
  EXPECT_EQ(answers[0].x, answers[1].x);
  EXPECT_EQ(answers[0].y, answers[1].y);
  EXPECT_EQ(nodes[0], nodes[1]);
  EXPECT_TRUE(LegalFor(g, answers[0].x, answers[0].y));
}

TEST_F(CalcTest, ComputerWithoutASquareGetsThePass) {
  // Black to move has no square; white could play (0, 4).
  Game g = GameOf(oracle::BlackMustPass(), 0, 5, {1, 0, 0});
  CalcSetLevel(3, 0);
  Start(g);
  WaitForAnswer();
  EXPECT_EQ(calc_move_x, -1);
  EXPECT_EQ(calc_move_y, -1);
  EXPECT_EQ(calc_move_pass, 1);
}

TEST_F(CalcTest, RandomFirstMoveWithoutALegalSquareAnswersAPass) {
  oracle::Board b = oracle::EmptyBoard(8);
  b.cell[3][3] = 1;
  Game g = GameOf(b, 0, 0, no_move);
  Start(g);
  EXPECT_EQ(EngineLogCount("CalcStartThinking", "Invalid Board State"), 1);
  EXPECT_EQ(calc_finished, 1);
  EXPECT_EQ(calc_move_x, 0);
  EXPECT_EQ(calc_move_y, 0);
  EXPECT_EQ(calc_move_pass, 1);
}

TEST_F(CalcTest, BoardAndMoveConversions) {
  // A 10 x 10 position first: its squares must not stay behind on the smaller board.
  Game big = PositionGame(10);
  big.moves_played = 0;
  Start(big);
  Game g = PositionGame(9);
  g.moves_played = 0;  // the random path converts the board and starts nothing
  Start(g);
  for (int k = 0; k < AI_STACK_BOARDS - 1; k++)
    for (int i = 0; i < AI_BOARD_CELLS; i++) {
      int x, y;
      AiSquareToXY(9, i, &x, &y);
      bool playing = i >= 12 && i <= 108 && y < 9;
      uint8_t expected = 0;
      if (playing) {
        int8_t c = g.board[x * 10 + y];
        expected = c == 0 ? AI_CELL_BLACK : c == 1 ? AI_CELL_WHITE : AI_CELL_EMPTY;
      }
      ASSERT_EQ(ai_board[k][i], expected) << "board " << k << " cell " << i;
    }
  int sq = 0;
  CalcConvertMoveForAI({3, 4, 0}, &sq);
  EXPECT_EQ(sq, AI_PASS);  // before the first move
  g.moves_played = 5;
  g.last = {3, 4, 0};
  CalcSetLevel(1, 0);
  calc_threads_available = 0;
  Start(g);
  CalcConvertMoveForAI({3, 4, 0}, &sq);
  EXPECT_EQ(sq, 3 * 11 + 4 + 12);
  CalcConvertMoveForAI({3, 4, 1}, &sq);
  EXPECT_EQ(sq, AI_PASS);
  _PlayMove m = {};
  CalcConvertMoveForReversi(3 * 11 + 4 + 12, &m);
  EXPECT_EQ(m.x, 3);
  EXPECT_EQ(m.y, 4);
  EXPECT_EQ(m.pass, 0);
  CalcConvertMoveForReversi(AI_PASS, &m);
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(m.y, -1);
  EXPECT_EQ(m.pass, 1);
}

TEST_F(CalcTest, ConversionKeepsNothingOfALargerBoard) {
  // Cells past a 6 x 6 board's last square, written on any board of the stack by
  // an earlier 10 x 10 game, must read as border again: walks step onto them.
  Game big = PositionGame(10);
  big.moves_played = 0;  // the random path converts the board and starts nothing
  Start(big);
  int left = 0;
  for (int k = 0; k < AI_STACK_BOARDS - 1; k++)
    for (int i = 55; i < AI_BOARD_CELLS; i++)
      left += ai_board[k][i] != 0;
  ASSERT_GT(left, 0);
  std::memset(ai_board[AI_STACK_BOARDS - 1], AI_CELL_WHITE, AI_BOARD_CELLS);
  Game g = PositionGame(6);
  g.moves_played = 0;
  Start(g);
  for (int k = 0; k < AI_STACK_BOARDS; k++)
    for (int i = 55; i < AI_BOARD_CELLS; i++)
      ASSERT_EQ(ai_board[k][i], 0) << "board " << k << " cell " << i;
}

TEST_F(CalcTest, UnsupportedBoardSizeSearchesNothing) {
  Game g = PositionGame(8);
  g.n = 11;
  CalcSetLevel(2, 0);
  calc_threads_available = 0;
  final_move = {5, 6, 0};
  Start(g);
  EXPECT_EQ(EngineLogCount("CalcConvertBoardForAI", "board size 11 not supported"), 1);
  EXPECT_EQ(EngineLogCount("CalcThreadFunc", "board size 11 not supported"), 1);
  EXPECT_EQ(calc_finished, 1);
  EXPECT_EQ(calc_move_x, 5);  // the answer is left as it was
  EXPECT_EQ(calc_move_y, 6);
}

TEST_F(CalcTest, SearchUsesOneProgramDrawForItsSeed) {
  Game g = PositionGame(8);
  std::srand(9);
  std::rand();
  int second = std::rand();
  for (int round = 0; round < 2; round++) {
    std::srand(9);
    CalcSetLevel(4, 3);
    Start(g);
    WaitForAnswer();
    EXPECT_EQ(std::rand(), second);  // however long the search ran
  }
  // The same program seed gives the same randomised answer.
  _PlayMove answers[2];
  for (auto& a : answers) {
    std::srand(31);
    calc_finished = 0;
    Start(g);
    WaitForAnswer();
    a = {calc_move_x, calc_move_y, calc_move_pass};
  }
  EXPECT_EQ(answers[0].x, answers[1].x);
  EXPECT_EQ(answers[0].y, answers[1].y);
  EXPECT_TRUE(LegalFor(g, answers[0].x, answers[0].y));
}

TEST_F(CalcTest, LowWeightTaskStillAnswers) {
  Game g = PositionGame(7);
  CalcSetLevel(3, 0);
  Start(g, 1);
  WaitForAnswer();
  oracle::Square o = OracleAnswer(g, 0, 3);
  EXPECT_EQ(calc_move_x, o.x);
  EXPECT_EQ(calc_move_y, o.y);
}

}  // namespace

namespace {

TEST(CalcExit, RunningTaskIsStoppedWhenTheProgramEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Game g = PositionGame(10);
        CalcSetLevel(12, 0);
        Start(g);
        std::exit(calc_task_data ? 3 : 4);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
