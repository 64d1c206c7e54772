// The picture file chooser: a request to the file browser and its answer.
//
// State: the chosen path and the request's callback and folder field.
#include "screens/picture_chooser.h"

#include "core/com_debug.h"
#include "mui/get_file.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstring>

char d_picked_file_name[DESIGN_PIC_PATH_SIZE];
void (*d_get_pic_filename_finished_cb)(char) = nullptr;
char* d_get_pic_filename_start_dir = nullptr;

void DesignGetPicFilename(const char* title, char* folder, void (*after)(char)) {
  d_get_pic_filename_finished_cb = after;
  d_get_pic_filename_start_dir = folder;
  GetFileSetFileExtensionsToSearchFor("jpg", "bmp", "tga");
  GetFileSetButtonIdVars(&muiGetFileTitle, &muiGetFileDir, &muiGetFileDrive, &muiGetFileFiles);
  GetFileSetTitle(title);
  GetFileSetStartDir(folder);
  GetFileSetFinishCB(DesignGetPicFilenameFinishedCB);
  ScreensGoto(screen_get_file);
}

void DesignGetPicFilenameFinishedCB(char result) {
  // The browser answers "" for no file and refuses a path it cannot hold whole,
  // so a copy here is never a cut path.
  const char* chosen = GetFileGetFilename();
  if (strlen(chosen) >= sizeof d_picked_file_name) {
    DebugError("DesignGetPicFilenameFinishedCB", "Path too long <%s>", chosen);
    chosen = "";
  }
  snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", chosen);
  if (result && !d_picked_file_name[0]) result = 0;
  if (d_get_pic_filename_start_dir)
    snprintf(d_get_pic_filename_start_dir, DESIGN_PIC_PATH_SIZE, "%s", GetFileGetLastDir());
  GetFileExit();
  ScreensGoBack();
  if (d_get_pic_filename_finished_cb) d_get_pic_filename_finished_cb(result);
}
