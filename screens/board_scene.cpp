// The screens' calls into the scene. State: the table in use.
#include "screens/board_scene.h"

#include "game/boards.h"
#include "game/cameras.h"
#include "game/reversi_holders.h"

namespace {

constexpr _BoardSceneCalls kGame = {BoardSetupCurrent,  BoardLoadPieces,  BoardSetupHighlight,
                                    BoardSetupCurrentPieceColours, GameUpdateLights, HoldersSetLayouts};
_BoardSceneCalls calls = kGame;

}  // namespace

void BoardSceneSetCalls(const _BoardSceneCalls* c) {
  calls = kGame;
  if (!c) return;
  if (c->setup_current) calls.setup_current = c->setup_current;
  if (c->load_pieces) calls.load_pieces = c->load_pieces;
  if (c->setup_highlight) calls.setup_highlight = c->setup_highlight;
  if (c->setup_piece_colours) calls.setup_piece_colours = c->setup_piece_colours;
  if (c->update_lights) calls.update_lights = c->update_lights;
  if (c->set_holder_layouts) calls.set_holder_layouts = c->set_holder_layouts;
}

const _BoardSceneCalls& BoardScene() { return calls; }
