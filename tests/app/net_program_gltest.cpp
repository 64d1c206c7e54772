// A network game hosted and joined over loopback by two runs of the whole
// program under the X server (this process hosts, a forked one joins), with no
// web server reachable: each side goes from the main menu through the
// connection-kind screen to the multiplayer menu as a player would, with
// pointer clicks and typed text; the host screen hosts although the address
// lookup finds nothing, the join screen finds it at 127.0.0.1, both lobbies
// meet, both players press Start Game and the game begins on both sides.
#include "tests/app/program_fixture.h"
#include "tests/game/fake_gui.h"
#include "tests/net/net_fixture.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "app/app_tables.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_splash.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_input.h"
#include "mui/mui_text_entry.h"
#include "net/mp_menu_screens.h"
#include "net/mp_messages.h"
#include "net/mp_pregame.h"
#include "net/tb_server.h"
#include "net/web_server.h"
#include "platform/plat_events.h"
#include "screens/main_menu.h"
#include "screens/screens.h"
#include "shell/com_entry.h"
#include "shell/com_misc.h"
#include "shell/com_win_loop.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace program_fixture;

// A port of the 4 digits the multiplayer menu takes that nothing uses over UDP.
int FreeMenuPort() {
  for (int port = 3100 + static_cast<int>(getpid() % 5000); port < 9999; port += 37) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool free = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (fd >= 0) close(fd);
    if (free) return port;
  }
  return 0;
}

// The frame clock moves on at every reading until the multiplayer menu, so
// that the intro passes in a few frames; from there it follows real time, so
// that the network's waits (the join screen's 3 s retry) are what they are.
bool real_time = false;
uint32_t real_base = 0;
std::chrono::steady_clock::time_point real_start;
uint32_t NetClock() {
  if (!real_time) return FakeClock();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - real_start);
  return real_base + static_cast<uint32_t>(ms.count());
}
void FollowRealTime() {
  if (real_time) return;
  real_base = fake_now;
  real_start = std::chrono::steady_clock::now();
  real_time = true;
}

// The pointer stays where the events put it.
char NoWarp(int, int) { return 1; }

// One side's run: a script of steps, each waiting for its moment.
struct Step {
  std::function<bool()> ready;
  std::function<void()> act;
};

struct Run {
  bool host = false;
  int port = 0;
  std::vector<Step> steps;
  size_t next = 0;
  int pause = 0;             // frames to wait before the next step
  int frames = 0;
  std::chrono::steady_clock::time_point began;
  std::map<std::string, std::string> seen;  // what the run saw, by name
  std::string server_shot, lobby_shot;
  int frames_in_game = -1;   // frames since the game began
};
Run run;

int Screen() { return MuiIsOn() && !SplashIsOn() ? ScreensGetCurrent() : -1; }
bool Usable(int id) { return id >= 0 && MuiIsValidId(id) && mouse_box[id].shown && mouse_box[id].active; }
bool On(int screen, int box) { return Screen() == screen && Usable(box); }

void PointAt(int id) {
  PlatEventsPushMotion(static_cast<int>(mouse_box[id].cx * x_ratio), static_cast<int>(mouse_box[id].cy * y_ratio));
}
void Press() {
  PlatEventsPushButton(1, 1, 1);
  PlatEventsPushButton(1, 0, 1);
}
void Key(const char* name) {
  PlatEventsPushKey(name, 0, 1, 0);
  PlatEventsPushKey(name, 0, 0, 0);
}

// Adds the steps of a click on a box of a screen: the pointer over it, moved
// again until the box is highlighted (a box may move, as the lobby's Start
// button does once the opponent has pressed it, and the X server's own pointer
// events reach both programs' windows), then in a frame of its own the press
// and release. Screens and boxes are named by their ids' globals, which the
// program fills as it starts.
void Click(const int* screen, const int* box) {
  run.steps.push_back({[=] { return On(*screen, *box); }, [=] { PointAt(*box); }});
  run.steps.push_back({[=] {
                         if (!On(*screen, *box)) return false;
                         if (MuiGetHighlighted() == *box) return true;
                         PointAt(*box);
                         return false;
                       },
                       [] { Press(); }});
}

// Adds the steps that type text into an entry of a screen as a player does:
// a click on it, its text rubbed out, the text typed, Enter.
void Type(const int* screen, const int* entry, const std::string& text) {
  Click(screen, entry);
  run.steps.push_back({[=] { return MuiTextEntryGetEditingBox() == *entry; },
                       [=] {
                         for (int i = 0; i < 80; i++) Key("Backspace");
                         PlatEventsPushText(text.c_str());
                         Key("Return");
                       }});
}

bool GameBegun() {
  return !MuiIsOn() && game_type == GAME_TYPE_NETWORK && mp_game_in_play &&
         (player_type[0] == PLAYER_TYPE_NET_LOCAL || player_type[1] == PLAYER_TYPE_NET_LOCAL);
}

void Script() {
  run.steps.clear();
  Click(&screen_main, &muiMainMultiplayer);
  Click(&screen_tb_select, &muiTbSelectDirect);
  const std::string port = std::to_string(run.port);
  if (run.host) {
    Type(&screen_mp, &muiMpPort, port);
    Click(&screen_mp, &muiMpCreate);
    run.steps.push_back({[] { return On(screen_mp_server, muiMpServerLocalIp); },
                         [] {
                           run.seen["server_net_ip"] = MuiGetText(muiMpServerNetIp);
                           run.seen["server_local_ip"] = MuiGetText(muiMpServerLocalIp);
                           run.seen["server_port"] = MuiGetText(muiMpServerPort);
                         }});
  } else {
    Click(&screen_mp, &muiMpSearch);
    Type(&screen_mp_client, &muiMpClientIp, "127.0.0.1");
    Type(&screen_mp_client, &muiMpClientPort, port);
    Click(&screen_mp_client, &muiMpClientSearchIp);
  }
  // The lobby: Start Game once both lobbies have met and agree.
  run.steps.push_back({[] { return On(screen_mp_pregame, muiMpPregameStart); },
                       [] { run.seen["lobby_opponent"] = MuiGetText(muiMpPregameOppName); }});
  Click(&screen_mp_pregame, &muiMpPregameStart);
  run.steps.push_back({GameBegun, [] {
                         run.seen["game_begun"] = "1";
                         run.seen["is_server"] = std::to_string(mp_is_server);
                         run.seen["local_colour"] = std::to_string(mp_colours[0]);
                         run.seen["local_type"] = std::to_string(player_type[mp_colours[0]]);
                         run.seen["opponent_type"] = std::to_string(player_type[mp_colours[1]]);
                         run.frames_in_game = 0;
                       }});
}

void Advance() {
  run.frames++;
  if (Screen() == screen_mp || Screen() == screen_tb_select) FollowRealTime();
  if (run.frames_in_game >= 0 && ++run.frames_in_game > 60) ComWinCloseProgram();
  // A run that does not get there ends (and fails below).
  if (std::chrono::steady_clock::now() - run.began > std::chrono::seconds(70)) ComWinCloseProgram();
  if (run.pause > 0) {
    run.pause--;
    return;
  }
  if (run.next >= run.steps.size() || !run.steps[run.next].ready()) return;
  run.steps[run.next].act();
  run.next++;
  run.pause = 2;
}

char (*game_tick_mui_off)() = nullptr;
char (*game_tick_mui_on)() = nullptr;
void (*game_render_mui_on_post)() = nullptr;

char TickMuiOff() {
  const char r = game_tick_mui_off();
  Advance();
  return r;
}
char TickMuiOn() {
  const char r = game_tick_mui_on();
  Advance();
  return r;
}
// The host screen and the lobby, once each, for a person to look at.
void RenderMuiOnPost() {
  game_render_mui_on_post();
  const char* side = run.host ? "host" : "join";
  if (run.server_shot.empty() && Screen() == screen_mp_server && run.host)
    run.server_shot = TestGlSaveScreenshot("net_program_host_screen");
  if (run.lobby_shot.empty() && On(screen_mp_pregame, muiMpPregameStart))
    run.lobby_shot = TestGlSaveScreenshot((std::string("net_program_lobby_") + side).c_str());
}

char ProgramSetup(int argc, char** argv) {
  const char r = AppSetup(argc, argv);
  game_tick_mui_off = cmw_tick_mui_off_cb;
  game_tick_mui_on = cmw_tick_mui_on_cb;
  game_render_mui_on_post = cmw_render_mui_on_post_mui_full_vp_cb;
  cmw_tick_mui_off_cb = TickMuiOff;
  cmw_tick_mui_on_cb = TickMuiOn;
  cmw_render_mui_on_post_mui_full_vp_cb = RenderMuiOnPost;
  cmw_clock = NetClock;
  return r;
}

// Runs one side from its own profile; what it saw, its log's errors and
// warnings and its alerts are in run.seen.
void RunSide(bool host, int port) {
  BeginProfile();
  options.level_asked = 1;
  options.music_asked = 1;
  SaveProfile();
  run = Run();
  run.host = host;
  run.port = port;
  run.began = std::chrono::steady_clock::now();
  real_time = false;
  Script();
  char (*kept_warp)(int, int) = cmm_warp_pointer;
  cmm_warp_pointer = NoWarp;
  const int result = RunProgram(ProgramSetup);
  cmm_warp_pointer = kept_warp;
  run.seen["result"] = std::to_string(result);
  run.seen["steps"] = std::to_string(run.next) + "/" + std::to_string(run.steps.size());
  std::string log;
  for (const std::string& line : LogLines())
    if (line.find("<ERROR>") != std::string::npos || line.find("<WARNING>") != std::string::npos ||
        line.find("<EXIT") != std::string::npos)
      log += line + "\n";
  run.seen["log"] = log;
  std::string alerts;
  for (const TestAlert& a : TestTakeAlerts()) alerts += a.title + ": " + a.text + "\n";
  run.seen["alerts"] = alerts;
}

// What the run saw, as lines "name<TAB>value" (value lines escaped).
void WriteSeen(const std::string& path) {
  std::ofstream out(path);
  for (const auto& [name, value] : run.seen) {
    std::string v;
    for (char c : value) v += c == '\n' ? std::string("\\n") : std::string(1, c);
    out << name << '\t' << v << '\n';
  }
}
std::map<std::string, std::string> ReadSeen(const std::string& path) {
  std::map<std::string, std::string> seen;
  std::istringstream in(TestReadFile(path));
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string v;
    for (size_t i = tab + 1; i < line.size(); i++)
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
        v += '\n';
        i++;
      } else {
        v += line[i];
      }
    seen[line.substr(0, tab)] = v;
  }
  return seen;
}

// The lines of a log that are not the ones a hosted game writes by design:
// the address lookup's download that finds no server, and the lookup that
// found nothing.
std::vector<std::string> Unexpected(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find("( ComMacInternetDownloadURL )    URLDownload() - Failed to connect to 127.0.0.1") ==
            std::string::npos &&
        line.find("No address found") == std::string::npos && line.find("not there yet") == std::string::npos)
      out.push_back(line);
  return out;
}

std::string Get(const std::map<std::string, std::string>& seen, const char* name) {
  auto it = seen.find(name);
  return it == seen.end() ? "" : it->second;
}

TEST(NetProgram, HostingAndJoiningOverLoopbackWithNoServerReachable) {
  const int port = FreeMenuPort();
  ASSERT_GT(port, 1023);
  const int web_port = TestFreeLoopbackPort(SOCK_STREAM);  // nothing listens: no web server
  ASSERT_GT(web_port, 0);
  WebServerSetHost(("127.0.0.1:" + std::to_string(web_port)).c_str());
  const std::string shared = TestMakeTempDir("net-program");
  const std::string join_seen = shared + "/join.txt";

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The joining program: a profile folder of its own.
    setenv("XDG_DATA_HOME", (shared + "/join-data").c_str(), 1);
    RunSide(false, port);
    WriteSeen(join_seen);
    _exit(0);
  }
  RunSide(true, port);
  const std::map<std::string, std::string> host = run.seen;

  // The joining run, started with this one, has 40 s more to end.
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 400 && (ended = waitpid(child, &status, WNOHANG)) == 0; i++) usleep(100000);
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  ASSERT_EQ(ended, child) << "the joining program did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::map<std::string, std::string> join = ReadSeen(join_seen);
  WebServerSetHost(nullptr);

  for (auto* side : {&host, &join}) {
    const std::string who = side == &host ? "host: " : "join: ";
    const std::map<std::string, std::string>& s = *side;
    EXPECT_EQ(Get(s, "game_begun"), "1") << who << "steps " << Get(s, "steps");
    EXPECT_EQ(Get(s, "result"), "0") << who;
    EXPECT_EQ(Get(s, "lobby_opponent"), "Tess Tester") << who << "the opponent in the lobby";
    EXPECT_EQ(Get(s, "local_type"), std::to_string(PLAYER_TYPE_NET_LOCAL)) << who;
    EXPECT_EQ(Get(s, "opponent_type"), std::to_string(PLAYER_TYPE_NET_OPPONENT)) << who;
    for (const std::string& line : Unexpected(Get(s, "log"))) ADD_FAILURE() << who << line;
    EXPECT_EQ(Get(s, "alerts"), "") << who;
  }
  // The host screen: no Internet address known, the port typed.
  EXPECT_EQ(Get(host, "server_net_ip"), LT(463));
  EXPECT_NE(Get(host, "server_local_ip"), "");
  char shown_port[16];
  std::snprintf(shown_port, sizeof shown_port, "%04d", port);
  EXPECT_EQ(Get(host, "server_port"), shown_port);
  // The host plays white, the joining side black and moves first.
  EXPECT_EQ(Get(host, "is_server"), "1");
  EXPECT_EQ(Get(join, "is_server"), "0");
  EXPECT_EQ(Get(host, "local_colour"), "1");
  EXPECT_EQ(Get(join, "local_colour"), "0");
  EXPECT_FALSE(run.server_shot.empty()) << "no screenshot of the host screen";
  GameCallbacksReset();
  UserReset();
}

}  // namespace
