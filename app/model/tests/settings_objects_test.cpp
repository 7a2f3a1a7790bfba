// The four settings objects of the preferences: defaults, all-or-nothing loads, value-by-value
// saves and their archive forms; the program folder, temporary folder and locale they start from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "analysis_param.h"
#include "fakes.h"
#include "file_path_settings.h"
#include "platform_env.h"
#include "preferences_registry.h"
#include "project_settings.h"
#include "record_layouts.h"
#include "report_settings.h"
#include "settings_layouts.h"

namespace quorel {
namespace {

using test::Hex;
using test::RecordingPrompt;

// Sets or clears an environment variable for the life of the guard.
class ScopedEnv {
 public:
  // A null value clears the variable. The name is kept as a pointer, so it must outlive the guard,
  // as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied, because setenv may invalidate the pointer getenv gave. The optional
    // tells a variable that was not set from one set to an empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Guards end in reverse order, so two guards on one variable in the same scope unwind correctly:
  // the later restores the earlier one's value, the earlier the original.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Makes a new folder to stand in for the program folder. Its path ends in a slash, as that of
// GetExeFolder does.
std::string TempFolder() {
  char tmpl[] = "/tmp/quorel-settings-XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/";
}

void Touch(const std::string& path) {
  std::ofstream(path) << "[Language]\n";
}

// Compares the stored bytes, which is stricter than ==: 0.0 and -0.0 differ here, and a NaN equals
// its own copy.
bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Values that differ from every default.
CAnalysisParam ChangedAnalysis() {
  CAnalysisParam a;
  a.UseTestData = true;
  a.CalBySameFlux = false;
  a.LargeSystem = true;
  a.DaysofChemStoring = 30;
  a.StrainerRecovery = 98.25;
  a.StrainerPoreSize = 0.1 + 0.2;  // not a short decimal: proves the bits survive
  a.X0 = 1.5;
  a.X1 = 0.5;
  a.X2 = 1e-7;
  a.TestTempt = 25;
  a.TestDPress = 0.75;
  return a;
}

// The eight registry values and whether two objects agree on them bit for bit.
bool SameRegistryValues(const CAnalysisParam& a, const CAnalysisParam& b) {
  // UseTestData, TestTempt and TestDPress are left out on purpose: the registry does not hold
  // them, so a loaded object may differ there.
  return a.CalBySameFlux == b.CalBySameFlux && a.LargeSystem == b.LargeSystem &&
         a.DaysofChemStoring == b.DaysofChemStoring && SameBits(a.StrainerRecovery, b.StrainerRecovery) &&
         SameBits(a.StrainerPoreSize, b.StrainerPoreSize) && SameBits(a.X0, b.X0) && SameBits(a.X1, b.X1) &&
         SameBits(a.X2, b.X2);
}

TEST(AnalysisParam, StartsWithTheDefaults) {
  CAnalysisParam a;
  EXPECT_FALSE(a.UseTestData);
  EXPECT_TRUE(a.CalBySameFlux);
  EXPECT_FALSE(a.LargeSystem);
  EXPECT_EQ(a.DaysofChemStoring, 1);
  EXPECT_EQ(a.StrainerRecovery, 99.5);
  EXPECT_EQ(a.StrainerPoreSize, 150.0);
  EXPECT_EQ(a.X0, 1.0215);
  EXPECT_EQ(a.X1, 0.979);
  EXPECT_EQ(a.X2, 0.0002);
  EXPECT_EQ(a.TestTempt, 30.0);
  EXPECT_EQ(a.TestDPress, 1.5);
}

TEST(AnalysisParam, LoadsAllEightValuesOrNone) {
  const std::string area = prefs::PreferencesAreaPath("Analysis");
  const char* names[] = {
      "ConstantFlux",     "C0", "C1", "C2", "LargeSystem", "StrainerRecovery", "StrainerPoreSize",
      "DaysofChemStoring"};
  // Eight names, each once missing and once with a wrong size, make 16 runs. Each starts from a
  // complete saved area with just one value damaged.
  for (const char* missing : names) {
    for (bool wrongSize : {false, true}) {
      prefs::MemoryStore store;
      CPreferencesRegistry registry(store);
      ASSERT_TRUE(ChangedAnalysis().SaveToRegistry(registry));
      if (wrongSize) {
        // Three bytes fit neither a 4-byte number nor an 8-byte double, so the size is wrong
        // whichever value is replaced.
        const uint8_t three[] = {1, 0, 0};
        ASSERT_TRUE(store.SetValue(area, missing, prefs::Value::Bytes(three, 3)));
      } else {
        ASSERT_TRUE(store.DeleteValue(area, missing));
      }
      CAnalysisParam loaded;
      EXPECT_FALSE(loaded.LoadFromRegistry(registry)) << missing;
      // The object must still hold all its defaults. A load that assigned each value as it was
      // read would already have changed the earlier ones when a later one failed.
      EXPECT_TRUE(SameRegistryValues(loaded, CAnalysisParam())) << missing << (wrongSize ? " short" : "");
    }
  }
  prefs::MemoryStore store;
  CPreferencesRegistry registry(store);
  CAnalysisParam loaded;
  EXPECT_FALSE(loaded.LoadFromRegistry(registry));  // no area at all
  ASSERT_TRUE(ChangedAnalysis().SaveToRegistry(registry));
  // The object whose load failed above is used again, so a failed load must not prevent a later
  // good one.
  EXPECT_TRUE(loaded.LoadFromRegistry(registry));
  EXPECT_TRUE(SameRegistryValues(loaded, ChangedAnalysis()));
  // The values the registry does not hold stay as they were.
  EXPECT_FALSE(loaded.UseTestData);
  EXPECT_EQ(loaded.TestTempt, 30.0);
}

TEST(AnalysisParam, SavesValueByValueAndStopsAtTheFirstFailure) {
  prefs::MemoryStore store;
  CPreferencesRegistry registry(store);
  // C1 is the third value written, so two writes succeed before the failure.
  store.FailWritesTo("C1");
  EXPECT_FALSE(ChangedAnalysis().SaveToRegistry(registry));
  const std::string area = prefs::PreferencesAreaPath("Analysis");
  // The values already written stay, and those after C1 are not tried: there is no rollback, so a
  // failed save can leave a partly new area.
  EXPECT_EQ(store.ValueNames(area), (std::vector<std::string>{"ConstantFlux", "C0"}));
  // The flag is stored as a number, false as 0, and the double below as its eight raw bytes, which
  // keeps it exact.
  EXPECT_EQ(*store.Query(area, "ConstantFlux"), prefs::Value::Dword(0));
  const double c0 = 1.5;
  EXPECT_EQ(*store.Query(area, "C0"), prefs::Value::Bytes(&c0, 8));
}

TEST(AnalysisParam, StoresItsTailFrom0x22000On) {
  for (uint32_t v : test::LayoutVersions()) {
    SCOPED_TRACE(testing::Message() << std::hex << v);
    CAnalysisParam source = ChangedAnalysis();
    // The expected bytes are built member by member in settings_layouts.h. Below 0x22000 they end
    // after the seven values that every version has.
    EXPECT_EQ(Hex(test::StoreRecord(source, v)), Hex(test::AnalysisBytes(source, v).bytes()));

    CAnalysisParam loaded;  // defaults planted
    EXPECT_EQ(test::LoadRecord(loaded, test::AnalysisBytes(source, v).bytes(), v), 0u);
    EXPECT_TRUE(loaded.UseTestData);
    EXPECT_FALSE(loaded.CalBySameFlux);
    EXPECT_EQ(loaded.X2, 1e-7);
    EXPECT_EQ(loaded.TestDPress, 0.75);
    // Without the tail in the file, the last four members keep what the object had: 1 day and not
    // 30, a pore size of 150.0 and not the source's.
    const bool tail = v >= 0x22000;
    EXPECT_EQ(loaded.LargeSystem, tail);
    EXPECT_EQ(loaded.DaysofChemStoring, tail ? 30 : 1);
    EXPECT_TRUE(SameBits(loaded.StrainerPoreSize, tail ? source.StrainerPoreSize : 150.0));
  }
  // Any non-zero byte is true.
  CAnalysisParam loaded;
  // Byte 0 is UseTestData, false in the default object, so the 7 planted there is the only reason
  // for the flag to be true afterwards.
  auto bytes = test::AnalysisBytes(CAnalysisParam(), 0x30100).bytes();
  bytes[0] = 7;
  test::LoadRecord(loaded, bytes, 0x30100);
  EXPECT_TRUE(loaded.UseTestData);
}

TEST(ReportSettings, LanguageFollowsTheLocaleIdentifier) {
  // The match is on whole identifiers, not on the language within them: 2052 and 1028 give
  // Chinese, but 3076, which is zh_HK, gives English. So does 0, the value for an unknown locale.
  const std::pair<uint32_t, int32_t> cases[] = {{2052, 0}, {1028, 0}, {1041, 2}, {1033, 1},
                                                {1031, 1}, {3076, 1}, {0, 1}};
  for (const auto& [lcid, language] : cases) EXPECT_EQ(ReportLanguageForLocale(lcid), language) << lcid;
}

TEST(ReportSettings, StartsFromTheSystemLocale) {
  const std::pair<const char*, int32_t> cases[] = {{"zh_CN.UTF-8", 0}, {"zh_TW.Big5", 0}, {"ja_JP.UTF-8", 2},
                                                   {"de_DE.UTF-8", 1}, {"C", 1},          {"en_US", 1}};
  // Both variables are cleared so that LC_ALL alone decides. The guards must stand before the
  // object is made, because its constructor reads the environment.
  ScopedEnv ctype("LC_CTYPE", nullptr), lang("LANG", nullptr);
  for (const auto& [locale, language] : cases) {
    ScopedEnv all("LC_ALL", locale);
    CReportSettings r;
    EXPECT_EQ(r.ReportLanguage, language) << locale;
    EXPECT_EQ(r.ReportContent, 0xFFFFu);
  }
}

TEST(ReportSettings, LoadsBothValuesOrNone) {
  for (const char* missing : {"Content", "Language"}) {
    prefs::MemoryStore store;
    CPreferencesRegistry registry(store);
    CReportSettings saved;
    saved.ReportContent = 0x1234;
    saved.ReportLanguage = 0;
    ASSERT_TRUE(saved.SaveToRegistry(registry));
    // The registry gets the content first and the language second. The archive form has them the
    // other way round.
    EXPECT_EQ(store.ValueNames(prefs::PreferencesAreaPath("Report")),
              (std::vector<std::string>{"Content", "Language"}));
    ASSERT_TRUE(store.DeleteValue(prefs::PreferencesAreaPath("Report"), missing));
    CReportSettings loaded;
    // The default language depends on the machine's locale, so a fixed 1 is planted. The saved
    // value is 0, so a partial load would show.
    loaded.ReportLanguage = 1;
    EXPECT_FALSE(loaded.LoadFromRegistry(registry)) << missing;
    EXPECT_EQ(loaded.ReportContent, 0xFFFFu) << missing;
    EXPECT_EQ(loaded.ReportLanguage, 1) << missing;
  }
}

TEST(ReportSettings, StoresTheLanguageBeforeTheContent) {
  CReportSettings r;
  r.ReportLanguage = 2;
  r.ReportContent = 0xABCD;
  // Both numbers take four bytes with the low byte first, so 0xABCD appears as CD AB 00 00.
  EXPECT_EQ(Hex(test::StoreRecord(r, 0x30100)), "02 00 00 00 CD AB 00 00");
  CReportSettings loaded;
  // Loading at version 0x20000 from the same bytes shows that this layout does not change with the
  // version.
  EXPECT_EQ(test::LoadRecord(loaded, test::ReportBytes(r).bytes(), 0x20000), 0u);
  EXPECT_EQ(loaded.ReportLanguage, 2);
  EXPECT_EQ(loaded.ReportContent, 0xABCDu);
}

TEST(ProjectSettings, LoadsADesignerThatFitsTheTextBuffer) {
  prefs::MemoryStore store;
  CPreferencesRegistry registry(store);
  CProjectSettings p;
  EXPECT_EQ(p.GetDesigner(), "Designer");
  EXPECT_FALSE(p.LoadFromRegistry(registry));

  CProjectSettings saved;
  // 199 characters and a closing zero fill a buffer of 200, so 199 loads while 200 and 250 fail
  // and leave "previous" in place. Saving does not check the length, so a saved name may be one
  // that cannot be loaded again.
  for (size_t length : {199u, 200u, 250u}) {
    saved.Designer = std::string(length, 'd');
    ASSERT_TRUE(saved.SaveToRegistry(registry));
    CProjectSettings loaded;
    loaded.Designer = "previous";
    EXPECT_EQ(loaded.LoadFromRegistry(registry), length < 200) << length;
    EXPECT_EQ(loaded.Designer, length < 200 ? saved.Designer : "previous") << length;
  }
  saved.Designer = "王工程师";
  // Four characters of three UTF-8 bytes each make 12, after one length byte. The length therefore
  // counts bytes, not characters.
  EXPECT_EQ(test::StoreRecord(saved, 0x30100).size(), 1u + 12);
}

// The new folder acts as the program folder for each test. Settings reach the memory store through
// the registry, and the prompt records messages instead of showing them.
class FilePathSettingsTest : public testing::Test {
 protected:
  void SetUp() override { folder = TempFolder(); }

  // Stores the four values as a saved object would, with `language` as the language value.
  void Store(const std::string& language) {
    CFilePathSettings saved(folder);
    saved.TemporaryDir = "/var/tmp/quorel/";
    saved.ProjectDir = "/home/u/projects";
    saved.ReportDir = "/home/u/reports";
    saved.LanguageFile = language;
    // A fatal assertion returns from this function only. The test that called it goes on.
    ASSERT_TRUE(saved.SaveToRegistry(registry));
  }

  std::string folder;
  prefs::MemoryStore store;
  // Declared after the store because it is built on it, and members are initialised in the order
  // of their declaration.
  CPreferencesRegistry registry{store};
  RecordingPrompt prompt;
};

TEST_F(FilePathSettingsTest, StartsWithTheProgramAndTemporaryFolders) {
  // Must be set before the settings object is made, since the constructor reads it. The path has
  // no final slash, and the object adds one.
  ScopedEnv tmp("TMPDIR", "/scratch/tmp");
  CFilePathSettings p(folder);
  EXPECT_EQ(p.GetTemporaryDir(), "/scratch/tmp/");
  EXPECT_EQ(p.GetProjectDir(), folder + "Project");
  EXPECT_EQ(p.GetReportDir(), folder + "Report");
  EXPECT_EQ(p.GetLanguageFile(), folder + "english.lng");
  p.ProjectDir = "elsewhere";
  ScopedEnv noTmp("TMPDIR", nullptr);
  // Brings a changed project folder back to its default and reads TMPDIR again: now unset, it
  // gives /tmp/.
  p.SetDefaultFolders();
  EXPECT_EQ(p.GetTemporaryDir(), "/tmp/");
  EXPECT_EQ(p.GetProjectDir(), folder + "Project");
}

TEST_F(FilePathSettingsTest, LoadsAllFourValuesOrNone) {
  for (const char* missing : {"Temporary", "Project", "Report", "Language"}) {
    // A new store for each round, so only the one value deleted in it is missing.
    prefs::MemoryStore fresh;
    CPreferencesRegistry r(fresh);
    CFilePathSettings saved(folder);
    saved.ProjectDir = "/home/u/projects";
    ASSERT_TRUE(saved.SaveToRegistry(r));
    ASSERT_TRUE(fresh.DeleteValue(prefs::PreferencesAreaPath("File Path"), missing));
    CFilePathSettings loaded(folder);
    EXPECT_FALSE(loaded.LoadFromRegistry(r, prompt)) << missing;
    EXPECT_EQ(loaded.ProjectDir, folder + "Project") << missing;
  }
  // A folder path beyond the text buffer fails the whole area.
  CFilePathSettings saved(folder);
  // A slash and 199 letters make 200 characters, one more than fits beside the closing zero.
  // Saving accepts it and only the load fails.
  saved.ReportDir = "/" + std::string(199, 'r');
  ASSERT_TRUE(saved.SaveToRegistry(registry));
  CFilePathSettings loaded(folder);
  EXPECT_FALSE(loaded.LoadFromRegistry(registry, prompt));
  EXPECT_EQ(loaded.ReportDir, folder + "Report");
  // The message is about language packages only. An area that fails to load is reported by the
  // return value alone.
  EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(FilePathSettingsTest, TakesLanguagePackagesFromTheProgramFolderOnly) {
  Touch(folder + "chinese.lng");
  // Only the part after the last slash or backslash counts, and it is looked for in the program
  // folder. All three stored forms lead to the same chinese.lng there.
  for (const char* stored :
       {"/else/where/chinese.lng", "C:\\Program Files\\Quorel\\chinese.lng", "chinese.lng"}) {
    Store(stored);
    CFilePathSettings loaded(folder);
    EXPECT_TRUE(loaded.LoadFromRegistry(registry, prompt));
    EXPECT_EQ(loaded.GetLanguageFile(), folder + "chinese.lng") << stored;
    EXPECT_EQ(loaded.GetTemporaryDir(), "/var/tmp/quorel/");
    EXPECT_EQ(loaded.GetProjectDir(), "/home/u/projects");
    EXPECT_EQ(loaded.GetReportDir(), "/home/u/reports");
  }
  // A name that would climb out of the folder is no package there.
  Store("/x/..");
  CFilePathSettings loaded(folder);
  EXPECT_TRUE(loaded.LoadFromRegistry(registry, prompt));
  EXPECT_EQ(loaded.GetLanguageFile(), folder + "english.lng");
  EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(FilePathSettingsTest, AMissingPackageFallsBackToEnglishWhenAnyPackageIsThere) {
  Touch(folder + "english.lng");
  // The upper-case ending matters: further down this is the only package left and must still count
  // as one.
  Touch(folder + "GERMAN.LNG");
  Store("/x/missing.lng");
  CFilePathSettings loaded(folder);
  EXPECT_TRUE(loaded.LoadFromRegistry(registry, prompt));
  EXPECT_EQ(loaded.GetLanguageFile(), folder + "english.lng");
  EXPECT_TRUE(prompt.messages.empty());

  // Any package will do, even without english.lng itself.
  ASSERT_EQ(unlink((folder + "english.lng").c_str()), 0);
  CFilePathSettings again(folder);
  EXPECT_TRUE(again.LoadFromRegistry(registry, prompt));
  // The path names a file that is no longer there. GERMAN.LNG is enough for the fallback to
  // English; with no package at all, missing.lng would have been kept.
  EXPECT_EQ(again.GetLanguageFile(), folder + "english.lng");
}

TEST_F(FilePathSettingsTest, NoPackageAtAllIsToldOnceAndThePathKept) {
  // The folder is not empty, but nothing in it has a package's ending.
  Touch(folder + "readme.txt");
  Store("/x/missing.lng");
  CFilePathSettings loaded(folder);
  // The load still succeeds, because the missing package concerns only the language. The kept name
  // is moved to the program folder, so /x/ is gone from the path.
  EXPECT_TRUE(loaded.LoadFromRegistry(registry, prompt));
  EXPECT_EQ(loaded.GetLanguageFile(), folder + "missing.lng");
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text, "Can't find language package file!");
  EXPECT_EQ(prompt.messages[0].caption, "Error");
  EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Error);
}

TEST_F(FilePathSettingsTest, SavesTheFullLanguagePathValueByValue) {
  CFilePathSettings p(folder);
  // The report folder is the third value written, so the first two remain and the language is not
  // tried.
  store.FailWritesTo("Report");
  EXPECT_FALSE(p.SaveToRegistry(registry));
  const std::string area = prefs::PreferencesAreaPath("File Path");
  EXPECT_EQ(store.ValueNames(area), (std::vector<std::string>{"Temporary", "Project"}));
  prefs::MemoryStore other;
  CPreferencesRegistry r(other);
  ASSERT_TRUE(p.SaveToRegistry(r));
  // The whole path is stored, although a load uses only its last part.
  EXPECT_EQ(*other.Query(area, "Language"), prefs::Value::Text(folder + "english.lng"));
}

TEST(PlatformEnv, ProgramFolderIsTheExecutablesFolder) {
  const std::string folder = GetExeFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(folder.front(), '/');
  // Finding the running test program in the folder shows that it is the executable's place and not
  // the working folder.
  EXPECT_EQ(access((folder + "ModelTests").c_str(), X_OK), 0) << folder;
}

TEST(PlatformEnv, TemporaryFolderEndsInASlash) {
  {
    ScopedEnv tmp("TMPDIR", "/var/tmp");
    EXPECT_EQ(SystemTempFolder(), "/var/tmp/");
  }
  {
    ScopedEnv tmp("TMPDIR", "/var/tmp/");
    EXPECT_EQ(SystemTempFolder(), "/var/tmp/");
  }
  // A variable that is set but empty counts as not set. Adding the slash to it would have given
  // the root folder.
  ScopedEnv tmp("TMPDIR", "");
  EXPECT_EQ(SystemTempFolder(), "/tmp/");
}

TEST(PlatformEnv, PosixLocalesMapToLocaleIdentifiers) {
  // Encoding and modifier are cut off and letter case is ignored. An unknown country falls back to
  // its language, so en_XX gives 1033 as en_US does, while an unknown language gives 0. C and
  // POSIX count as 1033.
  const std::pair<const char*, uint32_t> cases[] = {
      {"zh_CN.UTF-8", 2052}, {"zh_CN", 2052},     {"zh_TW.UTF-8", 1028}, {"zh_HK.UTF-8", 3076},
      {"zh_SG", 4100},       {"zh", 2052},        {"ja_JP.eucJP", 1041}, {"ja", 1041},
      {"en_US.UTF-8", 1033}, {"en_GB", 2057},     {"en_XX", 1033},       {"de_DE.UTF-8@euro", 1031},
      {"de_AT", 3079},       {"C", 1033},         {"POSIX", 1033},       {"C.UTF-8", 1033},
      {"xx_YY", 0},          {"ZH_cn.utf8", 2052}};
  for (const auto& [name, id] : cases) EXPECT_EQ(LocaleIdFromPosixLocale(name), id) << name;
}

TEST(PlatformEnv, LcAllOverridesLcCtypeOverridesLang) {
  // All three start cleared, whatever the machine has set. The plain setenv calls below need no
  // guards of their own, as these restore the variables at the end.
  ScopedEnv all("LC_ALL", nullptr), ctype("LC_CTYPE", nullptr), lang("LANG", nullptr);
  EXPECT_EQ(SystemDefaultLocaleId(), 1033u);
  // The variables are set from the weakest to the strongest and the earlier ones stay set, so each
  // new result shows that one overrides the other.
  setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(SystemDefaultLocaleId(), 1041u);
  setenv("LC_CTYPE", "zh_TW.UTF-8", 1);
  EXPECT_EQ(SystemDefaultLocaleId(), 1028u);
  setenv("LC_ALL", "", 1);  // set but empty: not a locale
  EXPECT_EQ(SystemDefaultLocaleId(), 1028u);
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_EQ(SystemDefaultLocaleId(), 2052u);
}

}  // namespace
}  // namespace quorel
