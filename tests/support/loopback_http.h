// Test helper: a stand-in HTTP server on 127.0.0.1 (a port the system picks),
// run on its own thread for the life of the object. Each request's path goes to
// the test's handler, whose reply is sent after its delay (cut short when the
// server stops) and the connection closed. Requests are served one at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    int delay_ms = 0;       // waits this long before answering
    bool hang_up = false;   // closes the connection without answering
  };
  using Handler = std::function<Reply(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 || pipe(stop_pipe_) != 0)
      return;
    socklen_t len = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &len);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    if (thread_.joinable()) {
      char byte = 1;
      (void)!write(stop_pipe_[1], &byte, 1);
      thread_.join();
    }
    for (int fd : {listener_, stop_pipe_[0], stop_pipe_[1]})
      if (fd >= 0) close(fd);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // 0 when the server could not start.
  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The paths asked for so far.
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  // A loopback port that nothing listens on (a connection to it is refused).
  static int UnusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t len = sizeof address;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &len) == 0)
      port = ntohs(address.sin_port);
    if (fd >= 0) close(fd);
    return port;
  }

 private:
  static sockaddr_in Loopback(int port) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }

  // Waits up to ms (-1: for ever) for fd to be readable; false when stopped.
  bool WaitReadable(int fd, int ms) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    int n = poll(fds, 2, ms);
    return n > 0 && !(fds[1].revents & POLLIN) && (fds[0].revents & POLLIN);
  }
  bool Stopped() {
    pollfd fd = {stop_pipe_[0], POLLIN, 0};
    return poll(&fd, 1, 0) > 0;
  }

  void Serve() {
    for (;;) {
      if (!WaitReadable(listener_, -1)) return;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
      close(client);
      if (Stopped()) return;
    }
  }

  void Answer(int client) {
    std::string request;
    char chunk[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      if (!WaitReadable(client, 5000)) return;
      ssize_t n = read(client, chunk, sizeof chunk);
      if (n <= 0) return;
      request.append(chunk, static_cast<size_t>(n));
    }
    std::string path;
    size_t first = request.find(' '), second = request.find(' ', first + 1);
    if (first != std::string::npos && second != std::string::npos) path = request.substr(first + 1, second - first - 1);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(path);
    }
    Reply reply = handler_(path);
    if (reply.delay_ms > 0) {
      pollfd fd = {stop_pipe_[0], POLLIN, 0};
      if (poll(&fd, 1, reply.delay_ms) > 0) return;
    }
    if (reply.hang_up) return;
    char head[256];
    std::snprintf(head, sizeof head, "HTTP/1.1 %d %s\r\nContent-Type: text/plain\r\nContent-Length: %zu\r\n"
                  "Connection: close\r\n\r\n", reply.status, reply.status < 400 ? "OK" : "Error", reply.body.size());
    std::string out = head + reply.body;
    for (size_t sent = 0; sent < out.size();) {
      ssize_t n = send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  Handler handler_;
  int listener_ = -1;
  int stop_pipe_[2] = {-1, -1};
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};
