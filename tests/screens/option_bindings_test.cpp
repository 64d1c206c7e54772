// The bindings of the Animations, Indicators, In-Game Vis. and Misc. screens:
// each choice shows the profile byte it is bound to and a pick writes it; the
// sliders keep their fields within their ranges; and the screens' rules of
// which controls are active.
#include <cstddef>

#include "graphics/com_gl_display.h"
#include "mui/mui_colour.h"
#include "screens/anims_options.h"
#include "screens/graphics_options.h"
#include "screens/misc_options.h"
#include "screens/sound_options.h"
#include "screens/statsbar_options.h"
#include "screens/visuals_options.h"
#include "tests/screens/option_screen_fixture.h"

namespace {

// Adds no state of its own: OptionScreenTest::SetUp resets the profile and registers the screens
// before each test, so a test may leave profile bytes changed without undoing them.
class OptionBindingsTest : public OptionScreenTest {};

// One choice control and the profile byte behind it. The screen and box are held as pointers to
// their id variables because the table is initialised before SetUp hands out screen ids and before
// a layout creates its boxes. Dereference box only after Show() has built the screen that owns it.
struct Binding {
  int* screen;
  void (*create)();
  void (*starting)();
  int* box;
  // A pointer to member, so one loop can read and write a different byte for each row through
  // options.*field; only uint8_t fields fit here.
  uint8_t _Options::*field;
  // Number of entries in the choice; valid selections run from 0 to count - 1.
  int count;
};

// A row must pair a box with the layout and Starting callback of its own screen, or its id would
// be looked up in another layout. Choices whose pick also changes or greys another control, such
// as the bar's mode and the last move, have their rules checked in later tests.
const Binding kChoices[] = {
    {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB, &muiAnimsPickPieceAnim, &_Options::pick_up_anim, 2},
    {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB, &muiAnimsCompPlayAnim, &_Options::computer_play_anim, 2},
    {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB, &muiAnimsFlipAnimType, &_Options::flip_type, 2},
    {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB, &muiAnimsThrobMoved, &_Options::throb_type, 3},
    {&screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB, &muiVisualsCompThink, &_Options::thinking_indicator, 2},
    {&screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB, &muiVisualsCompThinkPos,
     &_Options::thinking_indicator_position, 2},
    {&screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB, &muiVisualsCompCursor, &_Options::computer_cursor, 3},
    {&screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB, &muiVisualsShowMoves, &_Options::show_legal_moves, 2},
    {&screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB, &muiVisualsShowGridCursor, &_Options::grid_cursor, 3},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarPos, &_Options::statsbar_position, 2},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarColours, &_Options::statsbar_piece_icons,
     2},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarNumPieces,
     &_Options::statsbar_piece_counts, 2},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarTimers, &_Options::statsbar_timers, 2},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarNames, &_Options::statsbar_names, 2},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarLastMove, &_Options::statsbar_last_move,
     2},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarPics, &_Options::photos, 2},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarPicsPos, &_Options::photo_position, 3},
    {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarPicsHigh, &_Options::photo_highlight, 2},
    {&screen_misc, CreateMiscMuiBoxes, MiscStartingCB, &muiMiscPower, &_Options::power, 5},
    {&screen_misc, CreateMiscMuiBoxes, MiscStartingCB, &muiMiscPieceAlign, &_Options::piece_alignment, 3},
};

// Each row starts on its last entry and ends on entry 0, so the display and the write are both
// seen to move. With a count of 3 the byte is set to 2, the control must show 2, and the pick must
// bring the byte to 0.
TEST_F(OptionBindingsTest, EveryChoiceShowsAndWritesItsProfileByte) {
  for (const Binding& b : kChoices) {
    const int last = b.count - 1;
    // Set before Show(), because the control is expected to take its selection from the profile
    // while the screen is being built.
    options.*b.field = static_cast<uint8_t>(last);
    Show(*b.screen, b.create, b.starting);
    // Fatal, unlike the other checks: the box id indexes mui_choice below, which means nothing for
    // a box of another kind. A failure here also ends the remaining rows.
    ASSERT_EQ(MuiGetType(*b.box), MUI_TYPE_CHOICE) << *b.box;
    EXPECT_EQ(MuiChoiceGetSel(*b.box), last) << *b.screen << " box " << *b.box;
    // Catches an entry added to or dropped from a control without its row being updated; otherwise
    // the last entry would go untested.
    EXPECT_EQ(mui_choice[*b.box].count, b.count);
    Pick(*b.box, 0);
    EXPECT_EQ(options.*b.field, 0) << *b.screen << " box " << *b.box;
  }
}

TEST_F(OptionBindingsTest, TheMiscCheckBoxesKeepTheirBytes) {
  const struct {
    int* box;
    uint8_t _Options::*field;
  } boxes[] = {{&muiMiscLeagueDisplay, &_Options::league_display},
               {&muiMiscFirstNames, &_Options::first_names_only},
               {&muiMiscReduceAiForRotate, &_Options::reduce_ai_while_rotating}};
  for (const auto& b : boxes) {
    options.*b.field = 1;
    Show(screen_misc, CreateMiscMuiBoxes, MiscStartingCB);
    EXPECT_EQ(MuiCheckboxGet(*b.box), 1);
    MuiCheckboxSet(*b.box, 0, 1);
    EXPECT_EQ(options.*b.field, 0);
  }
}

// Pushes each slider 50 past both ends and expects the bound field to stop at the limit. For the
// range 4 to 96 the requests are 146 and -46, and the field must hold 96 and then 4.
TEST_F(OptionBindingsTest, SlidersStayWithinTheirRanges) {
  struct Slider {
    int* screen;
    void (*create)();
    void (*starting)();
    int* box;
    // Exactly one of field and int_field is set in each row; the other is null, and that decides
    // how the value is read back.
    float* field;
    int32_t* int_field;
    double min, max;
  };
  // Needed before the bar's screen is built: its height slider has a maximum of 96 in the table
  // because 768 / 8 = 96.
  HEIGHT = 768;
  const Slider sliders[] = {
      {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB, &muiAnimsPickPieceAnimSpeed, &options.pick_up_anim_speed,
       nullptr, 0.1, 1.0},
      {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB, &muiAnimsCompPlayAnimSpeed,
       &options.computer_play_anim_speed, nullptr, 0.1, 1.0},
      {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB, &muiAnimsFlipAnimSpeed, &options.flip_speed, nullptr, 0.1,
       1.0},
      {&screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB, &muiVisualsCompThinkHeight, nullptr,
       &options.thinking_indicator_height, 1, 20},
      {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarHeight, nullptr,
       &options.statsbar_height, 4, 96},
      {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarPicsHeight, &options.photo_height,
       nullptr, 0.01, 1.0},
      {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB, &muiStatsbarPicsTrans, &options.photo_transparency,
       nullptr, 0.0, 1.0},
  };
  for (const Slider& s : sliders) {
    Show(*s.screen, s.create, s.starting);
    const _MuiScrollbar& bar = mui_scrollbar[*s.box];
    EXPECT_NEAR(bar.min, s.min, 1e-6) << *s.box;
    EXPECT_NEAR(bar.max, s.max, 1e-6) << *s.box;
    // Reads the field afresh at each call, after the slider has written it, and widens both kinds
    // to double for one comparison.
    auto value = [&] { return s.field ? static_cast<double>(*s.field) : *s.int_field; };
    MuiScrollbarSetPosDouble(*s.box, s.max + 50, 0, 0, 1);
    EXPECT_NEAR(value(), s.max, 1e-6) << *s.box;
    MuiScrollbarSetPosDouble(*s.box, s.min - 50, 0, 0, 1);
    EXPECT_NEAR(value(), s.min, 1e-6) << *s.box;
  }
  // The bar's height slider ends at an eighth of the window's height.
  HEIGHT = 480;
  // Built again so that the slider picks up the new window height: 480 / 8 = 60.
  Show(screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB);
  EXPECT_DOUBLE_EQ(mui_scrollbar[muiStatsbarHeight].max, 60);
}

TEST_F(OptionBindingsTest, TheIndicatorsSettingsNeedTheIndicatorOn) {
  options.thinking_indicator = 0;
  Show(screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB);
  const int parts[] = {muiVisualsCompThinkPos, muiVisualsCompThinkHeight, muiVisualsCompThinkColour};
  for (int box : parts) EXPECT_FALSE(Active(box));
  // The captions stay active while the controls beside them are greyed.
  for (int label : {muiVisualsCompThinkPosText, muiVisualsCompThinkHeightText, muiVisualsCompThinkColourText})
    EXPECT_TRUE(Active(label));
  Pick(muiVisualsCompThink, 1);
  for (int box : parts) EXPECT_TRUE(Active(box));
  // The colour control edits the profile's three floats.
  options.thinking_indicator_colour[0] = 0.25f;
  // The array was written directly, not through the control, so the control has to be told to
  // reload it before its red component can be read back.
  MuiColourUpdateFromFloatVar(muiVisualsCompThinkColour, 0);
  float r = 0, g = 0, b = 0;
  MuiColourGetFloat(muiVisualsCompThinkColour, &r, &g, &b);
  EXPECT_FLOAT_EQ(r, 0.25f);
}

// Mode 2 forces the background byte from 0 to 1 and greys its control. Going back to mode 1 frees
// the control but does not bring the earlier 0 back.
TEST_F(OptionBindingsTest, TheSeparateBarKeepsItsBackground) {
  options.statsbar_mode = 1;
  options.statsbar_background = 0;
  Show(screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB);
  EXPECT_TRUE(Active(muiStatsbarBg));
  EXPECT_EQ(MuiChoiceGetSel(muiStatsbarBg), 0);
  Pick(muiStatsbarStatsbar, 2);  // "Seperate"
  EXPECT_EQ(options.statsbar_mode, 2);
  EXPECT_EQ(options.statsbar_background, 1);
  EXPECT_EQ(MuiChoiceGetSel(muiStatsbarBg), 1);
  EXPECT_FALSE(Active(muiStatsbarBg));
  // Blended again: available, with the value the field holds now.
  Pick(muiStatsbarStatsbar, 1);
  EXPECT_TRUE(Active(muiStatsbarBg));
  EXPECT_EQ(MuiChoiceGetSel(muiStatsbarBg), 1);
  // A profile in the separate mode starts with the background greyed.
  Show(screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB);
  // The mode is stored by a pick and the screen is then rebuilt, so the greying checked last comes
  // from building the screen and not from the pick's callback.
  Pick(muiStatsbarStatsbar, 2);
  Show(screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB);
  EXPECT_FALSE(Active(muiStatsbarBg));
}

TEST_F(OptionBindingsTest, CurrentMoveNeedsLastMoveAndTheCentredPictureNeedsNoPhoto) {
  options.statsbar_last_move = 0;
  // Starts at 1 so that a reset to 0 while the control is greyed would be noticed, both here and
  // after last move is switched on and off again.
  options.statsbar_current_move = 1;
  Show(screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB);
  EXPECT_FALSE(Active(muiStatsbarCurMove));
  EXPECT_EQ(MuiChoiceGetSel(muiStatsbarCurMove), 1);  // its value stays
  Pick(muiStatsbarLastMove, 1);
  EXPECT_TRUE(Active(muiStatsbarCurMove));
  Pick(muiStatsbarLastMove, 0);
  EXPECT_FALSE(Active(muiStatsbarCurMove));
  EXPECT_EQ(options.statsbar_current_move, 1);
  // Without a loaded photo of the user, Show Your Picture cannot change.
  EXPECT_FALSE(Active(muiStatsbarPicsYour));
  // With one, Center Comp Pic. follows it.
  MuiSetActiveState(muiStatsbarPicsYour, 1);
  // The control was activated by hand above, since no photo is loaded. Entry 0 must free the
  // centring control and entry 1 must grey it.
  Pick(muiStatsbarPicsYour, 0);
  EXPECT_TRUE(Active(muiStatsbarPicsCenter));
  Pick(muiStatsbarPicsYour, 1);
  EXPECT_FALSE(Active(muiStatsbarPicsCenter));
}

}  // namespace

namespace {

// No control of any option screen is a push button: its own kind takes the presses.
TEST_F(OptionBindingsTest, ControlsTakeTheirOwnPresses) {
  // Covers the Graphics and Sound screens too, which have no rows in the tables above.
  const struct {
    int* screen;
    void (*create)();
    void (*starting)();
  } screens[] = {
      {&screen_anims, CreateAnimsMuiBoxes, AnimsStartingCB},
      {&screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB},
      {&screen_statsbar, CreateStatsbarMuiBoxes, StatsbarStartingCB},
      {&screen_misc, CreateMiscMuiBoxes, MiscStartingCB},
      {&screen_graphics, CreateGraphicsMuiBoxes, GraphicsStartingCB},
      {&screen_sound, CreateSoundMuiBoxes, SoundStartingCB},
  };
  for (const auto& s : screens) {
    Show(*s.screen, s.create, s.starting);
    // Walks every box of the layout just built, captions and frames included, and exempts real
    // buttons only.
    for (int id = 0; id < num_mouse_boxes; id++) {
      if (mouse_box[id].type != MUI_TYPE_BUTTON) {
        EXPECT_NE(mouse_box[id].left_arrow, MUI_ARROW_PUSH) << id;
      }
    }
  }
  // A click on the indicator's "On" segment switches it on and wakes its settings.
  options.thinking_indicator = 0;
  Show(screen_visuals, CreateVisualsMuiBoxes, VisualsStartingCB);
  // Taken after Show(), when the id and the rectangle belong to the layout on display.
  const _MouseBox& b = mouse_box[muiVisualsCompThink];
  // Three quarters across is the middle of the second of two equal segments: for a width of 200
  // the offset is 150. The multiplication has to come first, as 3 / 4 alone is 0 in integers.
  // Unlike Pick(), this goes through the pointer handling, so it also shows that the choice itself
  // receives the press.
  Click(b.x1 + b.w * 3 / 4, b.cy);
  EXPECT_EQ(options.thinking_indicator, 1);
  EXPECT_TRUE(Active(muiVisualsCompThinkHeight));
}

}  // namespace
