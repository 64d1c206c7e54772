// The game's own models beside the board of the design: the cursor, the
// thinking indicators, the network opponent's cursor, the legal-move marker,
// the logo and the title, and the triangle lists of the thinking bar and the
// status bar.
//
// State: the two triangle lists and the logo's metal (drawn once per run).
#pragma once

#include "graphics/com_gl_trilist.h"

// Model slots of the game (8 to 11 are the board's, game/boards.h; 12 the
// league's cup).
enum {
  MODEL_CURSOR = 0,
  MODEL_THINKING = 1,
  MODEL_THINKING2 = 2,
  MODEL_MP_OPP_CURSOR = 3,
  MODEL_MARKER = 4,
  MODEL_LOGO = 5,
  MODEL_TITLE = 6,        // converted, drawn over the menus
  MODEL_TITLE_PLAIN = 7,  // as authored
};

// The thinking bar (4 triangles) and the status bar (2 triangles).
extern _ComGlDxTriangleList ci_tl, sb_tl;

// Loads models 0 to 7, the current board (game/boards.h) and the two triangle
// lists; 0 on the first failure (a logo that fails to load is no failure).
char ReversiCreateGraphics();
// Releases the two triangle lists.
void ReversiDestoryGraphics();
// Colours the cursor model by the profile's grid cursor setting.
void ReversiSetCursorBrightness();
// Loads and releases the logo (model 5), only when show_logo is on.
void MiscLoadLogoModel();
void MiscFreeLogoModel();
// The texture-name callback of the game's own models: the file to load for a
// texture the model names, or null (with a logged error) for any other name.
char* MiscDataFilesMaterialOverwrite(int model, int part, const char* dir, const char* texture);
