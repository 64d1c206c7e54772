// ".x" reading: the line state machine that fills the parse scratch with one
// mesh at a time, the import conversion, and the emission of a part's
// triangles into its display list through the list sink.
// State: xfp, one struct: the line machine's state and running counters, the
// mesh scratch (vertices, normals, texture coordinates, faces and normal faces,
// 4000 each, and the inline material), the untextured named materials, the
// scale and conversion, the part being filled and the part-parsed hook; and
// the file's textured-material list. One load runs at a time.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/com_debug.h"
#include "graphics/com_gl_matrices.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "graphics/xfile/com_gl_xfile_internal.h"

namespace {

struct _XfpFace {
  uint8_t num_points;
  uint32_t index[4];
};

struct _XfpMaterial {
  float r, g, b, a;
  float power;
  float sr, sg, sb;
  float er, eg, eb;
};

constexpr unsigned XFP_MAX = COM_GL_XFILE_MAX_ENTRIES;

// A named material without a texture, kept so that a reference to it by name
// gives its colours.
struct _XfpNamedMaterial {
  char name[COM_GL_XFILE_NAME_LEN];
  _XfpMaterial colour;
};

// The line machine's states: what the next line of the file is read as.
enum XfpLineState : int {
  XFP_SEEK = 0,                 // outside any block: "Mesh " or "Material " opens one
  XFP_VERTEX_COUNT = 1,         // the mesh's vertex count
  XFP_VERTICES = 2,             // its vertices
  XFP_FACE_COUNT = 3,           // the face count
  XFP_FACES = 4,                // the faces
  XFP_SEEK_NORMALS = 5,         // until "MeshNormals "
  XFP_NORMAL_COUNT = 6,         // the normal count
  XFP_NORMALS = 7,              // the normals
  XFP_NORMAL_FACE_COUNT = 8,    // the normal faces' count (the face count)
  XFP_NORMAL_FACES = 9,         // the normal faces
  XFP_SEEK_MATERIAL_LIST = 10,  // until "MeshMaterialList "
  XFP_MATERIAL_COUNT = 11,      // the number of materials (1)
  XFP_INDEX_COUNT = 12,         // the number of face material indices
  XFP_INDICES = 13,             // the indices
  XFP_MATERIAL = 14,            // an inline material, or a named one by reference
  XFP_MATERIAL_VALUES = 15,     // the inline material's four value lines (15..18)
  XFP_TEXTURE = 19,             // a texture file name, or the part's end
  XFP_TEX_COORD_COUNT = 20,     // the texture coordinates' count (the vertex count)
  XFP_TEX_COORDS = 21,          // the texture coordinates
  XFP_NAMED_MATERIAL = 30,      // a named material's lines, until its closing brace
  XFP_NAMED_TEXTURE = 31,       // the named material's texture file name
};

// The parser's state. A line reset (ComGlXfileParseReset) empties line; a
// full one empties mesh too; a file (XfileParseBegin) sets the file's fields.
struct XfpParse {
  struct Line {
    int state = XFP_SEEK;
    unsigned cur_vertex = 0, cur_normal = 0, cur_face = 0, cur_normal_face = 0, cur_mat_index = 0;
    char unexpected_logged = 0;
  } line;
  struct Mesh {
    _Vector3d vertices[XFP_MAX] = {};
    _Vector3d normals[XFP_MAX] = {};
    float tex_coords[XFP_MAX][2] = {};
    _XfpFace faces[XFP_MAX] = {};
    _XfpFace normal_faces[XFP_MAX] = {};
    unsigned num_vertices = 0, num_normals = 0, num_faces = 0;
    char has_tex_coordinates = 0;
    _XfpMaterial material = {};
    unsigned num_mat_indices = 0;
  } mesh;
  _XfpNamedMaterial named[COM_GL_XFILE_MAX_MATERIALS] = {};
  int num_named = 0;
  _XfpMaterial named_colour = {};  // the values of the named material being read
  int named_lines = 0;             // its value lines read so far, 0..4
  char internal_error = 0;
  int model_num = 0;
  float scale[3] = {1, 1, 1};
  char scale_needed = 0;
  _XfileConvert2 convert = {};
  // Set up from outside and kept by the resets.
  char allow_reset = 1;
  ComGlXfilePartParsedCB part_parsed_cb = nullptr;
  // The part being read; null after the last counted part.
  _ComGlXfilePart* part = nullptr;
  int part_num = 0;
  // Stands in for the part after the last counted one, so that uncounted meshes
  // never write through a null pointer.
  _ComGlXfilePart spare_part = {};
};
XfpParse xfp;

const char* const PARSE_LINE = "ComGlXfileParseLine";
const char* const FILL_LIST = "ComGlXfileParseFillList";

_ComGlXfilePart* CurrentPart() { return xfp.part ? xfp.part : &xfp.spare_part; }

char StartsWith(const char* line, const char* word) { return strncmp(line, word, strlen(word)) == 0; }

// Reads a count line as "%d;"; a line without a number counts as -1 (too many).
int ReadCount(const char* line) {
  int n = -1;
  if (sscanf(line, "%d;", &n) != 1) return -1;
  return n;
}

// A face line "3;a,b,c;" or "4;a,b,c,d;". Returns 1, or 0 after logging with the
// given words ("Vertices" or "Normals"; the point-count message differs).
char ReadFace(const char* line, _XfpFace* face, const char* what, const char* points_msg) {
  int idx[4] = {-1, -1, -1, -1};
  if (line[0] == '3') {
    sscanf(line, "3;%d,%d,%d;", &idx[0], &idx[1], &idx[2]);
    for (int k = 0; k < 3; k++) {
      if ((unsigned)idx[k] >= XFP_MAX) {
        DebugError(PARSE_LINE, "Bad %s <%d,%d,%d>", what, idx[0], idx[1], idx[2]);
        return 0;
      }
    }
    face->num_points = 3;
  } else if (line[0] == '4') {
    sscanf(line, "4;%d,%d,%d,%d;", &idx[0], &idx[1], &idx[2], &idx[3]);
    for (int k = 0; k < 4; k++) {
      if ((unsigned)idx[k] >= XFP_MAX) {
        DebugError(PARSE_LINE, "Bad %s <%d,%d,%d,%d>", what, idx[0], idx[1], idx[2], idx[3]);
        return 0;
      }
    }
    face->num_points = 4;
  } else {
    int points = 0;
    sscanf(line, "%d", &points);
    DebugError(PARSE_LINE, points_msg, points);
    return 0;
  }
  for (int k = 0; k < 4; k++) face->index[k] = idx[k] < 0 ? 0 : (uint32_t)idx[k];
  return 1;
}

// The quoted file name that q begins with into out (empty when q does not begin
// with a quote): the blank-delimited word, cut at its closing quote when that
// is second to last.
char ReadQuotedName(const char* q, char* out) {
  char word[COM_GL_XFILE_NAME_LEN] = {};
  out[0] = 0;
  if (sscanf(q, "\"%511s", word) != 1) return 0;
  size_t n = strlen(word);
  if (n >= 2 && word[n - 2] == '"') word[n - 2] = 0;
  memcpy(out, word, sizeof(word));
  return 1;
}

// One of the four value lines of a material into m: 0 the diffuse colour, 1 the
// power, 2 the specular colour, 3 the emissive colour.
void ReadMaterialLine(int which, const char* line, _XfpMaterial* m) {
  switch (which) {
    case 0: sscanf(line, "%f;%f;%f;%f", &m->r, &m->g, &m->b, &m->a); break;
    case 1: sscanf(line, "%f", &m->power); break;
    case 2: sscanf(line, "%f;%f;%f", &m->sr, &m->sg, &m->sb); break;
    case 3: sscanf(line, "%f;%f;%f", &m->er, &m->eg, &m->eb); break;
    default: break;
  }
}

// The named material just read had no texture: it joins the untextured list
// (beyond the list's size it is dropped, and a reference to it finds nothing).
void KeepNamedColour(const char* name) {
  if (xfp.num_named >= (int)COM_GL_XFILE_MAX_MATERIALS) return;
  _XfpNamedMaterial& n = xfp.named[xfp.num_named++];
  snprintf(n.name, sizeof(n.name), "%s", name);
  n.colour = xfp.named_colour;
}

// The untextured named material of that name (the last one), or null.
const _XfpNamedMaterial* FindNamedColour(const char* name) {
  const _XfpNamedMaterial* found = nullptr;
  for (int i = 0; i < xfp.num_named; i++)
    if (strcmp(xfp.named[i].name, name) == 0) found = &xfp.named[i];
  return found;
}

// Stores a texture file name into slot (count) of the list and counts it.
char AddTextureFile(const char* q, char set_part) {
  _XfileMaterialList* list = &xfp_material_list;
  if (list->count >= COM_GL_XFILE_MAX_MATERIALS - 1) {
    DebugError(PARSE_LINE, "Too many materials");
    return 0;
  }
  ReadQuotedName(q, list->files[list->count]);
  if (set_part) CurrentPart()->tex_material = list->count;
  list->count++;
  return 1;
}

// The part is complete: 2, or 0 when its list could not be filled.
char FinishPart() { return ComGlXfileParseFillList() ? 2 : 0; }

void RotateAll(const _ComGlDxMatrix* m) {
  _ComGlDxMatrix mm = *m;
  for (unsigned i = 0; i < xfp.mesh.num_vertices; i++)
    ComGlDxMatricesTransformVectorByMatrix(&xfp.mesh.vertices[i], &mm);
  for (unsigned i = 0; i < xfp.mesh.num_normals; i++) ComGlDxMatricesTransformVectorByMatrix(&xfp.mesh.normals[i], &mm);
}

void ApplyRotation() {
  const _XfileConvert2& c = xfp.convert;
  _ComGlDxMatrix m, r, out;
  ComGlDxMatricesSetIdentityMatrix(&m);
  char applied = 0;
  const float angles[3] = {c.rot_x, c.rot_y, c.rot_z};
  for (int step = 0; step < 3; step++) {
    int axis = c.rotate_zyx ? 2 - step : step;
    if (angles[axis] == 0) continue;
    if (axis == 0) ComGlDxMatricesSetRotateXMatrixRad(&r, angles[axis]);
    if (axis == 1) ComGlDxMatricesSetRotateYMatrixRad(&r, angles[axis]);
    if (axis == 2) ComGlDxMatricesSetRotateZMatrixRad(&r, angles[axis]);
    ComGlDxMatricesMultiplyMatrixByMatrix(&out, &r, &m);
    m = out;
    applied = 1;
  }
  if (applied) RotateAll(&m);
}

void Swap(float* a, float* b) {
  float t = *a;
  *a = *b;
  *b = t;
}

void Swap(uint32_t* a, uint32_t* b) {
  uint32_t t = *a;
  *a = *b;
  *b = t;
}

void ApplyConversion() {
  const _XfileConvert2& c = xfp.convert;
  ApplyRotation();
  for (unsigned i = 0; i < xfp.mesh.num_normals; i++) {
    if (c.neg_normal_x) xfp.mesh.normals[i].x = -xfp.mesh.normals[i].x;
    if (c.neg_normal_y) xfp.mesh.normals[i].y = -xfp.mesh.normals[i].y;
    if (c.neg_normal_z) xfp.mesh.normals[i].z = -xfp.mesh.normals[i].z;
  }
  for (unsigned i = 0; i < xfp.mesh.num_vertices; i++) {
    if (c.neg_vertex_x) xfp.mesh.vertices[i].x = -xfp.mesh.vertices[i].x;
    if (c.neg_vertex_y) xfp.mesh.vertices[i].y = -xfp.mesh.vertices[i].y;
    if (c.neg_vertex_z) xfp.mesh.vertices[i].z = -xfp.mesh.vertices[i].z;
  }
  if (c.swap_vertex_yz)
    for (unsigned i = 0; i < xfp.mesh.num_vertices; i++) Swap(&xfp.mesh.vertices[i].y, &xfp.mesh.vertices[i].z);
  if (c.swap_normal_yz)
    for (unsigned i = 0; i < xfp.mesh.num_normals; i++) Swap(&xfp.mesh.normals[i].y, &xfp.mesh.normals[i].z);
  if (c.reverse_winding) {
    for (unsigned i = 0; i < xfp.mesh.num_faces; i++) {
      if (xfp.mesh.faces[i].num_points == 3) Swap(&xfp.mesh.faces[i].index[1], &xfp.mesh.faces[i].index[2]);
      if (xfp.mesh.normal_faces[i].num_points == 3)
        Swap(&xfp.mesh.normal_faces[i].index[1], &xfp.mesh.normal_faces[i].index[2]);
    }
  }
  if (xfp.mesh.has_tex_coordinates) {
    for (unsigned i = 0; i < xfp.mesh.num_vertices; i++) {
      if (c.flip_u) xfp.mesh.tex_coords[i][0] = 1 - xfp.mesh.tex_coords[i][0];
      if (c.flip_v) xfp.mesh.tex_coords[i][1] = 1 - xfp.mesh.tex_coords[i][1];
    }
  }
  if (xfp.scale_needed) {
    for (unsigned i = 0; i < xfp.mesh.num_vertices; i++) {
      xfp.mesh.vertices[i].x *= xfp.scale[0];
      xfp.mesh.vertices[i].y *= xfp.scale[1];
      xfp.mesh.vertices[i].z *= xfp.scale[2];
    }
  }
}

// A count line of the vertices, faces or normals: below 4000, it sets the
// count, starts its list and moves to the reading state (past it for 0).
// Returns 0 for a count that is too many; *read gets the number read.
char StartList(const char* line, unsigned* count, unsigned* cur, int reading_state, int next_state, int* read) {
  *read = ReadCount(line);
  if ((unsigned)*read >= XFP_MAX) return 0;
  *count = *read;
  *cur = 0;
  xfp.line.state = *read > 0 ? reading_state : next_state;
  return 1;
}

}  // namespace

_XfileMaterialList xfp_material_list;

void XfileParseBegin(int model, const float scale[3], const _XfileConvert2* convert) {
  xfp.model_num = model;
  xfp.scale[0] = scale[0];
  xfp.scale[1] = scale[1];
  xfp.scale[2] = scale[2];
  xfp.scale_needed = scale[0] != 1 || scale[1] != 1 || scale[2] != 1;
  if (convert) xfp.convert = *convert;
  xfp_material_list = {};
  xfp.num_named = 0;
  xfp.internal_error = 0;
}

char XfileParseHadInternalError() { return xfp.internal_error; }

void XfileParseSetPart(_ComGlXfilePart* part, int part_num) {
  xfp.part = part;
  xfp.part_num = part_num;
  if (!part) {
    xfp.spare_part = {};
    xfp.spare_part.tex_material = -1;
  }
}

char XfileParseCallPartHook() {
  if (!xfp.part_parsed_cb) return 1;
  return xfp.part_parsed_cb(xfp.part_num);
}

void XfileParseSetPartMaterial(_ComGlXfilePart* part) {
  _ComMaterial* m = &part->material;
  memset(m, 0, sizeof(*m));
  if (part->tex_material == -1) {
    const _XfpMaterial& x = xfp.mesh.material;
    const float diffuse[4] = {x.r, x.g, x.b, x.a};
    memcpy(m->ambient, diffuse, sizeof(diffuse));
    memcpy(m->diffuse, diffuse, sizeof(diffuse));
    m->specular[0] = x.sr, m->specular[1] = x.sg, m->specular[2] = x.sb, m->specular[3] = 1;
    m->power = x.power;
    m->emissive[0] = x.er, m->emissive[1] = x.eg, m->emissive[2] = x.eb, m->emissive[3] = 1;
  } else {
    for (int k = 0; k < 4; k++) m->ambient[k] = m->diffuse[k] = 1;
    m->specular[3] = 1;
    m->power = 127;
  }
  m->blend_on = 0;
  part->blend_type = 0;
  part->hidden = 0;
}

void ComGlXfileFormatLine(const char* in, char* out) {
  if (!in || !out) return;
  // A tab is a blank, also in the indentation that goes.
  while (*in == ' ' || *in == '\t') in++;
  size_t n = 0;
  for (; in[n]; n++) out[n] = in[n] == '\t' ? ' ' : in[n];
  out[n] = 0;
  for (int k = 0; k < 4 && n > 0 && (out[n - 1] == '\r' || out[n - 1] == '\n'); k++) out[--n] = 0;
}

void ComGlXfileUnifyNormal(float* x, float* y, float* z) {
  if (!x || !y || !z) return;
  double len = sqrt((double)*x * *x + (double)*y * *y + (double)*z * *z);
  if (len == 0) return;
  *x = (float)(*x / len);
  *y = (float)(*y / len);
  *z = (float)(*z / len);
}

void ComGlXfileUnifyNormalP(_Vector3d* n) {
  if (n) ComGlXfileUnifyNormal(&n->x, &n->y, &n->z);
}

void ComGlXfileParseAllowReset(char on) { xfp.allow_reset = on; }

void ComGlXfileParseSetPartParsedCB(ComGlXfilePartParsedCB cb) { xfp.part_parsed_cb = cb; }

void ComGlXfileParseReset(char full) {
  xfp.line = {};
  if (full && xfp.allow_reset) xfp.mesh = {};
}

char ComGlXfileParseLine(const char* raw) {
  if (!raw) return 0;
  char line[COM_GL_XFILE_NAME_LEN];
  size_t raw_len = strlen(raw);
  if (raw_len >= sizeof(line)) raw_len = sizeof(line) - 1;
  char copy[COM_GL_XFILE_NAME_LEN];
  memcpy(copy, raw, raw_len);
  copy[raw_len] = 0;
  ComGlXfileFormatLine(copy, line);
  size_t len = strlen(line);
  if (len == 0) return 1;
  _XfileMaterialList* list = &xfp_material_list;

  switch (xfp.line.state) {
    case XFP_SEEK:
      if (len >= 6 && StartsWith(line, "Mesh ")) {
        xfp.line.state = XFP_VERTEX_COUNT;
      } else if (len >= 11 && StartsWith(line, "Material ")) {
        // count stays below the last slot, so this slot is always inside the list
        char* name = list->names[list->count];
        name[0] = 0;
        sscanf(line, "Material %511s {", name);
        xfp.named_colour = {};
        xfp.named_lines = 0;
        xfp.line.state = XFP_NAMED_MATERIAL;
      }
      return 1;
    case XFP_VERTEX_COUNT: {
      if (len < 2) return 1;
      int n;
      if (StartList(line, &xfp.mesh.num_vertices, &xfp.line.cur_vertex, XFP_VERTICES, XFP_FACE_COUNT, &n)) return 1;
      DebugError(PARSE_LINE, "Too many xfp_vertices");
      return 0;
    }
    case XFP_VERTICES: {
      if (len < 4) return 1;
      _Vector3d* v = &xfp.mesh.vertices[xfp.line.cur_vertex];
      *v = {};
      sscanf(line, "%f;%f;%f;", &v->x, &v->y, &v->z);
      if (++xfp.line.cur_vertex >= xfp.mesh.num_vertices) xfp.line.state = XFP_FACE_COUNT;
      return 1;
    }
    case XFP_FACE_COUNT: {
      if (len < 2) return 1;
      int n;
      if (StartList(line, &xfp.mesh.num_faces, &xfp.line.cur_face, XFP_FACES, XFP_SEEK_NORMALS, &n)) return 1;
      DebugError(PARSE_LINE, "Too many xfp_faces (%d)", n);
      return 0;
    }
    case XFP_FACES:
      if (len < 4) return 1;
      if (!ReadFace(line, &xfp.mesh.faces[xfp.line.cur_face], "Vertices", "<%d> point xfp_faces not supported"))
        return 0;
      if (++xfp.line.cur_face >= xfp.mesh.num_faces) xfp.line.state = XFP_SEEK_NORMALS;
      return 1;
    case XFP_SEEK_NORMALS:
      if (strstr(line, "MeshNormals ")) xfp.line.state = XFP_NORMAL_COUNT;
      return 1;
    case XFP_NORMAL_COUNT: {
      if (len < 2) return 1;
      int n;
      if (StartList(line, &xfp.mesh.num_normals, &xfp.line.cur_normal, XFP_NORMALS, XFP_NORMAL_FACE_COUNT, &n))
        return 1;
      DebugError(PARSE_LINE, "Too many xfp_normals");
      return 0;
    }
    case XFP_NORMALS: {
      if (len < 4) return 1;
      _Vector3d* v = &xfp.mesh.normals[xfp.line.cur_normal];
      *v = {};
      sscanf(line, "%f;%f;%f;", &v->x, &v->y, &v->z);
      ComGlXfileUnifyNormal(&v->x, &v->y, &v->z);
      if (++xfp.line.cur_normal >= xfp.mesh.num_normals) xfp.line.state = XFP_NORMAL_FACE_COUNT;
      return 1;
    }
    case XFP_NORMAL_FACE_COUNT: {
      if (len < 2) return 1;
      int n = ReadCount(line);
      if (n < 0 || (unsigned)n != xfp.mesh.num_faces) {
        DebugError(PARSE_LINE, "Num normal xfp_faces (%d) is not equal num xfp_faces(%d)", n, (int)xfp.mesh.num_faces);
        return 0;
      }
      xfp.line.cur_normal_face = 0;
      xfp.line.state = n > 0 ? XFP_NORMAL_FACES : XFP_SEEK_MATERIAL_LIST;
      return 1;
    }
    case XFP_NORMAL_FACES:
      if (len < 4) return 1;
      if (!ReadFace(line, &xfp.mesh.normal_faces[xfp.line.cur_normal_face], "Normals",
                    "<%d> point normal xfp_faces not supported"))
        return 0;
      if (++xfp.line.cur_normal_face >= xfp.mesh.num_faces) xfp.line.state = XFP_SEEK_MATERIAL_LIST;
      return 1;
    case XFP_SEEK_MATERIAL_LIST:
      if (strstr(line, "MeshMaterialList ")) xfp.line.state = XFP_MATERIAL_COUNT;
      return 1;
    case XFP_MATERIAL_COUNT: {
      int n = ReadCount(line);
      if (n != 1) {
        DebugError(PARSE_LINE, "Invalid num. mesh materials (%d)", n);
        return 0;
      }
      xfp.line.state = XFP_INDEX_COUNT;
      return 1;
    }
    case XFP_INDEX_COUNT: {
      if (len < 2) return 1;
      unsigned n = 0;
      sscanf(line, "%u;", &n);
      xfp.mesh.num_mat_indices = n;
      xfp.line.cur_mat_index = 0;
      xfp.line.state = n > 0 ? XFP_INDICES : XFP_MATERIAL;
      return 1;
    }
    case XFP_INDICES:
      if (++xfp.line.cur_mat_index >= xfp.mesh.num_mat_indices)
        xfp.line.state = strstr(line, "Material {") ? XFP_MATERIAL_VALUES : XFP_MATERIAL;
      return 1;
    case XFP_MATERIAL: {
      if (strstr(line, "Material") && strstr(line, " {")) {
        xfp.line.state = XFP_MATERIAL_VALUES;
        return 1;
      }
      char name[COM_GL_XFILE_NAME_LEN] = {};
      if (sscanf(line, "{ %511s }", name) != 1) return 1;
      int found = -1;
      for (int i = 0; i < list->count; i++)
        if (strcmp(list->names[i], name) == 0) found = i;
      if (found == -1) {
        if (const _XfpNamedMaterial* n = FindNamedColour(name))
          xfp.mesh.material = n->colour;
        else
          DebugError(PARSE_LINE, "Could not find xfp_material <%s> in file", name);
      }
      CurrentPart()->tex_material = found;
      xfp.line.state = XFP_TEXTURE;
      return 1;
    }
    case XFP_MATERIAL_VALUES:
    case XFP_MATERIAL_VALUES + 1:
    case XFP_MATERIAL_VALUES + 2:
    case XFP_MATERIAL_VALUES + 3:
      ReadMaterialLine(xfp.line.state - XFP_MATERIAL_VALUES, line, &xfp.mesh.material);
      xfp.line.state++;
      return 1;
    case XFP_TEXTURE: {
      if (CurrentPart()->tex_material != -1) {
        if (!strstr(line, "MeshTextureCoords ")) return 1;
        xfp.line.state = XFP_TEX_COORD_COUNT;
        return 1;
      }
      const char* quote = strchr(line, '"');
      if (strstr(line, "TextureFilename ") && quote) return AddTextureFile(quote, 1);
      return FinishPart();
    }
    case XFP_TEX_COORD_COUNT: {
      unsigned n = 0;
      if (sscanf(line, "%u;", &n) != 1 || n != xfp.mesh.num_vertices) {
        DebugError(PARSE_LINE, "Invalid num. text coordinates (%u not %u)", n, xfp.mesh.num_vertices);
        return 0;
      }
      xfp.line.state = XFP_TEX_COORDS;
      xfp.line.cur_vertex = 0;
      if (n > 0) return 1;
      xfp.mesh.has_tex_coordinates = 1;
      return FinishPart();
    }
    case XFP_TEX_COORDS: {
      float* uv = xfp.mesh.tex_coords[xfp.line.cur_vertex];
      uv[0] = uv[1] = 0;
      sscanf(line, "%f;%f;", &uv[0], &uv[1]);
      if (++xfp.line.cur_vertex < xfp.mesh.num_vertices) return 1;
      xfp.mesh.has_tex_coordinates = 1;
      return FinishPart();
    }
    case XFP_NAMED_MATERIAL:
      // The material's four value lines come first; a closing brace without a
      // texture keeps its colours under its name.
      if (strstr(line, "}")) {
        KeepNamedColour(list->names[list->count]);
        xfp.line.state = XFP_SEEK;
      } else if (strstr(line, "TextureFilename")) {
        xfp.line.state = XFP_NAMED_TEXTURE;
      } else if (xfp.named_lines < 4) {
        ReadMaterialLine(xfp.named_lines++, line, &xfp.named_colour);
      }
      return 1;
    case XFP_NAMED_TEXTURE:
      // The name must open the line; otherwise the entry gets an empty name.
      xfp.line.state = XFP_SEEK;
      return AddTextureFile(line, 0);
    default:
      if (!xfp.line.unexpected_logged) {
        DebugError(PARSE_LINE, "Unexpected parse state: %d", xfp.line.state);
        xfp.line.unexpected_logged = 1;
      }
      return 1;
  }
}

char ComGlXfileParseFillList() {
  const _ComGlXfileListSink* gl = ComGlXfileGetListSink();
  gl->check_error(FILL_LIST, "Existing Error Before Function Call");
  if (!xfp.part) {
    DebugError("ComGlXfileParseFile", "Internal Error");
    xfp.internal_error = 1;
    return 0;
  }
  ApplyConversion();
  gl->check_error(FILL_LIST, "Before glBegin()");
  gl->begin_triangles();
  char ok = ComGlXfileParseDoFillList();
  if (!ok) return 0;  // the batch was ended by the emitter
  gl->end_triangles();
  gl->check_error(FILL_LIST, "After glEnd()");
  return 1;
}

char ComGlXfileParseDoFillList() {
  const _ComGlXfileListSink* gl = ComGlXfileGetListSink();
  unsigned quads = 0;
  for (unsigned i = 0; i < xfp.mesh.num_faces; i++) {
    const _XfpFace& f = xfp.mesh.faces[i];
    const _XfpFace& nf = xfp.mesh.normal_faces[i];
    if (f.num_points != 3) {
      quads++;
      continue;
    }
    if (f.index[0] >= xfp.mesh.num_vertices || f.index[1] >= xfp.mesh.num_vertices ||
        f.index[2] >= xfp.mesh.num_vertices) {
      DebugError(FILL_LIST, "Bad Vertices (%u %u %u)", f.index[0], f.index[1], f.index[2]);
      gl->end_triangles();
      return 0;
    }
    if (nf.index[0] >= xfp.mesh.num_normals || nf.index[1] >= xfp.mesh.num_normals ||
        nf.index[2] >= xfp.mesh.num_normals) {
      DebugError(FILL_LIST, "Bad Normals (%u %u %u)", nf.index[0], nf.index[1], nf.index[2]);
      gl->end_triangles();
      return 0;
    }
    for (int k = 0; k < 3; k++) {
      const _Vector3d& n = xfp.mesh.normals[nf.index[k]];
      gl->normal(n.x, n.y, n.z);
      if (xfp.mesh.has_tex_coordinates)
        gl->tex_coord(xfp.mesh.tex_coords[f.index[k]][0], xfp.mesh.tex_coords[f.index[k]][1]);
      const _Vector3d& v = xfp.mesh.vertices[f.index[k]];
      gl->vertex(v.x, v.y, v.z);
    }
  }
  if (quads)
    DebugWarning(FILL_LIST, "%u four-point faces left out of part %d of model %d", quads, xfp.part_num,
                 xfp.model_num);
  return 1;
}

unsigned ComGlXfileParseGetPartNumVertices() { return xfp.mesh.num_vertices; }
unsigned ComGlXfileParseGetPartNumNormals() { return xfp.mesh.num_normals; }
unsigned ComGlXfileParseGetPartNumFaces() { return xfp.mesh.num_faces; }

static char GetVector(const char* function, const _Vector3d* array, unsigned count, unsigned i, _Vector3d* out) {
  if (i >= count) {
    DebugError(function, "Invalid num %u (%u)", i, count);
    return 0;
  }
  if (out) *out = array[i];
  return 1;
}

char ComGlXfileParseGetPartVertex(unsigned i, _Vector3d* out) {
  return GetVector("ComGlXfileParseGetPartVertex", xfp.mesh.vertices, xfp.mesh.num_vertices, i, out);
}

char ComGlXfileParseGetPartNormal(unsigned i, _Vector3d* out) {
  return GetVector("ComGlXfileParseGetPartNormal", xfp.mesh.normals, xfp.mesh.num_normals, i, out);
}

static char GetFace(const char* function, const _XfpFace* faces, unsigned i, unsigned* a, unsigned* b, unsigned* c) {
  if (i >= xfp.mesh.num_faces) {
    DebugError(function, "Invalid num %u (%u)", i, xfp.mesh.num_faces);
    return 0;
  }
  if (faces[i].num_points != 3) {
    DebugError(function, "Face %u does not have 3 points (%d)", i, faces[i].num_points);
    return 0;
  }
  if (a) *a = faces[i].index[0];
  if (b) *b = faces[i].index[1];
  if (c) *c = faces[i].index[2];
  return 1;
}

char ComGlXfileParseGetPartFace(unsigned i, unsigned* a, unsigned* b, unsigned* c) {
  return GetFace("ComGlXfileParseGetPartFace", xfp.mesh.faces, i, a, b, c);
}

char ComGlXfileParseGetPartFaceNormals(unsigned i, unsigned* a, unsigned* b, unsigned* c) {
  return GetFace("ComGlXfileParseGetPartFaceNormals", xfp.mesh.normal_faces, i, a, b, c);
}

char ComGlXfileParseGetPartVertexTexCoord(unsigned i, float* u, float* v) {
  if (!xfp.mesh.has_tex_coordinates || i >= xfp.mesh.num_vertices) {
    if (u) *u = 0.9999f;
    if (v) *v = 0.9999f;
    return 0;
  }
  if (u) *u = xfp.mesh.tex_coords[i][0];
  if (v) *v = xfp.mesh.tex_coords[i][1];
  return 1;
}

const char* ComGlXfileParseGetPartMaterialFilename() {
  if (!xfp.part) {
    DebugError("ComGlXfileParseGetPartMaterialFilename", "No part");
    return "";
  }
  int tm = xfp.part->tex_material;
  if (tm < 0 || tm >= xfp_material_list.count) return "";
  return xfp_material_list.files[tm];
}
