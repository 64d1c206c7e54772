// Effects for the raster canvas (raster.h): box and Gaussian blur of canvases
// and masks, growing and shrinking masks, distance fields, bevel heights, the
// lighting of a height map (bevel, emboss, relief), and drop shadows and glows.
#pragma once

#include "tools/common/raster.h"

// Blur of a canvas. Box: a square of side 2 radius + 1 pixels; Gaussian:
// standard deviation sigma in pixels (three box passes, within a few per cent
// of the true kernel). With wrap the canvas is taken to repeat (seamless
// textures stay seamless); otherwise the edge pixels extend beyond it.
void RasterBoxBlur(RasterCanvas& canvas, int radius, bool wrap = false);
void RasterGaussianBlur(RasterCanvas& canvas, float sigma, bool wrap = false);
// Gaussian blur of a mask, grown by 3 sigma on every side first so that
// nothing is cut off (0 beyond the mask's rectangle).
RasterMask RasterMaskBlur(const RasterMask& mask, float sigma);

// The mask grown (dilate, positive radius) or shrunk (erode, negative radius)
// by radius pixels: each value becomes the largest (smallest) within a disc.
RasterMask RasterMaskGrow(const RasterMask& mask, float radius);

// For each pixel of the mask's rectangle, the distance in pixels to the nearest
// pixel outside the shape (value below one half), at most limit; pixels outside
// the shape get 0. Exact Euclidean distance between pixel centres.
RasterMask RasterMaskDistance(const RasterMask& mask, float limit);

// Profiles of a bevel seen in cross-section.
enum class RasterBevelProfile { kLinear, kRound, kCove };
// A height map 0..1 that rises from the shape's edge to 1 at width pixels
// inside it, shaped by the profile, times the shape's coverage (so that
// antialiased edges stay soft). The distances are smoothed by about a pixel,
// so that lighting shows no steps.
RasterMask RasterBevelHeight(const RasterMask& shape, float width, RasterBevelProfile profile = RasterBevelProfile::kRound);

// A light for height maps. dir points from the surface toward the light, in
// canvas axes (x right, y down, z out of the picture); (-1, -1, 1) lights from
// the top left. depth scales the heights (in pixels for a height of 1).
struct RasterLight {
  float dir_x = -1, dir_y = -1, dir_z = 1.2f;
  float depth = 6.0f;
  float ambient = 0.45f;    // light on a surface facing away
  float diffuse = 0.75f;    // added by a surface facing the light
  float specular = 0.35f;   // strength of the highlight
  float shininess = 24.0f;  // its tightness
  RasterColour highlight = {1, 1, 1, 1};
};
// Lights the canvas by the height map: each pixel's colour is multiplied by
// ambient + diffuse x (n . l) and the highlight added on top, where n is the
// map's surface normal; a flat map facing the viewer is left about unchanged.
// Only pixels inside region (when given) are touched, by its coverage.
void RasterShade(RasterCanvas& canvas, const RasterMask& height, const RasterLight& light,
                 const RasterMask* region = nullptr);
// The brightness change the height map gives under the light, as a grey canvas
// (0.5 for flat, lighter where lit, darker in shade) with alpha 1 where the map
// covers: for an emboss overlay painted with RasterBlend::kOverlay.
RasterCanvas RasterEmboss(const RasterMask& height, int canvas_w, int canvas_h, const RasterLight& light);

// Paints a shadow of the shape, offset by (dx, dy) and blurred by sigma, in the
// colour (its alpha the shadow's strength), over what the canvas holds: paint
// the shadow, then the shape. With dx = dy = 0 and a light colour it is a glow.
void RasterDropShadow(RasterCanvas& canvas, const RasterMask& shape, float dx, float dy, float sigma,
                      RasterColour colour, RasterBlend mode = RasterBlend::kOver);
