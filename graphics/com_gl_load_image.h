// Image readers: BMP (8 bits with a palette, 24 bits; uncompressed, bottom-up)
// and TGA (uncompressed true colour, 24 or 32 bits) files into a
// _ComGlTextureImage, resampled by nearest neighbour to power-of-two sides, with
// an alpha by mode when wanted, and uploaded to GL with linear filtering. The
// JPEG reader is in graphics/com_jpeg.h. Also: the per-pixel alpha, images
// without a file, their release and the TGA header probe.
// Pictures come from outside (the user's folders, saved games, the network
// opponent): sizes are checked in 64-bit arithmetic, each side at most
// COM_GL_MAX_IMAGE_SIDE, and the file must hold what its header claims before
// anything is allocated. No state.
#pragma once

#include "graphics/com_gl_texture.h"

#include <cstddef>
#include <cstdint>

// Largest side of a picture read from a file, before and after rounding.
constexpr int COM_GL_MAX_IMAGE_SIDE = 8192;

// Read and upload (main thread, GL context current). 1 on success; on failure
// the image's uploaded flag is 0 and it holds no pixels.
char ComGlLoadImageLoadBmp(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);
char ComGlLoadImageLoadTga(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);

// The same reads without GL: pixels, bpp, width and height are set, uploaded
// stays 0 and gl_name 0. The caller frees with ComGlLoadImageReleaseTextureImage.
char ComGlLoadImageReadBmp(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);
char ComGlLoadImageReadTga(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);

// A picture file (BMP, TGA or JPEG, by its extension in any case) at its own
// size, for the system's dialogs: 32 bits (R, G, B, A), bottom row first, the
// alpha the file's where it has one, else opaque. No GL; freed with
// ComGlLoadImageReleaseTextureImage.
char ComGlLoadImageReadPicture(const char* file, _ComGlTextureImage* image);

// Largest side of a photo from outside the machine (the network opponent's, a
// saved game's) as it is read: a power of two.
constexpr int COM_GL_MAX_PHOTO_SIDE = 1024;

// A photo (BMP, TGA or JPEG by its extension in any case, ".dat" names as
// dat_type) at 24 bits, bottom row first, with neither side above max_side (a
// power of two): a JPEG is decoded at a reduced scale, then the picture is
// resampled to power-of-two sides held to max_side. No GL and no shared state,
// so it may run on any thread; upload with ComGlLoadImageUpload, free with
// ComGlLoadImageReleaseTextureImage.
char ComGlLoadImageReadPhoto(const char* file, int dat_type, int max_side, _ComGlTextureImage* image);

// The BMP reader's work record: the file's palette (4 bytes an entry: blue,
// green, red, reserved) and its pixel rows, R, G, B after conversion (8 bits:
// converted from the indexes, rows unpadded; 24 bits: blue and red swapped in
// place, rows keep their padding). The sizes fit an int as both sides are at
// most COM_GL_MAX_IMAGE_SIDE.
struct _LiBmpInfo {
  uint8_t* palette;
  uint8_t* pixels;
  uint8_t ok;            // 1 once the picture is read whole
  int width, height;
  int bpp;               // of the file: 8 or 24
  int row_bytes;         // one row of pixels without padding
  int padded_row_bytes;  // one row of pixels as stored in pixels
  int data_size;         // bytes in pixels
  int image_size;        // the header's image-size field, as it stands
  int colours_used;      // palette entries read (0 at 24 bits)
};

// Reads a BMP file into info (GL-free). info must be value-initialised before
// its first use; whatever it holds is released first. On success ok is 1 and
// the caller releases with ComGlLoadBmpCleanup; on failure nothing is held.
char ComGlLoadBmpLoadDataFromFile(const char* file, _LiBmpInfo* info);
// Frees both buffers and clears the pointers and the ok flag; a second call
// does nothing.
void ComGlLoadBmpCleanup(_LiBmpInfo* info);

// Alpha of one pixel for modes 0 to 6 (see com_gl_texture.h).
uint8_t ComGlMiscGetPixelAlphaFromBrightness(int mode, uint8_t r, uint8_t g, uint8_t b);
// 1 when the file opens and its header is an uncompressed 24- or 32-bit TGA's.
char ComGlLoadImageCanTgaFileBeLoaded(const char* file);
// An uploaded image of exactly w x h (no rounding), contents undefined.
char ComGlLoadImageCreateEmptyTextureImage(int w, int h, int bpp, _ComGlTextureImage* image);
// Deletes the GL texture, frees the pixels and zeroes the record.
void ComGlLoadImageReleaseTextureImage(_ComGlTextureImage* image);
// Uploads image->pixels into a new GL texture (linear filters); refuses sides
// beyond GL_MAX_TEXTURE_SIZE, and a picture the driver does not take (a GL
// error, such as out of memory), logging under function with the file name;
// a refused image is freed.
char ComGlLoadImageUpload(_ComGlTextureImage* image, const char* function, const char* file);

// A decoded picture as the readers hand it to the resampler.
struct _ComGlSourcePicture {
  const uint8_t* rows;  // first stored row
  int width, height;
  size_t stride;        // bytes from one stored row to the next
  int pixel_bytes;      // 3 or 4
  char bgr;             // blue first (BMP, TGA)
  char top_first;       // the first stored row is the top of the picture (JPEG)
  char has_alpha;       // the fourth byte is the file's alpha
};

// The side a picture's side becomes (ComMiscGetClosestPowerOf2).
int ComGlLoadImageTargetSide(int side);
// Fills image with the resampled picture at target_bpp (24 or 32): R, G, B(, A),
// bottom row first. At 32 bits the alpha is the file's in mode 2 (when it has
// one), else by mode from the colour. 0 when the memory is not there.
char ComGlLoadImageResample(const _ComGlSourcePicture* src, int target_bpp, int alpha_mode,
                            _ComGlTextureImage* image);
