// JPEG module over libjpeg. Each library call runs inside one plain function
// that holds a setjmp point: the error manager's error_exit jumps back there
// instead of ending the process, and no C++ object with a destructor lives
// between the setjmp and the library calls. A file is decoded in one open, and
// the decoded size is checked before anything is written. No state.
#include "graphics/com_jpeg.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "graphics/com_gl_load_image.h"

#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

namespace {

constexpr const char* kReaderName = "ComGlJpegCreateTextureFromFile";

// Pictures come from the user's folders and the network opponent: a file of
// many scans or huge coefficient buffers must not take minutes or gigabytes.
// Ordinary progressive files have about ten scans; an 8192-pixel square one
// needs some 400 MB of coefficients.
constexpr int kMaxScans = 200;
constexpr long kMaxLibraryMemory = 512L * 1024 * 1024;

struct JpegTrap {
  jpeg_error_mgr mgr;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  int premature_end;    // the data ended before the picture did
  int too_many_scans;   // the progress monitor stopped the decoding
  jpeg_progress_mgr progress;
};

void TrapErrorExit(j_common_ptr cinfo) {
  JpegTrap* trap = reinterpret_cast<JpegTrap*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, trap->message);
  longjmp(trap->jump, 1);
}

// Warnings are not printed; a premature end of the data is remembered.
void TrapEmitMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  JpegTrap* trap = reinterpret_cast<JpegTrap*>(cinfo->err);
  if (cinfo->err->msg_code == JWRN_JPEG_EOF) trap->premature_end = 1;
  cinfo->err->num_warnings++;
}

// Stops a decoding that has reached more scans than any real picture has.
void TrapProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxScans) return;
  JpegTrap* trap = reinterpret_cast<JpegTrap*>(cinfo->err);
  trap->too_many_scans = 1;
  longjmp(trap->jump, 1);
}

void TrapInit(JpegTrap* trap) {
  std::memset(trap, 0, sizeof *trap);
  jpeg_std_error(&trap->mgr);
  trap->mgr.error_exit = TrapErrorExit;
  trap->mgr.emit_message = TrapEmitMessage;
}

enum JpegStatus {
  JPEG_DONE,
  JPEG_LIBRARY_ERROR,   // trap.message says why
  JPEG_REFUSED,         // the header check refused the picture
  JPEG_NO_MEMORY,
  JPEG_TRUNCATED,
  JPEG_TOO_MANY_SCANS,
};

struct JpegDecodeJob {
  // In.
  char header_only;
  char want_rgb;           // refuse pictures without 3 components, decode as RGB
  int max_side;            // above 0: decode at the largest of 1/1, 1/2, 1/4, 1/8 that fits it
  uint8_t* buffer;         // caller's buffer, or null to allocate
  size_t buffer_size;
  // Out.
  int width, height, components;   // the picture's, from the header
  int out_width, out_height;       // the rows decoded
  char header_read;        // the failure, if any, came after the header
  uint8_t* allocated;      // malloc'd rows when buffer was null
  JpegTrap trap;
};

// A side decoded at 1/denom: rounded up, as the library does.
int ScaledSide(int side, unsigned int denom) {
  return static_cast<int>((static_cast<unsigned int>(side) + denom - 1) / denom);
}

// The header check of the decoder: 1 to go on.
char JobAcceptsHeader(const JpegDecodeJob* job) {
  if (job->want_rgb && job->components != 3) return 0;
  if (job->width < 1 || job->height < 1) return 0;
  if (job->width > COM_GL_MAX_IMAGE_SIDE || job->height > COM_GL_MAX_IMAGE_SIDE) return 0;
  return 1;
}

JpegStatus JpegDecode(FILE* f, JpegDecodeJob* job) {
  jpeg_decompress_struct cinfo;
  TrapInit(&job->trap);
  cinfo.err = &job->trap.mgr;
  if (setjmp(job->trap.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return job->trap.too_many_scans ? JPEG_TOO_MANY_SCANS : JPEG_LIBRARY_ERROR;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
  job->trap.progress.progress_monitor = TrapProgress;
  cinfo.progress = &job->trap.progress;
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  job->width = static_cast<int>(cinfo.image_width);
  job->height = static_cast<int>(cinfo.image_height);
  job->components = cinfo.num_components;
  job->header_read = 1;
  if (job->header_only) {
    jpeg_destroy_decompress(&cinfo);
    return JPEG_DONE;
  }
  if (!JobAcceptsHeader(job)) {
    jpeg_destroy_decompress(&cinfo);
    return JPEG_REFUSED;
  }
  if (job->want_rgb) cinfo.out_color_space = JCS_RGB;
  if (job->max_side > 0) {
    // The library scales in its inverse transform, so a reduced picture costs
    // a fraction of the whole one's rows and time.
    unsigned int denom = 1;
    while (denom < 8 &&
           (ScaledSide(job->width, denom) > job->max_side || ScaledSide(job->height, denom) > job->max_side))
      denom *= 2;
    cinfo.scale_num = 1;
    cinfo.scale_denom = denom;
  }
  jpeg_calc_output_dimensions(&cinfo);
  job->out_width = static_cast<int>(cinfo.output_width);
  job->out_height = static_cast<int>(cinfo.output_height);
  jpeg_start_decompress(&cinfo);
  const size_t row_bytes = static_cast<size_t>(cinfo.output_width) * cinfo.output_components;
  const size_t total = row_bytes * cinfo.output_height;
  if (static_cast<int>(cinfo.output_width) != job->out_width ||
      static_cast<int>(cinfo.output_height) != job->out_height || job->out_width < 1 || job->out_height < 1 ||
      (job->max_side <= 0 && (job->out_width != job->width || job->out_height != job->height)) ||
      (job->want_rgb && cinfo.output_components != 3)) {
    jpeg_destroy_decompress(&cinfo);
    return JPEG_REFUSED;
  }
  job->components = cinfo.output_components;
  uint8_t* rows = job->buffer;
  if (rows && total > job->buffer_size) {
    jpeg_destroy_decompress(&cinfo);
    return JPEG_REFUSED;
  }
  if (!rows) {
    rows = job->allocated = static_cast<uint8_t*>(std::malloc(total));
    if (!rows) {
      jpeg_destroy_decompress(&cinfo);
      return JPEG_NO_MEMORY;
    }
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = rows + row_bytes * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
    if (job->trap.premature_end) break;
  }
  if (job->trap.premature_end) {
    jpeg_destroy_decompress(&cinfo);
    return JPEG_TRUNCATED;
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return job->trap.premature_end ? JPEG_TRUNCATED : JPEG_DONE;
}

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Runs a decode job on the named file; 0 (with "Cannot open file") when it does not open.
char RunDecode(const char* file, const char* function, JpegDecodeJob* job, JpegStatus* status) {
  File f(static_cast<FILE*>(ComFileOpenForReadingIfExists(file)));
  if (!f) {
    DebugError(function, "Cannot open file %s", file ? file : "");
    return 0;
  }
  *status = JpegDecode(f.get(), job);
  return 1;
}

void ReportDecodeFailure(const char* function, const char* file, JpegStatus status, const JpegDecodeJob* job) {
  switch (status) {
    case JPEG_LIBRARY_ERROR:
      DebugError(function, "Could not decode <%s>: %s", file, job->trap.message);
      break;
    case JPEG_TRUNCATED:
      DebugError(function, "Premature end of picture data in <%s>", file);
      break;
    case JPEG_NO_MEMORY:
      DebugError(function, "No memory for <%s>", file);
      break;
    case JPEG_TOO_MANY_SCANS:
      DebugError(function, "Picture has more than %d scans in <%s>", kMaxScans, file);
      break;
    case JPEG_REFUSED:
      DebugError(function, "Picture does not fit [%d,%d,%d] in <%s>", job->width, job->height, job->components,
                 file);
      break;
    case JPEG_DONE:
      break;
  }
}

struct JpegEncodeJob {
  int quality, dpi, width, height;
  const uint8_t* rgb;
  JpegTrap trap;
};

char JpegEncode(FILE* f, JpegEncodeJob* job) {
  jpeg_compress_struct cinfo;
  TrapInit(&job->trap);
  cinfo.err = &job->trap.mgr;
  if (setjmp(job->trap.jump)) {
    jpeg_destroy_compress(&cinfo);
    return 0;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = static_cast<JDIMENSION>(job->width);
  cinfo.image_height = static_cast<JDIMENSION>(job->height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  if (job->dpi > 0) {
    cinfo.density_unit = 1;
    cinfo.X_density = static_cast<UINT16>(job->dpi);
    cinfo.Y_density = static_cast<UINT16>(job->dpi);
  }
  jpeg_set_quality(&cinfo, job->quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const size_t row_bytes = static_cast<size_t>(job->width) * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(job->rgb + row_bytes * cinfo.next_scanline);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return 1;
}

}  // namespace

char ComJpegDoesFileHaveJpegExtension(const char* name) {
  if (!name) return 0;
  size_t n = std::strlen(name);
  if (n < 5) return 0;
  auto ends_with = [&](const char* ext) {
    size_t e = std::strlen(ext);
    if (n < e) return false;
    for (size_t i = 0; i < e; i++)
      if (std::tolower(static_cast<unsigned char>(name[n - e + i])) != ext[i]) return false;
    return true;
  };
  return ends_with(".jpeg") || ends_with(".jpg");
}

char ComJpegGetFileInfo(const char* file, int* w, int* h, int* components) {
  JpegDecodeJob job = {};
  job.header_only = 1;
  JpegStatus status = JPEG_DONE;
  if (!RunDecode(file, "ComJpegGetFileInfo", &job, &status)) return 0;
  if (status != JPEG_DONE) {
    ReportDecodeFailure("ComJpegGetFileInfo", file, status, &job);
    return 0;
  }
  if (w) *w = job.width;
  if (h) *h = job.height;
  if (components) *components = job.components;
  return 1;
}

char ComJpegReadFileToBuffer(const char* file, int* w, int* h, uint8_t* buffer, size_t buffer_size) {
  if (!buffer) return 0;
  JpegDecodeJob job = {};
  job.buffer = buffer;
  job.buffer_size = buffer_size;
  JpegStatus status = JPEG_DONE;
  if (!RunDecode(file, "ComJpegReadFileToBuffer", &job, &status)) return 0;
  if (w) *w = job.width;
  if (h) *h = job.height;
  if (status != JPEG_DONE) {
    ReportDecodeFailure("ComJpegReadFileToBuffer", file, status, &job);
    return 0;
  }
  return 1;
}

char ComJpegWriteFileFromBuffer(const char* file, int quality, int dpi, int w, int h, const uint8_t* rgb) {
  const char* name = "ComJpegWriteFileFromBuffer";
  if (!file || !*file || !rgb || w < 1 || h < 1 || w > 65500 || h > 65500) {
    DebugError(name, "Invalid Parameters");
    return 0;
  }
  // Written under a temporary name and renamed, so a failure keeps an older file.
  _ComFileAtomic out = {};
  if (!ComFileAtomicBegin(&out, file)) {
    DebugError(name, "Cannot open file %s", file);
    return 0;
  }
  JpegEncodeJob job = {};
  job.quality = quality;
  job.dpi = dpi;
  job.width = w;
  job.height = h;
  job.rgb = rgb;
  if (!JpegEncode(out.file, &job)) {
    ComFileAtomicAbort(&out);
    DebugError(name, "Could not write <%s>: %s", file, job.trap.message);
    return 0;
  }
  if (!ComFileAtomicCommit(&out, 0)) {
    DebugError(name, "Could not write <%s>", file);
    return 0;
  }
  return 1;
}

char ComJpegSaveToFileFromTexture(const char* file, const _ComGlDxTexture* tex, int quality, int dpi) {
  const char* name = "ComJpegSaveToFileFromTexture";
  if (!file || !*file || !tex || !tex->created) {
    DebugError(name, "Invalid Parameters");
    return 0;
  }
  const _ComGlTextureImage* image = &tex->image;
  if (!image->pixels) {
    DebugError(name, "Invalid Texture");
    return 0;
  }
  if (image->bpp != 24) {
    DebugError(name, "Invalid Texture Bpp (%d)", image->bpp);
    return 0;
  }
  const int w = tex->image_w < image->width ? tex->image_w : image->width;
  const int h = tex->image_h < image->height ? tex->image_h : image->height;
  if (w < 1 || h < 1) {
    DebugError(name, "Invalid Texture");
    return 0;
  }
  std::unique_ptr<uint8_t[]> scratch(new (std::nothrow) uint8_t[static_cast<size_t>(w) * h * 3]);
  if (!scratch) {
    DebugError(name, "No memory");
    return 0;
  }
  for (int y = 0; y < h; y++)
    std::memcpy(scratch.get() + static_cast<size_t>(y) * w * 3,
                image->pixels + static_cast<size_t>(h - 1 - y) * image->width * 3, static_cast<size_t>(w) * 3);
  return ComJpegWriteFileFromBuffer(file, quality, dpi, w, h, scratch.get());
}

char ComJpegSaveToFileFromTgaData(const char* file, const _ComTgaData* data, int quality, int dpi) {
  const char* name = "ComJpegSaveToFileFromTgaData";
  if (!file || !*file || !data || !data->pixels || data->width < 1 || data->height < 1) {
    DebugError(name, "Invalid Parameters");
    return 0;
  }
  if (data->bpp != 32) {
    DebugError(name, "Invalid data Bpp (%d)", data->bpp);
    return 0;
  }
  const int w = data->width, h = data->height;
  if (static_cast<uint64_t>(data->size_bytes) != static_cast<uint64_t>(w) * h * 4) {
    DebugError(name, "Invalid Parameters");
    return 0;
  }
  std::unique_ptr<uint8_t[]> scratch(new (std::nothrow) uint8_t[static_cast<size_t>(w) * h * 3]);
  if (!scratch) {
    DebugError(name, "No memory");
    return 0;
  }
  uint8_t* out = scratch.get();
  for (int y = 0; y < h; y++) {
    const uint32_t* row = data->pixels + static_cast<size_t>(h - 1 - y) * w;
    for (int x = 0; x < w; x++, out += 3) {
      out[0] = static_cast<uint8_t>(row[x] >> 16);
      out[1] = static_cast<uint8_t>(row[x] >> 8);
      out[2] = static_cast<uint8_t>(row[x]);
    }
  }
  return ComJpegWriteFileFromBuffer(file, quality, dpi, w, h, scratch.get());
}

namespace {

// Decodes the file as R, G, B rows (reduced to max_side when above 0) into
// malloc'd rows that the caller frees; each failure is logged as the texture
// reader's.
uint8_t* ReadRgbRows(const char* file, int max_side, int* w, int* h) {
  JpegDecodeJob job = {};
  job.want_rgb = 1;
  job.max_side = max_side;
  JpegStatus status = JPEG_DONE;
  if (!RunDecode(file, "ComJpegGetFileInfo", &job, &status)) return nullptr;
  std::unique_ptr<uint8_t, decltype(&std::free)> rows(job.allocated, &std::free);
  switch (status) {
    case JPEG_DONE:
      *w = job.out_width;
      *h = job.out_height;
      return rows.release();
    case JPEG_REFUSED:
      if (job.components != 3)
        DebugError(kReaderName, "Invalid JPEG format in <%s>", file);
      else if (job.width < 1 || job.height < 1)
        DebugError(kReaderName, "Invalid JPEG size [%d,%d] in <%s>", job.width, job.height, file);
      else
        DebugError(kReaderName, "Picture too large [%d,%d] in <%s>", job.width, job.height, file);
      return nullptr;
    case JPEG_NO_MEMORY:
      DebugError(kReaderName, "Out of memory for <%s>", file);
      return nullptr;
    default:
      if (!job.header_read) {
        ReportDecodeFailure("ComJpegGetFileInfo", file, status, &job);
        return nullptr;
      }
      ReportDecodeFailure("ComJpegReadFileToBuffer", file, status, &job);
      DebugError(kReaderName, "Could not read picture <%s>", file);
      return nullptr;
  }
}

}  // namespace

char ComJpegReadFileReduced(const char* file, int max_side, int* w, int* h, uint8_t** rows) {
  if (!file || !w || !h || !rows || max_side < 1) return 0;
  *rows = ReadRgbRows(file, max_side, w, h);
  return *rows != nullptr;
}

char ComGlJpegReadFromFile(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image) {
  if (!file || !image) return 0;
  if (alpha_mode == CM_ALPHA_AUTO) alpha_mode = CM_ALPHA_OPAQUE;
  if (alpha_mode == CM_ALPHA_FROM_FILE) {
    DebugError(kReaderName, "Load alpha from file not supported <%s>", file);
    return 0;
  }
  if (image->pixels) {
    DebugInfo("ComGlJpegCreateTextureFromFile - Texture already created");
    ComGlLoadImageReleaseTextureImage(image);
  }
  *image = {};
  int w = 0, h = 0;
  std::unique_ptr<uint8_t, decltype(&std::free)> rows(ReadRgbRows(file, 0, &w, &h), &std::free);
  if (!rows) return 0;
  const _ComGlSourcePicture src = {rows.get(), w, h, static_cast<size_t>(w) * 3, 3, 0, 1, 0};
  if (!ComGlLoadImageResample(&src, want_alpha ? 32 : 24, alpha_mode, image)) {
    DebugError(kReaderName, "No memory for loading file <%s>", file);
    return 0;
  }
  return 1;
}

char ComGlJpegCreateTextureFromFile(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image) {
  return ComGlJpegReadFromFile(file, want_alpha, alpha_mode, image) &&
         ComGlLoadImageUpload(image, kReaderName, file);
}
