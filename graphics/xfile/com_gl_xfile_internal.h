// Shared by the files of the ".x" module only: the textured-material list of
// the file being read and the steps that the loader asks of the parser.
#pragma once

#include "graphics/xfile/com_gl_xfile.h"

// Entry i pairs names[i] with files[i]; count entries are complete. Slot count
// is scratch for the name of a material whose texture has not been seen yet.
struct _XfileMaterialList {
  int count;
  char names[COM_GL_XFILE_MAX_MATERIALS][COM_GL_XFILE_NAME_LEN];
  char files[COM_GL_XFILE_MAX_MATERIALS][COM_GL_XFILE_NAME_LEN];
};
extern _XfileMaterialList xfp_material_list;

// Starts a file: model number, scale, conversion (null keeps the last one), an
// empty material list.
void XfileParseBegin(int model, const float scale[3], const _XfileConvert2* convert);
// The part that the next lines fill; null after the last counted part.
void XfileParseSetPart(_ComGlXfilePart* part, int part_num);
// 1 when more parts were completed than the file counted.
char XfileParseHadInternalError();
// The part-parsed hook, when one is set (1 otherwise).
char XfileParseCallPartHook();
// The material of a complete part, from the inline material or white when textured.
void XfileParseSetPartMaterial(_ComGlXfilePart* part);

// 1 when model and part name a part of a loaded model.
char XfileIsPart(int model, int part);
char XfileIsModel(int model);

// Back to the start values of the drawing settings.
void XfileRenderResetSettings();
