// The Cameras screen's callbacks: the refill from the current preset, the
// rotation rules, and the sliders and quick buttons, each applying the view
// at once.
//
// State: in_starting_function, camera_list_str.
#include "screens/cameras_options.h"

#include "core/com_text.h"
#include "game/options.h"
#include "mui/mui_boxes.h"
#include "mui/mui_list.h"
#include "mui/mui_scrollbar.h"
#include "screens/menu_bar.h"
#include "screens/screens.h"

#include <cstdio>
#include <initializer_list>

// Edits the camera presets in place: each slider is given the address of a field in the current
// preset, and the callbacks then call CamerasSetView to apply the result. Opening the screen
// restores the menu's camera, then fills the list, the rotation buttons and the sliders. Because
// the sliders hold addresses inside one preset, they must be bound again when the current preset
// changes. This flag is 1 during a fill and makes a nested fill return at once.
uint8_t in_starting_function = 0;
char camera_list_str[32];

namespace {

constexpr float kPi = 3.1415927f;
// Index 11 is the list's last named entry, the one on the = key.
constexpr int kRotatingPreset = 11;

// The current preset's record (a damaged index reads preset 0).
_CameraSetting& Cam() {
  int n = options.current_camera;
  return options.cameras[n >= 0 && n < CAMERA_NUM_PRESETS ? n : 0];
}

void Slider(int box, float min, float max, float* field) {
  // The two steps are a tenth and a hundredth of the range: height, 0 to 30, gets 3 and 0.3.
  MuiScrollbarSetValuesFloat(box, min, max, (max - min) / 10, (max - min) / 100);
  MuiSetArrowsState(box, 0, 0);
  MuiScrollbarRegisterFloatVariable(box, field, 1.0f, 0);
}

// A quick button stores the value through its slider, whose callback applies it.
void SetThrough(int box, float* field, float value) {
  *field = value;
  MuiScrollbarSetPosFloat(box, value, 1);
}

}  // namespace

void CamerasStartingCB() {
  MenuControlRestoreCamera();
  CamerasDoStartingCB();
}

void CamerasDoStartingCB() {
  if (in_starting_function) return;
  in_starting_function = 1;
  CamerasTurnOffCatchup(-1);
  MuiShowButton(muiCamerasCameraText2, 0);
  MuiListSetValues(muiCamerasCurrent, CAMERAS_NUM_KEY_PRESETS, CamerasListFiller);
  MuiListSetPos(muiCamerasCurrent, options.current_camera);
  CamerasControlUpdateRotationButtons();
  CamerasControlUpdateScrollbars(&Cam());
  // Must be cleared on the way out, or every later fill would return at the guard.
  in_starting_function = 0;
}

// All numbered entries share camera_list_str, so a text lasts only until the next call. Index 4
// gives "5 (Key 5)", since '1' + 4 is '5'; index 9 needs its own case because '1' + 9 is past the
// digits.
const char* CamerasListFiller(int i) {
  if (i >= 0 && i <= 8)
    snprintf(camera_list_str, sizeof camera_list_str, "%d (Key %c)", i + 1, '1' + i);
  else if (i == 9)
    snprintf(camera_list_str, sizeof camera_list_str, "10 (Key 0)");
  else if (i == 10)
    snprintf(camera_list_str, sizeof camera_list_str, "11 (Key -)");
  else if (i == 11)
    snprintf(camera_list_str, sizeof camera_list_str, "%s (Key =)", LT(368) /* "Rotating" */);
  else
    snprintf(camera_list_str, sizeof camera_list_str, "---");
  return camera_list_str;
}

// A turning camera has a speed but no fixed angle, so the speed slider and the angle controls are
// active in turn, never together.
void CamerasControlUpdateRotationButtons() {
  const char rotates = Cam().rotates ? 1 : 0;
  MuiSetActiveState(muiCamerasRotationSpeed, rotates);
  for (int id : {muiCamerasRotation, muiCamerasRotH1, muiCamerasRotV1, muiCamerasRotV2, muiCamerasRotH2})
    MuiSetActiveState(id, rotates ? 0 : 1);
  MuiSetTextFromLanguageId(muiCamerasRotates, 0, rotates ? 299 /* "On" */ : 297 /* "Off" */);
  // The rotating preset's switch is inactive, so its rotation can't be turned off here.
  MuiSetActiveState(muiCamerasRotates, options.current_camera == kRotatingPreset ? 0 : 1);
}

// Takes the record by pointer because its field addresses go to the sliders; a copy on the stack
// would leave them pointing at dead memory.
void CamerasControlUpdateScrollbars(_CameraSetting* cam) {
  // The upper end is a full turn in radians, so all four quick angles, 0 to three quarters of a
  // turn, lie within the range.
  Slider(muiCamerasRotation, 0, 6.2831855f, &cam->rotation);
  Slider(muiCamerasDistance, -25, 25, &cam->distance);
  Slider(muiCamerasHeight, 0, 30, &cam->height);
  Slider(muiCamerasAtX, -8, 8, &cam->look_at[0]);
  Slider(muiCamerasAtY, -8, 8, &cam->look_at[1]);
  Slider(muiCamerasAtZ, -8, 8, &cam->look_at[2]);
  Slider(muiCamerasRotationSpeed, -0.7f, 0.7f, &cam->rotate_speed);
  Slider(muiCamerasFov, 30, 120, &cam->fov);
  Slider(muiCamerasAspect, 0.3333f, 3, &cam->aspect);
}

void CamerasCurrentCB(signed char how) {
  if (how == 0) return;
  const int pos = MuiListGetPos(muiCamerasCurrent);
  // A position outside the list keeps the current preset, which also protects the cameras index
  // below.
  if (pos < 0 || pos >= CAMERAS_NUM_KEY_PRESETS) return;
  // Stored before CamerasSetView, since Cam() picks its record by this index.
  options.current_camera = pos;
  CamerasTurnOffCatchup(pos);
  // The rotating preset always turns; set before the refill shows it.
  if (pos == kRotatingPreset) options.cameras[pos].rotates = 1;
  CamerasSetView(-1);
}

void CamerasRotationCB(signed char) { CamerasSetView(-1); }
void CamerasDistanceCB(signed char) { CamerasSetView(-1); }
void CamerasHeightCB(signed char) { CamerasSetView(-1); }
void CamerasAtXCB(signed char) { CamerasSetView(-1); }
void CamerasAtYCB(signed char) { CamerasSetView(-1); }
void CamerasAtZCB(signed char) { CamerasSetView(-1); }
void CamerasFovCB(signed char) { CamerasSetView(-1); }
void CamerasAspectCB(signed char) { CamerasSetView(-1); }

void CamerasRotatesCB(signed char) {
  _CameraSetting& c = Cam();
  // Flipped before the buttons are updated, because they read the flag back through Cam().
  c.rotates = c.rotates ? 0 : 1;
  CamerasControlUpdateRotationButtons();
  CamerasSetView(-1);
}

// The four angle buttons store half, a quarter, three quarters and none of a turn.
void CamerasRotH1CB(signed char) { SetThrough(muiCamerasRotation, &Cam().rotation, kPi); }
void CamerasRotV1CB(signed char) { SetThrough(muiCamerasRotation, &Cam().rotation, 1.5707964f); }
void CamerasRotV2CB(signed char) { SetThrough(muiCamerasRotation, &Cam().rotation, 4.712389f); }
void CamerasRotH2CB(signed char) { SetThrough(muiCamerasRotation, &Cam().rotation, 0); }
void CamerasCenterAtXCB(signed char) { SetThrough(muiCamerasAtX, &Cam().look_at[0], 0); }
void CamerasCenterAtYCB(signed char) { SetThrough(muiCamerasAtY, &Cam().look_at[1], 0); }
void CamerasCenterAtZCB(signed char) { SetThrough(muiCamerasAtZ, &Cam().look_at[2], 0); }
void CamerasFovDefaultCB(signed char) { SetThrough(muiCamerasFov, &Cam().fov, 45); }
void CamerasAspectDefaultCB(signed char) { SetThrough(muiCamerasAspect, &Cam().aspect, 1.4f); }

void CamerasRestoreCB(signed char) {
  const int n = options.current_camera;
  // Uses the same fallback to preset 0 as Cam(), so the preset restored is the one the sliders
  // edit: an index of -1 restores preset 0.
  CameraRestoreToDefault(n >= 0 && n < CAMERA_NUM_PRESETS ? n : 0);
  CamerasSetView(-1);
}

void CamerasDoneCB(signed char) { ScreensGoBack(); }
