// Fuzz harness of the ".rep" saved-game reader (the browser's LoadLoadCurFile)
// and of the checks a stored game passes before it is restored.
// Input: the bytes of a saved-game file, written as the one ".rep" file of the
// "Saved Games" folder, which the browser lists and reads.
// Properties:
// - the file is taken exactly when its head holds (at least the 22,668-byte
//   head, a size field equal to its length, version 2.1, photo sizes of at most
//   16 MB that fill the rest, present flags 0 or 1, photo types ended within
//   their fields and, for a stored photo, a valid name) and its stored game
//   passes StoredGameIsValid;
// - a taken file is held byte for byte; a refused one leaves nothing held and
//   a copy of itself as "<name>.rep.bad"; the file itself is never changed;
// - a taken game restores, and leaves every game global that indexes a table
//   inside it: the board size of its board type, at most 100 moves, squares and
//   holder slots -1..1, the mover 0 or 1, player types 0..3, opponents 0..23, a
//   level for each computer, a randomness no higher than the maximum, names
//   ended, and a state that waits for nothing that is not stored;
// - filled again, the restored game passes the checks;
// - twelve steps of the game-state machine from the restored game (an engine
//   that answers at once, the clock moving on 700 ms a step) keep the move count
//   and the squares in range.
#include "core/com_file.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "engine/ai_search.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/saved_game.h"
#include "game/stored_game.h"
#include "mui/mui_boxes.h"
#include "mui/mui_panel.h"
#include "screens/load.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/game/scripted_engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

uint32_t U32(const uint8_t* data, size_t at) {
  uint32_t v;
  std::memcpy(&v, data + at, 4);
  return v;
}

// The head's checks, read at the file's own offsets.
bool HeadHolds(const uint8_t* data, size_t size) {
  if (size < 22668 || size > SAVED_GAME_MAX_SIZE) return false;
  if (U32(data, 0) != 0x40066666u || U32(data, 4) != size) return false;
  uint64_t sum = 22668;
  for (int c = 0; c < 2; c++) {
    uint32_t photo = U32(data, 22648 + 4 * c);
    if (photo > SAVED_GAME_PHOTO_MAX || data[22644 + c] > 1) return false;
    sum += photo;
    const char* ext = reinterpret_cast<const char*>(data + 22656 + 5 * c);
    if (!std::memchr(ext, 0, 5)) return false;
    if (data[22644 + c] && !ComFileIsNameValid(ext, 5, 0)) return false;
  }
  return sum == size;
}

bool Squares(const int8_t* squares, size_t n) {
  for (size_t i = 0; i < n; i++)
    if (squares[i] < -1 || squares[i] > 1) return false;
  return true;
}

void CheckRestored(const _StoredGame& g) {
  FUZZ_CHECK(options.board_type == g.board_type, "board type %d for %d", options.board_type, g.board_type);
  FUZZ_CHECK(BOARD_SIZE == ReversiBoardSizeOfType(g.board_type), "board size %d", BOARD_SIZE);
  FUZZ_CHECK(moves_played <= 100, "moves %u", moves_played);
  FUZZ_CHECK(Squares(board_slot, 100) && Squares(holder_slot, 100), "a square out of range");
  FUZZ_CHECK(player == 0 || player == 1, "player %d", player);
  for (int c = 0; c < 2; c++) {
    FUZZ_CHECK(player_type[c] <= 3, "player type %u", player_type[c]);
    FUZZ_CHECK(computer_num[c] >= 0 && computer_num[c] < COMP_PLAYERS_NUM, "opponent %d", computer_num[c]);
    FUZZ_CHECK(player_type[c] != PLAYER_TYPE_COMPUTER || (computer_ai_level[c] >= 1 && computer_ai_level[c] <= 21),
               "level %d", computer_ai_level[c]);
    FUZZ_CHECK(computer_ai_randomness[c] >= 0 && computer_ai_randomness[c] <= calc_max_randomness, "randomness %d",
               computer_ai_randomness[c]);
    FUZZ_CHECK(std::memchr(player_first_name[c], 0, 15) && std::memchr(player_last_name[c], 0, 15), "a name");
  }
  FUZZ_CHECK(game_state >= 1 && game_state <= 14 && game_state != GAME_STATE_THINKING &&
                 game_state != GAME_STATE_FLYING && game_state != GAME_STATE_MESSAGE,
             "restored in state %u", game_state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzInit();
    PrefFolderSetup("Quillmere", 0, nullptr);
    LangSetCurrentLanguage(0);
    OptionsSetDefaults(2);
    const _ReversiGameSeams seams = TestScriptedEngineSeams();
    ReversiSetGameSeams(&seams);
    // The screen's list panel, whose selection the reader takes.
    muiLoadFileList = MuiAddNewScreenBox(99, 69, 542, 301, nullptr);
    MuiSetType(muiLoadFileList, MUI_TYPE_PANEL);
    return true;
  }();
  (void)ready;

  const std::string folder = PrefFolderGetSubFolder(SAVED_GAME_FOLDER);
  const std::string path = folder + "/fuzzed.rep", bad = path + ".bad";
  std::remove(bad.c_str());
  FuzzWritePath(path, data, size);
  LoadExit();
  LoadGetFiles();
  FUZZ_CHECK(load_num_files == 1 && std::strcmp(load_files[0], "fuzzed") == 0, "the listing");
  MuiPanelSetValues(muiLoadFileList, load_num_files, 12, [](int) -> const char* { return load_files[0]; });
  MuiPanelSetPos(muiLoadFileList, 0, 0);

  const char taken = LoadLoadCurFile();

  FUZZ_CHECK(FuzzReadFile(path) == std::string(reinterpret_cast<const char*>(data), size), "reading changed the file");
  bool acceptable = HeadHolds(data, size);
  if (acceptable) {
    auto game = std::make_unique<_StoredGame>();
    std::memcpy(game.get(), data + 8, sizeof *game);
    acceptable = StoredGameIsValid(game.get());
  }
  FUZZ_CHECK(taken == (acceptable ? 1 : 0), "read gave %d for a file of %zu bytes", taken, size);
  if (!taken) {
    FUZZ_CHECK(!load_cur_game && load_cur_game_size == 0, "a refused file is held");
    FUZZ_CHECK(FuzzReadFile(bad) == std::string(reinterpret_cast<const char*>(data), size),
               "the refused file was not kept aside whole");
    return 0;
  }
  FUZZ_CHECK(load_cur_game && load_cur_game_size == size && std::memcmp(load_cur_game, data, size) == 0,
             "the image differs from the file");

  options.board_type = 0;
  MiscCalcBoardType();
  ReversiNewGame(1, 0);
  calc_max_randomness = 1 + (int)(size % 10);
  n3d_current_time = 100000;
  auto stored = std::make_unique<_StoredGame>(load_cur_game->game);
  MiscSetFromStoredGame(stored.get());
  CheckRestored(*stored);
  auto again = std::make_unique<_StoredGame>();
  MiscFillStoredGame(again.get());
  FUZZ_CHECK(StoredGameIsValid(again.get()), "the restored game fails the checks when filled again");

  for (int i = 0; i < 12; i++) {
    ReversiTick();
    n3d_current_time += 700;
    FUZZ_CHECK(moves_played <= 100, "moves %u after %d steps", moves_played, i + 1);
    FUZZ_CHECK(Squares(board_slot, 100) && Squares(holder_slot, 100), "a square out of range after %d steps", i + 1);
  }
  LoadExit();
  return 0;
}
