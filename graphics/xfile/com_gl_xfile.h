// ".x" models: the loader that reads a model text file into a slot of the model
// table (one display list per mesh), and the drawing of the loaded parts with
// their colours, materials, blending, visibility and textures.
// State: the model table of 1000 slots, the parse scratch of the part being read
// (one load at a time), the drawing settings, the pictures that failed as
// textures (so that each is reported once), and the list sink through which
// the loader builds its display lists (GL unless a test installs its own).
#pragma once

#include <cstdint>

#include "core/com_math.h"
#include "graphics/com_gl_texture.h"

#define COM_GL_XFILE_MAX_MODELS 1000
#define COM_GL_XFILE_MAX_PARTS 150
#define COM_GL_XFILE_MAX_ENTRIES 4000  // vertices, normals, faces per mesh (exclusive)
#define COM_GL_XFILE_MAX_MATERIALS 20  // slots of the textured-material list
#define COM_GL_XFILE_NAME_LEN 512

struct _ComMaterial {
  float ambient[4];
  float diffuse[4];   // also the glColor of a part when advanced materials are off
  float specular[4];
  float power;        // GL shininess
  float emissive[4];
  uint8_t blend_on;   // drawn with the part's blend type
};

struct _ComGlXfilePart {
  _ComMaterial material;
  int tex_material;         // entry of the file's textured-material list, -1 for none
  _ComGlDxTexture texture;  // created flag: the part has a texture
  uint8_t hidden;
  int blend_type;           // used when material.blend_on is set
};

struct _ComGlXfileModel {
  uint32_t list_base;  // part p is list list_base + p
  _ComGlXfilePart parts[COM_GL_XFILE_MAX_PARTS];
  int num_parts;       // 0: empty slot
};

// Import conversion applied to every part before its list is compiled.
struct _XfileConvert2 {
  uint8_t neg_normal_x, neg_normal_y, neg_normal_z;
  uint8_t neg_vertex_x, neg_vertex_y, neg_vertex_z;
  uint8_t rotate_zyx;  // 0: X, then Y, then Z; else Z, Y, X
  float rot_x, rot_y, rot_z;  // radians; 0 skips that axis
  uint8_t swap_vertex_yz;
  uint8_t swap_normal_yz;
  uint8_t flip_u, flip_v;
  uint8_t reverse_winding;
};

// May replace a texture file name: null keeps the default name, "" leaves the part untextured.
typedef char* (*ComGlXfileTextureNameCB)(int model, int part, const char* dir, const char* texture_file);
typedef char (*ComGlXfilePartParsedCB)(int part);

extern _ComGlXfileModel com_gl_xfile[COM_GL_XFILE_MAX_MODELS];

// What the loader does to GL, as one table, so that the reading can run and be
// checked without a GL context. Every entry must be set.
struct _ComGlXfileListSink {
  uint32_t (*gen_lists)(int count);  // 0: failure
  void (*delete_lists)(uint32_t base, int count);
  void (*new_list)(uint32_t list);
  void (*end_list)();
  void (*begin_triangles)();
  void (*end_triangles)();
  void (*normal)(float x, float y, float z);
  void (*tex_coord)(float u, float v);
  void (*vertex)(float x, float y, float z);
  // Loads a model texture file (by extension; ".dat" names take dat_type).
  char (*load_texture)(const char* file, char want_alpha, char alpha_mode, int dat_type,
                       _ComGlDxTexture* tex);
  char (*check_error)(const char* function, const char* where);  // 1: no GL error
};
// Installs a sink (null: the GL one). The table must outlive its use.
void ComGlXfileSetListSink(const _ComGlXfileListSink* sink);
const _ComGlXfileListSink* ComGlXfileGetListSink();

// Model table.
void ComGlXfileInit();     // zeroes every slot (no release) and forgets the failed textures
void ComGlXfileExit();     // releases every slot
void ComGlXfileRelease(int model);
char ComGlXfileExists(int model);
int ComGlXfileGetNumParts(int model);

// Loads file (in dir when dir is not null) into the slot; 1, or 0 with a logged
// error. A null convert keeps the conversion of the previous load. A texture
// that cannot be had (its name does not fit the name buffer, or its picture does
// not load) is no failure of the model: that part alone is left untextured and
// shows its material, and the failure is logged once (the same unchanged file is
// not tried again until ComGlXfileInit or ComGlXfileResetSettings).
char ComGlXfileLoadFromFile(const char* dir, const char* file, int model, float sx, float sy, float sz,
                            const _XfileConvert2* convert, char want_alpha, char alpha_mode,
                            ComGlXfileTextureNameCB texture_name);
void ComGlXfileTreatDatFilesAsTGAs(char on);
void ComGlXfileTreatBmpFilesAsTGAs(char on);

// Line formatting: leading blanks removed, then tabs become blanks, then up to
// four CR or LF removed from the end. out holds at least strlen(in) + 1 bytes.
void ComGlXfileFormatLine(const char* in, char* out);
void ComGlXfileUnifyNormal(float* x, float* y, float* z);
void ComGlXfileUnifyNormalP(_Vector3d* n);

// The steps of a load. file is a handle of the file layer.
char ComGlXfileParseFile(int model, void* file, const char* dir, float sx, float sy, float sz,
                         const _XfileConvert2* convert, char want_alpha, char alpha_mode,
                         ComGlXfileTextureNameCB texture_name);
// 1: go on, 2: the part is complete, 0: error (logged).
char ComGlXfileParseLine(const char* line);
void ComGlXfileParseReset(char full);
char ComGlXfileParseFillList();
char ComGlXfileParseDoFillList();
void ComGlXfileParseAllowReset(char on);

// Hook after each complete part; 0 stops the load. While it runs the part's
// converted data can be read with the getters below.
void ComGlXfileParseSetPartParsedCB(ComGlXfilePartParsedCB cb);
unsigned ComGlXfileParseGetPartNumVertices();
unsigned ComGlXfileParseGetPartNumNormals();
unsigned ComGlXfileParseGetPartNumFaces();
char ComGlXfileParseGetPartVertex(unsigned i, _Vector3d* out);
char ComGlXfileParseGetPartNormal(unsigned i, _Vector3d* out);
char ComGlXfileParseGetPartFace(unsigned i, unsigned* a, unsigned* b, unsigned* c);
char ComGlXfileParseGetPartFaceNormals(unsigned i, unsigned* a, unsigned* b, unsigned* c);
char ComGlXfileParseGetPartVertexTexCoord(unsigned i, float* u, float* v);
const char* ComGlXfileParseGetPartMaterialFilename();

// Drawing settings.
void ComGlXfileUseAdvancedMaterials(char on);
void ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(char on);
void ComGlXfileDrawSpecularHighlightsOnTopOfTexture(char v);  // v < 0 re-sends

// Drawing.
void ComGlXfileRender(int model);
char ComGlXfileRenderPart(int model, int part, char tex_bound, char colour_set, char unbind_after,
                          char restore_after, char* tex_bound_out, char* colour_set_out);
void ComXfileCleanupTexAndColour(char tex_bound, char colour_set);
void ComGlXfileRestoreDefaultColour();
void ComGlXfileRenderPartNoColour(int model, int part);
void ComGlXfileRenderNoColour(int model);
void ComGlXfileRenderPartNoColourNoTexture(int model, int part);
void ComGlXfileRenderNoColourNoTexture(int model);
void ComGlXfileRenderSpecularHighlight(int model);
void ComGlXfileRenderSpecularHighlightPart(int model, int part);
void ComGlXfileSetTexture(int model, int part);
void ComGlXfileClearTexture();
void ComGlXfileShowPart(int model, int part, char show);

// Part colours and materials.
void ComGlXfileSetPartColour(int model, int part, float r, float g, float b);
void ComGlXfileSetColour(int model, float r, float g, float b);
void ComGlXfileSetPartColourWithAlpha(int model, int part, float r, float g, float b, float a);
void ComGlXfileSetColourWithAlpha(int model, float r, float g, float b, float a);
void ComGlXfileSetPartColourAlphaLevel(int model, int part, float a);
void ComGlXfileSetAlphaLevel(int model, float a);
void ComGlXfileSetPartSpecularColour(int model, int part, float r, float g, float b, float power);
void ComGlXfileSetSpecularColour(int model, float r, float g, float b, float power);
void ComGlXfileSetPartMaterial(int model, int part, float r, float g, float b, float a, float sr, float sg,
                               float sb, float power, float er, float eg, float eb, char blend_mode,
                               int blend_type);
void ComGlXfileSetMaterial(int model, float r, float g, float b, float a, float sr, float sg, float sb,
                           float power, float er, float eg, float eb, char blend_mode, int blend_type);
void ComGlXfileSetPartMaterialEx(int model, int part, const _ComMaterial* m, char blend_mode, int blend_type);
void ComGlXfileSetMaterialEx(int model, const _ComMaterial* m, char blend_mode, int blend_type);
char ComGlXfileGetPartMaterial(int model, int part, _ComMaterial* out);
char ComGlXfileGetPartMaterialP(int model, int part, _ComMaterial** out);
char ComXfileGetPartTextureP(int model, int part, _ComGlDxTexture** out);

// Textures after loading.
char ComGlXfileSetPartTextureFromFile(int model, int part, const char* file, char only_if_textured);
char ComGlXfileSetAllTexturesFromFile(int model, const char* file, char only_if_textured);

// Back to the start values of the drawing settings, the loader flags and the
// failed textures (tests).
void ComGlXfileResetSettings();
