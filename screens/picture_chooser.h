// The picture file chooser: hands a request for a picture to the file browser
// (screen_get_file) with a title, the picture types and a start folder, and
// when the browser finishes goes back to the calling screen, which is built
// anew, then calls the caller's after-choice callback with the browser's
// result (0 cancelled, else chosen). The folder given with a request is a
// caller's 1024-byte field: the browser opens there and the field receives
// the folder it showed last, also on a cancel.
//
// State: d_picked_file_name and the request in progress (one at a time).
#pragma once

#define DESIGN_PIC_PATH_SIZE 1024

// The chosen file's full path ("<folder>/<name>"), "" when no file was chosen.
extern char d_picked_file_name[DESIGN_PIC_PATH_SIZE];
extern void (*d_get_pic_filename_finished_cb)(char result);
extern char* d_get_pic_filename_start_dir;

// Starts a request; folder (a 1024-byte field, or null) is both the start
// folder and the field that receives the last folder; after may be null.
void DesignGetPicFilename(const char* title, char* folder, void (*after)(char result));
// The browser's finish callback.
void DesignGetPicFilenameFinishedCB(char result);
