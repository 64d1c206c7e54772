// The Cameras option screen: edits the twelve camera presets that the camera
// keys select in play ('1'..'9', '0', '-', '='), one slider per value of the
// current preset; every change is seen at once through the edited preset.
// The game refills the screen after every jump of the view while it is shown.
//
// State: the box ids, the refill's re-entry flag and the list filler's text.
#pragma once

#include "game/cameras.h"

#include <cstdint>

#define CAMERAS_NUM_KEY_PRESETS 12

extern int muiCamerasFrame1, muiCamerasCameraText, muiCamerasCameraText2, muiCamerasCurrent, muiCamerasFrame4,
    muiCamerasFov, muiCamerasAspect, muiCamerasFovDefault, muiCamerasAspectDefault, muiCamerasFrame2,
    muiCamerasRotH1, muiCamerasRotV1, muiCamerasRotatesText, muiCamerasRotates, muiCamerasRotationSpeed,
    muiCamerasRotation, muiCamerasRotV2, muiCamerasRotH2, muiCamerasDistance, muiCamerasHeight, muiCamerasFrame3,
    muiCamerasAtX, muiCamerasAtY, muiCamerasAtZ, muiCamerasCenterAtX, muiCamerasCenterAtY, muiCamerasCenterAtZ,
    muiCamerasRestore;
extern uint8_t in_starting_function;
extern char camera_list_str[32];

void DoCreateCamerasMuiBoxes();
void CreateCamerasMuiBoxes();
void CreateCamerasMuiBoxesNoRemove();
void CamerasStartingCB();
// Fills the whole screen from the current preset (not while it is filling).
void CamerasDoStartingCB();
void CamerasControlUpdateRotationButtons();
void CamerasControlUpdateScrollbars(_CameraSetting* cam);
// "1 (Key 1)".."9 (Key 9)", "10 (Key 0)", "11 (Key -)", "Rotating (Key =)"; "---" else.
const char* CamerasListFiller(int index);

void CamerasCurrentCB(signed char how);
void CamerasRotationCB(signed char);
void CamerasDistanceCB(signed char);
void CamerasHeightCB(signed char);
void CamerasAtXCB(signed char);
void CamerasAtYCB(signed char);
void CamerasAtZCB(signed char);
void CamerasFovCB(signed char);
void CamerasAspectCB(signed char);
void CamerasRotatesCB(signed char);
void CamerasRotH1CB(signed char);
void CamerasRotV1CB(signed char);
void CamerasRotV2CB(signed char);
void CamerasRotH2CB(signed char);
void CamerasCenterAtXCB(signed char);
void CamerasCenterAtYCB(signed char);
void CamerasCenterAtZCB(signed char);
void CamerasFovDefaultCB(signed char);
void CamerasAspectDefaultCB(signed char);
void CamerasRestoreCB(signed char);
void CamerasDoneCB(signed char);
