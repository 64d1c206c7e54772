// The network game's chat: the handler of a received line.
#pragma once

#include "net/mp_messages.h"

// Takes a chat line (refuses one whose name or text is not ended in its field).
char MpChatIncomingChatText(const _MpMsgChatText* msg);
