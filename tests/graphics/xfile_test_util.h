// Helpers of the ".x" tests: a recording list sink, fixture files and log searches.
#pragma once

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/com_debug.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/support/test_support.h"

struct XfileTestCorner {
  float normal[3];
  bool has_uv;
  float uv[2];
  float pos[3];
};

// Everything the loader sent, per display list; lists are numbered from 100.
struct XfileTestRecord {
  std::map<uint32_t, std::vector<XfileTestCorner>> lists;
  std::vector<std::string> textures;  // names asked of the texture loader
  std::vector<int> texture_dat_types;
  int gen_calls = 0;
  int deleted = 0;
  int open_lists = 0;  // new_list minus end_list: 0 after every load
  int batches = 0;     // begin minus end: 0 after every load
  bool in_list = false;
  uint32_t current = 0;
  uint32_t next_base = 100;
  bool texture_result = true;
  std::vector<std::string> failing_textures;  // names whose load fails, texture_result aside
  bool gen_fails = false;
};

inline XfileTestRecord xfile_rec;

inline uint32_t XfileTestGen(int count) {
  xfile_rec.gen_calls++;
  if (xfile_rec.gen_fails) return 0;
  uint32_t base = xfile_rec.next_base;
  xfile_rec.next_base += count;
  return base;
}
inline void XfileTestDelete(uint32_t, int count) { xfile_rec.deleted += count; }
inline void XfileTestNewList(uint32_t list) {
  xfile_rec.open_lists++;
  xfile_rec.in_list = true;
  xfile_rec.current = list;
  xfile_rec.lists[list];
}
inline void XfileTestEndList() {
  xfile_rec.open_lists--;
  xfile_rec.in_list = false;
}
inline void XfileTestBegin() { xfile_rec.batches++; }
inline void XfileTestEnd() { xfile_rec.batches--; }
inline XfileTestCorner xfile_corner;
inline void XfileTestNormal(float x, float y, float z) {
  xfile_corner = {};
  xfile_corner.normal[0] = x, xfile_corner.normal[1] = y, xfile_corner.normal[2] = z;
}
inline void XfileTestTexCoord(float u, float v) {
  xfile_corner.has_uv = true;
  xfile_corner.uv[0] = u, xfile_corner.uv[1] = v;
}
inline void XfileTestVertex(float x, float y, float z) {
  xfile_corner.pos[0] = x, xfile_corner.pos[1] = y, xfile_corner.pos[2] = z;
  // Outside a list the corner would be drawn at once: record it apart.
  xfile_rec.lists[xfile_rec.in_list ? xfile_rec.current : 0].push_back(xfile_corner);
}
inline char XfileTestLoadTexture(const char* file, char, char, int dat_type, _ComGlDxTexture*) {
  xfile_rec.textures.push_back(file);
  xfile_rec.texture_dat_types.push_back(dat_type);
  for (const std::string& f : xfile_rec.failing_textures)
    if (f == file) return 0;
  return xfile_rec.texture_result;
}
inline char XfileTestCheckError(const char*, const char*) { return 1; }

inline const _ComGlXfileListSink xfile_test_sink = {
    XfileTestGen,    XfileTestDelete,   XfileTestNewList, XfileTestEndList,     XfileTestBegin,     XfileTestEnd,
    XfileTestNormal, XfileTestTexCoord, XfileTestVertex,  XfileTestLoadTexture, XfileTestCheckError};

// Points the log at a fresh file, so that a case sees only its own reports.
inline std::string xfile_log_path;
inline void XfileTestFreshLog() {
  static const std::string dir = TestMakeTempDir("xfile_log");
  static int n = 0;
  DebugReset();
  xfile_log_path = dir + "/log" + std::to_string(n++) + ".txt";
  DebugSetLogFilename(xfile_log_path.c_str(), 1);
}

// Starts a test: a fresh record, the recording sink, an empty model table, the
// loader's flags and hooks at their start values, an empty log.
inline void XfileTestBeginCase() {
  xfile_rec = XfileTestRecord();
  ComGlXfileSetListSink(&xfile_test_sink);
  ComGlXfileInit();
  ComGlXfileResetSettings();
  ComGlXfileParseSetPartParsedCB(nullptr);
  ComGlXfileParseAllowReset(1);
  XfileTestFreshLog();
}

inline std::string XfileTestWrite(const std::string& dir, const std::string& name, const std::string& text) {
  std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The log lines written since the log was last made fresh.
inline std::vector<std::string> XfileTestLog() {
  std::ifstream in(xfile_log_path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline bool XfileTestLogHas(const std::string& what) {
  for (const std::string& l : XfileTestLog())
    if (l.find(what) != std::string::npos) return true;
  return false;
}

inline int XfileTestLogCount() { return (int)XfileTestLog().size(); }

// The conversion that changes nothing.
inline _XfileConvert2 XfileTestNoConvert() { return _XfileConvert2{}; }
