// Seeded noise: SplitMix64 random numbers, a 256-entry lattice per seed, and
// the noise and pattern fields built on it. No state.
#include "tools/common/raster_noise.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A period of 0 or less means no wrapping. Negative cells wrap upward: -1 with period 4 becomes 3.
int Wrap(int i, int period) {
  if (period <= 0) return i;
  i %= period;
  return i < 0 ? i + period : i;
}

// Hashes a lattice cell to 0..255 by two lookups in the permutation. The masks also bring negative
// coordinates into range, and they make the lattice repeat every 256 cells even without a period.
int Cell(const RasterNoise& n, int x, int y) { return n.perm[(n.perm[x & 255] + y) & 255]; }

// Maps 0, 0.5 and 1 to themselves with zero first and second derivatives at both ends, so
// neighbouring cells join without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Perlin noise with its own period per axis.
float Perlin2(const RasterNoise& n, float x, float y, int px, int py) {
  // Rounds down, since a plain cast would go toward zero: x = -0.3 lies in cell -1 at tx = 0.7.
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  // Dot product of the corner's gradient with the offset from that corner. Only the cell index is
  // wrapped, never the offset, so repeats match exactly.
  auto corner = [&](int cx, int cy, float dx, float dy) {
    int g = Cell(n, Wrap(ix + cx, px), Wrap(iy + cy, py));
    return n.gradients[2 * g] * dx + n.gradients[2 * g + 1] * dy;
  };
  float u = Fade(tx), v = Fade(ty);
  float a = Lerp(corner(0, 0, tx, ty), corner(1, 0, tx - 1, ty), u);
  float b = Lerp(corner(0, 1, tx, ty - 1), corner(1, 1, tx - 1, ty - 1), u);
  // Unit gradients reach at most about 0.707 in 2D, and the factor stretches that to about 1.
  return Lerp(a, b, v) * 1.4142f;
}

// Octave sums: kind 0 plain, 1 absolute, 2 ridged. Periods are kept per axis.
float Fractal(const RasterNoise& n, float x, float y, const RasterFractal& f, int kind, int px, int py) {
  float sum = 0, norm = 0, amp = 1, freq = 1;
  // An octave tiles only if its period grows in step with its frequency, done here by shifting: 3,
  // 6, 12. Any other lacunarity drops the period for all octaves, the first included.
  bool keep_period = f.lacunarity == 2.0f;
  int octaves = std::clamp(f.octaves, 1, 16);
  for (int i = 0; i < octaves; i++) {
    int ox = keep_period && px > 0 ? px << i : 0, oy = keep_period && py > 0 ? py << i : 0;
    // The offsets keep the octaves apart at the origin; they keep any period.
    float v = Perlin2(n, x * freq + i * 17.31f, y * freq + i * 9.77f, ox, oy);
    if (kind == 1) v = std::fabs(v);
    // Zero crossings become crests of 1, and squaring narrows them: 0.5 falls to 0.25.
    if (kind == 2) {
      v = 1.0f - std::fabs(v);
      v *= v;
    }
    sum += v * amp;
    norm += amp;
    amp *= f.gain;
    freq *= f.lacunarity;
  }
  // Dividing by the summed amplitudes keeps the range independent of the octave count. A negative
  // gain can bring that sum to 0, which is caught here.
  return norm > 0 ? sum / norm : 0.0f;
}

float Fract(float v) { return v - std::floor(v); }

}  // namespace

RasterRandom RasterRandomMake(uint64_t seed) { return {seed}; }

uint32_t RasterRandomNext(RasterRandom& r) {
  // The state only ever steps by an odd constant, so it visits all 2^64 values before repeating;
  // the mixing below affects the output alone.
  uint64_t z = (r.state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
// rounding can't produce 1.
float RasterRandomFloat(RasterRandom& r) { return (RasterRandomNext(r) >> 8) * (1.0f / 16777216.0f); }

float RasterRandomRange(RasterRandom& r, float lo, float hi) { return lo + (hi - lo) * RasterRandomFloat(r); }

int RasterRandomInt(RasterRandom& r, int lo, int hi) {
  // Both ends count: lo = 1 and hi = 6 give a span of 6, and the remainders 0..5 become 1..6.
  uint32_t span = static_cast<uint32_t>(hi - lo) + 1;
  return lo + static_cast<int>(span == 0 ? RasterRandomNext(r) : RasterRandomNext(r) % span);
}

RasterNoise RasterNoiseMake(uint32_t seed) {
  RasterNoise n;
  RasterRandom r = RasterRandomMake(0x5eed0000ull ^ (static_cast<uint64_t>(seed) << 20) ^ seed);
  for (int i = 0; i < 256; i++) n.perm[i] = static_cast<uint8_t>(i);
  // A Fisher-Yates shuffle: entry i may swap with itself, and perm stays a permutation. The order
  // of draws here and in the next loop fixes every texture of a seed, so an added or moved draw
  // changes them all.
  for (int i = 255; i > 0; i--) std::swap(n.perm[i], n.perm[RasterRandomInt(r, 0, i)]);
  for (int i = 0; i < 256; i++) {
    // A random angle gives a gradient of unit length.
    float a = RasterRandomFloat(r) * kTwoPi;
    n.gradients[2 * i] = std::cos(a);
    n.gradients[2 * i + 1] = std::sin(a);
    n.values[i] = RasterRandomFloat(r) * 2.0f - 1.0f;
  }
  return n;
}

float RasterValueNoise(const RasterNoise& n, float x, float y, int period) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float u = Fade(x - fx), v = Fade(y - fy);
  // Blends stored values rather than gradients, so the result stays within the range of the four
  // corners.
  auto at = [&](int cx, int cy) { return n.values[Cell(n, Wrap(ix + cx, period), Wrap(iy + cy, period))]; };
  return Lerp(Lerp(at(0, 0), at(1, 0), u), Lerp(at(0, 1), at(1, 1), u), v);
}

float RasterPerlin(const RasterNoise& n, float x, float y, int period) { return Perlin2(n, x, y, period, period); }

// Any negative period_y copies the x period, while 0 turns wrapping off along y alone.
static int PeriodY(const RasterFractal& f) { return f.period_y < 0 ? f.period : f.period_y; }

float RasterFbm(const RasterNoise& n, float x, float y, const RasterFractal& f) {
  return Fractal(n, x, y, f, 0, f.period, PeriodY(f));
}

float RasterTurbulence(const RasterNoise& n, float x, float y, const RasterFractal& f) {
  return Fractal(n, x, y, f, 1, f.period, PeriodY(f));
}

float RasterRidged(const RasterNoise& n, float x, float y, const RasterFractal& f) {
  return Fractal(n, x, y, f, 2, f.period, PeriodY(f));
}

RasterCells RasterCellular(const RasterNoise& n, float x, float y, int period) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  // The starting distances exceed any that the 3 x 3 block can yield (below 2.9), so the first
  // cell visited replaces f1.
  RasterCells best{9.0f, 9.0f, 0.0f};
  for (int cy = -1; cy <= 1; cy++)
    for (int cx = -1; cx <= 1; cx++) {
      // The wrapped cell picks the point, but its distance is measured from the unwrapped
      // position, so opposite edges of a tile see the same points.
      int c = Cell(n, Wrap(ix + cx, period), Wrap(iy + cy, period));
      // Two different table entries give x and y. The added half keeps the point strictly inside
      // its cell.
      float jx = (n.perm[(c + 17) & 255] + 0.5f) / 256.0f;
      float jy = (n.perm[(c + 101) & 255] + 0.5f) / 256.0f;
      float dx = fx + cx + jx - x, dy = fy + cy + jy - y;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d < best.f1) {
        // The old nearest becomes the second nearest. Distances 0.8, 0.5, 0.6 in turn leave f1 =
        // 0.5 and f2 = 0.6.
        best.f2 = best.f1;
        best.f1 = d;
        best.id = c / 255.0f;
      } else if (d < best.f2) {
        best.f2 = d;
      }
    }
  return best;
}

void RasterDomainWarp(const RasterNoise& n, float& x, float& y, float amount, const RasterFractal& f) {
  // Both fields are sampled before x or y changes, at different offsets so that the two shifts
  // don't move together.
  float dx = RasterFbm(n, x + 5.2f, y + 1.3f, f);
  float dy = RasterFbm(n, x + 1.7f, y + 9.2f, f);
  x += amount * dx;
  y += amount * dy;
}

float RasterWood(const RasterNoise& n, float x, float y, float rings, float waver, float grain, int period) {
  // The rings waver slowly along the grain and a little faster across it; the
  // grain is noise stretched 16 times along x.
  RasterFractal slow{4, 2.0f, 0.5f, period};
  // Fractal wraps by its last two arguments and ignores the period inside the struct, so each one
  // must be scaled like its coordinate: y times 3 goes with period times 3.
  float wy = y + waver * Fractal(n, x, y * 3.0f, slow, 0, period, period * 3);
  // Runs from 0 to 1 across each ring. The darkness computed from it climbs to 1 at the end,
  // restarts at 0.6 and drops quickly, to about 0.13 by mid-ring.
  float ring = Fract(wy * rings);
  // Pale early wood rising into a dark band of late wood.
  float late = std::pow(ring, 3.0f) + 0.6f * std::pow(1.0f - ring, 16.0f);
  RasterFractal fine{3, 2.0f, 0.55f, period};
  float streak = Fractal(n, x * 2.0f, y * 32.0f, fine, 0, period * 2, period * 32);
  float pores = Fractal(n, x * 8.0f, y * 96.0f, fine, 1, period * 8, period * 96);
  // With grain 0 the rings alone stay between about 0.25 and 0.8, which leaves room for the
  // streaks before clamping.
  float v = 0.25f + 0.55f * late + grain * (streak + 0.6f * pores - 0.15f);
  return std::clamp(v, 0.0f, 1.0f);
}

float RasterMarble(const RasterNoise& n, float x, float y, float veins, float warp, int period) {
  // Main veins across the diagonal, fainter ones across the other, both bent
  // by smooth fBm with a little turbulence for their ragged edges.
  RasterFractal f{6, 2.0f, 0.5f, period};
  float bend = Fractal(n, x, y, f, 0, period, period) + 0.25f * Fractal(n, x * 4.0f, y * 4.0f, f, 1, period * 4, period * 4);
  float phase = (x + y) * veins * kTwoPi + warp * bend * kTwoPi;
  // A vein lies where the sine crosses zero, once per 2 pi of phase, which gives the requested
  // veins per unit. The power thins it: a sine of 0.1 already drops it to 0.39.
  float vein = std::pow(1.0f - std::fabs(std::sin(phase * 0.5f)), 9.0f);
  float bend2 = Fractal(n, x + 7.3f, y + 2.1f, f, 0, period, period);
  // Runs across the other diagonal at twice the frequency, with its own bend and a higher power,
  // for finer lines.
  float phase2 = (x - y) * veins * 2.0f * kTwoPi + warp * bend2 * kTwoPi;
  float vein2 = std::pow(1.0f - std::fabs(std::sin(phase2 * 0.5f)), 16.0f);
  float cloud = 0.5f + 0.5f * Fractal(n, x * 2.0f + 3.1f, y * 2.0f, f, 0, period * 2, period * 2);
  return std::clamp(0.7f * vein + 0.35f * vein2 + 0.35f * cloud - 0.1f, 0.0f, 1.0f);
}

float RasterStone(const RasterNoise& n, float x, float y, int period) {
  RasterFractal patches{5, 2.0f, 0.55f, period};
  float base = 0.5f + 0.6f * Fractal(n, x, y, patches, 0, period, period);
  RasterCells grains = RasterCellular(n, x * 24.0f, y * 24.0f, period * 24);
  // The cell id sorts the grains: roughly 18 per cent are dark, 10 per cent light and the others
  // plain.
  float speck = grains.id < 0.18f ? -0.25f : (grains.id > 0.9f ? 0.18f : 0.0f);
  float fine = 0.12f * Perlin2(n, x * 48.0f, y * 48.0f, period * 48, period * 48);
  // A speck is strongest at its cell's point and fades with distance from it.
  return std::clamp(base + speck * (1.0f - grains.f1) + fine, 0.0f, 1.0f);
}
