// The one game in play and the Reversi rules: the board, the piece holders,
// who is to move, the players, the move counter, the last move and the result,
// with the start positions, captures, legality, legal squares, counts, the
// winner and the texts derived from the board.
//
// State: the globals below, read by every other game module.
#pragma once

#include "core/com_math.h"
#include "engine/calc.h"
#include "engine/comp_players.h"

#include <cstddef>
#include <cstdint>

// {255, 255, 1}: a pass, or no move.
inline constexpr _PlayMove PLAY_MOVE_NONE = {-1, -1, 1};

#define BOARD_SQUARES 100
#define HOLDER_SLOTS 50

// Game types.
enum {
  GAME_TYPE_NONE = 0,
  GAME_TYPE_LADDER = 1,
  GAME_TYPE_SINGLE = 2,
  GAME_TYPE_TWO_PLAYERS = 3,
  GAME_TYPE_NETWORK = 4,
  GAME_TYPE_DEMO = 5,
  GAME_TYPE_LEAGUE_COMPUTER = 6,
  GAME_TYPE_LEAGUE = 7,
};

// Game states (game_state); the machine's steps are in game/reversi_game_state.h.
enum {
  GAME_STATE_NEW = 1,             // a new game is ready
  GAME_STATE_TO_PLAY = 2,         // the mover is to play
  GAME_STATE_THINKING = 3,        // the computer is thinking
  GAME_STATE_ANSWER_PAUSE = 4,    // the answer is known; a short pause
  GAME_STATE_COMPUTER_MOVE = 5,   // the computer's move is played
  GAME_STATE_AWAIT_NET_MOVE = 6,  // waiting for the network opponent's move
  GAME_STATE_NET_MOVE = 7,        // the network opponent's move is played
  GAME_STATE_FLIPPING = 8,        // the captured pieces are turning
  GAME_STATE_FLYING = 9,          // a piece flies from a holder
  GAME_STATE_TURN_PAUSE = 10,     // short pause after the turn change, then the pass check
  GAME_STATE_MESSAGE = 11,        // a pass message is shown
  GAME_STATE_GAME_OVER = 12,      // the result text throbs
  GAME_STATE_FINISHED = 13,       // the result went to the game's owner
  GAME_STATE_DEMO_WAIT = 14,      // a demo game has ended; waiting before the demo stops
};

// Player types, by colour.
enum {
  PLAYER_TYPE_LOCAL = 0,
  PLAYER_TYPE_COMPUTER = 1,
  PLAYER_TYPE_NET_LOCAL = 2,
  PLAYER_TYPE_NET_OPPONENT = 3,
};

// Square values; a colour is 0 (black) or 1 (white).
#define SQUARE_EMPTY (-1)
#define WINNER_DRAW 2

extern int8_t BOARD_SIZE;               // squares per side, 6..10
extern int8_t board_slot[BOARD_SQUARES];    // column * 10 + row
extern int8_t holder_slot[2 * HOLDER_SLOTS]; // holder * 50 + slot
extern int space_in_holder;             // slots used per holder
extern int8_t player;                   // colour to move
extern uint32_t player_type[2];
extern uint32_t game_type;
extern uint32_t game_state;
extern uint32_t moves_played;           // passes not counted
extern _PlayMove last_move;
extern uint8_t game_in_progress, game_move_taken_since_start, game_over;
extern char player_first_name[2][15];
extern char player_last_name[2][15];
// calc_anti (1 for Anti-Reversi), computer_num, computer_ai_level and
// computer_ai_randomness are the engine's (engine/calc.h, engine/comp_players.h).
extern uint8_t winner;                  // colour, or 2 for a draw
extern uint32_t win_pieces[2];
extern char game_over_str[512];
extern char win_string[512];
extern int win_string_len;
extern char num_pieces_str[12];         // black count at 0, white at 5
extern char last_move_str[64];
extern int num_markers;
extern int8_t marker_pos[BOARD_SQUARES][2];  // column, row
extern int current_x, current_y;        // square under the cursor
// The cursor's point on the board plane (scene units; its height piece_depth).
extern _Vector3d cursor_pos;

// Board size of a board type 0..9; 0 for another value.
int ReversiBoardSizeOfType(int board_type);
// Sets BOARD_SIZE, calc_anti and space_in_holder from the profile's board type.
void MiscCalcBoardType();
// Start-up: board geometry, a new game without a game type, the first names.
void ReversiInit();
void ReversiNewGame(char clear_type, char new_style);
// Fills the holders, clears the board and lays the start position.
void ReversiInitPieces();
// Pieces the colour to move captures by playing (x, y); unless count_only the
// capturing runs go to the flips.
int ReversiCalcPiecesTaken(int x, int y, char count_only);
char ReversiCheckIfValidMove(int x, int y);
// 1 when the colour to move has a legal square.
char ReversiCanMove();
void ReversiCalcMarkers();
void ReversiUpdatePiecesCount();
// Counts black and white over the board in use.
void ReversiCountPieces(int* black, int* white);
void ReversiCalcWinner();
void ReversiUpdateLastMove();
char ReversiIsLocalPlayer(int8_t colour);
// Copies a name of at most in_size bytes into a 15-byte player name slot,
// cut to 14 characters.
void ReversiCopyName(char* out, const char* in, size_t in_size);
// The display name of a colour.
char* MiscGetPlayerName(int8_t colour);
