// ".x" drawing: parts drawn with their colour or material, blending and
// texture, the state handed from part to part; the setters of part colours,
// materials, visibility and textures after loading.
// State: glxf_use_advanced_materials, glxf_use_colours_with_textures,
// glxf_spec_highlights_over_textures.
#include <GL/gl.h>

#include <cstring>

#include "core/com_debug.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "graphics/xfile/com_gl_xfile_internal.h"

namespace {

// Chooses how a part's colour reaches OpenGL: 0 sends only the diffuse colour through glColor4fv,
// anything else sends the whole material. It also decides whether a part's blending is applied
// when drawing and whether the colour setters touch ambient.
char glxf_use_advanced_materials;
// While this is 0, a textured part is drawn in the default colour and its stored material,
// blending included, is ignored.
char glxf_use_colours_with_textures;
char glxf_spec_highlights_over_textures;

// The part, or null after logging the bad-part message under function.
_ComGlXfilePart* Part(int model, int part, const char* function) {
  // The pointer goes straight into the model table, so changes made through it show at the next
  // draw. The check must come before the indexing.
  if (XfileIsPart(model, part)) return &com_gl_xfile[model].parts[part];
  DebugError(function, "XFile %d Only has %d materials (num = %d)", model, ComGlXfileGetNumParts(model), part);
  return nullptr;
}

// Null binds name 0, which is how the rest of the code here unbinds.
void BindTexture(const _ComGlDxTexture* tex) { glBindTexture(GL_TEXTURE_2D, tex ? tex->image.gl_name : 0); }

char HasTexture(const _ComGlXfilePart* p) { return p->texture.created; }

// Blend flag from a blend mode: 2 on; 1 on when any of the alphas is neither 0 nor 1.
uint8_t BlendFlag(char mode, const float* alphas, int n) {
  // With mode 1, an alpha of 0.5 gives 1, while 0 and 1 both give 0, so a part whose alpha is
  // exactly 0 counts as not needing blending. Modes other than 1 and 2 turn blending off.
  if (mode == 2) return 1;
  if (mode != 1) return 0;
  for (int i = 0; i < n; i++)
    if (alphas[i] != 0 && alphas[i] != 1) return 1;
  return 0;
}

// Only logs: the setters that call it carry on and store their values, which take effect once
// advanced materials are switched on.
void AdvancedNotOn(const char* function, const char* message) {
  if (!glxf_use_advanced_materials) DebugError(function, "%s", message);
}

void Set4(float* v, float a, float b, float c, float d) {
  v[0] = a;
  v[1] = b;
  v[2] = c;
  v[3] = d;
}

}  // namespace

// Clears the flags without calling OpenGL, so the light model keeps its last setting until
// ComGlXfileDrawSpecularHighlightsOnTopOfTexture is called.
void XfileRenderResetSettings() {
  glxf_use_advanced_materials = 0;
  glxf_use_colours_with_textures = 0;
  glxf_spec_highlights_over_textures = 0;
}

void ComGlXfileUseAdvancedMaterials(char on) {
  // The check covers switching off too: once the materials module has its own switch off, a call
  // with 0 is refused as well and the flag keeps its value.
  if (!ComGlMaterialsAreAdvancedMaterialsOn()) {
    DebugError("ComGlXfileUseAdvancedMaterials", "Call ComGlMaterialsUseAdvancedMaterials(1) first");
    return;
  }
  glxf_use_advanced_materials = on;
}

void ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(char on) { glxf_use_colours_with_textures = on; }

void ComGlXfileDrawSpecularHighlightsOnTopOfTexture(char v) {
  // A negative value keeps the stored choice and just sends it to OpenGL again.
  if (v >= 0) glxf_spec_highlights_over_textures = v;
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL,
                glxf_spec_highlights_over_textures ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
}

void ComGlXfileRestoreDefaultColour() {
  if (glxf_use_advanced_materials)
    ComGlMaterialsSetDefaultAdvancedMaterial();
  else
    glColor4f(1, 1, 1, 1);
}

void ComXfileCleanupTexAndColour(char tex_bound, char colour_set) {
  if (tex_bound) BindTexture(nullptr);
  if (colour_set) ComGlXfileRestoreDefaultColour();
}

// tex_bound and colour_set tell what the previous part left set in OpenGL, and the two out values
// tell what this one leaves. Feeding the outs into the next call saves needless resets between
// parts. A caller drawing a single part passes 0, 0 and asks for both clean-ups.
char ComGlXfileRenderPart(int model, int part, char tex_bound, char colour_set, char unbind_after,
                          char restore_after, char* tex_bound_out, char* colour_set_out) {
  const char* fn = "ComGlXfileRenderPart";
  _ComGlXfilePart* p = Part(model, part, fn);
  // A hidden or bad part draws nothing but still does the clean-up asked for and reports the
  // state, so a chain that ends on a hidden part leaves nothing bound. Hidden counts as success
  // (1), a bad number as failure (0).
  if (!p || p->hidden) {
    if (tex_bound && unbind_after) BindTexture(nullptr), tex_bound = 0;
    if (colour_set && restore_after) ComGlXfileRestoreDefaultColour(), colour_set = 0;
    if (tex_bound_out) *tex_bound_out = tex_bound;
    if (colour_set_out) *colour_set_out = colour_set;
    return p ? 1 : 0;
  }
  char blended = 0;
  _ComGlBlendingState saved = {};
  // The texture should show in the default colour. If part 0 was plain red and part 1 is textured,
  // colour_set arrives as 1 and the red must be undone here, or it would carry over to part 1.
  if (HasTexture(p) && !glxf_use_colours_with_textures) {
    if (colour_set) ComGlXfileRestoreDefaultColour(), colour_set = 0;
  } else {
    const _ComMaterial* m = &p->material;
    if (glxf_use_advanced_materials) {
      // saved is filled only in this branch, and blended records that, so the put-back after
      // drawing never uses an empty state.
      if (m->blend_on) {
        saved = ComGlMiscKeepBlendingState();
        ComGlMiscEnableBlendingType(p->blend_type);
        blended = 1;
      }
      ComGlMaterialsSetAdvancedMaterialArray(m->ambient, m->diffuse, m->specular, m->power, m->emissive);
    } else {
      glColor4fv(m->diffuse);
    }
    // From here on someone has to restore the default: this call when restore_after is set,
    // otherwise the next textured part or the final clean-up.
    colour_set = 1;
  }
  if (HasTexture(p)) {
    BindTexture(&p->texture);
    // An untextured part has to unbind what its predecessor bound, or it would be drawn with that
    // texture.
    tex_bound = 1;
  } else if (tex_bound) {
    BindTexture(nullptr);
    tex_bound = 0;
  }
  // Each part has its own list, numbered consecutively from list_base. The parser emits only
  // normals, texture coordinates and vertices, so colour, texture and blending must be set before
  // this call.
  glCallList(com_gl_xfile[model].list_base + part);
  if (blended) ComGlMiscPutBackBlendingState(&saved);
  if (restore_after && colour_set) ComGlXfileRestoreDefaultColour(), colour_set = 0;
  if (unbind_after && tex_bound) BindTexture(nullptr), tex_bound = 0;
  if (tex_bound_out) *tex_bound_out = tex_bound;
  if (colour_set_out) *colour_set_out = colour_set;
  return 1;
}

void ComGlXfileRender(int model) {
  char tex_bound = 0, colour_set = 0;
  int n = ComGlXfileGetNumParts(model);
  // The flags go in by value and come back through the pointers, so the same two variables can
  // serve as both. Clean-up is held back until after the loop.
  for (int p = 0; p < n; p++) ComGlXfileRenderPart(model, p, tex_bound, colour_set, 0, 0, &tex_bound, &colour_set);
  ComXfileCleanupTexAndColour(tex_bound, colour_set);
}

void ComGlXfileRenderPartNoColour(int model, int part) {
  _ComGlXfilePart* p = Part(model, part, "ComGlXfileRenderPartNoColour");
  if (!p || p->hidden) return;
  // Binds for each part without tracking, and the last texture stays bound afterwards;
  // ComGlXfileClearTexture takes it off. The colour is whatever the caller has set.
  BindTexture(HasTexture(p) ? &p->texture : nullptr);
  glCallList(com_gl_xfile[model].list_base + part);
}

void ComGlXfileRenderNoColour(int model) {
  int n = ComGlXfileGetNumParts(model);
  for (int p = 0; p < n; p++) ComGlXfileRenderPartNoColour(model, p);
}

void ComGlXfileRenderPartNoColourNoTexture(int model, int part) {
  _ComGlXfilePart* p = Part(model, part, "ComGlXfileRenderPartNoColourNoTexture");
  if (!p || p->hidden) return;
  glCallList(com_gl_xfile[model].list_base + part);
}

void ComGlXfileRenderNoColourNoTexture(int model) {
  int n = ComGlXfileGetNumParts(model);
  for (int p = 0; p < n; p++) ComGlXfileRenderPartNoColourNoTexture(model, p);
}

void ComGlXfileRenderSpecularHighlightPart(int model, int part) {
  if (!glxf_use_advanced_materials) return;
  _ComGlXfilePart* p = Part(model, part, "ComGlXfileRenderSpecularHighlightPart");
  if (!p || p->hidden) return;
  // Sets just the specular colour and shininess. Ambient, diffuse and emission stay as the caller
  // left them, which is why the whole-model version blacks them out first.
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, p->material.specular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, p->material.power);
  glCallList(com_gl_xfile[model].list_base + part);
}

void ComGlXfileRenderSpecularHighlight(int model) {
  int n = ComGlXfileGetNumParts(model);
  if (n == 0) return;
  const float none[4] = {0, 0, 0, 0};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, none);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
  _ComGlBlendingState saved = ComGlMiscKeepBlendingState();
  // One plus one adds the highlight to the picture already there: 0.5 with a highlight of 0.3
  // becomes 0.8. It is therefore meant to run after the model itself has been drawn.
  ComGlMiscEnableSpecificBlending(CM_BLEND_ONE, CM_BLEND_ONE);
  for (int p = 0; p < n; p++) ComGlXfileRenderSpecularHighlightPart(model, p);
  ComGlMiscPutBackBlendingState(&saved);
  ComGlXfileRestoreDefaultColour();
}

void ComGlXfileSetTexture(int model, int part) {
  _ComGlXfilePart* p = Part(model, part, "ComGlXfileSetTexture");
  if (p) BindTexture(&p->texture);
}

void ComGlXfileClearTexture() { BindTexture(nullptr); }

void ComGlXfileShowPart(int model, int part, char show) {
  _ComGlXfilePart* p = Part(model, part, "ComGlXfileShowPart");
  // show must be 0 or 1, since it is inverted by subtraction: 1 gives hidden 0, and 0 gives hidden
  // 1.
  if (p) p->hidden = 1 - show;
}

// Colours and materials.

static void PartColour(int model, int part, const float* rgb, const float* alpha, const char* function) {
  // A null rgb or alpha leaves that half of the colour as it was, which lets one function serve
  // the colour, colour with alpha and alpha-only setters.
  _ComGlXfilePart* p = Part(model, part, function);
  if (!p) return;
  _ComMaterial* m = &p->material;
  for (int k = 0; k < 3 && rgb; k++) {
    m->diffuse[k] = rgb[k];
    // Ambient follows diffuse only while advanced materials are on. A colour set while they are
    // off leaves the old ambient in place for later.
    if (glxf_use_advanced_materials) m->ambient[k] = rgb[k];
  }
  // blend_on is not recomputed here: an alpha of 0.5 set this way blends only if a material setter
  // has already turned the part's blending on.
  if (alpha) {
    m->diffuse[3] = *alpha;
    if (glxf_use_advanced_materials) m->ambient[3] = *alpha;
  }
}

void ComGlXfileSetPartColour(int model, int part, float r, float g, float b) {
  const float rgb[3] = {r, g, b};
  PartColour(model, part, rgb, nullptr, "ComGlXfileSetPartColour");
}

void ComGlXfileSetColour(int model, float r, float g, float b) {
  for (int p = 0; p < ComGlXfileGetNumParts(model); p++) ComGlXfileSetPartColour(model, p, r, g, b);
}

void ComGlXfileSetPartColourWithAlpha(int model, int part, float r, float g, float b, float a) {
  const float rgb[3] = {r, g, b};
  PartColour(model, part, rgb, &a, "ComGlXfileSetPartColourWithAlpha");
}

void ComGlXfileSetColourWithAlpha(int model, float r, float g, float b, float a) {
  for (int p = 0; p < ComGlXfileGetNumParts(model); p++) ComGlXfileSetPartColourWithAlpha(model, p, r, g, b, a);
}

void ComGlXfileSetPartColourAlphaLevel(int model, int part, float a) {
  PartColour(model, part, nullptr, &a, "ComGlXfileSetPartColourAlphaLevel");
}

void ComGlXfileSetAlphaLevel(int model, float a) {
  for (int p = 0; p < ComGlXfileGetNumParts(model); p++) ComGlXfileSetPartColourAlphaLevel(model, p, a);
}

void ComGlXfileSetPartSpecularColour(int model, int part, float r, float g, float b, float power) {
  const char* fn = "ComGlXfileSetPartSpecularColour";
  _ComGlXfilePart* p = Part(model, part, fn);
  if (!p) return;
  AdvancedNotOn(fn, "Advanced Materials not on");
  Set4(p->material.specular, r, g, b, 1);
  p->material.power = power;
}

void ComGlXfileSetSpecularColour(int model, float r, float g, float b, float power) {
  for (int p = 0; p < ComGlXfileGetNumParts(model); p++) ComGlXfileSetPartSpecularColour(model, p, r, g, b, power);
}

void ComGlXfileSetPartMaterial(int model, int part, float r, float g, float b, float a, float sr, float sg, float sb,
                               float power, float er, float eg, float eb, char blend_mode, int blend_type) {
  const char* fn = "ComGlXfileSetPartMaterial";
  _ComGlXfilePart* p = Part(model, part, fn);
  if (!p) return;
  AdvancedNotOn(fn, "Advanced Materials not turned on");
  _ComMaterial* m = &p->material;
  Set4(m->ambient, r, g, b, a);
  Set4(m->diffuse, r, g, b, a);
  Set4(m->specular, sr, sg, sb, 1);
  m->power = power;
  Set4(m->emissive, er, eg, eb, 1);
  // One alpha is enough, because ambient and diffuse share a and the other two were just set to 1.
  m->blend_on = BlendFlag(blend_mode, &a, 1);
  p->blend_type = blend_type;
}

void ComGlXfileSetMaterial(int model, float r, float g, float b, float a, float sr, float sg, float sb, float power,
                           float er, float eg, float eb, char blend_mode, int blend_type) {
  for (int p = 0; p < ComGlXfileGetNumParts(model); p++)
    ComGlXfileSetPartMaterial(model, p, r, g, b, a, sr, sg, sb, power, er, eg, eb, blend_mode, blend_type);
}

void ComGlXfileSetPartMaterialEx(int model, int part, const _ComMaterial* m, char blend_mode, int blend_type) {
  const char* fn = "ComGlXfileSetPartMaterialEx";
  _ComGlXfilePart* p = Part(model, part, fn);
  if (!p || !m) return;
  AdvancedNotOn(fn, "Advanced Materials not turned on");
  // The whole material is copied first and blend_on replaced afterwards, so the caller's own
  // blend_on has no effect; blend_mode decides.
  p->material = *m;
  // All four alphas count here: with mode 1, a specular alpha of 0.5 turns blending on even if the
  // diffuse alpha is 1.
  const float alphas[4] = {m->ambient[3], m->diffuse[3], m->specular[3], m->emissive[3]};
  p->material.blend_on = BlendFlag(blend_mode, alphas, 4);
  p->blend_type = blend_type;
}

void ComGlXfileSetMaterialEx(int model, const _ComMaterial* m, char blend_mode, int blend_type) {
  for (int p = 0; p < ComGlXfileGetNumParts(model); p++) ComGlXfileSetPartMaterialEx(model, p, m, blend_mode, blend_type);
}

// Reading is stricter than setting: with advanced materials off the getters fail, whereas the
// setters log and store anyway.
static _ComGlXfilePart* MaterialPart(int model, int part, const void* out, const char* function) {
  if (!glxf_use_advanced_materials) {
    DebugError(function, "Advanced Materials not turned on");
    return nullptr;
  }
  if (!out) {
    DebugError(function, "Invalid paramters");
    return nullptr;
  }
  if (!XfileIsPart(model, part)) {
    DebugError(function, "No part <%d> in model <%d>", part, model);
    return nullptr;
  }
  return &com_gl_xfile[model].parts[part];
}

char ComGlXfileGetPartMaterial(int model, int part, _ComMaterial* out) {
  _ComGlXfilePart* p = MaterialPart(model, part, out, "ComGlXfileGetPartMaterial");
  if (!p) return 0;
  *out = p->material;
  return 1;
}

// Hands out the part's live material, not a copy. Writing through it changes the next draw, and
// blend_on must then be kept in step by hand.
char ComGlXfileGetPartMaterialP(int model, int part, _ComMaterial** out) {
  _ComGlXfilePart* p = MaterialPart(model, part, out, "ComGlXfileGetPartMaterialP");
  if (!p) return 0;
  *out = &p->material;
  return 1;
}

char ComXfileGetPartTextureP(int model, int part, _ComGlDxTexture** out) {
  if (!XfileIsPart(model, part)) {
    DebugError("ComXfileGetPartTextureP", "Bad part num %d (num = %d)", part, ComGlXfileGetNumParts(model));
    return 0;
  }
  _ComGlXfilePart* p = &com_gl_xfile[model].parts[part];
  // An untextured part gives 0 silently and a bad number gives 0 with a log; in both cases out is
  // left untouched. A null out turns the call into a plain test for a texture.
  if (!HasTexture(p)) return 0;
  if (out) *out = &p->texture;
  return 1;
}

// Textures after loading.

char ComGlXfileSetPartTextureFromFile(int model, int part, const char* file, char only_if_textured) {
  const char* fn = "ComGlXfileSetPartTextureFromFile";
  // Comes before Part so that a skipped part, even one that does not exist, returns 1 without
  // logging.
  if (only_if_textured && (!XfileIsPart(model, part) || !HasTexture(&com_gl_xfile[model].parts[part]))) return 1;
  _ComGlXfilePart* p = Part(model, part, fn);
  if (!p) return 0;
  // The old texture goes before the name is looked at, so a null or empty name is the way to take
  // a texture off. A failed load does not bring the old one back.
  ComGlTextureRelease(&p->texture);
  if (!file || !file[0]) return 1;
  // ".dat" names are not supported here (type 0).
  if (!ComGlXfileGetListSink()->load_texture(file, 0, 0, 0, &p->texture)) {
    DebugError(fn, "Could not load texture <%s> for part %d of model %d", file, part, model);
    return 0;
  }
  return 1;
}

char ComGlXfileSetAllTexturesFromFile(int model, const char* file, char only_if_textured) {
  // Results of the single parts are dropped: one failed load is logged, the rest are still tried,
  // and the return value is 1 regardless.
  for (int p = 0; p < ComGlXfileGetNumParts(model); p++)
    ComGlXfileSetPartTextureFromFile(model, p, file, only_if_textured);
  return 1;
}
