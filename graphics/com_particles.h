// A small particle system (prefixes ComParticleSystem, ComParticles): an emitter
// creates textured square particles around a point in one of nine shapes, each
// with a life, a start colour, alpha and size moving toward end values, a
// velocity from a random direction, optional acceleration, attraction toward
// the emitter and spins of position and velocity; the system advances them to
// an absolute time and draws them as blended quads flat in x and y.
// State: the caller's records; the module itself keeps only the count of
// "No spread entries" reports. Random values come from core/com_misc_utils.
// Main thread only (drawing needs the GL context).
#pragma once

#include "core/com_math.h"
#include "graphics/com_gl_texture.h"

#include <cstdint>

struct _IVector2d {
  int x, y;
};

// Emitter shapes.
enum {
  CPS_SHAPE_BOX = 0,
  CPS_SHAPE_DISC = 1,
  CPS_SHAPE_RING = 2,
  CPS_SHAPE_SQUARE = 3,  // the outline of a square
  CPS_SHAPE_LINE_X = 4,
  CPS_SHAPE_LINE_Y = 5,
  CPS_SHAPE_PLANE_XZ = 6,
  CPS_SHAPE_PLANE_YZ = 7,
  CPS_SHAPE_SPREAD = 8,  // points of the spread entries
};

// Filled by the caller and copied into the system when it is created. Times in
// seconds, angles of direction_spread in degrees, spins in radians per second.
struct _ComParticleSystemParms {
  int32_t first_burst;            // particles created by a first tick (mode 1)
  int32_t per_emission;           // particles added at each later emission
  uint8_t update_mode;            // 0 emit only, 1 move only, 2 move and emit
  _ComGlDxTexture* texture;       // not owned; null: untextured quads
  uint8_t use_colour;             // 1 the particle's colour, 0 white with its alpha
  uint8_t fade_in;                // 1: alpha first rises from 0 to alpha_start
  uint8_t blend;                  // 0..5 (ComParticleSystemRender)
  uint32_t emissions_per_second;  // added to each emission, per second since the last tick
  float min_emit_interval;        // least time from one emission to the next
  float life;
  float speed;                    // multiplies the start velocity
  uint8_t attract;                // pull toward the emitter position
  int32_t attract_x, attract_y, attract_z;  // axes of the pull (non-zero: pulled)
  float attract_min, attract_max;           // range of each particle's pull strength
  float colour_start[3];
  float colour_end[3];
  float colour_start_max[3];  // other bound of the start colour with random_start_colour
  float colour_end_max[3];    // other bound of the end colour with random_end_colour
  int32_t random_start_colour;
  int32_t random_end_colour;
  float alpha_start, alpha_end;
  float size_start, size_end;  // side of the particle's square
  uint8_t shape;               // CPS_SHAPE_*
  float shape_divisor;         // divides every shape distance; must be above 0
  float shape_min, shape_max;  // extent of the shape
  float direction_spread;      // random elevation of the start direction, 0..this
  float emitter_pos[3];
  // Each *_on flag is derived from its range (ComParticleSystemAfterParameterChanges).
  uint8_t speed_range_on;
  _ComMathRange3Var speed_range;  // per-axis start speed
  uint8_t accel_range_on;
  _ComMathRange3Var accel_range;
  uint8_t pos_spin_range_on;
  _ComMathRange3Var pos_spin_range;  // rotation rates of the position
  uint8_t extra_range_on;
  _ComMathRange3Var extra_range;     // drawn into each particle, used by nothing
  uint8_t vel_spin_range_on;
  _ComMathRange3Var vel_spin_range;  // rotation rates of the velocity
  uint8_t spin_on;                   // derived: any spin_func set
  uint8_t spin_func[3];              // per axis: 0 none, 1 sin, 2 cos, 3 tan, 4 sin², 5 -sin²
  float spin_speed[3];
  float spin_amplitude[3];
  float spin_angle[3];               // running angles, kept in 0..2 pi
  uint8_t keep_depth_and_lighting;   // 0 turns depth test and lighting off while drawing
  uint8_t two_sided;                 // two-sided polygons while drawing
  uint32_t spread_count;
  _IVector2d* spread_entries;        // not owned: must outlive every system made from these parameters
  int32_t spread_min_x, spread_width, spread_min_y, spread_height;  // bounding box of the entries
};

struct _ComParticle {
  float prev_pos[3];
  float pos[3];
  float vel[3];
  float accel[3];
  float start_speed[3];
  float colour[4];  // RGB and alpha
  float white[4];   // 1, 1, 1 and alpha
  float colour_rate[3];
  uint8_t fading_in;
  float fade_in_time;
  float alpha;
  float alpha_rate;
  float size;
  float size_rate;
  float age;        // -1: a free particle
  float life_time;
  float attract_strength;
  float pos_spin[3];
  float vel_spin[3];
  float extra[3];
};

// A zeroed record is an empty system.
struct _ComParticleSystem {
  int max_particles;
  _ComParticleSystemParms parms;  // the copy taken at creation
  _ComParticle* particles;        // max_particles of them, owned (malloc)
  uint8_t created;
  int live_count;
  float last_update_time;  // absolute seconds of the last moving tick
  float last_emit_time;
  float emit_remainder;
  float prev_emitter_pos[3];
};

// Creates the system with room for max particles, all free; replace 1 first
// releases a created system, replace 0 refuses one. 1 on success.
char ComParticleSystemCreate(int max, const _ComParticleSystemParms* parms, char replace, _ComParticleSystem* ps);
// Sets the five range flags from whether their ranges are active and spin_on
// from spin_func (a created system only).
void ComParticleSystemAfterParameterChanges(_ComParticleSystem* ps);
// Advances to the absolute time (seconds). mode 0: move (update_mode 1 or 2),
// then emit (update_mode 0 or 2) per_emission particles; mode 1: only emit
// first_burst particles. -1 for an invalid system, 0 when after moving no
// particle is alive (nothing is emitted then), else 1.
int ComParticleSystemTickUpdate(_ComParticleSystem* ps, float time, char mode);
// Draws the live particles in the current transform; leaves depth test,
// lighting, two-sided polygons and the advanced-materials setting as it found
// them, blending off, no texture bound and the colour white.
void ComParticleSystemRender(_ComParticleSystem* ps);
// Frees the particles of a created system and zeroes the record.
void ComParticleSystemRelease(_ComParticleSystem* ps);
// Stores count entries (not copied: the caller keeps them alive) and their
// bounding box; a count of 0 or null entries clears them.
void ComParticleSystemSetParmsSpreadEntries(_ComParticleSystemParms* parms, unsigned count, _IVector2d** entries);

// Marks every particle free. 0 for a system without particles.
char ComParticlesInit(_ComParticleSystem* ps);
// Starts particle p at a random point of the emitter's path during the last dt
// seconds (dt above 0). 1 on success.
char ComParticlesCreate(_ComParticleSystem* ps, float dt, _ComParticle* p);
// Ages and moves p by dt seconds; 0 when it has died (it is free again), else 1.
char ComParticlesUpdate(_ComParticleSystem* ps, _ComParticle* p, float dt);

// Back to the start state of the module (tests).
void ComParticlesReset();
