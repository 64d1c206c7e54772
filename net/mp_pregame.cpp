// The lobby's and the saved-game handshake's message handlers (placeholders
// until the lobby is built): each takes its message and does nothing.
//
// State: none.
#include "net/mp_pregame.h"

#include "core/com_placeholder.h"

char MpPregameIncomingWaitingOppInMenu() {
  QM_PLACEHOLDER("MpPregameIncomingWaitingOppInMenu");
  return 1;
}
char MpPregameIncomingOppInMenu() {
  QM_PLACEHOLDER("MpPregameIncomingOppInMenu");
  return 1;
}
char MpPregameIncomingOppNotInMenu() {
  QM_PLACEHOLDER("MpPregameIncomingOppNotInMenu");
  return 1;
}
char MpPregameIncomingOppDetails(const _MpMsgOppDetails*) {
  QM_PLACEHOLDER("MpPregameIncomingOppDetails");
  return 1;
}
char MpPregameIncomingPhoto(const _MpMsgPhoto*) {
  QM_PLACEHOLDER("MpPregameIncomingPhoto");
  return 1;
}
char MpPregameIncomingStartMessage() {
  QM_PLACEHOLDER("MpPregameIncomingStartMessage");
  return 1;
}
char MpPregameIncomingLoadRequest(const _MpMsgWantToLoad*) {
  QM_PLACEHOLDER("MpPregameIncomingLoadRequest");
  return 1;
}
char MpPregameIncomingLoadResponse(char) {
  QM_PLACEHOLDER("MpPregameIncomingLoadResponse");
  return 1;
}
char MpPregameIncomingLoadedGame(const _MpMsgLoadedGame*) {
  QM_PLACEHOLDER("MpPregameIncomingLoadedGame");
  return 1;
}
char MpPregameIncomingGotLoadedGame() {
  QM_PLACEHOLDER("MpPregameIncomingGotLoadedGame");
  return 1;
}
