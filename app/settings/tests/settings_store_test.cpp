/*
 * Pins down how the settings store treats names, values and failures, first on the in-memory store
 * and then on the one backed by a file. Outside a batch a change to a file store is saved before
 * the call returns, so tests write with one FileStore and check with a second on the same path, or
 * in another process. A change that cannot be saved must return false and leave the tree as it
 * was. The last test sets environment variables for the whole process, and they stay set after it.
 */
#include "settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace prefs {
namespace {

// mkdtemp writes the generated name over the X's, so the template must be a writable array and not
// a string literal.
std::string TempFolder() {
  char tmpl[] = "/tmp/quorel-store-XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/";
}

// Reads in binary mode so that comparisons see the exact bytes; a file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Store, NamesKeepTheirCaseAndCompareWithoutIt) {
  MemoryStore s;
  ASSERT_TRUE(s.CreateKey("SOFTWARE\\Norvane\\Quorel\\"));
  // Forward slashes separate keys just as backslashes do, and a trailing separator is ignored.
  EXPECT_TRUE(s.KeyExists("software/NORVANE/quorel"));
  EXPECT_TRUE(s.SetValue("Software\\Norvane\\Quorel", "Designer", Value::Text("A")));
  EXPECT_TRUE(s.SetValue("SOFTWARE\\Norvane\\Quorel", "DESIGNER", Value::Text("B")));
  // The second write replaced the value but kept the spelling of the first, so there is one name
  // and not two.
  EXPECT_EQ(s.ValueNames("SOFTWARE\\Norvane\\Quorel"), std::vector<std::string>{"Designer"});
  EXPECT_EQ(*s.Query("SOFTWARE\\norvane\\Quorel", "designer"), Value::Text("B"));
  EXPECT_EQ(s.SubkeyNames("software"), std::vector<std::string>{"Norvane"});
}

TEST(Store, MissingKeyAndMissingValueAreToldApart) {
  MemoryStore s;
  ASSERT_TRUE(s.CreateKey("A\\B"));
  EXPECT_FALSE(s.KeyExists("A\\C"));
  EXPECT_FALSE(s.Query("A\\B", "x").has_value());
  EXPECT_FALSE(s.SetValue("A\\C", "x", Value::Dword(1)));  // no implicit key creation
  EXPECT_EQ(s.SubkeyCount("A"), 1);
  // A missing key counts as -1, which keeps it apart from an existing key with 0 subkeys.
  EXPECT_EQ(s.SubkeyCount("A\\C"), -1);
}

TEST(Store, DeleteKeyRemovesOnlyLeaves) {
  MemoryStore s;
  ASSERT_TRUE(s.CreateKey("Chemicals\\0000"));
  ASSERT_TRUE(s.CreateKey("Chemicals\\0001"));
  // Refused because two subkeys remain below it; a caller has to delete from the leaves upwards.
  EXPECT_FALSE(s.DeleteKey("Chemicals"));
  EXPECT_TRUE(s.DeleteKey("chemicals\\0001"));
  EXPECT_FALSE(s.DeleteKey("Chemicals\\0001"));
  EXPECT_EQ(s.SubkeyNames("Chemicals"), std::vector<std::string>{"0000"});
}

TEST(MemoryStore, InjectedFailuresLeaveTheTreeUnchanged) {
  MemoryStore s;
  ASSERT_TRUE(s.CreateKey("Area\\Settings"));
  s.FailWritesTo("Cost");
  EXPECT_TRUE(s.SetValue("Area\\Settings", "Name", Value::Text("HCl")));
  // The injected failure matches names without regard to case, as lookups do: "cost" is caught by
  // "Cost".
  EXPECT_FALSE(s.SetValue("Area\\Settings", "cost", Value::Dword(1)));
  EXPECT_FALSE(s.Query("Area\\Settings", "Cost").has_value());
  s.DenyWrites();
  EXPECT_FALSE(s.CreateKey("Other"));
  EXPECT_FALSE(s.KeyExists("Other"));
  EXPECT_TRUE(s.Query("Area\\Settings", "Name").has_value());  // reading still works
}

TEST(FileStore, EveryValueFormRoundTripsThroughASecondReader) {
  // The folder "sub" does not exist yet, so the first save has to create it.
  const std::string path = TempFolder() + "sub/preferences.reg";
  const uint8_t blob[] = {0, 1, 0x7f, 0x80, 0xff};
  // The last two are malformed for their type: a Dword of 2 bytes and a text without its closing
  // zero. The file must give back type and bytes unchanged and not repair them.
  const std::vector<std::pair<std::string, Value>> values = {
      {"Text", Value::Text("Designer \"x\" \\ \n\t 工程")},
      {"Empty", Value::Text("")},
      {"Dword", Value::Dword(0xFFFFFFFFu)},
      {"Binary", Value::Bytes(blob, sizeof blob)},
      {"NoBytes", Value::Bytes(nullptr, 0)},
      {"ShortDword", Value{ValueType::Dword, {1, 2}}},
      {"TextWithoutZero", Value{ValueType::String, {'a', 'b'}}},
  };
  {
    FileStore s(path);
    EXPECT_TRUE(s.LoadError().empty());
    ASSERT_TRUE(s.CreateKey("Root\\Values"));
    ASSERT_TRUE(s.CreateKey("Root\\Empty key"));
    for (const auto& [name, value] : values) ASSERT_TRUE(s.SetValue("Root\\Values", name, value)) << name;
  }
  // Reads from disk alone, so a value that lived only in the first store's memory would be missed
  // here.
  FileStore again(path);
  EXPECT_TRUE(again.LoadError().empty()) << again.LoadError();
  EXPECT_TRUE(again.KeyExists("root\\empty KEY"));
  for (const auto& [name, value] : values) {
    auto read = again.Query("Root\\Values", name);
    ASSERT_TRUE(read.has_value()) << name;
    EXPECT_EQ(*read, value) << name;
  }
  EXPECT_EQ(ReadFile(path).find('\r'), std::string::npos);
}

// Every value form written by one process and read by another, with names in other letter case.
TEST(FileStore, AnotherProcessReadsWhatOneWrote) {
  const std::string path = TempFolder() + "Quorel/preferences.reg";
  const float cost = 12.25f;
  const double c0 = 1.0215;
  // The child shares no later memory changes with the parent, so what the parent finds can only
  // have come through the file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileStore s(path);
    bool ok = s.CreateKey("SOFTWARE\\Norvane\\Chemicals\\0000") &&
              s.SetValue("SOFTWARE\\Norvane\\Chemicals\\0000", "Name", Value::Text("NaOCl 次氯酸钠")) &&
              s.SetValue("SOFTWARE\\Norvane\\Chemicals\\0000", "Type", Value::Dword(2)) &&
              s.SetValue("SOFTWARE\\Norvane\\Chemicals\\0000", "Cost", Value::Bytes(&cost, 4)) &&
              s.SetValue("SOFTWARE\\Norvane\\Chemicals\\0000", "C0", Value::Bytes(&c0, 8)) &&
              s.CreateKey("SOFTWARE\\Norvane\\Empty");
    // _exit skips the exit handlers and stream flushing inherited from the test runner, which the
    // parent will run itself.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  FileStore s(path);
  ASSERT_TRUE(s.LoadError().empty()) << s.LoadError();
  const std::string key = "software\\NORVANE\\chemicals\\0000";
  EXPECT_EQ(*s.Query(key, "name"), Value::Text("NaOCl 次氯酸钠"));
  EXPECT_EQ(*s.Query(key, "TYPE"), Value::Dword(2));
  EXPECT_EQ(*s.Query(key, "cost"), Value::Bytes(&cost, 4));
  EXPECT_EQ(*s.Query(key, "c0"), Value::Bytes(&c0, 8));
  // Names come back in the order they were written and in their first spelling, although the key
  // was asked for in other letter case.
  EXPECT_EQ(s.ValueNames(key), (std::vector<std::string>{"Name", "Type", "Cost", "C0"}));
  EXPECT_EQ(s.SubkeyNames("SOFTWARE\\Norvane"), (std::vector<std::string>{"Chemicals", "Empty"}));
  EXPECT_TRUE(s.KeyExists("Software\\Norvane\\EMPTY"));
}

TEST(Store, RefusesWhatTheFileCouldNotHoldBack) {
  MemoryStore s;
  EXPECT_FALSE(s.CreateKey("Area\\Line\nBreak"));
  EXPECT_FALSE(s.CreateKey("Area\\Tab\tKey"));
  // One bad part refuses the whole path: "Area" is valid but must not be left behind half made.
  EXPECT_FALSE(s.KeyExists("Area"));
  EXPECT_FALSE(s.SetValue("", "AtTheRoot", Value::Dword(1)));
  // A lone separator also names the root, which can hold keys but no values.
  EXPECT_FALSE(s.SetValue("\\", "AtTheRoot", Value::Dword(1)));
  EXPECT_TRUE(s.ValueNames("").empty());
}

TEST(FileStore, LoadsAHandWrittenFile) {
  FileStore s(std::string(QUOREL_SETTINGS_TEST_DATA) + "/handwritten.reg");
  ASSERT_TRUE(s.LoadError().empty()) << s.LoadError();
  const std::string area = "SOFTWARE\\Norvane\\Quorel\\Preferences\\File Path\\Settings";
  EXPECT_EQ(*s.Query(area, "project"), Value::Text("/home/u/\"quoted\" \\ folder/工程"));
  EXPECT_EQ(s.Query(area, "Odd")->bytes, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(*s.Query("SOFTWARE\\Norvane\\Quorel\\Preferences\\Report\\Settings", "Content"),
            Value::Dword(0xFFFF));
  EXPECT_EQ(s.SubkeyCount("SOFTWARE\\Norvane\\Quorel\\Preferences\\ChemicalManager\\Settings\\Chemicals"), 0);
}

TEST(FileStore, ACorruptFileIsReportedAndKeptAside) {
  const std::string folder = TempFolder();
  const std::string path = folder + "preferences.reg";
  // In order: no header line, a value before any key, a dword with 3 digits in place of 8, a digit
  // that is not hexadecimal, a name whose closing quote is misplaced, and a value under the root.
  // Each must refuse the file as a whole.
  const char* bad[] = {"not a settings file\n",
                       "Quorel settings 1\n\"Orphan\"=dword:00000001\n",
                       "Quorel settings 1\n[K]\n\"v\"=dword:123\n",
                       "Quorel settings 1\n[K]\n\"v\"=hex:0g\n",
                       "Quorel settings 1\n[K]\n\"v=\"x\"\n",
                       "Quorel settings 1\n[\\]\n\"v\"=dword:00000001\n"};
  for (const char* text : bad) {
    std::ofstream(path, std::ios::binary) << text;
    FileStore s(path);
    EXPECT_FALSE(s.LoadError().empty()) << text;
    // Nothing read before the faulty line may stay in the tree.
    EXPECT_EQ(s.SubkeyCount(""), 0) << text;
    ASSERT_TRUE(s.CreateKey("Fresh")) << text;
    // Once a new file has been saved, the refused text is found unchanged under ".bad". The path
    // is reused, so each round also replaces the ".bad" file of the round before.
    EXPECT_EQ(ReadFile(path + ".bad"), text);
    EXPECT_TRUE(FileStore(path).KeyExists("Fresh"));
  }
}

TEST(FileStore, SomethingElseInTheFilesPlaceIsReportedAndLeftAlone) {
  const std::string folder = TempFolder();
  const std::string dir = folder + "preferences.reg";
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  {
    FileStore s(dir);
    EXPECT_FALSE(s.LoadError().empty());
    EXPECT_FALSE(s.CreateKey("K"));  // never moves a folder aside or replaces it
    struct stat st;
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
  }
  const std::string fifo = folder + "fifo.reg";
  // Opening a FIFO for reading normally blocks until someone opens it for writing, so a store that
  // did so would hang this test instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FileStore s(fifo);  // must not wait for a writer
  EXPECT_FALSE(s.LoadError().empty());
  EXPECT_FALSE(s.CreateKey("K"));
}

TEST(FileStore, AMissingFileIsAnEmptyStore) {
  FileStore s(TempFolder() + "none.reg");
  // A first start without a file is normal and must not be reported as a load error.
  EXPECT_TRUE(s.LoadError().empty());
  EXPECT_EQ(s.SubkeyCount(""), 0);
}

TEST(FileStore, AReadOnlyFolderLoadsButRefusesChanges) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string folder = TempFolder();
  const std::string path = folder + "preferences.reg";
  {
    FileStore s(path);
    ASSERT_TRUE(s.CreateKey("K"));
    ASSERT_TRUE(s.SetValue("K", "v", Value::Dword(7)));
  }
  // Mode 0500 allows listing and reading but no new entries, so a save that goes through a
  // temporary file and a rename cannot succeed.
  chmod(folder.c_str(), 0500);
  FileStore s(path);
  EXPECT_EQ(*s.Query("K", "v"), Value::Dword(7));
  EXPECT_FALSE(s.SetValue("K", "v", Value::Dword(8)));
  EXPECT_EQ(*s.Query("K", "v"), Value::Dword(7));  // the failed change is undone in memory too
  // Gives back write permission so that the folder's contents can be removed later.
  chmod(folder.c_str(), 0700);
}

TEST(FileStore, AReadOnlyFileLoadsButIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  const std::string path = TempFolder() + "preferences.reg";
  {
    FileStore s(path);
    ASSERT_TRUE(s.CreateKey("K"));
    ASSERT_TRUE(s.SetValue("K", "v", Value::Dword(7)));
  }
  const std::string before = ReadFile(path);
  // A rename needs write permission on the folder, not on the file it replaces. The folder is
  // still writable here, so the store itself has to respect the file's mode.
  chmod(path.c_str(), 0400);
  FileStore s(path);
  EXPECT_EQ(*s.Query("K", "v"), Value::Dword(7));
  EXPECT_FALSE(s.SetValue("K", "v", Value::Dword(8)));
  EXPECT_EQ(*s.Query("K", "v"), Value::Dword(7));
  EXPECT_EQ(ReadFile(path), before);
}

// Folders cannot be made under /proc even by root, so unlike the permission tests this one needs
// no skip.
TEST(FileStore, AFailedWriteIsUndone) {
  // A path whose folder cannot be created: every change must fail and leave the tree as it was.
  FileStore s("/proc/quorel-no-such-folder/preferences.reg");
  EXPECT_FALSE(s.CreateKey("K"));
  EXPECT_FALSE(s.KeyExists("K"));
}

TEST(ConfigFolder, FollowsXdgConfigHome) {
  setenv("XDG_CONFIG_HOME", "/tmp/quorel-xdg", 1);
  EXPECT_EQ(ConfigFolder(), "/tmp/quorel-xdg/Quorel/");
  EXPECT_EQ(MachineStorePath(), "/tmp/quorel-xdg/Quorel/preferences.reg");
  EXPECT_EQ(UserStorePath(), "/tmp/quorel-xdg/Quorel/profile.reg");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
  setenv("HOME", "/home/someone", 1);
  // With the relative path ignored, the folder falls back to ".config" under HOME.
  EXPECT_EQ(ConfigFolder(), "/home/someone/.config/Quorel/");
}

}  // namespace
}  // namespace prefs
