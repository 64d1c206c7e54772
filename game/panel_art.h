// The panels' art: the four button textures that the menus stretch over frames
// of every size ("frame.tga", "back.tga", "back2.tga", "back3.tga"). The
// button generator paints each one's lines where this table says, and the
// tests read it to check that no title or button inside a frame runs into a
// line. Header only: no state.
#pragma once

// A line of a panel: the band from `in` to `in` + `width` pixels inside every
// edge of the texture.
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

inline constexpr _PanelArt kPanelArt[] = {
    // A gold band round dark glass, with a hairline inside it.
    {"bmp_frame", "frame.tga", 256, 64, 2, {{1.0f, 4.8f}, {7.8f, 1.2f}}},
    // Felt with a fine gold line.
    {"bmp_back", "back.tga", 256, 128, 1, {{5.76f, 2.5f}}},
    // A dark plaque for labels.
    {"bmp_back2", "back2.tga", 256, 64, 1, {{5.76f, 1.6f}}},
    // Walnut with a brass line.
    {"bmp_back3", "back3.tga", 256, 128, 1, {{6.4f, 2.5f}}},
};
