// Menu-bar operations the browser needs before the menu bar is in the tree.
#pragma once

// When the current screen is not the main menu and the camera is a menu
// camera, goes back to the camera used before the menus.
void MenuControlRestoreCamera();
