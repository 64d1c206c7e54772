// The generated models drawn as the game draws them: loaded with the game's
// conversions and scales, given the materials of a board design, lit by the
// game's lights and seen through its cameras. A few pixels are read back, and
// every scene is saved as a BMP picture for a person to look at (in the
// folder QM_SCREENSHOT_DIR names, else in a temporary folder: TestGlSaveScreenshot).
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"
#include "tools/common/image_write.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kW = 640, kH = 480;

// Stand-in pictures for the textures the models name: the game gives each
// name a design's picture, so the test brings its own.
std::map<std::string, std::string> stand_ins;
// Names the loader has asked StandInTexture for since SetUp cleared the set. A null name goes in
// as the empty string, so it would show up in the comparison that ends the board test.
std::set<std::string> asked;

// Texture callback that Load hands to the model loader. The returned pointer is to one static
// buffer that the next call overwrites, so a caller that needs the path longer must copy it. A
// name missing from stand_ins fails the test without stopping it and yields an empty path.
char* StandInTexture(int, int, const char*, const char* name) {
  static char path[1024];
  asked.insert(name ? name : "");
  auto it = name ? stand_ins.find(name) : stand_ins.end();
  if (it == stand_ins.end()) {
    ADD_FAILURE() << "a model names the texture \"" << (name ? name : "(null)") << "\"";
    path[0] = 0;
    return path;
  }
  // A path of 1024 characters or more is cut to fit the buffer with its terminating zero.
  std::snprintf(path, sizeof path, "%s", it->second.c_str());
  return path;
}

using Rgb = std::array<int, 3>;

// Calls pixel for size x size points, row by row from y = 0, and stores the picture under dir.
// Channels are clamped to 0..255 before the cast, so a tint above 1 saturates instead of wrapping.
// The path is returned even when the write fails; the failure is only recorded.
std::string WritePicture(const std::string& dir, const std::string& name, int size,
                         Rgb (*pixel)(int x, int y, int size, const float* tint), const float* tint) {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++)
      for (int c : pixel(x, y, size, tint)) rgb.push_back(static_cast<uint8_t>(std::clamp(c, 0, 255)));
  std::string path = dir + "/" + name;
  EXPECT_TRUE(ImageWriteFile(path, ImageEncodeBmp24(size, size, rgb.data())));
  return path;
}

// Wood grain running along the picture's rows.
Rgb Wood(int x, int y, int, const float* tint) {
  // g is the phase of the grain: it grows by 0.45 a row, so a band repeats about every 14 rows,
  // and the two sines bend the bands. v then stays within 0.72 +/- 0.28, that is 0.44 to 1, so the
  // result is never brighter than the tint.
  double g = y * 0.45 + 5 * std::sin(x / 23.0) + 2.5 * std::sin(x / 7.0 + y / 31.0);
  double v = 0.72 + 0.2 * std::sin(g) + 0.08 * std::sin(g * 3.1 + x / 13.0);
  return {int(255 * v * tint[0]), int(255 * v * tint[1]), int(255 * v * tint[2])};
}
Rgb Plain(int, int, int, const float* tint) { return {int(255 * tint[0]), int(255 * tint[1]), int(255 * tint[2])}; }
// The design's colour with the 8 x 8 grid painted as the game paints it.
Rgb Grid(int x, int y, int size, const float* tint) {
  // For the 256 pixel pictures written here a cell is 32 pixels, with inner lines at 32, 64 and so
  // on to 224 and a border at 0 and 255. A size below 8 would make cell 0 and the modulo below a
  // division by zero.
  int cell = size / 8;
  bool line = (x % cell == 0 || y % cell == 0) && x > 0 && y > 0;
  bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
  // Lines keep 15 % of the tint: a channel of 200 becomes 30.
  double k = line || border ? 0.15 : 1.0;
  return {int(255 * tint[0] * k), int(255 * tint[1] * k), int(255 * tint[2] * k)};
}

// One row of kDesigns: which model files to load and the pictures, materials and light to give
// them. LoadDesign turns it into GL state and DrawDesign reads the board number, transparent and
// blend.
struct Design {
  int board, piece;  // board1..5, piece1..5
  // The design's pictures in the resource folder, or null for its colour; a
  // grained stand-in or a grid in the design's colour where it is missing.
  const char* frame_picture;
  const char* surface_picture;
  float frame[3], frame_highlight[3], frame_shine;
  float surface[3];
  bool transparent;
  // Goes into the surface's material for opaque designs too, which is why they carry 1 here.
  float alpha;
  int blend;  // the surface's blend type
  float black[3], white[3], piece_highlight[3], piece_shine;
  float light[3], light_colour[3], ambient;
};

// The built-in designs that use each frame, as the game defines them.
const Design kDesigns[5] = {
    {1, 2, "Frame1.tga", nullptr, {1, 1, 1}, {1, 1, 1}, 42.667f, {0.253f, 0.472f, 0.244f}, true, 0.577f, 3, {0, 0, 0}, {1, 1, 1},
     {1, 1, 1}, 73.886f, {7.073f, 7, 12.033f}, {1, 1, 1}, 0},
    {2, 3, "Streaks.jpg", "Mystic.jpg", {0.34f, 0.26f, 0.118f}, {0.4f, 0.2f, 0.05f}, 9.366f, {0.55f, 0.35f, 0.6f}, false, 1, 0,
     {0.378f, 0.205f, 0.094f}, {0.824f, 0.824f, 0.787f}, {0.622f, 0.48f, 0.063f}, 46.829f, {-8.049f, 5.122f, 6.504f},
     {1, 0.967f, 0.9f}, 0},
    {3, 5, "Bricks.jpg", "Streaks.jpg", {0.449f, 0.449f, 0.449f}, {1, 1, 1}, 17.691f, {0.6f, 0.45f, 0.35f}, false, 1, 0, {0, 0.277f, 0.277f},
     {1, 0.723f, 0.723f}, {1, 1, 1}, 58.276f, {2.683f, 3.171f, 7.154f}, {0.937f, 0.701f, 1}, 0},
    {4, 4, nullptr, nullptr, {1, 0.685f, 0.685f}, {1, 1, 1}, 17.691f, {0, 0, 0}, true, 0.65f, 5, {0, 0, 0.15f},
     {0.449f, 0.094f, 0}, {0.748f, 1, 1}, 12.488f, {-15.366f, 21.22f, 16.585f}, {1, 0.992f, 1}, 0.142f},
    {5, 1, nullptr, "Rose.jpg", {0, 0.15f, 0.409f}, {0.622f, 0.205f, 0.205f}, 11.447f, {0.8f, 0.55f, 0.6f}, false, 1, 0,
     {0, 0.223f, 0.328f}, {0.629f, 0.641f, 0.621f}, {0.583f, 0.331f, 0.331f}, 27.057f, {0.244f, 5.122f, 14.959f},
     {1, 1, 1}, 0},
};
// Distance of the two holder rows from the board's middle along y, indexed by board - 1. The board
// test uses the same table to find its probe in the near channel.
constexpr float kHolderRow[5] = {4.95f, 5.1f, 4.82f, 4.56f, 4.59f};

// 8 x 8 geometry of the game.
constexpr float kPieceWidth = 0.37f, kPieceDepth = 0.2f * kPieceWidth;

// Model slots. The tests also load into plain numbers, 0 to 6 and 12, and the cursor test keeps 0
// to 4 loaded beside the board, holder and pieces, so a new slot must avoid those.
enum { kBoard = 8, kHolder = 9, kPieces = 10, kOther = 13 };

// Fixture that gives a test its own window, picture folder and empty texture tables. Tests load
// models and set materials first, then clear, place the camera, draw, probe pixels and save a
// picture. Probes depend on the matrices still current from Camera or the logo's own set-up.
class ModelsGl : public testing::Test {
 protected:
  void SetUp() override {
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(TestGlWindowOpenForModels(kW, kH));
    ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(1);
    ComGlXfileDrawSpecularHighlightsOnTopOfTexture(1);
    ComGlMiscSetPerspectiveNearAndFarPlanes(0.1f, 200, 0);
    dir_ = TestMakeTempDir("models_gl");
    asked.clear();
    const float white[3] = {1, 1, 1};
    stand_ins.clear();
    // Both piece names share one white picture, so the black and white of the pieces come from the
    // part materials alone.
    for (const char* n : {"PieceWhite.bmp", "PieceBlack.bmp"})
      stand_ins[n] = WritePicture(dir_, "blank.bmp", 64, Plain, white);
  }
  void TearDown() override {
    // The models go first, while the window is still open, because GL objects can be deleted only
    // with their context current.
    ComGlXfileExit();
    TestGlWindowCloseForModels();
  }

  // Loads a model from the resource folder; 1 on success.
  static char Load(const char* file, int model, float sx, float sy, float sz, const _XfileConvert2& convert,
                   char want_alpha, char alpha_mode) {
    return ComGlXfileLoadFromFile(TestResourceDir().c_str(), file, model, sx, sy, sz, &convert, want_alpha,
                                  alpha_mode, StandInTexture);
  }
  // A quarter turn about x and nothing else: the empty braces zero the other conversions. TurnZ
  // does the same about z.
  static _XfileConvert2 TurnX() {
    _XfileConvert2 c = {};
    c.rot_x = kPi / 2;
    return c;
  }
  static _XfileConvert2 TurnZ() {
    _XfileConvert2 c = {};
    c.rot_z = kPi / 2;
    return c;
  }

  static void Camera(float ex, float ey, float ez, float tx, float ty, float tz, float fov) {
    ComGlMiscSetPerspectiveFOV(fov, 0);
    ComGlMiscSetPerspectiveAspect(1.4f, 0);
    _Vector3d eye = {ex, ey, ez}, target = {tx, ty, tz};
    ComGlMiscSetLookAtMatrix(&eye, &target);
  }
  static void PointLight(const float* pos, const float* colour, float ambient) {
    // The ambient value is one grey level for the whole scene. The light's colour is passed twice,
    // as the first and third of three colour triples, with black between them.
    ComGlLightsSetOverallAmbientLightColour(ambient, ambient, ambient);
    ComGlLightsSetOnePointLightSystem();
    ComGlLightsSetPointLightAttributes(0, colour[0], colour[1], colour[2], 0, 0, 0, colour[0], colour[1], colour[2],
                                       pos[0], pos[1], pos[2], 1, 0, 0, 0);
  }
  static void Clear() {
    // IsBackground compares with this colour in bytes, so the two must change together.
    glClearColor(0.16f, 0.18f, 0.24f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Draws a model at a place, turned about x, y, z in that order (radians).
  static void DrawAt(int model, float x, float y, float z, float rx = 0, float ry = 0, float rz = 0, int part = -1) {
    // The matrix is pushed and popped around the drawing, so placements don't add up and Project
    // still sees the camera's matrices afterwards.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(x, y, z);
    // GL multiplies these on the right, so a vertex meets the z turn first, then y, then x, and
    // the move last. Swapping the calls would change how the standing pieces face.
    if (rx) glRotatef(rx * 180 / kPi, 1, 0, 0);
    if (ry) glRotatef(ry * 180 / kPi, 0, 1, 0);
    if (rz) glRotatef(rz * 180 / kPi, 0, 0, 1);
    // A negative part draws the whole model. Single parts let DrawDesign blend the board's surface
    // without blending its frame.
    if (part < 0) {
      ComGlXfileRender(model);
    } else {
      char tex = 0, col = 0;
      ComGlXfileRenderPart(model, part, 0, 0, 1, 1, &tex, &col);
    }
    glPopMatrix();
  }

  // The window's pixel at (x, y) from its top left.
  static Rgb Pixel(int x, int y) {
    unsigned char p[4] = {};
    // GL counts rows from the bottom, so row 0 from the top is row 479 here. Coordinates outside
    // the window give undefined bytes, so a probe must lie where the camera can see it.
    glReadPixels(x, kH - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }
  // Where a scene point lands in the window, from its top left.
  static std::array<int, 2> Project(float x, float y, float z) {
    // Runs the point through the matrices and viewport current at the call, so it must come after
    // the camera is set and before it changes. The depth wz is dropped: the answer doesn't tell
    // whether something nearer covers the point.
    GLdouble mv[16], pr[16], wx, wy, wz;
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
    // Window coordinates are cut to whole pixels before y is flipped: wy = 467.6 becomes 467, then
    // row 12 from the top.
    return {int(wx), kH - 1 - int(wy)};
  }
  static bool IsBackground(const Rgb& p) {
    // The clear colour 0.16, 0.18, 0.24 times 255 is 40.8, 45.9, 61.2, rounded to 41, 46, 61. Two
    // steps either way allow for the window's colour depth and rounding.
    return std::abs(p[0] - 41) <= 2 && std::abs(p[1] - 46) <= 2 && std::abs(p[2] - 61) <= 2;
  }
  // Ranges from 0 to 765; the background comes to 148.
  static int Brightness(const Rgb& p) { return p[0] + p[1] + p[2]; }
  // Pixels of the window that a kind of change turned (since the picture before).
  static int CountChanged(const std::vector<uint8_t>& before, bool (*kind)(const uint8_t* was, const uint8_t* now)) {
    // Reads the window now and walks both pictures three bytes at a time, so before must come from
    // ReadWindow at the same window size.
    std::vector<uint8_t> now = ReadWindow();
    int n = 0;
    for (size_t i = 0; i < now.size(); i += 3) n += kind(&before[i], &now[i]);
    return n;
  }
  static bool TurnedGold(const uint8_t* was, const uint8_t* now) {
    // Gold needs red more than 50 and green more than 25 above blue, plus a change in red or blue.
    // A lit 192, 155, 58 passes; the background's 41, 46, 61 fails. The change test keeps wood and
    // other warm pixels already in the picture from counting.
    return (was[0] != now[0] || was[2] != now[2]) && now[0] > now[2] + 50 && now[1] > now[2] + 25;
  }
  static std::vector<uint8_t> ReadWindow() { return TestGlReadWindow(); }  // rows from the top
  static void Shot(const std::string& name) {
    EXPECT_FALSE(TestGlSaveScreenshot(name.c_str()).empty()) << name;
    // The error flag stays set until it is read, so this also catches a GL error from drawing done
    // before the picture was saved.
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << name;
  }

  // The board, its holders and the pieces of a design, with materials as the game sets them.
  void LoadDesign(const Design& d) {
    const float wood[3] = {0.86f, 0.6f, 0.38f}, plain[3] = {1, 1, 1};
    // Takes the design's own picture if the resource folder has it, else the fallback. The
    // fallback is an argument, so its file is written in either case.
    auto picture = [&](const char* name, const std::string& fallback) {
      std::string path = name ? TestResourceDir() + "/" + name : "";
      return !path.empty() && std::filesystem::exists(path) ? path : fallback;
    };
    // The paths must be in place before the loads below, as StandInTexture looks them up. A named
    // but absent frame picture becomes wood grain; a null one becomes plain white, leaving the
    // colour to the frame's material.
    stand_ins["Frame1.bmp"] = stand_ins["Frame2.bmp"] =
        picture(d.frame_picture, WritePicture(dir_, "frame" + std::to_string(d.board) + ".bmp", 256,
                                              d.frame_picture ? Wood : Plain, d.frame_picture ? wood : plain));
    // The surface's material is white, so its colour has to come from this picture: design 1 gets
    // a grid of 0.253 x 255 = 64 red. Where the design names a picture, the fallback grid is
    // white.
    stand_ins["Board1.bmp"] = stand_ins["Board2.bmp"] =
        picture(d.surface_picture, WritePicture(dir_, "surface" + std::to_string(d.board) + ".bmp", 256, Grid,
                                                d.surface_picture ? plain : d.surface));
    std::string board = "board" + std::to_string(d.board) + ".x";
    // A failed load leaves LoadDesign at once, before the materials and the light are set.
    ASSERT_EQ(Load(board.c_str(), kBoard, 0.04f, 0.04f, 0.04f, TurnX(), 1, 7), 1) << board;
    // The second scale is 0.025 against 0.0037 for the others, which stretches the holder about
    // 6.8 times along that axis.
    ASSERT_EQ(Load("holder.x", kHolder, 0.01f * kPieceWidth, 0.01f * 2.5f, 0.01f * kPieceWidth, TurnX(), 0, 0), 1);
    std::string piece = "piece" + std::to_string(d.piece) + ".x";
    ASSERT_EQ(Load(piece.c_str(), kPieces, 0.01f * kPieceWidth, 0.01f * kPieceWidth, 0.0104f * kPieceWidth, TurnZ(),
                   1, 7),
              1)
        << piece;
    const float* h = d.frame_highlight;
    ComGlXfileSetPartMaterial(kBoard, 0, d.frame[0], d.frame[1], d.frame[2], 1, h[0], h[1], h[2], d.frame_shine, 0, 0,
                              0, 0, 0);
    // Part 1 is the playing surface. It gets no highlight, and its alpha matters once DrawDesign
    // turns blending on.
    ComGlXfileSetPartMaterial(kBoard, 1, 1, 1, 1, d.alpha, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ComGlXfileSetMaterial(kHolder, d.frame[0], d.frame[1], d.frame[2], 1, h[0], h[1], h[2], d.frame_shine, 0, 0, 0, 0,
                          0);
    const float* p = d.piece_highlight;
    // Part 1 of a piece is its black side and part 0 its white side; both share the design's
    // highlight.
    ComGlXfileSetPartMaterial(kPieces, 1, d.black[0], d.black[1], d.black[2], 1, p[0], p[1], p[2], d.piece_shine, 0, 0,
                              0, 0, 0);
    ComGlXfileSetPartMaterial(kPieces, 0, d.white[0], d.white[1], d.white[2], 1, p[0], p[1], p[2], d.piece_shine, 0, 0,
                              0, 0, 0);
    PointLight(d.light, d.light_colour, d.ambient);
  }

  // Squares are one unit wide and centred on the origin: 0 gives -3.5 and 7 gives 3.5.
  static float Square(int i) { return (i + 0.5f) - 4; }

  // Frame, surface, holders with pieces standing in them, and pieces on the board.
  static void DrawDesign(const Design& d) {
    DrawAt(kBoard, 0, 0, 0, 0, 0, 0, 0);
    // A transparent surface is mixed with what the window already holds, so the frame is drawn
    // before it. Blending is switched off again at once to keep the holders and pieces solid.
    if (d.transparent) {
      ComGlMiscEnableBlendingType(d.blend);
      DrawAt(kBoard, 0, 0, 0, 0, 0, 0, 1);
      ComGlMiscDisableBlending();
    } else {
      DrawAt(kBoard, 0, 0, 0, 0, 0, 0, 1);
    }
    for (int side = 0; side < 2; side++) {
      // Side 0 is the near row at negative y, side 1 the far one.
      float y = side ? kHolderRow[d.board - 1] : -kHolderRow[d.board - 1];
      DrawAt(kHolder, 0, y, 0.02f, 0, 0, kPi / 2);
      for (int i = 0; i < 24; i++) {
        // Slots are 2.1 piece depths apart and the row is centred for 32 of them. Piece 0 stands
        // at 0.074 x -32.6 = -2.41 and piece 23 at 0.074 x 15.7 = 1.16, so the last eight slots
        // stay empty and show the holder.
        float x = kPieceDepth * (2.1f * i - 1.05f * 32 + 1);
        bool black = side == 0;
        // The quarter turn about x stands the piece on its edge; the two y angles are half a turn
        // apart, so the rows show opposite faces.
        DrawAt(kPieces, x, y, 0.22f, kPi / 2, black ? kPi / 2 : 3 * kPi / 2, 0);
      }
    }
    // The first index is x and the second y. 1 is a piece as loaded, black side up; 2 is one
    // turned over about y, white side up.
    const int board[8][8] = {{0}, {0}, {0, 0, 2, 1, 0}, {0, 0, 1, 1, 1, 2}, {0, 0, 0, 2, 2, 1},
                             {0, 0, 0, 0, 2},       {0},    {0}};
    for (int x = 0; x < 8; x++)
      for (int y = 0; y < 8; y++) {
        if (board[x][y] == 1) DrawAt(kPieces, Square(x), Square(y), kPieceDepth);
        if (board[x][y] == 2) DrawAt(kPieces, Square(x), Square(y), kPieceDepth, 0, kPi, 0);
      }
  }

  std::string dir_;
};

TEST_F(ModelsGl, EachBoardDesignWithHoldersAndPieces) {
  for (const Design& d : kDesigns) {
    SCOPED_TRACE(d.board);
    LoadDesign(d);
    Clear();
    Camera(0, -8.2f, 6.9f, 0, -1.77f, 0, 45);  // the default camera
    DrawDesign(d);
    // The middle of the board is covered; the holder channel beside the
    // holder shows the frame; the window's corner shows the background.
    auto centre = Project(0.5f, 0.5f, 0.03f);
    // The point (0.5, 0.5) is the middle of square 4, 4, where DrawDesign puts a white piece.
    EXPECT_FALSE(IsBackground(Pixel(centre[0], centre[1])));
    auto channel = Project(3.4f, -kHolderRow[d.board - 1], 0.02f);
    EXPECT_FALSE(IsBackground(Pixel(channel[0], channel[1])));
    EXPECT_TRUE(IsBackground(Pixel(2, 2)));
    Shot("board" + std::to_string(d.board));
    // A low view along the near holder, lit from beside the camera, to judge the frame's profile.
    Clear();
    const float side_light[3] = {9, -12, 6}, white[3] = {1, 1, 1};
    // Replaces the design's own light for this view; LoadDesign sets the next design's light on
    // the following round.
    PointLight(side_light, white, 0.15f);
    Camera(6.5f, -8.6f, 1.6f, 1.2f, -4.2f, 0, 40);
    DrawDesign(d);
    Shot("board" + std::to_string(d.board) + "_side");
  }
  // Compared after all five designs, so it holds the names of every board, holder and piece file
  // loaded. Frame2 and Board2 have pictures ready, but a model that asked for them would fail
  // here.
  EXPECT_EQ(asked, (std::set<std::string>{"Board1.bmp", "Frame1.bmp", "PieceBlack.bmp", "PieceWhite.bmp"}));
}

TEST_F(ModelsGl, PieceStylesAtEveryDetail) {
  const Design& d = kDesigns[0];
  const float light[3] = {2, -6, 8};
  for (int style = 1; style <= 5; style++) {
    SCOPED_TRACE(style);
    const char* suffix[3] = {"", "_m", "_l"};
    Clear();
    PointLight(light, d.light_colour, 0.1f);
    Camera(0, -2.3f, 1.6f, 0, 0.05f, 0.12f, 40);
    // The three details share one slot, so each is drawn before the next load replaces it. They
    // stand at x -0.75, 0 and 0.75, from the full model to "_l".
    for (int detail = 0; detail < 3; detail++) {
      std::string file = "piece" + std::to_string(style) + suffix[detail] + ".x";
      ASSERT_EQ(Load(file.c_str(), kPieces, 0.01f * kPieceWidth * 1.6f, 0.01f * kPieceWidth * 1.6f,
                     0.0104f * kPieceWidth * 1.6f, TurnZ(), 1, 7),
                1)
          << file;
      ComGlXfileSetPartMaterial(kPieces, 1, 0.02f, 0.02f, 0.02f, 1, 1, 1, 1, 74, 0, 0, 0, 0, 0);
      ComGlXfileSetPartMaterial(kPieces, 0, 0.95f, 0.95f, 0.93f, 1, 1, 1, 1, 74, 0, 0, 0, 0, 0);
      float x = (detail - 1) * 0.75f;
      // Black side up at the back, white side up in front, and one on its edge behind them.
      DrawAt(kPieces, x, 0.3f, 0.07f);
      DrawAt(kPieces, x, -0.35f, 0.07f, 0, kPi, 0);
      DrawAt(kPieces, x, 0.75f, 0.32f, kPi / 2, kPi / 2, 0);
    }
    auto black = Project(0, 0.3f, 0.13f), white = Project(0, -0.35f, 0.13f);
    // Both probes are at x 0, so they test the "_m" model. The white side must be more than 150 of
    // 765 brighter, which fails if the sides or their materials are swapped.
    EXPECT_LT(Brightness(Pixel(black[0], black[1])) + 150, Brightness(Pixel(white[0], white[1])));
    Shot("piece" + std::to_string(style));
  }
}

TEST_F(ModelsGl, CursorsMarkersAndIndicatorsOverTheBoard) {
  const Design& d = kDesigns[0];
  LoadDesign(d);
  struct Item {
    const char* file;
    int model;
    float scale;
  };
  const Item items[] = {{"cursor.x", 0, 0.0048f},
                        {"thinking.x", 1, 0.01f * kPieceWidth},
                        {"thinking2.x", 2, 0.01f * kPieceWidth},
                        {"cur_mp_opp.x", 3, 0.01f * kPieceWidth},
                        {"marker.x", 4, 0.01f * kPieceWidth}};
  _XfileConvert2 none = {};
  for (const Item& it : items) {
    ASSERT_EQ(Load(it.file, it.model, it.scale, it.scale, it.scale, none, 0, 0), 1) << it.file;
    ComGlXfileSetMaterial(it.model, 1, 1, 1, 1, 1, 1, 1, 8, 0, 0, 0, 0, 0);
  }
  // These two calls come after the loop, which gives all five models a white material and would
  // undo them.
  ComGlXfileSetColour(0, 1, 0, 0);
  ComGlXfileSetMaterial(4, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 8, 0, 0, 0, 0, 0);
  const float cursor_z = kPieceDepth + 0.05f;
  Clear();
  Camera(0, -8.2f, 6.9f, 0, -1.77f, 0, 45);
  DrawDesign(d);
  // Gives the squares 2, 5 and 5, 2, both empty in DrawDesign. The marker after it goes on 2, 2,
  // beneath a piece.
  for (int m : {2, 5}) DrawAt(4, Square(m), Square(5 - m + 2), 0);
  DrawAt(4, Square(2), Square(2), 0);
  DrawAt(1, Square(1), Square(6), 3 * cursor_z, 0, 0, 0.4f);
  DrawAt(2, Square(6), Square(6), 3 * cursor_z);
  // The blended models come after the solid ones, since their result depends on the colours
  // already in the window.
  ComGlMiscEnableSpecificBlending(GL_SRC_ALPHA, GL_ONE_MINUS_DST_COLOR);
  DrawAt(3, Square(6), Square(1), cursor_z);
  ComGlMiscEnableBlendingType(3);
  DrawAt(0, Square(2), Square(5), 0.01f, 0, kPi, 0);
  ComGlMiscDisableBlending();
  Shot("cursors");
  // Each one alone, close up, lit from beside the camera.
  for (const Item& it : items) {
    Clear();
    // Scales the light's and the camera's distance together, so the larger cursor is seen from a
    // similar angle: its camera stands at y -1.92, z 1.44.
    float far = it.model == 0 ? 2.4f : 1.0f;
    const float light[3] = {0.6f * far, -1.4f * far, 1.4f * far}, white[3] = {1, 1, 1};
    PointLight(light, white, 0.15f);
    Camera(0, -0.8f * far, 0.6f * far, 0, 0, 0.05f, 40);
    if (it.model == 0) {
      DrawAt(0, 0, 0, 0, 0, kPi, 0);
    } else {
      DrawAt(it.model, 0, 0, it.model == 4 ? 0 : 0.05f);
    }
    // Models 0 and 1 are probed off centre, at x 0.46 and 0.14, and the others at x 0. A change to
    // a model's scale has to move its probe too.
    float edge = it.model == 0 ? 0.46f : it.model == 1 ? 0.14f : 0;
    auto mid = Project(edge, 0, it.model == 3 ? 0.15f : 0.05f);
    EXPECT_FALSE(IsBackground(Pixel(mid[0], mid[1]))) << it.file;
    if (it.model == 0) {
      Rgb rim = Pixel(mid[0], mid[1]);
      EXPECT_GT(rim[0], rim[1] + 80) << "the cursor in its red";
    }
    // Drops the two characters of ".x", so "cursor.x" is saved as "cursor".
    Shot(std::string(it.file, std::strlen(it.file) - 2));
  }
}

// The logo as the menus draw it: a 200 x 200 corner, seen from +y.
TEST_F(ModelsGl, LogoLooksTheSameAfterAHalfTurn) {
  _XfileConvert2 flip = {};
  flip.flip_v = 1;
  // The setting is global to the loader, so it is on for this one load and then off again.
  ComGlXfileTreatDatFilesAsTGAs(1);
  ASSERT_EQ(Load("logo.x", 5, 0.001f, 0.001f, 0.001f, flip, 1, 2), 1);
  ComGlXfileTreatDatFilesAsTGAs(0);
  ComGlXfileSetMaterial(5, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 7);
  ComGlXfileSetPartMaterial(5, 1, 0.8975f, 0.8975f, 0.8975f, 1, 0.9708f, 0.9708f, 0.9708f, 51.2f, 0, 0, 0, 1, 7);
  _ComMaterial gold = {{0.24725f, 0.1995f, 0.0745f, 1}, {0.75164f, 0.60648f, 0.22648f, 1},
                       {0.628281f * 0.4f, 0.555802f * 0.4f, 0.366065f * 0.4f, 1}, 22.7f, {0, 0, 0, 0}, 0};
  // Follows the call for the whole model, which would otherwise overwrite part 0 with white.
  ComGlXfileSetPartMaterialEx(5, 0, &gold, 1, 7);
  std::vector<uint8_t> seen[2];
  for (int size : {200, 400})
    for (int turn = 0; turn < 2; turn++) {
      Clear();
      // The viewport covers a corner of the window; the rest keeps the clear colour and can't add
      // to the differences counted below.
      ComGlMiscSetViewportToSize(0, 0, size, size);
      ComGlMiscSetPerspectiveFOV(25, 0);
      ComGlMiscSetPerspectiveAspect(1, 0);
      _Vector3d eye = {0, 0.54f, -0.00001f}, target = {0, 0, 0};
      ComGlMiscSetLookAtMatrix(&eye, &target);
      ComGlLightsSetOverallAmbientLightLevel(0.2f);
      ComGlLightsSetDirectionalLightSystem();
      ComGlLightsSetDirectionalLightAttributes(1, 1, 1, 0, 0, 0, 64, 64, 64, 0, 1, 0);
      ComGlMiscEnableBlendingType(0);
      // Angles of 160 and 340 degrees, half a turn apart. They are passed in radians because
      // DrawAt converts back.
      DrawAt(5, 0, 0, 0, 0, 0, (160 + 180 * turn) * kPi / 180);
      ComGlMiscDisableBlending();
      if (size == 200) {
        seen[turn] = ReadWindow();
        auto mid = Project(0, 0, 0);
        EXPECT_FALSE(IsBackground(Pixel(mid[0], mid[1])));
      } else if (turn == 0) {
        Shot("logo");
      }
    }
  // Counts pixels whose three channel differences add up to more than 40, so small shading changes
  // are let through. The limit is 400, one hundredth of the 200 x 200 corner.
  int differ = 0;
  for (size_t i = 0; i < seen[0].size(); i += 3)
    if (std::abs(seen[0][i] - seen[1][i]) + std::abs(seen[0][i + 1] - seen[1][i + 1]) +
            std::abs(seen[0][i + 2] - seen[1][i + 2]) > 40)
      differ++;
  EXPECT_LT(differ, 200 * 200 / 100) << "pixels that change after a half turn";
}

// The title in the menus: converted, in 2D at the top of the window, added
// over the scene at a fifth of its colour; and once close up at full strength.
TEST_F(ModelsGl, TitleAtTheTopOfTheMenus) {
  _XfileConvert2 c = {};
  // Negating all three axes and then turning half way about z brings x and y back, which leaves a
  // mirroring in z. A mirroring turns the triangles' facing round, hence the reversed winding.
  c.neg_normal_x = c.neg_normal_y = c.neg_normal_z = 1;
  c.neg_vertex_x = c.neg_vertex_y = c.neg_vertex_z = 1;
  c.rot_z = kPi;
  c.reverse_winding = 1;
  ASSERT_EQ(Load("title.x", 6, 0.0008f, 0.0008f, 0.0008f, c, 0, 0), 1);
  // The drawing below relies on this count: parts 1 to 15 go in the loop and part 0 on its own.
  ASSERT_EQ(ComGlXfileGetNumParts(6), 16);
  for (int close = 0; close < 2; close++) {
    ComGlXfileSetMaterial(6, 1, 1, 1, close ? 1 : 0.2f, 0.2f, 0.2f, 0.2f, 1, 0, 0, 0, 0, 0);
    // Must follow the material call, which sets the alpha of all parts to 0.2; part 15 then gets
    // 0.5.
    if (!close) ComGlXfileSetPartColourAlphaLevel(6, 15, 0.5f);
    Clear();
    ComGlMiscPrepareFor2D(0);
    ComGlLightsSetOverallAmbientLightLevel(close ? 0.1f : 0);
    ComGlLightsSetDirectionalLightSystem();
    // Close up the light comes from the upper left, to show the bevels.
    ComGlLightsSetDirectionalLightAttributes(1, 1, 1, 0, 0, 0, 1, 1, 1, close ? -0.5f : 0, close ? 0.6f : 0, 1);
    if (!close) ComGlMiscEnableBlendingType(8);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (close) {
      // Height is scaled by 2.2 x 640 / 480 = 2.93, a third more than the width.
      glScalef(2.2f, 2.2f * kW / kH, 1);
    } else {
      glTranslatef(0, 0.95f, 0.05f);
    }
    for (int part = 1; part <= 15; part++) {
      // A matrix level of its own keeps the turn of part 5 or 6 from carrying over to the parts
      // after it.
      glPushMatrix();
      // Two letters turned part way, as in the spin wave.
      if (close && (part == 5 || part == 6)) glRotatef(part == 5 ? 35.0f : 70.0f, 1, 0, 0);
      char tex = 0, col = 0;
      ComGlXfileRenderPart(6, part, 0, 0, 1, 1, &tex, &col);
      glPopMatrix();
    }
    char tex = 0, col = 0;
    if (!close) ComGlXfileRenderPart(6, 0, 0, 0, 1, 1, &tex, &col);
    glPopMatrix();
    // Blending and the 2D set-up are undone in each round, so the second starts from the same
    // state as the first.
    ComGlMiscDisableBlending();
    ComGlMiscRestoreAfter2D();
    if (!close) {
      // The title's band is lighter than the clear colour; below it the window is untouched.
      EXPECT_GT(Brightness(Pixel(kW / 2, 12)), Brightness({41, 46, 61}) + 20);
      // Guards the title's height: anything drawn down to row 60 in the middle column would fail.
      EXPECT_TRUE(IsBackground(Pixel(kW / 2, 60)));
    }
    Shot(close ? "title_close" : "title");
  }
}

// The league cup where the league screens stand it, over the scene.
TEST_F(ModelsGl, CupStandsBesideTheBoard) {
  const Design& d = kDesigns[0];
  LoadDesign(d);
  _XfileConvert2 none = {};
  // Called directly because Load passes StandInTexture, while the cup is loaded without a texture
  // callback.
  ASSERT_EQ(ComGlXfileLoadFromFile(TestResourceDir().c_str(), "cup.x", 12, 0.01f, 0.01f, 0.01f, &none, 0, 0,
                                   nullptr),
            1);
  // Parts 0 to 3 are given the gold material below, so the model needs at least these four.
  ASSERT_GE(ComGlXfileGetNumParts(12), 4);
  ComGlXfileSetSpecularColour(12, 0.9f, 0.9f, 0.9f, 64);
  _ComMaterial gold = {{0.24725f, 0.1995f, 0.0745f, 1}, {0.75164f, 0.60648f, 0.22648f, 1},
                       {0.628281f, 0.555802f, 0.366065f, 1}, 51.2f, {0, 0, 0, 0}, 0};
  for (int part = 0; part < 4; part++) ComGlXfileSetPartMaterialEx(12, part, &gold, 0, 0);
  for (int close = 0; close < 2; close++) {
    Clear();
    if (close) {
      const float light[3] = {4, -6, 6}, white[3] = {1, 1, 1};
      PointLight(light, white, 0.2f);
      Camera(3.2f, -3.6f, 2.6f, 3.2f, -0.6f, 1, 40);
    } else {
      Camera(0, -8.2f, 6.9f, 0, -1.77f, 0, 45);
      DrawDesign(d);
    }
    // Taken before the cup is drawn, so the count below sees the cup's own pixels and not warm
    // colours of the board.
    const std::vector<uint8_t> before_cup = ReadWindow();
    // Clears depth but not colour: the board stays in the picture, yet can't hide any of the cup.
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(3.2f, -0.6f, 1.0f);
    // The first two angles are radians turned into degrees, about 7.4 and 45.8; the last is
    // already in degrees. The turn about y reaches the vertices first.
    glRotatef(0.13f * 180 / kPi, 0, 0, 1);
    glRotatef(0.8f * 180 / kPi, 1, 0, 0);
    glRotatef(30, 0, 1, 0);
    ComGlXfileRender(12);
    glPopMatrix();
    // More than 300 pixels must have turned gold, in the wide view over the board as well as in
    // the close one.
    EXPECT_GT(CountChanged(before_cup, TurnedGold), 300) << "a golden cup";
    Shot(close ? "cup_close" : "cup");
  }
}

}  // namespace
