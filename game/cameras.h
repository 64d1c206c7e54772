// Camera presets: sixteen of them live in the profile; each orbits the board's
// centre by a bearing, a distance and a height and looks at a point.
//
// State: the preset table lives in options; this module keeps the defaults.
#pragma once

#include "core/com_math.h"

#include <cstddef>
#include <cstdint>

#define CAMERA_NUM_PRESETS 16

struct _CameraSetting {
  float rotation;      // bearing in radians, 0..2 pi
  float distance;      // signed distance of the eye from the centre
  float height;        // the eye's height
  float look_at[3];    // the point looked at
  uint8_t rotates;     // 1 when the preset turns on its own
  uint8_t pad0[3];
  float rotate_speed;  // radians per second, signed
  float fov;           // vertical field of view in degrees
  float aspect;
};

static_assert(sizeof(_CameraSetting) == 40);
static_assert(offsetof(_CameraSetting, distance) == 4);
static_assert(offsetof(_CameraSetting, height) == 8);
static_assert(offsetof(_CameraSetting, look_at) == 12);
static_assert(offsetof(_CameraSetting, rotates) == 24);
static_assert(offsetof(_CameraSetting, rotate_speed) == 28);
static_assert(offsetof(_CameraSetting, fov) == 32);
static_assert(offsetof(_CameraSetting, aspect) == 36);

// The eye and the target of the camera in use (scene units).
extern _Vector3d camera_look_from, camera_look_at;

// The glide between presets: the values shown (during a glide the ones on the
// way) and the goal. Bearings in radians, the field of view in degrees.
struct _CameraValues {
  float rotation, distance, height;
  float look_at[3];
  float fov, aspect;
};
struct _CamerasState {
  _CameraValues cur{};
  _CameraValues to{};
  uint8_t camera_need_to_catchup = 0;  // 1 while gliding
  int camera_desired_num = 0;          // the goal preset
  float camera_catchup_rate = 20;      // 5 toward a rotating preset, 20 otherwise
};
extern _CamerasState cameras_state;

// The default presets, by preset number.
extern const _CameraSetting default_cameras[CAMERA_NUM_PRESETS];

// Every preset from the defaults; the current preset and both remembered
// presets become 2.
void CamerasSetAllDefault();
// Preset n (0..15) from the defaults.
void CameraRestoreToDefault(int n);

// Computes the eye and the target from the given values and applies them: the
// field of view, the aspect, the view matrix and the light's position.
void CamerasCalc(float* rotation, float* distance, float* height, float* lx, float* ly, float* lz, float* fov,
                 float* aspect);
// Jumps to preset n (n < 0: the current preset; n >= 0 becomes current).
void CamerasSetView(int n);
// Starts a glide to preset n.
void CamerasSetDesired(int n);
// One frame of the glide: each value moves 1 / rate of the remaining way (per
// frame, not per second).
void CameraCatchup();
// One frame: the glide, or the turning of a rotating preset by the frame time.
void CamerasTick();
// Ends a glide at once, at preset n (n < 0: at its goal); nothing when not gliding.
void CamerasTurnOffCatchup(int n);

// Jumps to the current preset and sets the view (a preset above 13 or below 0
// becomes 0).
void GameUpdateCamera();
// Sets the view from camera_look_from to camera_look_at.
void GameUpdateLookAtViewMatrix();
// Refreshes the point light from the current board design; mode 0 position,
// 1 attributes too, 2 the ambient light and the one-point-light system as well.
void GameUpdateLights(char mode);
// The lights scaled for a fade: the ambient (add + design's ambient) x fade,
// the point light's colour x fade (fade at least 0); mode 2 also switches the
// one-point-light system on. The light's position is left alone.
void GameUpdateLightsWithFade(char mode, float fade, float add);

// The Cameras screen's refresh, called after every jump (null: none). The
// executable fills it with a function that refills that screen when the menus
// are on and it is current.
void CamerasSetScreenRefresh(void (*refresh)());
// Back to the start state of the glide (for tests).
void CamerasReset();
