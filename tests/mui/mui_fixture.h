// The headless harness of the toolkit's tests: every module reset, a 640x480
// window (ratios 1), a fake platform (a clock the test advances, recorded pointer
// warps, cursor switches and refreshes), a recorder of interface sounds and box
// callbacks in one event list, and helpers that feed synthetic input.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "graphics/com_gl_display.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_input.h"
#include "mui/mui_platform.h"
#include "mui/mui_textures.h"
#include "shell/com_events.h"
#include "tests/core/log_capture.h"

struct MuiFakePlatform {
  static MuiFakePlatform& Get() {
    static MuiFakePlatform p;
    return p;
  }
  uint32_t now = 1000;
  int cursor_x = 0, cursor_y = 0;          // what the pointer reads back
  std::vector<std::pair<int, int>> warps;  // window pixels
  int cursor_on = 0, cursor_off = 0, refreshes = 0;
  int menu_bar = 0;
  // Sounds ("sound 2") and callbacks ("A 0") in the order they came.
  std::vector<std::string> events;
};

inline void MuiRecord(const std::string& e) { MuiFakePlatform::Get().events.push_back(e); }
inline void MuiRecordCallback(char box, signed char value) {
  MuiRecord(std::string(1, box) + " " + std::to_string(value));
}
inline void CbA(signed char v) { MuiRecordCallback('A', v); }
inline void CbB(signed char v) { MuiRecordCallback('B', v); }
inline void CbC(signed char v) { MuiRecordCallback('C', v); }

class MuiTest : public testing::Test {
 protected:
  void SetUp() override {
    ComGlDisplayReset();
    MuiResetAll();
    ComScreenReset();
    std::memset(key_down, 0, sizeof key_down);
    MuiFakePlatform& p = MuiFakePlatform::Get();
    p = MuiFakePlatform();
    static const _MuiPlatformSeams fakes = {
        .tick_count = [] { return MuiFakePlatform::Get().now; },
        .cursor_on = [] { MuiFakePlatform::Get().cursor_on++; },
        .cursor_off = [] { MuiFakePlatform::Get().cursor_off++; },
        .set_cursor_pos =
            [](int x, int y) {
              MuiFakePlatform::Get().warps.push_back({x, y});
            },
        .get_cursor_pos =
            [](int* x, int* y) {
              *x = MuiFakePlatform::Get().cursor_x;
              *y = MuiFakePlatform::Get().cursor_y;
            },
        .refresh_window = [] { MuiFakePlatform::Get().refreshes++; },
        .menu_bar_screen_height = [] { return MuiFakePlatform::Get().menu_bar; },
    };
    MuiSetPlatformSeams(&fakes);
    MuiSetSoundPlayIdFunction([](int id) { MuiRecord("sound " + std::to_string(id)); });
    MuiTexturesPre3dInit();
    MuiPre3dInit();
  }
  void TearDown() override {
    MuiResetAll();
    ComScreenReset();
    ComGlDisplayReset();
  }

  // Mui on with an empty table; the events so far are dropped.
  void Start() {
    MuiStartup();
    Events().clear();
  }
  // A box by the layout protocol: add, type, draw type, text size and colour,
  // and a text; tab stop as given.
  int Box(int x1, int y1, int x2, int y2, MuiBoxCallback cb = nullptr, int type = MUI_TYPE_BUTTON) {
    int id = MuiAddNewScreenBox(x1, y1, x2, y2, cb);
    MuiSetType(id, type);
    MuiSetButtonDrawType(id, MUI_DRAW_CENTRED);
    MuiSetTextSize(id, 10, 8);
    MuiSetTextColourFloat(id, 1, 1, 1, 1, 1, 1);
    return id;
  }
  // Window pixels.
  void Move(int x, int y) { MuiMove(x, y, 0); }
  char Press() { return MuiPress(0, 1); }
  char Release() { return MuiPress(0, 0); }
  char Click(int x, int y) {
    Move(x, y);
    Press();
    return Release();
  }
  char Key(int code) { return MuiKeyDown(code); }
  void Advance(uint32_t ms) {
    MuiFakePlatform::Get().now += ms;
    MuiTick();
  }
  std::vector<std::string>& Events() { return MuiFakePlatform::Get().events; }
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> e = Events();
    Events().clear();
    return e;
  }
  // The callbacks so far, the sounds left out; all events are dropped.
  std::vector<std::string> Callbacks() {
    std::vector<std::string> out;
    for (const std::string& e : TakeEvents())
      if (e.rfind("sound", 0) != 0) out.push_back(e);
    return out;
  }

  // A fresh log (an exit-level report of an earlier test stops later alerts),
  // then its capture.
  struct FreshLog {
    FreshLog() { DebugReset(); }
  } fresh_log_;
  LogCapture log_;
};
