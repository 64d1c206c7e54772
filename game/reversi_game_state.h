// Game-state machine: one step of the game per frame, from the first turn to
// the hand-over of the result.
//
// States: game_state, one of the game's globals, takes the GAME_STATE_* values
// of game/reversi_board.h (1, a new game is ready, to 14, a demo game has ended).
#pragma once

#include <cstdint>

// Times are frame-clock milliseconds (n3d_current_time).
extern uint32_t pre_anim_game_state;       // state to return to when a flight ends
extern uint32_t pre_msg_game_state;        // state to return to when a message ends
extern uint32_t pre_demo_wait_game_state;  // state in which a demo game ended
extern uint32_t thinking_break_time;       // when the computer's answer arrived
extern uint32_t short_pause_time, short_pause_amount;  // the turn-change pause
extern char message_str[512];
extern uint8_t message_pos;
extern uint32_t message_time;              // when the message ends
extern uint32_t game_over_time;            // when the game-over throb ends
extern float game_over_throb, game_over_throb_dir, game_over_throb_mult;
extern uint32_t demo_wait_time;            // when a demo game ended
extern uint32_t mp_cursor_send_time;       // when the last cursor message was sent

// Set by the menus while the board is only viewed from the main menu: the game
// does not advance.
extern uint8_t viewing_board;
// Set by the replay player while it drives the board: the flips and flights take
// the replay's settings.
extern uint8_t replay_on;

// The network opponent's move and cursor: the network layer writes them when its
// messages arrive; GAME_STATE_AWAIT_NET_MOVE takes the move and clears the
// flag.
extern uint8_t mp_got_move_from_opponent;  // a valid move message waits
extern int8_t mp_opp_move_x, mp_opp_move_y;
extern float mp_opp_cursor_pos_x, mp_opp_cursor_pos_y;  // 10000: not shown

// What the machine calls above the game (an upward table): the competitions,
// the set-up screen and the network. The executable fills it
// (app/app_tables.cpp); tests fill it with recorders. An empty entry is skipped.
struct _ReversiGameCalls {
  // The end of a league game (GAME_TYPE_LEAGUE_COMPUTER and GAME_TYPE_LEAGUE):
  // the league takes the result.
  void (*league_game_over)() = nullptr;
  // The end of a ladder game: the ladder takes the result.
  void (*ladder_game_over)() = nullptr;
  // The end of any other game, after the set-up block counted the result and
  // the camera came back from a demo's rotating view: the set-up screen opens
  // with the new scores.
  void (*show_players_screen)() = nullptr;
  // The end of a network game with the final counts.
  void (*mp_game_over)(int black, int white) = nullptr;
  // Ends the network session as a lost connection.
  void (*mp_connection_lost)() = nullptr;
  // Sends the local player's move to the network opponent; 1 when sent (an
  // empty entry counts as not sent).
  char (*mp_send_move)(int x, int y, char pass) = nullptr;
  // Sends the cursor's point on the board to the network opponent.
  char (*mp_send_cursor_pos)(float x, float y) = nullptr;
};
// Copies the table; null empties it.
void ReversiSetGameCalls(const _ReversiGameCalls* calls);
const _ReversiGameCalls* ReversiGetGameCalls();

// The machine's seams: the engine, the MIDI jingle and the demo. They start as
// the real functions (the engine's thinking task, the shell's MIDI player, the
// demo's state); tests put a scripted engine and recorders in their place.
struct _ReversiGameSeams {
  // Depth and randomness of the next search.
  void (*calc_set_level)(int level, int randomness) = nullptr;
  // Starts the search for `player`; the answer may already be in when it returns.
  int (*calc_start_thinking)() = nullptr;
  // Polled each frame of GAME_STATE_THINKING: sets calc_finished and
  // calc_move_x, _y, _pass once the answer is in; never waits.
  void (*calc_check_if_done)() = nullptr;
  // Stops any search.
  void (*calc_close_thread)() = nullptr;
  // Plays a MIDI jingle with extra beats after its last event; result unused.
  int (*midi_play)(const char* file, int extra_beats) = nullptr;
  // 1 while the demo runs.
  char (*demo_is_on)() = nullptr;
  // Stops the demo; with sooner the next one comes sooner.
  void (*demo_stop)(char sooner) = nullptr;
};
// Installs a whole table (usually a copy of ReversiGetGameSeams() with entries
// replaced); null puts the real functions back.
void ReversiSetGameSeams(const _ReversiGameSeams* seams);
const _ReversiGameSeams* ReversiGetGameSeams();
// Clears this module's times, messages and throb, empties the upward table and
// puts the real seams back.
void ReversiGameStateReset();

// One step of the game; the clocks advance after it.
void ReversiTick();
// Starts the mover's piece flight (only a local mover's with only_local).
void ReversiTakePieceFromHolder(char only_local);
// Play the engine's answer or the network opponent's move for the mover.
void ReversiComputerMove();
void ReversiMpOpponentMove();
// Plays (x, y) for the mover: the captures go to the flips, the square takes
// the mover's colour and becomes the last move. (x, y) must be legal.
void ReversiPlaceMoverPiece(int x, int y);
// The common end of every move: clocks, counters, sound, GAME_STATE_FLIPPING.
void ReversiMoveTaken();
// In GAME_STATE_TO_PLAY of a network game with the local network player to
// move, sends the cursor's point (cursor_pos, game/reversi_board.h) at most
// once per 1000 ms (mp_cursor_send_time).
void ReversiSendCursorPos();
// The flips have ended: the turn passes.
void ReversiAfterFlip();
// The mover's turn begins at once, as after the turn-change pause: the mover's
// clock starts; a mover with a legal square plays (GAME_STATE_TO_PLAY, a local
// mover's piece leaves its holder), one without passes with its message, and
// when neither colour can move the game ends.
void ReversiBeginTurn();
// The next step begins the mover's turn (GAME_STATE_TURN_PAUSE without a pause).
void ReversiBeginTurnNext();
void ReversiChangePlayer();
// Starts the mover's clock in GAME_STATE_TO_PLAY and GAME_STATE_AWAIT_NET_MOVE
// (play begun or resumed).
void ReversiStartPlayerTimer();
// Shows text at message position pos for ms milliseconds (GAME_STATE_MESSAGE).
void ReversiShowCannotPlayMessage(uint8_t pos, uint32_t ms, const char* text);
// In GAME_STATE_DEMO_WAIT returns to the state in which the demo game ended.
void ReversiRestoreGameStateAfterDemoWait();
// Stops the engine's thinking task.
void ReversiExit();
// Hands a finished game to whoever set it up (not network games).
void GameOver();
