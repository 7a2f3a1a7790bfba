/*
 * Exercises reading, link resolution and atomic saving on a real file system, with regular files,
 * symbolic links, link loops, FIFOs, devices and folders. The fixture gives a test its own
 * temporary folder; the test fills it, calls the function and compares the returned errno value (0
 * for success), the contents and often the folder listing, where a forgotten temporary file would
 * show up. Work that needs another user or a resource limit runs in a forked child. Such a child
 * answers through its exit code, because a gtest failure recorded there would not reach the
 * parent.
 */
#include "file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace quorel::fileio {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorel-file-io-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern's own buffer, so pattern names the real folder only
    // after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // Emptying a folder takes write and search permission on it, so the owner's rights are put
    // back first, whatever the test did to them.
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Put(const std::string& path, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is in the file when
    // Put returns. An existing file is truncated but keeps its mode.
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::set<std::string> Entries() const {
    // Directory order is unspecified; a set makes two listings comparable.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

// Runs `body` in a child process, as an ordinary user when the test runs as root (root may write
// any file), and returns its exit code.
int RunAsUser(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The group must go first: once setuid has given up root, setgid would be refused. Code 100
    // marks a failed switch, and _exit keeps the child from running the parent's exit handlers or
    // flushing its copied buffers.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  // A failed fork must be caught before waitpid, which takes -1 to mean any child. The result -1
  // also covers death by a signal and cannot be confused with an exit code, which is 0 to 255.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(FileIoTest, ReadsWholeRegularFilesAndRefusesEverythingElse) {
  Put(Path("three"), "abc");
  Put(Path("empty"), "");
  std::string binary(100000, 'x');
  // A leading NUL would cut the content to nothing if it were handled as a C string anywhere.
  binary[0] = '\0';
  Put(Path("binary"), binary);
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  fs::create_symlink(Path("three"), Path("link"));
  fs::create_symlink(Path("fifo"), Path("link-to-fifo"));
  fs::create_symlink(Path("missing"), Path("dangling"));

  struct Case {
    std::string path;
    uint64_t maxBytes;
    int error;
    std::string content;
  } cases[] = {
      {Path("three"), 100, 0, "abc"},
      {Path("three"), 3, 0, "abc"},  // exactly the limit
      {Path("three"), 2, EFBIG, ""},
      {Path("empty"), 0, 0, ""},
      {Path("binary"), 1 << 20, 0, binary},
      {Path("link"), 100, 0, "abc"},
      {Path("missing"), 100, ENOENT, ""},
      {Path("dangling"), 100, ENOENT, ""},
      {Path("folder"), 100, EISDIR, ""},
      {Path("fifo"), 100, EINVAL, ""},  // no writer: must not wait for one
      {Path("link-to-fifo"), 100, EINVAL, ""},
      {"/dev/null", 100, EINVAL, ""},
      {"/dev/zero", 100, EINVAL, ""},
  };
  for (const auto& c : cases) {
    // Starting with stale bytes shows that a successful read replaces the vector instead of
    // appending, and that a refused one leaves it empty.
    std::vector<uint8_t> bytes = {'o', 'l', 'd'};
    EXPECT_EQ(ReadWholeFile(c.path, c.maxBytes, bytes), c.error) << c.path << " " << c.maxBytes;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.content) << c.path << " " << c.maxBytes;
  }
}

TEST_F(FileIoTest, SaveTargetFollowsTheChainOfLinks) {
  fs::create_directory(Path("sub"));
  Put(Path("sub/real"), "x");
  fs::create_symlink("sub/real", Path("relative"));
  fs::create_symlink(Path("relative"), Path("chain"));
  // A relative link is resolved from the folder that holds it, not from the working directory:
  // here sub/../sub/real.
  fs::create_symlink("../sub/real", Path("sub/up-and-back"));
  fs::create_symlink("missing", Path("dangling"));
  fs::create_symlink("loop-b", Path("loop-a"));
  fs::create_symlink("loop-a", Path("loop-b"));
  struct Case {
    std::string path;
    int error;
    std::string file;  // the file the target names
  } cases[] = {
      {Path("sub/real"), 0, Path("sub/real")},
      {Path("relative"), 0, Path("sub/real")},
      {Path("chain"), 0, Path("sub/real")},
      {Path("sub/up-and-back"), 0, Path("sub/real")},
      {Path("new"), 0, Path("new")},
      {Path("dangling"), 0, Path("missing")},
      {Path("loop-a"), ELOOP, ""},
  };
  for (const auto& c : cases) {
    std::string target;
    ASSERT_EQ(SaveTarget(c.path, target), c.error) << c.path;
    if (c.error) continue;
    // Both sides are normalised because the target may be spelled with ".." and may not exist yet,
    // which plain canonical would reject.
    EXPECT_EQ(fs::weakly_canonical(target), fs::weakly_canonical(c.file)) << c.path << " -> " << target;
    // The comparison above resolves links itself, so it would also accept an unresolved link to
    // the right file; this check does not.
    EXPECT_FALSE(fs::is_symlink(target)) << c.path;
  }
}

TEST_F(FileIoTest, SavesReplaceTheFileWholeAndKeepLinksAndModes) {
  ::umask(027);
  fs::create_directory(Path("sub"));
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::string path, file;  // saved through `path`, lands in `file`
    // Under the umask 027 a new file gets 0666 without those bits, 0640. The kept file's 0604 has
    // a read bit for others that the umask would clear, so it survives only if the old mode is
    // applied explicitly.
    mode_t mode;
  } cases[] = {
      {"new file", [] {}, Path("new"), Path("new"), 0640},
      {"existing file keeps its mode",
       [&] {
         Put(Path("kept"), "old content, longer");
         ::chmod(Path("kept").c_str(), 0604);
       },
       Path("kept"), Path("kept"), 0604},
      {"through a link",
       [&] {
         Put(Path("sub/real"), "old");
         ::chmod(Path("sub/real").c_str(), 0600);
         fs::create_symlink("sub/real", Path("link"));
       },
       Path("link"), Path("sub/real"), 0600},
      {"through a chain of links", [&] { fs::create_symlink(Path("link"), Path("chain")); }, Path("chain"),
       Path("sub/real"), 0600},
      {"through a dangling link", [&] { fs::create_symlink("sub/later", Path("dangling")); },
       Path("dangling"), Path("sub/later"), 0640},
  };
  // The rows share one folder and depend on their order: the chain row points at the link made by
  // the row before it and expects that row's 0600.
  for (const auto& c : cases) {
    c.setup();
    // An open reader of the old file keeps the old content: the file is replaced, not rewritten.
    std::ifstream oldReader(c.file, std::ios::binary);
    const std::string before = Get(c.file);
    const std::string content = std::string("saved: ") + c.name;
    ASSERT_EQ(SaveFileAtomically(c.path, content), 0) << c.name;
    EXPECT_EQ(Get(c.file), content) << c.name;
    if (c.path != c.file) {
      EXPECT_TRUE(fs::is_symlink(c.path)) << c.name;
    }
    // The stream is false when the file did not exist before the save, so there is no old content
    // to compare.
    if (oldReader) {
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldReader), {}), before) << c.name;
    }
    struct stat st;
    ASSERT_EQ(::stat(c.file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
  }
  EXPECT_EQ(Entries(), (std::set<std::string>{"new", "kept", "sub", "link", "chain", "dangling"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("sub")), {}), 2);  // real and later, no temporary
}

TEST_F(FileIoTest, ARefusedOrFailedSaveLeavesEverythingAsItWas) {
  fs::create_directory(Path("folder"));
  Put(Path("folder/inside"), "kept");
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_symlink(Path("folder"), Path("link-to-folder"));
  fs::create_symlink("loop-b", Path("loop-a"));
  fs::create_symlink("loop-a", Path("loop-b"));
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {Path("folder"), EISDIR}, {Path("link-to-folder"), EISDIR},   {Path("fifo"), EINVAL},
      {"/dev/null", EINVAL},    {Path("no-such-folder/p"), ENOENT}, {Path("loop-a"), ELOOP},
  };
  const auto before = Entries();
  for (const auto& c : cases) EXPECT_EQ(SaveFileAtomically(c.path, "x"), c.error) << c.path;
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(Get(Path("folder/inside")), "kept");
  // A rename over the FIFO would have left a regular file under its name.
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileIoTest, AFileTheUserMayNotWriteIsRefused) {
  // The folder allows the rename, which would replace the file all the same.
  fs::permissions(dir_, fs::perms::all);
  const std::string path = Path("locked"), link = Path("link");
  Put(path, "old");
  ::chmod(path.c_str(), 0444);
  fs::create_symlink(path, link);
  const auto before = Entries();
  // The child only reads the captured paths, and both results are folded into one exit code, 0
  // meaning that both saves were refused.
  EXPECT_EQ(RunAsUser([&] {
              const int direct = SaveFileAtomically(path, "new");
              const int throughLink = SaveFileAtomically(link, "new");
              return direct == EACCES && throughLink == EACCES ? 0 : 1;
            }),
            0);
  EXPECT_EQ(Get(path), "old");
  EXPECT_EQ(Entries(), before);
}

TEST_F(FileIoTest, AWriteThatFailsHalfwayRemovesTheTemporaryFile) {
  const std::string path = Path("p");
  Put(path, "old");
  const auto before = Entries();
  // A file size limit makes the write itself fail, as a full disk would.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ kills the process; when it is ignored, a write beyond the limit fails
    // with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The 100000 bytes saved below cross this limit partway. It is set in the child because a
    // lowered hard limit cannot be raised again by an ordinary user and would hamper later tests.
    struct rlimit limit = {4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(SaveFileAtomically(path, std::string(100000, 'n')) == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Get(path), "old");
  EXPECT_EQ(Entries(), before);
}

}  // namespace
}  // namespace quorel::fileio
