// Game set-up blocks: choosing the block of the game type, storing and
// restoring its game, counting victories, a new board type, the demo's camera.
//
// State: none of its own; the blocks live in options.
#include "game/players_options.h"

#include "core/com_debug.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "mui/mui.h"

static _PlayersOptions* BlockOf(uint32_t type) {
  switch (type) {
    case GAME_TYPE_SINGLE: return &options.singles;
    case GAME_TYPE_TWO_PLAYERS: return &options.two_players;
    case GAME_TYPE_DEMO: return &options.demo;
    default: return nullptr;
  }
}

_PlayersOptions* PlayersGetOptionsPtr() {
  _PlayersOptions* b = BlockOf(game_type);
  if (!b) DebugError("PlayersGetOptionsPtr", "Invalid game type %d", (int)game_type);
  return b;
}

// The side that panel 1 plays: 0 or 1 whatever the byte holds.
static int Panel1Side(const _PlayersOptions* b) { return b->colours_swapped ? 1 : 0; }

static bool BoardTypeOk(const char* function, int t) {
  if (t >= 0 && t < PLAYERS_NUM_STORED) return true;
  DebugError(function, "Invalid board type %d", t);
  return false;
}

void PlayersSaveGame() {
  _PlayersOptions* b = BlockOf(game_type);
  if (!b) return;
  int t = options.board_type;
  if (!BoardTypeOk("PlayersSaveGame", t)) return;
  MiscFillStoredGame(&b->stored_games[t]);
  b->saved_wins[0] = b->wins1;
  b->saved_wins[1] = b->wins2;
  b->stored_valid[t] = 1;
}

void PlayersLoadGame() {
  _PlayersOptions* b = BlockOf(game_type);
  if (!b) return;
  int t = options.board_type;
  if (!BoardTypeOk("PlayersLoadGame", t)) return;
  // A stored game that fails its checks is not restored: a new game instead.
  if (b->stored_valid[t] && StoredGameIsValid(&b->stored_games[t])) {
    MiscSetFromStoredGame(&b->stored_games[t]);
    b->wins1 = b->saved_wins[0];
    b->wins2 = b->saved_wins[1];
    return;
  }
  ReversiNewGame(0, 1);
}

unsigned PlayersAfterLoadedGame() {
  _PlayersOptions* b = BlockOf(game_type);
  if (!b) return 0;
  b->wins1 = 0;
  b->wins2 = 0;
  int s1 = Panel1Side(b);
  b->computer1 = (int32_t)computer_num[s1];
  b->computer2 = (int32_t)computer_num[1 - s1];
  return 0;
}

void PlayersAddGameStats() {
  _PlayersOptions* b = PlayersGetOptionsPtr();
  if (!b) return;
  if (winner == WINNER_DRAW) return;
  if (winner == Panel1Side(b))
    b->wins1++;
  else
    b->wins2++;
}

void PlayersNewBoardType() {
  int old_size = BOARD_SIZE;
  MiscCalcBoardType();
  if (BOARD_SIZE != old_size) {
    // The models exist only while the graphics do; otherwise they are loaded
    // for the new size when the graphics are created.
    bool reload = GameIs3dSetup();
    if (reload)
      for (int m = 0; m <= BOARD_PIECE_MODEL_OPAQUE; m++) ComGlXfileRelease(m);
    ReversiSetModelPositions();
    if (reload && !ReversiCreateGraphics()) DebugExitPopup("", "Creation of graphics models failed (board re-size)");
  }
  ReversiNewGame(0, 1);
}

// The demo's rotating view.
#define PLAYERS_ROTATING_CAMERA 11

void PlayersSetupDemoCamera() {
  if (game_type != GAME_TYPE_DEMO || !options.demo.demo_rotate_view) return;
  CamerasTurnOffCatchup(-1);
  options.demo.demo_camera = options.current_camera;
  CamerasSetView(PLAYERS_ROTATING_CAMERA);
  CamerasTurnOffCatchup(-1);
}

void PlayersRestoreCameraAfterDemo() {
  if (game_type != GAME_TYPE_DEMO || MuiIsOn() || !options.demo.demo_rotate_view) return;
  int c = options.demo.demo_camera;
  if (c < 0 || c >= CAMERA_NUM_PRESETS) c = 0;  // from the profile file
  CamerasSetView(c);
  CamerasTurnOffCatchup(-1);
}
