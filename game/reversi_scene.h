// Game scene rendering: the parts of the scene that the game steps restart.
#pragma once

extern float waiting_cursor_scale;    // 0 to 1: the thinking indicator's growth
extern float comp_thinking_blend_in;  // 0 to 1: the thinking bar's fade-in

// The thinking indicator grows in again.
void RenderZeroWaitingCursorScale();
// The thinking bar's colour fades in again.
void RenderStartCompThinkingBlendingIn();
