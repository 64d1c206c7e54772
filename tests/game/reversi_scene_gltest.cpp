// The game scene under a real GL context: a frame of a known position read
// back at its board, pieces and game-over text (saved for a person to look at),
// the cursor, the thinking indicator and the markers by state and game type,
// the last piece's throb, the thinking bar, the message box and the photos.
#include "game/reversi_scene.h"

#include "core/com_frame_clock.h"
#include "engine/ai_search.h"
#include "game/board_geometry.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_font.h"
#include "game/reversi_game_state.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/support/game_frame.h"
#include "tests/support/test_gl.h"

#include <gtest/gtest.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Rgb {
  int r, g, b;
};

class SceneGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    if (HasFatalFailure()) return;
    options.current_board_design = 0;  // Green
    options.current_camera = 2;
    RenderReset();
    RenderSetCalls(nullptr);
    ASSERT_EQ(GameFrameCreateGraphics(), 1);
    GameFrameSetPosition();
    n3d_per_second = 0.02f;
  }
  void TearDown() override {
    mouseui_on = 0;
    viewing_board = 0;
    calc_cur_thinking_pos1 = 0;
    calc_cur_thinking_pos2 = 0;
    RenderSetCalls(nullptr);
    RenderReset();
    GameFrameDestroyGraphics();
    ComGlMiscSetClearColour(0, 0, 0);
    GameGlTest::TearDown();
  }

  // A whole frame as the game draws it in play, read back (rows from the top).
  static std::vector<uint8_t> Frame() {
    Render();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return TestGlReadWindow();
  }
  // Only the overlays: the window cleared to a plain colour, then draw().
  template <typename Draw>
  static std::vector<uint8_t> Overlay(float grey, Draw draw) {
    ComGlMiscSetClearColour(grey, grey, grey);
    ComGlMiscClearScreenAndDepthBuffers();
    draw();
    return TestGlReadWindow();
  }
  static Rgb At(const std::vector<uint8_t>& picture, int x, int y) {
    const uint8_t* p = &picture[(static_cast<size_t>(y) * kW + x) * 3];
    return {p[0], p[1], p[2]};
  }
  // Where a scene point lands in the window (x, y from the top left).
  static void WindowPoint(const _Vector3d& p, int* x, int* y) {
    GLdouble pr[16], wx, wy, wz;
    const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GLint vp[4];
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    gluProject(p.x, p.y, p.z, identity, pr, vp, &wx, &wy, &wz);
    *x = static_cast<int>(wx);
    *y = kH - 1 - static_cast<int>(wy);
  }
  // The colour of the top of the square's piece (or of the board there).
  static Rgb SquareColour(const std::vector<uint8_t>& picture, int sx, int sy) {
    _Vector3d p = grid_pos[sx][sy];
    p.z = 1.5f * piece_depth;
    int x, y;
    WindowPoint(p, &x, &y);
    return At(picture, x, y);
  }
  // Pixels of the game-over text's colour (bright red and green, little blue) in the window's middle band.
  static int GameOverTextPixels(const std::vector<uint8_t>& picture) {
    int n = 0;
    for (int y = kH / 2 - 60; y < kH / 2 + 60; y++)
      for (int x = 40; x < kW - 40; x++) {
        Rgb c = At(picture, x, y);
        n += c.r > 190 && c.g > 150 && c.b < 110;
      }
    return n;
  }
};

TEST_F(SceneGl, AFrameOfAKnownPositionShowsTheBoardThePiecesAndTheGameOverText) {
  std::vector<uint8_t> play = Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("scene_play").empty());

  // An empty square no move reaches: the green surface over the frame's wood.
  Rgb board = SquareColour(play, 0, 7);
  EXPECT_GE(board.g, board.r);
  EXPECT_GT(board.g, board.b + 40);
  Rgb black = SquareColour(play, 3, 3);
  EXPECT_LT(std::max({black.r, black.g, black.b}), 80);
  Rgb white = SquareColour(play, 4, 3);
  EXPECT_GT(std::min({white.r, white.g, white.b}), 150);
  // The background picture shows above the board: neither the clear colour nor flat.
  Rgb sky = At(play, kW / 2, 4), corner = At(play, 2, 4);
  EXPECT_GT(sky.r + sky.g + sky.b, 0);
  EXPECT_NE(sky.g + sky.b, corner.g + corner.b);
  EXPECT_EQ(GameOverTextPixels(play), 0);

  ReversiCalcWinner();
  game_over = 1;
  game_over_throb = 1;
  game_state = GAME_STATE_GAME_OVER;
  std::vector<uint8_t> over = Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("scene_game_over").empty());
  EXPECT_GT(GameOverTextPixels(over), 2000);
  // The text is centred: as much of it left of the middle as right of it.
  int left = 0, right = 0;
  for (int y = kH / 2 - 60; y < kH / 2 + 60; y++)
    for (int x = 40; x < kW - 40; x++) {
      Rgb c = At(over, x, y);
      if (c.r > 190 && c.g > 150 && c.b < 110) (x < kW / 2 ? left : right)++;
    }
  EXPECT_NEAR(left, right, (left + right) / 5);

  // Without the background the frame is cleared to the clear colour.
  options.show_background = 0;
  game_state = GAME_STATE_TO_PLAY;
  ComGlMiscSetClearColour(0, 0, 1);
  Rgb cleared = At(Frame(), kW / 2, 4);
  EXPECT_EQ(cleared.r, 0);
  EXPECT_EQ(cleared.b, 255);
}

TEST_F(SceneGl, TheCursorTheThinkingIndicatorAndTheMarkersFollowTheStateAndTheGame) {
  n3d_per_second = 1;  // the thinking indicator grown in at once
  options.computer_cursor = 2;
  const _RenderCalls main_menu = {.main_menu_shown = [] { return char{1}; }};
  const _RenderCalls in_game_menu = {.main_menu_shown = [] { return char{0}; }};
  // A frame without cursor and markers: the computer's move being played.
  game_state = GAME_STATE_COMPUTER_MOVE;
  const std::vector<uint8_t> plain = Frame();

  struct Case {
    const char* name;
    uint32_t state;
    uint32_t type;
    int8_t mover;
    uint8_t viewing, mui_on;
    const _RenderCalls* calls;
    bool drawn;  // the frame differs from the plain one
  } cases[] = {
      {"local mover: piece, cursor and markers", GAME_STATE_TO_PLAY, GAME_TYPE_SINGLE, 0, 0, 0, nullptr, true},
      {"computer mover, to play", GAME_STATE_TO_PLAY, GAME_TYPE_SINGLE, 1, 0, 0, nullptr, false},
      {"thinking in a single game", GAME_STATE_THINKING, GAME_TYPE_SINGLE, 1, 0, 0, nullptr, true},
      {"thinking in a demo game", GAME_STATE_THINKING, GAME_TYPE_DEMO, 1, 0, 0, nullptr, false},
      {"thinking in a league computer game", GAME_STATE_THINKING, GAME_TYPE_LEAGUE_COMPUTER, 1, 0, 0, nullptr, false},
      {"waiting for the network opponent", GAME_STATE_AWAIT_NET_MOVE, GAME_TYPE_NETWORK, 1, 0, 0, nullptr, true},
      {"the board viewed from the main menu", GAME_STATE_TO_PLAY, GAME_TYPE_SINGLE, 0, 1, 0, nullptr, false},
      {"behind the main menu", GAME_STATE_TO_PLAY, GAME_TYPE_SINGLE, 0, 0, 1, &main_menu, false},
      {"behind the in-game menu", GAME_STATE_TO_PLAY, GAME_TYPE_SINGLE, 0, 0, 1, &in_game_menu, true},
      {"behind the menus, the upward table empty", GAME_STATE_TO_PLAY, GAME_TYPE_SINGLE, 0, 0, 1, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderReset();
    RenderSetCalls(c.calls);
    game_state = c.state;
    game_type = c.type;
    player = c.mover;
    player_type[1] = c.type == GAME_TYPE_NETWORK ? PLAYER_TYPE_NET_OPPONENT : PLAYER_TYPE_COMPUTER;
    if (c.type == GAME_TYPE_DEMO || c.type == GAME_TYPE_LEAGUE_COMPUTER) player_type[0] = PLAYER_TYPE_COMPUTER;
    mp_opp_cursor_pos_x = grid_pos[2][6].x;
    mp_opp_cursor_pos_y = grid_pos[2][6].y;
    viewing_board = c.viewing;
    mouseui_on = c.mui_on;
    num_markers = 0;
    EXPECT_EQ(Frame() != plain, c.drawn);
    player_type[0] = PLAYER_TYPE_LOCAL;
  }
  mouseui_on = 0;
  viewing_board = 0;
  game_type = GAME_TYPE_SINGLE;
  player_type[1] = PLAYER_TYPE_COMPUTER;
  RenderSetCalls(nullptr);

  // In GAME_STATE_TO_PLAY the markers are the legal squares; without them the frame changes.
  player = 0;
  game_state = GAME_STATE_TO_PLAY;
  const std::vector<uint8_t> with_markers = Frame();
  EXPECT_GT(num_markers, 0);
  options.show_legal_moves = 0;
  EXPECT_NE(Frame(), with_markers);
  // The indicator grows in at 2 per second from the turn's start.
  game_state = GAME_STATE_THINKING;
  n3d_per_second = 0.1f;
  RenderZeroWaitingCursorScale();
  Render();
  EXPECT_FLOAT_EQ(render_state.waiting_cursor_scale, 0.2f);
  for (int i = 0; i < 10; i++) Render();
  EXPECT_FLOAT_EQ(render_state.waiting_cursor_scale, 1.0f);
}

TEST_F(SceneGl, TheLastPiecePulsesDuringItsFlipsAndEasesBackAfterThem) {
  n3d_per_second = 0.01f;
  options.show_holders = 0;  // fewer pieces to draw in each of the many frames
  struct Case {
    uint8_t throb_type;
    float low, high;  // the turning points
  } cases[] = {{1, 0.95f, 1.05f}, {2, 0.9f, 1.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throb_type);
    RenderReset();
    options.throb_type = c.throb_type;
    game_state = GAME_STATE_FLIPPING;
    float lowest = 1, highest = 1;
    for (int i = 0; i < 300; i++) {
      RenderPieces();
      lowest = std::min(lowest, render_state.sc);
      highest = std::max(highest, render_state.sc);
    }
    const float step = 0.5f * c.throb_type * n3d_per_second;
    EXPECT_GT(highest, c.high);
    EXPECT_LE(highest, c.high + step + 1e-4f);
    EXPECT_LT(lowest, c.low);
    EXPECT_GE(lowest, c.low - step - 1e-4f);
    // After the flips it comes back to 1 at 0.5 per second and stays there.
    game_state = GAME_STATE_TO_PLAY;
    const float distance = std::fabs(render_state.sc - 1);
    int frames = 0;
    while (render_state.sc != 1.0f && frames < 100) RenderPieces(), frames++;
    EXPECT_NEAR(frames, distance / (0.5f * n3d_per_second), 1.01);
    for (int i = 0; i < 10; i++) RenderPieces();
    EXPECT_EQ(render_state.sc, 1.0f);
  }
  // No throb when it is off, or while the board is only viewed.
  game_state = GAME_STATE_FLIPPING;
  options.throb_type = 0;
  for (int i = 0; i < 20; i++) RenderPieces();
  EXPECT_EQ(render_state.sc, 1.0f);
  options.throb_type = 1;
  viewing_board = 1;
  for (int i = 0; i < 20; i++) RenderPieces();
  EXPECT_EQ(render_state.sc, 1.0f);
}

TEST_F(SceneGl, TheThinkingBarGlidesToItsWidthAndGlowsInTheMiddle) {
  options.thinking_indicator_height = 20;  // 20 pixels at 480
  options.thinking_indicator_colour[0] = 1;
  options.thinking_indicator_colour[1] = 1;
  options.thinking_indicator_colour[2] = 0;
  options.statsbar_mode = 0;
  n3d_per_second = 1;  // faded in at once
  // The preview glides toward 80% of the window's width.
  for (int i = 0; i < 200; i++) RenderComputerProgressIndicator(1);
  EXPECT_NEAR(render_state.comp_thinking_width, 0.8f, 1e-3f);

  // Its rows by position and status bar (a bar of 30 blended at the top or bottom).
  struct Case {
    uint8_t position, statsbar_mode, statsbar_position;
    int top_row;  // the bar's first row from the window's top
  } cases[] = {
      {1, 0, 1, 460}, {1, 1, 1, 431}, {1, 2, 1, 460}, {0, 0, 0, 0}, {0, 1, 0, 29}, {0, 1, 1, 0},
  };
  options.statsbar_height = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.position) << "/" << int(c.statsbar_mode) << "/" << int(c.statsbar_position));
    options.thinking_indicator_position = c.position;
    options.statsbar_mode = c.statsbar_mode;
    options.statsbar_position = c.statsbar_position;
    std::vector<uint8_t> p = Overlay(0, [] { RenderComputerProgressIndicator(1); });
    const int mid = c.top_row + 10;
    // The bar spans 64..576; a quarter of the way in from an end the colour is a quarter.
    Rgb centre = At(p, kW / 2, mid), near_edge = At(p, 128, mid), outside = At(p, 40, mid);
    EXPECT_GT(centre.r, 240);
    EXPECT_GT(centre.g, 240);
    EXPECT_LT(centre.b, 10);
    EXPECT_LT(near_edge.r, 40);  // darker toward the ends
    EXPECT_GT(near_edge.r, 5);
    EXPECT_EQ(outside.r, 0);
    EXPECT_EQ(At(p, kW / 2, c.top_row > 0 ? c.top_row - 2 : c.top_row + 22).r, 0);
  }

  // In play it starts from nothing at each computer turn and follows the engine's progress.
  options.thinking_indicator_position = 1;
  options.statsbar_mode = 0;
  RenderComputerProgressIndicator(0);
  EXPECT_EQ(render_state.comp_thinking_width, 0);
  calc_cur_thinking_pos1 = 32;  // half the squares of 8 x 8 searched
  RenderComputerProgressIndicator(0);
  EXPECT_FLOAT_EQ(render_state.comp_thinking_width, 0.05f);
  RenderComputerProgressIndicator(7);  // any other mode resets it
  EXPECT_EQ(render_state.comp_thinking_width, 0);
  // The colour fades in from black over a second.
  RenderStartCompThinkingBlendingIn();
  n3d_per_second = 0.5f;
  for (int i = 0; i < 100; i++) RenderComputerProgressIndicator(1);
  RenderStartCompThinkingBlendingIn();
  std::vector<uint8_t> p = Overlay(0, [] { RenderComputerProgressIndicator(1); });
  Rgb half = At(p, kW / 2, 470);
  EXPECT_GT(half.r, 40);
  EXPECT_LT(half.r, 100);  // 0.5 x 0.5: the colour is added times itself
  options.thinking_indicator = 0;
  EXPECT_EQ(Overlay(0, [] { RenderComputerProgressIndicator(1); }), Overlay(0, [] {}));
}

TEST_F(SceneGl, TheMessageBoxIsCentredOnItsLine) {
  std::strcpy(message_str, "Bruno cannot move");
  _ComFreeTypeFont* font = &mui_ft_font;
  ComFreeTypeSetScale(font, 1.5f, 2.0f);
  const int w = static_cast<int>(ComFreeTypeGetStringWidth(font, message_str) + 30);
  const int h = static_cast<int>(2 * ComFreeTypeGetFontHeight(font, 1));
  ComFreeTypeSetScale(font, 1, 1);
  ASSERT_GT(w, 100);
  for (uint8_t pos : {0, 1}) {
    SCOPED_TRACE(int(pos));
    message_pos = pos;
    const int y = pos == 1 ? 50 : 240;
    if (pos == 0) {  // over the game, for a person to look at
      game_state = GAME_STATE_MESSAGE;
      Frame();
      EXPECT_FALSE(TestGlSaveScreenshot("scene_message").empty());
    }
    std::vector<uint8_t> p = Overlay(1, [] { RenderMessageBox(); });
    auto white = [&](int x, int yy) {
      Rgb c = At(p, x, yy);
      return c.r == 255 && c.g == 255 && c.b == 255;
    };
    // The panel covers the text's width and 15 more each side, and twice the font's height.
    EXPECT_FALSE(white(320 - w / 2 + 4, y - h / 4));
    EXPECT_FALSE(white(320 + w / 2 - 4, y - h / 4));
    EXPECT_TRUE(white(320 - w / 2 - 4, y));
    EXPECT_TRUE(white(320 + w / 2 + 4, y));
    EXPECT_FALSE(white(320 - w / 4, y - h / 2 + 4));
    EXPECT_TRUE(white(320 - w / 4, y - h / 2 - 4));
    EXPECT_TRUE(white(320 - w / 4, y + h / 2 + 4));
    // The white text in the middle of it.
    int text = 0;
    for (int x = 320 - w / 2 + 16; x < 320 + w / 2 - 16; x++)
      for (int yy = y - h / 4; yy < y + h / 4; yy++) {
        Rgb c = At(p, x, yy);
        text += std::min({c.r, c.g, c.b}) > 220;
      }
    EXPECT_GT(text, 100);
  }
}

TEST_F(SceneGl, ThePhotosDimTheSideNotToMoveAndBothAfterADraw) {
  static _ComGlDxTexture pics[2];
  for (_ComGlDxTexture& t : pics) {
    t = {};
    int w = 64, h = 64;
    ASSERT_EQ(ComGlTextureCreateEmptyTexture(&w, &h, 0, &t), 1);
    ASSERT_EQ(ComGlTextureSetPartColour(&t, 0, 0, -1, -1, 1, 1, 1, 1), 1);
  }
  const _RenderCalls replay = {.replay_get_player_pic = [](char colour) { return &pics[colour != 0]; }};
  RenderSetCalls(&replay);
  options.photos = 1;
  options.photo_height = 0.15f;  // 48 pixels wide, 72 high at 640 x 480
  options.photo_position = 1;    // bottom
  options.photo_transparency = 0.5f;
  options.photo_highlight = 1;
  options.statsbar_mode = 0;
  struct Case {
    const char* name;
    uint8_t over, winner, highlight, photos;
    int8_t to_move;
    int black, white;  // the brightness of each picture, 0 when not drawn
  } cases[] = {
      {"black to move", 0, 0, 1, 1, 0, 127, 38},
      {"white to move", 0, 0, 1, 1, 1, 38, 127},
      {"white won", 1, 1, 1, 1, 0, 38, 127},
      {"a draw", 1, WINNER_DRAW, 1, 1, 0, 38, 38},
      {"no highlight", 0, 0, 0, 1, 1, 127, 127},
      {"photos off", 0, 0, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_over = c.over;
    winner = c.winner;
    player = c.to_move;
    options.photo_highlight = c.highlight;
    options.photos = c.photos;
    std::vector<uint8_t> p = Overlay(0, [] { RenderPhotos(2); });
    EXPECT_NEAR(At(p, 24, kH - 36).g, c.black, 2);
    EXPECT_NEAR(At(p, kW - 24, kH - 36).g, c.white, 2);
    EXPECT_EQ(At(p, 24, kH - 80).g, 0);  // 72 pixels high
    EXPECT_EQ(At(p, 52, kH - 36).g, 0);  // 48 pixels wide
    EXPECT_EQ(At(p, kW / 2, kH - 36).g, 0);
  }
  // A blended status bar with a background at the bottom lifts them above it.
  options.photos = 1;
  options.statsbar_mode = 1;
  options.statsbar_position = 1;
  options.statsbar_background = 1;
  options.statsbar_height = 30;
  std::vector<uint8_t> p = Overlay(0, [] { RenderPhotos(2); });
  EXPECT_EQ(At(p, 24, kH - 10).g, 0);
  EXPECT_GT(At(p, 24, kH - 40).g, 0);
  EXPECT_EQ(At(p, 24, kH - 110).g, 0);
  // Without the replay player's entry the replay's photos are not drawn.
  RenderSetCalls(nullptr);
  options.statsbar_mode = 0;
  p = Overlay(0, [] { RenderPhotos(2); });
  EXPECT_EQ(At(p, 24, kH - 36).g, 0);
  EXPECT_EQ(At(p, kW - 24, kH - 36).g, 0);
  for (_ComGlDxTexture& t : pics) ComGlTextureRelease(&t);
}

}  // namespace
