// The bitmap-font interface: inert entry points (see the header).
#include "graphics/com_gl_font.h"

#include <GL/gl.h>

// Answers the font calls with fixed results: creation and queries give 0, drawing and set-up do
// nothing, and the colour calls alone reach GL. Nothing is remembered between calls, so they can
// come in any order, but the colour calls need a current GL context.
void ComGlFontPre3dInit() {}
void ComGlFontExit() {}

char ComGlFontSetTexture(int, const char*) { return 0; }
char ComGlFontCreate(int, float, float, float, char) { return 0; }
char ComGlFontCompleteCreate(int) { return 0; }
char ComGlFontIsCreated(int) { return 0; }
// Stays 0 whatever number was given to ComGlFontSetCurrent.
int ComGlFontGetCurrent() { return 0; }
void ComGlFontSetCurrent(int) {}
void ComGlFontRelease(int) {}

// glColor3f also sets the current alpha to 1, so a translucent colour set earlier is lost.
void ComGlFontSetColour(float r, float g, float b) { glColor3f(r, g, b); }
void ComGlFontRestoreColour(float, float, float) { glColor3f(1.0f, 1.0f, 1.0f); }

void ComGlFontSetScale(float, float) {}
// Writes nothing through the pointers, so a caller that reads an uninitialised variable afterwards
// gets garbage.
void ComGlFontGetScale(float*, float*) {}
void ComGlFontGetOriginalSizes(float*, float*) {}
void ComGlFontGetSizes(float*, float*) {}
void ComGlFontGetTextSize(const char*, float, float*, float*) {}

void ComGlFontDrawText(int, int, const char*, char, char) {}
void ComGlFontDrawTextSideways(int, int, const char*, char, char) {}
void ComGlFontDrawTextFloat(float, float, const char*, char, char) {}
void ComGlFontDrawTextSidewaysFloat(float, float, const char*, char, char) {}
void ComGlFontDrawTextNoRatio(int, int, const char*, char, char) {}
void ComGlFontDrawTextNoRatioFloat(float, float, const char*, char, char) {}
void ComGlFontDraw(float, float, const char*) {}
void ComGlFontDrawSideways(float, float, const char*) {}
void ComGlFontDrawTextPure(const char*) {}
void ComGlFontDrawTextPureNoSetTex(const char*) {}

void ComGlFontWindowResized() {}
void ComGlFontSetupForStandardDrawing() {}
void ComGlFontSetupForStandardDrawingSideways() {}
void ComGlFontSetupForStandardDrawingNoMatrices() {}
void ComGlFontRestoreAfterStandardDrawing() {}
void ComGlFontRestoreAfterStandardDrawingNoMatrices() {}
