// The game's font as the game makes it: its creation effects and parameters
// over Windows-1252 32..255, from the font file of the resource folder. Shared
// by the font tests and the font benchmark (the game's own call lives with the
// game). Header only; needs the GL context current.
#pragma once

#include "graphics/com_freetype.h"

#include <string>

inline constexpr _ComFreeTypeCreationEffects kGameFontEffects = {
    1, 5, 6, 0.0f, 0.941558f, 5, 4, 0, {1.0f, 0.0f, 0.5f, 1.0f}, {1.0f, 0.201299f, 0.597403f, 1.0f}};

inline constexpr const char* kGameFontFile = "DejaVuSans.ttf";

// Creates the game font from resources/DejaVuSans.ttf into a zeroed record,
// codes 32 to max_char; sets the game's effects for it.
inline char GameFontCreate(const std::string& resource_dir, _ComFreeTypeFont* font, int max_char = 255) {
  ComFreeTypeSetCreationEffects(&kGameFontEffects);
  std::string file = resource_dir + "/" + kGameFontFile;
  return ComFreeTypeCreate(file.c_str(), 144, 64, 32, max_char, nullptr, 0, 0.080082f, 0.059836f, -1.557377f,
                           31.967213f, 0.049462f, 0.050538f, 0.017204f, 0.0f, 1, font);
}
