// The network game's chat: a history of up to 200 lines ("name> text") that
// the lobby and the paused menu show in a panel with an entry line and a Send
// button; a line travels as message 4 and also enters the sender's history.
// A line that arrives during play, with no menu shown, interrupts play with a
// popup over the blank multiplayer screen.
//
// State: the history (mp_chat_texts, mp_num_chat_texts).
#pragma once

#include "net/mp_messages.h"

constexpr int MP_CHAT_MAX_LINES = 200;
constexpr int MP_CHAT_LINE_SIZE = 58;

extern char mp_chat_texts[MP_CHAT_MAX_LINES][MP_CHAT_LINE_SIZE];
extern int mp_num_chat_texts;

// Empties the history.
void MpChatReset();
// Gives the panel box the history (8 rows a page), the newest line in view and
// no selection highlight; a line box (0 or more) takes at most 39 characters,
// and with clear set its text is emptied.
void MpChatUpdatePanel(int panel, int line, char clear);
// Line i of the history, " " outside it.
const char* MpChatPanelFillCB(int i);
// Sends the entry's text (when not empty) with the local echo and empties it.
void MpChatSend(int line);
// Sends a line as message 4, reliably, with the own first name (at most 15
// characters) and the text cut to 40; with echo the line also enters the own
// history and that result is returned, else the send's.
char MpChatSendChatText(const char* text, char echo);
// Takes a chat line (refuses one whose name or text is not ended in its field).
char MpChatIncomingChatText(const _MpMsgChatText* msg);
// The popup of a line received during play.
void MpChatInformPlayerOfIncomingChatMessage(const char* text);
// The popup's answer: back to the game.
void MpChatAfterInform(char result);
