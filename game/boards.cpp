// Board designs: the values of a new design and the design defaults of the
// profile.
//
// State: none of its own; the designs live in options.
#include "game/boards.h"

#include "core/com_misc_utils.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/record_checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The user's Desktop folder, cut to fit size bytes ("" when there is none).
static void DesktopFolder(char* out, int size) {
  char desktop[1024] = "";
  // A failed call may leave something in the buffer, so it is emptied again.
  if (!ComMiscGetDesktopDirectory(desktop, sizeof desktop)) desktop[0] = 0;
  snprintf(out, size, "%s", desktop);
}

void BoardSetDefaultForNew() {
  int n = options.current_board_design;
  // The limit is the slot table and not the number of designs in use, so a slot just past the
  // count can be filled before the count is raised.
  if (n < 0 || n >= BOARD_MAX_DESIGNS) n = 0;
  _BoardDesign& d = options.boards[n];
  snprintf(d.name, sizeof d.name, "%s", LT(285));
  d.user_made = 1;
  DesktopFolder(d.browse_folder, sizeof d.browse_folder);
  // Ending each string at its first character is enough, since the texture types below are all
  // plain colour.
  d.frame_texture_file[0] = 0;
  d.board_texture_file[0] = 0;
  d.black_texture_file[0] = 0;
  d.white_texture_file[0] = 0;
  d.frame_model = 0;
  d.frame_texture_type = BOARD_TEX_COLOUR;
  RecordSet3(d.frame_colour, 0.3f, 0.3f, 0.3f);
  RecordSet3(d.frame_highlight, 1, 1, 1);
  d.frame_shine = 8;
  d.board_texture_type = BOARD_TEX_COLOUR;
  RecordSet3(d.board_colour, 0.6f, 0.6f, 0.6f);
  d.board_transparent = 1;
  d.board_alpha = 0.5f;
  d.board_blend = 2;
  d.grid_on = 1;
  d.grid_width = 0;
  d.grid_opacity = 0.5f;
  RecordSet3(d.grid_colour, 0, 0, 0);
  d.grid_spots = 1;
  d.borders_on = 1;
  d.border_width = 1;
  d.border_opacity = 1.0f;
  d.border_lock_to_grid = 1;
  RecordSet3(d.border_colour, 0, 0, 0);
  d.piece_model = 0;
  RecordSet3(d.piece_highlight, 1, 1, 1);
  d.piece_shine = 8;
  d.black_texture_type = BOARD_TEX_COLOUR;
  RecordSet3(d.black_colour, 0, 0, 0);
  d.white_inverts_black = 1;
  d.white_texture_type = BOARD_TEX_COLOUR;
  RecordSet3(d.white_colour, 1, 1, 1);
  RecordSet3(d.light_position, 3, -7, 5);
  RecordSet3(d.light_colour, 1, 1, 1);
  RecordSet3(d.ambient_colour, 0, 0, 0);
}

void BoardSetDefaultOptions() {
  for (int n = 0; n < BOARD_MAX_DESIGNS; n++) {
    // BoardSetDefaultForNew writes to the current slot, so the index is walked through the table;
    // it ends at 99 and gets its real value at the end.
    options.current_board_design = n;
    BoardSetDefaultForNew();
  }
  for (int n = 0; n < BOARD_NUM_BUILT_IN; n++) {
    _BoardDesign& d = options.boards[n];
    // This overwrites the whole slot, including name and browse folder, so both have to be set
    // after it.
    d = default_boards[n];
    const char* name = ListString(STRS_DEFAULT_BOARD, n);
    snprintf(d.name, sizeof d.name, "%s", name ? name : "");
    DesktopFolder(d.browse_folder, sizeof d.browse_folder);
  }
  // Slots 7..99 keep the new-design values but lie outside the count, so designs the user had made
  // are gone.
  options.num_board_designs = BOARD_NUM_BUILT_IN;
  options.random_board_at_start = 0;
  options.random_board_each_game = 1;
  options.current_board_design = rand() % BOARD_NUM_BUILT_IN;
}
