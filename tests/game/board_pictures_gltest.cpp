// A design whose picture cannot be loaded under a real GL context: a damaged
// board, frame or piece picture, one too wide for the readers, one at a path
// longer than the model loader's name buffer, and a missing file each leave
// only that part untextured; the rebuild succeeds with the new frame, holders
// and pieces, the untextured part draws in its material colour (exactly as it
// does for a missing file), the design keeps its file name, and the failure is
// logged once. A legal 8000 x 8000 picture loads in reasonable time (its
// time and memory are printed). A missing board model stays fatal.
#include "game/boards.h"
#include "game/cameras.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/core/log_capture.h"
#include "tests/game/bad_pictures.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/support/test_support.h"

#include "shell/com_entry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

enum Field { FRAME_PICTURE, BOARD_PICTURE, BLACK_PICTURE };

char* FieldOf(_BoardDesign& d, Field f) {
  return f == FRAME_PICTURE ? d.frame_texture_file : f == BOARD_PICTURE ? d.board_texture_file : d.black_texture_file;
}

// The memory figures of this process in kB ("VmRSS", "VmHWM").
long StatusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + strlen(key) + 1);
  return -1;
}

class BoardPicturesGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    dir_ = TestMakeTempDir("board_pictures");
    ASSERT_EQ(ReversiCreateGraphics(), 1);
    ReversiNewGame(0, 0);
    options.current_camera = 2;
    options.num_board_designs = 8;
    options.current_board_design = 7;
  }
  void TearDown() override {
    cmw_after_exit_popup_on = 0;
    GameGlTest::TearDown();
  }

  // The design before the change: frame A, pieces A, plain colours.
  static void Before() {
    BoardSetDefaultForNew();
    _BoardDesign& d = options.boards[7];
    d.board_transparent = 0;
    d.frame_model = 0;
    d.piece_model = 0;
    const float frame[3] = {0.5f, 0.5f, 0.5f}, black[3] = {0.05f, 0.05f, 0.05f};
    memcpy(d.frame_colour, frame, sizeof frame);
    memcpy(d.black_colour, black, sizeof black);
  }
  // The change: another frame and other pieces, a brown frame (the holders
  // take it too), green black pieces, and the picture in the field.
  static void After(Field field, const std::string& file) {
    _BoardDesign& d = options.boards[7];
    d.frame_model = 2;
    d.piece_model = 3;
    const float frame[3] = {0.6f, 0.3f, 0.1f}, black[3] = {0.1f, 0.7f, 0.1f};
    memcpy(d.frame_colour, frame, sizeof frame);
    memcpy(d.black_colour, black, sizeof black);
    uint8_t& type = field == FRAME_PICTURE ? d.frame_texture_type
                    : field == BOARD_PICTURE ? d.board_texture_type
                                             : d.black_texture_type;
    type = BOARD_TEX_FILE;
    snprintf(FieldOf(d, field), 1024, "%s", file.c_str());
  }

  static std::vector<uint8_t> Frame() {
    glViewport(0, 0, kW, kH);
    GameUpdateCamera();
    GameUpdateLights(2);
    DrawScene();
    return TestGlReadWindow();
  }
  // The window's colour (r, g, b) where a scene point shows.
  static void ColourAt(const std::vector<uint8_t>& picture, _Vector3d p, int* rgb) {
    double wx = 0, wy = 0;
    Project(p, &wx, &wy);
    const int x = static_cast<int>(wx), y = kH - 1 - static_cast<int>(wy);
    for (int i = 0; i < 3; i++) rgb[i] = picture[(static_cast<size_t>(y) * kW + x) * 3 + i];
  }
  static void SurfaceColour(const std::vector<uint8_t>& picture, int* rgb) {
    _Vector3d p = grid_pos[1][1];  // an empty square
    p.z = piece_depth;
    ColourAt(picture, p, rgb);
  }
  static void BlackPieceColour(const std::vector<uint8_t>& picture, int* rgb) {
    for (int x = 0; x < BOARD_SIZE; x++)
      for (int y = 0; y < BOARD_SIZE; y++)
        if (board_slot[x * 10 + y] == 0) {
          _Vector3d p = grid_pos[x][y];
          p.z = piece_depth;
          ColourAt(picture, p, rgb);
          return;
        }
    ADD_FAILURE() << "no black piece on the board";
  }
  static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int n = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
      n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
  }

  struct Lists {
    uint32_t board, holder, pieces, pieces_opaque;
  };
  static Lists ListsNow() {
    return {com_gl_xfile[BOARD_MODEL].list_base, com_gl_xfile[BOARD_HOLDER_MODEL].list_base,
            com_gl_xfile[BOARD_PIECE_MODEL].list_base, com_gl_xfile[BOARD_PIECE_MODEL_OPAQUE].list_base};
  }

  // The rebuild after the change took effect: every model loaded again, with
  // the new design's materials; no stop message.
  static void ExpectRebuilt(const Lists& before, LogCapture& log) {
    const Lists now = ListsNow();
    EXPECT_EQ(ComGlXfileGetNumParts(BOARD_MODEL), 2);
    EXPECT_GE(ComGlXfileGetNumParts(BOARD_HOLDER_MODEL), 1);
    EXPECT_EQ(ComGlXfileGetNumParts(BOARD_PIECE_MODEL), 2);
    EXPECT_EQ(ComGlXfileGetNumParts(BOARD_PIECE_MODEL_OPAQUE), 2);
    EXPECT_NE(now.board, before.board) << "the new frame";
    EXPECT_NE(now.holder, before.holder) << "the new holders";
    EXPECT_NE(now.pieces, before.pieces) << "the new pieces";
    EXPECT_NE(now.pieces_opaque, before.pieces_opaque);
    _ComMaterial m{};
    ASSERT_EQ(ComGlXfileGetPartMaterial(BOARD_MODEL, BOARD_PART_FRAME, &m), 1);
    EXPECT_FLOAT_EQ(m.diffuse[0], 0.6f);
    ASSERT_EQ(ComGlXfileGetPartMaterial(BOARD_HOLDER_MODEL, 0, &m), 1);
    EXPECT_FLOAT_EQ(m.diffuse[1], 0.3f);
    for (int model : {+BOARD_PIECE_MODEL, +BOARD_PIECE_MODEL_OPAQUE}) {
      ASSERT_EQ(ComGlXfileGetPartMaterial(model, PIECE_PART_BLACK, &m), 1);
      EXPECT_FLOAT_EQ(m.diffuse[1], 0.7f) << model;
    }
    EXPECT_FALSE(log.HasText("STOP")) << log.Text();
    EXPECT_FALSE(log.HasText("Could not load board model"));
    EXPECT_FALSE(cmw_after_exit_popup_on);
  }

  std::string dir_;
};

TEST_F(BoardPicturesGl, APictureThatDoesNotLoadLeavesOnlyItsPartUntextured) {
  struct Case {
    const char* name;
    Field field;
    std::string file;
    const char* logged;  // the one line of the failure ("" for none)
  };
  const Case cases[] = {
      {"damaged board picture", BOARD_PICTURE, bad_pictures::Damaged(dir_, "board.jpg"), "Could not load texture <"},
      {"too-wide board picture", BOARD_PICTURE, bad_pictures::TooWide(dir_), "Could not load texture <"},
      {"board picture at an over-long path", BOARD_PICTURE, bad_pictures::AtLongPath(dir_), "Material name to long <"},
      {"damaged black-pieces picture", BLACK_PICTURE, bad_pictures::Damaged(dir_, "black.jpg"),
       "Could not load texture <"},
      {"damaged frame picture", FRAME_PICTURE, bad_pictures::Damaged(dir_, "frame.jpg"), "Could not load texture <"},
      {"missing board picture", BOARD_PICTURE, dir_ + "/missing.jpg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Before();
    ASSERT_EQ(BoardSetupCurrent(), 1);
    const std::vector<uint8_t> before_picture = Frame();
    const Lists before = ListsNow();

    After(c.field, c.file);
    LogCapture log;
    ASSERT_EQ(BoardSetupCurrent(), 1) << log.Text();
    ExpectRebuilt(before, log);
    EXPECT_EQ(std::string(FieldOf(options.boards[7], c.field)), c.file) << "the design keeps the chosen name";

    // Only that part is untextured; the others keep theirs.
    _ComGlDxTexture* tex = nullptr;
    EXPECT_EQ(ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_FRAME, &tex), c.field != FRAME_PICTURE);
    EXPECT_EQ(ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_SURFACE, &tex), c.field != BOARD_PICTURE);
    for (int model : {+BOARD_PIECE_MODEL, +BOARD_PIECE_MODEL_OPAQUE}) {
      EXPECT_EQ(ComXfileGetPartTextureP(model, PIECE_PART_BLACK, &tex), c.field != BLACK_PICTURE) << model;
      // The white face shows the black face's choice (white inverts black).
      EXPECT_EQ(ComXfileGetPartTextureP(model, PIECE_PART_WHITE, &tex), c.field != BLACK_PICTURE) << model;
    }
    // Logged once, though the piece picture is asked for by both faces of both piece models.
    if (c.logged[0]) {
      EXPECT_EQ(log.Count(c.logged), 1) << log.Text();
      EXPECT_EQ(log.Count("untextured"), 1) << log.Text();
    } else {
      EXPECT_FALSE(log.HasText("texture")) << log.Text();
    }

    const std::vector<uint8_t> shown = Frame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_GT(Differing(before_picture, shown), 1000) << "the new frame and pieces show";
    int rgb[3];
    if (c.field == BOARD_PICTURE) {
      // The surface's material is white: no trace of the picture's red.
      SurfaceColour(shown, rgb);
      EXPECT_NEAR(rgb[0], rgb[1], 8);
      EXPECT_NEAR(rgb[1], rgb[2], 8);
      EXPECT_GT(rgb[0], 60);
    }
    BlackPieceColour(shown, rgb);
    if (c.field == BLACK_PICTURE) {
      EXPECT_GT(rgb[1], rgb[0] + 40) << "the black pieces' material, green";
      EXPECT_GT(rgb[1], rgb[2] + 40);
    }
    std::string shot = std::string("board_picture_") + c.name;
    for (char& ch : shot)
      if (ch == ' ') ch = '_';
    EXPECT_FALSE(TestGlSaveScreenshot(shot.c_str()).empty());

    // Exactly as the design shows with that part's file missing.
    snprintf(FieldOf(options.boards[7], c.field), 1024, "%s", (dir_ + "/not_there.jpg").c_str());
    ASSERT_EQ(BoardSetupCurrent(), 1);
    EXPECT_EQ(Differing(Frame(), shown), 0);
  }
}

TEST_F(BoardPicturesGl, AGoodPictureStillTexturesItsPart) {
  Before();
  After(BOARD_PICTURE, bad_pictures::Good(dir_));
  options.boards[7].grid_on = 0;
  options.boards[7].borders_on = 0;
  LogCapture log;
  ASSERT_EQ(BoardSetupCurrent(), 1);
  EXPECT_FALSE(log.HasText("texture")) << log.Text();
  _ComGlDxTexture* tex = nullptr;
  ASSERT_EQ(ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_SURFACE, &tex), 1);
  EXPECT_EQ(tex->image.width, 256);
  int rgb[3];
  SurfaceColour(Frame(), rgb);
  EXPECT_GT(rgb[0], rgb[1] + 60) << "the picture's red";
}

// 8000 x 8000 is below the readers' 8192: it loads (as 8192 x 8192) without a
// long stall. The rebuild's time and memory are printed for the record.
TEST_F(BoardPicturesGl, ALegal8000PixelPictureLoads) {
  const std::string large = bad_pictures::Large(dir_);
  for (Field field : {BOARD_PICTURE, BLACK_PICTURE}) {
    SCOPED_TRACE(field);
    Before();
    ASSERT_EQ(BoardSetupCurrent(), 1);
    const Lists before = ListsNow();
    After(field, large);
    const long rss_before = StatusKb("VmRSS");
    { std::ofstream("/proc/self/clear_refs") << "5"; }  // the peak from here on
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(BoardSetupCurrent(), 1) << log.Text();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peak = StatusKb("VmHWM"), rss = StatusKb("VmRSS");
    std::printf("8000 x 8000 %s picture: rebuild %.2f s, memory %+ld MB kept, peak %+ld MB above the start\n",
                field == BOARD_PICTURE ? "board" : "black-pieces", seconds, (rss - rss_before) / 1024,
                (peak - rss_before) / 1024);
    ExpectRebuilt(before, log);
    EXPECT_LT(seconds, 60.0);
    _ComGlDxTexture* tex = nullptr;
    const int model = field == BOARD_PICTURE ? BOARD_MODEL : BOARD_PIECE_MODEL;
    const int part = field == BOARD_PICTURE ? BOARD_PART_SURFACE : PIECE_PART_BLACK;
    if (ComXfileGetPartTextureP(model, part, &tex)) {
      EXPECT_EQ(tex->image.width, 8192);
      EXPECT_EQ(tex->image.height, 8192);
      if (field == BOARD_PICTURE) {
        EXPECT_EQ(board_last_loaded_pic_size, 8192);
      }
    } else {
      // A machine without the memory: the part falls back to its material, reported.
      EXPECT_TRUE(log.HasText("untextured")) << log.Text();
    }
    Frame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  // Released with the next rebuild.
  Before();
  ASSERT_EQ(BoardSetupCurrent(), 1);
}

TEST_F(BoardPicturesGl, AMissingBoardModelStaysFatal) {
  Before();
  ASSERT_EQ(BoardSetupCurrent(), 1);
  ASSERT_EQ(chdir(dir_.c_str()), 0);  // no models here
  LogCapture log;
  EXPECT_EQ(BoardSetupCurrent(), 0);
  EXPECT_TRUE(log.Has("STOP", " - Could not load board model"));
  EXPECT_TRUE(cmw_after_exit_popup_on);
  ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
}

}  // namespace
