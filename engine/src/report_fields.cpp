/*
 * Fills in how many decimals each report field prints, from a default and a short list of
 * exceptions, and resets the write-error flag.
 */
#include "report_fields.h"

#include "engine_state.h"

namespace veskal {
namespace {

struct FieldDecimals {
  ReportFieldIndex field;
  int32_t decimals;
};

// Every other field prints 2 decimals.
constexpr FieldDecimals kDecimals[] = {
    {kFieldDose, 1},
    {kFieldConcentration, 0},
    {kFieldChemicalMass, 3},
    {kFieldDensity, 3},
    {kFieldDoseFlow, 1},
    {kFieldFlowMaximum, 1},
    {kFieldFlowMinimum, 1},
    {kFieldFlowAverage, 1},
    {kFieldMaxHead, 1},
    {kFieldPressure, 1},
    {kFieldFlow, 1},
    {kFieldPercentage, 1},
    {kFieldSpecificEnergy, 3},
    {kFieldMassPerDay, 3},
    {kFieldCostPerDay, 3},
    {kFieldCostPerVolume, 3},
    {kFieldTotalCostPerDay, 3},
    {kFieldTemperature, 1},
    {kFieldFlux, 1},
    {kFieldVelocity, 1},
    {kFieldSmallFlow, 1},
};

}  // namespace

// The default goes in first and the exceptions over it: kFieldArea keeps 2, kFieldDose gets 2 and
// then 1. The list is applied by field index, so its order does not matter. Labels are left alone.
void InitReportFieldTable(EngineState& s) {
  for (ReportField& f : s.ReportFieldTable) f.decimals = 2;
  for (const FieldDecimals& d : kDecimals) s.ReportFieldTable[d.field].decimals = d.decimals;
  s.reportWriteError = false;
}

}  // namespace veskal
