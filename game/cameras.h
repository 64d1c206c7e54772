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

// The default presets, by preset number.
extern const _CameraSetting default_cameras[CAMERA_NUM_PRESETS];

// Every preset from the defaults; the current preset and both remembered
// presets become 2.
void CamerasSetAllDefault();
// Preset n (0..15) from the defaults.
void CameraRestoreToDefault(int n);

// Jumps to the current preset and sets the view (a preset above 13 becomes 0).
void GameUpdateCamera();
// Refreshes the point light from the current board design; mode 0 position,
// 1 attributes too, 2 the ambient light as well.
void GameUpdateLights(char mode);
