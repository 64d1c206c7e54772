// Fuzz harness of the "Options.dat" load with its sanitising pass.
// Input: the default record with patches, in the form of fuzz_options_input.h.
// Properties:
// - a file is taken exactly when it is empty, or is a whole record whose
//   version check is 2.1; a refused file leaves the defaults in the record and
//   a copy of itself as "Options.dat.bad";
// - the file on disk is never changed by loading it;
// - after a load that took the file, every field that a table or a loop is
//   indexed by lies inside its table and every text ends within its field
//   (InRange below, written from the records' own ranges, not from the pass);
// - a second sanitising pass changes nothing;
// - a record that was already in range passes unchanged, byte for byte.
#include "core/com_mac_win.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "tests/fuzz/fuzz_options_input.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The first field found outside its range, by name.
struct Ranges {
  char first[200] = "";
  bool ok() const { return first[0] == 0; }
  void Out(const char* what, int index, long value) {
    if (ok()) std::snprintf(first, sizeof first, "%s [%d] = %ld", what, index, value);
  }
  template <typename T>
  void In(const char* what, int index, T value, long lo, long hi) {
    if ((long)value < lo || (long)value > hi) Out(what, index, (long)value);
  }
  template <size_t N>
  void Text(const char* what, int index, const char (&text)[N]) {
    if (!std::memchr(text, 0, N)) Out(what, index, (long)N);
  }
};

constexpr int kBoardTypes = LADDER_NUM_BOARD_TYPES;  // 0..4 Reversi 8, 9, 10, 7, 6; 5..9 Anti-Reversi

void SquaresInRange(Ranges& r, const char* what, int index, const int8_t* squares, size_t n) {
  for (size_t i = 0; i < n; i++)
    if (squares[i] < SQUARE_EMPTY || squares[i] > 1) r.Out(what, index * 1000 + (int)i, squares[i]);
}

void StoredGameInRange(Ranges& r, int index, const _StoredGame& g) {
  r.In("game.board_type", index, g.board_type, 0, kBoardTypes - 1);
  r.In("game.game_type", index, g.game_type, 0, 7);
  r.In("game.player", index, g.player, 0, 1);
  r.In("game.moves_played", index, g.moves_played, 0, UNDO_MAX_STATES - 1);
  SquaresInRange(r, "game.board", index, g.board, sizeof g.board);
  SquaresInRange(r, "game.holders", index, g.holders, sizeof g.holders);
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
    // A turning cell is a square, or (-1, -1) for none.
    r.In("flip.now.x", index, f.now[l][0], -1, 9);
    r.In("flip.now.y", index, f.now[l][1], -1, 9);
    if ((f.now[l][0] < 0) != (f.now[l][1] < 0)) r.Out("flip.now half set", index, l);
  }
  for (const _UndoState& u : g.undo) {
    SquaresInRange(r, "undo.board", index, u.board, sizeof u.board);
    SquaresInRange(r, "undo.holders", index, u.holders, sizeof u.holders);
    r.In("undo.player", index, u.player, 0, 1);
    r.In("undo.moves_played", index, u.moves_played, 0, UNDO_MAX_STATES - 1);
  }
}

void SetupBlockInRange(Ranges& r, int index, const _PlayersOptions& b) {
  r.In("setup.colours_swapped", index, b.colours_swapped, 0, 1);
  r.In("setup.computer1", index, b.computer1, 0, COMP_PLAYERS_NUM - 1);
  r.In("setup.computer2", index, b.computer2, 0, COMP_PLAYERS_NUM - 1);
  r.In("setup.demo_camera", index, b.demo_camera, 0, CAMERA_NUM_PRESETS - 1);
  r.Text("setup.opponent_first_name", index, b.opponent_first_name);
  r.Text("setup.opponent_last_name", index, b.opponent_last_name);
  for (int t = 0; t < PLAYERS_NUM_STORED; t++) StoredGameInRange(r, index * 100 + t, b.stored_games[t]);
}

void UserInRange(Ranges& r, int index, const _UserDetails& u) {
  r.Text("user.first_name", index, u.first_name);
  r.Text("user.last_name", index, u.last_name);
  r.Text("user.country", index, u.country);
  r.Text("user.photo_file", index, u.photo_file);
  r.Text("user.picture_folder", index, u.picture_folder);
  r.In("user.holder_layout", index, u.holder_layout, 0, 6);
  r.In("user.piece_taking", index, u.piece_taking, 0, 5);
}

Ranges InRange(const _Options& o) {
  Ranges r;
  r.Text("last_user_first_name", 0, o.last_user_first_name);
  r.Text("last_user_last_name", 0, o.last_user_last_name);
  SetupBlockInRange(r, 0, o.singles);
  SetupBlockInRange(r, 1, o.two_players);
  SetupBlockInRange(r, 2, o.demo);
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
      StoredGameInRange(r, 1000 + index, l.game);
    }
  r.In("current_camera", 0, o.current_camera, 0, CAMERA_NUM_PRESETS - 1);
  r.In("camera_before_menus", 0, o.camera_before_menus, 0, CAMERA_NUM_PRESETS - 1);
  r.In("camera_before_demo", 0, o.camera_before_demo, 0, CAMERA_NUM_PRESETS - 1);
  r.In("replay_camera", 0, o.replay_camera, 0, CAMERA_NUM_PRESETS - 1);
  r.In("num_board_designs", 0, o.num_board_designs, 1, BOARD_MAX_DESIGNS);
  r.In("current_board_design", 0, o.current_board_design, 0, o.num_board_designs - 1);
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
  if (!std::memchr(o.ip_address, 0, 65)) r.Out("ip_address", 0, 65);
  r.Text("net_text1", 0, o.net_text1);
  r.Text("net_text2", 0, o.net_text2);
  r.Text("mp_details.first_name", 0, o.mp_details.first_name);
  r.Text("mp_details.last_name", 0, o.mp_details.last_name);
  r.In("mp_details.colour_choice", 0, o.mp_details.colour_choice, 0, 3);
  r.In("mp_details.game_type", 0, o.mp_details.game_type, 0, kBoardTypes - 1);
  r.In("board_type", 0, o.board_type, 0, kBoardTypes - 1);
  r.In("computer_level", 0, o.computer_level, 0, 3);
  r.In("language", 0, o.language, 0, LANG_NUM_LANGUAGES - 1);
  r.In("music_song", 0, o.music_song, 0, 5);  // six songs
  UserInRange(r, 0, o.user);
  UserInRange(r, 1, o.opponent);
  return r;
}

std::unique_ptr<_Options> defaults;

// What the defaults depend on besides the record: the computer opponents are
// drawn with rand() and a name is the current language's (a load sets it).
void ResetGlobals() {
  std::srand(1);
  LangSetCurrentLanguage(0);
  WIDTH = 640;
  HEIGHT = 480;
  run_windowed = 1;
}

// The first byte at which two records differ, or -1.
long FirstDifference(const _Options& a, const _Options& b) {
  const uint8_t* x = reinterpret_cast<const uint8_t*>(&a);
  const uint8_t* y = reinterpret_cast<const uint8_t*>(&b);
  for (size_t i = 0; i < sizeof a; i++)
    if (x[i] != y[i]) return (long)i;
  return -1;
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), (std::streamsize)bytes.size());
  FUZZ_CHECK(out.good(), "could not write %s", path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzInit();
    PrefFolderSetup("Quillmere", 0, nullptr);
    ResetGlobals();
    OptionsSetDefaults(2);
    defaults = std::make_unique<_Options>(options);
    FUZZ_CHECK(InRange(*defaults).ok(), "the defaults are out of range: %s", InRange(*defaults).first);
    return true;
  }();
  (void)ready;

  const std::string file = FuzzOptionsFile(data, size, *defaults);
  OptionsSetupFilename();
  const std::string path = options_file_name, bad = path + ".bad";
  std::remove(bad.c_str());
  WriteAll(path, file);
  ResetGlobals();
  // The defaults leave some fields (the ladder's stored games) as they were, so
  // the record starts as the defaults: whatever differs afterwards came from the file.
  options = *defaults;

  char taken = OptionsLoad();

  FUZZ_CHECK(FuzzReadFile(path) == file, "loading changed the file");
  auto input = std::make_unique<_Options>();
  const bool whole = file.size() == sizeof(_Options);
  if (whole) std::memcpy(input.get(), file.data(), sizeof *input);
  const bool acceptable = file.empty() || (whole && input->version_check == OPTIONS_VERSION);
  FUZZ_CHECK(taken == acceptable, "load gave %d for a file of %zu bytes", taken, file.size());
  if (!acceptable) {
    long at = FirstDifference(options, *defaults);
    FUZZ_CHECK(at < 0, "a refused file left some of itself in the record, at byte %ld", at);
    FUZZ_CHECK(FuzzReadFile(bad) == file, "the refused file was not kept aside whole");
    return 0;
  }
  Ranges after = InRange(options);
  FUZZ_CHECK(after.ok(), "out of range after loading: %s", after.first);
  if (!whole) return 0;
  const long changed_at = FirstDifference(options, *input);
  if (InRange(*input).ok()) FUZZ_CHECK(changed_at < 0, "a record in range was changed at byte %ld", changed_at);
  // A pass that changed nothing would change nothing again.
  if (changed_at >= 0) {
    auto again = std::make_unique<_Options>(options);
    int changed = OptionsSanitise(again.get());
    FUZZ_CHECK(changed == 0, "a second pass changed %d fields", changed);
  }
  return 0;
}
