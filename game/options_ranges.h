// The ranges of the profile record's fields that index a table, size
// something or must be a number in a range, and its texts, each with its
// fallback: the one list that the sanitising pass (OptionsSanitise) and the
// fuzz harnesses of the profile files read, in the pass's order (a range that
// depends on another field follows it). The visitor is that of
// stored_game_ranges.h, with also
//   Above(what, index, field, lo, hi, fallback)   lo < field < hi
// O is _Options, or const _Options for a visitor that only looks.
#pragma once

#include "core/com_text.h"
#include "game/options.h"
#include "game/stored_game_ranges.h"

#include <cfloat>
#include <cmath>

// The stored direction is a signed byte in the ladder's byte copy.
inline int8_t& OptionsSignedByte(uint8_t& byte) { return reinterpret_cast<int8_t&>(byte); }
inline const int8_t& OptionsSignedByte(const uint8_t& byte) { return reinterpret_cast<const int8_t&>(byte); }

// A float that only has to be a number.
template <class V, typename F>
void OptionsVisitFinite(V& r, const char* what, int index, F& field, float fallback) {
  r.Float(what, index, field, -FLT_MAX, FLT_MAX, fallback);
}

// A colour's three parts, each 0..1, each falling back to its default part.
template <class V, typename F>
void OptionsVisitColour(V& r, int index, F* rgb, float red, float green, float blue) {
  const float fallback[3] = {red, green, blue};
  for (int k = 0; k < 3; k++) r.Float("colour", index * 3 + k, rgb[k], 0.0f, 1.0f, fallback[k]);
}

template <class V, class B>
void OptionsVisitSetupBlock(V& r, int index, B& b) {
  r.In("setup.colours_swapped", index, b.colours_swapped, 0, 1, 0);
  r.In("setup.computer1", index, b.computer1, 0, COMP_PLAYERS_NUM - 1, 0);
  r.In("setup.computer2", index, b.computer2, 0, COMP_PLAYERS_NUM - 1, 0);
  r.In("setup.demo_camera", index, b.demo_camera, 0, CAMERA_NUM_PRESETS - 1, 0);
  r.Text("setup.opponent_first_name", index, b.opponent_first_name, sizeof b.opponent_first_name);
  r.Text("setup.opponent_last_name", index, b.opponent_last_name, sizeof b.opponent_last_name);
  for (int t = 0; t < PLAYERS_NUM_STORED; t++) StoredGameVisitRanges(r, index * 100 + t, b.stored_games[t]);
}

template <class V, class D>
void OptionsVisitDesign(V& r, int index, D& d) {
  r.Text("design.name", index, d.name, sizeof d.name);
  r.Text("design.browse_folder", index, d.browse_folder, sizeof d.browse_folder);
  r.Text("design.frame_texture_file", index, d.frame_texture_file, sizeof d.frame_texture_file);
  r.Text("design.board_texture_file", index, d.board_texture_file, sizeof d.board_texture_file);
  r.Text("design.black_texture_file", index, d.black_texture_file, sizeof d.black_texture_file);
  r.Text("design.white_texture_file", index, d.white_texture_file, sizeof d.white_texture_file);
  r.In("design.frame_model", index, d.frame_model, 0, 4, 0);  // "board1.x".."board5.x"
  r.In("design.piece_model", index, d.piece_model, 0, 4, 0);
  r.In("design.frame_texture_type", index, d.frame_texture_type, 0, 2, 0);
  r.In("design.board_texture_type", index, d.board_texture_type, 0, 2, 0);
  r.In("design.black_texture_type", index, d.black_texture_type, 0, 2, 0);
  r.In("design.white_texture_type", index, d.white_texture_type, 0, 2, 0);
  r.In("design.board_blend", index, d.board_blend, 0, 7, 0);
  r.In("design.grid_width", index, d.grid_width, 0, 2, 0);
  r.In("design.grid_spots", index, d.grid_spots, 0, 2, 0);
  r.In("design.border_width", index, d.border_width, 0, 4, 0);
}

// A camera preset's numbers fall back to the preset's defaults; the field of
// view lies strictly between 0 and 180 degrees and the aspect above 0.
template <class V, class C>
void OptionsVisitCamera(V& r, int n, C& c) {
  const _CameraSetting& d = default_cameras[n];
  OptionsVisitFinite(r, "camera.rotation", n, c.rotation, d.rotation);
  OptionsVisitFinite(r, "camera.distance", n, c.distance, d.distance);
  OptionsVisitFinite(r, "camera.height", n, c.height, d.height);
  for (int k = 0; k < 3; k++) OptionsVisitFinite(r, "camera.look_at", n * 3 + k, c.look_at[k], d.look_at[k]);
  OptionsVisitFinite(r, "camera.rotate_speed", n, c.rotate_speed, d.rotate_speed);
  r.Above("camera.fov", n, c.fov, 0.0f, 180.0f, d.fov);
  r.Above("camera.aspect", n, c.aspect, 0.0f, INFINITY, d.aspect);
}

// The display block, which sizes the window, the choice bytes that later
// screens index their lists by, and the float settings.
template <class V, class O>
void OptionsVisitSettings(V& r, O& o) {
  r.In("screen_width", 0, o.screen_width, 2, 16384, 1024);
  r.In("screen_height", 0, o.screen_height, 2, 16384, 768);
  r.In("screen_depth", 0, o.screen_depth, 8, 32, 32);
  r.In("screen_refresh", 0, o.screen_refresh, 0, 1000, 85);
  r.In("windowed", 0, o.windowed, 0, 1, 0);
  r.In("piece_resolution", 0, o.piece_resolution, 0, 2, 2);
  r.In("show_title", 0, o.show_title, 0, 2, 2);
  r.In("flip_type", 0, o.flip_type, 0, 1, 0);
  r.In("throb_type", 0, o.throb_type, 0, 2, 1);
  r.In("statsbar_mode", 0, o.statsbar_mode, 0, 2, 2);
  r.In("sound_system", 0, o.sound_system, 0, 2, 0);
  r.In("photo_position", 0, o.photo_position, 0, 2, 1);
  r.In("replay_flip_type", 0, o.replay_flip_type, 0, 1, 0);
  r.In("music_game_volume", 0, o.music_game_volume, 3, 100, 80);
  r.In("music_menu_volume", 0, o.music_menu_volume, 3, 100, 80);

  OptionsVisitColour(r, 0, o.thinking_indicator_colour, 1, 1, 0);
  r.Float("pick_up_anim_speed", 0, o.pick_up_anim_speed, 0.1f, 1.0f, 0.5f);
  r.Float("computer_play_anim_speed", 0, o.computer_play_anim_speed, 0.1f, 1.0f, 0.5f);
  r.Float("flip_speed", 0, o.flip_speed, 0.1f, 1.0f, 0.3f);
  for (int n = 0; n < CAMERA_NUM_PRESETS; n++) OptionsVisitCamera(r, n, o.cameras[n]);
  r.Float("sound_3d_distance", 0, o.sound_3d_distance, 0.0f, 0.5f, 0.25f);
  r.Float("board_sound_volume", 0, o.board_sound_volume, 0.0f, 1.0f, 1.0f);
  r.Float("menu_sound_volume", 0, o.menu_sound_volume, 0.0f, 1.0f, 1.0f);
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < CONTROLS_NUM_SETTINGS; k++)
      r.Float("controls.sensitivity", p * 10 + k, o.controls[p].settings[k].sensitivity, 0.3f, 2.9f, 1.6f);
  OptionsVisitColour(r, 1, o.statsbar_background_colour1, 0, 0, 0);
  OptionsVisitColour(r, 2, o.statsbar_background_colour2, 0.5f, 0.1f, 0);
  OptionsVisitColour(r, 3, o.statsbar_counts_colour, 0, 0.5f, 1.0f);
  OptionsVisitColour(r, 4, o.statsbar_timers_colour, 0.5f, 1.0f, 0.5f);
  OptionsVisitColour(r, 5, o.statsbar_names_colour, 1.0f, 0.85f, 0);
  OptionsVisitColour(r, 6, o.statsbar_last_move_colour, 1.0f, 0.5f, 1.0f);
  r.Float("photo_height", 0, o.photo_height, 0.01f, 1.0f, 0.15f);
  r.Float("photo_transparency", 0, o.photo_transparency, 0.0f, 1.0f, 0.5f);
  OptionsVisitFinite(r, "credits_position", 0, o.credits_position, 0.0f);
  for (int k = 0; k < 10; k++) {
    OptionsVisitFinite(r, "user.levels", k, o.user.levels[k], 0.0f);
    OptionsVisitFinite(r, "opponent.levels", k, o.opponent.levels[k], 0.0f);
  }
  r.Float("replay_pick_up_speed", 0, o.replay_pick_up_speed, 0.1f, 1.0f, 0.5f);
  r.Float("replay_flip_speed", 0, o.replay_flip_speed, 0.1f, 1.0f, 0.5f);
  r.Float("replay_delay_seconds", 0, o.replay_delay_seconds, 0.1f, 1.0f, 0.1f);
  r.Float("replay_move_time", 0, o.replay_move_time, 0.3f, 1.7f, 0.5f);
}

template <class V, class U>
void OptionsVisitUser(V& r, int index, U& u) {
  r.Text("user.first_name", index, u.first_name, sizeof u.first_name);
  r.Text("user.last_name", index, u.last_name, sizeof u.last_name);
  r.Text("user.country", index, u.country, sizeof u.country);
  r.Text("user.photo_file", index, u.photo_file, sizeof u.photo_file);
  r.Text("user.picture_folder", index, u.picture_folder, sizeof u.picture_folder);
  r.In("user.holder_layout", index, u.holder_layout, 0, 6, 0);
  r.In("user.piece_taking", index, u.piece_taking, 0, 5, 0);
}

template <class V, class O>
void OptionsVisitRanges(V& r, O& o) {
  r.Text("last_user_first_name", 0, o.last_user_first_name, sizeof o.last_user_first_name);
  r.Text("last_user_last_name", 0, o.last_user_last_name, sizeof o.last_user_last_name);
  OptionsVisitSetupBlock(r, 0, o.singles);
  OptionsVisitSetupBlock(r, 1, o.two_players);
  OptionsVisitSetupBlock(r, 2, o.demo);
  for (int level = 0; level < LADDER_NUM_LEVELS; level++)
    for (int t = 0; t < LADDER_NUM_BOARD_TYPES; t++) {
      auto& l = o.ladder[level][t];
      const int index = level * 10 + t;
      // The opponent is 24 once the top of the ladder is passed.
      r.In("ladder.opponent", index, l.opponent, 0, COMP_PLAYERS_NUM, 0);
      r.In("ladder.direction", index, l.direction, -1, 1, 0);
      r.In("ladder.user_wins", index, l.user_wins, 0, 2, 0);
      r.In("ladder.computer_wins", index, l.computer_wins, 0, 2, 0);
      r.In("ladder.colours_swapped", index, l.colours_swapped, 0, 1, 0);
      r.In("ladder.saved_opponent", index, l.saved_opponent, 0, COMP_PLAYERS_NUM, 0);
      OptionsVisitFinite(r, "ladder.rung_level", index, l.rung_level, 0.0f);
      // The copy of bytes 4..7 that a restore puts back.
      r.In("ladder.saved_direction", index, OptionsSignedByte(l.saved_state[0]), -1, 1, 0);
      r.In("ladder.saved_user_wins", index, l.saved_state[1], 0, 2, 0);
      r.In("ladder.saved_computer_wins", index, l.saved_state[2], 0, 2, 0);
      r.In("ladder.saved_colours_swapped", index, l.saved_state[3], 0, 1, 0);
      StoredGameVisitRanges(r, 1000 + index, l.game);
    }

  r.In("current_camera", 0, o.current_camera, 0, CAMERA_NUM_PRESETS - 1, 0);
  r.In("camera_before_menus", 0, o.camera_before_menus, 0, CAMERA_NUM_PRESETS - 1, 0);
  r.In("camera_before_demo", 0, o.camera_before_demo, 0, CAMERA_NUM_PRESETS - 1, 0);
  r.In("replay_camera", 0, o.replay_camera, 0, CAMERA_NUM_PRESETS - 1, 11);

  r.In("num_board_designs", 0, o.num_board_designs, 1, BOARD_MAX_DESIGNS, BOARD_NUM_BUILT_IN);
  r.In("current_board_design", 0, o.current_board_design, 0, (long)o.num_board_designs - 1, 0);
  for (int i = 0; i < BOARD_MAX_DESIGNS; i++) OptionsVisitDesign(r, i, o.boards[i]);

  OptionsVisitSettings(r, o);  // before the status bar's height, which the screen height bounds
  r.In("thinking_indicator_height", 0, o.thinking_indicator_height, 1, 20, 2);
  // The bar is at least 4 pixels high and at most an eighth of the screen.
  const long bar_max = o.screen_height / 8 > 4 ? o.screen_height / 8 : 4;
  r.In("statsbar_height", 0, o.statsbar_height, 4, bar_max, 20 < bar_max ? 20 : bar_max);

  r.In("board_sound_set", 0, o.board_sound_set, 0, 6, 0);
  r.In("controls_shown_player", 0, o.controls_shown_player, 0, 1, 0);
  for (int p = 0; p < 2; p++) r.In("controls.controller", p, o.controls[p].controller, 0, CONTROLS_NUM_SETTINGS - 1, 0);

  r.Text("net_unset_text", 0, o.net_unset_text, sizeof o.net_unset_text);
  r.Text("ip_address", 0, o.ip_address, 65);  // the editing code keeps a NUL at byte 64
  r.Text("net_text1", 0, o.net_text1, sizeof o.net_text1);
  r.Text("net_text2", 0, o.net_text2, sizeof o.net_text2);
  r.Text("mp_details.first_name", 0, o.mp_details.first_name, sizeof o.mp_details.first_name);
  r.Text("mp_details.last_name", 0, o.mp_details.last_name, sizeof o.mp_details.last_name);
  r.In("mp_details.colour_choice", 0, o.mp_details.colour_choice, 0, 3, MP_COLOUR_DONT_CARE);
  r.In("mp_details.game_type", 0, o.mp_details.game_type, 0, 9, 0);

  r.In("board_type", 0, o.board_type, 0, 9, 0);
  r.In("computer_level", 0, o.computer_level, 0, 3, 2);
  r.In("level_asked", 0, o.level_asked, 0, 1, 0);     // another value: the question is asked again
  r.In("exit_picture", 0, o.exit_picture, -1, 11, 0);  // the other-games entry last shown at exit
  r.In("language", 0, o.language, 0, LANG_NUM_LANGUAGES - 1, 0);
  r.In("music_song", 0, o.music_song, 0, 5, 0);  // six songs

  OptionsVisitUser(r, 0, o.user);
  OptionsVisitUser(r, 1, o.opponent);
}
