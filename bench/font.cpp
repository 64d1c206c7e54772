// The game font: its one-time creation with the game's parameters (FreeType
// rendering, resampling, shadow and blur of every glyph, the sheets' uploads
// and the display lists), measuring strings, and drawing a line and a wrapped
// paragraph on the virtual screen with glFinish after each, in an X window
// under Xvfb (llvmpipe with LP_NUM_THREADS as make test sets it).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstring>
#include <string>

#include "bench/bench_gl.h"
#include "bench/bench_main.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"
#include "tests/support/game_font.h"

namespace {

const char* const kLine = "Black wins by 12 pieces - Les noirs gagnent";
const char* const kParagraph =
    "Schwarz gewinnt mit 12 Steinen Vorsprung. Die Partie dauerte 24 Minuten; Wei\xDF hat zweimal gepasst. "
    "Les noirs gagnent de 12 pions, apr\xE8s une partie tr\xE8s serr\xE9" "e.";

// The window and the GL defaults; false (the benchmark skipped) without X.
bool OpenWindow(benchmark::State& state, int w, int h) {
  if (!BenchGlOpen(w, h)) {
    state.SkipWithError("no X display or GL context");
    return false;
  }
  WIDTH = w;
  HEIGHT = h;
  ComGlMiscResetState();
  ComGlMiscSetDefaultGraphicParamaters();
  return true;
}

void CloseWindow() {
  BenchGlClose();
  ComGlMiscResetState();
  ComFreeTypeResetState();
}

// Creates the font once for a measuring or drawing benchmark.
bool OpenWithFont(benchmark::State& state, _ComFreeTypeFont* font) {
  if (!OpenWindow(state, 1024, 768)) return false;
  if (!GameFontCreate(bench_resource_dir(), font)) {
    state.SkipWithError("game font not created");
    CloseWindow();
    return false;
  }
  return true;
}

// range(0): the last code, 122 (the game's own range) or 255 (Windows-1252).
void BM_FontCreateGameFont(benchmark::State& state) {
  if (!OpenWindow(state, 640, 480)) return;
  const int max_char = static_cast<int>(state.range(0));
  int glyphs = 0;
  for (auto _ : state) {
    _ComFreeTypeFont font = {};
    if (!GameFontCreate(bench_resource_dir(), &font, max_char)) {
      state.SkipWithError("game font not created");
      break;
    }
    glFinish();
    state.PauseTiming();
    glyphs = 0;
    for (int c = 0; c < font.num_chars; c++) glyphs += font.sheet_of_char[c] >= 0;
    ComFreeTypeRelease(&font);
    glFinish();
    state.ResumeTiming();
  }
  state.counters["glyphs"] = glyphs;
  CloseWindow();
}
BENCHMARK(BM_FontCreateGameFont)->Arg(122)->Arg(255)->Unit(benchmark::kMillisecond);

void BM_FontStringWidth(benchmark::State& state) {
  _ComFreeTypeFont font = {};
  if (!OpenWithFont(state, &font)) return;
  float total = 0;
  for (auto _ : state) {
    total += ComFreeTypeGetStringWidth(&font, kLine);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(std::strlen(kLine)));
  ComFreeTypeRelease(&font);
  CloseWindow();
}
BENCHMARK(BM_FontStringWidth);

// range(0): 0 one line, 1 the wrapped paragraph. Each iteration prepares,
// draws, restores and finishes.
void BM_FontDraw(benchmark::State& state) {
  _ComFreeTypeFont font = {};
  if (!OpenWithFont(state, &font)) return;
  const bool wrapped = state.range(0) == 1;
  ComFreeTypeSetScale(&font, 1.5f, 1.5f);
  ComGlMiscClearScreenAndDepthBuffers();
  for (auto _ : state) {
    ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
    if (wrapped)
      ComFreeTypeDrawMultilineText(&font, 20, 40, 600, 400, 0, 0, kParagraph, 1, 0, nullptr, nullptr, nullptr,
                                   nullptr);
    else
      ComFreeTypeDrawString(&font, 20, 240, kLine);
    ComFreeTypeRestoreAfterDrawing();
    glFinish();
  }
  state.SetLabel(wrapped ? "paragraph, 1024x768" : "one line, 1024x768");
  BenchGlSwap();
  ComFreeTypeRelease(&font);
  CloseWindow();
}
BENCHMARK(BM_FontDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
