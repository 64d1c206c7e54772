// A font of fixed metrics for the toolkit's tests, handed to Mui in place of a
// text-sheet font: every character 10 units wide and a line height of 10 at
// scale 1, the ink of every character but the blank filling the line above the
// pen (a "g" reaching 3 units below it); the strings drawn are recorded with
// their place, scale and colour, the preparation with its mode.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "mui/mui.h"
#include "mui/mui_text.h"

// The fake font's record, handed to Mui in place of a text-sheet font.
struct FakeFontRecord {
  float sx = 1.0f, sy = 1.0f;
};
inline FakeFontRecord* FakeRec(_ComFreeTypeFont* f) { return reinterpret_cast<FakeFontRecord*>(f); }

struct DrawnString {
  std::string text;
  float x, y;
  int halign;
  float sx, sy;
  float r, g, b;
};

struct FakeFont {
  static FakeFont& Get() {
    static FakeFont f;
    return f;
  }
  FakeFontRecord font;
  _ComFreeTypeFont* Handle() { return reinterpret_cast<_ComFreeTypeFont*>(&font); }
  bool ready = false;
  int mode = -1;  // of the preparation in force
  float r = 1, g = 1, b = 1;
  std::vector<DrawnString> drawn;
};

inline const _MuiFontSeams fake_calls = {
    .get_scale =
        [](_ComFreeTypeFont* f, float* sx, float* sy) {
          *sx = FakeRec(f)->sx;
          *sy = FakeRec(f)->sy;
        },
    .set_scale =
        [](_ComFreeTypeFont* f, float sx, float sy) {
          FakeRec(f)->sx = sx;
          FakeRec(f)->sy = sy;
        },
    .string_width = [](_ComFreeTypeFont* f,
                       const char* t) { return 10.0f * static_cast<float>(std::strlen(t)) * FakeRec(f)->sx; },
    .font_height = [](_ComFreeTypeFont* f, char use_scale) { return use_scale ? 10.0f * FakeRec(f)->sy : 10.0f; },
    .is_ready = [] { return static_cast<char>(FakeFont::Get().ready); },
    // As the text sheets: a second preparation is refused.
    .prepare =
        [](int mode) {
          if (FakeFont::Get().ready) return;
          FakeFont::Get().ready = true;
          FakeFont::Get().mode = mode;
        },
    .restore = [] { FakeFont::Get().ready = false; },
    .set_colour =
        [](_ComFreeTypeFont*, float r, float g, float b, float) {
          FakeFont::Get().r = r;
          FakeFont::Get().g = g;
          FakeFont::Get().b = b;
        },
    .string_ink =
        [](_ComFreeTypeFont* f, const char* t, float* top, float* bottom) {
          *top = std::strspn(t, " ") < std::strlen(t) ? 10.0f * FakeRec(f)->sy : 0.0f;
          *bottom = std::strchr(t, 'g') ? -3.0f * FakeRec(f)->sy : 0.0f;
        },
    .draw_string_align =
        [](_ComFreeTypeFont* f, float x, float y, int halign, int, const char* t, char) {
          FakeFont& ff = FakeFont::Get();
          ff.drawn.push_back({t, x, y, halign, FakeRec(f)->sx, FakeRec(f)->sy, ff.r, ff.g, ff.b});
        },
};

// Installs the fake font as Mui's font (a fresh record); MuiSetFontSeams(nullptr)
// puts the text sheets back.
inline void UseFakeFont() {
  FakeFont::Get() = FakeFont();
  MuiSetFontSeams(&fake_calls);
  MuiSetFreeTypeFont(FakeFont::Get().Handle());
}
