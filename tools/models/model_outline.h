// Flat outlines for the model generators: contours, inset contours, the
// triangles that fill an outline with holes, and outlines extruded into
// bevelled solids (letters, emblems, holder ends). No state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/models/model_mesh.h"

using Contour = std::vector<Vec2>;  // closed; the last point does not repeat the first

struct Outline {
  Contour outer;
  std::vector<Contour> holes;
};

double ContourArea(const Contour& c);  // positive when counter-clockwise
// The outer contour counter-clockwise and the holes clockwise.
Outline OutlineOriented(const Outline& o);
// Every point moved d into the material of an oriented contour (the mitre
// clamped at sharp corners).
Contour ContourInset(const Contour& c, double d);
// Appends the arc of centre c and radii (rx, ry) from a0 to a1 degrees.
void ContourArc(Contour* c, Vec2 centre, double rx, double ry, double a0, double a1, int steps);

// Triangles filling the outline: indices into *points, which receives every
// contour point (outer first, then each hole). Counter-clockwise in xy.
void OutlineTriangulate(const Outline& o, std::vector<Vec2>* points, std::vector<std::array<uint32_t, 3>>* tris);

// The outline as a solid from z_front to z_back (z_front < z_back), its edges
// bevelled at 45 degrees by bevel units on both faces (0: square edges). Side
// normals are smooth where the contour turns by less than crease degrees.
Mesh OutlineExtrude(const Outline& o, double z_front, double z_back, double bevel, double crease = 35);
