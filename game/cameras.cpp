// Camera presets: the default table and the set-default operations.
//
// State: the eye and target in use; the presets live in options.
#include "game/cameras.h"

#include "core/com_placeholder.h"
#include "game/options.h"

_Vector3d camera_look_from = {0, 0, 0}, camera_look_at = {0, 0, 0};

static constexpr float PI = 3.14159265358979f;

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
  options.cameras[n] = default_cameras[n];
}

void CamerasSetAllDefault() {
  for (int n = 0; n < CAMERA_NUM_PRESETS; n++) CameraRestoreToDefault(n);
  options.current_camera = 2;
  options.camera_before_menus = 2;
  options.camera_before_demo = 2;
}

void GameUpdateCamera() { QM_PLACEHOLDER("GameUpdateCamera"); }
void GameUpdateLights(char) { QM_PLACEHOLDER("GameUpdateLights"); }
