// The painters of the picture generator, one per picture (the splash as one
// picture that main cuts into its four quarters). Each returns the picture at
// its size in the picture table (pictures_table.h).
#pragma once

#include "tools/pictures/pictures_common.h"

// Surfaces and textures of boards and pieces (pictures_boards.cpp).
RasterCanvas PaintBoardFelt();
RasterCanvas PaintBoardMarble();
RasterCanvas PaintFrameMahogany();
RasterCanvas PaintFrameGreenMarble();
RasterCanvas PaintPieceIvory();
RasterCanvas PaintPieceEbony();
RasterCanvas PaintBlank();
RasterCanvas PaintFrameGoldenWood();
RasterCanvas PaintStreaks();
RasterCanvas PaintBricks();

// The board designs' pictures (pictures_designs.cpp), 512 x 512.
RasterCanvas PaintRose();
RasterCanvas PaintMystic();
RasterCanvas PaintAngel();
RasterCanvas PaintDiscobol();

// The scene, the models' own textures and the intro (pictures_scene.cpp).
RasterCanvas PaintCursor();
RasterCanvas PaintLogo(const PicturesFonts& fonts);
RasterCanvas PaintLogoBack();
RasterCanvas PaintBackground();
RasterCanvas PaintMessage();
RasterCanvas PaintSplash(const PicturesFonts& fonts);  // 512 x 512, the four quarters
RasterCanvas PaintGlow();

// The start-up dialog, players and the window (pictures_dialog.cpp).
RasterCanvas PaintTitle(const PicturesFonts& fonts);
RasterCanvas PaintFlagEnglish();
RasterCanvas PaintFlagFrench();
RasterCanvas PaintFlagGerman();
RasterCanvas PaintMakerLogo(const PicturesFonts& fonts);
RasterCanvas PaintNoPhoto();
RasterCanvas PaintWindowCorner();
