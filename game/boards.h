// Board designs: frame, playing surface, grid, borders, pieces and the scene
// light. Up to 100 live in the profile record: the built-in ones and those the
// user makes. The layout is part of the profile file format. The board, holder
// and piece models of the current design are loaded here (model 8 the board:
// part 0 the frame, part 1 the playing surface; 9 a holder; 10 and 11 the
// piece, part 0 the white face and part 1 the black one), and the grid is
// painted into the surface's texture (game/draw_grid.h).
//
// State: the designs live in options; this module keeps the built-in table and
// the board's sizes below.
#pragma once

#include <cstddef>
#include <cstdint>

#define BOARD_MAX_DESIGNS 100
#define BOARD_NUM_BUILT_IN 7

// Texture types of a design part.
enum { BOARD_TEX_COLOUR = 0, BOARD_TEX_FILE = 1, BOARD_TEX_BUILT_IN = 2 };

struct _BoardDesign {
  char name[30];
  uint8_t user_made;
  char browse_folder[1024];
  char frame_texture_file[1024];
  char board_texture_file[1024];
  uint8_t frame_model;         // 0..4: "board1.x".."board5.x"
  uint8_t frame_texture_type;
  uint8_t pad0[3];
  float frame_colour[3];
  float frame_highlight[3];
  float frame_shine;
  uint8_t board_texture_type;
  uint8_t pad1[3];
  float board_colour[3];
  uint8_t board_transparent;
  uint8_t pad2[3];
  float board_alpha;
  uint8_t board_blend;         // 0..7
  uint8_t grid_on;
  uint8_t pad3[2];
  int32_t grid_width;          // 0..2
  float grid_opacity;
  float grid_colour[3];
  int32_t grid_spots;          // 0..2
  uint8_t borders_on;
  uint8_t pad4[3];
  int32_t border_width;        // 0..4
  float border_opacity;
  uint8_t border_lock_to_grid;
  uint8_t pad5[3];
  float border_colour[3];
  uint8_t piece_model;         // 0..4
  uint8_t pad6[3];
  float piece_highlight[3];
  float piece_shine;
  uint8_t black_texture_type;
  char black_texture_file[1024];
  uint8_t pad7[3];
  float black_colour[3];
  uint8_t white_inverts_black;
  uint8_t white_texture_type;
  char white_texture_file[1024];
  uint8_t pad8[2];
  float white_colour[3];
  float light_position[3];
  float light_colour[3];
  float ambient_colour[3];
  uint8_t reserved[52];
};

static_assert(sizeof(_BoardDesign) == 5404);
static_assert(offsetof(_BoardDesign, user_made) == 30);
static_assert(offsetof(_BoardDesign, browse_folder) == 31);
static_assert(offsetof(_BoardDesign, frame_texture_file) == 1055);
static_assert(offsetof(_BoardDesign, board_texture_file) == 2079);
static_assert(offsetof(_BoardDesign, frame_model) == 3103);
static_assert(offsetof(_BoardDesign, frame_texture_type) == 3104);
static_assert(offsetof(_BoardDesign, frame_colour) == 3108);
static_assert(offsetof(_BoardDesign, frame_highlight) == 3120);
static_assert(offsetof(_BoardDesign, frame_shine) == 3132);
static_assert(offsetof(_BoardDesign, board_texture_type) == 3136);
static_assert(offsetof(_BoardDesign, board_colour) == 3140);
static_assert(offsetof(_BoardDesign, board_transparent) == 3152);
static_assert(offsetof(_BoardDesign, board_alpha) == 3156);
static_assert(offsetof(_BoardDesign, board_blend) == 3160);
static_assert(offsetof(_BoardDesign, grid_on) == 3161);
static_assert(offsetof(_BoardDesign, grid_width) == 3164);
static_assert(offsetof(_BoardDesign, grid_opacity) == 3168);
static_assert(offsetof(_BoardDesign, grid_colour) == 3172);
static_assert(offsetof(_BoardDesign, grid_spots) == 3184);
static_assert(offsetof(_BoardDesign, borders_on) == 3188);
static_assert(offsetof(_BoardDesign, border_width) == 3192);
static_assert(offsetof(_BoardDesign, border_opacity) == 3196);
static_assert(offsetof(_BoardDesign, border_lock_to_grid) == 3200);
static_assert(offsetof(_BoardDesign, border_colour) == 3204);
static_assert(offsetof(_BoardDesign, piece_model) == 3216);
static_assert(offsetof(_BoardDesign, piece_highlight) == 3220);
static_assert(offsetof(_BoardDesign, piece_shine) == 3232);
static_assert(offsetof(_BoardDesign, black_texture_type) == 3236);
static_assert(offsetof(_BoardDesign, black_texture_file) == 3237);
static_assert(offsetof(_BoardDesign, black_colour) == 4264);
static_assert(offsetof(_BoardDesign, white_inverts_black) == 4276);
static_assert(offsetof(_BoardDesign, white_texture_type) == 4277);
static_assert(offsetof(_BoardDesign, white_texture_file) == 4278);
static_assert(offsetof(_BoardDesign, white_colour) == 5304);
static_assert(offsetof(_BoardDesign, light_position) == 5316);
static_assert(offsetof(_BoardDesign, light_colour) == 5328);
static_assert(offsetof(_BoardDesign, ambient_colour) == 5340);
static_assert(offsetof(_BoardDesign, reserved) == 5352);

// Model slots of the board, the holders and the two piece loads.
enum { BOARD_MODEL = 8, BOARD_HOLDER_MODEL = 9, BOARD_PIECE_MODEL = 10, BOARD_PIECE_MODEL_OPAQUE = 11 };
// Parts of the board and piece models.
enum { BOARD_PART_FRAME = 0, BOARD_PART_SURFACE = 1, PIECE_PART_WHITE = 0, PIECE_PART_BLACK = 1 };

// Scene units: the board's size (4), a holder's width (2.96 / BOARD_SIZE) and
// length (by board size).
extern float board_width, holder_width, holder_length;
// The larger side in pixels of the surface texture painted last, and its copy
// taken after each board load (the square centres depend on it).
extern int pic_last_loaded_size, board_last_loaded_pic_size;
// Multiplied into the designs' shine values.
extern float piece_shininess_mult, board_shininess_mult;
extern const char board_model_names[5][60];

// The built-in designs, copied into slots 0..6 by the defaults.
extern const _BoardDesign default_boards[BOARD_NUM_BUILT_IN];

// Fills the current design slot with the values of a new design.
void BoardSetDefaultForNew();
// Resets all 100 slots, copies the built-in designs into slots 0..6 and sets
// the design header (7 designs, a random current one).
void BoardSetDefaultOptions();
// At start-up: a random current design when either random option is on.
void BoardInit();
// The current design; a count outside 1..100 or an index outside the count
// reads design 0.
_BoardDesign* BoardGetCurrentDesign();

// Rebuilds the 3D board for the current board size and design: the board and
// holders, the model positions, the materials, the lights, the pieces; 1 or 0.
char BoardSetupCurrent();
// The board (model 8, grid painted) and the holders (model 9); 1 or 0 (the
// failure is shown after the program has ended).
char BoardLoad();
// The piece model of the design by the piece resolution, into models 10 and 11.
char BoardLoadPieces();
// The model loader's texture-name callback: the file the design chooses for a
// texture the model names, "" for no texture, or null.
char* BoardXfileMaterialOverwrite(int model, int part, const char* dir, const char* texture);
// The frame, holder and surface materials from the design.
void BoardSetupHighlight();
// Both piece faces' materials from the design.
void BoardSetupCurrentPieceColours();
// Nothing to release: the models go with the model table.
void BoardDestroyGraphics();
