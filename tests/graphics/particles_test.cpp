// The particle system without drawing: creation and its refusals, emission
// rates and bursts, life and death, the emitter shapes, the colour, alpha and
// size rates, fading in, attraction, spins and spread entries.
#include "core/com_misc_utils.h"
#include "graphics/com_particles.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Runs the particle system without a window, on times chosen by hand, and reads the outcome
// straight from the particle array. A test fills parms_, hands it to Create, then ticks with an
// absolute time in seconds, passing 1 as the last argument to ask for the opening burst. That
// burst leaves the system's clock at 0, so the next tick covers the whole time since 0 and not
// just the gap after the burst. Random draws go through one shared generator, reseeded before each
// test so that results do not depend on which tests ran earlier.
std::mt19937 rng;
// The modulus folds the generator's 32 bits into 0..2147483647, so the cast to int cannot turn
// negative: a draw of 2147483648 becomes 0.
int Seeded() { return static_cast<int>(rng() % 2147483648u); }

// Gives each test a system set to emit and move, one particle per burst, and zeroes for the rest,
// which leaves ranges, spins, attraction and fading off until a test sets them.
class Particles : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    ComParticlesReset();
    rng.seed(7);
    ComMiscSetRandomGenerator(Seeded);
    parms_.update_mode = 2;
    parms_.first_burst = 1;
    parms_.per_emission = 1;
    parms_.life = 1.5f;
    parms_.speed = 1;
    parms_.shape_divisor = 1;
    parms_.colour_start[0] = parms_.colour_start[1] = parms_.colour_start[2] = 1;
    parms_.alpha_start = parms_.alpha_end = 1;
    parms_.size_start = parms_.size_end = 0.5f;
  }
  void TearDown() override {
    ComParticleSystemRelease(&ps_);
    // The generator is a process-wide setting, so the hook is taken out again before other tests
    // run.
    ComMiscSetRandomGenerator(nullptr);
  }
  // Passes 1 for replacing, so a test can change parms_ and call this again on a live system. A
  // failed assertion leaves just this helper, and the test goes on.
  void Create(int max) { ASSERT_EQ(ComParticleSystemCreate(max, &parms_, 1, &ps_), 1) << TestLogLines(); }
  int Live() const {
    int n = 0;
    // A free slot has age -1 and a fresh particle age 0, so the sign of the age tells them apart.
    // Live particles may sit in any slot, hence the scan of the full array.
    for (int i = 0; i < ps_.max_particles; i++) n += ps_.particles[i].age >= 0;
    return n;
  }
  _ComParticleSystemParms parms_ = {};
  _ComParticleSystem ps_ = {};
};

TEST_F(Particles, CreateRefusesBadArgumentsAndKeepsACreatedSystemUnlessReplacing) {
  EXPECT_EQ(ComParticleSystemCreate(10, nullptr, 0, &ps_), 0);
  EXPECT_EQ(ComParticleSystemCreate(10, &parms_, 0, nullptr), 0);
  EXPECT_TRUE(TestLogHas("( ComParticleSystemCreate )    No system or no parameters"));
  EXPECT_EQ(ComParticleSystemCreate(0, &parms_, 0, &ps_), 0);
  EXPECT_TRUE(TestLogHas("Bad num max particles [0]"));

  Create(10);
  EXPECT_EQ(ps_.max_particles, 10);
  EXPECT_EQ(Live(), 0) << "all free";
  // With replacing off, a second creation must fail and leave the ten slots as they were.
  EXPECT_EQ(ComParticleSystemCreate(20, &parms_, 0, &ps_), 0);
  EXPECT_TRUE(TestLogHas("System already created"));
  EXPECT_EQ(ps_.max_particles, 10);
  Create(20);
  EXPECT_EQ(ps_.max_particles, 20);

  ComParticleSystemRelease(&ps_);
  EXPECT_EQ(ps_.created, 0);
  EXPECT_EQ(ps_.particles, nullptr);
  // -1 marks an invalid system, which keeps it distinct from the 0 returned when a valid one has
  // no particle left.
  EXPECT_EQ(ComParticleSystemTickUpdate(&ps_, 1, 0), -1) << "a released system is invalid";
  EXPECT_EQ(ComParticleSystemTickUpdate(nullptr, 1, 0), -1);
}

TEST_F(Particles, OneParticlePerEmissionAtMostOncePerInterval) {
  // Lies between four ticks (0.04 s) and five (0.05 s), so rounding in the summed times cannot
  // shift an emission to a neighbouring tick.
  parms_.min_emit_interval = 0.045f;
  parms_.life = 100;
  Create(100);
  ASSERT_EQ(ComParticleSystemTickUpdate(&ps_, 0.1f, 1), 1);
  EXPECT_EQ(Live(), 1) << "the first burst";
  EXPECT_FLOAT_EQ(ps_.last_update_time, 0) << "a burst does not move the clock";
  // Ticks every 10 ms for a second: one emission every fifth tick.
  for (int i = 1; i <= 100; i++) ASSERT_EQ(ComParticleSystemTickUpdate(&ps_, 0.1f + 0.01f * i, 0), 1);
  EXPECT_EQ(Live(), 1 + 20);
}

TEST_F(Particles, EmissionsPerSecondAddUpWithTheirRemainder) {
  parms_.per_emission = 0;
  parms_.emissions_per_second = 25;
  parms_.life = 100;
  Create(200);
  ComParticleSystemTickUpdate(&ps_, 0.01f, 1);  // the burst, and a quarter particle left over
  // A 10 ms tick owes 25 * 0.01 = 0.25 of a particle. If fractions were dropped, no tick would
  // emit and the burst's particle would stay alone; carried over, they add about 25 in the second.
  for (int i = 2; i <= 100; i++) ComParticleSystemTickUpdate(&ps_, 0.01f * i, 0);
  EXPECT_NEAR(Live(), 26, 1) << "fractions of a particle carry over between ticks";
  // More than the system holds: capped at its size.
  parms_.emissions_per_second = 100000;
  Create(30);
  // Half a second at this rate asks for 50000 particles, far beyond the 30 slots.
  ComParticleSystemTickUpdate(&ps_, 0.5f, 1);
  EXPECT_EQ(Live(), 30);
}

TEST_F(Particles, ParticlesDieAtTheirLifeAndAnEmptyTickReturnsZero) {
  parms_.life = 0.2f;
  parms_.min_emit_interval = 10;  // no emission after the burst
  Create(5);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  // The age is 0.15 here, not 0.05, because it counts from time 0 where the burst left the clock.
  // That is still below the life of 0.2.
  EXPECT_EQ(ComParticleSystemTickUpdate(&ps_, 0.15f, 0), 1);
  EXPECT_EQ(ps_.live_count, 1);
  EXPECT_EQ(ComParticleSystemTickUpdate(&ps_, 0.25f, 0), 0) << "age 0.25 is past the life of 0.2";
  EXPECT_EQ(Live(), 0);
  EXPECT_FLOAT_EQ(ps_.particles[0].age, -1);

  // Life is kept in 0.001..10000, and 0.01 when not above 0.
  const float lives[][2] = {{0, 0.01f}, {-3, 0.01f}, {0.0001f, 0.001f}, {5e6f, 10000}, {2, 2}};
  // Pairs are the life given and the life kept. 0.0001 is above 0, so it is raised to the lower
  // limit of 0.001, while 0 and -3 take the substitute 0.01.
  for (const auto& l : lives) {
    parms_.life = l[0];
    Create(1);
    ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
    EXPECT_FLOAT_EQ(ps_.particles[0].life_time, l[1]) << l[0];
  }
}

TEST_F(Particles, MoveOnlyNeverEmitsAndEmitOnlyNeverMoves) {
  // Ranges list min and max for x, then y, then z. Equal ends fix the draw, so x gets exactly 1.
  parms_.speed_range = {1, 1, 0, 0, 0, 0};
  parms_.life = 100;
  parms_.update_mode = 1;
  Create(10);
  // The requested burst emits even in move-only mode; what the mode holds back is the emission
  // that the following tick would otherwise make.
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  ASSERT_EQ(Live(), 1);
  ComParticleSystemTickUpdate(&ps_, 0.6f, 0);
  EXPECT_EQ(Live(), 1);
  EXPECT_NEAR(ps_.particles[0].pos[0], 0.6f, 1e-5) << "moved by 1 per second since time 0";

  parms_.update_mode = 0;
  Create(10);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  ComParticleSystemTickUpdate(&ps_, 0.6f, 0);
  // The burst plus one regular emission. Neither position nor age advances in this mode.
  EXPECT_EQ(Live(), 2);
  EXPECT_FLOAT_EQ(ps_.particles[0].pos[0], 0) << "emit only";
  EXPECT_FLOAT_EQ(ps_.particles[0].age, 0);
}

TEST_F(Particles, ShapesPlaceNewParticlesAroundTheEmitter) {
  struct Case {
    int shape;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*fits)(const float* p);  // relative to the emitter; divisor 2, extent 1..3
  };
  // Static storage lets the lambdas below use these two helpers without capturing them. As
  // ordinary locals they would need a capture, and the lambdas would no longer convert to the
  // function pointer in Case.
  static auto in = [](float v, float lo, float hi) { return v >= lo - 1e-5f && v <= hi + 1e-5f; };
  static auto radius = [](const float* p) { return std::hypot(p[0], p[1]); };
  const Case cases[] = {
      {CPS_SHAPE_BOX, [](const float* p) { return in(p[0], 0.5f, 1.5f) && in(p[1], 0.5f, 1.5f) && in(p[2], 0.5f, 1.5f); }},
      {CPS_SHAPE_DISC, [](const float* p) { return radius(p) <= 1.0f + 1e-5f && p[2] == 0; }},
      {CPS_SHAPE_RING, [](const float* p) { return std::fabs(radius(p) - 1.0f) < 1e-4f && p[2] == 0; }},
      {CPS_SHAPE_SQUARE, [](const float* p) {
         // A point on the outline has one coordinate on an edge, 0.5 or 1.5, and the other
         // anywhere between. The square therefore runs from (0.5, 0.5) to (1.5, 1.5) and is not
         // centred on the emitter.
         bool x_side = (std::fabs(p[0] - 0.5f) < 1e-5f || std::fabs(p[0] - 1.5f) < 1e-5f) && in(p[1], 0.5f, 1.5f);
         bool y_side = (std::fabs(p[1] - 0.5f) < 1e-5f || std::fabs(p[1] - 1.5f) < 1e-5f) && in(p[0], 0.5f, 1.5f);
         return (x_side || y_side) && p[2] == 0;
       }},
      {CPS_SHAPE_LINE_X, [](const float* p) { return in(std::fabs(p[0]), 0.5f, 1.5f) && p[1] == 0 && p[2] == 0; }},
      {CPS_SHAPE_LINE_Y, [](const float* p) { return in(std::fabs(p[1]), 0.5f, 1.5f) && p[0] == 0 && p[2] == 0; }},
      {CPS_SHAPE_PLANE_XZ, [](const float* p) { return in(std::fabs(p[0]), 0.5f, 1.5f) && p[1] == 0 && in(std::fabs(p[2]), 0.5f, 1.5f); }},
      {CPS_SHAPE_PLANE_YZ, [](const float* p) { return p[0] == 0 && in(std::fabs(p[1]), 0.5f, 1.5f) && in(std::fabs(p[2]), 0.5f, 1.5f); }},
      {42, [](const float* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }},
  };
  // The box, line and plane checks use the extents over the divisor, 1/2 = 0.5 to 3/2 = 1.5. Disc
  // and ring use the difference of the extents instead: (3 - 1) / 2 = 1 is their radius.
  parms_.shape_divisor = 2;
  parms_.shape_min = 1;
  parms_.shape_max = 3;
  // An emitter away from the origin shows up any shape that ignores its position; the loop
  // subtracts it again before checking.
  parms_.emitter_pos[0] = 5;
  parms_.emitter_pos[1] = -2;
  parms_.emitter_pos[2] = 1;
  parms_.first_burst = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    parms_.shape = static_cast<uint8_t>(c.shape);
    Create(200);
    ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
    ASSERT_EQ(Live(), 200);
    bool negative_seen = false;
    for (int i = 0; i < 200; i++) {
      const float* q = ps_.particles[i].pos;
      const float p[3] = {q[0] - 5, q[1] + 2, q[2] - 1};
      ASSERT_TRUE(c.fits(p)) << i << ": " << p[0] << ", " << p[1] << ", " << p[2];
      negative_seen = negative_seen || p[0] < 0 || p[1] < 0;
    }
    // The checks on absolute values would also pass if every particle fell on one side, so these
    // shapes must show a negative coordinate too. For the YZ plane it has to come from y, as x is
    // 0 there.
    if (c.shape == CPS_SHAPE_RING || c.shape == CPS_SHAPE_LINE_X || c.shape == CPS_SHAPE_PLANE_YZ) {
      EXPECT_TRUE(negative_seen) << "both sides of the emitter";
    }
  }
}

TEST_F(Particles, TheIntroRingHasARadiusOfAboutTwo) {
  parms_.shape = CPS_SHAPE_RING;
  // The radius is (0.567961 + 0.88835) / 0.73801, about 1.9733, which is within the tolerance of
  // the value expected below. The negative minimum adds to it.
  parms_.shape_divisor = 0.73801f;
  parms_.shape_min = -0.88835f;
  parms_.shape_max = 0.567961f;
  parms_.first_burst = 50;
  Create(50);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  for (int i = 0; i < 50; i++)
    EXPECT_NEAR(std::hypot(ps_.particles[i].pos[0], ps_.particles[i].pos[1]), 1.9728f, 1e-3);
}

TEST_F(Particles, AMovingEmitterSpreadsItsParticlesAlongItsPath) {
  parms_.shape = 42;  // no shape: the emitter's own point
  parms_.per_emission = 100;
  parms_.life = 100;
  Create(100);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 0);  // nothing alive yet: nothing emitted
  EXPECT_EQ(Live(), 0);
  // Written to the system's own parms, since passing a changed parms_ in through Create would
  // start a new system and lose the emitter's previous position.
  ps_.parms.emitter_pos[0] = 2;  // the emitter moved from 0 to 2 during the burst's tick
  ps_.parms.first_burst = 100;
  ComParticleSystemTickUpdate(&ps_, 0.2f, 1);
  ASSERT_EQ(Live(), 100);
  // Both start outside the reachable 0..2, so the first particle compared replaces them.
  float lo = 10, hi = -10;
  // Skips particle 0, which may land anywhere between the old and new emitter positions; the
  // others must all be exactly at 2.
  for (int i = 1; i < 100; i++) {
    lo = std::fmin(lo, ps_.particles[i].pos[0]);
    hi = std::fmax(hi, ps_.particles[i].pos[0]);
  }
  EXPECT_NEAR(ps_.particles[0].pos[0], 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(lo, 2) << "after the first particle the path starts at the emitter";
  EXPECT_FLOAT_EQ(hi, 2);
}

TEST_F(Particles, ColourAlphaAndSizeMoveFromStartToEndOverTheLife) {
  parms_.size_start = 0.291262f;
  parms_.size_end = 1.456311f;
  parms_.life = 1.5f;
  parms_.colour_start[0] = 1.0f;
  parms_.colour_start[1] = 0.723301f;
  parms_.colour_start[2] = 0.31068f;
  // Start and maximum need not be in order. Red draws between 1.0 and 0.710526, and blue between
  // 0.31068 and 0, although the second value is the smaller one.
  parms_.colour_start_max[0] = 0.710526f;
  parms_.colour_start_max[1] = 1.0f;
  parms_.colour_start_max[2] = 0.0f;
  parms_.random_start_colour = 1;
  parms_.colour_end[0] = parms_.colour_end[1] = parms_.colour_end[2] = 0;
  parms_.alpha_start = 1;
  parms_.alpha_end = 0.4f;
  parms_.first_burst = 40;
  parms_.min_emit_interval = 10;
  Create(40);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  for (int i = 0; i < 40; i++) {
    const _ComParticle& p = ps_.particles[i];
    EXPECT_GE(p.colour[0], 0.710526f - 1e-5f);
    EXPECT_LE(p.colour[0], 1.0f);
    EXPECT_GE(p.colour[1], 0.723301f - 1e-5f);
    EXPECT_LE(p.colour[2], 0.31068f + 1e-5f);
    // The rate is the end minus the start, over the life. A red of 0.9 would fade at -0.6 per
    // second.
    EXPECT_NEAR(p.colour_rate[0], -p.colour[0] / 1.5f, 1e-5) << "to black over the life";
  }
  // Saved before the tick, which overwrites the colour with its faded value.
  const float r0 = ps_.particles[0].colour[0];
  ComParticleSystemTickUpdate(&ps_, 0.5f, 0);  // 0.5 s since time 0
  const _ComParticle& p = ps_.particles[0];
  EXPECT_NEAR(p.size_rate, 0.7767f, 1e-3) << "0.29 to 1.46 over 1.5 s";
  EXPECT_NEAR(p.size, 0.291262f + 0.5f * 0.7767f, 1e-3);
  // Alpha falls by (1 - 0.4) / 1.5 = 0.4 per second, so half a second leaves 0.8. The same value
  // has to reach the fourth element of both colour arrays.
  EXPECT_NEAR(p.alpha, 1 - 0.5f * 0.4f, 1e-4);
  EXPECT_NEAR(p.colour[3], p.alpha, 1e-6);
  EXPECT_NEAR(p.white[3], p.alpha, 1e-6);
  EXPECT_NEAR(p.colour[0], r0 * (1 - 0.5f / 1.5f), 1e-4);

  // Starts beyond 0..1 are kept inside it; colours never go below 0.
  parms_.random_start_colour = 0;
  parms_.colour_start[0] = 2;
  parms_.colour_start[1] = -1;
  parms_.colour_end[2] = -1;  // the end is not kept in range: the colour stops at 0
  parms_.alpha_start = 3;
  parms_.size_start = 0;
  Create(1);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  EXPECT_FLOAT_EQ(ps_.particles[0].colour[0], 1);
  EXPECT_FLOAT_EQ(ps_.particles[0].colour[1], 0);
  EXPECT_FLOAT_EQ(ps_.particles[0].alpha, 1);
  EXPECT_FLOAT_EQ(ps_.particles[0].size, 0.0001f);
  // Blue changes by (-1 - 0.31068) / 1.5, about -0.87 per second, and would be near -0.91 by now
  // without the floor. The time stays below the life of 1.5 so that the particle is still alive to
  // inspect.
  ComParticleSystemTickUpdate(&ps_, 1.4f, 0);
  EXPECT_FLOAT_EQ(ps_.particles[0].colour[2], 0) << "0.31 toward -1 for 1.4 s of a 1.5 s life";
}

TEST_F(Particles, FadingInRaisesAlphaToTheStartThenFollowsTheRate) {
  parms_.fade_in = 1;
  parms_.alpha_start = 0.5f;
  parms_.alpha_end = 0;
  parms_.life = 2;
  parms_.min_emit_interval = 10;
  Create(1);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  ComParticleSystemTickUpdate(&ps_, 0.2f, 0);  // age 0.2
  // A reference into the array, so the checks after later ticks see the updated particle. It holds
  // as long as Create is not called again.
  const _ComParticle& p = ps_.particles[0];
  EXPECT_EQ(p.fading_in, 1);
  EXPECT_NEAR(p.colour[3], 0.2f, 1e-5);
  ComParticleSystemTickUpdate(&ps_, 0.6f, 0);  // age 0.6: past the start alpha
  // The fade ends on the first tick past 0.5 and keeps the 0.6 it reached instead of stepping
  // back. The new rate starts there, -0.6 over the 1.4 s left, so 0.7 s later alpha is 0.3.
  EXPECT_EQ(p.fading_in, 0);
  EXPECT_NEAR(p.alpha, 0.6f, 1e-5);
  EXPECT_NEAR(p.alpha_rate, -0.6f / 1.4f, 1e-5) << "to the end alpha over the life left";
  ComParticleSystemTickUpdate(&ps_, 1.3f, 0);
  EXPECT_NEAR(p.colour[3], 0.6f - 0.7f * 0.6f / 1.4f, 1e-5);
}

TEST_F(Particles, RangesDrawPerParticleValuesOnlyWhenActive) {
  parms_.accel_range = {1, 0.5f, 0, 0, 0, 0};  // min above max: inactive
  parms_.speed_range = {2, 3, 0, 0, 0, 0};
  parms_.extra_range = {0, 0, 0, 0, 0, 0};
  parms_.life = 100;
  Create(1);
  // The flags are settled during Create, before any tick. A minimum above its maximum switches a
  // range off, as do all zeroes.
  EXPECT_EQ(ps_.parms.accel_range_on, 0);
  EXPECT_EQ(ps_.parms.speed_range_on, 1);
  EXPECT_EQ(ps_.parms.extra_range_on, 0);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  const _ComParticle& p = ps_.particles[0];
  for (float a : p.accel) EXPECT_EQ(a, 0);
  EXPECT_GE(p.start_speed[0], 2);
  EXPECT_LT(p.start_speed[0], 3);
  EXPECT_FLOAT_EQ(p.vel[0], p.start_speed[0]) << "elevation 0 without a spread";

  // With a spread, the elevation tips the direction off the x axis.
  parms_.speed_range = {1, 1, 1, 1, 1, 1};
  parms_.direction_spread = 90;
  parms_.speed = 3;
  parms_.first_burst = 1;
  Create(1);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  const float* v = ps_.particles[0].vel;
  EXPECT_NEAR(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 3, 1e-4) << "a unit direction times the speed";
  // Tipping the direction by up to 90 degrees cannot make x negative; the small margin is for
  // rounding.
  EXPECT_GE(v[0], -1e-6);
}

TEST_F(Particles, AttractionAccelerationAndSpins) {
  parms_.life = 100;
  parms_.shape = CPS_SHAPE_LINE_X;
  // Equal extents and a divisor of 1 leave two possible starts, x = 2 or x = -2.
  parms_.shape_min = parms_.shape_max = 2;
  parms_.attract = 1;
  parms_.attract_x = 1;
  parms_.attract_min = parms_.attract_max = 4;
  parms_.min_emit_interval = 100;
  Create(1);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  const _ComParticle& p = ps_.particles[0];
  float x0 = p.pos[0];
  ComParticleSystemTickUpdate(&ps_, 0.25f, 0);
  // A pull of 4 for 0.25 s gives a speed of 1, directed against the side the particle started on.
  EXPECT_NEAR(p.vel[0], x0 > 0 ? -1 : 1, 1e-5) << "pulled toward the emitter at 4 per second";
  EXPECT_FLOAT_EQ(p.attract_strength, 4);

  // Acceleration changes the velocity after the move.
  parms_.attract = 0;
  parms_.accel_range = {0, 0, 2, 2, 0, 0};
  Create(1);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  ComParticleSystemTickUpdate(&ps_, 0.5f, 0);
  // An acceleration of 2 for 0.5 s gives 1. The position is still 0 because the move comes first,
  // using the velocity from before the tick.
  EXPECT_NEAR(ps_.particles[0].vel[1], 1, 1e-5);
  EXPECT_FLOAT_EQ(ps_.particles[0].pos[1], 0) << "the first step moved at the old velocity";

  // A position spin of pi per second about z turns (2, 0) to (0, 2) in half a second.
  parms_.accel_range = {};
  parms_.shape = CPS_SHAPE_BOX;
  parms_.pos_spin_range = {0, 0, 0, 0, COM_MATH_PI, COM_MATH_PI};
  Create(1);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  ComParticleSystemTickUpdate(&ps_, 0.5f, 0);
  const float* q = ps_.particles[0].pos;
  EXPECT_NEAR(std::hypot(q[0], q[1]), std::sqrt(8.0f), 1e-4) << "the radius is kept";
  // The box with both extents at 2 starts the particle at (2, 2), an angle of 45 degrees. A
  // quarter turn takes it to 135 or -45 degrees, and the sign of y picks which one to expect, so
  // either sense of rotation passes.
  EXPECT_NEAR(std::atan2(q[1], q[0]), COM_MATH_PI / 4 + COM_MATH_PI / 2 * (q[1] > 0 ? 1 : -1), 1e-3);
}

TEST_F(Particles, SpinFunctionsMoveNewParticlesAndTheirAnglesWrap) {
  parms_.shape = 42;
  parms_.spin_func[0] = 1;  // sin
  parms_.spin_func[1] = 5;  // minus sin squared
  parms_.spin_speed[0] = parms_.spin_speed[1] = 10;
  parms_.spin_amplitude[0] = 2;
  parms_.spin_amplitude[1] = 3;
  parms_.life = 100;
  parms_.min_emit_interval = 100;
  Create(2);
  EXPECT_EQ(ps_.parms.spin_on, 1);
  // The burst's tick already advances the angles by 10 * 0.1 = 1 and offsets each new particle by
  // the amplitude times its function of that angle.
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);  // angles 1 radian
  EXPECT_NEAR(ps_.particles[0].pos[0], 2 * std::sin(1.0f), 1e-5);
  EXPECT_NEAR(ps_.particles[0].pos[1], -3 * std::sin(1.0f) * std::sin(1.0f), 1e-5);
  EXPECT_FLOAT_EQ(ps_.parms.spin_angle[2], 0) << "an axis without a function keeps its angle";
  ComParticleSystemTickUpdate(&ps_, 0.7f, 0);  // +7 radians: one step of 2 pi back
  // The clock is still at 0 after the burst, so this tick adds 10 * 0.7 = 7 to the angle of 1. The
  // sum of 8 passes a full turn and is brought back to about 1.717.
  EXPECT_NEAR(ps_.parms.spin_angle[0], 8 - COM_MATH_TWO_PI, 1e-4);
}

TEST_F(Particles, SpreadEntriesPlaceParticlesInsideTheirBox) {
  _IVector2d points[3] = {{10, 20}, {30, 25}, {20, 40}};
  _IVector2d* list = points;
  ComParticleSystemSetParmsSpreadEntries(&parms_, 3, &list);
  EXPECT_EQ(parms_.spread_min_x, 10);
  EXPECT_EQ(parms_.spread_width, 20);
  EXPECT_EQ(parms_.spread_min_y, 20);
  EXPECT_EQ(parms_.spread_height, 20);
  parms_.shape = CPS_SHAPE_SPREAD;
  parms_.shape_min = 0;
  parms_.shape_max = 2;
  parms_.first_burst = 30;
  Create(30);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  for (int i = 0; i < 30; i++) {
    const float* p = ps_.particles[i].pos;
    // Entries are scaled from their bounding box to the extents 0..2. (30, 25) becomes ((30 - 10)
    // / 20 * 2, (25 - 20) / 20 * 2) = (2, 0.5).
    bool on_a_point = (p[0] == 0 && p[1] == 0) || (p[0] == 2 && p[1] == 0.5f) || (p[0] == 1 && p[1] == 2);
    EXPECT_TRUE(on_a_point) << p[0] << ", " << p[1];
  }

  // Too few entries: reported three times at most, the particle stays at the emitter.
  ComParticleSystemSetParmsSpreadEntries(&parms_, 1, &list);
  EXPECT_EQ(parms_.spread_count, 1u);
  parms_.first_burst = 5;
  Create(5);
  ComParticleSystemTickUpdate(&ps_, 0.1f, 1);
  EXPECT_EQ(Live(), 5);
  std::string log = TestLogLines();
  size_t count = 0;
  // Searching again from one past the last match counts each message once; five particles fail
  // here but just three may report it.
  for (size_t at = log.find("No spread entries"); at != std::string::npos; at = log.find("No spread entries", at + 1))
    count++;
  EXPECT_EQ(count, 3u);
  // A count of 0 clears the pointer even though a list is passed.
  ComParticleSystemSetParmsSpreadEntries(&parms_, 0, &list);
  EXPECT_EQ(parms_.spread_entries, nullptr);
  EXPECT_EQ(parms_.spread_count, 0u);
}

TEST_F(Particles, CreatingOneParticleChecksItsInputs) {
  Create(1);
  // A particle outside the system's array, so the single-particle call can be tried without taking
  // a slot.
  _ComParticle p = {};
  EXPECT_EQ(ComParticlesCreate(nullptr, 0.1f, &p), 0);
  EXPECT_TRUE(TestLogHas("( ComParticlesCreate )    Bad Parent"));
  EXPECT_EQ(ComParticlesCreate(&ps_, 0, &p), 0);
  EXPECT_TRUE(TestLogHas("time counter<= 0"));
  EXPECT_EQ(ComParticlesCreate(&ps_, 0.1f, nullptr), 0);
  EXPECT_TRUE(TestLogHas("No ComParticle"));
  ps_.parms.shape_divisor = 0;
  EXPECT_EQ(ComParticlesCreate(&ps_, 0.1f, &p), 0);
  EXPECT_TRUE(TestLogHas("Parent spread factor <= 0"));

  _ComParticleSystem broken = {};
  EXPECT_EQ(ComParticlesInit(&broken), 0);
  EXPECT_TRUE(TestLogHas("System not ok"));
  _ComParticle one = {};
  // This particle lives on the stack and must not reach the allocator; the release may just report
  // it and clear the pointer.
  broken.particles = &one;  // particles without the created flag: reported, not freed
  ComParticleSystemRelease(&broken);
  EXPECT_TRUE(TestLogHas("ComParticles exist, but not created"));
  EXPECT_EQ(broken.particles, nullptr);
}

}  // namespace
