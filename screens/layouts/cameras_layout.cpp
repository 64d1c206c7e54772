// The Cameras screen's layout: the preset list, the field of view and aspect,
// the bearing with its quick angles, distance and height, rotation, and the
// point looked at. Sliders show their label as text. State: the box ids.
#include "screens/cameras_options.h"
#include "screens/layouts/layout_rows.h"

int muiCamerasFrame1, muiCamerasCameraText, muiCamerasCameraText2, muiCamerasCurrent, muiCamerasFrame4,
    muiCamerasFov, muiCamerasAspect, muiCamerasFovDefault, muiCamerasAspectDefault, muiCamerasFrame2,
    muiCamerasRotH1, muiCamerasRotV1, muiCamerasRotatesText, muiCamerasRotates, muiCamerasRotationSpeed,
    muiCamerasRotation, muiCamerasRotV2, muiCamerasRotH2, muiCamerasDistance, muiCamerasHeight, muiCamerasFrame3,
    muiCamerasAtX, muiCamerasAtY, muiCamerasAtZ, muiCamerasCenterAtX, muiCamerasCenterAtY, muiCamerasCenterAtZ,
    muiCamerasRestore;

namespace {

constexpr std::array<float, 3> kGold = {0.749f, 0.635f, 0};

_MuiBoxRow Frame(int* id, int x1, int y1, int x2, int y2) {
  return {id, x1, y1, x2, y2, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, kLayoutWhite, kLayoutWhite,
          " ", 0, MUI_LAYOUT_FRAME};
}
_MuiBoxRow Label(int* id, int x1, int y1, int x2, int y2, unsigned int text,
                 const std::array<float, 3>& colour = kLayoutWhite) {
  return {id, x1, y1, x2, y2, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 8, 6, colour, colour, nullptr,
          text, MUI_LAYOUT_LABEL};
}
_MuiBoxRow Button(int* id, int x1, int y1, int x2, int y2, MuiBoxCallback cb, unsigned int text) {
  return {id, x1, y1, x2, y2, MUI_TYPE_BUTTON, cb, "bmp_option", MUI_DRAW_CENTRED, 8, 6, kLayoutWhite, kLayoutWhite,
          nullptr, text};
}
// A slider or a list of the given kind: no arrows.
_MuiBoxRow Control(int* id, int x1, int y1, int x2, int y2, int type, MuiBoxCallback cb, unsigned int text) {
  return {id, x1, y1, x2, y2, type, cb, "bmp_option", MUI_DRAW_CENTRED, 8, 6, kLayoutWhite, kLayoutWhite, nullptr, text,
          MUI_LAYOUT_ARROWS_OFF};
}

}  // namespace

void DoCreateCamerasMuiBoxes() {
  constexpr int S = MUI_TYPE_SCROLLBAR;
  const _MuiBoxRow rows[] = {
      Frame(&muiCamerasFrame1, 166, 111, 381, 160),
      Label(&muiCamerasCameraText, 169, 119, 267, 131, 110 /* "Current Camera :" */),
      Label(&muiCamerasCameraText2, 170, 143, 305, 155, 507 /* "Keys F1 to F12 Select" */, kGold),
      Control(&muiCamerasCurrent, 271, 116, 377, 133, MUI_TYPE_LIST, CamerasCurrentCB, 0),
      Frame(&muiCamerasFrame4, 166, 169, 381, 218),
      Control(&muiCamerasFov, 169, 175, 323, 191, S, CamerasFovCB, 153 /* "Field of View" */),
      Control(&muiCamerasAspect, 169, 197, 323, 213, S, CamerasAspectCB, 19 /* "Aspect" */),
      Button(&muiCamerasFovDefault, 326, 175, 375, 191, CamerasFovDefaultCB, 114 /* "Default" */),
      Button(&muiCamerasAspectDefault, 326, 197, 375, 213, CamerasAspectDefaultCB, 114 /* "Default" */),
      Frame(&muiCamerasFrame2, 166, 229, 381, 321),
      Button(&muiCamerasRotH1, 170, 234, 188, 250, CamerasRotH1CB, 188 /* "H" */),
      Button(&muiCamerasRotV1, 190, 234, 208, 250, CamerasRotV1CB, 478 /* "V" */),
      Label(&muiCamerasRotatesText, 171, 301, 218, 317, 370 /* "Rotation" */),
      Button(&muiCamerasRotates, 222, 301, 245, 317, CamerasRotatesCB, 297 /* "Off" */),
      Control(&muiCamerasRotationSpeed, 251, 301, 377, 317, S, nullptr, 371 /* "Rotation Speed" */),
      Control(&muiCamerasRotation, 210, 234, 336, 250, S, CamerasRotationCB, 370 /* "Rotation" */),
      Button(&muiCamerasRotV2, 336, 234, 354, 250, CamerasRotV2CB, 478 /* "V" */),
      Button(&muiCamerasRotH2, 356, 234, 374, 250, CamerasRotH2CB, 188 /* "H" */),
      Control(&muiCamerasDistance, 170, 256, 376, 272, S, CamerasDistanceCB, 123 /* "Distance" */),
      Control(&muiCamerasHeight, 170, 278, 376, 294, S, CamerasHeightCB, 183 /* "Height" */),
      Frame(&muiCamerasFrame3, 166, 330, 381, 399),
      Control(&muiCamerasAtX, 169, 335, 332, 351, S, CamerasAtXCB, 226 /* "Left - Right" */),
      Control(&muiCamerasAtY, 169, 357, 332, 373, S, CamerasAtYCB, 157 /* "Forwards - Backwards" */),
      Control(&muiCamerasAtZ, 169, 379, 332, 395, S, CamerasAtZCB, 467 /* "Up - Down" */),
      Button(&muiCamerasCenterAtX, 336, 335, 375, 351, CamerasCenterAtXCB, 48 /* "Center" */),
      Button(&muiCamerasCenterAtY, 336, 357, 375, 373, CamerasCenterAtYCB, 48 /* "Center" */),
      Button(&muiCamerasCenterAtZ, 336, 379, 375, 395, CamerasCenterAtZCB, 48 /* "Center" */),
      Button(&muiCamerasRestore, 306, 141, 375, 155, CamerasRestoreCB, 355 /* "Restore" */),
  };
  MuiLayoutCreate(rows);
}

void CreateCamerasMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateCamerasMuiBoxes();
}

void CreateCamerasMuiBoxesNoRemove() { DoCreateCamerasMuiBoxes(); }
