// The chat's message handler (a placeholder until the chat is built): the line
// is taken and not read.
//
// State: none.
#include "net/mp_chat.h"

#include "core/com_placeholder.h"

char MpChatIncomingChatText(const _MpMsgChatText*) {
  QM_PLACEHOLDER("MpChatIncomingChatText");
  return 1;
}
