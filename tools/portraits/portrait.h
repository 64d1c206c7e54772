// A painted head-and-shoulders portrait from a handful of choices: the
// background, the clothes, the face's shape, skin and age, the eyes, nose and
// mouth, the hair, beard, hat and glasses. The painter builds the picture in
// layers, back to front, each lit from the upper left with soft shadows and
// a fine grain, in the manner of an illustrated game avatar.
//
// Sizes are given in head radii (r: half the face's width at the cheeks) or
// as fractions of the face's height, so that one description paints at any
// canvas size.
#pragma once

#include "tools/common/raster.h"

#include <cstdint>

enum class PortraitBackdrop {
  kGlow,       // a soft light behind the head
  kBokeh,      // out-of-focus discs of light
  kStripes,    // broad diagonal bands
  kRings,      // rings spreading from behind the head
  kHills,      // rolling hills under a sky
  kMountains,  // snowy peaks under a sky
  kSea,        // a sea horizon under a sky
  kDiscs,      // a pattern of game pieces
};

enum class PortraitClothes {
  kTShirt,      // round neck
  kShirt,       // open collar
  kSuit,        // jacket, shirt and tie
  kBlazer,      // school blazer, shirt and striped tie
  kSweater,     // crew neck with a ribbed band
  kNordic,      // crew neck with a knitted pattern band
  kTurtleneck,
  kHoodie,
  kCardigan,    // over a blouse
  kStriped,     // horizontal stripes
  kPlaid,       // checked shirt with a collar
  kTracht,      // loden jacket with lapels over a shirt
  kSailor,      // sailor collar with a bow
  kVest,        // waistcoat over a shirt
};

enum class PortraitHair {
  kNone,
  kBald,        // a ring of hair round the back and sides
  kBuzz,        // very short all over
  kShort,       // short with a side parting
  kQuiff,       // short sides, volume on top
  kSlick,       // combed straight back
  kCurly,       // short tight curls
  kAfro,        // a round cloud of curls
  kMessy,       // tousled spikes
  kBob,         // chin length with a fringe
  kLong,        // past the shoulders, parted
  kWavy,        // long waves
  kPonytail,
  kBun,         // drawn up into a bun
  kBraids,      // two plaits over the shoulders
  kPixie,       // a short, swept fringe
};

enum class PortraitBeard { kNone, kStubble, kMoustache, kGoatee, kShort, kFull };
enum class PortraitHat { kNone, kCap, kBeret, kBeanie, kFlatCap, kBush, kAlpine, kHeadband };
enum class PortraitGlasses { kNone, kRound, kSquare, kHalf };

struct Portrait {
  uint32_t seed = 0;
  // Behind the figure.
  PortraitBackdrop backdrop = {};
  uint32_t sky = 0, ground = 0, accent = 0;
  // The figure.
  float shoulders = 0;  // half width of the shoulders in head radii (about 1.5 for a child, 2.3 broad)
  PortraitClothes clothes = {};
  uint32_t cloth = 0, cloth2 = 0, cloth3 = 0;  // main cloth, shirt or lining, tie or pattern
  // The face.
  float head = 0;    // head radius as a fraction of the canvas width (about 0.19)
  float length = 0;  // face height over face width (about 1.3)
  float jaw = 0;     // jaw width in head radii (0.6 narrow to 0.9 square)
  float chin = 0;    // chin width in head radii
  uint32_t skin = 0;
  float age = 0;     // 0 a child, 0.3 grown, 1 old: lines, sagging, bags
  bool feminine = false; // lashes, fuller lips, finer brows
  uint32_t iris = 0;
  float eyes = 0;    // eye size, 1 usual
  float smile = 0;   // 0 straight to 1 broad
  bool teeth = false;
  float nose = 0;    // nose size, 1 usual
  float brows = 0;   // brow weight, 1 usual
  uint32_t lips = 0; // 0: from the skin
  bool freckles = false, blush = false;
  // Hair and what is worn on the head.
  PortraitHair hair = {};
  uint32_t hair_colour = 0;
  PortraitBeard beard = {};
  uint32_t beard_colour = 0;  // 0: the hair's
  PortraitHat hat = {};
  uint32_t hat_colour = 0, hat_colour2 = 0;
  PortraitGlasses glasses = {};
  uint32_t glasses_colour = 0;
  uint32_t earrings = 0;  // 0: none, else their colour
  bool pearls = false;
  uint32_t scarf = 0;     // 0: none, else its colour
};

// The portrait on a size x size canvas, opaque.
RasterCanvas PortraitPaint(const Portrait& p, int size);
