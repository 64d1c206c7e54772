// SIGTERM and SIGINT: a flag and a self-pipe, nothing else in the handler.
#include "platform/plat_signals.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal reaches the main thread in two forms. OnSignal stores its number in an atomic and
// writes a byte to a non-blocking pipe, so a look at PlatSignalsTaken and a wait on the reading
// end both notice it. Installing and removing share the saved previous actions, and both clear the
// number and drain the pipe.
constexpr int kSignals[] = {SIGTERM, SIGINT};

struct SignalState {
  bool installed = false;
  struct sigaction previous[2] = {};
};
SignalState state;

static_assert(std::atomic<int>::is_always_lock_free, "the handler's stores must be safe in a signal");
std::atomic<int> taken{0};
std::atomic<int> wake_read{-1}, wake_write{-1};

void OnSignal(int sig) {
  // write may change errno while the interrupted code is about to read its own.
  const int saved_errno = errno;
  taken.store(sig);
  const int fd = wake_write.load();
  if (fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(fd, &byte, 1);
  }
  errno = saved_errno;
}

void MakePipe() {
  if (wake_read.load() >= 0) return;
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  wake_write.store(fds[1]);
  wake_read.store(fds[0]);
}

}  // namespace

char PlatSignalsInstall() {
  MakePipe();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // On a second installation this keeps OnSignal itself from being recorded as the handler to put
  // back.
  PlatSignalsRemove();
  taken.store(0);
  PlatSignalsDrain();
  struct sigaction act = {};
  act.sa_handler = OnSignal;
  sigemptyset(&act.sa_mask);
  act.sa_flags = SA_RESTART;
  bool ok = true;
  // "&& ok" stands last so that the second sigaction runs even when the first fails.
  for (int i = 0; i < 2; i++) ok = sigaction(kSignals[i], &act, &state.previous[i]) == 0 && ok;
  state.installed = true;
  return ok ? 1 : 0;
}

void PlatSignalsRemove() {
  if (!state.installed) return;
  for (int i = 0; i < 2; i++) sigaction(kSignals[i], &state.previous[i], nullptr);
  state = {};
  taken.store(0);
  PlatSignalsDrain();
}

int PlatSignalsTaken() { return taken.load(); }

int PlatSignalsWakeFd() {
  MakePipe();
  return wake_read.load();
}

void PlatSignalsDrain() {
  const int fd = wake_read.load();
  char bytes[64];
  // The pipe is non-blocking, so an empty one gives -1 and ends the loop.
  while (fd >= 0 && read(fd, bytes, sizeof bytes) > 0) {
  }
}
