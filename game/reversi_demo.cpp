// Demo mode (placeholder until the demo lands): never starts by itself;
// stopping turns the flag off. State: demo_on.
#include "game/reversi_demo.h"

#include "core/com_debug.h"

uint8_t demo_on;
static char demo_warned;

void DemoStop(char) {
  if (!demo_warned) {
    demo_warned = 1;
    DebugWarning("DemoStop", "not there yet");
  }
  demo_on = 0;
}

char DemoIsOn() { return demo_on; }
