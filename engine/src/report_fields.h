// The report fields: one index k per kind of reported quantity. Entry k of UnitFactorTable
// converts a base value to display units, entry k of ReportFieldTable gives its decimals and unit
// label in the result file.
#pragma once

namespace veskal {

struct EngineState;

enum ReportFieldIndex : int {
  kFieldDose = 0,
  kFieldConcentration = 1,
  kFieldChemicalMass = 2,
  kFieldMass3 = 3,
  kFieldDensity = 4,
  kFieldDoseFlow = 5,
  kFieldFlowMaximum = 6,
  kFieldFlowMinimum = 7,
  kFieldFlowAverage = 8,
  kFieldEfficiency = 9,
  kFieldMaxHead = 10,
  kFieldPressure = 11,
  kFieldFlow = 12,
  kFieldPercentage = 13,
  kFieldPower = 14,
  kFieldSpecificEnergy = 15,
  kFieldPlain16 = 16,
  kFieldVolume = 17,
  kFieldChemicalPrice = 18,
  kFieldMassPerDay = 19,
  kFieldCostPerDay = 20,
  kFieldElectricPrice = 21,
  kFieldMoney22 = 22,
  kFieldCostPerVolume = 23,
  kFieldTotalCostPerDay = 24,
  kFieldLength25 = 25,
  kFieldWaterQuality = 26,
  kFieldTemperature = 27,
  kFieldFlux = 28,
  kFieldArea = 29,
  kFieldLength = 30,
  kFieldVelocity = 31,
  kFieldSmallVolume = 32,
  kFieldSmallFlow = 33,
  kReportFieldCount = 34
};

// Sets the decimals of every report field and clears the write-error flag. The labels are
// composed by BuildUnitTables from the unit choices.
void InitReportFieldTable(EngineState& s);

}  // namespace veskal
