// Game scene rendering (placeholder until the scene lands): keeps the two
// values that the game steps restart. State: those two values.
#include "game/reversi_scene.h"

#include "core/com_placeholder.h"

float waiting_cursor_scale;
float comp_thinking_blend_in;

void RenderZeroWaitingCursorScale() {
  QM_PLACEHOLDER("RenderZeroWaitingCursorScale");
  waiting_cursor_scale = 0;
}

void RenderStartCompThinkingBlendingIn() {
  QM_PLACEHOLDER("RenderStartCompThinkingBlendingIn");
  comp_thinking_blend_in = 0;
}
