// ".x" loading: the model table, loading a file into a slot (two passes over
// its lines: count the meshes, then feed the line machine one part at a time,
// one display list per part), the texture step, and releasing slots.
// State: the model table, the two texture naming flags, the pictures that
// failed as textures, and the list sink.
#include <GL/gl.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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
// The characters of an over-long texture name that its log line shows.
constexpr int kNameShown = 300;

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

// Pictures that failed as model textures. A picture that failed is neither
// tried nor reported again while its file stays as it was (same file, size and
// modification time) and the model table is not started again: a design
// rebuilt at every change, and the piece model loaded twice, report a bad
// picture once.
struct FailedTexture {
  uint64_t name_hash;  // the whole name asked, with the ".dat" type and the alpha-from-file flag
  uint64_t dev, ino, size;
  int64_t mtime_s, mtime_ns;
  char exists;
};
constexpr int kFailedTextures = 32;
struct FailedTextures {
  FailedTexture entries[kFailedTextures];
  int count;
  int next;  // the oldest entry, replaced when all are in use
};
FailedTextures glxf_failed;

uint64_t HashBytes(uint64_t h, const char* s) {
  for (; *s; s++) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
  return h;
}

FailedTexture FailedTextureOf(const std::string& name, int dat_type, char alpha_mode) {
  FailedTexture f = {};
  uint64_t h = HashBytes(14695981039346656037ull, name.c_str());
  h = (h ^ static_cast<uint64_t>(dat_type)) * 1099511628211ull;
  f.name_hash = (h ^ static_cast<uint64_t>(alpha_mode == CM_ALPHA_FROM_FILE)) * 1099511628211ull;
  struct stat st;
  if (stat(name.c_str(), &st) == 0) {
    f.exists = 1;
    f.dev = static_cast<uint64_t>(st.st_dev);
    f.ino = static_cast<uint64_t>(st.st_ino);
    f.size = static_cast<uint64_t>(st.st_size);
    f.mtime_s = static_cast<int64_t>(st.st_mtim.tv_sec);
    f.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_nsec);
  }
  return f;
}

bool SameFailure(const FailedTexture& a, const FailedTexture& b) {
  return a.name_hash == b.name_hash && a.exists == b.exists && a.dev == b.dev && a.ino == b.ino &&
         a.size == b.size && a.mtime_s == b.mtime_s && a.mtime_ns == b.mtime_ns;
}

bool FailedBefore(const FailedTexture& f) {
  for (int i = 0; i < glxf_failed.count; i++)
    if (SameFailure(glxf_failed.entries[i], f)) return true;
  return false;
}

void RememberFailure(const FailedTexture& f) {
  if (FailedBefore(f)) return;
  if (glxf_failed.count < kFailedTextures) {
    glxf_failed.entries[glxf_failed.count++] = f;
    return;
  }
  glxf_failed.entries[glxf_failed.next] = f;
  glxf_failed.next = (glxf_failed.next + 1) % kFailedTextures;
}

void LeaveUntextured(_ComGlXfilePart* part) {
  ComGlTextureRelease(&part->texture);
  part->tex_material = -1;
}

// The texture step: loads the texture of every part that names an entry of the
// file's textured-material list. A texture that cannot be had (its name does
// not fit, or its picture does not load) leaves that part alone untextured,
// with its material showing; the model loads all the same.
void LoadPartTextures(int model, const char* dir, char want_alpha, char alpha_mode,
                      ComGlXfileTextureNameCB texture_name) {
  _ComGlXfileModel* m = &com_gl_xfile[model];
  const _XfileMaterialList* list = &xfp_material_list;
  const int dat_type = glxf_treat_dat_files_as_tgas ? CM_TEXTURE_FILE_TGA : CM_TEXTURE_FILE_BMP;
  for (int p = 0; p < m->num_parts; p++) {
    _ComGlXfilePart* part = &m->parts[p];
    if (part->tex_material < 0 || part->tex_material >= list->count) continue;
    const char* file = list->files[part->tex_material];
    const char* given = texture_name ? texture_name(model, p, dir, file) : nullptr;
    if (given && !given[0]) {
      LeaveUntextured(part);
      continue;
    }
    std::string name = given ? std::string(given) : dir ? std::string(dir) + "/" + file : std::string(file);
    const bool fits = name.size() < COM_GL_XFILE_NAME_LEN;
    const size_t len = name.size();
    if (fits && glxf_treat_bmp_files_as_tgas && len > 3 &&
        ComGlTextureGetFileExt(name.c_str(), dat_type) == CM_TEXTURE_FILE_BMP)
      name.replace(len - 3, 3, "tga");
    const FailedTexture failure = FailedTextureOf(name, dat_type, alpha_mode);
    if (FailedBefore(failure)) {
      LeaveUntextured(part);
      continue;
    }
    if (!fits) {
      // The name's start, so that the line keeps its end within the log's line length.
      const char* cut = name.size() > static_cast<size_t>(kNameShown) ? "..." : "";
      DebugError(PARSE, "Material name to long <%.*s%s> (%zu characters): part %d of model %d left untextured",
                 kNameShown, name.c_str(), cut, name.size(), p, model);
      RememberFailure(failure);
      LeaveUntextured(part);
      continue;
    }
    if (!glxf_sink->load_texture(name.c_str(), want_alpha, alpha_mode, dat_type, &part->texture)) {
      DebugError(PARSE, "Could not load texture <%s> for part %d of model %d: the part is left untextured",
                 name.c_str(), p, model);
      RememberFailure(failure);
      LeaveUntextured(part);
    }
  }
}

}  // namespace

void ComGlXfileSetListSink(const _ComGlXfileListSink* sink) { glxf_sink = sink ? sink : &gl_sink; }
const _ComGlXfileListSink* ComGlXfileGetListSink() { return glxf_sink; }

char XfileIsModel(int model) { return model >= 0 && model < COM_GL_XFILE_MAX_MODELS; }

char XfileIsPart(int model, int part) {
  return XfileIsModel(model) && part >= 0 && part < com_gl_xfile[model].num_parts;
}

void ComGlXfileInit() {
  memset(com_gl_xfile, 0, sizeof(com_gl_xfile));
  glxf_failed = {};
}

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
  LoadPartTextures(model, dir, want_alpha, alpha_mode, texture_name);
  glxf_sink->check_error(LOAD, "At End");
  return 1;
}

void ComGlXfileResetSettings() {
  glxf_treat_dat_files_as_tgas = 0;
  glxf_treat_bmp_files_as_tgas = 0;
  glxf_failed = {};
  XfileRenderResetSettings();
}
