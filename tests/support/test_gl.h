// Opening the game's own window with its GL 2.1 compatibility context in a GL test
// (tests/<folder>/*_gltest.cpp, run under Xvfb). The window is windowed, not
// resizable, and has no game slots; the context is current after the open.
//
//   TEST(MyGl, Draws) {
//     ASSERT_TRUE(TestGlWindowOpen(320, 240));
//     glClear(GL_COLOR_BUFFER_BIT);  ...  ComMacAglSwapBuffers();
//     TestGlWindowClose();
//   }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Opens the window and creates the graphics (ComMacWinCreateWindow and
// ComMacWinCreateGraphics). Any window still open is closed first. true on success.
bool TestGlWindowOpen(int width = 320, int height = 240);
// Deletes the graphics and closes the window; display settings back to defaults.
void TestGlWindowClose();

// Opens the window (as TestGlWindowOpen) with the model drawing set up as the
// game sets it: the light records back at their start, GL's default parameters,
// the GL list sink, the model loader's flags at their start, and advanced
// materials on for the materials and the models. true on success.
bool TestGlWindowOpenForModels(int width, int height);
// Puts the model loader's flags and the materials back, then closes the window.
void TestGlWindowCloseForModels();

// The window's current pixels (the back buffer, before a swap): R, G, B bytes,
// rows from the top, WIDTH x HEIGHT.
std::vector<uint8_t> TestGlReadWindow();
// Saves the window's current pixels (the back buffer, before a swap) as
// "<name>.bmp" for a person to look at: into $QM_SCREENSHOT_DIR when it is set
// (the folder is created), else into the program's temporary folder, which goes
// at exit. Returns the file's path, or "" when it could not be written.
std::string TestGlSaveScreenshot(const char* name);
// Where a screenshot named file goes (the folder above, created).
std::string TestScreenshotPath(const std::string& file);
