// Saving all settings onto the preferences file: one rewrite per save, the largest settings the
// program writes loading back in a new process, and a text the file cannot hold refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app_settings.h"
#include "preferences_registry.h"
#include "rewrite_counter.h"
#include "settings_store.h"

namespace quorel {
namespace {

constexpr unsigned kHangSeconds = 120;

class SilentPrompt : public IUserPrompt {
 public:
  int messages = 0;
  void Message(const std::string&, const std::string&, PromptIcon) override { ++messages; }
  bool AskYesNo(const std::string&) override { return true; }
};

std::string TempFolder() {
  char tmpl[] = "/tmp/quorel-save-all-XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/";
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool AddChemical(CAppSettings& s, const std::string& name, uint8_t type) {
  auto c = std::make_unique<CChemical>();
  c->Name = name;
  c->Type = type;
  c->Cost = 1.5f;
  c->Concentrate = 33;
  c->Density = 1.2f;
  c->PriceKnown = 1;
  return s.ChemicalLibrary.Add(c);
}

std::string Area(const char* area) {
  return prefs::PreferencesAreaPath(area);
}

// A program folder with a language package, and a settings folder of its own, set as
// XDG_CONFIG_HOME.
class SaveAllSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    program = TempFolder();
    made.push_back(program);
    std::ofstream(program + "english.lng") << "[Language]\n";
    NewConfig();
  }
  void TearDown() override {
    std::error_code ignored;
    for (const auto& folder : made) std::filesystem::remove_all(folder, ignored);
  }
  void NewConfig() {
    config = TempFolder();
    made.push_back(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ASSERT_EQ(mkdir((config + "Quorel").c_str(), 0700), 0);
  }
  std::string StoreFolder() const { return config + "Quorel/"; }
  std::string StorePath() const { return StoreFolder() + "preferences.reg"; }

  std::string program, config;
  std::vector<std::string> made;
  SilentPrompt prompt;
};

TEST_F(SaveAllSettingsTest, RewritesThePreferencesFileOnce) {
  struct Case {
    const char* name;
    // Runs before the rewrites are counted.
    std::function<void(CAppSettings&)> prepare;
    bool saved;
    int rewrites;
    // On the store as the save left it in memory, and on the file read anew.
    std::function<void(const prefs::Store& memory, const prefs::FileStore& file)> check;
    // What stands in the file's place before the store is opened.
    std::function<void(const std::string& storePath)> place = nullptr;
  } cases[] = {
      {"defaults", [](CAppSettings&) {}, true, 1,
       [](const prefs::Store&, const prefs::FileStore& file) {
         for (const char* area : {"Report", "Analysis", "File Path"})
           EXPECT_FALSE(file.ValueNames(Area(area)).empty()) << area;
         EXPECT_EQ(file.SubkeyCount(Area("UnitsManager") + "Units"), static_cast<int>(kUnitCategoryCount));
         EXPECT_EQ(file.SubkeyCount(Area("ChemicalManager") + "Chemicals"), 0);
         EXPECT_FALSE(file.KeyExists(Area("Project")));
       }},
      {"over a file with more chemicals than the library now holds",
       [](CAppSettings& s) {
         for (const char* name : {"A", "B", "C", "D", "E"}) ASSERT_TRUE(AddChemical(s, name, kChemicalAcid));
         ASSERT_TRUE(s.SaveAllSettings());
         s.ChemicalLibrary.RemoveAt(4);
         s.ChemicalLibrary.RemoveAt(3);
         s.ChemicalLibrary.RemoveAt(2);
         s.ReportSettings.ReportContent = 0x00F0;
       },
       true, 1,
       [](const prefs::Store&, const prefs::FileStore& file) {
         EXPECT_EQ(file.SubkeyNames(Area("ChemicalManager") + "Chemicals"),
                   (std::vector<std::string>{"0000", "0001"}));
         EXPECT_EQ(*file.Query(Area("Report"), "Content"), prefs::Value::Dword(0x00F0));
       }},
      // The folder saver fails at its first value, a text too long for a line of the file: the
      // savers before it are written, in the same single rewrite, and the units are not saved.
      {"a saver that fails",
       [](CAppSettings& s) {
         ASSERT_TRUE(AddChemical(s, "HCl", kChemicalAcid));
         s.AnalysisParam.DaysofChemStoring = 9;
         s.FilePathSettings.TemporaryDir = std::string(prefs::kMaxLineLength, 't');
       },
       false, 1,
       [](const prefs::Store&, const prefs::FileStore& file) {
         EXPECT_EQ(file.SubkeyCount(Area("ChemicalManager") + "Chemicals"), 1);
         EXPECT_TRUE(file.Query(Area("Report"), "Content").has_value());
         EXPECT_EQ(*file.Query(Area("Analysis"), "DaysofChemStoring"), prefs::Value::Dword(9));
         EXPECT_FALSE(file.Query(Area("File Path"), "Temporary").has_value());
         EXPECT_FALSE(file.KeyExists(Area("UnitsManager")));
       }},
      // Nothing can be written: every value of the save is undone in memory too.
      {"a folder in the file's place", [](CAppSettings&) {}, false, 0,
       [](const prefs::Store& memory, const prefs::FileStore&) { EXPECT_EQ(memory.SubkeyCount(""), 0); },
       [](const std::string& storePath) { ASSERT_EQ(mkdir(storePath.c_str(), 0700), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewConfig();
    if (c.place) c.place(StorePath());
    prefs::FileStore store(StorePath());
    CPreferencesRegistry registry(store);
    CAppSettings s(registry, prompt, program);
    c.prepare(s);

    prefs::test::RewriteCounter counter(StoreFolder());
    ASSERT_TRUE(counter.Watching());
    EXPECT_EQ(s.SaveAllSettings(), c.saved);
    EXPECT_EQ(counter.Renames("preferences.reg"), c.rewrites);
    EXPECT_EQ(counter.Renames("profile.reg"), 0);
    c.check(store, prefs::FileStore(StorePath()));
  }
}

// Ten thousand chemicals with the longest names the library holds, made of the bytes the file
// writes longest, and folder texts as long as a path can be: one rewrite, and a new process
// loads all of it.
TEST_F(SaveAllSettingsTest, TheLargestSettingsTheProgramWritesLoadBackInANewProcess) {
  auto store = OpenPreferencesStore(prompt);
  CPreferencesRegistry registry(*store);
  CAppSettings s(registry, prompt, program);
  auto nameOf = [](size_t i) {
    std::string digits = std::to_string(10000 + i).substr(1);
    return std::string(ChemicalName::kCapacity - digits.size(), '\x01') + digits;
  };
  for (size_t i = 0; i < kChemicalLibraryCapacity; ++i)
    ASSERT_TRUE(AddChemical(s, nameOf(i), static_cast<uint8_t>(i % 4)));
  const std::string longPath(4095, '\x02');
  s.FilePathSettings.TemporaryDir = s.FilePathSettings.ProjectDir = s.FilePathSettings.ReportDir =
      s.FilePathSettings.LanguageFile = longPath;
  s.ProjectSettings.Designer = std::string(kRegistryTextBuffer - 1, '\x03');

  prefs::test::RewriteCounter counter(StoreFolder());
  ASSERT_TRUE(s.SaveAllSettings());
  EXPECT_EQ(counter.Renames("preferences.reg"), 1);
  ASSERT_TRUE(s.ProjectSettings.SaveToRegistry(registry));

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(kHangSeconds);
    SilentPrompt childPrompt;
    auto loadedStore = OpenPreferencesStore(childPrompt);
    CPreferencesRegistry loadedRegistry(*loadedStore);
    CAppSettings loaded(loadedRegistry, childPrompt, program);
    bool ok = childPrompt.messages == 0 && loaded.ChemicalLibrary.LoadFromRegistry(loadedRegistry) &&
              loaded.ChemicalLibrary.GetSize() == kChemicalLibraryCapacity &&
              loaded.ProjectSettings.LoadFromRegistry(loadedRegistry) &&
              loaded.ProjectSettings.Designer == s.ProjectSettings.Designer &&
              loadedStore->Query(Area("File Path"), "Language") == prefs::Value::Text(longPath);
    for (size_t i = 0; ok && i < kChemicalLibraryCapacity; ++i)
      ok = loaded.ChemicalLibrary.GetAt(i)->Name == nameOf(i) &&
           loaded.ChemicalLibrary.GetAt(i)->Type == i % 4;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(SaveAllSettingsTest, ATextTooLongForALineOfTheFileIsNotSavedAndTheFileIsKept) {
  auto store = OpenPreferencesStore(prompt);
  CPreferencesRegistry registry(*store);
  CAppSettings s(registry, prompt, program);
  ASSERT_TRUE(s.ProjectSettings.SaveToRegistry(registry));
  const std::string before = Read(StorePath());
  s.ProjectSettings.Designer = std::string(prefs::kMaxLineLength, 'd');
  EXPECT_FALSE(s.ProjectSettings.SaveToRegistry(registry));
  EXPECT_EQ(Read(StorePath()), before);
  EXPECT_EQ(*store->Query(Area("Project"), "Designer"), prefs::Value::Text("Designer"));
}

}  // namespace
}  // namespace quorel
