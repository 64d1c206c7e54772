// What the TGA module's two files share (not for other modules).
#pragma once

#include "graphics/com_tga.h"

#include <cstdint>

// The low 8 bits of trunc(v); 0 for NaN or a value beyond any integer.
uint32_t ComTgaLowByte(double v);
// ComTgaLowByte(component x 255).
uint32_t ComTgaByte(float component);
// A pixel word from its four bytes (0..255 each).
uint32_t ComTgaWord(uint32_t r, uint32_t g, uint32_t b, uint32_t a);
// Both sides 1..COM_GL_MAX_IMAGE_SIDE.
bool ComTgaSidesOk(int w, int h);
// Pixels, 32 bits, sides within the limits and size_bytes = width x height x 4.
bool ComTgaDataOk(const _ComTgaData* d);
