// The game's models, each as the meshes of one ".x" file in the order the game
// reads its parts. Units and axes are the ones each model is loaded with:
// boards and the holder y up (the game turns them a quarter about x), pieces
// z up (turned a quarter about z), the title facing -z (mirrored in z on
// loading), the cup y up; the other models as they are drawn. No state.
#pragma once

#include <vector>

#include "tools/common/xfile_write.h"

using ModelMeshes = std::vector<XfileWriteMesh>;

ModelMeshes ModelsBoard(int frame_model);  // 0..4: mesh 0 the frame, 1 the playing surface
ModelMeshes ModelsHolder();
// style 0..4 ("piece1" to "piece5"); detail 0 low, 1 medium, 2 high.
ModelMeshes ModelsPiece(int style, int detail);
ModelMeshes ModelsCursor();
ModelMeshes ModelsThinking();
ModelMeshes ModelsThinking2();
ModelMeshes ModelsOpponentCursor();
ModelMeshes ModelsMarker();
ModelMeshes ModelsLogo();
ModelMeshes ModelsTitle();
ModelMeshes ModelsCup();
