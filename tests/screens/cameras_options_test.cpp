// The Cameras screen headless, with the game's refill after every jump of the
// view as the executable registers it: the twelve list entries, the rotation
// rules, the quick buttons' exact values, Restore, each slider's field and
// range, a camera key while the screen is shown, and a slider dragged through
// the refills it causes.
#include "screens/cameras_options.h"

#include "game/cameras.h"
#include "mui/mui.h"
#include "mui/mui_input.h"
#include "mui/mui_list.h"
#include "mui/mui_scrollbar.h"
#include "screens/menu_bar.h"
#include "tests/screens/menus_fixture.h"

namespace {

class CamerasScreenTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    CamerasReset();
    CamerasSetScreenRefresh([] {
      refills++;
      if (MuiIsOn() && ScreensGetCurrent() == screen_cameras) CamerasDoStartingCB();
    });
    refills = 0;
    options.current_camera = 2;
  }
  void TearDown() override {
    CamerasSetScreenRefresh(nullptr);
    MenusTest::TearDown();
  }
  void Open() { ScreensStartScreen(screen_cameras); }
  static bool Active(int id) { return MuiGetActiveState(id) != 0; }
  static _CameraSetting& Cam() { return options.cameras[options.current_camera]; }
  static inline int refills = 0;
};

TEST_F(CamerasScreenTest, TheListAndTheRotationRules) {
  Open();
  const char* want[] = {"1 (Key 1)", "2 (Key 2)", "3 (Key 3)", "4 (Key 4)", "5 (Key 5)", "6 (Key 6)",
                        "7 (Key 7)", "8 (Key 8)", "9 (Key 9)", "10 (Key 0)", "11 (Key -)", "Rotating (Key =)"};
  EXPECT_EQ(mui_list[muiCamerasCurrent].count, 12);
  for (int i = 0; i < 12; i++) EXPECT_STREQ(CamerasListFiller(i), want[i]);
  EXPECT_STREQ(CamerasListFiller(12), "---");
  EXPECT_EQ(MuiListGetPos(muiCamerasCurrent), 2);
  EXPECT_FALSE(mouse_box[muiCamerasCameraText2].shown);

  // Rotation on for preset 3 greys the bearing controls and frees the speed.
  EXPECT_TRUE(Active(muiCamerasRotation));
  EXPECT_FALSE(Active(muiCamerasRotationSpeed));
  ClickBox(muiCamerasRotates);
  EXPECT_EQ(Cam().rotates, 1);
  EXPECT_STREQ(mouse_box[muiCamerasRotates].text[0], "On");
  for (int id : {muiCamerasRotation, muiCamerasRotH1, muiCamerasRotV1, muiCamerasRotV2, muiCamerasRotH2})
    EXPECT_FALSE(Active(id)) << id;
  EXPECT_TRUE(Active(muiCamerasRotationSpeed));
  ClickBox(muiCamerasRotates);
  EXPECT_EQ(Cam().rotates, 0);
  EXPECT_TRUE(Active(muiCamerasRotation));

  // The rotating preset: chosen in the list, it turns and its button is greyed.
  options.cameras[11].rotates = 0;  // a damaged profile
  MuiListSetPos(muiCamerasCurrent, 11);
  CamerasCurrentCB(1);
  EXPECT_EQ(options.current_camera, 11);
  EXPECT_EQ(options.cameras[11].rotates, 1);
  EXPECT_FALSE(Active(muiCamerasRotates));
  EXPECT_STREQ(mouse_box[muiCamerasRotates].text[0], "On");
  EXPECT_FALSE(Active(muiCamerasRotation));
  EXPECT_TRUE(Active(muiCamerasRotationSpeed));
}

TEST_F(CamerasScreenTest, QuickButtonsSetExactValuesAndApplyThem) {
  Open();
  struct Case {
    int* box;
    float* field;
    float value;
  } cases[] = {
      {&muiCamerasRotH1, &Cam().rotation, 3.1415927f},  {&muiCamerasRotV1, &Cam().rotation, 1.5707964f},
      {&muiCamerasRotV2, &Cam().rotation, 4.712389f},   {&muiCamerasRotH2, &Cam().rotation, 0},
      {&muiCamerasCenterAtX, &Cam().look_at[0], 0},     {&muiCamerasCenterAtY, &Cam().look_at[1], 0},
      {&muiCamerasCenterAtZ, &Cam().look_at[2], 0},     {&muiCamerasFovDefault, &Cam().fov, 45},
      {&muiCamerasAspectDefault, &Cam().aspect, 1.4f},
  };
  for (const Case& c : cases) {
    *c.field = 2.5f;
    CamerasDoStartingCB();
    const int before = refills;
    ClickBox(*c.box);
    EXPECT_EQ(*c.field, c.value) << *c.box;
    EXPECT_GT(refills, before) << *c.box;  // the view was applied
  }
  // A page moves a tenth of the range, the fine keys a hundredth.
  Cam().fov = 60;
  CamerasDoStartingCB();
  MuiScrollbarJump(muiCamerasFov, 1);
  EXPECT_NEAR(Cam().fov, 69, 1e-4);
  MuiScrollbarHandleKeyPress(muiCamerasFov, MUI_DIR_RIGHT);
  EXPECT_NEAR(Cam().fov, 69.9f, 1e-4);

  // Restore puts back the defaults; preset 10 turns again.
  options.current_camera = 9;
  CamerasDoStartingCB();
  Cam().rotates = 0;
  Cam().distance = 3;
  ClickBox(muiCamerasRestore);
  EXPECT_EQ(Cam().rotates, 1);
  EXPECT_EQ(Cam().distance, default_cameras[9].distance);
  EXPECT_STREQ(mouse_box[muiCamerasRotates].text[0], "On");
}

// Each slider shows its field of the current preset over its range, and moving
// it stores the value there.
TEST_F(CamerasScreenTest, EachSliderEditsItsFieldOverItsRange) {
  Open();
  _CameraSetting& cam = Cam();
  struct Case {
    int* box;
    float* field;
    float min, max;
  } cases[] = {
      {&muiCamerasRotation, &cam.rotation, 0, 6.2831855f},
      {&muiCamerasDistance, &cam.distance, -25, 25},
      {&muiCamerasHeight, &cam.height, 0, 30},
      {&muiCamerasAtX, &cam.look_at[0], -8, 8},
      {&muiCamerasAtY, &cam.look_at[1], -8, 8},
      {&muiCamerasAtZ, &cam.look_at[2], -8, 8},
      {&muiCamerasRotationSpeed, &cam.rotate_speed, -0.7f, 0.7f},
      {&muiCamerasFov, &cam.fov, 30, 120},
      {&muiCamerasAspect, &cam.aspect, 0.3333f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.box);
    *c.field = (c.min + c.max) / 4;
    CamerasDoStartingCB();
    EXPECT_FLOAT_EQ(mui_scrollbar[*c.box].min, c.min);
    EXPECT_FLOAT_EQ(mui_scrollbar[*c.box].max, c.max);
    EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(*c.box), *c.field);
    MuiScrollbarSetPosFloat(*c.box, c.max, 0);
    EXPECT_FLOAT_EQ(*c.field, c.max);
  }
}

TEST_F(CamerasScreenTest, ACameraKeyAndASliderDragRefillTheScreen) {
  Open();
  CamerasSetView(5);  // as the camera keys do on this screen
  EXPECT_EQ(MuiListGetPos(muiCamerasCurrent), 5);
  EXPECT_STREQ(MuiListGetString(muiCamerasCurrent), "6 (Key 6)");
  EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(muiCamerasHeight), options.cameras[5].height);

  // A drag on the height slider goes on through the refills it causes.
  MuiScrollbarSetPosFloat(muiCamerasHeight, 15, 0);
  const _MouseBox& b = mouse_box[muiCamerasHeight];
  int knob = -1;
  for (int x = b.x1; x <= b.x2 && knob < 0; x++) {
    Move(x, b.cy);
    Press();
    const bool still = options.cameras[5].height == 15;  // a press on the knob jumps nowhere
    Move(x + 20, b.cy);
    if (still && options.cameras[5].height > 15) knob = x;
    Release();
    MuiScrollbarSetPosFloat(muiCamerasHeight, 15, 0);
  }
  ASSERT_GE(knob, 0);
  Move(knob, b.cy);
  Press();
  Move(knob + 10, b.cy);
  const float first = options.cameras[5].height;
  Move(knob + 40, b.cy);
  EXPECT_GT(options.cameras[5].height, first);
  Release();
  EXPECT_GT(options.cameras[5].height, 15);
}

}  // namespace
