// The board list's and the board designer's harness: the menus headless with
// the screen table (tests/screens/menus_fixture.h), the scene's calls replaced
// by recorders, and a profile with two designs of the user after the seven
// built-in ones.
#pragma once

#include "game/boards.h"
#include "screens/board_scene.h"
#include "screens/designer.h"
#include "tests/screens/menus_fixture.h"

#include <cstdio>
#include <string>

struct BoardSceneRecord {
  static BoardSceneRecord& Get() {
    static BoardSceneRecord r;
    return r;
  }
  int setup_current = 0, load_pieces = 0, highlight = 0, piece_colours = 0;
  std::vector<int> lights;
  int holders = 0;
  int next_pic_size = 0;  // the board picture size a rebuild leaves
};

class BoardScreensTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    BoardSceneRecord::Get() = BoardSceneRecord();
    static const _BoardSceneSeams fakes = {
        .setup_current =
            [] {
              BoardSceneRecord& r = BoardSceneRecord::Get();
              r.setup_current++;
              if (r.next_pic_size) board_last_loaded_pic_size = r.next_pic_size;
              return char(1);
            },
        .load_pieces = [] { return char(++BoardSceneRecord::Get().load_pieces > 0); },
        .setup_highlight = [] { BoardSceneRecord::Get().highlight++; },
        .setup_piece_colours = [] { BoardSceneRecord::Get().piece_colours++; },
        .update_lights = [](char mode) { BoardSceneRecord::Get().lights.push_back(mode); },
        .set_holder_layouts = [](char) { BoardSceneRecord::Get().holders++; },
    };
    BoardSceneSetSeams(&fakes);
    DesignerReset();
    for (int n : {7, 8}) {
      options.current_board_design = n;
      BoardSetDefaultForNew();
      snprintf(options.boards[n].name, sizeof options.boards[n].name, "Mine %d", n);
    }
    options.num_board_designs = 9;
    options.current_board_design = 7;
  }
  void TearDown() override {
    BoardSceneSetSeams(nullptr);
    MenusTest::TearDown();
  }
  static BoardSceneRecord& Scene() { return BoardSceneRecord::Get(); }
  static bool Active(int id) { return MuiGetActiveState(id) != 0; }
  static _BoardDesign& Current() { return *BoardGetCurrentDesign(); }
};
