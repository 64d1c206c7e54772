// The generated pictures, read back from the resource folder with the game's
// own readers: each file's size and format as its table entry says, every
// side a power of two (so that the readers keep it as it is), and what the
// game relies on in a few of them.
#include "tools/pictures/pictures_table.h"

#include "graphics/com_gl_load_image.h"
#include "graphics/com_jpeg.h"
#include "tests/support/test_support.h"
#include "tests/tools/tools_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string PathOf(const char* name) { return TestResourceDir() + "/" + name; }

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The file's own width, height and bits per pixel, from its header.
void FileHeader(const PictureEntry& e, int* w, int* h, int* bits) {
  std::string path = PathOf(e.name);
  *w = *h = *bits = 0;
  if (e.format == PictureFormat::kJpeg) {
    int components = 0;
    ASSERT_TRUE(ComJpegGetFileInfo(path.c_str(), w, h, &components));
    *bits = components * 8;
  } else if (e.format == PictureFormat::kBmp24) {
    _LiBmpInfo info = {};
    ASSERT_TRUE(ComGlLoadBmpLoadDataFromFile(path.c_str(), &info));
    *w = info.width;
    *h = info.height;
    *bits = info.bpp;
    ComGlLoadBmpCleanup(&info);
  } else {
    ASSERT_TRUE(ComGlLoadImageCanTgaFileBeLoaded(path.c_str()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    uint8_t header[18];
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    *w = header[12] | header[13] << 8;
    *h = header[14] | header[15] << 8;
    *bits = header[16];
  }
}

// Reads the picture as the game loads its textures (alpha by the automatic
// mode: the file's own in a 32-bit TGA, else opaque).
void Load(const PictureEntry& e, TestImage& out) {
  std::string path = PathOf(e.name);
  char ok = 0;
  switch (e.format) {
    case PictureFormat::kBmp24:
      ok = ComGlLoadImageReadBmp(path.c_str(), 0, 0, &out.image);
      break;
    case PictureFormat::kTga24:
    case PictureFormat::kTga32:
      ok = ComGlLoadImageReadTga(path.c_str(), 0, 7, &out.image);
      break;
    case PictureFormat::kJpeg:
      ok = ComGlJpegReadFromFile(path.c_str(), 0, 0, &out.image);
      break;
  }
  ASSERT_TRUE(ok) << e.name;
}

const PictureEntry& Entry(const char* name) {
  for (const PictureEntry& e : kPictureTable)
    if (std::string(e.name) == name) return e;
  ADD_FAILURE() << name << " is not in the table";
  return kPictureTable[0];
}

TEST(GeneratedPictures, EveryPictureLoadsAtItsSizeAndFormat) {
  for (const PictureEntry& e : kPictureTable) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(PowerOfTwo(e.w) && PowerOfTwo(e.h));
    int w, h, bits;
    FileHeader(e, &w, &h, &bits);
    EXPECT_EQ(w, e.w);
    EXPECT_EQ(h, e.h);
    EXPECT_EQ(bits, e.format == PictureFormat::kTga32 ? 32 : 24);
    TestImage p;
    Load(e, p);
    EXPECT_EQ(p.image.width, e.w);  // a power of two is kept
    EXPECT_EQ(p.image.height, e.h);
    EXPECT_EQ(p.image.bpp, e.format == PictureFormat::kTga32 ? 32 : 24);
  }
}

TEST(GeneratedPictures, WhatTheGameReliesOn) {
  // The blank surface is white throughout, so that a plain-colour design
  // shows exactly its colour.
  {
    TestImage blank;
    Load(Entry("Blank.bmp"), blank);
    int off = 0;
    for (int i = 0; i < blank.image.width * blank.image.height * 3; i++) off += blank.image.pixels[i] != 255;
    EXPECT_EQ(off, 0);
  }
  // The glow is bright in the middle and black at the edges.
  {
    TestImage glow;
    Load(Entry("NormalEffect.bmp"), glow);
    EXPECT_GT(glow.At(32, 32)[0], 200);
    EXPECT_EQ(glow.At(0, 0)[0], 0);
    EXPECT_EQ(glow.At(63, 32)[1], 0);
  }
  // The language buttons and the logo are clear round their edges and opaque
  // in the middle; the corner grip is clear at its top left.
  for (const char* name : {"L_English.tga", "L_French.tga", "L_German.tga", "Logo.tga", "WinCorner.tga"}) {
    SCOPED_TRACE(name);
    TestImage p;
    Load(Entry(name), p);
    EXPECT_EQ(p.At(0, 0)[3], 0);
    if (std::string(name) != "WinCorner.tga") EXPECT_EQ(p.At(p.image.width / 2, p.image.height / 2)[3], 255);
    else EXPECT_GT(p.At(15, 15)[3] + p.At(14, 15)[3] + p.At(15, 14)[3], 0);
  }
}

TEST(GeneratedPictures, SplashQuartersJoinIntoOnePicture) {
  // Drawn as a 2 x 2 mosaic: the pixels either side of each seam agree, and
  // the seams run through the picture, not through an empty field.
  TestImage q[4];
  for (int i = 0; i < 4; i++) Load(Entry(("Splash" + std::to_string(i + 1) + ".jpg").c_str()), q[i]);
  auto seam = [](const TestImage& a, const TestImage& b, bool across) {
    double sum = 0;
    for (int i = 0; i < 256; i++) {
      const uint8_t* p = across ? a.At(255, i) : a.At(i, 255);
      const uint8_t* r = across ? b.At(0, i) : b.At(i, 0);
      for (int k = 0; k < 3; k++) sum += std::abs(p[k] - r[k]);
    }
    return sum / (256 * 3);
  };
  EXPECT_LT(seam(q[0], q[1], true), 6.0);   // top left | top right
  EXPECT_LT(seam(q[2], q[3], true), 6.0);   // bottom left | bottom right
  EXPECT_LT(seam(q[0], q[2], false), 6.0);  // top left over bottom left
  EXPECT_LT(seam(q[1], q[3], false), 6.0);
  double light = 0;
  for (int i = 0; i < 256; i++) light += q[0].At(255, i)[0] + q[0].At(255, i)[1] + q[0].At(255, i)[2];
  EXPECT_GT(light / (256 * 3), 30.0);
  // Its outer edges are black, so that it meets the black screen unseen.
  for (const uint8_t* p : {q[0].At(0, 0), q[0].At(255, 0), q[1].At(0, 0), q[2].At(0, 128), q[3].At(255, 128)})
    for (int k = 0; k < 3; k++) EXPECT_LE(p[k], 3);
}

TEST(GeneratedPictures, LowResolutionPicturesShowTheSamePicture) {
  for (const char* name : {"Rose", "Mystic", "Angel", "Discobol"}) {
    SCOPED_TRACE(name);
    TestImage full, low;
    Load(Entry((std::string(name) + ".jpg").c_str()), full);
    Load(Entry((std::string(name) + "_lowres.jpg").c_str()), low);
    ASSERT_EQ(low.image.width * 2, full.image.width);
    double diff = 0;
    for (int y = 0; y < low.image.height; y += 4)
      for (int x = 0; x < low.image.width; x += 4)
        for (int k = 0; k < 3; k++) {
          int sum = 0;
          for (int d = 0; d < 4; d++) sum += full.At(2 * x + d % 2, 2 * y + d / 2)[k];
          diff += std::abs(sum / 4.0 - low.At(x, y)[k]);
        }
    EXPECT_LT(diff / (64 * 64 * 3), 12.0);
  }
}

}  // namespace
