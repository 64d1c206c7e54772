// The generated button textures, read back with the game's own TGA reader:
// every file of the texture table is there at its size, 32 bits with the
// alpha its use needs and its colour premultiplied; the faces' states differ
// the way a player sees them.
#include "game/panel_art.h"
#include "graphics/com_gl_load_image.h"
#include "tests/support/test_support.h"
#include "tests/tools/tools_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Opaque: every pixel (glyphs added onto the faces, black). Shaped: opaque
// in the middle, clear in a corner (rounded pieces). SeeThrough: clear in a
// corner and partly clear in the middle too (frames and panels).
enum class Alpha { kOpaque, kShaped, kSeeThrough };

struct Expected {
  const char* file;
  int w, h;
  Alpha alpha;
};

const Expected kTextures[] = {
    {"main_l.tga", 256, 64, Alpha::kShaped},          {"main_p.tga", 256, 64, Alpha::kShaped},
    {"main_h.tga", 256, 64, Alpha::kShaped},          {"option_l.tga", 128, 32, Alpha::kShaped},
    {"option_p.tga", 128, 32, Alpha::kShaped},        {"option_h.tga", 128, 32, Alpha::kShaped},
    {"stop_l.tga", 128, 32, Alpha::kShaped},          {"stop_p.tga", 128, 32, Alpha::kShaped},
    {"stop_h.tga", 128, 32, Alpha::kShaped},          {"disabled_m.tga", 256, 64, Alpha::kShaped},
    {"disabled_os.tga", 128, 32, Alpha::kShaped},     {"disabled_f.tga", 128, 32, Alpha::kShaped},
    {"frame.tga", 128, 128, Alpha::kSeeThrough},      {"back.tga", 128, 128, Alpha::kSeeThrough},
    {"back2.tga", 128, 128, Alpha::kSeeThrough},      {"back3.tga", 128, 128, Alpha::kShaped},
    {"black.tga", 32, 32, Alpha::kOpaque},            {"std_left_arrow.tga", 32, 32, Alpha::kOpaque},
    {"std_right_arrow.tga", 32, 32, Alpha::kOpaque},  {"std_sb_button.tga", 64, 32, Alpha::kOpaque},
    {"std_list_button.tga", 32, 32, Alpha::kOpaque},  {"std_list_back_top.tga", 128, 32, Alpha::kShaped},
    {"std_list_back_main.tga", 128, 128, Alpha::kOpaque}, {"std_list_back_bottom.tga", 128, 32, Alpha::kShaped},
    {"std_list_sel.tga", 128, 32, Alpha::kOpaque},    {"std_list_scroll_up.tga", 128, 32, Alpha::kOpaque},
    {"std_list_scroll_down.tga", 128, 32, Alpha::kOpaque}, {"std_check.tga", 32, 32, Alpha::kOpaque},
    {"std_uncheck.tga", 32, 32, Alpha::kOpaque},      {"std_bargraph1.tga", 64, 32, Alpha::kShaped},
    {"std_bargraph2.tga", 64, 32, Alpha::kShaped},    {"std_bargraph3.tga", 64, 32, Alpha::kShaped},
    {"std_panel_back.tga", 32, 128, Alpha::kShaped},  {"std_panel_bar.tga", 32, 64, Alpha::kOpaque},
    {"std_script_button.tga", 64, 64, Alpha::kOpaque}, {"std_red.tga", 256, 32, Alpha::kShaped},
    {"std_green.tga", 256, 32, Alpha::kShaped},       {"std_blue.tga", 256, 32, Alpha::kShaped},
};

// A texture as the game reads it, with the file's own alpha (mode 2).
class Texture {
 public:
  explicit Texture(const std::string& file) {
    ok_ = ComGlLoadImageReadTga((TestResourceDir() + "/" + file).c_str(), 1, 2, &read_.image) == 1;
  }
  bool ok() const { return ok_; }
  const _ComGlTextureImage& image() const { return read_.image; }
  const uint8_t* At(int x, int y) const { return read_.At(x, y); }
  // Mean luma and saturation (0..1) of the middle third of the picture
  // across, from the fraction y0 to y1 of its height down from the top.
  void Middle(float* luma, float* saturation, float y0 = 1 / 3.0f, float y1 = 2 / 3.0f) const {
    const _ComGlTextureImage& im = read_.image;
    double l = 0, s = 0;
    int n = 0;
    for (int y = static_cast<int>(im.height * y0); y < static_cast<int>(im.height * y1); y++)
      for (int x = im.width / 3; x < im.width * 2 / 3; x++) {
        const uint8_t* p = At(x, y);
        float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
        l += 0.2126 * r + 0.7152 * g + 0.0722 * b;
        s += std::max({r, g, b}) - std::min({r, g, b});
        n++;
      }
    *luma = static_cast<float>(l / n);
    *saturation = static_cast<float>(s / n);
  }

 private:
  TestImage read_;
  bool ok_ = false;
};

TEST(ButtonTextures, EveryFileHasItsSizeAlphaAndPremultipliedColour) {
  for (const Expected& e : kTextures) {
    SCOPED_TRACE(e.file);
    Texture t(e.file);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.image().bpp, 32);
    ASSERT_EQ(t.image().width, e.w);
    ASSERT_EQ(t.image().height, e.h);
    int clear_corners = 0, over = 0;
    for (int y = 0; y < e.h; y++)
      for (int x = 0; x < e.w; x++) {
        const uint8_t* p = t.At(x, y);
        if (p[0] > p[3] || p[1] > p[3] || p[2] > p[3]) over++;
      }
    for (auto [x, y] : {std::pair{0, 0}, {e.w - 1, 0}, {0, e.h - 1}, {e.w - 1, e.h - 1}})
      if (t.At(x, y)[3] == 0) clear_corners++;
    EXPECT_EQ(over, 0) << "colour brighter than its alpha";
    const uint8_t middle = t.At(e.w / 2, e.h / 2)[3];
    switch (e.alpha) {
      case Alpha::kOpaque: {
        int clear = 0;
        for (int y = 0; y < e.h; y++)
          for (int x = 0; x < e.w; x++) clear += t.At(x, y)[3] != 255;
        EXPECT_EQ(clear, 0);
        break;
      }
      case Alpha::kShaped:
        EXPECT_EQ(middle, 255);
        EXPECT_GE(clear_corners, 2);
        break;
      case Alpha::kSeeThrough:
        EXPECT_GT(middle, 0);
        EXPECT_LT(middle, 255);
        EXPECT_EQ(clear_corners, 4);
        break;
    }
  }
}

TEST(ButtonTextures, PanelLinesRunAlongTheEdgesWhereTheArtSays) {
  // Across the middle of each edge: gold on the line, none between it and the
  // end of the corner that keeps its size when a panel is drawn.
  auto gold = [](const uint8_t* p) { return p[0] > 110 && p[0] > p[2] + 40 && p[1] > p[2]; };
  for (const _PanelArt& art : kPanelArt) {
    SCOPED_TRACE(art.file);
    Texture t(art.file);
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.image().width, art.w);
    ASSERT_EQ(t.image().height, art.h);
    const _PanelLine& line = art.lines[0];
    const int corner = static_cast<int>(art.h * kPanelCornerShare);
    EXPECT_LE(line.in + line.width, corner);
    // Top, bottom, left and right: the pixel at depth d in from that edge.
    auto at = [&](int edge, int d) {
      switch (edge) {
        case 0: return t.At(art.w / 2, d);
        case 1: return t.At(art.w / 2, art.h - 1 - d);
        case 2: return t.At(d, art.h / 2);
        default: return t.At(art.w - 1 - d, art.h / 2);
      }
    };
    for (int edge = 0; edge < 4; edge++) {
      bool lit = false;  // the bevel lights one side of the line more than the other
      for (int d = static_cast<int>(line.in); d < line.in + line.width; d++) lit = lit || gold(at(edge, d));
      EXPECT_TRUE(lit) << "edge " << edge;
      for (int d = static_cast<int>(line.in + line.width) + 1; d < corner; d++)
        EXPECT_FALSE(gold(at(edge, d))) << "edge " << edge << " depth " << d;
    }
  }
}

TEST(ButtonTextures, StatesReadAtAGlance) {
  struct Family {
    const char* normal;
    const char* pressed;
    const char* highlighted;
    const char* disabled;
  };
  const Family families[] = {{"main_l.tga", "main_p.tga", "main_h.tga", "disabled_m.tga"},
                             {"option_l.tga", "option_p.tga", "option_h.tga", "disabled_os.tga"},
                             {"stop_l.tga", "stop_p.tga", "stop_h.tga", "disabled_os.tga"}};
  for (const Family& f : families) {
    SCOPED_TRACE(f.normal);
    float normal, pressed, highlighted, disabled, s_normal, s_disabled, unused;
    Texture(f.normal).Middle(&normal, &s_normal);
    Texture(f.pressed).Middle(&pressed, &unused);
    Texture(f.highlighted).Middle(&highlighted, &unused);
    Texture(f.disabled).Middle(&disabled, &s_disabled);
    // Pressed in is darker, lit by the pointer is brighter; all three stay dark
    // enough for the game's white texts.
    EXPECT_LT(pressed, normal * 0.85f);
    EXPECT_GT(highlighted, normal * 1.15f);
    EXPECT_LT(highlighted, 0.45f);
    // Disabled is a light, greyed stone under the dark disabled texts.
    EXPECT_GT(disabled, 0.45f);
    EXPECT_LT(s_disabled, s_normal * 0.5f);
    // Lit from above, read the right way up; pushed in, the shade falls from the top.
    float top, bottom;
    Texture(f.normal).Middle(&top, &unused, 0.2f, 0.35f);
    Texture(f.normal).Middle(&bottom, &unused, 0.65f, 0.8f);
    EXPECT_GT(top, bottom);
    Texture(f.pressed).Middle(&top, &unused, 0.2f, 0.35f);
    Texture(f.pressed).Middle(&bottom, &unused, 0.65f, 0.8f);
    EXPECT_LT(top, bottom);
  }
}

}  // namespace
