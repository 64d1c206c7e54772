// JPEG pictures through libjpeg: the file information, decoding into a buffer,
// writing RGB rows as a JPEG file, saving a texture, and the JPEG reader of the
// textures (3-component pictures only, resampled to power-of-two sides). Every
// fatal error of the library makes the call fail with a logged message; the
// program goes on. No state.
#pragma once

#include "graphics/com_gl_texture.h"
#include "graphics/com_tga.h"

#include <cstddef>
#include <cstdint>

// 1 when the name is at least 5 characters and ends in ".jpeg" or ".jpg", any case.
char ComJpegDoesFileHaveJpegExtension(const char* name);
// Width, height and component count from the header; each pointer may be null.
char ComJpegGetFileInfo(const char* file, int* w, int* h, int* components);
// Decodes the whole picture, rows from the top, width x height x components
// bytes; refused when that is more than buffer_size.
char ComJpegReadFileToBuffer(const char* file, int* w, int* h, uint8_t* buffer, size_t buffer_size);
// Decodes the picture at 1/1, 1/2, 1/4 or 1/8 of its size, the largest scale
// at which neither side passes max_side (1/8 when none does): R, G, B rows from
// the top, *w x *h of them, in a malloc'd buffer (*rows) that the caller frees.
// Pictures without 3 components are refused.
char ComJpegReadFileReduced(const char* file, int max_side, int* w, int* h, uint8_t** rows);
// Writes w x h R, G, B bytes (rows from the top) as a JPEG file; dpi > 0 sets
// the density.
char ComJpegWriteFileFromBuffer(const char* file, int quality, int dpi, int w, int h, const uint8_t* rgb);
// Writes a created 24-bit texture's picture.
char ComJpegSaveToFileFromTexture(const char* file, const _ComGlDxTexture* tex, int quality, int dpi);
// Writes 32-bit TGA data's colours (the alpha is dropped).
char ComJpegSaveToFileFromTgaData(const char* file, const _ComTgaData* data, int quality, int dpi);

// The JPEG reader: read (no GL) and read-and-upload. Modes as the other readers;
// mode 7 becomes 0 and mode 2 is refused. An image that already holds pixels is
// released first.
char ComGlJpegReadFromFile(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);
char ComGlJpegCreateTextureFromFile(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);
