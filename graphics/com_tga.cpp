// TGA data: creation, files, pixel setters, alpha inversion and halving. The
// copies between data and textures are in com_tga_copy.cpp. No state.
#include "graphics/com_tga.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "graphics/com_gl_load_image.h"
#include "graphics/com_tga_internal.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The fixed first 12 bytes of the header: no identifier, no colour map,
// uncompressed true colour, an empty colour-map specification and origin.
constexpr uint8_t kHeaderStart[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The 12 fixed bytes of kHeaderStart, then six more: width, height, bits per pixel and descriptor.
constexpr int kHeaderSize = 18;

// Lets a unique_ptr hold a malloc buffer, which must go back through free and not delete; every
// early return then releases it.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Sides are stored low byte first: a width of 640 (0x280) becomes 128, 2. Two bytes hold at most
// 65535, so callers check the sides beforehand.
void BuildHeader(uint8_t header[kHeaderSize], int w, int h) {
  std::memcpy(header, kHeaderStart, sizeof kHeaderStart);
  header[12] = static_cast<uint8_t>(w & 0xFF);
  header[13] = static_cast<uint8_t>((w >> 8) & 0xFF);
  header[14] = static_cast<uint8_t>(h & 0xFF);
  header[15] = static_cast<uint8_t>((h >> 8) & 0xFF);
  header[16] = 32;
  header[17] = 0;
}

}  // namespace

uint32_t ComTgaLowByte(double v) {
  // Written as a negated range test because every comparison with NaN is false. It must precede
  // the cast, since converting a double that does not fit int64_t is undefined.
  if (!(v > -4.0e18 && v < 4.0e18)) return 0;  // NaN or beyond any integer
  return static_cast<uint32_t>(static_cast<int64_t>(v) & 0xFF);
}

// Values outside 0..1 wrap instead of clamping: 0.5 gives 127, 1.0 gives 255, but 1.5 gives 382
// and so 126.
uint32_t ComTgaByte(float component) { return ComTgaLowByte(static_cast<double>(component) * 255.0); }

// The arguments are not masked, so each must already be 0..255, or its upper bits would spill into
// the neighbouring channel. Example: r 255, g 128, b 0, a 255 gives 0xFFFF8000.
uint32_t ComTgaWord(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return a << 24 | r << 16 | g << 8 | b; }

bool ComTgaSidesOk(int w, int h) {
  return w >= 1 && h >= 1 && w <= COM_GL_MAX_IMAGE_SIDE && h <= COM_GL_MAX_IMAGE_SIDE;
}

// Gate for the functions here that index pixels: the record's size must agree with its sides,
// compared in 64 bits so that the product cannot wrap. It sees only the fields, not how much
// memory was really allocated.
bool ComTgaDataOk(const _ComTgaData* d) {
  return d && d->pixels && d->bpp == 32 && ComTgaSidesOk(d->width, d->height) &&
         static_cast<uint64_t>(d->size_bytes) == static_cast<uint64_t>(d->width) * d->height * 4;
}

char ComTgaCreateDataForFileWithColour(int w, int h, int bpp, float r, float g, float b, float a,
                                       _ComTgaData* data) {
  const char* name = "ComTgaCreateDataForFileWithColour";
  if (!data || !ComTgaSidesOk(w, h) || bpp != 32) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  // Overwriting the pointer would leak the old pixels, so a record must be zeroed or freed before
  // it is used here.
  if (data->pixels) {
    DebugError(name, "Data already created");
    return 0;
  }
  const uint64_t count = static_cast<uint64_t>(w) * h;
  uint32_t* pixels = static_cast<uint32_t*>(std::malloc(count * 4));
  if (!pixels) {
    DebugError(name, "No memory");
    return 0;
  }
  data->pixels = pixels;
  data->width = w;
  data->height = h;
  data->bpp = 32;
  data->size_bytes = static_cast<uint32_t>(count * 4);
  // One negative component, or a NaN, skips the fill and leaves the malloc contents as they are.
  // ComTgaCreateDataForFile passes -1 four times for this reason.
  if (r >= 0 && g >= 0 && b >= 0 && a >= 0) {
    const uint32_t word = ComTgaWord(ComTgaByte(r), ComTgaByte(g), ComTgaByte(b), ComTgaByte(a));
    for (uint64_t i = 0; i < count; i++) pixels[i] = word;
  }
  return 1;
}

char ComTgaCreateDataForFile(int w, int h, int bpp, _ComTgaData* data) {
  return ComTgaCreateDataForFileWithColour(w, h, bpp, -1, -1, -1, -1, data);
}

// Since free accepts null and the record is zeroed afterwards, this may be called on an empty
// record or twice on the same one. The load's error paths rely on that.
void ComTgaFreeData(_ComTgaData* data) {
  if (!data) return;
  std::free(data->pixels);
  *data = {};
}

char ComTgaLoadDataFromFile(const char* file, _ComTgaData* data, char create) {
  const char* name = "ComTgaLoadDataFromFile";
  if (!file) file = "";
  void* f = ComFileOpenForReading(file);
  if (!f) {
    DebugError(name, "Could not open file <%s>", file);
    return 0;
  }
  uint8_t header[kHeaderSize];
  // The fixed part is compared before the size bytes are read, so a file with an identifier,
  // colour map or compression stops here.
  if (!ComFileRead(f, header, 12) || std::memcmp(header, kHeaderStart, 12) != 0 ||
      !ComFileRead(f, header + 12, 6)) {
    ComFileClose(f);
    DebugError(name, "Problems [0] loading file <%s>", file);
    return 0;
  }
  // Low byte first, as BuildHeader writes it: bytes 128 and 2 give 128 + 2 * 256 = 640.
  const int w = header[12] | header[13] << 8, h = header[14] | header[15] << 8, bpp = header[16];
  // Depths 16 and 24 pass this test but still fail below, in the creation or in the comparison
  // with the 32-bit target.
  if (w <= 0 || h <= 0 || (bpp != 16 && bpp != 24 && bpp != 32)) {
    ComFileClose(f);
    DebugError(name, "Bad Format in file: <%s>", file);
    return 0;
  }
  if (w > COM_GL_MAX_IMAGE_SIDE || h > COM_GL_MAX_IMAGE_SIDE) {
    ComFileClose(f);
    DebugError(name, "Picture too large [%d,%d] in <%s>", w, h, file);
    return 0;
  }
  // With create, pixels already present would be leaked; without it, there must be pixels to fill.
  if (!data || (create && data->pixels) || (!create && !data->pixels)) {
    ComFileClose(f);
    DebugError(name, "Invalid Data [1]");
    return 0;
  }
  // The new picture is built in a local record, so the caller's data stays untouched until the
  // read has succeeded.
  _ComTgaData created = {};
  if (create && !ComTgaCreateDataForFile(w, h, bpp, &created)) {
    ComFileClose(f);
    DebugError(name, "Could not create data");
    return 0;
  }
  // From here both modes share one path. Without create, created stays zeroed and freeing it on
  // failure does nothing.
  const _ComTgaData* target = create ? &created : data;
  if (target->bpp != 32 || target->width != w || target->height != h || bpp != 32 || !ComTgaDataOk(target)) {
    ComFileClose(f);
    ComTgaFreeData(&created);
    DebugError(name, "Invalid Data [2]");
    return 0;
  }
  // The words go to a buffer of their own first, so that a short file leaves an
  // existing record as it was; a file shorter than its header claims is refused
  // before anything is read.
  const unsigned long size = target->size_bytes;
  std::unique_ptr<uint32_t, FreeDeleter> words(create ? nullptr : static_cast<uint32_t*>(std::malloc(size)));
  uint32_t* into = create ? created.pixels : words.get();
  // A 2 x 2 picture needs at least 18 + 16 = 34 bytes. Extra bytes after the pixels are accepted
  // and not read.
  if (!into || ComFileGetSize(f) < kHeaderSize + static_cast<unsigned long>(size) || !ComFileRead(f, into, size)) {
    ComFileClose(f);
    ComTgaFreeData(&created);
    DebugError(name, "Problems reading data [2] in file <%s>", file);
    return 0;
  }
  ComFileClose(f);
  ComFileReverseWordBitsForPlatform(into, size / 4);
  // With create, the pixel buffer changes owner by this plain copy, so created must not be freed
  // afterwards. Otherwise the caller keeps its own buffer and only the contents change.
  if (create)
    *data = created;
  else
    std::memcpy(data->pixels, into, size);
  return 1;
}

char ComTgaSaveToFile(const char* file, const _ComGlDxTexture* tex, const _ComTgaData* data) {
  const char* name = "ComTgaSaveToFile";
  if (!file || !*file) {
    DebugError(name, "No filename");
    return 0;
  }
  if ((tex && data) || (!tex && !data)) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  if (tex && (!tex->created || !ComTgaSidesOk(tex->image_w, tex->image_h))) {
    DebugError(name, "Invalid texture passed in (filename=%s)", file);
    return 0;
  }
  if (data && !ComTgaDataOk(data)) {
    DebugError(name, "Invalid data passed in (filename=%s)", file);
    return 0;
  }
  const int w = tex ? tex->image_w : data->width, h = tex ? tex->image_h : data->height;
  uint8_t header[kHeaderSize];
  BuildHeader(header, w, h);
  const unsigned long size = static_cast<unsigned long>(w) * h * 4;

  std::unique_ptr<uint8_t, FreeDeleter> buffer;
  // The texture's pixels are fetched before the output file is begun, so a failure here has no
  // file to abort.
  if (tex) {
    buffer.reset(static_cast<uint8_t*>(std::malloc(size)));
    if (!buffer) {
      DebugError(name, "No memory creating file <%s>", file);
      return 0;
    }
    if (!ComGlTgaUpdateTexCharBufferFromGlTexture(tex, buffer.get(), size)) return 0;
  }
  // Once Begin has succeeded, each failed write must call Abort before returning.
  _ComFileAtomic out = {};
  if (!ComFileAtomicBegin(&out, file)) {
    DebugError(name, "Could not create file <%s>", file);
    return 0;
  }
  if (!ComFileWrite(out.file, header, kHeaderSize)) {
    ComFileAtomicAbort(&out);
    DebugError(name, "Problems [0] creating file <%s>", file);
    return 0;
  }
  if (tex) {
    if (!ComFileWrite(out.file, buffer.get(), size)) {
      ComFileAtomicAbort(&out);
      DebugError(name, "Problems creating data [T] in file <%s>", file);
      return 0;
    }
  } else {
    // The caller's pixels are converted in place and converted back by the second call, before the
    // result is tested, so a failed write restores them too. This relies on the conversion undoing
    // itself, and nothing else may read the data meanwhile.
    ComFileReverseWordBitsForPlatform(data->pixels, size / 4);
    char written = ComFileWrite(out.file, data->pixels, size);
    ComFileReverseWordBitsForPlatform(data->pixels, size / 4);
    if (!written) {
      ComFileAtomicAbort(&out);
      DebugError(name, "Problems creating data [DP] in file <%s>", file);
      return 0;
    }
  }
  if (!ComFileAtomicCommit(&out, 0)) {
    DebugError(name, "Could not create file <%s>", file);
    return 0;
  }
  return 1;
}

char ComTgaSaveToFileFromData(const char* file, const _ComTgaData* data) {
  return ComTgaSaveToFile(file, nullptr, data);
}

char ComTgaSaveToFileFromTexture(const char* file, const _ComGlDxTexture* tex) {
  return ComTgaSaveToFile(file, tex, nullptr);
}

char ComTgaSetDataEntryToColour(_ComTgaData* data, int x, int y, float r, float g, float b) {
  const char* name = "ComTgaSetDataEntryToColour";
  if (!ComTgaDataOk(data)) {
    DebugError(name, "Invalid data");
    return 0;
  }
  if (x < 0 || x >= data->width || y < 0 || y >= data->height) {
    DebugError(name, "Invalid pos [%d,%d]", x, y);
    return 0;
  }
  // Turns the row counted from the top into the stored one: with height 480, y 0 becomes row 479.
  ComTgaSetDataEntryToColourNoChecks(data, x, data->height - 1 - y, r, g, b);
  return 1;
}

void ComTgaSetDataEntryToColourNoChecks(_ComTgaData* data, int x, int y, float r, float g, float b) {
  // The whole word is replaced, so the pixel's former alpha is lost. The index is widened to
  // size_t before multiplying.
  data->pixels[static_cast<size_t>(y) * data->width + x] = ComTgaWord(ComTgaByte(r), ComTgaByte(g), ComTgaByte(b), 0);
}

char ComTgaSetDataPartColour(_ComTgaData* data, int x, int y, int w, int h, float r, float g, float b, float a) {
  const char* name = "ComTgaSetDataPartColour";
  // Compared by subtraction, so that no sum passes the integer limit.
  if (!ComTgaDataOk(data) || x < 0 || x >= data->width || y < 0 || y >= data->height || w < 0 || h < 0 ||
      w > data->width - x || h > data->height - y) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  const uint32_t word = ComTgaWord(ComTgaByte(r), ComTgaByte(g), ComTgaByte(b), ComTgaByte(a));
  // Same flip for a span of rows: height 480, y 10, h 20 fills stored rows 450 to 469. A zero w or
  // h writes nothing and still returns 1, though x and y must lie inside.
  for (int row = data->height - y - h; row <= data->height - y - 1; row++)
    for (int col = x; col < x + w; col++) data->pixels[static_cast<size_t>(row) * data->width + col] = word;
  return 1;
}

char ComTgaInvertAlpha(_ComTgaData* data) {
  if (!ComTgaDataOk(data)) {
    DebugError("ComTgaInvertAlpha", "Invalid parameter");
    return 0;
  }
  const size_t count = static_cast<size_t>(data->width) * data->height;
  // Flipping the top eight bits equals 255 minus alpha, 200 becoming 55, and leaves the colour
  // alone. A second call restores the original.
  for (size_t i = 0; i < count; i++) data->pixels[i] ^= 0xFF000000u;
  return 1;
}

uint32_t ComTgaAverageTwoPixels(uint32_t p, uint32_t q) {
  uint32_t out = 0;
  // Each byte is isolated first (the shift binds tighter than the &), so a sum of up to 510 never
  // carries into the next channel. Halves are dropped: 255 and 0 give 127.
  for (int shift = 0; shift < 32; shift += 8) out |= (((p >> shift & 0xFF) + (q >> shift & 0xFF)) / 2) << shift;
  return out;
}

char ComTgaCopyDataToHalfResData(const _ComTgaData* src, _ComTgaData* dst, char create) {
  const char* name = "ComTgaCopyDataToHalfResData";
  _ComTgaData created = {};
  if (create) {
    if (!ComTgaDataOk(src) || src->width < 2 || src->height < 2 || !dst || dst->pixels) {
      DebugError(name, "Invalid parameters [1]");
      return 0;
    }
    // Odd sides round down, so a width of 5 gives 2 and the last source column is not used.
    if (!ComTgaCreateDataForFile(src->width / 2, src->height / 2, 32, &created)) return 0;
  } else if (!ComTgaDataOk(src) || !ComTgaDataOk(dst) || src->width != 2 * dst->width ||
             src->height != 2 * dst->height) {
    DebugError(name, "Invalid parameters [2]");
    return 0;
  }
  _ComTgaData* out = create ? &created : dst;
  auto s = [src](int x, int y) { return src->pixels[static_cast<size_t>(y) * src->width + x]; };
  // Averages each row pair, then the two results, truncating each time, so a byte can end below
  // the true mean: 3, 2 over 2, 1 gives 2 and 1, then 1, where the mean is 2.
  for (int y = 0; y < out->height; y++)
    for (int x = 0; x < out->width; x++)
      out->pixels[static_cast<size_t>(y) * out->width + x] =
          ComTgaAverageTwoPixels(ComTgaAverageTwoPixels(s(2 * x, 2 * y), s(2 * x + 1, 2 * y)),
                                 ComTgaAverageTwoPixels(s(2 * x, 2 * y + 1), s(2 * x + 1, 2 * y + 1)));
  if (create) *dst = created;
  return 1;
}
