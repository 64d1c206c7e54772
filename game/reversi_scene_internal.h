// Shared by the two files of the scene (game/reversi_scene.h is the way in).
#pragma once

#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"

// Blending switched for a scope: a blend type (0..17), or a factor pair; what
// was there before is put back at the end.
class RenderScopedBlend {
 public:
  explicit RenderScopedBlend(int type) : kept_(ComGlMiscKeepBlendingState()) { ComGlMiscEnableBlendingType(type); }
  RenderScopedBlend(int src, int dst) : kept_(ComGlMiscKeepBlendingState()) {
    ComGlMiscEnableSpecificBlending(src, dst);
  }
  ~RenderScopedBlend() { ComGlMiscPutBackBlendingState(&kept_); }
  RenderScopedBlend(const RenderScopedBlend&) = delete;
  RenderScopedBlend& operator=(const RenderScopedBlend&) = delete;

 private:
  _ComGlBlendingState kept_;
};

// The replay player's picture of a colour through the calls upward, or null.
_ComGlDxTexture* RenderReplayPic(char colour);
