// Shared test support: every test program's main installs a recording alert
// catcher and points the profile folder at a fresh temporary folder.
#pragma once

#include <string>
#include <vector>

struct TestAlert {
  std::string title;
  std::string text;
  int type;          // the alert type; -1 for an OK/Cancel question
};

// Alerts shown since the test began (or since the last take); taking them marks
// them as expected. A test that ends with alerts it did not take fails.
std::vector<TestAlert> TestTakeAlerts();
// The answer that OK/Cancel questions get (default 0: Cancel).
void TestSetOkCancelAnswer(char ok);

// The catchers' side: an alert shown, and a question asked (recorded with type -1,
// answered as TestSetOkCancelAnswer says).
void TestRecordAlert(const char* title, const char* text, int type);
char TestRecordOkCancel(const char* title, const char* text);
// Set before main by a program that links the shell (tests/support/test_shell_alerts.cpp):
// puts the shell's own log hooks back and catches its alerts. Without it, the
// log's alert hook records the alerts of the popup and exit levels.
extern void (*test_install_alert_catchers)();
// Installs the catchers again, as main does (after a test emptied the log's table).
void TestInstallAlertCatchers();

// The temporary folder that XDG_DATA_HOME and HOME point at for this program; the
// program's working directory is a folder below it, and the log file
// ("ErrorLog.txt") lies there by its whole path, so that it never lands in the
// source or build tree, not even from a test that moves into the resource folder.
const std::string& TestHomeDir();
// The generated resource folder of the build tree, and the source tree.
std::string TestResourceDir();
std::string TestSourceDir();
// A fresh empty folder below the temporary home, for one test's files.
std::string TestMakeTempDir(const char* name);
// A whole file's bytes ("" when it does not open), and a file written with bytes.
std::string TestReadFile(const std::string& path);
void TestWriteFile(const std::string& path, const std::string& bytes);
