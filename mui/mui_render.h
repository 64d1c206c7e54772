// Drawing the boxes: once per frame while Mui is on, every shown box in id order
// in the 2D mode of the virtual 640x480 screen, by kind: its bitmap, its standard
// parts, a picture, its texts, or the kind's own look; the open list last. The
// popup's boxes are drawn again on top after the game's overlays.
//
// State: mui_drawing_open_list. Main thread, GL context current.
#pragma once

#include <cstdint>

struct _ComGlDxTexture;

// 1 while the open list is drawn over everything.
extern uint8_t mui_drawing_open_list;

void MuiRender();
void MuiRenderAlwaysOnTop();
// A shown box's standard look: bitmap, picture, texts.
void MuiRenderDrawButton(int id);
// Drawn first each frame over the whole virtual screen; null removes it.
void MuiRenderSetBackgroundTexture(_ComGlDxTexture* tex);
