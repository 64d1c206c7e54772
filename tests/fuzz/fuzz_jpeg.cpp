// Fuzz harness of the JPEG reader (GL-free reads) over libjpeg.
// Input: a JPEG file.
// Properties:
// - the texture read: as fuzz_image.h says, with or without alpha and in each
//   alpha mode (chosen by the input's size); every library error returns;
// - the header read gives sides of 1..65535 and 1..4 components when it succeeds;
// - decoding into a buffer of 64 x 64 x 3 bytes never writes past it: a picture
//   that does not fit is refused, and the buffer's guard bytes stay;
// - a texture read that succeeds agrees with the header read (3 components,
//   sides of at most 8192);
// - the photo read (reduced): as fuzz_image.h says, and it succeeds exactly when
//   the texture read does (in the modes other than "from the file", which a
//   JPEG cannot give).
#include "graphics/com_jpeg.h"
#include "tests/fuzz/fuzz_image.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (FuzzInit(), true);
  (void)ready;
  const std::string path = FuzzWriteFile("picture.jpg", data, size);

  int w = 0, h = 0, components = 0;
  char info = ComJpegGetFileInfo(path.c_str(), &w, &h, &components);
  if (info)
    FUZZ_CHECK(w >= 1 && w <= 65535 && h >= 1 && h <= 65535 && components >= 1 && components <= 4,
               "header %d x %d x %d", w, h, components);

  constexpr size_t kBuffer = 64 * 64 * 3, kGuard = 64;
  std::vector<uint8_t> buffer(kBuffer + kGuard, 0xA5);
  int bw = 0, bh = 0;
  char decoded = ComJpegReadFileToBuffer(path.c_str(), &bw, &bh, buffer.data(), kBuffer);
  for (size_t i = kBuffer; i < buffer.size(); i++) FUZZ_CHECK(buffer[i] == 0xA5, "guard byte %zu written", i);
  if (decoded) FUZZ_CHECK(info && (size_t)bw * bh * components <= kBuffer, "decoded %d x %d x %d into %zu bytes", bw, bh,
                           components, kBuffer);

  const char want_alpha = FuzzWantAlpha(size);
  _ComGlTextureImage image = {};
  char ok = ComGlJpegReadFromFile(path.c_str(), want_alpha, FuzzAlphaMode(size), &image);
  FuzzCheckImage(ok, image, want_alpha);
  if (ok)
    FUZZ_CHECK(info && components == 3 && w <= COM_GL_MAX_IMAGE_SIDE && h <= COM_GL_MAX_IMAGE_SIDE,
               "read a picture whose header is %d x %d x %d (header read %d)", w, h, components, info);
  ComGlLoadImageReleaseTextureImage(&image);
  const char photo = FuzzCheckPhoto(path);
  if (FuzzAlphaMode(size) != CM_ALPHA_FROM_FILE)
    FUZZ_CHECK(photo == ok, "the photo read gave %d, the texture read %d", photo, ok);
  return 0;
}
