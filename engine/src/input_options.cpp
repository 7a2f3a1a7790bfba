// Key lines of "[Option]": unit choices, modes and the message language.
#include <array>
#include <iterator>
#include <string_view>

#include "engine_state.h"
#include "input_sections.h"
#include "text_match.h"
#include "unit_vocabulary.h"

namespace veskal {
namespace {

namespace input = quorel::input;
namespace key = quorel::input::key;

// The "[Option]" keywords of a unit quantity: each unit's keyword, standing for its index.
template <size_t N>
constexpr std::array<Keyword, N> UnitKeywords(const quorel::UnitDefinition (&units)[N]) {
  // The braces matter: before C++20 a constexpr function may not leave a local array
  // uninitialised.
  std::array<Keyword, N> keywords{};
  // The value is the position in the unit table, so the third unit, at i = 2, gives 2. Reordering
  // a unit table therefore changes what every stored unit choice means.
  for (size_t i = 0; i < N; ++i) keywords[i] = {units[i].keyword, static_cast<int32_t>(i)};
  return keywords;
}

// UnitKey keeps a pointer into each of these arrays. They must stay at namespace scope, because
// the constexpr kOptionKeys can hold only addresses of objects with static storage.
constexpr auto kTimeUnits = UnitKeywords(quorel::kTimeUnits);
constexpr auto kPowerUnits = UnitKeywords(quorel::kPowerUnits);
constexpr auto kFlowUnits = UnitKeywords(quorel::kFlowUnits);
constexpr auto kFluxUnits = UnitKeywords(quorel::kFluxUnits);
constexpr auto kPressureUnits = UnitKeywords(quorel::kPressureUnits);
constexpr auto kVelocityUnits = UnitKeywords(quorel::kVelocityUnits);
// "M", "MM" and "ML" begin alike: the longest match decides.
constexpr auto kLengthUnits = UnitKeywords(quorel::kLengthUnits);
constexpr auto kCapacityUnits = UnitKeywords(quorel::kCapacityUnits);
constexpr auto kMassUnits = UnitKeywords(quorel::kMassUnits);
constexpr auto kTemperatureUnits = UnitKeywords(quorel::kTemperatureUnits);
constexpr auto kMoneyUnits = UnitKeywords(quorel::kMoneyUnits);

// The unit choices are the engine's indexes of these tables.
static_assert(kFlowUnits.size() == FLOW_UNIT_CMD + 1 && kFluxUnits.size() == FLUX_UNIT_LMH + 1 &&
              kPressureUnits.size() == PRESSURE_UNIT_MMHG + 1 &&
              kVelocityUnits.size() == VELOCITY_UNIT_MPS + 1 && kLengthUnits.size() == LENGTH_UNIT_MILE + 1 &&
              kCapacityUnits.size() == CAPACITY_UNIT_UKGAL + 1 && kMassUnits.size() == MASS_UNIT_OZ + 1 &&
              kTemperatureUnits.size() == TEMPERATURE_UNIT_F + 1 &&
              kMoneyUnits.size() == MONEY_UNIT_USD + 1 && kTimeUnits.size() == TIME_UNIT_YEAR + 1 &&
              kPowerUnits.size() == POWER_UNIT_HP + 1 &&
              std::size(input::kMassflowUnitWords) == MASSFLOW_UNIT_LB_PER_H + 1);

// Where a keyword's value goes.
enum class Target { Input, Unit, Switch, ChemicalFlags, Language };

// One keyword of "[Option]" with the words it accepts. The target tells which member pointer is
// set: input for Input and ChemicalFlags, unit for Unit, flag for Switch, and none for Language.
// The keyword list is only pointed to, so it must outlive the entry.
struct OptionKey {
  std::string_view key;
  const Keyword* keywords;
  size_t count;
  Target target;
  int32_t EngineInputs::*input = nullptr;
  int32_t UnitChoices::*unit = nullptr;
  bool EngineInputs::*flag = nullptr;
};

// The array's length is taken from its type, so the count cannot drift from the list.
template <size_t N>
constexpr OptionKey InputKey(std::string_view key, const Keyword (&k)[N], int32_t EngineInputs::*field) {
  return {key, k, N, Target::Input, field, nullptr, nullptr};
}
// For the lists built by UnitKeywords, whose values are table indexes.
template <size_t N>
constexpr OptionKey UnitKey(std::string_view key, const std::array<Keyword, N>& k,
                            int32_t UnitChoices::*field) {
  return {key, k.data(), N, Target::Unit, nullptr, field, nullptr};
}
// For a unit whose words come from a plain keyword list, as for MassflowUnit; the values are those
// written in that list.
template <size_t N>
constexpr OptionKey UnitKey(std::string_view key, const Keyword (&k)[N], int32_t UnitChoices::*field) {
  return {key, k, N, Target::Unit, nullptr, field, nullptr};
}
// All switches share one word list, and the keyword's number becomes a bool only when it is
// stored.
constexpr OptionKey SwitchKey(std::string_view key, bool EngineInputs::*field) {
  return {key, input::kSwitchWords, std::size(input::kSwitchWords), Target::Switch, nullptr, nullptr, field};
}
// It fills the same member pointer as InputKey, but the different target makes HandleOptionLine
// pass the field to ApplyChemicalChoice instead of assigning the value.
constexpr OptionKey ChemicalKey(std::string_view key, int32_t EngineInputs::*field) {
  return {key,
          input::kCleaningChemicalWords,
          std::size(input::kCleaningChemicalWords),
          Target::ChemicalFlags,
          field,
          nullptr,
          nullptr};
}

// In matching order.
constexpr OptionKey kOptionKeys[] = {
    UnitKey(key::TimeUnit, kTimeUnits, &UnitChoices::time),
    UnitKey(key::PowerUnit, kPowerUnits, &UnitChoices::power),
    InputKey(key::FiltrateType, input::kFiltrateTypeWords, &EngineInputs::FiltrateType),
    SwitchKey(key::AddSACD, &EngineInputs::AddSACD),
    SwitchKey(key::AddSFLC, &EngineInputs::AddSFLC),
    InputKey(key::CrossFlowCalType, input::kCrossFlowCalTypeWords, &EngineInputs::CrossFlowCalType),
    InputKey(key::Units, input::kUnitsSystemWords, &EngineInputs::Units),
    UnitKey(key::FlowUnit, kFlowUnits, &UnitChoices::flow),
    UnitKey(key::FluxUnit, kFluxUnits, &UnitChoices::flux),
    UnitKey(key::PressUnit, kPressureUnits, &UnitChoices::pressure),
    UnitKey(key::VeloctyUnit, kVelocityUnits, &UnitChoices::velocity),
    UnitKey(key::LengthUnit, kLengthUnits, &UnitChoices::length),
    UnitKey(key::CapcUnit, kCapacityUnits, &UnitChoices::capacity),
    UnitKey(key::MassUnit, kMassUnits, &UnitChoices::mass),
    UnitKey(key::MassflowUnit, input::kMassflowUnitWords, &UnitChoices::massflow),
    UnitKey(key::TmptUnit, kTemperatureUnits, &UnitChoices::temperature),
    UnitKey(key::MoneyUnit, kMoneyUnits, &UnitChoices::money),
    InputKey(key::FFWaterType, input::kFFWaterTypeWords, &EngineInputs::FFWaterType),
    InputKey(key::BWWaterType, input::kBWWaterTypeWords, &EngineInputs::BWWaterType),
    ChemicalKey(key::CEBChemical, &EngineInputs::CEBChemical),
    ChemicalKey(key::CIPChemical, &EngineInputs::CIPChemical),
    InputKey(key::OxidDose, input::kOxidDoseWords, &EngineInputs::OxidDose),
    InputKey(key::CalWay, input::kCalculationWayWords, &EngineInputs::CalculationWay),
    {key::ReportLangue, input::kReportLanguageWords, std::size(input::kReportLanguageWords),
     Target::Language},
};

// Used both to build the index and to search with it, so the two see the same key for an entry.
constexpr std::string_view KeyOf(const OptionKey& k) {
  return k.key;
}
// Built at compile time from kOptionKeys; it is valid for that table in that order only.
constexpr FirstByteIndex kOptionIndex = IndexByFirstByte(kOptionKeys, KeyOf);

}  // namespace

// Finds the key, then the word among that key's own keywords, then stores the word's number where
// the target says. Tokens after the second are not looked at, and a key without a value is
// accepted without effect.
int32_t HandleOptionLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() < 2) return VESKAL_OK;
  const int i = FirstIndexedMatch(MatchText(tokens[0]), kOptionKeys, kOptionIndex, KeyOf);
  // An unknown key and an unknown value give different codes, but ReadInputFile reports neither.
  if (i < 0) return kLineIgnored;
  const OptionKey* key = &kOptionKeys[i];
  // The longest match is needed where one word begins another: for "MM" both "M" and "MM" fit, and
  // "MM" must win whatever their order in the list.
  const Keyword* keyword = LongestMatch(tokens[1], key->keywords, key->count);
  // Nothing has been stored yet, so the field keeps its earlier value.
  if (!keyword) return VESKAL_INVALID_CODE;
  // Each case uses only the member pointer its target guarantees; the others are null, and going
  // through one would be undefined behaviour.
  switch (key->target) {
    case Target::Input: s.in.*key->input = keyword->value; break;
    case Target::Unit: s.in.units.*key->unit = keyword->value; break;
    case Target::Switch: s.in.*key->flag = keyword->value != 0; break;
    case Target::ChemicalFlags: ApplyChemicalChoice(s.in.*key->input, keyword->value); break;
    // This goes to the kept fields, where ReportInputError reads it, so errors on later lines of
    // the same file already appear in the chosen language.
    case Target::Language: s.kept.ReportLangue = keyword->value; break;
  }
  return VESKAL_OK;
}

}  // namespace veskal
