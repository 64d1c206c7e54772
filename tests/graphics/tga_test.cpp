// The TGA data module without GL: creation, files, copies, setters, halving;
// textures appear as records holding a pixel copy.
#include "graphics/com_jpeg.h"
#include "graphics/com_tga.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Packs alpha into the top byte, then red, green and blue, so Word(255, 0, 0, 0) is 0x00FF0000. On
// a little-endian machine the bytes in memory run blue, green, red, alpha. Arguments must lie in 0
// to 255, as a larger one would spill into the neighbouring component.
uint32_t Word(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return a << 24 | r << 16 | g << 8 | b; }

// A file that cannot be opened gives an empty vector, which the save refusals use to check that
// nothing was written.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A 32-bit texture record over a pixel copy of R, G, B, A bytes (bottom row
// first), as the loaders leave it.
struct FakeTexture {
  // The pixel pointer aims into this object's own vector. The record is therefore valid only while
  // the object lives, a copied FakeTexture would still point at the original's bytes, and the
  // pixels must not be freed through the record.
  FakeTexture(int w, int h, int bpp = 32) : bytes(static_cast<size_t>(w) * h * bpp / 8) {
    tex.created = 1;
    tex.image.pixels = bytes.data();
    tex.image.bpp = bpp;
    tex.image.width = w;
    tex.image.height = h;
    // Claims an upload although there is no GL texture, because ComGlTgaFillDataFromTexture
    // refuses a record where this is 0.
    tex.image.uploaded = 1;
    // The image size is kept apart from the size of the pixel copy. Tests change image_w alone to
    // make the image narrower or wider than its stored rows.
    tex.image_w = w;
    tex.image_h = h;
  }
  // Works for 32-bit records only, as it steps 4 bytes a pixel. The row counts from the bottom,
  // unlike the y of the rectangle calls.
  void Set(int x, int stored_row, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = &bytes[(static_cast<size_t>(stored_row) * tex.image.width + x) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  }
  std::vector<uint8_t> bytes;
  _ComGlDxTexture tex = {};
};

class Tga : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    dir = TestMakeTempDir("tga");
  }
  // Some tests have already freed a or b, or have not filled them; this relies on ComTgaFreeData
  // leaving an empty record that can be freed again.
  void TearDown() override {
    ComTgaFreeData(&a);
    ComTgaFreeData(&b);
  }
  std::string Path(const char* name) { return dir + "/" + name; }
  // w x h data whose pixel (x, stored row y) is Word(x, y, 7, 200 + x).
  void MakePattern(_ComTgaData* d, int w, int h) {
    // A failed assertion in a helper returns from the helper alone, so the calling test would
    // carry on with an empty record.
    ASSERT_TRUE(ComTgaCreateDataForFile(w, h, 32, d));
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) d->pixels[y * w + x] = Word(x, y, 7, 200 + x);
  }
  // Returns a copy, so a snapshot taken before a call stays as it was while the data changes. An
  // empty record gives an empty vector.
  std::vector<uint32_t> Pixels(const _ComTgaData& d) {
    return std::vector<uint32_t>(d.pixels, d.pixels + static_cast<size_t>(d.width) * d.height);
  }
  std::string dir;
  _ComTgaData a = {}, b = {};
};

TEST_F(Tga, CreateFillsWithTheColourAndInvertsAlpha) {
  ASSERT_TRUE(ComTgaCreateDataForFileWithColour(4, 4, 32, 1, 0, 0, 1, &a));
  EXPECT_EQ(a.width, 4);
  EXPECT_EQ(a.height, 4);
  EXPECT_EQ(a.bpp, 32);
  EXPECT_EQ(a.size_bytes, 64u);
  // Reading single bytes fixes the order in memory, which the saved file shares: blue, green, red,
  // alpha.
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(a.pixels);
  for (int i = 0; i < 16; i++) {
    ASSERT_EQ(bytes[4 * i], 0);        // blue
    ASSERT_EQ(bytes[4 * i + 1], 0);    // green
    ASSERT_EQ(bytes[4 * i + 2], 255);  // red
    ASSERT_EQ(bytes[4 * i + 3], 255);  // alpha
  }
  // Alpha 255 becomes 255 - 255 = 0 and the colours stay.
  ASSERT_TRUE(ComTgaInvertAlpha(&a));
  for (uint32_t p : Pixels(a)) ASSERT_EQ(p, Word(255, 0, 0, 0));

  // A byte is the low 8 bits of trunc(component x 255).
  ASSERT_TRUE(ComTgaSetDataPartColour(&a, 0, 0, 1, 1, 0.5f, 1.5f, -0.5f, 0.999f));
  // The rectangle's y counts from the top, so (0, 0) is stored row 3, index 12. 1.5 gives 382,
  // which wraps to 126, and -0.5 gives -127, which wraps to 129. The texture setters differ here:
  // they saturate, and take -1 as leave alone.
  EXPECT_EQ(a.pixels[3 * 4], Word(127, 382 & 0xFF, static_cast<uint32_t>(-127) & 0xFF, 254));

  ComTgaFreeData(&a);
  EXPECT_EQ(a.pixels, nullptr);
  EXPECT_EQ(a.width, 0);
  EXPECT_EQ(a.size_bytes, 0u);
}

TEST_F(Tga, CreateRefusals) {
  struct Case {
    int w, h, bpp;
    const char* message;
  };
  // One value is out of range in each case. 8193 is refused on either side even when the other
  // side is 1, so the limit applies to the sides and not to the pixel count.
  for (const Case& c : {Case{0, 4, 32, "Invalid parameters"}, Case{4, 0, 32, "Invalid parameters"},
                        Case{4, 4, 24, "Invalid parameters"}, Case{8193, 1, 32, "Invalid parameters"},
                        Case{1, 8193, 32, "Invalid parameters"}}) {
    TestLogReset();
    EXPECT_FALSE(ComTgaCreateDataForFile(c.w, c.h, c.bpp, &a));
    EXPECT_EQ(a.pixels, nullptr);
    // The log names ComTgaCreateDataForFileWithColour though the test calls the shorter function,
    // so the plain create has to go through the one with a colour.
    EXPECT_TRUE(TestLogHas("( ComTgaCreateDataForFileWithColour )    " + std::string(c.message)));
  }
  EXPECT_FALSE(ComTgaCreateDataForFile(1, 1, 32, nullptr));
  ASSERT_TRUE(ComTgaCreateDataForFile(2, 2, 32, &a));
  // A second create must neither free nor replace the pixels, since the caller may still hold this
  // pointer.
  uint32_t* kept = a.pixels;
  EXPECT_FALSE(ComTgaCreateDataForFile(2, 2, 32, &a));
  EXPECT_TRUE(TestLogHas("Data already created"));
  EXPECT_EQ(a.pixels, kept);
}

TEST_F(Tga, SaveAndLoadRoundTrip) {
  // Width and height differ, so swapping them in the header or in the row step would not go
  // unnoticed.
  MakePattern(&a, 3, 2);
  ASSERT_TRUE(ComTgaSaveToFileFromData(Path("p.tga").c_str(), &a));
  std::vector<uint8_t> file = ReadBytes(Path("p.tga"));
  ASSERT_EQ(file.size(), 18u + 24u);
  // Byte 2 is the type for uncompressed true colour. Width 3 and height 2 are 16-bit values, low
  // byte first, at offsets 12 and 14; byte 16 holds the 32 bits a pixel and the descriptor in byte
  // 17 stays 0.
  const std::vector<uint8_t> header = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 32, 0};
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 18), header);
  EXPECT_EQ(std::memcmp(file.data() + 18, a.pixels, 24), 0);  // the words as in memory, bottom row first

  // With 1 as the last argument the load creates the data itself, so the record has to be empty;
  // with 0 it fills data that already exists in the right size.
  ASSERT_TRUE(ComTgaLoadDataFromFile(Path("p.tga").c_str(), &b, 1)) << TestLogLines();
  EXPECT_EQ(b.width, 3);
  EXPECT_EQ(b.height, 2);
  EXPECT_EQ(Pixels(b), Pixels(a));

  // Into existing data of the same size.
  ComTgaFreeData(&b);
  // Starts from zeros, so that equal pixels afterwards can only have come from the file.
  ASSERT_TRUE(ComTgaCreateDataForFileWithColour(3, 2, 32, 0, 0, 0, 0, &b));
  ASSERT_TRUE(ComTgaLoadDataFromFile(Path("p.tga").c_str(), &b, 0));
  EXPECT_EQ(Pixels(b), Pixels(a));

  // A file of another writer (descriptor with alpha bits) reads the same.
  const uint8_t rgba[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // A single row keeps the order of rows out of this check.
  std::string other = TestWriteFixture(dir, "o.tga", ImageEncodeTga(2, 1, 32, rgba));
  ComTgaFreeData(&b);
  ASSERT_TRUE(ComTgaLoadDataFromFile(other.c_str(), &b, 1));
  EXPECT_EQ(Pixels(b), (std::vector<uint32_t>{Word(1, 2, 3, 4), Word(5, 6, 7, 8)}));
}

// Every refused file leaves existing data as it was, and a record the load
// would have created stays empty.
TEST_F(Tga, LoadRefusalsLeaveTheDataUnchanged) {
  MakePattern(&a, 2, 2);
  ASSERT_TRUE(ComTgaSaveToFileFromData(Path("good.tga").c_str(), &a));
  const std::vector<uint8_t> good = ReadBytes(Path("good.tga"));
  // Changes one header byte in a copy of the valid file, so that byte is the only reason for the
  // refusal.
  auto with = [&](size_t at, uint8_t v) {
    std::vector<uint8_t> f = good;
    f[at] = v;
    return f;
  };
  // The header claims 65535 x 65535 pixels, about 17 GB at 4 bytes each, in a file of 34 bytes.
  // The size has to be refused from the header before memory is requested.
  std::vector<uint8_t> huge = good;
  TestPut16(huge, 12, 65535);
  TestPut16(huge, 14, 65535);
  // Carries the 24 bytes that a 3 x 2 picture needs, so the refusal is about the size not matching
  // the 2 x 2 data and not about a short file.
  std::vector<uint8_t> bigger = good;
  TestPut16(bigger, 12, 3);
  bigger.resize(18 + 3 * 2 * 4);
  const uint8_t rgb[12] = {};
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    char create;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"rle", with(2, 10), 0, "Problems [0] loading file <"},
      {"colour-map", with(1, 1), 0, "Problems [0] loading file <"},
      {"short-header", TestCut(good, 15), 0, "Problems [0] loading file <"},
      {"zero-width", with(12, 0), 0, "Bad Format in file: <"},
      {"8-bit", with(16, 8), 0, "Bad Format in file: <"},
      {"huge", huge, 1, "Picture too large [65535,65535] in <"},
      {"24-bit", ImageEncodeTga(2, 2, 24, rgb), 1, "Could not create data"},
      {"24-bit-into", ImageEncodeTga(2, 2, 24, rgb), 0, "Invalid Data [2]"},
      {"other-size", bigger, 0, "Invalid Data [2]"},
      {"short-data", TestCut(good, 30), 0, "Problems reading data [2] in file <"},
      {"short-data-create", TestCut(good, 30), 1, "Problems reading data [2] in file <"},
  };
  // Has the size of the good file, so the cases that load into b get past the size check unless
  // they are meant to fail it.
  MakePattern(&b, 2, 2);
  const std::vector<uint32_t> before = Pixels(b);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestLogReset();
    std::string path = TestWriteFixture(dir, c.name + ".tga", c.bytes);
    _ComTgaData fresh = {};
    // The create cases get a fresh empty record and the others get b, since a record of the wrong
    // kind would be refused before the file's own problem is reached.
    EXPECT_FALSE(ComTgaLoadDataFromFile(path.c_str(), c.create ? &fresh : &b, c.create));
    EXPECT_TRUE(TestLogHas(std::string("( ComTgaLoadDataFromFile )    ") + c.message)) << TestLogLines();
    EXPECT_EQ(fresh.pixels, nullptr);
    EXPECT_EQ(Pixels(b), before);
  }
  TestLogReset();
  EXPECT_FALSE(ComTgaLoadDataFromFile(Path("missing.tga").c_str(), &b, 0));
  EXPECT_TRUE(TestLogHas("( ComTgaLoadDataFromFile )    Could not open file <" + Path("missing.tga") + ">"))
      << TestLogLines();
  EXPECT_FALSE(ComTgaLoadDataFromFile(Path("good.tga").c_str(), &b, 1));  // create into data that has pixels
  EXPECT_TRUE(TestLogHas("Invalid Data [1]"));
  _ComTgaData empty = {};
  // Clears the "Invalid Data [1]" of the call above, so this check sees its own message. The two
  // calls are opposite mismatches: create with pixels present, then no create with none.
  TestLogReset();
  EXPECT_FALSE(ComTgaLoadDataFromFile(Path("good.tga").c_str(), &empty, 0));
  EXPECT_TRUE(TestLogHas("Invalid Data [1]"));
  EXPECT_EQ(Pixels(b), before);
}

TEST_F(Tga, SaveFromTextureWritesBlueGreenRedAlpha) {
  FakeTexture t(2, 2);
  t.Set(0, 0, 10, 20, 30, 40);
  t.Set(1, 0, 11, 21, 31, 41);
  t.Set(0, 1, 12, 22, 32, 42);
  t.Set(1, 1, 13, 23, 33, 43);
  ASSERT_TRUE(ComTgaSaveToFileFromTexture(Path("t.tga").c_str(), &t.tex));
  std::vector<uint8_t> file = ReadBytes(Path("t.tga"));
  ASSERT_EQ(file.size(), 34u);
  EXPECT_EQ(file[16], 32);
  // The texture keeps R, G, B, A and the file takes B, G, R, A, so 10, 20, 30, 40 is written as
  // 30, 20, 10, 40. The rows stay bottom first.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 18, file.end()),
            (std::vector<uint8_t>{30, 20, 10, 40, 31, 21, 11, 41, 32, 22, 12, 42, 33, 23, 13, 43}));

  // A texture larger than its image saves only the image, row by row.
  FakeTexture wide(4, 2);
  // The rows must be read 4 pixels apart but written 3 long. Pixel (2, 1) then ends the file;
  // reading the copy as one run would put a zero pixel there.
  wide.tex.image_w = 3;
  wide.Set(2, 1, 1, 2, 3, 4);
  ASSERT_TRUE(ComTgaSaveToFileFromTexture(Path("w.tga").c_str(), &wide.tex));
  file = ReadBytes(Path("w.tga"));
  ASSERT_EQ(file.size(), 18u + 24u);
  EXPECT_EQ(std::vector<uint8_t>(file.end() - 4, file.end()), (std::vector<uint8_t>{3, 2, 1, 4}));
}

TEST_F(Tga, SaveRefusalsWriteNoFile) {
  MakePattern(&a, 2, 2);
  FakeTexture t(2, 2), rgb(2, 2, 24);
  // A shallow copy that shares a's pixels, so it must not be freed as well.
  _ComTgaData broken = a;
  broken.size_bytes = 8;  // less than width x height x 4
  struct Case {
    const char* file;
    const _ComGlDxTexture* tex;
    const _ComTgaData* data;
    const char* message;
  };
  // Exactly one source is wanted: a texture together with data is refused, and so is neither. The
  // remaining cases have one source that is empty, too short for its size or of the wrong depth.
  for (const Case& c : {Case{"", nullptr, &a, "No filename"}, Case{"x.tga", &t.tex, &a, "Invalid parameters"},
                        Case{"x.tga", nullptr, nullptr, "Invalid parameters"},
                        Case{"x.tga", nullptr, &b, "Invalid data passed in (filename="},
                        Case{"x.tga", nullptr, &broken, "Invalid data passed in (filename="},
                        Case{"x.tga", &rgb.tex, nullptr, "Unsupported bpp: 24"}}) {
    SCOPED_TRACE(c.message);
    TestLogReset();
    // An empty name is passed on as it is; joined to the directory it would no longer be empty.
    std::string path = *c.file ? Path(c.file) : "";
    EXPECT_FALSE(ComTgaSaveToFile(path.c_str(), c.tex, c.data));
    EXPECT_TRUE(TestLogHas(c.message)) << TestLogLines();
    EXPECT_TRUE(ReadBytes(Path("x.tga")).empty());
  }
}

TEST_F(Tga, TextureWordsNeedABufferOfTheWholeImage) {
  FakeTexture t(2, 2);
  t.Set(1, 1, 1, 2, 3, 4);
  // A filler value in all words shows whether a refused call wrote part of the image.
  std::vector<uint32_t> words(4, 0xDEADBEEF);
  // The size is in bytes: 2 x 2 pixels need 16, so 15 is one short.
  EXPECT_FALSE(ComGlTgaUpdateTexCharBufferFromGlTexture(&t.tex, words.data(), 15));
  EXPECT_TRUE(TestLogHas("Buffer too small"));
  EXPECT_EQ(words, std::vector<uint32_t>(4, 0xDEADBEEF));
  ASSERT_TRUE(ComGlTgaUpdateTexCharBufferFromGlTexture(&t.tex, words.data(), 16));
  EXPECT_EQ(words[3], Word(1, 2, 3, 4));
  EXPECT_FALSE(ComGlTgaUpdateTexCharBufferFromGlTexture(&t.tex, words.data(), 0));
  FakeTexture bad(2, 2);
  // An image 3 wide over rows of 2 would read past each row. The call below states 64 bytes, more
  // than words holds, so that the size check passes and the record itself is refused, which must
  // happen before a write.
  bad.tex.image_w = 3;  // wider than its pixel copy
  EXPECT_FALSE(ComGlTgaUpdateTexCharBufferFromGlTexture(&bad.tex, words.data(), 64));
  EXPECT_TRUE(TestLogHas("Invalid texure"));
}

TEST_F(Tga, AverageAndHalfResolution) {
  // Each byte is averaged on its own and rounded down: (1 + 2) / 2 = 1, (7 + 8) / 2 = 7. The
  // all-ones pair must stay 255; halving each byte before adding would give 127 + 127 = 254.
  EXPECT_EQ(ComTgaAverageTwoPixels(0x01030507, 0x02040608), 0x01030507u);
  EXPECT_EQ(ComTgaAverageTwoPixels(0xFFFFFFFF, 0xFFFFFFFF), 0xFFFFFFFFu);

  ASSERT_TRUE(ComTgaCreateDataForFile(4, 2, 32, &a));
  // The first four words are stored row 0 and the rest row 1. Columns 0 and 1 of both rows form
  // the first 2 x 2 block.
  const uint32_t src[8] = {Word(0, 0, 0, 0),     Word(4, 8, 12, 16),  Word(100, 0, 0, 0), Word(100, 0, 0, 0),
                           Word(8, 16, 24, 32), Word(12, 24, 36, 48), Word(0, 0, 0, 0),   Word(200, 0, 0, 255)};
  std::memcpy(a.pixels, src, sizeof src);
  ASSERT_TRUE(ComTgaCopyDataToHalfResData(&a, &b, 1));
  ASSERT_EQ(b.width, 2);
  ASSERT_EQ(b.height, 1);
  // ((0 + 4) / 2 + (8 + 12) / 2) / 2 = 6 and so on; the second block's alpha (0 + (0 + 255) / 2) / 2 = 63.
  EXPECT_EQ(Pixels(b), (std::vector<uint32_t>{Word(6, 12, 18, 24), Word(100, 0, 0, 63)}));

  // Into existing data, which must be exactly half.
  ASSERT_TRUE(ComTgaCopyDataToHalfResData(&a, &b, 0));
  _ComTgaData odd = {};
  // Half of 4 x 2 is 2 x 1, so 3 x 1 is refused when it is offered as the target.
  ASSERT_TRUE(ComTgaCreateDataForFile(3, 1, 32, &odd));
  EXPECT_FALSE(ComTgaCopyDataToHalfResData(&a, &odd, 0));
  EXPECT_TRUE(TestLogHas("Invalid parameters [2]"));
  EXPECT_FALSE(ComTgaCopyDataToHalfResData(&a, &odd, 1));  // odd has pixels
  EXPECT_TRUE(TestLogHas("Invalid parameters [1]"));
  // Freed so that the next refusal is due to the source and not to pixels left in odd.
  ComTgaFreeData(&odd);
  _ComTgaData thin = {};
  // A height of 1 halves to 0, which leaves no row to write, and the target stays empty.
  ASSERT_TRUE(ComTgaCreateDataForFile(4, 1, 32, &thin));
  EXPECT_FALSE(ComTgaCopyDataToHalfResData(&thin, &odd, 1));
  EXPECT_EQ(odd.pixels, nullptr);
  ComTgaFreeData(&thin);
}

TEST_F(Tga, PixelSetters) {
  ASSERT_TRUE(ComTgaCreateDataForFileWithColour(3, 2, 32, 0, 0, 0, 1, &a));
  // This setter takes no alpha and writes 0 for it: the pixel had 255 before.
  ASSERT_TRUE(ComTgaSetDataEntryToColour(&a, 2, 0, 1, 0, 1));  // y 0 is the top row: stored row 1
  EXPECT_EQ(a.pixels[1 * 3 + 2], Word(255, 0, 255, 0));
  // Counts rows the other way from the checked setter, so the same (2, 0) lands at index 2 here
  // and at index 5 above. Swapping one call for the other moves the pixel vertically.
  ComTgaSetDataEntryToColourNoChecks(&a, 2, 0, 0, 1, 0);  // y counted from the bottom
  EXPECT_EQ(a.pixels[2], Word(0, 255, 0, 0));
  EXPECT_FALSE(ComTgaSetDataEntryToColour(&a, 3, 0, 1, 1, 1));
  EXPECT_TRUE(TestLogHas("Invalid pos [3,0]"));
  EXPECT_FALSE(ComTgaSetDataEntryToColour(&a, 0, -1, 1, 1, 1));
  EXPECT_TRUE(TestLogHas("Invalid pos [0,-1]"));

  // Rectangle (1, 0) 2 x 1 from the top: stored row 1, columns 1 and 2.
  ASSERT_TRUE(ComTgaSetDataPartColour(&a, 1, 0, 2, 1, 0, 0, 1, 1));
  EXPECT_EQ(Pixels(a), (std::vector<uint32_t>{Word(0, 0, 0, 255), Word(0, 0, 0, 255), Word(0, 255, 0, 0),
                                              Word(0, 0, 0, 255), Word(0, 0, 255, 255), Word(0, 0, 255, 255)}));
  const std::vector<uint32_t> before = Pixels(a);
  // A size of -1 is refused here, while the fill and the texture calls take it as the whole side.
  // {0, 1, 1, 2} fails because 1 + 2 = 3 exceeds the height 2.
  for (auto r : {std::array<int, 4>{2, 0, 2, 1}, {0, 1, 1, 2}, {-1, 0, 1, 1}, {0, 0, -1, 1}, {3, 0, 0, 0}}) {
    EXPECT_FALSE(ComTgaSetDataPartColour(&a, r[0], r[1], r[2], r[3], 1, 1, 1, 1));
  }
  EXPECT_EQ(Pixels(a), before);
  EXPECT_FALSE(ComTgaSetDataPartColour(&b, 0, 0, 1, 1, 1, 1, 1, 1));  // no pixels
  EXPECT_FALSE(ComTgaInvertAlpha(&b));
  EXPECT_TRUE(TestLogHas("( ComTgaInvertAlpha )    Invalid parameter"));
}

// One source pixel over one destination pixel, by mode.
TEST_F(Tga, DataToDataModes) {
  // The two alphas differ, so each result shows whether the destination's 77 was kept or the
  // source's 128 taken.
  const uint32_t s = Word(200, 100, 50, 128), d = Word(10, 20, 30, 77);
  // Modes 1, 3, 4 and 5 keep the destination's alpha, while 0, 2 and the unlisted 9 copy the whole
  // word. Mode 6 depends on the source alpha: 0 leaves the destination, 255 copies the word and a
  // value between blends as mode 3. With alpha_only set, just the alpha moves, whatever the mode's
  // blend would do.
  struct Case {
    int mode;
    char alpha_only;
    uint32_t source, want;
  };
  // Mode 3: each term on its own, 200*128/255 + 10*127/255 = 100 + 4. Mode 4: f = 50,
  // (200*50 + 10*205)/255 = 47. Mode 5: f = 205.
  const Case cases[] = {
      {1, 0, s, Word(200, 100, 50, 77)},
      {3, 0, s, Word(104, 59, 39, 77)},
      {4, 0, s, Word(47, 35, 33, 77)},
      {5, 0, s, Word(162, 84, 46, 77)},
      {6, 0, Word(1, 2, 3, 0), d},
      {6, 0, s, Word(104, 59, 39, 77)},
      {6, 0, Word(1, 2, 3, 255), Word(1, 2, 3, 255)},
      {0, 0, s, s},
      {2, 0, s, s},
      {9, 0, s, s},
      {3, 1, s, Word(10, 20, 30, 128)},
  };
  ASSERT_TRUE(ComTgaCreateDataForFile(1, 1, 32, &a));
  ASSERT_TRUE(ComTgaCreateDataForFile(1, 1, 32, &b));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " alpha_only " << int(c.alpha_only));
    a.pixels[0] = c.source;
    // Put back for each case, because the call before has blended into it.
    b.pixels[0] = d;
    ASSERT_TRUE(ComTgaFillDataFromData(0, 0, 1, 1, &a, 0, 0, 1, 1, &b, 0, 0, c.mode, c.alpha_only));
    EXPECT_EQ(b.pixels[0], c.want);
  }
}

TEST_F(Tga, DataToDataScalesAndMirrors) {
  MakePattern(&a, 2, 2);  // stored rows: 0 bottom, 1 top
  ASSERT_TRUE(ComTgaCreateDataForFileWithColour(4, 4, 32, 0, 0, 0, 0, &b));
  // -1 takes the full width and height of either side, here 2 x 2 stretched over 4 x 4.
  ASSERT_TRUE(ComTgaFillDataFromData(0, 0, -1, -1, &a, 0, 0, -1, -1, &b, 0, 0, 0, 0));
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 4; x++) ASSERT_EQ(b.pixels[y * 4 + x], a.pixels[(y / 2) * 2 + x / 2]) << x << "," << y;

  // The top-right source pixel into the destination's top-left pixel; mirrored
  // inside a 2 x 1 source rectangle of the top row.
  ASSERT_TRUE(ComTgaFillDataFromData(1, 0, 1, 1, &a, 0, 0, 1, 1, &b, 0, 0, 0, 0));
  // Both rectangles count from the top. Destination (0, 0) is stored row 3, index 12, and source
  // (1, 0) is stored row 1, index 3.
  EXPECT_EQ(b.pixels[3 * 4 + 0], a.pixels[1 * 2 + 1]);
  // The first argument after the destination mirrors left to right and the second top to bottom,
  // each within the source rectangle.
  ASSERT_TRUE(ComTgaFillDataFromData(0, 0, 2, 1, &a, 0, 0, 2, 1, &b, 1, 0, 0, 0));
  EXPECT_EQ(b.pixels[3 * 4 + 0], a.pixels[1 * 2 + 1]);
  EXPECT_EQ(b.pixels[3 * 4 + 1], a.pixels[1 * 2 + 0]);
  ASSERT_TRUE(ComTgaFillDataFromData(0, 0, 1, 2, &a, 3, 0, 1, 2, &b, 0, 1, 0, 0));
  EXPECT_EQ(b.pixels[3 * 4 + 3], a.pixels[0]);  // the bottom source row at the top
  EXPECT_EQ(b.pixels[2 * 4 + 3], a.pixels[2]);

  const std::vector<uint32_t> before = Pixels(b);
  struct Case {
    int fx, fy, fw, fh, tx, ty, tw, th;
    const char* message;
  };
  // Each case breaks one rule: 1 + 2 = 3 is wider than the source, column 4 is just past the
  // destination, then a negative start and a zero width. The last start would overflow an int if
  // the height were added to it.
  for (const Case& c : {Case{1, 0, 2, 1, 0, 0, 1, 1, "Invalid sizes"}, Case{0, 0, 1, 1, 4, 0, 1, 1, "Invalid sizes"},
                        Case{-1, 0, 1, 1, 0, 0, 1, 1, "Invalid sizes"}, Case{0, 0, 1, 1, 0, 0, 0, 1, "Invalid parameters"},
                        Case{0, 0, 1, 1, 0, 0x7FFFFFFF, 1, 1, "Invalid sizes"}}) {
    TestLogReset();
    EXPECT_FALSE(ComTgaFillDataFromData(c.fx, c.fy, c.fw, c.fh, &a, c.tx, c.ty, c.tw, c.th, &b, 0, 0, 0, 0));
    EXPECT_TRUE(TestLogHas(std::string("( ComTgaFillDataFromData )    ") + c.message)) << TestLogLines();
  }
  _ComTgaData empty = {};
  EXPECT_FALSE(ComTgaFillDataFromData(0, 0, 1, 1, &empty, 0, 0, 1, 1, &b, 0, 0, 0, 0));
  EXPECT_TRUE(TestLogHas("Invalid source"));
  EXPECT_FALSE(ComTgaFillDataFromData(0, 0, 1, 1, &a, 0, 0, 1, 1, &empty, 0, 0, 0, 0));
  EXPECT_TRUE(TestLogHas("Invalid dest"));
  EXPECT_EQ(Pixels(b), before);
}

TEST_F(Tga, TextureToDataModesAndFlips) {
  FakeTexture t(2, 2);
  t.Set(0, 0, 200, 100, 50, 128);  // bottom left
  t.Set(1, 0, 1, 2, 3, 0);
  t.Set(0, 1, 9, 8, 7, 255);       // top left
  t.Set(1, 1, 4, 5, 6, 255);
  ASSERT_TRUE(ComTgaCreateDataForFile(1, 1, 32, &b));
  const uint32_t d = Word(10, 20, 30, 77);
  // The mode numbers differ from those of ComTgaFillDataFromData: mode 0 keeps the destination's
  // alpha here and copies it there. Blending also raises alpha in this call, where the data
  // version leaves it at 77.
  struct Case {
    int fx, fy, mode;
    float factor;
    char flip_x, flip_y;
    uint32_t want;
  };
  // The bottom-left texture pixel is (0, 1) from the top. Blends: a' = sa = 128,
  // 200*128/255 + 10*127/255 = 100 + 4; the alpha 77 becomes 255 * (128/255 * 77/255 + 77/255) = 115.
  // Factor -1: a' = 127. Factor 0.5: ComMathRound(64) = 64. Mode 7: a' = 128*1*200/255 = 100.
  const Case cases[] = {
      {0, 1, 0, 1, 0, 0, Word(200, 100, 50, 77)},
      {0, 1, 1, 1, 0, 0, Word(200, 100, 50, 77)},
      {0, 1, 2, 1, 0, 0, Word(200, 100, 50, 128)},
      {0, 1, 3, 1, 0, 0, Word(104, 59, 39, 115)},
      {0, 1, 3, -1, 0, 0, Word(104, 59, 39, 115)},
      {0, 1, 3, 0.5f, 0, 0, Word(57, 39, 34, 96)},
      {0, 1, 7, 1, 0, 0, Word(84, 51, 37, 107)},
      {1, 1, 3, 1, 0, 0, d},                         // alpha 0 leaves the destination
      {1, 0, 2, 1, 0, 0, Word(4, 5, 6, 255)},        // top right
      {0, 0, 2, 1, 1, 0, Word(4, 5, 6, 255)},        // mirrored across the texture
      {0, 0, 2, 1, 0, 1, Word(200, 100, 50, 128)},
      {0, 0, 2, 1, 1, 1, Word(1, 2, 3, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fx << "," << c.fy << " mode " << c.mode << " factor " << c.factor);
    b.pixels[0] = d;
    // The flips mirror across the whole texture. With flip_x, source (0, 0) reads column 1,
    // although a 1 x 1 rectangle mirrored within itself would stay in place; the data version
    // mirrors inside the rectangle.
    ASSERT_TRUE(ComTgaFillDataFromTexture(c.fx, c.fy, 1, 1, &t.tex, 0, 0, 1, 1, &b, c.flip_x, c.flip_y, c.mode,
                                          c.factor));
    EXPECT_EQ(b.pixels[0], c.want);
  }

  b.pixels[0] = d;
  struct Refusal {
    int fx, fy, fw, fh;
    const char* message;
  };
  for (const Refusal& r : {Refusal{1, 0, 2, 1, "Invalid sizes"}, Refusal{-1, 0, 1, 1, "Invalid sizes"},
                           Refusal{0, -5, 1, 1, "Invalid sizes"}, Refusal{0, 0, 0, 1, "Invalid parameters"}}) {
    TestLogReset();
    EXPECT_FALSE(ComGlTgaFillDataFromTexture(r.fx, r.fy, r.fw, r.fh, &t.tex, 0, 0, 1, 1, &b, 0, 0, 0, 1));
    EXPECT_TRUE(TestLogHas(std::string("( ComGlTgaFillDataFromTexture )    ") + r.message)) << TestLogLines();
  }
  // The pixel copy is still there, but a record not marked as uploaded is refused all the same.
  t.tex.image.uploaded = 0;
  EXPECT_FALSE(ComGlTgaFillDataFromTexture(0, 0, 1, 1, &t.tex, 0, 0, 1, 1, &b, 0, 0, 0, 1));
  EXPECT_TRUE(TestLogHas("Invalid texture"));
  FakeTexture rgb(2, 2, 24);
  EXPECT_FALSE(ComGlTgaFillDataFromTexture(0, 0, 1, 1, &rgb.tex, 0, 0, 1, 1, &b, 0, 0, 0, 1));
  EXPECT_TRUE(TestLogHas("Unsupported bpp: 24"));
  EXPECT_EQ(b.pixels[0], d);
}

TEST_F(Tga, JpegFromTgaData) {
  ASSERT_TRUE(ComTgaCreateDataForFileWithColour(8, 8, 32, 0, 0, 1, 0.5f, &a));
  // y 0 with height 4 covers the top four rows, which are stored rows 4 to 7.
  ASSERT_TRUE(ComTgaSetDataPartColour(&a, 0, 0, 8, 4, 1, 0, 0, 1));  // top half red
  ASSERT_TRUE(ComJpegSaveToFileFromTgaData(Path("t.jpg").c_str(), &a, 95, 0));
  int w = 0, h = 0;
  // 8 x 8 pixels of 3 bytes, 192 in all, as the reader returns no alpha.
  std::vector<uint8_t> rgb(8 * 8 * 3);
  ASSERT_TRUE(ComJpegReadFileToBuffer(Path("t.jpg").c_str(), &w, &h, rgb.data(), rgb.size()));
  ASSERT_EQ(w, 8);
  ASSERT_EQ(h, 8);
  // JPEG is lossy, so the colours are checked against bounds. The buffer runs from the top row
  // while the data is stored bottom first, so red at index 0 shows that the save turned the rows
  // round.
  EXPECT_GT(rgb[0], 200);                    // top row, from the top: red
  EXPECT_LT(rgb[2], 60);
  EXPECT_GT(rgb[(7 * 8) * 3 + 2], 200);      // bottom row: blue
  EXPECT_LT(rgb[(7 * 8) * 3 + 0], 60);

  ComTgaFreeData(&b);
  EXPECT_FALSE(ComJpegSaveToFileFromTgaData(Path("u.jpg").c_str(), &b, 95, 0));
  EXPECT_TRUE(TestLogHas("( ComJpegSaveToFileFromTgaData )    Invalid Parameters"));
  // Only the record's depth changes; the pixels remain 32-bit, and the value is put back at the
  // end.
  a.bpp = 24;
  EXPECT_FALSE(ComJpegSaveToFileFromTgaData(Path("u.jpg").c_str(), &a, 95, 0));
  EXPECT_TRUE(TestLogHas("Invalid data Bpp (24)"));
  a.bpp = 32;
}

}  // namespace
