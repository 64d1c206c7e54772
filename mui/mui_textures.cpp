// The button texture table; see the header. State: the table, the standard
// sizes, the settings.
#include "mui/mui_textures.h"

#include <cstdio>
#include <cstring>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_charts.h"
#include "mui/mui_graph.h"

// Holds the button textures and answers for them by name, by id or by standard part, then draws
// them whole or in pieces. MuiTexturesPre3dInit empties the table and MuiTexturesInit runs the
// game's load callback, whose MuiTexturesAddButton calls go through LoadSlot and the replaceable
// file loader into a state slot. The lookups share that table and choose the slot through SlotOf.
// mt_init_ok enforces the order: prepare, load, exit, after which loading may run again. The
// segmented drawing settings are shared too, but each entry takes its own on/off flag when it is
// added.
_MuiTextureEntry mui_texture[MUI_NUM_TEXTURES];
int32_t mui_tex_std_widths[MUI_NUM_STD_TEXTURES], mui_tex_std_heights[MUI_NUM_STD_TEXTURES];
int8_t mt_init_ok = -1;
uint8_t mui_textures_load_bmp_format = 1;
void (*mui_textures_load_func)(char) = nullptr;
MuiTextureLookupHook mui_textures_get_button_id_func = nullptr;
void (*mui_textures_post_load_buttons_cb)() = nullptr;
uint8_t mt_segmented_drawing_on = 0;
int32_t mt_segmented_drawing_corner_size = 5;
float mt_tc1 = 0.25f, mt_tc2 = 0.75f;
_ComGlDxTexture* mui_render_bg_tex = nullptr;

namespace {

char GlLoader(const char* file, char bmp, char want_alpha, int alpha_mode, _ComGlDxTexture* tex) {
  return bmp ? ComGlTextureLoadFromBmpFile(file, 0, want_alpha, alpha_mode, tex)
             : ComGlTextureLoadFromTgaFile(file, 0, want_alpha, alpha_mode, tex);
}

// Zero is MUI_TEX_NOT_LOADED, so this marks every slot as free and empties every name. It releases
// no texture, so whoever calls it with textures loaded has to release them first, as
// MuiTexturesReset does.
void ClearTable() {
  std::memset(mui_texture, 0, sizeof mui_texture);
  std::memset(mui_tex_std_widths, 0, sizeof mui_tex_std_widths);
  std::memset(mui_tex_std_heights, 0, sizeof mui_tex_std_heights);
}

// The slot a state reads: slot 0 for an entry that serves every state.
int SlotOf(const _MuiTextureEntry& e, int state) { return (state == 0 || e.all_states) ? 0 : state; }

// The draw paths test this besides the slot's flag, so a texture whose created mark is gone is
// skipped instead of drawn.
bool Usable(const _ComGlDxTexture* tex) { return tex && tex->created; }

// Loads one slot; the checks and messages of the file loading step.
void LoadSlot(_MuiTextureEntry* e, int slot, const char* file) {
  const char* f = "MuiTexturesLoadFromFile";
  size_t n = std::strlen(file);
  // Names of 1 to 254 characters are accepted.
  if (n == 0 || n >= 255) {
    DebugError(f, "Bad filename");
    return;
  }
  _ComGlDxTexture* tex = &e->tex[slot];
  // Tested before the loader runs, because loading over a created texture would lose track of the
  // one already there.
  if (tex->created) {
    DebugError(f, "Texture <%s> already loaded", file);
    return;
  }
  // Any other value of mui_using_alpha_texs leaves the texture opaque and without an alpha
  // channel.
  char want_alpha = 0;
  int alpha_mode = CM_ALPHA_OPAQUE;
  if (mui_using_alpha_texs == MUI_ALPHA_TEXTURES_MAX) {
    want_alpha = 1;
    alpha_mode = CM_ALPHA_MAX;
  } else if (mui_using_alpha_texs == MUI_ALPHA_TEXTURES_FILE) {
    want_alpha = 1;
    alpha_mode = CM_ALPHA_FROM_FILE;
  }
  char bmp = mui_textures_load_bmp_format ? 1 : 0;
  // A null loader counts as a failed load. The slot then stays MUI_TEX_NOT_LOADED, so lookups
  // report it as missing.
  if (!mui_textures_file_loader || !mui_textures_file_loader(file, bmp, want_alpha, alpha_mode, tex)) {
    DebugError(f, bmp ? "Could not load bmp texture <%s>" : "Could not load tga texture <%s>", file);
    return;
  }
  e->state_flag[slot] = MUI_TEX_LOADED;
  // Only a starting position; MuiTexturesDrawTexture places the texture again before each draw.
  ComGlTexturePositionRatioed(tex, 0, 0, 100, 100);
  e->loaded = 1;
}

}  // namespace

char (*mui_textures_file_loader)(const char* file, char bmp, char want_alpha, int alpha_mode,
                                 _ComGlDxTexture* tex) = GlLoader;

void MuiTexturesPre3dInit() {
  ClearTable();
  mt_init_ok = 0;
}

void MuiTexturesInit() {
  if (mt_init_ok < 0) {
    DebugError("MuiTexturesInit", "MuiTexturesPre3dInit() not called");
    return;
  }
  if (mt_init_ok == 1) {
    DebugError("MuiTexturesInit", "Already init'd");
    return;
  }
  // The game's buttons come first, then the textures of the progress, pie and graph controls, and
  // the post-load callback runs when all of those are done. Either callback may be null.
  if (mui_textures_load_func) mui_textures_load_func(0);
  MuiProgressLoadTextures();
  MuiPieLoadTextures();
  MuiGraphLoadTextures();
  if (mui_textures_post_load_buttons_cb) mui_textures_post_load_buttons_cb();
  // Set last, so MuiTexturesGetTextureName and MuiTexturesGetTextureFromNum still return null
  // inside the callbacks above, while the lookups by name already work there.
  mt_init_ok = 1;
}

void MuiTexturesExit() {
  if (mt_init_ok != 1) {
    DebugError("MuiTexturesExit", "Not init'd");
    return;
  }
  // Only slots flagged as loaded own a texture to release; the flags must still be intact here, so
  // the table is wiped afterwards.
  for (_MuiTextureEntry& e : mui_texture)
    for (int s = 0; s < 4; s++)
      if (e.state_flag[s] == MUI_TEX_LOADED) ComGlTextureRelease(&e.tex[s]);
  std::memset(mui_texture, 0, sizeof mui_texture);
  MuiProgressReleaseTextures();
  MuiPieReleaseTextures();
  MuiGraphReleaseTextures();
  // Back to prepared rather than -1, so MuiTexturesInit can follow directly without another
  // MuiTexturesPre3dInit.
  mt_init_ok = 0;
}

void MuiTexturesAddButton(int id, const char* name, const char* file, int state, char standard, int w, int h) {
  const char* f = "MuiTexturesAddButton";
  if (id < 0 || id >= MUI_NUM_TEXTURES) {
    DebugError(f, "Invalid id <%d>", id);
    return;
  }
  // The flag and the id range must agree: ids 0 to 25 only with standard set, 26 to 99 only
  // without it. This also keeps the writes to the standard size arrays at the end within their 26
  // elements.
  if (standard && id >= MUI_NUM_STD_TEXTURES) {
    DebugError(f, "Invalid standard id <%d>", id);
    return;
  }
  if (!standard && id < MUI_NUM_STD_TEXTURES) {
    DebugError(f, "Invalid normal id <%d>", id);
    return;
  }
  // Only the upper end is checked, because a negative state is the request for one texture serving
  // all states.
  if (state > 3) {
    DebugError(f, "Invalid state <%d>", state);
    return;
  }
  if (!name || !*name) {
    DebugError(f, "No name specified");
    return;
  }
  // At most 63 characters, leaving room for the terminator.
  if (std::strlen(name) >= MUI_TEXTURE_NAME_SIZE) {
    DebugError(f, "Name too long <%s>", name);
    return;
  }
  _MuiTextureEntry* e = &mui_texture[id];
  std::snprintf(e->name, sizeof e->name, "%s", name);
  int slot = state < 0 ? 0 : state;
  if (!file) {
    e->state_flag[slot] = MUI_TEX_NONE;
  } else {
    // A slot takes a file once. Both a loaded slot and one marked as having no texture refuse a
    // second one until the table is cleared.
    if (e->state_flag[slot] != MUI_TEX_NOT_LOADED) {
      DebugError(f, "Button <%d:%d> already set", id, slot);
      return;
    }
    LoadSlot(e, slot, file);
  }
  if (state < 0) e->all_states = 1;
  // The setting is copied at this moment, so a later MuiTexturesSetupSegmentedDrawing changes only
  // entries added after it; MuiTexturesSetButtonUsesSegmentedDrawingMethod changes an existing
  // one.
  e->segmented = mt_segmented_drawing_on;
  if (standard) {
    // w alone decides whether the defaults apply: w 32 and h 20 give 32 x 20, while w 0 and h 20
    // give 64 x 64.
    mui_tex_std_widths[id] = w > 0 ? w : 64;
    mui_tex_std_heights[id] = w > 0 ? h : 64;
  }
}

char MuiTexturesGetButtonTexturePointer(const char* name, int state, _ComGlDxTexture** tex, char* segmented) {
  if (!tex) return 0;
  if (mui_textures_get_button_id_func) {
    // Any result other than 2 is final and goes back as it is, with whatever the hook put in tex
    // and segmented.
    char r = mui_textures_get_button_id_func(name, static_cast<char>(state), tex, segmented);
    if (r != 2) return r;
  }
  return MuiTexturesGetTableTexturePointer(name, state, tex, segmented);
}

// Searches from id 0 up, so the first entry wins when two share a name. The outputs are cleared
// before the search, and an unknown name is logged.
char MuiTexturesGetTableTexturePointer(const char* name, int state, _ComGlDxTexture** tex, char* segmented) {
  if (!tex) return 0;
  *tex = nullptr;
  if (segmented) *segmented = 0;
  const _MuiTextureEntry* found = nullptr;
  if (name)
    for (const _MuiTextureEntry& e : mui_texture)
      if (std::strcmp(e.name, name) == 0) {
        found = &e;
        break;
      }
  if (!found) {
    DebugError("MuiTexturesGetButtonTexturePointer", "Unknown bitmap %s", name ? name : "");
    return 0;
  }
  if (state < 0 || state > 3) return 0;
  int slot = SlotOf(*found, state);
  if (segmented) *segmented = static_cast<char>(found->segmented);
  // Explicitly without texture is a success with *tex still null, so callers must test the pointer
  // as well as the result.
  if (found->state_flag[slot] == MUI_TEX_NONE) return 1;
  if (found->state_flag[slot] == MUI_TEX_NOT_LOADED) return 0;
  *tex = const_cast<_ComGlDxTexture*>(&found->tex[slot]);
  return 1;
}

// Works like the lookup by name but logs nothing. A slot marked as having no texture returns 1
// with *tex null and *segmented 0.
char MuiTextureGetStandardTexturePointer(int k, int state, _ComGlDxTexture** tex, char* segmented) {
  if (tex) *tex = nullptr;
  if (segmented) *segmented = 0;
  if (k < 0 || k >= MUI_NUM_STD_TEXTURES || state < 0 || state > 3) return 0;
  _MuiTextureEntry& e = mui_texture[k];
  int slot = SlotOf(e, state);
  if (e.state_flag[slot] == MUI_TEX_LOADED) {
    if (tex) *tex = &e.tex[slot];
    if (segmented) *segmented = static_cast<char>(e.segmented);
  }
  return e.state_flag[slot] != MUI_TEX_NOT_LOADED ? 1 : 0;
}

const char* MuiTexturesGetTextureName(int id, char* is_standard) {
  if (mt_init_ok != 1 || id < 0 || id >= MUI_NUM_TEXTURES) return nullptr;
  const _MuiTextureEntry& e = mui_texture[id];
  if (e.state_flag[0] != MUI_TEX_LOADED || !e.name[0]) return nullptr;
  if (is_standard) *is_standard = id < MUI_NUM_STD_TEXTURES ? 1 : 0;
  return e.name;
}

// Looks at slot 0 only, so an entry with nothing loaded for its normal state is not found even if
// its other states are.
int MuiTexturesGetTextureNumFromName(const char* name) {
  if (!name || !*name) return -1;
  for (int id = 0; id < MUI_NUM_TEXTURES; id++)
    if (mui_texture[id].state_flag[0] == MUI_TEX_LOADED && std::strcmp(mui_texture[id].name, name) == 0) return id;
  return -1;
}

_ComGlDxTexture* MuiTexturesGetTextureFromNum(int id, int state) {
  if (mt_init_ok != 1 || id < 0 || id >= MUI_NUM_TEXTURES || state < 0 || state > 3) return nullptr;
  _MuiTextureEntry& e = mui_texture[id];
  int slot = SlotOf(e, state);
  if (e.state_flag[slot] != MUI_TEX_LOADED || !Usable(&e.tex[slot])) return nullptr;
  return &e.tex[slot];
}

char MuiTexturesDrawButtonTexture(int id, int state, int x, int y, int w, int h) {
  _ComGlDxTexture* tex = MuiTexturesGetTextureFromNum(id, state);
  if (!tex) return 0;
  // Indexing with id is in range here, since a bad id would have given a null texture above.
  MuiTexturesDrawTexture(tex, x, y, w, h, static_cast<char>(mui_texture[id].segmented));
  return 1;
}

// Splits each axis on its own and combines the results. With corner size 5, x 10 and w 100 give
// columns starting at 10, 15 and 105 with lengths 5, 90 and 5; corners keep their size and only
// the middle stretches. At h 15 the rows are not split, which leaves three parts.
int MuiTexturesSegmentParts(int x, int y, int w, int h, char segmented, _MuiTexturePart parts[9]) {
  const float c = static_cast<float>(mt_segmented_drawing_corner_size);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The side must be longer than three corners, so the middle part is always longer than a corner.
  const bool wide = segmented && fw > 3 * c, tall = segmented && fh > 3 * c;
  // Along one axis: the start, length and texture range of up to three parts.
  struct Span {
    float start, length, t0, t1;
  };
  auto spans = [&](float start, float length, bool split, Span out[3]) {
    if (!split) {
      out[0] = {start, length, 0.0f, 1.0f};
      return 1;
    }
    out[0] = {start, c, 0.0f, mt_tc1};
    out[1] = {start + c, length - 2 * c, mt_tc1, mt_tc2};
    out[2] = {start + length - c, c, mt_tc2, 1.0f};
    return 3;
  };
  Span cols[3], rows[3];
  int nc = spans(fx, fw, wide, cols), nr = spans(fy, fh, tall, rows);
  int n = 0;
  for (int r = 0; r < nr; r++)
    for (int k = 0; k < nc; k++)
      parts[n++] = {cols[k].start, rows[r].start, cols[k].length, rows[r].length,
                    cols[k].t0,    rows[r].t0,    cols[k].t1,     rows[r].t1};
  return n;
}

void MuiTexturesDrawTexture(_ComGlDxTexture* tex, int x, int y, int w, int h, char segmented) {
  if (!Usable(tex)) return;
  _MuiTexturePart parts[9];
  int n = MuiTexturesSegmentParts(x, y, w, h, segmented, parts);
  // One part means the whole texture, also for a segmented entry too small to split.
  if (n == 1) {
    ComGlTexturePositionRatioed(tex, x, y, w, h);
    ComGlTextureDraw(tex);
    return;
  }
  for (int i = 0; i < n; i++) {
    const _MuiTexturePart& p = parts[i];
    ComGlTexturePositionFloatRatioed(tex, p.x, p.y, p.w, p.h);
    ComGlTextureDrawPart(tex, p.u0, p.v0, p.u1, p.v1);
  }
}

void MuiTexturesLoadUsingBmpFormat(char flag) { mui_textures_load_bmp_format = flag ? 1 : 0; }
void MuiTexturesSetLoadCB(void (*cb)(char)) { mui_textures_load_func = cb; }
void MuiTexturesSetOverwriteTextureCB(MuiTextureLookupHook hook) { mui_textures_get_button_id_func = hook; }
void MuiTexturesSetPostLoadButtonsCB(void (*cb)()) { mui_textures_post_load_buttons_cb = cb; }

// Switching off keeps the corner size and the edges for later. Values out of range are ignored and
// the old ones stay; tc 0.3 puts the inner edges at 0.3 and 0.7, and staying below 0.5 keeps the
// first edge left of the second.
void MuiTexturesSetupSegmentedDrawing(char on, int corner, float tc) {
  mt_segmented_drawing_on = on ? 1 : 0;
  if (!on) return;
  if (corner >= 1) mt_segmented_drawing_corner_size = corner;
  if (tc > 0.0f && tc < 0.5f) {
    mt_tc1 = tc;
    mt_tc2 = 1.0f - tc;
  }
}

void MuiTexturesSetButtonUsesSegmentedDrawingMethod(int id, char flag) {
  if (id < 0 || id >= MUI_NUM_TEXTURES) {
    DebugError("MuiTexturesSetButtonUsesSegmentedDrawingMethod", "Invalid id <%d>", id);
    return;
  }
  mui_texture[id].segmented = flag ? 1 : 0;
}

void MuiTexturesReset() {
  // Goes through every slot whatever its flag says, and before ClearTable, which would wipe the
  // handles.
  for (_MuiTextureEntry& e : mui_texture)
    for (_ComGlDxTexture& t : e.tex) ComGlTextureRelease(&t);
  ClearTable();
  // With -1, MuiTexturesInit refuses to run until MuiTexturesPre3dInit has been called again.
  mt_init_ok = -1;
  mui_textures_load_bmp_format = 1;
  mui_textures_load_func = nullptr;
  mui_textures_get_button_id_func = nullptr;
  mui_textures_post_load_buttons_cb = nullptr;
  mt_segmented_drawing_on = 0;
  mt_segmented_drawing_corner_size = 5;
  mt_tc1 = 0.25f;
  mt_tc2 = 0.75f;
  mui_render_bg_tex = nullptr;
  mui_textures_file_loader = GlLoader;
}
