// The stream-socket message layer. State: the module state below.
#include "net/com_sockets.h"

#include "core/com_debug.h"
#include "platform/plat_sockets.h"
#include "shell/com_popup.h"
#include "shell/com_win_loop.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Carries messages as length-prefixed frames over one stream connection, as a server that takes a
// single client or as a client. The role is set first, then ComSocketsInit opens the socket and
// registers ComSocketsTick, and then the server binds and listens or the client connects. Each
// tick moves the connection along, reads once, sends what is queued and queues the next part of a
// large message. Everything shares the one cms record, used without locks. A frame that breaks the
// format ends the connection, because later frame boundaries could no longer be found.
constexpr int kHeader = 8;
constexpr int kSendBuffer = 16300;
// Room for an unfinished frame plus one full read: at most 16,299 bytes are left over after
// processing, and a read adds up to 16,300, together 32,599.
constexpr int kRecvBuffer = 32600;
constexpr int kMaxFrame = 16300;
// The largest frame sent is therefore 8 + 16,291 = 16,299 bytes, one below both the send buffer
// and the limit the receiver accepts.
constexpr int kMaxPayload = kSendBuffer - kHeader - 1;  // 16,291
constexpr long kLargeBuffer = 500000;
// A large message travels with a 4-byte length in front, so the largest one fills 499,999 bytes of
// the buffer.
constexpr long kMaxLarge = kLargeBuffer - 5;            // 499,995
// With its header a part takes 5,008 bytes, which always fits into an empty send buffer.
constexpr int kLargePart = 5000;
constexpr int kMaxAddresses = 16;  // of this machine's name, for its own address

// A server goes from INIT through LISTENING to CONNECTED; a client goes from INIT to CONNECTED, by
// way of CONNECTING when the connect does not finish at once. Every ending leads back to OFF.
enum { CMS_OFF = 0, CMS_INIT = 1, CMS_CONNECTING = 2, CMS_LISTENING = 3, CMS_CONNECTED = 4 };

// A socket of -1 means none: a server has only the listener until a client is accepted, then only
// socket_main. The buffers keep their size for good and the fill and position counters say how
// much is valid. The role and the callbacks survive ComSocketsExit.
struct CmsState {
  char server = 1;
  int state = CMS_OFF;
  int socket_main = -1;
  int socket_listener = -1;
  const char* process_title = "UNSET";
  std::vector<char> send_buffer = std::vector<char>(kSendBuffer);
  int send_fill = 0;
  std::vector<char> recv_buffer = std::vector<char>(kRecvBuffer);
  int recv_fill = 0;
  int recv_expected = -1;  // length of the frame being gathered; -1 while its header is incomplete
  std::vector<char> large_out = std::vector<char>(kLargeBuffer);
  long large_out_pos = 0, large_out_size = 0;
  char large_sending = 0;
  std::vector<char> large_in = std::vector<char>(kLargeBuffer);
  long large_in_pos = 0, large_in_size = 0;
  char large_expecting = 0;
  void (*incoming)(char*, int) = nullptr;
  void (*incoming_large)(char*, long) = nullptr;
  void (*server_accepted)() = nullptr;
  void (*client_connected)() = nullptr;
  void (*connection_lost)() = nullptr;
};
CmsState cms;

// 1 when fd is readable (or writable) now.
bool Ready(int fd, bool write, int* error) { return PlatSocketReady(fd, write ? 1 : 0, error) != 0; }

int OpenSocket() {
  int error = 0;
  return PlatSocketOpen(&error);
}

bool WouldBlock(int error) { return PlatSocketErrorKind(error) == PLAT_SOCKET_ERROR_WOULD_BLOCK; }

// Cuts the text to the caller's buffer; a null buffer or size 0 means the caller wants no reason.
void PutError(char* error, unsigned size, const char* text) {
  if (error && size) std::snprintf(error, size, "%s", text);
}

// Header layout: byte 0 is 1 for a part of a large message, bytes 1 to 3 are zero, bytes 4 to 7
// hold the frame length including the header. The length is copied in the machine's own byte
// order, so both ends must share it.
uint32_t FrameLength(const char* header) {
  uint32_t n;
  std::memcpy(&n, header + 4, 4);
  return n;
}

void Sleep100ms() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

}  // namespace

// The role decides which socket ComSocketsInit opens, which is why it has to be set before.
void ComSocketsSetServerOrClient(char server) {
  if (cms.state != CMS_OFF) DebugError("ComSocketsSetServerOrClient", "Must be called before ComSocketsInit()");
  cms.server = server ? 1 : 0;
}

char ComSocketsIsServer() { return cms.server; }
int ComSocketsGetState() { return cms.state; }

// Drops whatever is queued or half received. With recv_expected at -1 the next byte to arrive is
// read as the start of a header.
void ComSocketsDataInit() {
  cms.send_fill = 0;
  cms.recv_fill = 0;
  cms.recv_expected = -1;
}

// Only the counters and flags are reset; the large buffers keep their old bytes, which nothing
// reads until they are filled again.
void ComSocketsLargeMsgInit() {
  cms.large_out_pos = cms.large_out_size = 0;
  cms.large_sending = 0;
  cms.large_in_pos = cms.large_in_size = 0;
  cms.large_expecting = 0;
}

char ComSocketsInit() {
  ComMacWinSetComSocketsTickCallback(ComSocketsTick);
  cms.process_title = cms.server ? "SERVER" : "CLIENT";
  ComSocketsDataInit();
  ComSocketsLargeMsgInit();
  int error = 0;
  int fd = PlatSocketOpen(&error);
  if (fd < 0) {
    ComSocketsShowError(1, "ComSocketsInit", "socket", error);
    // The tick was registered before the socket was opened, so a failure has to take it back.
    ComMacWinSetComSocketsTickCallback(nullptr);
    return 0;
  }
  if (cms.server) {
    // Not fatal: without address reuse, binding a port that was used shortly before may fail as in
    // use.
    if (!PlatSocketReuseAddress(fd)) DebugError("ComSocketsInit", "warning: server: setsockopt() failed");
    cms.socket_listener = fd;
  } else {
    cms.socket_main = fd;
  }
  cms.state = CMS_INIT;
  return 1;
}

// The sockets are closed before the state is tested, so one still open in the off state goes too.
// Closing can block for seconds; see ComSocketsClose.
void ComSocketsExit() {
  ComSocketsClose(&cms.socket_main);
  ComSocketsClose(&cms.socket_listener);
  if (cms.state == CMS_OFF) return;
  cms.state = CMS_OFF;
  ComSocketsDataInit();
  ComSocketsLargeMsgInit();
  ComMacWinSetComSocketsTickCallback(nullptr);
}

void ComSocketsSetReceiveMessageCallback(void (*cb)(char*, int)) { cms.incoming = cb; }
void ComSocketsSetReceiveLargeMessageCallback(void (*cb)(char*, long)) { cms.incoming_large = cb; }
void ComSocketsSetServerAcceptCallback(void (*cb)()) { cms.server_accepted = cb; }
void ComSocketsSetClientConnectedCallback(void (*cb)()) { cms.client_connected = cb; }
void ComSocketsSetConnectionLostCallback(void (*cb)()) { cms.connection_lost = cb; }

// Returns 1 when bound, 0 when the port is in use and -1 for other failures. Of these only 0 is
// expected in normal use, so it is not logged.
char ComSocketsBindServer(unsigned short port) {
  if (!cms.server) {
    DebugError("ComSocketsBindServer", "Called by client");
    ComSocketsExit();
    return -1;
  }
  if (cms.socket_listener < 0) return DebugError("ComSocketsBindServer", "listening socket not ok"), -1;
  const int error = PlatSocketBindAny(cms.socket_listener, port);
  if (error == 0) return 1;
  if (PlatSocketErrorKind(error) == PLAT_SOCKET_ERROR_IN_USE) return 0;
  ComSocketsShowError(0, "ComSocketsBindServer", "bind()", error);
  return -1;
}

char ComSocketsBindServerAndListen(unsigned short port) {
  char bound = ComSocketsBindServer(port);
  if (bound < 0) DebugError("ComSocketsBindServerAndListen", "[%s] Server Bind Failed", cms.process_title);
  // A port in use also closes the listener, so trying another port needs a new ComSocketsInit
  // first.
  if (bound < 1) {
    ComSocketsClose(&cms.socket_listener);
    cms.state = CMS_OFF;
    return bound;
  }
  // The queue length of 1 matches the single client that is accepted.
  if (const int error = PlatSocketListen(cms.socket_listener, 1)) {
    ComSocketsShowError(1, "ComSocketsBindServerAndListen", "listen()", error);
    ComSocketsClose(&cms.socket_listener);
    cms.state = CMS_OFF;
    return -1;
  }
  cms.state = CMS_LISTENING;
  return 1;
}

// Returns 1 when connected or still connecting, 0 for a failure worth showing, with its reason in
// error, and -1 for wrong use or an unexpected fault. So 1 does not yet mean connected; the client
// callback tells that, and it may already run inside this call.
char ComSocketsConnectClientToServer(const char* ip, const char* name, unsigned short port, char* error,
                                     unsigned int error_size) {
  // error may be null, but a buffer that is given must hold at least 64 bytes.
  if (error && error_size < 64) return DebugError("ComSocketsConnectClientToServer", "String must be at least 64 chars long"), -1;
  if (cms.socket_main < 0) return DebugError("ComSocketsConnectClientToServer", "main socket not ok"), -1;
  if (cms.server) {
    DebugError("ComSocketsConnectClientToServer", "Called by server");
    ComSocketsExit();
    return -1;
  }
  const bool has_ip = ip && *ip, has_name = name && *name;
  // Exactly one of ip and name must be given; an empty string counts as not given.
  if (has_ip && has_name)
    return DebugError("ComSocketsConnectClientToServer", "Specify IP or computer name,not both"), -1;
  if (!has_ip && !has_name) return DebugError("ComSocketsConnectClientToServer", "No connection parameters specified"), -1;
  uint32_t address = 0;
  if (has_ip) {
    if (!PlatIpv4Parse(ip, &address)) return PutError(error, error_size, "Host not found"), 0;
  } else {
    int count = 0;
    const int got = PlatResolve(name, &address, 1, &count);
    if (got != PLAT_RESOLVE_OK) {
      PutError(error, error_size,
               got == PLAT_RESOLVE_NOT_FOUND    ? "Host not found"
               : got == PLAT_RESOLVE_TRY_AGAIN  ? "Temporary error - try again"
               : got == PLAT_RESOLVE_FAILED     ? "Unexpected server failure"
               : got == PLAT_RESOLVE_NO_ADDRESS ? "No ip address found for host"
                                                : "Unknown Host Lookup Error");
      return 0;
    }
  }
  const int why = PlatSocketConnect(cms.socket_main, address, port);
  if (why == 0) {
    cms.state = CMS_CONNECTED;
    if (cms.client_connected) cms.client_connected();
    return 1;
  }
  const int kind = PlatSocketErrorKind(why);
  // The usual case for a connect that does not block: ComSocketsTick sees the outcome later.
  if (kind == PLAT_SOCKET_ERROR_IN_PROGRESS) {
    cms.state = CMS_CONNECTING;
    return 1;
  }
  // A socket whose connect failed is replaced by a fresh one, so the caller can try again without
  // another ComSocketsInit. It never had a connection, so it needs no draining through
  // ComSocketsClose.
  PlatSocketClose(cms.socket_main);
  cms.socket_main = OpenSocket();
  if (cms.socket_main < 0) {
    DebugError("ComSocketsConnectClientToServer", "Could not re-create socket ->");
    ComSocketsExit();
    return -1;
  }
  if (kind == PLAT_SOCKET_ERROR_HOST_DOWN || kind == PLAT_SOCKET_ERROR_UNREACHABLE ||
      kind == PLAT_SOCKET_ERROR_REFUSED) {
    PutError(error, error_size,
             kind == PLAT_SOCKET_ERROR_HOST_DOWN     ? "Host was down"
             : kind == PLAT_SOCKET_ERROR_UNREACHABLE ? "Host was not reachable"
                                                     : "Connection was refused");
    return 0;
  }
  PutError(error, error_size, "Unknown Reason");
  ComSocketsShowError(0, "ComSocketsConnectClientToServer", "connect()", why);
  return -1;
}

// Ends the sending side first, then reads and throws away until the other end closes too. Closing
// with unread data can make TCP reset the connection and lose the last bytes sent. It gives up
// after 50 rounds; with 100 ms for each empty one, the caller is blocked for up to about 5
// seconds.
void ComSocketsClose(int* socket) {
  if (!socket || *socket < 0) return;
  PlatSocketShutdownWrite(*socket);
  char discard[256];
  for (int i = 0; i < 50; i++) {
    int error = 0;
    long n = PlatSocketRecv(*socket, discard, sizeof discard, &error);
    if (n == 0 || (n < 0 && !WouldBlock(error))) break;
    if (n < 0) Sleep100ms();
  }
  PlatSocketClose(*socket);
  *socket = -1;
}

// Both sockets are already closed when the callback runs, but the state becomes CMS_OFF only after
// it. A handler must therefore not restart the layer from inside, since its new state and queues
// would be wiped here.
void ComSocketsLostConnection() {
  ComSocketsClose(&cms.socket_main);
  ComSocketsClose(&cms.socket_listener);
  if (cms.connection_lost)
    cms.connection_lost();
  else
    ComWinPopupMessage("Error", "The network connection has been lost", 1);
  cms.state = CMS_OFF;
  ComSocketsDataInit();
  ComSocketsLargeMsgInit();
}

// Used when the frame stream can no longer be followed. It ends through ComSocketsExit, so the
// connection-lost callback is not called.
void ComSocketsNeedSychronization() {
  DebugError("ComSocketsNeedSychronization", "Communication Problem - disconnecting");
  ComSocketsExit();
}

void ComSocketsTick() {
  int error = 0;
  if (cms.state == CMS_LISTENING && cms.socket_listener >= 0) {
    if (Ready(cms.socket_listener, false, &error)) {
      int fd = PlatSocketAccept(cms.socket_listener, &error);
      if (fd < 0) {
        ComSocketsShowError(0, "ComSocketsServerReadTick", "accept()", error);
      } else {
        cms.socket_main = fd;
        // One client only: the listener is closed as soon as it has been accepted, so another
        // client needs a new init, bind and listen.
        PlatSocketClose(cms.socket_listener);
        cms.socket_listener = -1;
        cms.state = CMS_CONNECTED;
        if (cms.server_accepted) cms.server_accepted();
      }
    } else if (error) {
      ComSocketsShowError(0, "ComSocketsServerReadTick", "select()", error);
    }
  } else if (cms.state == CMS_CONNECTING && cms.socket_main >= 0) {
    if (Ready(cms.socket_main, true, &error)) {
      // A connecting socket becomes writable when the attempt fails as well as when it succeeds;
      // the pending error tells the two apart.
      if (PlatSocketPendingError(cms.socket_main)) return ComSocketsLostConnection();
      cms.state = CMS_CONNECTED;
      if (cms.client_connected) cms.client_connected();
    }
  }
  // A separate test, not an else, so a connection made a few lines above can be read in the same
  // tick.
  if (cms.state == CMS_CONNECTED && cms.socket_main >= 0) {
    if (Ready(cms.socket_main, false, &error))
      ComSocketsRecv();
    else if (error)
      ComSocketsShowError(0, cms.server ? "ComSocketsServerReadTick" : "ComSocketsClientReadTick", "select()", error);
  }
  // Sending comes before the large message step, which needs an empty queue. A part queued here
  // leaves on a later tick, so a message of the largest size takes at least 100 ticks for its 100
  // parts.
  ComSocketsSend();
  ComSocketsLargeMsgTick();
}

char ComSocketsSendMessage(const char* data, int length) { return ComSocketsDoSendMessage(data, length, 0); }

char ComSocketsDoSendMessage(const char* data, int length, char large_part) {
  // Normal messages are refused while a large one is being cut up; only its own parts may enter
  // the queue, so they arrive one after another.
  if (!large_part && cms.large_sending)
    return DebugError("ComSocketsDoSendMessage", "Ignoring incoming send as there is a large message pending"), 0;
  if (!data || length <= 0 || length > kMaxPayload)
    return DebugError("ComSocketsDoSendMessage", "Data too big - message not sent"), 0;
  // A message is queued whole or not at all. With 16,000 bytes waiting, 292 more bytes of data
  // just fit (16,000 + 8 + 292 = 16,300) and 293 do not.
  if (cms.send_fill + kHeader + length > kSendBuffer)
    return DebugError("ComSocketsDoSendMessage", "Too much data in queue - message not sent"), 0;
  char* out = cms.send_buffer.data() + cms.send_fill;
  // Clears bytes 1 to 3 as well, so no leftovers of an earlier frame are sent.
  std::memset(out, 0, kHeader);
  out[0] = large_part ? 1 : 0;
  const uint32_t frame = static_cast<uint32_t>(kHeader + length);
  std::memcpy(out + 4, &frame, 4);
  std::memcpy(out + kHeader, data, static_cast<size_t>(length));
  cms.send_fill += static_cast<int>(frame);
  return 1;
}

void ComSocketsSend() {
  if (cms.send_fill == 0 || cms.socket_main < 0 || cms.state != CMS_CONNECTED) return;
  int error = 0;
  long n = PlatSocketSend(cms.socket_main, cms.send_buffer.data(), static_cast<size_t>(cms.send_fill), &error);
  if (n < 0) {
    // The socket takes nothing now; the queue stays as it is and the next tick tries again.
    if (WouldBlock(error)) return;
    ComSocketsShowError(1, "ComSocketsSend", "send()", error);
    ComSocketsExit();
    return;
  }
  if (n > cms.send_fill) {
    DebugError("ComSocketsSend", "Too much data sent");
    return ComSocketsNeedSychronization();
  }
  // The socket may take only some of the bytes. The rest moves to the front, so the next send goes
  // on exactly where this one stopped, even in the middle of a frame.
  std::memmove(cms.send_buffer.data(), cms.send_buffer.data() + n, static_cast<size_t>(cms.send_fill - n));
  cms.send_fill -= static_cast<int>(n);
}

void ComSocketsSendMessages() { ComSocketsSend(); }

void ComSocketsRecv() {
  if (cms.recv_fill >= kSendBuffer)
    return DebugError("ComSocketsRecv", "Already have a full buffer received, but no handled yet");
  std::vector<char> chunk(kSendBuffer);
  int error = 0;
  long n = PlatSocketRecv(cms.socket_main, chunk.data(), chunk.size(), &error);
  // A read of 0 bytes means the other end has closed the connection; would-block only means
  // nothing has arrived yet.
  if (n == 0 || (n < 0 && !WouldBlock(error))) return ComSocketsLostConnection();
  if (n > 0) ComSocketsRecvProcessData(chunk.data(), static_cast<int>(n));
}

void ComSocketsReadMessages() { ComSocketsRecv(); }

// Rebuilds frames from a stream that may cut or join them anywhere. For 10 bytes of data the frame
// is 18 long: if 12 bytes arrive first, the header sets recv_expected to 18 and the function
// returns, and the next 6 bytes complete it. The loop goes on because one read can hold several
// frames.
void ComSocketsRecvProcessData(const char* data, int length) {
  if (length <= 0) return;
  if (cms.recv_fill + length > kRecvBuffer) {
    DebugError("ComSocketsRecvProcessData", "Too much data received");
    return ComSocketsNeedSychronization();
  }
  std::memcpy(cms.recv_buffer.data() + cms.recv_fill, data, static_cast<size_t>(length));
  cms.recv_fill += length;
  for (;;) {
    if (cms.recv_expected < 0) {
      if (cms.recv_fill < kHeader) return;
      const uint32_t n = FrameLength(cms.recv_buffer.data());
      // Checked before the length is used, so a bad header cannot make the layer wait for a frame
      // larger than any it accepts.
      if (n < 1 || n > static_cast<uint32_t>(kMaxFrame)) {
        DebugError("ComSocketsRecvProcessData", "Invalid new message size (%d)", static_cast<int>(n));
        return ComSocketsNeedSychronization();
      }
      cms.recv_expected = static_cast<int>(n);
    }
    if (cms.recv_expected < kHeader) {
      // Shorter than its own header: nothing of it can be read.
      cms.recv_expected = -1;
      DebugError("ComSocketsRecvGotMessage", "Empty Message");
      return ComSocketsNeedSychronization();
    }
    if (cms.recv_fill < cms.recv_expected) return;
    const int frame = cms.recv_expected;
    // The frame is copied out and removed from the buffer before it is handled, so the counters
    // are already right for the next frame if a handler calls back into this layer or ends it.
    std::vector<char> whole(cms.recv_buffer.begin(), cms.recv_buffer.begin() + frame);
    std::memmove(cms.recv_buffer.data(), cms.recv_buffer.data() + frame, static_cast<size_t>(cms.recv_fill - frame));
    cms.recv_fill -= frame;
    cms.recv_expected = -1;
    // Remembered to notice a change made during the handling; the loop must not go on with buffers
    // that were reset meanwhile.
    const int state = cms.state;
    ComSocketsRecvGotMessage(whole.data(), frame);
    // A handler or a fault may have ended the layer.
    if (cms.state != state || cms.state == CMS_OFF) return;
  }
}

// The handler gets a pointer into a temporary copy, valid only during the call, so it must copy
// what it wants to keep. A normal message is dropped when no handler is set.
void ComSocketsRecvGotMessage(char* frame, int length) {
  if (length < kHeader) {
    DebugError("ComSocketsRecvGotMessage", "Empty Message");
    return ComSocketsNeedSychronization();
  }
  if (frame[0] == 1)
    ComSocketsLargeMsgGotPart(frame + kHeader, length - kHeader);
  else if (cms.incoming)
    cms.incoming(frame + kHeader, length - kHeader);
}

char ComSocketsIsSendQueueEmpty() { return cms.send_fill == 0; }
char ComSocketsCanSendNormalMessage() { return !cms.large_sending; }

char ComSocketsIsMessageSizeOk(long length) {
  if (length <= 0) return DebugError("ComSocketsIsMessageSizeOk", "Invalid data size %ld", length), 0;
  if (length > kMaxLarge) return DebugError("ComSocketsIsMessageSizeOk", "Data too big - large message not sent (%ld)", length), 0;
  return 1;
}

// Copies the data, so the caller's buffer is free again on return. Nothing is sent here; the ticks
// cut the copy into parts. One large message can be under way at a time.
char ComSocketsSendLargeMessage(const char* data, long length) {
  if (!data || !ComSocketsIsMessageSizeOk(length)) return 0;
  if (cms.large_sending) return DebugError("ComSocketsSendLargeMessage", "Already a large message waiting to be processed"), 0;
  // The length in front counts its own 4 bytes: 1,000 bytes of data give 1,004.
  const uint32_t total = static_cast<uint32_t>(length + 4);
  std::memcpy(cms.large_out.data(), &total, 4);
  std::memcpy(cms.large_out.data() + 4, data, static_cast<size_t>(length));
  cms.large_out_size = total;
  cms.large_out_pos = 0;
  cms.large_sending = 1;
  return 1;
}

// Queues one part per call, and only into an empty send queue, so a part always has room. A
// message of 12,000 bytes is 12,004 with its length and goes out as parts of 5,000, 5,000 and
// 2,004.
void ComSocketsLargeMsgTick() {
  if (!cms.large_sending || cms.send_fill != 0 || cms.state != CMS_CONNECTED) return;
  long part = cms.large_out_size - cms.large_out_pos;
  if (part > kLargePart) part = kLargePart;
  if (!ComSocketsDoSendMessage(cms.large_out.data() + cms.large_out_pos, static_cast<int>(part), 1)) {
    DebugError("ComSocketsLargeMsgTick", "Could not send message to an empty queue");
    return ComSocketsNeedSychronization();
  }
  cms.large_out_pos += part;
  // Cleared when the last part is queued, not when it has been sent; normal messages may then line
  // up behind it.
  if (cms.large_out_pos >= cms.large_out_size) cms.large_sending = 0;
}

// Joins the parts in the order they arrive. Only the first one starts with the total length, so
// large_expecting decides whether those 4 bytes are read. Any size that does not fit ends the
// connection.
void ComSocketsLargeMsgGotPart(const char* part, int length) {
  if (length > kLargePart) {
    DebugError("ComSocketsLargeMsgGotPart", "Message in too big");
    return ComSocketsNeedSychronization();
  }
  if (!cms.large_expecting) {
    uint32_t total = 0;
    if (length < 4) {
      DebugError("ComSocketsLargeMsgGotPart", "Message too small");
      return ComSocketsNeedSychronization();
    }
    std::memcpy(&total, part, 4);
    // The total includes its own 4 bytes, so 4 stands for an empty message and less is impossible.
    if (total < 4 || total > static_cast<uint32_t>(kLargeBuffer)) {
      DebugError("ComSocketsLargeMsgGotPart", "Not expecting so much data");
      return ComSocketsNeedSychronization();
    }
    cms.large_expecting = 1;
    cms.large_in_size = total;
    cms.large_in_pos = 0;
  }
  // Also covers the first part: no part may run past the announced total, which keeps the copy
  // below inside the buffer.
  if (cms.large_in_pos + length > cms.large_in_size) {
    DebugError("ComSocketsLargeMsgGotPart", "Not expecting so much data");
    return ComSocketsNeedSychronization();
  }
  std::memcpy(cms.large_in.data() + cms.large_in_pos, part, static_cast<size_t>(length));
  cms.large_in_pos += length;
  if (cms.large_in_pos < cms.large_in_size) return;
  // Cleared before the handler runs, so the layer already counts as ready for the next large
  // message. That message reuses the same buffer, so the handler must copy what it needs; the 4
  // length bytes are skipped for it.
  cms.large_expecting = 0;
  if (cms.incoming_large) cms.incoming_large(cms.large_in.data() + 4, cms.large_in_size - 4);
}

char ComSocketsCanSendLargeMessage() { return !cms.large_sending; }
char ComSocketsExpectingLargeMessage() { return cms.large_expecting; }
char ComSocketsSendingLargeMessage() { return cms.large_sending; }

// The share received so far, 0 when nothing is expected. The length bytes count on both sides:
// after the first 5,000 of 12,004 it is about 0.42.
float ComSocketsGetLargeMessageProgress() {
  if (!cms.large_expecting || cms.large_in_size <= 0) return 0;
  return static_cast<float>(cms.large_in_pos) / static_cast<float>(cms.large_in_size);
}

// The log line names the role and whichever of function and call are given; the popup shows only
// the reason.
void ComSocketsShowError(char popup, const char* function, const char* call, int error) {
  const char* reason = PlatSocketErrorText(error);
  if (function && call)
    DebugError("ComSocketsShowError", "[%s] %s() - %s - %s", cms.process_title, function, call, reason);
  else if (function)
    DebugError("ComSocketsShowError", "[%s] %s() - %s", cms.process_title, function, reason);
  else if (call)
    DebugError("ComSocketsShowError", "[%s] %s - %s", cms.process_title, call, reason);
  else
    DebugError("ComSocketsShowError", "[%s] %s", cms.process_title, reason);
  if (popup) DebugPopup("", "%s", reason);
}

// On entry size holds the room in buffer, on return the text's length without its terminator. A
// failure leaves an empty string, except when the arguments themselves are refused.
char ComSocketsGetLocalIPAddress(char* buffer, int* size) {
  if (!buffer || !size || *size < 1) return 0;
  const int room = *size;
  *size = 0;
  char host[256];
  if (!PlatHostName(host, sizeof host)) return buffer[0] = 0, 0;
  uint32_t found[kMaxAddresses];
  int count = 0;
  if (PlatResolve(host, found, kMaxAddresses, &count) != PLAT_RESOLVE_OK || count == 0) return buffer[0] = 0, 0;
  // The first address, unless it is a loopback one and another follows.
  uint32_t chosen = found[0];
  // Addresses are numbers with the first octet in the top byte, and 127 there marks loopback. If
  // all of them are loopback, the first one stays chosen.
  for (int i = 0; i < count; i++)
    if ((found[i] >> 24) != 127) {
      chosen = found[i];
      break;
    }
  char text[16];
  PlatIpv4Format(chosen, text, sizeof text);
  *size = static_cast<int>(std::strlen(text));
  // The terminator needs a byte too: a 12-character address needs room for 13. On this failure
  // size keeps the length that was needed.
  if (*size >= room) return buffer[0] = 0, 0;
  std::memcpy(buffer, text, static_cast<size_t>(*size) + 1);
  return 1;
}

// Either pointer may be null. A given name buffer must hold 256 bytes and a given address buffer
// 64, as no sizes are passed.
char ComSocketsGetServerAddress(char* address, char* name) {
  if (!cms.server) DebugError("ComSocketsGetServerAddress", "Not server - continuing anyway");
  char host[256];
  if (!PlatHostName(host, sizeof host)) return 0;
  uint32_t found = 0;
  int count = 0;
  if (PlatResolve(host, &found, 1, &count) != PLAT_RESOLVE_OK || count == 0) return 0;
  if (name) std::snprintf(name, 256, "%s", host);
  if (!address) return 1;
  int size = 64;
  return ComSocketsGetLocalIPAddress(address, &size);
}

// Fills out with up to max addresses, leaving out loopback ones, and returns how many were
// written. The 16 bytes of an element hold the longest dotted form, 15 characters, and its
// terminator.
int ComSocketsGetInterfaceAddresses(char (*out)[16], int max) {
  if (!out || max < 1) return 0;
  uint32_t found[kMaxAddresses];
  const int count = PlatInterfaceAddresses(found, kMaxAddresses);
  int n = 0;
  for (int i = 0; i < count && n < max; i++) {
    if ((found[i] >> 24) == 127) continue;
    PlatIpv4Format(found[i], out[n++], 16);
  }
  return n;
}
