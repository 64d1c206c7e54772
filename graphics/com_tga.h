// 32-bit TGA pixel data in memory (prefix ComTga, and ComGlTga for the texture
// operations): creation with a fill, uncompressed TGA files read and written,
// scaled, mirrored and blended copies between data buffers and from a
// texture's pixel copy, data copied back into a texture, pixel and rectangle
// setters, alpha inversion and halving. Each function returns 1 on success and
// 0 on failure with a logged message, leaving the destination as it was. Sides
// are at most COM_GL_MAX_IMAGE_SIDE, as for the image readers. Colour
// components are floats from 0 to 1; a byte is the low 8 bits of
// trunc(component x 255). Rectangles count y from the top row unless stated
// otherwise. No state. Main thread only (the texture uploads need the GL
// context).
#pragma once

#include "graphics/com_gl_texture.h"

#include <cstdint>

// One picture: width x height words, each with blue in its lowest byte, then
// green, red and alpha (bytes in memory: blue, green, red, alpha), rows from
// the bottom row of the picture up. A zeroed record has no data.
struct _ComTgaData {
  uint32_t* pixels;  // owned (malloc)
  int width, height;
  int bpp;             // 32
  uint32_t size_bytes;  // width x height x 4
};

// Allocates w x h pixels (bpp must be 32) into a record without pixels; with
// all four components 0 or more every pixel takes that colour, else the pixels
// are undefined.
char ComTgaCreateDataForFileWithColour(int w, int h, int bpp, float r, float g, float b, float a,
                                       _ComTgaData* data);
char ComTgaCreateDataForFile(int w, int h, int bpp, _ComTgaData* data);
// Frees the pixels and zeroes the record.
void ComTgaFreeData(_ComTgaData* data);

// Reads an uncompressed 32-bit TGA file (the 18-byte header, then the words as
// stored in memory, bottom row first) into data, which create says to make
// (data then has no pixels) or which already holds pixels of the file's size.
char ComTgaLoadDataFromFile(const char* file, _ComTgaData* data, char create);
// Write the file format above (descriptor 0) from data or from a 32-bit
// texture's image_w x image_h pixels; ComTgaSaveToFile takes exactly one of the
// two. The file is written under a temporary name and renamed into place.
char ComTgaSaveToFileFromData(const char* file, const _ComTgaData* data);
char ComTgaSaveToFileFromTexture(const char* file, const _ComGlDxTexture* tex);
char ComTgaSaveToFile(const char* file, const _ComGlDxTexture* tex, const _ComTgaData* data);

// Copies the source rectangle (fx, fy, fw, fh) of src into the destination
// rectangle (tx, ty, tw, th) of dst, scaled; a negative size means the whole
// side. flip_x, flip_y mirror inside the source rectangle. alpha_only takes only
// the source's alpha. Modes: 1 colour (destination alpha kept), 3 blended by the
// source alpha, 4 by the smallest colour channel, 5 by 255 minus it, 6 as 3
// with alpha 0 skipped and 255 copied whole, any other the whole source word.
char ComTgaFillDataFromData(int fx, int fy, int fw, int fh, const _ComTgaData* src, int tx, int ty, int tw, int th,
                            _ComTgaData* dst, char flip_x, char flip_y, int mode, char alpha_only);
// Copies a rectangle of an uploaded 32-bit texture's pixel copy into dst,
// scaled; flips (value 1) mirror across the whole texture. Modes: 0, 1 colour
// (destination alpha kept), 2 colour and alpha, any other blends by the source
// alpha shaped by factor (7: times the largest channel, 8: times 255 minus the
// smallest; a factor strictly between 0 and 1 scales, -1 inverts).
char ComGlTgaFillDataFromTexture(int fx, int fy, int fw, int fh, const _ComGlDxTexture* tex, int tx, int ty, int tw,
                                 int th, _ComTgaData* dst, char flip_x, char flip_y, int mode, float factor);
char ComTgaFillDataFromTexture(int fx, int fy, int fw, int fh, const _ComGlDxTexture* tex, int tx, int ty, int tw,
                               int th, _ComTgaData* dst, char flip_x, char flip_y, int mode, float factor);
// Copies data of the texture's image_w x image_h size into the texture's
// pixel copy and uploads the whole image again.
char ComGlTgaFillTextureWithTgaData(const _ComTgaData* data, _ComGlDxTexture* tex);
char ComTgaFillTextureWithTgaData(const _ComTgaData* data, _ComGlDxTexture* tex);
// The texture's image_w x image_h pixels as TGA words, bottom row first, into
// buffer, which must hold size >= image_w x image_h x 4 bytes.
char ComGlTgaUpdateTexCharBufferFromGlTexture(const _ComGlDxTexture* tex, void* buffer, unsigned long size);

// One pixel, y from the top row, alpha 0.
char ComTgaSetDataEntryToColour(_ComTgaData* data, int x, int y, float r, float g, float b);
// The same without any check, y counted from the bottom row: the caller
// guarantees the position.
void ComTgaSetDataEntryToColourNoChecks(_ComTgaData* data, int x, int y, float r, float g, float b);
// A rectangle (w, h 0 or more) inside the data; no test on the components' signs.
char ComTgaSetDataPartColour(_ComTgaData* data, int x, int y, int w, int h, float r, float g, float b, float a);
// Every alpha becomes 255 minus itself.
char ComTgaInvertAlpha(_ComTgaData* data);
// Each of the four bytes becomes the integer half of the two bytes' sum.
uint32_t ComTgaAverageTwoPixels(uint32_t p, uint32_t q);
// dst at half the width and height of src (created into a record without
// pixels when create is set, else exactly half src's size), each pixel the
// average of a 2 x 2 block.
char ComTgaCopyDataToHalfResData(const _ComTgaData* src, _ComTgaData* dst, char create);
