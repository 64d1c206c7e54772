// Writes the seed corpus of every fuzz harness with the project's own writers:
// "fuzz_seeds <folder>" fills <folder>/fuzz_<reader>/ with small valid files and
// a few that the readers refuse. Deterministic.
#include "core/com_file.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"
#include "game/saved_game.h"
#include "game/stored_game.h"
#include "graphics/com_tga.h"
#include "net/mp_messages.h"
#include "shell/com_mac_win.h"
#include "qm_config.h"
#include "tests/fuzz/fuzz_league_input.h"
#include "tests/fuzz/fuzz_options_input.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/game/game_helpers.h"
#include "tools/common/image_write.h"
#include "tools/common/xfile_write.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Set once by main from its argument, before the first seed is written; Seed, Pictures and Records
// build their paths from it.
std::string out_dir;

// Makes the harness's folder on demand, so the callers need no set-up of their own. The first file
// that cannot be written ends the run with status 1.
void Seed(const char* harness, const std::string& name, const std::string& bytes) {
  const std::string dir = out_dir + "/" + harness;
  std::filesystem::create_directories(dir);
  if (!ImageWriteFile(dir + "/" + name, std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
    std::fprintf(stderr, "fuzz_seeds: could not write %s/%s\n", dir.c_str(), name.c_str());
    std::exit(1);
  }
}

// Takes what the image encoders return. The string is built from the range, not from a C string,
// so zero bytes survive.
void Seed(const char* harness, const std::string& name, const std::vector<uint8_t>& bytes) {
  Seed(harness, name, std::string(bytes.begin(), bytes.end()));
}

// A picture of soft colour bands, R, G, B (and A) per pixel, rows from the top.
std::vector<uint8_t> Pattern(int w, int h, int components) {
  std::vector<uint8_t> p;
  // The sum wraps at 256: pixel (1, 2), component 1 gives 37 + 22 + 85 = 144, while x = 7 in the
  // top row gives 259, stored as 3. As 37 is odd, a one-row pattern repeats only after 256 pixels,
  // so the 256 palette entries made below all differ.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      for (int c = 0; c < components; c++) p.push_back((uint8_t)((x * 37 + y * 11 + c * 85) & 0xFF));
  return p;
}

XfileWriteMesh Cube(const std::string& name, float size) {
  XfileWriteMesh m;
  m.name = name;
  // The bits of i choose the corner's signs: 1 for x, 2 for y, 4 for z. Corner 5 is (size, -size,
  // size). The quads below rely on this numbering.
  for (int i = 0; i < 8; i++) {
    float x = (i & 1) ? size : -size, y = (i & 2) ? size : -size, z = (i & 4) ? size : -size;
    m.vertices.push_back({x, y, z});
    // 0.577 is about 1 / sqrt(3), so each normal has unit length whatever the size and points from
    // the centre through its corner.
    m.normals.push_back({x / size * 0.577f, y / size * 0.577f, z / size * 0.577f});
  }
  // Corners are listed so that the right-hand rule gives an outward direction on each face: 0, 2,
  // 3, 1 lies at z = -size and faces -z. Reordering one quad would turn that side inwards.
  XfileWriteAddQuad(&m, 0, 2, 3, 1);
  XfileWriteAddQuad(&m, 4, 5, 7, 6);
  XfileWriteAddQuad(&m, 0, 1, 5, 4);
  XfileWriteAddQuad(&m, 2, 6, 7, 3);
  XfileWriteAddQuad(&m, 0, 4, 6, 2);
  XfileWriteAddQuad(&m, 1, 3, 7, 5);
  m.material.diffuse[0] = 0.8f;
  m.material.power = 20;
  m.material.specular[0] = m.material.specular[1] = m.material.specular[2] = 0.5f;
  return m;
}

XfileWriteMesh TexturedQuad() {
  XfileWriteMesh m;
  m.name = "Board";
  m.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  m.normals = {{0, 1, 0}};
  XfileWriteAddQuad(&m, 0, 3, 2, 1);
  // Four vertices share the single upward normal, so the normal indexes cannot follow the vertex
  // indexes: both triples name normal 0 for all their corners.
  m.normal_faces = {{0, 0, 0}, {0, 0, 0}};
  m.texture = "board.bmp";
  m.tex_coords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return m;
}

void Models() {
  const std::vector<std::vector<XfileWriteMesh>> models = {
      {Cube("Cube", 1)},
      {Cube("Body", 2), Cube("Lid", 0.5f)},
      {TexturedQuad(), Cube("Frame", 1)},
  };
  int n = 0;
  for (const auto& meshes : models) {
    std::string error;
    std::string text = XfileEncode(meshes, &error);
    // Empty text is the encoder's sign of failure, with the reason in error. The counter moves on
    // only when a seed is written, so the message carries the number that the file would have had.
    if (text.empty()) {
      std::fprintf(stderr, "fuzz_seeds: model %d: %s\n", n, error.c_str());
      std::exit(1);
    }
    Seed("fuzz_xfile", "model" + std::to_string(n++) + ".x", text);
  }
}

void Pictures() {
  const std::vector<uint8_t> rgb = Pattern(5, 3, 3), rgba = Pattern(5, 3, 4);
  // BMP rows are padded to a multiple of 4 bytes. Five 24-bit pixels take 15 bytes, so this width
  // makes the reader skip one padding byte in each row.
  Seed("fuzz_bmp", "rgb24.bmp", ImageEncodeBmp24(5, 3, rgb.data()));
  ImageBmpOptions v5;
  v5.info_header_size = 124;
  Seed("fuzz_bmp", "rgb24_v5.bmp", ImageEncodeBmp24(5, 3, rgb.data(), v5));
  ImageBmpOptions top_down;
  top_down.top_down = true;
  Seed("fuzz_bmp", "top_down.bmp", ImageEncodeBmp24(5, 3, rgb.data(), top_down));
  const std::vector<uint8_t> indexes = Pattern(7, 2, 1), palette = Pattern(16, 1, 3);
  ImageBmpOptions sixteen;
  sixteen.colours_used = 16;
  std::vector<uint8_t> small_indexes;
  // Pattern's indexes reach 6 * 37 + 11 = 233, far past a palette of 16. Keeping the low four bits
  // brings each into 0..15; 233 becomes 9.
  for (uint8_t i : indexes) small_indexes.push_back(i & 15);
  Seed("fuzz_bmp", "indexed16.bmp", ImageEncodeBmp8(7, 2, small_indexes.data(), palette.data(), sixteen));
  // With 256 entries each byte value is a valid index, so the indexes go in unmasked.
  const std::vector<uint8_t> full_palette = Pattern(256, 1, 3);
  Seed("fuzz_bmp", "indexed256.bmp", ImageEncodeBmp8(7, 2, indexes.data(), full_palette.data()));

  Seed("fuzz_tga", "rgb24.tga", ImageEncodeTga(5, 3, 24, rgb.data()));
  Seed("fuzz_tga", "rgba32.tga", ImageEncodeTga(5, 3, 32, rgba.data()));
  ImageTgaOptions rle;
  rle.rle = true;
  Seed("fuzz_tga", "rle.tga", ImageEncodeTga(5, 3, 24, rgb.data(), rle));
  ImageTgaOptions tga_top;
  tga_top.top_down = true;
  Seed("fuzz_tga", "top_down.tga", ImageEncodeTga(5, 3, 32, rgba.data(), tga_top));

  // The TGA data module's own files, saved by it; and the shapes it refuses.
  _ComTgaData words = {};
  ComTgaCreateDataForFile(5, 3, 32, &words);
  // Both sides are 5 x 3 x 4 = 60 bytes. The size in the create call above must stay equal to that
  // of rgba, or this copy runs past the pixels.
  std::memcpy(words.pixels, rgba.data(), rgba.size());
  const std::string data_dir = out_dir + "/fuzz_tga_data";
  // The module writes this file itself instead of going through Seed, so the folder has to be made
  // here first.
  std::filesystem::create_directories(data_dir);
  if (!ComTgaSaveToFileFromData((data_dir + "/words32.tga").c_str(), &words)) {
    std::fprintf(stderr, "fuzz_seeds: could not write %s/words32.tga\n", data_dir.c_str());
    std::exit(1);
  }
  ComTgaFreeData(&words);
  Seed("fuzz_tga_data", "rgba32.tga", ImageEncodeTga(5, 3, 32, rgba.data()));
  Seed("fuzz_tga_data", "rgb24.tga", ImageEncodeTga(5, 3, 24, rgb.data()));
  Seed("fuzz_tga_data", "rle.tga", ImageEncodeTga(5, 3, 32, rgba.data(), rle));
  std::vector<uint8_t> cut = ImageEncodeTga(5, 3, 32, rgba.data());
  // A TGA header takes 18 bytes, so at most 22 of the 60 bytes of pixels remain: the header
  // promises more than the file holds.
  cut.resize(40);
  Seed("fuzz_tga_data", "cut.tga", cut);

  const std::vector<uint8_t> big = Pattern(24, 17, 3), grey = Pattern(9, 9, 1), cmyk = Pattern(9, 9, 4);
  Seed("fuzz_jpeg", "baseline.jpg", ImageEncodeJpeg(24, 17, 3, big.data(), 75, false));
  Seed("fuzz_jpeg", "progressive.jpg", ImageEncodeJpeg(24, 17, 3, big.data(), 60, true));
  // Only the first pixel of big is needed here. The encoder gets a bare pointer, so the buffer
  // must hold at least width x height x components bytes, as it does in each of these calls.
  Seed("fuzz_jpeg", "tiny.jpg", ImageEncodeJpeg(1, 1, 3, big.data(), 90, false));
  Seed("fuzz_jpeg", "grey.jpg", ImageEncodeJpeg(9, 9, 1, grey.data(), 75, false));
  Seed("fuzz_jpeg", "cmyk.jpg", ImageEncodeJpeg(9, 9, 4, cmyk.data(), 75, false));
}

// Adds one field's current value to a profile input, as a patch at the field's offset in the
// record. The field must be a member of the global options itself: one from a copy such as
// defaults would give a meaningless offset. An array binds as an array, so sizeof covers all of
// its elements.
template <typename T>
void Patch(std::string* input, const T& field) {
  const size_t offset =
      (size_t)(reinterpret_cast<const uint8_t*>(&field) - reinterpret_cast<const uint8_t*>(&options));
  FuzzOptionsAddPatch(input, offset, &field, sizeof field);
}

// A profile input, for both files that hold a whole record: "Options.dat" and
// the ".usr" user files.
void SeedProfile(const std::string& name, const std::string& bytes) {
  Seed("fuzz_options", name, bytes);
  Seed("fuzz_usr", name, bytes);
}

// Profile inputs over the defaults: a played profile in range, one with
// indexes out of range, one from before the music setting, an old version,
// and each refused shape.
void Profiles() {
  LangSetCurrentLanguage(0);
  PrefFolderSetup("Quillmere", 0, nullptr);
  // These globals are fixed before OptionsSetDefaults runs, so whatever it takes from them is the
  // same in each run.
  WIDTH = 640;
  HEIGHT = 480;
  run_windowed = 1;
  OptionsSetDefaults(2);
  // Each variant below starts again from this copy, and the last line of the function puts it
  // back.
  const _Options defaults = options;
  const std::string whole(1, (char)FUZZ_OPTIONS_WHOLE);
  SeedProfile("defaults", whole);

  std::string played = whole;
  options.board_type = 7;
  options.language = 2;
  options.current_camera = CAMERA_NUM_PRESETS - 1;
  // One design beyond the built-in ones: the count is BOARD_NUM_BUILT_IN + 1, so the index
  // BOARD_NUM_BUILT_IN on the next line is the highest one in range.
  options.num_board_designs = BOARD_NUM_BUILT_IN + 1;
  options.current_board_design = BOARD_NUM_BUILT_IN;
  options.singles.computer2 = 23;
  options.singles.stored_games[3].moves_played = 12;
  options.singles.stored_games[3].board[27] = 1;
  options.ladder[2][4].opponent = 24;
  options.ladder[2][4].direction = -1;
  options.user.holder_layout = 6;
  std::snprintf(options.user.first_name, sizeof options.user.first_name, "Morwenna");
  // Assigning a field does not put it into the seed; only its patch does. A field set above needs
  // its own line here, after the assignment, because Patch copies the value at the time of the
  // call.
  Patch(&played, options.board_type);
  Patch(&played, options.language);
  Patch(&played, options.current_camera);
  Patch(&played, options.num_board_designs);
  Patch(&played, options.current_board_design);
  Patch(&played, options.singles.computer2);
  Patch(&played, options.singles.stored_games[3].moves_played);
  Patch(&played, options.singles.stored_games[3].board);
  Patch(&played, options.ladder[2][4].opponent);
  Patch(&played, options.ladder[2][4].direction);
  Patch(&played, options.user.holder_layout);
  Patch(&played, options.user.first_name);
  SeedProfile("played", played);

  std::string wild = whole;
  // Drops the values of the played profile, so that the whole-array patches below carry nothing
  // left over from it.
  options = defaults;
  options.board_type = 42;
  options.num_board_designs = 0;
  options.current_board_design = -3;
  options.two_players.stored_games[9].player = 7;
  options.two_players.stored_games[9].flip.line_index = 99;
  options.demo.demo_camera = 16;
  options.ladder[3][9].saved_state[0] = 0x80;
  options.level_asked = 7;
  options.exit_picture = 12;
  // Fills the whole array and leaves no terminating NUL, so a reader that trusts the text to end
  // would run on into the next field.
  std::memset(options.user.country, 'x', sizeof options.user.country);
  Patch(&wild, options.board_type);
  Patch(&wild, options.num_board_designs);
  Patch(&wild, options.current_board_design);
  Patch(&wild, options.two_players.stored_games[9].player);
  Patch(&wild, options.two_players.stored_games[9].flip.line_index);
  Patch(&wild, options.demo.demo_camera);
  Patch(&wild, options.ladder[3][9].saved_state);
  Patch(&wild, options.level_asked);
  Patch(&wild, options.exit_picture);
  Patch(&wild, options.user.country);
  SeedProfile("out_of_range", wild);

  std::string unset = whole;
  options = defaults;
  options.music_spare = 0;
  Patch(&unset, options.music_spare);
  SeedProfile("no_music_spare", unset);

  std::string old = whole;
  options = defaults;
  options.version_check = 2.0f;
  Patch(&old, options.version_check);
  SeedProfile("old_version", old);
  // These three inputs are the shape byte alone, with no patches after it.
  SeedProfile("empty", std::string(1, (char)FUZZ_OPTIONS_EMPTY));
  SeedProfile("short", std::string(1, (char)FUZZ_OPTIONS_SHORT));
  SeedProfile("long", std::string(1, (char)FUZZ_OPTIONS_LONG));
  // SavedGames takes its own copy of options later, so the variants' values must not remain.
  options = defaults;
}

// Records written by the file layer's enciphering writers, behind the harness's
// header (the layer of each record and their sizes).
void Records() {
  // The key has to be in place before the first strong write below.
  if (!ComFileInitEncryptionStrong(QM_STARTUP_KEY)) std::exit(1);
  const std::string path = out_dir + "/records.tmp";
  struct Layout {
    const char* name;
    // Bit r tells which writer record r uses: 1 for ComFileEncryptAndWrite, 0 for the strong one.
    // 0x5 scrambles records 0 and 2 and leaves 1 and 3 strong.
    uint8_t scrambled;
    std::vector<uint16_t> sizes;
  };
  // The sizes of strong_blocks are all multiples of 8 and those of strong_tail are not, so the
  // strong layer sees both even and uneven lengths. In mixed the two strong records, 24 and 8, are
  // multiples again.
  const std::vector<Layout> layouts = {
      {"strong_blocks", 0x0, {64, 16, 8, 40}},
      {"strong_tail", 0x0, {21, 13, 100, 9}},
      {"scrambled", 0xF, {33, 7, 1, 120}},
      {"mixed", 0x5, {50, 24, 30, 8}},
  };
  for (const Layout& l : layouts) {
    void* f = ComFileOpenForWriting(path.c_str());
    if (!f) std::exit(1);
    std::string input(1, (char)l.scrambled);
    for (size_t r = 0; r < l.sizes.size(); r++) {
      // Sizes go low byte first: 100 becomes 0x64, 0x00. Four records make a header of 1 + 4 * 2 =
      // 9 bytes before the enciphered data.
      input.push_back((char)(l.sizes[r] & 0xFF));
      input.push_back((char)(l.sizes[r] >> 8));
      std::vector<uint8_t> clear = Pattern(l.sizes[r], 1, 1);
      const bool scrambled = (l.scrambled >> r) & 1;
      char ok = scrambled ? ComFileEncryptAndWrite(f, clear.data(), clear.size())
                          : ComFileEncryptAndWriteStrong(f, clear.data(), clear.size());
      if (!ok) std::exit(1);
    }
    // Closed before the file is read back, so that nothing still buffered is missing from the
    // seed.
    ComFileClose(f);
    Seed("fuzz_crypt", l.name, input + FuzzReadFile(path));
  }
  std::filesystem::remove(path);
}

// A new game of board type t and game type, after some moves.
void GameOf(int t, uint32_t type, int moves) {
  // The board type must be set and worked out before the new game is started on it. The game type
  // and players follow ReversiNewGame, so nothing it puts there can replace them.
  options.board_type = (int8_t)t;
  MiscCalcBoardType();
  ReversiNewGame(0, 0);
  game_type = type;
  player_type[0] = PLAYER_TYPE_LOCAL;
  player_type[1] = type == GAME_TYPE_TWO_PLAYERS ? 0 : 1;
  for (int i = 0; i < moves; i++) TestPlayFirstLegal();
}

// Saved-game files written by the game's own writer.
void SavedGames() {
  const _Options defaults = options;
  const std::string folder = PrefFolderGetSubFolder(SAVED_GAME_FOLDER);
  // Lets the game write a real file into its saved-game folder, takes the bytes and deletes the
  // file, so that only the seed is kept.
  auto save = [&](const char* name) {
    if (MiscWriteSavedGame(name) != SAVED_GAME_WRITTEN) std::exit(1);
    std::string bytes = FuzzReadFile(folder + "/" + name + ".rep");
    std::filesystem::remove(folder + "/" + name + ".rep");
    return bytes;
  };
  std::snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", "");
  GameOf(0, GAME_TYPE_SINGLE, 0);
  const std::string fresh = save("new_game");
  Seed("fuzz_rep", "new_game", fresh);

  const std::string black = FuzzDir() + "/black.bmp", white = FuzzDir() + "/white.jpg";
  // The photo files hold 40 and 24 pattern bytes, not real pictures. They must exist while save
  // runs and are deleted right after it.
  const std::vector<uint8_t> black_bytes = Pattern(8, 5, 1), white_bytes = Pattern(6, 4, 1);
  FuzzWritePath(black, black_bytes.data(), black_bytes.size());
  FuzzWritePath(white, white_bytes.data(), white_bytes.size());
  std::snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", black.c_str());
  std::snprintf(options.opponent.photo_file, sizeof options.opponent.photo_file, "%s", white.c_str());
  GameOf(3, GAME_TYPE_TWO_PLAYERS, 5);
  Seed("fuzz_rep", "photos", save("photos"));
  std::filesystem::remove(black);
  std::filesystem::remove(white);
  std::snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", "");
  std::snprintf(options.opponent.photo_file, sizeof options.opponent.photo_file, "%s", "");

  // Saved while two captured lines turn, the second piece of the first line next.
  GameOf(2, GAME_TYPE_SINGLE, 6);
  game_state = GAME_STATE_FLIPPING;
  flip.flip_type = 1;
  flip.turning = 1;
  flip.angle = 90.0f;
  flip.lines = 2;
  flip.line_count[0] = 2;
  flip.line_count[1] = 1;
  flip.cells[0][0][0] = 4, flip.cells[0][0][1] = 4;
  flip.cells[0][1][0] = 4, flip.cells[0][1][1] = 5;
  flip.cells[1][0][0] = 5, flip.cells[1][0][1] = 4;
  flip.total = 3;
  flip.done = 1;
  flip.position = 1;
  flip.now[0][0] = 4, flip.now[0][1] = 5;
  flip.now_count = 1;
  Seed("fuzz_rep", "mid_flip", save("mid_flip"));
  // Clears the turn made by hand, so that it does not leak into later games.
  FlipInit();

  std::string short_file = fresh.substr(0, fresh.size() - 1);
  // Bytes 4 to 7 of a saved game hold its size. Writing the new length there keeps the field true
  // to the file, so the reader gets past a size comparison and meets the missing last byte.
  uint32_t size = (uint32_t)short_file.size();
  std::memcpy(short_file.data() + 4, &size, 4);
  Seed("fuzz_rep", "short", short_file);
  std::string old = fresh;
  const float version = 2.0f;
  // The first four bytes are the version, stored as a float.
  std::memcpy(old.data(), &version, 4);
  Seed("fuzz_rep", "old_version", old);
  options = defaults;
  ReversiNewGame(1, 0);
}

// Peer messages as the other program sends them (byte 0 picks the board size:
// 2 is 8 x 8), and a few that the dispatcher refuses.
void PeerMessages() {
  auto seed = [](const std::string& name, const std::string& message) {
    Seed("fuzz_peer_messages", name, std::string(1, '\x02') + message);
  };
  // Copies the record's memory as it stands, so it suits only plain records without pointers. The
  // records are zeroed first, which keeps the bytes behind short texts the same in each run.
  auto bytes = [](const auto& record) { return std::string(reinterpret_cast<const char*>(&record), sizeof record); };
  // A message number with no body: short9 is the two bytes 02 09, counting the board size byte.
  for (int n : {1, 2, 5, 9, 10, 12, 13, 14, 16}) seed("short" + std::to_string(n), std::string(1, (char)n));
  _MpMsgOppDetails details = {};
  details.number = MP_MSG_OPP_DETAILS;
  std::snprintf(details.details.first_name, sizeof details.details.first_name, "%s", "Ann");
  std::snprintf(details.details.last_name, sizeof details.details.last_name, "%s", "Lee");
  details.details.colour_choice = MP_COLOUR_ALTERNATE;
  details.details.game_type = 4;
  seed("details", bytes(details));
  _MpMsgChatText chat = {};
  chat.number = MP_MSG_CHAT_TEXT;
  std::snprintf(chat.name, sizeof chat.name, "%s", "Ann");
  std::snprintf(chat.text, sizeof chat.text, "%s", "Good game");
  seed("chat", bytes(chat));
  seed("move", bytes(_MpMsgMove{MP_MSG_MOVE, 2, 3, 0}));
  // Squares on an 8 x 8 board run from 0 to 7, so 8 is the first value past the edge.
  seed("move_off_board", bytes(_MpMsgMove{MP_MSG_MOVE, 8, 3, 0}));
  _MpMsgCursorPos cursor = {};
  cursor.number = MP_MSG_CURSOR_POS;
  cursor.x = 0.5f;
  cursor.y = -1.25f;
  seed("cursor", bytes(cursor));
  _MpMsgPhoto photo = {};
  photo.number = MP_MSG_PHOTO;
  photo.file_size = 16;
  std::snprintf(photo.extension, sizeof photo.extension, "%s", ".jpg");
  // The 16 bytes after the record match its file_size; four zero bytes close the message.
  seed("photo", bytes(photo) + std::string(16, '\x7f') + std::string(4, '\0'));
  _MpMsgWantToLoad load = {};
  load.number = MP_MSG_WANT_TO_LOAD;
  std::snprintf(load.name, sizeof load.name, "%s", "Sunday game");
  seed("want_to_load", bytes(load));
  // MiscFillStoredGame below takes the game in progress, so one with some moves has to be played
  // first.
  GameOf(0, GAME_TYPE_NETWORK, 4);
  static _MpMsgLoadedGame game = {};
  game.number = MP_MSG_LOADED_GAME;
  MiscFillStoredGame(&game.game);
  seed("loaded_game", bytes(game));
  seed("details_short", bytes(details).substr(0, 42));
  ReversiNewGame(1, 0);
}

void OnlineReplies() {
  // Byte 0 is the number passed as which, from 0 to 5 here; byte 1 is the same in all these seeds,
  // and the reply text follows.
  auto matchup = [](const std::string& name, int which, const std::string& reply) {
    Seed("fuzz_matchup", name, std::string(1, (char)which) + std::string(1, '\x14') + reply);
  };
  matchup("check", 0, "Y 0060 0030");
  matchup("check_old", 0, " V");
  matchup("list", 1, " LE 1 M Tiger Peru 42 0 0 10_0_0_7 3001 NULL\n LE 2 W Ann Peru 7 42 2 1_2_3_4 3002 NULL\n");
  matchup("list_code", 1, " LE 1 W Zo-21032Lee France 9 0 0 127_0_0_2 4000 NULL\n");
  matchup("list_error", 1, " XService down");
  matchup("status", 2, " UOID 17 UOS 2");
  matchup("request", 3, " Y");
  matchup("check_request", 4, " OA");
  matchup("confirm", 5, " YY");
  Seed("fuzz_updater", "links", "Version 2.2 is out.\n#L1:<http://a.invalid/get>#L2:<http://a.invalid/news>");
  Seed("fuzz_updater", "plain", "You have the latest version.");
  // 300 characters follow the marker with no closing '>', more than the 255 that the updater
  // harness allows for a link. The whole answer is 308 bytes, well below that harness's limit of
  // 2,047.
  Seed("fuzz_updater", "long_link", "Hi #L1:<" + std::string(300, 'x'));
}

}  // namespace

// League inputs over the harness's base file: the whole file, each refused
// shape, another version, and slots with a field out of range or a stored game
// switched on.
void Leagues() {
  auto seed = [](const char* name, uint8_t shape, std::initializer_list<std::pair<size_t, int32_t>> patches) {
    std::string input(1, (char)shape);
    // This shape alone takes a second byte, the number of slots, ahead of the patches.
    if (shape == FUZZ_LEAGUE_SLOTS) input.push_back(5);
    // Each patch writes four bytes, even over a narrower field, so the bytes behind that field
    // change too. The values below are chosen with that in mind.
    for (auto [offset, value] : patches) FuzzLeagueAddPatch(&input, offset, &value, sizeof value);
    Seed("fuzz_league", name, input);
  };
  // The file starts with a 4-byte version, then the slots follow one another: field f of slot 2
  // lies at 4 + 2 * sizeof(_LeagueData) + f.
  auto slot = [](int k, size_t field) { return 4 + k * sizeof(_LeagueData) + field; };
  const size_t vars = offsetof(_LeagueData, vars);
  seed("whole", FUZZ_LEAGUE_WHOLE, {});
  seed("empty", FUZZ_LEAGUE_EMPTY, {});
  seed("three_bytes", FUZZ_LEAGUE_THREE, {});
  seed("version_only", FUZZ_LEAGUE_VERSION, {});
  seed("cut", FUZZ_LEAGUE_CUT, {});
  seed("long", FUZZ_LEAGUE_LONG, {});
  seed("five_slots", FUZZ_LEAGUE_SLOTS, {});
  float v22 = 2.2f;
  int32_t v22_bits;
  // Patches carry integers, so the float's bits are copied; a plain conversion would store the
  // number 2 instead.
  std::memcpy(&v22_bits, &v22, 4);
  seed("version_2_2", FUZZ_LEAGUE_WHOLE, {{0, v22_bits}});
  seed("entrants_12", FUZZ_LEAGUE_WHOLE, {{slot(0, vars + offsetof(_LeagueVars, num_players)), 12}});
  seed("current_past_end", FUZZ_LEAGUE_WHOLE, {{slot(2, vars + offsetof(_LeagueVars, current_match)), 60}});
  // Low byte first, this puts 7 and 9 into the first two bytes of the first match and zeros into
  // the next two.
  seed("side_out", FUZZ_LEAGUE_WHOLE, {{slot(0, offsetof(_LeagueData, matches)), 0x0907}});
  seed("computer_30", FUZZ_LEAGUE_WHOLE,
       {{slot(4, offsetof(_LeagueData, players) + sizeof(_LeaguePlayer) + offsetof(_LeaguePlayer, comp_num)), 30}});
  // Starts one byte early: 0x0100 is stored as 00 01 00 00, so the 1 lands on the first byte of
  // in_use.
  seed("empty_slot_used", FUZZ_LEAGUE_WHOLE, {{slot(1, offsetof(_LeagueData, in_use) - 1), 0x0100}});
  // Stored as 1E 01 00 00: 30 at resume_screen and 1 in the byte after it.
  seed("stored_game_on", FUZZ_LEAGUE_WHOLE, {{slot(0, offsetof(_LeagueData, resume_screen)), 0x011E}});
  seed("running_again", FUZZ_LEAGUE_WHOLE, {{slot(2, vars + offsetof(_LeagueVars, current_match)), 50}});
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  // Must come before any game code looks for its folders: it points the home and data paths into a
  // scratch folder, so the saves made here stay out of the user's own files.
  FuzzInit();
  out_dir = argv[1];
  std::filesystem::create_directories(out_dir);
  Models();
  Pictures();
  // Runs before SavedGames and PeerMessages, which play their games on the folder set-up and
  // default options that it leaves behind.
  Profiles();
  Records();
  SavedGames();
  PeerMessages();
  OnlineReplies();
  Leagues();
  return 0;
}
