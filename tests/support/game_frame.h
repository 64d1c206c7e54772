// A game frame as the game draws it, for the scene's tests and the frame
// benchmark: the graphics created as the game's create-graphics step makes
// them (the game models and board, the game font, the message and background
// pictures), the camera and lights of the design, and a known middle-game
// position on 8 x 8. Header only; needs the game, the GL context current and
// the resource folder as the working directory (data files by bare names).
#pragma once

#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_font.h"
#include "game/reversi_game_state.h"
#include "game/reversi_scene.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_texture.h"
#include "graphics/xfile/com_gl_xfile.h"

#include <cstring>

// The known position, row 0 first (a row of the board is y, a column x):
// 'b' black, 'w' white, '.' empty. Black (a local player) is to move; the last
// move was white's at (4, 5).
inline constexpr const char* kGameFrameRows[8] = {
    "........",  //
    "..b.....",  //
    "..bbbw..",  //
    ".wwbwb..",  //
    "..wbbbb.",  //
    "...wwb..",  //
    "....w...",  //
    "........",  //
};

// The game's graphics on the profile's current design: 1 on success.
inline char GameFrameCreateGraphics() {
  ComGlMaterialsUseAdvancedMaterials(1);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlXfileUseAdvancedMaterials(1);
  ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(1);
  mui_ft_font = {};
  if (!ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 0, 1, 0.5f, 0.5f, 9)) return 0;
  if (!ReversiCreateGraphics()) return 0;
  if (!ComGlTextureLoadFromBmpFile("Message.bmp", 0, 0, 0, &msg_tex)) return 0;
  if (!ComGlTextureLoadFromBmpFile("Background.bmp", 0, 0, 0, &bg_tex)) return 0;
  ComGlTexturePositionRatioed(&bg_tex, 0, 0, 640, 480);
  ComGlMiscSetPerspectiveNearAndFarPlanes(0.1f, 200, 0);
  RenderUpdateViewports();
  GameUpdateCamera();
  GameUpdateLights(2);
  return 1;
}

inline void GameFrameDestroyGraphics() {
  ComGlTextureRelease(&msg_tex);
  ComGlTextureRelease(&bg_tex);
  ReversiDestoryGraphics();
  ReversiFontDestroy(&mui_ft_font, 0, 0);
  ComGlXfileExit();
}

// A single game against the computer in the known position, the local player
// (black) to move with the cursor over (5, 1); the holders keep the pieces not
// on the board.
inline void GameFrameSetPosition() {
  game_type = GAME_TYPE_SINGLE;
  player_type[0] = PLAYER_TYPE_LOCAL;
  player_type[1] = PLAYER_TYPE_COMPUTER;
  std::strcpy(player_first_name[0], "Ada");
  std::strcpy(player_first_name[1], "Bruno");
  ReversiNewGame(0, 0);
  int on_board[2] = {0, 0};
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      const char c = kGameFrameRows[y][x];
      board_slot[x * 10 + y] = c == 'b' ? 0 : c == 'w' ? 1 : SQUARE_EMPTY;
      if (c != '.') on_board[c == 'w']++;
    }
  for (int h = 0; h < 2; h++)
    for (int i = 0; i < space_in_holder; i++) holder_slot[h * HOLDER_SLOTS + i] = i < on_board[h] ? -1 : (i % 3 == 0);
  ReversiUpdatePiecesCount();
  moves_played = static_cast<uint32_t>(on_board[0] + on_board[1] - 4);
  last_move = {4, 5, 0};
  player = 0;
  current_x = 5;
  current_y = 1;
  cursor_pos = grid_pos[5][1];
  num_markers = 0;
  game_state = GAME_STATE_TO_PLAY;
}
