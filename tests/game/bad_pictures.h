// Pictures that a design may name and that do not load, made by the test with
// the game's own JPEG writer (no picture file is kept in the tree): a good
// JPEG, the same cut short, one wider than the readers take, a good one at a
// path longer than the model loader's name buffer, and a large legal one.
#pragma once

#include "graphics/com_jpeg.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bad_pictures {

// A w x h JPEG of the colour (r, g, b) with a faint pattern over it, so that it
// is not all one colour and a cut copy still holds a whole header.
inline bool WriteJpeg(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      const int d = ((x * 7 + y * 13) % 32) - 16;
      p[0] = static_cast<uint8_t>(std::clamp(r + d, 0, 255));
      p[1] = static_cast<uint8_t>(std::clamp(g + d, 0, 255));
      p[2] = static_cast<uint8_t>(std::clamp(b + d, 0, 255));
    }
  return ComJpegWriteFileFromBuffer(path.c_str(), 90, 0, w, h, rgb.data()) != 0;
}

// A good 256 x 256 reddish JPEG.
inline std::string Good(const std::string& dir, const std::string& name = "good.jpg") {
  const std::string path = dir + "/" + name;
  EXPECT_TRUE(WriteJpeg(path, 256, 256, 200, 40, 40)) << path;
  return path;
}

// The first 3000 bytes of a good JPEG: the header reads, the picture data ends early.
inline std::string Damaged(const std::string& dir, const std::string& name = "damaged.jpg") {
  const std::string whole = TestReadFile(Good(dir, "whole_" + name));
  EXPECT_GT(whole.size(), 3000u) << "the good picture is too small to cut";
  const std::string path = dir + "/" + name;
  TestWriteFile(path, whole.substr(0, 3000));
  return path;
}

// 8200 x 16: wider than the 8192 pixels that the readers take ("Picture too large").
inline std::string TooWide(const std::string& dir) {
  const std::string path = dir + "/wide.jpg";
  EXPECT_TRUE(WriteJpeg(path, 8200, 16, 200, 40, 40)) << path;
  return path;
}

// A good picture at a path of about length characters (more than the model
// loader's 512-byte name buffer, less than the 1024 bytes of a design's field).
inline std::string AtLongPath(const std::string& dir, size_t length = 700) {
  std::string folder = dir;
  const std::string step(60, 'f');
  while (folder.size() + 1 + 60 + 1 + 10 < length) folder.append("/").append(step);
  const std::string last(length - folder.size() - 1 - 10, 'g');
  folder.append("/").append(last);
  std::filesystem::create_directories(folder);
  const std::string path = Good(folder, "good.jpeg");
  EXPECT_GE(path.size(), static_cast<size_t>(COM_GL_XFILE_NAME_LEN));
  EXPECT_LT(path.size(), 1024u);
  return path;
}

// A legal picture of side x side pixels (8000: below the 8192 limit), bluish.
inline std::string Large(const std::string& dir, int side = 8000) {
  const std::string path = dir + "/large" + std::to_string(side) + ".jpg";
  EXPECT_TRUE(WriteJpeg(path, side, side, 40, 60, 200)) << path;
  return path;
}

}  // namespace bad_pictures
