// The picture generator: paints every picture of the picture table and writes
// it into the resource folder given as the first argument, in the table's
// format. The next three arguments are the DejaVu Sans, Sans Bold and Serif
// Bold font files. Seeded and deterministic; exit status 1 on any failure.
#include "tools/pictures/pictures_painters.h"
#include "tools/pictures/pictures_table.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Paints the whole set into a map keyed by file name, then walks the picture table and writes out
// the entries it finds there. Name and size are the join: an entry whose key is absent from the
// map, or whose canvas differs in width or height, is reported and counted while the loop goes on,
// so one run lists every mismatch. A canvas painted under a name that the table lacks is dropped
// without a message. The table's format picks the writer, and a value outside the enum counts as a
// failed write.
bool Write(const std::string& path, const RasterCanvas& c, PictureFormat format) {
  switch (format) {
    case PictureFormat::kBmp24:
      return RasterWriteBmp(path, c);
    case PictureFormat::kTga24:
      return RasterWriteTga(path, c, false);
    case PictureFormat::kTga32:
      return RasterWriteTga(path, c, true);
    case PictureFormat::kJpeg:
      return RasterWriteJpeg(path, c, 92);
  }
  return false;
}

// Keys must match the table's names letter for letter. A new picture needs a line here and an
// entry in the table.
std::map<std::string, RasterCanvas> PaintAll(const PicturesFonts& fonts) {
  std::map<std::string, RasterCanvas> out;
  out["Board1.bmp"] = PaintBoardFelt();
  out["Board2.bmp"] = PaintBoardMarble();
  out["Frame1.bmp"] = PaintFrameMahogany();
  out["Frame2.bmp"] = PaintFrameGreenMarble();
  out["PieceWhite.bmp"] = PaintPieceIvory();
  out["PieceBlack.bmp"] = PaintPieceEbony();
  out["Blank.bmp"] = PaintBlank();
  out["Frame1.tga"] = PaintFrameGoldenWood();
  out["Streaks.jpg"] = PaintStreaks();
  out["Bricks.jpg"] = PaintBricks();
  const std::pair<const char*, RasterCanvas (*)()> designs[] = {
      {"Rose", PaintRose}, {"Mystic", PaintMystic}, {"Angel", PaintAngel}, {"Discobol", PaintDiscobol}};
  for (const auto& [name, paint] : designs) {
    RasterCanvas full = paint();
    // The half-size copy has to be taken first, because the move on the next line empties full. A
    // 512 x 512 design gives a 256 x 256 _lowres picture.
    out[std::string(name) + "_lowres.jpg"] = RasterResize(full, full.w / 2, full.h / 2);
    out[std::string(name) + ".jpg"] = std::move(full);
  }
  out["Cursor.bmp"] = PaintCursor();
  out["Logo.tga"] = PaintLogo(fonts);
  out["LogoBack.bmp"] = PaintLogoBack();
  out["Background.bmp"] = PaintBackground();
  out["Message.bmp"] = PaintMessage();
  RasterCanvas splash = PaintSplash(fonts);
  // A 512 splash gives hw = hh = 256, the size that the table demands of each quarter.
  int hw = splash.w / 2, hh = splash.h / 2;
  out["Splash1.jpg"] = RasterCrop(splash, 0, 0, hw, hh);  // top left, then top right,
  out["Splash2.jpg"] = RasterCrop(splash, hw, 0, hw, hh);  // bottom left, bottom right
  out["Splash3.jpg"] = RasterCrop(splash, 0, hh, hw, hh);
  out["Splash4.jpg"] = RasterCrop(splash, hw, hh, hw, hh);
  out["NormalEffect.bmp"] = PaintGlow();
  out["Title.jpg"] = PaintTitle(fonts);
  out["L_English.tga"] = PaintFlagEnglish();
  out["L_French.tga"] = PaintFlagFrench();
  out["L_German.tga"] = PaintFlagGerman();
  out["Tollbrook.bmp"] = PaintMakerLogo(fonts);
  out["User_NoPic.bmp"] = PaintNoPhoto();
  out["WinCorner.tga"] = PaintWindowCorner();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <resource folder> <sans.ttf> <sans-bold.ttf> <serif-bold.ttf>\n", argv[0]);
    return 1;
  }
  std::string dir = argv[1];
  PicturesFonts fonts;
  // The || stops at the first font that fails, so the message names all three paths rather than
  // the culprit.
  if (!RasterFontLoad(fonts.sans, argv[2]) || !RasterFontLoad(fonts.sans_bold, argv[3]) ||
      !RasterFontLoad(fonts.serif_bold, argv[4])) {
    std::fprintf(stderr, "gen_pictures: cannot read the fonts %s, %s, %s\n", argv[2], argv[3], argv[4]);
    return 1;
  }
  std::map<std::string, RasterCanvas> pictures = PaintAll(fonts);
  int failures = 0;
  for (const PictureEntry& e : kPictureTable) {
    auto it = pictures.find(e.name);
    if (it == pictures.end() || it->second.w != e.w || it->second.h != e.h) {
      std::fprintf(stderr, "gen_pictures: %s was not painted at %dx%d\n", e.name, e.w, e.h);
      failures++;
      continue;
    }
    if (!Write(dir + "/" + e.name, it->second, e.format)) {
      std::fprintf(stderr, "gen_pictures: cannot write %s/%s\n", dir.c_str(), e.name);
      failures++;
    }
  }
  return failures == 0 ? 0 : 1;
}
