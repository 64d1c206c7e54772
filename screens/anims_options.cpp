// The Animations screen's bindings.
//
// State: none; every start binds the controls to the profile again.
#include "screens/anims_options.h"

#include "game/options.h"
#include "screens/layouts/option_rows.h"
#include "screens/screens.h"

void AnimsStartingCB() {
  OptionChoiceBind(muiAnimsPickPieceAnim, 1 /* off_on */, 2, &options.pick_up_anim);
  OptionChoiceBind(muiAnimsCompPlayAnim, 1, 2, &options.computer_play_anim);
  OptionChoiceBind(muiAnimsFlipAnimType, 5 /* flip_type */, 2, &options.flip_type);
  OptionFloatSlider(muiAnimsPickPieceAnimSpeed, 0.1f, 1.0f, 0.1f, 0.01f, &options.pick_up_anim_speed);
  OptionFloatSlider(muiAnimsCompPlayAnimSpeed, 0.1f, 1.0f, 0.1f, 0.01f, &options.computer_play_anim_speed);
  OptionFloatSlider(muiAnimsFlipAnimSpeed, 0.1f, 1.0f, 0.1f, 0.01f, &options.flip_speed);
  OptionChoiceBind(muiAnimsThrobMoved, 6 /* throb_type */, 3, &options.throb_type);
}

void AnimsDoneCB(signed char) { ScreensGoBack(); }
