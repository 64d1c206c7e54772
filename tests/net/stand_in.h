// Test helper: the maker's web server as a stand-in on 127.0.0.1, its answer
// set per script (the path before '?'), every other path a 404; the network
// modules are pointed at it for the object's life.
#pragma once

#include "net/web_server.h"
#include "tests/support/loopback_http.h"

#include <map>
#include <mutex>
#include <string>

class StandIn {
 public:
  StandIn()
      : server_([this](const std::string& path) {
          std::lock_guard<std::mutex> hold(lock_);
          std::string script = path.substr(0, path.find('?'));
          auto it = replies_.find(script);
          return it == replies_.end() ? LoopbackHttpServer::Reply{404, "", 0, false} : it->second;
        }) {
    WebServerSetHost(("127.0.0.1:" + std::to_string(server_.Port())).c_str());
  }
  ~StandIn() { WebServerSetHost(nullptr); }
  void Answer(const std::string& script, const std::string& body, int status = 200, int delay_ms = 0) {
    std::lock_guard<std::mutex> hold(lock_);
    replies_[script] = {status, body, delay_ms, false};
  }
  std::string LastRequest() {
    auto all = server_.Requests();
    return all.empty() ? "" : all.back();
  }
  size_t Requests() { return server_.Requests().size(); }
  std::vector<std::string> AllRequests() { return server_.Requests(); }

 private:
  std::mutex lock_;
  std::map<std::string, LoopbackHttpServer::Reply> replies_;
  LoopbackHttpServer server_;
};

