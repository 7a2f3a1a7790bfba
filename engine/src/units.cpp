/*
 * Turns the chosen units into factors and labels, brings given inputs to the engine's base units
 * and sets options from text. A factor is the number of chosen units in one base unit, so inputs
 * are divided by it. SetOption stores only a choice; BuildUnitTables then derives UnitFactorTable
 * and the report labels from all choices, and ConvertInputUnits divides by that table, so it must
 * run after BuildUnitTables with the same choices. NormalisePercentCrossflow and ConvertInputUnits
 * overwrite the inputs in place, so running either twice on the same values scales them twice.
 */
#include "units.h"

#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "engine_state.h"
#include "text_match.h"
#include "unit_vocabulary.h"
#include "utf8.h"

namespace veskal {
namespace {

// A quantity's result labels and factors, from the units the program shares: the factor where
// values are converted by it, else 1 (temperatures are converted by formula, times and mass flows
// not at all).
enum class Conversion { ByFactor, NotByFactor };

// Entry i comes from shared unit i, so a unit constant such as FLOW_UNIT_GPM indexes the shared
// table and the result table alike. The array size is deduced, so a unit added to the shared table
// appears here without further change.
template <size_t N>
constexpr std::array<UnitEntry, N> ResultUnits(const quorel::UnitDefinition (&units)[N],
                                               Conversion conversion) {
  std::array<UnitEntry, N> entries{};
  for (size_t i = 0; i < N; ++i)
    entries[i] = {units[i].resultLabel, conversion == Conversion::ByFactor ? units[i].factor : 1.0f};
  return entries;
}

constexpr auto kFlowUnits = ResultUnits(quorel::kFlowUnits, Conversion::ByFactor);
constexpr auto kFluxUnits = ResultUnits(quorel::kFluxUnits, Conversion::ByFactor);
constexpr auto kPressureUnits = ResultUnits(quorel::kPressureUnits, Conversion::ByFactor);
constexpr auto kVelocityUnits = ResultUnits(quorel::kVelocityUnits, Conversion::ByFactor);
constexpr auto kLengthUnits = ResultUnits(quorel::kLengthUnits, Conversion::ByFactor);
constexpr auto kCapacityUnits = ResultUnits(quorel::kCapacityUnits, Conversion::ByFactor);
constexpr auto kMassUnits = ResultUnits(quorel::kMassUnits, Conversion::ByFactor);
constexpr auto kMoneyUnits = ResultUnits(quorel::kMoneyUnits, Conversion::ByFactor);
constexpr auto kPowerUnits = ResultUnits(quorel::kPowerUnits, Conversion::ByFactor);
constexpr auto kTemperatureUnits = ResultUnits(quorel::kTemperatureUnits, Conversion::NotByFactor);
constexpr auto kTimeUnits = ResultUnits(quorel::kTimeUnits, Conversion::NotByFactor);
// Only the engine reports these.
constexpr UnitEntry kMassflowUnits[] = {{"kg/day", 1}, {"kg/h", 1}, {"lb/day", 1}, {"lb/h", 1}};
// The position is what SetOption stores in Units: 0 for usunits, 1 for siunits. Reordering would
// change the meaning of stored choices.
constexpr UnitEntry kUnitsSystems[] = {{"usunits", 1}, {"siunits", 1}};

// Indexed by EnergyLabel: 1 for horsepower, 0 for every other power choice.
constexpr std::string_view kEnergyLabels[] = {"kWh", "hph"};

constexpr float kPercent = 100;
constexpr float kThousand = 1000;  // specific energy and unit cost are per 1000 volume units
constexpr float kFahrenheitOffset = 32;
// 5/9 rounded to float, applied after the offset of 32 is taken off.
constexpr float kFahrenheitToCelsius = 0.5555556f;
// Small volumes and flows are shown in litres, or in gallons and gpm where the capacity or the
// flow unit is not metric.
constexpr float kSmallVolumeLitres = 1000,
                kSmallVolumeGallons = quorel::kCapacityUnits[CAPACITY_UNIT_GAL].factor;
// The litre values count litres in a cubic metre, so 0.25 in base units shows as 250 L or 250 L/h.
// The other values come from the shared tables, which keeps them equal to the factors of the
// ordinary gallon and gpm choices.
constexpr float kSmallFlowLitres = 1000, kSmallFlowGpm = quorel::kFlowUnits[FLOW_UNIT_GPM].factor;

// The view keeps a pointer and no copy. It stays valid because the tables passed here have static
// storage; a temporary array would leave it dangling.
template <size_t N>
constexpr UnitTableView View(const UnitEntry (&t)[N]) {
  return {t, N};
}
template <size_t N>
constexpr UnitTableView View(const std::array<UnitEntry, N>& t) {
  return {t.data(), N};
}

// Choices are only ever set from these tables; a hand-made state out of range reads entry 0.
const UnitEntry& EntryOf(UnitQuantity q, int32_t choice) {
  // The sign is tested before the cast, since a negative choice cast to size_t would become a huge
  // number. With 4 entries, choices -1 and 4 both read entry 0.
  UnitTableView t = UnitTable(q);
  return t.entries[choice >= 0 && static_cast<size_t>(choice) < t.count ? choice : 0];
}

// A template so that a const UnitChoices yields a pointer to const and a mutable one a writable
// pointer, for UnitChoice and SetOption respectively. The units system is kept in
// EngineInputs::Units, not in UnitChoices, so it gives nullptr and callers must handle it before
// dereferencing.
template <typename Choices>
auto ChoiceField(Choices& u, UnitQuantity q) -> decltype(&u.flow) {
  switch (q) {
    case UnitQuantity::Flow: return &u.flow;
    case UnitQuantity::Flux: return &u.flux;
    case UnitQuantity::Pressure: return &u.pressure;
    case UnitQuantity::Velocity: return &u.velocity;
    case UnitQuantity::Length: return &u.length;
    case UnitQuantity::Capacity: return &u.capacity;
    case UnitQuantity::Mass: return &u.mass;
    case UnitQuantity::Massflow: return &u.massflow;
    case UnitQuantity::Money: return &u.money;
    case UnitQuantity::Temperature: return &u.temperature;
    case UnitQuantity::Time: return &u.time;
    case UnitQuantity::Power: return &u.power;
    case UnitQuantity::UnitsSystem: return nullptr;
  }
  return nullptr;
}

// EXSetOption: the quantity whose labels code 0 to 11 (and 12) match.
bool OptionQuantity(int32_t code, UnitQuantity* q) {
  // Mass and time are absent on purpose of the flow in SetOption: their codes return false and go
  // on to SetKeywordOption, which has word lists for them. On false, q is left unwritten.
  switch (code) {
    case OPTION_FLOW_UNIT: *q = UnitQuantity::Flow; return true;
    case OPTION_FLUX_UNIT: *q = UnitQuantity::Flux; return true;
    case OPTION_PRESSURE_UNIT: *q = UnitQuantity::Pressure; return true;
    case OPTION_VELOCITY_UNIT: *q = UnitQuantity::Velocity; return true;
    case OPTION_CAPACITY_UNIT: *q = UnitQuantity::Capacity; return true;
    case OPTION_LENGTH_UNIT: *q = UnitQuantity::Length; return true;
    case OPTION_MASSFLOW_UNIT: *q = UnitQuantity::Massflow; return true;
    case OPTION_MONEY_UNIT: *q = UnitQuantity::Money; return true;
    case OPTION_TEMPERATURE_UNIT: *q = UnitQuantity::Temperature; return true;
    case OPTION_POWER_UNIT: *q = UnitQuantity::Power; return true;
    case OPTION_UNITS_SYSTEM: *q = UnitQuantity::UnitsSystem; return true;
    default: return false;
  }
}

// Milligram and gram are offered only through the input file.
constexpr Keyword kMassOptions[] = {
    {"kg", MASS_UNIT_KG}, {"t", MASS_UNIT_T}, {"lb", MASS_UNIT_LB}, {"ounce", MASS_UNIT_OZ}};
constexpr Keyword kTimeOptions[] = {{"second(s)", TIME_UNIT_SECOND}, {"minute(s)", TIME_UNIT_MINUTE},
                                    {"hour(s)", TIME_UNIT_HOUR},     {"day(s)", TIME_UNIT_DAY},
                                    {"month(s)", TIME_UNIT_MONTH},   {"year(s)", TIME_UNIT_YEAR}};
// EXSetOption offers the input file's keywords of these choices, but no "OTHERSOURCE".
constexpr size_t kFFWaterOptionCount = 2;
// Only the first two words are offered, so the excluded one must stand at index 2. Reordering the
// shared list stops the build here instead of silently changing what is offered.
static_assert(quorel::input::kFFWaterTypeWords[kFFWaterOptionCount].value == kFFOtherSource);

// Handles the codes that OptionQuantity does not know. Text that matches no word and a code that
// is not listed both return VESKAL_INVALID_CODE, and the field keeps its old value.
int32_t SetKeywordOption(EngineState& s, int32_t code, std::string_view text) {
  EngineInputs& in = s.in;
  // The count is separate from the list so that a choice can offer just the start of a shared word
  // list, as the forward flush water type does.
  auto pickFrom = [&](const Keyword* list, size_t count, int32_t& field) {
    const Keyword* k = LongestMatch(text, list, count);
    if (!k) return VESKAL_INVALID_CODE;
    field = k->value;
    return VESKAL_OK;
  };
  auto pick = [&](const auto& list, int32_t& field) {
    return pickFrom(std::data(list), std::size(list), field);
  };
  auto pickBool = [&](bool& field) {
    const Keyword* k = LongestMatch(text, quorel::input::kSwitchWords);
    if (!k) return VESKAL_INVALID_CODE;
    field = k->value != 0;
    return VESKAL_OK;
  };
  // The field holds flags, so the matched value goes through ApplyChemicalChoice instead of being
  // assigned like the other keywords.
  auto pickChemical = [&](int32_t& flags) {
    const Keyword* k = LongestMatch(text, quorel::input::kCleaningChemicalWords);
    if (!k) return VESKAL_INVALID_CODE;
    ApplyChemicalChoice(flags, k->value);
    return VESKAL_OK;
  };
  switch (code) {
    case OPTION_MASS_UNIT: return pick(kMassOptions, in.units.mass);
    case OPTION_TIME_UNIT: return pick(kTimeOptions, in.units.time);
    case OPTION_FF_WATER_TYPE:
      return pickFrom(quorel::input::kFFWaterTypeWords, kFFWaterOptionCount, in.FFWaterType);
    case OPTION_BW_WATER_TYPE: return pick(quorel::input::kBWWaterTypeWords, in.BWWaterType);
    case OPTION_CEB_CHEMICAL: return pickChemical(in.CEBChemical);
    case OPTION_CIP_CHEMICAL: return pickChemical(in.CIPChemical);
    case OPTION_OXIDANT_DOSING: return pick(quorel::input::kOxidDoseWords, in.OxidDose);
    case OPTION_CROSS_FLOW_CALC: return pick(quorel::input::kCrossFlowCalTypeWords, in.CrossFlowCalType);
    case OPTION_FILTRATE_TYPE: return pick(quorel::input::kFiltrateTypeWords, in.FiltrateType);
    case OPTION_ADD_FEED_ACID: return pickBool(in.AddSACD);
    case OPTION_ADD_FEED_COAGULANT: return pickBool(in.AddSFLC);
    case OPTION_CALCULATION_WAY: return pick(quorel::input::kCalculationWayWords, in.CalculationWay);
    default: return VESKAL_INVALID_CODE;
  }
}

}  // namespace

UnitTableView UnitTable(UnitQuantity q) {
  switch (q) {
    case UnitQuantity::Flow: return View(kFlowUnits);
    case UnitQuantity::Flux: return View(kFluxUnits);
    case UnitQuantity::Pressure: return View(kPressureUnits);
    case UnitQuantity::Velocity: return View(kVelocityUnits);
    case UnitQuantity::Length: return View(kLengthUnits);
    case UnitQuantity::Capacity: return View(kCapacityUnits);
    case UnitQuantity::Mass: return View(kMassUnits);
    case UnitQuantity::Massflow: return View(kMassflowUnits);
    case UnitQuantity::Money: return View(kMoneyUnits);
    case UnitQuantity::Temperature: return View(kTemperatureUnits);
    case UnitQuantity::Time: return View(kTimeUnits);
    case UnitQuantity::Power: return View(kPowerUnits);
    case UnitQuantity::UnitsSystem: return View(kUnitsSystems);
  }
  // Reached only by a value outside the enumeration; it still gives a table with entries, so
  // EntryOf can read entry 0.
  return View(kUnitsSystems);
}

std::string_view EnergyLabel(int32_t powerChoice) {
  return kEnergyLabels[powerChoice == POWER_UNIT_HP ? 1 : 0];
}

int32_t UnitChoice(const EngineState& s, UnitQuantity q) {
  // Must come first, because ChoiceField returns nullptr for the units system.
  if (q == UnitQuantity::UnitsSystem) return s.in.Units;
  return *ChoiceField(s.in.units, q);
}

// Has to run again after any unit choice changes, since the factors and labels are derived here
// and not looked up on use. Compound units are built from the basic factors: a unit in the
// numerator multiplies, one in the denominator divides.
void BuildUnitTables(EngineState& s) {
  const UnitChoices& u = s.in.units;
  const float flow = EntryOf(UnitQuantity::Flow, u.flow).factor;
  const float flux = EntryOf(UnitQuantity::Flux, u.flux).factor;
  const float pressure = EntryOf(UnitQuantity::Pressure, u.pressure).factor;
  const float velocity = EntryOf(UnitQuantity::Velocity, u.velocity).factor;
  const float length = EntryOf(UnitQuantity::Length, u.length).factor;
  const float capacity = EntryOf(UnitQuantity::Capacity, u.capacity).factor;
  const float mass = EntryOf(UnitQuantity::Mass, u.mass).factor;
  const float money = EntryOf(UnitQuantity::Money, u.money).factor;
  const float power = EntryOf(UnitQuantity::Power, u.power).factor;
  const bool metricCapacity = u.capacity == CAPACITY_UNIT_L || u.capacity == CAPACITY_UNIT_M3;
  // A range test, so it relies on the metric flow units being numbered without a gap from
  // FLOW_UNIT_LPS to FLOW_UNIT_CMD. A unit added between them would count as metric.
  const bool metricFlow = u.flow >= FLOW_UNIT_LPS && u.flow <= FLOW_UNIT_CMD;

  auto& k = s.UnitFactorTable;
  k[kFieldDose] = 1;
  k[kFieldConcentration] = kPercent;
  k[kFieldChemicalMass] = mass;
  k[kFieldMass3] = mass;
  k[kFieldDensity] = 1;
  k[kFieldDoseFlow] = k[kFieldFlowMaximum] = k[kFieldFlowMinimum] = k[kFieldFlowAverage] = flow;
  k[kFieldEfficiency] = 1;
  k[kFieldMaxHead] = k[kFieldPressure] = pressure;
  k[kFieldFlow] = flow;
  k[kFieldPercentage] = kPercent;
  k[kFieldPower] = power;
  // Energy per volume scales by power over capacity, and by 1000 because the label reads per 1000
  // volume units. With both factors 1, 0.2 per base volume shows as 200.
  k[kFieldSpecificEnergy] = power * kThousand / capacity;
  k[kFieldPlain16] = 1;
  k[kFieldVolume] = capacity;
  // With a money factor of 1 and a mass factor of 0.001, a price of 2 per base mass unit becomes 2
  // / 0.001 = 2000 per chosen unit.
  k[kFieldChemicalPrice] = money / mass;
  // The per-day masses follow the mass choice in factor and label; the massflow choice is not used
  // for them.
  k[kFieldMassPerDay] = mass;
  k[kFieldCostPerDay] = money;
  k[kFieldElectricPrice] = money / power;
  k[kFieldMoney22] = money;
  k[kFieldCostPerVolume] = money * kThousand / capacity;
  k[kFieldTotalCostPerDay] = money;
  k[kFieldLength25] = length;
  k[kFieldWaterQuality] = 1;
  // The factor stays 1 although the label follows the chosen unit, because the Fahrenheit offset
  // cannot be expressed as a factor.
  k[kFieldTemperature] = 1;
  k[kFieldFlux] = flux;
  // Areas have no unit choice of their own, so the length factor is squared: a length factor of
  // 100 gives 10000.
  k[kFieldArea] = length * length;
  k[kFieldLength] = length;
  k[kFieldVelocity] = velocity;
  k[kFieldSmallVolume] = metricCapacity ? kSmallVolumeLitres : kSmallVolumeGallons;
  k[kFieldSmallFlow] = metricFlow ? kSmallFlowLitres : kSmallFlowGpm;

  const std::string flowLabel(EntryOf(UnitQuantity::Flow, u.flow).label);
  const std::string pressureLabel(EntryOf(UnitQuantity::Pressure, u.pressure).label);
  const std::string capacityLabel(EntryOf(UnitQuantity::Capacity, u.capacity).label);
  const std::string massLabel(EntryOf(UnitQuantity::Mass, u.mass).label);
  const std::string moneyLabel(EntryOf(UnitQuantity::Money, u.money).label);
  const std::string energyLabel(EnergyLabel(u.power));

  // Fields not assigned below, such as kFieldEfficiency and kFieldArea, keep an empty string, and
  // the final loop writes that too, clearing any label from an earlier build.
  std::string labels[kReportFieldCount];
  labels[kFieldDose] = "ppm";
  labels[kFieldConcentration] = "%";
  labels[kFieldChemicalMass] = massLabel + "/day";
  labels[kFieldDensity] = "kg/L";
  labels[kFieldDoseFlow] = labels[kFieldFlowMaximum] = labels[kFieldFlowMinimum] = labels[kFieldFlowAverage] =
      labels[kFieldFlow] = flowLabel;
  labels[kFieldMaxHead] = labels[kFieldPressure] = pressureLabel;
  labels[kFieldPercentage] = "%";
  labels[kFieldPower] = std::string(EntryOf(UnitQuantity::Power, u.power).label);
  labels[kFieldSpecificEnergy] = energyLabel + "/" + "1000 " + capacityLabel;
  labels[kFieldVolume] = capacityLabel;
  labels[kFieldChemicalPrice] = moneyLabel + "/" + massLabel;
  labels[kFieldMassPerDay] = massLabel + "/day";
  labels[kFieldCostPerDay] = moneyLabel + "/" + "day ";
  labels[kFieldElectricPrice] = moneyLabel + "/" + energyLabel;
  labels[kFieldCostPerVolume] = moneyLabel + "/" + "1000 " + capacityLabel;
  labels[kFieldTotalCostPerDay] = moneyLabel + "/" + "day";
  labels[kFieldTemperature] = std::string(EntryOf(UnitQuantity::Temperature, u.temperature).label);
  labels[kFieldFlux] = std::string(EntryOf(UnitQuantity::Flux, u.flux).label);
  labels[kFieldVelocity] = std::string(EntryOf(UnitQuantity::Velocity, u.velocity).label);
  labels[kFieldSmallVolume] = metricCapacity ? "L" : "gal";
  labels[kFieldSmallFlow] = metricFlow ? "L/h" : "gpm";
  for (int i = 0; i < kReportFieldCount; ++i)
    s.ReportFieldTable[i].label = quorel::Utf8Cut(labels[i], kRowNameMax);
}

void NormalisePercentCrossflow(EngineState& s) {
  // A given 85 becomes 0.85. A value that was not given is left alone, and a crossflow stated as a
  // flow is divided by the flow factor in ConvertInputUnits instead.
  if (s.in.CrossFlowCalType == kCrossFlowByPercent && s.in.given.Has(GivenScalar::Crossflow))
    s.in.Crossflow *= 0.01f;
}

// Converts only values marked as given, so the others are taken to be in base units already. A
// given DesignFlow of 50000 with a flow factor of 1000 becomes 50.
int32_t ConvertInputUnits(EngineState& s) {
  EngineInputs& in = s.in;
  const auto& k = s.UnitFactorTable;
  bool finite = true;
  // Records a non-finite quotient but does not stop, so the remaining values are still converted.
  // One bad value keeps finite false to the end.
  auto divide = [&finite](float& value, float factor) {
    value /= factor;
    finite = finite && std::isfinite(value);
  };
  auto convert = [&](GivenScalar which, float& value, ReportFieldIndex field) {
    if (in.given.Has(which)) divide(value, k[field]);
  };

  convert(GivenScalar::DesignFlow, in.DesignFlow, kFieldFlow);
  convert(GivenScalar::PerModelFFFlow, in.PerModelFFFlow, kFieldFlow);
  convert(GivenScalar::ContOutlet, in.ContOutlet, kFieldFlow);
  convert(GivenScalar::CIPMinFlow, in.CIPMinFlow, kFieldFlow);
  // The flow factor applies only when the crossflow is a flow; dividing a percentage by it would
  // make the result depend on the flow unit.
  if (in.CrossFlowCalType == kCrossFlowByFlow) convert(GivenScalar::Crossflow, in.Crossflow, kFieldFlow);
  convert(GivenScalar::FiltrFlux, in.FiltrFlux, kFieldFlux);
  convert(GivenScalar::BackwashFlux, in.BackwashFlux, kFieldFlux);
  convert(GivenScalar::CEBFlux, in.CEBFlux, kFieldFlux);
  convert(GivenScalar::ModelAreaIn, in.ModelAreaIn, kFieldArea);
  convert(GivenScalar::ModelAreaOut, in.ModelAreaOut, kFieldArea);
  convert(GivenScalar::ModelLength, in.ModelLength, kFieldLength);
  convert(GivenScalar::ModelCubage, in.ModelCubage, kFieldVolume);
  convert(GivenScalar::OutPress, in.OutPress, kFieldPressure);
  convert(GivenScalar::ElectricPrice, in.ElectricPrice, kFieldElectricPrice);
  // Entered as a percentage and kept as a fraction: 95 becomes 0.95.
  convert(GivenScalar::StrainerRecovery, in.StrainerRecovery, kFieldPercentage);

  // Without result tables there are no rows to convert, and the scalar inputs are still handled.
  if (s.tables) {
    ResultTables& t = *s.tables;
    for (int i = 0; i < kValveVelocityCount; ++i)
      if (in.given.valveVelocity[i]) divide(t.valves[i].Velocity, k[kFieldVelocity]);
    for (int i = 0; i < kPumpRowsWithEfficiency; ++i) {
      // Uses the percentage factor of 100, not kFieldEfficiency, whose factor is 1, so an
      // efficiency of 80 becomes 0.8.
      if (in.given.pumpEfficiency[i]) divide(t.power[i].PumpEfficiency, k[kFieldPercentage]);
      if (in.given.motorEfficiency[i]) divide(t.power[i].MotorEfficiency, k[kFieldPercentage]);
    }
    for (int i = 0; i < kChemicalRowsUsed; ++i) {
      if (in.given.concentration[i]) divide(t.chemicals[i].Concentration, k[kFieldConcentration]);
      if (in.given.price[i]) divide(t.chemicals[i].Price, k[kFieldChemicalPrice]);
      // Doses are mg/L whatever the units (factor 1).
    }
  }

  // The offset has to come off before scaling: 77 gives (77 - 32) * 0.5555556, about 25.
  if (in.units.temperature == TEMPERATURE_UNIT_F) {
    for (auto [which, value] :
         {std::pair{GivenScalar::Mintemp, &in.Mintemp}, {GivenScalar::Avgtemp, &in.Avgtemp}})
      if (in.given.Has(which)) *value = (*value - kFahrenheitOffset) * kFahrenheitToCelsius;
  }
  // On VESKAL_BEYOND_LIMITS the inputs have already been overwritten, so the caller cannot simply
  // convert them again.
  return finite ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
}

int32_t SetOption(EngineState& s, int32_t code, const char* text) {
  if (!text) return VESKAL_NO_MEMORY;
  std::string_view t(text);
  // Free text, so it is handled before any matching. It is cut to kDesignBasisOptionMax and not
  // rejected when longer.
  if (code == OPTION_DESIGN_BASIS) {
    s.kept.DsgnBasis = quorel::Utf8Cut(t, kDesignBasisOptionMax);
    return VESKAL_OK;
  }
  UnitQuantity q;
  if (!OptionQuantity(code, &q)) return SetKeywordOption(s, code, t);
  UnitTableView table = UnitTable(q);
  // The matched position is itself stored as the choice, which is why the table order must agree
  // with the unit constants. Nothing is written when no label matches.
  int i = LongestMatchIndex(t, table.count, [&table](size_t k) { return table.entries[k].label; });
  if (i < 0) return VESKAL_INVALID_CODE;
  if (q == UnitQuantity::UnitsSystem)
    s.in.Units = i;
  else
    *ChoiceField(s.in.units, q) = i;
  return VESKAL_OK;
}

int32_t GetUnitChoice(const EngineState& s, UnitQuantity q, int32_t* out) {
  // The null test comes before the first write through out. After it, -1 is stored, so a caller
  // that gets VESKAL_NOT_OPEN reads -1 and not a stale choice.
  if (!out) return VESKAL_NO_MEMORY;
  *out = -1;
  if (!s.opened) return VESKAL_NOT_OPEN;
  *out = UnitChoice(s, q);
  return VESKAL_OK;
}

}  // namespace veskal
