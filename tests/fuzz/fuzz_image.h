// What the picture harnesses check of a texture image after a GL-free read.
#pragma once

#include "graphics/com_gl_load_image.h"
#include "tests/fuzz/fuzz_support.h"

#include <string>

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

// The photo reader (a peer's or a saved game's photo) on the same file: a read
// that succeeded holds power-of-two sides of at most the photo side at 24
// bits, every pixel byte readable, nothing uploaded; one that failed holds no
// pixels. Returns the read's result.
inline char FuzzCheckPhoto(const std::string& path) {
  _ComGlTextureImage photo = {};
  const char ok = ComGlLoadImageReadPhoto(path.c_str(), CM_TEXTURE_FILE_JPEG, COM_GL_MAX_PHOTO_SIDE, &photo);
  FUZZ_CHECK(!photo.uploaded && photo.gl_name == 0, "a photo read uploaded");
  if (ok) {
    auto side_ok = [](int side) { return side >= 1 && side <= COM_GL_MAX_PHOTO_SIDE && (side & (side - 1)) == 0; };
    FUZZ_CHECK(side_ok(photo.width) && side_ok(photo.height), "photo sides %d x %d", photo.width, photo.height);
    FUZZ_CHECK(photo.bpp == 24 && photo.pixels != nullptr, "photo bpp %d", photo.bpp);
    FuzzTouch(photo.pixels, (size_t)photo.width * photo.height * 3);
  } else {
    FUZZ_CHECK(photo.pixels == nullptr, "a failed photo read holds pixels");
  }
  ComGlLoadImageReleaseTextureImage(&photo);
  return ok;
}
