// What the picture harnesses check of a texture image after a GL-free read.
#pragma once

#include "graphics/com_gl_load_image.h"
#include "tests/fuzz/fuzz_support.h"

// The reader's choices taken from the input's size, so that one input always
// runs the same way: with or without alpha, and each alpha mode 0..7.
inline char FuzzWantAlpha(size_t size) { return (char)(size & 1); }
inline int FuzzAlphaMode(size_t size) { return (int)((size >> 1) % 8); }

// A read that succeeded holds power-of-two sides of at most 8192, 24 or 32 bits
// (32 when alpha was asked for), every pixel byte readable, and nothing
// uploaded; a read that failed holds no pixels.
inline void FuzzCheckImage(char ok, const _ComGlTextureImage& image, char want_alpha) {
  FUZZ_CHECK(!image.uploaded && image.gl_name == 0, "a GL-free read uploaded");
  if (!ok) {
    FUZZ_CHECK(image.pixels == nullptr, "a failed read holds pixels");
    return;
  }
  auto power_of_two = [](int side) { return side >= 1 && side <= COM_GL_MAX_IMAGE_SIDE && (side & (side - 1)) == 0; };
  FUZZ_CHECK(power_of_two(image.width) && power_of_two(image.height), "sides %d x %d", image.width, image.height);
  FUZZ_CHECK(image.bpp == 24 || image.bpp == 32, "bpp %d", image.bpp);
  FUZZ_CHECK(!want_alpha || image.bpp == 32, "alpha asked for, bpp %d", image.bpp);
  FUZZ_CHECK(image.pixels != nullptr, "a read that succeeded holds no pixels");
  FuzzTouch(image.pixels, (size_t)image.width * image.height * (image.bpp / 8));
}
