// The game scene: one frame of the game in the 3D scene and its overlays. The
// background, the board and its frame, the holders and their pieces, the
// pieces on the board with the last-placed one throbbing, the turning pieces of
// a flip, the cursor or the thinking indicator, the legal-square markers, the
// flying piece, the computer's thinking bar, the message box, the game-over
// text and the players' photos. The game's render callbacks decide which of
// these run and in which viewport; the camera and the lights are set by them.
//
// State: render_state (the animated values of the scene), the full-window
// viewport, the two pictures of the frame and the table of calls upward.
#pragma once

#include <cstdint>

#include "core/com_misc_utils.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"

// (0, 0, window width, window height), set by RenderUpdateViewports.
extern _ComGlDxViewport full_viewport;
// "Background.bmp" and "Message.bmp": loaded and released with the graphics by
// the game's callbacks; an empty record draws nothing.
extern _ComGlDxTexture bg_tex, msg_tex;

// The scene's animated values.
struct _RenderState {
  float sc = 1.0f;     // scale of the last-placed piece
  float scdir = 0.5f;  // its rate per second; the sign is the direction
  float waiting_cursor_scale = 0;    // 0 to 1: the thinking indicator grows in
  float waiting_cursor_angle = 0;    // degrees, the thinking indicator's spin
  float comp_thinking_blend_in = 0;  // 0 to 1: the thinking bar's colour fades in
  float comp_thinking_width = 0;     // the bar's smoothed half width, in 2D units (-1..1)
  // The game-over text's colour: red and green of the text, red and green of
  // its echo; set up on first use.
  _ComMiscChangeVarFloat game_over_colour[4] = {};
};
extern _RenderState render_state;

// What the scene needs of the menus and the replay player, filled by the
// executable (tests fill it with fakes); an empty entry answers 0 or null.
struct _RenderCalls {
  // Asked only while the menus are on: 1 when the main menu, or the options
  // opened from it, is shown (the scene behind is the board alone).
  char (*main_menu_shown)() = nullptr;
  // The replay player's picture of a colour (0 black, 1 white), or null.
  _ComGlDxTexture* (*replay_get_player_pic)(char colour) = nullptr;
};
// Copies the table; null empties it.
void RenderSetCalls(const _RenderCalls* calls);
// Back to the start values of the animated values (tests).
void RenderReset();

// The background, then the scene; 1.
char Render();
// The 3D scene and its overlays, as the game's state asks.
void RenderMain();
// The background picture over the window when show_background is on and the
// picture is loaded (the depth buffer cleared after it); else the colour and
// depth buffers cleared. 1.
char RenderSetBackground();
void RenderBoardAndHolders();
// The pieces on the board (the last-placed one throbbing during its flips,
// easing back to its size after them), the turning pieces, and the pieces in
// the holders.
void RenderPieces();
// One piece of colour (0 black, 1 white; nothing below 0) at (x, y, z); mode 0
// lying on the board, 1 standing in a holder, 2 at the cursor (the opaque
// load); a scale other than 1 scales x and y.
void RenderOne(int8_t colour, float x, float y, float z, char mode, float scale);
// The mover's piece and the square cursor, or the thinking indicator.
void RenderCursor();
// The thinking indicator grows in again.
void RenderZeroWaitingCursorScale();
// The thinking bar's colour fades in again.
void RenderStartCompThinkingBlendingIn();
// The thinking bar: mode 0 in play, 1 the preview on the visuals screen; any
// other value resets its smoothing and draws nothing.
void RenderComputerProgressIndicator(char mode);
// The message box of GAME_STATE_MESSAGE (message_str at message_pos).
void RenderMessageBox();
// The two photos: mode 0 in play, 1 the preview on the status-bar screen, 2 in
// the replay player.
void RenderPhotos(char mode);
void RenderGameOverText();
void RenderUpdateViewports();
