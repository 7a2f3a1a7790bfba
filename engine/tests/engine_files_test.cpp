// What EXOpen and EXReport accept as their files: the input may stand behind a link, but it must
// be a regular file; a result or error name that is a link or anything but a regular file is
// refused at once, and nothing such a name points to is created, emptied or written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

namespace fs = std::filesystem;

constexpr char kInput[] = "[Option]\nReportLangue ENGLISH\n[END]\n";
constexpr char kTargetText[] = "a file of the user's";
constexpr char kOldReport[] = "old report";

// Which of the three names a case replaces.
enum class Role { Input, Result, Error };

// What stands at the name.
enum class Kind {
  Fifo,
  Device,
  Folder,
  LinkToFile,            // a link to a file of the user's
  LinkIntoLockedFolder,  // a link to a file in a folder without write permission
  DanglingLink,          // a link to a file that does not exist yet
  Missing,
};

struct FileCase {
  const char* name;
  Role role;
  Kind kind;
  int32_t status;
};

void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

timespec MtimeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mtim;
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A time long past, so that any write shows in the modification time.
constexpr timespec kPast = {1000000000, 0};

class EngineFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(P("in.inp"), kInput);
    WriteFile(P("r.xml"), kOldReport);
    fs::create_directory(P("locked"));
    for (const char* name : {"target.txt", "locked/target.txt"}) WriteTarget(name, kTargetText);
    fs::permissions(P("locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    EXClose();
    fs::permissions(P("locked"), fs::perms::owner_all);
  }
  std::string P(const std::string& name) const { return dir_.Path(name); }

  void WriteTarget(const char* name, const char* text) {
    WriteFile(P(name), text);
    const timespec times[2] = {kPast, kPast};
    ASSERT_EQ(utimensat(AT_FDCWD, P(name).c_str(), times, 0), 0);
  }

  // The files behind the links, as they were before; the dangling link's target still missing.
  void ExpectTargetsUntouched(const std::string& text = kTargetText) const {
    for (const char* name : {"target.txt", "locked/target.txt"}) {
      EXPECT_EQ(ReadFile(P(name)), name == std::string("target.txt") ? text : kTargetText) << name;
      EXPECT_TRUE(SameTime(MtimeOf(P(name)), kPast)) << name;
    }
    EXPECT_FALSE(FileExists(P("created.txt")));
  }

  // The name of the case's subject, made as its kind says.
  std::string Make(Kind kind, Role role) {
    std::string subject = P("subject");
    switch (kind) {
      case Kind::Fifo: EXPECT_EQ(mkfifo(subject.c_str(), 0600), 0); break;
      case Kind::Device: return role == Role::Input ? "/dev/zero" : "/dev/null";
      case Kind::Folder: fs::create_directory(subject); break;
      case Kind::LinkToFile: fs::create_symlink(P("target.txt"), subject); break;
      case Kind::LinkIntoLockedFolder: fs::create_symlink(P("locked/target.txt"), subject); break;
      case Kind::DanglingLink: fs::create_symlink(P("created.txt"), subject); break;
      case Kind::Missing: break;
    }
    return subject;
  }

  ScratchDir dir_;
};

class VeskalEngineFiles : public EngineFiles, public ::testing::WithParamInterface<FileCase> {};

TEST_P(VeskalEngineFiles, OpenAcceptsOrRefusesAtOnceAndTouchesNothingBehindALink) {
  const FileCase& c = GetParam();
  std::string input = P("in.inp"), result = P("r.xml"), error = P("err.txt");
  bool inputThroughLink = c.role == Role::Input && c.kind == Kind::LinkToFile;
  if (inputThroughLink) WriteTarget("target.txt", kInput);
  std::string subject = Make(c.kind, c.role);
  (c.role == Role::Input ? input : c.role == Role::Result ? result : error) = subject;

  alarm(30);  // a blocked open fails the test here instead of stalling the suite
  EXPECT_EQ(EXOpen(input.c_str(), result.c_str(), error.c_str()), c.status);
  EXClose();
  alarm(0);

  ExpectTargetsUntouched(inputThroughLink ? kInput : kTargetText);
  // A refused input or error name comes before the result file is opened, which keeps its text.
  if (c.status != VESKAL_OK && c.role != Role::Result) {
    EXPECT_EQ(ReadFile(P("r.xml")), kOldReport);
  }
  if (c.kind == Kind::Missing) {
    // A missing result file is created; a missing error file stays missing.
    EXPECT_EQ(FileExists(subject), c.role == Role::Result);
  }
  if (c.kind == Kind::Folder) {
    EXPECT_TRUE(fs::is_empty(subject));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, VeskalEngineFiles,
    ::testing::Values(
        FileCase{"InputFifo", Role::Input, Kind::Fifo, VESKAL_INPUT_NOT_OPENED},
        FileCase{"InputDevice", Role::Input, Kind::Device, VESKAL_INPUT_NOT_OPENED},
        FileCase{"InputFolder", Role::Input, Kind::Folder, VESKAL_INPUT_NOT_OPENED},
        FileCase{"InputLinkToARegularFile", Role::Input, Kind::LinkToFile, VESKAL_OK},
        FileCase{"ResultLink", Role::Result, Kind::LinkToFile, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ResultLinkIntoALockedFolder", Role::Result, Kind::LinkIntoLockedFolder,
                 VESKAL_REPORT_NOT_OPENED},
        FileCase{"ResultDanglingLink", Role::Result, Kind::DanglingLink, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ResultFifo", Role::Result, Kind::Fifo, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ResultDevice", Role::Result, Kind::Device, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ResultFolder", Role::Result, Kind::Folder, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ResultMissingIsCreated", Role::Result, Kind::Missing, VESKAL_OK},
        FileCase{"ErrorLink", Role::Error, Kind::LinkToFile, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ErrorLinkIntoALockedFolder", Role::Error, Kind::LinkIntoLockedFolder,
                 VESKAL_REPORT_NOT_OPENED},
        FileCase{"ErrorDanglingLink", Role::Error, Kind::DanglingLink, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ErrorFifo", Role::Error, Kind::Fifo, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ErrorDevice", Role::Error, Kind::Device, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ErrorFolder", Role::Error, Kind::Folder, VESKAL_REPORT_NOT_OPENED},
        FileCase{"ErrorMissingStaysMissing", Role::Error, Kind::Missing, VESKAL_OK}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// EXReport and EXSaveinpfile with a path hold to the rule of the result file: 305, nothing written.
class VeskalReportPaths : public EngineFiles {};

TEST_F(VeskalReportPaths, ALinkOrAnythingButARegularFileIsRefused) {
  ASSERT_EQ(EXOpen(P("in.inp").c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  std::string line = English(VESKAL_REPORT_PATH_NOT_OPENED) + "\n", lines;
  for (Kind kind : {Kind::LinkToFile, Kind::LinkIntoLockedFolder, Kind::DanglingLink, Kind::Fifo,
                    Kind::Device, Kind::Folder}) {
    std::string subject = Make(kind, Role::Result);
    SCOPED_TRACE(subject + " of kind " + std::to_string(static_cast<int>(kind)));
    alarm(30);  // a blocked open fails the test here instead of stalling the suite
    EXPECT_EQ(EXReport(subject.c_str()), VESKAL_REPORT_PATH_NOT_OPENED);
    EXPECT_EQ(EXSaveinpfile(subject.c_str()), VESKAL_REPORT_PATH_NOT_OPENED);
    alarm(0);
    lines += line + line;
    ExpectTargetsUntouched();
    if (kind == Kind::Folder) {
      EXPECT_TRUE(fs::is_empty(subject));
    }
    if (kind != Kind::Device) fs::remove(subject);
  }
  WriteFile(P("saved.xml"), kOldReport);
  EXPECT_EQ(EXReport(P("saved.xml").c_str()), VESKAL_OK);
  EXPECT_EQ(ReadFile(P("saved.xml")).rfind("<?xml", 0), 0u);
  EXClose();
  EXPECT_EQ(ReadFile(P("r.xml")), lines);
}

}  // namespace
}  // namespace veskal_test
