// The stream-socket message layer. State: the module state below.
#include "net/com_sockets.h"

#include "core/com_debug.h"
#include "core/com_popup.h"
#include "core/com_win_loop.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kHeader = 8;
constexpr int kSendBuffer = 16300;
constexpr int kRecvBuffer = 32600;
constexpr int kMaxFrame = 16300;
constexpr int kMaxPayload = kSendBuffer - kHeader - 1;  // 16,291
constexpr long kLargeBuffer = 500000;
constexpr long kMaxLarge = kLargeBuffer - 5;            // 499,995
constexpr int kLargePart = 5000;

enum { CMS_OFF = 0, CMS_INIT = 1, CMS_CONNECTING = 2, CMS_LISTENING = 3, CMS_CONNECTED = 4 };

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

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// 1 when fd is readable (or writable) now.
bool Ready(int fd, bool write, int* error) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(fd, &set);
  timeval zero = {0, 0};
  int n = select(fd + 1, write ? nullptr : &set, write ? &set : nullptr, nullptr, &zero);
  *error = n < 0 ? errno : 0;
  return n > 0;
}

int OpenSocket() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd >= 0) SetNonBlocking(fd);
  return fd;
}

void PutError(char* error, unsigned size, const char* text) {
  if (error && size) std::snprintf(error, size, "%s", text);
}

uint32_t FrameLength(const char* header) {
  uint32_t n;
  std::memcpy(&n, header + 4, 4);
  return n;
}

void Sleep100ms() {
  timespec t = {0, 100 * 1000 * 1000};
  nanosleep(&t, nullptr);
}

}  // namespace

void ComSocketsSetServerOrClient(char server) {
  if (cms.state != CMS_OFF) DebugError("ComSocketsSetServerOrClient", "Must be called before ComSocketsInit()");
  cms.server = server ? 1 : 0;
}

char ComSocketsIsServer() { return cms.server; }
int ComSocketsGetState() { return cms.state; }

void ComSocketsDataInit() {
  cms.send_fill = 0;
  cms.recv_fill = 0;
  cms.recv_expected = -1;
}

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
  int fd = OpenSocket();
  if (fd < 0) {
    ComSocketsShowError(1, "ComSocketsInit", "socket", errno);
    ComMacWinSetComSocketsTickCallback(nullptr);
    return 0;
  }
  if (cms.server) {
    int on = 1;
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
      DebugError("ComSocketsInit", "warning: server: setsockopt() failed");
    cms.socket_listener = fd;
  } else {
    cms.socket_main = fd;
  }
  cms.state = CMS_INIT;
  return 1;
}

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

char ComSocketsBindServer(unsigned short port) {
  if (!cms.server) {
    DebugError("ComSocketsBindServer", "Called by client");
    ComSocketsExit();
    return -1;
  }
  if (cms.socket_listener < 0) return DebugError("ComSocketsBindServer", "listening socket not ok"), -1;
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons(port);
  if (bind(cms.socket_listener, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return 1;
  if (errno == EADDRINUSE || errno == EISCONN) return 0;
  ComSocketsShowError(0, "ComSocketsBindServer", "bind()", errno);
  return -1;
}

char ComSocketsBindServerAndListen(unsigned short port) {
  char bound = ComSocketsBindServer(port);
  if (bound < 0) DebugError("ComSocketsBindServerAndListen", "[%s] Server Bind Failed", cms.process_title);
  if (bound < 1) {
    ComSocketsClose(&cms.socket_listener);
    cms.state = CMS_OFF;
    return bound;
  }
  if (listen(cms.socket_listener, 1) != 0) {
    ComSocketsShowError(1, "ComSocketsBindServerAndListen", "listen()", errno);
    ComSocketsClose(&cms.socket_listener);
    cms.state = CMS_OFF;
    return -1;
  }
  cms.state = CMS_LISTENING;
  return 1;
}

char ComSocketsConnectClientToServer(const char* ip, const char* name, unsigned short port, char* error,
                                     unsigned int error_size) {
  if (error && error_size < 64) return DebugError("ComSocketsConnectClientToServer", "String must be at least 64 chars long"), -1;
  if (cms.socket_main < 0) return DebugError("ComSocketsConnectClientToServer", "main socket not ok"), -1;
  if (cms.server) {
    DebugError("ComSocketsConnectClientToServer", "Called by server");
    ComSocketsExit();
    return -1;
  }
  const bool has_ip = ip && *ip, has_name = name && *name;
  if (has_ip && has_name)
    return DebugError("ComSocketsConnectClientToServer", "Specify IP or computer name,not both"), -1;
  if (!has_ip && !has_name) return DebugError("ComSocketsConnectClientToServer", "No connection parameters specified"), -1;
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  if (has_ip) {
    if (inet_pton(AF_INET, ip, &a.sin_addr) != 1) return PutError(error, error_size, "Host not found"), 0;
  } else {
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int got = getaddrinfo(name, nullptr, &hints, &found);
    if (got != 0 || !found) {
      PutError(error, error_size,
               got == EAI_NONAME ? "Host not found"
               : got == EAI_AGAIN ? "Temporary error - try again"
               : got == EAI_FAIL ? "Unexpected server failure"
               : got == EAI_NODATA || got == EAI_ADDRFAMILY ? "No ip address found for host"
                                                            : "Unknown Host Lookup Error");
      if (found) freeaddrinfo(found);
      return 0;
    }
    a.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
  }
  if (connect(cms.socket_main, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    cms.state = CMS_CONNECTED;
    if (cms.client_connected) cms.client_connected();
    return 1;
  }
  const int why = errno;
  if (why == EINPROGRESS) {
    cms.state = CMS_CONNECTING;
    return 1;
  }
  close(cms.socket_main);
  cms.socket_main = OpenSocket();
  if (cms.socket_main < 0) {
    DebugError("ComSocketsConnectClientToServer", "Could not re-create socket ->");
    ComSocketsExit();
    return -1;
  }
  if (why == EHOSTDOWN || why == EHOSTUNREACH || why == ECONNREFUSED) {
    PutError(error, error_size,
             why == EHOSTDOWN ? "Host was down" : why == EHOSTUNREACH ? "Host was not reachable" : "Connection was refused");
    return 0;
  }
  PutError(error, error_size, "Unknown Reason");
  ComSocketsShowError(0, "ComSocketsConnectClientToServer", "connect()", why);
  return -1;
}

void ComSocketsClose(int* socket) {
  if (!socket || *socket < 0) return;
  shutdown(*socket, SHUT_WR);
  char discard[256];
  for (int i = 0; i < 50; i++) {
    ssize_t n = recv(*socket, discard, sizeof discard, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) break;
    if (n < 0) Sleep100ms();
  }
  close(*socket);
  *socket = -1;
}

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

void ComSocketsNeedSychronization() {
  DebugError("ComSocketsNeedSychronization", "Communication Problem - disconnecting");
  ComSocketsExit();
}

void ComSocketsTick() {
  int error = 0;
  if (cms.state == CMS_LISTENING && cms.socket_listener >= 0) {
    if (Ready(cms.socket_listener, false, &error)) {
      int fd = accept(cms.socket_listener, nullptr, nullptr);
      if (fd < 0) {
        ComSocketsShowError(0, "ComSocketsServerReadTick", "accept()", errno);
      } else {
        SetNonBlocking(fd);
        cms.socket_main = fd;
        close(cms.socket_listener);
        cms.socket_listener = -1;
        cms.state = CMS_CONNECTED;
        if (cms.server_accepted) cms.server_accepted();
      }
    } else if (error) {
      ComSocketsShowError(0, "ComSocketsServerReadTick", "select()", error);
    }
  } else if (cms.state == CMS_CONNECTING && cms.socket_main >= 0) {
    if (Ready(cms.socket_main, true, &error)) {
      int failed = 0;
      socklen_t len = sizeof failed;
      getsockopt(cms.socket_main, SOL_SOCKET, SO_ERROR, &failed, &len);
      if (failed) return ComSocketsLostConnection();
      cms.state = CMS_CONNECTED;
      if (cms.client_connected) cms.client_connected();
    }
  }
  if (cms.state == CMS_CONNECTED && cms.socket_main >= 0) {
    if (Ready(cms.socket_main, false, &error))
      ComSocketsRecv();
    else if (error)
      ComSocketsShowError(0, cms.server ? "ComSocketsServerReadTick" : "ComSocketsClientReadTick", "select()", error);
  }
  ComSocketsSend();
  ComSocketsLargeMsgTick();
}

char ComSocketsSendMessage(const char* data, int length) { return ComSocketsDoSendMessage(data, length, 0); }

char ComSocketsDoSendMessage(const char* data, int length, char large_part) {
  if (!large_part && cms.large_sending)
    return DebugError("ComSocketsDoSendMessage", "Ignoring incoming send as there is a large message pending"), 0;
  if (!data || length <= 0 || length > kMaxPayload)
    return DebugError("ComSocketsDoSendMessage", "Data too big - message not sent"), 0;
  if (cms.send_fill + kHeader + length > kSendBuffer)
    return DebugError("ComSocketsDoSendMessage", "Too much data in queue - message not sent"), 0;
  char* out = cms.send_buffer.data() + cms.send_fill;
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
  ssize_t n = send(cms.socket_main, cms.send_buffer.data(), static_cast<size_t>(cms.send_fill), MSG_NOSIGNAL);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    ComSocketsShowError(1, "ComSocketsSend", "send()", errno);
    ComSocketsExit();
    return;
  }
  if (n > cms.send_fill) {
    DebugError("ComSocketsSend", "Too much data sent");
    return ComSocketsNeedSychronization();
  }
  std::memmove(cms.send_buffer.data(), cms.send_buffer.data() + n, static_cast<size_t>(cms.send_fill - n));
  cms.send_fill -= static_cast<int>(n);
}

void ComSocketsSendMessages() { ComSocketsSend(); }

void ComSocketsRecv() {
  if (cms.recv_fill >= kSendBuffer)
    return DebugError("ComSocketsRecv", "Already have a full buffer received, but no handled yet");
  std::vector<char> chunk(kSendBuffer);
  ssize_t n = recv(cms.socket_main, chunk.data(), chunk.size(), 0);
  if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return ComSocketsLostConnection();
  if (n > 0) ComSocketsRecvProcessData(chunk.data(), static_cast<int>(n));
}

void ComSocketsReadMessages() { ComSocketsRecv(); }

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
    std::vector<char> whole(cms.recv_buffer.begin(), cms.recv_buffer.begin() + frame);
    std::memmove(cms.recv_buffer.data(), cms.recv_buffer.data() + frame, static_cast<size_t>(cms.recv_fill - frame));
    cms.recv_fill -= frame;
    cms.recv_expected = -1;
    const int state = cms.state;
    ComSocketsRecvGotMessage(whole.data(), frame);
    // A handler or a fault may have ended the layer.
    if (cms.state != state || cms.state == CMS_OFF) return;
  }
}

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

char ComSocketsSendLargeMessage(const char* data, long length) {
  if (!data || !ComSocketsIsMessageSizeOk(length)) return 0;
  if (cms.large_sending) return DebugError("ComSocketsSendLargeMessage", "Already a large message waiting to be processed"), 0;
  const uint32_t total = static_cast<uint32_t>(length + 4);
  std::memcpy(cms.large_out.data(), &total, 4);
  std::memcpy(cms.large_out.data() + 4, data, static_cast<size_t>(length));
  cms.large_out_size = total;
  cms.large_out_pos = 0;
  cms.large_sending = 1;
  return 1;
}

void ComSocketsLargeMsgTick() {
  if (!cms.large_sending || cms.send_fill != 0 || cms.state != CMS_CONNECTED) return;
  long part = cms.large_out_size - cms.large_out_pos;
  if (part > kLargePart) part = kLargePart;
  if (!ComSocketsDoSendMessage(cms.large_out.data() + cms.large_out_pos, static_cast<int>(part), 1)) {
    DebugError("ComSocketsLargeMsgTick", "Could not send message to an empty queue");
    return ComSocketsNeedSychronization();
  }
  cms.large_out_pos += part;
  if (cms.large_out_pos >= cms.large_out_size) cms.large_sending = 0;
}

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
    if (total < 4 || total > static_cast<uint32_t>(kLargeBuffer)) {
      DebugError("ComSocketsLargeMsgGotPart", "Not expecting so much data");
      return ComSocketsNeedSychronization();
    }
    cms.large_expecting = 1;
    cms.large_in_size = total;
    cms.large_in_pos = 0;
  }
  if (cms.large_in_pos + length > cms.large_in_size) {
    DebugError("ComSocketsLargeMsgGotPart", "Not expecting so much data");
    return ComSocketsNeedSychronization();
  }
  std::memcpy(cms.large_in.data() + cms.large_in_pos, part, static_cast<size_t>(length));
  cms.large_in_pos += length;
  if (cms.large_in_pos < cms.large_in_size) return;
  cms.large_expecting = 0;
  if (cms.incoming_large) cms.incoming_large(cms.large_in.data() + 4, cms.large_in_size - 4);
}

char ComSocketsCanSendLargeMessage() { return !cms.large_sending; }
char ComSocketsExpectingLargeMessage() { return cms.large_expecting; }
char ComSocketsSendingLargeMessage() { return cms.large_sending; }

float ComSocketsGetLargeMessageProgress() {
  if (!cms.large_expecting || cms.large_in_size <= 0) return 0;
  return static_cast<float>(cms.large_in_pos) / static_cast<float>(cms.large_in_size);
}

void ComSocketsShowError(char popup, const char* function, const char* call, int error) {
  const char* reason = std::strerror(error);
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

char ComSocketsGetLocalIPAddress(char* buffer, int* size) {
  if (!buffer || !size || *size < 1) return 0;
  const int room = *size;
  *size = 0;
  char host[256];
  if (gethostname(host, sizeof host) != 0) return buffer[0] = 0, 0;
  host[sizeof host - 1] = 0;
  addrinfo hints = {};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return buffer[0] = 0, 0;
  // The first address, unless it is a loopback one and another follows.
  in_addr chosen = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  for (addrinfo* a = found; a; a = a->ai_next) {
    in_addr here = reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr;
    if ((ntohl(here.s_addr) >> 24) != 127) {
      chosen = here;
      break;
    }
  }
  freeaddrinfo(found);
  char text[INET_ADDRSTRLEN];
  inet_ntop(AF_INET, &chosen, text, sizeof text);
  *size = static_cast<int>(std::strlen(text));
  if (*size >= room) return buffer[0] = 0, 0;
  std::memcpy(buffer, text, static_cast<size_t>(*size) + 1);
  return 1;
}

char ComSocketsGetServerAddress(char* address, char* name) {
  if (!cms.server) DebugError("ComSocketsGetServerAddress", "Not server - continuing anyway");
  char host[256];
  if (gethostname(host, sizeof host) != 0) return 0;
  host[sizeof host - 1] = 0;
  addrinfo hints = {};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return 0;
  freeaddrinfo(found);
  if (name) std::snprintf(name, 256, "%s", host);
  if (!address) return 1;
  int size = 64;
  return ComSocketsGetLocalIPAddress(address, &size);
}

int ComSocketsGetInterfaceAddresses(char (*out)[16], int max) {
  if (!out || max < 1) return 0;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return 0;
  int n = 0;
  for (const ifaddrs* i = all; i && n < max; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK))
      continue;
    const in_addr a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
    if ((ntohl(a.s_addr) >> 24) == 127) continue;
    if (inet_ntop(AF_INET, &a, out[n], 16)) n++;
  }
  freeifaddrs(all);
  return n;
}
