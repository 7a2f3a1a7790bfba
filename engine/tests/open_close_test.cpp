// EXOpen's statuses and steps, EXClose, and what survives from one EXOpen to the next.
#include <fcntl.h>
#include <fenv.h>
#include <unistd.h>

#include <cfenv>
#include <cstdio>
#include <filesystem>

#include "engine_state.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

// An input that opens without error and sets nothing but the language. Tests that need default
// values can use it, and one compares the file with it to show that the input was not overwritten.
constexpr char kEnglishInput[] = "[Option]\nReportLangue ENGLISH\n[END]\n";

// Gives each test its own folder with a valid input and a report that already has content, so that
// a test can tell an emptied report from an untouched one.
class VeskalOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_.Path("in.inp"), kEnglishInput);
    WriteFile(dir_.Path("old.xml"), "old report");
  }
  // Closes whatever the test left open, while dir_ still exists. This is harmless after a test
  // that closed the engine itself, as a second EXClose also returns VESKAL_OK.
  void TearDown() override { EXClose(); }
  std::string P(const std::string& name) const { return dir_.Path(name); }
  ScratchDir dir_;
};

struct OpenCase {
  const char* name;
  const char* input;  // file names in the scratch folder; "" stays empty
  const char* report;
  const char* error;
  int32_t status;
};

// Names are compared without regard to letter case, so "in.inp" and "IN.INP" clash even where the
// file system keeps them apart. An empty report name alone means stdout, but two empty names count
// as equal.
const OpenCase kOpenCases[] = {
    {"AllNamesEmpty", "", "", "", VESKAL_SAME_FILE_NAMES},
    {"EmptyReportAndErrorNames", "in.inp", "", "", VESKAL_SAME_FILE_NAMES},
    {"InputAndReportDifferInLetterCase", "in.inp", "IN.INP", "err.txt", VESKAL_SAME_FILE_NAMES},
    {"InputAndErrorEqual", "in.inp", "r.xml", "in.inp", VESKAL_SAME_FILE_NAMES},
    {"ReportAndErrorEqual", "in.inp", "r.xml", "R.xml", VESKAL_SAME_FILE_NAMES},
    {"MissingInput", "missing.inp", "old.xml", "err.txt", VESKAL_INPUT_NOT_OPENED},
    {"InputIsAFolder", "folder", "r.xml", "err.txt", VESKAL_INPUT_NOT_OPENED},
    {"ReportInAMissingFolder", "in.inp", "nowhere/r.xml", "err.txt", VESKAL_REPORT_NOT_OPENED},
    {"Valid", "in.inp", "r.xml", "err.txt", VESKAL_OK},
    {"StdoutReport", "in.inp", "", "err.txt", VESKAL_OK},
};

TEST_F(VeskalOpen, StatusOfEachCombinationOfNames) {
  // On Linux a folder can be opened for reading like a file, so the engine has to detect this case
  // by more than a failed open.
  std::filesystem::create_directory(P("folder"));
  for (const OpenCase& c : kOpenCases) {
    SCOPED_TRACE(c.name);
    // Keeps an empty name empty; joined to the folder it would become a path and the stdout and
    // empty-name rows would test something else.
    auto path = [this](const char* n) { return *n ? P(n) : std::string(); };
    EXPECT_EQ(EXOpen(path(c.input).c_str(), path(c.report).c_str(), path(c.error).c_str()), c.status);
    // Closes after failed opens too, so that each row starts from a closed engine.
    EXClose();
  }
}

// The input has to be opened before the report is emptied, otherwise a mistyped input name would
// cost the user the previous report.
TEST_F(VeskalOpen, AMissingInputLeavesTheReportAloneAndTheEngineClosed) {
  EXPECT_EQ(EXOpen(P("missing.inp").c_str(), P("old.xml").c_str(), P("err.txt").c_str()),
            VESKAL_INPUT_NOT_OPENED);
  EXPECT_EQ(ReadFile(P("old.xml")), "old report");
  EXPECT_EQ(EXSolve(), VESKAL_NOT_OPEN);
  EXPECT_EQ(EXClose(), VESKAL_OK);
  EXPECT_EQ(EXClose(), VESKAL_OK);
}

TEST_F(VeskalOpen, TheReportIsEmptiedByASuccessfulOpen) {
  ASSERT_EQ(EXOpen(P("in.inp").c_str(), P("old.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  EXClose();
  EXPECT_EQ(ReadFile(P("old.xml")), "");
}

// Comparing names is not enough here, since the link has a different one. The check must also come
// before the report is emptied, because emptying the link would wipe the input.
TEST_F(VeskalOpen, ALinkToTheInputAsReportIsTheSameFileAndEmptiesNothing) {
  std::filesystem::create_symlink(P("in.inp"), P("link.xml"));
  EXPECT_EQ(EXOpen(P("in.inp").c_str(), P("link.xml").c_str(), P("err.txt").c_str()), VESKAL_SAME_FILE_NAMES);
  EXPECT_EQ(ReadFile(P("in.inp")), kEnglishInput);
  EXClose();
  // The same file under another spelling, this time as the error file name.
  std::string relative = std::filesystem::path(P("in.inp")).parent_path().string() + "/./in.inp";
  EXPECT_EQ(EXOpen(P("in.inp").c_str(), P("r.xml").c_str(), relative.c_str()), VESKAL_SAME_FILE_NAMES);
}

TEST_F(VeskalOpen, NamesLongerThan259BytesAreRefusedNotCut) {
  // A folder name that brings the full path to exactly 260 bytes.
  std::string base = P("");
  // The fill depends on the folder: a base of 20 bytes gets 240 letters. The subtraction is
  // unsigned, so the base must be shorter than 259 bytes for all three names.
  std::string longInput = base + std::string(260 - base.size(), 'a');
  std::string cutInput = longInput.substr(0, 259);
  // A valid input waits under the name cut to 259 bytes, so an engine that shortened the name
  // would open it and return VESKAL_OK.
  WriteFile(cutInput, kEnglishInput);
  EXPECT_EQ(EXOpen(longInput.c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_INPUT_NOT_OPENED);
  EXClose();

  std::string longReport = base + std::string(260 - base.size(), 'r');
  EXPECT_EQ(EXOpen(P("in.inp").c_str(), longReport.c_str(), P("err.txt").c_str()), VESKAL_REPORT_NOT_OPENED);
  // Shows that no report was created under the shortened name either.
  EXPECT_FALSE(FileExists(longReport.substr(0, 259)));
  EXClose();

  // Exactly 259 bytes is the longest name accepted.
  std::string name259 = base + std::string(259 - base.size(), 'b');
  EXPECT_EQ(EXOpen(P("in.inp").c_str(), name259.c_str(), P("err.txt").c_str()), VESKAL_OK);
}

TEST_F(VeskalOpen, NullNamesAreRefused) {
  EXPECT_EQ(EXOpen(nullptr, P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_INPUT_NOT_OPENED);
  EXClose();
  EXPECT_EQ(EXOpen(P("in.inp").c_str(), nullptr, P("err.txt").c_str()), VESKAL_REPORT_NOT_OPENED);
}

TEST_F(VeskalOpen, TheEmptyReportNameMeansStdoutWhichCloseLeavesOpen) {
  WriteFile(P("bad.inp"), "[Option]\nReportLangue ENGLISH\n[Nowhere]\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(EXOpen(P("bad.inp").c_str(), "", P("err.txt").c_str()), VESKAL_SECTION_SYNTAX);
  EXClose();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Error 201 at line 3:"), std::string::npos) << out;
  // If EXClose had closed stdout, the descriptor would be invalid and everything the process
  // prints later would be lost.
  EXPECT_NE(fcntl(fileno(stdout), F_GETFD), -1);
  EXPECT_GE(std::fputs("", stdout), 0);
  EXPECT_EQ(std::fflush(stdout), 0);
}

TEST_F(VeskalOpen, ARepeatedOpenClosesTheFirstAndWorks) {
  ASSERT_EQ(EXOpen(P("in.inp").c_str(), P("a.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  ASSERT_EQ(EXOpen(P("in.inp").c_str(), P("b.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  // The folder "missing" does not exist, so the call fails and leaves its message in the report
  // that is open at that time. That must be b.xml, while a.xml stays empty.
  EXPECT_EQ(EXReport((P("missing") + "/x.xml").c_str()), VESKAL_REPORT_PATH_NOT_OPENED);
  EXClose();
  EXPECT_EQ(ReadFile(P("a.xml")), "");
  EXPECT_EQ(ReadFile(P("b.xml")), "File Error 305:  Cannot open report file for writing.\n");
}

// A host program may have changed rounding or enabled traps. With the division trap left on, a
// floating-point division by zero would end the process with a signal instead of giving infinity.
TEST_F(VeskalOpen, TheFloatingPointEnvironmentIsResetToItsDefault) {
  std::fesetround(FE_UPWARD);
  feenableexcept(FE_DIVBYZERO);
  ASSERT_EQ(EXOpen(P("in.inp").c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  // fegetexcept returns the mask of enabled traps; 0 means none.
  EXPECT_EQ(fegetexcept(), 0);
}

// The first file sets fields of both groups and the second only DesignFlow, so whatever else is
// read afterwards was either kept or reset. Flux goes from 80 back to 60 and Bleed from 5 to 20.
TEST_F(VeskalOpen, KeptFieldsSurviveTheNextOpenAndTheOthersAreReset) {
  WriteFile(P("a.inp"),
            "[Option]\nReportLangue ENGLISH\n[DesignInform]\nRacks 5\nBackupRacks 2\nBWRacks 1\n"
            "PerRackModel 40\nFiltrFlux 80\nDesigner \"Ann\"\nUseWay 1\nDgnFlowType 1\n"
            "LetProgramSelModel TRUE\n[Runtime]\nCIPDur 90 minute(s)\nBleed 5\n[END]\n");
  WriteFile(P("b.inp"), "[DesignInform]\nDesignFlow 600\n[END]\n");
  ASSERT_EQ(EXOpen(P("a.inp").c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  EXClose();
  ASSERT_EQ(EXOpen(P("b.inp").c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);

  float v = -1;
  const std::pair<int32_t, float> kept[] = {{DESIGN_SKIDS, 5},
                                            {DESIGN_STANDBY_SKIDS, 2},
                                            {DESIGN_BACKWASH_SKIDS, 1},
                                            {DESIGN_MODULES_PER_SKID, 40},
                                            {DESIGN_FILTRATE_FLUX, 60}};  // the flux is reset
  for (auto [code, expected] : kept) {
    EXPECT_EQ(EXGetSystemDesgnParam(code, &v), VESKAL_OK) << code;
    EXPECT_EQ(v, expected) << code;
  }
  const veskal::EngineState& s = veskal::GlobalState();
  EXPECT_EQ(s.kept.Designer, "Ann");
  EXPECT_EQ(s.kept.UseWay, 1);
  EXPECT_EQ(s.kept.DgnFlowType, 1);
  EXPECT_TRUE(s.kept.LetProgramSelModel);
  // Durations are held in seconds: 90 minutes × 60 = 5400.
  EXPECT_EQ(s.kept.CIPDur, 5400);
  EXPECT_EQ(s.kept.ReportLangue, veskal::kLanguageEnglish);
  EXPECT_EQ(s.in.Bleed, 20);
  EXPECT_EQ(s.in.DesignFlow, 600);
}

// The setters succeed on an engine that was never opened, but EXOpen then resets these fields. The
// input names neither of them, so the defaults return. Callers must set values after opening.
TEST_F(VeskalOpen, ValuesSetBeforeOpenAreLost) {
  ASSERT_EQ(EXSetSystemDesgnParam(DESIGN_FILTRATE_FLUX, 99), VESKAL_OK);
  ASSERT_EQ(EXSetOption(OPTION_FLOW_UNIT, "gpm"), VESKAL_OK);
  ASSERT_EQ(EXOpen(P("in.inp").c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  float flux = 0;
  EXGetSystemDesgnParam(DESIGN_FILTRATE_FLUX, &flux);
  EXPECT_EQ(flux, 60);
  int32_t unit = -1;
  EXGetFlowUnits(&unit);
  EXPECT_EQ(unit, FLOW_UNIT_CMH);
}

// The tables are allocated even though the open fails, so the tank setter still works while
// EXSolve refuses. EXClose is therefore needed after a failed open as well; once it has run, the
// setter reports VESKAL_NO_MEMORY.
TEST_F(VeskalOpen, AFailedOpenLeavesTablesThatCloseFrees) {
  WriteFile(P("bad.inp"), "[Option]\nReportLangue ENGLISH\n[DesignInform]\nDesignFlow x\n[END]\n");
  ASSERT_EQ(EXOpen(P("bad.inp").c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_ILLEGAL_NUMBER);
  EXPECT_EQ(EXSolve(), VESKAL_NOT_OPEN);
  EXPECT_EQ(EXSetTankStruct(TANK_FIELD_VOLUME, 0, 1.0f), VESKAL_OK);
  EXClose();
  EXPECT_EQ(EXSetTankStruct(TANK_FIELD_VOLUME, 0, 1.0f), VESKAL_NO_MEMORY);
}

// Unlike the tables, plain fields can be read and set after EXClose.
TEST_F(VeskalOpen, ClosedEngineStillAnswersFromItsFields) {
  WriteFile(P("a.inp"), "[DesignInform]\nPerRackModel 44\n[END]\n");
  ASSERT_EQ(EXOpen(P("a.inp").c_str(), P("r.xml").c_str(), P("err.txt").c_str()), VESKAL_OK);
  EXClose();
  float v = 0;
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_MODULES_PER_SKID, &v), VESKAL_OK);
  EXPECT_EQ(v, 44);
  EXPECT_EQ(EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, 7.9f), VESKAL_OK);
  EXGetSystemDesgnParam(DESIGN_MODULES_PER_SKID, &v);
  // The module count is a whole number: 7.9 loses its fraction and is not rounded to 8.
  EXPECT_EQ(v, 7);
}

}  // namespace
}  // namespace veskal_test
