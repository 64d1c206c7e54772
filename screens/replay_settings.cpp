// The replay settings screen: its controls bound to the profile's replay block,
// the rules that enable them, and the way back to the replay.
//
// State: the box ids.
#include "screens/replay_settings.h"

#include "core/com_text.h"
#include "data/lang_layout.h"
#include "game/options.h"
#include "game/statsbar.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_scrollbar.h"
#include "screens/screens.h"

// Binds each control of the screen directly to a field of the global options, so a change takes
// effect without a separate save or apply step. The create functions have to run first, because
// ReplaySettingsStartingCB passes the box ids to every binding call. After that, the switch
// callbacks all lead to ReplaySettingsEnableButtons, which works out the active controls afresh
// from options.
int muiReplaySettingsFrame = -1, muiReplaySettingsPickupAnim = -1, muiReplaySettingsPickupAnimSpeed = -1,
    muiReplaySettingsFlipAnim = -1, muiReplaySettingsFlipAnimSpeed = -1, muiReplaySettingsFlipAnimType = -1,
    muiReplaySettingsDelay = -1, muiReplaySettingsDelayLength = -1, muiReplaySettingsStatsbar = -1,
    muiReplaySettingsPictures = -1, muiReplaySettingsBack = -1, muiReplaySettingsTitle = -1,
    muiReplaySettingsTopFrame = -1;

void CreateReplaySettingsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateReplaySettingsMuiBoxes();
}

void CreateReplaySettingsMuiBoxesNoRemove() { DoCreateReplaySettingsMuiBoxes(); }

// Mui binds to a char pointer while the profile stores uint8_t. The result points at the field
// itself, so the field must outlive the binding, as the global options does.
static char* Byte(uint8_t& field) { return reinterpret_cast<char*>(&field); }

// A slider over 0.1..1.0 bound to a profile float, without arrows.
static void BindSlider(int id, float* field) {
  // The low end is 0.1, so the slider cannot reach zero. For the delay length, a wait of 5,000 ms
  // x the value runs from 500 ms to 5,000 ms.
  MuiScrollbarSetValuesFloat(id, 0.1f, 1.0f, 0, 0);
  MuiScrollbarRegisterFloatVariable(id, field, 1.0f, 0);
  MuiSetArrowsState(id, 0, 0);
}

void ReplaySettingsStartingCB() {
  MuiCheckboxRegisterCharVariable(muiReplaySettingsPickupAnim, Byte(options.replay_pick_up_anim), 0);
  MuiCheckboxRegisterCharVariable(muiReplaySettingsFlipAnim, Byte(options.replay_flip_anim), 0);
  MuiCheckboxRegisterCharVariable(muiReplaySettingsDelay, Byte(options.replay_delay), 0);
  MuiCheckboxRegisterCharVariable(muiReplaySettingsStatsbar, Byte(options.replay_statsbar), 0);
  MuiCheckboxRegisterCharVariable(muiReplaySettingsPictures, Byte(options.replay_pictures), 0);
  BindSlider(muiReplaySettingsPickupAnimSpeed, &options.replay_pick_up_speed);
  BindSlider(muiReplaySettingsFlipAnimSpeed, &options.replay_flip_speed);
  BindSlider(muiReplaySettingsDelayLength, &options.replay_delay_seconds);
  // The list is filled before the variable is bound, so the bound value meets existing entries.
  // The cast relies on ListBlock rows being MUI_TEXT_SIZE bytes each.
  MuiChoiceSetStrings(muiReplaySettingsFlipAnimType, lang_list_layout[LIST_FLIP_TYPE].count,
                      reinterpret_cast<const char (*)[MUI_TEXT_SIZE]>(ListBlock(LIST_FLIP_TYPE)));
  MuiChoiceRegisterCharVariable(muiReplaySettingsFlipAnimType, Byte(options.replay_flip_type), 0);
  ReplaySettingsEnableButtons();
}

// Runs at the start and again after each switch. With both animations off, clearing the delay
// brings the user back here and the box is set again. This test comes first because the last line
// reads replay_delay.
void ReplaySettingsEnableButtons() {
  // A replay without animations always waits between moves.
  if (!options.replay_pick_up_anim && !options.replay_flip_anim) MuiCheckboxSet(muiReplaySettingsDelay, 1, 0);
  MuiSetActiveState(muiReplaySettingsPickupAnimSpeed, options.replay_pick_up_anim ? 1 : 0);
  MuiSetActiveState(muiReplaySettingsFlipAnimSpeed, options.replay_flip_anim ? 1 : 0);
  MuiSetActiveState(muiReplaySettingsFlipAnimType, options.replay_flip_anim ? 1 : 0);
  MuiSetActiveState(muiReplaySettingsDelayLength, options.replay_delay ? 1 : 0);
}

void ReplaySettingsPickupAnimCB(signed char) { ReplaySettingsEnableButtons(); }
void ReplaySettingsFlipAnimCB(signed char) { ReplaySettingsEnableButtons(); }
void ReplaySettingsDelayCB(signed char) { ReplaySettingsEnableButtons(); }
void ReplaySettingsStatsbarCB(signed char) { StatsbarUpdateViewports(); }
void ReplaySettingsDelayLengthCB(signed char) {}
void ReplaySettingsBackCB(signed char) { ScreensGoBack(); }
