// The quit signals: each is noted for the main thread and wakes the pipe, until
// the handlers are removed.
#include "platform/plat_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>

namespace {

bool Readable(int fd) {
  pollfd p = {fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

TEST(PlatSignals, EachQuitSignalIsNotedAndWakesThePipe) {
  for (int sig : {SIGTERM, SIGINT}) {
    ASSERT_EQ(PlatSignalsInstall(), 1);
    EXPECT_EQ(PlatSignalsTaken(), 0);
    const int fd = PlatSignalsWakeFd();
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(Readable(fd));
    std::raise(sig);
    EXPECT_EQ(PlatSignalsTaken(), sig);
    EXPECT_TRUE(Readable(fd));
    PlatSignalsDrain();
    EXPECT_FALSE(Readable(fd));
    PlatSignalsRemove();
    EXPECT_EQ(PlatSignalsTaken(), 0);
  }
}

}  // namespace
