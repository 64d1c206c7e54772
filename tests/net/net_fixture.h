// Test helpers of the network game: a scripted peer on loopback (a raw ENet
// host of its own, serviced on its own thread so that the program's blocking
// disconnect waits are answered), a free UDP port, recorders for the menus the
// network modules call and for the message handlers, and a fixture that brings
// the transport up as host with the scripted peer connected.
#pragma once

#include "net/mp_handlers.h"
#include "net/mp_messages.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"
#include "platform/plat_enet.h"
#include "tests/core/log_capture.h"

#include "core/com_frame_clock.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A port of the socket type (SOCK_DGRAM, SOCK_STREAM) on 127.0.0.1 that
// nothing is bound to right now.
inline int TestFreeLoopbackPort(int type) {
  int fd = socket(AF_INET, type, 0);
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  if (fd >= 0) close(fd);
  return port;
}
inline int TestFreeUdpPort() { return TestFreeLoopbackPort(SOCK_DGRAM); }

// The other program: connects to (or waits for) the transport and records what
// arrives. Every call locks the host that its thread services.
class FakePeer {
 public:
  // A client that connects to 127.0.0.1:port, or with listen_port a host bound there.
  static FakePeer* Client(int port) {
    FakePeer* p = new FakePeer(PlatEnetHostCreate(0, 0, 1));
    std::lock_guard<std::mutex> hold(p->lock_);
    PlatEnetHostConnect(p->host_, "127.0.0.1", static_cast<uint16_t>(port), 1, &p->peer_);
    return p;
  }
  static FakePeer* Server(int port) { return new FakePeer(PlatEnetHostCreate(1, static_cast<uint16_t>(port), 1)); }

  ~FakePeer() {
    stop_ = true;
    thread_.join();
    PlatEnetHostDestroy(host_);
  }

  bool Send(const std::string& bytes, bool reliable = true) {
    std::lock_guard<std::mutex> hold(lock_);
    if (!peer_) return false;
    int sent = PlatEnetPeerSend(peer_, 0, bytes.data(), bytes.size(), reliable);
    PlatEnetHostFlush(host_);
    return sent == 1;
  }
  void Disconnect() {
    std::lock_guard<std::mutex> hold(lock_);
    if (peer_) PlatEnetPeerDisconnect(peer_);
  }
  std::vector<std::string> Received() {
    std::lock_guard<std::mutex> hold(lock_);
    return received_;
  }
  bool Connected() const { return connected_; }
  int Disconnects() const { return disconnects_; }

 private:
  explicit FakePeer(PlatEnetHost* host) : host_(host) {
    thread_ = std::thread([this] { Run(); });
  }
  void Run() {
    while (!stop_) {
      {
        std::lock_guard<std::mutex> hold(lock_);
        PlatEnetEvent e;
        while (host_ && PlatEnetHostService(host_, &e, 0) > 0) {
          if (e.type == PLAT_ENET_EVENT_CONNECT) {
            peer_ = e.peer;
            connected_ = true;
          } else if (e.type == PLAT_ENET_EVENT_DISCONNECT) {
            connected_ = false;
            disconnects_++;
            peer_ = nullptr;
          } else if (e.type == PLAT_ENET_EVENT_RECEIVE) {
            received_.emplace_back(reinterpret_cast<const char*>(e.data), e.length);
            PlatEnetPacketDestroy(e.packet);
          }
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  PlatEnetHost* host_;
  PlatEnetPeer* peer_ = nullptr;
  std::mutex lock_;
  std::vector<std::string> received_;
  std::atomic<bool> connected_{false};
  std::atomic<int> disconnects_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Runs program frames (the transport's receive) until done() or about 5 s.
inline bool PumpUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 5000; i++) {
    if (done()) return true;
    MpSystemMainReceiveMessages(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// What the network modules asked of the menus.
struct UiRecord {
  std::vector<std::string> calls;  // "goto N", "start N", "back", "message T|M", "yesno T|M", "okcancel T|M",
  // "yesnocancel T|M", "save", "close", "close popup N", "begin", "leave", "tick",
  // "frames N", "sound N", "photo N BOX", "reload N K", "new board", "random board", "camera"
  MuiPopupCallback last_cb = nullptr;
  char menus_on = 0;
  void (*after_exit)() = nullptr;
  void (*after_exit2)() = nullptr;
  int current = -1;      // the current screen, moved by goto, start and back
  std::vector<int> previous;
  char popup_on = 0;     // set by every popup, cleared by popup_close
  char photo_ok = 0;       // the user's photo is loaded
  char opp_photo_ok = 0;   // the opponent's
  char photo_loading = 0;  // the opponent's is being read
  bool Has(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }
};
inline UiRecord& Ui() {
  static UiRecord r;
  return r;
}
inline void InstallUiRecorder() {
  Ui() = UiRecord();
  static const _MpUiSeams recorder = {
      .screens_goto =
          [](int id) {
            Ui().calls.push_back("goto " + std::to_string(id));
            Ui().previous.push_back(Ui().current);
            Ui().current = id;
          },
      .screens_start_screen =
          [](int id) {
            Ui().calls.push_back("start " + std::to_string(id));
            Ui().previous.push_back(Ui().current);
            Ui().current = id;
            Ui().menus_on = 1;
          },
      .popup_message =
          [](const char* t, const char* m, MuiPopupCallback cb) {
            Ui().calls.push_back(std::string("message ") + (t ? t : "") + "|" + m);
            Ui().last_cb = cb;
            Ui().popup_on = 1;
          },
      .popup_yes_no =
          [](const char* t, const char* m, MuiPopupCallback cb) {
            Ui().calls.push_back(std::string("yesno ") + (t ? t : "") + "|" + m);
            Ui().last_cb = cb;
            Ui().popup_on = 1;
          },
      .popup_ok_cancel =
          [](const char* t, const char* m, MuiPopupCallback cb) {
            Ui().calls.push_back(std::string("okcancel ") + (t ? t : "") + "|" + m);
            Ui().last_cb = cb;
            Ui().popup_on = 1;
          },
      .save_current_game = [] { Ui().calls.push_back("save"); },
      .menus_on = []() -> char { return Ui().menus_on; },
      .set_after_exit = [](void (*f)()) { Ui().after_exit = f; },
      .close_program = [] { Ui().calls.push_back("close"); },
      .screens_go_back =
          [] {
            Ui().calls.push_back("back");
            if (!Ui().previous.empty()) {
              Ui().current = Ui().previous.back();
              Ui().previous.pop_back();
            }
          },
      .current_screen = [] { return Ui().current; },
      .popup_yes_no_cancel =
          [](const char* t, const char* m, MuiPopupCallback cb) {
            Ui().calls.push_back(std::string("yesnocancel ") + (t ? t : "") + "|" + m);
            Ui().last_cb = cb;
            Ui().popup_on = 1;
          },
      .popup_is_on = []() -> char { return Ui().popup_on; },
      .popup_close =
          [](char notify) {
            Ui().calls.push_back("close popup " + std::to_string(notify));
            Ui().popup_on = 0;
          },
      .game_begin_game =
          [] {
            Ui().calls.push_back("begin");
            Ui().menus_on = 0;
          },
      .game_leave_menus =
          [] {
            Ui().calls.push_back("leave");
            Ui().menus_on = 0;
          },
      .game_tick_mui_off = [] { Ui().calls.push_back("tick"); },
      .draw_frames = [](int n, char) { Ui().calls.push_back("frames " + std::to_string(n)); },
      .sound_play = [](int slot) { Ui().calls.push_back("sound " + std::to_string(slot)); },
      .photo_to_button =
          [](char n, int box) { Ui().calls.push_back("photo " + std::to_string(n) + " " + std::to_string(box)); },
      .reload_photo =
          [](char n, char k) { Ui().calls.push_back("reload " + std::to_string(n) + " " + std::to_string(k)); },
      .photo_ok = [](char n) -> char { return n == 1 ? Ui().opp_photo_ok : Ui().photo_ok; },
      .new_board_type = [] { Ui().calls.push_back("new board"); },
      .random_board_style = [] { Ui().calls.push_back("random board"); },
      .restore_menu_camera = [] { Ui().calls.push_back("camera"); },
      .set_after_exit2 = [](void (*f)()) { Ui().after_exit2 = f; },
      .photo_loading = []() -> char { return Ui().photo_loading; },
  };
  MpUiSetSeams(&recorder);
}

// The messages that reached the handlers: the number and the bytes given.
struct HandledMessage {
  int number;
  std::string bytes;
};
inline std::vector<HandledMessage>& Handled() {
  static std::vector<HandledMessage> h;
  return h;
}
// Every handler records its message and accepts it; the move and the cursor go
// to the program's own handlers (a move is recorded once they take it).
inline void InstallHandlerRecorder() {
  Handled().clear();
  static const _MpMessageHandlers recorder = {
      .waiting_opp_in_menu = [] { Handled().push_back({1, "\x01"}); return char{1}; },
      .opp_in_menu = [] { Handled().push_back({2, "\x02"}); return char{1}; },
      .opp_details = [](const _MpMsgOppDetails* m) {
        Handled().push_back({3, std::string(reinterpret_cast<const char*>(m), sizeof *m)});
        return char{1};
      },
      .chat_text = [](const _MpMsgChatText* m) {
        Handled().push_back({4, std::string(reinterpret_cast<const char*>(m), sizeof *m)});
        return char{1};
      },
      .start = [] { Handled().push_back({5, "\x05"}); return char{1}; },
      .move = [](const _MpMsgMove* m) {
        if (!MpMainIncomingMove(m)) return char{0};
        Handled().push_back({6, std::string(reinterpret_cast<const char*>(m), sizeof *m)});
        return char{1};
      },
      .cursor_pos = [](const _MpMsgCursorPos* m) {
        Handled().push_back({7, std::string(reinterpret_cast<const char*>(m), sizeof *m)});
        return MpMainIncomingCursorPos(m);
      },
      .photo = [](const _MpMsgPhoto* m) {
        Handled().push_back({8, std::string(reinterpret_cast<const char*>(m), m->file_size + MP_PHOTO_OVERHEAD)});
        return char{1};
      },
      .end_game = [] { Handled().push_back({9, "\x09"}); return char{1}; },
      .opp_not_in_menu = [] { Handled().push_back({10, "\x0a"}); return char{1}; },
      .load_request = [](const _MpMsgWantToLoad* m) {
        Handled().push_back({11, std::string(reinterpret_cast<const char*>(m), sizeof *m)});
        return char{1};
      },
      .load_response = [](char kind) {
        Handled().push_back({kind == 1 ? 12 : kind == 0 ? 13 : 14, std::string(1, kind)});
        return char{1};
      },
      .loaded_game = [](const _MpMsgLoadedGame* m) {
        Handled().push_back({15, std::string(reinterpret_cast<const char*>(m), sizeof *m)});
        return char{1};
      },
      .got_loaded_game = [] { Handled().push_back({16, "\x10"}); return char{1}; },
  };
  MpMessageSetHandlers(&recorder);
}

// The transport up as host on a free loopback port with the peer protocol's
// callbacks, recorders in place of the menus and the handlers, and a scripted
// client connected.
class HostWithPeer : public testing::Test {
 protected:
  void SetUp() override {
    MpMainReset();
    InstallUiRecorder();
    InstallHandlerRecorder();
    ASSERT_TRUE(MpMainSetupMpSystem());
    port_ = TestFreeUdpPort();
    ASSERT_TRUE(MpSystemMainCreateServer(1, port_));
    mp_is_server = 1;
    peer_.reset(FakePeer::Client(port_));
    ASSERT_TRUE(PumpUntil([] { return MpSystemMainServerIsClientConnected() == 1; }));
    ASSERT_TRUE(PumpUntil([this] { return peer_->Connected(); }));
  }
  void TearDown() override {
    MpSystemMainExit();
    peer_.reset();
    MpMessageSetHandlers(nullptr);
    MpUiSetSeams(nullptr);
    MpMainReset();
  }
  std::unique_ptr<FakePeer> peer_;
  int port_ = 0;
};
