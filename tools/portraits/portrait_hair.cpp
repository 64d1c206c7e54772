// Hair in its styles (behind the head and in front of it), beards and hats.
#include "tools/portraits/portrait_parts.h"

#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

// Eases from 0 at a to 1 at b with no slope at either end, so a blend made with it shows no crease
// where it starts or stops. A quarter of the way gives about 0.16, halfway 0.5. a and b must
// differ, as their difference is the divisor.
float Smooth(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// What HairColour needs for a pixel, handed over through the untyped user pointer. u is the
// frame's drawing unit: pattern sizes are multiplied by it, so the strands scale with the
// portrait.
struct HairField {
  RasterNoise noise;
  PortraitHairFlow flow;
  RasterColour colour;
  float u;
};

// Returns the base colour multiplied by a shade worked out from the pixel's position, clamped and
// opaque. Edges and transparency come from the mask being filled, so this must give a sensible
// colour outside the hair too.
RasterColour HairColour(float x, float y, void* user) {
  const HairField& h = *static_cast<const HairField*>(user);
  float shade;
  if (h.flow.curls) {
    RasterCells cell = RasterCellular(h.noise, x / (4.2f * h.u), y / (4.2f * h.u));
    // The bump is 1 at a cell's centre and reaches 0 at a distance of 0.8, and squaring it narrows
    // the lit spot. With a cell id of 0.5 the shade is 1.12 at the centre, about 0.66 at distance
    // 0.4 and 0.5 in the gaps between curls.
    float bump = std::clamp(1.0f - cell.f1 * 1.25f, 0.0f, 1.0f);
    shade = 0.5f + 0.62f * bump * bump + 0.12f * (cell.id - 0.5f);
  } else {
    float dx = x - h.flow.origin.x, dy = y - h.flow.origin.y;
    float d = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
    RasterFractal fr;
    fr.octaves = 2;
    // Fine strands and broader locks, both drawn out along the flow.
    float across = a * std::max(d, 24.0f * h.u);
    // k moves from strands radiating out of the origin (0) to strands hanging straight down (1),
    // starting 10 units above fall_y and ending 25 below it, so it is 0.5 at 7.5 units below. A
    // fall_y far below the picture keeps the hair purely radial.
    float k = Smooth(h.flow.fall_y - 10 * h.u, h.flow.fall_y + 25 * h.u, y);
    // The small divisor runs across the strand and the large one along it, which stretches the
    // noise into lines. The added constants 20, 50 and 70 move the lookups to other parts of the
    // same noise, so that locks and strands do not repeat one another.
    float strands = (1 - k) * RasterFbm(h.noise, across / (2.2f * h.u), d / (22.0f * h.u), fr) +
                    k * RasterFbm(h.noise, x / (2.2f * h.u) + 50.0f, y / (30.0f * h.u), fr);
    float locks = (1 - k) * RasterFbm(h.noise, across / (10.0f * h.u) + 20.0f, d / (40.0f * h.u), fr) +
                  k * RasterFbm(h.noise, x / (10.0f * h.u) + 70.0f, y / (60.0f * h.u), fr);
    shade = 0.92f + 0.32f * strands + 0.45f * locks;
  }
  RasterColour c = h.colour;
  return RasterClampColour({c.r * shade, c.g * shade, c.b * shade, 1});
}

RasterMask Ellipse(const RasterCanvas& c, float cx, float cy, float rx, float ry, float angle = 0) {
  return PortraitMask(c, RasterPathEllipse(cx, cy, rx, ry, angle));
}

// Turns head units into canvas positions and fills the closed smooth curve through them. In head
// units x counts head radii from the middle of the face and y counts face heights down from the
// crown, so a negative y lies above the head.
RasterMask Spline(const RasterCanvas& c, const PortraitFrame& f, const std::vector<RasterPoint>& head_points) {
  std::vector<RasterPoint> pts;
  for (const RasterPoint& q : head_points) pts.push_back(PortraitAt(f, q.x, q.y));
  return PortraitMask(c, RasterPathSpline(pts, true));
}

RasterMask Rect(const RasterCanvas& c, float x0, float y0, float x1, float y1) {
  return PortraitMask(c, RasterPathPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}));
}

// The skull's cap of hair, vol head radii of volume over the crown.
RasterMask Cap(const RasterCanvas& c, const PortraitFrame& f, float width, float vol) {
  float cy = f.top + f.hh * 0.4f;
  return Ellipse(c, f.cx, cy - vol * f.r * 0.5f, f.r * width, f.hh * 0.4f + vol * f.r * 0.5f);
}

// The face left free by the hair: below the hairline, the given points
// across the forehead (head units, left to right), sides at side x.
RasterMask FaceWindow(const RasterCanvas& c, const PortraitFrame& f, const std::vector<RasterPoint>& line,
                      float side, float side_bottom) {
  std::vector<RasterPoint> pts = {{-side, side_bottom}, {-side * 1.05f, 1.4f}, {side * 1.05f, 1.4f},
                                  {side, side_bottom}};
  for (auto it = line.rbegin(); it != line.rend(); ++it) pts.push_back(*it);
  return Spline(c, f, pts);
}

// The usual hairline: a little higher at the temples, a parting at x.
std::vector<RasterPoint> Hairline(float y, float parting) {
  return {{-0.93f, y + 0.17f}, {-0.8f, y + 0.07f}, {-0.45f, y + 0.005f}, {parting, y + 0.015f},
          {0.45f, y},          {0.8f, y + 0.07f},  {0.93f, y + 0.17f}};
}

// Bumps along the upper outline of a shape: circles of radius b on an ellipse.
RasterMask Bumpy(const RasterCanvas& c, float cx, float cy, float rx, float ry, float b, float from, float to,
                 int n) {
  RasterMask m = Ellipse(c, cx, cy, rx, ry);
  for (int i = 0; i <= n; i++) {
    float a = from + (to - from) * i / n;
    m = RasterMaskUnion(m, PortraitMask(c, RasterPathCircle(cx + std::cos(a) * rx, cy + std::sin(a) * ry,
                                                             b * (0.85f + 0.3f * ((i * 7) % 5) / 4.0f))));
  }
  return m;
}

// The masks for one hairstyle with the strand direction they share. A style that needs no hair in
// one of the layers leaves that mask unset, and the painters skip a mask without width.
struct HairShapes {
  RasterMask front, behind;
  PortraitHairFlow flow;
};

// Builds the shapes without painting. Both hair painters call it and take one mask each, so the
// result must depend on nothing but the portrait and the frame, or the front and back hair would
// no longer fit together. Most styles build an outer shape, trim it at the sides and then cut the
// face out of it.
HairShapes ShapesFor(const RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  HairShapes s;
  const float hl = 0.2f;  // the hairline, in face heights from the crown
  s.flow = {PortraitAt(f, -0.25f, 0.02f), f.size * 2, false};
  // Short styles use this one height both to cut off the outer hair and to end the sides of the
  // face window, so the two cuts meet at the bottom of the sideburns.
  const float sideburn = 0.52f;
  switch (p.hair) {
    case PortraitHair::kNone:
      break;
    case PortraitHair::kBald: {
      // A thin fringe hugging the head's sides over the ears, feathered.
      RasterMask head = PortraitMask(c, PortraitFaceOutline(p, f));
      // Growing and shrinking the head leaves a ring that straddles its outline, 0.13 head radii
      // wide: 0.09 outside and 0.04 inside.
      RasterMask band = RasterMaskSubtract(RasterMaskGrow(head, f.r * 0.09f), RasterMaskGrow(head, -f.r * 0.04f));
      RasterMask sides = RasterMaskUnion(Ellipse(c, f.cx - f.r, f.eye_y - f.hh * 0.04f, f.r * 0.3f, f.hh * 0.13f),
                                         Ellipse(c, f.cx + f.r, f.eye_y - f.hh * 0.04f, f.r * 0.3f, f.hh * 0.13f));
      // The side ellipses are blurred before the intersection so that the fringe fades out at its
      // upper and lower ends; the second blur softens the ring's own edges.
      s.front = RasterMaskBlur(RasterMaskIntersect(band, RasterMaskBlur(sides, 3 * f.u)), 0.8f * f.u);
      s.flow = {PortraitAt(f, 0, 0.3f), f.size * 2, false, true};
      break;
    }
    case PortraitHair::kBuzz:
      s.front = RasterMaskSubtract(RasterMaskIntersect(Cap(c, f, 1.02f, 0.02f),
                                                       Rect(c, 0, 0, f.size, f.top + f.hh * sideburn)),
                                   FaceWindow(c, f, Hairline(hl + 0.01f, 0.0f), 0.92f, sideburn));
      break;
    case PortraitHair::kShort:
    case PortraitHair::kCurly:
    case PortraitHair::kMessy:
    case PortraitHair::kQuiff:
    case PortraitHair::kSlick:
    case PortraitHair::kPixie: {
      float vol = p.hair == PortraitHair::kCurly ? 0.2f : (p.hair == PortraitHair::kSlick ? 0.08f : 0.14f);
      RasterMask outer = Cap(c, f, p.hair == PortraitHair::kSlick ? 1.05f : 1.08f, vol);
      if (p.hair == PortraitHair::kCurly)
        outer = RasterMaskUnion(outer, Bumpy(c, f.cx, f.top + f.hh * 0.36f, f.r * 1.06f, f.hh * 0.4f, f.r * 0.2f,
                                             -kPi * 1.02f, 0.02f, 14));
      if (p.hair == PortraitHair::kQuiff)
        outer = RasterMaskUnion(outer, Ellipse(c, f.cx - f.r * 0.15f, f.top + f.hh * 0.08f, f.r * 0.8f,
                                               f.hh * 0.12f, -0.12f));
      if (p.hair == PortraitHair::kMessy) {
        // Tufts swept the same way round the crown.
        for (int i = 0; i < 8; i++) {
          // The angles run from -0.1 pi to -0.9 pi, over the crown from right to left. Each tip is
          // turned a further 0.55 radians from its root's direction, which makes the tufts lean
          // one way instead of standing out like spikes on a star.
          float a = -kPi * (0.1f + 0.8f * i / 7.0f);
          float bx = f.cx + std::cos(a) * f.r * 0.92f, by = f.top + f.hh * 0.36f + std::sin(a) * f.hh * 0.4f;
          float len = f.r * (0.22f + 0.06f * (i % 3));
          float tx = bx + std::cos(a + 0.55f) * len, ty = by + std::sin(a + 0.55f) * len;
          RasterPath tuft;
          RasterPathMoveTo(tuft, bx - std::sin(a) * f.r * 0.2f, by + std::cos(a) * f.r * 0.2f);
          RasterPathQuadTo(tuft, bx + std::cos(a) * len * 0.9f, by + std::sin(a) * len * 0.9f, tx, ty);
          RasterPathQuadTo(tuft, bx + std::cos(a) * len * 0.3f, by + std::sin(a) * len * 0.3f,
                           bx + std::sin(a) * f.r * 0.2f, by - std::cos(a) * f.r * 0.2f);
          RasterPathClose(tuft);
          outer = RasterMaskUnion(outer, PortraitMask(c, tuft));
        }
      }
      // Trimming comes after the curls, quiff and tufts have been joined on, so they too stop at
      // the sideburns. The face window is cut after that, which keeps the additions off the face.
      outer = RasterMaskIntersect(outer, Rect(c, 0, 0, f.size, f.top + f.hh * sideburn));
      std::vector<RasterPoint> line = Hairline(hl, -0.3f);
      if (p.hair == PortraitHair::kSlick) line = Hairline(hl - 0.025f, 0.0f);
      // A slanting fringe: it starts high on the left at 0.17 and drops to 0.38 at the right
      // temple.
      if (p.hair == PortraitHair::kPixie)
        line = {{-0.93f, 0.3f}, {-0.75f, 0.2f}, {-0.45f, 0.17f}, {0.05f, 0.24f}, {0.5f, 0.3f}, {0.85f, 0.33f},
                {0.93f, 0.38f}};
      if (p.hair == PortraitHair::kMessy)
        line = {{-0.93f, 0.37f}, {-0.75f, 0.27f}, {-0.5f, 0.25f}, {-0.25f, 0.29f}, {0.05f, 0.24f}, {0.35f, 0.28f},
                {0.65f, 0.26f}, {0.93f, 0.37f}};
      s.front = RasterMaskSubtract(outer, FaceWindow(c, f, line, 0.92f, sideburn));
      // An origin on the forehead, below the hairline, makes the strands run up and back over the
      // head as if combed away from the face.
      if (p.hair == PortraitHair::kSlick) s.flow.origin = PortraitAt(f, 0, 0.35f);
      if (p.hair == PortraitHair::kCurly) s.flow.curls = true;
      if (p.hair == PortraitHair::kPixie) s.flow.origin = PortraitAt(f, -0.6f, 0.02f);
      break;
    }
    case PortraitHair::kAfro: {
      RasterMask outer = Bumpy(c, f.cx, f.top + f.hh * 0.3f, f.r * 1.4f, f.hh * 0.42f, f.r * 0.25f, -kPi * 1.1f,
                               kPi * 0.1f, 18);
      outer = RasterMaskIntersect(outer, Rect(c, 0, 0, f.size, f.top + f.hh * 0.58f));
      s.front = RasterMaskSubtract(outer, FaceWindow(c, f, Hairline(hl + 0.01f, 0.0f), 0.92f, 0.6f));
      s.flow.curls = true;
      break;
    }
    case PortraitHair::kBob:
    case PortraitHair::kLong:
    case PortraitHair::kWavy: {
      bool bob = p.hair == PortraitHair::kBob;
      // The outline is in head units, so the pixel heights of mouth and shoulders are converted by
      // taking off the crown and dividing by the face height. A bob ends just below the mouth; the
      // longer styles reach half a face height past the shoulders.
      float bottom = bob ? (f.mouth_y - f.top) / f.hh + 0.02f : (f.shoulder_y - f.top) / f.hh + 0.5f;
      float wide = bob ? 1.22f : 1.32f;
      std::vector<RasterPoint> outline = {{0.0f, -0.07f},          {0.75f, -0.02f},          {1.12f, 0.2f},
                                          {wide, 0.55f},            {wide + 0.05f, bottom - 0.05f},
                                          {wide - 0.12f, bottom},   {-wide + 0.12f, bottom},
                                          {-wide - 0.05f, bottom - 0.05f}, {-wide, 0.55f},
                                          {-1.12f, 0.2f},           {-0.75f, -0.02f}};
      // Shifts the outline's points below 0.4 in or out by up to 0.07, with the sign mirrored so
      // both sides wave alike. The point at 0.55, for example, moves from 1.32 to about 1.38 head
      // radii.
      if (p.hair == PortraitHair::kWavy) {
        for (RasterPoint& q : outline)
          if (q.y > 0.4f) q.x += (q.x > 0 ? 1 : -1) * 0.07f * std::sin(q.y * 15.0f);
      }
      RasterMask outer = Spline(c, f, outline);
      // The whole sheet goes behind the head, uncut. The front keeps just the fringe and side
      // curtains of the same outline, so the two layers line up at the outer edge and the back
      // shows through the opening beside the neck.
      s.behind = outer;
      float side = bob ? 0.8f : 0.74f;
      std::vector<RasterPoint> line =
          bob ? std::vector<RasterPoint>{{-0.85f, 0.36f}, {-0.5f, 0.31f}, {0.0f, 0.305f}, {0.5f, 0.31f},
                                         {0.85f, 0.36f}}
              : std::vector<RasterPoint>{{-0.82f, 0.42f}, {-0.62f, 0.22f}, {-0.3f, 0.13f}, {-0.18f, 0.12f},
                                         {0.2f, 0.16f},   {0.6f, 0.25f},   {0.82f, 0.42f}};
      RasterMask window = FaceWindow(c, f, line, side, bob ? 0.72f : 0.8f);
      // Below the chin the curtains part to show the neck and the clothes.
      RasterMask parted = Spline(c, f, {{-side, 0.75f}, {-side * 0.9f, 1.0f}, {-side * 0.95f, bottom + 0.2f},
                                        {side * 0.95f, bottom + 0.2f}, {side * 0.9f, 1.0f}, {side, 0.75f},
                                        {0.0f, 0.7f}});
      s.front = RasterMaskSubtract(RasterMaskSubtract(outer, window), parted);
      // The strands fan out from the parting on the crown and turn to fall straight at about eye
      // height, where the hair leaves the skull.
      s.flow = {PortraitAt(f, bob ? 0.0f : -0.2f, 0.06f), f.eye_y - f.hh * 0.05f, false};
      break;
    }
    case PortraitHair::kPonytail:
    case PortraitHair::kBun:
    case PortraitHair::kBraids: {
      RasterMask outer = RasterMaskIntersect(Cap(c, f, 1.05f, 0.07f), Rect(c, 0, 0, f.size, f.top + f.hh * 0.5f));
      float parting = p.hair == PortraitHair::kBraids ? 0.0f : -0.2f;
      s.front = RasterMaskSubtract(outer, FaceWindow(c, f, Hairline(hl - 0.01f, parting), 0.92f, 0.5f));
      s.flow.origin = PortraitAt(f, parting, 0.0f);
      if (p.hair == PortraitHair::kPonytail) {
        s.behind = Spline(c, f, {{0.55f, 0.12f}, {1.05f, 0.2f}, {1.3f, 0.55f}, {1.42f, 0.95f}, {1.3f, 1.25f},
                                 {1.05f, 1.05f}, {0.95f, 0.6f}, {0.7f, 0.35f}});
      }
      if (p.hair == PortraitHair::kBun) {
        // The bun reaches from 0.15 face heights above the crown to 0.11 below it. The overlap
        // leaves no gap once the head and the front hair cover its lower part.
        s.behind = Ellipse(c, f.cx + f.r * 0.05f, f.top - f.hh * 0.02f, f.r * 0.42f, f.hh * 0.13f);
      }
      break;
    }
  }
  return s;
}

RasterColour HairColourOf(const Portrait& p) { return RasterRgb(p.hair_colour); }

}  // namespace

// Shared by hair, beards and the beanie's pompom. Fills the mask with strands, then shades it as a
// rounded body and outlines it, in that order, since the shading has to lie over the texture and
// the outline over both. The same seed gives the same strands.
void PortraitPaintHairMass(RasterCanvas& c, const RasterMask& mask, const PortraitFrame& f, RasterColour colour,
                           const PortraitHairFlow& flow, uint32_t seed) {
  if (mask.w <= 0 || mask.h <= 0) return;
  // The fill reads this local through a pointer, so it has to stay in scope until the fill is
  // done.
  HairField field{RasterNoiseMake(seed), flow, colour, f.u};
  RasterFillMask(c, mask, RasterFunction(HairColour, &field));
  // Rounded by the light from the upper left, with a sheen along the crown.
  if (flow.soft) return;
  RasterLight light = PortraitLight(9 * f.u, 0.16f, 0.58f);
  light.shininess = 8;
  light.highlight = PortraitTone(colour, 1.5f);
  PortraitRound(c, mask, 14 * f.u, light);
  PortraitOutline(c, mask, PortraitTone(colour, 0.35f, 0.55f), 1.3f * f.u);
}

// Must run before the head is painted, with PortraitPaintHair after it, since both simply paint
// over what the canvas holds. The darker tone sets this layer back from the front hair.
void PortraitPaintHairBehind(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  HairShapes s = ShapesFor(c, p, f);
  if (s.behind.w <= 0) return;
  RasterColour colour = PortraitTone(HairColourOf(p), 0.8f);
  PortraitHairFlow flow = s.flow;
  // The comma joins both assignments into the one statement governed by the condition. They change
  // a local copy of the flow, giving the bun strands that spread from a point near its top instead
  // of from the parting.
  if (p.hair == PortraitHair::kBun) flow.curls = false, flow.origin = {f.cx, f.top - f.hh * 0.1f};
  PortraitPaintHairMass(c, s.behind, f, colour, flow, p.seed + 11);
  if (p.hair == PortraitHair::kPonytail) {
    RasterPoint tie = PortraitAt(f, 0.98f, 0.27f);
    // A second hat colour of 0 counts as not set and gives a red tie, so pure black cannot be
    // chosen here.
    RasterFillCircle(c, tie.x, tie.y, f.r * 0.12f, RasterRgb(p.hat_colour2 ? p.hat_colour2 : 0xc03040));
  }
}

void PortraitPaintHair(RasterCanvas& c, const Portrait& p, const PortraitFrame& f, const RasterMask& face) {
  HairShapes s = ShapesFor(c, p, f);
  if (s.front.w <= 0) return;
  // The hair's shadow on the forehead first.
  PortraitShadowOn(c, s.front, face, 1.5f * f.u, 3.5f * f.u, 3 * f.u, 0.5f);
  RasterColour colour = HairColourOf(p);
  if (p.hair == PortraitHair::kBuzz) {
    // Stubble of hair: the skin shows through.
    PortraitClipped(c, s.front, [&](RasterCanvas& layer) {
      PortraitPaintHairMass(layer, s.front, f, colour, {s.flow.origin, f.size * 2, true}, p.seed + 13);
      // Takes away 30 percent of the hair's opacity. This works on a separate layer because
      // erasing straight on the canvas would thin the skin under the hair as well.
      RasterFill(layer, RasterSolid({0, 0, 0, 0.3f}), RasterBlend::kErase);
    });
    return;
  }
  PortraitPaintHairMass(c, s.front, f, colour, s.flow, p.seed + 13);
}

// ---------------------------------------------------------------- beards

void PortraitPaintBeard(RasterCanvas& c, const Portrait& p, const PortraitFrame& f, const RasterMask& face) {
  // Builds a beard mask from the positions of nose, mouth and chin, then paints it either as dots
  // on tinted skin (stubble) or as a mass of hair. A beard colour of 0 means the hair colour is
  // used.
  if (p.beard == PortraitBeard::kNone) return;
  const RasterColour colour = RasterRgb(p.beard_colour ? p.beard_colour : p.hair_colour);
  // Mouth and nose heights in head units, ready for Spline, so the beard follows the features when
  // their spacing changes.
  const float my = (f.mouth_y - f.top) / f.hh, ny = (f.nose_y - f.top) / f.hh;
  RasterMask mouth = Ellipse(c, f.cx, f.mouth_y + f.hh * 0.012f, f.r * 0.36f, f.hh * 0.042f);
  RasterMask moustache = Spline(c, f, {{-0.42f, my + 0.035f}, {-0.3f, my - 0.04f}, {-0.12f, ny + 0.035f},
                                       {0.0f, ny + 0.045f}, {0.12f, ny + 0.035f}, {0.3f, my - 0.04f},
                                       {0.42f, my + 0.035f}, {0.3f, my - 0.005f}, {0.0f, my - 0.02f},
                                       {-0.3f, my - 0.005f}});
  PortraitHairFlow flow = {{f.cx, f.nose_y}, f.size * 2, false};
  RasterMask beard;
  switch (p.beard) {
    case PortraitBeard::kNone:
      return;
    case PortraitBeard::kMoustache:
      beard = moustache;
      break;
    case PortraitBeard::kGoatee:
      beard = RasterMaskUnion(moustache, Spline(c, f, {{-0.3f, my + 0.05f}, {0.0f, my + 0.04f}, {0.3f, my + 0.05f},
                                                        {0.25f, 0.97f}, {0.0f, 1.03f}, {-0.25f, 0.97f}}));
      beard = RasterMaskSubtract(beard, mouth);
      break;
    case PortraitBeard::kStubble:
    case PortraitBeard::kShort:
    case PortraitBeard::kFull: {
      bool full = p.beard == PortraitBeard::kFull;
      float drop = full ? 1.17f : 1.03f;
      RasterMask region = Spline(c, f, {{-0.98f, 0.48f}, {-0.9f, ny + 0.02f}, {-0.55f, ny + 0.08f},
                                        {-0.3f, my - 0.06f}, {0.0f, ny + 0.05f}, {0.3f, my - 0.06f},
                                        {0.55f, ny + 0.08f}, {0.9f, ny + 0.02f}, {0.98f, 0.48f},
                                        {full ? 1.0f : 0.93f, 0.78f}, {0.35f, drop - 0.03f}, {0.0f, drop},
                                        {-0.35f, drop - 0.03f}, {full ? -1.0f : -0.93f, 0.78f}});
      RasterMask grown = RasterMaskGrow(face, (full ? 5.0f : 1.5f) * f.u);
      // Stubble and short beards are held to the face plus a margin of 1.5 units. A full beard
      // keeps the whole region and can hang beyond the jaw, down to 1.17 face heights.
      beard = RasterMaskIntersect(region, full ? region : grown);
      if (full)
        beard = RasterMaskUnion(beard, Bumpy(c, f.cx, f.chin - f.hh * 0.02f, f.r * 0.72f, f.hh * 0.16f, f.r * 0.13f,
                                             0.15f, kPi - 0.15f, 9));
      // The mouth is cut out last, after the moustache has been joined on, so that neither part
      // covers the lips.
      beard = RasterMaskSubtract(RasterMaskUnion(beard, moustache), mouth);
      break;
    }
  }
  if (p.beard == PortraitBeard::kStubble) {
    RasterMask shadow = RasterMaskBlur(beard, 1.5f * f.u);
    RasterFillMask(c, shadow, RasterSolid(PortraitTone(colour, 0.7f)), RasterBlend::kMultiply, 0.3f);
    RasterRandom rnd = RasterRandomMake(p.seed * 13 + 1);
    // Throws 900 random points into the mask's bounding box and keeps those that land well inside
    // the mask. The number of dots thus follows the share of the box that is covered: about 450 if
    // it were half full. Rejected points still use up random numbers, so a changed shape does not
    // shift the later positions.
    for (int i = 0; i < 900; i++) {
      float x = beard.x + RasterRandomFloat(rnd) * beard.w, y = beard.y + RasterRandomFloat(rnd) * beard.h;
      float k = RasterMaskAt(beard, static_cast<int>(x), static_cast<int>(y));
      if (k > 0.5f) RasterFillCircle(c, x, y, 0.55f * f.u, PortraitTone(colour, 0.8f, 0.55f));
    }
    return;
  }
  PortraitShadowOn(c, beard, face, 1.0f * f.u, 2.0f * f.u, 2 * f.u, 0.35f);
  PortraitPaintHairMass(c, beard, f, colour, flow, p.seed + 17);
}

// ---------------------------------------------------------------- hats

namespace {

// Knitted or woven cloth: fine ribs across the colour.
struct KnitField {
  RasterNoise noise;
  RasterColour colour;
  float u;
  bool tweed;
};

// Knitting gets upright ribs from a sine across x, about 10 units from one rib to the next,
// roughened by noise. Tweed has no direction: fine specks of 1.2 units lie over fainter patches of
// 6.
RasterColour KnitColour(float x, float y, void* user) {
  const KnitField& k = *static_cast<const KnitField*>(user);
  float v;
  if (k.tweed) {
    v = 0.82f + 0.35f * RasterValueNoise(k.noise, x / (1.2f * k.u), y / (1.2f * k.u)) +
        0.12f * RasterValueNoise(k.noise, x / (6 * k.u), y / (6 * k.u));
  } else {
    v = 0.85f + 0.2f * std::sin(x / (1.6f * k.u)) + 0.06f * RasterValueNoise(k.noise, x / k.u, y / (3 * k.u));
  }
  RasterColour c = k.colour;
  return RasterClampColour({c.r * v, c.g * v, c.b * v, 1});
}

// Texture first, then rounding, then the outline, as for hair. The noise settings are a local read
// through a pointer while the mask is being filled.
void FillCloth(RasterCanvas& c, const RasterMask& m, RasterColour colour, const PortraitFrame& f, uint32_t seed,
               bool tweed) {
  KnitField k{RasterNoiseMake(seed), colour, f.u, tweed};
  RasterFillMask(c, m, RasterFunction(KnitColour, &k));
  PortraitRound(c, m, 8 * f.u, PortraitLight(8 * f.u, 0.12f, 0.55f, 0.55f));
  PortraitOutline(c, m, PortraitTone(colour, 0.35f, 0.75f), 1.4f * f.u);
}

// Smooth cloth with no noise in it, which is why it takes no seed, unlike FillCloth.
void FillFelt(RasterCanvas& c, const RasterMask& m, RasterColour colour, const PortraitFrame& f) {
  PortraitFillLit(c, m, colour, 0.2f);
  PortraitRound(c, m, 7 * f.u, PortraitLight(6 * f.u, 0.2f));
  PortraitOutline(c, m, PortraitTone(colour, 0.35f, 0.8f), 1.4f * f.u);
}

}  // namespace

// Builds a hat from overlapping pieces painted from back to front, so the order of the fills
// decides what hides what. The hair is not trimmed here; it stays visible wherever the hat does
// not cover it. Seeds differ from piece to piece so that neighbouring cloths do not share a
// pattern.
void PortraitPaintHat(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  if (p.hat == PortraitHat::kNone) return;
  const RasterColour main = RasterRgb(p.hat_colour), second = RasterRgb(p.hat_colour2);
  // The hat's shadow is meant for the face, so this mask is the face outline with a margin of 2
  // units, which leaves no light rim along the edge.
  RasterMask below = RasterMaskGrow(PortraitMask(c, PortraitFaceOutline(p, f)), 2 * f.u);
  switch (p.hat) {
    case PortraitHat::kNone:
      return;
    case PortraitHat::kCap: {
      RasterMask crown = Spline(c, f, {{-1.1f, 0.29f}, {-0.95f, 0.02f}, {0.0f, -0.1f}, {0.95f, 0.02f},
                                       {1.1f, 0.29f}, {0.0f, 0.25f}});
      PortraitShadowOn(c, crown, below, 0, 4 * f.u, 3 * f.u, 0.5f);
      FillFelt(c, crown, main, f);
      for (float x : {-0.45f, 0.45f}) {
        RasterPath seam;
        RasterPoint a = PortraitAt(f, x * 0.25f, -0.08f), b = PortraitAt(f, x * 1.7f, 0.27f);
        RasterPathMoveTo(seam, a.x, a.y);
        // The control point lies 70 percent of the way across but 30 percent of the way down, so
        // the seam bows outwards over the rounded crown.
        RasterPathQuadTo(seam, a.x + (b.x - a.x) * 0.7f, a.y + (b.y - a.y) * 0.3f, b.x, b.y);
        RasterStrokePath(c, seam, 1.2f * f.u, RasterSolid(PortraitTone(main, 0.6f)));
      }
      RasterPoint badge = PortraitAt(f, 0.0f, 0.12f);
      RasterFillCircle(c, badge.x, badge.y, f.r * 0.2f, second);
      RasterFillCircle(c, badge.x, badge.y, f.r * 0.11f, PortraitTone(main, 1.0f));
      RasterMask brim = Spline(c, f, {{-1.05f, 0.27f}, {0.0f, 0.21f}, {1.05f, 0.27f}, {0.9f, 0.35f},
                                      {0.0f, 0.4f}, {-0.9f, 0.35f}});
      // The brim casts its shadow after the crown and badge are finished and before the brim
      // itself is filled, so its own fill covers the part of the shadow beneath it.
      PortraitShadowOn(c, brim, below, 0, 6 * f.u, 4 * f.u, 0.6f);
      FillFelt(c, brim, PortraitTone(second, 0.85f), f);
      RasterPoint button = PortraitAt(f, 0.0f, -0.09f);
      RasterFillCircle(c, button.x, button.y, f.r * 0.07f, second);
      break;
    }
    case PortraitHat::kBeret: {
      RasterMask band = Spline(c, f, {{-1.0f, 0.22f}, {-0.7f, 0.06f}, {0.0f, 0.0f}, {0.7f, 0.06f}, {1.0f, 0.22f},
                                      {0.0f, 0.17f}});
      RasterMask top = Ellipse(c, f.cx + f.r * 0.18f, f.top + f.hh * 0.07f, f.r * 1.3f, f.hh * 0.13f, -0.1f);
      // Joined before painting, so band and top get one outline and one shading with no line where
      // they meet.
      RasterMask beret = RasterMaskUnion(band, top);
      PortraitShadowOn(c, beret, below, 1 * f.u, 4 * f.u, 3 * f.u, 0.55f);
      FillFelt(c, beret, main, f);
      RasterPoint tail = PortraitAt(f, 0.2f, -0.03f);
      RasterDrawLine(c, tail.x, tail.y, tail.x + 2 * f.u, tail.y - 6 * f.u, 2.2f * f.u, PortraitTone(main, 0.7f));
      break;
    }
    case PortraitHat::kBeanie: {
      RasterMask dome = Spline(c, f, {{-1.1f, 0.3f}, {-1.0f, 0.05f}, {-0.5f, -0.1f}, {0.0f, -0.14f}, {0.5f, -0.1f},
                                      {1.0f, 0.05f}, {1.1f, 0.3f}, {0.0f, 0.27f}});
      PortraitShadowOn(c, dome, below, 0, 4 * f.u, 3 * f.u, 0.5f);
      FillCloth(c, dome, main, f, p.seed + 21, false);
      RasterMask cuff = Spline(c, f, {{-1.12f, 0.32f}, {-1.08f, 0.17f}, {0.0f, 0.13f}, {1.08f, 0.17f},
                                      {1.12f, 0.32f}, {0.0f, 0.28f}});
      // The cuff overlaps the dome's lower edge and is painted after it, hiding the dome's outline
      // there.
      FillCloth(c, cuff, second, f, p.seed + 22, false);
      RasterPoint pom = PortraitAt(f, 0.05f, -0.17f);
      RasterMask ball = PortraitMask(c, RasterPathCircle(pom.x, pom.y, f.r * 0.28f));
      PortraitPaintHairMass(c, ball, f, second, {pom, f.size * 2, true}, p.seed + 23);
      break;
    }
    case PortraitHat::kFlatCap: {
      RasterMask cap = Spline(c, f, {{-1.1f, 0.28f}, {-1.05f, 0.08f}, {-0.4f, -0.06f}, {0.3f, -0.07f},
                                     {1.05f, 0.06f}, {1.15f, 0.27f}, {0.7f, 0.33f}, {0.0f, 0.36f}, {-0.7f, 0.33f}});
      PortraitShadowOn(c, cap, below, 0, 5 * f.u, 4 * f.u, 0.6f);
      FillCloth(c, cap, main, f, p.seed + 24, true);
      RasterPath seam;
      RasterPoint a = PortraitAt(f, -1.0f, 0.26f), m = PortraitAt(f, 0.0f, 0.2f), b = PortraitAt(f, 1.05f, 0.26f);
      RasterPathMoveTo(seam, a.x, a.y);
      // A quadratic curve passes halfway between its control point and the middle of its ends.
      // With the control at 0.16 and the ends at 0.26, the seam is highest at 0.21 face heights.
      RasterPathQuadTo(seam, m.x, m.y - f.hh * 0.04f, b.x, b.y);
      RasterStrokePath(c, seam, 1.3f * f.u, RasterSolid(PortraitTone(main, 0.6f, 0.8f)));
      break;
    }
    case PortraitHat::kBush:
    case PortraitHat::kAlpine: {
      bool bush = p.hat == PortraitHat::kBush;
      float brim_w = bush ? 1.85f : 1.35f;
      RasterMask brim = Spline(c, f, {{-brim_w, 0.2f}, {-brim_w * 0.7f, 0.13f}, {0.0f, 0.11f},
                                      {brim_w * 0.7f, 0.13f}, {brim_w, 0.2f}, {brim_w * 0.7f, 0.29f},
                                      {0.0f, 0.31f}, {-brim_w * 0.7f, 0.29f}});
      RasterMask crown = bush ? Spline(c, f, {{-0.9f, 0.22f}, {-0.85f, -0.05f}, {-0.5f, -0.2f}, {0.0f, -0.15f},
                                              {0.5f, -0.2f}, {0.85f, -0.05f}, {0.9f, 0.22f}})
                              : Spline(c, f, {{-0.88f, 0.2f}, {-0.7f, -0.08f}, {-0.35f, -0.22f}, {0.0f, -0.17f},
                                              {0.35f, -0.22f}, {0.7f, -0.08f}, {0.88f, 0.2f}});
      // Brim and crown are joined for the shadow alone. Two separate shadows would darken the face
      // twice where they overlap.
      RasterMask hat = RasterMaskUnion(brim, crown);
      PortraitShadowOn(c, hat, below, 0, 6 * f.u, 5 * f.u, 0.65f);
      FillFelt(c, crown, main, f);
      // Cutting a level strip out of the crown makes the band follow the crown's sides. The brim
      // is filled afterwards and covers the lower edges of both.
      RasterMask band = RasterMaskIntersect(crown, Rect(c, 0, f.top + f.hh * 0.07f, f.size, f.top + f.hh * 0.15f));
      FillFelt(c, band, second, f);
      FillFelt(c, brim, PortraitTone(main, 0.9f), f);
      if (!bush) {
        // A tuft at the band, as alpine hats wear it.
        RasterPoint base = PortraitAt(f, 0.62f, 0.08f);
        RasterRandom rnd = RasterRandomMake(p.seed + 25);
        for (int i = 0; i < 40; i++) {
          // Straight up is -pi / 2; the uneven range, 0.7 to the left and 0.5 to the right, tilts
          // the tuft slightly left. The dot drawn after the loop hides the point where the 40
          // strands meet.
          float a = -kPi * 0.5f + RasterRandomRange(rnd, -0.7f, 0.5f);
          float len = f.r * RasterRandomRange(rnd, 0.35f, 0.6f);
          RasterColour tuft = PortraitTone(0x6b5a48, RasterRandomRange(rnd, 0.7f, 1.5f), 0.8f);
          PortraitTaperedStroke(c, {base, {base.x + std::cos(a) * len * 0.5f + 2 * f.u, base.y + std::sin(a) * len * 0.5f},
                                    {base.x + std::cos(a) * len, base.y + std::sin(a) * len}},
                                1.6f * f.u, 0.3f * f.u, tuft);
        }
        RasterFillCircle(c, base.x, base.y, 2.5f * f.u, RasterRgb(0xc9c2b0));
      }
      break;
    }
    case PortraitHat::kHeadband: {
      // The lower edge arches up to 0.21 in the middle, so the band seems to wrap round the
      // forehead and leaves the brow free.
      RasterMask band = Spline(c, f, {{-1.07f, 0.3f}, {-0.9f, 0.15f}, {0.0f, 0.1f}, {0.9f, 0.15f}, {1.07f, 0.3f},
                                      {0.9f, 0.25f}, {0.0f, 0.21f}, {-0.9f, 0.25f}});
      PortraitShadowOn(c, band, below, 0, 3 * f.u, 2 * f.u, 0.45f);
      FillCloth(c, band, main, f, p.seed + 26, false);
      break;
    }
  }
}
