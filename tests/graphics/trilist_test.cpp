// Triangle lists without drawing: creation, release and the setters' checks.
#include <gtest/gtest.h>

#include "graphics/com_gl_trilist.h"
#include "tests/graphics/xfile_test_util.h"

namespace {

// Each test works on its own zeroed list, since GoogleTest builds a new fixture object for every
// test. TearDown releases the list even when a failed ASSERT leaves a test early. Tests may also
// release it themselves, so a second release of the same list has to be harmless.
class TriangleList : public testing::Test {
 protected:
  void SetUp() override { XfileTestFreshLog(); }
  void TearDown() override { ComGlTriangleListRelease(&list_); }
  _ComGlDxTriangleList list_ = {};
};

TEST_F(TriangleList, CreateFillsColoursAndTextureCoordinatesByType) {
  struct Case {
    int type;
    float colour;  // of every vertex
    float uv1[2];  // of vertex 1
  };
  const Case cases[] = {{6, 1, {0.5f, 1}}, {4, 1, {0, 1}}, {1, 0, {0, 1}}, {3, 1, {0.5f, 1}}, {0, 0, {0.5f, 1}}};
  // One list serves all five types. It is released at the end of each pass, so the next create
  // starts from an empty list and does not take the path that warns about an existing one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_EQ(ComGlTriangleListCreate(&list_, c.type, nullptr, 4), 1);
    EXPECT_EQ(list_.num_triangles, 4u);
    for (unsigned t = 0; t < 4; t++) {
      for (int v = 0; v < 3; v++) {
        EXPECT_EQ(list_.triangles[t].r[v], c.colour);
        EXPECT_EQ(list_.triangles[t].a[v], c.colour);
      }
      // Vertex 1 is the corner that tells the layouts apart: u is 0.5 for types 6, 3 and 0, and 0
      // for types 4 and 1.
      EXPECT_EQ(list_.triangles[t].uv[1][0], c.uv1[0]);
      EXPECT_EQ(list_.triangles[t].uv[1][1], c.uv1[1]);
    }
    ComGlTriangleListRelease(&list_);
    EXPECT_EQ(list_.created, 0);
    EXPECT_EQ(list_.triangles, nullptr);
  }
}

TEST_F(TriangleList, CreateTwiceAndWithNoTriangles) {
  ASSERT_EQ(ComGlTriangleListCreate(&list_, 6, nullptr, 2), 1);
  // A create on a list that already exists logs a warning and still succeeds with the new count,
  // so 3 replaces 2.
  ASSERT_EQ(ComGlTriangleListCreate(&list_, 6, nullptr, 3), 1);
  EXPECT_TRUE(XfileTestLogHas("Warning - Already created"));
  EXPECT_EQ(list_.num_triangles, 3u);
  // The count is refused before the existing list is given up, which is why 3 triangles remain
  // after a result of 0.
  EXPECT_EQ(ComGlTriangleListCreate(&list_, 6, nullptr, 0), 0);
  EXPECT_TRUE(XfileTestLogHas("Invalid num triangles"));
  EXPECT_EQ(list_.num_triangles, 3u) << "the list is unchanged";
  EXPECT_EQ(ComGlTriangleListCreate(nullptr, 6, nullptr, 1), 0);
}

TEST_F(TriangleList, PositionsRatioedFromTheVirtualScreen) {
  ASSERT_EQ(ComGlTriangleListCreate(&list_, 6, nullptr, 1), 1);
  // The virtual screen is 640 by 480 with y running down. x 0 and 640 become -1 and 1, y 0 and 480
  // become 1 and -1, and the depth 0.5 passes through unchanged.
  ComGlTriangleListSetPositionsRatioed(&list_, 0, 0, 0, 0.5f, 640, 0, 0.5f, 0, 480, 0.5f);
  const float want[3][3] = {{-1, 1, 0.5f}, {1, 1, 0.5f}, {-1, -1, 0.5f}};
  for (int v = 0; v < 3; v++)
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(list_.triangles[0].pos[v][i], want[v][i]);
}

TEST_F(TriangleList, SettersCheckTheirIndexes) {
  ASSERT_EQ(ComGlTriangleListCreate(&list_, 6, nullptr, 2), 1);
  ComGlTriangleListSetColour(&list_, 0, 1, 0, 0, 1);
  // One component below zero refuses the whole call: the valid green of 1 is not stored either, so
  // vertex 2 keeps red 1 and green 0.
  ComGlTriangleListSetColour(&list_, 0, 0, 1, 0, -0.1f);
  EXPECT_TRUE(XfileTestLogHas("( ComGlTriangleListSetColour )    Invalid values"));
  EXPECT_EQ(list_.triangles[0].r[2], 1) << "the old colour stays";
  EXPECT_EQ(list_.triangles[0].g[2], 0);

  // With two triangles the valid indexes are 0 and 1, so 2 is the first one outside. The log line
  // carries the name ending in P although the plain setter was called.
  ComGlTriangleListSetPositions(&list_, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlTriangleListSetPositionsP )    Invalid Triangle 2 (num=2)"));
  ComGlTriangleListSetTextureCoordinates(&list_, 5, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlTriangleListSetTextureCoordinates )    Invalid Triangle 5 (num=2)"));
  // The arrays are null here, so the triangle index has to be refused before they are read.
  ComGlTriangleListSetNormalsP(&list_, 2, nullptr, nullptr, nullptr);
  EXPECT_TRUE(XfileTestLogHas("( ComGlTriangleListSetNormalsP )    Invalid Triangle 2 (num=2)"));

  // The vertex setters are checked too: a bad triangle or vertex writes nothing.
  ComGlTriangleListSetVertexColour(&list_, 1, 2, 0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(list_.triangles[1].b[2], 0.5f);
  ComGlTriangleListSetVertexColour(&list_, 2, 0, 0, 0, 0, 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlTriangleListSetVertexColour )    Invalid Triangle 2 (num=2)"));
  const float rgba[4] = {0.25f, 0.25f, 0.25f, 0.25f};
  ComGlTriangleListSetVertexColourArray4(&list_, 1, 3, rgba);
  EXPECT_TRUE(XfileTestLogHas("( ComGlTriangleListSetVertexColourArray4 )    Invalid vertex 3"));
  // The vertex range is 0 to 2, so -1 misses it from below and 3 from above. The valid write that
  // follows shows that the list still takes values.
  ComGlTriangleListSetVertexColourArray4(&list_, 1, -1, rgba);
  ComGlTriangleListSetVertexColourArray4(&list_, 1, 0, rgba);
  EXPECT_EQ(list_.triangles[1].a[0], 0.25f);

  // A list that is not created takes nothing and logs nothing.
  _ComGlDxTriangleList empty = {};
  // The log already holds lines from the calls above, so silence is shown by an unchanged count.
  int before = XfileTestLogCount();
  ComGlTriangleListSetColour(&empty, 0, 1, 1, 1, 1);
  ComGlTriangleListSetPositions(nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(XfileTestLogCount(), before);
}

}  // namespace
