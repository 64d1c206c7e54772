// ".x" loading: the model table, loading a file into a slot (two passes over
// its lines: count the meshes, then feed the line machine one part at a time,
// one display list per part), the texture step, and releasing slots.
// State: the model table, the two texture naming flags and the list sink.
#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "core/com_debug.h"
#include "core/com_file.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "graphics/xfile/com_gl_xfile_internal.h"

_ComGlXfileModel com_gl_xfile[COM_GL_XFILE_MAX_MODELS];

namespace {

char glxf_treat_dat_files_as_tgas;
char glxf_treat_bmp_files_as_tgas;

const char* const LOAD = "ComGlXfileLoadFromFile";
const char* const PARSE = "ComGlXfileParseFile";
// Lines are read with room for 511 characters.
constexpr unsigned LINE_MAX_BYTES = 512;

uint32_t GlGenLists(int count) { return glGenLists(count); }
void GlDeleteLists(uint32_t base, int count) { glDeleteLists(base, count); }
void GlNewList(uint32_t list) { glNewList(list, GL_COMPILE); }
void GlEndList() { glEndList(); }
void GlBeginTriangles() { glBegin(GL_TRIANGLES); }
void GlEnd() { glEnd(); }
void GlNormal(float x, float y, float z) { glNormal3f(x, y, z); }
void GlTexCoord(float u, float v) { glTexCoord2f(u, v); }
void GlVertex(float x, float y, float z) { glVertex3f(x, y, z); }
char GlLoadTexture(const char* file, char want_alpha, char alpha_mode, int dat_type, _ComGlDxTexture* tex) {
  return ComGlTextureLoadFromFileUsingExt(file, 0, want_alpha, alpha_mode, dat_type, tex);
}
char GlCheckError(const char* function, const char* where) { return ComGlMiscCheckGlError(function, where); }

const _ComGlXfileListSink gl_sink = {GlGenLists, GlDeleteLists, GlNewList,  GlEndList,     GlBeginTriangles, GlEnd,
                                     GlNormal,   GlTexCoord,    GlVertex,   GlLoadTexture, GlCheckError};
const _ComGlXfileListSink* glxf_sink = &gl_sink;

// The texture step: loads the texture of every part that names an entry of the
// file's textured-material list. 0 ends the load with a failure.
char LoadPartTextures(int model, const char* dir, char want_alpha, char alpha_mode,
                      ComGlXfileTextureNameCB texture_name) {
  _ComGlXfileModel* m = &com_gl_xfile[model];
  const _XfileMaterialList* list = &xfp_material_list;
  for (int p = 0; p < m->num_parts; p++) {
    _ComGlXfilePart* part = &m->parts[p];
    if (part->tex_material < 0 || part->tex_material >= list->count) continue;
    const char* file = list->files[part->tex_material];
    char name[COM_GL_XFILE_NAME_LEN];
    char* given = texture_name ? texture_name(model, p, dir, file) : nullptr;
    if (given) {
      if (strlen(given) >= sizeof(name)) {
        DebugError(PARSE, "Material name to long <%s>", given);
        return 0;
      }
      if (!given[0]) {
        ComGlTextureRelease(&part->texture);
        part->tex_material = -1;
        continue;
      }
      strcpy(name, given);
    } else {
      int n = dir ? snprintf(name, sizeof(name), "%s/%s", dir, file) : snprintf(name, sizeof(name), "%s", file);
      if (n < 0 || (size_t)n >= sizeof(name)) {
        DebugError(PARSE, "Material name to long <%s/%s>", dir ? dir : "", file);
        return 0;
      }
    }
    int dat_type = glxf_treat_dat_files_as_tgas ? CM_TEXTURE_FILE_TGA : CM_TEXTURE_FILE_BMP;
    size_t len = strlen(name);
    if (glxf_treat_bmp_files_as_tgas && len > 3 && ComGlTextureGetFileExt(name, dat_type) == CM_TEXTURE_FILE_BMP)
      memcpy(name + len - 3, "tga", 3);
    if (!glxf_sink->load_texture(name, want_alpha, alpha_mode, dat_type, &part->texture)) {
      DebugError(PARSE, "Could not load texture <%s> for part %d of model %d", name, p, model);
      return 0;
    }
  }
  return 1;
}

}  // namespace

void ComGlXfileSetListSink(const _ComGlXfileListSink* sink) { glxf_sink = sink ? sink : &gl_sink; }
const _ComGlXfileListSink* ComGlXfileGetListSink() { return glxf_sink; }

char XfileIsModel(int model) { return model >= 0 && model < COM_GL_XFILE_MAX_MODELS; }

char XfileIsPart(int model, int part) {
  return XfileIsModel(model) && part >= 0 && part < com_gl_xfile[model].num_parts;
}

void ComGlXfileInit() { memset(com_gl_xfile, 0, sizeof(com_gl_xfile)); }

void ComGlXfileExit() {
  for (int i = 0; i < COM_GL_XFILE_MAX_MODELS; i++) ComGlXfileRelease(i);
}

void ComGlXfileRelease(int model) {
  if (!XfileIsModel(model)) return;
  _ComGlXfileModel* m = &com_gl_xfile[model];
  if (m->num_parts > 0 && m->list_base) glxf_sink->delete_lists(m->list_base, m->num_parts);
  for (int p = 0; p < COM_GL_XFILE_MAX_PARTS; p++) ComGlTextureRelease(&m->parts[p].texture);
  memset(m, 0, sizeof(*m));
}

char ComGlXfileExists(int model) { return XfileIsModel(model) && com_gl_xfile[model].num_parts > 0; }

int ComGlXfileGetNumParts(int model) { return XfileIsModel(model) ? com_gl_xfile[model].num_parts : 0; }

void ComGlXfileTreatDatFilesAsTGAs(char on) { glxf_treat_dat_files_as_tgas = on; }
void ComGlXfileTreatBmpFilesAsTGAs(char on) { glxf_treat_bmp_files_as_tgas = on; }

char ComGlXfileLoadFromFile(const char* dir, const char* file, int model, float sx, float sy, float sz,
                            const _XfileConvert2* convert, char want_alpha, char alpha_mode,
                            ComGlXfileTextureNameCB texture_name) {
  if (!file) {
    DebugError(LOAD, "No file name");
    return 0;
  }
  // The whole path with its separator and end must fit the name buffer.
  char path[COM_GL_XFILE_NAME_LEN];
  int n = dir ? snprintf(path, sizeof(path), "%s/%s", dir, file) : snprintf(path, sizeof(path), "%s", file);
  if (n < 0 || (size_t)n >= sizeof(path)) {
    DebugError(LOAD, "Invalid file name <%s><%s>", dir ? dir : "", file);
    return 0;
  }
  if (!XfileIsModel(model)) {
    DebugError(LOAD, "Object num too big (%d)", model);
    return 0;
  }
  glxf_sink->check_error(LOAD, "Existing Error Before Function Call");
  ComGlXfileRelease(model);
  void* f = ComFileOpenForReading(path);
  if (!f) {
    DebugError(LOAD, "Could not open file <%s>", path);
    return 0;
  }
  char ok = ComGlXfileParseFile(model, f, dir, sx, sy, sz, convert, want_alpha, alpha_mode, texture_name);
  ComFileClose(f);
  return ok;
}

char ComGlXfileParseFile(int model, void* file, const char* dir, float sx, float sy, float sz,
                         const _XfileConvert2* convert, char want_alpha, char alpha_mode,
                         ComGlXfileTextureNameCB texture_name) {
  if (!XfileIsModel(model) || !file) return 0;
  glxf_sink->check_error(PARSE, "Existing Error Before Function Call");
  const float scale[3] = {sx, sy, sz};
  XfileParseBegin(model, scale, convert);
  _ComGlXfileModel* m = &com_gl_xfile[model];
  for (int p = 0; p < COM_GL_XFILE_MAX_PARTS; p++) {
    m->parts[p].tex_material = -1;
    ComGlTextureRelease(&m->parts[p].texture);
  }
  m->num_parts = 0;

  char raw[LINE_MAX_BYTES];
  char line[LINE_MAX_BYTES];
  // Each line read takes at least one byte, so a file has no more lines than
  // bytes: a stream that reads past its size (a device) stops there.
  const unsigned long max_lines = ComFileGetSize(file) + 1;
  unsigned long lines = 0;
  int count = 0;
  while (lines < max_lines && ComFileReadLine(file, raw, sizeof(raw))) {
    lines++;
    ComGlXfileFormatLine(raw, line);
    if (strncmp(line, "Mesh ", 5) == 0) count++;
  }
  if (lines == max_lines) {
    DebugError(PARSE, "Model %d reads on past its size", model);
    return 0;
  }
  ComFileRewind(file);
  if (count == 0) {
    DebugError(PARSE, "Could not find any meshes in model %d", model);
    return 0;
  }
  if (count >= COM_GL_XFILE_MAX_PARTS) {
    DebugError(PARSE, "Too many parts in model %d", model);
    return 0;
  }
  uint32_t base = glxf_sink->gen_lists(count);
  if (!base) {
    DebugError(PARSE, "Could not create %d display lists for model %d", count, model);
    return 0;
  }
  m->list_base = base;
  m->num_parts = count;
  glxf_sink->new_list(base);
  glxf_sink->check_error(PARSE, "glNewList()");

  int p = 0;
  char list_open = 1;
  char line_error = 0;
  char stopped = 0;
  ComGlXfileParseReset(1);
  XfileParseSetPart(&m->parts[0], 0);
  lines = 0;
  while (lines++ < max_lines && ComFileReadLine(file, raw, sizeof(raw))) {
    char r = ComGlXfileParseLine(raw);
    if (r == 0) {
      line_error = 1;
      break;
    }
    if (r != 2) continue;
    glxf_sink->end_list();
    list_open = 0;
    XfileParseSetPartMaterial(&m->parts[p]);
    if (!XfileParseCallPartHook()) {
      stopped = 1;
      break;
    }
    p++;
    if (p == count) {
      XfileParseSetPart(nullptr, p);
      ComGlXfileParseReset(0);
      continue;
    }
    glxf_sink->new_list(base + p);
    glxf_sink->check_error(LOAD, "glNewList() (2)");
    list_open = 1;
    ComGlXfileParseReset(1);
    XfileParseSetPart(&m->parts[p], p);
  }
  if (list_open) {
    glxf_sink->end_list();
    glxf_sink->check_error(LOAD, "glEndList()");
  }
  XfileParseSetPart(nullptr, p);
  if (stopped || XfileParseHadInternalError()) return 0;
  if (!line_error && p < count)
    DebugError(PARSE, "Model %d ends inside part %d (%d parts counted)", model, p, count);
  if (!LoadPartTextures(model, dir, want_alpha, alpha_mode, texture_name)) return 0;
  glxf_sink->check_error(LOAD, "At End");
  return 1;
}

void ComGlXfileResetSettings() {
  glxf_treat_dat_files_as_tgas = 0;
  glxf_treat_bmp_files_as_tgas = 0;
  XfileRenderResetSettings();
}
