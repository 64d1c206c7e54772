// Moves from the keys and the input callbacks, without a window: the key
// tables' actions and which table applies, the cursor steps by the camera's
// bearing, the square under a point on every board size, the stray band, the
// network's cursor and move messages, and where each input goes with the menus
// on and off.
#include "game/reversi_moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/game_input.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "graphics/com_gl_display.h"
#include "mui/mui.h"
#include "shell/com_events.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"

namespace {

struct Recorder {
  std::vector<int> screens;
  int demo_stops = 0, league_paused = 0, ladder_saves = 0;
  int cursor_messages = 0, moves_sent = 0, lost = 0;
  char send_ok = 1;
  char controls_take = 0;
  std::vector<int> controls_codes;
  int current_screen = -1;
};
Recorder rec;

void DemoStopped(char) { rec.demo_stops++; }
char CursorSent(float, float) { return ++rec.cursor_messages, 1; }
char MoveSent(int, int, char) { return ++rec.moves_sent, rec.send_ok; }
void Lost() { rec.lost++; }
char ScreenIs(int s) { return rec.current_screen == s; }
void StartScreen(int s) { rec.screens.push_back(s); }
char ControlsButton(char b) { return rec.controls_codes.push_back(b), rec.controls_take; }
char ControlsKey(int k) { return rec.controls_codes.push_back(k), rec.controls_take; }
void LeaguePaused() { rec.league_paused++; }
void LadderSaved() { rec.ladder_saves++; }

class MovesTest : public testing::Test {
 protected:
  void SetUp() override {
    rec = Recorder();
    board_last_loaded_pic_size = 512;
    TestNewSingleGame();
    ReversiSetModelPositions();
    game_state = GAME_STATE_TO_PLAY;
    player = 0;
    viewing_board = 0;
    mouseui_on = 0;
    ReversiGameStateReset();
    ReversiMovesReset();
    GameInputReset();
    _ReversiGameSeams seams = *ReversiGetGameSeams();
    seams.demo_stop = DemoStopped;
    ReversiSetGameSeams(&seams);
    const _ReversiGameCalls calls = {
        .mp_connection_lost = Lost, .mp_send_move = MoveSent, .mp_send_cursor_pos = CursorSent};
    ReversiSetGameCalls(&calls);
    _GameInputCalls input;
    input.screen_is = ScreenIs;
    input.start_screen = StartScreen;
    input.controls_mouse_button_pressed = ControlsButton;
    input.controls_key_pressed = ControlsKey;
    input.league_usergame_paused = LeaguePaused;
    input.ladder_save = LadderSaved;
    GameSetInputCalls(&input);
    SetCamera(180);
    CamerasReset();
    n3d_current_time = 100000;
    current_x = current_y = 3;
  }
  void TearDown() override {
    mouseui_on = 0;
    viewing_board = 0;
    key_down[CME_KEY_CONTROL] = 0;
    ReversiGameStateReset();
    GameInputReset();
  }

  // The eye 8 units from the target, on the side the bearing names.
  static void SetCamera(int bearing) {
    camera_look_at = {0, -1.77f, 0};
    float dx = 0, dy = 0;
    switch (bearing) {
      case 0: dy = 8; break;
      case 90: dx = 8; break;
      case 180: dy = -8; break;
      case 270: dx = -8; break;
    }
    camera_look_from = {camera_look_at.x + dx, camera_look_at.y + dy, 6.9f};
  }
};

// ---- Key tables ----

TEST_F(MovesTest, CursorKeysStepTheWayTheCameraLooks) {
  struct Case {
    int bearing, key, dx, dy;
  } cases[] = {
      // The default view from the near side, column + 1 to the screen's right:
      // Up is the next row, Left the column before.
      {180, CME_KEY_UP, 0, 1},    {180, CME_KEY_DOWN, 0, -1},  {180, CME_KEY_LEFT, -1, 0}, {180, CME_KEY_RIGHT, 1, 0},
      {180, CME_KEY_HOME, -1, 1}, {180, CME_KEY_PRIOR, 1, 1},  {180, CME_KEY_END, -1, -1}, {180, CME_KEY_NEXT, 1, -1},
      {90, CME_KEY_UP, -1, 0},    {90, CME_KEY_LEFT, 0, -1},
      {0, CME_KEY_UP, 0, -1},     {0, CME_KEY_LEFT, 1, 0},
      {270, CME_KEY_UP, 1, 0},    {270, CME_KEY_LEFT, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bearing " << c.bearing << " key " << c.key);
    SetCamera(c.bearing);
    EXPECT_NEAR(ReversiCameraBearing(), (float)c.bearing, 1e-3f);
    current_x = current_y = 3;
    ReversiKeyUp(c.key);
    EXPECT_EQ(current_x, 3 + c.dx);
    EXPECT_EQ(current_y, 3 + c.dy);
    EXPECT_EQ(cursor_pos.x, grid_pos[current_x][current_y].x);
    EXPECT_EQ(cursor_pos.y, grid_pos[current_x][current_y].y);
    EXPECT_EQ(cursor_pos.z, piece_depth);
  }
  // Clamped at the edges.
  SetCamera(180);
  current_x = 0;
  current_y = 0;
  ReversiKeyUp(CME_KEY_LEFT);
  ReversiKeyUp(CME_KEY_DOWN);
  EXPECT_EQ(current_x, 0);
  EXPECT_EQ(current_y, 0);
}

TEST_F(MovesTest, PlaceMenuAndLeaveActions) {
  // The cursor square is legal for black: Return (keyboard) and the left button
  // (mouse) both place for player 1, who uses all controls.
  for (int code : {13, +MOVES_CODE_LEFT_BUTTON}) {
    SCOPED_TRACE(code);
    SetUp();
    current_x = 2;
    current_y = 4;
    ReversiKeyUp(code);
    EXPECT_EQ(board_slot[2 * 10 + 4], 0);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
    EXPECT_EQ(moves_played, 1u);
    EXPECT_EQ(last_move.x, 2);
    EXPECT_EQ(last_move.y, 4);
  }
  // An illegal square: nothing at all, no message.
  SetUp();
  LogCapture log;
  current_x = current_y = 0;
  ReversiKeyUp(13);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  EXPECT_EQ(board_slot[0], SQUARE_EMPTY);
  EXPECT_EQ(log.Text().find("ReversiHumanMoved"), std::string::npos);
  // Not the local player's turn: nothing.
  player = 1;
  current_x = 2;
  current_y = 3;
  ReversiKeyUp(13);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  // During the game-over throb the place key ends it instead.
  player = 0;
  game_state = GAME_STATE_GAME_OVER;
  game_over_time = n3d_current_time + 5000;
  ReversiKeyUp(MOVES_CODE_LEFT_BUTTON);
  EXPECT_EQ(game_over_time, n3d_current_time);
  EXPECT_EQ(board_slot[2 * 10 + 4], SQUARE_EMPTY);
  // The right button opens the in-game menu; Escape in the table leaves play.
  game_state = GAME_STATE_TO_PLAY;
  ReversiKeyUp(MOVES_CODE_RIGHT_BUTTON);
  ReversiKeyUp(9);  // Tab, the keyboard's in-game menu
  ReversiKeyUp(27);
  EXPECT_EQ(rec.screens, (std::vector<int>{GAME_SCREEN_IN_GAME, GAME_SCREEN_IN_GAME, GAME_SCREEN_PLAYERS}));
}

TEST_F(MovesTest, WhichKeyTableApplies) {
  int p, settings[2];
  // Single game, use-all on: the keyboard first, then the mouse.
  EXPECT_EQ(ReversiKeySettings(&p, settings), 2);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(settings[0], CONTROLLER_KEYBOARD);
  EXPECT_EQ(settings[1], CONTROLLER_MOUSE);
  options.controls[0].use_all_controls = 0;
  EXPECT_EQ(ReversiKeySettings(&p, settings), 1);
  EXPECT_EQ(settings[0], CONTROLLER_MOUSE);
  // Two players: the mover's player, by the set-up's colour byte, with that
  // player's controller only.
  game_type = GAME_TYPE_TWO_PLAYERS;
  player_type[1] = PLAYER_TYPE_LOCAL;
  options.controls[0].use_all_controls = 1;
  struct Case {
    uint8_t swapped;
    int8_t mover;
    int controls_player, controller;
  } cases[] = {{0, 0, 0, CONTROLLER_MOUSE}, {0, 1, 1, CONTROLLER_KEYBOARD}, {1, 1, 0, CONTROLLER_MOUSE},
               {1, 0, 1, CONTROLLER_KEYBOARD}};
  for (const Case& c : cases) {
    options.two_players.colours_swapped = c.swapped;
    player = c.mover;
    ASSERT_EQ(ReversiKeySettings(&p, settings), 1);
    EXPECT_EQ(p, c.controls_player);
    EXPECT_EQ(settings[0], c.controller);
  }
  // So player 2 (white, keyboard) places with Return and not with the mouse.
  options.two_players.colours_swapped = 0;
  player = 1;
  current_x = 2;
  current_y = 3;
  ReversiKeyUp(MOVES_CODE_LEFT_BUTTON);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  ReversiKeyUp(13);
  EXPECT_EQ(board_slot[2 * 10 + 3], 1);
}

TEST_F(MovesTest, MatchesInOneSettingAllApplyAndStopTheSearch) {
  _ControlSetting& keys = options.controls[0].settings[CONTROLLER_KEYBOARD];
  _ControlSetting& mouse = options.controls[0].settings[CONTROLLER_MOUSE];
  keys.codes[CONTROL_UP] = 'W';
  keys.codes[CONTROL_LEFT] = 'W';  // the later step overrides: only the column moves
  ReversiKeyUp('W');
  EXPECT_EQ(current_x, 2);
  EXPECT_EQ(current_y, 3);
  // A code of the keyboard setting never reaches the mouse setting.
  keys.codes[CONTROL_DOWN] = 'Q';
  mouse.codes[CONTROL_IN_GAME_MENU] = 'Q';
  ReversiKeyUp('Q');
  EXPECT_EQ(current_y, 2);
  EXPECT_TRUE(rec.screens.empty());
  // A code only the mouse setting holds is found there.
  mouse.codes[CONTROL_MAIN_MENU] = 'Z';
  ReversiKeyUp('Z');
  EXPECT_EQ(rec.screens, (std::vector<int>{GAME_SCREEN_PLAYERS}));
}

// ---- The square under a point ----

// Every square of every size, with both board pictures (the margin differs):
// a point just inside either edge of a square picks that square.
TEST_F(MovesTest, ThePointJustInsideASquaresEdgesPicksIt) {
  for (int type = 0; type < 5; type++) {
    for (int pic : {256, 512}) {
      options.board_type = (int8_t)type;
      MiscCalcBoardType();
      board_last_loaded_pic_size = pic;
      ReversiInitGridPositions();
      float m, cell;
      ReversiGridMarginAndCell(&m, &cell);
      int n = BOARD_SIZE;
      SCOPED_TRACE(testing::Message() << n << "x" << n << " picture " << pic);
      for (int i = 0; i < n; i++)
        for (float f : {0.02f, 0.5f, 0.98f}) {
          float c = m / 2 - 4 + (i + f) * cell;
          cursor_pos = {c, grid_pos[0][0].y, piece_depth};
          ASSERT_EQ(ReversiUpdateCursor(1), 0) << i << " " << f;
          EXPECT_EQ(current_x, i) << f;
          EXPECT_EQ(current_y, 0);
          cursor_pos = {grid_pos[0][0].x, c, piece_depth};
          ASSERT_EQ(ReversiUpdateCursor(1), 0);
          EXPECT_EQ(current_x, 0);
          EXPECT_EQ(current_y, i) << f;
        }
    }
  }
}

TEST_F(MovesTest, StrayCodesOn8x8) {
  struct Case {
    float x, y;
    int cx, cy;
    char r;
  } cases[] = {
      {-3.5f, 0.5f, 0, 4, 0},   {3.99f, 0.5f, 7, 4, 0},   {-0.01f, 0.5f, 3, 4, 0},
      {-1.0f, 0.5f, 3, 4, 0},   {-4.5f, 0.5f, 0, 4, 1},   {0.5f, 4.2f, 4, 7, 2},
      {-4.5f, 4.5f, 0, 7, 3},   {-5.9f, 0.5f, 0, 4, 1},   // square -2: still inside the band
      {-6.1f, 0.5f, 0, 4, 11},  {0.5f, 7.5f, 4, 7, 12},   // 3 squares past the edge
      {1e30f, -1e30f, 7, 0, 13}, {NAN, 0.5f, 0, 4, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    cursor_pos = {c.x, c.y, piece_depth};
    EXPECT_EQ(ReversiUpdateCursor(1), c.r);
    EXPECT_EQ(current_x, c.cx);
    EXPECT_EQ(current_y, c.cy);
  }
}

// ---- Network ----

TEST_F(MovesTest, CursorMessagesGoAtMostOncePerSecond) {
  game_type = GAME_TYPE_NETWORK;
  player_type[0] = PLAYER_TYPE_NET_LOCAL;
  player_type[1] = PLAYER_TYPE_NET_OPPONENT;
  mp_cursor_send_time = n3d_current_time - 5000;
  ReversiKeyUp(CME_KEY_UP);
  EXPECT_EQ(rec.cursor_messages, 1);
  n3d_current_time += 500;
  cursor_pos = grid_pos[1][1];
  ReversiUpdateCursor(0);  // the mouse shares the timer
  ReversiKeyUp(CME_KEY_UP);
  EXPECT_EQ(rec.cursor_messages, 1);
  n3d_current_time += 500;
  ReversiUpdateCursor(0);
  EXPECT_EQ(rec.cursor_messages, 2);
  n3d_current_time += 999;
  ReversiKeyUp(CME_KEY_UP);
  EXPECT_EQ(rec.cursor_messages, 2);
  ReversiUpdateCursor(1);  // computing only sends nothing
  n3d_current_time += 1;
  ReversiUpdateCursor(1);
  EXPECT_EQ(rec.cursor_messages, 2);
  // Not while the opponent is to move, nor outside GAME_STATE_TO_PLAY.
  player = 1;
  n3d_current_time += 5000;
  ReversiKeyUp(CME_KEY_UP);
  player = 0;
  game_state = GAME_STATE_FLIPPING;
  ReversiKeyUp(CME_KEY_UP);
  EXPECT_EQ(rec.cursor_messages, 2);
}

TEST_F(MovesTest, AMoveThatCannotBeSentEndsTheNetworkGameButIsPlayed) {
  game_type = GAME_TYPE_NETWORK;
  player_type[0] = PLAYER_TYPE_NET_LOCAL;
  player_type[1] = PLAYER_TYPE_NET_OPPONENT;
  EXPECT_EQ(ReversiHumanMoved(2, 4), 1);
  EXPECT_EQ(rec.moves_sent, 1);
  EXPECT_EQ(rec.lost, 0);
  game_state = GAME_STATE_TO_PLAY;
  player = 1;
  player_type[1] = PLAYER_TYPE_NET_LOCAL;
  rec.send_ok = 0;
  LogCapture log;
  EXPECT_EQ(ReversiHumanMoved(2, 3), 1);
  EXPECT_TRUE(log.Has("ReversiHumanMoved", "Could not send message"));
  EXPECT_EQ(rec.lost, 1);
  EXPECT_EQ(board_slot[2 * 10 + 3], 1);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
  EXPECT_EQ(ReversiHumanMoved(-1, 40), 0);
}

// ---- Input callbacks ----

TEST_F(MovesTest, InPlayEscapeAndReleasesLeaveOrGoToTheKeyTable) {
  // Escape opens the screen of the game type; a demo under the rotating camera
  // comes back to the camera used before it (camera: the one in use after).
  struct Case {
    uint32_t game;
    int screen, league, ladder, camera;
  } cases[] = {
      {GAME_TYPE_SINGLE, GAME_SCREEN_PLAYERS, 0, 0, 5},        {GAME_TYPE_TWO_PLAYERS, GAME_SCREEN_PLAYERS, 0, 0, 5},
      {GAME_TYPE_NETWORK, GAME_SCREEN_NETWORK_PAUSED, 0, 0, 5}, {GAME_TYPE_LEAGUE, GAME_SCREEN_LEAGUE_PAUSED, 1, 0, 5},
      {GAME_TYPE_LADDER, GAME_SCREEN_LADDER, 0, 1, 5},          {GAME_TYPE_DEMO, GAME_SCREEN_PLAYERS, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    game_type = c.game;
    options.demo.demo_rotate_view = 1;
    options.demo.demo_camera = 3;
    CamerasSetDesired(5);
    EXPECT_EQ(GameKeyUp(27), 1);
    EXPECT_EQ(rec.screens, std::vector<int>{c.screen});
    EXPECT_EQ(rec.league_paused, c.league);
    EXPECT_EQ(rec.ladder_saves, c.ladder);
    EXPECT_EQ(options.current_camera, c.camera) << c.game;
    EXPECT_EQ(cameras_state.camera_need_to_catchup, 0);  // the glide ended
    EXPECT_EQ(rec.demo_stops, 2);                         // the key and the escape
  }
  // Escape during the throb ends it and opens nothing.
  SetUp();
  game_state = GAME_STATE_GAME_OVER;
  game_over_time = n3d_current_time + 9000;
  GameKeyUp(27);
  EXPECT_EQ(game_over_time, n3d_current_time);
  EXPECT_TRUE(rec.screens.empty());
  // While the board is only viewed any released key or button returns to the
  // main menu.
  SetUp();
  viewing_board = 1;
  EXPECT_EQ(GameKeyUp('A'), 1);
  EXPECT_EQ(GameMouseButtonPressed(0, 1), 0);
  EXPECT_EQ(GameMouseButtonPressed(0, 0), 1);
  EXPECT_EQ(rec.screens, (std::vector<int>{GAME_SCREEN_MAIN, GAME_SCREEN_MAIN}));
  // Otherwise keys and buttons go through the key table on release.
  SetUp();
  current_x = 2;
  current_y = 4;
  EXPECT_EQ(GameMouseButtonPressed(0, 1), 0);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
  EXPECT_EQ(GameMouseButtonPressed(0, 0), 0);
  EXPECT_EQ(board_slot[2 * 10 + 4], 0);
  EXPECT_EQ(GameKeyUp(CME_KEY_UP), 0);
  EXPECT_EQ(current_y, 5);
  // The camera keys glide to their preset, also in play.
  EXPECT_EQ(GameKeyUp('='), 0);
  EXPECT_EQ(cameras_state.camera_desired_num, 11);
  EXPECT_EQ(cameras_state.camera_need_to_catchup, 1);
}

// With the input's upward table empty Escape opens no screen yet still ends
// the camera's glide and brings a demo back from the rotating camera, and the
// menus get every press (no key-assignment screen is shown).
TEST_F(MovesTest, AnEmptyInputTableOpensNothingAndLeavesPressesToTheMenus) {
  for (uint32_t type : {GAME_TYPE_LEAGUE, GAME_TYPE_LADDER, GAME_TYPE_DEMO}) {
    SetUp();
    GameSetInputCalls(nullptr);
    game_type = type;
    options.demo.demo_rotate_view = 1;
    options.demo.demo_camera = 3;
    CamerasSetDesired(5);
    EXPECT_EQ(GameKeyUp(27), 1);
    EXPECT_EQ(cameras_state.camera_need_to_catchup, 0);
    EXPECT_EQ(options.current_camera, type == GAME_TYPE_DEMO ? 3 : 5) << type;
  }
  mouseui_on = 1;
  EXPECT_EQ(GameMouseButtonPressed(1, 1), 0);
  EXPECT_EQ(GameKeyDown('K'), 0);
  EXPECT_TRUE(rec.screens.empty());
  EXPECT_EQ(rec.league_paused + rec.ladder_saves, 0);
  EXPECT_TRUE(rec.controls_codes.empty());
}

TEST_F(MovesTest, WithTheMenusOnInputIsActivityAndTheKeyAssignmentScreenComesFirst) {
  mouseui_on = 1;
  // Movements of more than 3 pixels stop the demo; the re-centring echo does not.
  GameMoveMouse(100, 100);
  int stops = rec.demo_stops;
  GameMoveMouse(103, 97);
  EXPECT_EQ(rec.demo_stops, stops);
  GameMoveMouse(107, 97);
  EXPECT_EQ(rec.demo_stops, stops + 1);
  GameMoveMouse(WIDTH2, HEIGHT2);
  EXPECT_EQ(rec.demo_stops, stops + 1);
  // Presses reach the key-assignment screen only while it is shown; its
  // answer decides whether the menus see them.
  EXPECT_EQ(GameMouseButtonPressed(1, 1), 0);
  EXPECT_TRUE(rec.controls_codes.empty());
  rec.current_screen = GAME_SCREEN_CONTROLS;
  rec.controls_take = 1;
  EXPECT_EQ(GameMouseButtonPressed(1, 1), 1);
  EXPECT_EQ(GameMouseButtonPressed(1, 0), 0);  // releases are not offered
  EXPECT_EQ(GameKeyDown('K'), 1);
  rec.controls_take = 0;
  EXPECT_EQ(GameKeyDown(9), 0);  // no code awaited: Tab goes on to the menus
  EXPECT_EQ(rec.controls_codes, (std::vector<int>{1, 'K', 9}));
  // Camera keys: shown at once on the cameras screen, not on the main menu.
  rec.current_screen = GAME_SCREEN_CAMERAS;
  EXPECT_EQ(GameKeyUp('3'), 0);
  EXPECT_EQ(options.current_camera, 2);
  EXPECT_EQ(cameras_state.camera_need_to_catchup, 0);
  rec.current_screen = GAME_SCREEN_MAIN;
  GameKeyUp('5');
  EXPECT_EQ(options.current_camera, 2);
  EXPECT_EQ(cameras_state.camera_need_to_catchup, 0);
  rec.current_screen = GAME_SCREEN_PLAYERS;
  GameKeyUp('0');
  EXPECT_EQ(cameras_state.camera_desired_num, 9);
  // Ctrl+D starts the demo (D alone does not).
  EXPECT_EQ(GameKeyUp('D'), 0);
  key_down[CME_KEY_CONTROL] = 2;
  EXPECT_EQ(GameKeyUp('D'), 1);
  // Mouse movements with the menus on never steer the cursor.
  EXPECT_EQ(current_x, 3);
}

}  // namespace
