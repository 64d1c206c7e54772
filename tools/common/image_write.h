// Picture writers for the asset generators and the tests: BMP (8 bits with a
// palette, 24 bits), TGA (24 or 32 bits, raw or run-length encoded) and JPEG
// (through libjpeg, baseline or progressive). Encoders return the file's bytes,
// so that a caller can also alter them; ImageWriteFile stores bytes under a
// temporary name and renames it into place. No state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ImageBmpOptions {
  int info_header_size = 40;  // 40 (BITMAPINFOHEADER), 108 (V4) or 124 (V5)
  bool top_down = false;      // stores a negative height and the rows from the top
  int colours_used = 0;       // 8 bits: palette entries written and declared (0: 256)
};

// w x h pixels of R, G, B bytes, rows from the top of the picture.
std::vector<uint8_t> ImageEncodeBmp24(int w, int h, const uint8_t* rgb, const ImageBmpOptions& options = {});
// w x h palette indexes, rows from the top; palette_rgb holds R, G, B per entry
// (as many entries as the options write).
std::vector<uint8_t> ImageEncodeBmp8(int w, int h, const uint8_t* indexes, const uint8_t* palette_rgb,
                                     const ImageBmpOptions& options = {});

struct ImageTgaOptions {
  bool rle = false;       // image type 10 instead of 2
  bool top_down = false;  // rows from the top, descriptor bit 5 set
};

// w x h pixels of R, G, B (bpp 24) or R, G, B, A (bpp 32) bytes, rows from the top.
std::vector<uint8_t> ImageEncodeTga(int w, int h, int bpp, const uint8_t* pixels,
                                    const ImageTgaOptions& options = {});

// w x h pixels of `components` bytes each (1 grey, 3 RGB, 4 CMYK), rows from the top.
// Empty on failure.
std::vector<uint8_t> ImageEncodeJpeg(int w, int h, int components, const uint8_t* pixels, int quality,
                                     bool progressive);

bool ImageWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
