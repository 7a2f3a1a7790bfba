// The gates of the exports, their null-pointer checks, the no-op exports and the plumbing of the
// calculation and report services around their workers.
#include <cstdio>

#include "engine_state.h"
#include "report_output.h"
#include "result_writer.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using UnitGetterFn = int32_t (*)(int32_t*);

// The order of this table matters: UnitGettersReportTheDefaultChoices pairs it by index with its
// own expected array and loops over the size of this one. A getter added here needs a value at the
// same place there, or that loop reads past the end of expected.
const UnitGetterFn kUnitGetters[] = {
    EXGetFlowUnits,   EXGetPressUnits,    EXGetFluxUnits,  EXGetVelocityUnits,
    EXGetLengthUnits, EXGetCapacityUnits, EXGetMassUnits,  EXGetMassflowUnits,
    EXGetMoneyUnits,  EXGetTemptUnits,    EXGetPowerUnits, EXGetTimeUnits,
};

constexpr char kMinimalInput[] = "[Option]\nReportLangue ENGLISH\n[END]\n";

// Nothing here opens an engine, so the test relies on every earlier test in the process having
// closed its own.
TEST(VeskalClosedEngine, ServicesThatNeedAnOpenEngineReturn101AndChangeNothing) {
  EXPECT_EQ(EXSolve(), VESKAL_NOT_OPEN);
  EXPECT_EQ(EXReport(""), VESKAL_NOT_OPEN);
  EXPECT_EQ(EXReport("/tmp/never-written.xml"), VESKAL_NOT_OPEN);
  EXPECT_FALSE(FileExists("/tmp/never-written.xml"));
  EXPECT_EQ(EXSaveinpfile("/tmp/never-written.xml"), VESKAL_NOT_OPEN);
  EXPECT_EQ(EXRunFirst(), VESKAL_NOT_OPEN);
  // The 77 is a marker: finding it again after the call shows that the closed gate returns before
  // the output is stored.
  int32_t standby = 77;
  EXPECT_EQ(EXConfigSkids(4, &standby), VESKAL_NOT_OPEN);
  EXPECT_EQ(standby, 77);
}

// Unlike EXConfigSkids, which leaves its output alone on a closed engine, these getters overwrite
// it with -1. The start value 5 makes that store visible.
TEST(VeskalClosedEngine, UnitGettersStoreMinusOneAndReturn101) {
  for (UnitGetterFn getter : kUnitGetters) {
    int32_t unit = 5;
    EXPECT_EQ(getter(&unit), VESKAL_NOT_OPEN);
    EXPECT_EQ(unit, -1);
  }
}

TEST(VeskalClosedEngine, CloseIsAlwaysZero) {
  EXPECT_EQ(EXClose(), VESKAL_OK);
  EXPECT_EQ(EXClose(), VESKAL_OK);
}

TEST(VeskalNoOpExports, ReturnZeroAndTouchNothing) {
  EXPECT_EQ(EXInitRun(42), VESKAL_OK);
  EXPECT_EQ(EXSave(), VESKAL_OK);
  float value = 3.5f;
  EXPECT_EQ(EXGetWaterResourceValue(FEED_PH, &value), VESKAL_OK);
  EXPECT_EQ(value, 3.5f);
  // An unknown code and a null pointer still give VESKAL_OK, so this export checks neither
  // argument.
  EXPECT_EQ(EXGetWaterResourceValue(99, nullptr), VESKAL_OK);
}

TEST(VeskalVersion, Is10001OpenOrClosed) {
  int32_t version = 0;
  EXPECT_EQ(EXGetVersion(&version), VESKAL_OK);
  EXPECT_EQ(version, VESKAL_VERSION);
  // The literal pins the number itself; the comparison with VESKAL_VERSION alone would still pass
  // if the constant changed.
  EXPECT_EQ(version, 10001);
  EXPECT_EQ(EXGetVersion(nullptr), VESKAL_NO_MEMORY);
}

// No engine is opened here, yet the getters answer 103 and not 101, so the pointer check has to
// come before the open check.
TEST(VeskalNullOutputs, Give103AndWriteNothing) {
  for (UnitGetterFn getter : kUnitGetters) EXPECT_EQ(getter(nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_SKIDS, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetChemicalValue(0, CHEMICAL_FIELD_DAILY_USAGE, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetFlowValue(0, FLOW_FIELD_AVERAGE, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetPowerValue(0, POWER_FIELD_FLOW, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetTankValue(0, TANK_FIELD_VOLUME, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetRuncostValue(0, RUNCOST_FIELD_COST, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetTotalcostValue(0, TOTALCOST_FIELD_DAILY_COST, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXSetOption(OPTION_FLOW_UNIT, nullptr), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXGetErrorMsg(301, nullptr, 100), VESKAL_NO_MEMORY);
  int32_t a = 1, b = 2, c = 3;
  // EXRunNext reports a null pointer with its own end-of-list status instead of 103. The null is
  // tried in the first and the last position, and the other three variables must keep 1, 2 and 3.
  EXPECT_EQ(EXRunNext(nullptr, &a, &b, &c), VESKAL_RUNNEXT_NONE);
  EXPECT_EQ(EXRunNext(&a, &b, &c, nullptr), VESKAL_RUNNEXT_NONE);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
}

class VeskalOpenEngine : public EngineTest {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test of this fixture runs
  // on an engine that failed to open.
  void SetUp() override { ASSERT_EQ(OpenText(kMinimalInput), VESKAL_OK); }
};

TEST_F(VeskalOpenEngine, UnitGettersReportTheDefaultChoices) {
  const int32_t expected[] = {FLOW_UNIT_CMH,  PRESSURE_UNIT_BAR,  FLUX_UNIT_LMH, VELOCITY_UNIT_MPS,
                              LENGTH_UNIT_MM, CAPACITY_UNIT_L,    MASS_UNIT_KG,  MASSFLOW_UNIT_KG_PER_DAY,
                              MONEY_UNIT_RMB, TEMPERATURE_UNIT_C, POWER_UNIT_KW, TIME_UNIT_SECOND};
  for (size_t i = 0; i < std::size(kUnitGetters); ++i) {
    int32_t unit = -7;
    EXPECT_EQ(kUnitGetters[i](&unit), VESKAL_OK) << i;
    EXPECT_EQ(unit, expected[i]) << i;
  }
}

TEST_F(VeskalOpenEngine, ConfigSkidsWithoutOutputGives103) {
  EXPECT_EQ(EXConfigSkids(4, nullptr), VESKAL_NO_MEMORY);
}

// Without skids (the kept counts are 0 in a fresh process) there is no filtrate to balance.
TEST_F(VeskalOpenEngine, AFailedCalculationLeavesItsMessage) {
  EXPECT_EQ(EXSolve(), VESKAL_NOT_CLOSED);
  EXPECT_EQ(Report(), English(VESKAL_NOT_CLOSED) + "\n");
}

TEST_F(VeskalOpenEngine, AFailedRunFirstClearsTheModuleEstimate) {
  // The estimate is planted directly in the global state as a nonzero value, so the 0 read back
  // below can only come from the failed run.
  veskal::GlobalState().kept.ModuleEstimate = 900;
  ASSERT_EQ(EXSetSystemDesgnParam(DESIGN_RO_RECOVERY, 0), VESKAL_OK);
  EXPECT_EQ(EXRunFirst(), VESKAL_BEYOND_LIMITS);
  // Starting at -1 separates a getter that stored 0 from one that stored nothing.
  float estimate = -1;
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_MODULE_ESTIMATE, &estimate), VESKAL_OK);
  EXPECT_EQ(estimate, 0.0f);
  EXPECT_EQ(Report(), English(VESKAL_BEYOND_LIMITS) + "\n");
}

TEST_F(VeskalOpenEngine, ReportToAPathThatCannotBeOpenedGives305AndItsLine) {
  // The directory "missing" is not created here, and opening a file for writing does not create
  // directories, so the open fails. Both services append their own line, hence line + line below.
  EXPECT_EQ(EXReport((dir_.Path("missing") + "/r.xml").c_str()), VESKAL_REPORT_PATH_NOT_OPENED);
  EXPECT_EQ(EXSaveinpfile((dir_.Path("missing") + "/r.xml").c_str()), VESKAL_REPORT_PATH_NOT_OPENED);
  std::string line = English(VESKAL_REPORT_PATH_NOT_OPENED) + "\n";
  EXPECT_EQ(Report(), line + line);
  EXPECT_EQ(line, "File Error 305:  Cannot open report file for writing.\n");
}

TEST(VeskalStdoutReport, ReportWithAnEmptyPathWritesNothingAndReturnsZero) {
  ScratchDir dir;
  WriteFile(dir.Path("in.inp"), kMinimalInput);
  ASSERT_EQ(EXOpen(dir.Path("in.inp").c_str(), "", dir.Path("err.txt").c_str()), VESKAL_OK);
  // Capturing starts only after EXOpen, so the comparison covers the output of the two EXReport
  // calls alone.
  testing::internal::CaptureStdout();
  EXPECT_EQ(EXReport(""), VESKAL_OK);
  EXPECT_EQ(EXReport(nullptr), VESKAL_OK);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // This is a plain TEST with no fixture behind it, so it closes the engine itself; the
  // closed-engine tests share the same process.
  EXClose();
}

TEST(VeskalReportWriter, AFailedFlushOfTheOpenReportGives306) {
  veskal::EngineState s;
  // On Linux /dev/full opens normally but refuses written data with a "no space" error. The short
  // line therefore goes into the stdio buffer without trouble and the error appears only at the
  // flush.
  s.reportFile = std::fopen("/dev/full", "w");
  ASSERT_NE(s.reportFile, nullptr);
  s.reportName = "/dev/full";
  veskal::WriteReportLine(s, "<quorelresult>");  // stays in the buffer until the flush
  EXPECT_EQ(veskal::WriteReportToOpenFile(s), VESKAL_REPORT_WRITE_FAILED);
}

TEST(VeskalReportWriter, WritingToAnotherFileRestoresTheOpenReport) {
  ScratchDir dir;
  veskal::EngineState s;
  std::FILE* open = std::fopen(dir.Path("open.xml").c_str(), "w");
  s.reportFile = open;
  veskal::WriteReportToFile(s, dir.Path("other.xml").c_str());
  // The pointer itself is compared: after the other file is written, the state must hold the same
  // stream as before.
  EXPECT_EQ(s.reportFile, open);
  EXPECT_TRUE(FileExists(dir.Path("other.xml")));
}

}  // namespace
}  // namespace veskal_test
