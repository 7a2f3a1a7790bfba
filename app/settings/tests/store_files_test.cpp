// Settings files as they may reach the program: each loaded by a new process, which must finish
// with the file loaded, or reported and moved aside, or reported and left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "settings_store.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;

// Every case that writes settings text starts with this line, so a refusal comes from what follows
// it. It must stay above kCases, whose initialisers read it: both are set up at run time, in the
// order they are defined.
const std::string kHeader = "Quorel settings 1\n";

// A process that has not finished by then hangs; far above what any case takes.
constexpr unsigned kHangSeconds = 120;

// What the test demands of each: Loaded, no report and a change accepted; MovedAside, a report,
// the old bytes in a ".bad" file and a change accepted; LeftAlone, a report, no ".bad" file and
// the change refused.
enum class Outcome { Loaded, MovedAside, LeftAlone };

// A file that cannot be opened reads as an empty string, so a missing ".bad" file shows up as a
// difference from the original.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// case goes on to truncate or link it.
void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Pads to six digits: 42 gives "000042". The size check keeps 6 - n.size() from wrapping for
// longer numbers, which come back unpadded.
std::string Number(size_t i) {
  std::string n = std::to_string(i);
  return std::string(n.size() < 6 ? 6 - n.size() : 0, '0') + n;
}

// "[a\a\...\a]" with `depth` components.
std::string DeepKey(size_t depth) {
  // The first component is already here, so the loop starts at 1: depth 3 gives "[a\a\a]".
  std::string line = "[a";
  for (size_t i = 1; i < depth; ++i) line += "\\a";
  return line + "]\n";
}

// lineLength leaves out the line break and must be at least 6, the length of the frame, or the
// subtraction wraps. A length of 10 gives four fill characters.
std::string TextValueLine(size_t lineLength, char fill = 'x') {
  const size_t frame = std::string("\"v\"=\"\"").size();
  return "\"v\"=\"" + std::string(lineLength - frame, fill) + "\"\n";
}

// `count` keys below the root: "K" and numbered keys below it.
std::string Keys(size_t count) {
  // [K] counts as the first key, so Keys(3) writes K, K\000001 and K\000002.
  std::string text = kHeader + "[K]\n";
  for (size_t i = 1; i < count; ++i) text += "[K\\" + Number(i) + "]\n";
  return text;
}

// `count` values in one key.
std::string Values(size_t count) {
  std::string text = kHeader + "[K]\n";
  for (size_t i = 0; i < count; ++i) text += "\"v" + Number(i) + "\"=dword:00000001\n";
  return text;
}

struct StoreFileCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Puts what the case is about at `path` in the empty folder `folder`.
  std::function<void(const std::string& folder, const std::string& path)> make;
  Outcome outcome;
  // For a loaded file: what it must hold.
  std::function<bool(const FileStore&)> holds = nullptr;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const StoreFileCase& c, std::ostream* os) {
  *os << c.name;
}

void PutText(const std::string& text, const std::string&, const std::string& path) {
  Write(path, text);
}

// The closure owns its text, which is built when kCases is initialised and kept until the program
// ends. Cases with a lambda of their own build theirs only when they run.
auto Text(std::string text) {
  return [text = std::move(text)](const std::string& folder, const std::string& path) {
    PutText(text, folder, path);
  };
}

// Cases at a bound are computed from the kMax constants and move with them; the fixed sizes, such
// as 1000000 levels, do not.
const StoreFileCase kCases[] = {
    {"AKeyAMillionLevelsDeep", Text(kHeader + DeepKey(1000000)), Outcome::MovedAside},
    {"AKeyFiftyThousandLevelsDeepIn100KB", Text(kHeader + DeepKey(50000) + "\"v\"=dword:00000001\n"),
     Outcome::MovedAside},
    {"AKeyTwentyThousandLevelsDeepIn40KB", Text(kHeader + DeepKey(20000) + "\"v\"=dword:00000001\n"),
     Outcome::MovedAside},
    {"AKeyAtTheDepthBound", Text(kHeader + DeepKey(kMaxKeyDepth) + "\"v\"=dword:00000007\n"), Outcome::Loaded,
     [](const FileStore& s) {
       std::string path = "a";
       for (size_t i = 1; i < kMaxKeyDepth; ++i) path += "\\a";
       return s.Query(path, "v") == Value::Dword(7);
     }},
    {"AKeyOneLevelBeyondTheDepthBound", Text(kHeader + DeepKey(kMaxKeyDepth + 1)), Outcome::MovedAside},
    {"ALineAtTheLengthBound", Text(kHeader + "[K]\n" + TextValueLine(kMaxLineLength)), Outcome::Loaded,
     [](const FileStore& s) {
       auto v = s.Query("K", "v");
       // The six characters of the frame go, and the stored value has one byte more than its text:
       // a line of 100 characters would give 95 bytes.
       return v && v->bytes.size() == kMaxLineLength - 6 + 1;
     }},
    {"ALineOneByteBeyondTheLengthBound", Text(kHeader + "[K]\n" + TextValueLine(kMaxLineLength + 1)),
     Outcome::MovedAside},
    // Each control byte is written back as four characters, so the store could not write it back.
    {"ALineThatWouldBeTooLongWhenWritten", Text(kHeader + "[K]\n" + TextValueLine(20000, '\x01')),
     Outcome::MovedAside},
    {"AFileWhoseRewriteWouldBeTooLarge",
     [](const std::string& folder, const std::string& path) {
       std::string text = kHeader + "[K]\n";
       const std::string line = TextValueLine(16000, '\x01');
       // substr(2) drops the leading "v with its quote so that each line gets a numbered name. A
       // line has 16006 characters, 15994 of them control bytes, and would be written back as
       // 63988; half the size bound thus grows to about twice the bound.
       for (size_t i = 0; text.size() < kMaxFileSize / 2; ++i) text += "\"v" + Number(i) + line.substr(2);
       PutText(text, folder, path);
     },
     Outcome::MovedAside},
    {"AFileLargerThanTheSizeBound",
     [](const std::string&, const std::string& path) {
       Write(path, kHeader);
       // Growing the file this way fills it with zero bytes up to one byte past the bound, without
       // building the text in memory.
       ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kMaxFileSize) + 1), 0);
     },
     Outcome::MovedAside},
    // As many as leave room for the two keys and the value that the loading process adds.
    {"WideNearTheKeyBound", Text(Keys(kMaxKeys - 2)), Outcome::Loaded,
     [](const FileStore& s) {
       // Keys(kMaxKeys - 2) puts all its keys but K itself below K, hence the 3. The lookup spells
       // K in lower case, so it also needs names to match regardless of case.
       return s.SubkeyCount("K") == static_cast<int>(kMaxKeys) - 3 &&
              s.KeyExists("k\\" + Number(kMaxKeys / 2));
     }},
    {"OneKeyBeyondTheKeyBound", Text(Keys(kMaxKeys + 1)), Outcome::MovedAside},
    {"ThreeHundredTwentyThousandKeysIn3MB",
     [](const std::string& folder, const std::string& path) {
       std::string text = kHeader;
       for (size_t i = 0; i < 320000; ++i) text += "\n[k" + Number(i) + "]\n";
       PutText(text, folder, path);
     },
     Outcome::MovedAside},
    {"ManyValuesNearTheValueBound", Text(Values(kMaxValues - 1)), Outcome::Loaded,
     [](const FileStore& s) {
       // Numbering starts at 0, so the last of kMaxValues - 1 values has the number kMaxValues -
       // 2.
       return s.ValueNames("K").size() == kMaxValues - 1 &&
              s.Query("k", "V" + Number(kMaxValues - 2)) == Value::Dword(1);
     }},
    {"OneValueBeyondTheValueBound", Text(Values(kMaxValues + 1)), Outcome::MovedAside},
    {"AFileCutInTheMiddleOfAValue", Text(kHeader + "[K]\n\"v\"=hex:0"), Outcome::MovedAside},
    {"ALinkToASettingsFile",
     [](const std::string& folder, const std::string& path) {
       Write(folder + "real.reg", kHeader + "[K]\n\"v\"=dword:00000002\n");
       fs::create_symlink("real.reg", path);
     },
     Outcome::Loaded, [](const FileStore& s) { return s.Query("K", "v") == Value::Dword(2); }},
    {"ALinkToACorruptFile",
     [](const std::string& folder, const std::string& path) {
       // One digit after dword: where the loadable cases have eight. This link holds an absolute
       // path, the one above a relative path, so both forms are followed.
       Write(folder + "real.reg", kHeader + "[K]\n\"v\"=dword:2\n");
       fs::create_symlink(folder + "real.reg", path);
     },
     Outcome::MovedAside},
    {"ALinkToNothingYet",
     [](const std::string&, const std::string& path) { fs::create_symlink("later.reg", path); },
     Outcome::Loaded},
    {"APipe", [](const std::string&, const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     Outcome::LeftAlone},
    {"AFolder", [](const std::string&, const std::string& path) { fs::create_directory(path); },
     Outcome::LeftAlone},
    {"ALinkToADevice",
     [](const std::string&, const std::string& path) { fs::create_symlink("/dev/zero", path); },
     Outcome::LeftAlone},
};

class StoreFileTest : public testing::TestWithParam<StoreFileCase> {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this array, so it cannot be a string literal. The slash
    // added below lets cases append file names directly.
    char tmpl[] = "/tmp/quorel-store-file-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    folder_ = std::string(tmpl) + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    // Links are removed, not followed, and a failure goes to the error code instead of being
    // thrown.
    fs::remove_all(folder_, ignored);
  }

  std::string folder_;
};

// The child's exit code: bit 0 the load was reported, bit 1 a change was accepted, bit 2 a
// loaded file lacked what it must hold.
constexpr int kReported = 1, kChanged = 2, kLacking = 4;

// Runs in the child only. The alarm is set after the fork, so its signal ends the child and not
// the test program.
int LoadAndChange(const std::string& path, const StoreFileCase& c) {
  alarm(kHangSeconds);
  FileStore s(path);
  int code = s.LoadError().empty() ? 0 : kReported;
  if (!(code & kReported) && c.holds && !c.holds(s)) code |= kLacking;
  // Tried even after a reported load: a file moved aside must leave a store that takes changes,
  // one left alone must refuse them.
  if (s.CreateKey("Probe\\Key") && s.SetValue("Probe\\Key", "v", Value::Dword(1))) code |= kChanged;
  return code;
}

TEST_P(StoreFileTest, LoadsOrIsReportedAndNeverHangs) {
  const StoreFileCase& c = GetParam();
  const std::string path = folder_ + "preferences.reg";
  c.make(folder_, path);
  // A relative link counts from the folder; an absolute one replaces the folder when the paths are
  // joined. Only one link is resolved.
  const std::string target =
      fs::is_symlink(path) ? fs::absolute(fs::path(folder_) / fs::read_symlink(path)).string() : path;
  // Only a regular file is read: reading the pipe would block, and /dev/zero has no end.
  const bool wasRegular = fs::is_regular_file(target);
  const std::string original = wasRegular ? Read(target) : std::string();
  struct stat before;
  ASSERT_EQ(lstat(path.c_str(), &before), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // program.
  if (child == 0) _exit(LoadAndChange(path, c));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A hang ends in SIGALRM, a crash in another signal; either way there is no exit code to judge.
  ASSERT_TRUE(WIFEXITED(status)) << "the load did not finish (signal "
                                 << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
  const int code = WEXITSTATUS(status);

  struct stat after;
  ASSERT_EQ(lstat(path.c_str(), &after), 0);
  // lstat looks at a link itself, so a link replaced by a regular file fails here.
  EXPECT_EQ(before.st_mode & S_IFMT, after.st_mode & S_IFMT)
      << "what stands at the file's place changed kind";
  switch (c.outcome) {
    case Outcome::Loaded: {
      EXPECT_EQ(code, kChanged);
      // Opened after the child has ended, so it sees what the child wrote back to disk, not what
      // it held in memory.
      FileStore again(path);
      EXPECT_TRUE(again.LoadError().empty()) << again.LoadError();
      EXPECT_TRUE(again.KeyExists("Probe\\Key"));
      if (c.holds) {
        EXPECT_TRUE(c.holds(again));
      }
      EXPECT_TRUE(fs::is_regular_file(target));  // a link's target replaced or made, the link kept
      EXPECT_FALSE(fs::exists(target + ".bad"));
      break;
    }
    case Outcome::MovedAside: {
      EXPECT_EQ(code, kReported | kChanged);
      // Comparing inside EXPECT_TRUE keeps a failure from printing both texts, which can be
      // megabytes long. For a link, the moved file stands beside the target.
      EXPECT_TRUE(Read(target + ".bad") == original) << "the moved file differs from the original";
      FileStore fresh(path);
      EXPECT_TRUE(fresh.LoadError().empty()) << fresh.LoadError();
      // Only the child's own key may be there: nothing of the refused file was taken over in part.
      EXPECT_EQ(fresh.SubkeyNames(""), std::vector<std::string>{"Probe"});
      break;
    }
    case Outcome::LeftAlone:
      EXPECT_EQ(code, kReported);
      EXPECT_FALSE(fs::exists(path + ".bad"));
      break;
  }
}

// The case name ends the test's name, as in
// Files/StoreFileTest.LoadsOrIsReportedAndNeverHangs/APipe, so a single case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Files, StoreFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StoreFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace prefs
