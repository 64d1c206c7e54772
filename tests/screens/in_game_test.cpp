// The in-game menu headless: when Undo is offered, what it takes back by the
// game type, a move whose flips are still turning (also with a frame time of
// 0), the computer's search, flight and clock stopped, repeated Undo over a
// pass, and Escape resuming play.
#include "core/com_frame_clock.h"
#include "engine/calc.h"
#include "game/game_input.h"
#include "game/reversi_clock.h"
#include "game/reversi_flights.h"
#include "game/reversi_flips.h"
#include "game/reversi_moves.h"
#include "screens/in_game.h"
#include "tests/game/game_helpers.h"
#include "tests/screens/players_screen_fixture.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

int searches_stopped = 0;

class InGameMenu : public PlayersScreenTest {
 protected:
  void SetUp() override {
    PlayersScreenTest::SetUp();
    static _ReversiGameSeams engine;
    engine = TestScriptedEngineSeams();
    engine.calc_close_thread = [] { searches_stopped++; };
    ReversiSetGameSeams(&engine);
    searches_stopped = 0;
    TestNewSingleGame();
    CreateInGameMuiBoxes();
  }
  // The game of a type with its players (0 local, 1 computer), n moves in.
  void Game(uint32_t type, uint32_t type0, uint32_t type1, int n) {
    TestNewSingleGame();
    game_type = type;
    player_type[0] = type0;
    player_type[1] = type1;
    for (int i = 0; i < n; i++) ASSERT_EQ(TestPlayFirstLegal(), 1);
    game_state = GAME_STATE_TO_PLAY;
    MenusOn();
    CreateInGameMuiBoxes();
    InGameStartingCB();
  }
  static void ExpectPosition(int k) {
    EXPECT_EQ(moves_played, (uint32_t)k);
    EXPECT_EQ(memcmp(board_slot, undo_states[k].board, sizeof board_slot), 0);
    EXPECT_EQ(player, undo_states[k].player);
  }
};

TEST_F(InGameMenu, UndoIsOfferedByTheGameTypesRule) {
  constexpr uint32_t L = PLAYER_TYPE_LOCAL, C = PLAYER_TYPE_COMPUTER;
  struct Case {
    uint32_t type, type0, type1;
    int moves;
    bool active;
  } cases[] = {
      {GAME_TYPE_SINGLE, L, C, 0, false},      {GAME_TYPE_SINGLE, L, C, 1, true},
      {GAME_TYPE_SINGLE, C, L, 1, false},      {GAME_TYPE_SINGLE, C, L, 2, true},
      {GAME_TYPE_TWO_PLAYERS, L, L, 0, false}, {GAME_TYPE_TWO_PLAYERS, L, L, 1, true},
      {GAME_TYPE_LADDER, L, C, 4, false},      {GAME_TYPE_NETWORK, PLAYER_TYPE_NET_LOCAL, PLAYER_TYPE_NET_OPPONENT, 4, false},
      {GAME_TYPE_DEMO, C, C, 4, false},        {GAME_TYPE_LEAGUE, L, C, 4, false},
      {GAME_TYPE_LEAGUE_COMPUTER, C, C, 4, false},
  };
  for (const Case& c : cases) {
    Game(c.type, c.type0, c.type1, c.moves);
    EXPECT_EQ(MuiGetActiveState(muiInGameUndo) != 0, c.active) << c.type << " " << c.type0 << " " << c.moves;
  }
  EXPECT_STREQ(mouse_box[muiInGameUndo].text[0], "Undo");
  EXPECT_STREQ(mouse_box[muiInGameMainMenu].text[0], "Menus");
  EXPECT_STREQ(mouse_box[muiInGameResume].text[0], "Resume Game");
  EXPECT_EQ(mouse_box[muiInGameResume].is_escape, 1);
}

TEST_F(InGameMenu, UndoTakesBackByTheGameTypesRule) {
  constexpr uint32_t L = PLAYER_TYPE_LOCAL, C = PLAYER_TYPE_COMPUTER;
  struct Case {
    const char* what;
    uint32_t type, type0, type1;
    int moves;
    uint32_t state;  // the state in which the menu opened
    int undos;
    int back_to;  // -1: a new game
  } cases[] = {
      {"user black, the computer thinks", GAME_TYPE_SINGLE, L, C, 1, GAME_STATE_THINKING, 1, 0},
      {"user white, after the user's reply", GAME_TYPE_SINGLE, C, L, 2, GAME_STATE_THINKING, 1, 1},
      {"user black, the user to move", GAME_TYPE_SINGLE, L, C, 4, GAME_STATE_TO_PLAY, 1, 2},
      {"user white, one computer move only", GAME_TYPE_SINGLE, C, L, 1, GAME_STATE_TO_PLAY, 1, -1},
      {"two players, three moves", GAME_TYPE_TWO_PLAYERS, L, L, 3, GAME_STATE_TO_PLAY, 1, 2},
      {"two players, three moves, twice", GAME_TYPE_TWO_PLAYERS, L, L, 3, GAME_STATE_TO_PLAY, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game(c.type, c.type0, c.type1, c.moves);
    game_state = c.state;
    for (int i = 0; i < c.undos; i++) {
      MenusOn();
      InGameUndoCB(0);
    }
    EXPECT_EQ(MuiIsOn(), 0) << "play resumed";
    if (c.back_to < 0) {
      EXPECT_EQ(game_state, (uint32_t)GAME_STATE_NEW);
      EXPECT_EQ(moves_played, 0u);
      EXPECT_EQ(player, 0);
    } else {
      ExpectPosition(c.back_to);
      // The mover's piece rises from its holder and the mover's clock runs, as
      // every turn begins.
      EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
      EXPECT_EQ(pre_anim_game_state, (uint32_t)GAME_STATE_TO_PLAY);
      EXPECT_EQ(timer_running[player], 1);
    }
    // The local player is to move again.
    EXPECT_TRUE(ReversiIsLocalPlayer(player) || c.back_to < 0);
  }
}

// A move's flips still turning when Undo is pressed end at once, even when the
// frame took no time, and the move is then taken back.
TEST_F(InGameMenu, UndoFinishesTheFlipsOfTheMoveFirstWithAFrameTimeOfZero) {
  Game(GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, 2);
  n3d_per_second = 0;
  int x = -1, y = -1;
  for (int i = 0; i < BOARD_SIZE && x < 0; i++)
    for (int j = 0; j < BOARD_SIZE && x < 0; j++)
      if (ReversiCheckIfValidMove(i, j)) x = i, y = j;
  ASSERT_EQ(ReversiHumanMoved(x, y), 1);
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
  InGameUndoCB(0);
  // The third move was recorded when its flips ended, then taken back.
  EXPECT_EQ(undo_states[3].moves_played, 3u);
  EXPECT_NE(undo_states[3].board[x * 10 + y], SQUARE_EMPTY);
  ExpectPosition(2);
  EXPECT_EQ(board_slot[x * 10 + y], SQUARE_EMPTY);
  EXPECT_EQ(flip.turning, 0);
  // Only the clock of the player to move again runs, not that of the turn the
  // ended flips began.
  EXPECT_EQ(timer_running[player], 1);
  EXPECT_EQ(timer_running[1 - player], 0);
  n3d_per_second = 0.1f;
}

// Undo while the computer thinks or its piece flies: the search stops and the
// flight goes before the position comes back, and no late answer is played.
TEST_F(InGameMenu, UndoStopsTheComputersSearchAndFlight) {
  Game(GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 1);
  ReversiTick();
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_THINKING);
  ReversiTick();  // the answer is in: its piece flies
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_FLYING);
  ASSERT_EQ(anim_ph.kind, ANIM_KIND_COMPUTER);
  InGameUndoCB(0);
  EXPECT_GE(searches_stopped, 1);
  EXPECT_FALSE(anim_state && anim_ph.kind == ANIM_KIND_COMPUTER);
  EXPECT_EQ(calc_finished, 0);
  ExpectPosition(0);
  for (int i = 0; i < 200; i++) {
    n3d_current_time += 16;
    ReversiTick();
  }
  ExpectPosition(0);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
}

// Exact games from a position built here, with a pass in them; Undo is pressed
// again and again, each time once the local player is to move with a legal
// square. Each press takes the game back to the latest position in which a
// move was chosen (Singles: by the user), never to one where the chooser had to
// pass, so each press goes further back until the start.
TEST_F(InGameMenu, RepeatedUndoOverAPassGoesBackToEachChoiceOfTheMove) {
  constexpr uint32_t L = PLAYER_TYPE_LOCAL, C = PLAYER_TYPE_COMPUTER;
  struct Back {
    uint32_t moves;  // the position after that many moves of the game played
    int8_t chooser;  // to move there, after any pass
  };
  struct Case {
    const char* what;
    uint32_t type, type1;
    std::vector<std::pair<int, int8_t>> squares;  // index column x 10 + row, colour
    uint32_t moves;                               // played before the first Undo
    std::vector<Back> backs;                      // after each Undo, until none is offered
  } cases[] = {
      // The user (black) moves, the computer replies, twice; the user must pass
      // after 4 moves and the computer moves again.
      {"singles, the user passed", GAME_TYPE_SINGLE, C, {{1, 0}, {12, 1}, {21, 1}, {32, 0}}, 5, {{2, 0}, {0, 0}}},
      // The computer must pass after the user's first move; the user moves
      // again, then the computer.
      {"singles, the computer passed",
       GAME_TYPE_SINGLE,
       C,
       {{0, 0}, {11, 1}, {22, 0}, {31, 1}, {33, 1}},
       3,
       {{1, 0}, {0, 0}}},
      // Black, white, then black must pass after 2 moves and white moves again.
      {"two players, black passed",
       GAME_TYPE_TWO_PLAYERS,
       L,
       {{1, 0}, {20, 0}, {21, 1}, {30, 1}},
       3,
       {{2, 1}, {1, 1}, {0, 0}}},
  };
  n3d_per_second = 0.016f;
  // Plays on until the local player is to move with a legal square after the
  // given number of moves; the local players play their first legal square.
  auto play_to = [](uint32_t moves) {
    for (int i = 0; i < 5000; i++) {
      if (game_state == GAME_STATE_TO_PLAY && ReversiIsLocalPlayer(player) && ReversiCanMove()) {
        if (moves_played >= moves) return true;
        bool moved = false;
        for (int x = 0; x < BOARD_SIZE && !moved; x++)
          for (int y = 0; y < BOARD_SIZE && !moved; y++) moved = ReversiHumanMoved(x, y) == 1;
      }
      n3d_current_time += 16;
      ReversiTick();
    }
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game(c.type, L, c.type1, 0);
    for (int8_t& s : board_slot) s = SQUARE_EMPTY;
    for (auto [square, colour] : c.squares) board_slot[square] = colour;
    ReversiAddMoveToUndoList();
    game_in_progress = 1;
    ReversiBeginTurnNext();
    ASSERT_TRUE(play_to(c.moves));
    ASSERT_EQ(moves_played, c.moves);
    std::vector<_UndoState> played(undo_states, undo_states + c.moves + 1);
    for (const Back& b : c.backs) {
      SCOPED_TRACE(b.moves);
      if (!InGameUndoPossible()) {
        ADD_FAILURE() << "Undo not offered";
        break;
      }
      MenusOn();
      InGameUndoCB(0);
      EXPECT_EQ(MuiIsOn(), 0) << "play resumed";
      // At once and once play has gone on to the local player's turn.
      for (int pass = 0; pass < 2; pass++) {
        EXPECT_EQ(moves_played, b.moves);
        EXPECT_EQ(memcmp(board_slot, played[b.moves].board, sizeof board_slot), 0);
        EXPECT_EQ(player, b.chooser);
        if (pass == 0) {
          EXPECT_TRUE(play_to(0));
        }
      }
    }
    EXPECT_EQ(InGameUndoPossible(), 0) << "back at the start";
  }
}

TEST_F(InGameMenu, EscapeResumesTheGame) {
  Game(GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 2);
  ASSERT_EQ(MuiIsOn(), 1);
  MuiKeyDown(27);
  EXPECT_EQ(MuiIsOn(), 0);
  EXPECT_EQ(moves_played, 2u);
}

// Menus leaves play for the set-up screen of the game type, as Escape does.
TEST_F(InGameMenu, MenusOpensTheSetUpScreenOfTheGameType) {
  static std::vector<int> opened;
  opened.clear();
  static const _GameInputCalls input = {.start_screen = [](int screen) { opened.push_back(screen); }};
  GameSetInputCalls(&input);
  Game(GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 2);
  InGameMainMenuCB(0);
  EXPECT_EQ(opened, std::vector<int>{GAME_SCREEN_PLAYERS});
  EXPECT_EQ(moves_played, 2u);
  GameSetInputCalls(nullptr);
}

}  // namespace
