// The help page: the page of the current language ("Help_E.html", "Help_G.html"
// or "Help_F.html" in the resource folder) opens in the desktop's viewer. In a
// window it opens at once; in full screen a popup asks first, and on OK the
// program ends and the page opens after it has left full screen.
//
// State: none (the opener is the shell's, shell/com_popup.h).
#pragma once

// The main menu's Help button.
void MiscOpenHelp();
// The full-screen popup's answer (1 OK): the page becomes the after-exit work
// and the program closes.
void MiscAfterOpenHelpPopup(char result);
// Opens the page at once.
void MiscDoShowHelp();
// The page's file for a language (0 English, 1 German, 2 French; another: English).
const char* MiscHelpFile(int language);
