// Misc options: the processing-power setting.
//
// State: none.
#include "core/com_win_loop.h"
#include "game/options.h"
#include "screens/screens.h"

// Main-loop pause after each frame by processing-power setting, in ms.
static const int power_sleep_ms[5] = {0, 1, 5, 10, 15};

void MiscPowerCB(char) {
  int p = options.power;
  if (p < 0 || p > 4) return;
  ComWinSetTickSleepAmount((uint32_t)power_sleep_ms[p]);
}
