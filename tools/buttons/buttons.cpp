// Writes the menus' button textures into the resource folder: the faces of
// the main, option and stop buttons in their normal, pressed and highlighted
// states, the disabled faces, frames and panels, and the standard parts of
// the controls. Every file is a 32-bit TGA whose colour is premultiplied by
// its alpha (see button_paint.h).
//
// Usage: gen_buttons <resource folder>
#include "tools/buttons/button_paint.h"
#include "tools/common/generator_main.h"
#include "tools/common/image_write.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the menus' texture set from one table and hands it to the common generator main. Each
// entry ties a file name and size to a painter closure, so listing the textures paints nothing;
// the painting runs when MakeTextures walks the table, turns each canvas into bytes and encodes
// it. The finished files are all in memory before GeneratorMain writes the first one. Panel
// entries take their name and size from kPanelArt instead of spelling them out.
struct Texture {
  const char* file;
  int w, h;
  std::function<RasterCanvas(int w, int h)> paint;
};

// The art of the panel texture file (the table has all four).
const _PanelArt& PanelArt(const char* file) {
  // A name that is not in the table falls through to the first entry. The panel entry copies its
  // file name and size from the art, so it would then be written under that entry's name, not the
  // one asked for.
  for (const _PanelArt& art : kPanelArt)
    if (std::strcmp(art.file, file) == 0) return art;
  return kPanelArt[0];
}

std::vector<Texture> Textures() {
  const ButtonScheme main = ButtonSchemeMain(), option = ButtonSchemeOption(), stop = ButtonSchemeStop();
  // The closures outlive this function, so the scheme is captured by copy; a reference to main,
  // option or stop would dangle once Textures returns.
  auto face = [](ButtonScheme scheme, ButtonState state, uint32_t seed) {
    return [=](int w, int h) { return ButtonPaintFace(w, h, scheme, state, seed); };
  };
  auto panel = [](const _PanelArt& art, PanelKind kind, uint32_t seed) {
    // Capturing art by reference holds because it refers to an element of kPanelArt, not to a
    // local. The painter ignores the size passed in and works from the art, whose w and h are also
    // the entry's, so canvas and header have to agree.
    return Texture{art.file, art.w, art.h, [=, &art](int, int) { return ButtonPaintPanel(art, kind, seed); }};
  };
  auto glyph = [](GlyphKind kind) { return [=](int w, int h) { return ButtonPaintGlyph(w, h, kind); }; };
  auto list = [](ListPart part) { return [=](int w, int h) { return ButtonPaintListPart(w, h, part, 41); }; };
  auto bar = [](uint32_t rgb) {
    return [=](int w, int h) { return ButtonPaintBarSegment(w, h, RasterRgb(rgb)); };
  };
  auto colour = [](RasterColour c) { return [=](int w, int h) { return ButtonPaintColourBar(w, h, c); }; };
  // File names must be distinct, since a later entry with the same name would replace the earlier
  // file. The states of one family share a seed, and so do the disabled faces made from its
  // scheme.
  return {
      {"main_l.tga", 256, 64, face(main, ButtonState::kNormal, 11)},
      {"main_p.tga", 256, 64, face(main, ButtonState::kPressed, 11)},
      {"main_h.tga", 256, 64, face(main, ButtonState::kHighlighted, 11)},
      {"option_l.tga", 128, 32, face(option, ButtonState::kNormal, 12)},
      {"option_p.tga", 128, 32, face(option, ButtonState::kPressed, 12)},
      {"option_h.tga", 128, 32, face(option, ButtonState::kHighlighted, 12)},
      {"stop_l.tga", 128, 32, face(stop, ButtonState::kNormal, 13)},
      {"stop_p.tga", 128, 32, face(stop, ButtonState::kPressed, 13)},
      {"stop_h.tga", 128, 32, face(stop, ButtonState::kHighlighted, 13)},
      {"disabled_m.tga", 256, 64, face(main, ButtonState::kDisabled, 11)},
      {"disabled_os.tga", 128, 32, face(option, ButtonState::kDisabled, 12)},
      {"disabled_f.tga", 128, 32, [](int w, int h) { return ButtonPaintDisabledPlaque(w, h, 14); }},
      panel(PanelArt("frame.tga"), PanelKind::kFrame, 21),
      panel(PanelArt("back.tga"), PanelKind::kBack, 22),
      panel(PanelArt("back2.tga"), PanelKind::kBack2, 23),
      panel(PanelArt("back3.tga"), PanelKind::kBack3, 24),
      {"black.tga", 32, 32, [](int w, int h) { return RasterCanvasMake(w, h, {0, 0, 0, 1}); }},
      {"std_left_arrow.tga", 32, 32, glyph(GlyphKind::kArrowLeft)},
      {"std_right_arrow.tga", 32, 32, glyph(GlyphKind::kArrowRight)},
      {"std_sb_button.tga", 64, 32, glyph(GlyphKind::kSliderKnob)},
      {"std_list_button.tga", 32, 32, glyph(GlyphKind::kListButton)},
      {"std_list_back_top.tga", 128, 32, list(ListPart::kTop)},
      {"std_list_back_main.tga", 128, 128, list(ListPart::kMiddle)},
      {"std_list_back_bottom.tga", 128, 32, list(ListPart::kBottom)},
      {"std_list_sel.tga", 128, 32, [](int w, int h) { return ButtonPaintListSelection(w, h); }},
      {"std_list_scroll_up.tga", 128, 32, list(ListPart::kScrollUp)},
      {"std_list_scroll_down.tga", 128, 32, list(ListPart::kScrollDown)},
      {"std_check.tga", 32, 32, glyph(GlyphKind::kCheck)},
      {"std_uncheck.tga", 32, 32, glyph(GlyphKind::kUncheck)},
      {"std_bargraph1.tga", 64, 32, bar(0x3cb54a)},
      {"std_bargraph2.tga", 64, 32, bar(0xe2a91e)},
      {"std_bargraph3.tga", 64, 32, bar(0xd23b2b)},
      {"std_panel_back.tga", 32, 128, [](int w, int h) { return ButtonPaintPanelTrack(w, h); }},
      {"std_panel_bar.tga", 32, 64, [](int w, int h) { return ButtonPaintPanelKnob(w, h); }},
      {"std_script_button.tga", 64, 64, glyph(GlyphKind::kScriptButton)},
      {"std_red.tga", 256, 32, colour({1.0f, 0.12f, 0.1f, 1})},
      {"std_green.tga", 256, 32, colour({0.15f, 0.95f, 0.2f, 1})},
      {"std_blue.tga", 256, 32, colour({0.15f, 0.35f, 1.0f, 1})},
  };
}

std::vector<GeneratedFile> MakeTextures() {
  std::vector<GeneratedFile> files;
  for (const Texture& t : Textures()) {
    // The encoder gets a bare pointer and no length, so the canvas must come out at exactly t.w by
    // t.h with four bytes a pixel: 65536 bytes for a 256 x 64 face.
    std::vector<uint8_t> px = RasterToBytesPremultiplied(t.paint(t.w, t.h));
    files.push_back({t.file, ImageEncodeTga(t.w, t.h, 32, px.data())});
  }
  return files;
}

}  // namespace

// GeneratorMain takes a plain function pointer, so MakeTextures cannot be swapped for a lambda
// with captures.
int main(int argc, char** argv) { return GeneratorMain(argc, argv, "gen_buttons", MakeTextures); }
