/*
 * Downloads pages from a small HTTP server on the loopback interface and checks the result code,
 * the stored bytes, the length, the error text and the log. Result 1 is a success, -1 a failed or
 * oversized download, 0 a missing argument. StandIn picks the server's answer from the path, and
 * Get refills the shared buffer and length with markers before it calls the download. The HTTP
 * time-outs outlive a test, so the fixture sets them both before and after.
 */
#include "shell/com_internet.h"

#include "platform/plat_http.h"
#include "tests/core/log_capture.h"
#include "tests/support/loopback_http.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Answers "/page" with a short text, "/bytes/N" with N bytes, "/slow" after
// two seconds, "/hang-up" by closing at once, anything else with 404.
LoopbackHttpServer::Reply StandIn(const std::string& path) {
  LoopbackHttpServer::Reply reply;
  if (path == "/page") {
    reply.body = "203.0.113.7";
  } else if (path.rfind("/bytes/", 0) == 0) {
    // The count starts after the seven characters of the prefix: "/bytes/63" gives a body of 63
    // 'x'. std::stoul throws when no digits follow.
    reply.body.assign(std::stoul(path.substr(7)), 'x');
  } else if (path == "/slow") {
    reply.body = "late";
    reply.delay_ms = 2000;
  } else if (path == "/hang-up") {
    reply.hang_up = true;
  } else {
    reply.status = 404;
    reply.body = "Not Found";
  }
  return reply;
}

class UrlDownload : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without a server.
    ASSERT_NE(server.Port(), 0);
    PlatHttpSetTimeouts(5000, 10000);
  }
  void TearDown() override { PlatHttpSetTimeouts(5000, 10000); }

  // Downloads with the prefix "P" into a buffer of size bytes.
  signed char Get(const std::string& url, unsigned long size) {
    // The eight '#' behind size are guard bytes that a write past the stated size would change.
    // They also give a call with size 0 a real pointer.
    buffer.assign(size + 8, '#');
    // No answer here has this length, so a match later proves that the call stored it.
    length = 12345;
    return ComInternetConnectAndReadURL(url.c_str(), buffer.data(), size, &length, error, "P", 0);
  }

  LoopbackHttpServer server{StandIn};
  LogCapture log;
  std::string buffer;
  unsigned long length = 0;
  char error[COM_INTERNET_ERROR_TEXT_SIZE] = "";
};

TEST_F(UrlDownload, PageArrivesWithItsLengthAndANul) {
  ASSERT_EQ(Get(server.Url("/page"), 64), 1);
  EXPECT_STREQ(buffer.c_str(), "203.0.113.7");
  EXPECT_EQ(length, 11u);
  // A success still leaves the prefix and its separator, so the result code decides, not an empty
  // text.
  EXPECT_STREQ(error, "P - ");
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/page"});

  // Without error text or prefix.
  char plain[16];
  unsigned long plain_length = 0;
  ASSERT_EQ(ComMacInternetDownloadURL(server.Url("/page").c_str(), plain, sizeof plain, &plain_length), 1);
  EXPECT_STREQ(plain, "203.0.113.7");
  EXPECT_EQ(plain_length, 11u);
  // The length pointer is optional.
  EXPECT_EQ(ComMacInternetDownloadURL(server.Url("/page").c_str(), plain, sizeof plain, nullptr), 1);
  EXPECT_TRUE(log.Empty());
}

// The answer with its NUL must fit the buffer: size - 1 bytes do, size bytes and
// more do not (the buffer's end is never written past).
TEST_F(UrlDownload, AnswerMustBeShorterThanTheBuffer) {
  struct Case {
    unsigned long answer, size;
    signed char result;
  };
  // 63 bytes and the NUL fill 64 exactly. An empty answer still needs one byte for its NUL, so it
  // fits size 1 but not size 0.
  for (const Case& c : {Case{63, 64, 1}, Case{64, 64, -1}, Case{200000, 64, -1}, Case{0, 1, 1}, Case{0, 0, -1}}) {
    SCOPED_TRACE(std::to_string(c.answer) + " into " + std::to_string(c.size));
    ASSERT_EQ(Get(server.Url("/bytes/" + std::to_string(c.answer)), c.size), c.result);
    EXPECT_EQ(buffer.substr(c.size), std::string(8, '#'));
    if (c.result == 1) {
      EXPECT_EQ(length, c.answer);
      // One character more than the answer is compared, which covers the NUL.
      EXPECT_EQ(buffer.substr(0, c.answer + 1), std::string(c.answer, 'x') + '\0');
    } else {
      EXPECT_STREQ(error, "P - Downloaded size too big");
    }
  }
  EXPECT_EQ(log.Count("( ComMacInternetDownloadURL )    Downloaded size too big"), 3);
}

// Every failure leaves "prefix - step - description" and logs from the step on.
TEST_F(UrlDownload, FailuresNameTheStepAndTheReason) {
  struct Case {
    std::string url, text;
  };
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/";
  // A malformed address fails at URLNewReference. One that is well formed but has a foreign
  // protocol passes that step and fails at URLDownload.
  for (const Case& c : {
           Case{server.Url("/missing"), "URLDownload() - HTTP error 404"},
           Case{"foo://127.0.0.1/", "URLDownload() - The transfer protocol is not supported."},
           Case{"ftp://127.0.0.1/", "URLDownload() - The transfer protocol is not supported."},
           Case{"file:///etc/passwd", "URLDownload() - The transfer protocol is not supported."},
           Case{"http://[::1", "URLNewReference() - The format of the URL is invalid."},
           Case{"no address at all", "URLNewReference() - The format of the URL is invalid."},
           Case{server.Url("/hang-up"), "URLDownload() - "},  // libcurl's own words follow
           Case{refused, "URLDownload() - "},
       }) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Get(c.url, 64), -1);
    EXPECT_EQ(std::string(error).rfind("P - " + c.text, 0), 0u) << error;
    // A trailing space marks a case whose reason is not fixed here; some text must follow it. The
    // 4 is the length of "P - ".
    if (c.text.back() == ' ') {
      EXPECT_GT(std::strlen(error), 4 + c.text.size());
    }
    EXPECT_TRUE(log.Has("ComMacInternetDownloadURL", error + 4)) << log.Text();
  }
  EXPECT_FALSE(log.HasText("P - "));  // the caller's prefix stays out of the log
}

TEST_F(UrlDownload, SlowServerHitsTheTimeOut) {
  // Both limits lie below the 2000 ms that "/slow" waits, so the answer comes too late under
  // either.
  PlatHttpSetTimeouts(1000, 300);
  EXPECT_EQ(Get(server.Url("/slow"), 64), -1);
  EXPECT_EQ(std::string(error).rfind("P - URLDownload() - ", 0), 0u) << error;
  EXPECT_NE(std::string(error).find("timed out"), std::string::npos) << error;
  EXPECT_TRUE(log.Has("ComMacInternetDownloadURL", error + 4));
}

// Missing arguments answer 0 without a log line; without a prefix the text
// starts empty.
TEST_F(UrlDownload, MissingAddressOrBufferIsNotLogged) {
  char buf[8];
  EXPECT_EQ(ComInternetConnectAndReadURL("", buf, sizeof buf, nullptr, error, "P", 0), 0);
  EXPECT_STREQ(error, "P - No URL specified");
  EXPECT_EQ(ComInternetConnectAndReadURL(nullptr, buf, sizeof buf, nullptr, error, nullptr, 0), 0);
  EXPECT_STREQ(error, "No URL specified");
  // The address is good here, yet the missing buffer stops the call before a request goes out, as
  // the empty request list below confirms.
  EXPECT_EQ(ComInternetConnectAndReadURL(server.Url("/page").c_str(), nullptr, 8, nullptr, error, "P", 0), 0);
  EXPECT_STREQ(error, "P - Internal Error");
  EXPECT_EQ(ComMacInternetDownloadURL("", buf, sizeof buf, nullptr), 0);
  EXPECT_TRUE(log.Empty());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UrlDownload, ErrorTextStaysInsideItsBuffer) {
  const std::string prefix(700, 'p');
  std::string guarded(COM_INTERNET_ERROR_TEXT_SIZE + 16, '#');
  // The empty address ends the call early; the long prefix alone fills the error text up to its
  // NUL, and the 16 guard bytes behind must survive.
  EXPECT_EQ(ComInternetConnectAndReadURL("", &buffer[0], 0, nullptr, guarded.data(), prefix.c_str(), 0), 0);
  EXPECT_EQ(std::strlen(guarded.c_str()), static_cast<size_t>(COM_INTERNET_ERROR_TEXT_SIZE - 1));
  EXPECT_EQ(guarded.substr(COM_INTERNET_ERROR_TEXT_SIZE), std::string(16, '#'));
}

}  // namespace
