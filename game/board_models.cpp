// The 3D board of the current design: the board and holder models, the piece
// models, the textures each design part chooses, the materials, and the
// random design at start-up.
//
// State: the board's sizes and the texture name handed back to the model loader.
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_misc_utils.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/draw_grid.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/xfile/com_gl_xfile.h"

#include <cstdio>
#include <cstring>

// Builds the 3D board for the current design, with BoardSetupCurrent as the driver. Loading a
// model calls back into BoardXfileMaterialOverwrite, which swaps the texture names stored in the
// model for the files the design chooses. The order of steps matters: loading the board records
// the size of its picture, the geometry step uses that size and sets piece_width, and the pieces
// are scaled by piece_width. Materials are set after each load, because loading first leaves the
// models plain white. Designs are read straight from options, so a change there shows at the next
// setup.
float board_width = 4.0f, holder_width = 0.37f, holder_length = 2.5f;
// Both start at 0, which the grid margin treats as a small picture (256 or less) until a board has
// been loaded.
int pic_last_loaded_size = 0, board_last_loaded_pic_size = 0;
float piece_shininess_mult = 1.0f, board_shininess_mult = 1.0f;
// Indexed by frame_model, so the index must be brought into 0..4 before use.
const char board_model_names[5][60] = {"board1.x", "board2.x", "board3.x", "board4.x", "board5.x"};

namespace {

constexpr float kPi = 3.14159265358979f;

// One buffer serves every answer, so a returned name holds only until the next call of Answer.
char material_string[1024];

// The number of designs, 1..100 whatever the record holds.
int DesignCount() {
  int n = options.num_board_designs;
  return n < 1 ? 1 : (n > BOARD_MAX_DESIGNS ? BOARD_MAX_DESIGNS : n);
}

// Size 8 takes the default, as does a size that isn't listed.
float HolderLength(int n) {
  switch (n) {
    case 9: return 2.85f;
    case 10: return 3.1f;
    case 7: return 2.235f;
    case 6: return 1.9f;
    default: return 2.5f;
  }
}

// The built-in surface pictures that have a smaller copy.
const char* LowResName(const char* file) {
  // The match is exact, including upper and lower case. Other names, such as Streaks.jpg, come
  // back unchanged as the caller's own pointer.
  static const char* const pairs[4][2] = {{"Angel.jpg", "Angel_lowres.jpg"},
                                          {"Discobol.jpg", "Discobol_lowres.jpg"},
                                          {"Mystic.jpg", "Mystic_lowres.jpg"},
                                          {"Rose.jpg", "Rose_lowres.jpg"}};
  for (const auto& p : pairs)
    if (!strcmp(file, p[0])) return p[1];
  return file;
}

// A design part's texture: the blank picture for a plain colour, else its
// file when it exists, else none.
char* Answer(int type, const char* file) {
  // The colour case comes first, so a file name left over in a plain-colour part is ignored and
  // never looked up. A missing file gives an empty string rather than null, which means "no
  // texture" to the loader.
  if (type == BOARD_TEX_COLOUR)
    snprintf(material_string, sizeof material_string, "%s", "Blank.bmp");
  else if (ComFileExists(file))
    snprintf(material_string, sizeof material_string, "%s", file);
  else
    material_string[0] = 0;
  return material_string;
}

// White at full opacity with a white highlight of power 3. It is a starting state that
// BoardSetupHighlight replaces with the design's values.
void SetWhite(int model) { ComGlXfileSetMaterial(model, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0); }

// Angles are in radians, and the fields not set here stay zero.
_XfileConvert2 QuarterTurn(float rot_x, float rot_z) {
  _XfileConvert2 c{};
  c.rot_x = rot_x;
  c.rot_z = rot_z;
  return c;
}

}  // namespace

_BoardDesign* BoardGetCurrentDesign() {
  int n = options.current_board_design;
  // The stored index isn't corrected here, only read around; BoardSetupCurrent is what writes a
  // repaired index back. The pointer leads into options, so writing through it changes the
  // profile.
  return &options.boards[n >= 0 && n < DesignCount() ? n : 0];
}

void BoardInit() {
  // DesignCount is at least 1, so the remainder is defined even for an empty record, and the
  // result lies inside the count.
  if (options.random_board_each_game || options.random_board_at_start)
    options.current_board_design = ComMiscRand() % DesignCount();
}

char* BoardXfileMaterialOverwrite(int, int, const char*, const char* texture) {
  int n = options.current_board_design;
  // An index above 99 gets no answer at all, while a negative one, or one between the count and
  // 99, goes on with design 0.
  if (n > BOARD_MAX_DESIGNS - 1) return nullptr;
  if (!texture) {
    DebugExitPopup("BoardXfileMaterialOverwrite", "No file name");
    return nullptr;
  }
  const _BoardDesign& d = *BoardGetCurrentDesign();
  if (!strcmp(texture, "Frame1.bmp") || !strcmp(texture, "Frame2.bmp"))
    return Answer(d.frame_texture_type, d.frame_texture_file);
  if (!strcmp(texture, "Board1.bmp") || !strcmp(texture, "Board2.bmp")) {
    const char* file = d.board_texture_file;
    // Only built-in pictures are swapped, so a user's file that happens to be called Rose.jpg is
    // loaded as it is.
    if (d.board_texture_type == BOARD_TEX_BUILT_IN && !options.full_res_board_pictures) file = LowResName(file);
    return Answer(d.board_texture_type, file);
  }
  if (!strcmp(texture, "PieceBlack.bmp")) return Answer(d.black_texture_type, d.black_texture_file);
  if (!strcmp(texture, "PieceWhite.bmp")) {
    // The white face shares the black face's texture here; the inversion itself is done on the
    // material colour in BoardSetupCurrentPieceColours.
    if (d.white_inverts_black) return Answer(d.black_texture_type, d.black_texture_file);
    return Answer(d.white_texture_type, d.white_texture_file);
  }
  DebugError("BoardXfileMaterialOverwrite", "Unexpected material <%s>", texture);
  return nullptr;
}

char BoardLoad() {
  const _BoardDesign& d = *BoardGetCurrentDesign();
  int frame = d.frame_model <= 4 ? d.frame_model : 0;
  const _XfileConvert2 upright = QuarterTurn(kPi / 2, 0);

  ComGlXfileRelease(BOARD_MODEL);
  float s = 0.01f * board_width;
  if (!ComGlXfileLoadFromFile(nullptr, board_model_names[frame], BOARD_MODEL, s, s, s, &upright, 1, CM_ALPHA_AUTO,
                              BoardXfileMaterialOverwrite)) {
    DebugStopMessage("", "Could not load board model");
    return 0;
  }
  // The grid is painted into the loaded textures, so this has to follow the load. Parts without a
  // texture are skipped.
  for (int part = 0; part < ComGlXfileGetNumParts(BOARD_MODEL); part++) {
    _ComGlDxTexture* tex = nullptr;
    if (ComXfileGetPartTextureP(BOARD_MODEL, part, &tex)) DrawGridOverlayGridOnTexture(part, tex);
  }
  SetWhite(BOARD_MODEL);
  // ReversiGridMarginAndCell works from this copy. On a 10 x 10 board a picture over 256 gives
  // margin 0.1 and cells of 0.79; a smaller one gives 0.17 and 0.783.
  board_last_loaded_pic_size = pic_last_loaded_size;

  ComGlXfileRelease(BOARD_HOLDER_MODEL);
  if (!ComGlXfileLoadFromFile(nullptr, "holder.x", BOARD_HOLDER_MODEL, 0.01f * holder_width, 0.01f * holder_length,
                              0.01f * holder_width, &upright, 0, CM_ALPHA_OPAQUE, BoardXfileMaterialOverwrite)) {
    DebugStopMessage("", "Could not load piece holders model.");
    return 0;
  }
  SetWhite(BOARD_HOLDER_MODEL);
  // SetWhite has just made the whole board opaque, so the surface's own opacity has to come after
  // it.
  ComGlXfileSetPartColourAlphaLevel(BOARD_MODEL, BOARD_PART_SURFACE, d.board_alpha);
  return 1;
}

char BoardLoadPieces() {
  const _BoardDesign& d = *BoardGetCurrentDesign();
  const char* form = options.piece_resolution == 0 ? "piece%d_l.x"
                     : options.piece_resolution == 1 ? "piece%d_m.x"
                                                     : "piece%d.x";
  char file[32];
  // Models count from 0 and files from 1: piece_model 2 at resolution 1 loads "piece3_m.x". A
  // model above 4 falls back to the first.
  snprintf(file, sizeof file, form, (d.piece_model <= 4 ? d.piece_model : 0) + 1);
  const _XfileConvert2 on_edge = QuarterTurn(0, kPi / 2);
  // The z scale is 4% larger than the other two: with piece_width 0.37 they are 0.003848 and
  // 0.0037.
  float s = 0.01f * piece_width, sz = 0.0104f * piece_width;
  if (!ComGlXfileLoadFromFile(nullptr, file, BOARD_PIECE_MODEL, s, s, sz, &on_edge, 1, CM_ALPHA_AUTO,
                              BoardXfileMaterialOverwrite))
    return 0;
  ComGlXfileSetColourWithAlpha(BOARD_PIECE_MODEL, 1, 1, 1, 1);
  // The same file goes into a second slot because the alpha mode is chosen at load time, and this
  // copy is to be opaque.
  if (!ComGlXfileLoadFromFile(nullptr, file, BOARD_PIECE_MODEL_OPAQUE, s, s, sz, &on_edge, 0, CM_ALPHA_OPAQUE,
                              BoardXfileMaterialOverwrite))
    return 0;
  ComGlXfileSetColourWithAlpha(BOARD_PIECE_MODEL_OPAQUE, 1, 1, 1, 1);
  BoardSetupCurrentPieceColours();
  return 1;
}

void BoardSetupHighlight() {
  const _BoardDesign& d = *BoardGetCurrentDesign();
  const float* c = d.frame_colour;
  const float* h = d.frame_highlight;
  float power = d.frame_shine * board_shininess_mult;
  ComGlXfileSetMaterial(BOARD_HOLDER_MODEL, c[0], c[1], c[2], 1, h[0], h[1], h[2], power, 0, 0, 0, 0, 0);
  ComGlXfileSetPartMaterial(BOARD_MODEL, BOARD_PART_FRAME, c[0], c[1], c[2], 1, h[0], h[1], h[2], power, 0, 0, 0, 0,
                            0);
  // The surface is white without highlight, so its texture keeps its own colours. The opacity is
  // passed again because this call sets the whole material, replacing what BoardLoad set.
  ComGlXfileSetPartMaterial(BOARD_MODEL, BOARD_PART_SURFACE, 1, 1, 1, d.board_alpha, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

void BoardSetupCurrentPieceColours() {
  const _BoardDesign& d = *BoardGetCurrentDesign();
  const float* b = d.black_colour;
  float white[3];
  // Bricks has black {0, 0.277, 0.277} and inverts it, so its white face is {1, 0.723, 0.723},
  // whatever its white_colour says.
  for (int i = 0; i < 3; i++) white[i] = d.white_inverts_black ? 1 - b[i] : d.white_colour[i];
  const float* h = d.piece_highlight;
  float power = d.piece_shine * piece_shininess_mult;
  for (int m : {BOARD_PIECE_MODEL, BOARD_PIECE_MODEL_OPAQUE}) {
    ComGlXfileSetPartMaterial(m, PIECE_PART_BLACK, b[0], b[1], b[2], 1, h[0], h[1], h[2], power, 0, 0, 0, 0, 0);
    ComGlXfileSetPartMaterial(m, PIECE_PART_WHITE, white[0], white[1], white[2], 1, h[0], h[1], h[2], power, 0, 0, 0,
                              0, 0);
  }
}

char BoardSetupCurrent() {
  board_width = 4.0f;
  holder_length = HolderLength(BOARD_SIZE);
  holder_width = 2.96f / BOARD_SIZE;
  options.num_board_designs = DesignCount();
  // A reference, so an index out of range is repaired in the profile itself and not just for this
  // setup.
  int& n = options.current_board_design;
  if (n < 0 || n >= options.num_board_designs) n = 0;
  _BoardDesign& d = options.boards[n];
  if (d.frame_model > 4) d.frame_model = 0;

  if (!BoardLoad()) return 0;
  // Must stand between the two loads: it needs the picture size from BoardLoad and sets the
  // piece_width that BoardLoadPieces scales by.
  ReversiSetModelPositions();
  BoardSetupHighlight();
  GameUpdateLights(2);
  if (!BoardLoadPieces()) return 0;
  BoardSetupCurrentPieceColours();
  return 1;
}

void BoardDestroyGraphics() {}
