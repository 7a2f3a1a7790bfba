// Key lines of "[Option]": unit choices, modes and the message language.
#include <iterator>
#include <string_view>

#include "engine_state.h"
#include "input_sections.h"
#include "text_match.h"

namespace veskal {
namespace {

constexpr Keyword kTimeUnits[] = {{"SEC", TIME_UNIT_SECOND},  {"MINU", TIME_UNIT_MINUTE},
                                  {"HOUR", TIME_UNIT_HOUR},   {"DAY", TIME_UNIT_DAY},
                                  {"MONTH", TIME_UNIT_MONTH}, {"YEAR", TIME_UNIT_YEAR}};
constexpr Keyword kPowerUnits[] = {{"KW", POWER_UNIT_KW}, {"HP", POWER_UNIT_HP}};
constexpr Keyword kFiltrateTypes[] = {{"FULL", kFiltrateFullFlow}, {"CROSS", kFiltrateCrossFlow}};
constexpr Keyword kSwitches[] = {{"FALSE", 0}, {"TRUE", 1}};
constexpr Keyword kCrossFlowCalTypes[] = {{"BYFLOW", kCrossFlowByFlow}, {"BYPERCENT", kCrossFlowByPercent}};
constexpr Keyword kUnitsSystems[] = {{"SI", kUnitsSI}, {"US", kUnitsUS}};
constexpr Keyword kFlowUnits[] = {{"CFS", FLOW_UNIT_CFS},     {"CFH", FLOW_UNIT_CFH}, {"GPM", FLOW_UNIT_GPM},
                                  {"UKGPM", FLOW_UNIT_UKGPM}, {"MGD", FLOW_UNIT_MGD}, {"AFD", FLOW_UNIT_AFD},
                                  {"BPD", FLOW_UNIT_BPD},     {"LPS", FLOW_UNIT_LPS}, {"LPM", FLOW_UNIT_LPM},
                                  {"MLD", FLOW_UNIT_MLD},     {"CMH", FLOW_UNIT_CMH}, {"CMD", FLOW_UNIT_CMD}};
constexpr Keyword kFluxUnits[] = {{"GFD", FLUX_UNIT_GFD}, {"LMD", FLUX_UNIT_LMD}, {"LMH", FLUX_UNIT_LMH}};
constexpr Keyword kPressureUnits[] = {
    {"BAR", PRESSURE_UNIT_BAR},  {"PSI", PRESSURE_UNIT_PSI}, {"PAR", PRESSURE_UNIT_PA},
    {"KPA", PRESSURE_UNIT_KPA},  {"MPA", PRESSURE_UNIT_MPA}, {"ATM", PRESSURE_UNIT_ATM},
    {"MHO", PRESSURE_UNIT_MH2O}, {"MHG", PRESSURE_UNIT_MHG}, {"MMHG", PRESSURE_UNIT_MMHG}};
constexpr Keyword kVelocityUnits[] = {{"FPS", VELOCITY_UNIT_FPS}, {"MPS", VELOCITY_UNIT_MPS}};
// "M", "MM" and "ML" begin alike: the longest match decides.
constexpr Keyword kLengthUnits[] = {{"CM", LENGTH_UNIT_CM},     {"MM", LENGTH_UNIT_MM},
                                    {"M", LENGTH_UNIT_M},       {"FT", LENGTH_UNIT_FT},
                                    {"INCH", LENGTH_UNIT_INCH}, {"ML", LENGTH_UNIT_MILE}};
constexpr Keyword kCapacityUnits[] = {
    {"L", CAPACITY_UNIT_L}, {"M3", CAPACITY_UNIT_M3}, {"G", CAPACITY_UNIT_GAL}, {"UKG", CAPACITY_UNIT_UKGAL}};
constexpr Keyword kMassUnits[] = {{"MG", MASS_UNIT_MG}, {"GM", MASS_UNIT_G},  {"KG", MASS_UNIT_KG},
                                  {"T", MASS_UNIT_T},   {"LB", MASS_UNIT_LB}, {"OZ", MASS_UNIT_OZ}};
constexpr Keyword kMassflowUnits[] = {{"KGPD", MASSFLOW_UNIT_KG_PER_DAY},
                                      {"KGPH", MASSFLOW_UNIT_KG_PER_H},
                                      {"LBPD", MASSFLOW_UNIT_LB_PER_DAY},
                                      {"LBPH", MASSFLOW_UNIT_LB_PER_H}};
constexpr Keyword kTemperatureUnits[] = {{"C", TEMPERATURE_UNIT_C}, {"F", TEMPERATURE_UNIT_F}};
constexpr Keyword kMoneyUnits[] = {{"RMB", MONEY_UNIT_RMB}, {"USA", MONEY_UNIT_USD}};
constexpr Keyword kFFWaterTypes[] = {
    {"PERM", kFFPermeate}, {"HEADSTREAM", kFFHeadstream}, {"OTHERSOURCE", kFFOtherSource}};
constexpr Keyword kBWWaterTypes[] = {
    {"ROCON", kBWRoConcentrate}, {"ROPUR", kBWRoPermeate}, {"UFPUR", kBWFiltrate}};
constexpr Keyword kChemicalChoices[] = {
    {"ALK", kAlkaliFlag}, {"ACID", kAcidFlag}, {"BOTH", kAcidFlag | kAlkaliFlag}};
constexpr Keyword kOxidantDosing[] = {{"ATBW", kOxidantAtBackwash}, {"ATSOURCE", kOxidantAtSource}};
constexpr Keyword kCalculationWays[] = {{"NORMAL", kCalculationNormal},
                                        {"ADJUSTMODELS", kCalculationAdjustModels}};
constexpr Keyword kLanguages[] = {{"ENGLISH", kLanguageEnglish},
                                  {"CHINESE", kLanguageChinese},
                                  {"SPANISH", kLanguageSpanish},
                                  {"JAPANESE", kLanguageJapanese}};

// Where a keyword's value goes.
enum class Target { Input, Unit, Switch, ChemicalFlags, Language };

struct OptionKey {
  std::string_view key;
  const Keyword* keywords;
  size_t count;
  Target target;
  int32_t EngineInputs::*input = nullptr;
  int32_t UnitChoices::*unit = nullptr;
  bool EngineInputs::*flag = nullptr;
};

template <size_t N>
constexpr OptionKey InputKey(std::string_view key, const Keyword (&k)[N], int32_t EngineInputs::*field) {
  return {key, k, N, Target::Input, field, nullptr, nullptr};
}
template <size_t N>
constexpr OptionKey UnitKey(std::string_view key, const Keyword (&k)[N], int32_t UnitChoices::*field) {
  return {key, k, N, Target::Unit, nullptr, field, nullptr};
}
constexpr OptionKey SwitchKey(std::string_view key, bool EngineInputs::*field) {
  return {key, kSwitches, std::size(kSwitches), Target::Switch, nullptr, nullptr, field};
}
constexpr OptionKey ChemicalKey(std::string_view key, int32_t EngineInputs::*field) {
  return {key, kChemicalChoices, std::size(kChemicalChoices), Target::ChemicalFlags, field, nullptr, nullptr};
}

// In matching order.
constexpr OptionKey kOptionKeys[] = {
    UnitKey("TimeUnit", kTimeUnits, &UnitChoices::time),
    UnitKey("PowerUnit", kPowerUnits, &UnitChoices::power),
    InputKey("FiltrateType", kFiltrateTypes, &EngineInputs::FiltrateType),
    SwitchKey("AddSACD", &EngineInputs::AddSACD),
    SwitchKey("AddSFLC", &EngineInputs::AddSFLC),
    InputKey("CrossFlowCalType", kCrossFlowCalTypes, &EngineInputs::CrossFlowCalType),
    InputKey("Units", kUnitsSystems, &EngineInputs::Units),
    UnitKey("FlowUnit", kFlowUnits, &UnitChoices::flow),
    UnitKey("FluxUnit", kFluxUnits, &UnitChoices::flux),
    UnitKey("PressUnit", kPressureUnits, &UnitChoices::pressure),
    UnitKey("VeloctyUnit", kVelocityUnits, &UnitChoices::velocity),
    UnitKey("LengthUnit", kLengthUnits, &UnitChoices::length),
    UnitKey("CapcUnit", kCapacityUnits, &UnitChoices::capacity),
    UnitKey("MassUnit", kMassUnits, &UnitChoices::mass),
    UnitKey("MassflowUnit", kMassflowUnits, &UnitChoices::massflow),
    UnitKey("TmptUnit", kTemperatureUnits, &UnitChoices::temperature),
    UnitKey("MoneyUnit", kMoneyUnits, &UnitChoices::money),
    InputKey("FFWaterType", kFFWaterTypes, &EngineInputs::FFWaterType),
    InputKey("BWWaterType", kBWWaterTypes, &EngineInputs::BWWaterType),
    ChemicalKey("CEBChemical", &EngineInputs::CEBChemical),
    ChemicalKey("CIPChemical", &EngineInputs::CIPChemical),
    InputKey("OxidDose", kOxidantDosing, &EngineInputs::OxidDose),
    InputKey("CalWay", kCalculationWays, &EngineInputs::CalculationWay),
    {"ReportLangue", kLanguages, std::size(kLanguages), Target::Language},
};

}  // namespace

int32_t HandleOptionLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() < 2) return VESKAL_OK;
  const OptionKey* key = nullptr;
  for (const OptionKey& k : kOptionKeys) {
    if (StartsWithNoCase(tokens[0], k.key)) {
      key = &k;
      break;
    }
  }
  if (!key) return kLineIgnored;
  const Keyword* keyword = LongestMatch(tokens[1], key->keywords, key->count);
  if (!keyword) return VESKAL_INVALID_CODE;
  switch (key->target) {
    case Target::Input: s.in.*key->input = keyword->value; break;
    case Target::Unit: s.in.units.*key->unit = keyword->value; break;
    case Target::Switch: s.in.*key->flag = keyword->value != 0; break;
    case Target::ChemicalFlags: ApplyChemicalChoice(s.in.*key->input, keyword->value); break;
    case Target::Language: s.kept.ReportLangue = keyword->value; break;
  }
  return VESKAL_OK;
}

}  // namespace veskal
