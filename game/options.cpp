// The profile record: the defaults of every field (each game module that owns a
// block fills it through its own set-defaults operation; the controls' defaults
// come with their record, records/player_controls.h) and the applying of the
// display block and the language.
//
// State: options, options_copy.
#include "game/options.h"

#include "core/com_misc_utils.h"
#include "core/com_text.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/game_texts.h"
#include "game/music.h"
#include "game/record_checks.h"
#include "game/sound.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_res_modes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Holds the player's profile and moves its settings into the running game. OptionsSetDefaults
// fills the record block by block, partly with the helpers here and partly through the modules
// that own a block, and its mode then decides how much takes effect at once. OptionsSetResolution
// copies the display block into the display globals, has the mode checked and reads the globals
// back, so that the record and the globals agree. OptionsAfterLoad applies a record that is
// already filled: display first, then language, then camera and lights.
_Options options{};
_Options options_copy{};

// The field's size is deduced from the array, so text that is too long is cut to N - 1 characters
// and still ends in a zero. A null text stores an empty string, and a plain char pointer as the
// field does not compile.
template <size_t N>
static void SetText(char (&field)[N], const char* text) {
  snprintf(field, N, "%s", text ? text : "");
}

static void DefaultsMachineAndDisplay(_Options& o) {
  o.version = OPTIONS_VERSION;
  o.version_check = OPTIONS_VERSION;
  SetText(o.last_user_first_name, "");
  SetText(o.last_user_last_name, "");
  o.machine_44 = 1;
  o.agreement_pending = 1;
  o.machine_48 = 0;
  o.machine_52 = 0;
  o.reserved_104 = 0;
  o.word_108 = 0;

  // These values reach the display only through OptionsSetResolution; until then the globals keep
  // their own.
  o.screen_width = 1024;
  o.screen_height = 768;
  o.screen_depth = 32;
  o.screen_refresh = 85;
  o.windowed = 0;
  o.anti_aliasing = 0;
  o.show_background = 1;
  o.show_holders = 1;
  o.piece_resolution = 2;
  o.transparent_menus = 1;
  o.show_title = 2;
  o.full_res_board_pictures = 1;
}

static void DefaultsVisualsAndAnims(_Options& o) {
  o.thinking_indicator = 1;
  o.thinking_indicator_position = 1;
  o.thinking_indicator_height = 2;
  RecordSet3(o.thinking_indicator_colour, 1, 1, 0);
  o.computer_cursor = 2;
  o.show_legal_moves = 1;
  o.grid_cursor = 2;

  o.pick_up_anim = 0;
  o.computer_play_anim = 1;
  o.pick_up_anim_speed = 0.5f;
  o.computer_play_anim_speed = 0.5f;
  o.flip_type = 0;
  o.flip_speed = 0.3f;
  o.throb_type = 1;
}

// The victory counters of every set-up block are cleared as well, so that a
// new user never starts with the previous user's score.
static void DefaultsSetupBlock(_PlayersOptions& b) {
  // Clears what the singles, two-player and demo blocks have in common. DefaultsCompetitions calls
  // it for each block and afterwards sets the fields particular to that block.
  b.colours_swapped = 0;
  b.wins1 = 0;
  b.wins2 = 0;
  b.saved_wins[0] = 0;
  b.saved_wins[1] = 0;
  memset(b.stored_valid, 0, sizeof b.stored_valid);
}

static void DefaultsCompetitions(_Options& o) {
  // Both loops go by reference, so the records themselves are reset, and they follow the size of
  // the ladder array without a count to maintain.
  for (auto& level : o.ladder)
    for (_LadderRecord& r : level) {
      r.opponent = 0;
      r.direction = 0;
      r.user_wins = 0;
      r.computer_wins = 0;
      r.colours_swapped = 0;
      r.rung_level = 0.0f;
      r.game_saved = 0;
    }

  DefaultsSetupBlock(o.singles);
  // The remainder gives a number from 0 to 11, so a new profile meets a varying opponent instead
  // of a fixed one.
  o.singles.computer2 = rand() % 12;

  DefaultsSetupBlock(o.two_players);
  // The name is copied as text from the language in force at this moment, so switching language
  // later does not translate it. Without a list it becomes empty.
  SetText(o.two_players.opponent_first_name, GameListEntry(LIST_PLAYER12, 1));
  SetText(o.two_players.opponent_last_name, "");

  DefaultsSetupBlock(o.demo);
  // Each side is drawn separately from 0 to 23, so both may come out the same.
  o.demo.computer1 = rand() % 24;
  o.demo.computer2 = rand() % 24;
  o.demo.demo_show_anims = 1;
  o.demo.demo_rotate_view = 1;
  o.demo.demo_camera = 0;
}

// The byte switches of the status-bar block.
static const RecordDefault<_Options, uint8_t> statsbar_switches[] = {
    {&_Options::statsbar_mode, 2},         {&_Options::statsbar_position, 1},
    {&_Options::statsbar_background, 1},   {&_Options::statsbar_piece_icons, 1},
    {&_Options::statsbar_piece_counts, 1}, {&_Options::statsbar_timers, 1},
    {&_Options::statsbar_names, 1},        {&_Options::statsbar_current_move, 0},
    {&_Options::statsbar_last_move, 0},    {&_Options::photos, 1},
    {&_Options::photo_position, 1},        {&_Options::photo_yours, 1},
    {&_Options::photo_centre, 0},          {&_Options::photo_highlight, 1},
};

static void DefaultsStatsbar(_Options& o) {
  // The table pairs a pointer to a field with its value, so a new byte switch needs only another
  // row. Its type is fixed to uint8_t, which is why the float and colour fields are set by hand
  // below.
  RecordSetDefaults(o, statsbar_switches);
  o.statsbar_height = 20;
  RecordSet3(o.statsbar_background_colour1, 0, 0, 0);
  RecordSet3(o.statsbar_background_colour2, 0.5f, 0.1f, 0);
  RecordSet3(o.statsbar_counts_colour, 0, 0.5f, 1.0f);
  RecordSet3(o.statsbar_timers_colour, 0.5f, 1.0f, 0.5f);
  RecordSet3(o.statsbar_names_colour, 1.0f, 0.85f, 0);
  RecordSet3(o.statsbar_last_move_colour, 1.0f, 0.5f, 1.0f);
  o.photo_height = 0.15f;
  o.photo_transparency = 0.5f;
}

// The byte switches of the league set-up and the game flags.
static const RecordDefault<_Options, uint8_t> flag_switches[] = {
    {&_Options::league_matches_per_pair_pos, 1}, {&_Options::league_games_per_match_pos, 1},
    {&_Options::league_display, 1},              {&_Options::league_simulate, 0},
    {&_Options::league_anims, 0},                {&_Options::league_sound, 0},
    {&_Options::first_names_only, 0},            {&_Options::flag_298, 1},
    {&_Options::show_logo, 1},                   {&_Options::piece_alignment, 0},
    {&_Options::computer_level, 2},              {&_Options::level_asked, 0},
    {&_Options::flag_313, 0},                    {&_Options::flag_314, 1},
    {&_Options::language, 0},                    {&_Options::reduce_ai_while_rotating, 1},
    {&_Options::power, 0},
};

static void DefaultsNetworkLeagueFlags(_Options& o) {
  o.port = 3001;
  SetText(o.net_unset_text, "Unset");
  SetText(o.ip_address, "111.111.111.111");
  SetText(o.net_text1, "");
  SetText(o.net_text2, "");
  SetText(o.mp_details.first_name, "Player 1");
  SetText(o.mp_details.last_name, "");
  o.mp_details.colour_choice = MP_COLOUR_BLACK;
  o.mp_details.allow_chat = 1;
  o.mp_details.show_my_cursor = 1;
  o.mp_details.show_opp_cursor = 1;
  o.mp_details.show_pictures = 1;

  RecordSetDefaults(o, flag_switches);
  o.league_entrants[0] = 1;
  // Entry 0, set above, is the only entrant that starts switched on; 1 to 24 start off.
  for (int i = 1; i < 25; i++) o.league_entrants[i] = 0;
  o.board_type = 0;
  o.credits_position = 0;
  o.credits_detail = 10;
}

static void DefaultsUsers(_Options& o) {
  _UserDetails& u = o.user;
  SetText(u.first_name, "UNSET");
  SetText(u.last_name, "");
  SetText(u.country, "");
  SetText(u.photo_file, "User_NoPic.bmp");
  char desktop[1024] = "";
  // On failure the buffer is emptied again, so whatever the call may have left in it does not end
  // up as the picture folder.
  if (!ComMiscGetDesktopDirectory(desktop, sizeof desktop)) desktop[0] = 0;
  // The terminator goes at index n, so the folder field needs at least 975 bytes. A path of 1000
  // bytes is cut to 974 and its zero lands at index 974.
  size_t n = strnlen(desktop, 974);  // the folder is kept to 974 bytes
  memcpy(u.picture_folder, desktop, n);
  u.picture_folder[n] = 0;
  for (float& l : u.levels) l = 0.0f;
  u.holder_layout = 0;
  u.piece_taking = 0;
  u.exit_counter = 0;

  _UserDetails& p = o.opponent;
  SetText(p.first_name, "UNSET");
  SetText(p.last_name, "");
  SetText(p.country, "not specified");
  SetText(p.photo_file, "");
  for (float& l : p.levels) l = 0.0f;
  p.holder_layout = 0;
  p.piece_taking = 0;
}

static void DefaultsReplay(_Options& o) {
  o.replay_pick_up_anim = 1;
  o.replay_pick_up_speed = 0.5f;
  o.replay_flip_anim = 1;
  o.replay_flip_speed = 0.5f;
  o.replay_flip_type = 0;
  o.replay_delay = 1;
  o.replay_delay_seconds = 0.1f;
  o.replay_statsbar = 1;
  o.replay_pictures = 1;
  o.replay_camera = 11;
  o.replay_move_time = 0.5f;
}

// Mode 2 only fills the record. Mode 1 also applies the display settings and refreshes camera and
// lights; any other mode does the refresh but leaves the display globals alone, so the record's
// display block may differ from them until OptionsSetResolution runs.
void OptionsSetDefaults(char mode) {
  DefaultsMachineAndDisplay(options);
  ControlsRecordSetDefaults(options.controls);
  CamerasSetAllDefault();
  DefaultsVisualsAndAnims(options);
  DefaultsCompetitions(options);
  BoardSetDefaultOptions();
  SoundSetDefaultOptions();
  DefaultsStatsbar(options);
  DefaultsNetworkLeagueFlags(options);
  DefaultsUsers(options);
  DefaultsReplay(options);
  // Takes no record because it writes to the global options directly, so this function cannot be
  // pointed at another copy such as options_copy.
  MusicSetDefaultOptions();

  if (mode == 1) {
    OptionsSetResolution(0);
    OptionsUpdateGame();
  } else if (mode != 2) {
    OptionsUpdateGame();
  }
}

// The reverse of the first half of OptionsSetResolution. A display field added to one has to be
// added to the other, or the two sides drift apart.
void OptionsTakeDisplayGlobals() {
  options.screen_width = WIDTH;
  options.screen_height = HEIGHT;
  options.screen_depth = BITDEPTH;
  options.screen_refresh = FREQUENCY;
  options.windowed = run_windowed;
  options.anti_aliasing = ANTI_ALIASING;
}

// The argument is unnamed and has no effect; the callers here pass 0.
void OptionsSetResolution(char) {
  WIDTH = options.screen_width;
  HEIGHT = options.screen_height;
  BITDEPTH = options.screen_depth;
  FREQUENCY = options.screen_refresh;
  run_windowed = options.windowed;
  ANTI_ALIASING = options.anti_aliasing;
  // Whole-number halves: 1024 by 768 gives 512 and 384. GameMoveMouse compares the pointer with
  // this centre point and does not count a jump to it as user activity.
  WIDTH2 = WIDTH / 2;
  HEIGHT2 = HEIGHT / 2;
  ComGlResModesEnsureCurrentResModeOk();
  // Copies the globals back after the check, so a mode that was changed there is also what the
  // profile remembers.
  OptionsTakeDisplayGlobals();
}

void OptionsUpdateGame() {
  // Lets defaults and loaded profiles be handled before the 3D side exists; the record is filled
  // all the same and only the refresh is skipped.
  if (!GameIs3dSetup()) return;
  GameUpdateCamera();
  GameUpdateLights(2);
}

void OptionsAfterLoad() {
  OptionsSetResolution(0);
  // The field is an unsigned byte, so the cast makes a stored 255 arrive as -1 instead of a large
  // language number.
  LangSetCurrentLanguage((signed char)options.language);
  OptionsUpdateGame();
}

