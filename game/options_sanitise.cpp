// Sanitising a profile record read from a file: every field that indexes a
// table is brought inside it, every text is ended within its field, and every
// embedded stored game is sanitised. A valid record passes unchanged.
//
// State: none (a counter of changes during one pass).
#include "game/options.h"

#include "game/record_checks.h"
#include "game/stored_game.h"

#include <cstring>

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
  Clamp(o->language, 0, 2, 0);
  Clamp(o->music_song, 0, 5, 0);

  SanitiseUser(o->user);
  SanitiseUser(o->opponent);
  total += changes;
  return total;
}
