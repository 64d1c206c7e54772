// Makes a layout table's boxes. State: none.
#include "mui/mui_layout_rows.h"

#include "mui/mui_bitmap.h"

namespace {

// A literal text wins over a language id; with neither set no call is made, so the box keeps the
// text it already has.
void SetText(int id, int which, const char* text, unsigned int text_id) {
  if (text)
    MuiDoSetText(id, which, text);
  else if (text_id)
    MuiSetTextFromLanguageId(id, which, text_id);
}

}  // namespace

void MuiLayoutCreate(const _MuiBoxRow* rows, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const _MuiBoxRow& r = rows[i];
    const int id = MuiAddNewScreenBox(r.x1, r.y1, r.x2, r.y2, r.callback);
    // Stored before the failure test, so a refused box leaves a negative id in its global instead
    // of the id of an earlier screen. The setters are then skipped and the next row is still made.
    if (r.id) *r.id = id;
    if (id < 0) continue;
    MuiSetType(id, r.type);
    MuiSetBitmap(id, r.bitmap);
    MuiSetButtonDrawType(id, r.draw_type);
    if (r.flags & MUI_LAYOUT_BLEND) MuiSetButtonBlendType(id, 1);
    if (r.flags & MUI_LAYOUT_ARROWS_OFF) MuiSetArrowsState(id, 0, 0);
    MuiSetTextSize(id, r.text_h, r.text_w);
    MuiSetTextColourFloat(id, r.colour0[0], r.colour0[1], r.colour0[2], r.colour1[0], r.colour1[1], r.colour1[2]);
    SetText(id, 0, r.text, r.text_id);
    SetText(id, 1, r.text1, r.text1_id);
    if (r.flags & MUI_LAYOUT_NO_TAB) MuiSetTabstop(id, 0);
    if (r.flags & MUI_LAYOUT_ESCAPE) MuiSetEscape(id, 1);
  }
}
