// Main of every test program. Without the shell, the log's own alert hook records
// the alerts of the popup and exit levels; a program that links the shell has its
// real alerts recorded instead (test_shell_alerts.cpp).
#include "tests/support/test_support.h"

#include "core/com_debug.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex alerts_lock;
std::vector<TestAlert> alerts;
char ok_cancel_answer = 0;
std::string home_dir;

// The alert the shell would show for a log line of a popup or exit level.
void RecordLogAlert(int level, const char* line) {
  const char* title = level == D_POPUP ? "Warning" : level == D_EXIT ? "Error - Exiting" : "Internal Error";
  TestRecordAlert(title, line, 2);
}

const _DebugShellCalls log_catcher = {.alert = RecordLogAlert};

// Clears the record before each test and fails a test that ends with alerts it did
// not take. (End events reach this listener before the result printer.)
class AlertListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    std::lock_guard<std::mutex> hold(alerts_lock);
    alerts.clear();
    ok_cancel_answer = 0;
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::vector<TestAlert> left = TestTakeAlerts();
    for (const TestAlert& a : left)
      ADD_FAILURE() << "unexpected alert \"" << a.title << "\": \"" << a.text << "\" (type " << a.type << ")";
  }
};

}  // namespace

void (*test_install_alert_catchers)() = nullptr;

void TestInstallAlertCatchers() {
  DebugSetShellCalls(&log_catcher);
  if (test_install_alert_catchers) test_install_alert_catchers();
}

void TestRecordAlert(const char* title, const char* text, int type) {
  std::lock_guard<std::mutex> hold(alerts_lock);
  alerts.push_back({title ? title : "", text ? text : "", type});
}

char TestRecordOkCancel(const char* title, const char* text) {
  std::lock_guard<std::mutex> hold(alerts_lock);
  alerts.push_back({title ? title : "", text ? text : "", -1});
  return ok_cancel_answer;
}

std::vector<TestAlert> TestTakeAlerts() {
  std::lock_guard<std::mutex> hold(alerts_lock);
  std::vector<TestAlert> taken;
  taken.swap(alerts);
  return taken;
}

void TestSetOkCancelAnswer(char ok) {
  std::lock_guard<std::mutex> hold(alerts_lock);
  ok_cancel_answer = ok;
}

const std::string& TestHomeDir() { return home_dir; }
std::string TestResourceDir() { return QM_TEST_RESOURCE_DIR; }
std::string TestSourceDir() { return QM_TEST_SOURCE_DIR; }

std::string TestMakeTempDir(const char* name) {
  static int counter = 0;
  std::filesystem::path p = std::filesystem::path(home_dir) / "tmp" / (std::string(name) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

std::string TestReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void TestWriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::setlocale(LC_ALL, "C");

  char tmpl[] = "/tmp/quillmere-test-XXXXXX";
  const char* made = mkdtemp(tmpl);
  if (!made) {
    perror("mkdtemp");
    return 2;
  }
  home_dir = made;
  setenv("XDG_DATA_HOME", (home_dir + "/data").c_str(), 1);
  setenv("HOME", home_dir.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "null", 0);
  // Run inside the temporary folder, and keep the log there by its whole path
  // (the default "ErrorLog.txt" is relative), so that no test writes into the
  // source or build tree, also one that moves into the resource folder.
  std::filesystem::create_directories(home_dir + "/cwd");
  if (chdir((home_dir + "/cwd").c_str()) != 0) {
    perror("chdir");
    return 2;
  }
  DebugSetLogFilename((home_dir + "/cwd/ErrorLog.txt").c_str(), 0);

  TestInstallAlertCatchers();

  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new AlertListener);

  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(home_dir, ec);
  return rc;
}
