// Fuzz harness of the BMP reader (GL-free reads).
// Input: a BMP file.
// Properties:
// - the work record: a read that succeeded has sides of 1..8192, 8 or 24 bits
//   in the file, at most 256 palette entries, R, G, B rows whose every byte is
//   readable (padded row bytes x height, and after an 8-bit conversion rows of
//   width x 3), and ok set; a read that failed holds no buffer;
// - the texture read: as fuzz_image.h says, with or without alpha and in each
//   alpha mode (chosen by the input's size), and it succeeds exactly when the
//   work record's read does (modes other than "from the file");
// - the photo read: as fuzz_image.h says, and it succeeds exactly when the work
//   record's read does.
#include "graphics/com_gl_load_image.h"
#include "tests/fuzz/fuzz_image.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (FuzzInit(), true);
  (void)ready;
  const std::string path = FuzzWriteFile("picture.bmp", data, size);

  _LiBmpInfo info = {};
  char ok = ComGlLoadBmpLoadDataFromFile(path.c_str(), &info);
  if (ok) {
    FUZZ_CHECK(info.ok == 1, "ok flag not set");
    FUZZ_CHECK(info.width >= 1 && info.width <= COM_GL_MAX_IMAGE_SIDE && info.height >= 1 &&
                   info.height <= COM_GL_MAX_IMAGE_SIDE,
               "sides %d x %d", info.width, info.height);
    FUZZ_CHECK(info.bpp == 8 || info.bpp == 24, "bpp %d", info.bpp);
    FUZZ_CHECK(info.colours_used >= 0 && info.colours_used <= 256, "%d palette entries", info.colours_used);
    FUZZ_CHECK(info.row_bytes == info.width * 3 && info.padded_row_bytes >= info.row_bytes &&
                   info.data_size == info.padded_row_bytes * info.height,
               "rows of %d (%d padded) bytes, %d bytes in all", info.row_bytes, info.padded_row_bytes,
               info.data_size);
    FUZZ_CHECK(info.pixels != nullptr, "no pixels");
    FuzzTouch(info.pixels, (size_t)info.data_size);
    if (info.colours_used > 0) FuzzTouch(info.palette, (size_t)info.colours_used * 4);
  } else {
    FUZZ_CHECK(info.ok == 0 && info.pixels == nullptr && info.palette == nullptr, "a failed read holds buffers");
  }
  ComGlLoadBmpCleanup(&info);
  FUZZ_CHECK(info.pixels == nullptr && info.palette == nullptr && info.ok == 0, "cleanup kept buffers");

  const char want_alpha = FuzzWantAlpha(size);
  const int mode = FuzzAlphaMode(size);
  _ComGlTextureImage image = {};
  char read = ComGlLoadImageReadBmp(path.c_str(), want_alpha, mode, &image);
  FuzzCheckImage(read, image, want_alpha);
  if (mode != CM_ALPHA_FROM_FILE) FUZZ_CHECK(read == ok, "the texture read gave %d, the record's %d", read, ok);
  ComGlLoadImageReleaseTextureImage(&image);
  const char photo = FuzzCheckPhoto(path);
  FUZZ_CHECK(photo == ok, "the photo read gave %d, the record's %d", photo, ok);
  return 0;
}
