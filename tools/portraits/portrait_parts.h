// The pieces of the portrait painter (portrait.h): where the head sits, the
// shared painting helpers, and one painter per layer.
#pragma once

#include "tools/common/raster.h"
#include "tools/common/raster_effect.h"
#include "tools/common/raster_shape.h"
#include "tools/portraits/portrait.h"

#include <functional>

// Where everything sits on the canvas, in pixels.
struct PortraitFrame {
  float size;        // canvas side
  float u;           // pixels per unit of a 256-pixel canvas (stroke widths)
  float cx;          // the face's centre line
  float eye_y;       // the eye line
  float r;           // head radius: half the face's width at the cheeks
  float top, chin;   // y of the crown and of the chin
  float hh;          // chin - top
  float neck;        // half width of the neck
  float shoulder_y;  // where the shoulders start
  float nose_y, mouth_y;
};

PortraitFrame PortraitMeasure(const Portrait& p, int size);

// A point given in head radii across the centre line and in face heights
// down from the crown.
RasterPoint PortraitAt(const PortraitFrame& f, float x, float y);

// ---------------------------------------------------------------- helpers

// The colour scaled toward black (f < 1) or toward white (f > 1, 2 is white).
RasterColour PortraitTone(uint32_t rgb, float f, float alpha = 1.0f);
RasterColour PortraitTone(RasterColour c, float f, float alpha = 1.0f);
RasterMask PortraitMask(const RasterCanvas& c, const RasterPath& path);
// Fills the mask lit from the upper left: light at the top left of its bounds,
// shade at the lower right.
void PortraitFillLit(RasterCanvas& c, const RasterMask& mask, RasterColour base, float contrast = 0.18f);
// Light from the upper left for rounding a surface: the depth of its relief
// in pixels, its highlight's strength, its light when facing away and added
// when facing the light.
RasterLight PortraitLight(float depth, float specular, float ambient = 0.6f, float diffuse = 0.5f);
// Rounds the shape under the light over a band of width pixels inside its
// edge, touching only region (the shape itself when null).
void PortraitRound(RasterCanvas& c, const RasterMask& shape, float width, const RasterLight& light,
                   const RasterMask* region = nullptr);
// A soft dark line along the shape's outline.
void PortraitOutline(RasterCanvas& c, const RasterMask& mask, RasterColour colour, float width);
// A soft shadow of the shape, moved and blurred, painted only inside region.
void PortraitShadowOn(RasterCanvas& c, const RasterMask& shape, const RasterMask& region, float dx, float dy,
                      float blur, float strength);
// Paints into a fresh layer with paint, then draws the layer onto the canvas
// through the clip mask.
void PortraitClipped(RasterCanvas& c, const RasterMask& clip, const std::function<void(RasterCanvas&)>& paint);
// A stroke that tapers from width w0 at the first point to w1 at the last,
// along a smooth curve through the points.
void PortraitTaperedStroke(RasterCanvas& c, const std::vector<RasterPoint>& points, float w0, float w1,
                           RasterColour colour);

// ---------------------------------------------------------------- layers, back to front

void PortraitPaintBackdrop(RasterCanvas& c, const Portrait& p, const PortraitFrame& f);
// Long hair, ponytails and buns behind the head and shoulders.
void PortraitPaintHairBehind(RasterCanvas& c, const Portrait& p, const PortraitFrame& f);
// Neck and clothes.
void PortraitPaintBody(RasterCanvas& c, const Portrait& p, const PortraitFrame& f);
// Ears, the face with its features, lines and freckles. Returns the face's mask.
RasterMask PortraitPaintFace(RasterCanvas& c, const Portrait& p, const PortraitFrame& f);
void PortraitPaintBeard(RasterCanvas& c, const Portrait& p, const PortraitFrame& f, const RasterMask& face);
void PortraitPaintHair(RasterCanvas& c, const Portrait& p, const PortraitFrame& f, const RasterMask& face);
void PortraitPaintHat(RasterCanvas& c, const Portrait& p, const PortraitFrame& f);
void PortraitPaintGlasses(RasterCanvas& c, const Portrait& p, const PortraitFrame& f);
// Earrings, pearls, scarf, plaits over the shoulders.
void PortraitPaintExtras(RasterCanvas& c, const Portrait& p, const PortraitFrame& f);

// The face's outline (crown to chin).
RasterPath PortraitFaceOutline(const Portrait& p, const PortraitFrame& f);
// How hair lies: strands fanning out from a point (a parting, the nose for a
// beard), turning to fall straight below fall_y; or curls.
struct PortraitHairFlow {
  RasterPoint origin;
  float fall_y;  // below it strands hang straight (use the canvas size for never)
  bool curls;
  bool soft = false;  // feathered wisps: no rounding, no outline
};
// Hair in the colour over the mask, with its strands or curls, a sheen, a
// soft dark edge, and the shadow it casts on the region below it.
void PortraitPaintHairMass(RasterCanvas& c, const RasterMask& mask, const PortraitFrame& f, RasterColour colour,
                           const PortraitHairFlow& flow, uint32_t seed);
