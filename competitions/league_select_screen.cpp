// The league select screen and the league family's menu-bar callbacks.
//
// State: league_delete_slot and the box ids.
#include "competitions/league_select_screen.h"

#include "competitions/comp_boxes.h"
#include "competitions/competitions_seams.h"
#include "competitions/league.h"
#include "core/com_calls.h"
#include "core/com_text.h"
#include "engine/calc.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "mui/mui_popup.h"
#include "screens/menu_bar.h"
#include "screens/screens.h"

#include <array>
#include <cstdio>

// Fills a three by three grid from the ldata slots and turns clicks into opening, deleting or
// leaving a league. Boxes are made kind by kind, so a slot's box is found by adding its index to
// the kind's first id; they must exist before the starting callback writes their texts. That
// callback reloads ldata first and runs again after a deletion. A deletion spans two calls,
// question and answer, with league_delete_slot carrying the slot between them. Leaving saves a
// running league before the game state is reset.
int league_delete_slot = -1;

// Apart from the title, an id here belongs to slot 0, and the boxes of slots 1 to 8 follow it: the
// Delete button of slot 4 is muiLeagueSelectSlot1Delete + 4.
int muiLeagueSelectTitle = -1, muiLeagueSelectSlot1Frame = -1, muiLeagueSelectSlot1Text = -1,
    muiLeagueSelectSlot1Name = -1, muiLeagueSelectSlot1Load = -1, muiLeagueSelectSlot1Delete = -1,
    muiLeagueSelectSlot1Type = -1, muiLeagueSelectSlot1Diff = -1;

namespace {

struct _Rect {
  int x1, y1, x2, y2;
};

// Per slot: frame, slot label, Delete, board type, difficulty, name, Load.
struct _SlotLayout {
  _Rect frame, text, del, type, diff, name, load;
};

// Row by row, so slot 3 opens the second row at y 202. Offsets inside a slot differ by a unit
// between rows: the type line starts 33 below the frame in the first row and 32 below it in the
// others. The rectangles therefore can't be computed from one slot with a fixed step.
constexpr std::array<_SlotLayout, LEAGUE_NUM_SLOTS> kSlots = {{
    {{70, 82, 218, 184}, {78, 85, 209, 104}, {181, 87, 213, 102}, {76, 115, 210, 119}, {76, 126, 210, 130},
     {77, 137, 211, 153}, {89, 160, 195, 176}},
    {{247, 82, 395, 184}, {256, 85, 387, 104}, {358, 87, 390, 102}, {253, 115, 387, 119}, {253, 126, 387, 130},
     {254, 137, 388, 153}, {266, 160, 372, 176}},
    {{424, 82, 572, 184}, {433, 85, 564, 104}, {535, 87, 567, 102}, {430, 115, 564, 119}, {430, 126, 564, 130},
     {431, 137, 565, 153}, {443, 160, 549, 176}},
    {{69, 202, 217, 304}, {77, 205, 208, 224}, {180, 207, 212, 222}, {75, 234, 209, 238}, {75, 245, 209, 249},
     {76, 257, 210, 273}, {88, 280, 194, 296}},
    {{246, 202, 394, 304}, {255, 205, 386, 224}, {357, 207, 389, 222}, {252, 234, 386, 238}, {252, 245, 386, 249},
     {253, 257, 387, 273}, {265, 280, 371, 296}},
    {{423, 202, 571, 304}, {432, 205, 563, 224}, {534, 207, 566, 222}, {429, 234, 563, 238}, {429, 245, 563, 249},
     {430, 257, 564, 273}, {442, 280, 548, 296}},
    {{69, 320, 217, 422}, {77, 323, 208, 342}, {180, 325, 212, 340}, {75, 352, 209, 356}, {75, 364, 209, 368},
     {76, 375, 210, 391}, {88, 398, 194, 414}},
    {{246, 320, 394, 422}, {255, 323, 386, 342}, {357, 325, 389, 340}, {252, 352, 386, 356}, {252, 364, 386, 368},
     {253, 375, 387, 391}, {265, 398, 371, 414}},
    {{423, 320, 571, 422}, {432, 323, 563, 342}, {534, 325, 566, 340}, {429, 352, 563, 356}, {429, 364, 563, 368},
     {430, 375, 564, 391}, {442, 398, 548, 414}},
}};

constexpr _CompColour kPurple{0.749f, 0.373f, 0.749f};
constexpr _CompColour kNameGreen{0.498f, 1, 0.498f};
constexpr _CompColour kOrange{1, 0.498f, 0};

// Text numbers for LT. kSlot1Text is the first of nine consecutive texts, 411 to 419, because slot
// k asks for kSlot1Text + k.
enum {
  kTitleText = 387,
  kSlot1Text = 411,
  kDeleteText = 115,
  kStartNewText = 437,
  kContinueText = 76,
  kFinishedText = 217,
  kOpponentsText = 300,
  kConfirmDeleteTitle = 73,
  kConfirmDeleteText = 15,
};

// The slot functions take char while Mui passes signed char. C++ treats these as distinct types,
// so the function pointers don't convert and the lambdas bridge them. Entry k must reach slot k.
constexpr MuiBoxCallback kLoadCBs[LEAGUE_NUM_SLOTS] = {
    [](signed char c) { LeagueSelectSlot1LoadCB(c); }, [](signed char c) { LeagueSelectSlot2LoadCB(c); },
    [](signed char c) { LeagueSelectSlot3LoadCB(c); }, [](signed char c) { LeagueSelectSlot4LoadCB(c); },
    [](signed char c) { LeagueSelectSlot5LoadCB(c); }, [](signed char c) { LeagueSelectSlot6LoadCB(c); },
    [](signed char c) { LeagueSelectSlot7LoadCB(c); }, [](signed char c) { LeagueSelectSlot8LoadCB(c); },
    [](signed char c) { LeagueSelectSlot9LoadCB(c); },
};
constexpr MuiBoxCallback kDeleteCBs[LEAGUE_NUM_SLOTS] = {
    [](signed char c) { LeagueSelectSlot1DeleteCB(c); }, [](signed char c) { LeagueSelectSlot2DeleteCB(c); },
    [](signed char c) { LeagueSelectSlot3DeleteCB(c); }, [](signed char c) { LeagueSelectSlot4DeleteCB(c); },
    [](signed char c) { LeagueSelectSlot5DeleteCB(c); }, [](signed char c) { LeagueSelectSlot6DeleteCB(c); },
    [](signed char c) { LeagueSelectSlot7DeleteCB(c); }, [](signed char c) { LeagueSelectSlot8DeleteCB(c); },
    [](signed char c) { LeagueSelectSlot9DeleteCB(c); },
};

// Nine boxes of one kind, one per slot in order; returns the first id.
template <typename F>
int AddColumn(F add) {
  int first = -1;
  for (int k = 0; k < LEAGUE_NUM_SLOTS; k++) {
    const int id = add(k);
    // Keeping just the first id works because callers reach the others as first + k; add must
    // therefore create exactly one box per call, with consecutive ids.
    if (k == 0) first = id;
  }
  return first;
}

// Clears in_use alone. Old names and settings stay in ldata but aren't displayed, since the grid
// reads them just where in_use is 1.
void MarkAllEmpty() {
  for (_LeagueData& s : ldata) s.in_use = 0;
}

}  // namespace

void DoCreateLeagueSelectMuiBoxes() {
  muiLeagueSelectTitle =
      CompAddBox(0, 0, 640, 24, "bmp_frame", 13, 15, kCompWhite, kCompWhite, LT(kTitleText));
  auto add = [](const _Rect& r, const char* bitmap, int th, int tw, _CompColour c, const char* text,
                MuiBoxCallback cb = nullptr) {
    return CompAddBox(r.x1, r.y1, r.x2, r.y2, bitmap, th, tw, c, kPurple, text, cb);
  };
  muiLeagueSelectSlot1Frame = AddColumn([&](int k) { return add(kSlots[k].frame, "bmp_back", 10, 6, kCompWhite, nullptr); });
  muiLeagueSelectSlot1Text =
      AddColumn([&](int k) { return add(kSlots[k].text, "bmp_none", 10, 6, kCompWhite, LT(kSlot1Text + k)); });
  muiLeagueSelectSlot1Name = AddColumn([&](int k) { return add(kSlots[k].name, "bmp_frame", 10, 6, kNameGreen, "Unset"); });
  muiLeagueSelectSlot1Load =
      AddColumn([&](int k) { return add(kSlots[k].load, "bmp_option", 10, 6, kCompWhite, "Unset", kLoadCBs[k]); });
  muiLeagueSelectSlot1Delete = AddColumn(
      [&](int k) { return add(kSlots[k].del, "bmp_stop", 8, 5, kCompWhite, LT(kDeleteText), kDeleteCBs[k]); });
  muiLeagueSelectSlot1Type = AddColumn([&](int k) { return add(kSlots[k].type, "bmp_none", 7, 5, kNameGreen, "unset"); });
  muiLeagueSelectSlot1Diff = AddColumn([&](int k) { return add(kSlots[k].diff, "bmp_none", 7, 5, kOrange, "unset"); });
}

// Starts from an empty Mui, whereas the NoRemove variant adds the same boxes to those already
// there.
void CreateLeagueSelectMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateLeagueSelectMuiBoxes();
}

void CreateLeagueSelectMuiBoxesNoRemove() { DoCreateLeagueSelectMuiBoxes(); }

void LeagueSelectStartingCB() {
  MenuControlRestoreCamera();
  LeagueSelectDoStartingCB();
}

void LeagueSelectDoStartingCB() {
  AnimStopLogo(0);
  ReversiNewGame(1, 1);
  game_type = GAME_TYPE_LEAGUE_COMPUTER;

  MarkAllEmpty();
  // Clearing first makes slots the load doesn't touch count as empty. Clearing again after a
  // failure discards whatever it had marked by then, so nine new leagues are offered.
  if (!LeagueLoadAll()) MarkAllEmpty();

  for (int k = 0; k < LEAGUE_NUM_SLOTS; k++) {
    const _LeagueData& s = ldata[k];
    const int load = muiLeagueSelectSlot1Load + k, del = muiLeagueSelectSlot1Delete + k;
    const int name = muiLeagueSelectSlot1Name + k, type = muiLeagueSelectSlot1Type + k,
              diff = muiLeagueSelectSlot1Diff + k;
    // in_use has three outcomes: 1 is a saved league, 0 an empty slot that can start one, and
    // another value shows "---" with Load and Delete both inactive.
    if (s.in_use == 1) {
      // With 28 matches, a current_match of 5 reads as a league to continue and 28 as finished.
      // Load stays active either way, so a finished league can still be opened.
      MuiSetText(load, LT(s.vars.current_match < s.vars.num_matches ? kContinueText : kFinishedText));
      MuiSetActiveState(load, 1);
      char text[LEAGUE_NAME_SIZE];
      // The precision stops reading after LEAGUE_NAME_SIZE - 1 characters, so a stored name
      // lacking its terminating zero still becomes a terminated text.
      std::snprintf(text, sizeof text, "%.*s", LEAGUE_NAME_SIZE - 1, s.name);
      MuiSetText(name, text);
      MuiSetText(type, CompBoardTypeName(s.board_type));
      MuiSetTextPrintf(diff, "%s: %s", LT(kOpponentsText), CompDifficultyName(s.difficulty));
      MuiSetActiveState(del, 1);
      continue;
    }
    MuiSetText(load, s.in_use == 0 ? LT(kStartNewText) : "---");
    MuiSetActiveState(load, s.in_use == 0 ? 1 : 0);
    MuiSetText(name, "");
    MuiSetText(type, "");
    MuiSetText(diff, "");
    MuiSetActiveState(del, 0);
  }
}

// The names count slots from 1, the arguments from 0.
void LeagueSelectSlot1LoadCB(char) { LeagueDoLoad(0); }
void LeagueSelectSlot2LoadCB(char) { LeagueDoLoad(1); }
void LeagueSelectSlot3LoadCB(char) { LeagueDoLoad(2); }
void LeagueSelectSlot4LoadCB(char) { LeagueDoLoad(3); }
void LeagueSelectSlot5LoadCB(char) { LeagueDoLoad(4); }
void LeagueSelectSlot6LoadCB(char) { LeagueDoLoad(5); }
void LeagueSelectSlot7LoadCB(char) { LeagueDoLoad(6); }
void LeagueSelectSlot8LoadCB(char) { LeagueDoLoad(7); }
void LeagueSelectSlot9LoadCB(char) { LeagueDoLoad(8); }

void LeagueSelectSlot1DeleteCB(char) { LeagueDoDelete(0); }
void LeagueSelectSlot2DeleteCB(char) { LeagueDoDelete(1); }
void LeagueSelectSlot3DeleteCB(char) { LeagueDoDelete(2); }
void LeagueSelectSlot4DeleteCB(char) { LeagueDoDelete(3); }
void LeagueSelectSlot5DeleteCB(char) { LeagueDoDelete(4); }
void LeagueSelectSlot6DeleteCB(char) { LeagueDoDelete(5); }
void LeagueSelectSlot7DeleteCB(char) { LeagueDoDelete(6); }
void LeagueSelectSlot8DeleteCB(char) { LeagueDoDelete(7); }
void LeagueSelectSlot9DeleteCB(char) { LeagueDoDelete(8); }

void LeagueDoLoad(int slot) {
  if (!LeagueLoad(slot)) ComCall(CompetitionsGetSeams()->popup_message, "Error", "Could not load league file");
}

void LeagueDoDelete(int slot) {
  // Stored before the popup opens, because the answer callback receives just the answer and not
  // the slot.
  league_delete_slot = slot;
  MuiPopupYesNo(LT(kConfirmDeleteTitle), LT(kConfirmDeleteText), 0, LeagueAfterDoDeletePopup);
}

void LeagueAfterDoDeletePopup(char result) {
  if (result != 1) return;
  LeagueDelete(league_delete_slot);
  // Reads the slots again, so the freed one comes back as a slot that starts a new league.
  LeagueSelectDoStartingCB();
}

void LeagueSelectOptionsCB(signed char) {
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  // Noted before the switch, while the league screen to return to is still the current one.
  options_pre_screen = ComCall(seams->screens_get_current);
  ComCall(seams->screens_goto, screen_options);
}

void LeagueSelectQuitCB(signed char) {
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  const int c = ComCall(seams->screens_get_current);
  // The c >= 0 test keeps a negative current screen from matching a screen id that is itself
  // negative.
  const bool running = c >= 0 && (c == screen_league_schedule || c == screen_league_table || c == screen_league_usergame);
  // Saved before the resets below touch the game and league state. A league without matches isn't
  // written.
  if (running && lvars.num_matches > 0) LeagueSave();
  CalcCleanup();
  user_won_league = 0;
  league_in_progress = 0;
  ReversiNewGame(1, 1);
  ComCall(seams->screens_goto, screen_main);
}
