// TEMPORARY stand-ins for modules that have not landed (never landed on main).
#include "game/pending_deps.h"

#include <cstdio>
#include <cstring>


// Defines the game globals named in game/pending_deps.h together with a small working set of board
// rules. Capture counting, the move check and the winner read board_slot and BOARD_SIZE, with
// player choosing the moving side and calc_anti deciding which piece count wins. The functions
// with empty bodies change no state when called.
int8_t BOARD_SIZE = 8;
int8_t board_slot[100];
int8_t holder_slot[100];
int space_in_holder = 32;
int8_t player;
uint32_t player_type[2] = {0, 1};
uint32_t game_type;
uint32_t moves_played;
_PlayMove last_move = {-1, -1, 1};
uint8_t game_in_progress, game_move_taken_since_start, game_over;

uint8_t winner;
int num_markers;
char game_over_str[512];
static char names[2][15] = {"Player 1", "Player 2"};

static const int8_t kdx[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
static const int8_t kdy[8] = {0, -1, 0, 1, -1, 1, -1, 1};
void FlipSetPieces(int x, int y, const int8_t* dx, const int8_t* dy, const int* counts, const int8_t* ended,
                   const int8_t* open);
// Walks outward from x, y in eight directions for the side in player. A direction counts when a
// run of opposing pieces is closed by an own piece: for player 0, neighbours 1, 1, 0 give counts 2
// with open and ended both 1.
int ReversiCalcPiecesTaken(int x, int y, char count_only) {
  int counts[8] = {0};
  int8_t open[8], ended[8] = {0};
  int total = 0;
  for (int d = 0; d < 8; d++) {
    open[d] = 1;
    for (int s = 1; s <= BOARD_SIZE; s++) {
      int cx = x + s * kdx[d], cy = y + s * kdy[d];
      // A ray that leaves the board keeps ended at 0, so an unclosed run up to the edge adds
      // nothing.
      if (cx < 0 || cx >= BOARD_SIZE || cy < 0 || cy >= BOARD_SIZE) continue;
      int8_t v = board_slot[cx * 10 + cy];
      if (s == 1) {
        if (v == 1 - player) counts[d] = 1; else open[d] = 0;
      } else if (open[d] && !ended[d]) {
        if (v == 1 - player) counts[d]++; else if (v == player) ended[d] = 1; else open[d] = 0;
      }
    }
    if (open[d] && ended[d]) total += counts[d];
  }
  if (!count_only) FlipSetPieces(x, y, kdx, kdy, counts, ended, open);
  return total;
}
char ReversiCheckIfValidMove(int x, int y) {
  // The range test must come before the board_slot read, which it guards.
  if (x < 0 || x >= BOARD_SIZE || y < 0 || y >= BOARD_SIZE || board_slot[x * 10 + y] != -1) return 0;
  return ReversiCalcPiecesTaken(x, y, 1) > 0;
}
void ReversiUpdatePiecesCount() {}
void ReversiCalcWinner() {
  int b = 0, w = 0;
  for (int x = 0; x < BOARD_SIZE; x++) for (int y = 0; y < BOARD_SIZE; y++) { b += board_slot[x*10+y] == 0; w += board_slot[x*10+y] == 1; }
  if (b == w) { winner = 2; return; }
  // With calc_anti set the smaller count wins: 20 against 44 gives winner 0.
  winner = calc_anti ? (b < w ? 0 : 1) : (b > w ? 0 : 1);
}
void ReversiUpdateLastMove() {}
char ReversiIsLocalPlayer(int8_t c) { return player_type[c] == 0 || player_type[c] == 2; }
char* MiscGetPlayerName(int8_t c) { return names[c]; }
void ReversiNewGame(char, char) {}

uint8_t pending_statsbar_timers = 1, pending_music_game_over = 1, pending_league_anims = 1, pending_demo_show_anims = 1;
uint8_t viewing_board;
int screen_players = 1;
void ScreensStartScreen(int) {}
void PlayersAddGameStats() {}
void PlayersRestoreCameraAfterDemo() {}
void LeagueGameOver() {}
void LadderGameOver() {}
uint8_t mp_got_move_from_opponent;
int8_t mp_opp_move_x, mp_opp_move_y;
float mp_opp_cursor_pos_x, mp_opp_cursor_pos_y;
void MpMainGameOver(int, int) {}
void MpMainIncomingConnectionLost() {}
_Vector3d grid_pos[10][10];
void SoundPlayMove(_Vector3d*) {}
void StatsbarUpdate() {}
void ReversiAddMoveToUndoList() {}

