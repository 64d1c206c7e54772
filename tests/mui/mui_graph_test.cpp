// The line graph without GL: marks, the layout read back from its triangle
// lists (virtual units), the refusals and the cropping, style, colours, labels.
#include "mui/mui_graph.h"

#include <cmath>
#include <string>

#include "tests/mui/mui_fixture.h"

namespace {

// A list vertex back in virtual units.
float VirtualX(const _ComGlDxTriangleList& l, unsigned t, int v) { return (l.triangles[t].pos[v][0] + 1) * 320; }
float VirtualY(const _ComGlDxTriangleList& l, unsigned t, int v) { return (1 - l.triangles[t].pos[v][1]) * 240; }

class GraphTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
    id = Box(100, 100, 300, 200);
    MuiGraphReset(id);
  }
  void TearDown() override {
    MuiGraphReleaseTextures();
    MuiTest::TearDown();
  }
  _MuiGraph& G() { return mui_graph[id]; }
  int id = -1;
};

// Marks 0..10 with 6 marks on a box 100..300 by 100..200 with the defaults.
TEST_F(GraphTest, MarksAndLineFollowTheBox) {
  MuiGraphSetMarks(id, 0, 10, 6, 0, 100, 5);
  EXPECT_EQ(mouse_box[id].type, MUI_TYPE_GRAPH);
  const float values[6] = {0, 2, 4, 6, 8, 10};
  const float marks[6] = {101, 140.6f, 180.2f, 219.8f, 259.4f, 299};
  for (int j = 0; j < 6; j++) {
    EXPECT_NEAR(G().axis[0].mark_value[j], values[j], 1e-5) << j;
    EXPECT_NEAR(G().axis[0].mark_offset[j] * 320, marks[j], 1e-3) << j;
  }
  // Vertical marks from the foot up: y = 200 - 1 - j x 98 / 4.
  for (int j = 0; j < 5; j++) EXPECT_NEAR(-G().axis[1].mark_offset[j] * 240, 199 - j * 24.5f, 1e-3) << j;

  // Two triangles per segment; the segment ends sit at 102 + 39.6 i.
  ASSERT_EQ(G().line.num_triangles, 10u);
  const float ends[6] = {102, 141.6f, 181.2f, 220.8f, 260.4f, 300};
  for (int i = 0; i < 5; i++) {
    EXPECT_NEAR(VirtualX(G().line, 2 * i, 0), ends[i], 1e-3) << i;
    EXPECT_NEAR(VirtualX(G().line, 2 * i, 2), ends[i + 1], 1e-3) << i;
  }
  // All points 0: the band lies on the axis, line_width (4) thick above base 198.
  EXPECT_NEAR(VirtualY(G().line, 0, 0), 198, 1e-3);
  EXPECT_NEAR(VirtualY(G().line, 0, 1), 194, 1e-3);

  // The axes: the vertical one 100..102 by 100..200, the horizontal 100..300 by 198..200.
  EXPECT_NEAR(VirtualX(G().axes, 0, 0), 100, 1e-3);
  EXPECT_NEAR(VirtualX(G().axes, 0, 1), 102, 1e-3);
  EXPECT_NEAR(VirtualY(G().axes, 0, 2), 200, 1e-3);
  EXPECT_NEAR(VirtualY(G().axes, 2, 0), 198, 1e-3);
  EXPECT_NEAR(VirtualX(G().axes, 2, 1), 300, 1e-3);
  // The base ticks: 8 long left of the axis at y 0 and under the axis at x 0.
  EXPECT_NEAR(VirtualX(G().ticks, 0, 0), 92, 1e-3);
  EXPECT_NEAR(VirtualY(G().ticks, 0, 0), -1, 1e-3);
  EXPECT_NEAR(VirtualX(G().ticks, 2, 0), -1, 1e-3);
  EXPECT_NEAR(VirtualY(G().ticks, 2, 2), 208, 1e-3);
  // Labels beside the vertical axis and under the horizontal one.
  EXPECT_FLOAT_EQ(G().label_pos[0][0], 89);
  EXPECT_FLOAT_EQ(G().label_pos[1][1], 198);
  EXPECT_FLOAT_EQ(G().label_pos[2][0], 102);
  EXPECT_FLOAT_EQ(G().label_pos[3][1], 211);
}

TEST_F(GraphTest, ValuesAreHeldInsideTheVerticalAxis) {
  MuiGraphSetMarks(id, 0, 10, 6, 0, 100, 5);
  MuiGraphSetMarkValue(id, 6, 50);
  EXPECT_TRUE(log_.Has("MuiGraphSetMarkValue", "Invalid horz mark num 6"));
  MuiGraphSetMarkValue(id, 1, 150);
  EXPECT_TRUE(log_.HasText("Warning - Invalid vert val 150.000000 - cropping"));
  EXPECT_FLOAT_EQ(G().point[1], 100);
  // The top of the band reaches the plot's top (100) at that mark.
  EXPECT_NEAR(VirtualY(G().line, 0, 2), 100, 1e-3);
  MuiGraphSetMarkValue(id, 2, -3);
  EXPECT_FLOAT_EQ(G().point[2], 0);
  MuiGraphSetMarkValue(id, 2, 25);
  EXPECT_FLOAT_EQ(G().point[2], 25);

  // Filled: the area from each point down to the axis's top edge (198).
  MuiGraphSetStyle(id, 1, -1, -1, -1, -1, -1, -1, -1);
  MuiGraphUpdatePositions(id);
  EXPECT_NEAR(VirtualY(G().line, 2, 0), 100, 1e-3);             // mark 1 at 100: the top
  EXPECT_NEAR(VirtualY(G().line, 2, 1), 198, 1e-3);             // down to the base
  EXPECT_NEAR(VirtualY(G().line, 3, 1), 198 - 0.25f * 98, 1e-3);  // mark 2 at 25
}

TEST_F(GraphTest, RefusedAndCroppedMarks) {
  struct Case {
    float xmin, xmax;
    int xcount;
    float ymin, ymax;
    int ycount;
  };
  for (const Case& c : {Case{0, 10, 1, 0, 1, 2}, Case{10, 0, 4, 0, 1, 2}, Case{0, 10, 4, 0, 1, 1},
                        Case{0, 10, 4, 2, 1, 2}, Case{0, NAN, 4, 0, 1, 2}}) {
    EXPECT_EQ(mouse_box[id].type, MUI_TYPE_BUTTON);
    MuiGraphSetMarks(id, c.xmin, c.xmax, c.xcount, c.ymin, c.ymax, c.ycount);
  }
  EXPECT_EQ(log_.Count("Invalid Parameters"), 5);
  EXPECT_EQ(mouse_box[id].type, MUI_TYPE_BUTTON);

  // More marks than the arrays hold are cut to the 99 the graph draws.
  MuiGraphSetMarks(id, 0, 1000, 5000, 0, 1, 1000);
  EXPECT_TRUE(log_.HasText("cropping to 99"));
  EXPECT_EQ(G().axis[0].num_marks, 99);
  EXPECT_EQ(G().axis[1].num_marks, 99);
  EXPECT_FLOAT_EQ(G().axis[0].mark_value[98], 1000);
  EXPECT_EQ(G().line.num_triangles, 196u);
  MuiGraphSetMarkValue(id, 99, 0.5f);
  EXPECT_TRUE(log_.HasText("Invalid horz mark num 99"));

  // An empty range or two marks: the marks are the two ends.
  MuiGraphSetMarks(id, 5, 5, 6, 0, 1, 2);
  EXPECT_EQ(G().axis[0].num_marks, 2);
  EXPECT_EQ(G().line.num_triangles, 2u);
}

TEST_F(GraphTest, StyleColoursAndLabels) {
  MuiGraphSetMarks(id, 0, 10, 3, 0, 10, 3);
  MuiGraphSetStyle(id, -1, 0, 2, 5, -1, 4, -1, 10);
  EXPECT_EQ(G().fill, 0);
  EXPECT_EQ(G().show_axes, 0);
  EXPECT_EQ(G().tick_mode, 2);
  EXPECT_FLOAT_EQ(G().plot_margin, 5);
  EXPECT_FLOAT_EQ(G().line_width, 4);
  EXPECT_FLOAT_EQ(G().axis_width, 4);
  EXPECT_FLOAT_EQ(G().tick_width, 2);
  EXPECT_FLOAT_EQ(G().tick_length, 10);
  EXPECT_NEAR(VirtualX(G().axes, 0, 0), 100, 1e-3);  // the style waits for the next layout
  MuiGraphSetColours(id, -1, 0, 0, 0.1f, 0.2f, 0.3f, -5, 9, 9);
  EXPECT_FLOAT_EQ(G().axis_colour[0], 0.6f);
  EXPECT_FLOAT_EQ(G().tick_colour[2], 0.3f);
  EXPECT_FLOAT_EQ(G().line_colour[1], 1);
  EXPECT_NEAR(VirtualX(G().axes, 0, 0), 105, 1e-3);
  EXPECT_FLOAT_EQ(G().ticks.triangles[0].b[0], 0.3f);

  const std::string long_label(40, 'L');
  MuiGraphSetTexts(id, "100", nullptr, "0", long_label.c_str());
  EXPECT_STREQ(G().label[0], "100");
  EXPECT_STREQ(G().label[1], "");
  EXPECT_EQ(std::string(G().label[3]), std::string(31, 'L'));

  // A box that is not a graph is not laid out.
  int other = Box(0, 0, 50, 50);
  MuiGraphUpdatePositions(other);
  EXPECT_FALSE(mui_graph[other].axes.created);
  MuiGraphSetMarks(99, 0, 1, 2, 0, 1, 2);
  EXPECT_TRUE(log_.HasText("Invalid ID: 99"));
  MuiGraphReleaseTextures();
  EXPECT_FALSE(G().line.created);
}

}  // namespace
