// Loading and saving all preferences together, on the memory store and on the settings file
// across two processes.
#include "app_settings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "fakes.h"
#include "preferences_registry.h"
#include "settings_layouts.h"

namespace quorel {
namespace {

using test::MakeChemical;
using test::RecordingPrompt;

// mkdtemp replaces the six X characters in place, so the template has to be a writable array and
// not a string literal. The result ends in a slash because callers append file names to it
// directly.
std::string TempFolder() {
  char tmpl[] = "/tmp/quorel-app-settings-XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/";
}

// Compares the stored bits, which is stricter than ==: 0.0 and -0.0 differ here, while a NaN
// matches an exact copy of itself.
bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Values that differ from every default, in every object the preferences hold.
void ChangeEverything(CAppSettings& s) {
  s.FilePathSettings.TemporaryDir = "/var/tmp/q/";
  s.FilePathSettings.ProjectDir = "/home/u/项目";
  s.FilePathSettings.ReportDir = "/home/u/reports";
  s.FilePathSettings.LanguageFile = s.FilePathSettings.ProgramFolder() + "english.lng";
  s.ReportSettings.ReportContent = 0x0F0F;
  s.ReportSettings.ReportLanguage = 0;
  s.AnalysisParam.CalBySameFlux = false;
  s.AnalysisParam.LargeSystem = true;
  s.AnalysisParam.DaysofChemStoring = 14;
  // 0.1 + 0.2 is not the double nearest to 0.3, and the 1e-300 below would become 0 in a float. A
  // store that cut digits or narrowed the type would therefore fail SameBits.
  s.AnalysisParam.StrainerRecovery = 0.1 + 0.2;
  s.AnalysisParam.StrainerPoreSize = 200;
  s.AnalysisParam.X0 = 1.1;
  s.AnalysisParam.X1 = 1e-300;
  s.AnalysisParam.X2 = -0.5;
  // Position 9 is the time choice, which the detection of the unit system leaves out, so these
  // choices still count as metric.
  s.SystemUnit.UnitIndex = {0, 10, 2, 1, 2, 1, 2, 0, 1, 3, 0};  // metric with day
  s.SystemUnit.Precision.fill(3);
  s.ProjectSettings.Designer = "A. Designer";
  for (const CChemical& c : {MakeChemical("NaOCl", kChemicalOxidant, 1.3f, 10, 1.2f, 1),
                             MakeChemical("HCl", kChemicalAcid, 0.7f, 31, 1.16f, 0)}) {
    auto p = std::make_unique<CChemical>(c);
    // Add takes the chemical out of p when it succeeds. A failed ASSERT returns from this helper
    // only and its caller carries on, which is why the forked test also asks HasFailure.
    ASSERT_TRUE(s.ChemicalLibrary.Add(p));
  }
}

// UnitSystem and the factors are not compared. ChangeEverything sets UnitIndex without calling
// ComputeFactors, so the saving object keeps factors of 1.0 while the loading one computes its
// own.
void ExpectSameSettings(const CAppSettings& a, const CAppSettings& b) {
  EXPECT_EQ(a.FilePathSettings.TemporaryDir, b.FilePathSettings.TemporaryDir);
  EXPECT_EQ(a.FilePathSettings.ProjectDir, b.FilePathSettings.ProjectDir);
  EXPECT_EQ(a.FilePathSettings.ReportDir, b.FilePathSettings.ReportDir);
  EXPECT_EQ(a.FilePathSettings.LanguageFile, b.FilePathSettings.LanguageFile);
  EXPECT_EQ(a.ReportSettings.ReportContent, b.ReportSettings.ReportContent);
  EXPECT_EQ(a.ReportSettings.ReportLanguage, b.ReportSettings.ReportLanguage);
  const CAnalysisParam &x = a.AnalysisParam, &y = b.AnalysisParam;
  EXPECT_EQ(x.CalBySameFlux, y.CalBySameFlux);
  EXPECT_EQ(x.LargeSystem, y.LargeSystem);
  EXPECT_EQ(x.DaysofChemStoring, y.DaysofChemStoring);
  for (auto m : {&CAnalysisParam::StrainerRecovery, &CAnalysisParam::StrainerPoreSize, &CAnalysisParam::X0,
                 &CAnalysisParam::X1, &CAnalysisParam::X2})
    EXPECT_TRUE(SameBits(x.*m, y.*m)) << x.*m << " " << y.*m;
  EXPECT_EQ(a.SystemUnit.UnitIndex, b.SystemUnit.UnitIndex);
  EXPECT_EQ(a.SystemUnit.Precision, b.SystemUnit.Precision);
  EXPECT_EQ(a.ProjectSettings.Designer, b.ProjectSettings.Designer);
  // A difference in size has to end the comparison here, since the loop indexes both libraries up
  // to the size of the first.
  ASSERT_EQ(a.ChemicalLibrary.GetSize(), b.ChemicalLibrary.GetSize());
  for (size_t i = 0; i < a.ChemicalLibrary.GetSize(); ++i) {
    const CChemical &c = *a.ChemicalLibrary.GetAt(i), &d = *b.ChemicalLibrary.GetAt(i);
    EXPECT_EQ(c.Name, d.Name);
    EXPECT_EQ(c.Type, d.Type);
    EXPECT_EQ(std::memcmp(&c.Cost, &d.Cost, 4), 0);
    EXPECT_EQ(c.Concentrate, d.Concentrate);
    EXPECT_EQ(c.Density, d.Density);
    EXPECT_EQ(c.PriceKnown, d.PriceKnown);
    EXPECT_EQ(c.Index, d.Index);
  }
}

// The registry is built on the store, so the store must be declared before it: created first,
// destroyed last. GoogleTest makes a new fixture for each test, so no test sees values saved by
// another.
class AppSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = TempFolder();
    // The temporary stream closes at the end of the statement, so the language file is complete on
    // disk before a test body runs.
    std::ofstream(folder + "english.lng") << "[Language]\n";
  }

  std::string folder;
  test::RecordingStore store;
  CPreferencesRegistry registry{store};
  RecordingPrompt prompt;
};

// The store is filled with values unlike the defaults first, so a constructor that read from it
// would fail the expectations below.
TEST_F(AppSettingsTest, StartsWithTheBuiltInDefaultsAndReadsNothing) {
  {
    CAppSettings saved(registry, prompt, folder);
    ChangeEverything(saved);
    ASSERT_TRUE(saved.SaveAllSettings());
    ASSERT_TRUE(saved.ProjectSettings.SaveToRegistry(registry));
  }
  CAppSettings s(registry, prompt, folder);
  EXPECT_EQ(s.ProjectSettings.Designer, "Designer");
  EXPECT_EQ(s.FilePathSettings.ProjectDir, folder + "Project");
  EXPECT_EQ(s.ChemicalLibrary.GetSize(), 0u);
  EXPECT_EQ(s.SystemUnit.CurrentFactor[SLOT_FLOW], 1.0f);
  EXPECT_EQ(s.AnalysisParam.DaysofChemStoring, 1);
}

TEST_F(AppSettingsTest, SavedSettingsLoadBackExactly) {
  CAppSettings saved(registry, prompt, folder);
  ChangeEverything(saved);
  ASSERT_TRUE(saved.SaveAllSettings());
  // The designer needs its own save because SaveAllSettings does not write it, although
  // LoadAllSettings does read it.
  ASSERT_TRUE(saved.ProjectSettings.SaveToRegistry(registry));

  CAppSettings loaded(registry, prompt, folder);
  EXPECT_TRUE(loaded.LoadAllSettings());
  ExpectSameSettings(loaded, saved);
  // The unit system is not a stored value; the load detects it from the unit choices it has read.
  EXPECT_EQ(loaded.SystemUnit.UnitSystem, UNIT_SYSTEM_METRIC);
  EXPECT_EQ(loaded.SystemUnit.CurrentFactor[SLOT_HUNDRED_1], 100.0f);  // the factors follow the units
  EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(AppSettingsTest, SaveAllLeavesTheProjectSettingsAlone) {
  CAppSettings s(registry, prompt, folder);
  ASSERT_TRUE(s.SaveAllSettings());
  EXPECT_FALSE(store.KeyExists(prefs::PreferencesAreaPath("Project")));
  // A designer never saved is no failed load; a project area without its designer is one.
  CAppSettings loaded(registry, prompt, folder);
  // "Kept" differs from the default, so it shows that neither the load without a project area nor
  // the failed load further down touches the member.
  loaded.ProjectSettings.Designer = "Kept";
  EXPECT_TRUE(loaded.LoadAllSettings());
  EXPECT_EQ(loaded.ProjectSettings.Designer, "Kept");
  ASSERT_TRUE(s.ProjectSettings.SaveToRegistry(registry));
  // Only the value goes and the key stays. That is the case that counts as a failure, unlike an
  // area that was never written.
  ASSERT_TRUE(store.DeleteValue(prefs::PreferencesAreaPath("Project"), "Designer"));
  EXPECT_FALSE(loaded.LoadAllSettings());
  EXPECT_EQ(loaded.ProjectSettings.Designer, "Kept");
}

TEST_F(AppSettingsTest, LoadAllRunsEveryLoadEvenAfterAFailure) {
  CAppSettings saved(registry, prompt, folder);
  ChangeEverything(saved);
  ASSERT_TRUE(saved.SaveAllSettings());
  ASSERT_TRUE(saved.ProjectSettings.SaveToRegistry(registry));
  // A damaged chemical first and no report area: both fail, the other four load.
  const std::string chemical = CChemicalLibrary::RegistryKeyPath(1);
  // Key 1 holds NaOCl although it was added first, because HCl sorts before it. Without its Cost
  // the library load keeps HCl and fails.
  ASSERT_TRUE(store.DeleteValue(std::string(prefs::kPreferencesRoot) + chemical, "Cost"));
  const std::string report = prefs::PreferencesAreaPath("Report");
  ASSERT_TRUE(store.DeleteValue(report, "Content"));
  ASSERT_TRUE(store.DeleteValue(report, "Language"));
  ASSERT_TRUE(store.DeleteKey(report));

  CAppSettings loaded(registry, prompt, folder);
  // Unlike the saved 0x0F0F, so the check below proves that a failed report load leaves the member
  // as it was.
  loaded.ReportSettings.ReportContent = 0x55;
  EXPECT_FALSE(loaded.LoadAllSettings());
  EXPECT_EQ(loaded.ChemicalLibrary.GetSize(), 1u);  // the chemicals before the damaged one
  EXPECT_EQ(loaded.ReportSettings.ReportContent, 0x55u);
  EXPECT_EQ(loaded.AnalysisParam.DaysofChemStoring, 14);
  EXPECT_EQ(loaded.FilePathSettings.ProjectDir, "/home/u/项目");
  EXPECT_EQ(loaded.SystemUnit.UnitIndex, saved.SystemUnit.UnitIndex);
  EXPECT_EQ(loaded.ProjectSettings.Designer, "A. Designer");
}

TEST_F(AppSettingsTest, SaveAllStopsAtTheFirstObjectThatCannotBeWritten) {
  CAppSettings s(registry, prompt, folder);
  ChangeEverything(s);
  // The write fails inside the first chemical. None of the other areas exists afterwards, so the
  // library must be written before them.
  store.FailWritesTo("Isknownprice");
  EXPECT_FALSE(s.SaveAllSettings());
  for (const char* area : {"Report", "Analysis", "File Path", "UnitsManager"})
    EXPECT_FALSE(store.KeyExists(prefs::PreferencesAreaPath(area))) << area;

  // The library of t is empty, so the save gets past the chemicals and fails in the analysis area.
  // Report present and File Path absent fix the order as report, analysis, file path.
  test::RecordingStore other;
  CPreferencesRegistry r(other);
  CAppSettings t(r, prompt, folder);
  other.FailWritesTo("LargeSystem");
  EXPECT_FALSE(t.SaveAllSettings());
  EXPECT_TRUE(other.KeyExists(prefs::PreferencesAreaPath("Report")));
  EXPECT_FALSE(other.KeyExists(prefs::PreferencesAreaPath("File Path")));
}

TEST_F(AppSettingsTest, AStoreThatCannotBeWrittenStillLoads) {
  CAppSettings saved(registry, prompt, folder);
  ChangeEverything(saved);
  ASSERT_TRUE(saved.SaveAllSettings());
  ASSERT_TRUE(saved.ProjectSettings.SaveToRegistry(registry));
  // Writes are denied only after the save, so the load below shows that reading needs no write
  // access.
  store.DenyWrites();
  CAppSettings loaded(registry, prompt, folder);
  EXPECT_TRUE(loaded.LoadAllSettings());
  ExpectSameSettings(loaded, saved);
  EXPECT_FALSE(loaded.SaveAllSettings());
  EXPECT_FALSE(loaded.ProjectSettings.SaveToRegistry(registry));
}

// Saved by one process into the settings file under XDG_CONFIG_HOME, loaded by another.
TEST_F(AppSettingsTest, PreferencesSurviveANewProcess) {
  const std::string config = TempFolder();
  // Set before the fork so that both processes find the same settings file.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Prompts and test failures in the child stay in its own memory. The exit code is the one
    // result that reaches the parent, so it has to combine them all.
    RecordingPrompt childPrompt;
    auto fileStore = OpenPreferencesStore(childPrompt);
    CPreferencesRegistry fileRegistry(*fileStore);
    CAppSettings s(fileRegistry, childPrompt, folder);
    ChangeEverything(s);
    const bool ok =
        s.SaveAllSettings() && s.ProjectSettings.SaveToRegistry(fileRegistry) && childPrompt.messages.empty();
    // _exit skips destructors and exit handlers, so the child does not run the test program's
    // shutdown a second time. It also means the saves must have reached the file by themselves,
    // not through the destructor of fileStore.
    _exit(ok && !testing::Test::HasFailure() ? 0 : 1);
  }
  int status = 0;
  // Waiting first guarantees that the child has finished writing before the file is opened here.
  // WIFEXITED then tells a normal exit from death by a signal.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto fileStore = OpenPreferencesStore(prompt);
  EXPECT_EQ(fileStore->Path(), config + "Quorel/preferences.reg");
  CPreferencesRegistry fileRegistry(*fileStore);
  CAppSettings loaded(fileRegistry, prompt, folder);
  EXPECT_TRUE(loaded.LoadAllSettings());
  // Never saved or loaded; it only supplies the values the child is known to have written.
  CAppSettings expected(registry, prompt, folder);
  ChangeEverything(expected);
  ExpectSameSettings(loaded, expected);
  EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(AppSettingsTest, AnUnreadableSettingsFileIsToldAndKeptAside) {
  const std::string config = TempFolder();
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ASSERT_EQ(mkdir((config + "Quorel").c_str(), 0700), 0);
  std::ofstream(config + "Quorel/preferences.reg") << "garbage\n";
  auto fileStore = OpenPreferencesStore(prompt);
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_NE(prompt.messages[0].text.find("preferences.reg.bad"), std::string::npos)
      << prompt.messages[0].text;
  CPreferencesRegistry fileRegistry(*fileStore);
  CAppSettings s(fileRegistry, prompt, folder);
  // The store opened in place of the garbage has no unit categories to read, and that alone makes
  // the combined load fail.
  EXPECT_FALSE(s.LoadAllSettings());
  EXPECT_TRUE(s.SaveAllSettings());
  // Read after the save, so this also shows that writing new preferences leaves the file kept
  // aside untouched.
  std::ifstream bad(config + "Quorel/preferences.reg.bad");
  std::string line;
  std::getline(bad, line);
  EXPECT_EQ(line, "garbage");
}

}  // namespace
}  // namespace quorel
