/*
 * Runs the file layer on real files in a temporary folder: opening, reading, writing, copying,
 * moving, deleting, replacing a file atomically, and clearing up after interrupted saves. Files
 * are mostly prepared and inspected with standard streams and system calls, so that a fault in the
 * layer cannot hide itself. Failures are checked twice, by the returned value and by the text
 * caught in the log. An atomic write runs from begin, through writes to the temporary stream, to
 * either commit or abort. The last tests cover which file names are accepted and how refused
 * characters are replaced.
 */
#include "core/com_file.h"

#include "tests/core/log_capture.h"
#include "tests/core/open_descriptors.h"
#include "tests/support/file_size_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Binary mode keeps line ends and other bytes as given. The stream is closed on return, so the
// next call sees the whole content.
void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A missing file gives an empty string, just like an empty one; use Exists where the difference
// matters.
std::string ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// True for folders as well as files. stat follows links, so a link to nothing counts as absent.
bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The names in a folder other than "." and "..".
std::vector<std::string> Names(const std::string& dir) {
  // Hidden names are included, which is how a leftover temporary file is noticed. The order is
  // whatever readdir gives, so longer lists must be sorted before comparing. A folder that cannot
  // be opened looks empty.
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// Several tests compare the complete list of names in dir, so the folder must hold nothing but
// what the test itself puts there.
class ComFile : public testing::Test {
 protected:
  void SetUp() override { dir = TestMakeTempDir("file"); }
  // Returns a temporary string: its c_str() lasts only to the end of the full expression, so a
  // path needed for longer is kept in a std::string.
  std::string Path(const char* name) { return dir + "/" + name; }
  std::string dir;
};

TEST_F(ComFile, OpenWriteReadClose) {
  void* f = ComFileCreateForWriting(Path("a.bin").c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ComFileWrite(f, "hello", 5), 1);
  EXPECT_EQ(ComFilePrintf(f, "%s-%d", "x%s", 42), 1);  // outside text as an argument
  ComFileClose(f);
  EXPECT_EQ(ReadRaw(Path("a.bin")), "hellox%s-42");

  f = ComFileOpenForAppending(Path("a.bin").c_str());
  ComFileWrite(f, "!", 1);
  ComFileClose(f);
  f = ComFileOpenForReading(Path("a.bin").c_str());
  char buf[16] = {};
  // Five bytes of "hello", six of "x%s-42" and the appended "!" make 12. The zeroed 16-byte buffer
  // then leaves a terminator after the text.
  EXPECT_EQ(ComFileGetSize(f), 12UL);
  EXPECT_EQ(ComFileRead(f, buf, 12), 1);
  EXPECT_STREQ(buf, "hellox%s-42!");
  ComFileClose(f);
  // Closing a null handle must be harmless.
  ComFileClose(nullptr);
  EXPECT_EQ(ComFileGetSizeFilename(Path("a.bin").c_str()), 12UL);

  f = ComFileOpenForWriting(Path("a.bin").c_str());  // truncates
  ComFileClose(f);
  EXPECT_EQ(ComFileGetSizeFilename(Path("a.bin").c_str()), 0UL);
}

TEST_F(ComFile, PrintfCutsAtItsBuffer) {
  void* f = ComFileCreateForWriting(Path("long.txt").c_str());
  std::string text(6000, 'q');
  // A buffer of 5000 bytes holds 4999 characters and the terminator. The call still returns 1, so
  // the caller cannot tell from the result that 1001 characters were dropped.
  EXPECT_EQ(ComFilePrintf(f, "%s", text.c_str()), 1);
  ComFileClose(f);
  EXPECT_EQ(ReadRaw(Path("long.txt")), std::string(4999, 'q'));
}

TEST_F(ComFile, FailuresAreReportedInFixedWords) {
  LogCapture log;
  EXPECT_EQ(ComFileOpenForReading(""), nullptr);
  EXPECT_TRUE(log.Has("ComFileOpenForReading", "No filename specified"));
  std::string missing = Path("missing.dat");
  EXPECT_EQ(ComFileOpenForReading(missing.c_str()), nullptr);
  EXPECT_TRUE(log.Has("ComFileOpenForReading", "Could not open file <" + missing + ">"));
  // The variant for optional files returns null for a missing one too, but writes nothing to the
  // log.
  EXPECT_EQ(ComFileOpenForReadingIfExists(missing.c_str()), nullptr);
  EXPECT_EQ(log.Count("ComFileOpenForReadingIfExists"), 0);

  // A regular file where a folder is expected fails for every user, root included.
  WriteRaw(Path("plain"), "x");
  std::string inside = Path("plain") + "/new.dat";
  EXPECT_EQ(ComFileCreateForWriting(inside.c_str()), nullptr);
  EXPECT_TRUE(log.Has("ComFileCreateForWriting", "Could not create file <" + inside + ">"));
  EXPECT_EQ(ComFileOpenForWriting(inside.c_str()), nullptr);
  EXPECT_TRUE(log.Has("ComFileOpenForWriting", "Could not open or create file <" + inside + ">"));
  EXPECT_EQ(ComFileGetSizeFilename(missing.c_str()), 0UL);
  EXPECT_TRUE(log.Has("ComFileGetSizeFilename", "Could not open file <" + missing + ">"));
}

TEST_F(ComFile, ShortReadAndFailedWrite) {
  WriteRaw(Path("ten"), "0123456789");
  LogCapture log;
  void* f = ComFileOpenForReading(Path("ten").c_str());
  char buf[16];
  // A read that gets fewer bytes than asked for is a failure, even though 10 bytes arrived. It
  // leaves the position at the end, so the next read gets nothing and is reported in other words.
  EXPECT_EQ(ComFileRead(f, buf, 16), 0);
  EXPECT_TRUE(log.Has("ComFileRead", "Problem reading from file [ read 10 not 16 ]"));
  EXPECT_EQ(ComFileRead(f, buf, 4), 0);
  EXPECT_TRUE(log.Has("ComFileRead", "Could not read from file"));
  EXPECT_EQ(ComFileWrite(f, "abc", 3), 0);  // opened for reading
  EXPECT_TRUE(log.Has("ComFileWrite", "Could not write to file"));
  ComFileClose(f);
}

TEST_F(ComFile, ReadLineTakesEveryLineEnd) {
  // Holds each form of line end: CR LF counts as one, CR or LF alone also ends a line, two LF give
  // an empty line, and the last line counts without any end.
  WriteRaw(Path("lines"), "ab\r\ncd\nef\rgh\n\nlast");
  void* f = ComFileOpenForReading(Path("lines").c_str());
  char line[100];
  std::vector<std::string> got;
  while (ComFileReadLine(f, line, 100)) got.push_back(line);
  ComFileClose(f);
  EXPECT_EQ(got, (std::vector<std::string>{"ab", "cd", "ef", "gh", "", "last"}));

  // With a limit of 4, three characters and the terminator fit. The eight letters come out as
  // "abc", "def" and "gh", and the line end after "gh" adds no empty line.
  WriteRaw(Path("long"), "abcdefgh\nij");
  f = ComFileOpenForReading(Path("long").c_str());
  got.clear();
  while (ComFileReadLine(f, line, 4)) got.push_back(line);  // 3 bytes at a time
  ComFileClose(f);
  EXPECT_EQ(got, (std::vector<std::string>{"abc", "def", "gh", "ij"}));

  LogCapture log;
  f = ComFileOpenForReading(Path("long").c_str());
  // The refusal returns 0, as the end of the file does, so only the log tells the two apart.
  EXPECT_EQ(ComFileReadLine(f, line, 10001), 0);
  EXPECT_TRUE(log.Has("ComFileReadLineMac", "Line max size too big"));
  ComFileClose(f);
}

TEST_F(ComFile, SizeKeepsThePosition) {
  WriteRaw(Path("s"), std::string(100, 'z'));
  void* f = ComFileOpenForReading(Path("s").c_str());
  char buf[30];
  ComFileRead(f, buf, 30);
  EXPECT_EQ(ComFileGetSize(f), 100UL);
  // Handles are stdio streams, so ftell can look at the position directly. Asking for the size
  // must not move it, or the next read would start in the wrong place.
  EXPECT_EQ(ftell(static_cast<FILE*>(f)), 30);
  EXPECT_EQ(ComFileMoveToEnd(f), 1);
  EXPECT_EQ(ftell(static_cast<FILE*>(f)), 100);
  EXPECT_EQ(ComFileRewind(f), 1);
  EXPECT_EQ(ftell(static_cast<FILE*>(f)), 0);
  ComFileClose(f);
}

TEST_F(ComFile, FilesAndDirectories) {
  LogCapture log;
  EXPECT_EQ(ComFileExists(Path("none").c_str()), 0);
  WriteRaw(Path("f"), "1");
  EXPECT_EQ(ComFileExists(Path("f").c_str()), 1);
  // No name is no file, and asking about it is no error.
  EXPECT_EQ(ComFileExists(""), 0);
  EXPECT_EQ(ComFileExists(nullptr), 0);
  EXPECT_FALSE(log.HasText("ComFileExists")) << log.Text();

  EXPECT_EQ(ComFileCreateDirectory(Path("d").c_str()), 1);
  EXPECT_EQ(ComFileDirectoryExists(Path("d").c_str()), 1);
  struct stat st;
  ASSERT_EQ(stat(Path("d").c_str(), &st), 0);
  // The mask 077 takes the permission bits of the group and of others, and none of them may be
  // set.
  EXPECT_EQ(st.st_mode & 077, 0u);  // private to the user
  // "f" is a regular file, so no folder can be made below it.
  EXPECT_EQ(ComFileCreateDirectory(Path("f/sub").c_str()), 0);
  EXPECT_TRUE(log.Has("ComFileCreateDirectory", "mkdir failed"));
  // An error code left over from an earlier call does not turn a delete into a failure.
  errno = EACCES;
  EXPECT_EQ(ComFileDeleteDirectory(Path("d").c_str()), 1);
  EXPECT_EQ(ComFileDirectoryExists(Path("d").c_str()), 0);
  EXPECT_EQ(ComFileDeleteDirectory(Path("d").c_str()), 1);  // nothing there: nothing failed
  ComFileCreateDirectory(Path("full").c_str());
  WriteRaw(Path("full/f"), "1");
  // Deleting a folder does not empty it first: one with content is refused and its file stays.
  EXPECT_EQ(ComFileDeleteDirectory(Path("full").c_str()), 0);
  EXPECT_TRUE(log.Has("ComFileDeleteDirectory", "Could not delete directory <" + Path("full") + ">"));
  EXPECT_TRUE(Exists(Path("full/f")));
}

// A FIFO, a link to a device and a folder under a file's name: every reading
// open refuses them at once instead of waiting on them or reading for ever.
TEST_F(ComFile, ReadersTakeOnlyRegularFiles) {
  // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends, so
  // a missing type check would hang the test.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", Path("zero").c_str()), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
  for (const char* name : {"fifo", "zero", "folder"}) {
    SCOPED_TRACE(name);
    std::string path = Path(name);
    LogCapture log;
    char buffer[16] = {};
    EXPECT_EQ(ComFileOpenForReading(path.c_str()), nullptr);
    EXPECT_TRUE(log.Has("ComFileOpenForReading", "Not a regular file <" + path + ">")) << log.Text();
    EXPECT_EQ(ComFileOpenForReadingIfExists(path.c_str()), nullptr);
    EXPECT_TRUE(log.Has("ComFileOpenForReadingIfExists", "Not a regular file <" + path + ">"));
    EXPECT_EQ(ComFileGetSizeFilename(path.c_str()), 0UL);
    // The length 0 equals the size just reported, so the size comparison cannot be what refuses
    // the file; its type has to be.
    EXPECT_EQ(ComFileOpenReadAndClose(path.c_str(), buffer, 0), 0);
    // A missing file gives 1 from this call, so the 0 says that something is there but unusable.
    EXPECT_EQ(ComFileOpenReadAndCloseIfExists(path.c_str(), buffer, 0), 0);
    EXPECT_TRUE(log.Has("ComFileOpenReadAndCloseIfExists", "Not a regular file <" + path + ">"));
    // The source is refused before the target is created, so no empty copy is left behind.
    EXPECT_EQ(ComFileCopyFile(path.c_str(), Path("copy").c_str(), 0), 0);
    EXPECT_FALSE(Exists(Path("copy")));
    EXPECT_EQ(ComFileExists(path.c_str()), 1) << "it is there, and asking does not wait";
  }
}

TEST_F(ComFile, DeleteReportsAFailure) {
  LogCapture log;
  WriteRaw(Path("gone"), "1");
  errno = EACCES;  // left over from an earlier call
  EXPECT_EQ(ComFileDelete(Path("gone").c_str()), 1);
  EXPECT_FALSE(Exists(Path("gone")));
  EXPECT_EQ(ComFileDelete(Path("gone").c_str()), 1);  // nothing there: nothing failed
  // A path through a regular file cannot be removed, whoever we are.
  std::string through = Path("gone2");
  WriteRaw(through, "1");
  std::string bad = through + "/x";
  // Here a path that runs through a regular file is a failure, while a name that is simply absent
  // counts as deleted.
  EXPECT_EQ(ComFileDelete(bad.c_str()), 0);
  EXPECT_TRUE(log.Has("ComFileDelete", "Could not delete file <" + bad + ">"));
  // A folder is not a file.
  ComFileCreateDirectory(Path("dir").c_str());
  // The folder is empty, so the C function remove() would have deleted it; this call must not.
  EXPECT_EQ(ComFileDelete(Path("dir").c_str()), 0);
  EXPECT_TRUE(Exists(Path("dir")));
  EXPECT_EQ(ComFileDelete(nullptr), 0);
  EXPECT_TRUE(log.Has("ComFileDelete", "No filename specified"));
}

TEST_F(ComFile, CopyAndMove) {
  LogCapture log;
  WriteRaw(Path("src"), "data");
  EXPECT_EQ(ComFileCopyFile(Path("src").c_str(), Path("dst").c_str(), 0), 1);
  EXPECT_EQ(ReadRaw(Path("dst")), "data");
  WriteRaw(Path("src"), "newer");
  // The last argument set to 1 forbids replacing an existing target; the copy above passed 0 and
  // could overwrite. The source was changed in between so that a wrong overwrite would show.
  EXPECT_EQ(ComFileCopyFile(Path("src").c_str(), Path("dst").c_str(), 1), 0);
  EXPECT_TRUE(log.Has("ComFileCopyFile", "File <" + Path("dst") + "> exists"));
  EXPECT_EQ(ReadRaw(Path("dst")), "data");
  EXPECT_EQ(ComFileCopyFile(Path("nope").c_str(), Path("x").c_str(), 0), 0);
  EXPECT_TRUE(log.Has("ComFileCopyFile", "File <" + Path("nope") + "> does not exist"));
  EXPECT_EQ(ComFileCopyFile("", "x", 0), 0);
  EXPECT_TRUE(log.Has("ComFileCopyFile", "Invalid parameters"));

  // Moving has no such switch and refuses an existing target. The source survives the refusal, as
  // the next move needs it.
  EXPECT_EQ(ComFileMoveFile(Path("src").c_str(), Path("dst").c_str()), 0);
  EXPECT_TRUE(log.Has("ComFileMoveFile", "File <" + Path("dst") + "> exists"));
  EXPECT_EQ(ComFileMoveFile(Path("src").c_str(), Path("moved").c_str()), 1);
  EXPECT_FALSE(Exists(Path("src")));
  EXPECT_EQ(ReadRaw(Path("moved")), "newer");
  EXPECT_EQ(ComFileMoveFile(Path("src").c_str(), Path("again").c_str()), 0);
  EXPECT_TRUE(log.Has("ComFileMoveFile", "File <" + Path("src") + "> does not exist"));
}

TEST_F(ComFile, WholeFileHelpers) {
  LogCapture log;
  char out[8] = "xxxxxxx";
  // A missing file counts as success and leaves the buffer alone, so a caller must fill in its
  // defaults beforehand.
  EXPECT_EQ(ComFileOpenReadAndCloseIfExists(Path("absent").c_str(), out, 4), 1);
  EXPECT_STREQ(out, "xxxxxxx");  // untouched
  EXPECT_EQ(ComFileOpenWriteAndClose(Path("w").c_str(), "abcd", 4), 1);
  EXPECT_EQ(ComFileOpenReadAndClose(Path("w").c_str(), out, 4), 1);
  EXPECT_EQ(std::string(out, 4), "abcd");
  // The length must match the file exactly: for a file of 4 bytes, both 5 here and 3 below are
  // refused.
  EXPECT_EQ(ComFileOpenReadAndClose(Path("w").c_str(), out, 5), 0);
  EXPECT_TRUE(log.Has("ComFileOpenReadAndClose", "Invalid file size in <" + Path("w") + ">"));
  EXPECT_EQ(ComFileOpenReadAndCloseIfExists(Path("w").c_str(), out, 3), 0);
  EXPECT_TRUE(log.Has("ComFileOpenReadAndCloseIfExists", "Invalid file size in <" + Path("w") + ">"));
  std::string inside = Path("w") + "/x";
  EXPECT_EQ(ComFileOpenReadAndCloseIfExists(inside.c_str(), out, 4), 1);  // no such file either
  // A file that is there but cannot be opened is a failure, not a missing file.
  ASSERT_EQ(symlink("loop", Path("loop").c_str()), 0);
  // The link points to itself, so the name exists but can never be resolved. Returning 1 here
  // would make the caller carry on as if there were no file.
  EXPECT_EQ(ComFileOpenReadAndCloseIfExists(Path("loop").c_str(), out, 4), 0);
  EXPECT_TRUE(log.Has("ComFileOpenReadAndCloseIfExists", "Could not open file <" + Path("loop") + ">"));
  EXPECT_EQ(ComFileOpenWriteAndClose(inside.c_str(), "abcd", 4), 0);
  EXPECT_TRUE(log.Has("ComFileOpenWriteAndClose", "Could not open file <" + inside + ">"));
}

TEST_F(ComFile, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  WriteRaw(Path("Options.dat"), "old contents");
  EXPECT_EQ(ComFileWriteAtomic(Path("Options.dat").c_str(), "new", 3, 0), 1);
  EXPECT_EQ(ReadRaw(Path("Options.dat")), "new");
  // The full list of names would also show a temporary file left beside the target.
  EXPECT_EQ(Names(dir), std::vector<std::string>{"Options.dat"});
}

TEST_F(ComFile, AtomicStreamAbortPublishesNothing) {
  _ComFileAtomic a;
  ASSERT_EQ(ComFileAtomicBegin(&a, Path("game.rep").c_str()), 1);
  ComFilePrintf(a.file, "%s", "half a file");
  EXPECT_FALSE(Exists(Path("game.rep")));  // nothing visible while writing
  // Abort removes the temporary file, and the same structure can then be used for a new begin.
  ComFileAtomicAbort(&a);
  EXPECT_TRUE(Names(dir).empty());

  ASSERT_EQ(ComFileAtomicBegin(&a, Path("game.rep").c_str()), 1);
  ComFileWrite(a.file, "whole", 5);
  // The 1 asks for no replacement. It succeeds because the aborted attempt left nothing under the
  // target name.
  EXPECT_EQ(ComFileAtomicCommit(&a, 1), 1);
  EXPECT_EQ(ReadRaw(Path("game.rep")), "whole");
}

TEST_F(ComFile, NoReplaceNeverOverwrites) {
  LogCapture log;
  WriteRaw(Path("saved.rep"), "saved in between");
  // With the last argument 1 an existing target wins: the new data is dropped and the old file
  // stays as it was.
  EXPECT_EQ(ComFileWriteAtomic(Path("saved.rep").c_str(), "mine", 4, 1), 0);
  EXPECT_EQ(ReadRaw(Path("saved.rep")), "saved in between");
  EXPECT_TRUE(log.HasText("File <" + Path("saved.rep") + "> exists"));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"saved.rep"});  // no temporary left

  WriteRaw(Path("a"), "A");
  // A refused rename leaves the source in place, so the second call can still move it.
  EXPECT_EQ(ComFileRenameNoReplace(Path("a").c_str(), Path("saved.rep").c_str()), 0);
  EXPECT_EQ(ComFileRenameNoReplace(Path("a").c_str(), Path("b").c_str()), 1);
  EXPECT_EQ(ReadRaw(Path("b")), "A");
}

TEST_F(ComFile, FailedAtomicWriteLeavesNothing) {
  LogCapture log;
  WriteRaw(Path("file"), "x");
  std::string inside = Path("file") + "/Options.dat";
  EXPECT_EQ(ComFileWriteAtomic(inside.c_str(), "abc", 3, 0), 0);
  // The message names the target that the caller asked for, not the temporary file that could not
  // be made.
  EXPECT_TRUE(log.HasText("Could not create file <" + inside + ">"));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"file"});
}

// A write that the disk cuts short (here the file-size limit) publishes nothing:
// the old file stays whole, also when the writer ignored the failed write.
TEST_F(ComFile, AWriteCutShortLeavesTheOldFile) {
  LogCapture log;
  WriteRaw(Path("Options.dat"), "old contents");
  const std::string big(100000, 'n');
  {
    // 100000 bytes cannot fit under a limit of 4096, so both writes in this block are cut short.
    TestFileSizeLimit limit(4096);
    EXPECT_EQ(ComFileWriteAtomic(Path("Options.dat").c_str(), big.data(), big.size(), 0), 0);
    _ComFileAtomic a;
    ASSERT_EQ(ComFileAtomicBegin(&a, Path("Options.dat").c_str()), 1);
    fwrite(big.data(), 1, big.size(), a.file);  // the result not looked at
    // Commit has to find the stream's error itself, since nobody checked the write. A failed
    // commit also clears away the temporary file, so no abort follows it.
    EXPECT_EQ(ComFileAtomicCommit(&a, 0), 0);
  }
  EXPECT_EQ(ReadRaw(Path("Options.dat")), "old contents");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"Options.dat"});
  EXPECT_TRUE(log.Has("ComFileAtomicCommit", "Could not write to file <" + Path("Options.dat") + ">")) << log.Text();
}

// The temporary name of a target whose name is near a file name's 255 bytes is
// cut to fit (at a character's start) and still has the temporary form.
TEST_F(ComFile, ATemporaryNameFitsBesideALongName) {
  std::string euros = "x";
  for (int i = 0; i < 84; i++) euros += "\xE2\x82\xAC";  // 253 bytes of UTF-8
  // A temporary name adds 12 bytes: a dot in front, then a dash, six characters and ".tmp". So 243
  // is the longest name kept whole and 244 the first to be cut. In the 253-byte name, byte 243
  // lies inside a character, and the cut has to move back to 241.
  for (const std::string& name : {std::string(243, 'a'), std::string(244, 'b'), std::string(255, 'c'), euros}) {
    SCOPED_TRACE(name.size());
    _ComFileAtomic a;
    ASSERT_EQ(ComFileAtomicBegin(&a, Path(name.c_str()).c_str()), 1);
    const std::string temp = strrchr(a.temp_path, '/') + 1;
    EXPECT_LE(temp.size(), 255u);
    EXPECT_EQ(ComFileIsTempName(temp.c_str()), 1) << temp;
    // Drops the leading dot and the 11 bytes after the target's name, leaving the part of the name
    // that was kept.
    const std::string kept = temp.substr(1, temp.size() - 12);
    EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
    // In UTF-8 the bytes inside a character have 10 as their top bits. For a name kept whole, the
    // index equals the size and reads the terminator, which passes.
    EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80) << "cut inside a character";
    ComFileWrite(a.file, "long", 4);
    ASSERT_EQ(ComFileAtomicCommit(&a, 1), 1);
    EXPECT_EQ(ReadRaw(Path(name.c_str())), "long");
    EXPECT_EQ(Names(dir), std::vector<std::string>{name});
    // Each round expects its own name alone in the folder, so the file has to go before the next
    // one.
    unlink(Path(name.c_str()).c_str());
  }
}

// The files that saves leave when the process is killed go; every other name,
// however close, and anything but a regular file stays.
TEST_F(ComFile, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
  // The form is a dot, the target's name, a dash, six letters or digits, and ".tmp".
  const char* const temporaries[] = {".Options.dat-Ab12Cd.tmp", ".Ann#Lee.usr-000000.tmp", ".My game.rep-zZ9aQ1.tmp",
                                     ".Ann#Lee_League.dat-XXXXXX.tmp", ".x-abcdef.tmp"};
  // Most of these miss the form by a single detail, so a looser match would delete a file that
  // belongs to the user.
  const char* const kept[] = {"Options.dat",
                              "Ann#Lee.usr",
                              "My game.rep",
                              "My game.rep.bad",
                              ".hidden",
                              "Options.dat-Ab12Cd.tmp",    // not hidden
                              ".-Ab12Cd.tmp",              // no target name
                              ".Options.dat-Ab12C.tmp",    // five characters
                              ".Options.dat-Ab12Cde.tmp",  // seven
                              ".Options.dat_Ab12Cd.tmp",
                              ".Options.dat-Ab1_Cd.tmp",
                              ".Options.dat-Ab12Cd.TMP",
                              ".Options.dat-Ab12Cd.tmp~",
                              ".Options.dat-Ab12Cd.tm"};
  for (const char* n : temporaries) WriteRaw(Path(n), "half");
  for (const char* n : kept) WriteRaw(Path(n), "whole");
  // One left by a real save, the process gone before its rename.
  _ComFileAtomic a;
  ASSERT_EQ(ComFileAtomicBegin(&a, Path("Ann#Lee.usr").c_str()), 1);
  ComFileWrite(a.file, "half", 4);
  // Closes the stream with neither commit nor abort, which leaves the temporary file on disk as a
  // killed process would.
  fclose(a.file);
  // A folder and a link of the temporary form are not files of ours.
  mkdir(Path(".Saved.rep-Dir123.tmp").c_str(), 0700);
  // Both names fit the form exactly, so only the check for a regular file can spare them.
  ASSERT_EQ(symlink("Options.dat", Path(".Link.dat-Lnk123.tmp").c_str()), 0);

  LogCapture log;
  const int open_before = OpenDescriptors();
  // Five files written by hand and the one from the unfinished save make 6.
  EXPECT_EQ(ComFileRemoveTempFiles(dir.c_str()), 6);
  EXPECT_EQ(OpenDescriptors(), open_before);  // the folder was closed again
  std::vector<std::string> want(std::begin(kept), std::end(kept));
  want.push_back(".Saved.rep-Dir123.tmp");
  want.push_back(".Link.dat-Lnk123.tmp");
  std::vector<std::string> left = Names(dir);
  // Both lists are sorted because readdir promises no order.
  std::sort(want.begin(), want.end());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, want);
  for (const char* n : kept) EXPECT_EQ(ReadRaw(Path(n)), "whole") << n;
  EXPECT_TRUE(log.HasText("<" + Path(".Options.dat-Ab12Cd.tmp") + ">")) << log.Text();

  LogCapture quiet;
  // A missing folder and one with nothing left to remove are both ordinary cases: the count is 0
  // and the log stays empty.
  EXPECT_EQ(ComFileRemoveTempFiles(Path("missing").c_str()), 0);
  EXPECT_EQ(ComFileRemoveTempFiles(dir.c_str()), 0);
  EXPECT_TRUE(quiet.Empty()) << quiet.Text();
}

TEST_F(ComFile, CopyAsideKeepsOneGeneration) {
  LogCapture log;
  WriteRaw(Path("bob#smith.usr"), "broken 1");
  EXPECT_EQ(ComFileCopyAside(Path("bob#smith.usr").c_str()), 1);
  EXPECT_EQ(ReadRaw(Path("bob#smith.usr.bad")), "broken 1");
  EXPECT_EQ(ReadRaw(Path("bob#smith.usr")), "broken 1");  // the original stays
  WriteRaw(Path("bob#smith.usr"), "broken 2");
  // The second copy replaces the first ".bad" file, so damaged files do not pile up: one original
  // and one copy remain.
  EXPECT_EQ(ComFileCopyAside(Path("bob#smith.usr").c_str()), 1);
  EXPECT_EQ(ReadRaw(Path("bob#smith.usr.bad")), "broken 2");
  EXPECT_EQ(Names(dir).size(), 2u);
  EXPECT_EQ(ComFileCopyAside(Path("none").c_str()), 0);
  EXPECT_TRUE(log.Has("ComFileCopyAside", "File <" + Path("none") + "> does not exist"));
}

TEST(ComFileHooks, LastErrorAndByteOrder) {
  LogCapture log;
  ComFileOutputLastError("ProfileSave");
  EXPECT_TRUE(log.Has("ComFileOutputLastError", "Not supported on Mac (called by ProfileSave)"));
  ComFileOutputLastError(nullptr);
  // The counted text stops before the caller's name, so it matches both calls and shows that a
  // null name is still logged.
  EXPECT_EQ(log.Count("( ComFileOutputLastError )    Not supported on Mac"), 2);
  unsigned char bytes[4] = {1, 2, 3, 4};
  ComFileReverseWordBitsForPlatform(bytes, 4);  // little-endian: nothing changes
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[3], 4);
}

TEST(ComFileNames, Validator) {
  // field is the size of the buffer the name must fit, terminator included: 17 characters fit in
  // 18 and 18 do not, and a field of 0 takes nothing. When first is 1, '#' is refused as well. The
  // refused bytes 81, 8D, 8F, 90 and 9D have no character in Windows-1252.
  struct Case {
    const char* name;
    int field;
    char first;
    char valid;
  } cases[] = {
      {"Alice", 18, 1, 1},
      {"", 18, 0, 0},
      {".", 18, 0, 0},
      {"..", 18, 0, 0},
      {".hidden", 18, 0, 0},
      {"a/b", 18, 0, 0},
      {"../x", 18, 0, 0},
      {"a#b", 18, 1, 0},
      {"a#b", 18, 0, 1},
      {"tab\there", 18, 0, 0},
      {"del\x7f", 18, 0, 0},
      {"bad\x81", 18, 0, 0},
      {"bad\x8d", 18, 0, 0},
      {"bad\x8f", 18, 0, 0},
      {"bad\x90", 18, 0, 0},
      {"bad\x9d", 18, 0, 0},
      {"Fran\xe7ois", 18, 1, 1},  // Windows-1252 letters are fine
      {"\x80uro", 18, 0, 1},
      {"seventeen chars!!", 18, 0, 1},
      {"eighteen chars!!!!", 18, 0, 0},
      {"My Game 1.rep", 64, 0, 1},
      {"x", 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ComFileIsNameValid(c.name, c.field, c.first), c.valid)
                                  << testing::PrintToString(std::string(c.name));  // Windows-1252 bytes escaped
  EXPECT_EQ(ComFileIsNameValid(nullptr, 18, 0), 0);
}

// What the validator refuses in a name becomes '_', and nothing else changes.
TEST(ComFileNames, RefusedCharactersAreReplaced) {
  // first has the same meaning as for the validator. Each refused character gives one '_', so CR
  // LF becomes two and the length never changes.
  struct Case {
    const char* name;
    char first;
    const char* want;
  } cases[] = {
      {"Bob/../x", 0, "Bob_.._x"},
      {"tab\there\r\n", 0, "tab_here__"},
      {"del\x7f \x81\x8d\x8f\x90\x9d", 0, "del_ _____"},
      {"a#b", 1, "a_b"},
      {"a#b", 0, "a#b"},
      {"Fran\xe7ois \x80 [ 1.05pm ] (8x8R) - x", 0, "Fran\xe7ois \x80 [ 1.05pm ] (8x8R) - x"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    char name[64];
    // The replacement is done in place, so the literal is first copied into a writable buffer.
    snprintf(name, sizeof name, "%s", c.name);
    ComFileReplaceInvalidNameChars(name, c.first);
    EXPECT_STREQ(name, c.want);
    // An empty name stays empty, and the validator refuses it, so the check is left out for that
    // case.
    if (*name) {
      EXPECT_EQ(ComFileIsNameValid(name, sizeof name, c.first), 1) << testing::PrintToString(std::string(name));
    }
  }
  // A null name must be accepted and ignored.
  ComFileReplaceInvalidNameChars(nullptr, 0);
}

}  // namespace
