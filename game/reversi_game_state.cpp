// Game-state machine: runs one step of the current game per frame. A turn
// starts the mover's piece flight (local players) or the engine (computer) or
// waits for the peer (network opponent); the move is played and flipped, the
// turn passes after a short pause, a player without a legal square passes with
// a message, and when neither can move the result throbs and goes to the
// game's owner. State: the states to return to, the pause, message and throb
// times of this module, the upward table and the seams.
//
// Every wait compares the difference of two frame times with its length in
// unsigned arithmetic, so a wrap of the 32-bit clock shortens no pause.
#include "game/reversi_game_state.h"

#include <cstdio>
#include <cstring>

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "core/com_text.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/board_geometry.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_demo.h"
#include "game/reversi_flights.h"
#include "game/reversi_flips.h"
#include "game/reversi_holders.h"
#include "game/reversi_scene.h"
#include "game/sound.h"
#include "game/statsbar.h"
#include "game/stored_game.h"
#include "shell/com_mac_midi.h"

uint32_t pre_anim_game_state;
uint32_t pre_msg_game_state;
uint32_t pre_demo_wait_game_state;
uint32_t thinking_break_time;
uint32_t short_pause_time, short_pause_amount;
char message_str[512];
uint8_t message_pos;
uint32_t message_time;
uint32_t game_over_time;
float game_over_throb, game_over_throb_dir = 1.0f, game_over_throb_mult = 0.3f;
uint32_t demo_wait_time;
uint32_t mp_cursor_send_time;

uint8_t viewing_board = 0;
uint8_t replay_on = 0;
uint8_t mp_got_move_from_opponent = 0;
int8_t mp_opp_move_x = 0, mp_opp_move_y = 0;
float mp_opp_cursor_pos_x = 10000.0f, mp_opp_cursor_pos_y = 10000.0f;

static constexpr uint32_t COMPUTER_MOVE_PAUSE = 600;
static constexpr uint32_t TURN_CHANGE_PAUSE = 100;
static constexpr uint32_t GAME_OVER_THROB_TIME = 10000;
static constexpr uint32_t DEMO_END_WAIT = 10000;
static constexpr uint32_t CURSOR_MESSAGE_INTERVAL = 1000;

// The engine thinks for `player` on a copy of the board, at a lower weight
// while the camera turns in the demo or with the option to spare the engine.
static int ReversiStartThinking() {
  int cam = options.current_camera;
  char rotating = cam >= 0 && cam < CAMERA_NUM_PRESETS && options.cameras[cam].rotates;
  char low_weight = rotating && (ComCall(ReversiGetGameSeams()->demo_is_on) || options.reduce_ai_while_rotating);
  return CalcStartThinking(board_slot, BOARD_SIZE, player, (int)moves_played, last_move, low_weight);
}

static int ReversiMidiPlay(const char* file, int extra_beats) {
  return ComMacMidiPlaySequenceFromFile(file, extra_beats);
}

static const _ReversiGameSeams reversi_real_seams = {
    .calc_set_level = CalcSetLevel,
    .calc_start_thinking = ReversiStartThinking,
    .calc_check_if_done = CalcCheckIfDone,
    .calc_close_thread = CalcCloseThread,
    .midi_play = ReversiMidiPlay,
    .demo_is_on = DemoIsOn,
    .demo_stop = DemoStop,
};
static _ReversiGameSeams reversi_seams = reversi_real_seams;
static _ReversiGameCalls reversi_calls;

void ReversiSetGameCalls(const _ReversiGameCalls* calls) { reversi_calls = calls ? *calls : _ReversiGameCalls{}; }
const _ReversiGameCalls* ReversiGetGameCalls() { return &reversi_calls; }

void ReversiSetGameSeams(const _ReversiGameSeams* seams) { reversi_seams = seams ? *seams : reversi_real_seams; }
const _ReversiGameSeams* ReversiGetGameSeams() { return &reversi_seams; }

void ReversiGameStateReset() {
  pre_anim_game_state = pre_msg_game_state = pre_demo_wait_game_state = 0;
  thinking_break_time = short_pause_time = short_pause_amount = 0;
  message_str[0] = 0;
  message_pos = 0;
  message_time = game_over_time = demo_wait_time = mp_cursor_send_time = 0;
  game_over_throb = 0;
  game_over_throb_dir = 1.0f;
  game_over_throb_mult = 0.3f;
  reversi_calls = {};
  reversi_seams = reversi_real_seams;
}

// ---- Time ----

static bool ReversiTimePassed(uint32_t since, uint32_t amount) {
  return n3d_current_time - since >= amount;
}

// True once the frame time has reached the deadline t (set as a start plus a
// length below 2^31 ms), also across a wrap of the clock.
static bool ReversiTimeReached(uint32_t t) { return (int32_t)(n3d_current_time - t) >= 0; }

// ---- Board helpers ----

static bool ReversiOnBoard(int x, int y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; }

static bool ReversiLegalSquare(int x, int y) { return ReversiOnBoard(x, y) && ReversiCheckIfValidMove(x, y); }

// The first legal square of the mover, column outer, row inner.
static bool ReversiFirstLegalSquare(int* x, int* y) {
  for (int cx = 0; cx < BOARD_SIZE; cx++)
    for (int cy = 0; cy < BOARD_SIZE; cy++)
      if (ReversiCheckIfValidMove(cx, cy)) {
        *x = cx;
        *y = cy;
        return true;
      }
  return false;
}

// Makes calc_move_x, calc_move_y a legal square of the mover: a bad answer is
// replaced by the first legal square. False when the mover has none.
static bool ReversiCheckComputerAnswer() {
  if (ReversiLegalSquare(calc_move_x, calc_move_y)) return true;
  DebugError("ReversiTick", "Computer made bad mode");
  int x, y;
  if (!ReversiFirstLegalSquare(&x, &y)) {
    DebugError("ReversiTick", "Could not get good computer move");
    return false;
  }
  calc_move_x = (int8_t)x;
  calc_move_y = (int8_t)y;
  calc_move_pass = 0;
  return true;
}

// ---- Moves ----

void ReversiPlaceMoverPiece(int x, int y) {
  ReversiCalcPiecesTaken(x, y, 0);
  board_slot[x * 10 + y] = player;
  last_move = {(int8_t)x, (int8_t)y, 0};
}

void ReversiComputerMove() {
  if (!ReversiCheckComputerAnswer()) {
    ReversiBeginTurnNext();
    return;
  }
  ReversiPlaceMoverPiece(calc_move_x, calc_move_y);
  ReversiMoveTaken();
}

void ReversiMpOpponentMove() {
  if (!ReversiLegalSquare(mp_opp_move_x, mp_opp_move_y)) {
    // Never play a move the rules refuse: the network game ends as lost, as
    // when the move first arrived.
    DebugError("ReversiTick", "MP Opponent made bad mode");
    game_state = GAME_STATE_AWAIT_NET_MOVE;
    ComCall(reversi_calls.mp_connection_lost);
    return;
  }
  ReversiPlaceMoverPiece(mp_opp_move_x, mp_opp_move_y);
  mp_opp_cursor_pos_x = 10000;
  mp_opp_cursor_pos_y = 10000;
  ReversiMoveTaken();
}

void ReversiMoveTaken() {
  TimersStop(player);
  moves_played++;
  game_in_progress = 1;
  game_move_taken_since_start = 1;
  game_state = GAME_STATE_FLIPPING;
  num_markers = 0;
  _Vector3d* pos = nullptr;
  if (!last_move.pass && ReversiOnBoard(last_move.x, last_move.y)) pos = &grid_pos[last_move.x][last_move.y];
  SoundPlayMove(pos);
  ReversiUpdateLastMove();
}

void ReversiAfterFlip() {
  game_state = GAME_STATE_TO_PLAY;
  ReversiChangePlayer();
  TimersStart(player);
  ReversiAddMoveToUndoList();
}

void ReversiChangePlayer() {
  player = (int8_t)(1 - player);
  game_state = GAME_STATE_TURN_PAUSE;
  short_pause_time = n3d_current_time;
  if (game_type == GAME_TYPE_DEMO || game_type == GAME_TYPE_LEAGUE_COMPUTER)
    short_pause_amount = TURN_CHANGE_PAUSE;
  else
    short_pause_amount = player_type[player] == PLAYER_TYPE_COMPUTER ? TURN_CHANGE_PAUSE : 0;
  if (game_type == GAME_TYPE_LEAGUE_COMPUTER && !options.league_anims) short_pause_amount = 0;
  if (game_type == GAME_TYPE_DEMO && !options.demo.demo_show_anims) short_pause_amount = 0;
  StatsbarUpdate();
}

void ReversiStartPlayerTimer() {
  if (game_state == GAME_STATE_TO_PLAY || game_state == GAME_STATE_AWAIT_NET_MOVE) TimersStart(player);
}

void ReversiShowCannotPlayMessage(uint8_t pos, uint32_t ms, const char* text) {
  message_pos = pos;
  message_time = n3d_current_time + ms;
  snprintf(message_str, sizeof(message_str), "%s", text);
  pre_msg_game_state = game_state;
  game_state = GAME_STATE_MESSAGE;
}

void ReversiRestoreGameStateAfterDemoWait() {
  if (game_state == GAME_STATE_DEMO_WAIT) game_state = pre_demo_wait_game_state;
}

void ReversiSendCursorPos() {
  if (game_state != GAME_STATE_TO_PLAY || game_type != GAME_TYPE_NETWORK) return;
  if (player_type[player] != PLAYER_TYPE_NET_LOCAL) return;
  if (!ReversiTimePassed(mp_cursor_send_time, CURSOR_MESSAGE_INTERVAL)) return;
  ComCall(reversi_calls.mp_send_cursor_pos, cursor_pos.x, cursor_pos.y);
  mp_cursor_send_time = n3d_current_time;
}

void ReversiExit() { ComCall(reversi_seams.calc_close_thread); }

// ---- Flights ----

void ReversiTakePieceFromHolder(char only_local) {
  int8_t mover = player;
  char local = ReversiIsLocalPlayer(mover);
  if (only_local && !local) return;
  int8_t holder;
  char kind;  // 0 computer, 1 local player, 2 network opponent
  switch (game_type) {
    case GAME_TYPE_LADDER:
    case GAME_TYPE_SINGLE:
    case GAME_TYPE_NETWORK:
    case GAME_TYPE_LEAGUE:
      if (local) {
        holder = 0;
        kind = 1;
      } else {
        holder = 1;
        kind = player_type[mover] == PLAYER_TYPE_NET_OPPONENT ? 2 : 0;
      }
      break;
    case GAME_TYPE_TWO_PLAYERS:
      holder = mover;
      kind = 1;
      break;
    default:
      holder = mover;
      kind = 0;
      break;
  }
  int8_t used_holder = holder;
  int slot = 0;
  HolderTakePiece(holder, &used_holder, &slot, 1, 0);
  AnimTakePieceFromHolder(used_holder, mover, kind, slot);
  pre_anim_game_state = game_state;
  game_state = GAME_STATE_FLYING;
}

// ---- Game over ----

void GameOver() {
  switch (game_type) {
    case GAME_TYPE_LEAGUE_COMPUTER:
    case GAME_TYPE_LEAGUE:
      ComCall(reversi_calls.league_game_over);
      break;
    case GAME_TYPE_LADDER:
      ComCall(reversi_calls.ladder_game_over);
      break;
    default:
      PlayersAddGameStats();
      PlayersRestoreCameraAfterDemo();
      ComCall(reversi_calls.show_players_screen);
      break;
  }
}

static void ReversiPlayGameOverMusic() {
  if (!options.music_game_over || winner == WINNER_DRAW) return;
  if (game_type == GAME_TYPE_DEMO || game_type == GAME_TYPE_LEAGUE_COMPUTER) return;
  if (winner > 1) return;
  const char* file = ReversiIsLocalPlayer((int8_t)winner) ? "GameOverWin.mid" : "GameOverLose.mid";
  ComCall(reversi_seams.midi_play, file, 10);
}

// The pass message for passer, who has no legal square.
static void ReversiShowPassMessage(int8_t passer) {
  char text[512];
  uint32_t ms = 2000;
  if (game_type == GAME_TYPE_TWO_PLAYERS || game_type == GAME_TYPE_DEMO || game_type == GAME_TYPE_LEAGUE_COMPUTER) {
    snprintf(text, sizeof(text), "%s %s", MiscGetPlayerName(passer), LT(281));
    if (game_type != GAME_TYPE_TWO_PLAYERS) ms = 1000;
  } else {
    int id = 496;
    if (ReversiIsLocalPlayer(passer))
      id = 501;
    else if (player_type[passer] == PLAYER_TYPE_COMPUTER)
      id = 67;
    snprintf(text, sizeof(text), "%s", LT(id));
  }
  ReversiShowCannotPlayMessage(0, ms, text);
}

// Neither colour can move. True when the demo's wait (GAME_STATE_DEMO_WAIT) began.
static bool ReversiEndOfGame() {
  ReversiCalcWinner();
  if (ComCall(reversi_seams.demo_is_on)) {
    pre_demo_wait_game_state = GAME_STATE_TURN_PAUSE;
    demo_wait_time = n3d_current_time;
    game_state = GAME_STATE_DEMO_WAIT;
    return true;
  }
  game_state = GAME_STATE_GAME_OVER;
  game_over_throb = 0;
  game_over_throb_dir = 1.0f;
  game_over_throb_mult = 0.3f;
  game_over_time = n3d_current_time + (game_type == GAME_TYPE_LEAGUE_COMPUTER ? 0 : GAME_OVER_THROB_TIME);
  game_over = 1;
  TimersStop(-1);
  ReversiPlayGameOverMusic();
  return false;
}

// ---- The steps ----

// State 10 after its pause: the mover plays, or passes, or the game ends.
// True when the demo's wait began.
static bool ReversiPassCheck() {
  if (ReversiCanMove()) {
    game_state = GAME_STATE_TO_PLAY;
    ReversiTakePieceFromHolder(1);
    return false;
  }
  int8_t passer = player;
  last_move = {-1, -1, 1};
  TimersStop(passer);
  player = (int8_t)(1 - player);
  bool can_move = ReversiCanMove();
  StatsbarUpdate();
  ReversiUpdateLastMove();
  if (!can_move) return ReversiEndOfGame();
  game_state = GAME_STATE_TO_PLAY;
  ReversiTakePieceFromHolder(1);
  ReversiShowPassMessage(passer);
  return false;
}

void ReversiBeginTurn() {
  TimersStart(player);
  ReversiPassCheck();
}

void ReversiBeginTurnNext() {
  game_state = GAME_STATE_TURN_PAUSE;
  short_pause_time = n3d_current_time;
  short_pause_amount = 0;
}

static void ReversiThrobGameOverText() {
  game_over_throb += game_over_throb_dir * game_over_throb_mult * n3d_per_second;
  if ((game_over_throb_dir < 0 && game_over_throb < 0.9f) || (game_over_throb_dir > 0 && game_over_throb > 1.0f)) {
    game_over_throb_dir = -game_over_throb_dir;
    game_over_throb_mult = 0.05f;
  }
}

// One state's step. True when it entered GAME_STATE_DEMO_WAIT.
static bool ReversiStep(bool from_flight) {
  switch (game_state) {
    case GAME_STATE_NEW:
      game_state = GAME_STATE_TO_PLAY;
      ReversiTakePieceFromHolder(1);
      TimersStart(player);
      break;
    case GAME_STATE_TO_PLAY:
      if (player_type[player] == PLAYER_TYPE_COMPUTER) {
        RenderZeroWaitingCursorScale();
        RenderStartCompThinkingBlendingIn();
        game_state = GAME_STATE_THINKING;
        ComCall(reversi_seams.calc_set_level, (int)computer_ai_level[player], (int)computer_ai_randomness[player]);
        ComCall(reversi_seams.calc_start_thinking);
      } else if (player_type[player] == PLAYER_TYPE_NET_OPPONENT) {
        RenderZeroWaitingCursorScale();
        game_state = GAME_STATE_AWAIT_NET_MOVE;
      }
      break;
    case GAME_STATE_THINKING:
      ComCall(reversi_seams.calc_check_if_done);
      if (!calc_finished) break;
      game_state = GAME_STATE_ANSWER_PAUSE;
      thinking_break_time = n3d_current_time;
      if (!ReversiCheckComputerAnswer()) {
        ReversiBeginTurnNext();
        break;
      }
      AnimSetCompMovePos(&grid_pos[calc_move_x][calc_move_y]);
      ReversiTakePieceFromHolder(0);
      break;
    case GAME_STATE_ANSWER_PAUSE:
      if (ReversiTimePassed(thinking_break_time, COMPUTER_MOVE_PAUSE)) game_state = GAME_STATE_COMPUTER_MOVE;
      break;
    case GAME_STATE_COMPUTER_MOVE:
      game_state = GAME_STATE_TO_PLAY;
      ReversiComputerMove();
      break;
    case GAME_STATE_AWAIT_NET_MOVE:
      if (!mp_got_move_from_opponent) break;
      mp_got_move_from_opponent = 0;
      game_state = GAME_STATE_NET_MOVE;
      if (!ReversiLegalSquare(mp_opp_move_x, mp_opp_move_y)) {
        // The peer's move is refused: nothing of it is flown or played.
        DebugError("ReversiTick", "MP Opponent made bad mode");
        game_state = GAME_STATE_AWAIT_NET_MOVE;
        ComCall(reversi_calls.mp_connection_lost);
        break;
      }
      AnimSetMpOpponentMovePos(&grid_pos[mp_opp_move_x][mp_opp_move_y]);
      ReversiTakePieceFromHolder(0);
      break;
    case GAME_STATE_NET_MOVE:
      game_state = GAME_STATE_TO_PLAY;
      ReversiMpOpponentMove();
      break;
    case GAME_STATE_FLIPPING:
      if (FlipTick()) ReversiAfterFlip();
      break;
    case GAME_STATE_FLYING:
      if (!AnimTick()) break;
      game_state = pre_anim_game_state;
      if (!from_flight && game_state != GAME_STATE_FLYING) return ReversiStep(true);
      break;
    case GAME_STATE_TURN_PAUSE:
      if (!ReversiTimePassed(short_pause_time, short_pause_amount)) break;
      return ReversiPassCheck();
    case GAME_STATE_MESSAGE:
      if (!ReversiTimeReached(message_time)) break;
      game_state = pre_msg_game_state;
      TimersStart(player);
      break;
    case GAME_STATE_GAME_OVER:
      if (!ReversiTimeReached(game_over_time)) {
        ReversiThrobGameOverText();
        break;
      }
      game_state = GAME_STATE_FINISHED;
      if (game_type == GAME_TYPE_NETWORK) {
        int black, white;
        ReversiCountPieces(&black, &white);
        ComCall(reversi_calls.mp_game_over, black, white);
      } else {
        GameOver();
      }
      break;
    case GAME_STATE_FINISHED:
      break;
    case GAME_STATE_DEMO_WAIT:
      if (ReversiTimePassed(demo_wait_time, DEMO_END_WAIT)) ComCall(reversi_seams.demo_stop, 1);
      break;
    default:
      DebugError("ReversiTick", "Unknown game state %d", (int)game_state);
      break;
  }
  return false;
}

void ReversiTick() {
  if (viewing_board) return;
  if (!ReversiStep(false)) TimersTick();
}
