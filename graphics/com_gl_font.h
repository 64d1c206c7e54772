// The bitmap-font interface (prefix ComGlFont): fonts drawn from a font texture
// by number are not used on this platform, where all text comes from the
// TrueType sheets (com_freetype.h). The entry points stay for their callers
// (start-up, the deletion of the graphics, the GL menu system): creation
// answers 0, the colour calls set the GL colour, everything else does nothing
// and writes no output. No state.
#pragma once

void ComGlFontPre3dInit();  // start-up, before the first context
void ComGlFontExit();       // before a context goes

char ComGlFontSetTexture(int font, const char* file);
char ComGlFontCreate(int font, float, float, float, char);
char ComGlFontCompleteCreate(int font);
char ComGlFontIsCreated(int font);
int ComGlFontGetCurrent();
void ComGlFontSetCurrent(int font);
void ComGlFontRelease(int font);

// The current GL colour becomes (r, g, b).
void ComGlFontSetColour(float r, float g, float b);
// The current GL colour becomes white, whatever the arguments.
void ComGlFontRestoreColour(float, float, float);

// These leave the pointers' targets as they were: callers initialise them.
void ComGlFontSetScale(float, float);
void ComGlFontGetScale(float* sx, float* sy);
void ComGlFontGetOriginalSizes(float* w, float* h);
void ComGlFontGetSizes(float* w, float* h);
void ComGlFontGetTextSize(const char* text, float, float* w, float* h);

// Draw nothing.
void ComGlFontDrawText(int x, int y, const char* text, char, char);
void ComGlFontDrawTextSideways(int x, int y, const char* text, char, char);
void ComGlFontDrawTextFloat(float x, float y, const char* text, char, char);
void ComGlFontDrawTextSidewaysFloat(float x, float y, const char* text, char, char);
void ComGlFontDrawTextNoRatio(int x, int y, const char* text, char, char);
void ComGlFontDrawTextNoRatioFloat(float x, float y, const char* text, char, char);
void ComGlFontDraw(float x, float y, const char* text);
void ComGlFontDrawSideways(float x, float y, const char* text);
void ComGlFontDrawTextPure(const char* text);
void ComGlFontDrawTextPureNoSetTex(const char* text);

// Do nothing.
void ComGlFontWindowResized();
void ComGlFontSetupForStandardDrawing();
void ComGlFontSetupForStandardDrawingSideways();
void ComGlFontSetupForStandardDrawingNoMatrices();
void ComGlFontRestoreAfterStandardDrawing();
void ComGlFontRestoreAfterStandardDrawingNoMatrices();
