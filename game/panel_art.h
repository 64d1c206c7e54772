// The panels' art: the four button textures that the menus draw over frames of
// every size ("frame.tga", "back.tga", "back2.tga", "back3.tga"). Each is drawn
// in nine parts (the toolkit's segmented drawing): its corners at a fixed size,
// its edges and middle stretched between them, so that its line runs along the
// frame's edge at every size. The button generator paints each line where this
// table says, the game registers the textures with these corners, and the tests
// check that no title or button inside a frame runs into a line. Header only.
#pragma once

// The corners: kPanelCornerShare of the texture on each side, drawn
// kPanelCorner virtual units wide and high.
inline constexpr int kPanelCorner = 5;
inline constexpr float kPanelCornerShare = 0.125f;

// A line of a panel: the band from `in` to `in` + `width` pixels inside every
// edge of the texture (in its corners, so that it keeps its place).
struct _PanelLine {
  float in, width;
};

struct _PanelArt {
  const char* name;  // the button texture the layouts name
  const char* file;
  int w, h;          // pixels
  int num_lines;
  _PanelLine lines[2];
};

// Sides of 128 pixels give corners of 16, about the size they are drawn at.
// Every line ends within a unit of the frame's edge, where the layouts leave
// room between a frame and what it holds.
inline constexpr _PanelArt kPanelArt[] = {
    // A gold band round dark glass.
    {"bmp_frame", "frame.tga", 128, 128, 1, {{0.5f, 2.5f}}},
    // Felt inside a fine gold line.
    {"bmp_back", "back.tga", 128, 128, 1, {{0.5f, 2.5f}}},
    // A dark plaque for labels, lined in gold.
    {"bmp_back2", "back2.tga", 128, 128, 1, {{0.5f, 2.0f}}},
    // Walnut inside a brass line.
    {"bmp_back3", "back3.tga", 128, 128, 1, {{0.5f, 2.5f}}},
};
