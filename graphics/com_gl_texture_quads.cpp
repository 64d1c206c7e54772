// Textured quads on the virtual screen, in GL coordinates and in 3D. No state.
#include "graphics/com_gl_texture_quads.h"

#include "graphics/com_gl_misc.h"

#include <GL/gl.h>

namespace {

// The u and v here are GL texture coordinates, with v counted from the bottom of the picture.
// Callers whose v counts from the top must flip it before filling a corner.
struct Corner {
  float x, y, z, u, v;
};

bool Drawable(const _ComGlTextureImage* img) { return img && img->uploaded; }

// Binds the image, draws the four corners in order, binds texture 0.
void DrawQuad(const _ComGlTextureImage* img, const Corner (&c)[4]) {
  glBindTexture(GL_TEXTURE_2D, img->gl_name);
  glBegin(GL_QUADS);
  for (const Corner& k : c) {
    // The texture coordinate must be set before its vertex, because glVertex3f takes whatever
    // coordinate is current at that moment.
    glTexCoord2f(k.u, k.v);
    glVertex3f(k.x, k.y, k.z);
  }
  glEnd();
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The virtual-screen rectangle in GL coordinates.
void VirtualRect(float x, float y, float w, float h, float* left, float* top, float* right, float* bottom) {
  *left = x / 320.0f - 1.0f;
  *top = (480.0f - y) / 240.0f - 1.0f;
  *right = *left + w / 320.0f;
  *bottom = *top - h / 240.0f;
}

}  // namespace

void ComGlMiscDrawTexturePartFloat(float x, float y, float w, float h, float u_left, float v_top, float u_right,
                                   float v_bottom, const _ComGlTextureImage* img) {
  if (!Drawable(img)) return;
  float l, t, r, b;
  VirtualRect(x, y, w, h, &l, &t, &r, &b);
  // Each v is flipped because the bottom row is stored first: a v_top of 0.25 becomes 0.75. The
  // rectangle x 160, y 120, w 320, h 240 gives left -0.5, top 0.5, right 0.5 and bottom -0.5, the
  // middle of the screen under identity matrices.
  DrawQuad(img, {{l, t, 1, u_left, 1 - v_top},
                 {l, b, 1, u_left, 1 - v_bottom},
                 {r, b, 1, u_right, 1 - v_bottom},
                 {r, t, 1, u_right, 1 - v_top}});
}

void ComGlMiscDrawTextureFloat(float x, float y, float w, float h, const _ComGlTextureImage* img) {
  ComGlMiscDrawTexturePartFloat(x, y, w, h, 0, 0, 1, 1, img);
}

void ComGlMiscDrawTexture(int x, int y, int w, int h, const _ComGlTextureImage* img) {
  ComGlMiscDrawTextureFloat(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                            static_cast<float>(h), img);
}

void ComGlMiscDrawTextureFloatWithColour(float x, float y, float w, float h, float r, float g, float b, float a,
                                         const _ComGlTextureImage* img) {
  // Tested before the colour is touched, although the inner draw tests again; otherwise a skipped
  // draw would still change the current colour to white.
  if (!Drawable(img)) return;
  glColor4f(r, g, b, a);
  ComGlMiscDrawTextureFloat(x, y, w, h, img);
  // The previous colour is not saved, so a caller drawing in another colour must set it again.
  glColor4f(1, 1, 1, 1);
}

void ComGlMiscDrawTexturePartWithColourFloat(float x, float y, float w, float h, float u_left, float v_top,
                                             float u_right, float v_bottom, float r, float g, float b, float a,
                                             const _ComGlTextureImage* img) {
  if (!Drawable(img)) return;
  glColor4f(r, g, b, a);
  ComGlMiscDrawTexturePartFloat(x, y, w, h, u_left, v_top, u_right, v_bottom, img);
  glColor4f(1, 1, 1, 1);
}

void ComGlMiscDrawTextureFloatPure(float x, float y, float w, float h, const _ComGlTextureImage* img) {
  ComGlMiscDrawTexturePartFloatPure(x, y, w, h, 0, 0, 1, 1, img);
}

void ComGlMiscDrawTexturePartFloatPure(float x, float y, float w, float h, float u_left, float v_top,
                                       float u_right, float v_bottom, const _ComGlTextureImage* img) {
  if (!Drawable(img)) return;
  // The v values go to GL unflipped, so v_top belongs to the lower edge y and v_bottom to y + h.
  // The range 0 to 0.25 shows the bottom quarter of the picture.
  DrawQuad(img, {{x, y + h, 1, u_left, v_bottom},
                 {x, y, 1, u_left, v_top},
                 {x + w, y, 1, u_right, v_top},
                 {x + w, y + h, 1, u_right, v_bottom}});
}

void ComGlMiscDrawTexturePartPureWithColourFloat(float x, float y, float w, float h, float u_left, float v_top,
                                                 float u_right, float v_bottom, float r, float g, float b, float a,
                                                 const _ComGlTextureImage* img) {
  if (!Drawable(img)) return;
  glColor4f(r, g, b, a);
  // Unlike the plain Pure draw, v counts from the top here, so the range 0 to 0.25 shows the top
  // quarter. That is why this does not simply call the plain form between two colour changes. For
  // the full range 0 to 1 both give the same picture.
  DrawQuad(img, {{x, y + h, 1, u_left, 1 - v_top},
                 {x, y, 1, u_left, 1 - v_bottom},
                 {x + w, y, 1, u_right, 1 - v_bottom},
                 {x + w, y + h, 1, u_right, 1 - v_top}});
  glColor4f(1, 1, 1, 1);
}

void ComGlMiscDrawTexturePartIn3D(char load_identity, const _Vector3d* pos, char plane, float x0, float y0,
                                  float z0, float x1, float y1, float z1, float u_left, float v_top, float u_right,
                                  float v_bottom, const _ComGlTextureImage* img) {
  if (!Drawable(img)) return;
  // The identity must be loaded before the translation, or it would wipe it out. Neither change is
  // undone here, so a caller that needs its matrix afterwards has to save it.
  if (load_identity) glLoadIdentity();
  if (pos) glTranslatef(pos->x, pos->y, pos->z);
  // In each plane the corner (x0, y0, z0) gets (u_left, v_top), and v is passed unflipped. The
  // axis outside the plane uses only its first value, so plane 0 ignores z1, plane 1 ignores y1
  // and plane 2 ignores x1.
  switch (plane) {
    case 0:
      DrawQuad(img, {{x0, y1, z0, u_left, v_bottom},
                     {x0, y0, z0, u_left, v_top},
                     {x1, y0, z0, u_right, v_top},
                     {x1, y1, z0, u_right, v_bottom}});
      break;
    case 1:
      DrawQuad(img, {{x0, y0, z1, u_left, v_bottom},
                     {x0, y0, z0, u_left, v_top},
                     {x1, y0, z0, u_right, v_top},
                     {x1, y0, z1, u_right, v_bottom}});
      break;
    // Here u runs along y and v along z, with x fixed at x0.
    case 2:
      DrawQuad(img, {{x0, y0, z1, u_left, v_bottom},
                     {x0, y0, z0, u_left, v_top},
                     {x0, y1, z0, u_right, v_top},
                     {x0, y1, z1, u_right, v_bottom}});
      break;
    default:
      // An empty batch, as for any plane the quad cannot lie in.
      glBindTexture(GL_TEXTURE_2D, img->gl_name);
      glBegin(GL_QUADS);
      glEnd();
      glBindTexture(GL_TEXTURE_2D, 0);
      break;
  }
}

void ComGlMiscDrawTextureAsBackground(const _ComGlTextureImage* img) {
  // Returns before the 2D mode is prepared, so that the prepare and restore calls stay paired.
  if (!img || img->gl_name == 0) return;
  ComGlMiscPrepareFor2D(1);
  DrawQuad(img, {{-1, -1, 1, 0, 0}, {1, -1, 1, 1, 0}, {1, 1, 1, 1, 1}, {-1, 1, 1, 0, 1}});
  ComGlMiscRestoreAfter2D();
}

void ComGlMiscDrawFourTexturesAsBackground(const _ComGlDxTexture* tl, const _ComGlDxTexture* tr,
                                           const _ComGlDxTexture* bl, const _ComGlDxTexture* br) {
  // One missing or uncreated quarter cancels the whole background, so a partial picture is never
  // drawn.
  if (!tl || !tr || !bl || !br || !tl->created || !tr->created || !bl->created || !br->created) return;
  ComGlMiscPrepareFor2D(1);
  const _ComGlDxTexture* quarters[4] = {tl, tr, bl, br};
  // Under identity matrices each quarter is one unit square of the -1 to 1 screen. The top left
  // one, for example, spans x -1 to 0 and y 0 to 1.
  const float left[4] = {-1, 0, -1, 0}, bottom[4] = {0, 0, -1, -1};
  for (int i = 0; i < 4; i++) {
    const _ComGlDxTexture* t = quarters[i];
    float ul = 0, vt = 0, ur = 1, vb = 1;
    // Only default coordinates are taken over from the record. A texture set to show just a part
    // is drawn whole, with 0 to 1.
    if (t->full_coords) {
      ul = t->u_left;
      vt = t->v_top;
      ur = t->u_right;
      vb = t->v_bottom;
    }
    float l = left[i], b = bottom[i];
    // The smaller v, vt, goes to the lower edge because it is used directly as GL's coordinate
    // from the bottom, which keeps the picture upright.
    DrawQuad(&t->image, {{l, b, 1, ul, vt}, {l + 1, b, 1, ur, vt}, {l + 1, b + 1, 1, ur, vb}, {l, b + 1, 1, ul, vb}});
  }
  ComGlMiscRestoreAfter2D();
  glBindTexture(GL_TEXTURE_2D, 0);
}
