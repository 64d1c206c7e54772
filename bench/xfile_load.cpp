// Reading ".x" models: the loader's two passes and the per-part conversion,
// with the display lists going to a counting sink (no GL), for grids of
// growing size (vertices per mesh, meshes per file).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bench/bench_main.h"
#include "graphics/xfile/com_gl_xfile.h"

namespace {

unsigned long corners;

uint32_t Gen(int) { return 1; }
void DeleteLists(uint32_t, int) {}
void NewList(uint32_t) {}
void Nothing() {}
void Normal(float, float, float) {}
void TexCoord(float, float) {}
void Vertex(float, float, float) { corners++; }
char LoadTexture(const char*, char, char, int, _ComGlDxTexture*) { return 1; }
char NoError(const char*, const char*) { return 1; }
const _ComGlXfileListSink counting_sink = {Gen,    DeleteLists, NewList, Nothing,     Nothing, Nothing,
                                           Normal, TexCoord,    Vertex,  LoadTexture, NoError};

// A side x side grid of vertices per mesh, two triangles per cell, textured.
std::string Grid(int side, int meshes) {
  std::string t = "xof 0302txt 0064\n";
  char line[128];
  for (int m = 0; m < meshes; m++) {
    t += "Mesh grid {\n";
    snprintf(line, sizeof(line), " %d;\n", side * side);
    t += line;
    for (int i = 0; i < side * side; i++) {
      snprintf(line, sizeof(line), " %f;%f;%f;,\n", (float)(i % side), (float)(i / side), 0.25f * m);
      t += line;
    }
    int cells = (side - 1) * (side - 1);
    snprintf(line, sizeof(line), " %d;\n", 2 * cells);
    std::string faces = line, normal_faces = line;
    for (int y = 0; y + 1 < side; y++) {
      for (int x = 0; x + 1 < side; x++) {
        int a = y * side + x;
        snprintf(line, sizeof(line), " 3;%d,%d,%d;,\n 3;%d,%d,%d;,\n", a, a + 1, a + side + 1, a, a + side + 1,
                 a + side);
        faces += line;
        normal_faces += " 3;0,0,0;,\n 3;0,0,0;,\n";
      }
    }
    t += faces;
    t += " MeshNormals {\n  1;\n  0.0;0.0;1.0;;\n";
    t += normal_faces;
    t += " }\n MeshMaterialList {\n  1;\n  1;\n  0;;\n  Material {\n   1.0;1.0;1.0;1.0;;\n   0.0;\n"
         "   0.0;0.0;0.0;;\n   0.0;0.0;0.0;;\n   TextureFilename { \"grid.bmp\"; }\n  }\n }\n";
    snprintf(line, sizeof(line), " MeshTextureCoords {\n  %d;\n", side * side);
    t += line;
    for (int i = 0; i < side * side; i++) {
      snprintf(line, sizeof(line), "  %f;%f;,\n", (float)(i % side) / side, (float)(i / side) / side);
      t += line;
    }
    t += " }\n}\n";
  }
  return t;
}

void BM_XfileLoad(benchmark::State& state) {
  int side = (int)state.range(0), meshes = (int)state.range(1);
  if (bench_small() && side * side * meshes > 64) {
    // The quick pass reads the smallest grid only.
    for (auto _ : state) {
    }
    state.SetLabel("not run with --small");
    return;
  }
  char dir[] = "/tmp/qm-bench-xfile-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string path = std::string(dir) + "/grid.x";
  std::string text = Grid(side, meshes);
  FILE* f = fopen(path.c_str(), "wb");
  if (!f || fwrite(text.data(), 1, text.size(), f) != text.size()) {
    if (f) fclose(f);
    state.SkipWithError("could not write the model");
    return;
  }
  fclose(f);
  ComGlXfileSetListSink(&counting_sink);
  _XfileConvert2 convert = {};
  convert.rot_z = 0.5f;
  convert.reverse_winding = 1;
  corners = 0;
  for (auto _ : state) {
    if (!ComGlXfileLoadFromFile(dir, "grid.x", 0, 2, 2, 2, &convert, 0, 0, nullptr)) {
      state.SkipWithError("load failed");
      break;
    }
  }
  ComGlXfileRelease(0);
  ComGlXfileSetListSink(nullptr);
  state.counters["bytes"] = (double)text.size();
  state.counters["corners/s"] = benchmark::Counter((double)corners, benchmark::Counter::kIsRate);
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  unlink(path.c_str());
  rmdir(dir);
}

// bench_small() is known only once main has read the arguments: every size is
// registered and the large ones return at once under --small.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int side : {8, 24, 44}) b->Args({side, 1});
  b->Args({24, 16});
}

BENCHMARK(BM_XfileLoad)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
