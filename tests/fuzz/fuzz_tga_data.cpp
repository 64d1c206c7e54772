// Fuzz harness of the TGA data module's file reader (ComTgaLoadDataFromFile).
// Input: a TGA file.
// Properties:
// - a load that creates its record gives 32-bit data of sides 1..8192 whose
//   size_bytes is width x height x 4, every pixel readable; a refused one
//   leaves the record empty;
// - what loads saves and loads again to the same pixels;
// - a load into existing data of the header's size (or 2 x 2 when the header
//   names no small size) gives the created load's pixels when it succeeds, and
//   leaves the data as it was when it is refused.
#include "graphics/com_tga.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <vector>

namespace {

// Pixel words of data, which must hold pixels.
std::vector<uint32_t> Words(const _ComTgaData& d) {
  return std::vector<uint32_t>(d.pixels, d.pixels + (size_t)d.width * d.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (FuzzInit(), true);
  (void)ready;
  const std::string path = FuzzWriteFile("data.tga", data, size);

  _ComTgaData created = {};
  const char ok = ComTgaLoadDataFromFile(path.c_str(), &created, 1);
  if (!ok) {
    FUZZ_CHECK(created.pixels == nullptr && created.width == 0 && created.size_bytes == 0,
               "a refused load left a record");
  } else {
    FUZZ_CHECK(created.pixels != nullptr && created.bpp == 32, "bpp %d", created.bpp);
    FUZZ_CHECK(created.width >= 1 && created.width <= 8192 && created.height >= 1 && created.height <= 8192,
               "sides %d x %d", created.width, created.height);
    FUZZ_CHECK((uint64_t)created.size_bytes == (uint64_t)created.width * created.height * 4, "size %u",
               created.size_bytes);
    FuzzTouch(created.pixels, created.size_bytes);
    const std::string again = FuzzDir() + "/again.tga";
    FUZZ_CHECK(ComTgaSaveToFileFromData(again.c_str(), &created), "loaded data did not save");
    _ComTgaData reloaded = {};
    FUZZ_CHECK(ComTgaLoadDataFromFile(again.c_str(), &reloaded, 1), "saved data did not load");
    FUZZ_CHECK(Words(reloaded) == Words(created), "the round trip changed the pixels");
    ComTgaFreeData(&reloaded);
  }

  // Existing data of the size the header names, when it is small.
  int w = 2, h = 2;
  if (size >= 16) {
    const int hw = data[12] | data[13] << 8, hh = data[14] | data[15] << 8;
    if (hw >= 1 && hw <= 64 && hh >= 1 && hh <= 64) {
      w = hw;
      h = hh;
    }
  }
  _ComTgaData existing = {};
  FUZZ_CHECK(ComTgaCreateDataForFileWithColour(w, h, 32, 0.25f, 0.5f, 0.75f, 1, &existing), "no data");
  const std::vector<uint32_t> before = Words(existing);
  if (ComTgaLoadDataFromFile(path.c_str(), &existing, 0)) {
    FUZZ_CHECK(ok && Words(existing) == Words(created), "the two loads differ");
  } else {
    FUZZ_CHECK(Words(existing) == before, "a refused load changed the data");
  }
  ComTgaFreeData(&existing);
  ComTgaFreeData(&created);
  return 0;
}
