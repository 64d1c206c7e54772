// The calls of the board list, the board designer and the user details screen
// into the game's scene: the board rebuilt for the current design, the pieces
// reloaded, the materials and the lights applied again, the local holder laid
// out anew. They default to the game's own functions; tests replace them.
//
// State: the table in use.
#pragma once

struct _BoardSceneCalls {
  char (*setup_current)();          // the whole board (BoardSetupCurrent); 1 or 0
  char (*load_pieces)();            // the piece models (BoardLoadPieces); 1 or 0
  void (*setup_highlight)();        // frame, holder and surface materials
  void (*setup_piece_colours)();    // both piece faces' materials
  void (*update_lights)(char mode); // GameUpdateLights
  void (*set_holder_layouts)(char only_local);  // HoldersSetLayouts
};

// Copies the table; null (or a null entry) restores the game's own functions.
void BoardSceneSetCalls(const _BoardSceneCalls* calls);
const _BoardSceneCalls& BoardScene();
