// Sanitising a profile record read from a file: every field that indexes a
// table or sizes something is brought inside its range, every float setting
// is a number in its range, every text is ended within its field, and every
// embedded stored game is sanitised. A valid record passes unchanged.
//
// State: none (a counter of changes during one pass).
#include "game/options.h"

#include "game/record_checks.h"
#include "game/stored_game.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

int changes;

template <typename T>
void Clamp(T& v, long lo, long hi, long fallback) {
  RecordClamp(changes, v, lo, hi, fallback);
}

template <size_t N>
void EndText(char (&text)[N]) {
  RecordEndText(changes, text, N);
}

void ClampFloat(float& v, float lo, float hi, float fallback) { RecordClampFloat(changes, v, lo, hi, fallback); }

// A float that only has to be a number: infinities and NaN become fallback.
void Finite(float& v, float fallback) {
  if (!std::isfinite(v)) {
    v = fallback;
    changes++;
  }
}

// A colour's three parts, each 0..1, each falling back to its default part.
void ClampColour(float* rgb, float r, float g, float b) {
  const float fallback[3] = {r, g, b};
  for (int i = 0; i < 3; i++) ClampFloat(rgb[i], 0.0f, 1.0f, fallback[i]);
}

// A camera preset's numbers fall back to the preset's defaults; the field of
// view must lie strictly between 0 and 180 degrees and the aspect above 0.
void SanitiseCamera(_CameraSetting& c, const _CameraSetting& d) {
  Finite(c.rotation, d.rotation);
  Finite(c.distance, d.distance);
  Finite(c.height, d.height);
  for (int i = 0; i < 3; i++) Finite(c.look_at[i], d.look_at[i]);
  Finite(c.rotate_speed, d.rotate_speed);
  if (!(c.fov > 0.0f && c.fov < 180.0f)) {
    c.fov = d.fov;
    changes++;
  }
  if (!(c.aspect > 0.0f && std::isfinite(c.aspect))) {
    c.aspect = d.aspect;
    changes++;
  }
}

// The display block, which sizes the window, the choice bytes that later
// screens index their lists by, and the float settings.
void SanitiseSettings(_Options* o) {
  Clamp(o->screen_width, 2, 16384, 1024);
  Clamp(o->screen_height, 2, 16384, 768);
  Clamp(o->screen_depth, 8, 32, 32);
  Clamp(o->screen_refresh, 0, 1000, 85);
  Clamp(o->windowed, 0, 1, 0);
  Clamp(o->piece_resolution, 0, 2, 2);
  Clamp(o->show_title, 0, 2, 2);
  Clamp(o->flip_type, 0, 1, 0);
  Clamp(o->throb_type, 0, 2, 1);
  Clamp(o->statsbar_mode, 0, 2, 2);
  Clamp(o->sound_system, 0, 2, 0);
  Clamp(o->photo_position, 0, 2, 1);
  Clamp(o->replay_flip_type, 0, 1, 0);
  Clamp(o->music_game_volume, 3, 100, 80);
  Clamp(o->music_menu_volume, 3, 100, 80);

  ClampColour(o->thinking_indicator_colour, 1, 1, 0);
  ClampFloat(o->pick_up_anim_speed, 0.1f, 1.0f, 0.5f);
  ClampFloat(o->computer_play_anim_speed, 0.1f, 1.0f, 0.5f);
  ClampFloat(o->flip_speed, 0.1f, 1.0f, 0.3f);
  for (int n = 0; n < CAMERA_NUM_PRESETS; n++) SanitiseCamera(o->cameras[n], default_cameras[n]);
  ClampFloat(o->sound_3d_distance, 0.0f, 0.5f, 0.25f);
  ClampFloat(o->board_sound_volume, 0.0f, 1.0f, 1.0f);
  ClampFloat(o->menu_sound_volume, 0.0f, 1.0f, 1.0f);
  for (_PlayerControls& pc : o->controls)
    for (_ControlSetting& cs : pc.settings) ClampFloat(cs.sensitivity, 0.3f, 2.9f, 1.6f);
  ClampColour(o->statsbar_background_colour1, 0, 0, 0);
  ClampColour(o->statsbar_background_colour2, 0.5f, 0.1f, 0);
  ClampColour(o->statsbar_counts_colour, 0, 0.5f, 1.0f);
  ClampColour(o->statsbar_timers_colour, 0.5f, 1.0f, 0.5f);
  ClampColour(o->statsbar_names_colour, 1.0f, 0.85f, 0);
  ClampColour(o->statsbar_last_move_colour, 1.0f, 0.5f, 1.0f);
  ClampFloat(o->photo_height, 0.01f, 1.0f, 0.15f);
  ClampFloat(o->photo_transparency, 0.0f, 1.0f, 0.5f);
  Finite(o->credits_position, 0.0f);
  for (_UserDetails* u : {&o->user, &o->opponent})
    for (float& level : u->levels) Finite(level, 0.0f);
  ClampFloat(o->replay_pick_up_speed, 0.1f, 1.0f, 0.5f);
  ClampFloat(o->replay_flip_speed, 0.1f, 1.0f, 0.5f);
  ClampFloat(o->replay_delay_seconds, 0.1f, 1.0f, 0.1f);
  ClampFloat(o->replay_move_time, 0.3f, 1.7f, 0.5f);
}

void SanitiseSetupBlock(_PlayersOptions& b) {
  Clamp(b.colours_swapped, 0, 1, 0);
  Clamp(b.computer1, 0, 23, 0);
  Clamp(b.computer2, 0, 23, 0);
  Clamp(b.demo_camera, 0, CAMERA_NUM_PRESETS - 1, 0);
  EndText(b.opponent_first_name);
  EndText(b.opponent_last_name);
  for (_StoredGame& g : b.stored_games) changes += StoredGameSanitise(&g);
}

void SanitiseDesign(_BoardDesign& d) {
  EndText(d.name);
  EndText(d.browse_folder);
  EndText(d.frame_texture_file);
  EndText(d.board_texture_file);
  EndText(d.black_texture_file);
  EndText(d.white_texture_file);
  Clamp(d.frame_model, 0, 4, 0);
  Clamp(d.piece_model, 0, 4, 0);
  Clamp(d.frame_texture_type, 0, 2, 0);
  Clamp(d.board_texture_type, 0, 2, 0);
  Clamp(d.black_texture_type, 0, 2, 0);
  Clamp(d.white_texture_type, 0, 2, 0);
  Clamp(d.board_blend, 0, 7, 0);
  Clamp(d.grid_width, 0, 2, 0);
  Clamp(d.grid_spots, 0, 2, 0);
  Clamp(d.border_width, 0, 4, 0);
}

void SanitiseUser(_UserDetails& u) {
  EndText(u.first_name);
  EndText(u.last_name);
  EndText(u.country);
  EndText(u.photo_file);
  EndText(u.picture_folder);
  Clamp(u.holder_layout, 0, 6, 0);
  Clamp(u.piece_taking, 0, 5, 0);
}

}  // namespace

int OptionsSanitise(_Options* o) {
  int total = 0;
  changes = 0;
  EndText(o->last_user_first_name);
  EndText(o->last_user_last_name);

  SanitiseSetupBlock(o->singles);
  SanitiseSetupBlock(o->two_players);
  SanitiseSetupBlock(o->demo);
  for (auto& level : o->ladder)
    for (_LadderRecord& r : level) {
      Clamp(r.opponent, 0, 24, 0);
      Clamp(r.direction, -1, 1, 0);
      Clamp(r.user_wins, 0, 2, 0);
      Clamp(r.computer_wins, 0, 2, 0);
      Clamp(r.colours_swapped, 0, 1, 0);
      Clamp(r.saved_opponent, 0, 24, 0);
      Finite(r.rung_level, 0.0f);
      // The copy of bytes 4..7 that a restore puts back.
      int8_t saved_direction = (int8_t)r.saved_state[0];
      Clamp(saved_direction, -1, 1, 0);
      r.saved_state[0] = (uint8_t)saved_direction;
      Clamp(r.saved_state[1], 0, 2, 0);
      Clamp(r.saved_state[2], 0, 2, 0);
      Clamp(r.saved_state[3], 0, 1, 0);
      changes += StoredGameSanitise(&r.game);
    }

  Clamp(o->current_camera, 0, CAMERA_NUM_PRESETS - 1, 0);
  Clamp(o->camera_before_menus, 0, CAMERA_NUM_PRESETS - 1, 0);
  Clamp(o->camera_before_demo, 0, CAMERA_NUM_PRESETS - 1, 0);
  Clamp(o->replay_camera, 0, CAMERA_NUM_PRESETS - 1, 11);

  Clamp(o->num_board_designs, 1, BOARD_MAX_DESIGNS, BOARD_NUM_BUILT_IN);
  Clamp(o->current_board_design, 0, o->num_board_designs - 1, 0);
  for (_BoardDesign& d : o->boards) SanitiseDesign(d);

  SanitiseSettings(o);  // before the status bar's height, which the screen height bounds
  Clamp(o->thinking_indicator_height, 1, 20, 2);
  long statsbar_max = o->screen_height / 8 > 4 ? o->screen_height / 8 : 4;
  Clamp(o->statsbar_height, 4, statsbar_max, 20 < statsbar_max ? 20 : statsbar_max);

  Clamp(o->board_sound_set, 0, 6, 0);
  Clamp(o->controls_shown_player, 0, 1, 0);
  for (_PlayerControls& pc : o->controls) Clamp(pc.controller, 0, CONTROLS_NUM_SETTINGS - 1, 0);

  EndText(o->net_unset_text);
  RecordEndText(changes, o->ip_address, 65);  // the editing code keeps a NUL at byte 64
  EndText(o->net_text1);
  EndText(o->net_text2);
  EndText(o->mp_details.first_name);
  EndText(o->mp_details.last_name);
  Clamp(o->mp_details.colour_choice, 0, 3, MP_COLOUR_DONT_CARE);
  Clamp(o->mp_details.game_type, 0, 9, 0);

  Clamp(o->board_type, 0, 9, 0);
  Clamp(o->computer_level, 0, 3, 2);
  Clamp(o->level_asked, 0, 1, 0);     // another value: the question is asked again
  Clamp(o->exit_picture, -1, 11, 0);  // the other-games entry last shown at exit
  Clamp(o->language, 0, 2, 0);
  Clamp(o->music_song, 0, 5, 0);

  SanitiseUser(o->user);
  SanitiseUser(o->opponent);
  total += changes;
  return total;
}
