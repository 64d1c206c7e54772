// The screens' seams into the scene. State: the table in use.
#include "screens/board_scene.h"

#include "game/boards.h"
#include "game/cameras.h"
#include "game/reversi_holders.h"

namespace {

constexpr _BoardSceneSeams kGame = {
    .setup_current = BoardSetupCurrent,
    .load_pieces = BoardLoadPieces,
    .setup_highlight = BoardSetupHighlight,
    .setup_piece_colours = BoardSetupCurrentPieceColours,
    .update_lights = GameUpdateLights,
    .set_holder_layouts = HoldersSetLayouts,
};
_BoardSceneSeams seams = kGame;

}  // namespace

void BoardSceneSetSeams(const _BoardSceneSeams* s) { seams = s ? *s : kGame; }

const _BoardSceneSeams& BoardScene() { return seams; }
