// BMP and TGA readers, the shared resampler, the per-pixel alpha, the upload and
// the images made without a file. No state.
#include "graphics/com_gl_load_image.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_misc_utils.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_jpeg.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// These names are only the function label in log messages. kBmpConvertName also marks palette and
// 8-bit data errors raised in BmpReadFile, not just those of BmpConvert8To24.
constexpr const char* kBmpFileName = "ComGlLoadBmpLoadDataFromFile";
constexpr const char* kBmpName = "ComGlLoadImageLoadBmp";
constexpr const char* kBmpConvertName = "ComGlLoadBmpConvert8To24";
constexpr const char* kTgaName = "ComGlLoadImageLoadTga";

// Both TGA functions compare the first 12 header bytes with this exactly, so a file that differs
// in one of them is refused before its sides or depth are looked at.
constexpr uint8_t kTgaFixedPart[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Built byte by byte with the low byte first, whatever the byte order or alignment of the machine:
// 0x34, 0x12 gives 0x1234.
uint32_t Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// Each byte is widened to unsigned before its shift; a plain int would overflow its sign bit for a
// top byte of 128 or more.
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// An open file of the file layer, closed when it goes.
struct FileCloser {
  // Built only after the handle has been tested for null. A copy of this object would close the
  // same file twice.
  void* file;
  ~FileCloser() { ComFileClose(file); }
};

// A malloc'd buffer, freed when it goes unless released.
struct Buffer {
  uint8_t* data = nullptr;
  ~Buffer() { std::free(data); }
  uint8_t* Release() {
    uint8_t* d = data;
    data = nullptr;
    return d;
  }
};

// Takes the size in 64 bits so that a product of sides is checked before it is narrowed to size_t.
// A size of 0 gives null like a failed malloc. The result must go back through free.
uint8_t* Allocate(uint64_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX) return nullptr;
  return static_cast<uint8_t*>(std::malloc(static_cast<size_t>(bytes)));
}

// Frees the old pixels, so the record must have been initialised before. It only forgets gl_name
// and deletes no texture; a caller that owns one has to delete it first.
void ClearImage(_ComGlTextureImage* image) {
  std::free(image->pixels);
  *image = {};
}

// Releases a BMP work record when it goes, unless kept.
struct BmpInfoGuard {
  // Setting this to null is how a loader keeps its record after success.
  _LiBmpInfo* info;
  ~BmpInfoGuard() {
    if (info) ComGlLoadBmpCleanup(info);
  }
};

// Replaces the palette indexes in info->pixels by R, G, B rows without padding.
// Indexes beyond the file's palette give black.
char BmpConvert8To24(_LiBmpInfo* info) {
  // File entries are four bytes in the order blue, green, red, unused, so bytes 10, 20, 30, 0
  // become the colour 30, 20, 10. The zeroed table is what makes undeclared indexes black.
  uint8_t palette[256][3] = {};
  for (int i = 0; i < info->colours_used; i++) {
    palette[i][0] = info->palette[4 * i + 2];
    palette[i][1] = info->palette[4 * i + 1];
    palette[i][2] = info->palette[4 * i];
  }
  uint8_t* rgb = Allocate(static_cast<uint64_t>(info->width) * info->height * 3);
  if (!rgb) {
    DebugError(kBmpConvertName, "No Memory");
    return 0;
  }
  uint8_t* dst = rgb;
  for (int y = 0; y < info->height; y++) {
    // The source still has the padded 8-bit layout while dst runs on without gaps: at width 5 the
    // source steps 8 bytes a row and the output 15.
    const uint8_t* row = info->pixels + static_cast<size_t>(info->padded_row_bytes) * y;
    for (int x = 0; x < info->width; x++, dst += 3) std::memcpy(dst, palette[row[x]], 3);
  }
  // The index rows are freed only once the copy is complete. The row sizes must change together
  // with the pointer, because callers pass padded_row_bytes on as the stride; bpp keeps the file's
  // 8 although the pixels now take 3 bytes.
  std::free(info->pixels);
  info->pixels = rgb;
  info->row_bytes = info->padded_row_bytes = info->width * 3;
  info->data_size = info->row_bytes * info->height;
  return 1;
}

// Swaps blue and red of every pixel of the padded 24-bit rows in place.
void BmpSwapBlueAndRed(_LiBmpInfo* info) {
  for (int y = 0; y < info->height; y++) {
    // The pointer is set afresh for each row, since running on from the last pixel would land in
    // the padding and shift the following rows.
    uint8_t* p = info->pixels + static_cast<size_t>(info->padded_row_bytes) * y;
    for (int x = 0; x < info->width; x++, p += 3) std::swap(p[0], p[2]);
  }
}

// The file layer's handle is a buffered stream.
bool SeekTo(void* handle, uint64_t offset) {
  // An offset above INT64_MAX is refused before the cast to a signed type could turn it negative.
  return offset <= INT64_MAX && fseeko(static_cast<FILE*>(handle), static_cast<off_t>(offset), SEEK_SET) == 0;
}

void BmpReportShortData(int bpp, const char* file) {
  if (bpp == 8)
    DebugError(kBmpConvertName, "Could not read data");
  else
    DebugError(kBmpFileName, "Could not read data <%s>", file);
}

// Checks the header against the file's real size before anything is allocated, then reads the
// palette and the rows and leaves R, G, B pixels. On failure it may leave buffers in info;
// ComGlLoadBmpLoadDataFromFile frees them through its guard.
char BmpReadFile(const char* file, _LiBmpInfo* info) {
  void* handle = ComFileOpenForReading(file);
  if (!handle) {
    DebugError(kBmpFileName, "File <%s> not found", file);
    return 0;
  }
  FileCloser closer = {handle};
  ComFileRewind(handle);
  const uint64_t file_size = ComFileGetSize(handle);
  uint8_t header[54];
  if (file_size < sizeof header || !ComFileRead(handle, header, sizeof header)) {
    DebugError(kBmpFileName, "Could not read header <%s>", file);
    return 0;
  }
  if (header[0] != 'B' || header[1] != 'M') {
    DebugError(kBmpFileName, "Invalid bitmap file <%s>", file);
    return 0;
  }
  // The 32-bit header fields are held in 64 bits so that the sums of offsets and sizes below
  // cannot wrap round and pass the file size checks.
  const uint64_t data_offset = Get32(header + 10);
  const uint64_t info_size = Get32(header + 14);
  // Sides are read as signed numbers, so a top-down picture, stored with a negative height, shows
  // up as negative and is refused below.
  const int32_t width = static_cast<int32_t>(Get32(header + 18));
  const int32_t height = static_cast<int32_t>(Get32(header + 22));
  const int bpp = static_cast<int>(Get16(header + 28));
  const uint32_t compression = Get32(header + 30);
  const uint32_t colours_used = Get32(header + 46);
  // Only uncompressed bottom-up pictures with an info header of 40 bytes or more.
  if (info_size < 40 || compression != 0 || width <= 0 || height <= 0) {
    DebugError(kBmpFileName, "Invalid bitmap file <%s>", file);
    return 0;
  }
  if (width > COM_GL_MAX_IMAGE_SIDE || height > COM_GL_MAX_IMAGE_SIDE) {
    DebugError(kBmpFileName, "Picture too large [%d,%d] in <%s>", static_cast<int>(width),
               static_cast<int>(height), file);
    return 0;
  }
  if (bpp != 8 && bpp != 24) {
    DebugError(kBmpFileName, "File <%s> is not 8 or 24 bits per pixel [%d]", file, bpp);
    return 0;
  }
  // The palette follows the info header; the rows start at the data offset.
  const uint64_t palette_start = 14 + info_size;
  // Rows that start inside the headers are refused, which also keeps the unsigned subtraction
  // data_offset - palette_start below from wrapping.
  if (data_offset < palette_start) {
    DebugError(kBmpFileName, "Invalid bitmap file <%s>", file);
    return 0;
  }
  // A count of 0 stands for the full 256 and a larger one is cut to 256, the size of the
  // conversion table. A 24-bit file gets 0 entries, so a palette it may carry is skipped.
  int entries = bpp == 8 ? ((colours_used == 0 || colours_used > 256) ? 256 : static_cast<int>(colours_used)) : 0;
  // A palette shorter than declared ends where the rows begin.
  if (static_cast<uint64_t>(entries) * 4 > data_offset - palette_start)
    entries = static_cast<int>((data_offset - palette_start) / 4);
  // Uses the shortened count: with a 40-byte info header the palette starts at 54, and rows at 118
  // leave 64 bytes, so 256 declared entries become 16 and the palette ends at 118.
  const uint64_t palette_end = palette_start + static_cast<uint64_t>(entries) * 4;
  // Rows are rounded up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3)
  // with the low two bits cleared is 16.
  const uint64_t padded = ((static_cast<uint64_t>(width) * (bpp / 8)) + 3) & ~static_cast<uint64_t>(3);
  const uint64_t data_end = data_offset + padded * static_cast<uint64_t>(height);
  if (palette_end > file_size) {
    DebugError(kBmpConvertName, "Could not read palette <%s>", file);
    return 0;
  }
  // Tested before the allocation, so a truncated file with large declared sides costs no memory.
  if (data_end > file_size) {
    BmpReportShortData(bpp, file);
    return 0;
  }
  // Both sides are at most COM_GL_MAX_IMAGE_SIDE, so every size fits an int.
  info->width = width;
  info->height = height;
  info->bpp = bpp;
  info->row_bytes = width * (bpp / 8);
  info->padded_row_bytes = static_cast<int>(padded);
  info->data_size = static_cast<int>(data_end - data_offset);
  // Kept as the header states it; the allocation and the read use data_size, worked out from the
  // sides.
  info->image_size = static_cast<int>(Get32(header + 34));
  // Holds the limited count, not the header's. BmpConvert8To24 loops up to it and relies on it
  // fitting both the palette buffer and its 256-entry table.
  info->colours_used = entries;
  // Only the palette and the rows are read, each from its own offset.
  if (entries > 0) {
    info->palette = Allocate(static_cast<uint64_t>(entries) * 4);
    if (!info->palette) {
      DebugError(kBmpConvertName, "No Memory");
      return 0;
    }
    if (!SeekTo(handle, palette_start) ||
        !ComFileRead(handle, info->palette, static_cast<unsigned long>(entries) * 4)) {
      DebugError(kBmpConvertName, "Could not read palette <%s>", file);
      return 0;
    }
  }
  info->pixels = Allocate(static_cast<uint64_t>(info->data_size));
  if (!info->pixels) {
    if (bpp == 8)
      DebugError(kBmpConvertName, "No memory (2)");
    else
      DebugError(kBmpFileName, "No memory for file <%s>", file);
    return 0;
  }
  if (!SeekTo(handle, data_offset) ||
      !ComFileRead(handle, info->pixels, static_cast<unsigned long>(info->data_size))) {
    BmpReportShortData(bpp, file);
    return 0;
  }
  // Both branches end with red first, so users of the record need not know the file's depth.
  if (bpp == 8) return BmpConvert8To24(info);
  BmpSwapBlueAndRed(info);
  return 1;
}

}  // namespace

// The pointers are set to null after the free, so a second call on the same record frees nothing.
// The sides and sizes stay as they were.
void ComGlLoadBmpCleanup(_LiBmpInfo* info) {
  if (!info) return;
  std::free(info->palette);
  std::free(info->pixels);
  info->palette = nullptr;
  info->pixels = nullptr;
  info->ok = 0;
}

// Frees what the record held before filling it, so the record must be zeroed or come from an
// earlier load; stray pointers would be passed to free. ok is set last and means the pixels are
// complete.
char ComGlLoadBmpLoadDataFromFile(const char* file, _LiBmpInfo* info) {
  if (!info) return 0;
  ComGlLoadBmpCleanup(info);
  *info = {};
  if (!file) return 0;
  BmpInfoGuard guard = {info};
  if (!BmpReadFile(file, info)) return 0;
  info->ok = 1;
  guard.info = nullptr;
  return 1;
}

// Works out alpha from the largest or smallest of the three components, or as a constant. Alpha
// stored in a file cannot be had from a colour, so that mode is logged here and gives 0;
// ResampleTo takes such alpha from the pixel itself.
uint8_t ComGlMiscGetPixelAlphaFromBrightness(int mode, uint8_t r, uint8_t g, uint8_t b) {
  int hi = std::max({r, g, b});
  int lo = std::min({r, g, b});
  switch (mode) {
    case CM_ALPHA_OPAQUE:
      return 255;
    case CM_ALPHA_TRANSPARENT:
      return 0;
    case CM_ALPHA_FROM_FILE:
      DebugError("ComGlMiscGetPixelAlphaFromBrightness", "Alpha from file specified");
      return 0;
    case CM_ALPHA_MAX:
      return static_cast<uint8_t>(hi);
    case CM_ALPHA_RAMP_32_63:
      // Steps of 8 between two cut-offs: 32 gives 0, 48 gives 128, 63 gives 248, and 64 or more
      // jumps to 255.
      if (hi < 32) return 0;
      if (hi > 63) return 255;
      return static_cast<uint8_t>((hi - 32) * 8);
    case CM_ALPHA_RAMP_0_31:
      // The same slope starting from black: 0 gives 0, 16 gives 128, 31 gives 248, and 32 or more
      // gives 255.
      return hi >= 32 ? 255 : static_cast<uint8_t>(hi * 8);
    case CM_ALPHA_MIN:
      return static_cast<uint8_t>(lo);
    default:
      DebugError("ComGlMiscGetPixelAlphaFromBrightness", "Unknown alpha type %d", mode);
      return 0;
  }
}

// A negative side counts as 0, as the unsigned cast would otherwise make it a huge number.
int ComGlLoadImageTargetSide(int side) {
  return static_cast<int>(ComMiscGetClosestPowerOf2(side < 0 ? 0u : static_cast<unsigned int>(side)));
}

namespace {

// Nearest-neighbour resampling of src to tw x th (see ComGlLoadImageResample).
char ResampleTo(const _ComGlSourcePicture* src, int tw, int th, int target_bpp, int alpha_mode,
                _ComGlTextureImage* image) {
  const int out_bytes = target_bpp / 8;
  uint8_t* pixels = Allocate(static_cast<uint64_t>(tw) * th * out_bytes);
  if (!pixels) return 0;
  // Needs both the request and a source with a fourth byte; p[3] is not read otherwise.
  const bool file_alpha = alpha_mode == CM_ALPHA_FROM_FILE && src->has_alpha;
  const float sw = static_cast<float>(src->width), sh = static_cast<float>(src->height);
  uint8_t* dst = pixels;
  for (int y = 0; y < th; y++) {
    // Scales the target row back and cuts the fraction: for 100 source rows and 128 target rows,
    // row 64 reads row 50 and row 127 reads 99.2, so 99. The minimum keeps a rounded-up float from
    // passing the last row.
    int sy = std::min(static_cast<int>(static_cast<float>(y) * sh / static_cast<float>(th)), src->height - 1);
    // Rows counted from the top are written from the top target row down.
    int target_row = src->top_first ? th - 1 - y : y;
    // The write position is worked out per row because top-first sources fill the target
    // backwards: with 4 rows, source row 0 goes to row 3. The result is bottom first for either
    // kind, the order glTexImage2D expects.
    dst = pixels + static_cast<size_t>(target_row) * tw * out_bytes;
    const uint8_t* row = src->rows + src->stride * sy;
    for (int x = 0; x < tw; x++, dst += out_bytes) {
      int sx = std::min(static_cast<int>(static_cast<float>(x) * sw / static_cast<float>(tw)), src->width - 1);
      const uint8_t* p = row + static_cast<size_t>(sx) * src->pixel_bytes;
      // Colours are put in R, G, B order before the alpha is derived, so the alpha modes see the
      // same values for TGA as for BMP and JPEG.
      uint8_t r = src->bgr ? p[2] : p[0], g = p[1], b = src->bgr ? p[0] : p[2];
      dst[0] = r;
      dst[1] = g;
      dst[2] = b;
      if (out_bytes == 4) dst[3] = file_alpha ? p[3] : ComGlMiscGetPixelAlphaFromBrightness(alpha_mode, r, g, b);
    }
  }
  // The old pixels go only after the new ones are finished, so a failed allocation leaves the
  // image as it was. gl_name and uploaded are not touched.
  std::free(image->pixels);
  image->pixels = pixels;
  image->bpp = target_bpp;
  image->width = tw;
  image->height = th;
  return 1;
}

}  // namespace

char ComGlLoadImageResample(const _ComGlSourcePicture* src, int target_bpp, int alpha_mode,
                            _ComGlTextureImage* image) {
  return ResampleTo(src, ComGlLoadImageTargetSide(src->width), ComGlLoadImageTargetSide(src->height), target_bpp,
                    alpha_mode, image);
}

// Asking for alpha from the file is refused before the image is cleared; after the later failures
// the image is left empty.
char ComGlLoadImageReadBmp(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image) {
  if (alpha_mode == CM_ALPHA_FROM_FILE) {
    DebugError(kBmpName, "Load alpha from file not supported <%s>", file ? file : "");
    return 0;
  }
  if (!image) return 0;
  ClearImage(image);
  // Must start zeroed because the loader first frees the pointers it finds. The guard then frees
  // the full-size pixels after the resampler has made its own copy.
  _LiBmpInfo info = {};
  BmpInfoGuard guard = {&info};
  if (!ComGlLoadBmpLoadDataFromFile(file, &info)) return 0;
  // R, G, B rows as converted; the padding bytes are never sampled.
  const _ComGlSourcePicture src = {info.pixels, info.width, info.height,
                                   static_cast<size_t>(info.padded_row_bytes), 3, 0, 0, 0};
  if (!ComGlLoadImageResample(&src, want_alpha ? 32 : 24, alpha_mode, image)) {
    DebugError(kBmpName, "No memory [1] for loading file: <%s>", file);
    return 0;
  }
  return 1;
}

namespace {

// Reads a TGA file's pixels into data and describes them in src (rows as
// stored, bottom first). alpha_mode comes in as asked and leaves as it applies
// to this file (auto: the file's alpha for 32 bits, else opaque).
char TgaReadSource(const char* file, int* alpha_mode, Buffer* data, _ComGlSourcePicture* src) {
  void* handle = file ? ComFileOpenForReadingIfExists(file) : nullptr;
  if (!handle) {
    DebugError(kTgaName, "Could not open file <%s>", file ? file : "");
    return 0;
  }
  FileCloser closer = {handle};
  const uint64_t file_size = ComFileGetSize(handle);
  uint8_t header[18];
  if (file_size < sizeof header || !ComFileRead(handle, header, sizeof header) ||
      std::memcmp(header, kTgaFixedPart, sizeof kTgaFixedPart) != 0) {
    DebugError(kTgaName, "Problems [0] loading file <%s>", file);
    return 0;
  }
  // Read as unsigned 16-bit values, so the sides cannot be negative and only zero and the upper
  // limit need testing.
  const int width = static_cast<int>(Get16(header + 12)), height = static_cast<int>(Get16(header + 14));
  const int bpp = header[16];
  if (width == 0 || height == 0 || (bpp != 24 && bpp != 32)) {
    DebugError(kTgaName, "Bad Format in file: <%s>", file);
    return 0;
  }
  if (width > COM_GL_MAX_IMAGE_SIDE || height > COM_GL_MAX_IMAGE_SIDE) {
    DebugError(kTgaName, "Picture too large [%d,%d] in <%s>", width, height, file);
    return 0;
  }
  // Auto is settled first, so the check below sees the real mode. A 24-bit file asked for its own
  // alpha becomes opaque; otherwise ResampleTo would call the brightness function in a mode it
  // logs as an error for every pixel.
  if (*alpha_mode == CM_ALPHA_AUTO) *alpha_mode = bpp == 32 ? CM_ALPHA_FROM_FILE : CM_ALPHA_OPAQUE;
  if (*alpha_mode == CM_ALPHA_FROM_FILE && bpp != 32) {
    DebugWarning(kTgaName, "Want to load alpha, but file BPP %d not 32 in file <%s>", bpp, file);
    *alpha_mode = CM_ALPHA_OPAQUE;
  }
  // The pixels are taken to follow the 18-byte header directly, without row padding: 64 by 64 at
  // 32 bits needs 18 + 16384 bytes in the file. Extra bytes at the end are ignored.
  const uint64_t data_size = static_cast<uint64_t>(width) * height * (bpp / 8);
  if (sizeof header + data_size > file_size) {
    DebugError(kTgaName, "Problems loading data [2] in file <%s>", file);
    return 0;
  }
  // The caller's Buffer owns the memory and src only points into it, so the Buffer must outlive
  // src.
  data->data = Allocate(data_size);
  if (!data->data) {
    DebugError(kTgaName, "No memory loading file <%s>", file);
    return 0;
  }
  if (!ComFileRead(handle, data->data, static_cast<unsigned long>(data_size))) {
    DebugError(kTgaName, "Problems loading data [2] in file <%s>", file);
    return 0;
  }
  *src = {data->data, width, height, static_cast<size_t>(width) * (bpp / 8), bpp / 8, 1, 0,
          static_cast<char>(bpp == 32)};
  return 1;
}

}  // namespace

char ComGlLoadImageReadTga(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image) {
  if (!image) return 0;
  ClearImage(image);
  Buffer data;
  _ComGlSourcePicture src = {};
  if (!TgaReadSource(file, &alpha_mode, &data, &src)) return 0;
  // A 32-bit file gives a 32-bit image even when no alpha is wanted; only a 24-bit file without
  // wanted alpha gives 24. The alpha mode, not this choice, decides whether the file's alpha is
  // used.
  const int target_bpp = (!want_alpha && src.pixel_bytes == 3) ? 24 : 32;
  if (!ComGlLoadImageResample(&src, target_bpp, alpha_mode, image)) {
    DebugError(kTgaName, "No memory [1] for loading file: <%s>", file);
    return 0;
  }
  return 1;
}

namespace {

// A picture file's pixels as the resampler takes them, with what holds them.
struct PictureSource {
  // src.rows points into data or info.pixels, whichever the reader filled, so it is valid only
  // while this object lives. Copying the object would free the buffers twice.
  _ComGlSourcePicture src = {};
  int alpha_mode = CM_ALPHA_OPAQUE;  // the TGA's own alpha where it has one
  Buffer data;
  _LiBmpInfo info = {};
  ~PictureSource() { ComGlLoadBmpCleanup(&info); }
};

// Reads a picture by its extension (".dat" names as dat_type); a JPEG is
// decoded reduced so that neither side passes jpeg_max_side when that is above 0.
char ReadSource(const char* function, const char* file, int dat_type, int jpeg_max_side, PictureSource* out) {
  // Each case fills src with the layout its format has: BMP is already R, G, B and bottom first,
  // TGA is blue first and bottom first, JPEG is red first and top first.
  switch (ComGlTextureGetFileExt(file, dat_type)) {
    case CM_TEXTURE_FILE_BMP:
      if (!ComGlLoadBmpLoadDataFromFile(file, &out->info)) return 0;
      out->src = {out->info.pixels, out->info.width, out->info.height,
                  static_cast<size_t>(out->info.padded_row_bytes), 3, 0, 0, 0};
      return 1;
    case CM_TEXTURE_FILE_TGA:
      out->alpha_mode = CM_ALPHA_AUTO;
      return TgaReadSource(file, &out->alpha_mode, &out->data, &out->src);
    case CM_TEXTURE_FILE_JPEG: {
      int w = 0, h = 0;
      // ComGlLoadImageReadPhoto takes the reduced path with its limit, ComGlLoadImageReadPicture
      // passes 0 and gets the full size. Either way the pixels end up in out->data, which frees
      // them.
      if (jpeg_max_side > 0) {
        if (!ComJpegReadFileReduced(file, jpeg_max_side, &w, &h, &out->data.data)) return 0;
      } else {
        int components = 0;
        if (!ComJpegGetFileInfo(file, &w, &h, &components)) return 0;
        // The buffer below is sized for three components a pixel, so other kinds of JPEG and sides
        // out of range are refused before the allocation.
        if (components != 3 || w < 1 || h < 1 || w > COM_GL_MAX_IMAGE_SIDE || h > COM_GL_MAX_IMAGE_SIDE) {
          DebugError(function, "Unsupported JPEG [%d,%d,%d] in <%s>", w, h, components, file);
          return 0;
        }
        const size_t size = static_cast<size_t>(w) * h * 3;
        out->data.data = Allocate(size);
        if (!out->data.data || !ComJpegReadFileToBuffer(file, &w, &h, out->data.data, size)) return 0;
      }
      out->src = {out->data.data, w, h, static_cast<size_t>(w) * 3, 3, 0, 1, 0};
      return 1;
    }
    default:
      DebugError(function, "Unknown picture type <%s>", file ? file : "");
      return 0;
  }
}

}  // namespace

// Keeps the picture's own size instead of going to a power of two, gives 32 bits and makes no
// texture. BMP and JPEG come out opaque, a 32-bit TGA with its own alpha.
char ComGlLoadImageReadPicture(const char* file, _ComGlTextureImage* image) {
  if (!image) return 0;
  ClearImage(image);
  PictureSource source;
  if (!ReadSource("ComGlLoadImageReadPicture", file, CM_TEXTURE_FILE_UNKNOWN, 0, &source)) return 0;
  if (!ResampleTo(&source.src, source.src.width, source.src.height, 32, source.alpha_mode, image)) {
    DebugError("ComGlLoadImageReadPicture", "No memory for <%s>", file);
    return 0;
  }
  return 1;
}

char ComGlLoadImageReadPhoto(const char* file, int dat_type, int max_side, _ComGlTextureImage* image) {
  if (!image) return 0;
  ClearImage(image);
  // Without this a limit of 0 would select the full-size JPEG path in ReadSource and then ask for
  // a picture with no pixels.
  if (max_side < 1) return 0;
  PictureSource source;
  if (!ReadSource("ComGlLoadImageReadPhoto", file, dat_type, max_side, &source)) return 0;
  // Each side is limited by itself, so the proportions can change: target sides of 1024 and 256
  // with a limit of 512 give 512 by 256. A limit that is not a power of two can itself become a
  // side.
  const int w = std::min(ComGlLoadImageTargetSide(source.src.width), max_side);
  const int h = std::min(ComGlLoadImageTargetSide(source.src.height), max_side);
  if (!ResampleTo(&source.src, w, h, 24, CM_ALPHA_OPAQUE, image)) {
    DebugError("ComGlLoadImageReadPhoto", "No memory for <%s>", file);
    return 0;
  }
  return 1;
}

char ComGlLoadImageUpload(_ComGlTextureImage* image, const char* function, const char* file) {
  if (!image || !image->pixels) return 0;
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  // The size test is skipped when the query left max_side at 0.
  if (max_side > 0 && (image->width > max_side || image->height > max_side)) {
    DebugError(function, "Picture too large [%d,%d] for OpenGL in <%s>", image->width, image->height,
               file ? file : "");
    ClearImage(image);
    return 0;
  }
  // An error left by earlier calls is theirs, not the upload's.
  ComGlMiscCheckGlError(function, "Existing Error Before Upload");
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Only level 0 is sent. The default minifying filter of GL needs mipmaps, and the texture would
  // count as incomplete with it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLenum format = image->bpp == 32 ? GL_RGBA : GL_RGB;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image->width, image->height, 0, format,
               GL_UNSIGNED_BYTE, image->pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  // A picture that the driver could not take (out of memory) is no texture.
  if (glGetError() != GL_NO_ERROR) {
    // The name is not in the image yet, so it is deleted here. The message comes before ClearImage
    // because it reads the sides.
    glDeleteTextures(1, &name);
    DebugError(function, "OpenGL could not take the picture [%d,%d] of <%s>", image->width, image->height,
               file ? file : "");
    ClearImage(image);
    return 0;
  }
  // The pixels stay in memory next to the texture; ComGlLoadImageReleaseTextureImage deletes the
  // texture only for an image that has both.
  image->gl_name = name;
  image->uploaded = 1;
  return 1;
}

// The upload runs only if the read succeeded, and needs a current GL context, which the read does
// not.
char ComGlLoadImageLoadBmp(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image) {
  return ComGlLoadImageReadBmp(file, want_alpha, alpha_mode, image) && ComGlLoadImageUpload(image, kBmpName, file);
}

char ComGlLoadImageLoadTga(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image) {
  return ComGlLoadImageReadTga(file, want_alpha, alpha_mode, image) && ComGlLoadImageUpload(image, kTgaName, file);
}

// Looks at the fixed header part and the depth only. The sides and the length of the data are not
// tested, so a file that passes can still be refused by the loader. A missing file is logged, a
// wrong format is not.
char ComGlLoadImageCanTgaFileBeLoaded(const char* file) {
  void* handle = file ? ComFileOpenForReadingIfExists(file) : nullptr;
  if (!handle) {
    DebugError("ComGlLoadImageCanTgaFileBeLoaded", "Could not open file <%s>", file ? file : "");
    return 0;
  }
  FileCloser closer = {handle};
  uint8_t header[18];
  if (ComFileGetSize(handle) < sizeof header || !ComFileRead(handle, header, sizeof header)) return 0;
  if (std::memcmp(header, kTgaFixedPart, sizeof kTgaFixedPart) != 0) return 0;
  return header[16] == 24 || header[16] == 32;
}

// A wrong depth or size is refused before the image is touched. Unlike the readers, the sides are
// used as given, without going to a power of two.
char ComGlLoadImageCreateEmptyTextureImage(int w, int h, int bpp, _ComGlTextureImage* image) {
  const char* name = "ComGlLoadImageCreateEmptyTextureImage";
  if (!image) return 0;
  if (bpp != 24 && bpp != 32) {
    DebugError(name, "Invalid bpp %d", bpp);
    return 0;
  }
  if (w < 1 || h < 1 || w > COM_GL_MAX_IMAGE_SIDE || h > COM_GL_MAX_IMAGE_SIDE) {
    DebugError(name, "Invalid size [%d,%d]", w, h);
    return 0;
  }
  image->width = w;
  image->height = h;
  image->bpp = bpp;
  image->pixels = Allocate(static_cast<uint64_t>(w) * h * (bpp / 8));
  if (!image->pixels) {
    DebugError(name, "No memory");
    return 0;
  }
  // An OpenGL error ends the creation at once; nothing is left allocated.
  auto failed = [image]() {
    // The texture goes first, since ClearImage wipes its name. A name of 0 means none was made.
    if (image->gl_name) {
      GLuint name = image->gl_name;
      glDeleteTextures(1, &name);
    }
    ClearImage(image);
    return static_cast<char>(0);
  };
  GLuint tex = 0;
  glGenTextures(1, &tex);
  // Stored before the first error check so that failed() can find the name and delete it.
  image->gl_name = tex;
  if (!ComGlMiscCheckGlError(name, "glGenTextures")) return failed();
  glBindTexture(GL_TEXTURE_2D, tex);
  if (!ComGlMiscCheckGlError(name, "glBindTexture")) return failed();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (!ComGlMiscCheckGlError(name, "glTexParameteri")) return failed();
  GLenum format = bpp == 32 ? GL_RGBA : GL_RGB;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, format, GL_UNSIGNED_BYTE, image->pixels);
  if (!ComGlMiscCheckGlError(name, "glTexImage2D")) return failed();
  glBindTexture(GL_TEXTURE_2D, 0);
  image->uploaded = 1;
  return 1;
}

void ComGlLoadImageReleaseTextureImage(_ComGlTextureImage* image) {
  const char* name = "ComGlLoadImageReleaseTextureImage";
  if (!image) return;
  if (image->uploaded && image->pixels) {
    // Reports errors left by earlier calls first, so that they are not put down to the deletion.
    ComGlMiscCheckGlError(name, "error before function call");
    GLuint tex = image->gl_name;
    glDeleteTextures(1, &tex);
    ComGlMiscCheckGlError(name, "glDeleteTextures");
    ClearImage(image);
    return;
  }
  // Nothing was sent to GL for such an image, so freeing the pixels is enough and no GL call is
  // made.
  if (!image->uploaded && image->pixels) {
    // A picture read without an upload.
    ClearImage(image);
    return;
  }
  image->uploaded = 0;
  image->gl_name = 0;
}
