// IPv4 stream sockets and the resolver over POSIX (no state).
#include "platform/plat_sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Thin wrappers turn POSIX calls into results a caller can test without touching errno: a
// descriptor, a count or an error number to pass to PlatSocketErrorKind. Addresses are turned to
// network byte order on the way into the system and back with ntohl on the way out. Opened and
// accepted sockets are made non-blocking, so a connection may report that it is in progress; the
// caller then asks PlatSocketReady for writing and PlatSocketPendingError for the outcome. The
// caller owns a descriptor until it passes it to PlatSocketClose.
void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

sockaddr_in Ipv4(uint32_t address, uint16_t port) {
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(address);
  a.sin_port = htons(port);
  return a;
}

}  // namespace

int PlatSocketErrorKind(int error) {
  switch (error) {
    // Both names may stand for one number, and a repeated case label would not compile, hence the
    // #if below.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
      return PLAT_SOCKET_ERROR_WOULD_BLOCK;
    case EINPROGRESS: return PLAT_SOCKET_ERROR_IN_PROGRESS;
    case EADDRINUSE:
    case EISCONN: return PLAT_SOCKET_ERROR_IN_USE;
    case EHOSTDOWN: return PLAT_SOCKET_ERROR_HOST_DOWN;
    case EHOSTUNREACH: return PLAT_SOCKET_ERROR_UNREACHABLE;
    case ECONNREFUSED: return PLAT_SOCKET_ERROR_REFUSED;
    default: return PLAT_SOCKET_ERROR_OTHER;
  }
}

const char* PlatSocketErrorText(int error) { return std::strerror(error); }

int PlatSocketOpen(int* error) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) {
    *error = errno;
    return -1;
  }
  SetNonBlocking(fd);
  return fd;
}

char PlatSocketReuseAddress(int socket) {
  int on = 1;
  return setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 ? 1 : 0;
}

int PlatSocketBindAny(int socket, uint16_t port) {
  sockaddr_in a = Ipv4(INADDR_ANY, port);
  return bind(socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? 0 : errno;
}

int PlatSocketListen(int socket, int backlog) { return listen(socket, backlog) == 0 ? 0 : errno; }

int PlatSocketAccept(int socket, int* error) {
  int fd = accept(socket, nullptr, nullptr);
  if (fd < 0) {
    *error = errno;
    return -1;
  }
  // On Linux an accepted socket does not inherit O_NONBLOCK from the listening one.
  SetNonBlocking(fd);
  return fd;
}

int PlatSocketConnect(int socket, uint32_t address, uint16_t port) {
  sockaddr_in a = Ipv4(address, port);
  return connect(socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? 0 : errno;
}

// The zero timeout makes select a mere look. The socket must lie in 0..FD_SETSIZE - 1, the range
// an fd_set holds. A connection that failed also counts as writable, so 1 does not yet mean
// connected.
char PlatSocketReady(int socket, char write, int* error) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(socket, &set);
  timeval zero = {0, 0};
  int n = select(socket + 1, write ? nullptr : &set, write ? &set : nullptr, nullptr, &zero);
  *error = n < 0 ? errno : 0;
  return n > 0 ? 1 : 0;
}

int PlatSocketPendingError(int socket) {
  int failed = 0;
  socklen_t len = sizeof failed;
  // Reading SO_ERROR also clears it, so a second call no longer gives the same failure.
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &failed, &len) != 0) return errno;
  return failed;
}

long PlatSocketSend(int socket, const void* data, size_t length, int* error) {
  ssize_t n = send(socket, data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
  // *error keeps its old value on success. A count below length is no error; the rest is left to
  // the caller.
  if (n < 0) *error = errno;
  return static_cast<long>(n);
}

long PlatSocketRecv(int socket, void* data, size_t length, int* error) {
  ssize_t n = recv(socket, data, length, MSG_DONTWAIT);
  if (n < 0) *error = errno;
  return static_cast<long>(n);
}

void PlatSocketShutdownWrite(int socket) { shutdown(socket, SHUT_WR); }

void PlatSocketClose(int socket) { close(socket); }

char PlatIpv4Parse(const char* text, uint32_t* address) {
  in_addr a;
  // inet_pton wants all four decimal parts, so "10.1" is refused. *address is left alone on
  // failure.
  if (!text || inet_pton(AF_INET, text, &a) != 1) return 0;
  *address = ntohl(a.s_addr);
  return 1;
}

void PlatIpv4Format(uint32_t address, char* out, size_t size) {
  in_addr a;
  a.s_addr = htonl(address);
  char text[INET_ADDRSTRLEN];
  inet_ntop(AF_INET, &a, text, sizeof text);
  std::snprintf(out, size, "%s", text);
}

char PlatHostName(char* out, size_t size) {
  if (!out || size < 2 || gethostname(out, size) != 0) return 0;
  out[size - 1] = 0;
  return 1;
}

int PlatResolve(const char* name, uint32_t* addresses, int max, int* count) {
  *count = 0;
  addrinfo hints = {};
  hints.ai_family = AF_INET;
  // Without a socket type the resolver may list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int got = getaddrinfo(name, nullptr, &hints, &found);
  if (got != 0 || !found) {
    if (found) freeaddrinfo(found);
    return got == EAI_NONAME                               ? PLAT_RESOLVE_NOT_FOUND
           : got == EAI_AGAIN                              ? PLAT_RESOLVE_TRY_AGAIN
           : got == EAI_FAIL                               ? PLAT_RESOLVE_FAILED
           : got == EAI_NODATA || got == EAI_ADDRFAMILY    ? PLAT_RESOLVE_NO_ADDRESS
                                                           : PLAT_RESOLVE_OTHER;
  }
  for (addrinfo* a = found; a && *count < max; a = a->ai_next)
    addresses[(*count)++] = ntohl(reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
  freeaddrinfo(found);
  return PLAT_RESOLVE_OK;
}

int PlatInterfaceAddresses(uint32_t* addresses, int max) {
  ifaddrs* all = nullptr;
  if (max < 1 || getifaddrs(&all) != 0) return 0;
  int n = 0;
  for (const ifaddrs* i = all; i && n < max; i = i->ifa_next) {
    // ifa_addr can be null for an interface without an address, so it is tested before its family
    // is read.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK))
      continue;
    addresses[n++] = ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
  }
  freeifaddrs(all);
  return n;
}
