// The engine tasks of the document: the design run's call chain, its progress, its failures and
// the results it copies; the skid split; the configuration list. First on an engine that records
// its calls, then on the real engine and catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "document_fakes.h"
#include "veskal.h"

namespace quorel {
namespace {

using test::DocumentObserver;
using test::DocumentTestBase;
using test::FakeDesignEngine;
using test::ReadFile;
using test::RecordingConfigList;
using test::RecordingProgressHost;
using test::ScriptedPage;

// Spells a getter call just as the fake engine logs it: Call("GetPowerValue", 3, 5) gives
// "GetPowerValue 3 5". The same text serves as a key in engine.fail, so one string both predicts a
// call and makes it fail.
std::string Call(const std::string& getter, int row, int field) {
  return getter + " " + std::to_string(row) + " " + std::to_string(field);
}

// Every call of a successful design run, in order.
std::vector<std::string> FullRun() {
  // Names carry the code but not the value passed; the texts and numbers handed over are checked
  // through the fake's other fields, such as options and modulesPerSkidSet.
  std::vector<std::string> calls = {
      "Open",          "SetOption 22", "SetSystemDesgnParam 3", "SetOption 23", "Solve",
      "SetRunTime 23", "Report ''",    "GetSystemDesgnParam 1"};
  // The fields of a flow row are read as 2, 4, 3: minimum, average, maximum. The order matters to
  // the test of a failing average, where the minimum of that row is already copied and its maximum
  // is not.
  for (int i = 0; i <= 10; ++i)
    for (int field : {2, 4, 3}) calls.push_back(Call("GetFlowValue", i, field));
  // These codes follow all the flow rows, so a run that fails on a flow leaves the skid and module
  // counts of the document as they were.
  for (int code : {3, 16, 15, 19, 20, 17, 18}) calls.push_back("GetSystemDesgnParam " + std::to_string(code));
  for (int i = 0; i < 9; ++i) calls.push_back(Call("GetChemicalValue", i, 5));
  for (int i = 0; i < 11; ++i)
    for (int field = 3; field <= 7; ++field) calls.push_back(Call("GetPowerValue", i, field));
  for (int i = 0; i < 5; ++i)
    for (int field : {2, 3}) calls.push_back(Call("GetTankValue", i, field));
  for (int i = 0; i < 19; ++i)
    for (int field : {2, 4}) calls.push_back(Call("GetRuncostValue", i, field));
  for (int i = 0; i < 3; ++i)
    for (int field : {2, 3}) calls.push_back(Call("GetTotalcostValue", i, field));
  calls.push_back("Close");
  return calls;
}

class DesignRunTest : public DocumentTestBase {
 protected:
  // The observer joins and the modified flag is cleared after OnNewDocument, so an update or a set
  // flag seen by a test comes from the task under test and not from creating the document.
  void SetUp() override {
    MakeDocument();
    ASSERT_TRUE(doc->OnNewDocument());
    doc->SetProgressHost(&progress);
    doc->AddObserver(&view);
    doc->SetModifiedFlag(false);
    // The answers are picked to show conversions. Counts have fractions just below the next
    // integer, so truncation (5.99 to 5) can be told from rounding (6), and the ratios 0.925 and
    // 0.5 must reach the document as the percentages 92.5 and 50.
    engine.value = [](const std::string& getter, int32_t row, int32_t field) -> float {
      if (getter == "GetSystemDesgnParam") {
        switch (row) {
          case DESIGN_MODULES_PER_SKID: return 24.9f;
          case DESIGN_MODULE_ESTIMATE: return 130.7f;
          case DESIGN_SKIDS: return 5.99f;
          case DESIGN_STANDBY_SKIDS: return 1;
          case DESIGN_BACKWASH_SKIDS: return 2;
          case DESIGN_RECOVERY: return 0.925f;
          case DESIGN_NET_FILTRATE_RATIO: return 0.5f;
          default: return 61.5f;
        }
      }
      // Within one getter each row and field has its own number, because the fields stay below 10:
      // row 10, field 2 gives 1102. A value copied from a wrong row or into a wrong member
      // therefore shows up.
      return 1000.0f + row * 10.0f + field;
    };
  }

  RecordingProgressHost progress;
  DocumentObserver view;
};

TEST_F(DesignRunTest, ASuccessfulRunMakesEveryCallInOrderAndCopiesTheResults) {
  // The modules per skid are both input and result: the engine is given 12, and its answer of 24.9
  // then replaces them with 24.
  doc->System.PerRackModel = 12;
  doc->WaterQuality.DesignNote = "River water, spring";
  app->ReportSettings.ReportContent = 0x0F0F;
  // A marker for a member the run must not write: the engine gives amount and cost of each run
  // cost row, while the unit price has to be still -3 afterwards.
  for (auto& r : doc->RunCosts) r.UnitPrice = -3;

  EXPECT_EQ(doc->RunDesign(), VESKAL_OK);
  EXPECT_EQ(engine.calls, FullRun());
  EXPECT_EQ(engine.openedWith,
            (std::vector<std::string>{doc->WorkFiles[0], doc->WorkFiles[1], doc->WorkFiles[2]}));
  EXPECT_EQ(engine.options, (std::vector<std::string>{"22 ADJUSTMODELS", "23 River water, spring"}));
  EXPECT_FLOAT_EQ(engine.modulesPerSkidSet, 12);
  EXPECT_EQ(engine.reportContentSet, 0x0F0F);
  // The steps reported to the progress bar, ending at 100. The failure tests below expect a
  // beginning of this list, followed by the same closing 100.
  EXPECT_EQ(progress.positions, (std::vector<int>{10, 20, 30, 50, 80, 90, 100}));
  EXPECT_EQ(progress.created, 1);
  EXPECT_EQ(progress.destroyed, 1);
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_TRUE(doc->LastRunMessage().empty());
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(view.updates, 1);

  const CSystemParam& s = doc->System;
  EXPECT_FLOAT_EQ(s.ResultFiltrFlux, 61.5f);
  EXPECT_EQ(s.PerRackModel, 24);
  EXPECT_EQ(s.ModuleEstimate, 130);
  EXPECT_EQ(s.Racks, 5);
  EXPECT_EQ(s.BackupRacks, 1);
  EXPECT_EQ(s.BWRacks, 2);
  EXPECT_FLOAT_EQ(s.Recovery, 92.5f);
  EXPECT_FLOAT_EQ(s.AverageToPeakRatio, 50);
  // The total is duty plus standby skids, 5 + 1; the 2 backwash skids are not counted. The modules
  // follow from it with the truncated count per skid: 6 * 24 = 144.
  EXPECT_EQ(s.TotalRacks, 6);
  EXPECT_EQ(s.TotalModules, 144);
  // Rows at the end of each table are checked, so a loop that stops one row early is noticed. Here
  // 1000 + 10 * 10 + 2 = 1102.
  EXPECT_FLOAT_EQ(doc->Flows[10].MinFlow, 1102);
  EXPECT_FLOAT_EQ(doc->Flows[10].MaxFlow, 1103);
  EXPECT_FLOAT_EQ(doc->Flows[10].AvgFlow, 1104);
  EXPECT_FLOAT_EQ(doc->Chemicals[8].Consumption, 1085);
  const CPowerConsumeParam& p = doc->Powers[10];
  EXPECT_FLOAT_EQ(p.Head, 1103);
  EXPECT_FLOAT_EQ(p.DesignHead, 1104);
  EXPECT_FLOAT_EQ(p.PumpFlow, 1105);
  EXPECT_FLOAT_EQ(p.RunFraction, 1106);
  EXPECT_FLOAT_EQ(p.Power, 1107);
  EXPECT_EQ(doc->Tanks[4].Count, 1042);
  EXPECT_FLOAT_EQ(doc->Tanks[4].Volume, 1043);
  EXPECT_FLOAT_EQ(doc->RunCosts[18].Amount, 1182);
  EXPECT_FLOAT_EQ(doc->RunCosts[18].Cost, 1184);
  EXPECT_FLOAT_EQ(doc->RunCosts[18].UnitPrice, -3);
  EXPECT_FLOAT_EQ(doc->TotalCosts[2].UnitCost, 1022);
  EXPECT_FLOAT_EQ(doc->TotalCosts[2].TotalCost, 1023);
}

TEST_F(DesignRunTest, AnInputFileThatCannotBeWrittenEndsTheRunBeforeTheEngineOpens) {
  const std::string own = doc->WorkFiles[WORK_FILE_DESIGN_INPUT];
  // The folder "missing" is never created under the scratch root, so the input file cannot be
  // opened for writing. The usual path is put back once the run is over.
  doc->WorkFiles[WORK_FILE_DESIGN_INPUT] = root + "missing/input.inp";
  engine.messages[VESKAL_INPUT_NOT_OPENED] = "File Error 302: cannot open the input file.";
  EXPECT_EQ(doc->RunDesign(), VESKAL_INPUT_NOT_OPENED);
  doc->WorkFiles[WORK_FILE_DESIGN_INPUT] = own;

  // The message text is asked of the engine although it was not opened, and Close is called all
  // the same: the clean-up does not depend on how far the run came.
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"GetErrorMsg 302", "Close"}));
  EXPECT_EQ(progress.positions, (std::vector<int>{10, 20, 100}));
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text, "File Error 302: cannot open the input file.");
  EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Error);
  EXPECT_EQ(doc->LastRunMessage(), prompt.messages[0].text);
  // A failed run also marks the document as modified and updates the views once, just as a
  // successful one does.
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(view.updates, 1);
  EXPECT_EQ(progress.destroyed, 1);
}

TEST_F(DesignRunTest, TheFirstFailingCallEndsTheChainWithItsMessageAndTheEngineIsClosed) {
  struct Case {
    std::string failing;
    std::vector<int> positions;
  };
  // The positions show where each step lies: 30 is reported before Open, 50 before Solve, 80 once
  // Solve has succeeded and 90 once the report is written. A failing Solve thus ends with 50, 100,
  // and a failing getter with 90, 100.
  const std::vector<Case> cases = {
      {"Open", {10, 20, 30, 100}},
      {"SetOption 22", {10, 20, 30, 100}},
      {"SetSystemDesgnParam 3", {10, 20, 30, 100}},
      {"SetOption 23", {10, 20, 30, 100}},
      {"Solve", {10, 20, 30, 50, 100}},
      {"SetRunTime 23", {10, 20, 30, 50, 80, 100}},
      {"Report ''", {10, 20, 30, 50, 80, 100}},
      {"GetSystemDesgnParam 1", {10, 20, 30, 50, 80, 90, 100}},
      {Call("GetPowerValue", 3, 5), {10, 20, 30, 50, 80, 90, 100}},
      {Call("GetTotalcostValue", 2, 3), {10, 20, 30, 50, 80, 90, 100}},
  };
  const std::vector<std::string> full = FullRun();
  for (const Case& c : cases) {
    // The fakes gather entries over several runs on the same document, so each case starts with
    // empty logs. Assigning engine.fail replaces the failure of the case before.
    engine.calls.clear();
    engine.fail = {{c.failing, 207}};
    progress.positions.clear();
    prompt.messages.clear();
    EXPECT_EQ(doc->RunDesign(), 207) << c.failing;

    // The expected calls run up to and including the failing one. The name must match an entry of
    // FullRun exactly, because one is added to the position found and the end of the list cannot
    // be stepped past.
    std::vector<std::string> expected(full.begin(), std::find(full.begin(), full.end(), c.failing) + 1);
    expected.push_back("GetErrorMsg 207");
    expected.push_back("Close");
    EXPECT_EQ(engine.calls, expected) << c.failing;
    EXPECT_EQ(progress.positions, c.positions) << c.failing;
    ASSERT_EQ(prompt.messages.size(), 1u) << c.failing;
    EXPECT_EQ(prompt.messages[0].text, "message 207");
  }
}

TEST_F(DesignRunTest, AFailingGetterLeavesTheValuesBeforeItCopiedAndThoseAfterItAlone) {
  // -1 marks a flow as not copied, since the fake answers 1000 or more for every flow. Row 4 then
  // splits in two: its minimum becomes 1000 + 40 + 2 = 1042, while average and maximum keep the
  // mark.
  for (auto& f : doc->Flows) f.MinFlow = f.AvgFlow = f.MaxFlow = -1;
  doc->System.PerRackModel = 7;
  engine.fail = {{Call("GetFlowValue", 4, FLOW_FIELD_AVERAGE), 206}};
  EXPECT_EQ(doc->RunDesign(), 206);
  EXPECT_FLOAT_EQ(doc->System.ResultFiltrFlux, 61.5f);
  EXPECT_FLOAT_EQ(doc->Flows[3].AvgFlow, 1034);
  EXPECT_FLOAT_EQ(doc->Flows[4].MinFlow, 1042);
  EXPECT_FLOAT_EQ(doc->Flows[4].AvgFlow, -1);
  EXPECT_FLOAT_EQ(doc->Flows[4].MaxFlow, -1);
  EXPECT_FLOAT_EQ(doc->Flows[5].MinFlow, -1);
  EXPECT_EQ(doc->System.PerRackModel, 7);
  EXPECT_EQ(engine.calls.back(), "Close");
}

TEST_F(DesignRunTest, CountsOutsideTheIntegerRangeSaturate) {
  // 3e9 and -3e9 lie beyond the 32-bit limits of about 2.147e9 either way, where a plain cast has
  // no defined result. Not-a-number has no nearest limit and becomes 0.
  engine.value = [](const std::string& getter, int32_t row, int32_t) -> float {
    if (getter == "GetSystemDesgnParam" && row == DESIGN_SKIDS) return 3e9f;
    if (getter == "GetSystemDesgnParam" && row == DESIGN_MODULE_ESTIMATE) return -3e9f;
    // With the duty skids already at the largest integer, adding 5 standby skids would overflow,
    // so the sum has to saturate as well as the conversions.
    if (getter == "GetSystemDesgnParam" && row == DESIGN_STANDBY_SKIDS) return 5;
    if (getter == "GetTankValue") return std::numeric_limits<float>::quiet_NaN();
    return 1;
  };
  EXPECT_EQ(doc->RunDesign(), VESKAL_OK);
  EXPECT_EQ(doc->System.Racks, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(doc->System.ModuleEstimate, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(doc->System.TotalRacks, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(doc->Tanks[0].Count, 0);
}

TEST_F(DesignRunTest, ARunWithoutAProgressDialogMakesTheSameCalls) {
  doc->SetProgressHost(nullptr);
  EXPECT_EQ(doc->RunDesign(), VESKAL_OK);
  EXPECT_EQ(engine.calls, FullRun());
  EXPECT_EQ(progress.created, 0);
}

class SkidSplitTest : public DesignRunTest {};

TEST_F(SkidSplitTest, WithoutTheLargeSystemOptionEverySkidIsADutySkidAndTheEngineIsNotUsed) {
  ScriptedPage page;
  // The total is set only while the page hands over its values. Five duty skids at the end prove
  // that the page is taken before the total is read.
  page.onTake = [&] { doc->System.TotalRacks = 5; };
  // A standby count left from an earlier split, which has to be cleared to 0 rather than
  // subtracted from the total.
  doc->System.BackupRacks = 2;
  EXPECT_EQ(doc->ComputeSkidSplit(&page), VESKAL_OK);
  EXPECT_EQ(doc->System.Racks, 5);
  EXPECT_EQ(doc->System.BackupRacks, 0);
  EXPECT_TRUE(engine.calls.empty());
  EXPECT_EQ(page.taken, 1);
  EXPECT_EQ(page.put, 1);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(SkidSplitTest, WithTheLargeSystemOptionTheEngineNamesTheStandbySkids) {
  app->AnalysisParam.LargeSystem = true;
  doc->System.TotalRacks = 12;
  engine.standbyAnswer = 2;
  // The page is optional: with a null pointer the split works on the values the document already
  // holds. The engine's 2 standby skids come off the total of 12, which leaves 10 on duty.
  EXPECT_EQ(doc->ComputeSkidSplit(nullptr), VESKAL_OK);
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"Open", "ConfigSkids 12", "Close"}));
  EXPECT_EQ(doc->System.Racks, 10);
  EXPECT_EQ(doc->System.BackupRacks, 2);
  // The large-system option reaches the engine through the input file.
  EXPECT_NE(ReadFile(doc->WorkFiles[0]).find(" LargeSystem        TRUE"), std::string::npos);
}

TEST_F(SkidSplitTest, AFailedSplitLeavesAllSkidsDutySkidsWhateverTheEngineWrote) {
  app->AnalysisParam.LargeSystem = true;
  doc->System.TotalRacks = 8;
  engine.standbyAnswer = 3;
  // The fake writes 3 into the standby count although it returns 221, so the document must go by
  // the status and discard what was written.
  engine.writeStandbyOnFailure = true;
  engine.fail = {{"ConfigSkids 8", 221}};
  ScriptedPage page;
  EXPECT_EQ(doc->ComputeSkidSplit(&page), 221);
  EXPECT_EQ(doc->System.Racks, 8);
  EXPECT_EQ(doc->System.BackupRacks, 0);
  EXPECT_EQ(engine.calls.back(), "Close");
  // The page still receives the fallback split after a failure. The status is only returned:
  // unlike a design run, a failed split shows no message.
  EXPECT_EQ(page.put, 1);
  EXPECT_TRUE(prompt.messages.empty());

  engine.calls.clear();
  // When Open fails the skid question is not put to the engine at all, yet Close still follows.
  engine.fail = {{"Open", 201}};
  EXPECT_EQ(doc->ComputeSkidSplit(nullptr), 201);
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"Open", "Close"}));
  EXPECT_EQ(doc->System.BackupRacks, 0);
}

TEST_F(SkidSplitTest, StandbySkidsNeverOutnumberTheSkids) {
  app->AnalysisParam.LargeSystem = true;
  doc->System.TotalRacks = 3;
  // The engine's answer is clamped to the range from 0 to the total: 9 of 3 skids becomes 3
  // standby and none on duty, and -4 becomes 0 standby and 3 on duty.
  engine.standbyAnswer = 9;
  EXPECT_EQ(doc->ComputeSkidSplit(nullptr), VESKAL_OK);
  EXPECT_EQ(doc->System.BackupRacks, 3);
  EXPECT_EQ(doc->System.Racks, 0);
  engine.standbyAnswer = -4;
  EXPECT_EQ(doc->ComputeSkidSplit(nullptr), VESKAL_OK);
  EXPECT_EQ(doc->System.BackupRacks, 0);
  EXPECT_EQ(doc->System.Racks, 3);
}

TEST_F(SkidSplitTest, APageThatCannotGiveItsValuesChangesNothing) {
  app->AnalysisParam.LargeSystem = true;
  doc->System.Racks = 4;
  doc->System.BackupRacks = 1;
  ScriptedPage page;
  // A refusing page ends the split with -1 before the engine or the document is touched, and
  // nothing is put back into the page.
  page.takes = false;
  EXPECT_EQ(doc->ComputeSkidSplit(&page), -1);
  EXPECT_EQ(doc->System.Racks, 4);
  EXPECT_EQ(doc->System.BackupRacks, 1);
  EXPECT_TRUE(engine.calls.empty());
  EXPECT_EQ(page.put, 0);
  EXPECT_FALSE(doc->IsModified());
}

class ConfigurationListTest : public DesignRunTest {
 protected:
  // Makes every getter answer the same number, which the refresh reads as the module estimate. The
  // lambda holds a copy of the argument because it is called after this method has returned.
  void Estimate(float modules) {
    engine.value = [modules](const std::string&, int32_t, int32_t) { return modules; };
  }
  RecordingConfigList list;
};

TEST_F(ConfigurationListTest, TheEnumerationStartsBelowTheSkidsOf150ModulesEach) {
  struct Case {
    float estimate;
    int32_t firstSkids;
  };
  // The count handed to the first RunNext is the estimate divided by 150, rounded down: 149 gives
  // 0, 150 gives 1 and 300 gives 2. No rows are scripted, so the fake answers -1 and the
  // enumeration ends there.
  for (const Case& c : {Case{149, 0}, Case{150, 1}, Case{300, 2}, Case{0, 0}}) {
    Estimate(c.estimate);
    engine.nextCalledWithSkids.clear();
    doc->RefreshConfigurationList(list);
    ASSERT_FALSE(engine.nextCalledWithSkids.empty());
    EXPECT_EQ(engine.nextCalledWithSkids[0], c.firstSkids) << c.estimate;
    EXPECT_EQ(doc->System.ModuleEstimate, static_cast<int32_t>(c.estimate));
  }
}

TEST_F(ConfigurationListTest, EveryRowTheEngineHandsBackIsAddedUntilTheLastOne) {
  Estimate(200);
  // The row marked as last is still added, but the one after it is never asked for.
  engine.nextRows = {{4, 40, 1, 1, VESKAL_RUNNEXT_ROW}, {5, 40, 1, 2, VESKAL_RUNNEXT_LAST}, {6, 1, 1, 1, 0}};
  doc->RefreshConfigurationList(list);
  EXPECT_EQ(list.cleared, 1);
  ASSERT_EQ(list.rows.size(), 2u);
  // The cells are a fixed tag, modules per skid, total skids, duty skids, standby skids, total
  // modules and backwash skids. For the first row 4 + 1 = 5 skids and 5 * 40 = 200 modules;
  // backwash skids stay outside the total.
  EXPECT_EQ(list.rows[0], (ConfigurationRow{"configurationlist", "40", "5", "4", "1", "200", "1"}));
  EXPECT_EQ(list.rows[1], (ConfigurationRow{"configurationlist", "40", "6", "5", "1", "240", "2"}));
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"Open", "RunFirst", "GetSystemDesgnParam 16", "RunNext",
                                                    "RunNext", "Close"}));
}

TEST_F(ConfigurationListTest, OneRowWhenTheFirstIsTheLastAndNoneWhenThereIsNone) {
  Estimate(10);
  engine.nextRows = {{1, 10, 0, 1, VESKAL_RUNNEXT_LAST}};
  doc->RefreshConfigurationList(list);
  EXPECT_EQ(list.rows.size(), 1u);

  RecordingConfigList empty;
  // The fake does not rewind its position between refreshes, but with no rows left it answers -1
  // at once, which stands for an engine without configurations.
  engine.nextRows.clear();
  FakeDesignEngine& e = engine;
  e.calls.clear();
  doc->RefreshConfigurationList(empty);
  EXPECT_EQ(empty.cleared, 1);
  EXPECT_TRUE(empty.rows.empty());
  EXPECT_EQ(e.calls.back(), "Close");
}

TEST_F(ConfigurationListTest, AFailedEstimateListsNothingAndLeavesNoEstimate) {
  for (const char* failing : {"Open", "RunFirst", "GetSystemDesgnParam 16"}) {
    Estimate(600);
    engine.nextRows = {{4, 40, 1, 1, VESKAL_RUNNEXT_ROW}};
    engine.calls.clear();
    engine.fail = {{failing, 221}};
    // The old estimate and the stale row below must both go. A failing getter leaves its output
    // unwritten, so the 0 expected afterwards has to come from the document itself.
    doc->System.ModuleEstimate = 600;
    list.rows = {ConfigurationRow{}};
    doc->RefreshConfigurationList(list);
    EXPECT_TRUE(list.rows.empty()) << failing;
    EXPECT_EQ(doc->System.ModuleEstimate, 0) << failing;
    EXPECT_EQ(engine.Count("RunNext"), 0) << failing;
    EXPECT_EQ(engine.calls.back(), "Close") << failing;
    EXPECT_TRUE(prompt.messages.empty());
  }
}

TEST_F(ConfigurationListTest, AnEngineThatDoesNotAdvanceCannotHoldTheListForever) {
  Estimate(300);
  // The same row comes back on each call, always announcing another. It may be listed once only.
  // As the supply is finite, a refresh that kept asking would fail on the row count instead of
  // hanging the test.
  engine.nextRows.assign(1000, {2, 150, 0, 1, VESKAL_RUNNEXT_ROW});
  doc->RefreshConfigurationList(list);
  EXPECT_EQ(list.rows.size(), 1u);
}

// The real engine and catalogue: a default project, input errors, the skid services of a large
// plant. Each test runs in its own process, so the engine starts fresh each time.
class RealEngineTest : public DocumentTestBase {
 protected:
  void SetUp() override {
    MakeDocument(true, true);
    ASSERT_TRUE(doc->OnNewDocument());
    doc->SetModifiedFlag(false);
  }
  // A plant of several thousand modules in metric units.
  void MakeLargePlant() {
    // The whole set of units is assigned first, since it would overwrite the time unit chosen
    // next. The factors are computed from the final choice, and the plant's values are set after
    // the rescale, so they count as written in the new units.
    app->SystemUnit.UnitIndex = kMetricUnits;
    app->SystemUnit.UnitIndex[UNIT_TIME] = 3;
    app->SystemUnit.ComputeFactors();
    doc->RescaleToCurrentUnits();
    doc->System.DesignFlow = 5000;
    doc->System.FiltrFlux = 60;
    doc->System.PerRackModel = 50;
    app->AnalysisParam.LargeSystem = true;
  }
};

TEST_F(RealEngineTest, ADefaultProjectIsDesignedAndItsResultsLandInTheDocument) {
  EXPECT_EQ(doc->RunDesign(), VESKAL_OK) << doc->LastRunMessage();
  EXPECT_TRUE(prompt.messages.empty());
  const std::string result = ReadFile(doc->WorkFiles[WORK_FILE_RESULT]);
  EXPECT_NE(result.find("<quorelresult>"), std::string::npos);
  EXPECT_NE(result.find("</quorelresult>"), std::string::npos);
  EXPECT_NE(result.find("designer='Designer' name='Project' date='2024-01-02'"), std::string::npos);
  // The real engine's results are checked by sign and lower bound, so a change in its calculations
  // or in the catalogue's figures does not break the test as long as results arrive.
  EXPECT_GE(doc->System.Racks, 1);
  EXPECT_GE(doc->System.PerRackModel, 1);
  EXPECT_GT(doc->System.ResultFiltrFlux, 0);
  EXPECT_GT(doc->Flows[0].MaxFlow, 0);
  EXPECT_GT(doc->Powers[0].Power, 0);
  EXPECT_GT(doc->TotalCosts[2].TotalCost, 0);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(RealEngineTest, AnInputErrorShowsTheEnginesTextAndLeavesTheDesignValues) {
  doc->Chemicals[CHEMICAL_FEED_ACID].DoseCont = -1;
  // A marker for a result: the run fails before any flow is copied, so 123 has to survive, and the
  // faulty dose stays as entered too.
  doc->Flows[0].MaxFlow = 123;
  EXPECT_NE(doc->RunDesign(), VESKAL_OK);
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_NE(prompt.messages[0].text.find("204"), std::string::npos) << prompt.messages[0].text;
  EXPECT_FLOAT_EQ(doc->Chemicals[CHEMICAL_FEED_ACID].DoseCont, -1);
  EXPECT_FLOAT_EQ(doc->Flows[0].MaxFlow, 123);
}

TEST_F(RealEngineTest, AnUnwritableTemporaryFolderShowsTheTextOf302AndKeepsTheResultFile) {
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before the run starts. It has to be still there afterwards, as the run ends before the engine
  // opens the result file.
  std::ofstream(doc->WorkFiles[WORK_FILE_RESULT]) << "<earlier/>";
  const std::string own = doc->WorkFiles[WORK_FILE_DESIGN_INPUT];
  doc->WorkFiles[WORK_FILE_DESIGN_INPUT] = root + "missing/input.inp";
  EXPECT_EQ(doc->RunDesign(), VESKAL_INPUT_NOT_OPENED);
  doc->WorkFiles[WORK_FILE_DESIGN_INPUT] = own;
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_NE(prompt.messages[0].text.find("302"), std::string::npos) << prompt.messages[0].text;
  EXPECT_EQ(ReadFile(doc->WorkFiles[WORK_FILE_RESULT]), "<earlier/>");
}

TEST_F(RealEngineTest, TheSkidSplitOfALargePlantKeepsTheTotal) {
  MakeLargePlant();
  doc->System.TotalRacks = 40;
  EXPECT_EQ(doc->ComputeSkidSplit(nullptr), VESKAL_OK);
  // How many skids the real engine puts on standby is left open; what must hold is at least one,
  // with both parts adding up to the 40 given.
  EXPECT_GE(doc->System.BackupRacks, 1);
  EXPECT_EQ(doc->System.Racks + doc->System.BackupRacks, 40);
}

TEST_F(RealEngineTest, TheConfigurationListOfALargePlantHoldsConsistentRows) {
  MakeLargePlant();
  RecordingConfigList list;
  doc->RefreshConfigurationList(list);
  EXPECT_GT(doc->System.ModuleEstimate, 150);
  ASSERT_GE(list.rows.size(), 2u);
  for (const ConfigurationRow& r : list.rows) {
    // The cells are texts, and std::stoi throws on one that does not start with a number, which
    // fails the test. The sums below are the same as in the scripted rows: duty plus standby, then
    // times the modules per skid.
    const int mps = std::stoi(r[1]), total = std::stoi(r[2]), skids = std::stoi(r[3]),
              standby = std::stoi(r[4]);
    EXPECT_EQ(r[0], "configurationlist");
    EXPECT_EQ(total, skids + standby);
    EXPECT_EQ(std::stoi(r[5]), total * mps);
  }
  EXPECT_TRUE(prompt.messages.empty());
}

}  // namespace
}  // namespace quorel
