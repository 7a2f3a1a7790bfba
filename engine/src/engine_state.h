// The engine's one record of a design (EngineState) and the internal operations on it.
//
// Everything lives in base units (flow m3/h, flux L/m2/h, pressure bar, velocity m/s, length m,
// area m2, volume m3, mass kg, money RMB, power kW, temperature degrees C, time s, fractions as
// ratios). Internal operations take the state explicitly; the exports work on GlobalState().
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "input_vocabulary.h"
#include "report_fields.h"
#include "report_output.h"
#include "result_tables.h"
#include "veskal.h"

namespace veskal {

// The values of the input file's "[Option]" keywords (input_vocabulary.h): ReportLangue, the bits
// of CEBChemical and CIPChemical, FFWaterType, BWWaterType, OxidDose, CrossFlowCalType,
// FiltrateType, the calculation way and Units.
using quorel::input::kAcidFlag;
using quorel::input::kAlkaliFlag;
using quorel::input::kBWFiltrate;
using quorel::input::kBWRoConcentrate;
using quorel::input::kBWRoPermeate;
using quorel::input::kCalculationAdjustModels;
using quorel::input::kCalculationNormal;
using quorel::input::kCrossFlowByFlow;
using quorel::input::kCrossFlowByPercent;
using quorel::input::kFFHeadstream;
using quorel::input::kFFOtherSource;
using quorel::input::kFFPermeate;
using quorel::input::kFiltrateCrossFlow;
using quorel::input::kFiltrateFullFlow;
using quorel::input::kLanguageChinese;
using quorel::input::kLanguageEnglish;
using quorel::input::kLanguageJapanese;
using quorel::input::kLanguageSpanish;
using quorel::input::kOxidantAtBackwash;
using quorel::input::kOxidantAtSource;
using quorel::input::kUnitsSI;
using quorel::input::kUnitsUS;

inline bool HasFlag(int32_t flags, int32_t flag) {
  return (flags & flag) != 0;
}

// A chemical choice (kAcidFlag, kAlkaliFlag or both) replaces those two bits; other bits stay.
inline void ApplyChemicalChoice(int32_t& flags, int32_t choice) {
  flags = (flags & ~(kAcidFlag | kAlkaliFlag)) | choice;
}

constexpr int32_t kLargeSystemOn = 2;  // what "TRUE" stores in LargeSystem

// Text field lengths in bytes (cut at a character boundary).
constexpr size_t kFileNameMax = 259;
constexpr size_t kPathMax = 1023;
constexpr size_t kShortTextMax = 63;
constexpr size_t kProjectMax = 259;
constexpr size_t kDesignBasisMax = 8191;
constexpr size_t kDesignBasisOptionMax = 5120;

constexpr int kValveVelocityCount = kValveRowsUsed;
constexpr int kPumpRowsWithEfficiency = 8;
constexpr int kDailyEntries = 26;

// One unit choice per quantity: an index into the unit tables (units.h).
struct UnitChoices {
  int32_t flow = FLOW_UNIT_CMH;
  int32_t flux = FLUX_UNIT_LMH;
  int32_t pressure = PRESSURE_UNIT_BAR;
  int32_t velocity = VELOCITY_UNIT_MPS;
  int32_t length = LENGTH_UNIT_MM;
  int32_t capacity = CAPACITY_UNIT_L;
  int32_t mass = MASS_UNIT_KG;
  int32_t massflow = MASSFLOW_UNIT_KG_PER_DAY;
  int32_t temperature = TEMPERATURE_UNIT_C;
  int32_t money = MONEY_UNIT_RMB;
  int32_t time = TIME_UNIT_SECOND;
  int32_t power = POWER_UNIT_KW;
};

// The scalar values that the input file gives in display units. Only values the file actually
// gave are converted to base units; defaults are base units already.
enum class GivenScalar {
  DesignFlow,
  FiltrFlux,
  BackwashFlux,
  CEBFlux,
  ContOutlet,
  Crossflow,
  ModelAreaIn,
  ModelAreaOut,
  ModelLength,
  ModelCubage,
  OutPress,
  ElectricPrice,
  PerModelFFFlow,
  StrainerRecovery,
  CIPMinFlow,
  Mintemp,
  Avgtemp,
  Count
};

struct GivenInFile {
  std::bitset<static_cast<size_t>(GivenScalar::Count)> scalars;
  std::array<bool, kValveVelocityCount> valveVelocity{};
  std::array<bool, kPumpRowsWithEfficiency> pumpEfficiency{};
  std::array<bool, kPumpRowsWithEfficiency> motorEfficiency{};
  std::array<bool, kChemicalRowsUsed> concentration{};
  std::array<bool, kChemicalRowsUsed> price{};

  void Set(GivenScalar v) { scalars.set(static_cast<size_t>(v)); }
  bool Has(GivenScalar v) const { return scalars.test(static_cast<size_t>(v)); }
};

// Every field that EXOpen resets, with its default in base units.
struct EngineInputs {
  // Feed water.
  int32_t WaterClass = 2;
  float NTU = 0, TSS = 0, CODMn = 0, CODCr = 0, Grease = 0, Fe = 0, Al = 0, NH3N = 0, pH = 0;
  float Mintemp = 5, Avgtemp = 20;
  float TOC = 0;

  // Design.
  bool CalBySameFlux = true;
  bool UseTestData = false;
  int32_t LargeSystem = 0;
  float DesignFlow = 500;
  float FiltrFlux = 60;
  float BackwashFlux = 120;
  float CEBFlux = 60;
  float ContOutlet = 0;
  float Crossflow = 0;
  float ModelAreaIn = 24;
  float ModelAreaOut = 44;
  float ModelLength = 2.0f;    // 2000 mm
  float ModelCubage = 0.025f;  // 25 L
  float OutPress = 1.0f;
  float RoRecovery = 0.75f;
  float ElectricPrice = 0.4f;
  bool ElectricPriceKnown = false;
  float X0 = 1.0215f, X1 = 0.979f, X2 = 0.0002f;
  float TestTempt = 30;
  float TestDPress = 1.5f;
  float GasFlowPerModel = 7;
  float PerModelFFFlow = 3;
  int32_t DayofChemical = 1;
  float StrainerRecovery = 0.995f;
  float StrainerPoreSize = 150;
  float CIPFluxAddRate = 0;
  float CIPMinFlow = 1.0f;
  float ProductNTU = 0.2f;
  float ProductSDI = 2.5f;

  // Operation times and counts, seconds.
  int32_t CrossFlowFreq = 0;
  int32_t CrossFlowTime = 0;
  int32_t BackWashFreq = 1800;
  int32_t UpBackWashTime = 20;
  int32_t DownBackWashTime = 20;
  int32_t GasWashFrq = 28800;
  int32_t Bleed = 20;
  int32_t GasFwdWashTime = 20;
  int32_t ForwardFlushTime = 12;
  int32_t CEBDipinTime = 300;
  int32_t CEBWIthAlkFreq = 0;
  int32_t CEBWIthAcidFreq = 0;
  int32_t ReservedTime13 = 300;
  int32_t ReservedTime14 = 300;
  int32_t ValveActTime = 10;
  int32_t IntegralityCheckFreq = 0;
  int32_t IntegralityCheckTime = 900;
  int32_t IntegralitycheckRacks = 1;
  int32_t CIPFreq = 0;
  int32_t CIPLiquorReptTimes = 1;
  int32_t CIPRacks = 1;
  int32_t BackWashRepTimes = 1;
  int32_t ReportContent = REPORT_CONTENT_ALL;

  // Choices.
  int32_t FFWaterType = kFFHeadstream;
  int32_t BWWaterType = kBWFiltrate;
  int32_t CEBChemical = 0;
  int32_t CIPChemical = 0;
  int32_t OxidDose = kOxidantAtBackwash;
  int32_t CrossFlowCalType = kCrossFlowByFlow;
  int32_t FiltrateType = kFiltrateFullFlow;
  bool AddSACD = false;
  bool AddSFLC = false;
  int32_t CalculationWay = kCalculationNormal;
  int32_t Units = kUnitsSI;
  UnitChoices units;

  GivenInFile given;
};

// The fields EXOpen does not reset: they keep their values for the life of the process (zero or
// empty at its start) until the input file or a setter changes them.
struct KeptFields {
  std::string Path, Designer, Project, DesignDate, ModelName, DsgnBasis;
  int32_t Racks = 0;
  int32_t PerRackModel = 0;
  int32_t BackupRacks = 0;
  int32_t BWRacks = 0;
  int32_t UseWay = 0;
  int32_t DgnFlowType = 0;
  bool LetProgramSelModel = false;
  int32_t CIPDur = 0;
  int32_t ModuleEstimate = 0;
  float Recovery = 0;
  float NetFiltrateRatio = 0;
  int32_t ReportLangue = kLanguageChinese;
};

// The calculation's own quantities; EXOpen clears them.
struct CalculationState {
  bool FlowsReady = false;
  bool ChemicalsReady = false;
  bool PowerReady = false;
  bool RunningCostReady = false;
  std::array<float, kDailyEntries> DailyTime{};  // [0] is NetFiltrationTime
  std::array<float, kDailyEntries> DailyVolume{};
  float FluxAtMinTemp = 0;
  float InitialTmpMin = 0;
  float InitialTmpAvg = 0;
};

struct ReportField {
  std::string label;
  int32_t decimals = 2;
};

struct EngineState {
  EngineState();
  ~EngineState();
  EngineState(const EngineState&) = delete;
  EngineState& operator=(const EngineState&) = delete;

  bool opened = false;
  std::FILE* inputFile = nullptr;
  std::FILE* reportFile = nullptr;  // may be stdout, which is never closed
  // While a result document is written, its lines gather here and go out in one write; other
  // lines go out one at a time.
  ReportBytes reportDocument, reportLine;
  bool gatheringReport = false;
  ReportBytes& ReportLineBytes() { return gatheringReport ? reportDocument : reportLine; }
  std::string inputName, reportName, errorName;
  std::unique_ptr<ResultTables> tables;

  EngineInputs in;
  KeptFields kept;
  CalculationState calc;

  std::array<float, kReportFieldCount> UnitFactorTable{};
  std::array<ReportField, kReportFieldCount> ReportFieldTable{};
  bool reportWriteError = false;
};

// The process-global state behind the exports.
EngineState& GlobalState();

// Sets every resettable field to its default, the chemical rows to their defaults and the flow
// values to 0 (when the tables exist). The kept fields are not touched.
void SetEngineDefaults(EngineState& s);

// Frees the tables and closes both files (never stdout); clears the opened flag.
void CloseEngine(EngineState& s);

}  // namespace veskal
