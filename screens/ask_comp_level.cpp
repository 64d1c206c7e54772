// The first-run question's callbacks. State: none.
#include "screens/ask_comp_level.h"

#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_flights.h"
#include "mui/mui_popup.h"
#include "screens/screens.h"

namespace {

// Stores the level and marks the question as asked, then leaves the question's screen before the
// graphics tests message opens, so that ScreensGoBack acts on the question.
void Answer(uint8_t level) {
  options.computer_level = level;
  options.level_asked = 1;
  ScreensGoBack();
  AskForGraphicsTests();
}

}  // namespace

void AskCompLevelStartingCB() { AnimStopLogo(1); }

void AskCompLevelVeryEasyCB(signed char) { Answer(0); }
void AskCompLevelEasyCB(signed char) { Answer(1); }
void AskCompLevelNormalCB(signed char) { Answer(2); }
void AskCompLevelHardCB(signed char) { Answer(3); }

void AskForGraphicsTests() {
  MuiPopupMessage(LT(176) /* "Graphics Tests" */, LT(339) /* "Press OK to start the Graphics Tests" */, 0,
                  AskAfterGraphicsTestsCB);
}

// The result is ignored: whatever it is, the tests screen follows, and the logo stopped in
// AskCompLevelStartingCB is started again.
void AskAfterGraphicsTestsCB(char) {
  ScreensGoto(screen_graphics_tests);
  AnimStartLogo(1);
}
