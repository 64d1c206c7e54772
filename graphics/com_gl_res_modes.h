// Display modes: the table of the display's modes, read at start-up, and the
// check of the profile's mode against it.
#pragma once

// Reads the display's modes (only those of 16 bits per pixel or more with
// min_16_bpp). The number of modes read.
int ComGlMiscGetResolutionModes(char min_16_bpp);
// Makes the display settings (graphics/com_gl_display.h) one of the modes read.
void ComGlResModesEnsureCurrentResModeOk();
