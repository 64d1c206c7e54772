// The option screens' binding helpers.
#include "screens/layouts/option_rows.h"

#include "core/com_text.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"
#include "mui/mui_scrollbar.h"

// Fetches the numbered text lists and passes them to choices and drop-down lists, and sets up
// sliders on a caller's field. A list that cannot be found makes the two list helpers return
// before they touch the box.
static MuiStringTable ListTable(int list) { return reinterpret_cast<MuiStringTable>(ListBlock(list)); }

void OptionChoiceBind(int box, int list, int count, uint8_t* field) {
  MuiStringTable table = ListTable(list);
  if (!table) return;
  MuiChoiceSetStrings(box, count, table);
  MuiChoiceRegisterCharVariable(box, reinterpret_cast<char*>(field), 0);
}

void OptionListShow(int box, int list, int count, int pos) {
  MuiStringTable table = ListTable(list);
  if (!table) return;
  MuiListSetStrings(box, count, table);
  // A position outside the list is skipped, not clamped: with a count of 3, positions 0 to 2 are
  // set, while -1 and 3 leave the list's position alone.
  if (pos >= 0 && pos < count) MuiListSetPos(box, pos);
}

void OptionFloatSlider(int box, float min, float max, float page, float step, float* field) {
  MuiScrollbarSetValuesFloat(box, min, max, page, step);
  MuiSetArrowsState(box, 0, 0);
  MuiScrollbarRegisterFloatVariable(box, field, 1.0f, 0);
}

void OptionIntSlider(int box, int min, int max, int32_t* field) {
  MuiScrollbarSetValues(box, min, max, 0, 0);
  MuiSetArrowsState(box, 0, 0);
  MuiScrollbarRegisterIntVariable(box, field, 1, 0);
}

void OptionSetColour(int box, const std::array<float, 3>& c) {
  MuiSetTextColourFloat(box, c[0], c[1], c[2], c[0], c[1], c[2]);
}
