// Solids for the model generators: surfaces of revolution, a profile swept
// round a rectangle with mitred corners (board frames), tubes along a path.
// A profile is a list of runs; each run is one smooth curve of points, and two
// runs meet at a crease (their corners get separate normals). No state.
#pragma once

#include <vector>

#include "tools/models/model_mesh.h"

using ProfileRun = std::vector<Vec2>;
using Profile = std::vector<ProfileRun>;

// Drawing a profile with a pen: a stroke that leaves the pen at more than 20
// degrees to the way the last one arrived starts a new run (a crease).
void ProfileStart(Profile* p, Vec2 at);
Vec2 ProfilePen(const Profile& p);
void ProfileLineTo(Profile* p, Vec2 to, int steps = 1);
// The arc round centre from the pen through sweep degrees (counter-clockwise
// positive), in steps pieces (0: more for larger radii, at least 2).
void ProfileArc(Profile* p, Vec2 centre, double sweep, int steps = 0);
// The arc from the pen in to the axis (x 0) at height top, centred on the axis.
void ProfileDomeTo(Profile* p, double top, int steps);

// Turns the profile (x the radius, y the height) about the z axis in segments
// steps. Walk the profile from the lower axis outward, up and back in to the
// axis (so that the solid lies to the left); points on the axis close the
// surface.
Mesh ShapeLathe(const Profile& profile, int segments);

// A board frame: the profile (x the distance out from the inner rectangle's
// edge, y the height) swept round the rectangle of half extents (inner,
// inner) in the xz plane, y up. On the two sides facing x the channel from
// channel_start to channel_end narrows to x_channel wide, and everything
// beyond it moves in by the difference. Each side is cut into along pieces for
// the lighting. Texture coordinates run along each side and across the
// profile, one repeat per uv_repeat units, so that the grain follows the side
// as in a mitred frame; along a side the picture repeats, so it must tile that
// way.
struct FrameSweep {
  Profile profile;  // walked from the inner edge outward, the solid on the right
  double inner = 100;
  double channel_start = 0, channel_end = 0, x_channel = 0;
  int along = 6;
  double uv_repeat = 150;
  // When set, a floor at the first point's height fills the inner rectangle
  // and a bottom at the last point's height closes the underside; otherwise
  // the profile must end where it starts (a frame round an open middle).
  bool closed_floor = true;
};
Mesh ShapeFrame(const FrameSweep& spec);
// Where a profile point o out from the edge lies on the sides facing x.
double FrameXOffset(const FrameSweep& spec, double o);

// A tube of the given radius along the path (a list of points), sides
// segments round, both ends closed with flat caps.
Mesh ShapeTube(const std::vector<Vec3>& path, double radius, int sides);
