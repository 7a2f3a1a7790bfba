// The project file: header, every version's sequence, the version question, and files that are
// truncated, corrupt, newer or missing, which leave the open project and the settings untouched.
#include "project_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fakes.h"
#include "project_layouts.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::Hex;
using test::RecordingPrompt;

// Makes a new, empty folder for one test. mkdtemp writes the final name over the six X characters,
// so the template must be a writable array and not a literal. The trailing slash lets callers
// simply append a file name.
std::string TempFolder() {
  char tmpl[] = "/tmp/quorel-project-XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/";
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // A new file each time: rewriting one in place makes some file systems flush it at once.
  unlink(path.c_str());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives the whole file as bytes, and an empty vector if it cannot be opened.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The project and the application's settings objects as a document and its application hold them.
struct Workspace {
  ProjectData project;
  CAnalysisParam analysis;
  CReportSettings report;
  CSystemUnit units;
  CChemicalLibrary library;

  // Hands out access to this workspace's own settings objects, so a load through the result
  // changes the members above. The workspace must outlive the call that uses it.
  ProjectFileSettings Settings() { return {analysis, report, units, library}; }

  // Everything a load could change, as bytes: the whole current layout and the version.
  std::vector<uint8_t> Snapshot() {
    // The version is raised on a copy because an older layout would leave out members and
    // settings, and a change in them would go unnoticed. The real version is appended at the end,
    // so a change to it alone still makes two snapshots differ.
    ProjectData copy = project;
    copy.m_nFileVersion = PROJECT_FILE_VERSION;
    CMemFile file;
    CArchive ar(file, CArchive::store);
    RecordingPrompt quiet;
    SerializeProject(ar, copy, Settings(), quiet);
    std::vector<uint8_t> bytes = file.Bytes();
    ByteBuilder version;
    version.u32(project.m_nFileVersion);
    bytes.insert(bytes.end(), version.bytes().begin(), version.bytes().end());
    return bytes;
  }
};

// Chemicals in library order with their positions as indexes, as the program writes them.
std::vector<CChemical> SortedChemicals(int seed) {
  std::vector<CChemical> c = {
      test::MakeChemical("HCl " + std::to_string(seed), kChemicalAcid, 0.5f + seed, 31, 1.16f, 1),
      test::MakeChemical("NaOCl " + std::to_string(seed), kChemicalOxidant, 1.25f, 10, 1.2f, 0),
      test::MakeChemical("NaOH " + std::to_string(seed), kChemicalAlkali, 2.5f, 30, 1.33f, 1)};
  for (size_t i = 0; i < c.size(); ++i) c[i].Index = static_cast<int32_t>(i);
  return c;
}

// A fixture with distinct values everywhere; units, analysis and report away from their defaults.
test::ProjectFixture Fixture(int seed) {
  // The seed feeds most of the values, so two fixtures with different seeds can be told apart.
  // Members that do not depend on it, such as the flags and UnitIndex, are recognised only against
  // a workspace that holds something else.
  test::ProjectFixture f;
  test::FillProject(f.project, seed);
  f.analysis.UseTestData = true;
  f.analysis.CalBySameFlux = false;
  f.analysis.LargeSystem = true;
  f.analysis.DaysofChemStoring = seed;
  f.analysis.X0 = 1.0 + seed;
  f.analysis.TestTempt = 20 + seed;
  f.analysis.StrainerPoreSize = 100 + seed;
  f.report.ReportLanguage = 2;
  f.report.ReportContent = 0x1000u + seed;
  f.units.UnitIndex = {1, 2, 0, 0, 3, 2, 4, 1, 1, 5, 0};
  for (int c = 0; c < kUnitCategoryCount; ++c) f.units.Precision[c] = seed + c;
  for (int s = 0; s < kFactorSlotCount; ++s) f.units.CurrentFactor[s] = 0.5f + s + seed;
  // After a load that carries units these factors must be 1.0, so a 2.0 taken over from the file
  // would be caught.
  f.units.PreviousFactor.fill(2.0f);
  f.chemicals = SortedChemicals(seed);
  return f;
}

// A workspace whose every value differs from the fixture's.
void Plant(Workspace& w, int seed) {
  // Pass a seed other than the fixture's, preferably odd against even, because some water quality
  // values depend only on whether the seed is odd.
  test::FillProject(w.project, seed);
  w.project.m_nFileVersion = 0x22100;
  w.analysis.DaysofChemStoring = 77;
  w.analysis.TestDPress = 9;
  w.report.ReportContent = 0x77;
  w.units.Precision.fill(7);
  w.units.UnitIndex[UNIT_FLOW] = 3;
  // The chemicals are added to whatever the library already holds; nothing is cleared first.
  for (const CChemical& c : SortedChemicals(seed)) {
    auto p = std::make_unique<CChemical>(c);
    EXPECT_TRUE(w.library.Add(p));
  }
}

class ProjectFileTest : public testing::Test {
 protected:
  // A folder for each test keeps the fixed names in.qrl and out.qrl from colliding, and lets a
  // test count the files left in it.
  void SetUp() override { folder = TempFolder(); }

  // Sends the bytes through a real file, so opening and reading are covered too. The prompt
  // collects messages over several loads, and a test that loads in a loop has to clear them before
  // it compares.
  bool Load(const std::vector<uint8_t>& bytes) {
    WriteFile(folder + "in.qrl", bytes);
    return LoadProjectFile(folder + "in.qrl", w.project, w.Settings(), prompt);
  }
  // A failed save is recorded but does not stop the test; the caller then gets whatever out.qrl
  // holds.
  std::vector<uint8_t> Save() {
    EXPECT_TRUE(SaveProjectFile(folder + "out.qrl", w.project, w.Settings(), prompt));
    return ReadFile(folder + "out.qrl");
  }

  std::string folder;
  Workspace w;
  RecordingPrompt prompt;
};

TEST_F(ProjectFileTest, ASavedFileStartsWithTheHeader) {
  w.project.Designer = "Designer";
  const std::vector<uint8_t> bytes = Save();
  // 73 is the 64-byte header, one length byte and the eight letters of the designer's name; the
  // slices below need that many bytes.
  ASSERT_GT(bytes.size(), 73u);
  EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12)),
            "55 55 55 00 00 01 03 00 40 00 00 00");
  // Bytes 12 to 15 are the count of bytes to skip, zero in a saved file, and the other 48 are
  // filler.
  EXPECT_TRUE(std::all_of(bytes.begin() + 12, bytes.begin() + 64, [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.begin() + 64, bytes.begin() + 73)), "08 44 65 73 69 67 6E 65 72");
}

// Every version loads from hand-built bytes: what the version carries replaces the project's and
// the settings' values, everything else keeps what they held.
TEST_F(ProjectFileTest, EveryVersionOpensFromHandBuiltBytes) {
  // The first entry is the one headerless file; 0x10000 can also come with a header.
  std::vector<std::pair<uint32_t, bool>> files = {{0x10000, false}};  // version, header
  for (uint32_t v : test::LayoutVersions()) files.emplace_back(v, true);
  for (const auto& [v, header] : files) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << v << (header ? "" : " without a header"));
    test::ProjectFixture f = Fixture(1);
    f.header = header;
    // Starting from an empty workspace in each round keeps values of the previous version, and its
    // chemicals, from passing for loaded or planted ones.
    Workspace fresh;
    w = std::move(fresh);
    Plant(w, 2);
    const Workspace planted = w;
    ASSERT_TRUE(Load(f.Bytes(v)));
    EXPECT_TRUE(prompt.messages.empty());
    test::ExpectProjectLoaded(w.project, f.project, planted.project, v);

    // Units are stored in two separate spans of versions: up to 0x12000 they follow the procedure
    // record, and from 0x20000 they belong to the settings. A file of 0x13000 has none, so the
    // planted precision of 7 must remain.
    const bool settings = v >= 0x20000, units = settings || v <= 0x12000;
    EXPECT_EQ(w.units.Precision, units ? f.units.Precision : planted.units.Precision);
    EXPECT_EQ(w.units.UnitIndex, units ? f.units.UnitIndex : planted.units.UnitIndex);
    EXPECT_EQ(w.units.CurrentFactor, units ? f.units.CurrentFactor : planted.units.CurrentFactor);
    if (units) {
      for (float p : w.units.PreviousFactor) EXPECT_EQ(p, 1.0f);
    }
    // This member joined the settings later than the rest. At 0x20000 the planted 77 stays
    // although the other analysis values are loaded; from 0x22000 the fixture's 1 arrives.
    EXPECT_EQ(w.analysis.DaysofChemStoring, settings && v >= 0x22000 ? 1 : 77);
    // Plant does not touch this flag, so it is true only when the fixture's value was loaded.
    EXPECT_EQ(w.analysis.UseTestData, settings);
    EXPECT_EQ(w.analysis.TestDPress, settings ? f.analysis.TestDPress : 9.0);
    EXPECT_EQ(w.report.ReportContent, settings ? f.report.ReportContent : 0x77u);
    // Still three and not six: a file with a library replaces the chemicals that were there, and a
    // file without one leaves them alone.
    ASSERT_EQ(w.library.GetSize(), 3u);
    EXPECT_EQ(w.library.GetAt(0)->Name, settings ? "HCl 1" : "HCl 2");
    // Library chemicals carry a density only from 0x20100. Older settings files give 1.0 and not
    // the planted 1.16, because the chemicals are new objects and not updated ones.
    EXPECT_EQ(w.library.GetAt(0)->Density, settings && v < 0x20100 ? 1.0f : 1.16f);
  }
}

// For one version, saving writes exactly what loading that version reads.
TEST_F(ProjectFileTest, SavingUnderAVersionWritesItsLayout) {
  for (uint32_t v : test::LayoutVersions()) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << v);
    const test::ProjectFixture f = Fixture(3);
    w.project = f.project;
    w.project.m_nFileVersion = v;
    w.analysis = f.analysis;
    w.report = f.report;
    w.units = f.units;
    // The workspace lives through the whole loop, so without this the chemicals of the last
    // version would be written again with the new ones.
    w.library.RemoveAll();
    for (const CChemical& c : f.chemicals) {
      auto p = std::make_unique<CChemical>(c);
      ASSERT_TRUE(w.library.Add(p));
    }
    // The expected bytes come from the layout tables and not from the production writer, so an
    // error made alike in saving and loading cannot hide. The fixture keeps its header, because a
    // save writes one even for 0x10000.
    EXPECT_EQ(Hex(Save()), Hex(f.Bytes(v)));
  }
}

TEST_F(ProjectFileTest, ACurrentProjectSurvivesASaveAndALoadExactly) {
  const test::ProjectFixture f = Fixture(4);
  w.project = f.project;
  w.analysis = f.analysis;
  w.report = f.report;
  w.units = f.units;
  for (const CChemical& c : f.chemicals) {
    auto p = std::make_unique<CChemical>(c);
    ASSERT_TRUE(w.library.Add(p));
  }
  w.project.WaterQuality.DesignNote = std::string(300, 'n');  // a three-byte prefix
  const std::vector<uint8_t> saved = Save();
  // Taken after the save, so the comparison below would also show a save that altered the project
  // in a way the file does not reflect.
  const std::vector<uint8_t> before = w.Snapshot();

  Workspace other;
  Plant(other, 5);
  CSystemParam& system = other.project.System;  // the document's records never move
  RecordingPrompt quiet;
  ASSERT_TRUE(LoadProjectFile(folder + "out.qrl", other.project, other.Settings(), quiet));
  EXPECT_EQ(Hex(other.Snapshot()), Hex(before));
  // The reference was bound before the load, so it sees the new name only if the load filled the
  // existing record.
  EXPECT_EQ(system.ModelName, f.project.System.ModelName);
  EXPECT_EQ(other.project.m_nFileVersion, PROJECT_FILE_VERSION);
}

TEST_F(ProjectFileTest, AProjectSurvivesANewProcess) {
  const std::string path = folder + "child.qrl";
  // The child builds and saves the project in its own memory; the file and the exit status are all
  // that reach the parent.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Workspace c;
    Plant(c, 6);
    c.project.m_nFileVersion = PROJECT_FILE_VERSION;
    RecordingPrompt childPrompt;
    // _exit ends the child at once, without running the test framework's remaining work or
    // flushing output buffers inherited from the parent a second time.
    _exit(SaveProjectFile(path, c.project, c.Settings(), childPrompt) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(LoadProjectFile(path, w.project, w.Settings(), prompt));
  // Built again from the same seed, since the child's workspace is gone. The version is set as in
  // the child, because a snapshot includes it.
  Workspace expected;
  Plant(expected, 6);
  expected.project.m_nFileVersion = PROJECT_FILE_VERSION;
  EXPECT_EQ(Hex(w.Snapshot()), Hex(expected.Snapshot()));
}

TEST_F(ProjectFileTest, ANewerFileIsRefusedAndChangesNothing) {
  Plant(w, 7);
  const std::vector<uint8_t> before = w.Snapshot();
  test::ProjectFixture f = Fixture(8);
  std::vector<uint8_t> bytes = f.Bytes(0x30100);
  // The version is stored lowest byte first from byte 4, so 00 01 03 00 becomes 01 01 03 00, one
  // step above the current version.
  bytes[4] = 0x01;  // 0x30101
  EXPECT_FALSE(Load(bytes));
  // Two messages are expected in this order: the specific reason, then the general refusal that
  // other bad files get alone.
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"This file is newer than current program!",
                                                      "Unexpected file format."}));
  EXPECT_EQ(Hex(w.Snapshot()), Hex(before));
}

TEST_F(ProjectFileTest, TheHeaderSaysHowManyBytesToSkip) {
  test::ProjectFixture f = Fixture(9);
  // The fixture puts eight junk bytes after the header. A reader that ignored the count would take
  // the first of them for the length of the designer's name.
  f.skip = 8;
  ASSERT_TRUE(Load(f.Bytes(0x30100)));
  EXPECT_EQ(w.project.Designer, f.project.Designer);
  EXPECT_TRUE(prompt.messages.empty());

  Plant(w, 10);
  const std::vector<uint8_t> before = w.Snapshot();
  std::vector<uint8_t> bytes = Fixture(9).Bytes(0x30100);
  // These four bytes are the skip count. All ones means 4294967295 bytes, far beyond the end of
  // the file, and must be refused without wrapping round to a small offset.
  for (int i = 12; i < 16; ++i) bytes[static_cast<size_t>(i)] = 0xFF;
  EXPECT_FALSE(Load(bytes));
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Unexpected file format."}));
  EXPECT_EQ(Hex(w.Snapshot()), Hex(before));
}

TEST_F(ProjectFileTest, DiscardedStringsOfOldFilesAreSkipped) {
  test::ProjectFixture f = Fixture(11);
  // The long text needs a wider length prefix than the short one, so skipping has to follow the
  // stored lengths and not a fixed size.
  f.discarded = {"one", std::string(300, 'x'), ""};
  f.header = false;
  ASSERT_TRUE(Load(f.Bytes(0x10000)));
  EXPECT_EQ(w.project.m_nFileVersion, 0x10000u);
  f.header = true;
  // 0x14000 is the last version with these strings. Notes is read just before them and the system
  // record just after, so both checks together show that exactly the right bytes were passed over.
  for (uint32_t v : {0x10000u, 0x14000u}) {
    ASSERT_TRUE(Load(f.Bytes(v))) << std::hex << v;
    EXPECT_EQ(w.project.Notes, f.project.Notes);
    EXPECT_EQ(w.project.System.ModelName, f.project.System.ModelName);
  }
}

TEST_F(ProjectFileTest, AnEmptyFileOpensAndChangesNothing) {
  Plant(w, 12);
  // Set apart from the current version, so that a load which quietly assigned a version would
  // change the snapshot.
  w.project.m_nFileVersion = 0x13000;
  const std::vector<uint8_t> before = w.Snapshot();
  EXPECT_TRUE(Load({}));
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(Hex(w.Snapshot()), Hex(before));
}

TEST_F(ProjectFileTest, AFileCutAnywhereIsRefusedAndChangesNothing) {
  // The four versions cover a headerless file, units after the procedure, the first settings and
  // the current layout.
  for (uint32_t v : {0x10000u, 0x12000u, 0x20000u, 0x30100u}) {
    test::ProjectFixture f = Fixture(13);
    f.header = v != 0x10000;
    const std::vector<uint8_t> whole = f.Bytes(v);
    Workspace fresh;
    w = std::move(fresh);
    Plant(w, 14);
    const std::vector<uint8_t> before = w.Snapshot();
    // Starts at one byte because a file of no bytes opens successfully, and stops one short of the
    // whole file.
    for (size_t n = 1; n < whole.size(); ++n) {
      prompt.messages.clear();
      ASSERT_FALSE(Load(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n))))
          << std::hex << v << std::dec << " cut at " << n;
      ASSERT_EQ(prompt.Texts(), (std::vector<std::string>{"Unexpected file format."})) << n;
      // Even a cut in the last chemical, after nearly everything has been read, must leave no
      // trace. A load therefore cannot write into the open project as it goes along unless it can
      // undo that.
      ASSERT_EQ(w.Snapshot(), before) << std::hex << v << std::dec << " cut at " << n;
    }
    // The uncut bytes load, so the refusals above come from the cut and not from a faulty fixture.
    EXPECT_TRUE(Load(whole));
  }
}

TEST_F(ProjectFileTest, CorruptFilesAreRefusedAndChangeNothing) {
  const test::ProjectFixture f = Fixture(15);
  const std::vector<uint8_t> good = f.Bytes(0x30100);
  const std::vector<uint8_t> library = test::LibraryBytes(f.chemicals, 0x30100).bytes();
  // The library is the last part of the file, so its start is found by counting back from the end.
  const size_t libraryAt = good.size() - library.size();
  // Overwrites bytes in a copy and keeps the length, so each case has only the damage it names.
  auto patched = [&](size_t offset, std::vector<uint8_t> with) {
    std::vector<uint8_t> b = good;
    std::copy(with.begin(), with.end(), b.begin() + static_cast<long>(offset));
    return b;
  };
  // In the library the count of chemicals is at offset 0, the schema at 4, the length of the class
  // name at 6 and the name at 8. The null case sets the count to 1 and follows it with a zero tag;
  // the next sets it to 4 with three chemicals present. The 4 added to the header size is for the
  // one-byte length prefixes of the four strings before the first record. The last case is shorter
  // than a header, and must not pass for a headerless old file.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"an unknown class name", patched(libraryAt + 8, {'X'})},
      {"schema 2", patched(libraryAt + 4, {2, 0})},
      {"a class name of 64 bytes", patched(libraryAt + 6, {64, 0})},
      {"a null chemical", patched(libraryAt, {1, 0, 0, 0})},
      {"more chemicals than follow", patched(libraryAt, {4, 0})},
      {"a designer longer than the file", patched(64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
      {"a record name of 16 bytes",
       patched(64 + 4 + f.project.Designer.size() + f.project.ProjectName.size() +
                   f.project.DesignDate.size() + f.project.Notes.size(),
               {16, 0, 0, 0})},
      {"only the header", std::vector<uint8_t>(good.begin(), good.begin() + 64)},
      {"a short file that starts with the magic", {0x55, 0x55, 0x55, 0x00, 0x00, 0x01, 0x03, 0x00}},
  };
  for (const auto& c : cases) {
    Workspace fresh;
    w = std::move(fresh);
    Plant(w, 16);
    const std::vector<uint8_t> before = w.Snapshot();
    prompt.messages.clear();
    EXPECT_FALSE(Load(c.bytes)) << c.what;
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Unexpected file format."})) << c.what;
    EXPECT_EQ(Hex(w.Snapshot()), Hex(before)) << c.what;
  }
  // Shows that the bytes were loadable before they were patched.
  EXPECT_TRUE(Load(good));
}

TEST_F(ProjectFileTest, AFileThatCannotBeReadIsToldWithItsReason) {
  Plant(w, 17);
  const std::vector<uint8_t> before = w.Snapshot();
  EXPECT_FALSE(LoadProjectFile(folder + "missing.qrl", w.project, w.Settings(), prompt));
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_NE(prompt.messages[0].text.find(folder + "missing.qrl"), std::string::npos);
  EXPECT_NE(prompt.messages[0].text.find("No such file or directory"), std::string::npos);
  // A folder is a path that exists but has no bytes to read, so it fails for another reason than
  // the missing file and adds a second message.
  EXPECT_FALSE(LoadProjectFile(folder, w.project, w.Settings(), prompt));
  EXPECT_EQ(prompt.messages.size(), 2u);
  EXPECT_EQ(Hex(w.Snapshot()), Hex(before));
}

TEST_F(ProjectFileTest, AFailedSaveIsToldAndLeavesWhatWasThere) {
  const std::string missingFolder = folder + "no/such/folder/a.qrl";
  EXPECT_FALSE(SaveProjectFile(missingFolder, w.project, w.Settings(), prompt));
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_NE(prompt.messages[0].text.find("No such file or directory"), std::string::npos);

  const std::string directory = folder + "dir.qrl";
  // A directory stands where the file should go. It cannot be replaced by a file, so the save has
  // to fail and the directory has to survive.
  ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
  EXPECT_FALSE(SaveProjectFile(directory, w.project, w.Settings(), prompt));
  struct stat st;
  ASSERT_EQ(stat(directory.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  // A save that succeeds replaces the old file whole and leaves no temporary file behind.
  WriteFile(folder + "out.qrl", std::vector<uint8_t>(5000, 0xEE));
  const std::vector<uint8_t> bytes = Save();
  EXPECT_EQ(bytes[0], 0x55);
  // Overwriting the start of the old file in place would have left it 5000 bytes long.
  EXPECT_LT(bytes.size(), 5000u);
  size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    entries += e.path().filename() != "dir.qrl";
  // Only out.qrl may be left beside the directory, so a temporary file abandoned here by the
  // failed save above would be counted as well.
  EXPECT_EQ(entries, 1u);
}

TEST(ProjectFileVersion, ShowsAsDigitsOfTheHexadecimalNumber) {
  // The part above the low 16 bits comes first, then the two low bytes. In each byte the high
  // hexadecimal digit counts ten and the low one counts one: 0x21 shows as 21, while 0xA0 is 10
  // times 10, or 100, and 0xF0 is 150.
  const std::pair<uint32_t, const char*> cases[] = {{0x30100, "3.01.00"},
                                                    {0x22100, "2.21.00"},
                                                    {0x10000, "1.00.00"},
                                                    {0x13001, "1.30.01"},
                                                    {0x1A0F0, "1.100.150"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(FormatFileVersion(v), text);
}

TEST(ProjectFileVersion, OlderProjectsAskBeforeTheyAreUpdated) {
  RecordingPrompt prompt;
  ProjectData p;
  p.m_nFileVersion = 0x22100;
  prompt.answer = false;
  AskToUpdateFileVersion(p, prompt);
  // No leaves the version alone, so the next call asks the same question again.
  EXPECT_EQ(p.m_nFileVersion, 0x22100u);
  prompt.answer = true;
  AskToUpdateFileVersion(p, prompt);
  EXPECT_EQ(p.m_nFileVersion, 0x30100u);
  AskToUpdateFileVersion(p, prompt);  // current: no question
  // Three calls but two questions, since the third finds the project already at the current
  // version.
  EXPECT_EQ(prompt.questions,
            (std::vector<std::string>(2, "Current file version is 2.21.00, update to 3.01.00?")));
}

TEST(ProjectFileVersion, ATranslatedQuestionIsDataNotAFormat) {
  // A translation is used only if it has exactly two plain %s, with %% standing for a percent
  // sign. A third %s, another conversion, a width or a lone percent sign at the end brings back
  // the built-in English question, so a bad translation can neither read absent arguments nor hide
  // the versions.
  const std::pair<const char*, const char*> cases[] = {
      {"文件版本为 %s，是否更新为 %s？", "文件版本为 1.30.00，是否更新为 3.01.00？"},
      {"100%% sure: %s -> %s", "100% sure: 1.30.00 -> 3.01.00"},
      {"%s%s%s", "Current file version is 1.30.00, update to 3.01.00?"},
      {"%n%s %s", "Current file version is 1.30.00, update to 3.01.00?"},
      {"%d %s", "Current file version is 1.30.00, update to 3.01.00?"},
      {"only %s", "Current file version is 1.30.00, update to 3.01.00?"},
      {"%s %10s", "Current file version is 1.30.00, update to 3.01.00?"},
      {"%s %s %", "Current file version is 1.30.00, update to 3.01.00?"},
      {"", "Current file version is 1.30.00, update to 3.01.00?"},
  };
  for (const auto& [format, text] : cases) {
    RecordingPrompt prompt;
    ProjectData p;
    p.m_nFileVersion = 0x13000;
    AskToUpdateFileVersion(p, prompt, format);
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_EQ(prompt.questions[0], text) << format;
  }
  // A version text is never read as a format either.
  EXPECT_EQ(FormatVersionQuestion("%s|%s", "%s%n", "%%"), "%s%n|%%");
}

TEST_F(ProjectFileTest, NoToTheQuestionWritesTheOldLayoutBack) {
  const test::ProjectFixture f = Fixture(18);
  const std::vector<uint8_t> original = f.Bytes(0x13000);
  ASSERT_TRUE(Load(original));
  prompt.answer = false;
  AskToUpdateFileVersion(w.project, prompt);
  // The soak time is divided by 60 on loading and multiplied by 60 on saving, so the bytes match
  // only because the fixture's time is a whole number of minutes.
  EXPECT_EQ(Hex(Save()), Hex(original));  // CEB soak time in seconds, no note, no repetitions
}

TEST_F(ProjectFileTest, YesToTheQuestionWritesTheCurrentLayout) {
  const test::ProjectFixture f = Fixture(19);
  ASSERT_TRUE(Load(f.Bytes(0x13000)));
  // The prompt's answer is left as it was created, and the test depends on that being yes.
  AskToUpdateFileVersion(w.project, prompt);
  ASSERT_EQ(prompt.questions.size(), 1u);
  const std::vector<uint8_t> bytes = Save();
  EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8)), "00 01 03 00");
  // The file now carries the settings objects: it loads them back into another workspace.
  Workspace other;
  // A different seed, so that equal snapshots can only be the work of the file.
  Plant(other, 20);
  RecordingPrompt quiet;
  ASSERT_TRUE(LoadProjectFile(folder + "out.qrl", other.project, other.Settings(), quiet));
  EXPECT_EQ(Hex(other.Snapshot()), Hex(w.Snapshot()));
  EXPECT_EQ(other.report.ReportContent, w.report.ReportContent);
}

}  // namespace
}  // namespace quorel
