// Part colours, materials, visibility and textures of loaded models (no GL:
// the models are loaded through the recording list sink).
#include <gtest/gtest.h>

#include <string>

#include "graphics/com_gl_lights.h"
#include "tests/graphics/xfile_test_util.h"
#include "tools/common/xfile_write.h"

namespace {

// Checks how part colours, materials, visibility and textures are changed and read back on a model
// held in slot 4 of the global table com_gl_xfile. Before each case a three-part model is written
// to disk and loaded through the recording sink. The cases call the part setters, then look at the
// table entries, at xfile_rec and at the log file. Flags, sink and table are globals shared
// between cases, so both set-up and tear-down put them into a known state.
class XfileParts : public testing::Test {
 protected:
  void SetUp() override {
    XfileTestBeginCase();
    // The order matters: XfileTestBeginCase resets the xfile settings, so the flags go on after
    // it, and the materials module must be on before the xfile flag is accepted.
    ComGlMaterialsUseAdvancedMaterials(1);
    ComGlXfileUseAdvancedMaterials(1);
    std::string dir = TestMakeTempDir("xfile_parts");
    XfileWriteMesh tri;
    tri.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    tri.faces = {{0, 1, 2}};
    // One normal serves all three corners, hence the face 0, 0, 0 in normal_faces.
    tri.normals = {{0, 0, 1}};
    tri.normal_faces = {{0, 0, 0}};
    XfileWriteMesh textured = tri;
    textured.texture = "T.bmp";
    textured.tex_coords = {{0, 0}, {1, 0}, {0, 1}};
    std::string error;
    // Only the middle part names a texture, so parts 0 and 2 stay plain and valid part numbers are
    // 0 to 2.
    ASSERT_TRUE(XfileWriteFile(dir + "/parts.x", {tri, textured, tri}, &error)) << error;
    _XfileConvert2 none = {};
    ASSERT_EQ(ComGlXfileLoadFromFile(dir.c_str(), "parts.x", 4, 1, 1, 1, &none, 0, 0, nullptr), 1);
    ASSERT_EQ(ComGlXfileGetNumParts(4), 3);
    // Drops what the load itself recorded, so that counts and log searches in a case cover only
    // its own calls.
    xfile_rec.textures.clear();
    xfile_rec.texture_dat_types.clear();
    XfileTestFreshLog();
  }
  void TearDown() override {
    ComGlXfileResetSettings();
    ComGlMaterialsUseAdvancedMaterials(0);
    ComGlXfileSetListSink(nullptr);
  }
  // Refers to the live table entry, not a copy, and does no range check on the part.
  _ComMaterial& Mat(int part) { return com_gl_xfile[4].parts[part].material; }
};

TEST_F(XfileParts, BlendFlagFromTheBlendMode) {
  struct Case {
    char mode;
    float alpha;
    uint8_t blend;
  };
  // Mode 1 blends only for an alpha strictly between 0 and 1: 0.5 turns it on, 0 and 1 do not.
  // Mode 2 blends even at alpha 1, while modes 0 and 3 leave it off at 0.5.
  const Case cases[] = {{1, 0.5f, 1}, {1, 1.0f, 0}, {1, 0.0f, 0}, {2, 1.0f, 1}, {0, 0.5f, 0}, {3, 0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.mode << " " << c.alpha);
    ComGlXfileSetPartMaterial(4, 0, 0.1f, 0.2f, 0.3f, c.alpha, 0.4f, 0.5f, 0.6f, 7, 0.7f, 0.8f, 0.9f, c.mode, 7);
    EXPECT_EQ(Mat(0).blend_on, c.blend);
    // The blend type is stored even in the cases where blending ends up off.
    EXPECT_EQ(com_gl_xfile[4].parts[0].blend_type, 7);
    EXPECT_FLOAT_EQ(Mat(0).ambient[2], 0.3f);
    EXPECT_FLOAT_EQ(Mat(0).diffuse[3], c.alpha);
    EXPECT_FLOAT_EQ(Mat(0).specular[3], 1);
    EXPECT_FLOAT_EQ(Mat(0).power, 7);
    EXPECT_FLOAT_EQ(Mat(0).emissive[0], 0.7f);
  }
  EXPECT_EQ(XfileTestLogCount(), 0);
}

TEST_F(XfileParts, MaterialExLeavesTheCallersRecord) {
  _ComMaterial m = {};
  for (int k = 0; k < 4; k++) m.ambient[k] = m.diffuse[k] = m.specular[k] = m.emissive[k] = 1;
  // Diffuse alpha stays 1, so in mode 1 it is the emissive alpha of 0.3 that must switch blending
  // on.
  m.emissive[3] = 0.3f;
  const _ComMaterial before = m;
  ComGlXfileSetPartMaterialEx(4, 1, &m, 1, 3);
  EXPECT_EQ(Mat(1).blend_on, 1);
  EXPECT_EQ(com_gl_xfile[4].parts[1].blend_type, 3);
  EXPECT_EQ(memcmp(&m, &before, sizeof(m)), 0);
  m.emissive[3] = 1;
  ComGlXfileSetMaterialEx(4, &m, 1, 0);
  // Part 1 was blending until now, so this also shows that the flag is cleared again.
  for (int p = 0; p < 3; p++) EXPECT_EQ(Mat(p).blend_on, 0) << p;
  // Mode 2 would turn blending on whatever the alpha, so a flag still at 0 proves the call was
  // ignored.
  ComGlXfileSetPartMaterialEx(4, 1, nullptr, 2, 0);
  EXPECT_EQ(Mat(1).blend_on, 0) << "a null material changes nothing";
}

TEST_F(XfileParts, ColoursAndAlpha) {
  ComGlXfileSetColour(4, 0.1f, 0.2f, 0.3f);
  for (int p = 0; p < 3; p++) {
    EXPECT_FLOAT_EQ(Mat(p).diffuse[1], 0.2f);
    EXPECT_FLOAT_EQ(Mat(p).ambient[1], 0.2f);
  }
  ComGlXfileSetPartColourAlphaLevel(4, 2, 0.4f);
  EXPECT_FLOAT_EQ(Mat(2).diffuse[3], 0.4f);
  EXPECT_FLOAT_EQ(Mat(2).ambient[3], 0.4f);
  EXPECT_FLOAT_EQ(Mat(2).diffuse[0], 0.1f);
  ComGlXfileSetPartSpecularColour(4, 0, 0.5f, 0.5f, 0.5f, 33);
  EXPECT_FLOAT_EQ(Mat(0).specular[3], 1);
  EXPECT_FLOAT_EQ(Mat(0).power, 33);

  // With the plain-colour path only the diffuse colour changes.
  ComGlXfileResetSettings();
  ComGlXfileSetPartColourWithAlpha(4, 0, 0.9f, 0.9f, 0.9f, 0.6f);
  EXPECT_FLOAT_EQ(Mat(0).diffuse[0], 0.9f);
  // Ambient keeps the 0.1 given by ComGlXfileSetColour above, while diffuse moves to 0.9.
  EXPECT_FLOAT_EQ(Mat(0).ambient[0], 0.1f);
  ComGlXfileSetPartSpecularColour(4, 0, 0, 0, 0, 1);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileSetPartSpecularColour )    Advanced Materials not on"));
  EXPECT_FLOAT_EQ(Mat(0).power, 1) << "set all the same";
}

TEST_F(XfileParts, BadPartNumbers) {
  // Part 3 is the first number past the end of a three-part model.
  ComGlXfileSetPartColour(4, 3, 1, 1, 1);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileSetPartColour )    XFile 4 Only has 3 materials (num = 3)"));
  ComGlXfileSetPartMaterial(4, -1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(XfileTestLogHas("XFile 4 Only has 3 materials (num = -1)"));
  // A model number of 1000 is reported as a model with 0 materials.
  ComGlXfileSetPartColour(1000, 0, 1, 1, 1);
  EXPECT_TRUE(XfileTestLogHas("XFile 1000 Only has 0 materials (num = 0)"));
  // Non-zero start values show that the failing render call itself clears both outputs.
  char tb = 5, cs = 5;
  EXPECT_EQ(ComGlXfileRenderPart(4, 150, 0, 0, 0, 0, &tb, &cs), 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileRenderPart )    XFile 4 Only has 3 materials (num = 150)"));
  EXPECT_EQ(tb, 0);
  EXPECT_EQ(cs, 0);
  ComGlXfileShowPart(4, 3, 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileShowPart )"));
  _ComGlDxTexture* tex = nullptr;
  EXPECT_EQ(ComXfileGetPartTextureP(4, 9, &tex), 0);
  EXPECT_TRUE(XfileTestLogHas("Bad part num 9 (num = 3)"));
}

TEST_F(XfileParts, ReadingMaterialsBack) {
  _ComMaterial out = {};
  ComGlXfileSetPartMaterial(4, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(ComGlXfileGetPartMaterial(4, 0, &out), 1);
  EXPECT_EQ(out.blend_on, 1);
  _ComMaterial* p = nullptr;
  EXPECT_EQ(ComGlXfileGetPartMaterialP(4, 2, &p), 1);
  // The P variant hands out the address of the table entry, so a write through it changes the
  // model, as the power of 99 shows.
  ASSERT_EQ(p, &Mat(2));
  p->power = 99;
  EXPECT_FLOAT_EQ(Mat(2).power, 99);
  EXPECT_EQ(ComGlXfileGetPartMaterial(4, 0, nullptr), 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileGetPartMaterial )    Invalid paramters"));
  EXPECT_EQ(ComGlXfileGetPartMaterialP(4, 3, &p), 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileGetPartMaterialP )    No part <3> in model <4>"));
  ComGlXfileResetSettings();
  EXPECT_EQ(ComGlXfileGetPartMaterial(4, 0, &out), 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileGetPartMaterial )    Advanced Materials not turned on"));
}

TEST_F(XfileParts, AdvancedMaterialsNeedTheMaterialsModuleFirst) {
  ComGlXfileResetSettings();
  ComGlMaterialsUseAdvancedMaterials(0);
  ComGlXfileUseAdvancedMaterials(1);
  EXPECT_TRUE(XfileTestLogHas("Call ComGlMaterialsUseAdvancedMaterials(1) first"));
  // Still the plain path: colours do not reach the ambient colour.
  ComGlXfileSetPartColour(4, 0, 0.3f, 0.3f, 0.3f);
  EXPECT_FLOAT_EQ(Mat(0).diffuse[0], 0.3f);
  // Nothing has set a colour before this, so 1 is the ambient value the load left.
  EXPECT_FLOAT_EQ(Mat(0).ambient[0], 1);
}

TEST_F(XfileParts, ShowAndHide) {
  // The last argument means show, the field means hidden, so the two are opposites.
  ComGlXfileShowPart(4, 1, 0);
  EXPECT_EQ(com_gl_xfile[4].parts[1].hidden, 1);
  ComGlXfileShowPart(4, 1, 1);
  EXPECT_EQ(com_gl_xfile[4].parts[1].hidden, 0);
}

TEST_F(XfileParts, TexturesFromFile) {
  // Only the textured part (1) counts as textured once its texture is loaded;
  // the recording sink loads nothing, so no part is textured here.
  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 0, "new.bmp", 1), 1);
  // With a last argument of 1 and no textured part, even part 7 returns success and logs nothing;
  // with 0, a bad part number fails, as part 3 does below.
  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 7, "new.bmp", 1), 1);
  EXPECT_TRUE(xfile_rec.textures.empty());
  EXPECT_EQ(XfileTestLogCount(), 0);

  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 0, "new.bmp", 0), 1);
  ASSERT_EQ(xfile_rec.textures.size(), 1u);
  EXPECT_EQ(xfile_rec.textures[0], "new.bmp");
  EXPECT_EQ(xfile_rec.texture_dat_types[0], 0) << ".dat names are not supported";
  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 0, "", 0), 1);
  // A null name also counts as success and never reaches the loader, so the count stays at 1.
  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 0, nullptr, 0), 1);
  EXPECT_EQ(xfile_rec.textures.size(), 1u);

  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 3, "new.bmp", 0), 0);
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileSetPartTextureFromFile )    XFile 4 Only has 3 materials (num = 3)"));
  // The sink records the name before it returns this result, so failed loads still add to the
  // count.
  xfile_rec.texture_result = false;
  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 2, "bad.bmp", 0), 0);
  EXPECT_TRUE(XfileTestLogHas("Could not load texture <bad.bmp> for part 2 of model 4"));
  EXPECT_EQ(ComGlXfileSetAllTexturesFromFile(4, "all.bmp", 0), 1);
  // One for new.bmp, one for bad.bmp and three for all.bmp, one per part. The call for all parts
  // returns 1 although each of its loads fails.
  EXPECT_EQ(xfile_rec.textures.size(), 5u);
}

}  // namespace
