// The game's own models (cursor, indicators, marker, logo, title), the board
// of the design, and the thinking bar's and status bar's triangle lists.
//
// State: ci_tl, sb_tl, the logo's metal and the texture name handed back to
// the model loader.
#include "game/game_models.h"

#include "core/com_debug.h"
#include "core/com_misc_utils.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "graphics/xfile/com_gl_xfile.h"

#include <cstdio>
#include <cstring>

// Loads the models of slots 0 to 7 from .x files, gives them their materials and builds two small
// black triangle lists. ReversiCreateGraphics drives the sequence: it sets the piece width before
// the loads that scale by it, and stops at the first load that fails, the logo excepted. Texture
// names for the cursor and the logo pass through MiscDataFilesMaterialOverwrite, which answers
// from a buffer in gm. The logo's metal is kept there too, so a logo that is freed and loaded
// again looks the same.
_ComGlDxTriangleList ci_tl, sb_tl;

namespace {

constexpr float kPi = 3.14159265358979f;

struct GameModelsState {
  // -1 means not drawn yet. It must be 0 to 4 before SetLogoMaterials runs, which uses it as an
  // index into kMetals.
  int logo_metal = -1;  // 0..4, drawn at the first logo load
  // One buffer serves every call of the texture callback, so a returned name holds only until the
  // next name is written.
  char texture_name[64] = "";
};
GameModelsState gm;

// The cursor fills one square at every board size.
float CursorScale(int n) {
  // Scale times board size stays close to 0.0385: size 6 gives 0.039, size 8 gives 0.0384 and size
  // 10 gives 0.038. The default serves size 8 and any size not listed.
  switch (n) {
    case 9: return 0.0043f;
    case 10: return 0.0038f;
    case 7: return 0.0055f;
    case 6: return 0.0065f;
    default: return 0.0048f;
  }
}

// The classic metal materials: ambient, diffuse, specular; and the power factor.
struct Metal {
  // The power is kept at a tenth of the value used: SetLogoMaterials multiplies it by 10, so 2.27
  // becomes 22.7.
  float ambient[3], diffuse[3], specular[3], power;
};
const Metal kMetals[5] = {
    {{0.24725f, 0.1995f, 0.0745f}, {0.75164f, 0.60648f, 0.22648f}, {0.628281f, 0.555802f, 0.366065f}, 2.27f},
    {{0.24725f, 0.2245f, 0.0645f}, {0.34615f, 0.3143f, 0.0903f}, {0.797357f, 0.723991f, 0.208006f}, 2.58f},
    {{0.329412f, 0.223529f, 0.027451f}, {0.780392f, 0.568627f, 0.113725f}, {0.992157f, 0.941176f, 0.807843f}, 3.2f},
    {{0.105882f, 0.058824f, 0.113725f}, {0.427451f, 0.470588f, 0.541176f}, {0.333333f, 0.333333f, 0.521569f}, 2.8f},
    {{0, 0, 0}, {0.01f, 0.01f, 0.01f}, {0.5f, 0.5f, 0.5f}, 1.67f},
};

_ComMaterial MaterialOf(const float* ambient, const float* diffuse, const float* specular, float power) {
  _ComMaterial m{};
  for (int i = 0; i < 3; i++) {
    m.ambient[i] = ambient[i];
    m.diffuse[i] = diffuse[i];
    m.specular[i] = specular[i];
  }
  // The tables hold three components each, so the alpha of all three colours is filled in here as
  // opaque.
  m.ambient[3] = m.diffuse[3] = m.specular[3] = 1;
  m.power = power;
  return m;
}

char LoadModel(const char* file, int model, float scale, const _XfileConvert2& convert, char want_alpha,
               char alpha_mode, ComGlXfileTextureNameCB names) {
  return ComGlXfileLoadFromFile(nullptr, file, model, scale, scale, scale, &convert, want_alpha, alpha_mode, names);
}

void SetLogoMaterials() {
  // The call for the whole model comes first; the two part calls below then give part 1 the grey
  // and part 0 the metal.
  ComGlXfileSetMaterial(MODEL_LOGO, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 7);
  const float grey_a[3] = {0.1922f, 0.1922f, 0.1922f}, grey_d[3] = {0.8975f, 0.8975f, 0.8975f},
              grey_s[3] = {0.9708f, 0.9708f, 0.9708f};
  _ComMaterial grey = MaterialOf(grey_a, grey_d, grey_s, 51.2f);
  ComGlXfileSetPartMaterialEx(MODEL_LOGO, 1, &grey, 1, 7);
  const Metal& metal = kMetals[gm.logo_metal];
  // Only the highlight is cut, to 40 percent: the first metal's 0.628281 becomes about 0.251.
  // Ambient and diffuse go in unchanged.
  const float specular[3] = {metal.specular[0] * 0.4f, metal.specular[1] * 0.4f, metal.specular[2] * 0.4f};
  _ComMaterial m = MaterialOf(metal.ambient, metal.diffuse, specular, 10 * metal.power);
  ComGlXfileSetPartMaterialEx(MODEL_LOGO, 0, &m, 1, 7);
}

// A list of count triangles of plain colour, all vertices black.
char CreateBlackList(_ComGlDxTriangleList* list, unsigned count) {
  // Releasing first lets ReversiCreateGraphics run again without leaking the old list. On the
  // first run the list is still in its start state.
  ComGlTriangleListRelease(list);
  if (!ComGlTriangleListCreate(list, COM_GL_TRIANGLE_LIST_COLOUR, nullptr, count)) return 0;
  for (unsigned i = 0; i < count; i++) ComGlTriangleListSetColour(list, i, 0, 0, 0, 1);
  return 1;
}

}  // namespace

char* MiscDataFilesMaterialOverwrite(int, int, const char*, const char* texture) {
  if (!texture) {
    DebugError("MiscDataFilesMaterialOverwrite", "No file name");
    return nullptr;
  }
  const char* name = nullptr;
  // The comparison is exact and case-sensitive. Both logo names pass unchanged, while Cursor.tga
  // is redirected to Cursor.bmp; any other name ends in null.
  if (!strcmp(texture, "Logo.tga") || !strcmp(texture, "LogoBack.bmp"))
    name = texture;
  else if (!strcmp(texture, "Cursor.tga"))
    name = "Cursor.bmp";
  if (!name) {
    DebugError("MiscDataFilesMaterialOverwrite", "Unknown material");
    return nullptr;
  }
  snprintf(gm.texture_name, sizeof gm.texture_name, "%s", name);
  return gm.texture_name;
}

void ReversiSetCursorBrightness() {
  switch (options.grid_cursor) {
    case 1: ComGlXfileSetColourWithAlpha(MODEL_CURSOR, 0.4f, 0.4f, 0.4f, 1); break;
    case 2: ComGlXfileSetColourWithAlpha(MODEL_CURSOR, 0.8f, 0.8f, 0.8f, 1); break;
    // Every setting other than 1 and 2 gives a red cursor; 1 is dark grey and 2, the profile's
    // default, light grey.
    default: ComGlXfileSetColourWithAlpha(MODEL_CURSOR, 1, 0, 0, 1); break;
  }
}

void MiscLoadLogoModel() {
  if (!options.show_logo) return;
  _XfileConvert2 flip_v{};
  flip_v.flip_v = 1;
  ComGlXfileTreatDatFilesAsTGAs(1);
  char ok = LoadModel("logo.x", MODEL_LOGO, 0.001f, flip_v, 1, CM_ALPHA_FROM_FILE, MiscDataFilesMaterialOverwrite);
  // The switch belongs to the loader and not to one load, so it is cleared before the result is
  // tested; otherwise a failed logo would leave it on for the models loaded next.
  ComGlXfileTreatDatFilesAsTGAs(0);
  if (!ok) return;
  // Drawn only after a successful load and only while still negative, so every later load in the
  // same run keeps the first choice.
  if (gm.logo_metal < 0) gm.logo_metal = ComMiscRand() % 5;
  SetLogoMaterials();
  AnimUpdateLogoBlend();
}

void MiscFreeLogoModel() {
  if (options.show_logo) ComGlXfileRelease(MODEL_LOGO);
}

char ReversiCreateGraphics() {
  MiscCalcBoardType();
  piece_width_orig = 0.37f;
  // At size 8 this equals piece_width_orig, 2.96 / 8 = 0.37; at size 10 it is 0.296.
  piece_width = 2.96f / BOARD_SIZE;
  const _XfileConvert2 none{};

  if (!LoadModel("cursor.x", MODEL_CURSOR, CursorScale(BOARD_SIZE), none, 0, 0, MiscDataFilesMaterialOverwrite))
    return 0;
  ReversiSetCursorBrightness();

  // These models shrink with the squares: 0.0037 at size 8, 0.00296 at size 10. The logo and title
  // keep fixed scales.
  float small = 0.01f * piece_width;
  for (int m : {MODEL_THINKING, MODEL_THINKING2, MODEL_MP_OPP_CURSOR}) {
    const char* file = m == MODEL_THINKING ? "thinking.x" : m == MODEL_THINKING2 ? "thinking2.x" : "cur_mp_opp.x";
    if (!LoadModel(file, m, small, none, 0, 0, nullptr)) return 0;
    ComGlXfileSetMaterial(m, 1, 1, 1, 1, 1, 1, 1, 8, 0, 0, 0, 0, 0);
  }
  if (!LoadModel("marker.x", MODEL_MARKER, small, none, 0, 0, nullptr)) return 0;
  ComGlXfileSetMaterial(MODEL_MARKER, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 8, 0, 0, 0, 0, 0);

  MiscLoadLogoModel();

  // Mirrored through the origin and turned half a turn about z: the net
  // effect is a mirror in z, with the winding reversed to match.
  _XfileConvert2 title{};
  title.neg_normal_x = title.neg_normal_y = title.neg_normal_z = 1;
  title.neg_vertex_x = title.neg_vertex_y = title.neg_vertex_z = 1;
  title.rot_z = kPi;
  title.reverse_winding = 1;
  if (!LoadModel("title.x", MODEL_TITLE, 0.0008f, title, 0, 0, nullptr)) return 0;
  ComGlXfileSetMaterial(MODEL_TITLE, 1, 1, 1, 0.2f, 0.2f, 0.2f, 0.2f, 1, 0, 0, 0, 0, 0);
  ComGlXfileSetPartColourAlphaLevel(MODEL_TITLE, 15, 0.5f);
  // The title file is read a second time because the conversion is given at load time, so each
  // orientation needs its own slot.
  if (!LoadModel("title.x", MODEL_TITLE_PLAIN, 0.0008f, none, 0, 0, nullptr)) return 0;
  ComGlXfileSetMaterial(MODEL_TITLE_PLAIN, 1, 1, 1, 1, 0, 0, 0, 8, 0, 0, 0, 0, 0);

  if (!BoardSetupCurrent()) return 0;
  if (!CreateBlackList(&ci_tl, 4)) return 0;
  if (!CreateBlackList(&sb_tl, 2)) return 0;
  return 1;
}

void ReversiDestoryGraphics() {
  ComGlTriangleListRelease(&ci_tl);
  ComGlTriangleListRelease(&sb_tl);
}
