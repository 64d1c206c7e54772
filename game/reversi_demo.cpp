// Demo mode (placeholder until the demo lands): never starts by itself;
// stopping turns the flag off. State: demo_on.
#include "game/reversi_demo.h"

#include "core/com_placeholder.h"

uint8_t demo_on;

void DemoStop(char) {
  QM_PLACEHOLDER("DemoStop");
  demo_on = 0;
}

char DemoIsOn() { return demo_on; }

void DemoTurnOn() { QM_PLACEHOLDER("DemoTurnOn"); }
