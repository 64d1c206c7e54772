// Picture writers: BMP, TGA and JPEG encoders into byte vectors, and the file
// store that writes under a temporary name and renames. No state.
#include "tools/common/image_write.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <jpeglib.h>

namespace {

// Encodes pixels into complete file images in memory and stores them on disk. The BMP and TGA
// encoders append little-endian fields and rows to a growing vector; BMP leaves its size and
// offset fields at zero until the rows are in, then patches them. JPEG goes through libjpeg, whose
// fatal errors are turned into an empty result. Sources are read top row first with red first, and
// the BMP and TGA writers reorder both as their formats need.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// Overwrites bytes in place and does not grow the vector, so at + 4 must lie within it.
void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) out[at + i] = (v >> (8 * i)) & 0xff;
}

// File header and info header; the data offset and file size are set later.
std::vector<uint8_t> BmpHeaders(int w, int h, int bpp, int colours, const ImageBmpOptions& o) {
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 0);  // file size
  Put32(out, 0);  // reserved
  Put32(out, 0);  // data offset
  int info = o.info_header_size;
  Put32(out, info);
  Put32(out, static_cast<uint32_t>(w));
  // A negative height is how BMP marks rows stored from the top down.
  Put32(out, static_cast<uint32_t>(o.top_down ? -h : h));
  Put16(out, 1);
  Put16(out, bpp);
  Put32(out, 0);  // compression: none
  Put32(out, 0);  // image size (may be 0 without compression)
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, colours);
  Put32(out, 0);
  // The fields above fill 14 + 40 = 54 bytes. A longer info header is padded with zeros here,
  // which must happen before Set32 can reach its later fields; a size below 40 would cut fields
  // off.
  out.resize(14 + info, 0);
  if (info >= 108) Set32(out, 14 + 56, 0x73524742);  // colour space "sRGB"
  if (info >= 124) Set32(out, 14 + 108, 4);          // rendering intent: images
  return out;
}

// Has to run after the last row, because the file size is taken from the vector's length.
void FinishBmp(std::vector<uint8_t>& out, size_t data_offset) {
  Set32(out, 10, static_cast<uint32_t>(data_offset));
  Set32(out, 2, static_cast<uint32_t>(out.size()));
}

int BmpRowOrder(const ImageBmpOptions& o, int h, int row) { return o.top_down ? row : h - 1 - row; }

// mgr must stay the first member: libjpeg hands back a pointer to it, and JpegErrorExit casts that
// pointer to the whole trap.
struct JpegErrorTrap {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

// libjpeg expects error_exit not to return, and its default ends the process; the jump goes back
// to the setjmp in JpegCompress instead.
void JpegErrorExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegErrorTrap*>(cinfo->err)->jump, 1); }

// Kept free of C++ objects with destructors between setjmp and the library calls.
bool JpegCompress(int w, int h, int components, const uint8_t* pixels, int quality, bool progressive,
                  unsigned char** buffer, unsigned long* size) {
  jpeg_compress_struct cinfo;
  JpegErrorTrap trap;
  cinfo.err = jpeg_std_error(&trap.mgr);
  trap.mgr.error_exit = JpegErrorExit;
  // Set before the first library call that can fail, so that a jump always has a live target.
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, buffer, size);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = components;
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
  // The defaults depend on in_color_space, so it is set first; quality and progression then adjust
  // the defaults and must follow them.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels + static_cast<size_t>(cinfo.next_scanline) * w * components);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Flushes the remaining data and stores the final address and length through buffer and size, so
  // neither is ready for use earlier.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

std::vector<uint8_t> ImageEncodeBmp24(int w, int h, const uint8_t* rgb, const ImageBmpOptions& o) {
  std::vector<uint8_t> out = BmpHeaders(w, h, 24, 0, o);
  size_t offset = out.size();
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
  // 16, so one zero follows each row.
  size_t padded = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
  for (int row = 0; row < h; row++) {
    const uint8_t* src = rgb + static_cast<size_t>(BmpRowOrder(o, h, row)) * w * 3;
    for (int x = 0; x < w; x++) {
      out.push_back(src[3 * x + 2]);
      out.push_back(src[3 * x + 1]);
      out.push_back(src[3 * x]);
    }
    out.resize(out.size() + padded - static_cast<size_t>(w) * 3, 0);
  }
  FinishBmp(out, offset);
  return out;
}

std::vector<uint8_t> ImageEncodeBmp8(int w, int h, const uint8_t* indexes, const uint8_t* palette_rgb,
                                     const ImageBmpOptions& o) {
  // A count of 0 in the header means a full table in BMP, so 256 entries are written and
  // palette_rgb must then hold 768 bytes.
  int entries = (o.colours_used <= 0 || o.colours_used > 256) ? 256 : o.colours_used;
  std::vector<uint8_t> out = BmpHeaders(w, h, 8, o.colours_used, o);
  for (int i = 0; i < entries; i++) {
    out.push_back(palette_rgb[3 * i + 2]);
    out.push_back(palette_rgb[3 * i + 1]);
    out.push_back(palette_rgb[3 * i]);
    out.push_back(0);
  }
  // Pixels start after the palette: with a 40-byte info header and 16 entries that is 14 + 40 + 64
  // = 118.
  size_t offset = out.size();
  size_t padded = (static_cast<size_t>(w) + 3) & ~static_cast<size_t>(3);
  for (int row = 0; row < h; row++) {
    const uint8_t* src = indexes + static_cast<size_t>(BmpRowOrder(o, h, row)) * w;
    out.insert(out.end(), src, src + w);
    out.resize(out.size() + padded - w, 0);
  }
  FinishBmp(out, offset);
  return out;
}

std::vector<uint8_t> ImageEncodeTga(int w, int h, int bpp, const uint8_t* pixels, const ImageTgaOptions& o) {
  std::vector<uint8_t> out = {0, 0, static_cast<uint8_t>(o.rle ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(out, w);
  Put16(out, h);
  out.push_back(static_cast<uint8_t>(bpp));
  // The low bits give the alpha depth and 0x20 a top-left origin, so a 32-bit top-down picture
  // gets 0x28.
  out.push_back(static_cast<uint8_t>((bpp == 32 ? 8 : 0) | (o.top_down ? 0x20 : 0)));
  int n = bpp / 8;
  // Fetches a pixel in file order as blue, green, red. The fourth byte stays unset at 24 bits,
  // which is why comparisons and copies use n bytes.
  auto pixel = [&](int row, int x, uint8_t* bgra) {
    int src_row = o.top_down ? row : h - 1 - row;
    const uint8_t* p = pixels + (static_cast<size_t>(src_row) * w + x) * n;
    bgra[0] = p[2];
    bgra[1] = p[1];
    bgra[2] = p[0];
    if (n == 4) bgra[3] = p[3];
  };
  for (int row = 0; row < h; row++) {
    if (!o.rle) {
      for (int x = 0; x < w; x++) {
        uint8_t px[4];
        pixel(row, x, px);
        out.insert(out.end(), px, px + n);
      }
      continue;
    }
    // Packets of up to 128 pixels, never across a row.
    int x = 0;
    while (x < w) {
      uint8_t first[4], next[4];
      pixel(row, x, first);
      int run = 1;
      while (x + run < w && run < 128) {
        pixel(row, x + run, next);
        if (std::memcmp(first, next, n) != 0) break;
        run++;
      }
      if (run > 1) {
        // The high bit marks a run and the low seven hold the length less one: 5 equal pixels give
        // 0x84.
        out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
        out.insert(out.end(), first, first + n);
        x += run;
        continue;
      }
      int raw = 1;
      while (x + raw < w && raw < 128) {
        uint8_t a[4], b[4];
        pixel(row, x + raw, a);
        // A raw packet ends before a pixel that equals its successor, leaving the pair to start a
        // run. A B C C C becomes a raw packet of 2 (header 0x01), then a run of 3 (0x82).
        if (x + raw + 1 < w) {
          pixel(row, x + raw + 1, b);
          if (std::memcmp(a, b, n) == 0) break;
        }
        raw++;
      }
      out.push_back(static_cast<uint8_t>(raw - 1));
      for (int i = 0; i < raw; i++) {
        uint8_t px[4];
        pixel(row, x + i, px);
        out.insert(out.end(), px, px + n);
      }
      x += raw;
    }
  }
  return out;
}

std::vector<uint8_t> ImageEncodeJpeg(int w, int h, int components, const uint8_t* pixels, int quality,
                                     bool progressive) {
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> out;
  // Other component counts and empty sizes skip libjpeg and, like a failed compression, return an
  // empty vector.
  if ((components == 1 || components == 3 || components == 4) && w > 0 && h > 0 &&
      JpegCompress(w, h, components, pixels, quality, progressive, &buffer, &size))
    out.assign(buffer, buffer + size);
  std::free(buffer);
  return out;
}

bool ImageWriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // ok stands on the right so that the flush and the close still run after a failed write.
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  // The file is closed before it is renamed, so the final name does not appear with partly written
  // content.
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}
