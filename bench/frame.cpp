// The in-game frame as the game draws it (the background, the board, holders
// and pieces, the cursor, the markers, the photos and the status bar; or the
// game-over text over the board) at 1024x768 and 640x480: 20 frames to warm
// up, then 300 timed ones, each stamped after its swap and a glFinish; the
// median and the 95th percentile in milliseconds. Apart, the one-time costs of
// creating the game font and of loading all the game's models. In an X window
// under Xvfb (llvmpipe with LP_NUM_THREADS as make test and make bench set it).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_gl.h"
#include "bench/bench_main.h"
#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "game/statsbar.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_lights.h"
#include "mui/mui.h"
#include "tests/support/game_frame.h"

namespace {

// The window with the game's model drawing set up, a fresh profile on 8x8 with
// the Green design, in the resource folder (data files load by their bare
// names); false (the benchmark skipped) without X.
bool OpenWindow(benchmark::State& state, int w, int h) {
  // The log by its whole path, so that it stays out of the resource folder.
  static const std::string log = (std::filesystem::temp_directory_path() / "quillmere-bench-frame-log.txt").string();
  DebugSetLogFilename(log.c_str(), 0);
  if (chdir(bench_resource_dir()) != 0) {
    state.SkipWithError("no resource folder");
    return false;
  }
  ComGlLightsPre3dInit();
  if (!BenchGlOpen(w, h)) {
    state.SkipWithError("no X display or GL context");
    return false;
  }
  WIDTH = w;
  HEIGHT = h;
  MuiCalcRatios();
  ComGlMiscResetState();
  ComGlMiscSetDefaultGraphicParamaters();
  ComGlXfileSetListSink(nullptr);
  ComGlXfileResetSettings();
  options = {};
  OptionsSetDefaults(2);
  options.board_type = 0;
  options.current_board_design = 0;
  options.current_camera = 2;
  MiscCalcBoardType();
  return true;
}

void CloseWindow() {
  GameFrameDestroyGraphics();
  BenchGlClose();
  ComGlMiscResetState();
  ComFreeTypeResetState();
  ComGlMaterialsUseAdvancedMaterials(0);
}

// One frame of play as the game's render callback draws it.
void DrawFrame() {
  Render();
  RenderPhotos(0);
  StatsbarRender(0);
  BenchGlSwap();
}

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// range(0) x range(1): the window; range(2): 0 the local player to move (the
// piece and the square at the cursor, the legal squares), 1 the game-over text.
void BM_FrameInGame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  if (!OpenWindow(state, w, h)) return;
  if (!GameFrameCreateGraphics()) {
    state.SkipWithError("the game's graphics were not created");
    CloseWindow();
    return;
  }
  GameFrameSetPosition();
  if (state.range(2) == 1) {
    ReversiCalcWinner();
    game_over = 1;
    game_over_throb = 1;
    game_state = GAME_STATE_GAME_OVER;
  }
  n3d_per_second = 1.0f / 60;
  const int warm_up = bench_small() ? 2 : 20, timed = bench_small() ? 10 : 300;
  std::vector<double> ms;
  for (auto _ : state) {
    for (int i = 0; i < warm_up; i++) DrawFrame();
    glFinish();
    ms.clear();
    double before = NowMs();
    for (int i = 0; i < timed; i++) {
      DrawFrame();
      glFinish();
      const double after = NowMs();
      ms.push_back(after - before);
      before = after;
    }
    std::sort(ms.begin(), ms.end());
    state.SetIterationTime(ms[ms.size() / 2] / 1000);
  }
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  state.counters["frames"] = static_cast<double>(ms.size());
  state.SetLabel(state.range(2) == 1 ? "game-over text" : "local player to move");
  CloseWindow();
}
BENCHMARK(BM_FrameInGame)
    ->Args({1024, 768, 0})
    ->Args({640, 480, 0})
    ->Args({1024, 768, 1})
    ->Args({640, 480, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The game font from its file: FreeType, the glyph effects, the sheets' uploads
// and the display lists of Windows-1252 32..255 (glFinish included).
void BM_FrameCreateFont(benchmark::State& state) {
  if (!OpenWindow(state, 640, 480)) return;
  for (auto _ : state) {
    mui_ft_font = {};
    if (!ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 0, 1, 0.5f, 0.5f, 9)) {
      state.SkipWithError("game font not created");
      break;
    }
    glFinish();
    state.PauseTiming();
    ReversiFontDestroy(&mui_ft_font, 0, 0);
    glFinish();
    state.ResumeTiming();
  }
  CloseWindow();
}
BENCHMARK(BM_FrameCreateFont)->Unit(benchmark::kMillisecond);

// All the game's models: the cursor, the indicators, the marker, the logo, the
// title twice, the board of the design with its painted grid, the holder and
// the pieces (glFinish included).
void BM_FrameLoadModels(benchmark::State& state) {
  if (!OpenWindow(state, 640, 480)) return;
  ComGlMaterialsUseAdvancedMaterials(1);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlXfileUseAdvancedMaterials(1);
  for (auto _ : state) {
    if (!ReversiCreateGraphics()) {
      state.SkipWithError("the game's models were not loaded");
      break;
    }
    glFinish();
    state.PauseTiming();
    ReversiDestoryGraphics();
    ComGlXfileExit();
    glFinish();
    state.ResumeTiming();
  }
  CloseWindow();
}
BENCHMARK(BM_FrameLoadModels)->Unit(benchmark::kMillisecond);

}  // namespace
