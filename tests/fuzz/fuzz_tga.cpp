// Fuzz harness of the TGA reader (GL-free read) and its header probe.
// Input: a TGA file.
// Properties:
// - the texture read: as fuzz_image.h says, with or without alpha and in each
//   alpha mode (chosen by the input's size);
// - the probe accepts every file that the read accepts;
// - the photo read: as fuzz_image.h says.
#include "graphics/com_gl_load_image.h"
#include "tests/fuzz/fuzz_image.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (FuzzInit(), true);
  (void)ready;
  const std::string path = FuzzWriteFile("picture.tga", data, size);
  const char want_alpha = FuzzWantAlpha(size);
  _ComGlTextureImage image = {};
  char ok = ComGlLoadImageReadTga(path.c_str(), want_alpha, FuzzAlphaMode(size), &image);
  FuzzCheckImage(ok, image, want_alpha);
  ComGlLoadImageReleaseTextureImage(&image);
  char probe = ComGlLoadImageCanTgaFileBeLoaded(path.c_str());
  FUZZ_CHECK(!ok || probe, "the probe refused a file that reads");
  FuzzCheckPhoto(path);
  return 0;
}
