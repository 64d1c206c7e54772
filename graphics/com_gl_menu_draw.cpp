// The GL menu's drawing on the virtual 640x480 screen: the bar, the open
// column's caption and drop-down, the open sub-menu, then the texts. Every
// part slides up by the auto-hide offset. State: cms.
#include "graphics/com_gl_font.h"
#include "graphics/com_gl_menu.h"
#include "graphics/com_gl_menu_internal.h"
#include "graphics/com_gl_texture.h"

namespace {

// Texture-sheet regions (u left, v top, u right, v bottom) of the parts;
// the bar's three regions follow, and the check mark is always its own texture.
constexpr float kSheetRegion[CMENU_NUM_TEXTURES][4] = {
    {0.125f, 0, 0.875f, 0.125f},      // bar middle
    {0, 0.125f, 0.5f, 0.25f},         // open column caption
    {0, 0.25f, 0.5f, 0.375f},         // drop-down top strip
    {0, 0.375f, 0.5f, 0.5f},          // normal row
    {0, 0.75f, 0.5f, 0.875f},         // drop-down bottom strip
    {0, 0.5f, 0.5f, 0.625f},          // highlighted row
    {0, 0.625f, 0.5f, 0.75f},         // separator
    {0, 0, 0, 0},                     // (check mark)
};
constexpr float kBarLeftEnd[4] = {0, 0, 0.125f, 0.125f};
constexpr float kBarRightEnd[4] = {0.875f, 0, 1, 0.125f};
// Virtual pixels. The two ends keep this width while the middle stretches: a bar of 640 has a
// middle of 640 - 2 * 16 = 608.
constexpr float kBarEndWidth = 16;

void DrawRegion(_ComGlDxTexture* tex, const float* region, float x, float y, float w, float h) {
  // Makes missing parts harmless: an optional texture that is null is left out, and so is the
  // panel of a sub-menu without rows, whose width is 0.
  if (!tex || !tex->created || w <= 0 || h <= 0) return;
  ComGlTexturePositionFloatRatioed(tex, x, y, w, h);
  if (region)
    ComGlTextureDrawPart(tex, region[0], region[1], region[2], region[3]);
  else
    ComGlTextureDraw(tex);
}

// One part from the chosen textures.
void DrawPart(int part, float x, float y, float w, float h) {
  // The check mark has no region in the sheet, so even with a sheet it comes from the separate
  // textures, and none is drawn when that texture was not set.
  if (cms.texture_choice == 1 && part != CMENU_TEX_CHECK)
    DrawRegion(&cms.sheet, kSheetRegion[part], x, y, w, h);
  else
    DrawRegion(cms.textures[part], nullptr, x, y, w, h);
}

void DrawBar(float y) {
  const _ComMenu& m = cms.cmenu;
  const float x = static_cast<float>(m.bar_x), w = static_cast<float>(m.bar_w), h = static_cast<float>(m.h);
  // A separate bar texture is stretched over the whole width in one piece; only the sheet has end
  // regions.
  if (cms.texture_choice != 1) {
    DrawPart(CMENU_TEX_BAR, x, y, w, h);
    return;
  }
  DrawRegion(&cms.sheet, kBarLeftEnd, x, y, kBarEndWidth, h);
  DrawRegion(&cms.sheet, kSheetRegion[CMENU_TEX_BAR], x + kBarEndWidth, y, w - 2 * kBarEndWidth, h);
  DrawRegion(&cms.sheet, kBarRightEnd, x + w - kBarEndWidth, y, kBarEndWidth, h);
}

// A drop-down or sub-menu panel at x, w from top: strips, row backgrounds and
// check marks. highlighted: the highlighted row's index.
void DrawPanelBackground(const _ComMenuRow* first, float x, float top, float w, int highlighted) {
  const _ComMenu& m = cms.cmenu;
  const float offset = cms.offset;
  DrawPart(CMENU_TEX_ROW_TOP, x, top - offset, w, static_cast<float>(m.top_h));
  // Follows the lower edge of the last row. Starting under the top strip, it puts the bottom strip
  // right there when the panel has no rows. With top 20 and strips of 5, two rows of 20 end at 65,
  // where the bottom strip begins.
  float bottom = top + static_cast<float>(m.top_h);
  int index = 0;
  // The index counts separators as well, to agree with the chain indices kept in cms. A value of
  // -1 for highlighted matches no row.
  for (const _ComMenuRow* row = first; row; row = row->next, index++) {
    const float y = static_cast<float>(row->y) - offset, h = static_cast<float>(ComMenuRowHeight(row));
    const int part = row->separator                             ? CMENU_TEX_SEPARATOR
                     : index == highlighted && !row->disabled ? CMENU_TEX_ROW_HIGHLIGHT
                                                              : CMENU_TEX_ROW_MAIN;
    DrawPart(part, x, y, w, h);
    bottom = static_cast<float>(row->y) + h;
  }
  DrawPart(CMENU_TEX_ROW_BOTTOM, x, bottom - offset, w, static_cast<float>(m.bottom_h));
  // The marks get a pass of their own after all backgrounds, so the blending type is switched once
  // per panel and not once per row.
  ComGlMiscEnableBlendingType(5);
  for (const _ComMenuRow* row = first; row; row = row->next) {
    if (!row->checked || row->separator) continue;
    const float cw = static_cast<float>(m.check_w), ch = static_cast<float>(m.check_h);
    // Centres the mark in the left margin and in the row: with margin 12, mark 8 x 10 and row
    // height 20 it sits 2 right of the panel's edge and 5 below the row's top.
    DrawPart(CMENU_TEX_CHECK, x + (static_cast<float>(m.left_margin) - cw) / 2,
             static_cast<float>(row->y) + (static_cast<float>(m.row_h) - ch) / 2 - offset, cw, ch);
  }
  ComGlMiscEnableBlendingType(0);
}

// Text drawing in the chosen font: left-aligned (halign 0), centred (1) or
// right-aligned (2) at x, vertically centred on y_middle.
void DrawText(const char* text, float x, float y_middle, char halign, int colour) {
  const float* c = cms.cmenu.colours[colour];
  // The adjustment applies to both fonts, whereas scale_x_adjust affects only the measured
  // FreeType widths.
  const float y = y_middle + cms.baseline_adjust;
  if (cms.font && cms.font->ok) {
    ComFreeTypeSetColour(cms.font, c[0], c[1], c[2], c[3]);
    ComFreeTypeDrawStringAlign(cms.font, x, y, halign, 1, text, 0);
    return;
  }
  // The bitmap font is given no alpha; the fourth colour component counts only with FreeType.
  ComGlFontSetColour(c[0], c[1], c[2]);
  ComGlFontDrawTextFloat(x, y, text, halign, 1);
}

void DrawPanelTexts(const _ComMenuRow* first, float x, float w, int highlighted) {
  const _ComMenu& m = cms.cmenu;
  int index = 0;
  for (const _ComMenuRow* row = first; row; row = row->next, index++) {
    if (row->separator) continue;
    // Disabled wins over highlighted, matching the background, which does not highlight a disabled
    // row either.
    const int colour = row->disabled ? CMENU_COLOUR_DISABLED
                       : index == highlighted ? CMENU_COLOUR_HIGHLIGHT
                                              : CMENU_COLOUR_NORMAL;
    const float middle = static_cast<float>(row->y) + static_cast<float>(m.row_h) / 2 - cms.offset;
    DrawText(row->text, x + static_cast<float>(m.left_margin), middle, 0, colour);
    // Aligned to the panel's right edge, so right-hand texts of different lengths line up. The
    // layout made the panel wide enough for the text, the gap and both margins.
    if (row->right_text[0]) DrawText(row->right_text, x + w - static_cast<float>(m.right_margin), middle, 2, colour);
  }
}

void DrawTexts() {
  const _ComMenu& m = cms.cmenu;
  // Bar texts share one middle line, which moves up with the slide like the bar itself.
  const float bar_middle = static_cast<float>(m.bar_y) + static_cast<float>(m.h) / 2 - cms.offset;
  if (m.extra_text_on && m.extra_text[0])
    DrawText(m.extra_text, static_cast<float>(m.bar_x + m.bar_w - m.right_margin), bar_middle, 2,
             CMENU_COLOUR_NORMAL);
  int index = 0;
  for (const _ComMenuCol* col = m.columns; col; col = col->next, index++) {
    // Skips the drawing only: the column still counts in index and keeps its width in the layout,
    // so the captions after it do not move.
    if (!col->shown) continue;
    DrawText(col->caption, static_cast<float>(col->x) + static_cast<float>(col->caption_w) / 2, bar_middle, 1,
             index == cms.open_col ? CMENU_COLOUR_CAPTION : CMENU_COLOUR_NORMAL);
  }
  const _ComMenuCol* col = cms.open_col_ptr;
  if (!col) return;
  DrawPanelTexts(col->first_row, static_cast<float>(col->x), static_cast<float>(col->drop_w), cms.highlighted_row);
  // With no open sub-menu open_sub is -1 and the lookup gives null, so no separate test is needed.
  const _ComMenuRow* sub = ComMenuNthRow(col->first_row, cms.open_sub);
  if (sub && sub->sub_menu)
    DrawPanelTexts(sub->first_sub, static_cast<float>(sub->sub_x), static_cast<float>(sub->sub_w),
                   cms.highlighted_sub);
}

}  // namespace

void ComMenuRender() {
  const _ComMenu& m = cms.cmenu;
  // Leaves before any GL state is touched, so an absent bar costs nothing.
  if (!m.on || cms.hidden) return;
  char entered = 0;
  // entered records whether this call switched to 2D. If the caller was already in that mode, it
  // is not left at the end.
  ComGlMiscPrepareFor2DIfNeeded(1, &entered);
  const _ComGlBlendingState kept = ComGlMiscKeepBlendingState();
  ComGlMiscEnableBlendingType(0);

  const float bar_y = static_cast<float>(m.bar_y) - cms.offset;
  DrawBar(bar_y);
  const _ComMenuCol* col = cms.open_col_ptr;
  if (col) {
    DrawPart(CMENU_TEX_COLUMN_HIGHLIGHT, static_cast<float>(col->x), bar_y, static_cast<float>(col->caption_w),
             static_cast<float>(m.h));
    DrawPanelBackground(col->first_row, static_cast<float>(col->x), static_cast<float>(m.bar_y + m.h),
                        static_cast<float>(col->drop_w), cms.highlighted_row);
    // Drawn after the drop-down, so the sub-menu lies on top where they meet. Its panel starts at
    // the parent row's y, the same origin ComMenuLayout used for the sub-rows.
    const _ComMenuRow* sub = ComMenuNthRow(col->first_row, cms.open_sub);
    if (sub && sub->sub_menu)
      DrawPanelBackground(sub->first_sub, static_cast<float>(sub->sub_x), static_cast<float>(sub->y),
                          static_cast<float>(sub->sub_w), cms.highlighted_sub);
  }

  // Texts come after all backgrounds, so the font is prepared once per frame and no panel covers
  // its own texts.
  if (cms.font && cms.font->ok) {
    float sx = 1, sy = 1, r = 1, g = 1, b = 1, a = 1;
    // The font is shared with its owner, so scale and colour are kept here and put back after the
    // texts.
    ComFreeTypeGetScale(cms.font, &sx, &sy);
    ComFreeTypeGetColour(cms.font, &r, &g, &b, &a);
    char prepared = 0;
    ComFreeTypePrepareForDrawingIfNeeded(CFT_MODE_VIRTUAL, &prepared);
    // Must be the scale ComMenuTextWidth measured with, or the texts would not fit the captions
    // and panels laid out from those widths.
    ComFreeTypeSetScale(cms.font, m.text_scale_x, m.text_scale_y);
    DrawTexts();
    ComFreeTypeSetScale(cms.font, sx, sy);
    ComFreeTypeSetColour(cms.font, r, g, b, a);
    if (prepared) ComFreeTypeRestoreAfterDrawing();
  } else {
    ComGlFontSetScale(m.text_scale_x, m.text_scale_y);
    DrawTexts();
    ComGlFontRestoreColour(1, 1, 1);
  }

  // State is undone in the reverse order of its set-up: blending first, then the 2D mode.
  ComGlMiscPutBackBlendingState(&kept);
  if (entered) ComGlMiscRestoreAfter2D();
}
