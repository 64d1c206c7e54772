// The network lobby and the resumption of a saved network game: the handlers
// of their peer messages (net/mp_handlers.h gives the contract of each).
#pragma once

#include "net/mp_messages.h"

char MpPregameIncomingWaitingOppInMenu();
char MpPregameIncomingOppInMenu();
char MpPregameIncomingOppNotInMenu();
char MpPregameIncomingOppDetails(const _MpMsgOppDetails* msg);
char MpPregameIncomingPhoto(const _MpMsgPhoto* msg);
char MpPregameIncomingStartMessage();
char MpPregameIncomingLoadRequest(const _MpMsgWantToLoad* msg);
char MpPregameIncomingLoadResponse(char kind);
char MpPregameIncomingLoadedGame(const _MpMsgLoadedGame* msg);
char MpPregameIncomingGotLoadedGame();
