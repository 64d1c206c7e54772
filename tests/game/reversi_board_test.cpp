// Board rules: start positions of every board type, captures, legality, counts,
// passes and the winner in Reversi and Anti-Reversi.
#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class ReversiBoardTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    player_type[0] = PLAYER_TYPE_LOCAL;
    player_type[1] = PLAYER_TYPE_COMPUTER;
    snprintf(player_first_name[0], 15, "Ann");
    snprintf(player_first_name[1], 15, "Bob");
    player_last_name[0][0] = player_last_name[1][0] = 0;
    SetBoardType(0);
  }

  void SetBoardType(int t) {
    options.board_type = (int8_t)t;
    MiscCalcBoardType();
  }

  // Lays out rows top to bottom as text: 'B' black, 'W' white, '.' empty;
  // character x of row y is square (x, y).
  void Lay(std::initializer_list<const char*> rows) {
    memset(board_slot, SQUARE_EMPTY, sizeof board_slot);
    int y = 0;
    for (const char* row : rows) {
      for (int x = 0; row[x]; x++) board_slot[x * 10 + y] = row[x] == 'B' ? 0 : row[x] == 'W' ? 1 : -1;
      y++;
    }
  }

  int Legal() {
    int n = 0;
    for (int x = 0; x < BOARD_SIZE; x++)
      for (int y = 0; y < BOARD_SIZE; y++) n += ReversiCheckIfValidMove(x, y);
    return n;
  }

  int HolderPieces(int h) {
    int n = 0;
    for (int i = 0; i < HOLDER_SLOTS; i++) n += holder_slot[h * HOLDER_SLOTS + i] != -1;
    return n;
  }
};

struct StartCase {
  int board_type;
  int size;
  int anti;
  int black, white;      // pieces on the board
  int per_holder;        // pieces left in each holder
  int black_legal;       // legal squares for black at the start
  int white_legal;       // legal squares for white on the same board
};

const StartCase start_cases[] = {
    {0, 8, 0, 2, 2, 30, 4, 4},  {1, 9, 0, 4, 5, 36, 8, 4},  {2, 10, 0, 2, 2, 48, 4, 4},
    {3, 7, 0, 4, 5, 20, 8, 4},  {4, 6, 0, 2, 2, 16, 4, 4},  {5, 8, 1, 2, 2, 30, 4, 4},
    {6, 9, 1, 4, 5, 36, 8, 4},  {7, 10, 1, 2, 2, 48, 4, 4}, {8, 7, 1, 4, 5, 20, 8, 4},
    {9, 6, 1, 2, 2, 16, 4, 4},
};

TEST_F(ReversiBoardTest, EveryBoardTypeStartsInItsStartPosition) {
  for (const StartCase& c : start_cases) {
    SCOPED_TRACE(c.board_type);
    SetBoardType(c.board_type);
    EXPECT_EQ(BOARD_SIZE, c.size);
    EXPECT_EQ(calc_anti, c.anti);
    ReversiNewGame(0, 0);
    int b, w;
    ReversiCountPieces(&b, &w);
    EXPECT_EQ(b, c.black);
    EXPECT_EQ(w, c.white);
    EXPECT_EQ(HolderPieces(0), c.per_holder);
    EXPECT_EQ(HolderPieces(1), c.per_holder);
    // The pieces left in the holders equal the empty squares.
    EXPECT_EQ(2 * c.per_holder, c.size * c.size - b - w);
    EXPECT_EQ(player, 0);
    EXPECT_EQ(moves_played, 0u);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_NEW);
    EXPECT_EQ(last_move.pass, 1);
    EXPECT_EQ(Legal(), c.black_legal);
    EXPECT_EQ(num_markers, c.black_legal);  // black is the local player
    player = 1;
    EXPECT_EQ(Legal(), c.white_legal);
  }
}

TEST_F(ReversiBoardTest, StartSquaresOf8x8And9x9) {
  ReversiNewGame(0, 0);
  EXPECT_EQ(board_slot[33], 0);
  EXPECT_EQ(board_slot[44], 0);
  EXPECT_EQ(board_slot[34], 1);
  EXPECT_EQ(board_slot[43], 1);
  EXPECT_TRUE(ReversiCheckIfValidMove(4, 2));
  EXPECT_TRUE(ReversiCheckIfValidMove(5, 3));
  EXPECT_TRUE(ReversiCheckIfValidMove(2, 4));
  EXPECT_TRUE(ReversiCheckIfValidMove(3, 5));

  SetBoardType(1);
  ReversiNewGame(0, 0);
  for (int x = 3; x <= 5; x++)
    for (int y = 3; y <= 5; y++) EXPECT_EQ(board_slot[x * 10 + y], (x + y) % 2 == 0 ? 1 : 0) << x << "," << y;
  EXPECT_EQ(board_slot[2 * 10 + 2], -1);
}

TEST_F(ReversiBoardTest, CaptureCountsFollowTheRuns) {
  // Black to move at (0, 0): east a run of three white ended by black, south a
  // run of white that reaches the edge, south-east a single white ended by black.
  Lay({".WWWB...",
       "WB......",
       "W.B.....",
       "W.......",
       "W.......",
       "W.......",
       "W.......",
       "W......."});
  player = 0;
  EXPECT_EQ(ReversiCalcPiecesTaken(0, 0, 1), 3);
  EXPECT_TRUE(ReversiCheckIfValidMove(0, 0));
  // (1, 1) is black's own: its first neighbours are white but no run is closed.
  EXPECT_EQ(ReversiCalcPiecesTaken(5, 0, 1), 0);
  // A square whose neighbours are empty or the mover's own captures nothing.
  EXPECT_EQ(ReversiCalcPiecesTaken(6, 6, 1), 0);
  EXPECT_FALSE(ReversiCheckIfValidMove(6, 6));
  // An occupied square is never legal, whatever it would capture.
  EXPECT_FALSE(ReversiCheckIfValidMove(4, 0));
  // Off the board is never legal.
  EXPECT_FALSE(ReversiCheckIfValidMove(-1, 0));
  EXPECT_FALSE(ReversiCheckIfValidMove(8, 0));
}

TEST_F(ReversiBoardTest, CapturesInSeveralDirectionsAreSummed) {
  Lay({"B.B.B...",
       ".WWW....",
       "BW.WB...",
       ".WWW....",
       "B.B.B...",
       "........",
       "........",
       "........"});
  player = 0;
  EXPECT_EQ(ReversiCalcPiecesTaken(2, 2, 1), 8);
  player = 1;
  EXPECT_EQ(ReversiCalcPiecesTaken(2, 2, 1), 0);
}

TEST_F(ReversiBoardTest, APlayerWithoutALegalSquarePasses) {
  // White cannot move (its only piece is flanked by black against the edge); black can.
  Lay({"BBW.....",
       "........",
       "........",
       "........",
       "........",
       "........",
       "........",
       "........"});
  player = 1;
  EXPECT_FALSE(ReversiCanMove());
  player = 0;
  EXPECT_TRUE(ReversiCanMove());

  options.statsbar_last_move = 1;
  moves_played = 5;
  last_move = PLAY_MOVE_NONE;
  ReversiUpdateLastMove();
  EXPECT_STREQ(last_move_str, LT(307));
}

TEST_F(ReversiBoardTest, AWipedOutSideLosesAndNeitherCanMove) {
  Lay({"BBBB....",
       "BBBB....",
       "........",
       "........",
       "........",
       "........",
       "........",
       "........"});
  for (int8_t p = 0; p < 2; p++) {
    player = p;
    EXPECT_FALSE(ReversiCanMove());
  }
  ReversiCalcWinner();
  EXPECT_EQ(winner, 0);
  EXPECT_EQ(std::string(game_over_str), std::string("Ann ") + LT(284) + " 8 - 0");
  SetBoardType(5);
  ReversiCalcWinner();
  EXPECT_EQ(winner, 1);
  EXPECT_EQ(std::string(game_over_str), std::string("Bob ") + LT(284) + " 0 - 8");
}

TEST_F(ReversiBoardTest, AFullBoardOfEqualCountsIsADrawUnderBothRules) {
  for (int x = 0; x < 8; x++)
    for (int y = 0; y < 8; y++) board_slot[x * 10 + y] = (int8_t)(x < 4 ? 0 : 1);
  for (int t : {0, 5}) {
    SetBoardType(t);
    ReversiCalcWinner();
    EXPECT_EQ(winner, WINNER_DRAW);
    EXPECT_STREQ(game_over_str, LT(134));
    EXPECT_STREQ(win_string, LT(134));
    EXPECT_EQ(win_pieces[0], 32u);
    EXPECT_EQ(win_pieces[1], 32u);
  }
}

TEST_F(ReversiBoardTest, AntiReversiGivesTheWinToTheSmallerCount) {
  // 20 black and 44 white on a full 8 x 8 board.
  for (int i = 0; i < 64; i++) board_slot[(i / 8) * 10 + i % 8] = (int8_t)(i < 20 ? 0 : 1);
  SetBoardType(5);
  ReversiCalcWinner();
  EXPECT_EQ(winner, 0);
  EXPECT_EQ(std::string(game_over_str), std::string("Ann ") + LT(284) + " 20 - 44");
  EXPECT_EQ(win_string_len, (int)strlen(game_over_str));
  SetBoardType(0);
  ReversiCalcWinner();
  EXPECT_EQ(winner, 1);
  EXPECT_EQ(std::string(game_over_str), std::string("Bob ") + LT(284) + " 44 - 20");
  EXPECT_EQ(win_pieces[0], 20u);
  EXPECT_EQ(win_pieces[1], 44u);
}

TEST_F(ReversiBoardTest, TheResultNamesAColourByTheNameOption) {
  snprintf(player_last_name[1], 15, "Stone");
  for (int i = 0; i < 64; i++) board_slot[(i / 8) * 10 + i % 8] = 1;
  ReversiCalcWinner();
  EXPECT_EQ(std::string(game_over_str), std::string("Stone ") + LT(284) + " 64 - 0");
  options.first_names_only = 1;
  ReversiCalcWinner();
  EXPECT_EQ(std::string(game_over_str), std::string("Bob ") + LT(284) + " 64 - 0");
}

TEST_F(ReversiBoardTest, CountsAreWrittenAtTheirOffsets) {
  Lay({"BBBBBBBB", "BBBBWWWW", "WWW.....", "........", "........", "........", "........", "........"});
  ReversiUpdatePiecesCount();
  EXPECT_STREQ(num_pieces_str, "12");
  EXPECT_STREQ(num_pieces_str + 5, " 7");
  Lay({"BBBBBBBB", "BBBBWWWW", "WWWWWWWW", "........", "........", "........", "........", "........"});
  ReversiUpdatePiecesCount();
  EXPECT_STREQ(num_pieces_str + 5, "12");
}

TEST_F(ReversiBoardTest, LastMoveText) {
  options.statsbar_last_move = 1;
  ReversiNewGame(0, 0);
  EXPECT_STREQ(last_move_str, " -- ");
  moves_played = 1;
  last_move = {2, 0, 0};
  ReversiUpdateLastMove();
  EXPECT_STREQ(last_move_str, " C8");
  options.statsbar_current_move = 1;
  current_x = 3;
  current_y = 7;
  ReversiUpdateLastMove();
  EXPECT_STREQ(last_move_str, " C8 (D1)");
  SetBoardType(2);
  last_move = {9, 0, 0};
  ReversiUpdateLastMove();
  EXPECT_STREQ(last_move_str, " J10 (D3)");
  // A pass names no square; the cursor square is still appended.
  last_move = PLAY_MOVE_NONE;
  moves_played = 2;
  ReversiUpdateLastMove();
  EXPECT_EQ(std::string(last_move_str), std::string(LT(307)) + " (D3)");
  options.statsbar_current_move = 0;
  ReversiUpdateLastMove();
  EXPECT_STREQ(last_move_str, LT(307));
}

TEST_F(ReversiBoardTest, MarkersOnlyForALocalMover) {
  ReversiNewGame(0, 0);
  EXPECT_EQ(num_markers, 4);
  EXPECT_EQ(marker_pos[0][0], 2);  // scan order: column outer, row inner
  EXPECT_EQ(marker_pos[0][1], 4);
  player_type[0] = PLAYER_TYPE_COMPUTER;
  ReversiCalcMarkers();
  EXPECT_EQ(num_markers, 0);
  player_type[0] = PLAYER_TYPE_NET_LOCAL;
  ReversiCalcMarkers();
  EXPECT_EQ(num_markers, 4);
}

TEST_F(ReversiBoardTest, OnlyColoursZeroAndOneCanBeLocalPlayers) {
  player_type[0] = PLAYER_TYPE_NET_LOCAL;
  player_type[1] = PLAYER_TYPE_LOCAL;
  game_type = GAME_TYPE_NONE;  // the word after the two player types, and a local type's value
  EXPECT_EQ(ReversiIsLocalPlayer(0), 1);
  EXPECT_EQ(ReversiIsLocalPlayer(1), 1);
  for (int8_t colour : {2, 3, -1, -2, 127, -128}) EXPECT_EQ(ReversiIsLocalPlayer(colour), 0) << (int)colour;
  player_type[1] = PLAYER_TYPE_NET_OPPONENT;
  EXPECT_EQ(ReversiIsLocalPlayer(1), 0);
}

TEST_F(ReversiBoardTest, AnInvalidBoardTypeLeavesTheSizeUnchanged) {
  LogCapture log;
  SetBoardType(3);
  options.board_type = 10;
  MiscCalcBoardType();
  EXPECT_EQ(BOARD_SIZE, 7);
  EXPECT_TRUE(log.Has("MiscCalcBoardType", "Invalid board type 10")) << log.Text();
  options.board_type = -1;
  MiscCalcBoardType();
  EXPECT_EQ(BOARD_SIZE, 7);
  EXPECT_EQ(calc_anti, 0);
  EXPECT_TRUE(log.Has("MiscCalcBoardType", "Invalid board type -1")) << log.Text();
}

TEST_F(ReversiBoardTest, AnUnsupportedBoardSizeLaysNoPieces) {
  LogCapture log;
  BOARD_SIZE = 5;
  ReversiInitPieces();
  EXPECT_TRUE(log.Has("ReversiInitPieces", "Board size 5 not supported")) << log.Text();
  for (int i = 0; i < BOARD_SQUARES; i++) EXPECT_EQ(board_slot[i], SQUARE_EMPTY) << i;
  SetBoardType(0);
}

}  // namespace
