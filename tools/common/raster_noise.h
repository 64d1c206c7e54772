// Seeded noise for procedural textures: a random generator, value noise and
// gradient (Perlin) noise in 2D, their fractal sums (fBm, turbulence, ridged),
// cellular (Worley) noise, domain warping, and ready fields for wood, marble
// and stone. Every function is a pure function of its seed and arguments: the
// same seed gives the same texture on every machine and run (no library
// random generators or distributions are used).
//
// Noise coordinates are in lattice cells: one unit is one feature. With a
// period p > 0 the noise repeats every p units in x and y, so that a texture
// painted over exactly p units tiles without a seam (fractal sums keep the
// period at every octave when the lacunarity is 2).
#pragma once

#include <array>
#include <cstdint>

// A small, fast, seeded generator (SplitMix64).
struct RasterRandom {
  uint64_t state = 0;
};
RasterRandom RasterRandomMake(uint64_t seed);
uint32_t RasterRandomNext(RasterRandom& r);
// Uniform in [0, 1).
float RasterRandomFloat(RasterRandom& r);
// Uniform in [lo, hi).
float RasterRandomRange(RasterRandom& r, float lo, float hi);
// Uniform integer in [lo, hi] (hi >= lo).
int RasterRandomInt(RasterRandom& r, int lo, int hi);

// The lattice of one seed: a permutation of 0..255 and 256 unit gradients.
struct RasterNoise {
  std::array<uint8_t, 256> perm{};
  std::array<float, 512> gradients{};  // x, y of each gradient
  std::array<float, 256> values{};     // -1..1, for value noise
};
RasterNoise RasterNoiseMake(uint32_t seed);

// Smooth value noise, -1..1.
float RasterValueNoise(const RasterNoise& n, float x, float y, int period = 0);
// Gradient noise, about -1..1 (0 at lattice points).
float RasterPerlin(const RasterNoise& n, float x, float y, int period = 0);

struct RasterFractal {
  int octaves = 5;
  float lacunarity = 2.0f;  // frequency step per octave
  float gain = 0.5f;        // amplitude step per octave
  int period = 0;           // of the first octave; 0 for none
  int period_y = -1;        // along y, when it differs (-1: the same as period)
};
// Sum of Perlin octaves divided by the sum of amplitudes: about -1..1, mostly -0.5..0.5.
float RasterFbm(const RasterNoise& n, float x, float y, const RasterFractal& f = {});
// Sum of absolute Perlin octaves, normalised: 0..1, mostly 0..0.5 (billowy, for
// clouds, smoke and fire).
float RasterTurbulence(const RasterNoise& n, float x, float y, const RasterFractal& f = {});
// Ridged noise, 0..1: sharp crests along the zero lines of each octave
// (mountain ridges, cracks, veins).
float RasterRidged(const RasterNoise& n, float x, float y, const RasterFractal& f = {});

// Cellular noise: the distances from (x, y) to the nearest and second nearest
// of one random point per lattice cell (0 to about 1.5), and an id 0..1 of the
// nearest point's cell (to colour each cell on its own).
struct RasterCells {
  float f1, f2, id;
};
RasterCells RasterCellular(const RasterNoise& n, float x, float y, int period = 0);

// Moves (x, y) by amount times two fBm fields: the building block of marble,
// smoke and flowing patterns.
void RasterDomainWarp(const RasterNoise& n, float& x, float& y, float amount, const RasterFractal& f = {});

// Ready fields, 0..1, at (x, y) in lattice units.
// Wood: the rings of a plank whose grain runs along x (higher values are the
// darker late wood); rings per unit across the grain, how far (units) the
// rings waver, and the strength of the fine grain. With a period the field
// tiles when rings x period is a whole number.
float RasterWood(const RasterNoise& n, float x, float y, float rings = 6.0f, float waver = 0.12f,
                 float grain = 0.35f, int period = 0);
// Marble: thin veins (toward 1) over a cloudy ground; veins per unit and how
// far turbulence bends them. Tiles with a period when veins x period is a
// whole number.
float RasterMarble(const RasterNoise& n, float x, float y, float veins = 2.0f, float warp = 2.5f, int period = 0);
// Stone: speckled grains and soft patches of granite or sandstone.
float RasterStone(const RasterNoise& n, float x, float y, int period = 0);
