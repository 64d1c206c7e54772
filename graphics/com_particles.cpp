// The particle system. State: the number of "No spread entries" reports made
// (at most three in a run).
#include "graphics/com_particles.h"

#include "core/com_debug.h"
#include "core/com_misc_utils.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_matrices.h"
#include "graphics/com_gl_misc.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Keeps a fixed pool of particles for a system and reuses its slots, an age below 0 marking a free
// one. Creation copies the parameters, allocates the pool, frees all slots and derives the range
// flags. A tick moves the live particles first and then fills free slots, giving a new particle
// its random start values and its place on the emitter's shape; rendering reads the results and
// changes no particle. The flags steer both creation and movement, so they must be derived again
// after a range or spin function is edited in a created system. The report counter is shared by
// all systems.
struct _ComParticlesState {
  int spread_reports = 0;
};
_ComParticlesState state;

// A bad spread shape fails for each particle created, so the cap keeps it from flooding the log;
// further failures are silent until ComParticlesReset.
constexpr int kMaxSpreadReports = 3;

// A random fraction in [0, 1).
float RandFraction() { return ComMiscRandFloat(1.0f, 0); }

// A random value between a and b, whichever is larger.
float RandBetween(float a, float b) { return a + (b - a) * RandFraction(); }

// Both bounds are inclusive, and a NaN passes through because both comparisons are false.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// In function 5 the minus belongs to the first sine, so the result is -(sin²): -1 at pi/2. The
// tangent is unbounded near pi/2, and an unknown number gives no offset.
float SpinFunction(int func, float angle) {
  switch (func) {
    case 1: return std::sin(angle);
    case 2: return std::cos(angle);
    case 3: return std::tan(angle);
    case 4: return std::sin(angle) * std::sin(angle);
    case 5: return -std::sin(angle) * std::sin(angle);
    default: return 0.0f;
  }
}

// A range that is off gives 0, 0, 0. For the start speed this means a particle without start
// velocity, whatever the speed parameter says.
void RandomFromRange(char on, const _ComMathRange3Var& range, float out[3]) {
  _Vector3d v = {0, 0, 0};
  if (on) ComMathSetVector3dFromRange3Var(&v, &range);
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

// Rotates v by the XYZ rotation of the given angles (radians).
void Rotate(float v[3], float ax, float ay, float az) {
  // The turn is about the origin of the particles' coordinates, not about the emitter, so a
  // position away from the origin travels on an arc around it.
  _ComGlDxMatrix m;
  ComGlDxMatricesSetRotationXYZMatrixRad(&m, ax, ay, az);
  _Vector3d p = {v[0], v[1], v[2]};
  ComGlDxMatricesTransformVectorByMatrix(&p, &m);
  v[0] = p.x;
  v[1] = p.y;
  v[2] = p.z;
}

// Moves pos by the emitter's shape; d(v) is v / divisor.
void PlaceOnShape(const _ComParticleSystemParms& pr, float pos[3]) {
  // ComParticlesCreate has already refused a divisor that is not above 0, so no division here
  // meets zero.
  const float div = pr.shape_divisor;
  auto range = [&]() { return RandBetween(pr.shape_min, pr.shape_max); };
  // The sign is drawn apart from the distance: with an extent of 2 to 3 the values lie in -3..-2
  // or 2..3, leaving a gap in the middle.
  auto signed_range = [&]() { return range() * ComMiscRandSign(); };
  switch (pr.shape) {
    case CPS_SHAPE_BOX:
      for (int a = 0; a < 3; a++) pos[a] += range() / div;
      break;
    case CPS_SHAPE_DISC:
    case CPS_SHAPE_RING: {
      // Only the difference of the two bounds counts here: 1 to 3 with divisor 2 gives a radius of
      // 1, the same as 0 to 2.
      float r = (pr.shape_max - pr.shape_min) / div;
      // The radius is scaled by a uniform fraction, so particles lie denser near the centre of the
      // disc than at its rim.
      if (pr.shape == CPS_SHAPE_DISC) r = r * RandFraction();
      float a = ComMiscRandFloat(COM_MATH_TWO_PI, 0);
      pos[0] += r * std::cos(a);
      pos[1] += r * std::sin(a);
      break;
    }
    case CPS_SHAPE_SQUARE:
      // The two low bits pick one of four sides; that side fixes one coordinate at a bound and the
      // other is drawn along it.
      switch (ComMiscRand() & 3) {
        case 0: pos[0] += pr.shape_min / div; pos[1] += range() / div; break;
        case 1: pos[0] += pr.shape_max / div; pos[1] += range() / div; break;
        case 2: pos[0] += range() / div; pos[1] += pr.shape_min / div; break;
        default: pos[0] += range() / div; pos[1] += pr.shape_max / div; break;
      }
      break;
    case CPS_SHAPE_LINE_X: pos[0] += signed_range() / div; break;
    case CPS_SHAPE_LINE_Y: pos[1] += signed_range() / div; break;
    case CPS_SHAPE_PLANE_XZ:
      pos[0] += signed_range() / div;
      pos[2] += signed_range() / div;
      break;
    case CPS_SHAPE_PLANE_YZ:
      pos[1] += signed_range() / div;
      pos[2] += signed_range() / div;
      break;
    case CPS_SHAPE_SPREAD: {
      // Width and height are divisors below, so entries lying in a single row or column are
      // refused as well. The particle is still created, at its unshifted position.
      if (pr.spread_count < 2 || !pr.spread_entries || pr.spread_width < 1 || pr.spread_height < 1) {
        if (state.spread_reports < kMaxSpreadReports) {
          state.spread_reports++;
          DebugError("ComParticlesCreate", "No spread entries");
        }
        break;
      }
      // The cast to unsigned keeps a negative random number from giving a negative index.
      const _IVector2d& e = pr.spread_entries[static_cast<unsigned>(ComMiscRand()) % pr.spread_count];
      float span = pr.shape_max - pr.shape_min;
      // The entry's place in the bounding box, 0 to 1, is stretched over the shape's extent. With
      // the box starting at 10, width 20 and an extent of -1 to 1, x = 15 gives 0.25 and so -0.5
      // before the divisor.
      pos[0] += (pr.shape_min + static_cast<float>(e.x - pr.spread_min_x) / pr.spread_width * span) / div;
      pos[1] += (pr.shape_min + static_cast<float>(e.y - pr.spread_min_y) / pr.spread_height * span) / div;
      break;
    }
    default: break;
  }
}

// Blend 1 yields source times destination plus destination, so black stays black. Alpha is in
// neither of its factors, which is why ComParticleSystemRender multiplies it into the colour for
// that type.
void SetBlending(int blend) {
  switch (blend) {
    case 0: ComGlMiscEnableSpecificBlending(CM_BLEND_SRC_ALPHA, CM_BLEND_ONE); break;
    case 1: ComGlMiscEnableSpecificBlending(CM_BLEND_DEST_COLOUR, CM_BLEND_ONE); break;
    case 2: ComGlMiscEnableSpecificBlending(CM_BLEND_INV_DEST_COLOUR, CM_BLEND_SRC_COLOUR); break;
    case 3: ComGlMiscEnableSpecificBlending(CM_BLEND_ZERO, CM_BLEND_INV_SRC_COLOUR); break;
    case 4: ComGlMiscEnableSpecificBlending(CM_BLEND_SRC_ALPHA, CM_BLEND_INV_SRC_ALPHA); break;
    case 5: ComGlMiscEnableSpecificBlending(CM_BLEND_SRC_ALPHA_SATURATE, CM_BLEND_INV_SRC_ALPHA); break;
    default: ComGlMiscEnableBlendingType(99); break;  // logged as an invalid type
  }
}

}  // namespace

void ComParticlesReset() { state = {}; }

// The created flag is read before anything is written, so a record used for the first time must
// have been zeroed by the caller.
char ComParticleSystemCreate(int max, const _ComParticleSystemParms* parms, char replace, _ComParticleSystem* ps) {
  const char* fn = "ComParticleSystemCreate";
  if (!ps || !parms) {
    DebugError(fn, "No system or no parameters");
    return 0;
  }
  if (max < 1) {
    DebugError(fn, "Bad num max particles [%d]", max);
    return 0;
  }
  if (ps->created) {
    if (!replace) {
      DebugError(fn, "System already created");
      return 0;
    }
    ComParticleSystemRelease(ps);
  }
  _ComParticleSystemParms copy = *parms;  // parms may lie inside ps
  std::memset(ps, 0, sizeof *ps);
  ps->parms = copy;
  ps->max_particles = max;
  // With both ends of the emitter's path equal, the first particles start at the emitter and not
  // on a line from the origin.
  std::memcpy(ps->prev_emitter_pos, copy.emitter_pos, sizeof ps->prev_emitter_pos);
  ps->particles = static_cast<_ComParticle*>(std::calloc(static_cast<size_t>(max), sizeof(_ComParticle)));
  if (!ps->particles) {
    DebugError(fn, "No memory for particles");
    // A failed allocation leaves an empty record, on which creation can be tried again.
    std::memset(ps, 0, sizeof *ps);
    return 0;
  }
  // The flag must be set before the range flags are derived, because that function ignores a
  // system not yet created. ComParticlesInit is needed too: the zeroed ages from calloc would
  // count as live particles.
  ps->created = 1;
  ComParticlesInit(ps);
  ComParticleSystemAfterParameterChanges(ps);
  return 1;
}

// Call this after changing a range or spin function in ps->parms. Live particles keep the random
// values they drew at their creation.
void ComParticleSystemAfterParameterChanges(_ComParticleSystem* ps) {
  if (!ps || !ps->created) return;
  _ComParticleSystemParms& p = ps->parms;
  p.speed_range_on = ComMathCheckIfRange3VarActive(&p.speed_range);
  p.accel_range_on = ComMathCheckIfRange3VarActive(&p.accel_range);
  p.pos_spin_range_on = ComMathCheckIfRange3VarActive(&p.pos_spin_range);
  p.extra_range_on = ComMathCheckIfRange3VarActive(&p.extra_range);
  p.vel_spin_range_on = ComMathCheckIfRange3VarActive(&p.vel_spin_range);
  p.spin_on = (p.spin_func[0] || p.spin_func[1] || p.spin_func[2]) ? 1 : 0;
}

void ComParticleSystemRelease(_ComParticleSystem* ps) {
  if (!ps) return;
  if (ps->particles && !ps->created) DebugError("ComParticleSystemRelease", "ComParticles exist, but not created");
  if (ps->created) std::free(ps->particles);
  // Zeroing makes a second release do nothing. The texture and the spread entries are not owned,
  // so just their pointers are dropped.
  std::memset(ps, 0, sizeof *ps);
}

void ComParticleSystemSetParmsSpreadEntries(_ComParticleSystemParms* parms, unsigned count, _IVector2d** entries) {
  if (!parms) return;
  if (count == 0 || !entries || !*entries) {
    parms->spread_count = 0;
    parms->spread_entries = nullptr;
    parms->spread_min_x = parms->spread_width = parms->spread_min_y = parms->spread_height = 0;
    return;
  }
  // These start values set a rule for the entries: coordinates must lie within -10000 to 10000 for
  // the box to fit them.
  int min_x = 10000, max_x = -10000, min_y = 10000, max_y = -10000;
  const _IVector2d* e = *entries;
  for (unsigned i = 0; i < count; i++) {
    if (e[i].x < min_x) min_x = e[i].x;
    if (e[i].x > max_x) max_x = e[i].x;
    if (e[i].y < min_y) min_y = e[i].y;
    if (e[i].y > max_y) max_y = e[i].y;
  }
  parms->spread_count = count;
  parms->spread_entries = *entries;
  parms->spread_min_x = min_x;
  // The width is a difference and not a count: x from 3 to 7 gives 4, so the largest entry maps to
  // exactly 1, the far end of the shape.
  parms->spread_width = max_x - min_x;
  parms->spread_min_y = min_y;
  parms->spread_height = max_y - min_y;
}

char ComParticlesInit(_ComParticleSystem* ps) {
  if (!ps || !ps->particles) {
    DebugError("ComParticlesInit", "System not ok");
    return 0;
  }
  for (int i = 0; i < ps->max_particles; i++) ps->particles[i].age = -1.0f;
  ps->live_count = 0;
  return 1;
}

// The caller counts the new particle in live_count; this function does not. Its refusals come
// before the first write, so a refused particle keeps its old contents and stays free if it was
// free.
char ComParticlesCreate(_ComParticleSystem* ps, float dt, _ComParticle* p) {
  const char* fn = "ComParticlesCreate";
  if (!ps || !ps->created || !ps->particles) {
    DebugError(fn, "Bad Parent");
    return 0;
  }
  const _ComParticleSystemParms& pr = ps->parms;
  // The negated comparison refuses NaN as well as 0 and negative values.
  if (!(pr.shape_divisor > 0)) {
    DebugError(fn, "Parent spread factor <= 0");
    return 0;
  }
  if (!(dt > 0)) {
    DebugError(fn, "time counter<= 0");
    return 0;
  }
  if (!p) {
    DebugError(fn, "No ComParticle");
    return 0;
  }
  std::memset(p, 0, sizeof *p);
  p->age = 0;
  // The life divides all the rates below, so it must not be 0; a life of 0 or less becomes 0.01
  // seconds.
  p->life_time = pr.life > 0 ? Clamp(pr.life, 0.001f, 10000.0f) : 0.01f;

  RandomFromRange(pr.accel_range_on, pr.accel_range, p->accel);
  RandomFromRange(pr.speed_range_on, pr.speed_range, p->start_speed);
  RandomFromRange(pr.pos_spin_range_on, pr.pos_spin_range, p->pos_spin);
  RandomFromRange(pr.vel_spin_range_on, pr.vel_spin_range, p->vel_spin);
  RandomFromRange(pr.extra_range_on, pr.extra_range, p->extra);

  for (int c = 0; c < 3; c++) {
    float start = pr.random_start_colour ? RandBetween(pr.colour_start[c], pr.colour_start_max[c]) : pr.colour_start[c];
    float end = pr.random_end_colour ? RandBetween(pr.colour_end[c], pr.colour_end_max[c]) : pr.colour_end[c];
    // The start is clamped before the rate is taken from it, so the colour arrives at its end
    // value just as the life runs out: from 1 to 0 in 2 seconds the rate is -0.5.
    start = Clamp(start, 0, 1);
    p->colour[c] = start;
    p->colour_rate[c] = (end - start) / p->life_time;
  }
  p->colour[3] = 1;
  for (float& w : p->white) w = 1;

  p->alpha = Clamp(pr.alpha_start, 0, 1);
  p->alpha_rate = (pr.alpha_end - p->alpha) / p->life_time;
  p->size = Clamp(pr.size_start, 0.0001f, 10000.0f);
  p->size_rate = (pr.size_end - p->size) / p->life_time;

  // A point of the emitter's path during this tick, then the shape around it.
  float along = ComMiscRandFloat(dt, 0);
  // For an emitter that went from 0 to 10 in a dt of 0.5, a random time of 0.2 gives 10 / 0.5 *
  // 0.2 = 4.
  for (int a = 0; a < 3; a++)
    p->pos[a] = ps->prev_emitter_pos[a] + (pr.emitter_pos[a] - ps->prev_emitter_pos[a]) / dt * along;
  PlaceOnShape(pr, p->pos);
  // The next particle created, even in the same tick, measures its path from this position.
  std::memcpy(ps->prev_emitter_pos, pr.emitter_pos, sizeof ps->prev_emitter_pos);

  float azimuth = ComMiscRandFloat(COM_MATH_TWO_PI, 0);
  // The elevation is the angle away from the x axis, so a spread of 0 sends particles straight
  // along x. The azimuth then turns the sideways part around that axis.
  float elevation = ComMiscRandFloat(pr.direction_spread, 0) * COM_GL_DEG_TO_RAD;
  float speed = Clamp(pr.speed, 0.001f, 10000.0f);
  p->vel[0] = p->start_speed[0] * std::cos(elevation) * speed;
  p->vel[1] = p->start_speed[1] * std::sin(elevation) * std::cos(azimuth) * speed;
  p->vel[2] = p->start_speed[2] * std::sin(elevation) * std::sin(azimuth) * speed;

  p->attract_strength = RandBetween(pr.attract_min, pr.attract_max);

  // This shifts the start position once. The angles advance in ComParticleSystemTickUpdate, so
  // particles from successive ticks are laid along a curve.
  if (pr.spin_on)
    for (int a = 0; a < 3; a++)
      if (pr.spin_func[a]) p->pos[a] += SpinFunction(pr.spin_func[a], pr.spin_angle[a]) * pr.spin_amplitude[a];

  p->fading_in = pr.fade_in;
  p->fade_in_time = 0;
  return 1;
}

// Pass a live particle: a free one is not recognised here and would be aged and moved. The caller
// also keeps live_count.
char ComParticlesUpdate(_ComParticleSystem* ps, _ComParticle* p, float dt) {
  if (!ps || !p) return 0;
  const _ComParticleSystemParms& pr = ps->parms;
  p->age += dt;
  if (p->age >= p->life_time) {
    // The slot is free at once and can be filled again by the emission of the same tick.
    p->age = -1.0f;
    return 0;
  }
  // The position moves with the velocity from before this step's acceleration: from rest with
  // acceleration 10 and dt 0.1, the first step moves 0 and the second 0.1.
  for (int a = 0; a < 3; a++) {
    p->prev_pos[a] = p->pos[a];
    p->pos[a] += dt * p->vel[a];
    p->vel[a] += dt * p->accel[a];
  }
  if (pr.attract) {
    const int32_t axes[3] = {pr.attract_x, pr.attract_y, pr.attract_z};
    float dir[3];
    for (int a = 0; a < 3; a++) dir[a] = axes[a] ? pr.emitter_pos[a] - p->pos[a] : 0.0f;
    // With the direction brought to unit length, the pull depends on the strength alone and not on
    // the distance to the emitter.
    ComGlMiscNormaliseVector(&dir[0], &dir[1], &dir[2]);
    for (int a = 0; a < 3; a++) p->vel[a] += dir[a] * p->attract_strength * dt;
  }
  if (pr.pos_spin_range_on) Rotate(p->pos, dt * p->pos_spin[0], dt * p->pos_spin[1], dt * p->pos_spin[2]);
  if (pr.vel_spin_range_on) Rotate(p->vel, dt * p->vel_spin[0], dt * p->vel_spin[1], dt * p->vel_spin[2]);
  for (int c = 0; c < 3; c++) p->colour[c] += dt * p->colour_rate[c];
  p->size += dt * p->size_rate;

  float shown;
  if (!p->fading_in) {
    p->alpha += dt * p->alpha_rate;
    shown = p->alpha;
  } else {
    // While fading in, the elapsed time itself serves as the alpha, so it grows by 1 per second
    // and an alpha_start of 0.5 takes half a second.
    p->fade_in_time += dt;
    shown = p->fade_in_time;
    if (p->fade_in_time >= pr.alpha_start) {
      p->fading_in = 0;
      p->alpha = p->fade_in_time;
      // The change toward alpha_end is spread over the life that is left. From 0.5 to 0 with 1.5
      // seconds left, the rate is about -0.33.
      if (p->life_time > p->age) p->alpha_rate = (pr.alpha_end - p->alpha) / (p->life_time - p->age);
    }
  }
  // Both colours carry the alpha because ComParticleSystemRender chooses between them while
  // drawing.
  p->colour[3] = p->white[3] = shown;
  for (int c = 0; c < 3; c++)
    if (p->colour[c] < 0) p->colour[c] = 0;
  return 1;
}

int ComParticleSystemTickUpdate(_ComParticleSystem* ps, float time, char mode) {
  if (!ps || !ps->created || !ps->particles) return -1;
  _ComParticleSystemParms& pr = ps->parms;
  // A tick of mode 1 does not store its time, so the dt of the next moving tick also covers the
  // time before the burst.
  float dt = time - ps->last_update_time;
  int burst = mode == 1 ? pr.first_burst : pr.per_emission;

  for (int a = 0; a < 3; a++) {
    if (!pr.spin_func[a]) continue;
    // One turn at most is taken off or added per tick: 6.2 + 0.2 = 6.4 becomes about 0.117. A step
    // longer than a full turn can leave the angle outside the range.
    pr.spin_angle[a] += dt * pr.spin_speed[a];
    if (pr.spin_angle[a] > COM_MATH_TWO_PI) pr.spin_angle[a] -= COM_MATH_TWO_PI;
    else if (pr.spin_angle[a] < 0) pr.spin_angle[a] += COM_MATH_TWO_PI;
  }

  if (mode == 0 && (pr.update_mode == 1 || pr.update_mode == 2)) {
    ps->last_update_time = time;
    ps->live_count = 0;
    for (int i = 0; i < ps->max_particles; i++) {
      _ComParticle& p = ps->particles[i];
      if (p.age < 0) continue;
      if (ComParticlesUpdate(ps, &p, dt)) ps->live_count++;
    }
    // An empty system does not emit in mode 0, so a new one with update_mode 1 or 2 needs a mode 1
    // tick first, and one that died out has to be started again by its caller.
    if (ps->live_count == 0) return 0;
  }

  if (mode != 1 && pr.update_mode != 0 && pr.update_mode != 2) return 1;
  // A last_emit_time of 0 means no emission yet, so the first one does not wait for the interval.
  if (ps->last_emit_time > 0 && time - ps->last_emit_time < pr.min_emit_interval) return 1;
  ps->last_emit_time = time;
  // The fraction is carried over so that low rates are not lost: dt 0.1 at 25 per second,
  // remainder 0.3 and burst 1 make 3.8, so 3 are created now and 0.8 is kept.
  float n = dt * static_cast<float>(pr.emissions_per_second) + ps->emit_remainder + static_cast<float>(burst);
  n = Clamp(n, 0, static_cast<float>(ps->max_particles));
  int k = static_cast<int>(n);
  ps->emit_remainder = n - static_cast<float>(k);
  // ComParticlesCreate moves the start of the path, and with nothing to create it is not called;
  // without this line a later particle could start far back on the path.
  if (k == 0) std::memcpy(ps->prev_emitter_pos, pr.emitter_pos, sizeof ps->prev_emitter_pos);
  for (int i = 0; i < ps->max_particles && k > 0; i++) {
    _ComParticle& p = ps->particles[i];
    if (p.age >= 0) continue;
    if (ComParticlesCreate(ps, dt, &p)) ps->live_count++;
    // A failed creation uses up its turn too. When the pool has no free slot left, the remaining
    // particles are dropped and not saved for later.
    k--;
  }
  return 1;
}

void ComParticleSystemRender(_ComParticleSystem* ps) {
  if (!ps || !ps->created || !ps->particles) return;
  const _ComParticleSystemParms& pr = ps->parms;
  // The flags start at 0, so the end of the function turns on again just what was turned off here.
  char depth_was_on = 0, lighting_was_on = 0;
  if (!pr.keep_depth_and_lighting) {
    ComGlMiscTurnOffDepthBufferIfNeeded(&depth_was_on);
    ComGlMiscTurnOffLightingIfNeeded(&lighting_was_on);
  }
  char two_sided_was = ComGlMiscAreTwoSidedPolygonsOn();
  ComGlMiscShowTwoSidedPolygons(pr.two_sided);
  // Plain colours while drawing; the scene's material setting comes back after.
  char advanced_was = ComGlMaterialsAreAdvancedMaterialsOn();
  ComGlMaterialsUseAdvancedMaterials(0);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  SetBlending(pr.blend);
  if (pr.texture && pr.texture->image.uploaded) glBindTexture(GL_TEXTURE_2D, pr.texture->image.gl_name);

  for (int i = 0; i < ps->max_particles; i++) {
    const _ComParticle& p = ps->particles[i];
    if (p.age < 0) continue;
    const float a = p.colour[3];
    // This case comes before use_colour and overrides it. An alpha of 0.5 turns a colour of 0.8
    // into 0.4.
    if (pr.blend == 1)
      glColor4f(a * p.colour[0], a * p.colour[1], a * p.colour[2], a);
    else if (pr.use_colour)
      glColor4fv(p.colour);
    else
      glColor4fv(p.white);
    // The size is the full side, hence the half. The strip runs left top, left bottom, right top,
    // right bottom; z is constant, so the square does not turn toward the viewer.
    const float h = p.size / 2, x = p.pos[0], y = p.pos[1], z = p.pos[2];
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0, 0.99f);
    glVertex3f(x - h, y + h, z);
    glTexCoord2f(0, 0);
    glVertex3f(x - h, y - h, z);
    glTexCoord2f(1, 0.99f);
    glVertex3f(x + h, y + h, z);
    glTexCoord2f(1, 0);
    glVertex3f(x + h, y - h, z);
    glEnd();
  }

  glBindTexture(GL_TEXTURE_2D, 0);
  glColor4f(1, 1, 1, 1);
  ComGlMiscDisableBlending();
  ComGlMaterialsUseAdvancedMaterials(advanced_was);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlMiscShowTwoSidedPolygons(two_sided_was);
  if (depth_was_on) ComGlMiscTurnOnDepthBuffer();
  if (lighting_was_on) ComGlMiscTurnOnLighting();
}
