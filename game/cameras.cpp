// Cameras and the scene light: the default presets, jumps and glides between
// presets, the turning of a rotating preset, and the point light of the
// current board design.
//
// State: the eye and target in use and the glide (cameras_state); the presets
// live in options.
#include "game/cameras.h"

#include "core/com_calls.h"
#include "core/com_frame_clock.h"
#include "game/boards.h"
#include "game/options.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"

#include <cmath>

// Places the eye from a bearing, a distance and a height around the board, in three ways: a jump
// to a preset, a glide towards one, and the slow turning of a rotating preset. All three end in
// CamerasCalc, which sets the projection, the view matrix and the light position together.
// CamerasSetDesired only prepares a glide; CamerasTick then advances it step by step, and turning
// waits until it is over. The current preset number changes when a glide ends, not when it starts.
_Vector3d camera_look_from = {0, 0, 0}, camera_look_at = {0, 0, 0};
_CamerasState cameras_state;

static void (*cameras_screen_refresh)() = nullptr;

static constexpr float PI = 3.14159265358979f;
static constexpr float TWO_PI = 2 * PI;

// rotation, distance, height, look-at, rotates, pad, rotate speed, fov, aspect
const _CameraSetting default_cameras[CAMERA_NUM_PRESETS] = {
    {PI, -0.1f, 13.9f, {0, 0, 0}, 0, {}, 0, 45, 1.4f},
    {PI, -7.1f, 10.0f, {0, -1.18f, 0}, 0, {}, 0, 45, 1.4f},
    {PI, -8.2f, 6.9f, {0, -1.77f, 0}, 0, {}, 0, 45, 1.4f},
    {PI, -9.8932f, 6.548f, {0, -2.27f, 0}, 0, {}, 0, 45, 1.4f},
    {PI, -11.032f, 5.4804f, {0, -2.77f, 0.7324f}, 0, {}, 0, 45, 1.4f},
    {4.71239f, -2.6335f, 11.7438f, {0, 0, -2.0845f}, 0, {}, 0, 45, 1.4f},
    {4.71239f, -6.6192f, 10.6762f, {0, 0, -1.7465f}, 0, {}, 0, 45, 1.4f},
    {4.71239f, -9.6085f, 8.8968f, {0, 0, -1.5775f}, 0, {}, 0, 45, 1.4f},
    {5.44159f, -10.89f, 7.01f, {0, -0.11f, -1.69f}, 0, {}, 0, 45, 1.4f},
    {3.3026f, -9.7059f, 4.4118f, {0, -0.11f, -1.1268f}, 1, {}, -0.0311f, 55.3125f, 1.4f},
    {4.6793f, -6.4706f, 8.4706f, {0, 0, -2.4348f}, 1, {}, 0.0311f, 52.5f, 1.4f},
    {6.3342f, -9.7059f, 5.8824f, {0, 0, -1.5775f}, 1, {}, 0.0311f, 50.625f, 1.4f},
    {4.0492f, -11.7647f, 7.01f, {1.8268f, 0.189f, -3.3386f}, 0, {}, 0, 47.5424f, 1.4f},
    {-4.0492f, 11.7647f, 7.01f, {1.8268f, 0.189f, -3.3386f}, 0, {}, 0, 47.5424f, 1.4f},
    {2.4545f, -8.8235f, 4.0588f, {0, 0, -1.5775f}, 1, {}, -0.0156f, 54.4068f, 1.4f},
    {PI, -11.032f, 5.4804f, {0, -2.77f, 0.7324f}, 0, {}, 0, 45, 1.4f},
};

void CameraRestoreToDefault(int n) {
  if (n < 0 || n >= CAMERA_NUM_PRESETS) return;
  // Only the stored preset changes; the view isn't recalculated here.
  options.cameras[n] = default_cameras[n];
}

void CamerasSetAllDefault() {
  for (int n = 0; n < CAMERA_NUM_PRESETS; n++) CameraRestoreToDefault(n);
  options.current_camera = 2;
  options.camera_before_menus = 2;
  options.camera_before_demo = 2;
}

void CamerasSetScreenRefresh(void (*refresh)()) { cameras_screen_refresh = refresh; }

// Drops a glide where it stands: the eye and the target keep their last values, and no preset is
// jumped to.
void CamerasReset() { cameras_state = {}; }

namespace {

// A preset number of the table, or the current preset for n < 0; an index
// outside the table falls back to preset 0.
int PresetIndex(int n) {
  if (n < 0) n = options.current_camera;
  return n >= 0 && n < CAMERA_NUM_PRESETS ? n : 0;
}

// A copy of the values, so a glide's goal stays fixed even if the preset is edited on the way.
// Whether and how fast the preset rotates is left out.
_CameraValues ValuesOf(const _CameraSetting& c) {
  return {c.rotation, c.distance, c.height, {c.look_at[0], c.look_at[1], c.look_at[2]}, c.fov, c.aspect};
}

void CalcValues(_CameraValues* v) {
  CamerasCalc(&v->rotation, &v->distance, &v->height, &v->look_at[0], &v->look_at[1], &v->look_at[2], &v->fov,
              &v->aspect);
}

bool Near(float a, float b, float limit) { return std::fabs(a - b) <= limit; }

}  // namespace

void CamerasCalc(float* rotation, float* distance, float* height, float* lx, float* ly, float* lz, float* fov,
                 float* aspect) {
  // Half a turn is added, so the negative distances of most presets put the eye on the near side.
  // Preset 1 has bearing pi and distance -7.1: the angle becomes 2 pi, then 0, and the eye stands
  // at (0, -7.1, 10).
  float a = *rotation + PI;
  if (a >= TWO_PI) a -= TWO_PI;
  camera_look_from = {*distance * std::sin(a), *distance * std::cos(a), *height};
  camera_look_at = {*lx, *ly, *lz};
  ComGlMiscSetPerspectiveFOV(*fov, 0);
  ComGlMiscSetPerspectiveAspect(*aspect, 0);
  GameUpdateLookAtViewMatrix();
  // Mode 0 sends just the light's position again, now that the view matrix has changed.
  GameUpdateLights(0);
}

void CamerasSetView(int n) {
  int p = PresetIndex(n);
  _CameraValues v = ValuesOf(options.cameras[p]);
  CalcValues(&v);
  // A negative n shows the current preset without touching the stored number; a number past the
  // table is stored as 0.
  if (n >= 0) options.current_camera = p;
  cameras_state.cur = v;
  // Called last, so the screen finds the new preset number and values in place.
  ComCall(cameras_screen_refresh);
}

void CamerasSetDesired(int n) {
  _CamerasState& s = cameras_state;
  n = PresetIndex(n);
  // The bearing on screen: during a glide it is the one reached so far, otherwise that of the
  // current preset, which CamerasTick keeps up to date.
  float r = s.camera_need_to_catchup ? s.cur.rotation : options.cameras[PresetIndex(-1)].rotation;
  _CameraSetting& goal = options.cameras[n];
  if (goal.rotates) goal.rotation = r;  // a rotating preset goes on from the bearing shown
  s.camera_desired_num = n;
  s.to = ValuesOf(goal);
  // Turns the short way round. From 6.2 to a goal of 0.1 the difference is 6.1, more than pi, so
  // the goal becomes about 6.383 and the camera turns 0.183 forward instead of 6.1 back.
  if (r - s.to.rotation > PI)
    s.to.rotation += TWO_PI;
  else if (s.to.rotation - r > PI)
    s.to.rotation -= TWO_PI;
  // Turning doesn't update cur, so a new glide has to fetch its start from the preset. A glide
  // already under way keeps cur, and the view changes direction without a jump.
  if (!s.camera_need_to_catchup) s.cur = ValuesOf(options.cameras[PresetIndex(-1)]);
  s.camera_need_to_catchup = 1;
  // The rate is a divisor: each step covers 1/20 of what is left, or 1/5 towards a rotating
  // preset.
  s.camera_catchup_rate = goal.rotates ? 5.0f : 20.0f;
}

// The glide is marked over before the jump: the Cameras screen's refresh,
// which the jump runs, ends any glide itself.
static void EndGlideAt(int n) {
  cameras_state.camera_need_to_catchup = 0;
  // The jump loads the preset's exact values, which removes the last small difference and any full
  // turn added to the goal's bearing.
  CamerasSetView(n);
}

void CameraCatchup() {
  _CamerasState& s = cameras_state;
  // A rate of 1 would arrive in one step, a smaller one would overshoot and 0 would divide by
  // zero. Written as a negation, the test also catches a rate that isn't a number.
  if (!(s.camera_catchup_rate > 1.0f)) {
    EndGlideAt(s.camera_desired_num);
    return;
  }
  float rate = s.camera_catchup_rate;
  _CameraValues& c = s.cur;
  const _CameraValues& t = s.to;
  // Steps shrink with the distance left, so the goal is approached but not met, and the limits
  // below decide the end. At rate 20 a gap of 10 falls to 0.01 after about 135 calls, at rate 5
  // after about 31.
  for (int i = 0; i < 3; i++) c.look_at[i] += (t.look_at[i] - c.look_at[i]) / rate;
  c.rotation += (t.rotation - c.rotation) / rate;
  c.distance += (t.distance - c.distance) / rate;
  c.height += (t.height - c.height) / rate;
  c.fov += (t.fov - c.fov) / rate;
  c.aspect += (t.aspect - c.aspect) / rate;
  CalcValues(&c);
  bool arrived = Near(c.rotation, t.rotation, 0.01f) && Near(c.distance, t.distance, 0.01f) &&
                 Near(c.height, t.height, 0.01f) && Near(c.fov, t.fov, 0.01f) && Near(c.aspect, t.aspect, 0.01f);
  // The target point has a limit a hundred times tighter than the other values.
  for (int i = 0; i < 3; i++) arrived = arrived && Near(c.look_at[i], t.look_at[i], 0.0001f);
  if (arrived) EndGlideAt(s.camera_desired_num);
}

void CamerasTick() {
  if (cameras_state.camera_need_to_catchup) {
    CameraCatchup();
    return;
  }
  _CameraSetting& c = options.cameras[PresetIndex(-1)];
  if (!c.rotates) return;
  // The remainder keeps its sign, so a preset turning backwards can go below zero: 0.01 less 0.03
  // gives -0.02, which the next line lifts to about 6.263. The result is written to the preset, so
  // the turn goes on from there after a change of camera.
  c.rotation = std::fmod(c.rotation + c.rotate_speed * n3d_per_second, TWO_PI);
  if (c.rotation < 0) c.rotation += TWO_PI;
  if (!(c.rotation < TWO_PI)) c.rotation = 0;  // a tiny negative bearing rounds up to 2 pi
  _CameraValues v = ValuesOf(c);
  CalcValues(&v);
}

void CamerasTurnOffCatchup(int n) {
  _CamerasState& s = cameras_state;
  // With no glide running nothing happens, even when n names a preset.
  if (!s.camera_need_to_catchup) return;
  // A preset given here replaces the glide's goal; a negative n finishes at the goal already set.
  if (n >= 0) s.camera_desired_num = PresetIndex(n);
  EndGlideAt(s.camera_desired_num);
}

void GameUpdateCamera() {
  // Narrower than the table: presets 14 and 15 can be shown through CamerasSetView, but as the
  // current camera they are turned into 0 here.
  if (options.current_camera > 13 || options.current_camera < 0) options.current_camera = 0;
  CamerasSetView(-1);
  GameUpdateLookAtViewMatrix();
}

void GameUpdateLookAtViewMatrix() { ComGlMiscSetLookAtMatrix(&camera_look_from, &camera_look_at); }

void GameUpdateLights(char mode) {
  const _BoardDesign& d = *BoardGetCurrentDesign();
  const float* c = d.light_colour;
  const float* p = d.light_position;
  // The modes build on each other: 0 moves the light, 1 also sets its colours, and 2 first sets
  // the ambient light and the one-light system.
  if (mode == 2) {
    ComGlLightsSetOverallAmbientLightColour(d.ambient_colour[0], d.ambient_colour[1], d.ambient_colour[2]);
    ComGlLightsSetOnePointLightSystem();
  }
  if (mode == 1 || mode == 2)
    ComGlLightsSetPointLightAttributes(0, c[0], c[1], c[2], 0, 0, 0, c[0], c[1], c[2], p[0], p[1], p[2], 1, 0, 0, 0);
  ComGlLightsSetPointLightPos(0, p[0], p[1], p[2]);
}

void GameUpdateLightsWithFade(char mode, float fade, float add) {
  const _BoardDesign& d = *BoardGetCurrentDesign();
  // A negative fade counts as darkness; a value above 1 isn't limited and brightens the scene.
  float f = fade > 0 ? fade : 0;
  if (mode == 2) ComGlLightsSetOnePointLightSystem();
  const float* a = d.ambient_colour;
  // The addition is made before fading, so it fades too: ambient 0.142 with add 0.1 and fade 0.5
  // gives 0.121.
  ComGlLightsSetOverallAmbientLightColour((add + a[0]) * f, (add + a[1]) * f, (add + a[2]) * f);
  _ComLightsPointInfo light{};
  // The light is read back first so that its position and other settings survive; only the two
  // colours below are replaced. They are worked out from the design each time, so repeated fades
  // don't add up.
  ComGlLightsGetPointLightAttributes(0, &light);
  const float* c = d.light_colour;
  for (int i = 0; i < 3; i++) {
    light.diffuse[i] = c[i] * f;
    light.specular[i] = c[i] * f;
  }
  ComGlLightsSetPointLightAttributesEx(0, &light);
}
