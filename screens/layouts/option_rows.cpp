// The option screens' layout rows and binding helpers.
#include "screens/layouts/option_rows.h"

#include "core/com_text.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"
#include "mui/mui_scrollbar.h"

void OptionRowsAdd(const _OptionRow* rows, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const _OptionRow& r = rows[i];
    int id = MuiAddNewScreenBox(r.x1, r.y1, r.x2, r.y2, r.callback);
    if (r.id) *r.id = id;
    if (id < 0) continue;
    MuiSetType(id, r.type);
    MuiSetBitmap(id, r.bitmap);
    MuiSetButtonDrawType(id, r.draw_type);
    MuiSetTextSize(id, r.text_h, r.text_w);
    MuiSetTextColourFloat(id, r.colour0[0], r.colour0[1], r.colour0[2], r.colour1[0], r.colour1[1], r.colour1[2]);
    if (r.text_id >= 0)
      MuiSetTextFromLanguageId(id, 0, static_cast<unsigned>(r.text_id));
    else if (r.text)
      MuiDoSetText(id, 0, r.text);
    if (r.flags & OPTION_ROW_BLEND) MuiSetButtonBlendType(id, 1);
    // A control with a callback is never a push button: its own kind takes the presses.
    if ((r.flags & OPTION_ROW_ARROWS_OFF) || r.type != MUI_TYPE_BUTTON) MuiSetArrowsState(id, 0, 0);
    if (r.flags & OPTION_ROW_NO_TAB) MuiSetTabstop(id, 0);
  }
}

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
