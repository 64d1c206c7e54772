// The game font; see the header. State: mui_ft_font.
#include "game/reversi_font.h"

#include "core/com_debug.h"
#include "graphics/com_freetype.h"
#include "mui/mui.h"

_ComFreeTypeFont mui_ft_font = {};

namespace {

// A soft shadow below and right of each glyph, blurred, no outline.
constexpr _ComFreeTypeCreationEffects kEffects = {
    1, 5, 6, 0.0f, 0.941558f, 5, 4, 0, {1.0f, 0.0f, 0.5f, 1.0f}, {1.0f, 0.201299f, 0.597403f, 1.0f}};

}  // namespace

char ReversiFontCreate(const char* file, _ComFreeTypeFont* font, char set_for_mui, char, float, float, int) {
  if (!font) return 0;
  ComFreeTypeSetCreationEffects(&kEffects);
  // Every Windows-1252 code from the blank on, so that accented words keep their letters.
  if (!ComFreeTypeCreate(file, 144, 64, 32, 255, nullptr, 0, 0.080082f, 0.059836f, -1.557377f, 31.967213f, 0.049462f,
                         0.050538f, 0.017204f, 0.0f, 1, font)) {
    DebugError("ReversiFontCreate", "ComFreeTypeCreate failed");
    return 0;
  }
  if (set_for_mui) MuiSetFreeTypeFont(font);
  return 1;
}

void ReversiFontDestroy(_ComFreeTypeFont* font, char unset_for_mui, char) {
  if (unset_for_mui) MuiSetFreeTypeFont(nullptr);
  ComFreeTypeRelease(font);
}
