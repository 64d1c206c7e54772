// The handlers of the received peer messages, one entry per message (the
// load-response entry takes 12, 13 and 14 as kinds 1, 0 and 2). Each gets a
// message the dispatcher has checked, in a buffer of its exact length, and
// returns non-zero when it takes it; a refusal ends the connection. The table
// starts with the program's handlers; tests put recorders in its place.
#pragma once

#include "net/mp_messages.h"

struct _MpMessageHandlers {
  char (*waiting_opp_in_menu)();                          // 1
  char (*opp_in_menu)();                                  // 2
  char (*opp_details)(const _MpMsgOppDetails*);           // 3
  char (*chat_text)(const _MpMsgChatText*);               // 4
  char (*start)();                                        // 5
  char (*move)(const _MpMsgMove*);                        // 6
  char (*cursor_pos)(const _MpMsgCursorPos*);             // 7
  char (*photo)(const _MpMsgPhoto*);                      // 8: the file's bytes follow the head
  char (*end_game)();                                     // 9
  char (*opp_not_in_menu)();                              // 10
  char (*load_request)(const _MpMsgWantToLoad*);          // 11
  char (*load_response)(char kind);                       // 12: 1, 13: 0, 14: 2
  char (*loaded_game)(const _MpMsgLoadedGame*);           // 15
  char (*got_loaded_game)();                              // 16
};

// The program's handlers.
const _MpMessageHandlers& MpMessageDefaultHandlers();
// Copies the table; null puts the program's handlers back.
void MpMessageSetHandlers(const _MpMessageHandlers* handlers);
