// The menu theme: deep green lacquer and felt in polished gold, burgundy for
// the buttons that go back, pewter and stone for what is disabled.
#include "tools/buttons/button_paint.h"

#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"
#include "tools/common/raster_shape.h"

#include <algorithm>
#include <cmath>

namespace {

// ---------------------------------------------------------------- helpers

RasterMask RoundRectMask(float x, float y, float w, float h, float r, const RasterCanvas& c) {
  // Insets pass a radius already reduced by their distance from the edge, which can drop below 0.
  // A radius of 4 inset by 6 gives -2, held at 0, so the corner turns square.
  return RasterPathFillMask(RasterPathRoundRect(x, y, w, h, std::max(0.0f, r)), c.w, c.h);
}

// The outline of a rounded rectangle, width pixels wide inside its edge.
RasterMask RingMask(const RasterCanvas& c, float x, float y, float w, float h, float r, float width) {
  // Both shapes share a centre and the inner radius is smaller by the same width, so the band
  // keeps one thickness along the sides and round the corners. The canvas is passed only for the
  // size of the masks.
  return RasterMaskSubtract(RoundRectMask(x, y, w, h, r, c),
                            RoundRectMask(x + width, y + width, w - 2 * width, h - 2 * width, r - width, c));
}

// A band along the inside of the shape's edge: 1 at the edge, falling to 0 at
// width pixels in, with the falloff's power.
RasterMask EdgeBand(const RasterMask& shape, float width, float power) {
  // The result reuses the distance mask and is indexed together with the shape, so the two must
  // have the same layout. The width is a divisor and has to be above 0.
  RasterMask d = RasterMaskDistance(shape, width);
  for (size_t i = 0; i < d.v.size(); i++) {
    // Depth becomes a share of the width, turned round so that the edge is 1. With width 10 and
    // power 2, a pixel 5 in gives 0.5 and then 0.25; from 10 in onward the band is 0.
    float t = 1.0f - std::clamp(d.v[i] / width, 0.0f, 1.0f);
    // Multiplying by the shape's own coverage keeps its soft edge and leaves the band empty
    // outside it.
    d.v[i] = std::pow(t, power) * std::clamp(shape.v[i], 0.0f, 1.0f);
  }
  return d;
}

// The mask moved by whole pixels.
RasterMask Shifted(RasterMask m, int dx, int dy) {
  // Only the mask's origin moves and its values are not resampled, hence whole pixels. The mask is
  // taken by value, so the caller's copy stays where it was. A positive dy moves it down.
  m.x += dx;
  m.y += dy;
  return m;
}

// Alpha is kept and nothing is clamped, so a factor above 1 can push a channel past 1. Callers
// that brighten pass the result through a clamp.
RasterColour Scaled(RasterColour c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

RasterColour Saturated(RasterColour c, float s) {
  // Each channel is moved away from the colour's own brightness: s = 1 changes nothing, 0 gives
  // grey and 1.1 widens the differences by a tenth. That can leave the valid range, hence the
  // clamp.
  float l = RasterLuma(c);
  return RasterClampColour({l + (c.r - l) * s, l + (c.g - l) * s, l + (c.b - l) * s, c.a});
}

// Noise around mid grey for an overlay: fine grain stretched along x
// (brushed lacquer, felt), cells of about scale pixels.
struct GrainField {
  RasterNoise noise;
  float scale_x, scale_y;
};

RasterColour GrainColour(float x, float y, void* user) {
  const GrainField& g = *static_cast<const GrainField*>(user);
  RasterFractal f;
  f.octaves = 4;
  // Noise of 0 becomes 0.5, the grey that overlay leaves unchanged, so grain both lightens and
  // darkens around the painted colour. Dividing by the scales stretches the cells: 40 by 2.5 makes
  // them 16 times as long as they are high.
  float v = 0.5f + 0.5f * RasterFbm(g.noise, x / g.scale_x, y / g.scale_y, f);
  return {v, v, v, 1};
}

void AddGrain(RasterCanvas& c, const RasterMask& region, uint32_t seed, float scale_x, float scale_y,
              float strength) {
  // The fill receives a pointer to this local, so the field has to stay alive until the fill below
  // has run.
  GrainField field{RasterNoiseMake(seed), scale_x, scale_y};
  RasterFillMask(c, region, RasterFunction(GrainColour, &field), RasterBlend::kOverlay, strength);
}

// Polished gold from the top (t = 0) to the bottom (t = 1) of a rim.
RasterGradient GoldGradient(ButtonState state) {
  // Pressed gold has its brightest stop low down, at 0.75, where the normal rim is brightest at
  // the top; together with the light from below this makes the rim look sunken. The normal state
  // leaves the switch for the return at the end.
  switch (state) {
    case ButtonState::kPressed:
      return {{0.0f, RasterRgb(0x6e4b16)}, {0.3f, RasterRgb(0x9c7330)}, {0.55f, RasterRgb(0xcfa752)},
              {0.75f, RasterRgb(0xe6c77c)}, {1.0f, RasterRgb(0xb48a3c)}};
    case ButtonState::kHighlighted:
      return {{0.0f, RasterRgb(0xfff6d2)}, {0.2f, RasterRgb(0xf8dc82)}, {0.47f, RasterRgb(0xd9a845)},
              {0.53f, RasterRgb(0xbf8e34)}, {0.8f, RasterRgb(0xe3bb5a)}, {1.0f, RasterRgb(0xfff0b4)}};
    case ButtonState::kDisabled:
      return {{0.0f, RasterRgb(0xe4e2da)}, {0.25f, RasterRgb(0xbdbab0)}, {0.5f, RasterRgb(0x918e86)},
              {0.8f, RasterRgb(0xa6a39a)}, {1.0f, RasterRgb(0xcfccc3)}};
    case ButtonState::kNormal:
      break;
  }
  // The stops at 0.47 and 0.53 put a quick drop in tone across the middle of the rim, which reads
  // as the horizon reflected in polished metal.
  return {{0.0f, RasterRgb(0xf8e7a8)}, {0.2f, RasterRgb(0xe3bf62)}, {0.47f, RasterRgb(0xb8862e)},
          {0.53f, RasterRgb(0x9a6b22)}, {0.8f, RasterRgb(0xc99a40)}, {1.0f, RasterRgb(0xefd38a)}};
}

RasterLight RimLight(bool from_below) {
  RasterLight l;
  // With y counted downward, a negative dir_y puts the light above. Both x and y are flipped for
  // the light from below, so it moves from the upper left to the lower right and the bevel's
  // bright and dark sides change places.
  l.dir_x = from_below ? 0.6f : -0.6f;
  l.dir_y = from_below ? 1.0f : -1.0f;
  l.dir_z = 1.1f;
  l.depth = 5.0f;
  l.specular = 0.45f;
  l.shininess = 18.0f;
  l.highlight = RasterRgb(0xfff4d0);
  return l;
}

// A bevelled gold band filling the shape.
void PaintGold(RasterCanvas& c, const RasterMask& shape, float top, float bottom, float bevel, ButtonState state) {
  // The gradient runs between the given canvas rows, not over the extent of the shape; panels use
  // this to keep it within their top corner. The colour goes on first because the shading then
  // works on the painted pixels, limited to the shape.
  RasterFillMask(c, shape, RasterLinear(0, top, 0, bottom, GoldGradient(state)));
  RasterShade(c, RasterBevelHeight(shape, bevel, RasterBevelProfile::kRound),
              RimLight(state == ButtonState::kPressed), &shape);
}

// ---------------------------------------------------------------- faces

struct FaceLook {
  // LookFor fills this record by position, so a change in the order of the fields must be matched
  // in each of its returns.
  RasterColour top, bottom;  // the lacquer
  float gloss;               // the sheen over the upper half
  float shadow;              // the shadow inside the frame
  bool inset;                // pushed in: shadow from the top, no sheen
  float glow;                // the light along the inside of the frame
};

FaceLook LookFor(const ButtonScheme& s, ButtonState state) {
  switch (state) {
    case ButtonState::kPressed:
      // The two face colours change places, dark above light, and both are dimmed. A top green of
      // 117 over a bottom of 58 becomes about 43 at the top and 99 at the bottom, so the face
      // seems to lean inward.
      return {Scaled(s.face_bottom, 0.75f), Scaled(s.face_top, 0.85f), 0.0f, 0.75f, true, 0.0f};
    case ButtonState::kHighlighted:
      return {Saturated(Scaled(s.face_top, 1.2f), 1.1f), Saturated(Scaled(s.face_bottom, 1.4f), 1.1f), 0.24f,
              0.4f, false, 0.6f};
    case ButtonState::kDisabled:
      // Fixed stone colours take the place of the scheme's, so disabled buttons of different
      // schemes share one face colour.
      return {RasterRgb(0xaeab9f), RasterRgb(0x8f8c80), 0.08f, 0.3f, false, 0.0f};
    case ButtonState::kNormal:
      break;
  }
  return {s.face_top, s.face_bottom, 0.2f, 0.5f, false, 0.0f};
}

}  // namespace

ButtonScheme ButtonSchemeMain() { return {RasterRgb(0x237552), RasterRgb(0x0b3a25), 0.13f, 0.26f}; }
ButtonScheme ButtonSchemeOption() { return {RasterRgb(0x1d6252), RasterRgb(0x0a3329), 0.12f, 0.24f}; }
ButtonScheme ButtonSchemeStop() { return {RasterRgb(0x84262a), RasterRgb(0x3e0b10), 0.12f, 0.24f}; }

RasterCanvas ButtonPaintFace(int w, int h, const ButtonScheme& scheme, ButtonState state, uint32_t seed) {
  RasterCanvas c = RasterCanvasMake(w, h);
  const float H = static_cast<float>(h);
  // Rim and radius are shares of the height, so buttons of one height match whatever their width.
  // A rim share of 0.13 gives 8.32 pixels at height 64; at height 10 it would give 1.3 and is
  // raised to 2.
  const float rim = std::max(2.0f, scheme.rim * H), radius = scheme.radius * H;
  const FaceLook look = LookFor(scheme, state);

  // Dark bezel, then the gold frame just inside it.
  RasterMask outer = RoundRectMask(0, 0, static_cast<float>(w), H, radius, c);
  // The layers go on from back to front, each covering most of the one before. The frame is inset
  // by 1 pixel, and that pixel is all that stays visible of this bezel.
  RasterFillMask(c, outer, RasterSolid(RasterRgb(0x07120c)));
  RasterMask frame = RoundRectMask(1, 1, w - 2.0f, H - 2, radius - 1, c);
  PaintGold(c, frame, 1, H - 1, rim * 0.8f, state);

  // A dark groove between the frame and the face.
  RasterMask groove = RoundRectMask(rim - 1, rim - 1, w - 2 * rim + 2, H - 2 * rim + 2, radius - rim + 1, c);
  // The groove reaches 1 pixel further out than the face, which then covers the rest of it. With a
  // rim of 8 it starts at 7 and the face at 8, leaving a dark line one pixel wide.
  RasterFillMask(c, groove, RasterSolid(RasterRgb(0x0a0f08)), RasterBlend::kOver, 0.85f);

  // The lacquered face.
  RasterMask face = RoundRectMask(rim, rim, w - 2 * rim, H - 2 * rim, radius - rim, c);
  RasterFillMask(c, face, RasterLinear(0, rim, 0, H - rim, {{0, look.top}, {1, look.bottom}}));
  AddGrain(c, face, seed, 40.0f, 2.5f, state == ButtonState::kDisabled ? 0.1f : 0.16f);

  // Shadow inside the frame; deeper at the top when pressed in.
  if (look.inset) {
    // Taking away the face moved down by half a rim leaves a strip along its upper edge: 4 pixels
    // deep for a rim of 8. Since the rim is at least 2, the shift is at least 1 after truncation
    // and the strip does not vanish.
    RasterMask top_shadow = RasterMaskIntersect(RasterMaskSubtract(face, Shifted(face, 0, static_cast<int>(rim * 0.5f))), face);
    RasterFillMask(c, RasterMaskBlur(top_shadow, rim * 0.35f), RasterSolid({0, 0, 0, 1}), RasterBlend::kOver,
                   0.55f);
  }
  RasterFillMask(c, EdgeBand(face, rim * 1.1f, 2.0f), RasterSolid({0, 0, 0, 1}), RasterBlend::kOver, look.shadow);

  // The sheen: a soft light over the upper half, fading downward.
  if (look.gloss > 0) {
    // The sheen starts above the face, at 0.6 of the rim, and is cut to the face's own top edge.
    // With H = 100 and a rim of 13 it ends at 49.8, while its gradient reaches zero at 50, so no
    // hard lower edge shows.
    RasterMask sheen = RasterMaskIntersect(
        face, RoundRectMask(rim + H * 0.05f, rim * 0.6f, w - 2 * rim - H * 0.1f, H * 0.42f, radius, c));
    RasterFillMask(c, RasterMaskBlur(sheen, H * 0.03f),
                   RasterLinear(0, rim, 0, H * 0.5f, {{0, {1, 1, 1, look.gloss}}, {1, {1, 1, 1, 0}}}),
                   RasterBlend::kScreen);
  }
  // Lit from within when the pointer is over it.
  if (look.glow > 0) {
    // This follows the inner shadow because it has to brighten what that darkened. Its band is
    // also wider, 1.4 rims against 1.1, so the light reaches past the shadow.
    RasterFillMask(c, EdgeBand(face, rim * 1.4f, 1.8f), RasterSolid(RasterRgb(0xffc850)), RasterBlend::kAdd,
                   look.glow * 0.5f);
    // Doubling the face colour can exceed the range, hence the clamp. Both stops below keep the
    // same red, green and blue and only alpha falls, from 0.18 at a glow of 0.6 to 0, so the light
    // fades without changing hue.
    RasterColour warm = RasterClampColour(Scaled(scheme.face_top, 2.0f));
    RasterFillMask(c, face, RasterRadial(w * 0.5f, H * 0.55f, w * 0.5f, H * 0.6f,
                                         {{0, {warm.r, warm.g, warm.b, 0.3f * look.glow}}, {1, {warm.r, warm.g, warm.b, 0}}}),
                   RasterBlend::kScreen);
  }
  return c;
}

RasterCanvas ButtonPaintDisabledPlaque(int w, int h, uint32_t seed) {
  // The disabled look replaces the face colours and has no glow, so only the rim and radius given
  // here affect the picture.
  ButtonScheme flat = {RasterRgb(0xaeab9f), RasterRgb(0x8f8c80), 0.06f, 0.2f};
  return ButtonPaintFace(w, h, flat, ButtonState::kDisabled, seed);
}

// ---------------------------------------------------------------- panels

namespace {

// A felt field: a deep green with a soft light in the middle and fine fibres.
void PaintFelt(RasterCanvas& c, const RasterMask& region, RasterColour centre, RasterColour edge, uint32_t seed) {
  RasterFillMask(c, region, RasterRadial(c.w * 0.5f, c.h * 0.42f, c.w * 0.75f, c.h * 0.75f,
                                         {{0, centre}, {1, edge}}));
  // Two layers of grain, fine fibres and broader mottling. The second uses the next seed so that
  // its pattern is not simply an enlargement of the first, and equal scales in x and y give the
  // felt no direction.
  AddGrain(c, region, seed, 3.0f, 3.0f, 0.22f);
  AddGrain(c, region, seed + 1, 18.0f, 18.0f, 0.12f);
}

struct WoodField {
  RasterNoise noise;
  float w, h;
};

RasterColour WalnutColour(float x, float y, void* user) {
  const WoodField& f = *static_cast<const WoodField*>(user);
  // Coordinates are divided by the panel's size, so the grain covers the same stretch of pattern,
  // 1.2 across and 2 down, whatever the texture's resolution.
  float v = RasterWood(f.noise, x / f.w * 1.2f, y / f.h * 2.0f, 5.0f, 0.15f, 0.4f);
  return RasterGradientAt({{0, RasterRgb(0x5a3620)}, {0.55f, RasterRgb(0x3f2414)}, {1, RasterRgb(0x24130a)}}, v);
}

}  // namespace

RasterCanvas ButtonPaintPanel(const _PanelArt& art, PanelKind kind, uint32_t seed) {
  RasterCanvas c = RasterCanvasMake(art.w, art.h);
  const float W = static_cast<float>(art.w), H = static_cast<float>(art.h);
  // Everything that changes across an edge stays inside the corner's share of
  // the texture, which keeps its size when the panel is drawn; along the edges
  // and in the middle the panel is stretched.
  const float corner = std::min(W, H) * kPanelCornerShare;
  // The arc takes 0.7 of the corner's share, so the rounding ends before the part that is
  // stretched and keeps its shape when drawn.
  const float r = corner * 0.7f;
  // The first line sets where the gold ring lies and how wide it is, in pixels of the texture, so
  // the art must have at least one line.
  const _PanelLine& line = art.lines[0];
  RasterMask outer = RoundRectMask(0, 0, W, H, r, c);
  auto ring = [&](const _PanelLine& l) {
    // The ring's radius shrinks by its inset, which keeps it parallel to the panel's outer corner;
    // an inset beyond the radius gives square corners.
    return RingMask(c, l.in, l.in, W - 2 * l.in, H - 2 * l.in, r - l.in, l.width);
  };
  switch (kind) {
    case PanelKind::kFrame: {
      // A bevelled gold band round dark glass.
      RasterMask glass = RoundRectMask(line.in + line.width, line.in + line.width, W - 2 * (line.in + line.width),
                                       H - 2 * (line.in + line.width), r - line.in - line.width, c);
      RasterFillMask(c, outer, RasterSolid(RasterRgb(0x07120c)));
      // The gradient spans only the top corner's rows. Spread over the full height, it would be
      // stretched along with the panel's sides.
      PaintGold(c, ring(line), 0, corner, 1.0f, ButtonState::kNormal);
      // The dark backing is opaque, and a translucent fill over it would stay opaque. Clearing the
      // glass first lets the next fill's alpha, 0.62 to 0.72, become the alpha of the panel.
      RasterFillMask(c, glass, RasterSolid({0, 0, 0, 1}), RasterBlend::kErase);
      RasterFillMask(c, glass, RasterLinear(0, 0, 0, H, {{0, RasterRgb(0x0d2a1c, 0.62f)}, {1, RasterRgb(0x04100a, 0.72f)}}));
      // The band ends just where the corner's share does. With a corner of 32, an inset of 4 and a
      // width of 3, the glass starts at 7 and the band is 25 wide, reaching 32.
      RasterFillMask(c, EdgeBand(glass, corner - line.in - line.width, 2.0f), RasterSolid({0, 0, 0, 1}),
                     RasterBlend::kOver, 0.5f);
      break;
    }
    case PanelKind::kBack: {
      PaintFelt(c, outer, RasterRgb(0x174a32), RasterRgb(0x0d2c1e), seed);
      RasterFillMask(c, EdgeBand(outer, corner * 0.9f, 2.2f), RasterSolid({0, 0, 0, 1}), RasterBlend::kOver, 0.6f);
      // The ring goes on after the edge shadow, which would otherwise darken the gold.
      PaintGold(c, ring(line), 0, corner, 1.0f, ButtonState::kNormal);
      // A little see-through, for menus that blend their panels.
      RasterFillMask(c, outer, RasterSolid({0, 0, 0, 0.1f}), RasterBlend::kErase);
      break;
    }
    case PanelKind::kBack2: {
      RasterFillMask(c, outer, RasterLinear(0, 0, 0, H, {{0, RasterRgb(0x10291d)}, {0.5f, RasterRgb(0x08170f)},
                                                         {1, RasterRgb(0x0b1f15)}}));
      AddGrain(c, outer, seed, 30.0f, 3.0f, 0.12f);
      RasterFillMask(c, EdgeBand(outer, corner * 0.8f, 2.0f), RasterSolid({0, 0, 0, 1}), RasterBlend::kOver, 0.5f);
      // This ring gets the gold gradient without the bevel shading, and at 0.85 some of the dark
      // panel shows through, so it looks flatter than the other kinds.
      RasterFillMask(c, ring(line), RasterLinear(0, 0, 0, corner, GoldGradient(ButtonState::kNormal)),
                     RasterBlend::kOver, 0.85f);
      RasterFillMask(c, outer, RasterSolid({0, 0, 0, 0.15f}), RasterBlend::kErase);
      break;
    }
    case PanelKind::kBack3: {
      // The colour function reads this through a pointer, so it must outlive the fill below.
      // Unlike the other kinds, this panel has no erase step and keeps its opacity.
      WoodField wood{RasterNoiseMake(seed), W, H};
      RasterFillMask(c, outer, RasterFunction(WalnutColour, &wood));
      RasterFillMask(c, outer, RasterLinear(0, 0, 0, H, {{0, {1, 1, 1, 0.16f}}, {0.5f, {1, 1, 1, 0}}}),
                     RasterBlend::kScreen);
      RasterFillMask(c, EdgeBand(outer, corner * 0.8f, 2.0f), RasterSolid({0, 0, 0, 1}), RasterBlend::kOver, 0.55f);
      PaintGold(c, ring(line), 0, corner, 1.0f, ButtonState::kNormal);
      break;
    }
  }
  return c;
}

// ---------------------------------------------------------------- glyphs

namespace {

// Cream-gold light with a soft halo, for shapes added onto the faces.
void PaintLight(RasterCanvas& c, const RasterMask& shape, float halo, float strength = 1.0f) {
  // The blurred halo lies under the crisp shape, so it shows only round the outside. Strength
  // scales both: 0.55 gives a halo of about 0.25 and a shape of 0.55.
  RasterFillMask(c, RasterMaskBlur(shape, halo), RasterSolid(RasterRgb(0xd9a441)), RasterBlend::kOver,
                 0.45f * strength);
  RasterMask crisp = RasterMaskBlur(shape, 0.5f);
  // The gradient runs over the whole canvas, not the shape, so separate parts of one glyph take
  // their tone from a common light.
  RasterFillMask(c, crisp, RasterLinear(0, 0, 0, static_cast<float>(c.h),
                                        {{0, RasterRgb(0xfff7d8)}, {1, RasterRgb(0xf0c45c)}}),
                 RasterBlend::kOver, strength);
}

RasterPath Triangle(float x0, float y0, float x1, float y1, float x2, float y2) {
  return RasterPathPolygon({{x0, y0}, {x1, y1}, {x2, y2}});
}

// A triangle with rounded tips: the triangle shrunk, then stroked round.
RasterMask SoftTriangle(const RasterCanvas& c, RasterPoint a, RasterPoint b, RasterPoint d, float round) {
  // The corners are pulled toward the centroid to make room for the stroke, which widens the shape
  // again. With the centre at 30, a tip at 80 moves to 30 + 50 * 0.78 = 69.
  RasterPoint m = {(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3};
  auto in = [&](RasterPoint p) {
    float k = 0.78f;
    return RasterPoint{m.x + (p.x - m.x) * k, m.y + (p.y - m.y) * k};
  };
  RasterPoint a2 = in(a), b2 = in(b), d2 = in(d);
  RasterPath p = Triangle(a2.x, a2.y, b2.x, b2.y, d2.x, d2.y);
  RasterPath closed = p;
  // Closing the outline makes the stroke run along the last side too, back to the first corner, so
  // that all three sides grow equally.
  closed.contours[0].closed = true;
  return RasterMaskUnion(RasterPathFillMask(p, c.w, c.h), RasterPathStrokeMask(closed, round, c.w, c.h));
}


}  // namespace

RasterCanvas ButtonPaintGlyph(int w, int h, GlyphKind kind) {
  // Opaque black is the ground because these glyphs are added onto a face, and black adds nothing
  // there.
  RasterCanvas c = RasterCanvasMake(w, h, {0, 0, 0, 1});
  const float W = static_cast<float>(w), H = static_cast<float>(h), s = std::min(W, H);
  switch (kind) {
    case GlyphKind::kArrowLeft:
    case GlyphKind::kArrowRight: {
      bool left = kind == GlyphKind::kArrowLeft;
      // The shares for left and right add up to 1 (0.16 and 0.84, 0.78 and 0.22), so the two
      // arrows mirror each other exactly.
      float tip = left ? W * 0.16f : W * 0.84f, back = left ? W * 0.78f : W * 0.22f;
      RasterMask tri = SoftTriangle(c, {tip, H * 0.5f}, {back, H * 0.12f}, {back, H * 0.88f}, s * 0.16f);
      PaintLight(c, tri, s * 0.08f);
      break;
    }
    case GlyphKind::kSliderKnob: {
      RasterMask knob = RoundRectMask(W * 0.06f, H * 0.1f, W * 0.88f, H * 0.8f, H * 0.4f, c);
      PaintLight(c, knob, H * 0.08f, 0.55f);
      // The bevel is shaded before the grip lines are drawn, so the lines keep their flat, bright
      // colour.
      RasterShade(c, RasterBevelHeight(knob, H * 0.3f, RasterBevelProfile::kRound), RimLight(false), &knob);
      for (int i = -1; i <= 1; i++) {
        float x = W * 0.5f + i * W * 0.1f;
        RasterDrawLine(c, x, H * 0.3f, x, H * 0.7f, W * 0.04f, RasterRgb(0xfff3c8));
      }
      break;
    }
    case GlyphKind::kListButton: {
      // Radii come from the shorter side, so the ring stays round on a canvas that is not square.
      // It is 0.09 of that side thick.
      RasterMask ring = RasterMaskSubtract(RasterPathFillMask(RasterPathCircle(W * 0.5f, H * 0.5f, s * 0.44f), w, h),
                                           RasterPathFillMask(RasterPathCircle(W * 0.5f, H * 0.5f, s * 0.35f), w, h));
      PaintLight(c, ring, s * 0.06f, 0.65f);
      RasterMask tri = SoftTriangle(c, {W * 0.5f, H * 0.7f}, {W * 0.3f, H * 0.38f}, {W * 0.7f, H * 0.38f}, s * 0.1f);
      PaintLight(c, tri, s * 0.05f);
      break;
    }
    case GlyphKind::kCheck:
    case GlyphKind::kUncheck: {
      bool set = kind == GlyphKind::kCheck;
      // Both states use the same box, so it does not shift when toggled; only its brightness
      // differs, 0.7 against 0.55.
      RasterMask box = RingMask(c, W * 0.1f, H * 0.1f, W * 0.8f, H * 0.8f, s * 0.16f, s * 0.085f);
      PaintLight(c, box, s * 0.05f, set ? 0.7f : 0.55f);
      if (set) {
        RasterPath tick;
        RasterPathMoveTo(tick, W * 0.26f, H * 0.5f);
        RasterPathLineTo(tick, W * 0.44f, H * 0.7f);
        // The stroke sweeps up to 0.08 of the height, just above the box's top edge at 0.1, and is
        // painted after the box so that it crosses over it.
        RasterPathQuadTo(tick, W * 0.6f, H * 0.35f, W * 0.9f, H * 0.08f);
        RasterMask mark = RasterPathStrokeMask(tick, s * 0.15f, w, h);
        RasterFillMask(c, RasterMaskBlur(mark, s * 0.09f), RasterSolid(RasterRgb(0x7dff9a)), RasterBlend::kOver,
                       0.45f);
        RasterFillMask(c, RasterMaskBlur(mark, 0.5f), RasterSolid(RasterRgb(0xeaffe6)));
      }
      break;
    }
    case GlyphKind::kScriptButton: {
      RasterMask ring = RingMask(c, W * 0.08f, H * 0.08f, W * 0.84f, H * 0.84f, s * 0.2f, s * 0.06f);
      PaintLight(c, ring, s * 0.04f, 0.7f);
      RasterMask tri = SoftTriangle(c, {W * 0.72f, H * 0.5f}, {W * 0.36f, H * 0.28f}, {W * 0.36f, H * 0.72f},
                                    s * 0.06f);
      PaintLight(c, tri, s * 0.04f);
      break;
    }
  }
  return c;
}

// ---------------------------------------------------------------- lists, bars, tracks

RasterCanvas ButtonPaintListPart(int w, int h, ListPart part, uint32_t seed) {
  RasterCanvas c = RasterCanvasMake(w, h);
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  const float side = W * 0.035f, r = W * 0.09f;
  // The body extends past the canvas where the part continues into the middle.
  float top = part == ListPart::kTop ? 0.0f : -r * 2, bottom = part == ListPart::kBottom ? H : H + r * 2;
  // Where the part continues, the body runs two radii past the canvas, which puts its rounded
  // corners out of sight. At width 200 the radius is 18, so a top part's lower arcs begin 18
  // pixels below the canvas and its sides leave it straight.
  RasterMask body = RoundRectMask(0, top, W, bottom - top, r, c);
  RasterFillMask(c, body, RasterLinear(0, 0, W, 0, {{0, RasterRgb(0x06120c)}, {0.5f, RasterRgb(0x0d271b)},
                                                    {1, RasterRgb(0x06120c)}}));
  AddGrain(c, body, seed, 30.0f, 2.0f, 0.1f);
  RasterMask inside = RoundRectMask(side, top + side, W - 2 * side, bottom - top - 2 * side, r - side, c);
  PaintGold(c, RasterMaskSubtract(RoundRectMask(1, top + 1, W - 2, bottom - top - 2, r - 1, c), inside), top,
            bottom, side * 0.8f, ButtonState::kNormal);
  RasterFillMask(c, EdgeBand(inside, side * 2.0f, 2.0f), RasterSolid({0, 0, 0, 1}), RasterBlend::kOver, 0.5f);
  if (part == ListPart::kScrollUp || part == ListPart::kScrollDown) {
    bool up = part == ListPart::kScrollUp;
    float cx = W * 0.5f, cy = H * 0.5f, a = H * 0.26f;
    // The triangle is 2a high and 3.2a wide, a being 0.26 of the height. Moving the tip to the
    // other side of the centre turns it from up to down.
    RasterMask tri = up ? SoftTriangle(c, {cx, cy - a}, {cx - a * 1.6f, cy + a}, {cx + a * 1.6f, cy + a}, H * 0.06f)
                        : SoftTriangle(c, {cx, cy + a}, {cx - a * 1.6f, cy - a}, {cx + a * 1.6f, cy - a}, H * 0.06f);
    RasterFillMask(c, RasterMaskBlur(tri, H * 0.08f), RasterSolid(RasterRgb(0xd9a441)), RasterBlend::kOver, 0.5f);
    RasterFillMask(c, tri, RasterLinear(0, cy - a, 0, cy + a, {{0, RasterRgb(0xfff1c0)}, {1, RasterRgb(0xd8a848)}}));
    // A fine rule between the scroll row and the entries.
    float y = up ? H - 2.5f : 1.0f;
    // The rule lies on the side facing the entries, at the bottom of the upper scroll row and the
    // top of the lower one, and starts 3 pixels inside the gold edge on either side.
    RasterDrawLine(c, side + 3, y, W - side - 3, y, 1.2f, RasterRgb(0xc9a04a, 0.7f));
  }
  return c;
}

RasterCanvas ButtonPaintListSelection(int w, int h) {
  RasterCanvas c = RasterCanvasMake(w, h, {0, 0, 0, 1});
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  RasterMask bar = RoundRectMask(W * 0.03f, H * 0.1f, W * 0.94f, H * 0.8f, H * 0.35f, c);
  // The bar is blurred for a soft glow, while the ring below uses the same rectangle unblurred,
  // which gives the selection a clear outline.
  RasterFillMask(c, RasterMaskBlur(bar, H * 0.1f),
                 RasterLinear(0, 0, 0, H, {{0, RasterRgb(0x3a6a2a)}, {0.5f, RasterRgb(0x5e8a36)},
                                           {1, RasterRgb(0x2c5222)}}));
  RasterFillMask(c, RingMask(c, W * 0.03f, H * 0.1f, W * 0.94f, H * 0.8f, H * 0.35f, 1.4f),
                 RasterSolid(RasterRgb(0xc9a457)), RasterBlend::kOver, 0.8f);
  return c;
}

RasterCanvas ButtonPaintBarSegment(int w, int h, RasterColour colour) {
  RasterCanvas c = RasterCanvasMake(w, h);
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  RasterMask bar = RoundRectMask(0, 0, W, H, H * 0.18f, c);
  // The darkened colour fills the whole segment, and the inner shape, inset by 1.5 pixels, leaves
  // it showing as a border. Width and height must therefore exceed 3.
  RasterFillMask(c, bar, RasterSolid(Scaled(colour, 0.35f)));
  RasterMask inner = RoundRectMask(1.5f, 1.5f, W - 3, H - 3, H * 0.15f, c);
  RasterFillMask(c, inner, RasterLinear(0, 0, 0, H, {{0, RasterMix(colour, {1, 1, 1, 1}, 0.55f)},
                                                     {0.45f, colour},
                                                     {1, Scaled(colour, 0.55f)}}));
  RasterMask shine = RoundRectMask(W * 0.04f, H * 0.12f, W * 0.92f, H * 0.3f, H * 0.15f, c);
  RasterFillMask(c, RasterMaskBlur(shine, H * 0.04f), RasterSolid({1, 1, 1, 1}), RasterBlend::kScreen, 0.35f);
  return c;
}

RasterCanvas ButtonPaintPanelTrack(int w, int h) {
  RasterCanvas c = RasterCanvasMake(w, h);
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  RasterMask all = RoundRectMask(0, 0, W, H, W * 0.3f, c);
  RasterFillMask(c, all, RasterLinear(0, 0, W, 0, {{0, RasterRgb(0x0b2318)}, {0.5f, RasterRgb(0x123526)},
                                                   {1, RasterRgb(0x0b2318)}}));
  // Insets are taken from the width at the ends as well, so the margin is equal all round. A track
  // of 20 by 200 gets a groove 8 wide from row 6 to row 194; the height must exceed 0.6 of the
  // width.
  RasterMask groove = RoundRectMask(W * 0.3f, W * 0.3f, W * 0.4f, H - W * 0.6f, W * 0.2f, c);
  RasterFillMask(c, groove, RasterSolid(RasterRgb(0x020604)));
  RasterFillMask(c, EdgeBand(groove, W * 0.12f, 1.5f), RasterSolid(RasterRgb(0x5d7d52)), RasterBlend::kOver,
                 0.35f);
  RasterFillMask(c, RingMask(c, 0.5f, 0.5f, W - 1, H - 1, W * 0.3f, 1.5f), RasterSolid(RasterRgb(0xb8914a)),
                 RasterBlend::kOver, 0.7f);
  return c;
}

RasterCanvas ButtonPaintPanelKnob(int w, int h) {
  RasterCanvas c = RasterCanvasMake(w, h, {0, 0, 0, 1});
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  // The end margins also follow the width, so the rounding does not stretch on a taller knob.
  RasterMask knob = RoundRectMask(W * 0.12f, W * 0.1f, W * 0.76f, H - W * 0.2f, W * 0.36f, c);
  PaintLight(c, knob, W * 0.06f, 0.5f);
  RasterShade(c, RasterBevelHeight(knob, W * 0.3f, RasterBevelProfile::kRound), RimLight(false), &knob);
  for (int i = -1; i <= 1; i++) {
    float y = H * 0.5f + i * W * 0.16f;
    RasterDrawLine(c, W * 0.34f, y, W * 0.66f, y, W * 0.06f, RasterRgb(0xfff3c8));
  }
  return c;
}

RasterCanvas ButtonPaintColourBar(int w, int h, RasterColour colour) {
  RasterCanvas c = RasterCanvasMake(w, h);
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  RasterMask bar = RoundRectMask(0, 0, W, H, H * 0.25f, c);
  RasterFillMask(c, bar, RasterSolid(RasterRgb(0x07120c)));
  RasterMask inner = RoundRectMask(2, 2, W - 4, H - 4, H * 0.2f, c);
  // The ramp runs between the inner edges, from 2 to W - 2, so pure black and the full colour both
  // lie inside the border.
  RasterFillMask(c, inner, RasterLinear(2, 0, W - 2, 0, {{0, {0, 0, 0, 1}}, {1, colour}}));
  // A second pass lays light over the upper part and shade over the lower without touching the
  // ramp's hue. Near the middle both are almost clear, so the colour reads truest there.
  RasterFillMask(c, inner, RasterLinear(0, 0, 0, H, {{0, {1, 1, 1, 0.3f}}, {0.45f, {1, 1, 1, 0.05f}},
                                                     {0.55f, {0, 0, 0, 0}}, {1, {0, 0, 0, 0.3f}}}));
  RasterFillMask(c, RingMask(c, 1, 1, W - 2, H - 2, H * 0.22f, 1.2f), RasterSolid(RasterRgb(0xc9a04a)),
                 RasterBlend::kOver, 0.8f);
  return c;
}
