// Key lines of "[Source]"/"[Quality]", "[DesignInform]", "[Runtime]", "[Chemical]" and "[Pump]".
#include "input_sections.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine_state.h"
#include "input_lines.h"
#include "text_match.h"
#include "utf8.h"
#include "value_checks.h"

namespace veskal {
namespace {

namespace input = quorel::input;
namespace key = quorel::input::key;

// The enum's end marker names no scalar, so it can stand for "no unit conversion to note".
constexpr GivenScalar kNotConverted = GivenScalar::Count;

// A numeric key and where its value goes: a float or an integer of the reset inputs, an integer
// of the kept fields, or the design velocity of a valve row. Integers are cut towards zero.
struct NumericKey {
  std::string_view key;
  // The helpers below set exactly one destination: real, integer, kept or valve. StoreNumeric
  // finds it by testing which one is set.
  float EngineInputs::*real = nullptr;
  int32_t EngineInputs::*integer = nullptr;
  int32_t KeptFields::*kept = nullptr;
  // Row 0 is a real valve, so -1 stands for none.
  int valve = -1;
  GivenScalar given = kNotConverted;  // the value is in display units
};

// The only helper that takes a GivenScalar; leave it out for a value that has no display unit to
// convert.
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
// No GivenScalar is needed here, as StoreNumeric notes a valve velocity in a flag of its own for
// each row.
constexpr NumericKey Valve(std::string_view key, int row) {
  return {key, nullptr, nullptr, nullptr, row, kNotConverted};
}

// Writes the value to the key's single destination. Each check comes before the write, so a
// rejected value leaves the field and its given flag as they were.
int32_t StoreNumeric(EngineState& s, const NumericKey& k, float value) {
  if (k.real) {
    if (!std::isfinite(value)) return VESKAL_BEYOND_LIMITS;
    s.in.*k.real = value;
    // Set only after the value is stored: the flag says that the field now holds a display-unit
    // value.
    if (k.given != kNotConverted) s.in.given.Set(k.given);
    return VESKAL_OK;
  }
  if (k.valve >= 0) {
    // The valve rows live in the result tables, which may not exist; the other destinations lie in
    // the state itself and need no such test.
    if (!s.tables) return VESKAL_NO_MEMORY;
    s.tables->valves[k.valve].Velocity = value;
    s.in.given.valveVelocity[k.valve] = true;
    return VESKAL_OK;
  }
  int32_t n = 0;
  // The fraction is dropped, so 2.9 gives 2 and -2.9 gives -2. A value that cannot be cut to an
  // integer is refused before either field is touched.
  if (!CutToInt32(value, &n)) return VESKAL_BEYOND_LIMITS;
  if (k.integer) s.in.*k.integer = n;
  if (k.kept) s.kept.*k.kept = n;
  return VESKAL_OK;
}

// The first keyword of the list that the token matches, or nullptr.
template <size_t N>
const Keyword* FirstKeyword(std::string_view token, const Keyword (&list)[N]) {
  // Prepared once, outside the loop, as the token is the same for the whole list.
  const std::string_view text = MatchText(token);
  // List order decides when more than one word fits, unlike LongestMatch, which the option keys
  // use.
  for (const Keyword& k : list)
    if (MatchesWord(text, k.word)) return &k;
  return nullptr;
}

constexpr std::string_view KeyOf(const NumericKey& k) {
  return k.key;
}

// The index must have been built from the same array with KeyOf, since the position it leads to is
// used directly in keys. The result points into that array and is nullptr for an unknown key.
template <size_t N>
const NumericKey* FindKey(std::string_view token, const NumericKey (&keys)[N], const FirstByteIndex& index) {
  const int i = FirstIndexedMatch(MatchText(token), keys, index, KeyOf);
  return i < 0 ? nullptr : &keys[i];
}

// --- [Source] and [Quality] ---

constexpr NumericKey kQualityKeys[] = {
    Real(key::NTU, &EngineInputs::NTU),
    Real(key::TOC, &EngineInputs::TOC),
    Real(key::TSS, &EngineInputs::TSS),
    Real(key::CODMn, &EngineInputs::CODMn),
    Real(key::CODCr, &EngineInputs::CODCr),
    Real(key::Grease, &EngineInputs::Grease),
    Real(key::Fe, &EngineInputs::Fe),
    Real(key::Al, &EngineInputs::Al),
    Real(key::NH3N, &EngineInputs::NH3N),
    Real(key::pH, &EngineInputs::pH),
    Real(key::Mintemp, &EngineInputs::Mintemp, GivenScalar::Mintemp),
    Real(key::Avgtemp, &EngineInputs::Avgtemp, GivenScalar::Avgtemp),
};
// Made from the table above at compile time, so a new key needs no other change to be found.
constexpr FirstByteIndex kQualityIndex = IndexByFirstByte(kQualityKeys, KeyOf);

// --- [DesignInform] ---

struct TextKey {
  // A key whose value is kept as text. maxBytes is the limit given to Utf8Cut, and counts bytes,
  // not characters.
  std::string_view key;
  std::string KeptFields::*field;
  size_t maxBytes;
};

// These keys are tried before the switches and the numbers, because their values need not be
// numeric.
constexpr TextKey kDesignTextKeys[] = {
    {key::Path, &KeptFields::Path, kPathMax},
    {key::Designer, &KeptFields::Designer, kShortTextMax},
    {key::Project, &KeptFields::Project, kProjectMax},
    {key::DesignDate, &KeptFields::DesignDate, kShortTextMax},
    {key::ModelName, &KeptFields::ModelName, kShortTextMax},
};

// The enumerators are positions in kDesignSwitches: a match at position 3, LargeSystem, reaches
// ApplySwitch as kSwitchLargeSystem. Both lists must keep the same order.
enum DesignSwitch { kSwitchSameFlux, kSwitchTestData, kSwitchProgramSelModel, kSwitchLargeSystem };
constexpr std::string_view kDesignSwitches[] = {key::CalBySameFlux, key::UseTestData, key::LetProgramSelModel,
                                                key::LargeSystem};

constexpr std::string_view KeyOfText(const TextKey& k) {
  return k.key;
}
// The switch table holds bare keys, so its key function returns the entry itself.
constexpr std::string_view Word(std::string_view word) {
  return word;
}
// Two separate indexes, since each one gives positions in its own table.
constexpr FirstByteIndex kDesignTextIndex = IndexByFirstByte(kDesignTextKeys, KeyOfText);
constexpr FirstByteIndex kDesignSwitchIndex = IndexByFirstByte(kDesignSwitches, Word);

// An entry with a GivenScalar is noted as being in display units when it is stored; one without is
// taken as written. The valve numbers are rows of the valves table, 0 to 6.
constexpr NumericKey kDesignKeys[] = {
    Real(key::DesignFlow, &EngineInputs::DesignFlow, GivenScalar::DesignFlow),
    Real(key::FiltrFlux, &EngineInputs::FiltrFlux, GivenScalar::FiltrFlux),
    Real(key::BackwashFlux, &EngineInputs::BackwashFlux, GivenScalar::BackwashFlux),
    Real(key::CEBFlux, &EngineInputs::CEBFlux, GivenScalar::CEBFlux),
    Kept(key::Racks, &KeptFields::Racks),
    Kept(key::PerRackModel, &KeptFields::PerRackModel),
    Kept(key::BackupRacks, &KeptFields::BackupRacks),
    Kept(key::BWRacks, &KeptFields::BWRacks),
    Kept(key::UseWay, &KeptFields::UseWay),
    Real(key::ContOutlet, &EngineInputs::ContOutlet, GivenScalar::ContOutlet),
    Real(key::Crossflow, &EngineInputs::Crossflow, GivenScalar::Crossflow),
    Real(key::ModelAreaIn, &EngineInputs::ModelAreaIn, GivenScalar::ModelAreaIn),
    Real(key::ModelAreaOut, &EngineInputs::ModelAreaOut, GivenScalar::ModelAreaOut),
    Real(key::ModelLength, &EngineInputs::ModelLength, GivenScalar::ModelLength),
    Real(key::ModelCubage, &EngineInputs::ModelCubage, GivenScalar::ModelCubage),
    Real(key::OutPress, &EngineInputs::OutPress, GivenScalar::OutPress),
    Real(key::RoRecovery, &EngineInputs::RoRecovery),
    Real(key::ElectricPrice, &EngineInputs::ElectricPrice, GivenScalar::ElectricPrice),
    Real(key::X0, &EngineInputs::X0),
    Real(key::X1, &EngineInputs::X1),
    Real(key::X2, &EngineInputs::X2),
    Real(key::TestTempt, &EngineInputs::TestTempt),
    Real(key::TestDPress, &EngineInputs::TestDPress),
    Real(key::GasFlowPerModel, &EngineInputs::GasFlowPerModel),
    Real(key::PerModelFFFlow, &EngineInputs::PerModelFFFlow, GivenScalar::PerModelFFFlow),
    Kept(key::DgnFlowType, &KeptFields::DgnFlowType),
    Valve(key::VelocityFeedValue, 0),
    Valve(key::VelocityPermeateValue, 1),
    Valve(key::VelocityBWInletValue, 2),
    Valve(key::VelocityBWOutValue, 3),
    Valve(key::VelocityFFInletValue, 4),
    Valve(key::VelocityFFOutValue, 5),
    Valve(key::VelocityAirInletValue, 6),
    Integer(key::DayofChemical, &EngineInputs::DayofChemical),
    Real(key::StrainerRecovery, &EngineInputs::StrainerRecovery, GivenScalar::StrainerRecovery),
    Real(key::StrainerPoreSize, &EngineInputs::StrainerPoreSize),
};
// Covers the numeric keys only; the text and switch keys have indexes of their own.
constexpr FirstByteIndex kDesignIndex = IndexByFirstByte(kDesignKeys, KeyOf);

// Looks the word up first, so an unknown word changes no switch. The destinations differ in struct
// and type, hence a case for each instead of a member pointer in a table.
int32_t ApplySwitch(EngineState& s, int which, std::string_view word) {
  const Keyword* choice = FirstKeyword(word, input::kSwitchWords);
  if (!choice) return VESKAL_INVALID_CODE;
  const bool on = choice->value != 0;
  switch (which) {
    case kSwitchSameFlux: s.in.CalBySameFlux = on; break;
    case kSwitchTestData: s.in.UseTestData = on; break;
    case kSwitchProgramSelModel: s.kept.LetProgramSelModel = on; break;
    // This field is not a bool: on is stored as kLargeSystemOn, off as 0.
    case kSwitchLargeSystem: s.in.LargeSystem = on ? kLargeSystemOn : 0; break;
  }
  return VESKAL_OK;
}

// --- [Runtime] ---

constexpr NumericKey kRuntimeKeys[] = {
    Integer(key::CrossFlowFreq, &EngineInputs::CrossFlowFreq),
    Integer(key::CrossFlowTime, &EngineInputs::CrossFlowTime),
    Integer(key::BackWashFreq, &EngineInputs::BackWashFreq),
    Integer(key::BackWashRepTimes, &EngineInputs::BackWashRepTimes),
    Integer(key::UpBackWashTime, &EngineInputs::UpBackWashTime),
    Integer(key::DownBackWashTime, &EngineInputs::DownBackWashTime),
    Integer(key::GasWashFrq, &EngineInputs::GasWashFrq),
    Integer(key::Bleed, &EngineInputs::Bleed),
    Integer(key::GasFwdWashTime, &EngineInputs::GasFwdWashTime),
    Integer(key::ForwardFlushTime, &EngineInputs::ForwardFlushTime),
    Integer(key::CEBDipinTime, &EngineInputs::CEBDipinTime),
    Integer(key::CEBWIthAlkFreq, &EngineInputs::CEBWIthAlkFreq),
    Integer(key::CEBWIthAcidFreq, &EngineInputs::CEBWIthAcidFreq),
    Integer(key::ValveActTime, &EngineInputs::ValveActTime),
    Integer(key::IntegralityCheckFreq, &EngineInputs::IntegralityCheckFreq),
    Integer(key::IntegralityCheckTime, &EngineInputs::IntegralityCheckTime),
    Integer(key::IntegralitycheckRacks, &EngineInputs::IntegralitycheckRacks),
    Integer(key::CIPFreq, &EngineInputs::CIPFreq),
    Kept(key::CIPDur, &KeptFields::CIPDur),
    Real(key::CIPFluxAddRate, &EngineInputs::CIPFluxAddRate),
    Integer(key::CIPLiquorReptTimes, &EngineInputs::CIPLiquorReptTimes),
    Real(key::CIPMinFlow, &EngineInputs::CIPMinFlow, GivenScalar::CIPMinFlow),
    Integer(key::CIPRacks, &EngineInputs::CIPRacks),
};
// Like the other indexes, tied to one table and its order.
constexpr FirstByteIndex kRuntimeIndex = IndexByFirstByte(kRuntimeKeys, KeyOf);

// --- [Chemical] and [Pump] ---

static_assert(std::size(input::kChemicalRowNames) == kChemicalRowsUsed);

// Numbering starts at 1 because token 0 is the row's name, so a column's number is also its token
// index: price is tokens[2] and product tokens[5].
enum ChemicalColumn { kColumnConcentration = 1, kColumnPrice, kColumnDose, kColumnDensity, kColumnProduct };

// HandlePumpLine uses the position of a name as a row of the power table, so the names must match
// the rows that have efficiencies.
static_assert(std::size(input::kPumpRowNames) == kPumpRowsWithEfficiency);

// Token indexes again: the pump's efficiency is tokens[1], the motor's tokens[2].
enum PumpColumn { kColumnPumpEfficiency = 1, kColumnMotorEfficiency };

// A column value that must be a number of at least 0.
int32_t ReadNonNegative(std::string_view token, float* value) {
  // A negative number is already in *value when it is refused, so callers must test the status
  // before using it. Zero is accepted.
  int32_t status = ReadNumber(token, value);
  if (status != VESKAL_OK) return status;
  return *value < 0 ? VESKAL_BEYOND_LIMITS : VESKAL_OK;
}

}  // namespace

// The number of tokens decides the meaning: one is a water class name, two are a key and its
// value, and any other count is accepted without effect.
int32_t HandleQualityLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() == 1) {
    int waterClass = FirstMatch(tokens[0], input::kWaterClassNames);
    // An unknown name is no error; the water class just stays as it was.
    if (waterClass >= 0) s.in.WaterClass = waterClass;
    return VESKAL_OK;
  }
  if (tokens.size() != 2) return VESKAL_OK;
  // This key must be tried before ReadNumber, which would refuse its text value.
  if (StartsWithNoCase(tokens[0], key::DsgnBasis)) {
    s.kept.DsgnBasis = quorel::Utf8Cut(tokens[1], kDesignBasisMax);
    return VESKAL_OK;
  }
  float value = 0;
  // The number is read before the key is looked up, so an unknown key with the value "abc" returns
  // 202 and is reported, while the same key with 5 returns VESKAL_INVALID_CODE, which the reader
  // passes over.
  int32_t status = ReadNumber(tokens[1], &value);
  if (status != VESKAL_OK) return status;
  const NumericKey* key = FindKey(tokens[0], kQualityKeys, kQualityIndex);
  return key ? StoreNumeric(s, *key, value) : VESKAL_INVALID_CODE;
}

// Tries text keys, then switches, then numeric keys. The order matters because only the last group
// needs a number: a path or a switch word would otherwise fail in ReadNumber. Tokens after the
// second are ignored.
int32_t HandleDesignLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() < 2) return VESKAL_OK;
  // Shared by the text and switch searches; FindKey prepares the token itself.
  const std::string_view name = MatchText(tokens[0]);
  const int text = FirstIndexedMatch(name, kDesignTextKeys, kDesignTextIndex, KeyOfText);
  if (text >= 0) {
    const TextKey& k = kDesignTextKeys[text];
    // Only one token is taken, so a text with blanks or commas has to stand in double quotes to
    // arrive whole.
    s.kept.*k.field = quorel::Utf8Cut(tokens[1], k.maxBytes);
    return VESKAL_OK;
  }
  const int which = FirstIndexedMatch(name, kDesignSwitches, kDesignSwitchIndex, Word);
  // Once a switch key has matched, its status is final, and a bad word is not tried as a number.
  if (which >= 0) return ApplySwitch(s, which, tokens[1]);

  float value = 0;
  int32_t status = ReadNumber(tokens[1], &value);
  if (status != VESKAL_OK) return status;
  const NumericKey* key = FindKey(tokens[0], kDesignKeys, kDesignIndex);
  if (!key) return VESKAL_INVALID_CODE;
  status = StoreNumeric(s, *key, value);
  // The member pointer identifies the key without comparing its text again. For keys that are not
  // floats it is null and never equal. The price counts as known only if it was really stored.
  if (status == VESKAL_OK && key->real == &EngineInputs::ElectricPrice) s.in.ElectricPriceKnown = true;
  return status;
}

// Reads a number, scales it by an optional time word and stores it under its key.
int32_t HandleRuntimeLine(EngineState& s, const Tokens& tokens) {
  if (tokens.size() < 2) return VESKAL_OK;
  float value = 0;
  int32_t status = ReadNumber(tokens[1], &value);
  if (status != VESKAL_OK) return status;
  if (tokens.size() == 3) {
    // The factor is the word's number of seconds: with a word worth 60, "1.5" becomes 90. Scaling
    // before StoreNumeric matters for integer keys, as cutting first would give 1 and then 60. It
    // also lets the range checks there see the scaled value. An unknown word leaves the number as
    // written.
    const Keyword* unit = FirstKeyword(tokens[2], input::kTimeWordSeconds);
    if (unit) value *= static_cast<float>(unit->value);
  }
  const NumericKey* key = FindKey(tokens[0], kRuntimeKeys, kRuntimeIndex);
  return key ? StoreNumeric(s, *key, value) : VESKAL_INVALID_CODE;
}

// Fills one chemical row from the columns after its name. tokens[0] is read without a size check,
// so the line must not be empty; ReadInputFile skips empty ones.
int32_t HandleChemicalLine(EngineState& s, const Tokens& tokens) {
  int row = FirstMatch(tokens[0], input::kChemicalRowNames);
  if (row < 0) return VESKAL_INVALID_CODE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  ChemicalRow& r = s.tables->chemicals[row];
  // Stored before the columns are read, so the row has its id even when a column then fails.
  r.id = static_cast<uint8_t>(row);

  // From the last column to the first; a failing column leaves those to its right stored.
  const int last = static_cast<int>(std::min<size_t>(tokens.size() - 1, kColumnProduct));
  // Shared by the numeric columns; it is used only after ReadNonNegative has succeeded.
  float value = 0;
  // With a name and three values, last is 3 and the loop stores dose, price and concentration;
  // density and product keep what they had. A name alone makes last 0, so no column is read and
  // the line is accepted.
  for (int column = last; column >= kColumnConcentration; --column) {
    const std::string_view token = tokens[column];
    // The product is text and must be taken before the number reading below.
    if (column == kColumnProduct) {
      r.ProductName = quorel::Utf8Cut(token, kRowNameMax);
      continue;
    }
    // The price column alone may hold a word instead of a number. r.Price and its given flag are
    // left alone, so readers of the row must look at PriceKnown first.
    if (column == kColumnPrice && StartsWithNoCase(token, input::kPriceNotKnown)) {
      r.PriceKnown = false;
      continue;
    }
    int32_t status = ReadNonNegative(token, &value);
    if (status != VESKAL_OK) return status;
    switch (column) {
      // Density and dose get no given flag, unlike price and concentration.
      case kColumnDensity: r.Density = value; break;
      case kColumnDose: r.Dose = value; break;
      case kColumnPrice:
        r.Price = value;
        // Needed to undo an earlier line that marked this row's price as not known.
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

// Stores a row's efficiencies, the motor's first. If the motor's value is refused, neither is
// stored; if the pump's is refused, the motor's stays. As for chemicals, tokens must not be empty.
int32_t HandlePumpLine(EngineState& s, const Tokens& tokens) {
  int row = FirstMatch(tokens[0], input::kPumpRowNames);
  if (row < 0) return VESKAL_INVALID_CODE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  PowerConsumerRow& r = s.tables->power[row];
  float value = 0;
  // The size has to exceed the token index: with a name and one value it is 2, so this step is
  // skipped and only the pump's efficiency is set. A missing column is not an error.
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
    // Each efficiency has its own flag, set only once its value is stored, so a given value can be
    // told from one the line left out.
    s.in.given.pumpEfficiency[row] = true;
  }
  return VESKAL_OK;
}

}  // namespace veskal
