/*
 * Runs the in-memory file, whole-file loading and atomic saving against a real file system. Every
 * test gets its own new, empty directory, which is deleted again afterwards. Put and Get go
 * through plain streams, so results are checked without relying on the code under test. Several
 * save tests also count the directory's entries, which turns a forgotten temporary file into a
 * failure. Errors are expected as CFileException holding an errno value and, where checked, the
 * path.
 */
#include "file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace quorel {
namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing X characters in place, so the pattern needs a writable
    // buffer and dir_ can be taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "quorel-file-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // The unnamed stream dies at the end of the statement, which flushes and closes the file before
  // the caller goes on.
  static void Put(const std::string& path, const std::string& content) { std::ofstream(path) << content; }
  static std::string Get(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts direct children only: a folder with a file inside is one entry.
  size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

  fs::path dir_;
};

TEST_F(FileTest, MemFileReadsWritesAndSeeks) {
  CMemFile file;
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetLength(), 6u);
  file.Seek(2);
  file.Write("XYZW", 4);
  // The four bytes written from position 2 ended exactly at length 6, so this one extends the file
  // to 7.
  file.Write("!", 1);  // grows at the end
  EXPECT_EQ(std::string(file.Bytes().begin(), file.Bytes().end()), "abXYZW!");
  // A seek past the end stops at the length, here 7, instead of growing the file.
  file.Seek(100);
  EXPECT_EQ(file.GetPosition(), 7u);
  file.Seek(5);
  char buf[8];
  // From position 5 of 7 only two bytes remain, so a request for 8 is cut short rather than
  // refused.
  EXPECT_EQ(file.Read(buf, sizeof buf), 2u);
  EXPECT_EQ(file.Remaining(), 0u);
  EXPECT_EQ(file.Read(buf, sizeof buf), 0u);
}

TEST_F(FileTest, LoadsAWholeFile) {
  std::string content(200000, 'p');
  // A leading zero byte would make the content look empty to code that treats it as a C string.
  content[0] = '\0';
  Put(Path("a.qrl"), content);
  auto bytes = LoadFileBytes(Path("a.qrl"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
  Put(Path("empty.qrl"), "");
  EXPECT_TRUE(LoadFileBytes(Path("empty.qrl")).empty());
}

TEST_F(FileTest, ReportsWhyAFileCannotBeLoaded) {
  struct Case {
    std::string path;
    int error;
  } cases[] = {{Path("missing.qrl"), ENOENT}, {dir_.string(), EISDIR}, {"/dev/null", EINVAL}};
  for (const auto& c : cases) {
    try {
      LoadFileBytes(c.path);
      ADD_FAILURE() << c.path;
    } catch (const CFileException& e) {
      EXPECT_EQ(e.Error(), c.error) << c.path;
      EXPECT_EQ(e.Path(), c.path);
      EXPECT_STRNE(e.what(), "");
    }
  }
}

TEST_F(FileTest, SavesByReplacingTheFileWhole) {
  const std::string path = Path("p.qrl");
  SaveFileAtomically(path, {'n', 'e', 'w'});
  EXPECT_EQ(Get(path), "new");
  // The old content is longer than the new on purpose: writing in place without truncating would
  // leave "v2much longer old content".
  Put(path, "a much longer old content");
  ::chmod(path.c_str(), 0640);
  SaveFileAtomically(path, {'v', '2'});
  EXPECT_EQ(Get(path), "v2");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The new file must take over the permissions of the one it replaces; the mask drops the file
  // type bits.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntryCount(), 1u);  // no temporary file is left behind
}

TEST_F(FileTest, SavingThroughALinkReplacesTheFileItNames) {
  const std::string real = Path("real.qrl"), link = Path("link.qrl");
  Put(real, "old");
  fs::create_symlink(real, link);
  SaveFileAtomically(link, {'n', 'e', 'w'});
  // Renaming onto the link itself would turn it into a regular file and leave "old" in the real
  // one.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Get(real), "new");
}

TEST_F(FileTest, AFailedSaveLeavesTheOldFileAndNoTemporary) {
  // A directory in the target's place cannot be replaced by a file.
  const std::string target = Path("folder.qrl");
  fs::create_directory(target);
  Put(target + "/inside", "kept");
  EXPECT_THROW(SaveFileAtomically(target, {'x'}), CFileException);
  EXPECT_EQ(Get(target + "/inside"), "kept");
  EXPECT_EQ(EntryCount(), 1u);

  try {
    SaveFileAtomically(Path("no-such-folder/p.qrl"), {'x'});
    ADD_FAILURE();
  } catch (const CFileException& e) {
    EXPECT_EQ(e.Error(), ENOENT);
  }
}

TEST_F(FileTest, AFileTheUserMayNotWriteIsNotReplaced) {
  // The rename would replace it all the same, since only the folder must be writable.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
  const std::string path = Path("locked.qrl");
  // Written before the mode becomes read-only, since Put needs write permission too.
  Put(path, "old");
  ::chmod(path.c_str(), 0444);
  try {
    SaveFileAtomically(path, {'n', 'e', 'w'});
    ADD_FAILURE();
  } catch (const CFileException& e) {
    EXPECT_EQ(e.Error(), EACCES);
    EXPECT_EQ(e.Path(), path);
  }
  EXPECT_EQ(Get(path), "old");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileTest, SavingOverSomethingOtherThanAFileIsRefused) {
  // /dev/null must stay a device, whoever runs the test.
  try {
    SaveFileAtomically("/dev/null", {'x'});
    ADD_FAILURE();
  } catch (const CFileException& e) {
    EXPECT_EQ(e.Error(), EINVAL);
  }
  struct stat st;
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
}  // namespace quorel
