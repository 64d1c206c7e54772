// BOOTSTRAP ONLY: alerts go to the replacement or to stderr until the platform's
// message boxes land.
#include "core/com_popup.h"

#include <cstdio>

void (*cmw_popup_message_cb)(char* title, char* text, char type) = nullptr;
void (*cmw_after_exit_popup_cb)(char* title, char* text, char type) = nullptr;
char (*cmw_popup_ok_cancel_cb)(const char* title, const char* text) = nullptr;

void ComWinPopupMessage(const char* title, const char* text, char type) {
  if (cmw_popup_message_cb) {
    cmw_popup_message_cb(const_cast<char*>(title), const_cast<char*>(text), type);
    return;
  }
  fprintf(stderr, "ALERT %s: %s\n", title ? title : "", text ? text : "");
}

char ComWinPopupOkCancel(const char* title, const char* text) {
  if (cmw_popup_ok_cancel_cb) return cmw_popup_ok_cancel_cb(title, text);
  fprintf(stderr, "ALERT %s: %s\n", title ? title : "", text ? text : "");
  return 0;
}
