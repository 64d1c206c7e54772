// Makes a layout table's boxes. State: none.
#include "mui/mui_layout_rows.h"

#include "mui/mui_bitmap.h"

void MuiLayoutCreate(const _MuiBoxRow* rows, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const _MuiBoxRow& r = rows[i];
    const int id = *r.id = MuiAddNewScreenBox(r.x1, r.y1, r.x2, r.y2, r.callback);
    if (id < 0) continue;
    MuiSetType(id, r.type);
    MuiSetBitmap(id, r.bitmap);
    MuiSetButtonDrawType(id, r.draw_type);
    if (r.arrows_off) MuiSetArrowsState(id, 0, 0);
    MuiSetTextSize(id, r.text_h, r.text_w);
    MuiSetTextColourFloat(id, r.colour0[0], r.colour0[1], r.colour0[2], r.colour1[0], r.colour1[1], r.colour1[2]);
    if (r.text)
      MuiDoSetText(id, 0, r.text);
    else if (r.text_id)
      MuiSetTextFromLanguageId(id, 0, r.text_id);
    if (r.text1)
      MuiDoSetText(id, 1, r.text1);
    else if (r.text1_id)
      MuiSetTextFromLanguageId(id, 1, r.text1_id);
    if (!r.tabstop) MuiSetTabstop(id, 0);
    if (r.escape) MuiSetEscape(id, 1);
  }
}
