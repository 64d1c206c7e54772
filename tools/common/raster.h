// Raster painting for the asset generators: a float RGBA canvas, colours and
// gradients, paints (solid, linear and radial gradients, patterns, functions),
// coverage masks painted through a paint with a blend mode, compositing of one
// canvas onto another, resizing and cropping, colour adjustments, and the
// conversion to the bytes that tools/common/image_write.h encodes.
//
// The rest of the painting library sits beside this header:
//   raster_shape.h   paths (lines, Bezier curves, circles, ellipses, rounded
//                    rectangles, polygons) filled or stroked into masks with
//                    antialiasing, and affine transforms;
//   raster_noise.h   seeded value and gradient (Perlin) noise, fBm, turbulence,
//                    ridged noise, cellular noise, domain warp, wood, marble and
//                    stone fields, and a seeded random generator;
//   raster_effect.h  blur, mask growth, distance fields, bevels and embossing
//                    from a height map with simple lighting, drop shadows;
//   raster_text.h    text from a TrueType font (FreeType) as paths.
//
// Conventions, for every raster_* header:
// - Coordinates are in pixels, x to the right and y downward; pixel (x, y)
//   covers the square [x, x+1) x [y, y+1), its centre at (x + 0.5, y + 0.5).
// - RasterColour is straight (not premultiplied) R, G, B, A, nominally 0..1.
//   The canvas stores premultiplied values; additive painting may push them
//   past 1 until the conversion to bytes clamps them.
// - Everything outside the canvas is clipped: reads there give transparent
//   black, writes there are dropped.
// - Nothing holds state; the same calls give the same pixels on every run.
//
// A bevelled gold disc with its shadow on a wooden ground:
//   RasterNoise noise = RasterNoiseMake(7);
//   RasterCanvas c = RasterCanvasMake(256, 256);
//   RasterFill(c, RasterFunction(WoodColour, &noise));  // a colour function of (x, y)
//   RasterMask disc = RasterPathFillMask(RasterPathCircle(128, 128, 90), c.w, c.h);
//   RasterDropShadow(c, disc, 4, 6, 5, {0, 0, 0, 0.6f});
//   RasterFillMask(c, disc, RasterRadial(100, 100, 150, 150, {{0, RasterRgb(0xffe9a0)}, {1, RasterRgb(0x9a6a10)}}));
//   RasterShade(c, RasterBevelHeight(disc, 12), RasterLight{}, &disc);
//   RasterWriteTga(dir + "/Disc.tga", c, true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RasterColour {
  float r = 0, g = 0, b = 0, a = 0;
};

// A colour from 0xRRGGBB and an alpha.
RasterColour RasterRgb(uint32_t rgb, float a = 1.0f);
// A colour from hue (degrees, any value), saturation and value (0..1).
RasterColour RasterHsv(float hue, float saturation, float value, float a = 1.0f);
// Linear mix, t = 0 gives a, t = 1 gives b; colours mix weighted by alpha.
RasterColour RasterMix(RasterColour a, RasterColour b, float t);
// Rec. 709 luma of the colour's R, G, B (alpha ignored).
float RasterLuma(RasterColour c);
// Clamps each component to 0..1.
RasterColour RasterClampColour(RasterColour c);

// How a painted colour meets the canvas. kOver paints on top (source over);
// kAdd sums (light, glows); kMultiply darkens, kScreen lightens, kOverlay and
// kSoftLight add contrast and detail; these four use the separable blend
// formula, so that they only act where both are opaque. kErase removes the
// canvas by the painted alpha (destination out); kReplace writes the colour.
enum class RasterBlend { kOver, kAdd, kMultiply, kScreen, kOverlay, kSoftLight, kErase, kReplace };

// The canvas colour dst after painting src over it with the blend mode, src's
// alpha first scaled by coverage (0..1). The one compositing formula of the
// library, straight colours in and out.
RasterColour RasterComposite(RasterColour dst, RasterColour src, RasterBlend mode, float coverage = 1.0f);

// ---------------------------------------------------------------- canvas

struct RasterCanvas {
  int w = 0, h = 0;
  std::vector<float> px;  // premultiplied R, G, B, A per pixel, rows from the top
};

// A w x h canvas filled with one colour (transparent by default). Sides below 0 count as 0.
RasterCanvas RasterCanvasMake(int w, int h, RasterColour fill = {});
// The pixel's straight colour; transparent black outside the canvas.
RasterColour RasterGetPixel(const RasterCanvas& canvas, int x, int y);
// Writes the pixel as it is (no blending); ignored outside the canvas.
void RasterSetPixel(RasterCanvas& canvas, int x, int y, RasterColour c);
// Blends one colour into one pixel; ignored outside the canvas.
void RasterBlendPixel(RasterCanvas& canvas, int x, int y, RasterColour c, RasterBlend mode = RasterBlend::kOver,
                      float coverage = 1.0f);
// Bilinear sample at (x, y) in pixel coordinates (centres at +0.5): with wrap
// the canvas repeats, without it the edge pixels extend. Straight colour.
RasterColour RasterSample(const RasterCanvas& canvas, float x, float y, bool wrap = false);

// ---------------------------------------------------------------- gradients and paints

struct RasterGradientStop {
  float at;  // position 0..1
  RasterColour colour;
};
// Stops in increasing order of position; before the first and after the last
// the end colours hold.
using RasterGradient = std::vector<RasterGradientStop>;
RasterColour RasterGradientAt(const RasterGradient& gradient, float t);

enum class RasterPaintKind { kSolid, kLinear, kRadial, kPattern, kFunction };

// Colour by position, for filling masks. Build one with the functions below.
struct RasterPaint {
  RasterPaintKind kind = RasterPaintKind::kSolid;
  RasterColour colour;             // kSolid
  RasterGradient gradient;         // kLinear, kRadial
  float x0 = 0, y0 = 0;            // linear: where t = 0; radial: the centre; pattern: its origin
  float x1 = 0, y1 = 0;            // linear: where t = 1; radial: the radii in x and y
  float angle = 0;                 // radial: turn of the ellipse's axes, radians
  bool repeat = false;             // gradients: t repeats past 1 instead of holding
  const RasterCanvas* pattern = nullptr;  // kPattern: not owned, must outlive the paint
  float scale = 1;                 // kPattern: pattern pixels per canvas pixel
  RasterColour (*function)(float x, float y, void* user) = nullptr;  // kFunction, at pixel centres
  void* user = nullptr;
};

RasterPaint RasterSolid(RasterColour c);
// Colour along the line from (x0, y0) to (x1, y1), constant across it.
RasterPaint RasterLinear(float x0, float y0, float x1, float y1, RasterGradient gradient);
// Colour by distance from (cx, cy): t = 1 on the ellipse of radii rx, ry turned
// by angle (radians).
RasterPaint RasterRadial(float cx, float cy, float rx, float ry, RasterGradient gradient, float angle = 0);
// A canvas laid with its top-left at (x, y), scale pattern pixels per canvas
// pixel, repeated in both directions.
RasterPaint RasterPattern(const RasterCanvas* pattern, float x = 0, float y = 0, float scale = 1);
// Any colour function of the pixel centre.
RasterPaint RasterFunction(RasterColour (*function)(float x, float y, void* user), void* user);
// The paint's colour at a point.
RasterColour RasterPaintAt(const RasterPaint& paint, float x, float y);

// ---------------------------------------------------------------- masks

// A float per pixel over the rectangle x..x+w-1, y..y+h-1 of canvas pixels:
// coverage 0..1 for shapes and text, heights for bevels, field values for
// noise. Outside the rectangle the mask is 0. Shapes give masks clipped to
// their bounds and to the canvas, so that small shapes stay cheap.
struct RasterMask {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<float> v;  // rows from the top
};

RasterMask RasterMaskMake(int x, int y, int w, int h, float value = 0.0f);
// The value at a canvas pixel; 0 outside the rectangle.
float RasterMaskAt(const RasterMask& mask, int x, int y);
// A mask over the whole canvas from a function of the pixel centre.
RasterMask RasterMaskFromFunction(int w, int h, float (*function)(float x, float y, void* user), void* user);
// The canvas's alpha (or, with luma set, its luma times alpha) as a mask.
RasterMask RasterMaskFromCanvas(const RasterCanvas& canvas, bool luma = false);
// Union (maximum), intersection (product) and difference (a times 1 - b),
// over the union of both rectangles.
RasterMask RasterMaskUnion(const RasterMask& a, const RasterMask& b);
RasterMask RasterMaskIntersect(const RasterMask& a, const RasterMask& b);
RasterMask RasterMaskSubtract(const RasterMask& a, const RasterMask& b);
// Every value v becomes 1 - v over the given canvas size.
RasterMask RasterMaskInvert(const RasterMask& mask, int canvas_w, int canvas_h);
// Multiplies every value by f and then clamps to 0..1.
void RasterMaskScale(RasterMask& mask, float f);

// Paints the paint through the mask: each pixel gets the paint's colour at its
// centre, blended with coverage = mask value x opacity (clamped to 0..1).
void RasterFillMask(RasterCanvas& canvas, const RasterMask& mask, const RasterPaint& paint,
                    RasterBlend mode = RasterBlend::kOver, float opacity = 1.0f);
// Paints the paint over the whole canvas.
void RasterFill(RasterCanvas& canvas, const RasterPaint& paint, RasterBlend mode = RasterBlend::kOver,
                float opacity = 1.0f);

// ---------------------------------------------------------------- canvas operations

// Paints src onto dst with its top-left at (x, y), its alpha times opacity.
void RasterDrawCanvas(RasterCanvas& dst, const RasterCanvas& src, int x, int y, float opacity = 1.0f,
                      RasterBlend mode = RasterBlend::kOver);
// The rectangle x, y, w, h of the canvas (transparent where it lies outside).
RasterCanvas RasterCrop(const RasterCanvas& canvas, int x, int y, int w, int h);
// A resized copy: each side shrinks by averaging the pixels under each target
// pixel and grows by bilinear interpolation. Smooth at any ratio.
RasterCanvas RasterResize(const RasterCanvas& canvas, int w, int h);
// Multiplies every pixel by the mask value (0 outside the mask): cuts a layer
// to a shape before it is drawn onto another.
void RasterApplyMask(RasterCanvas& canvas, const RasterMask& mask);

// ---------------------------------------------------------------- colour adjustments

struct RasterAdjustment {
  float brightness = 0;  // added to R, G, B
  float contrast = 1;    // around mid grey 0.5
  float saturation = 1;  // 0 grey, 1 as it is, above 1 more vivid
  float gamma = 1;       // each component c becomes c^(1/gamma)
  float hue = 0;         // turn of the hue in degrees
};
// Applies the adjustment to every pixel's straight colour, in the order the
// fields stand; alpha is kept.
void RasterAdjust(RasterCanvas& canvas, const RasterAdjustment& adjustment);
// Replaces every pixel's colour by the gradient's colour at its luma (a
// gradient map), mixed in by amount (0..1); alpha is multiplied by the
// gradient colour's alpha.
void RasterColourise(RasterCanvas& canvas, const RasterGradient& map, float amount = 1.0f);
// Multiplies every pixel's colour by the factor of its position in the canvas
// (a vignette, a light fall-off) from the function, 0..any.
void RasterMultiplyBy(RasterCanvas& canvas, float (*function)(float x, float y, void* user), void* user);

// ---------------------------------------------------------------- conversion

// Bytes for the picture writers, rows from the top: channels 3 gives R, G, B
// composited over the opaque background colour, channels 4 gives R, G, B, A
// with straight alpha. With dither, a fixed pattern of less than one step is
// added before rounding, so that smooth gradients show no bands.
std::vector<uint8_t> RasterToBytes(const RasterCanvas& canvas, int channels, RasterColour background = {0, 0, 0, 1},
                                   bool dither = true);
// A canvas from such bytes (channels 3 or 4, rows from the top).
RasterCanvas RasterFromBytes(int w, int h, int channels, const uint8_t* bytes);
// R, G, B, A bytes, rows from the top, whose colour is premultiplied by its
// alpha (the colour over black, beside the alpha): the form of textures that
// are drawn opaque (transparent parts show black) or blended with (one, one
// minus source alpha).
std::vector<uint8_t> RasterToBytesPremultiplied(const RasterCanvas& canvas, bool dither = true);

// Files through tools/common/image_write.h (written under a temporary name,
// then renamed). BMP is 24 bits over black; TGA is 32 bits with alpha or 24
// bits over black, uncompressed, rows from the bottom; JPEG is baseline RGB.
// Each returns false when the file could not be written.
bool RasterWriteBmp(const std::string& path, const RasterCanvas& canvas);
bool RasterWriteTga(const std::string& path, const RasterCanvas& canvas, bool alpha);
bool RasterWriteJpeg(const std::string& path, const RasterCanvas& canvas, int quality = 92);
