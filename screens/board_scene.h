// The calls of the board list, the board designer and the user details screen
// into the game's scene: the board rebuilt for the current design, the pieces
// reloaded, the materials and the lights applied again, the local holder laid
// out anew. These seams start as the game's own functions; tests replace them.
//
// State: the table in use.
#pragma once

struct _BoardSceneSeams {
  char (*setup_current)() = nullptr;                      // the whole board (BoardSetupCurrent); 1 or 0
  char (*load_pieces)() = nullptr;                        // the piece models (BoardLoadPieces); 1 or 0
  void (*setup_highlight)() = nullptr;                    // frame, holder and surface materials
  void (*setup_piece_colours)() = nullptr;                // both piece faces' materials
  void (*update_lights)(char mode) = nullptr;             // GameUpdateLights
  void (*set_holder_layouts)(char only_local) = nullptr;  // HoldersSetLayouts
};

// Installs a whole table (usually a copy of BoardScene() with entries
// replaced); null puts the game's own functions back.
void BoardSceneSetSeams(const _BoardSceneSeams* seams);
const _BoardSceneSeams& BoardScene();
