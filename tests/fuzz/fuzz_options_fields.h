// The fields of the profile record that a table or a loop is indexed by, and
// its texts, each with the range the records give it, for the "Options.dat"
// harness (which checks them) and the seed writer (which lists their offsets in
// the harness's dictionary). A visitor V has:
//   In(what, index, field, lo, hi)   field must lie in lo..hi
//   Squares(what, index, squares)    every square is SQUARE_EMPTY, 0 or 1
//   Cell(what, index, pair)          a square (both 0..9) or (-1, -1) for none
//   Text(what, index, text[, size])  a NUL within the first size bytes (all of them by default)
// index tells the copies of a field apart.
#pragma once

#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "core/com_text.h"

constexpr int kFuzzBoardTypes = LADDER_NUM_BOARD_TYPES;  // 0..4 Reversi 8, 9, 10, 7, 6; 5..9 Anti-Reversi

template <class V>
void FuzzOptionsVisitGame(V& r, int index, const _StoredGame& g) {
  r.In("game.board_type", index, g.board_type, 0, kFuzzBoardTypes - 1);
  r.In("game.game_type", index, g.game_type, 0, 7);
  r.In("game.player", index, g.player, 0, 1);
  r.In("game.moves_played", index, g.moves_played, 0, UNDO_MAX_STATES - 1);
  r.Squares("game.board", index, g.board);
  r.Squares("game.holders", index, g.holders);
  for (int c = 0; c < 2; c++) {
    r.Text("game.first_name", index, g.first_name[c]);
    r.Text("game.last_name", index, g.last_name[c]);
    r.In("game.player_type", index, g.player_type[c], 0, 3);
    r.In("game.computer_num", index, g.computer_num[c], 0, COMP_PLAYERS_NUM - 1);
  }
  const _FlipState& f = g.flip;
  r.In("flip.lines", index, f.lines, 0, 8);
  r.In("flip.line_index", index, f.line_index, 0, FLIP_MAX_LINES - 1);
  r.In("flip.position", index, f.position, 0, FLIP_MAX_CELLS - 1);
  r.In("flip.now_count", index, f.now_count, 0, FLIP_MAX_LINES);
  for (int l = 0; l < FLIP_MAX_LINES; l++) {
    r.In("flip.line_count", index, f.line_count[l], 0, FLIP_MAX_CELLS - 1);
    for (int c = 0; c < FLIP_MAX_CELLS; c++) {
      r.In("flip.cells.x", index, f.cells[l][c][0], 0, 9);
      r.In("flip.cells.y", index, f.cells[l][c][1], 0, 9);
    }
    r.Cell("flip.now", index * 100 + l, f.now[l]);
  }
  for (const _UndoState& u : g.undo) {
    r.Squares("undo.board", index, u.board);
    r.Squares("undo.holders", index, u.holders);
    r.In("undo.player", index, u.player, 0, 1);
    r.In("undo.moves_played", index, u.moves_played, 0, UNDO_MAX_STATES - 1);
  }
}

template <class V>
void FuzzOptionsVisitSetupBlock(V& r, int index, const _PlayersOptions& b) {
  r.In("setup.colours_swapped", index, b.colours_swapped, 0, 1);
  r.In("setup.computer1", index, b.computer1, 0, COMP_PLAYERS_NUM - 1);
  r.In("setup.computer2", index, b.computer2, 0, COMP_PLAYERS_NUM - 1);
  r.In("setup.demo_camera", index, b.demo_camera, 0, CAMERA_NUM_PRESETS - 1);
  r.Text("setup.opponent_first_name", index, b.opponent_first_name);
  r.Text("setup.opponent_last_name", index, b.opponent_last_name);
  for (int t = 0; t < PLAYERS_NUM_STORED; t++) FuzzOptionsVisitGame(r, index * 100 + t, b.stored_games[t]);
}

template <class V>
void FuzzOptionsVisitUser(V& r, int index, const _UserDetails& u) {
  r.Text("user.first_name", index, u.first_name);
  r.Text("user.last_name", index, u.last_name);
  r.Text("user.country", index, u.country);
  r.Text("user.photo_file", index, u.photo_file);
  r.Text("user.picture_folder", index, u.picture_folder);
  r.In("user.holder_layout", index, u.holder_layout, 0, 6);
  r.In("user.piece_taking", index, u.piece_taking, 0, 5);
}

template <class V>
void FuzzOptionsVisit(V& r, const _Options& o) {
  r.Text("last_user_first_name", 0, o.last_user_first_name);
  r.Text("last_user_last_name", 0, o.last_user_last_name);
  FuzzOptionsVisitSetupBlock(r, 0, o.singles);
  FuzzOptionsVisitSetupBlock(r, 1, o.two_players);
  FuzzOptionsVisitSetupBlock(r, 2, o.demo);
  for (int level = 0; level < LADDER_NUM_LEVELS; level++)
    for (int t = 0; t < LADDER_NUM_BOARD_TYPES; t++) {
      const _LadderRecord& l = o.ladder[level][t];
      const int index = level * 10 + t;
      // The opponent is 24 once the top of the ladder is passed.
      r.In("ladder.opponent", index, l.opponent, 0, COMP_PLAYERS_NUM);
      r.In("ladder.direction", index, l.direction, -1, 1);
      r.In("ladder.user_wins", index, l.user_wins, 0, 2);
      r.In("ladder.computer_wins", index, l.computer_wins, 0, 2);
      r.In("ladder.colours_swapped", index, l.colours_swapped, 0, 1);
      r.In("ladder.saved_opponent", index, l.saved_opponent, 0, COMP_PLAYERS_NUM);
      r.In("ladder.saved_direction", index, (int8_t)l.saved_state[0], -1, 1);
      r.In("ladder.saved_user_wins", index, l.saved_state[1], 0, 2);
      r.In("ladder.saved_computer_wins", index, l.saved_state[2], 0, 2);
      r.In("ladder.saved_colours_swapped", index, l.saved_state[3], 0, 1);
      FuzzOptionsVisitGame(r, 1000 + index, l.game);
    }
  r.In("current_camera", 0, o.current_camera, 0, CAMERA_NUM_PRESETS - 1);
  r.In("camera_before_menus", 0, o.camera_before_menus, 0, CAMERA_NUM_PRESETS - 1);
  r.In("camera_before_demo", 0, o.camera_before_demo, 0, CAMERA_NUM_PRESETS - 1);
  r.In("replay_camera", 0, o.replay_camera, 0, CAMERA_NUM_PRESETS - 1);
  r.In("num_board_designs", 0, o.num_board_designs, 1, BOARD_MAX_DESIGNS);
  r.In("current_board_design", 0, o.current_board_design, 0, (long)o.num_board_designs - 1);
  for (int i = 0; i < BOARD_MAX_DESIGNS; i++) {
    const _BoardDesign& d = o.boards[i];
    r.Text("design.name", i, d.name);
    r.Text("design.browse_folder", i, d.browse_folder);
    r.Text("design.frame_texture_file", i, d.frame_texture_file);
    r.Text("design.board_texture_file", i, d.board_texture_file);
    r.Text("design.black_texture_file", i, d.black_texture_file);
    r.Text("design.white_texture_file", i, d.white_texture_file);
    r.In("design.frame_model", i, d.frame_model, 0, 4);  // "board1.x".."board5.x"
    r.In("design.piece_model", i, d.piece_model, 0, 4);
    r.In("design.frame_texture_type", i, d.frame_texture_type, 0, 2);
    r.In("design.board_texture_type", i, d.board_texture_type, 0, 2);
    r.In("design.black_texture_type", i, d.black_texture_type, 0, 2);
    r.In("design.white_texture_type", i, d.white_texture_type, 0, 2);
    r.In("design.board_blend", i, d.board_blend, 0, 7);
    r.In("design.grid_width", i, d.grid_width, 0, 2);
    r.In("design.grid_spots", i, d.grid_spots, 0, 2);
    r.In("design.border_width", i, d.border_width, 0, 4);
  }
  r.In("thinking_indicator_height", 0, o.thinking_indicator_height, 1, 20);
  // The bar is at least 4 pixels high and at most an eighth of the screen.
  long bar_max = o.screen_height / 8 > 4 ? o.screen_height / 8 : 4;
  r.In("statsbar_height", 0, o.statsbar_height, 4, bar_max);
  r.In("board_sound_set", 0, o.board_sound_set, 0, 6);
  r.In("controls_shown_player", 0, o.controls_shown_player, 0, 1);
  for (int p = 0; p < 2; p++) r.In("controls.controller", p, o.controls[p].controller, 0, CONTROLS_NUM_SETTINGS - 1);
  r.Text("net_unset_text", 0, o.net_unset_text);
  // The host text keeps a NUL at its byte 64.
  r.Text("ip_address", 0, o.ip_address, 65);
  r.Text("net_text1", 0, o.net_text1);
  r.Text("net_text2", 0, o.net_text2);
  r.Text("mp_details.first_name", 0, o.mp_details.first_name);
  r.Text("mp_details.last_name", 0, o.mp_details.last_name);
  r.In("mp_details.colour_choice", 0, o.mp_details.colour_choice, 0, 3);
  r.In("mp_details.game_type", 0, o.mp_details.game_type, 0, kFuzzBoardTypes - 1);
  r.In("board_type", 0, o.board_type, 0, kFuzzBoardTypes - 1);
  r.In("computer_level", 0, o.computer_level, 0, 3);
  r.In("language", 0, o.language, 0, LANG_NUM_LANGUAGES - 1);
  r.In("music_song", 0, o.music_song, 0, 5);  // six songs
  FuzzOptionsVisitUser(r, 0, o.user);
  FuzzOptionsVisitUser(r, 1, o.opponent);
}
