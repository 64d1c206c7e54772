// The network game's paused menu (screen_mp_paused), opened by Escape during
// a network game. The game runs on underneath (its tick keeps running), so the
// opponent's moves and messages still arrive. It holds the network options,
// the chat, Save Game, End Game and Resume Game; its Back asks to quit.
//
// State: none beyond the box ids (the options are the profile's).
#pragma once

extern int muiMpPausedTitle, muiMpPausedResume, muiMpPausedFrameOptions, muiMpPausedOptionsText,
    muiMpPausedOppCursorText, muiMpPausedOppCursor, muiMpPausedYourCursorText, muiMpPausedYourCursor,
    muiMpPausedAllowChatText, muiMpPausedAllowChat, muiMpPausedShowPicsText, muiMpPausedShowPics, muiMpPausedSave,
    muiMpPausedOppCursorDisabledText, muiMpPausedChatDisabledText, muiMpPausedFrameChat, muiMpPausedChatTitleText,
    muiMpPausedChatPanel, muiMpPausedChatLine, muiMpPausedChatSend, muiMpPausedEndGame;

void CreateMpPausedMuiBoxes();
void CreateMpPausedMuiBoxesNoRemove();
void DoCreateMpPausedMuiBoxes();
void MpPausedStartingCB();
void MpPausedTickCB();
void MpPausedResumeCB(signed char);
// The options' check boxes; 'c' only refreshes the notices.
void MpPausedAllowChatCB(signed char value);
void MpPausedYourCursorCB(signed char);
void MpPausedOppCursorCB(signed char);
void MpPausedSaveCB(signed char);
void MpPausedEndGameCB(signed char);
void MpPausedAfterEndGameMsg(char result);
void MpPausedAfterIncomingEndGameMsg(char result);
void MpPausedQuitCB(signed char);
void MpPausedAfterQuitMsg(char result);
void MpPausedChatLineCB(signed char value);
void MpPausedChatSendCB(signed char);

// Message 9: the opponent ended the game.
char MpPausedIncomingEndGame();
// The opponent's details arrived while this menu may show: 1 when it did.
char MpPausedIncomingOppDetails();
