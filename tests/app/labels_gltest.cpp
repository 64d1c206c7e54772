// Every label of every screen, drawn by the whole program under the X server in
// English, German and French at 640x480 and 1024x768: each screen of the
// screen table and each popup with a fixed text is opened (labels_visits.h),
// every line of text is measured as the toolkit hands it to the font, and the
// run fails on a text outside its box, scaled below the toolkit's smallest
// size, squeezed in one direction, or crossed by the line of the frame round it
// (a control too), and on a screen's own title bar over the 3D title. The
// offenders are printed; so are the texts cut short at the smallest size, which
// the log must report once each. Each visit is saved as a screenshot.
#include "tests/app/labels_visits.h"
#include "tests/app/program_fixture.h"
#include "tests/net/stand_in.h"
#include "tests/support/test_gl.h"

#include "app/app_tables.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/panel_art.h"
#include "game/title.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_splash.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_popup.h"
#include "mui/mui_text.h"
#include "mui/mui_textures.h"
#include "screens/graphics_tests.h"
#include "screens/screens.h"
#include "shell/com_win_menus.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace program_fixture;

// ---------------------------------------------------------------- measuring

// One line of text as it reached the font, with its ink in virtual units.
struct Line {
  std::string text;
  int box = -1, owner = -1;          // the box drawn and the box of the drawing bracket
  float bx1, by1, bx2, by2;          // the drawn box's rectangle then
  float nominal_x, nominal_y;        // the owner's own text scale
  float sx, sy;                      // the font's scale
  float left, top, right, bottom;    // the ink
};

// The 3D title's zoom at its start, which every frame that draws the title moves on.
constexpr float kTitleZoom = 2.5f;

struct Recorder {
  bool on = false;
  std::vector<Line> lines;
  bool title_reset = false;  // the 3D title's zoom was started again before the frame
};
Recorder recorder;

void RecordLine(_ComFreeTypeFont* f, float x, float y, int halign, int valign, const char* text) {
  Line l;
  l.text = text;
  l.box = MuiTextDrawingBox(&l.owner);
  if (l.box >= 0 && l.box < MUI_MAX_BOXES) {
    const _MouseBox& b = mouse_box[l.box];
    l.bx1 = static_cast<float>(b.x1), l.by1 = static_cast<float>(b.y1);
    l.bx2 = static_cast<float>(b.x2), l.by2 = static_cast<float>(b.y2);
  }
  if (l.owner >= 0 && l.owner < MUI_MAX_BOXES) {
    l.nominal_x = mouse_box[l.owner].text_w * 0.125f;
    l.nominal_y = mouse_box[l.owner].text_h / 10.0f;
  }
  ComFreeTypeGetScale(f, &l.sx, &l.sy);
  if (!f->scaled) l.sx = l.sy = 1.0f;
  const float w = ComFreeTypeGetStringWidth(f, text), h = ComFreeTypeGetFontHeight(f, 1);
  float up = 0, down = 0;
  ComFreeTypeGetStringInk(f, text, &up, &down);
  l.left = x - (halign == 1 ? w / 2 : halign == 2 ? w : 0.0f);
  l.right = l.left + w;
  const float line = y + (valign == 1 ? h / 2 : valign == 2 ? 0.0f : h);
  l.top = line - up;
  l.bottom = line - down;
  if (up == down) l.right = l.left;  // no ink
  recorder.lines.push_back(l);
}

// The font's drawing of a string, which the recording passes each string on to.
void (*draw_string)(_ComFreeTypeFont* f, float x, float y, int halign, int valign, const char* text,
                    char prepare) = nullptr;

// The toolkit's font table with every string recorded while the recorder is on.
_MuiFontSeams RecordingCalls() {
  _MuiFontSeams calls = MuiGetFontSeams();
  draw_string = calls.draw_string_align;
  calls.draw_string_align = [](_ComFreeTypeFont* f, float x, float y, int halign, int valign, const char* t,
                               char prepare) {
    if (recorder.on) RecordLine(f, x, y, halign, valign, t);
    draw_string(f, x, y, halign, valign, t, prepare);
  };
  return calls;
}

// ---------------------------------------------------------------- frames

struct Rect {
  float x1, y1, x2, y2;
  bool Meets(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
  bool Holds(const Rect& o) const { return x1 <= o.x1 && y1 <= o.y1 && x2 >= o.x2 && y2 >= o.y2; }
  // What is inside a frame: its middle is.
  bool HoldsCentreOf(const Rect& o) const {
    const float cx = (o.x1 + o.x2) / 2, cy = (o.y1 + o.y2) / 2;
    return cx > x1 && cx < x2 && cy > y1 && cy < y2;
  }
};

Rect BoxRect(int id) {
  const _MouseBox& b = mouse_box[id];
  return {static_cast<float>(b.x1), static_cast<float>(b.y1), static_cast<float>(b.x2), static_cast<float>(b.y2)};
}

// Where texture coordinate t (0..1 along one axis) lands on a box drawn from
// start over length, whole or in the toolkit's three parts.
float Place(float t, float start, float length, bool split) {
  const float c = static_cast<float>(mt_segmented_drawing_corner_size);
  if (!split) return start + t * length;
  if (t <= mt_tc1) return start + t / mt_tc1 * c;
  if (t >= mt_tc2) return start + length - c + (t - mt_tc2) / (1 - mt_tc2) * c;
  return start + c + (t - mt_tc1) / (mt_tc2 - mt_tc1) * (length - 2 * c);
}

// The panel art a shown box is drawn with, or null.
const _PanelArt* PanelOf(int id) {
  if (!mouse_box[id].shown) return nullptr;
  for (const _PanelArt& art : kPanelArt) {
    const int num = MuiTexturesGetTextureNumFromName(art.name);
    if (num >= 0 && mui_bitmap[id].state_tex[0] && mui_bitmap[id].state_tex[0] == MuiTexturesGetTextureFromNum(num, 0))
      return &art;
  }
  return nullptr;
}

// The bands of a frame's lines on the screen: four per line (top, bottom, left, right).
std::vector<Rect> LineBands(int id, const _PanelArt& art) {
  const Rect r = BoxRect(id);
  const float w = r.x2 - r.x1, h = r.y2 - r.y1;
  const float c = static_cast<float>(mt_segmented_drawing_corner_size);
  const bool seg = mui_bitmap[id].segmented != 0;
  const bool split_x = seg && w > 3 * c, split_y = seg && h > 3 * c;
  std::vector<Rect> bands;
  for (int k = 0; k < art.num_lines; k++) {
    const _PanelLine& l = art.lines[k];
    auto x = [&](float px) { return Place(px / art.w, r.x1, w, split_x); };
    auto y = [&](float px) { return Place(px / art.h, r.y1, h, split_y); };
    const float top0 = y(l.in), top1 = y(l.in + l.width);
    const float bottom0 = y(art.h - l.in - l.width), bottom1 = y(art.h - l.in);
    const float left0 = x(l.in), left1 = x(l.in + l.width);
    const float right0 = x(art.w - l.in - l.width), right1 = x(art.w - l.in);
    bands.push_back({left0, top0, right1, top1});
    bands.push_back({left0, bottom0, right1, bottom1});
    bands.push_back({left0, top0, left1, bottom1});
    bands.push_back({right0, top0, right1, bottom1});
  }
  return bands;
}

// ---------------------------------------------------------------- offenders

enum Kind { OUTSIDE, SMALL, SQUEEZED, CROSSED, BUTTON_ON_LINE, UNDER_3D_TITLE, NUM_KINDS };
const char* const kKindNames[NUM_KINDS] = {"outside its box",
                                           "below the minimum size",
                                           "squeezed",
                                           "crossed by the frame's line",
                                           "button on the frame's line",
                                           "title bar over the 3D title"};

struct Offender {
  Kind kind;
  std::string where;  // size, language and visit
  std::string what;
};
std::vector<Offender> offenders;
// What was found already, so that a screen under several popups counts once.
std::set<std::string> offences;

// A text that even at the smallest size does not fit, drawn cut short: not an
// offence, but listed, and the log must report it once (the line it gives).
struct CutText {
  std::string where, what, logged;
};
std::vector<CutText> cuts;

std::string Printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == 0x85)
      out += "...";
    else if (c < 128)
      out += static_cast<char>(c);
    else {  // Windows-1252 letters as UTF-8 (Latin-1 range)
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Describe(const Line& l) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "box %d (%g,%g)-(%g,%g), ink (%.1f,%.1f)-(%.1f,%.1f), scale %.3f x %.3f of %.3f x %.3f",
                l.owner >= 0 && l.box == MUI_SCRATCH_BOX ? l.owner : l.box, l.bx1, l.by1, l.bx2, l.by2, l.left,
                l.top, l.right, l.bottom, l.sx, l.sy, l.nominal_x, l.nominal_y);
  return "\"" + Printable(l.text) + "\" " + buf;
}

bool HasInk(const Line& l) { return l.right > l.left; }

// 1 for the boxes of the popup that is up, which are drawn over the rest of the
// screen, darkened; 0 for the screen's own.
int Layer(int id) { return MuiPopupIsOn() && id >= muiMuiPopupMain ? 1 : 0; }
int LayerOf(const Line& l) { return Layer(l.box == MUI_SCRATCH_BOX ? l.owner : l.box); }

// The box of a screen's own title bar (a frame across the top), -1 without one.
int OwnTitleBar() {
  for (int id = 0; id < num_mouse_boxes; id++) {
    const _MouseBox& b = mouse_box[id];
    if (b.shown && b.y1 <= 2 && b.x2 - b.x1 >= 600 && PanelOf(id)) return id;
  }
  return -1;
}

// The offenders among the lines of one drawn frame and the boxes shown in it;
// title_drawn: the 3D title was drawn in that frame.
void Check(const std::string& where, const std::vector<Line>& lines, bool title_drawn) {
  auto add = [&](Kind kind, const std::string& what) {
    if (offences.insert(std::to_string(kind) + what).second) offenders.push_back({kind, where, what});
  };
  constexpr float kSlack = 0.5f;
  for (const Line& l : lines) {
    if (l.box < 0 || !HasInk(l)) continue;
    if (l.left < l.bx1 - kSlack || l.right > l.bx2 + kSlack || l.top < l.by1 - kSlack || l.bottom > l.by2 + kSlack)
      add(OUTSIDE, Describe(l));
    if (l.nominal_x > 0 && l.nominal_y > 0) {
      if (std::fabs((l.sx / l.sy) / (l.nominal_x / l.nominal_y) - 1.0f) > 0.01f) add(SQUEEZED, Describe(l));
      const float floor = std::min(l.nominal_y, MuiTextMinimumScale());
      if (l.sy < floor - 0.001f) add(SMALL, Describe(l));
    }
    if (!l.text.empty() && l.text.back() == '\x85' && l.box < MUI_MAX_BOXES) {
      const _MouseBox& b = mouse_box[l.box];
      const std::string start = l.text.substr(0, l.text.size() - 1);
      if (!std::strstr(b.text[0], l.text.c_str()) && !std::strstr(b.text[1], l.text.c_str())) {
        const char* whole = std::strstr(b.text[0], start.c_str()) ? b.text[0] : b.text[1];
        char logged[MUI_TEXT_SIZE + 100];
        std::snprintf(logged, sizeof logged, "Text cut to fit: screen %d, box %d, language %s: %s",
                      ScreensGetCurrent(), l.owner, LangGetCurrentShortName(), whole);
        if (offences.insert(logged).second) cuts.push_back({where, Describe(l), logged});
      }
    }
  }
  const int bar = OwnTitleBar();
  if (bar >= 0 && title_drawn)
    add(UNDER_3D_TITLE, "screen " + std::to_string(ScreensGetCurrent()) + " \"" + Printable(mouse_box[bar].text[0]) + "\"");
  // The frames' lines against the texts and the other boxes over the frame.
  for (int f = 0; f < num_mouse_boxes; f++) {
    const _PanelArt* art = PanelOf(f);
    if (!art) continue;
    const Rect fr = BoxRect(f);
    const std::vector<Rect> bands = LineBands(f, *art);
    char frame[120];
    std::snprintf(frame, sizeof frame, " by frame %d (%g,%g)-(%g,%g) of %s", f, fr.x1, fr.y1, fr.x2, fr.y2, art->file);
    for (const Line& l : lines) {
      if (l.box < 0 || l.box == f || !HasInk(l) || LayerOf(l) != Layer(f)) continue;
      const Rect ink = {l.left, l.top, l.right, l.bottom};
      if (!fr.HoldsCentreOf(ink)) continue;
      for (const Rect& band : bands)
        if (band.Meets(ink)) {
          add(CROSSED, Describe(l) + frame);
          break;
        }
    }
    for (int b = 0; b < num_mouse_boxes; b++) {
      // Controls only: a plain box without callback (a divider, a photo's
      // frame) may meet the frame's edge; a label's text is checked above.
      const bool control = mouse_box[b].callback || mouse_box[b].type != MUI_TYPE_BUTTON;
      if (b == f || !control || !mouse_box[b].shown || !mui_bitmap[b].state_tex[0] || Layer(b) != Layer(f)) continue;
      const Rect br = BoxRect(b);
      if (!fr.HoldsCentreOf(br) || br.Holds(fr)) continue;
      for (const Rect& band : bands)
        if (band.Meets(br)) {
          char what[160];
          std::snprintf(what, sizeof what, "box %d (%g,%g)-(%g,%g) \"%s\"", b, br.x1, br.y1, br.x2, br.y2,
                        Printable(mouse_box[b].text[0]).c_str());
          add(BUTTON_ON_LINE, what + std::string(frame));
          break;
        }
    }
  }
}

// ---------------------------------------------------------------- the walk

using labels_visits::Visit;

struct Walk {
  int language = 0;
  const char* size = "";
  std::vector<Visit> visits;
  size_t next = 0;
  int frames = 0;     // frames drawn of the current visit
  bool started = false;
  int total_frames = 0;
};
Walk walk;

char (*game_tick_mui_on)() = nullptr;
void (*game_render_mui_on_pre)() = nullptr;
void (*game_render_mui_on_post_full_vp)() = nullptr;

const char* const kLanguageNames[] = {"English", "German", "French"};

void StartVisit() {
  if (MuiPopupIsOn()) MuiPopupClose(0);
  walk.visits[walk.next].open();
  walk.frames = 0;
}

char TickMuiOn() {
  const char r = game_tick_mui_on();
  if (++walk.total_frames > 20000) ComWinCloseProgram();
  if (SplashIsOn()) return r;
  if (!walk.started) {
    walk.started = true;
    // The start-up dialog answered in English; the user's language from here on.
    options.language = static_cast<uint8_t>(walk.language);
    LangSetCurrentLanguage(static_cast<signed char>(walk.language));
    walk.next = 0;
    if (walk.visits.empty()) {
      ComWinCloseProgram();
      return r;
    }
    StartVisit();
    return r;
  }
  if (walk.frames < walk.visits[walk.next].frames) return r;
  // The visit's last frame was recorded (and saved) while it was drawn.
  const Visit& v = walk.visits[walk.next];
  const std::string where = std::string(walk.size) + " " + kLanguageNames[walk.language] + " " + std::string(v.name);
  // The title's zoom, started again before the frame, moved on only if the title was drawn.
  const bool title_drawn = recorder.title_reset && misc_title_state.x_scale != kTitleZoom;
  Check(where, recorder.lines, title_drawn);
  if (++walk.next >= walk.visits.size()) {
    ComWinCloseProgram();
    return r;
  }
  StartVisit();
  return r;
}

void RenderMuiOnPre() {
  walk.frames++;
  recorder.lines.clear();
  recorder.on = walk.started && walk.next < walk.visits.size() && walk.frames == walk.visits[walk.next].frames;
  // Under a screen's own title bar the zoom starts again, to see whether the title is drawn.
  recorder.title_reset = recorder.on && OwnTitleBar() >= 0;
  if (recorder.title_reset) {
    misc_title_state.intro_step = 1;
    misc_title_state.x_scale = kTitleZoom;
  }
  if (game_render_mui_on_pre) game_render_mui_on_pre();
}

// The last frame of a visit is saved whole: the popup that the shell draws on
// top after this hook is drawn here first.
void RenderMuiOnPostFullViewport() {
  if (game_render_mui_on_post_full_vp) game_render_mui_on_post_full_vp();
  if (!recorder.on) return;
  ComWinMenusMuiRenderAlwaysOnTop();
  const std::string name =
      "labels_" + std::string(walk.size) + "_" + LangGetCurrentShortName() + "_" + walk.visits[walk.next].name;
  TestGlSaveScreenshot(name.c_str());
}

char LabelsSetup(int argc, char** argv) {
  const char r = AppSetup(argc, argv);
  TakeSlot(cmw_tick_mui_on_cb, TickMuiOn, game_tick_mui_on);
  TakeSlot(cmw_render_mui_on_pre_mui_cb, RenderMuiOnPre, game_render_mui_on_pre);
  TakeSlot(cmw_render_mui_on_post_mui_full_vp_cb, RenderMuiOnPostFullViewport, game_render_mui_on_post_full_vp);
  const _MuiFontSeams recording = RecordingCalls();
  MuiSetFontSeams(&recording);
  // The graphics tests measure every combination alike.
  const _GraphicsTestsSeams fixed = {.measure = [] { return 60; }, .load_pieces = []() -> char { return 1; }};
  GraphicsTestsSetSeams(&fixed);
  return r;
}

struct Case {
  int width, height;
  const char* size;
  int language;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.size << " " << kLanguageNames[c.language]; }

class Labels : public testing::TestWithParam<Case> {};

TEST_P(Labels, EveryTextFitsItsBoxAndClearsItsFrame) {
  const Case& c = GetParam();
  BeginProfile();
  options.level_asked = 1;
  options.music_asked = 1;
  options.language = static_cast<uint8_t>(c.language);
  WIDTH = c.width;
  HEIGHT = c.height;
  options.screen_width = c.width;
  options.screen_height = c.height;
  SaveProfile();

  // The maker's web server: the address lookup answers, the matchup service does not.
  StandIn server;
  server.Answer("/cgi-bin/common/GetIPAddress.cgi", "192.0.2.45");
  walk = Walk();
  walk.language = c.language;
  walk.size = c.size;
  walk.visits = labels_visits::Visits();
  offenders.clear();
  offences.clear();
  cuts.clear();
  EXPECT_EQ(RunProgram(LabelsSetup), 0);
  MuiSetFontSeams(nullptr);
  GraphicsTestsSetSeams(nullptr);
  EXPECT_EQ(walk.next, walk.visits.size()) << "the walk stopped early";

  int count[NUM_KINDS] = {};
  for (const Offender& o : offenders) count[o.kind]++;
  std::printf("%s %s: %zu offenders\n", c.size, kLanguageNames[c.language], offenders.size());
  for (int k = 0; k < NUM_KINDS; k++) std::printf("  %-28s %d\n", kKindNames[k], count[k]);
  for (const Offender& o : offenders)
    std::printf("  [%s] %s: %s\n", kKindNames[o.kind], o.where.c_str(), o.what.c_str());
  EXPECT_TRUE(offenders.empty());
  // The texts cut short at the smallest size, each logged once.
  std::printf("  %-28s %zu\n", "cut short (logged)", cuts.size());
  const std::vector<std::string> log = LogLines();
  for (const CutText& cut : cuts) {
    std::printf("  [cut short] %s: %s\n", cut.where.c_str(), cut.what.c_str());
    const long n = std::count_if(log.begin(), log.end(),
                                 [&](const std::string& line) { return line.find(cut.logged) != std::string::npos; });
    EXPECT_EQ(n, 1) << Printable(cut.logged);
  }
  GameCallbacksReset();
  UserReset();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Labels,
                         testing::Values(Case{640, 480, "640x480", 0}, Case{640, 480, "640x480", 1},
                                         Case{640, 480, "640x480", 2}, Case{1024, 768, "1024x768", 0},
                                         Case{1024, 768, "1024x768", 1}, Case{1024, 768, "1024x768", 2}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.size) + "_" + kLanguageNames[info.param.language];
                         });

}  // namespace
