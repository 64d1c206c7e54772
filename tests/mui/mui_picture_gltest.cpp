// Pictures on boxes in a real context: a half-transparent picture over a box
// drawn without blending (its colour as it is) or with a blend type (mixed with
// the face under it), the caller's blending state left as it was, a part of the
// picture by its texture coordinates, and a detached picture not drawn.
#include <array>

#include "mui/mui_picture.h"
#include "mui/mui_render.h"
#include "tests/mui/mui_gl_fixture.h"

namespace {

using Rgb = std::array<int, 3>;

class PictureGl : public MuiGlTest {
 protected:
  void SetUp() override {
    MuiGlTest::SetUp();
    Start();
    // A picture: its left half blue at half alpha, its right half opaque green.
    int w = 8, h = 8;
    ASSERT_TRUE(ComGlTextureCreateEmptyTexture(&w, &h, 1, &picture_));
    ComGlTextureSetPartColour(&picture_, 0, 0, 4, -1, 0, 0, 1, 0.5f);
    ASSERT_TRUE(ComGlTextureSetPartColour(&picture_, 4, 0, 4, -1, 0, 1, 0, 1));
  }
  void TearDown() override {
    ComGlTextureRelease(&picture_);
    MuiGlTest::TearDown();
  }
  // A red frame under the picture's box.
  static void Frame(int id) {
    ComGlMiscSetClearColour(1, 0, 0);
    ComGlMiscClearScreenAndDepthBuffers();
    char entered = 0;
    ComGlMiscPrepareFor2DIfNeeded(1, &entered);
    MuiPictureDraw(id);
    if (entered) ComGlMiscRestoreAfter2D();
  }
  _ComGlDxTexture picture_ = {};
};

TEST_F(PictureGl, DrawnWithOrWithoutBlendingAndThePartAsked) {
  int id = Box(100, 100, 300, 300);
  MuiPictureAttachTextureToButton(id, &picture_, -1);
  Frame(id);
  EXPECT_EQ(At(150, 200), (Rgb{0, 0, 255}));  // no blending: the colour as it is
  EXPECT_EQ(At(250, 200), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(50, 200), (Rgb{255, 0, 0}));
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 0);

  // Blend type 0 (source alpha, one minus source alpha) inside the caller's state:
  // blending was on before, and is on after.
  MuiPictureAttachTextureToButton(id, &picture_, 0);
  ComGlMiscEnableBlendingType(10);
  Frame(id);
  Rgb mixed = At(150, 200);
  EXPECT_NEAR(mixed[0], 128, 3);
  EXPECT_NEAR(mixed[2], 128, 3);
  EXPECT_EQ(At(250, 200), (Rgb{0, 255, 0}));
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 1);
  ComGlMiscDisableBlending();
  Frame(id);
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 0);

  // The right half of the picture only: green across the box (away from its
  // edges, where the filter reaches the texels beside).
  MuiPictureAttachTextureToButton(id, &picture_, -1);
  MuiPictureSetTextureCoordinates(id, 0.5f, 0.0f, 1.0f, 1.0f);
  Frame(id);
  EXPECT_EQ(At(150, 200), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(250, 200), (Rgb{0, 255, 0}));

  // Detached, nothing is drawn; the render draws the picture of a shown box.
  MuiPictureRemoveTextureFromButton(id);
  Frame(id);
  EXPECT_EQ(At(150, 200), (Rgb{255, 0, 0}));
  MuiPictureAttachTextureToButton(id, &picture_, -1);
  ComGlMiscSetClearColour(1, 0, 0);
  ComGlMiscClearScreenAndDepthBuffers();
  MuiRender();
  EXPECT_EQ(At(250, 200), (Rgb{0, 255, 0}));
  EXPECT_EQ(ComGlMiscCheckGlError("PictureGl", "after the frames"), 1);
}

}  // namespace
