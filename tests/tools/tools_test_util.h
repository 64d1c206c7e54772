// Helpers of the generator tests: a picture read back with the game's own
// readers.
#pragma once

#include "graphics/com_gl_load_image.h"

#include <cstddef>
#include <cstdint>

// A picture as the game's readers give it: R, G, B(, A), bottom row first.
// The record releases its pixels.
struct TestImage {
  _ComGlTextureImage image = {};
  TestImage() = default;
  TestImage(const TestImage&) = delete;
  TestImage& operator=(const TestImage&) = delete;
  ~TestImage() { ComGlLoadImageReleaseTextureImage(&image); }
  // Pixel (x, y) with y counted from the top of the picture.
  const uint8_t* At(int x, int y) const {
    return image.pixels + (static_cast<size_t>(image.height - 1 - y) * image.width + x) * (image.bpp / 8);
  }
};
