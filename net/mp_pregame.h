// The network lobby (screen_mp_pregame), shown by both programs once they are
// connected and again after every game: the two players side by side (name,
// photo, colour choice, game type, victories), the chat, a status line, and
// Start Game, Save Game, Load Game and Change Board. Behind it run presence
// (messages 1, 2, 10), the exchange of details (3), of photos (8), the start
// handshake (5) and the resumption of a saved game (11 to 16).
//
// State: the lobby's globals below, the photo message being sent, the offer
// stage and the game offered.
#pragma once

#include "net/mp_messages.h"

#include <cstdint>

// Box ids of the lobby.
extern int muiMpPregameTitle, muiMpPregameFrameYou, muiMpPregamePhotoFrameYou, muiMpPregamePhotoYou,
    muiMpPregameYouText, muiMpPregameYouNameText, muiMpPregameYouName, muiMpPregameYouColourText,
    muiMpPregameYouColour, muiMpPregameYouGameTypeText, muiMpPregameYouGameType, muiMpPregameYouWinsText,
    muiMpPregameYouWins, muiMpPregameFrameOpp, muiMpPregamePhotoFrameOpp, muiMpPregamePhotoOpp, muiMpPregameOppText,
    muiMpPregameOppNameText, muiMpPregameOppName, muiMpPregameOppColourText, muiMpPregameOppColour,
    muiMpPregameOppGameTypeText, muiMpPregameOppGameType, muiMpPregameOppWinsText, muiMpPregameOppWins,
    muiMpPregameStart, muiMpPregameFrameChat, muiMpPregameChatTitleText, muiMpPregameChatPanel,
    muiMpPregameChatLine, muiMpPregameChatSend, muiMpPregameStatus, muiMpPregameChangeBoard, muiMpPregameSave,
    muiMpPregameLoad;

// Lobby state.
extern uint8_t mp_pg_opp_in_pg;              // the opponent is seen on the lobby screen
extern int8_t mp_pg_col_choice[2];           // [0] own, [1] the opponent's (MP_COLOUR_*)
extern uint8_t mp_pg_local_col, mp_pg_opp_col;  // colours the next start gives (0 black, 1 white)
extern uint8_t mp_pg_alternate_cols;         // they will alternate in successive games
extern uint8_t mp_pg_decide_cols;            // they are decided at the start (host white)
extern uint8_t mp_pg_start_active;
extern uint8_t mp_local_start_confirmed, mp_opponent_start_confirmed;
extern uint8_t mp_alternate_colours;         // fixed at the first start
extern uint8_t mp_need_to_send_details;
extern uint8_t mp_need_to_send_photo;
// The saved-game offer: 0 idle, 1 offered (11 sent), 2 accepted (12 sent),
// 3 game sent (15 sent); the game being resumed.
extern int8_t mp_load_stage;
extern _StoredGame mp_pg_load_game;

// The screen.
void CreateMpPregameMuiBoxes();
void CreateMpPregameMuiBoxesNoRemove();
void DoCreateMpPregameMuiBoxes();
void MpPregameStartingCB();
void MpPregameTickCB();
void MpPregameYouColourCB(signed char value);
void MpPregameYouGameTypeCB(signed char value);
void MpPregameStartCB(signed char value);  // 0 the button, 'c' the opponent's press
void MpPregameSaveCB(signed char);
void MpPregameLoadCB(signed char);
void MpPregameChangeBoardCB(signed char);
void MpPregameChatLineCB(signed char value);
void MpPregameChatSendCB(signed char);
void MpPregameQuitCB(signed char);
void MpPregameAfterQuitMsg(char result);
void MpPregameUpdateStatusBar();

// Senders; 1 when sent.
char MpPregameSendOppDetails();
void MpPregameSendPhoto();
char MpPregameSendWaitingOppInMenu();

// Handlers of the dispatcher (net/mp_handlers.h).
char MpPregameIncomingWaitingOppInMenu();
char MpPregameIncomingOppInMenu();
char MpPregameIncomingOppNotInMenu();
char MpPregameIncomingOppDetails(const _MpMsgOppDetails* msg);
char MpPregameIncomingPhoto(const _MpMsgPhoto* msg);
char MpPregameIncomingStartMessage();

// The resumption of a saved network game. The saved-game browser offers a
// game (it has opened the lobby again); each side starts it from its copy.
void MpPregameLoadGame(const char* name, const _StoredGame* game);
char MpPregameIncomingLoadRequest(const _MpMsgWantToLoad* msg);
void MpPregameAfterLoadRequestMsg(char result);
char MpPregameIncomingLoadResponse(char kind);  // 1: 12, 0: 13, 2: 14
char MpPregameIncomingLoadedGame(const _MpMsgLoadedGame* msg);
char MpPregameIncomingGotLoadedGame();
void MpPregameStartLoadedGame();

// A new network session (the multiplayer menu starts): victories, photos, start
// presses and the offer stage back to their start; the photo message freed.
void MpPregameResetSession();
// The lobby's whole state back to the start (tests).
void MpPregameReset();
