// System message boxes and the desktop's document opener.
#pragma once

enum {
  PLAT_BOX_PLAIN = 0,
  PLAT_BOX_CAUTION = 1,
  PLAT_BOX_NOTE = 2,
  PLAT_BOX_STOP = 3,
};

// Message boxes are SDL's, or GTK's message dialogs while a window of the
// interface files exists (platform/plat_gui.h). An empty title: SDL's box is
// titled with the product's name, GTK's shows the text alone as its message.
// A modal box with the given texts (UTF-8) and one OK button. 1 when it was shown.
char PlatMessageBox(int kind, const char* title, const char* text);
// A modal box with OK and Cancel; cancel_default makes Cancel the default (Return)
// button. Returns 1 for OK, 0 for Cancel, -1 when no box could be shown.
int PlatOkCancelBox(int kind, const char* title, const char* text, char cancel_default);

// Hands one path or URL to the desktop's opener ("xdg-open") as a single argument,
// without a shell and without waiting. 1 when it was started.
char PlatOpenDocument(const char* path_or_url);
// Reaps the openers that have ended, without waiting for the others. 1 with the
// path or URL (cut to size) of one that ended reporting a failure (a non-zero
// exit status), each reported once; 0 when none did.
char PlatOpenDocumentFailed(char* target, int size);
