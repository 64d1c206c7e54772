// Pictures of the start-up dialog (the title banner, the three language
// buttons), the maker's logo, the photo of a user without one and the
// window's corner grip.
#include "tools/pictures/pictures_painters.h"

#include <algorithm>
#include <cmath>

namespace {

// A flag of 64 x 64 with a transparent margin: rounded, with a soft shadow
// and a glassy sheen. paint_field draws the flag on a canvas of the flag's
// own size.
template <typename F>
RasterCanvas Flag(F paint_field) {
  const int size = 64, fw = 56, fh = 38, fx = 4, fy = 11;
  RasterCanvas field = RasterCanvasMake(fw, fh);
  paint_field(field);
  RasterCanvas c = RasterCanvasMake(size, size);
  RasterMask shape = RasterPathFillMask(RasterPathRoundRect(fx, fy, fw, fh, 5), size, size);
  RasterDropShadow(c, shape, 1, 2, 2, {0, 0, 0, 0.55f});
  RasterCanvas placed = RasterCanvasMake(size, size);
  RasterDrawCanvas(placed, field, fx, fy);
  RasterFillMask(c, shape, RasterPattern(&placed));
  RasterFillMask(c, shape, RasterLinear(0, fy, 0, fy + fh,
                                        {{0, {1, 1, 1, 0.35f}}, {0.48f, {1, 1, 1, 0.08f}}, {0.52f, {0, 0, 0, 0.0f}},
                                         {1, {0, 0, 0, 0.18f}}}));
  RasterStrokePath(c, RasterPathRoundRect(fx + 0.5f, fy + 0.5f, fw - 1, fh - 1, 4.5f), 1.0f, RasterSolid({0, 0, 0, 0.35f}));
  return c;
}

void Stripes(RasterCanvas& f, bool vertical, const RasterColour (&colours)[3]) {
  for (int i = 0; i < 3; i++) {
    float a = i / 3.0f, b = (i + 1) / 3.0f;
    RasterPath band = vertical ? RasterPathRoundRect(f.w * a, 0, f.w * (b - a), f.h, 0)
                               : RasterPathRoundRect(0, f.h * a, f.w, f.h * (b - a), 0);
    RasterFillPath(f, band, RasterSolid(colours[i]));
  }
}

}  // namespace

RasterCanvas PaintTitle(const PicturesFonts& fonts) {
  // The dialog's banner: the name in gold on dark green felt, pieces at the ends.
  const int w = 512, h = 128;
  RasterCanvas felt = PaintBoardFelt();
  RasterCanvas c = RasterCrop(felt, 0, 192, w, h);
  RasterFill(c, RasterRadial(w * 0.5f, h * 0.45f, w * 0.6f, h * 0.9f, {{0, {0, 0, 0, 0}}, {1, {0, 0, 0, 0.65f}}}));
  PicturesDisc(c, 46, 58, 28, false);
  PicturesDisc(c, 84, 82, 17, true);
  PicturesDisc(c, 466, 58, 28, true);
  PicturesDisc(c, 428, 82, 17, false);
  PicturesGoldText(c, fonts.serif_bold, "Quillmere", 56, w * 0.5f, 80, 0.5f, 1.0f);
  RasterFillPath(c, RasterTextPath(fonts.sans, "REVERSI", 13, w * 0.5f, 106, 0.5f, 5),
                 RasterSolid({0.92f, 0.85f, 0.62f, 0.85f}));
  RasterStrokePath(c, RasterPathRoundRect(3, 3, w - 6, h - 6, 6), 2, RasterSolid({0.85f, 0.68f, 0.32f, 0.8f}));
  return c;
}

RasterCanvas PaintFlagEnglish() {
  return Flag([](RasterCanvas& f) {
    const RasterColour blue = RasterRgb(0x012169), red = RasterRgb(0xc8102e), white = {1, 1, 1, 1};
    RasterFill(f, RasterSolid(blue));
    float w = static_cast<float>(f.w), h = static_cast<float>(f.h), d = h / 5;
    RasterDrawLine(f, -2, -2 * h / w, w + 2, h + 2 * h / w, d * 1.2f, white);
    RasterDrawLine(f, -2, h + 2 * h / w, w + 2, -2 * h / w, d * 1.2f, white);
    RasterDrawLine(f, -2, -2 * h / w, w + 2, h + 2 * h / w, d * 0.45f, red);
    RasterDrawLine(f, -2, h + 2 * h / w, w + 2, -2 * h / w, d * 0.45f, red);
    RasterFillPath(f, RasterPathRoundRect(0, h / 2 - d, w, 2 * d, 0), RasterSolid(white));
    RasterFillPath(f, RasterPathRoundRect(w / 2 - d, 0, 2 * d, h, 0), RasterSolid(white));
    RasterFillPath(f, RasterPathRoundRect(0, h / 2 - d * 0.6f, w, d * 1.2f, 0), RasterSolid(red));
    RasterFillPath(f, RasterPathRoundRect(w / 2 - d * 0.6f, 0, d * 1.2f, h, 0), RasterSolid(red));
  });
}

RasterCanvas PaintFlagFrench() {
  return Flag([](RasterCanvas& f) { Stripes(f, true, {RasterRgb(0x002395), RasterRgb(0xffffff), RasterRgb(0xed2939)}); });
}

RasterCanvas PaintFlagGerman() {
  return Flag([](RasterCanvas& f) { Stripes(f, false, {RasterRgb(0x000000), RasterRgb(0xdd0000), RasterRgb(0xffce00)}); });
}

RasterCanvas PaintMakerLogo(const PicturesFonts& fonts) {
  // The maker's mark, added over the demo game (so black is clear): a bridge
  // arch over a brook, and the name. Shown at 80 x 30, so it is painted at
  // that shape and squeezed into its 128 x 64 texture.
  const int w = 256, h = 96;
  RasterCanvas c = RasterCanvasMake(w, h, {0, 0, 0, 1});
  RasterColour silver = RasterRgb(0xd8dde4);
  RasterPath arch;
  RasterPathArc(arch, 44, 58, 30, 26, 3.14159f, 2 * 3.14159f);
  RasterStrokePath(c, arch, 5, RasterSolid(silver));
  RasterDrawLine(c, 8, 58, 80, 58, 4, silver);
  for (int k = 0; k < 3; k++) {
    RasterPath wave;
    float y = 70.0f + k * 7;
    RasterPathMoveTo(wave, 12, y);
    for (int i = 1; i <= 8; i++) RasterPathQuadTo(wave, 12 + i * 8.0f - 4, y + (i % 2 ? -3.0f : 3.0f), 12 + i * 8.0f, y);
    RasterStrokePath(c, wave, 2, RasterSolid({0.45f, 0.7f, 0.95f, 1.0f - k * 0.25f}));
  }
  // As large as fits between the mark and the right edge.
  float size = 34 * std::min(1.0f, 156.0f / RasterTextMeasure(fonts.sans_bold, "Tollbrook", 34).width);
  RasterPath name = RasterTextPath(fonts.sans_bold, "Tollbrook", size, 94, 62);
  RasterMask ink = RasterPathFillMask(name, w, h);
  RasterFillMask(c, RasterMaskBlur(ink, 3), RasterSolid({0.4f, 0.55f, 0.8f, 0.5f}), RasterBlend::kAdd);
  RasterFillMask(c, ink, RasterLinear(0, 36, 0, 62, {{0, RasterRgb(0xffffff)}, {1, RasterRgb(0xa9b6c8)}}));
  return RasterResize(c, 128, 64);
}

RasterCanvas PaintNoPhoto() {
  // Head and shoulders in soft light grey on a blue ground. The game shows
  // photos two wide by three high, so the figure is painted at that shape
  // and squeezed into its square texture.
  const int w = 256, h = 384;
  RasterCanvas c = RasterCanvasMake(w, h);
  RasterFill(c, RasterRadial(w * 0.5f, h * 0.35f, w * 0.9f, h * 0.75f,
                             {{0, RasterRgb(0x44607e)}, {1, RasterRgb(0x14202e)}}));
  RasterPath person = RasterPathEllipse(128, 150, 56, 66);
  RasterPath shoulders;
  RasterPathMoveTo(shoulders, 20, 384);
  RasterPathCubicTo(shoulders, 20, 280, 70, 236, 128, 236);
  RasterPathCubicTo(shoulders, 186, 236, 236, 280, 236, 384);
  RasterPathClose(shoulders);
  RasterPathAppend(person, shoulders);
  RasterMask m = RasterPathFillMask(person, w, h);
  RasterDropShadow(c, m, 0, 6, 10, {0, 0, 0, 0.45f});
  RasterFillMask(c, m, RasterLinear(0, 80, 0, 384, {{0, RasterRgb(0xc9d3de)}, {1, RasterRgb(0x7d8ea2)}}));
  RasterShade(c, RasterBevelHeight(m, 30), RasterLight{}, &m);
  return RasterResize(c, 128, 128);
}

RasterCanvas PaintWindowCorner() {
  // A resize grip: three diagonal ridges at the bottom right, light on clear
  // (black where clear, for additive drawing as well).
  const int size = 16;
  RasterCanvas c = RasterCanvasMake(size, size);
  for (int k = 0; k < 3; k++) {
    float o = 5.0f + k * 4.0f;
    RasterDrawLine(c, size - o + 1, size + 1, size + 1, size - o + 1, 1.6f, {0, 0, 0, 0.6f});
    RasterDrawLine(c, size - o, size, size, size - o, 1.4f, {0.92f, 0.92f, 0.95f, 1});
  }
  return c;
}
