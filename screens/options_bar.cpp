// The Options bar's behaviour: which button is greyed, and where each leads.
//
// State: none beyond the box ids of the layout.
#include "screens/options_bar.h"

#include "core/com_debug.h"
#include "game/cameras.h"
#include "game/reversi_scene.h"
#include "game/statsbar.h"
#include "mui/mui_boxes.h"
#include "screens/main_menu.h"
#include "screens/screens.h"

// Prepares the bar for whichever option screen is current and leads from it to the others.
// Starting first ends a board view still marked by viewing_board, using the camera the main menu
// saved. It then greys the current screen's own button, so the bar shows where the user is. The
// button callbacks only change screen, except Visuals, which first refreshes two displays.
void OptionsStartingCB() {
  if (viewing_board) {
    CamerasSetView(pre_rotate_camera_num);
    viewing_board = 0;
  }
  const int c = ScreensGetCurrent();
  if (c != screen_options) {
    // Built on each call because the box ids are variables, valid only while the bar is laid.
    const struct {
      int screen;
      int box;
    } buttons[] = {
        {screen_graphics, muiOptionsGraphics}, {screen_sound, muiOptionsSound},
        {screen_controls, muiOptionsControls}, {screen_cameras, muiOptionsCameras},
        {screen_anims, muiOptionsAnims},       {screen_visuals, muiOptionsVisuals},
        {screen_boards, muiOptionsBoards},     {screen_statsbar, muiOptionsStatsbar},
        {screen_misc, muiOptionsMisc},         {screen_user_details, muiOptionsUser},
    };
    // Stays -1 when no row matches; a matching row whose box id is negative ends in the same
    // error.
    int box = -1;
    for (const auto& b : buttons)
      if (c >= 0 && c == b.screen) box = b.box;
    if (box >= 0)
      MuiSetActiveState(box, 0);
    else
      DebugError("OptionsStartingCB", "Unknown screen");
  }
  // Camera changes made on the option screens show at once; the Cameras
  // screen's preview glides.
  if (c != screen_cameras) CamerasTurnOffCatchup(-1);
}

void OptionsBoardsCB(signed char) { ScreensGoto(screen_boards); }
void OptionsUserCB(signed char) { ScreensGoto(screen_user_details); }
void OptionsGraphicsCB(signed char) { ScreensGoto(screen_graphics); }
void OptionsSoundCB(signed char) { ScreensGoto(screen_sound); }
void OptionsControlsCB(signed char) { ScreensGoto(screen_controls); }
void OptionsCamerasCB(signed char) { ScreensGoto(screen_cameras); }
void OptionsAnimsCB(signed char) { ScreensGoto(screen_anims); }

void OptionsVisualsCB(signed char) {
  RenderComputerProgressIndicator(2);
  StatsbarUpdate();
  ScreensGoto(screen_visuals);
}

void OptionsStatsbarCB(signed char) { ScreensGoto(screen_statsbar); }
void OptionsMiscCB(signed char) { ScreensGoto(screen_misc); }
