/*
 * Keeps the chosen unit of each category and the conversion factors that follow from it. A change
 * of units sets UnitIndex and then calls ComputeFactors, which moves the current factors to
 * PreviousFactor and derives new ones; Ratio, Rescale and ConvertTemperature then carry values
 * from the old units to the new. The choice can come from the registry or a project file, and
 * UnitSystem is worked out from it each time.
 */
#include "system_unit.h"

#include <cmath>

#include "archive.h"
#include "file_versions.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_SERIAL(CSystemUnit, CObject, 1)

namespace {

constexpr int32_t kDefaultPrecision = 2;
constexpr int32_t kYears = 5;                     // the time unit of a new units object
constexpr int32_t kCelsius = 0, kFahrenheit = 1;  // temperature unit indices
constexpr double kFahrenheitPerCelsius = 1.8;
constexpr double kFahrenheitAtZeroCelsius = 32.0;

constexpr const char* kRegistryArea = "UnitsManager\\Settings\\Units\\";
constexpr const char* kFlagValue = "Flag";
constexpr const char* kPrecisionValue = "Precision";

// The order of the unit indices in a project file.
constexpr int kArchiveIndexOrder[kUnitCategoryCount] = {
    UNIT_FLOW, UNIT_FLUX,        UNIT_PRESSURE, UNIT_VELOCITY, UNIT_LENGTH, UNIT_CAPACITY,
    UNIT_MASS, UNIT_TEMPERATURE, UNIT_MONEY,    UNIT_TIME,     UNIT_POWER,
};

bool MatchesColumn(const std::array<int32_t, kUnitCategoryCount>& choice,
                   const std::array<int32_t, kUnitCategoryCount>& column) {
  // Time is left out of the comparison, so the constructor's kYears does not turn the US set into
  // a user-defined one.
  for (int c = 0; c < kUnitCategoryCount; ++c)
    if (c != UNIT_TIME && choice[c] != column[c]) return false;
  return true;
}

}  // namespace

CSystemUnit::CSystemUnit() {
  UnitIndex = kUsUnits;
  UnitIndex[UNIT_TIME] = kYears;
  UnitSystem = UNIT_SYSTEM_US;
  ComputeFactors();
  // Has to come last, as it sets both factor arrays to 1: ratios are 1 until ComputeFactors runs
  // again, and the first ratio after that is the new factor itself.
  ResetPrecisionAndFactors();
}

void CSystemUnit::ResetPrecisionAndFactors() {
  Precision.fill(kDefaultPrecision);
  CurrentFactor.fill(1.0f);
  PreviousFactor.fill(1.0f);
}

void CSystemUnit::ComputeFactors() {
  // Call this once for each change. A second call with the same indices makes both arrays equal,
  // so the ratios become 1 and values not yet rescaled would miss their conversion.
  PreviousFactor = CurrentFactor;
  auto factor = [&](int category) -> double { return UnitFactor(category, UnitIndex[category]); };
  for (int s = 0; s < kFactorSlotCount; ++s) {
    const FactorSlotRule& rule = kFactorSlotRules[s];
    switch (rule.kind) {
      case FactorSlotRule::Constant: CurrentFactor[s] = rule.constant; break;
      case FactorSlotRule::Category: CurrentFactor[s] = static_cast<float>(factor(rule.a)); break;
      case FactorSlotRule::Quotient:
        // Divided in double and narrowed once: factors 6 and 3 give 2.
        CurrentFactor[s] = static_cast<float>(factor(rule.a) / factor(rule.b));
        break;
      case FactorSlotRule::Square:
        CurrentFactor[s] = static_cast<float>(factor(rule.a) * factor(rule.a));
        break;
    }
  }
}

uint8_t CSystemUnit::DetectUnitSystem() const {
  if (MatchesColumn(UnitIndex, kUsUnits)) return UNIT_SYSTEM_US;
  if (MatchesColumn(UnitIndex, kMetricUnits)) return UNIT_SYSTEM_METRIC;
  return UNIT_SYSTEM_USER;
}

std::string CSystemUnit::RegistryKeyPath(int category) {
  return std::string(kRegistryArea) + UnitCategoryName(category);
}

bool CSystemUnit::LoadFromRegistry(IRegistryRoot& registry) {
  int loaded = 0;
  for (; loaded < kUnitCategoryCount; ++loaded) {
    std::unique_ptr<IRegistryKey> key = registry.OpenKey(RegistryKeyPath(loaded));
    uint32_t flag, precision;
    // Both values are read before either is stored, so a category is taken whole or not at all.
    // The first failure ends the loop; earlier categories keep their registry values and later
    // ones what they had.
    if (!key || !key->ReadDword(kFlagValue, flag) || !key->ReadDword(kPrecisionValue, precision)) break;
    UnitIndex[loaded] = static_cast<int32_t>(flag);
    Precision[loaded] = static_cast<int32_t>(precision);
  }
  // Done after a partial load too, so that UnitSystem and the factors match the mixed indices; the
  // return value tells the caller whether the set was complete.
  UnitSystem = DetectUnitSystem();
  ComputeFactors();
  return loaded == kUnitCategoryCount;
}

bool CSystemUnit::SaveToRegistry(IRegistryRoot& registry) const {
  for (int c = 0; c < kUnitCategoryCount; ++c) {
    const std::string path = RegistryKeyPath(c);
    std::unique_ptr<IRegistryKey> key = OpenOrCreateKey(registry, path);
    // Categories written before a failure stay written.
    if (!key) return false;
    if (!key->WriteDword(kFlagValue, static_cast<uint32_t>(UnitIndex[c])) ||
        !key->WriteDword(kPrecisionValue, static_cast<uint32_t>(Precision[c])))
      return false;
  }
  return true;
}

void CSystemUnit::Serialize(CArchive& ar) {
  for (int32_t& p : Precision) Exchange(ar, p);
  for (float& f : CurrentFactor) Exchange(ar, f);
  // Read only to reach the indices that follow; a load replaces these values by 1 below.
  if (UnitsHavePreviousFactors(ar.GetFileVersion()))
    for (float& f : PreviousFactor) Exchange(ar, f);
  for (int c : kArchiveIndexOrder) Exchange(ar, UnitIndex[c]);

  if (ar.IsLoading()) {
    UnitSystem = DetectUnitSystem();
    // With 1 as the previous factor, the ratios after a load are the stored current factors, and
    // no earlier change of units is applied again.
    PreviousFactor.fill(1.0f);
  }
}

namespace {

// A previous factor of 0, a factor that is not finite, or a quotient that is not, come only from
// damaged files.
bool UsableFactors(double current, double previous) {
  // The zero test comes first, so the division is not reached with 0. An infinite or NaN current
  // factor is caught through the quotient.
  return previous != 0.0 && std::isfinite(previous) && std::isfinite(current / previous);
}

}  // namespace

double CSystemUnit::Ratio(FactorSlot slot) const {
  const double current = CurrentFactor[slot], previous = PreviousFactor[slot];
  return UsableFactors(current, previous) ? current / previous : 1.0;
}

float CSystemUnit::Rescale(float value, FactorSlot slot) const {
  const double current = CurrentFactor[slot], previous = PreviousFactor[slot];
  // Bad factors leave the value alone, matching the ratio of 1 that Ratio returns.
  if (!UsableFactors(current, previous)) return value;
  // With factors 5 now and 2 before, a value of 4 becomes 10.
  return static_cast<float>(value * current / previous);
}

bool CSystemUnit::TemperatureUnitFlipped() const {
  // This slot is used for its sign alone: the product is negative just when the old and new signs
  // differ.
  return static_cast<double>(PreviousFactor[SLOT_TEMPERATURE_SIGN]) * CurrentFactor[SLOT_TEMPERATURE_SIGN] <
         0;
}

float CSystemUnit::ConvertTemperature(float value) const {
  if (!TemperatureUnitFlipped()) return value;
  // The index already names the new unit, so the value is taken to be in the other one: 77 becomes
  // 25 for Celsius, and 25 becomes 77 for Fahrenheit.
  switch (UnitIndex[UNIT_TEMPERATURE]) {
    case kCelsius: return static_cast<float>((value - kFahrenheitAtZeroCelsius) / kFahrenheitPerCelsius);
    case kFahrenheit: return static_cast<float>(value * kFahrenheitPerCelsius + kFahrenheitAtZeroCelsius);
    default: return value;
  }
}

}  // namespace quorel
