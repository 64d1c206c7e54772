// The pie chart's geometry read back from its triangle lists, the bar graph's
// and the progress bar's records, and the progress bar's report limit, without GL.
#include "mui/mui_charts.h"

#include <cmath>
#include <string>

#include "tests/mui/mui_fixture.h"

namespace {

float VirtualX(const _ComGlDxTriangleList& l, unsigned t, int v) { return (l.triangles[t].pos[v][0] + 1) * 320; }
float VirtualY(const _ComGlDxTriangleList& l, unsigned t, int v) { return (1 - l.triangles[t].pos[v][1]) * 240; }

// The largest and smallest distance of a list's outer vertices from (cx, cy).
void Radii(const _ComGlDxTriangleList& l, float cx, float cy, float* lo, float* hi) {
  *lo = 1e9f;
  *hi = 0;
  for (unsigned t = 0; t < l.num_triangles; t++)
    for (int v = 0; v < 2; v++) {
      float d = std::hypot(VirtualX(l, t, v) - cx, VirtualY(l, t, v) - cy);
      *lo = std::min(*lo, d);
      *hi = std::max(*hi, d);
    }
}

class ChartsTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    MuiProgressResetState();
    Start();
  }
  void TearDown() override {
    MuiPieReleaseTextures();
    MuiProgressResetState();
    MuiTest::TearDown();
  }
};

// Value 1 of 4 on a 100 x 100 box with the standard dimensions.
TEST_F(ChartsTest, PieSliceRunsFromTheLeftOverTheTop) {
  int id = Box(100, 100, 200, 200);
  MuiPieReset(id);
  MuiPieSetValuesFloat(id, 1, 4);
  ASSERT_EQ(mouse_box[id].type, MUI_TYPE_PIE);
  const _MuiPie& p = mui_pie[id];
  ASSERT_EQ(p.value_list.num_triangles, 64u);
  EXPECT_NEAR(VirtualX(p.value_list, 0, 0), 105, 1e-3);  // the left point, radius 45
  EXPECT_NEAR(VirtualY(p.value_list, 0, 0), 150, 1e-3);
  EXPECT_NEAR(VirtualX(p.value_list, 63, 1), 150, 1e-3);  // the top point
  EXPECT_NEAR(VirtualY(p.value_list, 63, 1), 105, 1e-3);
  EXPECT_NEAR(VirtualX(p.value_list, 31, 2), 150, 1e-3);  // every third vertex is the centre
  EXPECT_NEAR(VirtualY(p.value_list, 31, 2), 150, 1e-3);
  float lo, hi;
  Radii(p.rest_list, 150, 150, &lo, &hi);
  EXPECT_NEAR(lo, 45, 1e-3);
  EXPECT_NEAR(hi, 45, 1e-3);
  Radii(p.back_list, 150, 150, &lo, &hi);
  EXPECT_NEAR(lo, 50, 1e-3);
  EXPECT_NEAR(hi, 50, 1e-3);
  EXPECT_FLOAT_EQ(p.value_list.triangles[0].r[0], 0.8f);
  EXPECT_FLOAT_EQ(p.rest_list.triangles[0].g[0], 0.8f);
  EXPECT_FLOAT_EQ(p.back_list.triangles[0].b[0], 0.0f);
  EXPECT_FLOAT_EQ(p.back_list.triangles[0].a[0], 1.0f);

  // Values outside 0..total, or no total, are ignored.
  MuiPieSetValuesFloat(id, 5, 4);
  MuiPieSetValuesFloat(id, -1, 4);
  MuiPieSetValuesFloat(id, 0, 0);
  EXPECT_FLOAT_EQ(p.value, 1);
  EXPECT_FLOAT_EQ(p.total, 4);

  // A layer switched off is not written.
  mui_std_dim.pie_layers[0] = 0;
  MuiPieSetValuesFloat(id, 4, 4);
  EXPECT_NEAR(VirtualX(p.value_list, 63, 1), 150, 1e-3);
  mui_std_dim.pie_layers[0] = 1;
  MuiPieSetColours(id, -1, 0, 0, 0.1f, 0.2f, 0.3f, -1, 0, 0);
  EXPECT_NEAR(VirtualX(p.value_list, 63, 1), 105, 1e-3);  // the whole disc now
  EXPECT_FLOAT_EQ(p.value_list.triangles[5].r[1], 0.8f);
  EXPECT_FLOAT_EQ(p.rest_list.triangles[5].b[1], 0.3f);
}

TEST_F(ChartsTest, PieFollowsItsBoundVariable) {
  int id = Box(0, 0, 60, 40);
  MuiPieReset(id);
  float level = 0.3f;
  MuiPieRegisterFloatVariable(id, &level, 2);  // not a pie yet: refused
  EXPECT_TRUE(log_.HasText("Invalid type"));
  EXPECT_FLOAT_EQ(mui_pie[id].value, 0.5f);
  MuiPieSetValuesFloat(id, 0.1f, 1);
  MuiPieRegisterFloatVariable(id, &level, 2);
  EXPECT_FLOAT_EQ(mui_pie[id].value, 0.6f);
  level = 7;
  MuiPieUpdateFromRegisteredVariable(id, 0);
  EXPECT_FLOAT_EQ(mui_pie[id].value, 1);  // held at the total
  level = -2;
  MuiPieUpdateFromRegisteredVariable(id, 0);
  EXPECT_FLOAT_EQ(mui_pie[id].value, 0);
  MuiPieRegisterFloatVariable(id, nullptr, 1);
  EXPECT_EQ(mouse_box[id].bound_kind, MUI_BOUND_NONE);
  level = 0.25f;
  MuiPieUpdateFromRegisteredVariable(id, 0);
  EXPECT_FLOAT_EQ(mui_pie[id].value, 0);
  // Radii never fall below 1, however small the box.
  int tiny = Box(10, 10, 11, 11);
  MuiPieSetValuesFloat(tiny, 1, 2);
  float lo = 1e9f;
  for (unsigned t = 0; t < 64; t++)
    lo = std::min(lo, std::hypot(VirtualX(mui_pie[tiny].rest_list, t, 0) - 10,
                                 VirtualY(mui_pie[tiny].rest_list, t, 0) - 10));
  EXPECT_NEAR(lo, 1, 1e-3);
}

TEST_F(ChartsTest, BarGraphAndProgressRecords) {
  int bars = Box(0, 0, 100, 30);
  EXPECT_EQ(mui_bargraph[bars].percent[0], 100);  // reset when the box is added
  EXPECT_EQ(mui_bargraph[bars].percent[1], 50);
  EXPECT_EQ(mui_bargraph[bars].percent[2], 25);
  MuiBarGraphSetValues(bars, 80, -1, 300);
  EXPECT_EQ(mouse_box[bars].type, MUI_TYPE_BARGRAPH);
  EXPECT_EQ(mui_bargraph[bars].percent[0], 80);
  EXPECT_EQ(mui_bargraph[bars].percent[1], -1);
  EXPECT_EQ(mui_bargraph[bars].percent[2], 44);  // kept as a signed byte

  int first = Box(0, 40, 200, 60);
  const _MuiProgress& p = mui_progress[first];
  EXPECT_FLOAT_EQ(p.pos, 50);
  EXPECT_FLOAT_EQ(p.max, 100);
  EXPECT_FLOAT_EQ(p.back_side, 10);
  EXPECT_FLOAT_EQ(p.bar_xmargin, 2);
  MuiProgressSetDefaults(4, 1, 6, 7, 3, 3);
  int second = Box(0, 70, 200, 90);
  EXPECT_FLOAT_EQ(p.back_side, 10);  // boxes added before keep theirs
  EXPECT_FLOAT_EQ(mui_progress[second].block_size, 4);
  EXPECT_FLOAT_EQ(mui_progress[second].bar_side, 7);
  MuiProgressSetSizes(second, -1, 2, -1, 0, -1, 5);
  EXPECT_FLOAT_EQ(mui_progress[second].block_size, 4);
  EXPECT_FLOAT_EQ(mui_progress[second].block_gap, 2);
  EXPECT_FLOAT_EQ(mui_progress[second].bar_side, 0);
  EXPECT_FLOAT_EQ(mui_progress[second].bar_ymargin, 5);
  MuiProgressSetRange(second, 10, 20);
  MuiProgressSetPos(second, 15);
  EXPECT_EQ(mouse_box[second].type, MUI_TYPE_PROGRESS);
  EXPECT_TRUE(MuiIsUpdateMarked(second));

  // Texture names of 1..255 characters; the others stay empty.
  const std::string longest(255, 'n'), too_long(256, 'n');
  EXPECT_TRUE(MuiIsTexFilenameOk(longest.c_str(), 1));
  EXPECT_FALSE(MuiIsTexFilenameOk(too_long.c_str(), 1));
  EXPECT_FALSE(MuiIsTexFilenameOk("", 0));
  EXPECT_TRUE(MuiIsTexFilenameOk(nullptr, 0));
  EXPECT_FALSE(MuiIsTexFilenameOk(nullptr, 1));
  MuiProgressInitTextures("a.bmp", nullptr, too_long.c_str(), "", longest.c_str(), "f.bmp");
  EXPECT_STREQ(mui_progress_texnames[0], "a.bmp");
  EXPECT_STREQ(mui_progress_texnames[1], "");
  EXPECT_STREQ(mui_progress_texnames[2], "");
  EXPECT_STREQ(mui_progress_texnames[3], "");
  EXPECT_EQ(std::string(mui_progress_texnames[4]), longest);
  EXPECT_STREQ(mui_progress_texnames[5], "f.bmp");
}

// An empty range draws nothing and is reported on five frames in a run.
TEST_F(ChartsTest, BadProgressRangeIsReportedFiveTimes) {
  int a = Box(0, 0, 100, 20), b = Box(0, 30, 100, 50);
  MuiProgressSetPos(a, 5);
  MuiProgressSetRange(a, 3, 3);
  MuiProgressSetPos(b, 5);
  MuiProgressSetRange(b, 9, 1);
  for (int frame = 0; frame < 4; frame++) {
    MuiProgressDraw(a);
    MuiProgressDraw(b);
  }
  EXPECT_EQ(log_.Count("Bad Values for id "), 5);
  EXPECT_TRUE(log_.Has("MuiProgressDraw", "Bad Values for id 0"));
  EXPECT_TRUE(log_.Has("MuiProgressDraw", "Bad Values for id 1"));
}

}  // namespace
