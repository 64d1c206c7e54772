// Letter outlines: polygons with arcs, strokes 22 to 24 units wide.
#include "tools/models/model_letters.h"

namespace {

// Turns a letter into an outer contour plus holes: straight-edged letters list their corners
// through Poly, and the round ones add curves with ContourArc. Holes are wound the same way as the
// outer contour here, so the result has to pass through OutlineOriented before an inset, as
// OutlineTriangulate and OutlineExtrude do.
constexpr double kTop = 58, kBottom = -58;

Contour Poly(std::initializer_list<Vec2> points) { return Contour(points); }

}  // namespace

Outline LetterOutline(char letter, double* width) {
  Outline o;
  switch (letter) {
    case 'I':
      *width = 24;
      o.outer = Poly({{0, kBottom}, {24, kBottom}, {24, kTop}, {0, kTop}});
      break;
    case 'L':
      *width = 70;
      o.outer = Poly({{0, kBottom}, {70, kBottom}, {70, -36}, {24, -36}, {24, kTop}, {0, kTop}});
      break;
    case 'E':
      *width = 72;
      o.outer = Poly({{0, kBottom}, {72, kBottom}, {72, -36}, {24, -36}, {24, -11}, {62, -11}, {62, 11}, {24, 11},
                      {24, 36}, {72, 36}, {72, kTop}, {0, kTop}});
      break;
    case 'T':
      *width = 90;
      o.outer = Poly({{0, kTop}, {0, 36}, {34, 36}, {34, kBottom}, {56, kBottom}, {56, 36}, {90, 36}, {90, kTop}});
      break;
    case 'M':
      *width = 112;
      o.outer = Poly({{0, kBottom}, {22, kBottom}, {22, 22}, {46, -40}, {66, -40}, {90, 22}, {90, kBottom},
                      {112, kBottom}, {112, kTop}, {86, kTop}, {56, -10}, {26, kTop}, {0, kTop}});
      break;
    case 'U': {
      *width = 90;
      Contour& c = o.outer;
      c.push_back({0, kTop});
      c.push_back({0, -8});
      // The arc starts at (0, -8), the point just added, and ContourArc skips that repeat.
      ContourArc(&c, {45, -8}, 45, 50, 180, 360, 20);
      c.push_back({90, kTop});
      c.push_back({67, kTop});
      c.push_back({67, -8});
      // Run backwards from 360 to 180 degrees so that the contour returns along the inside; radii
      // 22 and 27 against 45 and 50 leave a stroke of 23.
      ContourArc(&c, {45, -8}, 22, 27, 360, 180, 14);
      c.push_back({23, kTop});
      break;
    }
    case 'R': {
      *width = 88;
      Contour& c = o.outer;
      c.push_back({0, kBottom});
      c.push_back({23, kBottom});
      c.push_back({23, -8});
      c.push_back({38, -8});
      c.push_back({62, kBottom});
      c.push_back({88, kBottom});
      // The leg meets the bowl, whose outer arc runs round to the top.
      ContourArc(&c, {52, 25}, 33, 33, -60, 90, 16);
      c.push_back({0, kTop});
      Contour hole;
      hole.push_back({23, 14});
      ContourArc(&hole, {50, 25}, 11, 11, -90, 90, 10);
      hole.push_back({23, 36});
      o.holes.push_back(hole);
      break;
    }
    case 'Q': {
      *width = 108;
      Contour& c = o.outer;
      // The ring with a tail that leaves it at the lower right.
      ContourArc(&c, {52, 0}, 52, 58, -90, -58, 5);
      Vec2 a = c.back();
      // The ring's point at -32 degrees, by its cosine and sine, where the second arc picks up
      // again.
      Vec2 b = {52 + 52 * 0.848, -58 * 0.530};
      Vec2 tail = {16, -14.5};
      c.push_back(a + tail);
      c.push_back(b + tail);
      // Ends at 270 degrees, the point where the first arc began at -90; ContourArc drops the
      // repeat and so closes the ring.
      ContourArc(&c, {52, 0}, 52, 58, -32, 270, 50);
      Contour hole;
      ContourArc(&hole, {52, 0}, 30, 36, 0, 360, 40);
      o.holes.push_back(hole);
      break;
    }
    default:
      *width = 0;
      break;
  }
  return o;
}
