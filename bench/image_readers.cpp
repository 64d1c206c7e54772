// Reading pictures: the BMP, TGA and JPEG readers' decoding and their
// nearest-neighbour resampling to power-of-two sides (no GL upload), for
// pictures of growing size; and the largest photo a network opponent can send
// (8192 x 8192 in under 500,000 bytes), with the peak of the heap it takes.
// The program counts its heap itself: malloc and its kin are wrapped.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_main.h"
#include "graphics/com_gl_load_image.h"
#include "graphics/com_jpeg.h"
#include "tools/common/image_write.h"

// The heap in use and its peak, counted by the wrappers below.
std::atomic<int64_t> heap_now{0}, heap_peak{0};

namespace {

void HeapAdd(void* p) {
  if (!p) return;
  const int64_t now = heap_now += static_cast<int64_t>(malloc_usable_size(p));
  int64_t peak = heap_peak.load();
  while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
  }
}

void HeapRemove(void* p) {
  if (p) heap_now -= static_cast<int64_t>(malloc_usable_size(p));
}

}  // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  HeapAdd(p);
  return p;
}
void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  HeapAdd(p);
  return p;
}
void* realloc(void* old, size_t n) {
  const int64_t before = old ? static_cast<int64_t>(malloc_usable_size(old)) : 0;
  void* p = __libc_realloc(old, n);
  if (p || n == 0) heap_now -= before;
  HeapAdd(p);
  return p;
}
void* memalign(size_t alignment, size_t n) {
  void* p = __libc_memalign(alignment, n);
  HeapAdd(p);
  return p;
}
void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n) {
  void* p = memalign(alignment, n);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void free(void* p) {
  HeapRemove(p);
  __libc_free(p);
}
}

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

// The photo reader (what a network opponent's photo goes through) on the largest picture a peer's photo message can hold: one
// colour over 8192 x 8192 pixels, baseline (0) or progressive (1). Reports the
// file's size, the picture read and the heap's peak above its level before.
void BM_ReadPeerPhoto(benchmark::State& state) {
  const bool progressive = state.range(0) != 0;
  constexpr int kSide = 8192;
  if (bench_small()) {
    for (auto _ : state) {
    }
    state.SetLabel("not run with --small");
    return;
  }
  char dir[] = "/tmp/qm-bench-photo-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/MpOpponentPic_client.jpg";
  size_t file_size = 0;
  {
    std::vector<uint8_t> rgb(static_cast<size_t>(kSide) * kSide * 3, 128);
    const std::vector<uint8_t> bytes = ImageEncodeJpeg(kSide, kSide, 3, rgb.data(), 50, progressive);
    file_size = bytes.size();
    if (!ImageWriteFile(path, bytes)) {
      state.SkipWithError("could not write the picture");
      return;
    }
  }
  _ComGlTextureImage image = {};
  int w = 0, h = 0;
  heap_peak = heap_now.load();
  const int64_t base = heap_now.load();
  for (auto _ : state) {
    if (!ComGlLoadImageReadPhoto(path.c_str(), CM_TEXTURE_FILE_JPEG, COM_GL_MAX_PHOTO_SIDE, &image)) {
      state.SkipWithError("read failed");
      break;
    }
    w = image.width;
    h = image.height;
    ComGlLoadImageReleaseTextureImage(&image);
  }
  state.SetLabel(std::string(progressive ? "progressive" : "baseline") + " " + std::to_string(w) + "x" +
                 std::to_string(h));
  state.counters["file_bytes"] = static_cast<double>(file_size);
  state.counters["peak_MB"] = static_cast<double>(heap_peak.load() - base) / (1024.0 * 1024.0);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_ReadPeerPhoto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
