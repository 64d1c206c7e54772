// The help page; see the header.
//
// State: none.
#include "game/game_help.h"

#include "core/com_text.h"
#include "graphics/com_gl_display.h"
#include "mui/mui_popup.h"
#include "shell/com_entry.h"
#include "shell/com_entry.h"
#include "shell/com_popup.h"
#include "shell/com_popup.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The absolute file URI of a file of the resource folder (the working
// directory), with every byte outside the unreserved set and '/' escaped.
std::string ResourceUri(const char* file) {
  std::string folder = mac_resource_path;
  if (folder.empty()) {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) folder = cwd;
  }
  const std::string path = folder + "/" + file;
  std::string uri = "file://";
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char esc[4];
      snprintf(esc, sizeof esc, "%%%02X", c);
      uri += esc;
    }
  }
  return uri;
}

}  // namespace

const char* MiscHelpFile(int language) {
  switch (language) {
    case 1: return "Help_G.html";
    case 2: return "Help_F.html";
    default: return "Help_E.html";
  }
}

void MiscDoShowHelp() {
  const std::string uri = ResourceUri(MiscHelpFile(LangGetCurrentLanguage()));
  ComWinOpenDocument(uri.c_str());
}

void MiscAfterOpenHelpPopup(char result) {
  if (result != MUI_POPUP_RESULT_OK) return;
  ComWinSetAfterExitCallback(MiscDoShowHelp);
  ComWinCloseProgram();
}

void MiscOpenHelp() {
  if (run_windowed) {
    MiscDoShowHelp();
    return;
  }
  MuiPopupOkCancel(LT(184), LT(150), 0, MiscAfterOpenHelpPopup);
}
