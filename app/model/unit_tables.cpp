/*
 * Holds the tables behind the display units and the lookups that read them. A category number
 * selects an entry of kCategories, and a unit index then selects a unit in that entry's list; both
 * are range-checked, so an unknown pair yields a fallback instead of a read outside the tables.
 * The slot rules only describe how a factor is formed: with a mass factor of 1000 and a time
 * factor of 24, a Quotient slot of mass by time stands for 1000 / 24, about 41.7.
 */
#include "unit_tables.h"

#include <cstddef>

namespace quorel {
namespace {

struct CategoryDefinition {
  const char* name;
  const UnitDefinition* units;
  int count;
  int baseIndex;
};

// N is deduced from the array, so the count follows when a unit is added to a list.
template <size_t N>
constexpr CategoryDefinition Category(const char* name, const UnitDefinition (&units)[N], int baseIndex) {
  return {name, units, static_cast<int>(N), baseIndex};
}

// Entries are found by position and must stay in the order of UnitCategory. The last argument is
// an index into that category's own list, so inserting a unit before the base unit means raising
// it.
constexpr CategoryDefinition kCategories[kUnitCategoryCount] = {
    Category("Pressure", kPressureUnits, 0), Category("Flow", kFlowUnits, 10),
    Category("Flux", kFluxUnits, 2),         Category("Velocity", kVelocityUnits, 1),
    Category("Length", kLengthUnits, 2),     Category("Capacity", kCapacityUnits, 1),
    Category("Mass", kMassUnits, 2),         Category("Temperature", kTemperatureUnits, 0),
    Category("Money", kMoneyUnits, 0),       Category("Time", kTimeUnits, 3),
    Category("Power", kPowerUnits, 0),
};

bool IsCategory(int category) {
  return category >= 0 && category < kUnitCategoryCount;
}

}  // namespace

// Matches the base indexes in kCategories except for money, which takes 1 instead of 0, and time,
// which is left open.
const std::array<int32_t, kUnitCategoryCount> kMetricUnits = {0, 10, 2, 1, 2, 1, 2, 0, 1, kUnitSystemAnyTime,
                                                              0};
const std::array<int32_t, kUnitCategoryCount> kUsUnits = {1, 2, 0, 0, 3, 2, 4, 1, 1, kUnitSystemAnyTime, 0};

// p pressure, q flow, j flux, v velocity, l length, c capacity, m mass, k money, t time, w power,
// s temperature sign.
const std::array<FactorSlotRule, kFactorSlotCount> kFactorSlotRules = {{
    {FactorSlotRule::Constant, 1.0f, 0, 0},                 // 0
    {FactorSlotRule::Constant, 100.0f, 0, 0},               // 1
    {FactorSlotRule::Quotient, 0, UNIT_MASS, UNIT_TIME},    // 2  m / t
    {FactorSlotRule::Category, 0, UNIT_FLOW, 0},            // 3  q
    {FactorSlotRule::Category, 0, UNIT_FLOW, 0},            // 4  q
    {FactorSlotRule::Category, 0, UNIT_FLOW, 0},            // 5  q
    {FactorSlotRule::Constant, 1.0f, 0, 0},                 // 6
    {FactorSlotRule::Category, 0, UNIT_PRESSURE, 0},        // 7  p
    {FactorSlotRule::Category, 0, UNIT_PRESSURE, 0},        // 8  p
    {FactorSlotRule::Category, 0, UNIT_FLOW, 0},            // 9  q
    {FactorSlotRule::Constant, 100.0f, 0, 0},               // 10
    {FactorSlotRule::Category, 0, UNIT_POWER, 0},           // 11 w
    {FactorSlotRule::Constant, 1.0f, 0, 0},                 // 12
    {FactorSlotRule::Category, 0, UNIT_CAPACITY, 0},        // 13 c
    {FactorSlotRule::Quotient, 0, UNIT_MASS, UNIT_TIME},    // 14 m / t
    {FactorSlotRule::Quotient, 0, UNIT_MONEY, UNIT_MASS},   // 15 k / m
    {FactorSlotRule::Quotient, 0, UNIT_MONEY, UNIT_TIME},   // 16 k / t
    {FactorSlotRule::Quotient, 0, UNIT_MONEY, UNIT_POWER},  // 17 k / w
    {FactorSlotRule::Quotient, 0, UNIT_MONEY, UNIT_MASS},   // 18 k / m
    {FactorSlotRule::Quotient, 0, UNIT_MONEY, UNIT_TIME},   // 19 k / t
    {FactorSlotRule::Category, 0, UNIT_LENGTH, 0},          // 20 l
    {FactorSlotRule::Constant, 1.0f, 0, 0},                 // 21
    {FactorSlotRule::Category, 0, UNIT_TEMPERATURE, 0},     // 22 s
    {FactorSlotRule::Category, 0, UNIT_FLUX, 0},            // 23 j
    {FactorSlotRule::Square, 0, UNIT_LENGTH, 0},            // 24 l x l
    {FactorSlotRule::Category, 0, UNIT_LENGTH, 0},          // 25 l
    {FactorSlotRule::Category, 0, UNIT_VELOCITY, 0},        // 26 v
}};

// The category is checked before kCategories is indexed. The result points into a static table, so
// the caller must not free it.
const UnitDefinition* FindUnit(int category, int index) {
  if (!IsCategory(category)) return nullptr;
  const CategoryDefinition& c = kCategories[category];
  if (index < 0 || index >= c.count) return nullptr;
  return &c.units[index];
}

// The fallback of 1 leaves a multiplied value unchanged. It also applies to the time entry of a
// unit system, whose -1 is no valid index.
float UnitFactor(int category, int index) {
  const UnitDefinition* unit = FindUnit(category, index);
  return unit ? unit->factor : 1.0f;
}

int UnitCount(int category) {
  return IsCategory(category) ? kCategories[category].count : 0;
}

// For an unknown category the result is 0, which is also the true base index of pressure, so it
// cannot serve as an error check.
int BaseUnitIndex(int category) {
  return IsCategory(category) ? kCategories[category].baseIndex : 0;
}

const char* UnitCategoryName(int category) {
  return IsCategory(category) ? kCategories[category].name : nullptr;
}

}  // namespace quorel
