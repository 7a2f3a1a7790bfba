// Key lines of "[Source]"/"[Quality]", "[DesignInform]", "[Runtime]", "[Chemical]" and "[Pump]".
#include "input_sections.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine_state.h"
#include "input_lines.h"
#include "text_match.h"
#include "utf8.h"
#include "value_checks.h"

namespace veskal {
namespace {

constexpr GivenScalar kNotConverted = GivenScalar::Count;

// A numeric key and where its value goes: a float or an integer of the reset inputs, an integer
// of the kept fields, or the design velocity of a valve row. Integers are cut towards zero.
struct NumericKey {
  std::string_view key;
  float EngineInputs::*real = nullptr;
  int32_t EngineInputs::*integer = nullptr;
  int32_t KeptFields::*kept = nullptr;
  int valve = -1;
  GivenScalar given = kNotConverted;  // the value is in display units
};

constexpr NumericKey Real(std::string_view key, float EngineInputs::*field,
                          GivenScalar given = kNotConverted) {
  return {key, field, nullptr, nullptr, -1, given};
}
constexpr NumericKey Integer(std::string_view key, int32_t EngineInputs::*field) {
  return {key, nullptr, field, nullptr, -1, kNotConverted};
}
constexpr NumericKey Kept(std::string_view key, int32_t KeptFields::*field) {
  return {key, nullptr, nullptr, field, -1, kNotConverted};
}
constexpr NumericKey Valve(std::string_view key, int row) {
  return {key, nullptr, nullptr, nullptr, row, kNotConverted};
}

int32_t StoreNumeric(EngineState& s, const NumericKey& k, float value) {
  if (k.real) {
    if (!std::isfinite(value)) return VESKAL_BEYOND_LIMITS;
    s.in.*k.real = value;
    if (k.given != kNotConverted) s.in.given.Set(k.given);
    return VESKAL_OK;
  }
  if (k.valve >= 0) {
    if (!s.tables) return VESKAL_NO_MEMORY;
    s.tables->valves[k.valve].Velocity = value;
    s.in.given.valveVelocity[k.valve] = true;
    return VESKAL_OK;
  }
  int32_t n = 0;
  if (!CutToInt32(value, &n)) return VESKAL_BEYOND_LIMITS;
  if (k.integer) s.in.*k.integer = n;
  if (k.kept) s.kept.*k.kept = n;
  return VESKAL_OK;
}

template <size_t N>
const NumericKey* FindKey(std::string_view token, const NumericKey (&keys)[N]) {
  for (const NumericKey& k : keys)
    if (StartsWithNoCase(token, k.key)) return &k;
  return nullptr;
}

// --- [Source] and [Quality] ---

constexpr std::string_view kWaterClassNames[] = {"Sewage",   "SurfaceWater50",       "SurfaceWater20",
                                                 "SeaWater", "SurfaceWaterFiltered", "TapWater",
                                                 "WellWater"};

constexpr NumericKey kQualityKeys[] = {
    Real("NTU", &EngineInputs::NTU),
    Real("TOC", &EngineInputs::TOC),
    Real("TSS", &EngineInputs::TSS),
    Real("CODMn", &EngineInputs::CODMn),
    Real("CODCr", &EngineInputs::CODCr),
    Real("Grease", &EngineInputs::Grease),
    Real("Fe", &EngineInputs::Fe),
    Real("Al", &EngineInputs::Al),
    Real("NH3N", &EngineInputs::NH3N),
    Real("pH", &EngineInputs::pH),
    Real("Mintemp", &EngineInputs::Mintemp, GivenScalar::Mintemp),
    Real("Avgtemp", &EngineInputs::Avgtemp, GivenScalar::Avgtemp),
};

// --- [DesignInform] ---

struct TextKey {
  std::string_view key;
  std::string KeptFields::*field;
  size_t maxBytes;
};

constexpr TextKey kDesignTextKeys[] = {
    {"Path", &KeptFields::Path, kPathMax},
    {"Designer", &KeptFields::Designer, kShortTextMax},
    {"Project", &KeptFields::Project, kProjectMax},
    {"DesignDate", &KeptFields::DesignDate, kShortTextMax},
    {"ModelName", &KeptFields::ModelName, kShortTextMax},
};

enum DesignSwitch { kSwitchSameFlux, kSwitchTestData, kSwitchProgramSelModel, kSwitchLargeSystem };
constexpr std::string_view kDesignSwitches[] = {"CalBySameFlux", "UseTestData", "LetProgramSelModel",
                                                "LargeSystem"};

constexpr NumericKey kDesignKeys[] = {
    Real("DesignFlow", &EngineInputs::DesignFlow, GivenScalar::DesignFlow),
    Real("FiltrFlux", &EngineInputs::FiltrFlux, GivenScalar::FiltrFlux),
    Real("BackwashFlux", &EngineInputs::BackwashFlux, GivenScalar::BackwashFlux),
    Real("CEBFlux", &EngineInputs::CEBFlux, GivenScalar::CEBFlux),
    Kept("Racks", &KeptFields::Racks),
    Kept("PerRackModel", &KeptFields::PerRackModel),
    Kept("BackupRacks", &KeptFields::BackupRacks),
    Kept("BWRacks", &KeptFields::BWRacks),
    Kept("UseWay", &KeptFields::UseWay),
    Real("ContOutlet", &EngineInputs::ContOutlet, GivenScalar::ContOutlet),
    Real("Crossflow", &EngineInputs::Crossflow, GivenScalar::Crossflow),
    Real("ModelAreaIn", &EngineInputs::ModelAreaIn, GivenScalar::ModelAreaIn),
    Real("ModelAreaOut", &EngineInputs::ModelAreaOut, GivenScalar::ModelAreaOut),
    Real("ModelLength", &EngineInputs::ModelLength, GivenScalar::ModelLength),
    Real("ModelCubage", &EngineInputs::ModelCubage, GivenScalar::ModelCubage),
    Real("OutPress", &EngineInputs::OutPress, GivenScalar::OutPress),
    Real("RoRecovery", &EngineInputs::RoRecovery),
    Real("ElectricPrice", &EngineInputs::ElectricPrice, GivenScalar::ElectricPrice),
    Real("X0", &EngineInputs::X0),
    Real("X1", &EngineInputs::X1),
    Real("X2", &EngineInputs::X2),
    Real("TestTempt", &EngineInputs::TestTempt),
    Real("TestDPress", &EngineInputs::TestDPress),
    Real("GasFlowPerModel", &EngineInputs::GasFlowPerModel),
    Real("PerModelFFFlow", &EngineInputs::PerModelFFFlow, GivenScalar::PerModelFFFlow),
    Kept("DgnFlowType", &KeptFields::DgnFlowType),
    Valve("VelocityFeedValue", 0),
    Valve("VelocityPermeateValue", 1),
    Valve("VelocityBWInletValue", 2),
    Valve("VelocityBWOutValue", 3),
    Valve("VelocityFFInletValue", 4),
    Valve("VelocityFFOutValue", 5),
    Valve("VelocityAirInletValue", 6),
    Integer("DayofChemical", &EngineInputs::DayofChemical),
    Real("StrainerRecovery", &EngineInputs::StrainerRecovery, GivenScalar::StrainerRecovery),
    Real("StrainerPoreSize", &EngineInputs::StrainerPoreSize),
};

int32_t ApplySwitch(EngineState& s, int which, std::string_view word) {
  bool on;
  if (StartsWithNoCase(word, "FALSE"))
    on = false;
  else if (StartsWithNoCase(word, "TRUE"))
    on = true;
  else
    return VESKAL_INVALID_CODE;
  switch (which) {
    case kSwitchSameFlux: s.in.CalBySameFlux = on; break;
    case kSwitchTestData: s.in.UseTestData = on; break;
    case kSwitchProgramSelModel: s.kept.LetProgramSelModel = on; break;
    case kSwitchLargeSystem: s.in.LargeSystem = on ? kLargeSystemOn : 0; break;
  }
  return VESKAL_OK;
}

// --- [Runtime] ---

constexpr std::string_view kTimeUnitWords[] = {"minute(s)", "hour(s)", "day(s)", "month(s)"};
constexpr float kTimeUnitSeconds[] = {60, 3600, 86400, 2592000};

constexpr NumericKey kRuntimeKeys[] = {
    Integer("CrossFlowFreq", &EngineInputs::CrossFlowFreq),
    Integer("CrossFlowTime", &EngineInputs::CrossFlowTime),
    Integer("BackWashFreq", &EngineInputs::BackWashFreq),
    Integer("BackWashRepTimes", &EngineInputs::BackWashRepTimes),
    Integer("UpBackWashTime", &EngineInputs::UpBackWashTime),
    Integer("DownBackWashTime", &EngineInputs::DownBackWashTime),
    Integer("GasWashFrq", &EngineInputs::GasWashFrq),
    Integer("Bleed", &EngineInputs::Bleed),
    Integer("GasFwdWashTime", &EngineInputs::GasFwdWashTime),
    Integer("ForwardFlushTime", &EngineInputs::ForwardFlushTime),
    Integer("CEBDipinTime", &EngineInputs::CEBDipinTime),
    Integer("CEBWIthAlkFreq", &EngineInputs::CEBWIthAlkFreq),
    Integer("CEBWIthAcidFreq", &EngineInputs::CEBWIthAcidFreq),
    Integer("ValveActTime", &EngineInputs::ValveActTime),
    Integer("IntegralityCheckFreq", &EngineInputs::IntegralityCheckFreq),
    Integer("IntegralityCheckTime", &EngineInputs::IntegralityCheckTime),
    Integer("IntegralitycheckRacks", &EngineInputs::IntegralitycheckRacks),
    Integer("CIPFreq", &EngineInputs::CIPFreq),
    Kept("CIPDur", &KeptFields::CIPDur),
    Real("CIPFluxAddRate", &EngineInputs::CIPFluxAddRate),
    Integer("CIPLiquorReptTimes", &EngineInputs::CIPLiquorReptTimes),
    Real("CIPMinFlow", &EngineInputs::CIPMinFlow, GivenScalar::CIPMinFlow),
    Integer("CIPRacks", &EngineInputs::CIPRacks),
};

// --- [Chemical] and [Pump] ---

constexpr std::string_view kChemicalKeys[] = {"SACD", "SFLC", "OXD",   "CACD", "CNAOH",
                                              "COXD", "PACD", "PNAOH", "POXD"};

enum ChemicalColumn { kColumnConcentration = 1, kColumnPrice, kColumnDose, kColumnDensity, kColumnProduct };

constexpr std::string_view kPumpKeys[] = {"FeedPump", "RecircPump",  "BWPump",     "CleaningPump",
                                          "OXDPump",  "CEBAcidPump", "CEBOXDPump", "CEBAlkaPump"};

enum PumpColumn { kColumnPumpEfficiency = 1, kColumnMotorEfficiency };

// A column value that must be a number of at least 0.
int32_t ReadNonNegative(std::string_view token, float* value) {
  int32_t status = ReadNumber(token, value);
  if (status != VESKAL_OK) return status;
  return *value < 0 ? VESKAL_BEYOND_LIMITS : VESKAL_OK;
}

}  // namespace

int32_t HandleQualityLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() == 1) {
    int waterClass = FirstMatch(tokens[0], kWaterClassNames);
    if (waterClass >= 0) s.in.WaterClass = waterClass;
    return VESKAL_OK;
  }
  if (tokens.size() != 2) return VESKAL_OK;
  if (StartsWithNoCase(tokens[0], "DsgnBasis")) {
    s.kept.DsgnBasis = quorel::Utf8Cut(tokens[1], kDesignBasisMax);
    return VESKAL_OK;
  }
  float value = 0;
  int32_t status = ReadNumber(tokens[1], &value);
  if (status != VESKAL_OK) return status;
  const NumericKey* key = FindKey(tokens[0], kQualityKeys);
  return key ? StoreNumeric(s, *key, value) : VESKAL_INVALID_CODE;
}

int32_t HandleDesignLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() < 2) return VESKAL_OK;
  for (const TextKey& k : kDesignTextKeys) {
    if (StartsWithNoCase(tokens[0], k.key)) {
      s.kept.*k.field = quorel::Utf8Cut(tokens[1], k.maxBytes);
      return VESKAL_OK;
    }
  }
  int which = FirstMatch(tokens[0], kDesignSwitches);
  if (which >= 0) return ApplySwitch(s, which, tokens[1]);

  float value = 0;
  int32_t status = ReadNumber(tokens[1], &value);
  if (status != VESKAL_OK) return status;
  const NumericKey* key = FindKey(tokens[0], kDesignKeys);
  if (!key) return VESKAL_INVALID_CODE;
  status = StoreNumeric(s, *key, value);
  if (status == VESKAL_OK && key->real == &EngineInputs::ElectricPrice) s.in.ElectricPriceKnown = true;
  return status;
}

int32_t HandleRuntimeLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() < 2) return VESKAL_OK;
  float value = 0;
  int32_t status = ReadNumber(tokens[1], &value);
  if (status != VESKAL_OK) return status;
  if (tokens.size() == 3) {
    int unit = FirstMatch(tokens[2], kTimeUnitWords);
    if (unit >= 0) value *= kTimeUnitSeconds[unit];
  }
  const NumericKey* key = FindKey(tokens[0], kRuntimeKeys);
  return key ? StoreNumeric(s, *key, value) : VESKAL_INVALID_CODE;
}

int32_t HandleChemicalLine(EngineState& s, const Tokens& tokens) {
  int row = FirstMatch(tokens[0], kChemicalKeys);
  if (row < 0) return VESKAL_INVALID_CODE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  ChemicalRow& r = s.tables->chemicals[row];
  r.id = static_cast<uint8_t>(row);

  // From the last column to the first; a failing column leaves those to its right stored.
  const int last = static_cast<int>(std::min<size_t>(tokens.size() - 1, kColumnProduct));
  float value = 0;
  for (int column = last; column >= kColumnConcentration; --column) {
    const std::string& token = tokens[column];
    if (column == kColumnProduct) {
      r.ProductName = quorel::Utf8Cut(token, kRowNameMax);
      continue;
    }
    if (column == kColumnPrice && StartsWithNoCase(token, "false")) {
      r.PriceKnown = false;
      continue;
    }
    int32_t status = ReadNonNegative(token, &value);
    if (status != VESKAL_OK) return status;
    switch (column) {
      case kColumnDensity: r.Density = value; break;
      case kColumnDose: r.Dose = value; break;
      case kColumnPrice:
        r.Price = value;
        r.PriceKnown = true;
        s.in.given.price[row] = true;
        break;
      case kColumnConcentration:
        r.Concentration = value;
        s.in.given.concentration[row] = true;
        break;
    }
  }
  return VESKAL_OK;
}

int32_t HandlePumpLine(EngineState& s, const Tokens& tokens) {
  int row = FirstMatch(tokens[0], kPumpKeys);
  if (row < 0) return VESKAL_INVALID_CODE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  PowerConsumerRow& r = s.tables->power[row];
  float value = 0;
  if (tokens.size() > kColumnMotorEfficiency) {
    int32_t status = ReadNonNegative(tokens[kColumnMotorEfficiency], &value);
    if (status != VESKAL_OK) return status;
    r.MotorEfficiency = value;
    s.in.given.motorEfficiency[row] = true;
  }
  if (tokens.size() > kColumnPumpEfficiency) {
    int32_t status = ReadNonNegative(tokens[kColumnPumpEfficiency], &value);
    if (status != VESKAL_OK) return status;
    r.PumpEfficiency = value;
    s.in.given.pumpEfficiency[row] = true;
  }
  return VESKAL_OK;
}

}  // namespace veskal
