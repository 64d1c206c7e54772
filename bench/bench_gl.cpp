// The benchmarks' GL context over Xlib and GLX.
#include "bench/bench_gl.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

// Gives a benchmark a window with a current GL context, kept in one static record that the three
// functions share. BenchGlOpen starts with BenchGlClose, so opening again replaces the earlier
// window. A null or zero field means that resource does not exist, which lets BenchGlClose also
// undo an open that failed halfway.
struct BenchGl {
  Display* display = nullptr;
  Window window = 0;
  Colormap colormap = 0;
  GLXContext context = nullptr;
};
BenchGl bench_gl;

}  // namespace

bool BenchGlOpen(int width, int height) {
  BenchGlClose();
  BenchGl& g = bench_gl;
  // One connection for the program: the server resets when its last client
  // leaves, and a connection made during the reset fails.
  if (!g.display) g.display = XOpenDisplay(nullptr);
  if (!g.display) {
    std::fprintf(stderr, "bench: no X display (run under xvfb-run)\n");
    return false;
  }
  int attributes[] = {GLX_RGBA,      GLX_DOUBLEBUFFER, GLX_RED_SIZE,   8, GLX_GREEN_SIZE, 8,
                      GLX_BLUE_SIZE, 8,                GLX_DEPTH_SIZE, 24, None};
  XVisualInfo* visual = glXChooseVisual(g.display, DefaultScreen(g.display), attributes);
  if (!visual) {
    std::fprintf(stderr, "bench: no GL visual\n");
    BenchGlClose();
    return false;
  }
  Window root = RootWindow(g.display, visual->screen);
  g.colormap = XCreateColormap(g.display, root, visual->visual, AllocNone);
  // The chosen visual can differ from the root window's, and X then demands a colormap and a
  // border pixel of the window's own; the zeroed struct supplies border pixel 0.
  XSetWindowAttributes wa = {};
  wa.colormap = g.colormap;
  g.window = XCreateWindow(g.display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                           visual->depth, InputOutput, visual->visual, CWColormap | CWBorderPixel, &wa);
  g.context = glXCreateContext(g.display, visual, nullptr, True);
  XFree(visual);
  if (!g.context) {
    std::fprintf(stderr, "bench: no GL context\n");
    BenchGlClose();
    return false;
  }
  XMapWindow(g.display, g.window);
  XSync(g.display, False);
  glXMakeCurrent(g.display, g.window, g.context);
  // At the default alignment of 4, an RGB row of 5 pixels would take 16 bytes instead of 15.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glViewport(0, 0, width, height);
  return true;
}

void BenchGlClose() {
  BenchGl& g = bench_gl;
  if (!g.display) return;
  // Let go first, because GLX delays destroying a context that is still current.
  glXMakeCurrent(g.display, None, nullptr);
  if (g.context) glXDestroyContext(g.display, g.context);
  if (g.window) XDestroyWindow(g.display, g.window);
  if (g.colormap) XFreeColormap(g.display, g.colormap);
  XSync(g.display, False);
  g = {g.display, 0, 0, nullptr};
}

void BenchGlSwap() {
  if (bench_gl.display) glXSwapBuffers(bench_gl.display, bench_gl.window);
}
