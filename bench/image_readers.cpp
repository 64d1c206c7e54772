// Reading pictures: the BMP, TGA and JPEG readers' decoding and their
// nearest-neighbour resampling to power-of-two sides (no GL upload), for
// pictures of growing size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_main.h"
#include "graphics/com_gl_load_image.h"
#include "graphics/com_jpeg.h"
#include "tools/common/image_write.h"

namespace {

enum Format { BMP, TGA, JPEG };

std::vector<uint8_t> Picture(int w, int h) {
  std::vector<uint8_t> p(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < p.size(); i++) p[i] = static_cast<uint8_t>((i * 7 + i / 3 / static_cast<size_t>(w)) & 0xff);
  return p;
}

void BM_ReadPicture(benchmark::State& state) {
  const Format format = static_cast<Format>(state.range(0));
  const int w = static_cast<int>(state.range(1)), h = w * 3 / 4;
  if (bench_small() && w > 320) {
    // The quick pass reads the smallest pictures only.
    for (auto _ : state) {
    }
    state.SetLabel("not run with --small");
    return;
  }
  char dir[] = "/tmp/qm-bench-image-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::vector<uint8_t> rgb = Picture(w, h), bytes;
  std::string path = dir;
  switch (format) {
    case BMP:
      bytes = ImageEncodeBmp24(w, h, rgb.data());
      path += "/p.bmp";
      break;
    case TGA:
      bytes = ImageEncodeTga(w, h, 24, rgb.data());
      path += "/p.tga";
      break;
    case JPEG:
      bytes = ImageEncodeJpeg(w, h, 3, rgb.data(), 85, false);
      path += "/p.jpg";
      break;
  }
  if (!ImageWriteFile(path, bytes)) {
    state.SkipWithError("could not write the picture");
    return;
  }
  _ComGlTextureImage image = {};
  for (auto _ : state) {
    char ok = format == BMP   ? ComGlLoadImageReadBmp(path.c_str(), 1, CM_ALPHA_MAX, &image)
              : format == TGA ? ComGlLoadImageReadTga(path.c_str(), 1, CM_ALPHA_MAX, &image)
                              : ComGlJpegReadFromFile(path.c_str(), 1, CM_ALPHA_MAX, &image);
    if (!ok) {
      state.SkipWithError("read failed");
      break;
    }
    ComGlLoadImageReleaseTextureImage(&image);
  }
  state.SetLabel(format == BMP ? "bmp" : format == TGA ? "tga" : "jpeg");
  state.counters["pixels/s"] =
      benchmark::Counter(static_cast<double>(w) * h * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// bench_small() is known only once main has read the arguments: every size is
// registered and the large ones return at once under --small.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int format : {BMP, TGA, JPEG})
    for (int w : {320, 1024, 2048}) b->Args({format, w});
}

BENCHMARK(BM_ReadPicture)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
