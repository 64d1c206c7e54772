// The board list's callbacks. State: board_list_str.
#include "screens/board_list.h"

#include "core/com_calls.h"
#include "core/com_text.h"
#include "game/boards.h"
#include "game/options.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "screens/board_scene.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstring>

// Keeps the list widget, the current design index in the options and the board in the scene in
// step. Opening the screen first repairs the count and the index, then fills the list and binds
// the checkboxes. Choosing, making or deleting a design changes the index and has the scene
// rebuild the board through BoardScene(). This buffer holds one entry's text at a time, so each
// filler call that finds a design overwrites the previous text.
char board_list_str[32];

namespace {

bool ValidCount() { return options.num_board_designs >= 2 && options.num_board_designs <= BOARD_MAX_DESIGNS; }
bool CurrentInRange() {
  return options.current_board_design >= 0 && options.current_board_design < options.num_board_designs;
}

// Edit and Delete are for the user's own designs only.
void UpdateEditDelete() {
  // The range test comes first, so a bad index never reaches the array.
  const char mine = CurrentInRange() && options.boards[options.current_board_design].user_made ? 1 : 0;
  MuiSetActiveState(muiBoardEdit, mine);
  MuiSetActiveState(muiBoardDelete, mine);
}

void FillList() {
  MuiListSetValues(muiBoardCurrent, options.num_board_designs, BoardListFiller);
  MuiListSetPos(muiBoardCurrent, options.current_board_design);
}

}  // namespace

const char* BoardListFiller(int index) {
  if (index < 0 || index >= options.num_board_designs || index >= BOARD_MAX_DESIGNS) return "---";
  const _BoardDesign& d = options.boards[index];
  // The precision stops the read at the last byte but one of the name field, even if the stored
  // name has no terminator.
  snprintf(board_list_str, sizeof board_list_str, "%.*s", static_cast<int>(sizeof d.name - 1), d.name);
  return board_list_str;
}

void BoardStartingCB() {
  // The count is repaired before the index, because CurrentInRange measures the index against the
  // count.
  if (!ValidCount()) BoardSetDefaultOptions();
  if (!CurrentInRange()) options.current_board_design = 0;
  FillList();
  UpdateEditDelete();
  if (options.random_board_each_game > 1) options.random_board_each_game = 1;
  if (options.random_board_at_start > 1) options.random_board_at_start = 1;
  MuiCheckboxRegisterCharVariable(muiBoardRandomGame, reinterpret_cast<char*>(&options.random_board_each_game), 0);
  MuiCheckboxRegisterCharVariable(muiBoardRandomStart, reinterpret_cast<char*>(&options.random_board_at_start), 0);
  // Called by hand so that the random-at-start row matches the stored value before the user
  // touches the checkbox.
  BoardRandomGameCB(options.random_board_each_game ? 1 : 0);
}

void BoardCurrentCB(signed char how) {
  // A preview must leave the options and the board alone; only a commit or a close goes on.
  if (how == 0) return;
  const int pos = MuiListGetPos(muiBoardCurrent);
  if (pos >= 0 && pos < options.num_board_designs) options.current_board_design = pos;
  ComCall(BoardScene().setup_current);
  UpdateEditDelete();
}

void BoardEditCB(signed char) { ScreensGoto(screen_design); }

void BoardNewCB(signed char) {
  if (options.num_board_designs >= BOARD_MAX_DESIGNS) {
    MuiPopupSimpleMessage(LT(144) /* "Error" */, LT(292) /* "No more boards can be created. ..." */);
    return;
  }
  // The old count is the index of the new last slot: with 5 designs the new one is number 5 and
  // the count becomes 6. Both are set before the defaults are filled in and the board is rebuilt.
  options.current_board_design = options.num_board_designs;
  options.num_board_designs++;
  BoardSetDefaultForNew();
  ComCall(BoardScene().setup_current);
  ScreensGoto(screen_design);
}

// The at-start choice is usable only while a random board for each game is off.
void BoardRandomGameCB(signed char value) {
  const char start = value ? 0 : 1;
  MuiSetActiveState(muiBoardRandomStart, start);
  MuiSetActiveState(muiBoardRandomStartText, start);
}

void BoardDeleteCB(signed char) {
  MuiPopupYesNo(LT(116) /* "Delete Board" */, LT(13) /* "Are you sure you want to delete this board ?" */, 0,
                BoardAfterDeleteMsg);
}

void BoardAfterDeleteMsg(char result) {
  if (result != 1) return;
  if (!ValidCount() || !CurrentInRange()) return;
  const int n = options.current_board_design;
  // A built-in design is never removed, whatever the buttons showed.
  if (!options.boards[n].user_made) return;
  // Closes the gap by moving the later designs down one. With 5 designs and n = 2, designs 3 and 4
  // move to 2 and 3; for the last design nothing moves.
  memmove(&options.boards[n], &options.boards[n + 1],
          sizeof(_BoardDesign) * static_cast<size_t>(options.num_board_designs - n - 1));
  options.num_board_designs--;
  // Deleting the last design leaves the index one past the end, so it steps back to the new last
  // one.
  if (options.current_board_design >= options.num_board_designs)
    options.current_board_design = options.num_board_designs - 1;
  if (options.current_board_design < 0) options.current_board_design = 0;
  FillList();
  // BoardCurrentCB reads the position back from the list, so FillList has to run first. The 1
  // counts as a commit; 0 would return without rebuilding the board.
  BoardCurrentCB(1);
}
