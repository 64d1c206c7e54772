// The Misc. screen's bindings and rules: the processing power, the piece
// alignment and the computer level.
//
// State: none; every start binds the controls to the profile again.
#include "screens/misc_options.h"

#include "core/com_calls.h"
#include "engine/calc.h"
#include "game/board_geometry.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "screens/layouts/option_rows.h"
#include "screens/screens.h"
#include "screens/screens_callbacks.h"
#include "shell/com_win_loop.h"

// Main-loop pause after each frame by processing-power setting, in ms.
static const int power_sleep_ms[5] = {0, 1, 5, 10, 15};

static char* Byte(uint8_t* b) { return reinterpret_cast<char*>(b); }

void MiscStartingCB() {
  MuiCheckboxRegisterCharVariable(muiMiscLeagueDisplay, Byte(&options.league_display), 0);
  MuiCheckboxRegisterCharVariable(muiMiscFirstNames, Byte(&options.first_names_only), 0);
  MuiCheckboxRegisterCharVariable(muiMiscReduceAiForRotate, Byte(&options.reduce_ai_while_rotating), 0);
  // The five choices match the entries of power_sleep_ms, so a value bound here is a valid index
  // for MiscPowerCB.
  OptionChoiceBind(muiMiscPower, 23 /* power */, 5, &options.power);
  OptionChoiceBind(muiMiscPieceAlign, 11 /* piece_align */, 3, &options.piece_alignment);
  // Passed by value, unlike the bound controls above: the level changes only in MiscCompLevelCB,
  // which can refuse it or must save a game first.
  OptionListShow(muiMiscCompLevel, 10 /* comp_diff */, 4, options.computer_level);
}

void MiscPowerCB(char) {
  int p = options.power;
  if (p < 0 || p > 4) return;
  // Setting 0 gives no pause, 2 gives 5 ms and 4 gives 15 ms; the check above keeps the index
  // inside the table.
  ComWinSetTickSleepAmount((uint32_t)power_sleep_ms[p]);
}

static const char kPowerTitle[] = "PROCESSING POWER";

// First of two messages: closing this one runs MiscAfterPowerPopupCB, which shows the second and
// ends the chain with a null callback.
void MiscPowerInfoCB(signed char) {
  MuiPopupMessage(kPowerTitle,
                  "This options controls how much of your computer's\nprocessing power the game uses.\n\n"
                  "Reducing the power can saves battery life on laptops\nand also prevents laptops from heating "
                  "up too much.\n\nIf processing power is set too low, the smoothness\nof the graphics may be "
                  "reduced on some systems.",
                  0, MiscAfterPowerPopupCB);
}

void MiscAfterPowerPopupCB(char) {
  MuiPopupMessage(kPowerTitle,
                  "You can see the effects on the graphics by pressing\nthe \"Calculate\" button in the "
                  "\"Graphics\" menu\nafter changing the power setting.",
                  0, nullptr);
}

void MiscPieceAlignCB(signed char) { ReversiInitGridPositions(); }

void MiscCompLevelCB(signed char how) {
  if (!how) return;
  const int n = MuiListGetPos(muiMiscCompLevel);
  // Choosing the level already in use stops here, so it neither restarts a ladder game nor reloads
  // a set-up game.
  if (n < 0 || n == options.computer_level) return;
  // Taken before the branches below, so saving and reloading depend on the same answer. A
  // two-player game is in neither group and just takes the new level.
  const bool set_up_game = game_type == GAME_TYPE_SINGLE || game_type == GAME_TYPE_DEMO;
  if (game_type == GAME_TYPE_LEAGUE_COMPUTER || game_type == GAME_TYPE_LEAGUE) {
    MuiPopupMessage("", "You cannot change the computer level while a league is in progress", 0, nullptr);
    // The list already shows the refused choice, so it is put back to the level still in force.
    MuiListSetPos(muiMiscCompLevel, options.computer_level);
    return;
  }
  if (game_type == GAME_TYPE_LADDER) {
    MuiPopupMessage("Computer Level Change",
                    "You will now move to a different Ladder competition for the new computer level.\n\n", 0, nullptr);
    // The ladder game is kept under the old level; the new level has its own ladders.
    ComCall(ScreensUpper().ladder_save);
    ReversiNewGame(0, 1);
  } else if (set_up_game) {
    // Must come before the level is written. Going from level 1 to 2 in a singles game saves under
    // 1, stores 2, then loads with 2 in force.
    PlayersSaveGame();
    CalcCleanup();
  }
  options.computer_level = static_cast<uint8_t>(n);
  if (set_up_game) PlayersLoadGame();
}
