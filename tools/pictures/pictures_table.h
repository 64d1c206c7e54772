// The pictures the picture generator writes into the resource folder: file
// name, size and file format. The generator paints from this table and the
// tests load every entry back with the game's readers. Every side is a power
// of two, so that the readers, which resample to power-of-two sides, keep the
// pictures as they are.
#pragma once

enum class PictureFormat {
  kBmp24,  // 24-bit BMP
  kTga24,  // 24-bit uncompressed TGA
  kTga32,  // 32-bit uncompressed TGA with alpha
  kJpeg,   // baseline RGB JPEG
};

struct PictureEntry {
  const char* name;
  int w, h;
  PictureFormat format;
};

inline constexpr PictureEntry kPictureTable[] = {
    // Textures that the board and piece models name.
    {"Board1.bmp", 512, 512, PictureFormat::kBmp24},
    {"Board2.bmp", 512, 512, PictureFormat::kBmp24},
    {"Frame1.bmp", 512, 512, PictureFormat::kBmp24},
    {"Frame2.bmp", 512, 512, PictureFormat::kBmp24},
    {"PieceWhite.bmp", 256, 256, PictureFormat::kBmp24},
    {"PieceBlack.bmp", 256, 256, PictureFormat::kBmp24},
    // The board designs' pictures. Playing surfaces are 512 (256 at low
    // resolution), the size the grid geometry of the smaller boards expects.
    {"Blank.bmp", 512, 512, PictureFormat::kBmp24},
    {"Frame1.tga", 512, 512, PictureFormat::kTga24},
    {"Rose.jpg", 512, 512, PictureFormat::kJpeg},
    {"Rose_lowres.jpg", 256, 256, PictureFormat::kJpeg},
    {"Mystic.jpg", 512, 512, PictureFormat::kJpeg},
    {"Mystic_lowres.jpg", 256, 256, PictureFormat::kJpeg},
    {"Angel.jpg", 512, 512, PictureFormat::kJpeg},
    {"Angel_lowres.jpg", 256, 256, PictureFormat::kJpeg},
    {"Discobol.jpg", 512, 512, PictureFormat::kJpeg},
    {"Discobol_lowres.jpg", 256, 256, PictureFormat::kJpeg},
    {"Streaks.jpg", 512, 512, PictureFormat::kJpeg},
    {"Bricks.jpg", 512, 512, PictureFormat::kJpeg},
    // The game's own models: cursor and logo.
    {"Cursor.bmp", 128, 128, PictureFormat::kBmp24},
    {"Logo.tga", 256, 256, PictureFormat::kTga32},
    {"LogoBack.bmp", 256, 256, PictureFormat::kBmp24},
    // The game scene.
    {"Background.bmp", 1024, 512, PictureFormat::kBmp24},
    {"Message.bmp", 256, 64, PictureFormat::kBmp24},
    // The intro: one picture in four quarters, and the particles' glow.
    {"Splash1.jpg", 256, 256, PictureFormat::kJpeg},
    {"Splash2.jpg", 256, 256, PictureFormat::kJpeg},
    {"Splash3.jpg", 256, 256, PictureFormat::kJpeg},
    {"Splash4.jpg", 256, 256, PictureFormat::kJpeg},
    {"NormalEffect.bmp", 64, 64, PictureFormat::kBmp24},
    // The start-up dialog.
    {"Title.jpg", 512, 128, PictureFormat::kJpeg},
    {"L_English.tga", 64, 64, PictureFormat::kTga32},
    {"L_French.tga", 64, 64, PictureFormat::kTga32},
    {"L_German.tga", 64, 64, PictureFormat::kTga32},
    // Players and the window.
    {"Tollbrook.bmp", 128, 64, PictureFormat::kBmp24},
    {"User_NoPic.bmp", 128, 128, PictureFormat::kBmp24},
    {"WinCorner.tga", 16, 16, PictureFormat::kTga32},
};
