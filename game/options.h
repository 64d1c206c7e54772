// The profile record and the options file. Every setting and every piece of
// per-user progress lives in one fixed-size record, written and read as one
// raw little-endian image of 2,136,060 bytes: the options file "Options.dat"
// in the preferences folder and each user's profile file.
//
// State: options (the current user), options_copy (a profile file read before
// it is taken over), options_file_name (rebuilt before each load and save).
#pragma once

#include "game/boards.h"
#include "game/cameras.h"
#include "game/user.h"
#include "records/ladder_record.h"
#include "records/mp_player_details.h"
#include "records/player_controls.h"
#include "records/players_options.h"

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the profile record is little-endian");

#define OPTIONS_VERSION 2.1f
#define OPTIONS_RECORD_SIZE 2136060

struct _Options {
  // Version words and machine block.
  float version;
  float version_check;                 // a file is accepted only when this is 2.1
  char last_user_first_name[18];
  char last_user_last_name[18];
  uint8_t machine_44;                  // 1, read by nothing
  uint8_t agreement_pending;
  uint8_t pad_46[2];
  int32_t machine_48;                  // 0, read by nothing
  uint8_t machine_52;                  // 0, read by nothing
  uint8_t machine_rest[51];
  int32_t reserved_104;
  int32_t word_108;                    // 0, read by nothing
  uint8_t reserved_112[52];

  _PlayersOptions singles;
  _PlayersOptions two_players;
  _PlayersOptions demo;
  _LadderRecord ladder[LADDER_NUM_LEVELS][LADDER_NUM_BOARD_TYPES];

  // Display block.
  int32_t screen_width;
  int32_t screen_height;
  int32_t screen_depth;
  int32_t screen_refresh;
  uint8_t windowed;
  uint8_t show_background;
  uint8_t show_holders;
  uint8_t piece_resolution;            // 0 low, 1 medium, 2 high
  uint8_t transparent_menus;
  uint8_t show_title;                  // 0 off, 1 no bar, 2 full
  uint8_t full_res_board_pictures;
  uint8_t anti_aliasing;               // 0, 2 or 4
  uint8_t display_reserved[72];

  // Visuals block.
  uint8_t thinking_indicator;
  uint8_t thinking_indicator_position; // 0 top, 1 bottom
  uint8_t pad_visuals[2];
  int32_t thinking_indicator_height;   // 1..20
  float thinking_indicator_colour[3];
  uint8_t computer_cursor;             // 0 off, 1 type A, 2 type B
  uint8_t show_legal_moves;
  uint8_t grid_cursor;                 // 0 off, 1 low, 2 bright

  // Animations block (it starts at an odd offset).
  uint8_t pick_up_anim;
  uint8_t computer_play_anim;
  uint8_t pad_anims1[3];
  float pick_up_anim_speed;
  float computer_play_anim_speed;
  uint8_t flip_type;                   // 0 spread, 1 sequential
  uint8_t pad_anims2[3];
  float flip_speed;
  uint8_t throb_type;                  // 0 off, 1 normal, 2 big
  uint8_t reserved_anims[51];

  // Camera numbers and presets.
  int32_t current_camera;
  int32_t camera_before_menus;
  int32_t camera_before_demo;
  _CameraSetting cameras[CAMERA_NUM_PRESETS];
  uint8_t reserved_cameras[52];

  // Board-design header and designs.
  uint8_t random_board_each_game;
  uint8_t random_board_at_start;
  uint8_t pad_boards[2];
  int32_t current_board_design;
  int32_t num_board_designs;
  _BoardDesign boards[BOARD_MAX_DESIGNS];
  uint8_t reserved_boards[52];

  // Sound block.
  uint8_t sound_on;
  uint8_t sound_system;
  uint8_t sound_3d;
  uint8_t pad_sound1;
  float sound_3d_distance;             // 0..0.5
  uint8_t board_sounds;
  uint8_t board_sound_set;             // 0..6
  uint8_t pad_sound2[2];
  float board_sound_volume;            // 0..1
  uint8_t menu_sounds;
  uint8_t pad_sound3[3];
  float menu_sound_volume;             // 0..1
  uint8_t reserved_sound[52];

  // Controls.
  int8_t controls_shown_player;        // 0 or 1
  uint8_t pad_controls[3];
  _PlayerControls controls[2];
  uint8_t reserved_controls[52];

  // Status-bar block.
  uint8_t statsbar_mode;               // 0 off, 1 blended, 2 separate
  uint8_t pad_statsbar1[3];
  int32_t statsbar_height;
  uint8_t statsbar_position;           // 0 top, 1 bottom
  uint8_t statsbar_background;
  uint8_t statsbar_piece_icons;
  uint8_t statsbar_piece_counts;
  uint8_t statsbar_timers;
  uint8_t statsbar_names;
  uint8_t statsbar_current_move;
  uint8_t statsbar_last_move;
  float statsbar_background_colour1[3];
  float statsbar_background_colour2[3];
  float statsbar_counts_colour[3];
  float statsbar_timers_colour[3];
  float statsbar_names_colour[3];
  float statsbar_last_move_colour[3];
  uint8_t photos;
  uint8_t pad_statsbar2[3];
  float photo_height;                  // 0.01..1
  uint8_t photo_position;              // 0 top, 1 bottom, 2 centre
  uint8_t pad_statsbar3[3];
  float photo_transparency;            // 0..1
  uint8_t photo_yours;
  uint8_t photo_centre;
  uint8_t photo_highlight;
  uint8_t reserved_statsbar[53];

  // Network block.
  int32_t port;
  char net_unset_text[266];            // "Unset", read by nothing
  char ip_address[74];
  char net_text1[500];                 // read by nothing
  char net_text2[500];                 // read by nothing
  _MpPlayerDetails mp_details;
  uint8_t reserved_net[50];

  // League set-up.
  uint8_t league_matches_per_pair_pos;
  uint8_t league_games_per_match_pos;
  uint8_t league_entrants[25];         // entry 0 the user, 1..24 the computer opponents

  // Game flags.
  uint8_t league_display;
  uint8_t league_simulate;
  uint8_t league_anims;
  uint8_t league_sound;
  uint8_t pad_flags1;
  int8_t board_type;                   // 0..9
  uint8_t first_names_only;
  uint8_t flag_298;                    // 1, read by nothing
  uint8_t show_logo;
  uint8_t piece_alignment;             // 0 perfect, 1 human, 2 sloppy
  uint8_t computer_level;              // 0..3
  uint8_t pad_flags2[2];
  float credits_position;
  int32_t credits_detail;
  uint8_t level_asked;
  uint8_t flag_313;                    // 0, read by nothing
  uint8_t flag_314;                    // 1, read by nothing
  uint8_t language;                    // 0 English, 1 German, 2 French
  uint8_t reduce_ai_while_rotating;
  uint8_t power;                       // 0..4
  int8_t exit_picture;
  uint8_t reserved_flags[49];

  _UserDetails user;
  _UserDetails opponent;

  // Replay block.
  uint8_t replay_pick_up_anim;
  uint8_t pad_replay1[3];
  float replay_pick_up_speed;
  uint8_t replay_flip_anim;
  uint8_t pad_replay2[3];
  float replay_flip_speed;
  uint8_t replay_flip_type;
  uint8_t replay_delay;
  uint8_t pad_replay3[2];
  float replay_delay_seconds;          // factor 0.1..1, times 5,000 ms
  uint8_t replay_statsbar;
  uint8_t replay_pictures;
  uint8_t pad_replay4[2];
  int32_t replay_camera;
  float replay_move_time;              // replay speed 0.3..1.7
  uint8_t reserved_replay[52];

  // Music block.
  uint8_t music_on;
  uint8_t music_asked;
  uint8_t music_in_game;
  uint8_t pad_music1;
  int32_t music_game_volume;           // 3..100
  int32_t music_menu_volume;           // 3..100
  int32_t music_song;                  // 0..5
  uint32_t music_positions[20];
  uint32_t music_lengths[20];
  uint8_t music_game_over;
  uint8_t pad_music2[3];
  int32_t music_spare;
  uint8_t reserved_end[1068];
};

#include "game/options_layout.h"

extern _Options options;
extern _Options options_copy;
extern char options_file_name[1024];

// options_file_name = the main preferences folder + "/Options.dat".
void OptionsSetupFilename();
// Fills the record with its defaults. Mode 1 then applies the display block to
// the window and updates the game, mode 2 stops after filling, other modes
// update the game only.
void OptionsSetDefaults(char mode);
// Reads the options file into options (defaults when it is missing or fails a
// check); 1 when a file was taken, else 0. A file refused, or taken only after
// the sanitising pass changed it, is kept aside as "Options.dat.bad".
char OptionsLoad();
// What a load made of a profile file's bytes.
enum : char {
  OPTIONS_FILE_REFUSED = 0,  // a check failed: the record is as it was refused
  OPTIONS_FILE_TAKEN = 1,    // taken as it was
  OPTIONS_FILE_MENDED = 2,   // taken after the sanitising pass changed it
};
// The checks and the taking of OptionsLoad for the size bytes of an options
// file, without the file: an empty file gives the defaults (taken); a whole
// record of the version 2.1 is sanitised and applied; any other is refused
// and the defaults are used. The bytes are read only for a whole record.
char OptionsLoadFromMemory(const void* bytes, unsigned long size);
// Writes the display globals, the language and the user's profile file (when a
// user is set), then the options file; 1, or 0 when either file failed (the
// options file is written all the same when the user's failed).
char OptionsSave();
void OptionsAfterLoad();
// Copies the display block into the window globals and back, through the
// display-mode check.
void OptionsSetResolution(char);
// Copies the window globals into the display block.
void OptionsTakeDisplayGlobals();
// Re-applies the camera and lights when the scene exists.
void OptionsUpdateGame();
// Brings every field of the profile's range list (options_ranges.h) inside its
// range: every index inside its table, every text ended within its field. A
// valid record passes unchanged. Returns the number of fields changed.
int OptionsSanitise(_Options* o);
