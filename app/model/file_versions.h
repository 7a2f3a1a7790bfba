// Project file versions and every layout gate, in one place.
//
// A version's hexadecimal digits read as the version: 0x30100 is 3.01.00. Each gate below is the
// one comparison that decides whether a file of version v carries an item; saving and loading
// both ask the same gate, so that saving under an older version writes exactly what loading that
// version reads. Gates are comparisons, not lookups: every version up to the current one is
// accepted, including ones between the named steps (0x13001).
#pragma once

#include <cstdint>

namespace quorel {

constexpr uint32_t PROJECT_FILE_MAGIC = 0x00555555;
constexpr uint32_t PROJECT_FILE_VERSION = 0x30100;  // new and updated projects

// The versions at which the layout changes. A file without a header is version 1.00.00.
constexpr uint32_t kFileVersion_1_00 = 0x10000;
constexpr uint32_t kFileVersion_1_20 = 0x12000;
constexpr uint32_t kFileVersion_1_30 = 0x13000;
constexpr uint32_t kFileVersion_1_40 = 0x14000;
constexpr uint32_t kFileVersion_2_00 = 0x20000;
constexpr uint32_t kFileVersion_2_01 = 0x20100;
constexpr uint32_t kFileVersion_2_20 = 0x22000;
constexpr uint32_t kFileVersion_2_21 = 0x22100;
constexpr uint32_t kFileVersion_3_00 = 0x30000;
constexpr uint32_t kFileVersion_3_01 = 0x30100;

// Project file sequence.
constexpr bool ProjectHasDiscardedStrings(uint32_t v) {
  return v <= kFileVersion_1_40;
}
constexpr bool ProjectHasUnitsAfterProcedure(uint32_t v) {
  return v <= kFileVersion_1_20;
}
// The four settings objects, and the catalogue refresh after loading.
constexpr bool ProjectHasSettingsObjects(uint32_t v) {
  return v >= kFileVersion_2_00;
}

// CSystemUnit
constexpr bool UnitsHavePreviousFactors(uint32_t v) {
  return v < kFileVersion_1_40;
}

// CChemicalParam and the library's CChemical
constexpr bool ChemicalHasDensity(uint32_t v) {
  return v >= kFileVersion_2_01;
}
constexpr bool ChemicalHasPriceKnown(uint32_t v) {
  return v >= kFileVersion_2_21;
}

// CAnalysisParam: LargeSystem, DaysofChemStoring and the two strainer values.
constexpr bool AnalysisHasTail(uint32_t v) {
  return v >= kFileVersion_2_20;
}

// CSystemParam
constexpr bool SystemHasLetProgramSelModel(uint32_t v) {
  return v >= kFileVersion_1_20;
}
constexpr bool SystemHasExtraValue(uint32_t v) {
  return v == kFileVersion_1_20;
}
constexpr bool SystemHasRoRecovery(uint32_t v) {
  return v >= kFileVersion_1_30;
}
constexpr bool SystemHasFlowsAndVelocities(uint32_t v) {
  return v >= kFileVersion_2_00;
}
constexpr bool SystemHasElectricPriceKnown(uint32_t v) {
  return v >= kFileVersion_2_21;
}
constexpr bool SystemHasCEBFlux(uint32_t v) {
  return v >= kFileVersion_3_00;
}
constexpr bool SystemHasBWRacks(uint32_t v) {
  return v >= kFileVersion_3_01;
}

// CWaterQualityParam
constexpr bool WaterHasDesignNote(uint32_t v) {
  return v > kFileVersion_1_30;
}
constexpr bool WaterHasTSS(uint32_t v) {
  return v >= kFileVersion_2_00;
}
constexpr bool WaterHoldsRawQualityValues(uint32_t v) {
  return v < kFileVersion_3_00;
}

// CProcedureParam
constexpr bool ProcedureGasWashFrqIsInt(uint32_t v) {
  return v < kFileVersion_1_20;
}
constexpr bool ProcedureHasBackWashRepTimes(uint32_t v) {
  return v > kFileVersion_1_30;
}
constexpr bool ProcedureCEBDipinTimeInSeconds(uint32_t v) {
  return v <= kFileVersion_1_30;
}

}  // namespace quorel
