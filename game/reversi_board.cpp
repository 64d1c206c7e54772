// Game data and board rules: the globals of the one game in play, the ten
// board types, the start positions and the capture rules of Reversi and
// Anti-Reversi, and the texts derived from the board.
//
// State: the game globals declared in game/reversi_board.h.
#include "game/reversi_board.h"

#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/board_geometry.h"
#include "game/game_texts.h"
#include "game/options.h"
#include "game/reversi_clock.h"
#include "game/reversi_flips.h"
#include "game/reversi_holders.h"
#include "game/statsbar.h"
#include "game/stored_game.h"

#include <cstdio>
#include <cstring>

// Keeps the current game in globals and derives moves, counts and texts from them.
// MiscCalcBoardType sets the size, holder fill and rule variant, which ReversiNewGame then uses to
// rebuild holders, board and turn. One ray scan, ReversiCalcPiecesTaken, serves the validity
// check, the can-move test and the markers, and it works for the side in player, so player and
// board_slot must be set before any of them runs.
int8_t BOARD_SIZE = 8;
// Square x, y is at x * 10 + y whatever BOARD_SIZE is, so smaller boards leave the rest of each
// column unused.
int8_t board_slot[BOARD_SQUARES];
int8_t holder_slot[2 * HOLDER_SLOTS];
int space_in_holder = 32;
int8_t player = 0;
uint32_t player_type[2] = {PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER};
uint32_t game_type = GAME_TYPE_NONE;
uint32_t game_state = 0;
uint32_t moves_played = 0;
_PlayMove last_move = PLAY_MOVE_NONE;
uint8_t game_in_progress = 0, game_move_taken_since_start = 0, game_over = 0;
char player_first_name[2][15];
char player_last_name[2][15];
uint8_t winner = 0;
uint32_t win_pieces[2];
char game_over_str[512];
char win_string[512];
int win_string_len = 0;
// Holds two strings: side 0's count from offset 0 and side 1's from offset 5.
char num_pieces_str[12];
char last_move_str[64];
int num_markers = 0;
int8_t marker_pos[BOARD_SQUARES][2];
int current_x = 0, current_y = 0;
_Vector3d cursor_pos = {0, 0, 0};

// Squares per side of board types 0..9; types 5..9 are Anti-Reversi.
static const int8_t board_type_sizes[10] = {8, 9, 10, 7, 6, 8, 9, 10, 7, 6};

// The eight directions of the capture count, in their fixed order.
static const int8_t dir_dx[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
static const int8_t dir_dy[8] = {0, -1, 0, 1, -1, 1, -1, 1};

static bool OnBoard(int x, int y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; }

// Cuts names to 14 bytes plus the NUL, which fits the 15-byte name arrays. A null input gives an
// empty name, and in_size bounds the search for the end of the text.
void ReversiCopyName(char* out, const char* in, size_t in_size) {
  size_t n = in ? strnlen(in, in_size) : 0;
  if (n > 14) n = 14;
  if (n) memcpy(out, in, n);
  out[n] = 0;
}

int ReversiBoardSizeOfType(int board_type) {
  if (board_type < 0 || board_type > 9) return 0;
  return board_type_sizes[board_type];
}

// An invalid type leaves size, rule variant and holder fill as they were.
void MiscCalcBoardType() {
  int t = options.board_type;
  if (t < 0 || t > 9) {
    DebugError("MiscCalcBoardType", "Invalid board type %d", t);
    return;
  }
  BOARD_SIZE = board_type_sizes[t];
  calc_anti = t >= 5 ? 1 : 0;
  // Half the squares, rounded up for odd boards: 8 x 8 gives 32, 7 x 7 gives 25.
  space_in_holder = (BOARD_SIZE * BOARD_SIZE + 1) / 2;
}

void ReversiInit() {
  ReversiSetModelPositions();
  ReversiNewGame(1, 1);
  for (int c = 0; c < 2; c++) ReversiCopyName(player_first_name[c], GameListEntry(LIST_PLAYER12, c), 512);
}

void ReversiNewGame(char clear_type, char new_style) {
  // Must run before game_move_taken_since_start is cleared below; a game without a move keeps its
  // style.
  if (new_style && game_move_taken_since_start) MiscSelectRandomBoardStyle();
  if (clear_type) game_type = GAME_TYPE_NONE;
  current_x = BOARD_SIZE / 2;
  current_y = BOARD_SIZE / 2;
  CalcCloseThread();
  FlipInit();
  HoldersNewGame();
  ReversiInitPieces();
  moves_played = 0;
  last_move = PLAY_MOVE_NONE;
  player = 0;
  game_state = GAME_STATE_NEW;
  // Needs the new board and player, as the markers are the valid moves of the side to move.
  ReversiCalcMarkers();
  game_over = 0;
  game_in_progress = 0;
  game_move_taken_since_start = 0;
  ReversiUpdatePiecesCount();
  ReversiUpdateLastMove();
  TimersReset(-1);
  StatsbarUpdate();
  ReversiAddMoveToUndoList();
}

static void TakeStartPieces(int per_holder) {
  for (int8_t h = 0; h < 2; h++)
    for (int i = 0; i < per_holder; i++) HolderTakePiece(h, nullptr, nullptr, 0, 1);
}

// Refills both holders, empties the board and sets the centre pieces, taking as many from the
// holders as the start position calls for.
void ReversiInitPieces() {
  // Capped so that the fill loop never marks more than one holder's share of holder_slot.
  int used = space_in_holder < HOLDER_SLOTS ? space_in_holder : HOLDER_SLOTS;
  for (int h = 0; h < 2; h++)
    for (int i = 0; i < HOLDER_SLOTS; i++) holder_slot[h * HOLDER_SLOTS + i] = i < used ? 1 : -1;
  HoldersSetLayouts(0);
  memset(board_slot, SQUARE_EMPTY, sizeof board_slot);

  int n = BOARD_SIZE;
  if (n == 6 || n == 8 || n == 10) {
    // Lower index of the middle pair: 3 on 8 x 8, so the pieces stand on 3 and 4 both ways.
    int c = n / 2 - 1;
    board_slot[c * 10 + c] = 0;
    board_slot[c * 10 + c + 1] = 1;
    board_slot[(c + 1) * 10 + c] = 1;
    board_slot[(c + 1) * 10 + c + 1] = 0;
    TakeStartPieces(2);
  } else if (n == 7 || n == 9) {
    // First index of the centred 3 x 3 block: 2 on 7 x 7, 3 on 9 x 9. Its corners and centre are
    // side 1, the other four squares side 0.
    int c = (n - 3) / 2;
    for (int dx = 0; dx < 3; dx++)
      for (int dy = 0; dy < 3; dy++) board_slot[(c + dx) * 10 + c + dy] = (dx + dy) % 2 == 0 ? 1 : 0;
    // Five from each holder although only nine pieces are placed: on 7 x 7 that leaves 2 * 25 - 10
    // = 40, one for each empty square.
    TakeStartPieces(5);
  } else {
    DebugError("ReversiInitPieces", "Board size %d not supported", n);
  }
}

// Looks only at the squares around x, y, not at whether x, y itself is free;
// ReversiCheckIfValidMove tests that. On the 8 x 8 start with player 0, the move 2, 4 meets side 1
// at 3, 4 and side 0 at 4, 4, so it takes 1.
int ReversiCalcPiecesTaken(int x, int y, char count_only) {
  int8_t mover = player;
  int8_t opponent = (int8_t)(1 - mover);
  int counts[8] = {0};
  int8_t open[8], ended[8];
  for (int d = 0; d < 8; d++) {
    open[d] = 1;
    ended[d] = 0;
    for (int step = 1; step <= BOARD_SIZE; step++) {
      int sx = x + step * dir_dx[d], sy = y + step * dir_dy[d];
      // A run that reaches the edge never gets ended set, so it is left out of the total.
      if (!OnBoard(sx, sy)) continue;
      int8_t v = board_slot[sx * 10 + sy];
      // The neighbour must be an opponent's piece, else the direction is closed for good.
      if (step == 1) {
        if (v == opponent)
          counts[d] = 1;
        else
          open[d] = 0;
      } else if (open[d] && !ended[d]) {
        if (v == opponent)
          counts[d]++;
        else if (v == mover)
          ended[d] = 1;
        else
          open[d] = 0;
      }
    }
  }
  int total = 0;
  for (int d = 0; d < 8; d++)
    if (open[d] && ended[d]) total += counts[d];
  // Hands over the per-direction results, so the flips cover the same runs that were counted. With
  // count_only set, nothing is passed on.
  if (!count_only) FlipSetPieces(x, y, dir_dx, dir_dy, counts, ended, open);
  return total;
}

char ReversiCheckIfValidMove(int x, int y) {
  if (!OnBoard(x, y)) return 0;
  if (board_slot[x * 10 + y] != SQUARE_EMPTY) return 0;
  return ReversiCalcPiecesTaken(x, y, 1) > 0 ? 1 : 0;
}

char ReversiCanMove() {
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++)
      if (ReversiCheckIfValidMove(x, y)) return 1;
  return 0;
}

void ReversiCalcMarkers() {
  num_markers = 0;
  // The list stays empty while a side that is not local is to move.
  if (!ReversiIsLocalPlayer(player)) return;
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++)
      if (ReversiCheckIfValidMove(x, y) && num_markers < BOARD_SQUARES) {
        marker_pos[num_markers][0] = (int8_t)x;
        marker_pos[num_markers][1] = (int8_t)y;
        num_markers++;
      }
}

void ReversiCountPieces(int* black, int* white) {
  int b = 0, w = 0;
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++) {
      int8_t v = board_slot[x * 10 + y];
      if (v == 0) b++;
      else if (v == 1) w++;
    }
  *black = b;
  *white = w;
}

void ReversiUpdatePiecesCount() {
  int b, w;
  ReversiCountPieces(&b, &w);
  memset(num_pieces_str, 0, sizeof num_pieces_str);
  snprintf(num_pieces_str, 5, "%d", b);
  // A single digit gets a leading space, so 7 takes the same two characters as 12.
  snprintf(num_pieces_str + 5, sizeof num_pieces_str - 5, w > 9 ? "%d" : " %d", w);
  if (options.statsbar_piece_counts) StatsbarUpdate();
}

void ReversiCalcWinner() {
  int b, w;
  ReversiCountPieces(&b, &w);
  if (b == w) {
    snprintf(game_over_str, sizeof game_over_str, "%s", LT(134));
    winner = WINNER_DRAW;
  } else {
    bool black_more = b > w;
    // The comparison swaps the result under Anti-Reversi: with 20 against 44, black_more is false
    // and calc_anti is 1, so side 0 wins and the text ends in 20 - 44.
    int8_t win = (black_more != (calc_anti != 0)) ? 0 : 1;
    int win_count = win == 0 ? b : w;
    int lose_count = win == 0 ? w : b;
    snprintf(game_over_str, sizeof game_over_str, "%s %s %d - %d", MiscGetPlayerName(win), LT(284), win_count,
             lose_count);
    winner = (uint8_t)win;
  }
  // Indexed by side, not by winner first as in the text.
  win_pieces[0] = (uint32_t)b;
  win_pieces[1] = (uint32_t)w;
  snprintf(win_string, sizeof win_string, "%s", game_over_str);
  win_string_len = (int)strlen(win_string);
}

// A square as its column letter and row number; rows count down from the
// board size at row 0 (8 .. 1 on 8 x 8).
static void SquareName(char* out, size_t size, int x, int y) {
  // On 8 x 8, column 2 and row 4 give C4.
  snprintf(out, size, "%c%d", 'A' + x, BOARD_SIZE - y);
}

// Builds the text in a local buffer and refreshes the status bar only when it differs from
// last_move_str. With the option off, the old text stays.
void ReversiUpdateLastMove() {
  if (!options.statsbar_last_move) return;
  char text[64];
  char square[16];
  if (moves_played < 1) {
    snprintf(text, sizeof text, " -- ");
  } else if (last_move.pass) {
    // Tested before the square is named, since a pass may carry -1, -1.
    snprintf(text, sizeof text, "%s", LT(307));
  } else {
    SquareName(square, sizeof square, last_move.x, last_move.y);
    snprintf(text, sizeof text, " %s", square);
  }
  if (options.statsbar_current_move && ReversiIsLocalPlayer(player) && current_x >= 0 && current_y >= 0) {
    SquareName(square, sizeof square, current_x, current_y);
    size_t len = strlen(text);
    snprintf(text + len, sizeof text - len, " (%s)", square);
  }
  if (strcmp(text, last_move_str) != 0) {
    snprintf(last_move_str, sizeof last_move_str, "%s", text);
    StatsbarUpdate();
  }
}

char ReversiIsLocalPlayer(int8_t colour) {
  // Guards the player_type index; any other colour counts as not local.
  if (colour < 0 || colour > 1) return 0;
  return player_type[colour] == PLAYER_TYPE_LOCAL || player_type[colour] == PLAYER_TYPE_NET_LOCAL;
}

// Any colour but 1 is read as side 0. An empty last name falls back to the first name, and the
// result points into the global name arrays.
char* MiscGetPlayerName(int8_t colour) {
  int c = colour == 1 ? 1 : 0;
  if (options.first_names_only || player_last_name[c][0] == 0) return player_first_name[c];
  return player_last_name[c];
}
