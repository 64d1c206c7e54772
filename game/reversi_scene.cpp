// Game scene rendering (placeholder until the scene lands): keeps the two
// values that the game steps restart. State: those two values.
#include "game/reversi_scene.h"

#include "game/placeholder.h"

float waiting_cursor_scale;
float comp_thinking_blend_in;

void RenderZeroWaitingCursorScale() {
  QM_NOT_THERE_YET("RenderZeroWaitingCursorScale");
  waiting_cursor_scale = 0;
}

void RenderStartCompThinkingBlendingIn() {
  QM_NOT_THERE_YET("RenderStartCompThinkingBlendingIn");
  comp_thinking_blend_in = 0;
}
