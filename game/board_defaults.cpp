// The built-in board designs, copied into design slots 0..6 by the defaults.
//
// State: the constant table default_boards.
#include "game/boards.h"

#include <cstdio>

namespace {

// Turns a compact table of built-in looks into full design records once, at program start. Each
// row holds just the values that differ from design to design; MakeBuiltIn expands it into a
// zeroed _BoardDesign, so whatever a row doesn't mention stays 0 or empty. The finished array is
// constant and is the source that BoardSetDefaultOptions copies into the profile. That copy then
// replaces the name and the browse folder, so neither is final here.
struct BuiltInRow {
  const char* name;
  uint8_t frame_model;
  const char* frame_file;  // null: plain colour
  float frame_colour[3], frame_highlight[3], frame_shine;
  const char* board_file;  // null: plain colour
  float board_colour[3];
  uint8_t transparent;
  float alpha;
  uint8_t blend;
  uint8_t grid_on;
  int32_t grid_width;
  float grid_opacity, grid_colour[3];
  int32_t grid_spots;
  uint8_t borders_on;
  int32_t border_width;
  float border_opacity;
  uint8_t border_locked;
  uint8_t piece_model;
  float piece_highlight[3], piece_shine, black_colour[3];
  uint8_t white_inverts;
  float white_colour[3], light_position[3], light_colour[3], ambient_colour[3];
};

// Values are matched to the fields of BuiltInRow by position alone, so a field added or moved
// there must be added or moved in each row as well. A row's place is also its slot number in the
// profile and its index into the list of translated names.
const BuiltInRow built_in_rows[BOARD_NUM_BUILT_IN] = {
    {"Green", 0, "Frame1.tga", {1, 1, 1}, {1, 1, 1}, 42.667f, nullptr, {0.253f, 0.472f, 0.244f}, 1, 0.577f, 2,
     1, 0, 0.5f, {0, 0, 0}, 1, 1, 2, 1, 1, 1, {1, 1, 1}, 73.886f, {0, 0, 0}, 1, {1, 1, 1},
     {7.073f, 7, 12.033f}, {1, 1, 1}, {0, 0, 0}},
    {"Rose", 4, nullptr, {0, 0.15f, 0.409f}, {0.622f, 0.205f, 0.205f}, 11.447f, "Rose.jpg",
     {0.819f, 0.339f, 0.819f}, 0, 0.545f, 3, 1, 1, 0.22f, {0, 0, 0}, 1, 0, 0, 0.333f, 1, 0,
     {0.583f, 0.331f, 0.331f}, 27.057f, {0, 0.223f, 0.328f}, 0, {0.629f, 0.641f, 0.621f},
     {0.244f, 5.122f, 14.959f}, {1, 1, 1}, {0, 0, 0}},
    {"Mystic", 1, "Streaks.jpg", {0.34f, 0.26f, 0.118f}, {0.4f, 0.2f, 0.05f}, 9.366f, "Mystic.jpg", {0, 0, 0}, 0,
     0.439f, 0, 1, 2, 0.258f, {0, 0, 0}, 0, 1, 4, 0.204f, 1, 2, {0.622f, 0.48f, 0.063f}, 46.829f,
     {0.378f, 0.205f, 0.094f}, 0, {0.824f, 0.824f, 0.787f}, {-8.049f, 5.122f, 6.504f}, {1, 0.967f, 0.9f},
     {0, 0, 0}},
    {"Angel", 1, nullptr, {0.031f, 0.031f, 0.031f}, {1, 1, 1}, 37.463f, "Angel.jpg", {0, 0, 0}, 0, 0.691f, 0, 1,
     1, 0.268f, {0.89f, 0.89f, 1}, 1, 0, 3, 0.309f, 1, 3, {0.3f, 0.3f, 0.3f}, 29.772f, {0, 0, 0.005f}, 0,
     {1, 1, 1}, {-3, 7, 6}, {1, 1, 1}, {0, 0, 0}},
    {"Discobol", 2, nullptr, {0.299f, 0.142f, 0}, {0.189f, 0.205f, 0.063f}, 16.65f, "Discobol.jpg",
     {0.285f, 0.148f, 0}, 0, 1, 2, 1, 1, 1, {0, 0, 0}, 1, 0, 1, 1, 1, 0, {0.598f, 0.598f, 0.299f}, 22.894f,
     {0.414f, 0.246f, 0.117f}, 0, {0.996f, 0.996f, 0.789f}, {-3, 7, 4.553f}, {1, 1, 1}, {0, 0, 0}},
    {"Bricks", 2, "Bricks.jpg", {0.449f, 0.449f, 0.449f}, {1, 1, 1}, 17.691f, "Streaks.jpg",
     {0.504f, 0.246f, 0.246f}, 0, 1, 4, 1, 0, 0.28f, {0, 0, 0}, 0, 1, 0, 0.72f, 1, 4, {1, 1, 1}, 58.276f,
     {0, 0.277f, 0.277f}, 1, {1, 1, 1}, {2.683f, 3.171f, 7.154f}, {0.937f, 0.701f, 1}, {0, 0, 0}},
    {"Glass", 3, nullptr, {1, 0.685f, 0.685f}, {1, 1, 1}, 17.691f, nullptr, {0, 0, 0}, 1, 0.65f, 4, 1, 1, 0.512f,
     {0.575f, 0.819f, 1}, 0, 0, 4, 1, 1, 3, {0.748f, 1, 1}, 12.488f, {0, 0, 0.15f}, 0, {0.449f, 0.094f, 0},
     {-15.366f, 21.22f, 16.585f}, {1, 0.992f, 1}, {0.142f, 0.142f, 0.142f}},
};

void Copy3(float* out, const float* in) {
  for (int i = 0; i < 3; i++) out[i] = in[i];
}

_BoardDesign MakeBuiltIn(const BuiltInRow& r) {
  // Zeroing first gives both piece faces and the border colour their values: texture type 0 is
  // BOARD_TEX_COLOUR, so built-in pieces are plain coloured, and the borders are black.
  _BoardDesign d{};
  snprintf(d.name, sizeof d.name, "%s", r.name);
  d.user_made = 0;
  d.frame_model = r.frame_model;
  // Without a file the type stays BOARD_TEX_COLOUR and the file name empty. Rose, for example, has
  // a null frame file, so its frame gets the blank picture tinted with {0, 0.15, 0.409}.
  if (r.frame_file) {
    d.frame_texture_type = BOARD_TEX_BUILT_IN;
    snprintf(d.frame_texture_file, sizeof d.frame_texture_file, "%s", r.frame_file);
  }
  Copy3(d.frame_colour, r.frame_colour);
  Copy3(d.frame_highlight, r.frame_highlight);
  d.frame_shine = r.frame_shine;
  // The built-in type also allows the smaller copy of a picture: with full resolution off,
  // Rose.jpg is loaded as Rose_lowres.jpg, which doesn't happen for a file of type BOARD_TEX_FILE.
  if (r.board_file) {
    d.board_texture_type = BOARD_TEX_BUILT_IN;
    snprintf(d.board_texture_file, sizeof d.board_texture_file, "%s", r.board_file);
  }
  Copy3(d.board_colour, r.board_colour);
  d.board_transparent = r.transparent;
  d.board_alpha = r.alpha;
  d.board_blend = r.blend;
  d.grid_on = r.grid_on;
  d.grid_width = r.grid_width;
  d.grid_opacity = r.grid_opacity;
  Copy3(d.grid_colour, r.grid_colour);
  d.grid_spots = r.grid_spots;
  d.borders_on = r.borders_on;
  d.border_width = r.border_width;
  d.border_opacity = r.border_opacity;
  d.border_lock_to_grid = r.border_locked;
  d.piece_model = r.piece_model;
  Copy3(d.piece_highlight, r.piece_highlight);
  d.piece_shine = r.piece_shine;
  Copy3(d.black_colour, r.black_colour);
  // When this is set, the white_colour copied below is stored but not used for drawing the white
  // face; its colour is worked out from black_colour instead.
  d.white_inverts_black = r.white_inverts;
  Copy3(d.white_colour, r.white_colour);
  Copy3(d.light_position, r.light_position);
  Copy3(d.light_colour, r.light_colour);
  Copy3(d.ambient_colour, r.ambient_colour);
  return d;
}

}  // namespace

// Filled by running MakeBuiltIn before main, so the initialiser of a global in another source file
// must not read it: the order between source files isn't fixed. The table above needs no code to
// run and is ready by then.
const _BoardDesign default_boards[BOARD_NUM_BUILT_IN] = {
    MakeBuiltIn(built_in_rows[0]), MakeBuiltIn(built_in_rows[1]), MakeBuiltIn(built_in_rows[2]),
    MakeBuiltIn(built_in_rows[3]), MakeBuiltIn(built_in_rows[4]), MakeBuiltIn(built_in_rows[5]),
    MakeBuiltIn(built_in_rows[6]),
};
