// CSystemUnit: the display units of a project, one unit per category, and the 27 factor slots
// that follow from them.
//
// A value held in slot s is rescaled by CurrentFactor[s] / PreviousFactor[s] when the units
// change; temperatures convert by formula when the sign in slot 22 has flipped. ComputeFactors
// moves the current factors into the previous ones first, so each change applies exactly once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "object.h"
#include "registry_access.h"
#include "unit_tables.h"

namespace quorel {

class CSystemUnit : public CObject {
  QUOREL_DECLARE_SERIAL(CSystemUnit)

 public:
  // The US choice with time in years; every factor 1.0 and every precision 2.
  CSystemUnit();

  uint8_t UnitSystem = UNIT_SYSTEM_US;  // UnitSystemCode
  std::array<int32_t, kUnitCategoryCount> UnitIndex{};
  std::array<int32_t, kUnitCategoryCount> Precision{};
  std::array<float, kFactorSlotCount> CurrentFactor{};
  std::array<float, kFactorSlotCount> PreviousFactor{};

  // Every precision 2, every current and previous factor 1.0.
  void ResetPrecisionAndFactors();
  // Current factors into the previous ones, then the current ones from UnitIndex.
  void ComputeFactors();
  // UNIT_SYSTEM_US or UNIT_SYSTEM_METRIC when the ten non-time choices equal that column, else
  // UNIT_SYSTEM_USER.
  uint8_t DetectUnitSystem() const;

  // The "UnitsManager" area: per category the DWORDs "Flag" (UnitIndex) and "Precision". Loading
  // stops at the first category it cannot read, keeping the ones read before it, and then always
  // detects the unit system and computes the factors; true only when all eleven were read.
  bool LoadFromRegistry(IRegistryRoot& registry);
  // Writes the categories in order, stopping at the first failure.
  bool SaveToRegistry(IRegistryRoot& registry) const;

  // 11 precisions, 27 current factors, [27 previous factors below 1.40.00], 11 unit indices in
  // the order Flow, Flux, Pressure, Velocity, Length, Capacity, Mass, Temperature, Money, Time,
  // Power. A load keeps the stored factors, detects the unit system and sets every previous
  // factor to 1.0.
  void Serialize(CArchive& ar) override;

  // CurrentFactor[slot] / PreviousFactor[slot]; 1 when the previous factor is 0 or the quotient
  // is not finite, so that a damaged factor never spreads infinities through the values.
  double Ratio(FactorSlot slot) const;
  // value x ratio, computed in double and rounded once.
  float Rescale(float value, FactorSlot slot) const;
  void RescaleInPlace(float& value, FactorSlot slot) const { value = Rescale(value, slot); }
  // Whether the temperature unit has just changed between deg C and deg F.
  bool TemperatureUnitFlipped() const;
  // A temperature in the previous unit converted to the current one when the unit has flipped:
  // to deg C by (x - 32) / 1.8, to deg F by x x 1.8 + 32; otherwise unchanged.
  float ConvertTemperature(float value) const;

  // The registry key path of a category.
  static std::string RegistryKeyPath(int category);
};

}  // namespace quorel
