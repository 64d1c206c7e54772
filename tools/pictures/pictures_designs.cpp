// The pictures of the built-in board designs, each 512 x 512 and calm enough
// to play on: a rose on dark velvet, a night sky with an astrolabe, a marble
// angel before a dusk sky, and a discus thrower in the black-figure style of
// a Greek cup.
#include "tools/pictures/pictures_painters.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints four square pictures, each by laying translucent and opaque layers on one canvas from
// back to front, so the order of the drawing calls is the stacking order. Shapes become paths,
// paths become coverage masks the size of the picture, and one mask then usually serves the
// shadow, the fill and the bevel shading of a piece, in that order. Noise and random numbers start
// from fixed seeds local to each painter, so the painters share no state and can run in any order.
// Each ends by darkening the corners of the finished picture.
constexpr int kSize = 512;
constexpr float kPi = 3.14159265f;

RasterMask Fill(const RasterPath& p) { return RasterPathFillMask(p, kSize, kSize); }

// A petal or leaf pointing up from (0, 0): w wide, l long; round controls
// how full its tip is (0 pointed, 1 round).
RasterPath Petal(float w, float l, float round) {
  // The two curves mirror each other about the y axis, and w is the width between control points,
  // not the true width. At round 1 the middle of a curve lies 0.375 * (0.55 + 0.75) = 0.49w off
  // the axis, so the shape is nearly w wide; at round 0 it is about 0.64w. Raising round also
  // lifts the upper control points from 0.75l to 0.95l, which flattens the approach to the tip.
  RasterPath p;
  RasterPathMoveTo(p, 0, 0);
  RasterPathCubicTo(p, -w * 0.55f, -l * 0.15f, -w * (0.3f + 0.45f * round), -l * (0.75f + 0.2f * round), 0, -l);
  RasterPathCubicTo(p, w * (0.3f + 0.45f * round), -l * (0.75f + 0.2f * round), w * 0.55f, -l * 0.15f, 0, 0);
  RasterPathClose(p);
  return p;
}

// Turns about the origin first and moves afterwards, so a petal pivots on its root and the root
// lands exactly on (x, y). Swapping the two would swing the root round the canvas origin instead.
RasterAffine Place(float x, float y, float angle) { return RasterThen(RasterRotate(angle), RasterTranslate(x, y)); }

// Soft cloth-like ground: a radial gradient with faint fBm mottling.
RasterCanvas Ground(uint32_t seed, RasterColour centre, RasterColour edge, float mottle) {
  RasterCanvas c = RasterCanvasMake(kSize, kSize);
  // The radius is 0.72 * 512 = 369 and a corner is 362 from the centre, so the edge colour is all
  // but reached in the corners and nowhere earlier.
  RasterFill(c, RasterRadial(kSize * 0.5f, kSize * 0.5f, kSize * 0.72f, kSize * 0.72f, {{0, centre}, {1, edge}}));
  RasterNoise n = RasterNoiseMake(seed);
  RasterCanvas tex = PicturesRender(kSize, kSize, [&](float x, float y) {
    // Mid grey leaves the ground unchanged under overlay, so the noise has to swing around 0.5.
    // With mottle 0.25 a noise value of 0.4 gives 0.6 and lightens a little, while -0.4 gives 0.4
    // and darkens.
    float v = 0.5f + mottle * RasterFbm(n, x / 96.0f, y / 96.0f, {5, 2.0f, 0.5f, 0});
    return RasterColour{v, v, v, 1};
  });
  RasterDrawCanvas(c, tex, 0, 0, 1.0f, RasterBlend::kOverlay);
  return c;
}

}  // namespace

RasterCanvas PaintRose() {
  RasterCanvas c = Ground(1101, RasterRgb(0x3b0f22), RasterRgb(0x0a0b22), 0.25f);
  const float cx = 256, cy = 262;
  RasterLight light;
  light.depth = 10;
  light.diffuse = 0.55f;
  light.specular = 0.12f;
  // Leaves reaching toward the corners.
  const float leaf_angles[] = {-2.35f, -0.6f, 0.75f, 2.4f, 3.3f};
  // Leaves go down before the bloom, which hides their roots. They are 200 long against 172 for
  // the longest petals, so the tips show beyond the flower.
  for (int i = 0; i < 5; i++) {
    float a = leaf_angles[i];
    // Petal points up, while a is measured from the x axis, hence the added quarter turn. It makes
    // the leaf's tip coincide with (tx, ty) below, where the gradient and the rib end.
    RasterPath leaf = RasterPathTransform(Petal(95, 200, 0.15f), Place(cx, cy, a + kPi / 2));
    RasterMask m = Fill(leaf);
    RasterDropShadow(c, m, 4, 6, 6, {0, 0, 0, 0.6f});
    float tx = cx + std::cos(a) * 200, ty = cy + std::sin(a) * 200;
    RasterFillMask(c, m, RasterLinear(cx, cy, tx, ty, {{0, RasterRgb(0x0b2410)}, {0.6f, RasterRgb(0x1f5428)}, {1, RasterRgb(0x2f6a34)}}));
    RasterShade(c, RasterBevelHeight(m, 20), light, &m);
    RasterPath rib;
    RasterPathMoveTo(rib, cx, cy);
    // The control point sits 110 * sin(0.08) = 9 pixels off the leaf's axis, which bows the rib by
    // about half that.
    RasterPathQuadTo(rib, cx + std::cos(a + 0.08f) * 110, cy + std::sin(a + 0.08f) * 110, tx, ty);
    RasterStrokePath(c, rib, 2.2f, RasterSolid({0.55f, 0.75f, 0.45f, 0.45f}));
    for (int k = 1; k <= 5; k++) {
      // t stops at 5 / 6.5 = 0.77, so no vein starts at the very tip. Veins also shorten on the
      // way out, from about 29 pixels at the first pair to 17 at the last.
      float t = k / 6.5f, along = 200 * t;
      float bx = cx + std::cos(a) * along, by = cy + std::sin(a) * along;
      for (int side : {-1, 1}) {
        float va = a + side * 0.7f;
        RasterDrawLine(c, bx, by, bx + std::cos(va) * 32 * (1 - t * 0.6f), by + std::sin(va) * 32 * (1 - t * 0.6f), 1.2f,
                       {0.5f, 0.72f, 0.42f, 0.3f});
      }
    }
  }
  // The bloom: rings of petals from the outside in, each ring darker and more
  // cupped, each petal shading the ones beneath it.
  struct Ring {
    // Petals are spaced evenly over a full circle starting at turn, in radians; radius is a
    // petal's length from the flower's centre and width goes to Petal. The colour base lies at the
    // centre and tip toward the outer end.
    int petals;
    float radius, width, turn;
    uint32_t base, tip;
  };
  // Must stay sorted from the largest radius to the smallest, because later rings cover earlier
  // ones. The steps in radius, 32 pixels between the first two, are what remains visible of each
  // outer ring.
  const Ring rings[] = {{7, 172, 150, 0.0f, 0x3a0410, 0xb3182f}, {6, 140, 128, 0.4f, 0x35030d, 0xa81429},
                        {5, 108, 108, 0.9f, 0x2e020b, 0x9c1024}, {5, 80, 84, 1.5f, 0x270109, 0x8e0c1f},
                        {4, 54, 62, 2.2f, 0x200107, 0x7e0a1b}};
  for (const Ring& r : rings) {
    for (int i = 0; i < r.petals; i++) {
      float a = r.turn + 2 * kPi * i / r.petals;
      // Neighbours in a ring overlap, and each petal covers part of the one before it. The first
      // petal therefore lies under both the second and the last.
      RasterPath petal = RasterPathTransform(Petal(r.width, r.radius, 0.9f), Place(cx, cy, a));
      RasterMask m = Fill(petal);
      // With no offset the shadow darkens all round the petal. It is drawn before the fill, which
      // covers whatever falls inside the petal itself. The blur follows the size: 10 pixels for
      // the outer ring, 3 for the innermost.
      RasterDropShadow(c, m, 0, 0, r.radius * 0.06f, {0.05f, 0, 0.02f, 0.75f});
      // Same direction as the placed petal, with 0 pointing up and y growing downward: at a = 0
      // this gives (cx, cy - radius), the petal's tip.
      float tx = cx + std::sin(a) * r.radius, ty = cy - std::cos(a) * r.radius;
      RasterFillMask(c, m, RasterRadial(cx, cy, r.radius, r.radius,
                                        {{0, RasterRgb(r.base)}, {0.65f, RasterRgb(r.tip)}, {0.92f, RasterMix(RasterRgb(r.tip), RasterRgb(0xe8505f), 0.3f)}, {1, RasterRgb(r.tip)}}));
      // The rolled edge of the petal catches the light.
      RasterMask rim = RasterMaskSubtract(m, RasterMaskGrow(m, -r.radius * 0.05f));
      // The rim runs round the whole petal, but this gradient is centred on the tip and fades to
      // nothing at 0.9 of the radius, so the edges near the heart stay dark. Screen can only
      // lighten what is there.
      RasterFillMask(c, RasterMaskBlur(rim, 1.5f), RasterRadial(tx, ty, r.radius * 0.9f, r.radius * 0.9f,
                                                                  {{0, {1, 0.55f, 0.6f, 0.25f}}, {1, {1, 0.5f, 0.6f, 0.0f}}}),
                     RasterBlend::kScreen);
      RasterShade(c, RasterBevelHeight(m, r.radius * 0.6f), light, &m);
    }
  }
  // The closed heart: a dark swirl.
  RasterMask heart = Fill(RasterPathCircle(cx, cy, 34));
  // The bright centre is shifted up and left by about 13 pixels. The lower right edge is thus 47
  // away, past the radius of 44, and fully dark, while the upper left edge is only about halfway
  // there.
  RasterFillMask(c, heart, RasterRadial(cx - 8, cy - 10, 44, 44, {{0, RasterRgb(0xb0182e)}, {1, RasterRgb(0x3a0208)}}));
  RasterPath swirl;
  for (int i = 0; i <= 120; i++) {
    // Makes 2.1 turns while the radius grows from 3 to 33, just inside the heart's 34, leaving
    // some 14 pixels between turns. The loop includes i = 120 so that the spiral reaches its full
    // radius.
    float t = i / 120.0f, a = t * 4.2f * kPi, rad = 3 + 30 * t;
    float x = cx + std::cos(a) * rad, y = cy + std::sin(a) * rad * 0.9f;
    if (i == 0)
      RasterPathMoveTo(swirl, x, y);
    else
      RasterPathLineTo(swirl, x, y);
  }
  RasterMask swirl_mask = RasterPathStrokeMask(swirl, 3.0f, kSize, kSize);
  RasterFillMask(c, RasterMaskBlur(swirl_mask, 1.0f), RasterSolid({0.12f, 0, 0.02f, 0.8f}));
  // Comes after the swirl so that the rounding shades heart and swirl as one surface.
  RasterShade(c, RasterBevelHeight(heart, 14), light, &heart);
  PicturesVignette(c, 0.45f);
  return c;
}

RasterCanvas PaintMystic() {
  RasterCanvas c = RasterCanvasMake(kSize, kSize);
  RasterFill(c, RasterLinear(0, 0, 0, kSize, {{0, RasterRgb(0x05061a)}, {0.55f, RasterRgb(0x140c38)}, {1, RasterRgb(0x241046)}}));
  // Nebulae: warped turbulence in violet and teal, added as light.
  RasterNoise n = RasterNoiseMake(1201);
  RasterCanvas nebula = PicturesRender(kSize, kSize, [&](float x, float y) {
    float u = x / 170.0f, v = y / 170.0f;
    // Shifts u and v in place, so both the brightness and the hue below are read at the warped
    // position.
    RasterDomainWarp(n, u, v, 1.2f, {4, 2.0f, 0.5f, 0});
    float t = RasterTurbulence(n, u, v, {6, 2.0f, 0.55f, 0});
    // A soft diagonal band from upper right to lower left, strongest where x + 0.6y = 420. The
    // centre of the picture gives 410 and almost 1; the bottom right corner gives 819 and about
    // 0.05.
    float band = std::exp(-std::pow((x + y * 0.6f - 420.0f) / 230.0f, 2.0f));
    // Turbulence up to 0.12 gives no light and from about 0.54 gives full light. Away from the
    // band 35 percent of the strength remains, so the nebula thins out without vanishing.
    float k = std::clamp((t - 0.12f) * 2.4f, 0.0f, 1.0f) * (0.35f + 0.65f * band);
    RasterColour col = RasterMix(RasterRgb(0x7a2fa8), RasterRgb(0x1f8a9a), std::clamp(RasterFbm(n, u * 0.5f + 9, v * 0.5f, {3, 2.0f, 0.5f, 0}) + 0.5f, 0.0f, 1.0f));
    // The result is added to the sky, so black means no change and the brightness is carried in
    // the colour rather than in alpha.
    return RasterColour{col.r * k * 0.55f, col.g * k * 0.55f, col.b * k * 0.55f, 1};
  });
  RasterDrawCanvas(c, nebula, 0, 0, 1.0f, RasterBlend::kAdd);
  // Stars: many faint points, a few bright ones with soft glows and rays.
  RasterRandom r = RasterRandomMake(1202);
  RasterCanvas stars = RasterCanvasMake(kSize, kSize);
  // Each star makes the same calls to the generator whether or not it gets a glow or rays, so
  // changing those effects leaves the star positions alone. Adding or reordering a random call
  // would move the stars that follow.
  for (int i = 0; i < 900; i++) {
    float x = RasterRandomRange(r, 0, kSize), y = RasterRandomRange(r, 0, kSize);
    // Cubing favours small values: a roll of 0.5 gives 0.125. A glow needs a roll above about
    // 0.77, and rays need about 0.93.
    float b = std::pow(RasterRandomFloat(r), 3.0f);
    float size = 0.35f + 1.1f * b;
    RasterColour tint = RasterMix(RasterRgb(0xbfd4ff), RasterRgb(0xfff0d0), RasterRandomFloat(r));
    RasterFillMask(stars, Fill(RasterPathCircle(x, y, size)), RasterSolid({tint.r, tint.g, tint.b, 0.35f + 0.65f * b}),
                   RasterBlend::kAdd);
    if (b > 0.45f) {
      RasterMask glow = RasterMaskBlur(Fill(RasterPathCircle(x, y, size * 2.5f)), size * 2.5f);
      RasterFillMask(stars, glow, RasterSolid({tint.r, tint.g, tint.b, 0.5f}), RasterBlend::kAdd);
      for (float a : {0.0f, kPi / 2}) {
        // b does not change inside the loop, so a star gets both rays or neither.
        if (b < 0.8f) break;
        float len = 6 + 10 * b;
        RasterMask ray = RasterPathStrokeMask(RasterPathPolygon({{x - std::cos(a) * len, y - std::sin(a) * len},
                                                                 {x + std::cos(a) * len, y + std::sin(a) * len}}),
                                              0.8f, kSize, kSize);
        RasterFillMask(stars, RasterMaskBlur(ray, 0.6f), RasterSolid({tint.r, tint.g, tint.b, 0.45f}), RasterBlend::kAdd);
      }
    }
  }
  RasterDrawCanvas(c, stars, 0, 0, 1.0f, RasterBlend::kAdd);
  // An astrolabe of fine gold lines: rings, ticks, the twelve houses and an
  // eight-pointed star.
  const float cx = 256, cy = 256;
  RasterCanvas gold = RasterCanvasMake(kSize, kSize);
  RasterColour line = {0.93f, 0.78f, 0.45f, 0.55f};
  for (float rad : {226.0f, 214.0f, 150.0f, 146.0f, 70.0f})
    RasterStrokePath(gold, RasterPathCircle(cx, cy, rad), rad > 200 ? 1.6f : 1.1f, RasterSolid(line));
  for (int i = 0; i < 72; i++) {
    // Ticks stand every 5 degrees and end on the ring at 214. Every sixth, at multiples of 30
    // degrees, starts further in at 200 and is 14 long instead of 6.
    float a = 2 * kPi * i / 72, inner = i % 6 == 0 ? 200.0f : 208.0f;
    RasterDrawLine(gold, cx + std::cos(a) * inner, cy + std::sin(a) * inner, cx + std::cos(a) * 214, cy + std::sin(a) * 214,
                   1.0f, line);
  }
  for (int i = 0; i < 12; i++) {
    // The half step of 15 degrees puts the dividing lines between the long ticks. Taking it off
    // again below centres a small star in a house: for i = 0 the line is at 15 degrees and the
    // star at 0.
    float a = 2 * kPi * i / 12 + kPi / 12;
    RasterDrawLine(gold, cx + std::cos(a) * 150, cy + std::sin(a) * 150, cx + std::cos(a) * 200, cy + std::sin(a) * 200, 0.8f,
                   {line.r, line.g, line.b, 0.3f});
    float mx = cx + std::cos(a - kPi / 12) * 180, my = cy + std::sin(a - kPi / 12) * 180;
    RasterFillPath(gold, RasterPathStar(mx, my, 6, 2.2f, 4, a), RasterSolid({1, 0.9f, 0.6f, 0.8f}));
  }
  RasterStrokePath(gold, RasterPathStar(cx, cy, 146, 40, 8, kPi / 8), 1.0f, RasterSolid({line.r, line.g, line.b, 0.35f}));
  // Collecting all the gold lines on a canvas of their own lets a single blur make their glow. The
  // glow goes down first and the sharp lines over it.
  RasterMask gold_mask = RasterMaskFromCanvas(gold);
  RasterFillMask(c, RasterMaskBlur(gold_mask, 2.5f), RasterSolid({1, 0.75f, 0.35f, 0.35f}), RasterBlend::kAdd);
  RasterDrawCanvas(c, gold, 0, 0);
  // The crescent moon, glowing.
  const float mx = 256, my = 256, mr = 52;
  // The cutting circle has radius 47 and its centre lies 25 up and to the right, so it breaks out
  // of the disc on that side. What remains is a crescent open to the upper right, 52 + 25 - 47 =
  // 30 pixels thick at its widest.
  RasterMask moon = RasterMaskSubtract(Fill(RasterPathCircle(mx, my, mr)), Fill(RasterPathCircle(mx + 22, my - 12, mr * 0.9f)));
  // This wide violet glow uses the whole disc, so it surrounds the dark part of the moon too. The
  // narrower golden glow that follows uses the crescent alone.
  RasterFillMask(c, RasterMaskBlur(Fill(RasterPathCircle(mx, my, mr)), 26), RasterSolid({0.6f, 0.55f, 0.9f, 0.35f}),
                 RasterBlend::kAdd);
  RasterFillMask(c, RasterMaskBlur(moon, 8), RasterSolid({1, 0.85f, 0.55f, 0.6f}), RasterBlend::kAdd);
  RasterFillMask(c, moon, RasterRadial(mx - 30, my + 10, 70, 70, {{0, RasterRgb(0xfff6d8)}, {1, RasterRgb(0xd9b46a)}}));
  PicturesVignette(c, 0.35f);
  return c;
}

RasterCanvas PaintAngel() {
  // Dusk sky: blue above, a warm glow low behind the statue.
  RasterCanvas c = RasterCanvasMake(kSize, kSize);
  RasterFill(c, RasterLinear(0, 0, 0, kSize, {{0, RasterRgb(0x151d33)}, {0.5f, RasterRgb(0x34425e)}, {0.82f, RasterRgb(0x7c6f6c)}, {1, RasterRgb(0x5a4c4a)}}));
  RasterNoise n = RasterNoiseMake(1301);
  RasterCanvas clouds = PicturesRender(kSize, kSize, [&](float x, float y) {
    // Noise is stretched about three times as far across as down, which draws the clouds out into
    // flat streaks.
    float u = x / 220.0f, v = y / 70.0f;
    float t = std::clamp(RasterFbm(n, u, v, {5, 2.0f, 0.5f, 0}) * 1.6f + 0.1f, 0.0f, 1.0f);
    float k = t * 0.2f * (0.4f + 0.6f * y / kSize);
    return RasterColour{0.95f * k, 0.85f * k, 0.8f * k, 1};
  });
  RasterDrawCanvas(c, clouds, 0, 0, 1.0f, RasterBlend::kAdd);
  RasterFill(c, RasterRadial(256, 190, 240, 240, {{0, {1, 0.92f, 0.78f, 0.4f}}, {1, {1, 0.9f, 0.8f, 0}}}), RasterBlend::kScreen);

  RasterCanvas marble = PicturesMarble(kSize, kSize, 1302,
                                       {{0, RasterRgb(0xf3efe7)}, {0.5f, RasterRgb(0xdfd9cf)}, {0.85f, RasterRgb(0xaaa49c)},
                                        {1, RasterRgb(0x7d7870)}},
                                       2, 1.0f, 1.4f);
  RasterLight light;
  // The vector points up and left, opposite to the shadows, which carve drops to the lower right.
  // Change both together or the relief contradicts its shadows.
  light.dir_x = -0.8f;
  light.dir_y = -1.0f;
  light.dir_z = 1.1f;
  light.depth = 10;
  light.ambient = 0.55f;
  light.specular = 0.2f;
  // One carved piece of marble: its shadow on what lies below, the stone, its
  // rounding.
  auto carve = [&](const RasterMask& m, float round, float shadow) {
    RasterDropShadow(c, m, 3, 4, 4, {0.05f, 0.05f, 0.1f, shadow});
    RasterFillMask(c, m, RasterPattern(&marble));
    RasterShade(c, RasterBevelHeight(m, round), light, &m);
  };
  // Starts empty and gathers the outlines of the statue's pieces through keep; the finished union
  // limits the darkening toward the foot, so the sky is not tinted. A new piece outside the
  // existing outline needs a keep call as well as a carve.
  RasterMask statue = RasterMaskMake(0, 0, 0, 0);
  auto keep = [&statue](const RasterMask& m) { statue = RasterMaskUnion(statue, m); };

  // The halo behind the head.
  RasterMask halo = RasterMaskSubtract(Fill(RasterPathCircle(256, 120, 40)), Fill(RasterPathCircle(256, 120, 34)));
  RasterFillMask(c, RasterMaskBlur(halo, 7), RasterSolid({1, 0.88f, 0.55f, 0.9f}), RasterBlend::kAdd);
  RasterFillMask(c, halo, RasterSolid(RasterRgb(0xf2d690)));
  // Wings: long feathers hanging from each wing's leading edge, drawn from the
  // tip inward so that the inner ones lie on top, then a row of small ones.
  for (int side : {-1, 1}) {
    // The leading edge is a cubic curve from the shoulder at t = 0 to the wing tip at t = 1, with
    // side mirroring it about x = 256. For the right wing it runs from (280, 190) through about
    // (368, 98) to (470, 54).
    auto edge = [side](float t) {
      float u = 1 - t;
      float x = u * u * u * 24 + 3 * u * u * t * 70 + 3 * u * t * t * 150 + t * t * t * 214;
      float y = u * u * u * 190 + 3 * u * u * t * 120 + 3 * u * t * t * 60 + t * t * t * 54;
      return RasterPoint{256 + side * x, y};
    };
    const int feathers = 13;
    for (int i = feathers - 1; i >= 0; i--) {
      float t = static_cast<float>(i) / (feathers - 1);
      RasterPoint root = edge(t);
      // Feathers grow toward the wing tip: 150 long at the shoulder, 215 halfway and 260 at the
      // end.
      float len = 150 + 150 * t - 40 * t * t, width = 30 + 6 * t;
      float angle = kPi + side * (0.12f + 0.42f * t);  // hanging down, fanning out
      RasterMask f = Fill(RasterPathTransform(Petal(width, len, 0.35f), Place(root.x, root.y, angle)));
      keep(f);
      carve(f, 9, 0.45f);
    }
    // Drawn after all the long feathers and set 4 pixels higher, so this row covers their roots.
    for (int i = 9; i >= 0; i--) {
      float t = 0.05f + 0.9f * i / 9.0f;
      RasterPoint root = edge(t);
      RasterMask f = Fill(RasterPathTransform(Petal(34, 58 - 12 * t, 0.8f), Place(root.x, root.y - 4, kPi + side * (0.2f + 0.3f * t))));
      keep(f);
      carve(f, 10, 0.35f);
    }
  }
  // The robe: falling from the shoulders to the feet, gathered at the waist,
  // with deep folds.
  RasterPath robe;
  RasterPathMoveTo(robe, 222, 172);
  RasterPathCubicTo(robe, 240, 160, 272, 160, 290, 172);
  RasterPathCubicTo(robe, 300, 250, 300, 300, 336, 454);
  RasterPathLineTo(robe, 176, 454);
  RasterPathCubicTo(robe, 212, 300, 212, 250, 222, 172);
  RasterPathClose(robe);
  RasterMask body = Fill(robe);
  keep(body);
  // The robe repeats the steps of carve by hand because the folds have to be added to its height
  // between the fill and the shading.
  RasterDropShadow(c, body, 4, 5, 6, {0.05f, 0.05f, 0.1f, 0.5f});
  RasterFillMask(c, body, RasterPattern(&marble));
  RasterMask folds = RasterMaskFromFunction(kSize, kSize,
                                            [](float x, float y, void*) {
                                              // Nothing happens above y = 230. Below it the folds
                                              // widen with the robe, from about 38 pixels per wave
                                              // at 230 to 80 at the hem, and the factor in the
                                              // return value deepens them from 0 to nearly 1.
                                              float spread = 1.0f + std::max(0.0f, y - 230) / 200.0f;
                                              float k = std::sin((x - 256) / (6.0f * spread) + 0.6f);
                                              return std::max(0.0f, y - 230) / 230.0f * (0.5f + 0.5f * k);
                                            },
                                            nullptr);
  // Folds go into the height rather than the colour, so the statue's own light models them. They
  // add at most about 0.35 to the rounding of the robe.
  RasterMask robe_height = RasterBevelHeight(body, 30);
  for (int y = 0; y < kSize; y++)
    for (int x = 0; x < kSize; x++) {
      float& h = robe_height.v[static_cast<size_t>(y - robe_height.y) * robe_height.w + (x - robe_height.x)];
      if (x >= robe_height.x && y >= robe_height.y && x < robe_height.x + robe_height.w && y < robe_height.y + robe_height.h)
        h += 0.35f * RasterMaskAt(folds, x, y) * RasterMaskAt(body, x, y);
    }
  RasterShade(c, robe_height, light, &body);
  // Cutting the strip to the robe makes its ends follow the cloth. It also keeps the cord inside
  // an outline already gathered, so it needs no keep call.
  RasterMask cord = RasterMaskIntersect(Fill(RasterPathRoundRect(200, 262, 112, 7, 3)), body);
  carve(cord, 3, 0.4f);
  // Head and neck, and the hands joined in prayer before the chest.
  RasterMask neck = Fill(RasterPathRoundRect(247, 140, 18, 30, 7));
  keep(neck);
  carve(neck, 7, 0.3f);
  RasterMask head = Fill(RasterPathEllipse(256, 124, 22, 27));
  keep(head);
  carve(head, 16, 0.5f);
  // An ellipse minus a narrower one set 17 pixels lower leaves a cap 19 pixels deep at the crown
  // that tapers down both sides of the face.
  RasterMask hair = RasterMaskSubtract(Fill(RasterPathEllipse(256, 117, 25, 24)), Fill(RasterPathEllipse(256, 134, 19, 22)));
  keep(hair);
  carve(hair, 6, 0.4f);
  for (int side : {-1, 1}) {
    RasterMask arm = Fill(RasterPathCapsule({256.0f + side * 34, 186}, {256.0f + side * 30, 236}, 20, 17));
    // Upper arm and forearm are joined before carving; carved separately, the second would cast a
    // shadow across the elbow.
    arm = RasterMaskUnion(arm, Fill(RasterPathCapsule({256.0f + side * 30, 236}, {256.0f + side * 6, 222}, 17, 13)));
    keep(arm);
    carve(arm, 8, 0.45f);
  }
  // Must follow the arms, since this ellipse covers the ends of both forearms where they meet.
  RasterMask hands = Fill(RasterPathEllipse(256, 206, 9, 24));
  keep(hands);
  carve(hands, 6, 0.5f);
  // The plinth.
  RasterMask plinth = Fill(RasterPathRoundRect(146, 450, 220, 62, 2));
  // Spans y from 446 to 460 and is carved after the plinth, so it hides both the plinth's top edge
  // and the robe's hem at 454.
  RasterMask moulding = Fill(RasterPathRoundRect(136, 446, 240, 14, 3));
  keep(plinth);
  keep(moulding);
  carve(plinth, 5, 0.5f);
  carve(moulding, 4, 0.5f);
  // The statue falls into the dusk toward its foot.
  RasterFillMask(c, statue, RasterLinear(0, 220, 0, 512, {{0, {0.08f, 0.1f, 0.2f, 0}}, {1, {0.08f, 0.1f, 0.2f, 0.45f}}}));
  PicturesVignette(c, 0.4f);
  return c;
}

RasterCanvas PaintDiscobol() {
  // A cup's tondo: glossy black glaze around a terracotta disc framed by a
  // meander band, the athlete in black with incised details.
  RasterCanvas c = RasterCanvasMake(kSize, kSize, RasterRgb(0x120d0a));
  RasterNoise n = RasterNoiseMake(1401);
  RasterCanvas clay = PicturesRender(kSize, kSize, [&](float x, float y) {
    float v = 0.92f + 0.1f * RasterFbm(n, x / 60.0f, y / 60.0f, {5, 2.0f, 0.5f, 0});
    RasterColour t = RasterRgb(0xc46a3c);
    float d = std::hypot(x - 256, y - 256) / 256.0f;
    // Brightness falls with the square of the distance, from 1.08 in the middle to 0.90 at 256
    // pixels.
    float light = 1.08f - 0.18f * d * d;
    return RasterColour{t.r * v * light, t.g * v * light, t.b * v * light, 1};
  });
  const float cx = 256, cy = 256;
  RasterMask disc = Fill(RasterPathCircle(cx, cy, 246));
  RasterFillMask(c, disc, RasterPattern(&clay));
  // Meander band between two rings.
  RasterColour glaze = RasterRgb(0x17100c);
  RasterStrokePath(c, RasterPathCircle(cx, cy, 232), 3.5f, RasterSolid(glaze));
  RasterStrokePath(c, RasterPathCircle(cx, cy, 200), 3.5f, RasterSolid(glaze));
  const int keys = 22;
  for (int k = 0; k < keys; k++) {
    // One key of the running meander in band coordinates (s along 0..1, t
    // across 0..1), bent round the cup.
    const float pts[][2] = {{1.0f, 0.12f}, {0.0f, 0.12f}, {0.0f, 0.88f}, {0.78f, 0.88f},
                            {0.78f, 0.36f}, {0.32f, 0.36f}, {0.32f, 0.62f}, {0.55f, 0.62f}};
    RasterPath key;
    for (int i = 0; i < 8; i++) {
      // The first point of a key, at s = 1, is the second point of the next key, at s = 0, so the
      // keys join into an unbroken band; the last ends at a full turn and meets the first. Radii
      // run from 208 to 226, which leaves clay showing between the pattern and the rings at 200
      // and 232.
      float a = 2 * kPi * (k + pts[i][0]) / keys, rad = 205 + 24 * pts[i][1];
      float x = cx + std::cos(a) * rad, y = cy + std::sin(a) * rad;
      if (i == 0)
        RasterPathMoveTo(key, x, y);
      else
        RasterPathLineTo(key, x, y);
    }
    RasterStrokePath(c, key, 3.4f, RasterSolid(glaze), RasterBlend::kOver);
  }
  // The athlete, turning to throw: joints of the pose, then limbs.
  const RasterPoint head = {300, 134}, neck = {292, 160}, chest = {282, 196}, hip = {244, 278};
  const RasterPoint r_elbow = {214, 160}, r_hand = {168, 112}, l_elbow = {320, 244}, l_hand = {300, 300};
  const RasterPoint r_knee = {302, 352}, r_ankle = {282, 432}, r_toe = {326, 440};
  const RasterPoint l_knee = {200, 356}, l_ankle = {150, 410}, l_toe = {132, 440};
  // Each lower limb starts at the joint and with the width where the upper one ended, such as 24
  // at the right knee, so the outline has no step there. Moving a joint moves both limbs that meet
  // in it.
  RasterPath body;
  RasterPathAppend(body, RasterPathCapsule(chest, hip, 62, 46));
  RasterPathAppend(body, RasterPathCapsule(neck, chest, 24, 40));
  RasterPathAppend(body, RasterPathEllipse(head.x, head.y, 21, 25, 0.3f));
  RasterPathAppend(body, RasterPathCapsule({272, 190}, r_elbow, 22, 17));
  RasterPathAppend(body, RasterPathCapsule(r_elbow, r_hand, 17, 13));
  RasterPathAppend(body, RasterPathCapsule({300, 196}, l_elbow, 21, 16));
  RasterPathAppend(body, RasterPathCapsule(l_elbow, l_hand, 16, 12));
  RasterPathAppend(body, RasterPathCapsule(hip, r_knee, 40, 24));
  RasterPathAppend(body, RasterPathCapsule(r_knee, r_ankle, 24, 12));
  RasterPathAppend(body, RasterPathCapsule(r_ankle, r_toe, 12, 8));
  RasterPathAppend(body, RasterPathCapsule({238, 288}, l_knee, 38, 23));
  RasterPathAppend(body, RasterPathCapsule(l_knee, l_ankle, 23, 12));
  RasterPathAppend(body, RasterPathCapsule(l_ankle, l_toe, 12, 7));
  RasterPathAppend(body, RasterPathEllipse(316, 118, 10, 8, 0.5f));  // knot of hair
  // The pose is drawn on a 512 grid, then fitted inside the band.
  const RasterAffine fit = RasterThen(RasterTranslate(-232, -276), RasterThen(RasterScale(0.8f, 0.8f), RasterTranslate(258, 262)));
  RasterMask figure = Fill(RasterPathTransform(body, fit));
  // The discus reaches furthest out: its centre lands at (194, 120), 150 from the middle, plus
  // about 22 for its radius, which is still clear of the inner ring at 200.
  RasterMask discus = Fill(RasterPathTransform(RasterPathEllipse(152, 98, 27, 24, -0.6f), fit));
  RasterMask ground = Fill(RasterPathTransform(RasterPathRoundRect(110, 444, 260, 6, 3), fit));
  RasterMask all = RasterMaskUnion(RasterMaskUnion(figure, discus), ground);
  RasterFillMask(c, all, RasterSolid(glaze));
  // Incised lines in the clay's colour: the eye, the muscles, the discus rim.
  RasterColour incise = {0.78f, 0.42f, 0.25f, 0.9f};
  // Takes points on the same grid as the joints and applies fit itself, so callers must not
  // transform them. Widths are not scaled and are in canvas pixels. The lines need the glaze
  // beneath them, so cut may only run once the silhouette is filled.
  auto cut = [&c, &incise, &fit](std::initializer_list<RasterPoint> pts, float width) {
    RasterPath p;
    bool first = true;
    for (RasterPoint q : pts) {
      q = RasterApply(fit, q);
      if (first)
        RasterPathMoveTo(p, q.x, q.y);
      else
        RasterPathLineTo(p, q.x, q.y);
      first = false;
    }
    RasterStrokePath(c, p, width, RasterSolid(incise));
  };
  cut({{308, 132}, {314, 131}}, 1.6f);                          // eye
  cut({{292, 120}, {306, 114}, {318, 118}}, 1.3f);              // hair line
  cut({{270, 205}, {258, 232}, {262, 250}}, 1.4f);              // chest
  cut({{266, 252}, {252, 262}, {246, 270}}, 1.2f);              // belly
  cut({{256, 296}, {280, 320}, {296, 346}}, 1.3f);              // thigh
  cut({{226, 300}, {214, 328}, {204, 348}}, 1.3f);              // back thigh
  cut({{300, 370}, {292, 398}}, 1.2f);                          // shin
  cut({{240, 196}, {228, 180}}, 1.2f);                          // shoulder
  RasterStrokePath(c, RasterPathTransform(RasterPathEllipse(152, 98, 20, 17, -0.6f), fit), 1.3f, RasterSolid(incise));
  // Glaze sheen on the black and a soft light on the clay.
  RasterFill(c, RasterRadial(190, 150, 260, 260, {{0, {1, 0.95f, 0.85f, 0.1f}}, {1, {1, 1, 1, 0}}}), RasterBlend::kScreen);
  PicturesVignette(c, 0.35f);
  return c;
}
