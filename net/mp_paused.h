// The network game's paused menu: the handler of the opponent's end of game.
#pragma once

char MpPausedIncomingEndGame();
