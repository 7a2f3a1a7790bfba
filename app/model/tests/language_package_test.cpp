// The language package reader and the translated-text lookups on package files written by the tests.
#include "language_package.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "scratch_folder.h"
#include "string_table.h"

namespace quorel {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class PackageFolder : public test::ScratchFolderTest {
 protected:
  PackageFolder() : ScratchFolderTest("quorel-lng-") {}
  // The source outlives the test body, and the lambdas given to it capture locals by reference, so
  // it is cleared before another test can look anything up.
  void TearDown() override { SetLanguageFileSource(nullptr); }
};

// One lookup in one package. The text is the expected output even when found is false, where it is
// empty.
struct LookupCase {
  const char* what;
  std::string package;
  uint32_t id;
  bool found;
  std::string text;
};

TEST_F(PackageFolder, TranslationsFollowThePackageFormat) {
  const std::string longComment = "; " + std::string(253, 'x');  // fills the first 255 bytes
  // In the long-value case, 301 = and the opening quote take 7 bytes, so the first piece keeps 248
  // of the 300 letters and no closing quote. Texts 101, 300 and 400 must keep the specifiers of
  // their built-in text. Text 104 is not held to that: as a format, the percent sign, blank and n
  // in its translation would count as a specifier.
  const LookupCase cases[] = {
      {"quoted word", "[Translation]\n305 = \"S\xC3\xA4ure\"\n", 305, true, "S\xC3\xA4ure"},
      {"unquoted word", "[Translation]\n305 = S\xC3\xA4ure\n", 305, false, ""},
      {"a ';' cuts the closing quote away", "[Translation]\n305 = \"S\xC3\xA4;ure\"\n", 305, false, ""},
      {"first to last quote", "[Translation]\n301 = \"Na\"me\"\n", 301, true, "Na\"me"},
      {"key with a leading zero", "[Translation]\n0305 = \"X\"\n", 305, false, ""},
      {"key with a decimal point", "[Translation]\n305.0 = \"X\"\n", 305, false, ""},
      {"section name in lower case", "[translation]\n305 = \"X\"\n", 305, false, ""},
      {"a second section of the name is never read",
       "[Translation]\n301 = \"N\"\n[Info]\n[Translation]\n305 = \"X\"\n", 305, false, ""},
      {"entries before the first header", "305 = \"X\"\n[Translation]\n", 305, false, ""},
      {"leading and inner blanks", "  \t[ Translation ]  \n   305   =   \"X Y\"   \n", 305, true, "X Y"},
      {"text after the header", "[Translation] ; ours\n305=\"X\"\n", 305, true, "X"},
      {"CR LF line ends", "[Info]\r\nLanguageName=\"D\"\r\n[Translation]\r\n305=\"X\"\r\n", 305, true, "X"},
      {"the first matching line wins", "[Translation]\n305=\"A\"\n305=\"B\"\n", 305, true, "A"},
      {"a comment line and a line without '='", "[Translation]\n; 305=\"A\"\njunk\n305=\"B\"\n", 305, true,
       "B"},
      {"the section ends at the next header", "[Translation]\n[Other]\n305=\"X\"\n", 305, false, ""},
      {"a long line is read as pieces of 255 bytes", "[Translation]\n" + longComment + "305 = \"Zweiter\"\n",
       305, true, "Zweiter"},
      {"a value cut off at 255 bytes loses its closing quote",
       "[Translation]\n301 = \"" + std::string(300, 'a') + "\"\n", 301, false, ""},
      {"a format text keeps its specifiers", "[Translation]\n101 = \"Ordner %s fehlt.\"\n", 101, true,
       "Ordner %s fehlt."},
      {"a format text with another specifier", "[Translation]\n101 = \"%d dir\"\n", 101, false, ""},
      {"a format text with one more specifier", "[Translation]\n300 = \"%s %s %s\"\n", 300, false, ""},
      {"starred precisions kept", "[Translation]\n400 = \"%s zwischen %.*f und %.*f.\"\n", 400, true,
       "%s zwischen %.*f und %.*f."},
      {"starred precisions dropped", "[Translation]\n400 = \"%s zwischen %f und %f.\"\n", 400, false, ""},
      {"a specifier that writes", "[Translation]\n500 = \"%n\"\n", 500, false, ""},
      {"a plain text may hold a percent sign", "[Translation]\n104 = \"100% neu?\"\n", 104, true,
       "100% neu?"},
  };
  for (const LookupCase& c : cases) {
    // Each case reuses the same file name, so a lookup that remembered a package by its path would
    // return an earlier case's text.
    const std::string path = Write("p.lng", c.package);
    // The starting value shows that a failed lookup empties the output instead of leaving it
    // alone.
    std::string text = "before";
    EXPECT_EQ(LoadTranslatedString(path, c.id, text), c.found) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
}

TEST_F(PackageFolder, ReadIniValueTrimsAndNeedsTheFile) {
  const std::string path = Write("p.lng", "[Info]\nLanguageName =  \"English\" ; the name\n");
  std::string value;
  ASSERT_TRUE(ReadIniValue(path, "Info", "LanguageName", value));
  // The comment and the outer blanks are gone but the quotes stay; removing them is a separate
  // step, done by StripQuotes.
  EXPECT_EQ(value, "\"English\"");
  // Keys are compared with case, so the lower-case spelling finds nothing.
  EXPECT_FALSE(ReadIniValue(path, "Info", "languagename", value));
  EXPECT_FALSE(ReadIniValue(Folder() + "missing.lng", "Info", "LanguageName", value));
  EXPECT_FALSE(ReadIniValue(Folder(), "Info", "LanguageName", value)) << "a folder is no package";
}

TEST_F(PackageFolder, CutsFallOnCharacterBoundaries) {
  const std::string path = Write("p.lng", "[Translation]\n305 = \"S\xC3\xA4ure\"\n");
  std::string text;
  // A buffer of 3 holds two bytes: "S" and half of the a-umlaut, so only "S" stays.
  ASSERT_TRUE(LoadTranslatedString(path, 305, text, 3));
  EXPECT_EQ(text, "S");
  // The size counts a terminator: 4 leaves room for three bytes, the S and both bytes of the
  // umlaut.
  ASSERT_TRUE(LoadTranslatedString(path, 305, text, 4));
  EXPECT_EQ(text, "S\xC3\xA4");
  // A line cut inside a character: the piece ends before it, the character starts the next one.
  const std::string cut = std::string(254, ';') + "\xC3\xA4" + "\n305=\"Y\"\n";
  // The 254 semicolons and the first byte of the umlaut make 255, so a plain cut would split the
  // character. The rest of that line has no key, and the entry after it must still be found.
  const std::string second = Write("q.lng", "[Translation]\n" + cut);
  ASSERT_TRUE(LoadTranslatedString(second, 305, text));
  EXPECT_EQ(text, "Y");
}

// The two quotes must be different characters: a lone quote fails, while an empty quoted pair
// succeeds with an empty text.
TEST(StripQuotes, TakesTheTextBetweenTheFirstAndTheLastQuote) {
  struct Case {
    const char* value;
    bool ok;
    const char* out;
  } cases[] = {
      {"\"abc\"", true, "abc"}, {"\"a\"b\"", true, "a\"b"}, {"\"\"", true, ""},
      {"\"abc", false, ""},     {"abc\"", false, ""},       {"", false, ""},
      {"\"", false, ""},
  };
  for (const Case& c : cases) {
    // Starts non-empty so that a refused value is seen to clear the output.
    std::string out = "x";
    EXPECT_EQ(StripQuotes(out, 260, c.value), c.ok) << c.value;
    EXPECT_EQ(out, c.out) << c.value;
  }
  std::string out;
  // Shortening is not a failure: a size of 3 keeps two characters beside the terminator and still
  // returns true.
  EXPECT_TRUE(StripQuotes(out, 3, "\"abcdef\""));
  EXPECT_EQ(out, "ab");
}

TEST(SameFormatSpecifiers, ComparesTheArgumentsAFormatReads) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"%s - x", "x %s", true},      {"%s", "%-20s", true},   {"%d", "%i", true},      {"%s", "%d", false},
      {"%s %s", "%s", false},        {"%.*f", "%.2f", false}, {"%.*f", "%*.1f", true}, {"%ld", "%d", false},
      {"100%% %s", "%s", true},      {"%", "%", false},       {"%s", "%n", false},     {"%q", "%q", false},
      {"plain", "also plain", true},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFormatSpecifiers(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST_F(PackageFolder, LookupsWithoutAPathUseThePackageInEffect) {
  const std::string german = Write("deutsch.lng", "[Translation]\n104 = \"Neues Projekt?\"\n");
  std::string text;
  // No package: every text is the built-in one.
  EXPECT_FALSE(LoadTranslatedString(IDS_NEW_PROJECT_QUESTION, text));
  EXPECT_EQ(TranslatedText(IDS_NEW_PROJECT_QUESTION),
            "This action will create a new default project, continue?");

  std::string current = german;
  // The lambda refers to the variable itself, so assigning to it switches the package without
  // registering a new source.
  SetLanguageFileSource([&] { return current; });
  EXPECT_EQ(TranslatedText(IDS_NEW_PROJECT_QUESTION), "Neues Projekt?");
  // The package is read at every lookup: another one takes effect at once.
  current = Folder() + "missing.lng";
  EXPECT_EQ(TranslatedText(IDS_NEW_PROJECT_QUESTION),
            "This action will create a new default project, continue?");
}

TEST_F(PackageFolder, LoadAppStringKeepsTheTextWithoutEitherSource) {
  // The longest value a line of 255 bytes can quote.
  const std::string longest(249, 'w');
  // The key, equals sign and opening quote take 5 bytes, the text 249 and the closing quote 1,
  // which is exactly 255. One more letter would push the closing quote into the next piece.
  const std::string package = Write("p.lng", "[Translation]\n305=\"" + longest + "\"\n");
  SetLanguageFileSource([&] { return package; });
  std::string text = "kept";
  // An id in neither source leaves the caller's text alone, unlike LoadTranslatedString, which
  // empties it.
  EXPECT_FALSE(LoadAppString(99999, text));
  EXPECT_EQ(text, "kept");
  // The package has no entry for this id, so the built-in text is used, although a package is in
  // effect.
  EXPECT_TRUE(LoadAppString(IDS_TYPE_ALKALI, text));
  EXPECT_EQ(text, "Alkali");
  EXPECT_TRUE(LoadAppString(IDS_TYPE_ACID, text));
  EXPECT_EQ(text, longest);
  // An explicit size still applies to a long translation: 100 keeps 99 letters.
  ASSERT_TRUE(LoadTranslatedString(IDS_TYPE_ACID, text, 100));
  EXPECT_EQ(text, std::string(99, 'w'));
  std::string resource = "kept";
  EXPECT_FALSE(LoadResourceString(99999, resource));
  EXPECT_EQ(resource, "kept");
}

TEST(StringTable, HoldsEveryTranslatableIdAndTheFrameTexts) {
  for (uint32_t id : kTranslatableStrings) EXPECT_NE(BuiltInString(id), nullptr) << id;
  for (uint32_t id : {57344u, 57345u, 61440u, 61441u, 61442u, 100u, 103u, 128u})
    EXPECT_NE(BuiltInString(id), nullptr) << id;
  EXPECT_STREQ(BuiltInString(IDS_IDLE_MESSAGE), "For Help, press F1");
  // Stepping to two characters before the end compares only the tail, so the trailing blank is
  // part of the text. The length is taken through id 106, so the offset fits only while the
  // constant names that same string.
  EXPECT_STREQ(BuiltInString(IDS_LOAD_RECOMMENDED_QUESTION) + std::strlen(BuiltInString(106)) - 2, "? ");
}

TEST_F(PackageFolder, ListsThePackagesOfAFolder) {
  Write("english.lng", "[Info]\nLanguageName=\"English\"\n");
  // The extension is matched without regard to case, so this package is listed too.
  Write("DEUTSCH.LNG", "[Info]\nLanguageName = \"Deutsch\"\n");
  // A package without a language name is still listed, with an empty name.
  Write("none.lng", "[Translation]\n");
  Write("notes.txt", "[Info]\nLanguageName=\"Text\"\n");
  // A folder with the right extension must not be taken for a package.
  fs::create_directories(Path("folder.lng"));
  std::vector<std::string> names;
  for (const LanguagePackageEntry& e : ListLanguagePackages(Folder())) {
    EXPECT_EQ(e.path.rfind(Folder(), 0), 0u) << e.path;
    names.push_back(e.name);
  }
  // The order in which a folder is listed is not fixed, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, ElementsAre("", "Deutsch", "English"));
}

TEST(LanguageList, KeepsNamesSortedAndSelectsByPrefix) {
  std::vector<std::string> names;
  // Each name goes in at the position computed for the list so far. Case is ignored, which puts
  // deutsch between Chinese and English, and an equal name goes behind the one already there, so
  // english follows English.
  for (const char* n : {"English", "deutsch", "", "Chinese", "english"})
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(SortedInsertPosition(names, n)), n);
  EXPECT_THAT(names, ElementsAre("", "Chinese", "deutsch", "English", "english"));

  // The current name may be just the start of an entry, in any case: Deu selects index 2, and
  // ENGLISH the first of the two equal entries. An unknown name falls back to index 0.
  struct Case {
    const char* current;
    int selected;
  } cases[] = {{"English", 3}, {"ENGLISH", 3}, {"Deu", 2}, {"", 0}, {"Klingon", 0}};
  for (const Case& c : cases) EXPECT_EQ(LanguageEntryToSelect(names, c.current), c.selected) << c.current;
  // An empty list has no entry 0 to fall back to, hence -1.
  EXPECT_EQ(LanguageEntryToSelect({}, "English"), -1);
}

}  // namespace
}  // namespace quorel
