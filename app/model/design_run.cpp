// The three engine tasks of the document: the design run, the skid split and the configuration
// list. Each writes the design input file, opens the engine on the three work files and closes it
// before it returns, so no task sees the engine state of another.
#include <algorithm>
#include <cstdint>
#include <string>

#include "float_to_int.h"
#include "input_vocabulary.h"
#include "quorel_doc.h"
#include "veskal.h"

namespace quorel {
namespace {

// Progress of the design run.
constexpr int kProgressStart = 10;
constexpr int kProgressWriting = 20;
constexpr int kProgressOpening = 30;
constexpr int kProgressSolving = 50;
constexpr int kProgressReporting = 80;
constexpr int kProgressCopying = 90;
constexpr int kProgressDone = 100;

constexpr double kPercent = 100.0;

// The configuration list starts below the skid count that holds the estimate at this many modules
// per skid.
constexpr int32_t kConfigurationModulesPerSkid = 150;

// The engine has more rows than the document keeps; its last power consumer (instrumentation) and
// tank (the filtrate tank) are not copied.
static_assert(kPowerRecordCount == POWER_INSTRUMENTATION, "power rows copied");
static_assert(kTankRecordCount == TANK_UF_PERMEATE, "tank rows copied");
constexpr size_t kCopiedFlowRows = FLOW_AIR + 1;

using RowGetter = int32_t (IDesignEngine::*)(int32_t row, int32_t field, float* value);

// The getters of the design run, in order, until one fails: each value lands in the document as
// soon as its own call succeeded, so a failure leaves the values before it copied and those after
// it as they were.
class ResultCopy {
 public:
  explicit ResultCopy(IDesignEngine& engine) : engine_(engine) {}

  int32_t Status() const { return status_; }

  void Design(int32_t code, float& target, double scale = 1.0) {
    float value;
    if (Get([&](float* v) { return engine_.GetSystemDesgnParam(code, v); }, value))
      target = static_cast<float>(value * scale);
  }
  void DesignCount(int32_t code, int32_t& target) {
    float value;
    if (Get([&](float* v) { return engine_.GetSystemDesgnParam(code, v); }, value))
      target = SaturatingTrunc(value);
  }
  void Row(RowGetter getter, size_t row, int32_t field, float& target) {
    float value;
    if (Get([&](float* v) { return (engine_.*getter)(static_cast<int32_t>(row), field, v); }, value))
      target = value;
  }
  void RowCount(RowGetter getter, size_t row, int32_t field, int32_t& target) {
    float value;
    if (Get([&](float* v) { return (engine_.*getter)(static_cast<int32_t>(row), field, v); }, value))
      target = SaturatingTrunc(value);
  }

 private:
  // Makes the call only while every call before it succeeded; true when this one did too.
  template <class Getter>
  bool Get(Getter call, float& value) {
    if (status_ != VESKAL_OK) return false;
    status_ = call(&value);
    return status_ == VESKAL_OK;
  }

  IDesignEngine& engine_;
  int32_t status_ = VESKAL_OK;
};

void CopyResults(ResultCopy& c, CQuorelDoc& d) {
  CSystemParam& s = d.System;
  c.Design(DESIGN_FILTRATE_FLUX, s.ResultFiltrFlux);
  for (size_t i = 0; i < kCopiedFlowRows; ++i) {
    c.Row(&IDesignEngine::GetFlowValue, i, FLOW_FIELD_MINIMUM, d.Flows[i].MinFlow);
    c.Row(&IDesignEngine::GetFlowValue, i, FLOW_FIELD_AVERAGE, d.Flows[i].AvgFlow);
    c.Row(&IDesignEngine::GetFlowValue, i, FLOW_FIELD_MAXIMUM, d.Flows[i].MaxFlow);
  }
  c.DesignCount(DESIGN_MODULES_PER_SKID, s.PerRackModel);
  c.DesignCount(DESIGN_MODULE_ESTIMATE, s.ModuleEstimate);
  c.DesignCount(DESIGN_SKIDS, s.Racks);
  c.DesignCount(DESIGN_STANDBY_SKIDS, s.BackupRacks);
  c.DesignCount(DESIGN_BACKWASH_SKIDS, s.BWRacks);
  c.Design(DESIGN_RECOVERY, s.Recovery, kPercent);
  c.Design(DESIGN_NET_FILTRATE_RATIO, s.AverageToPeakRatio, kPercent);
  // The totals follow the counts, as after a load.
  s.TotalRacks = SaturatingNarrow(static_cast<int64_t>(s.Racks) + s.BackupRacks);
  s.TotalModules = SaturatingNarrow(static_cast<int64_t>(s.PerRackModel) * s.TotalRacks);

  for (size_t i = 0; i < kChemicalSlotCount; ++i)
    c.Row(&IDesignEngine::GetChemicalValue, i, CHEMICAL_FIELD_DAILY_USAGE, d.Chemicals[i].Consumption);
  for (size_t i = 0; i < kPowerRecordCount; ++i) {
    CPowerConsumeParam& p = d.Powers[i];
    c.Row(&IDesignEngine::GetPowerValue, i, POWER_FIELD_MAX_HEAD, p.Head);
    c.Row(&IDesignEngine::GetPowerValue, i, POWER_FIELD_DESIGN_HEAD, p.DesignHead);
    c.Row(&IDesignEngine::GetPowerValue, i, POWER_FIELD_FLOW, p.PumpFlow);
    c.Row(&IDesignEngine::GetPowerValue, i, POWER_FIELD_RUN_FRACTION, p.RunFraction);
    c.Row(&IDesignEngine::GetPowerValue, i, POWER_FIELD_SPECIFIC_ENERGY, p.Power);
  }
  for (size_t i = 0; i < kTankRecordCount; ++i) {
    c.RowCount(&IDesignEngine::GetTankValue, i, TANK_FIELD_AMOUNT, d.Tanks[i].Count);
    c.Row(&IDesignEngine::GetTankValue, i, TANK_FIELD_VOLUME, d.Tanks[i].Volume);
  }
  for (size_t i = 0; i < kRunCostRecordCount; ++i) {
    c.Row(&IDesignEngine::GetRuncostValue, i, RUNCOST_FIELD_QUANTITY, d.RunCosts[i].Amount);
    c.Row(&IDesignEngine::GetRuncostValue, i, RUNCOST_FIELD_COST, d.RunCosts[i].Cost);
  }
  for (size_t i = 0; i < kTotalCostRecordCount; ++i) {
    c.Row(&IDesignEngine::GetTotalcostValue, i, TOTALCOST_FIELD_UNIT_COST, d.TotalCosts[i].UnitCost);
    c.Row(&IDesignEngine::GetTotalcostValue, i, TOTALCOST_FIELD_DAILY_COST, d.TotalCosts[i].TotalCost);
  }
}

ConfigurationRow MakeConfigurationRow(int32_t skids, int32_t modulesPerSkid, int32_t standby,
                                      int32_t backwash) {
  const int64_t total = int64_t(skids) + standby;
  return {kConfigurationListId,    std::to_string(modulesPerSkid), std::to_string(total),
          std::to_string(skids),   std::to_string(standby),        std::to_string(total * modulesPerSkid),
          std::to_string(backwash)};
}

}  // namespace

int32_t CQuorelDoc::RunDesign() {
  std::unique_ptr<IProgress> progress = progressHost_ ? progressHost_->CreateProgress() : nullptr;
  // An error has been shown by now; the caller goes on either way.
  const int32_t status = RunEngine(progress.get());
  progress.reset();
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  return status;
}

int32_t CQuorelDoc::WriteInputAndOpenEngine() {
  const int32_t status = WriteEngineInput();
  // The engine never sees a file that could not be written whole.
  if (status != VESKAL_OK) return status;
  return engine_.Open(WorkFiles[WORK_FILE_DESIGN_INPUT].c_str(), WorkFiles[WORK_FILE_RESULT].c_str(),
                      WorkFiles[WORK_FILE_ERROR].c_str());
}

int32_t CQuorelDoc::RunEngine(IProgress* progress) {
  auto advance = [progress](int position) {
    if (progress != nullptr) progress->SetPos(position);
  };
  lastRunMessage_.clear();
  advance(kProgressStart);
  advance(kProgressWriting);

  // The chain ends at the first status that is not 0.
  auto chain = [&]() -> int32_t {
    int32_t status = WriteEngineInput();
    if (status != VESKAL_OK) return status;
    advance(kProgressOpening);
    status = engine_.Open(WorkFiles[WORK_FILE_DESIGN_INPUT].c_str(), WorkFiles[WORK_FILE_RESULT].c_str(),
                          WorkFiles[WORK_FILE_ERROR].c_str());
    if (status == VESKAL_OK)
      status = engine_.SetOption(
          OPTION_CALCULATION_WAY,
          std::string(input::WordOf(input::kCalculationWayWords, input::kCalculationAdjustModels)).c_str());
    if (status == VESKAL_OK)
      status = engine_.SetSystemDesgnParam(DESIGN_MODULES_PER_SKID, static_cast<float>(System.PerRackModel));
    if (status == VESKAL_OK) status = engine_.SetOption(OPTION_DESIGN_BASIS, WaterQuality.DesignNote.c_str());
    if (status != VESKAL_OK) return status;
    advance(kProgressSolving);
    status = engine_.Solve();
    if (status != VESKAL_OK) return status;
    advance(kProgressReporting);
    status =
        engine_.SetRunTime(RUNTIME_REPORT_CONTENT, static_cast<int32_t>(app_.ReportSettings.ReportContent));
    // An empty path: the engine writes the result file it opened.
    if (status == VESKAL_OK) status = engine_.Report("");
    if (status != VESKAL_OK) return status;
    advance(kProgressCopying);
    ResultCopy copy(engine_);
    CopyResults(copy, *this);
    return copy.Status();
  };

  const int32_t status = chain();
  if (status != VESKAL_OK) {
    char text[kEngineMessageBuffer] = {};
    engine_.GetErrorMsg(status, text, kEngineMessageBuffer);
    lastRunMessage_ = text;
    app_.Prompt().Message(lastRunMessage_, std::string(), PromptIcon::Error);
  }
  // Also when the engine was never opened: closing a closed engine does nothing.
  engine_.Close();
  advance(kProgressDone);
  return status;
}

int32_t CQuorelDoc::ComputeSkidSplit(IPageExchange* page) {
  if (page != nullptr && !page->TakePageValues()) return -1;
  const int32_t total = System.TotalRacks;
  int32_t status = VESKAL_OK;
  int32_t standby = 0;
  if (app_.AnalysisParam.LargeSystem) {
    status = WriteInputAndOpenEngine();
    if (status == VESKAL_OK) status = engine_.ConfigSkids(total, &standby);
    engine_.Close();
    // All skids stay duty skids after a failure, whatever the engine left in standby, and a split
    // never has more standby skids than skids.
    if (status != VESKAL_OK) standby = 0;
    standby = std::clamp(standby, 0, std::max(total, 0));
  }
  System.BackupRacks = standby;
  System.Racks = total - standby;
  if (page != nullptr) page->PutPageValues();
  SetModifiedFlag();
  return status;
}

void CQuorelDoc::RefreshConfigurationList(IConfigListSink& list) {
  list.DeleteAllItems();
  int32_t status = WriteInputAndOpenEngine();
  if (status == VESKAL_OK) status = engine_.RunFirst();

  // A failed estimate lists nothing: without it the engine would still answer the estimate of an
  // earlier design, and the page would offer configurations for a plant that is not this one.
  float estimate = 0;
  if (status == VESKAL_OK) status = engine_.GetSystemDesgnParam(DESIGN_MODULE_ESTIMATE, &estimate);
  System.ModuleEstimate = status == VESKAL_OK ? SaturatingTrunc(estimate) : 0;

  if (status == VESKAL_OK) {
    int32_t skids = System.ModuleEstimate / kConfigurationModulesPerSkid;
    int32_t modulesPerSkid = 0, standby = 0, backwash = 0;
    for (;;) {
      const int32_t tried = skids;
      const int32_t next = engine_.RunNext(&skids, &modulesPerSkid, &standby, &backwash);
      if (next != VESKAL_RUNNEXT_ROW && next != VESKAL_RUNNEXT_LAST) break;
      list.AddNewItem(MakeConfigurationRow(skids, modulesPerSkid, standby, backwash));
      // Each call tries one skid more; one that does not would never end the list.
      if (next == VESKAL_RUNNEXT_LAST || skids <= tried) break;
    }
  }
  engine_.Close();
}

}  // namespace quorel
