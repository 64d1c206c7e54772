// The fields of the profile record that a table or a loop is indexed by, that
// size something or that must be a number in a range, and its texts, each with
// the range the records give it, for the "Options.dat" harness (which checks
// them) and for its input form (whose patches can name these fields by number,
// so that mutations land on them among two million bytes). A visitor V has:
//   In(what, index, field, lo, hi)     an integer field must lie in lo..hi
//   Not(what, index, field, value)     ... and not be value
//   Float(what, index, field, lo, hi)  a float field must lie in lo..hi (NaN does not)
//   Above(what, index, field, lo, hi)  ... strictly between lo and hi
//   Squares(what, index, squares)      every square is SQUARE_EMPTY, 0 or 1
//   Cell(what, index, pair)            a square (both 0..9) or (-1, -1) for none
//   Text(what, index, text[, size])    a NUL within the first size bytes (all of them by default)
// index tells the copies of a field apart.
#pragma once

#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <cfloat>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

constexpr int kFuzzBoardTypes = LADDER_NUM_BOARD_TYPES;  // 0..4 Reversi 8, 9, 10, 7, 6; 5..9 Anti-Reversi
// The game-state machine's states; 9 waits for a flight and 11 for a message,
// so a restore must not return to them.
constexpr int kFuzzLastState = 14;
// The deepest search level and the largest randomness of the opponents' table.
constexpr int kFuzzMaxAiLevel = 12;
constexpr int kFuzzMaxAiRandomness = 8;

template <class V>
void FuzzOptionsVisitMove(V& r, const char* what, int index, const _PlayMove& m) {
  r.In(what, index, m.x, -1, 9);
  r.In(what, index, m.y, -1, 9);
  r.In(what, index, m.pass, 0, 1);
}

template <class V>
void FuzzOptionsVisitGame(V& r, int index, const _StoredGame& g) {
  r.In("game.board_type", index, g.board_type, 0, kFuzzBoardTypes - 1);
  r.In("game.game_type", index, g.game_type, 0, 7);
  r.In("game.game_state", index, g.game_state, 0, kFuzzLastState);
  r.In("game.pre_anim_game_state", index, g.pre_anim_game_state, 0, kFuzzLastState);
  r.Not("game.pre_anim_game_state", index, g.pre_anim_game_state, 9);
  r.In("game.pre_msg_game_state", index, g.pre_msg_game_state, 0, kFuzzLastState);
  r.Not("game.pre_msg_game_state", index, g.pre_msg_game_state, 11);
  r.In("game.player", index, g.player, 0, 1);
  r.In("game.moves_played", index, g.moves_played, 0, UNDO_MAX_STATES - 1);
  r.Squares("game.board", index, g.board);
  r.Squares("game.holders", index, g.holders);
  for (int c = 0; c < 2; c++) {
    r.Text("game.first_name", index, g.first_name[c]);
    r.Text("game.last_name", index, g.last_name[c]);
    r.In("game.player_type", index, g.player_type[c], 0, 3);
    r.In("game.computer_num", index, g.computer_num[c], 0, COMP_PLAYERS_NUM - 1);
    // The engine searches for a computer side only, at depth 1 or more.
    r.In("game.ai_level", index, g.ai_level[c], g.player_type[c] == PLAYER_TYPE_COMPUTER ? 1 : 0, kFuzzMaxAiLevel);
    r.In("game.ai_randomness", index, g.ai_randomness[c], 0, kFuzzMaxAiRandomness);
  }
  FuzzOptionsVisitMove(r, "game.last_move", index, g.last_move);
  r.In("game.calc_move_x", index, g.calc_move_x, -1, 9);
  r.In("game.calc_move_y", index, g.calc_move_y, -1, 9);
  r.In("game.calc_move_pass", index, g.calc_move_pass, 0, 1);
  r.In("game.show_thinking", index, g.show_thinking, 0, 1);
  r.In("game.flip_type", index, g.flip_type, 0, 1);
  const _FlipState& f = g.flip;
  r.Float("flip.angle", index, f.angle, 0, 180);
  r.In("flip.total", index, f.total, 0, FLIP_MAX_LINES * FLIP_MAX_CELLS);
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
    FuzzOptionsVisitMove(r, "undo.last_move", index, u.last_move);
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
  for (const float& level : u.levels) r.Float("user.levels", index, level, -FLT_MAX, FLT_MAX);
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
      // The saved direction is a signed byte (fields are visited in place).
      r.In("ladder.saved_direction", index, reinterpret_cast<const int8_t&>(l.saved_state[0]), -1, 1);
      r.In("ladder.saved_user_wins", index, l.saved_state[1], 0, 2);
      r.In("ladder.saved_computer_wins", index, l.saved_state[2], 0, 2);
      r.In("ladder.saved_colours_swapped", index, l.saved_state[3], 0, 1);
      r.Float("ladder.rung_level", index, l.rung_level, -FLT_MAX, FLT_MAX);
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
  // The display block sizes the window; the choice bytes index later screens' lists.
  r.In("screen_width", 0, o.screen_width, 2, 16384);
  r.In("screen_height", 0, o.screen_height, 2, 16384);
  r.In("screen_depth", 0, o.screen_depth, 8, 32);
  r.In("screen_refresh", 0, o.screen_refresh, 0, 1000);
  r.In("windowed", 0, o.windowed, 0, 1);
  r.In("piece_resolution", 0, o.piece_resolution, 0, 2);
  r.In("show_title", 0, o.show_title, 0, 2);
  r.In("flip_type", 0, o.flip_type, 0, 1);
  r.In("throb_type", 0, o.throb_type, 0, 2);
  r.In("statsbar_mode", 0, o.statsbar_mode, 0, 2);
  r.In("sound_system", 0, o.sound_system, 0, 2);
  r.In("photo_position", 0, o.photo_position, 0, 2);
  r.In("replay_flip_type", 0, o.replay_flip_type, 0, 1);
  r.In("music_game_volume", 0, o.music_game_volume, 3, 100);
  r.In("music_menu_volume", 0, o.music_menu_volume, 3, 100);
  // The float settings: colours 0..1, speeds and volumes in their slider's range.
  const float* colours[] = {o.thinking_indicator_colour,   o.statsbar_background_colour1,
                            o.statsbar_background_colour2, o.statsbar_counts_colour,
                            o.statsbar_timers_colour,      o.statsbar_names_colour,
                            o.statsbar_last_move_colour};
  for (int i = 0; i < 7; i++)
    for (int k = 0; k < 3; k++) r.Float("colour", i * 3 + k, colours[i][k], 0, 1);
  r.Float("pick_up_anim_speed", 0, o.pick_up_anim_speed, 0.1f, 1);
  r.Float("computer_play_anim_speed", 0, o.computer_play_anim_speed, 0.1f, 1);
  r.Float("flip_speed", 0, o.flip_speed, 0.1f, 1);
  for (int n = 0; n < CAMERA_NUM_PRESETS; n++) {
    const _CameraSetting& c = o.cameras[n];
    r.Float("camera.rotation", n, c.rotation, -FLT_MAX, FLT_MAX);
    r.Float("camera.distance", n, c.distance, -FLT_MAX, FLT_MAX);
    r.Float("camera.height", n, c.height, -FLT_MAX, FLT_MAX);
    for (int k = 0; k < 3; k++) r.Float("camera.look_at", n * 3 + k, c.look_at[k], -FLT_MAX, FLT_MAX);
    r.Float("camera.rotate_speed", n, c.rotate_speed, -FLT_MAX, FLT_MAX);
    r.Above("camera.fov", n, c.fov, 0, 180);
    r.Above("camera.aspect", n, c.aspect, 0, FLT_MAX);
  }
  r.Float("sound_3d_distance", 0, o.sound_3d_distance, 0, 0.5f);
  r.Float("board_sound_volume", 0, o.board_sound_volume, 0, 1);
  r.Float("menu_sound_volume", 0, o.menu_sound_volume, 0, 1);
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < CONTROLS_NUM_SETTINGS; k++)
      r.Float("controls.sensitivity", p * 10 + k, o.controls[p].settings[k].sensitivity, 0.3f, 2.9f);
  r.Float("photo_height", 0, o.photo_height, 0.01f, 1);
  r.Float("photo_transparency", 0, o.photo_transparency, 0, 1);
  r.Float("credits_position", 0, o.credits_position, -FLT_MAX, FLT_MAX);
  r.Float("replay_pick_up_speed", 0, o.replay_pick_up_speed, 0.1f, 1);
  r.Float("replay_flip_speed", 0, o.replay_flip_speed, 0.1f, 1);
  r.Float("replay_delay_seconds", 0, o.replay_delay_seconds, 0.1f, 1);
  r.Float("replay_move_time", 0, o.replay_move_time, 0.3f, 1.7f);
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

// Where the fields lie in the record: the first three copies of each field
// (by name), in the visiting order.
struct FuzzOptionsSpan {
  size_t offset, size;
};
struct FuzzOptionsSpans {
  const uint8_t* base = nullptr;
  std::map<std::string, int> copies;
  std::vector<FuzzOptionsSpan> spans;
  void Add(const char* what, const void* field, size_t size) {
    if (copies[what]++ >= 3) return;
    const uint8_t* at = static_cast<const uint8_t*>(field);
    if (at < base || at + size > base + sizeof(_Options)) {
      std::fprintf(stderr, "fuzz: field %s is not inside the record\n", what);
      std::abort();
    }
    spans.push_back({(size_t)(at - base), size});
  }
  template <typename T>
  void In(const char* what, int, const T& field, long, long) {
    Add(what, &field, sizeof field);
  }
  template <typename T>
  void Not(const char*, int, const T&, long) {}
  void Float(const char* what, int, const float& field, float, float) { Add(what, &field, sizeof field); }
  void Above(const char* what, int, const float& field, float, float) { Add(what, &field, sizeof field); }
  template <size_t N>
  void Squares(const char* what, int, const int8_t (&squares)[N]) {
    Add(what, squares, N);
  }
  void Cell(const char* what, int, const int8_t (&cell)[2]) { Add(what, cell, 2); }
  template <size_t N>
  void Text(const char* what, int, const char (&text)[N], size_t size = N) {
    Add(what, text, size);
  }
};

inline std::vector<FuzzOptionsSpan> FuzzOptionsFieldSpans(const _Options& o) {
  FuzzOptionsSpans collect;
  collect.base = reinterpret_cast<const uint8_t*>(&o);
  FuzzOptionsVisit(collect, o);
  return collect.spans;
}
