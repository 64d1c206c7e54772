// Game scene rendering (placeholder until the scene lands): keeps the two
// values that the game steps restart. State: those two values.
#include "game/reversi_scene.h"

#include "core/com_debug.h"

float waiting_cursor_scale;
float comp_thinking_blend_in;
static char scene_warned;

static void RenderWarnOnce() {
  if (scene_warned) return;
  scene_warned = 1;
  DebugWarning("Render", "not there yet");
}

void RenderZeroWaitingCursorScale() {
  RenderWarnOnce();
  waiting_cursor_scale = 0;
}

void RenderStartCompThinkingBlendingIn() {
  RenderWarnOnce();
  comp_thinking_blend_in = 0;
}
