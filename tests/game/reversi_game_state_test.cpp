// The game-state machine with a scripted engine and an injected frame clock:
// whole games, turn sequences and pauses, passes, the game over and its
// hand-over, and moves from the engine or the peer that the rules refuse.
#include "game/reversi_game_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_flights.h"
#include "game/reversi_moves.h"
#include "game/stored_game.h"
#include "shell/com_win_loop.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

namespace {

// What the machine called outside the game core, and the scripted engine.
struct Calls {
  // The counters and results start at 0 or -1, values that the checks can tell from a recorded
  // call: a level of 3 proves that EngSetLevel ran, and an mp_black of 1 that MpOver did. The
  // tests assign a fresh Calls between cases because the object is a global and would otherwise
  // carry counts over.
  int level = -1, randomness = -1, starts = 0;
  // EngCheck returns without an answer for this many polls and answers on the next one. With 3,
  // polls one to three leave the machine thinking and the fourth finishes; with 0 the first poll
  // answers.
  int polls_before_answer = 0, polls = 0;
  std::vector<std::pair<int, int>> script;  // answers in turn; then the first legal square
  size_t next = 0;
  std::vector<std::string> midi;
  int league = 0, ladder = 0, screens = 0;
  int mp_over = 0, mp_black = -1, mp_white = -1, lost = 0;
  char demo = 0;
  int demo_stops = 0;
  char demo_sooner = 0;
};
// The seams and callbacks are plain function pointers without a context argument, so the scripted
// functions share their state with the tests through this one object.
Calls calls;

// Scans column by column and, within a column, row by row, and stops at the first square the rules
// allow for the colour in the global player. Both outputs stay untouched when there is none;
// EngCheck relies on that to keep its -1, -1, which then means a pass.
bool FirstLegal(int* x, int* y) {
  for (int cx = 0; cx < BOARD_SIZE; cx++)
    for (int cy = 0; cy < BOARD_SIZE; cy++)
      if (ReversiCheckIfValidMove(cx, cy)) {
        *x = cx;
        *y = cy;
        return true;
      }
  return false;
}

void EngSetLevel(int level, int randomness) {
  calls.level = level;
  calls.randomness = randomness;
}
// Starts a new search: clearing calc_finished lets EngCheck answer again, and clearing polls makes
// the wait count afresh each turn. The position in the script is kept, so the second search takes
// the second scripted answer.
int EngStart() {
  calls.starts++;
  calls.polls = 0;
  calc_finished = 0;
  return 1;
}
void EngCheck() {
  // The order of the two tests matters: once an answer is out, further polls are not counted and
  // the answer is not replaced. The post-increment compares the number of polls before this one,
  // so a limit of 3 gives exactly three empty polls.
  if (calc_finished || calls.polls++ < calls.polls_before_answer) return;
  int x = -1, y = -1;
  // A scripted answer is passed on as it stands, legal or not, which is how the tests feed the
  // machine occupied squares and passes. Once the script is used up, the engine plays a legal
  // square by itself, so a game can run to its end after one scripted move.
  if (calls.next < calls.script.size()) {
    x = calls.script[calls.next].first;
    y = calls.script[calls.next].second;
    calls.next++;
  } else {
    FirstLegal(&x, &y);
  }
  calc_move_x = (int8_t)x;
  calc_move_y = (int8_t)y;
  // A negative column marks a pass, whether it came from the script or from FirstLegal finding
  // nothing. The move fields are filled in before calc_finished is set, so the answer is complete
  // when the flag goes up.
  calc_move_pass = x < 0 ? 1 : 0;
  calc_finished = 1;
}
void EngClose() {}
// Records the file names in the order of the calls, so a test can check both which tune was asked
// for and that it was asked for once. The check of the extra beats runs on each call, in whichever
// test triggers it.
int Midi(const char* file, int extra_beats) {
  EXPECT_EQ(extra_beats, 10);
  calls.midi.push_back(file);
  return 0;
}
void League() { calls.league++; }
void Ladder() { calls.ladder++; }
void Screen() { calls.screens++; }
void MpOver(int black, int white) {
  calls.mp_over++;
  calls.mp_black = black;
  calls.mp_white = white;
}
void Lost() { calls.lost++; }
char DemoOn() { return calls.demo; }
void DemoStopped(char sooner) {
  calls.demo_stops++;
  calls.demo_sooner = sooner;
}

const _ReversiGameSeams scripted = {
    .calc_set_level = EngSetLevel,
    .calc_start_thinking = EngStart,
    .calc_check_if_done = EngCheck,
    .calc_close_thread = EngClose,
    .midi_play = Midi,
    .demo_is_on = DemoOn,
    .demo_stop = DemoStopped,
};
const _ReversiGameCalls recorders = {
    .league_game_over = League,
    .ladder_game_over = Ladder,
    .show_players_screen = Screen,
    .mp_game_over = MpOver,
    .mp_connection_lost = Lost,
};

// The victories that the set-up blocks counted.
int Victories() {
  int n = 0;
  // Adds both win counters of the three set-up blocks. NewGame sets them to zero, so the sum is
  // the number of wins counted since then: 1 after a won game that belongs to a set-up block, 0
  // after a draw or a game owned elsewhere.
  for (const _PlayersOptions* b : {&options.singles, &options.two_players, &options.demo}) n += b->wins1 + b->wins2;
  return n;
}

const int board_sizes[10] = {8, 9, 10, 7, 6, 8, 9, 10, 7, 6};

int CountColour(int colour) {
  int n = 0;
  // Squares are stored as x * 10 + y whatever the board size, so on a smaller board the used
  // squares are not contiguous. Looping to BOARD_SIZE in both directions leaves out the entries
  // beyond the edge.
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++) n += board_slot[x * 10 + y] == colour;
  return n;
}

int HolderPieces(int holder) {
  int n = 0;
  // Each holder owns 50 consecutive entries, holder 0 from index 0 and holder 1 from index 50, and
  // -1 marks an empty slot. On the 8 x 8 board a new game leaves 60 squares empty and each holder
  // starts with 30 pieces.
  for (int i = 0; i < 50; i++) n += holder_slot[holder * 50 + i] != -1;
  return n;
}

bool CanMove(int colour) {
  // The rules check reads the global player, so the colour asked about has to stand in for it
  // during the scan. It is put back before returning; otherwise a check made in the middle of a
  // game would hand the turn to the other side.
  int8_t saved = player;
  player = (int8_t)colour;
  int x, y;
  bool can = FirstLegal(&x, &y);
  player = saved;
  return can;
}

// Drives the machine one step at a time with a clock that moves only when a test moves it, which
// makes pauses exact to the millisecond. SetUp leaves a computer game on board type 0 in its first
// state; a test that needs other players, another board or another position calls NewGame and
// SetBoard on top.
class GameStateTest : public testing::Test {
 protected:
  void SetUp() override {
    ReversiGameStateReset();
    calls = Calls();
    ReversiSetGameSeams(&scripted);
    ReversiSetGameCalls(&recorders);
    viewing_board = 0;
    mp_got_move_from_opponent = 0;
    n3d_current_time = 100000;
    // A frame of 0.02 s matches the default 20 ms of Tick. The two values are separate globals: a
    // test that depends on animation speed and ticks by another amount has to set this one too.
    n3d_per_second = 0.02f;
    // The defaults are loaded first and the tests' own choices written over them. Music at the
    // game's end is switched on here, so a test that finds no tune knows that the game type or the
    // result kept it silent, unless that test turned the option off itself.
    OptionsSetDefaults(2);
    options.first_names_only = 0;
    snprintf(player_first_name[0], 15, "Player 1");
    snprintf(player_first_name[1], 15, "Player 2");
    player_last_name[0][0] = player_last_name[1][0] = 0;
    options.music_game_over = 1;
    options.league_anims = 1;
    options.demo.demo_show_anims = 1;
    // Flights end on their first frame and each flip step takes two frames:
    // the flips and flights have tests of their own.
    options.computer_play_anim = 0;
    options.pick_up_anim = 0;
    options.flip_speed = 1.0f;
    NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  }
  void TearDown() override { ReversiGameStateReset(); }

  // A new game of board type t and game type with the two player types.
  void NewGame(int t, uint32_t type, uint32_t black, uint32_t white) {
    options.board_type = (int8_t)t;
    MiscCalcBoardType();
    // The board type is set and worked out before the new game is laid out, since the layout
    // depends on it. Game type, player types and levels are written afterwards, so they hold
    // whatever ReversiNewGame left in them.
    ReversiNewGame(0, 0);
    game_type = type;
    player_type[0] = black;
    player_type[1] = white;
    // The two colours get different levels so that a test can tell whose level reached the engine:
    // 3 belongs to black and 5 to white.
    computer_ai_level[0] = 3;
    computer_ai_level[1] = 5;
    computer_ai_randomness[0] = computer_ai_randomness[1] = 0;
    for (_PlayersOptions* b : {&options.singles, &options.two_players, &options.demo}) b->wins1 = b->wins2 = 0;
  }

  // Clears the board, then sets the listed squares.
  void SetBoard(std::initializer_list<std::pair<std::pair<int, int>, int>> squares) {
    // Clears all 100 entries, including those outside the current board, before placing the
    // pieces. The holders and moves_played are not adjusted, so after this call they no longer
    // match the pieces on the board.
    for (int i = 0; i < 100; i++) board_slot[i] = -1;
    for (auto& s : squares) board_slot[s.first.first * 10 + s.first.second] = (int8_t)s.second;
  }

  // The next step runs the pass check without a pause.
  void PassCheckNext() {
    game_state = GAME_STATE_TURN_PAUSE;
    // A pause of length 0 that starts now has already run out, so the next ReversiTick goes
    // straight to the pass check of the colour in player.
    short_pause_time = n3d_current_time;
    short_pause_amount = 0;
  }

  void Tick(uint32_t ms = 20) {
    // The step runs at the current time and the clock moves only afterwards. After Tick(20) the
    // step therefore happened at n3d_current_time - 20, which is why tests subtract the tick
    // length or save the time beforehand. Tick(0) runs a step at an exact moment and leaves the
    // clock there.
    ReversiTick();
    n3d_current_time += ms;
  }

  // Ticks through the flips of a move (two frames a step at full speed, then
  // the frame that sees them done); the number of ticks.
  int TickThroughFlips(uint32_t ms = 20) {
    int n = 0;
    // The bound of 100 keeps a flip that never ends from hanging the test; the state check that
    // follows in the caller then fails instead.
    while (game_state == GAME_STATE_FLIPPING && n < 100) {
      Tick(ms);
      n++;
    }
    return n;
  }

  // Ticks until the state is reached; false after max ticks.
  bool RunUntil(uint32_t state, int max = 20000, uint32_t ms = 20) {
    for (int i = 0; i < max; i++) {
      // The state is tested before each tick, so nothing runs if it is already reached, and on
      // success the step that entered it was the last one, one tick length ago. The test after the
      // loop covers a state reached by the very last tick.
      if (game_state == state) return true;
      Tick(ms);
    }
    return game_state == state;
  }
};

// ---- Whole games ----

TEST_F(GameStateTest, ComputerGamesOnEveryBoardTypeEndWithTheRightWinner) {
  for (int t = 0; t < 10; t++) {
    SCOPED_TRACE("board type " + std::to_string(t));
    calls = Calls();
    NewGame(t, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
    // Counted before the first step, because the moves played are later checked as the growth from
    // this number. It is read from the board and not assumed to be 4, so the check holds for any
    // starting layout.
    int start_pieces = CountColour(0) + CountColour(1);
    int passes = 0;
    uint32_t moves_before = 0;
    for (int i = 0; i < 40000 && game_state != GAME_STATE_FINISHED; i++) {
      Tick();
      if (game_state == GAME_STATE_MESSAGE) passes++;
      ASSERT_GE(moves_played, moves_before);
      moves_before = moves_played;
    }
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
    int b = CountColour(0), w = CountColour(1);
    EXPECT_FALSE(CanMove(0));
    EXPECT_FALSE(CanMove(1));
    EXPECT_EQ((int)moves_played, b + w - start_pieces);
    // Every piece played left a holder: what is left equals the empty squares.
    EXPECT_EQ(HolderPieces(0) + HolderPieces(1), BOARD_SIZE * BOARD_SIZE - b - w);
    // A draw is 2. Otherwise the comparison flips when calc_anti is set, as the side with fewer
    // pieces then wins. With 20 black and 44 white, b > w is false: in a normal game false !=
    // false is false and gives 1, white; in an anti game false != true is true and gives 0, black.
    int expected = b == w ? 2 : ((b > w) != (calc_anti != 0) ? 0 : 1);
    EXPECT_EQ(winner, expected) << b << " - " << w;
    std::string text = "Draw Game";
    if (expected != 2) {
      int won = expected == 0 ? b : w, lost = expected == 0 ? w : b;
      text = std::string(expected == 0 ? "Player 1" : "Player 2") + " Wins " + std::to_string(won) + " - " +
             std::to_string(lost);
    }
    EXPECT_STREQ(game_over_str, text.c_str());
    EXPECT_EQ(game_over, 1);
    EXPECT_EQ(calls.league, 1);
    EXPECT_EQ(calls.ladder + Victories() + calls.mp_over, 0);
    EXPECT_TRUE(calls.midi.empty());
    EXPECT_EQ(timer_running[0] + timer_running[1], 0);
    EXPECT_GE(calls.starts, 1);
  }
}

// Null seams put the real engine in place of the scripted one, and the upward table holds just the
// league entry, the only one a game of this type needs. Both sides play at level 1 to keep the run
// short. The moves are not predictable here, so only the end of the game is checked.
TEST_F(GameStateTest, GameAgainstTheRealEngineRunsToTheEnd) {
  ReversiSetGameSeams(nullptr);
  const _ReversiGameCalls league_only = {.league_game_over = League};
  ReversiSetGameCalls(&league_only);
  NewGame(4, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  computer_ai_level[0] = computer_ai_level[1] = 1;
  for (int i = 0; i < 200000 && game_state != GAME_STATE_FINISHED; i++) {
    Tick();
    // The engine thinks in real time while Tick moves only the injected clock. Without a short
    // sleep the loop could burn through its 200000 steps before the engine had answered.
    if (game_state == GAME_STATE_THINKING) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
  EXPECT_FALSE(CanMove(0));
  EXPECT_FALSE(CanMove(1));
  EXPECT_GT(moves_played, 0u);
  EXPECT_EQ(calls.league, 1);
}

TEST_F(GameStateTest, DemoGameFromTheSetUpScreenThrobsThenGoesToThePlayersScreen) {
  // The scripted DemoOn keeps returning 0, so this is a demo game without the running demo mode.
  // That leads it through the throbbing text to the players screen; with 1 it would go to
  // GAME_STATE_DEMO_WAIT instead.
  NewGame(3, GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  options.demo.demo_rotate_view = 1;
  options.demo.demo_camera = 3;
  options.current_camera = 11;
  ASSERT_TRUE(RunUntil(GAME_STATE_GAME_OVER));
  uint32_t entered = n3d_current_time - 20;  // the tick that entered GAME_STATE_GAME_OVER
  EXPECT_EQ(game_over_time, entered + 10000);
  EXPECT_TRUE(calls.midi.empty());  // no music in demo games
  ASSERT_TRUE(RunUntil(GAME_STATE_FINISHED));
  // The deadline is inclusive: the step at exactly 10000 ms finishes the game. With 20 ms ticks
  // that is the 500th step after the one that entered the game over.
  EXPECT_EQ(n3d_current_time - 20, entered + 10000);
  EXPECT_EQ(Victories(), 1);
  EXPECT_EQ(options.current_camera, 3);  // back from the rotating camera
  EXPECT_EQ(calls.screens, 1);
  EXPECT_EQ(calls.league, 0);
}

// ---- A computer turn ----

TEST_F(GameStateTest, ComputerTurnThinksFliesPausesAndPlays) {
  NewGame(0, GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL);
  // Three empty polls keep the machine visibly in its thinking state; with the default of 0 the
  // first thinking step would already bring the answer.
  calls.polls_before_answer = 3;
  Tick(10);  // new -> to play, black's clock starts
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  EXPECT_EQ(timer_running[0], 1);
  Tick(10);  // to play -> thinking
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_THINKING);
  EXPECT_EQ(calls.starts, 1);
  EXPECT_EQ(calls.level, 3);
  EXPECT_EQ(calls.randomness, 0);
  for (int i = 0; i < 3; i++) {
    Tick(10);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_THINKING);
  }
  // Saved before the tick, since this is the time at which the step sees the answer and from which
  // the pause is counted.
  uint32_t answer = n3d_current_time;
  Tick(10);  // the answer: the piece leaves holder 1
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
  EXPECT_EQ(pre_anim_game_state, (uint32_t)GAME_STATE_ANSWER_PAUSE);
  EXPECT_EQ(thinking_break_time, answer);
  EXPECT_EQ(HolderPieces(1), 29);
  // The flight ends; the pause runs from the answer's arrival.
  while (n3d_current_time - answer < 600) {
    Tick(10);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_ANSWER_PAUSE) << n3d_current_time - answer;
  }
  // The steps in the loop ran at 10 to 590 ms after the answer, and this one runs at exactly 600
  // ms. The pause thus ends on the first step whose elapsed time is no longer below 600.
  Tick(10);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_COMPUTER_MOVE);
  uint32_t played = n3d_current_time;
  Tick(10);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
  EXPECT_EQ(board_slot[2 * 10 + 4], 0);  // the first legal square of black
  EXPECT_EQ(moves_played, 1u);
  EXPECT_EQ(game_in_progress, 1);
  EXPECT_EQ(game_move_taken_since_start, 1);
  EXPECT_EQ(last_move.x, 2);
  EXPECT_EQ(last_move.y, 4);
  EXPECT_EQ(last_move.pass, 0);
  EXPECT_EQ(timer_running[0], 0);
  // A stop keeps the time of the last tick before the move.
  EXPECT_EQ(timer_game_time[0], played - 10 - 100000);
  EXPECT_EQ(TickThroughFlips(10), 3);  // one piece turns; then white's turn, no pause before a local player
  EXPECT_EQ(board_slot[3 * 10 + 4], 0);
  EXPECT_EQ(player, 1);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
  EXPECT_EQ(short_pause_amount, 0u);
  EXPECT_EQ(timer_running[1], 1);
  Tick(10);  // white is local: its piece flies to the cursor
  Tick(10);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  // In a game against the computer the local player draws from holder 0 whatever the colour, so
  // white's piece leaves that one. Both holders are now at 29, one piece each from the starting
  // 30.
  EXPECT_EQ(HolderPieces(0), 29);
}

TEST_F(GameStateTest, FlightLongerThanThePauseLeadsStraightToTheMove) {
  NewGame(0, GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL);
  ASSERT_TRUE(RunUntil(GAME_STATE_FLYING));  // the answer is in; the computer's piece flies
  ASSERT_EQ(pre_anim_game_state, (uint32_t)GAME_STATE_ANSWER_PAUSE);
  uint32_t answer = thinking_break_time;
  anim_state = 0;  // the piece stays in the air
  // 800 ms is deliberately more than the answer's pause of 600 ms. When the piece lands, the pause
  // state it returns to has already run out, so the machine passes through it within the landing
  // step and is at the computer's move when the loop below ends.
  while (n3d_current_time - answer < 800) {
    Tick(20);
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
  }
  anim_state = 1;  // and lands
  for (int i = 0; i < 1000 && game_state == GAME_STATE_FLYING; i++) Tick(20);
  // The pause ran out during the flight: no wait after the landing.
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_COMPUTER_MOVE);
  Tick(20);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
  EXPECT_EQ(moves_played, 1u);
}

TEST_F(GameStateTest, ClocksCountOnlyTheMoversTurnIncludingPauses) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  std::vector<uint32_t> moved_at, flipped_at;
  uint32_t start = n3d_current_time;
  uint32_t prev = game_state;
  while (moved_at.size() < 2) {
    // Taken before the tick because that is the time the step sees. The vectors collect the moment
    // each move is made and the moment its flips end, and prev makes sure that a state lasting
    // several frames is entered only once.
    uint32_t now = n3d_current_time;
    Tick(15);
    if (game_state == GAME_STATE_FLIPPING && prev != GAME_STATE_FLIPPING) moved_at.push_back(now);
    if (game_state == GAME_STATE_TURN_PAUSE && prev == GAME_STATE_FLIPPING) flipped_at.push_back(now);
    if (moved_at.size() == 1 && flipped_at.empty()) {
      EXPECT_EQ(timer_running[1], 0);
    }
    if (flipped_at.size() == 1 && moved_at.size() == 1) {
      // White thinks: black's total stands still.
      EXPECT_EQ(timer_running[0], 0);
      // The step that makes a move stops the clock before ticking it again, so the total ends one
      // tick, 15 ms, before the move. While white thinks this number must not change, which is why
      // it is compared on every frame.
      EXPECT_EQ(timer_game_time[0], moved_at[0] - 15 - start);
      if (game_state != GAME_STATE_FLIPPING) {
        EXPECT_EQ(timer_game_time[1], now - flipped_at[0]);
      }
    }
    prev = game_state;
  }
  ASSERT_EQ(flipped_at.size(), 1u);
  // A stop keeps the time of the last tick before the move.
  EXPECT_EQ(timer_game_time[0], moved_at[0] - 15 - start);
  EXPECT_EQ(timer_game_time[1], moved_at[1] - 15 - flipped_at[0]);
  // White's time covers the 100 ms pause at the change of turn and the 600 ms after the engine's
  // answer, although the player does nothing in either.
  EXPECT_GE(timer_game_time[1], 600u + 100u);  // the turn-change pause and the answer's pause count
}

TEST_F(GameStateTest, PausesRunTheirFullLengthAcrossAClockWrap) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  // The answer comes 20 ms later, 236 ms before the clock wraps, and its pause ends 364 ms after
  // the wrap. Unsigned subtraction still gives 600 there. Comparing the time with a deadline would
  // fail: the deadline would be 364 and the huge value before the wrap already lies above it, so
  // the pause would end at once.
  n3d_current_time = 0xFFFFFF00u;  // 256 ms before the wrap
  Tick(10);                         // black's clock starts
  Tick(10);                         // to play -> thinking
  uint32_t answer = n3d_current_time;
  Tick(10);  // the answer, before the wrap
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
  while (n3d_current_time - answer < 600) {
    Tick(10);
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_ANSWER_PAUSE)
        << "the pause ended " << n3d_current_time - answer << " ms after the answer";
  }
  Tick(10);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_COMPUTER_MOVE);
  Tick(10);
  TickThroughFlips(10);  // the flips end: a 100 ms pause before the computer
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
  uint32_t turn = short_pause_time;
  while (n3d_current_time - turn < 100) {
    Tick(10);
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
  }
  Tick(10);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  // The clock of black counted across the wrap.
  EXPECT_GE(timer_game_time[0], 600u);
  EXPECT_LT(timer_game_time[0], 1000u);
}

TEST_F(GameStateTest, TurnChangePause) {
  // The rows show that only a computer to move brings the 100 ms pause, and that a switched-off
  // animation removes it. Each game type obeys its own switch: the demo ignores the league
  // setting, a league game between computers ignores the demo setting, and GAME_TYPE_LEAGUE keeps
  // its pause with both off.
  struct Case {
    uint32_t type, next_mover_type;
    uint8_t league_anims, demo_anims;
    uint32_t pause;
  } cases[] = {
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, 1, 1, 100},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, 1, 1, 0},
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, 1, 1, 0},
      {GAME_TYPE_LADDER, PLAYER_TYPE_COMPUTER, 1, 1, 100},
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, 1, 1, 0},
      {GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, 1, 1, 100},
      {GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, 1, 0, 0},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, 1, 1, 100},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, 0, 1, 0},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, 1, 0, 100},
      {GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, 0, 1, 100},
      {GAME_TYPE_LEAGUE, PLAYER_TYPE_COMPUTER, 0, 0, 100},
  };
  for (const Case& c : cases) {
    game_type = c.type;
    // ReversiChangePlayer turns the colour over, so black is put back to move before each row;
    // white, whose type the row sets, is then always the next mover.
    player = 0;
    player_type[1] = c.next_mover_type;
    options.league_anims = c.league_anims;
    options.demo.demo_show_anims = c.demo_anims;
    ReversiChangePlayer();
    EXPECT_EQ(player, 1);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
    EXPECT_EQ(short_pause_time, n3d_current_time);
    EXPECT_EQ(short_pause_amount, c.pause) << "game type " << c.type << " mover type " << c.next_mover_type;
  }
}

// The holder and the kind of flight (0 computer, 1 local player, 2 network
// opponent) follow the game type and the mover.
TEST_F(GameStateTest, MoverPieceComesFromTheHolderOfItsGameType) {
  // Against a computer or network opponent the local player takes from holder 0 and the other side
  // from holder 1, whatever their colours. With two local or two computer players the colour picks
  // the holder. When only_local is set, a computer mover gets no flight and nothing changes.
  struct Case {
    uint32_t type, black, white;
    int8_t mover;
    char only_local;
    int holder;  // -1: no flight
    uint8_t kind;
  } cases[] = {
      {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 0, 1, 0, 1},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 1, 1, 0, 1},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 0, 1, -1, 0},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 0, 0, 1, 0},
      {GAME_TYPE_LADDER, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 1, 0, 1, 0},
      {GAME_TYPE_LEAGUE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 1, 1, 0, 1},
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL, 0, 0, 1, 2},
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_LOCAL, PLAYER_TYPE_NET_OPPONENT, 1, 0, 1, 2},
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL, 1, 1, 0, 1},
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, 0, 1, 0, 1},
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, 1, 1, 1, 1},
      {GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, 1, 0, 1, 0},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, 0, 0, 0, 0},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, 0, 1, -1, 0},
  };
  for (const Case& c : cases) {
    NewGame(0, c.type, c.black, c.white);
    player = c.mover;
    game_state = GAME_STATE_TO_PLAY;
    int before[2] = {HolderPieces(0), HolderPieces(1)};
    ReversiTakePieceFromHolder(c.only_local);
    SCOPED_TRACE("game type " + std::to_string(c.type) + " mover " + std::to_string(c.mover));
    if (c.holder < 0) {
      EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
      EXPECT_EQ(HolderPieces(0), before[0]);
      EXPECT_EQ(HolderPieces(1), before[1]);
      continue;
    }
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
    EXPECT_EQ(pre_anim_game_state, (uint32_t)GAME_STATE_TO_PLAY);
    EXPECT_EQ(HolderPieces(c.holder), before[c.holder] - 1);
    EXPECT_EQ(HolderPieces(1 - c.holder), before[1 - c.holder]);
    // Side and colour are checked separately because they can differ: a computer playing black in
    // a Singles game takes its piece from side 1 and flies it as colour 0.
    EXPECT_EQ(anim_ph.side, c.holder);
    EXPECT_EQ(anim_ph.colour, c.mover);
    EXPECT_EQ(anim_ph.kind, c.kind);
  }
}

TEST_F(GameStateTest, AnEmptyHolderLendsThePieceOfTheOther) {
  NewGame(0, GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER);
  // The first 50 entries are holder 0, the one this local player would use. The piece has to come
  // from holder 1, which drops from 30 to 29.
  for (int i = 0; i < 50; i++) holder_slot[i] = -1;
  game_state = GAME_STATE_TO_PLAY;
  ReversiTakePieceFromHolder(1);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
  EXPECT_EQ(HolderPieces(1), 29);
}

// ---- The undo list ----

// The snapshot of a move is written once the turn has changed: it records the
// next mover, also when that colour has no square and must pass.
TEST_F(GameStateTest, TheSnapshotAfterAMoveRecordsTheNextMover) {
  struct Case {
    const char* name;
    bool next_passes;
  } cases[] = {{"opening move", false}, {"the next mover must pass", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls = Calls();
    NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
    if (c.next_passes) {
      // Black on (2, 0) encloses the white piece on (1, 0) with its own on (0, 0). After the flip
      // white has nothing left on the board and so no legal square, yet the turn still goes to
      // white first, and the pass is found in a later step.
      SetBoard({{{0, 0}, 0}, {{1, 0}, 1}});
      calls.script = {{2, 0}};  // takes white's only piece
    }
    ASSERT_TRUE(RunUntil(GAME_STATE_FLIPPING));
    ASSERT_TRUE(RunUntil(GAME_STATE_TURN_PAUSE));
    ASSERT_EQ(moves_played, 1u);
    ASSERT_EQ(player, 1);
    EXPECT_EQ(CanMove(1), !c.next_passes);
    // Snapshots are indexed by the number of moves played, so the first move is in entry 1. It is
    // read in the first turn pause after the flips, before the pass check could change the player
    // again.
    const _UndoState& u = undo_states[1];
    EXPECT_EQ(u.player, 1);
    EXPECT_EQ(u.moves_played, 1u);
    EXPECT_EQ(memcmp(u.board, board_slot, sizeof u.board), 0);
    EXPECT_EQ(u.last_move.x, last_move.x);
    EXPECT_EQ(u.last_move.y, last_move.y);
  }
}

// ---- Passes ----

// Black has no legal square; white's only move gives black moves again.
void SetPassPosition() {
  // White on (1, 0) stands at the edge, so the lines from black's two pieces through it leave the
  // board at (1, -1) and (0, -1) and black can enclose nothing. White on (1, 2) turns (1, 1), and
  // black on (2, 1) can then play (0, 1).
  for (int i = 0; i < 100; i++) board_slot[i] = -1;
  board_slot[1 * 10 + 0] = 1;
  board_slot[1 * 10 + 1] = 0;
  board_slot[2 * 10 + 1] = 0;
}

TEST_F(GameStateTest, PassShowsTheMessageOfTheGameType) {
  // Where one local user faces an opponent, the text addresses the user; otherwise it names the
  // player. Games between computers show it for 1000 ms and the rest for 2000. If the next mover
  // is local, its piece is already taken from the holder, so the message returns to the flight;
  // otherwise it returns to GAME_STATE_TO_PLAY.
  struct Case {
    uint32_t type, black, white;
    const char* text;
    uint32_t ms, back_to;
  } cases[] = {
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, "Player 1 Cannot Play", 2000, GAME_STATE_FLYING},
      {GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, "Player 1 Cannot Play", 1000, GAME_STATE_TO_PLAY},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, "Player 1 Cannot Play", 1000,
       GAME_STATE_TO_PLAY},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, "You Cannot Play", 2000, GAME_STATE_TO_PLAY},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, "Computer Cannot Play", 2000, GAME_STATE_FLYING},
      {GAME_TYPE_LADDER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, "Computer Cannot Play", 2000, GAME_STATE_FLYING},
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL, "Your Opponent Cannot Play", 2000,
       GAME_STATE_FLYING},
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_LOCAL, PLAYER_TYPE_NET_OPPONENT, "You Cannot Play", 2000, GAME_STATE_TO_PLAY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game type " + std::to_string(c.type));
    NewGame(0, c.type, c.black, c.white);
    SetPassPosition();
    // A count and a last move that are not the starting values make the effect of the pass
    // visible: the count must stay at 4, while the square (5, 5) must give way to the pass.
    moves_played = 4;
    last_move = {5, 5, 0};
    options.statsbar_last_move = 1;
    TimersStart(0);
    // Gives black exactly 3000 ms on its clock before the pass, so the check further down can show
    // that the pass stops the clock without losing or adding time.
    n3d_current_time += 3000;
    TimersTick();
    PassCheckNext();
    uint32_t now = n3d_current_time;
    Tick(1);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_MESSAGE);
    EXPECT_EQ(player, 1);
    EXPECT_EQ(last_move.x, -1);
    EXPECT_EQ(last_move.y, -1);
    EXPECT_EQ(last_move.pass, 1);
    EXPECT_STREQ(last_move_str, "Pass");  // the status bar's last move
    EXPECT_EQ(moves_played, 4u);
    EXPECT_STREQ(message_str, c.text);
    EXPECT_EQ(message_pos, 0);
    EXPECT_EQ(message_time, now + c.ms);
    EXPECT_EQ(pre_msg_game_state, c.back_to);
    EXPECT_EQ(timer_running[0], 0);
    EXPECT_EQ(timer_game_time[0], 3000u);
    EXPECT_EQ(timer_running[1], 0);
    // One millisecond before the deadline the message must still stand, and at the deadline itself
    // it must be gone. Tick(0) keeps each step on that exact time. The next mover's clock waits
    // for the message to end, so reading time is not charged to it.
    n3d_current_time = now + c.ms - 1;
    Tick(0);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_MESSAGE);
    n3d_current_time = now + c.ms;
    Tick(0);
    EXPECT_EQ(game_state, c.back_to);
    EXPECT_EQ(timer_running[1], 1);  // the new mover's clock
  }
}

TEST_F(GameStateTest, PassMessageLastsItsTimeAcrossAClockWrap) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  SetPassPosition();
  // The message runs for 1000 ms, so its deadline wraps round to 488. Testing whether the time has
  // reached that number directly would be true at once, since 0xFFFFFE00 is far above it; the
  // message must last by the distance between the two.
  n3d_current_time = 0xFFFFFE00u;  // 512 ms before the wrap
  PassCheckNext();
  uint32_t now = n3d_current_time;
  Tick(0);
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_MESSAGE);
  while (n3d_current_time - now < 1000) {
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_MESSAGE) << n3d_current_time - now;
    Tick(50);
  }
  Tick(0);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
}

TEST_F(GameStateTest, GameGoesOnAfterAPassInTheMiddle) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  SetPassPosition();
  moves_played = 10;
  PassCheckNext();
  std::vector<int> movers;  // the colour of each move played
  uint32_t prev = game_state;
  int messages = 0;
  for (int i = 0; i < 40000 && game_state != GAME_STATE_FINISHED; i++) {
    // Read before the tick, so the move is credited to the colour that was to play when the step
    // began. The comparison with prev counts each move and each message once, however many frames
    // its state lasts.
    int8_t mover = player;
    Tick();
    if (game_state == GAME_STATE_FLIPPING && prev != GAME_STATE_FLIPPING) movers.push_back(mover);
    if (game_state == GAME_STATE_MESSAGE && prev != GAME_STATE_MESSAGE) messages++;
    prev = game_state;
  }
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
  ASSERT_GE(movers.size(), 2u);
  EXPECT_EQ(movers[0], 1);  // white plays after black's pass
  EXPECT_EQ(movers[1], 0);  // and black plays again
  EXPECT_GE(messages, 1);
  EXPECT_EQ(board_slot[1 * 10 + 2], 1);  // white's only move
  EXPECT_FALSE(CanMove(0));
  EXPECT_FALSE(CanMove(1));
  EXPECT_EQ(calls.league, 1);
}

// Across a whole game with passes, snapshot k is the position after move k:
// passes take no entry, and each records the colour to move next, the passer
// included.
TEST_F(GameStateTest, TheUndoListHoldsOneSnapshotPerMoveAcrossPasses) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  SetPassPosition();
  moves_played = 10;
  PassCheckNext();
  std::vector<int> movers;
  std::vector<_PlayMove> moves;
  int passes = 0;
  uint32_t prev = game_state;
  for (int i = 0; i < 40000 && game_state != GAME_STATE_FINISHED; i++) {
    int8_t mover = player;
    Tick();
    if (game_state == GAME_STATE_FLIPPING && prev != GAME_STATE_FLIPPING) {
      movers.push_back(mover);
      // The move is copied on the frame it is made, because last_move is overwritten by the
      // following move or pass and would no longer match its snapshot at the end of the game.
      moves.push_back(last_move);
    }
    if (game_state == GAME_STATE_MESSAGE && prev != GAME_STATE_MESSAGE) passes++;
    prev = game_state;
  }
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
  ASSERT_GE(passes, 1);
  // Ties the list to the count: the game was set to 10 moves, so each entry into the flipping
  // state adds one and the passes add none. The snapshots to compare therefore begin at entry 11.
  ASSERT_EQ(moves_played, 10 + movers.size());
  for (size_t i = 0; i < movers.size(); i++) {
    const _UndoState& u = undo_states[11 + i];
    SCOPED_TRACE("move " + std::to_string(11 + i));
    EXPECT_EQ(u.moves_played, 11 + i);
    // The next mover is the opposite colour even where that colour then had to pass, since the
    // snapshot is written before the pass check runs.
    EXPECT_EQ(u.player, 1 - movers[i]);
    EXPECT_EQ(u.last_move.x, moves[i].x);
    EXPECT_EQ(u.last_move.y, moves[i].y);
    EXPECT_EQ(u.board[moves[i].x * 10 + moves[i].y], movers[i]);
  }
  EXPECT_EQ(memcmp(undo_states[moves_played].board, board_slot, sizeof board_slot), 0);
}

TEST_F(GameStateTest, BothSidesPassingEndsTheGameAtOnce) {
  // Black has a single piece in the far corner, with no opposing piece next to it, so neither side
  // can enclose anything. One piece each is a draw; two white against one black is a win for
  // white, and for black when calc_anti is set.
  struct Case {
    uint8_t anti;
    std::vector<std::pair<int, int>> white;
    int winner;
  } cases[] = {
      {0, {{0, 0}}, 2},
      {0, {{0, 0}, {0, 1}}, 1},
      {1, {{0, 0}, {0, 1}}, 0},
  };
  for (const Case& c : cases) {
    NewGame(0, GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER);
    // Set after NewGame, so that the row's value holds whatever the board type gave it.
    calc_anti = c.anti;
    for (int i = 0; i < 100; i++) board_slot[i] = -1;
    board_slot[7 * 10 + 7] = 0;
    for (auto& w : c.white) board_slot[w.first * 10 + w.second] = 1;
    TimersStart(0);
    PassCheckNext();
    uint32_t now = n3d_current_time;
    // One step is enough: it passes for black, finds that white cannot move either and ends the
    // game without showing a message. A message state here would mean that the second pass was
    // checked too late.
    Tick(20);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
    EXPECT_EQ(winner, c.winner);
    EXPECT_EQ(game_over, 1);
    EXPECT_EQ(game_over_time, now + 10000);
    EXPECT_EQ(game_over_throb, 0.0f + 0.0f);
    EXPECT_EQ(timer_running[0] + timer_running[1], 0);
    EXPECT_EQ(last_move.pass, 1);
  }
}

TEST_F(GameStateTest, ComputerWithoutALegalSquarePassesAndWritesNothing) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  SetPassPosition();
  calls.script = {{-1, -1}};  // the engine's pass answer
  // Going straight to GAME_STATE_TO_PLAY skips the pass check that normally comes first, so the
  // engine is asked although black has no square. The first log line is the refused answer, the
  // second the failed search for a replacement. The machine then goes back to the pause, where the
  // pass check sorts it out.
  game_state = GAME_STATE_TO_PLAY;
  int8_t before[100];
  for (int i = 0; i < 100; i++) before[i] = board_slot[i];
  LogCapture log;
  Tick();  // to play -> thinking
  Tick();  // the answer
  EXPECT_TRUE(log.Has("ReversiTick", "Computer made bad mode"));
  EXPECT_TRUE(log.Has("ReversiTick", "Could not get good computer move"));
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
  for (int i = 0; i < 100; i++) EXPECT_EQ(board_slot[i], before[i]) << i;
  Tick();  // the pass check: black passes, white plays next
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_MESSAGE);
  EXPECT_EQ(player, 1);
  EXPECT_EQ(last_move.pass, 1);
}

TEST_F(GameStateTest, StoredComputerMoveOffTheBoardIsNeverWritten) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  SetPassPosition();
  // A move of -1, -1 would index entry -11 of the board. The state is entered directly, as after
  // loading a game, so the check made when an answer arrives has not run and the playing step has
  // to refuse the move by itself.
  calc_move_x = -1;
  calc_move_y = -1;
  game_state = GAME_STATE_COMPUTER_MOVE;
  Tick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(CountColour(0) + CountColour(1), 3);
}

TEST_F(GameStateTest, BadComputerAnswerIsReplacedByTheFirstLegalSquare) {
  NewGame(0, GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  // The square holds one of black's own starting pieces, so a change there would show that the bad
  // answer was written.
  calls.script = {{3, 3}};  // occupied
  LogCapture log;
  ASSERT_TRUE(RunUntil(GAME_STATE_FLIPPING));
  EXPECT_TRUE(log.Has("ReversiTick", "Computer made bad mode"));
  EXPECT_EQ(board_slot[3 * 10 + 3], 0);
  EXPECT_EQ(board_slot[2 * 10 + 4], 0);  // scan order: column outer, row inner
  EXPECT_EQ(last_move.x, 2);
  EXPECT_EQ(last_move.y, 4);
}

// ---- Game over ----

TEST_F(GameStateTest, GameOverTextThrobsForTenSeconds) {
  NewGame(0, GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER);
  // One piece each and no legal square for either side: the game ends on the next step as a draw.
  SetBoard({{{0, 0}, 1}, {{7, 7}, 0}});
  game_state = GAME_STATE_TURN_PAUSE;
  n3d_per_second = 0.1f;
  Tick(100);
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
  // Both start outside the range the throb moves in, so the first sample replaces them.
  float top = 0, bottom = 2;
  bool turned = false;
  while (game_state == GAME_STATE_GAME_OVER) {
    float before = game_over_throb;
    Tick(100);
    if (game_state != GAME_STATE_GAME_OVER) break;
    if (!turned) {
      // With a frame time of 0.1 s the first rise goes at 0.3 a second, and after the turn the
      // text moves at 0.05 a second. From 0 in steps of 0.03 it first passes 1.0 at 1.02, on the
      // 34th step, which is why the highest value is expected between 1.0 and 1.04. The turning
      // step itself is still measured at the fast rate, because turned is set after the check.
      EXPECT_NEAR(game_over_throb - before, 0.03f, 1e-4f);
      if (game_over_throb_dir < 0) turned = true;
    } else {
      EXPECT_NEAR(std::abs(game_over_throb - before), 0.005f, 1e-4f);
      EXPECT_EQ(game_over_throb_mult, 0.05f);
    }
    if (game_over_throb > top) top = game_over_throb;
    if (turned && game_over_throb < bottom) bottom = game_over_throb;
  }
  EXPECT_TRUE(turned);
  EXPECT_LT(top, 1.04f);
  EXPECT_GT(top, 1.0f);
  EXPECT_LT(bottom, 0.9f);
  EXPECT_GT(bottom, 0.89f);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
  EXPECT_EQ(calls.screens, 1);  // handed over: the draw counts for neither panel
  EXPECT_EQ(Victories(), 0);
}

TEST_F(GameStateTest, EscapeEndsTheThrobOnTheNextStep) {
  NewGame(0, GAME_TYPE_LADDER, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER);
  SetBoard({{{0, 0}, 1}, {{7, 7}, 0}});
  game_state = GAME_STATE_TURN_PAUSE;
  Tick();
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
  Tick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
  // The deadline is the only thing that keeps the text up, so moving it to the present ends the
  // wait on the next step, long before the ten seconds are over. The result must still be handed
  // over as usual.
  game_over_time = n3d_current_time;
  Tick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
  EXPECT_EQ(calls.ladder, 1);
}

TEST_F(GameStateTest, ResultGoesToTheOwnerOfTheGame) {
  // The owner is the league, the ladder, the players screen or the network code, and each row
  // names one of them. A league game between computers has no throb: it finishes on the step right
  // after the one that ended it.
  struct Case {
    uint32_t type, black, white;
    int league, ladder, players, mp;
    uint32_t throb;
  } cases[] = {
      {GAME_TYPE_LADDER, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 0, 1, 0, 0, 10000},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 0, 0, 1, 0, 10000},
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, 0, 0, 1, 0, 10000},
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_LOCAL, PLAYER_TYPE_NET_OPPONENT, 0, 0, 0, 1, 10000},
      {GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, 0, 0, 1, 0, 10000},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, 1, 0, 0, 0, 0},
      {GAME_TYPE_LEAGUE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 1, 0, 0, 0, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game type " + std::to_string(c.type));
    calls = Calls();
    NewGame(0, c.type, c.black, c.white);
    options.demo.demo_rotate_view = 1;
    options.demo.demo_camera = 3;
    options.current_camera = 11;
    // White leads two to one, so there is a winner for the set-up blocks to count, and the uneven
    // numbers show whether black and white reach the network callback in the right order.
    SetBoard({{{0, 0}, 1}, {{0, 1}, 1}, {{7, 7}, 0}});
    game_state = GAME_STATE_TURN_PAUSE;
    Tick(0);
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
    uint32_t end = n3d_current_time + c.throb;
    if (c.throb) {
      n3d_current_time = end - 1;
      Tick(0);
      EXPECT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
    }
    n3d_current_time = end;
    Tick(0);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
    EXPECT_EQ(calls.league, c.league);
    EXPECT_EQ(calls.ladder, c.ladder);
    EXPECT_EQ(Victories(), c.players);
    EXPECT_EQ(options.current_camera, c.type == GAME_TYPE_DEMO ? 3 : 11);  // only a demo leaves the rotating camera
    EXPECT_EQ(calls.screens, c.players);
    EXPECT_EQ(calls.mp_over, c.mp);
    if (c.mp) {
      EXPECT_EQ(calls.mp_black, 1);
      EXPECT_EQ(calls.mp_white, 2);
    }
    // A further step in the finished state must not hand the result over again. Screens are left
    // out of the sum because a set-up game both counts a win and shows the screen, which would
    // make it 2.
    Tick(0);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);  // finished: nothing more happens
    EXPECT_EQ(calls.league + calls.ladder + Victories() + calls.mp_over, 1);
  }
}

// With the upward table empty every game still ends on its own: the result
// stays with the game (the set-up block counts a Singles win), and a network
// move or cursor that cannot be sent is logged while the move is kept.
TEST_F(GameStateTest, AnEmptyUpwardTableLeavesEveryGameToEndOnItsOwn) {
  ReversiSetGameCalls(nullptr);
  for (uint32_t type : {GAME_TYPE_LADDER, GAME_TYPE_SINGLE, GAME_TYPE_NETWORK, GAME_TYPE_LEAGUE}) {
    SCOPED_TRACE("game type " + std::to_string(type));
    NewGame(0, type, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER);
    SetBoard({{{0, 0}, 1}, {{0, 1}, 1}, {{7, 7}, 0}});
    game_state = GAME_STATE_TURN_PAUSE;
    Tick(0);
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
    n3d_current_time += 10000;
    Tick(0);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FINISHED);
    EXPECT_EQ(Victories(), type == GAME_TYPE_SINGLE ? 1 : 0);
  }
  // The recorders are not installed in this test, so a count above zero could only come from a
  // table entry that survived the null. The calls are not cleared between the types, so this one
  // check covers all four games.
  EXPECT_EQ(calls.league + calls.ladder + calls.screens + calls.mp_over + calls.lost, 0);

  NewGame(0, GAME_TYPE_NETWORK, PLAYER_TYPE_NET_LOCAL, PLAYER_TYPE_NET_OPPONENT);
  game_state = GAME_STATE_TO_PLAY;
  ReversiSendCursorPos();
  EXPECT_EQ(mp_cursor_send_time, n3d_current_time);
  int x = -1, y = -1;
  ASSERT_TRUE(FirstLegal(&x, &y));
  LogCapture log;
  EXPECT_EQ(ReversiHumanMoved(x, y), 1);
  EXPECT_TRUE(log.Has("ReversiHumanMoved", "Could not send message"));
  EXPECT_EQ(board_slot[x * 10 + y], 0);
}

TEST_F(GameStateTest, GameOverMusicFollowsTheWinner) {
  struct Case {
    uint32_t type, black, white;
    uint8_t option, anti;
    const char* file;  // null: none
  } cases[] = {
      {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 1, 0,
       "GameOverLose.mid"},  // white, the computer, wins
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 1, 0, "GameOverWin.mid"},  // white, the user, wins
      {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 1, 1,
       "GameOverWin.mid"},  // Anti-Reversi: black, the user, wins
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, 1, 0,
       "GameOverWin.mid"},  // two players: always a local winner
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_LOCAL, PLAYER_TYPE_NET_OPPONENT, 1, 0,
       "GameOverLose.mid"},  // the network opponent wins
      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL, 1, 0, "GameOverWin.mid"},
      {GAME_TYPE_LADDER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 1, 0, "GameOverWin.mid"},
      {GAME_TYPE_LEAGUE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 1, 0, "GameOverLose.mid"},
      {GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, 1, 0, nullptr},
      {GAME_TYPE_LEAGUE_COMPUTER, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER, 1, 0, nullptr},
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 0, 0, nullptr},  // music option off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game type " + std::to_string(c.type));
    calls = Calls();
    NewGame(0, c.type, c.black, c.white);
    calc_anti = c.anti;
    options.music_game_over = c.option;
    // White wins two to one in each row except the one with anti set, where black does. Which side
    // the local user plays therefore decides between the winning and the losing tune.
    SetBoard({{{0, 0}, 1}, {{0, 1}, 1}, {{7, 7}, 0}});
    game_state = GAME_STATE_TURN_PAUSE;
    Tick(0);
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
    if (c.file) {
      ASSERT_EQ(calls.midi.size(), 1u);
      EXPECT_EQ(calls.midi[0], c.file);
    } else {
      EXPECT_TRUE(calls.midi.empty());
    }
  }
}

TEST_F(GameStateTest, DrawPlaysNoMusic) {
  // The music option is on and a local player takes part, so it is the draw alone that keeps the
  // tune away.
  NewGame(0, GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL);
  SetBoard({{{0, 0}, 1}, {{7, 7}, 0}});
  game_state = GAME_STATE_TURN_PAUSE;
  Tick(0);
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
  EXPECT_EQ(winner, 2);
  EXPECT_TRUE(calls.midi.empty());
}

TEST_F(GameStateTest, RunningDemoWaitsTenSecondsThenStops) {
  NewGame(0, GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
  calls.demo = 1;
  SetBoard({{{0, 0}, 1}, {{0, 1}, 1}, {{7, 7}, 0}});
  // White's clock is started here to see what the wait does to a running clock. The 500 ms that
  // pass before the step are not yet in the total when the wait begins; the next step adds them
  // together with its own 9999.
  TimersStart(1);
  PassCheckNext();
  n3d_current_time += 500;
  uint32_t now = n3d_current_time;
  Tick(0);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_DEMO_WAIT);
  EXPECT_EQ(pre_demo_wait_game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
  // This field holds the start of the wait, whereas game_over_time holds the end of its wait.
  EXPECT_EQ(demo_wait_time, now);
  EXPECT_EQ(game_over, 0);
  EXPECT_TRUE(calls.midi.empty());
  // The clocks are not stopped, and not ticked on the step that entered the wait.
  EXPECT_EQ(timer_running[1], 1);
  EXPECT_EQ(timer_game_time[1], 0u);
  n3d_current_time = now + 9999;
  Tick(0);
  EXPECT_EQ(calls.demo_stops, 0);
  EXPECT_EQ(timer_game_time[1], 500u + 9999u);
  n3d_current_time = now + 10000;
  Tick(0);
  EXPECT_EQ(calls.demo_stops, 1);
  EXPECT_EQ(calls.demo_sooner, 1);
  // Entering the wait saved the state it interrupted; this puts it back, so the game can go on
  // from the turn pause once the demo is over.
  ReversiRestoreGameStateAfterDemoWait();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TURN_PAUSE);
}

TEST_F(GameStateTest, GameOverAndDemoWaitsRunTheirFullLengthAcrossAClockWrap) {
  struct Case {
    char demo;
    uint32_t state, length;
  } cases[] = {
      {0, GAME_STATE_GAME_OVER, 10000},
      {1, GAME_STATE_DEMO_WAIT, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("demo " + std::to_string(c.demo));
    calls = Calls();
    NewGame(0, GAME_TYPE_DEMO, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_COMPUTER);
    calls.demo = c.demo;
    SetBoard({{{0, 0}, 1}, {{0, 1}, 1}, {{7, 7}, 0}});
    // Each wait lasts 10000 ms and so ends 5904 ms after the wrap. The loop walks through it in
    // steps of 100 ms, since a wrong comparison could end the wait either before or just after the
    // wrap.
    n3d_current_time = 0xFFFFF000u;  // 4096 ms before the wrap
    PassCheckNext();
    uint32_t start = n3d_current_time;
    Tick(0);
    ASSERT_EQ(game_state, c.state);
    while (n3d_current_time - start < c.length - 100) {
      Tick(100);
      ASSERT_EQ(game_state, c.state) << "ended " << n3d_current_time - start << " ms after the start";
    }
    n3d_current_time = start + c.length - 1;
    Tick(0);
    EXPECT_EQ(Victories() + calls.demo_stops, 0);
    n3d_current_time = start + c.length;
    Tick(0);
    // A game over ends by counting a win and a demo wait by stopping the demo. The sum must be 1
    // in both cases, so the same check serves both rows.
    EXPECT_EQ(Victories() + calls.demo_stops, 1);
  }
}

// ---- The network opponent ----

TEST_F(GameStateTest, HostileNetworkMovesAreRefused) {
  // The squares fail in different ways: (0, 0) is empty but encloses nothing, and (3, 3) and (4,
  // 4) are occupied. (12, -3) and (-1, -1) would index 117 and -11, outside the table of 100. (8,
  // 0) gives 80, inside the table but off an 8 x 8 board, so checking the index alone would not
  // catch it.
  struct Case {
    int x, y;
  } cases[] = {{0, 0}, {3, 3}, {4, 4}, {12, -3}, {-1, -1}, {8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    calls = Calls();
    NewGame(0, GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL);
    Tick();  // new -> to play: the opponent is not local, no flight
    Tick();  // to play -> waiting for the network move
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_AWAIT_NET_MOVE);
    // Copies of the board and of both holders, to show that a refused move neither changes a
    // square nor takes a piece for a flight.
    int8_t board[100], holders[100];
    for (int i = 0; i < 100; i++) {
      board[i] = board_slot[i];
      holders[i] = holder_slot[i];
    }
    mp_opp_move_x = (int8_t)c.x;
    mp_opp_move_y = (int8_t)c.y;
    mp_got_move_from_opponent = 1;
    LogCapture log;
    Tick();
    EXPECT_TRUE(log.Has("ReversiTick", "MP Opponent made bad mode"));
    EXPECT_EQ(calls.lost, 1);
    EXPECT_EQ(mp_got_move_from_opponent, 0);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_AWAIT_NET_MOVE);
    EXPECT_EQ(moves_played, 0u);
    for (int i = 0; i < 100; i++) {
      EXPECT_EQ(board_slot[i], board[i]) << i;
      EXPECT_EQ(holder_slot[i], holders[i]) << i;
    }
    // The flag has been cleared, so the refused move is not picked up again in later steps, and
    // the machine goes on waiting without playing it.
    for (int i = 0; i < 5; i++) Tick();
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_AWAIT_NET_MOVE);
    EXPECT_EQ(moves_played, 0u);
  }
}

TEST_F(GameStateTest, NetworkMoveFliesAndIsPlayedInTheSameFrameAsItLands) {
  NewGame(0, GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL);
  Tick();
  Tick();
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_AWAIT_NET_MOVE);
  Tick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_AWAIT_NET_MOVE);  // nothing arrived
  // Black on (4, 2) encloses the white piece on (4, 3) with its own on (4, 4), so the rules accept
  // the move and one piece turns.
  mp_opp_move_x = 4;
  mp_opp_move_y = 2;
  // Any position other than the parked 10000 will do; it shows that playing the move resets the
  // opponent's cursor.
  mp_opp_cursor_pos_x = 1.5f;
  mp_got_move_from_opponent = 1;
  Tick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
  EXPECT_EQ(pre_anim_game_state, (uint32_t)GAME_STATE_NET_MOVE);
  EXPECT_EQ(mp_got_move_from_opponent, 0);
  Tick();  // the flight lands: flying -> the network move -> played, all in one step
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
  EXPECT_EQ(board_slot[4 * 10 + 2], 0);
  EXPECT_EQ(mp_opp_cursor_pos_x, 10000.0f);
  EXPECT_EQ(mp_opp_cursor_pos_y, 10000.0f);
  EXPECT_EQ(moves_played, 1u);
  TickThroughFlips();
  EXPECT_EQ(board_slot[4 * 10 + 3], 0);  // flipped
  EXPECT_EQ(player, 1);
  EXPECT_EQ(calls.lost, 0);
}

// A restored game in GAME_STATE_NET_MOVE checks its stored move again; a refused
// one ends the network game as lost, as while awaiting the move, so that neither
// side waits for ever.
TEST_F(GameStateTest, StoredNetworkMoveThatTheRulesRefuseIsNotPlayed) {
  NewGame(0, GAME_TYPE_NETWORK, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL);
  mp_opp_move_x = 3;
  mp_opp_move_y = 3;
  // Starting in this state skips the check made when a move arrives from the peer, so the refusal
  // must come from the playing step.
  game_state = GAME_STATE_NET_MOVE;
  LogCapture log;
  Tick();
  EXPECT_TRUE(log.HasText("MP Opponent made bad mode"));
  EXPECT_EQ(calls.lost, 1);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_AWAIT_NET_MOVE);
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(board_slot[3 * 10 + 3], 0);
}

// ---- Other steps ----

TEST_F(GameStateTest, ViewingTheBoardStopsEverythingEvenTheClocks) {
  viewing_board = 1;
  for (int i = 0; i < 10; i++) Tick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_NEW);
  EXPECT_EQ(timer_running[0], 0);
  viewing_board = 0;
  Tick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  TimersStart(1);
  uint32_t total = timer_game_time[1];
  // The clock of white is running and 200 ms go by over ten ticks, yet its total must stay put:
  // viewing returns before the clocks are ticked, not just before the game steps.
  viewing_board = 1;
  for (int i = 0; i < 10; i++) Tick();
  EXPECT_EQ(timer_game_time[1], total);
}

TEST_F(GameStateTest, UnknownStateIsLoggedAndTheClocksStillTick) {
  TimersStart(0);
  game_state = 42;
  LogCapture log;
  // The first step runs at the moment the clock started and adds nothing; the second runs 500 ms
  // later. The total is therefore 500 and not 1000, since the time after the last tick has not
  // been counted yet.
  Tick(500);
  Tick(500);
  EXPECT_TRUE(log.Has("ReversiTick", "Unknown game state 42"));
  EXPECT_EQ(game_state, 42u);
  EXPECT_EQ(timer_game_time[0], 500u);
}

TEST_F(GameStateTest, PlayerTimerStartsOnlyWhileAMoverWaits) {
  struct Case {
    uint32_t state;
    uint8_t running;
  } cases[] = {
      {GAME_STATE_TO_PLAY, 1},
      {GAME_STATE_AWAIT_NET_MOVE, 1},
      {GAME_STATE_THINKING, 0},
      {GAME_STATE_FLIPPING, 0},
      {GAME_STATE_GAME_OVER, 0},
  };
  for (const Case& c : cases) {
    // Without this the clock started by an earlier row would still be running, and the rows that
    // expect it to stand still would fail.
    TimersReset(-1);
    game_state = c.state;
    player = 1;
    ReversiStartPlayerTimer();
    EXPECT_EQ(timer_running[1], c.running) << c.state;
  }
}

}  // namespace
