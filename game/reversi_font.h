// The game font: the one TrueType font from which the game and Mui draw all
// text, made from the font file of the resource folder with the game's glyph
// effects (a soft drop shadow), for Windows-1252 codes 32 to 255. It lives in
// the GL context: created with the graphics, released with them.
// State: mui_ft_font.
#pragma once

struct _ComFreeTypeFont;

// The font file in the resource folder.
#define REVERSI_FONT_FILE "DejaVuSans.ttf"

// The game's font record.
extern _ComFreeTypeFont mui_ft_font;

// Creates the font into a zeroed record; with set_for_mui Mui draws its texts
// with it. The last four arguments are not used. 1 on success.
char ReversiFontCreate(const char* file, _ComFreeTypeFont* font, char set_for_mui, char, float, float, int);
// With unset_for_mui Mui's font is detached first; then the font is released.
void ReversiFontDestroy(_ComFreeTypeFont* font, char unset_for_mui, char);
