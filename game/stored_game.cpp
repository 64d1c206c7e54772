// Undo snapshots and the stored game: the snapshot after each move, and the
// copy of a whole game into a stored game and back.
//
// State: undo_states, indexed by the move count.
#include "game/stored_game.h"

#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "engine/ai_search.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"

#include <cstring>

_UndoState undo_states[UNDO_MAX_STATES];

void ReversiAddMoveToUndoList() {
  // moves_played is unsigned: the last entry, not a negative count, is the limit.
  if (moves_played >= UNDO_MAX_STATES) {
    DebugError("ReversiAddMoveToUndoList", "Moved played = %d", (int)moves_played);
    return;
  }
  _UndoState& u = undo_states[moves_played];
  memset(&u, 0, sizeof u);
  memcpy(u.board, board_slot, sizeof u.board);
  memcpy(u.holders, holder_slot, sizeof u.holders);
  u.player = player;
  u.moves_played = moves_played;
  u.last_move = last_move;
}

void MiscFillStoredGame(_StoredGame* out) {
  // The record goes into files and messages whole: no byte of it is left over
  // from memory.
  memset(out, 0, sizeof *out);
  out->board_type = options.board_type;
  out->game_type = game_type;
  out->game_state = game_state;
  out->game_over = game_over;
  out->game_in_progress = game_in_progress;
  memcpy(out->board, board_slot, sizeof out->board);
  memcpy(out->holders, holder_slot, sizeof out->holders);
  out->player = player;
  for (int c = 0; c < 2; c++) {
    out->player_type[c] = player_type[c];
    memcpy(out->first_name[c], player_first_name[c], sizeof out->first_name[c]);
    memcpy(out->last_name[c], player_last_name[c], sizeof out->last_name[c]);
    out->ai_level[c] = (uint32_t)computer_ai_level[c];
    out->ai_randomness[c] = (uint32_t)computer_ai_randomness[c];
    out->computer_num[c] = (uint32_t)computer_num[c];
  }
  out->moves_played = moves_played;
  out->last_move = last_move;
  out->flip = flip;
  out->pre_anim_game_state = pre_anim_game_state;
  out->pre_msg_game_state = pre_msg_game_state;
  out->calc_move_x = calc_move_x;
  out->calc_move_y = calc_move_y;
  out->calc_move_pass = calc_move_pass;
  out->show_thinking = options.thinking_indicator;
  out->flip_type = options.flip_type;
  memcpy(out->undo, undo_states, sizeof out->undo);
  for (_UndoState& u : out->undo) {
    memset(u.pad0, 0, sizeof u.pad0);
    u.pad1 = 0;
  }
}

unsigned MiscSetFromStoredGame(const _StoredGame* in) {
  if (!StoredGameIsValid(in)) {
    DebugError("MiscSetFromStoredGame", "Invalid stored game: the game goes on");
    return 0;
  }
  // A new game of the stored board type, which what follows overwrites.
  options.board_type = in->board_type;
  PlayersNewBoardType();

  game_type = in->game_type;
  game_state = in->game_state;
  game_over = in->game_over;
  game_in_progress = in->game_in_progress;
  for (int c = 0; c < 2; c++) {
    player_type[c] = in->player_type[c];
    memcpy(player_first_name[c], in->first_name[c], sizeof player_first_name[c]);
    memcpy(player_last_name[c], in->last_name[c], sizeof player_last_name[c]);
    // The engine's fields are signed; the check kept the values small.
    computer_ai_level[c] = (int32_t)in->ai_level[c];
    // A randomness above the current maximum would turn the search's leaf
    // factors negative.
    int32_t randomness = (int32_t)in->ai_randomness[c];
    computer_ai_randomness[c] = randomness > calc_max_randomness ? calc_max_randomness : randomness;
    computer_num[c] = (int32_t)in->computer_num[c];
  }
  memcpy(board_slot, in->board, sizeof board_slot);
  memcpy(holder_slot, in->holders, sizeof holder_slot);
  player = in->player;
  moves_played = in->moves_played;
  last_move = in->last_move;
  flip = in->flip;
  pre_anim_game_state = in->pre_anim_game_state;
  pre_msg_game_state = in->pre_msg_game_state;
  calc_move_x = in->calc_move_x;
  calc_move_y = in->calc_move_y;
  calc_move_pass = in->calc_move_pass;
  options.thinking_indicator = in->show_thinking;
  options.flip_type = in->flip_type;
  memcpy(undo_states, in->undo, sizeof undo_states);

  // Thinking, flights and messages are not stored: never wait for one.
  if (game_state == GAME_STATE_THINKING) game_state = GAME_STATE_TO_PLAY;
  if (game_state == GAME_STATE_MESSAGE) game_state = pre_msg_game_state;
  if (game_state == GAME_STATE_FLYING) game_state = pre_anim_game_state;
  // The stored answer is played after its pause, counted from now.
  if (game_state == GAME_STATE_ANSWER_PAUSE) thinking_break_time = n3d_current_time;
  // A mover without a legal square passes first, as at the start of every turn.
  if (game_state == GAME_STATE_TO_PLAY && !ReversiCanMove()) ReversiBeginTurnNext();

  ReversiUpdatePiecesCount();
  ReversiUpdateLastMove();
  ReversiCalcMarkers();
  TimersReset(-1);
  return PlayersAfterLoadedGame();
}

unsigned MiscSetFromStoredGameToShow(const _StoredGame* in) {
  _PlayersOptions* blocks[3] = {&options.singles, &options.two_players, &options.demo};
  struct Kept {
    int32_t wins1, wins2, computer1, computer2;
  } kept[3];
  for (int i = 0; i < 3; i++) kept[i] = {blocks[i]->wins1, blocks[i]->wins2, blocks[i]->computer1, blocks[i]->computer2};
  unsigned r = MiscSetFromStoredGame(in);
  for (int i = 0; i < 3; i++) {
    blocks[i]->wins1 = kept[i].wins1;
    blocks[i]->wins2 = kept[i].wins2;
    blocks[i]->computer1 = kept[i].computer1;
    blocks[i]->computer2 = kept[i].computer2;
  }
  return r;
}
