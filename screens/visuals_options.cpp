// The Indicators screen's bindings and its two rules.
//
// State: none; every start binds the controls to the profile again.
#include "screens/visuals_options.h"

#include "game/game_models.h"
#include "game/options.h"
#include "mui/mui_colour.h"
#include "screens/layouts/option_rows.h"

// Hands each control the address of its field in options, so the screen has no copies of its own,
// then calls VisualsCompThinkCB so the dependent boxes match the stored setting from the start.
void VisualsStartingCB() {
  OptionChoiceBind(muiVisualsCompThink, 1 /* off_on */, 2, &options.thinking_indicator);
  OptionChoiceBind(muiVisualsCompThinkPos, 14 /* top_bottom */, 2, &options.thinking_indicator_position);
  OptionIntSlider(muiVisualsCompThinkHeight, 1, 20, &options.thinking_indicator_height);
  MuiColourRegisterFloat3Variable(muiVisualsCompThinkColour,
                                  reinterpret_cast<_MuiFloat3*>(options.thinking_indicator_colour));
  OptionChoiceBind(muiVisualsCompCursor, 16 /* comp_cursor */, 3, &options.computer_cursor);
  OptionChoiceBind(muiVisualsShowMoves, 1, 2, &options.show_legal_moves);
  OptionChoiceBind(muiVisualsShowGridCursor, 17 /* grid_cursor */, 3, &options.grid_cursor);
  // The argument is ignored, so 0 does not mean off; the callback reads options itself.
  VisualsCompThinkCB(0);
}

void VisualsCompThinkCB(signed char) {
  // Exactly 1 counts as on; a stored 0 or 2 makes all three boxes below inactive.
  const char on = options.thinking_indicator == 1 ? 1 : 0;
  for (int box : {muiVisualsCompThinkPos, muiVisualsCompThinkHeight, muiVisualsCompThinkColour})
    MuiSetActiveState(box, on);
}

void VisualsShowGridCursorCB(signed char) { ReversiSetCursorBrightness(); }
