#include "unit_tables.h"

#include <cstddef>

namespace quorel {
namespace {

constexpr UnitDefinition kPressureUnits[] = {
    {"BAR", "bar", 1.0f},      {"PSI", "psi", 14.5038f},  {"PAR", "pa", 100000.0f},
    {"KPA", "kpa", 100.0f},    {"MPA", "mpa", 0.1f},      {"ATM", "atm", 0.986923f},
    {"MHO", "mH2O", 10.1972f}, {"MHG", "mHg", 0.750061f}, {"MMHG", "mmHg", 750.061f},
};

constexpr UnitDefinition kFlowUnits[] = {
    {"CFS", "ft3/s", 0.00981f},       {"CFH", "ft3/h", 35.314f}, {"GPM", "gpm", 4.403f},
    {"UKGPM", "gpm(uk)", 3.667f},     {"MGD", "mgd", 0.00634f},  {"AFD", "a-f/day", 0.01946f},
    {"BPD", "lb/day", 151.0f},        {"LPS", "l/s", 0.2778f},   {"LPM", "l/min", 16.667f},
    {"MLD", "cube mile/day", 0.024f}, {"CMH", "m3/hr", 1.0f},    {"CMD", "m3/day", 24.0f},
};

constexpr UnitDefinition kFluxUnits[] = {
    {"GFD", "gfd", 0.589f},
    {"LMD", "lmd", 24.0f},
    {"LMH", "lmh", 1.0f},
};

constexpr UnitDefinition kVelocityUnits[] = {
    {"FPS", "ft/s", 3.281f},
    {"MPS", "m/s", 1.0f},
};

constexpr UnitDefinition kLengthUnits[] = {
    {"CM", "cm", 100.0f}, {"MM", "mm", 1000.0f},   {"M", "m", 1.0f},
    {"FT", "ft", 3.281f}, {"INCH", "in", 39.369f}, {"ML", "mile", 0.0006214f},
};

constexpr UnitDefinition kCapacityUnits[] = {
    {"L", "l", 1000.0f},
    {"M3", "m3", 1.0f},
    {"G", "gallons", 264.19f},
    {"UKG", "gallons(uk)", 219.97f},
};

constexpr UnitDefinition kMassUnits[] = {
    {"MG", "mg", 1000000.0f}, {"GM", "g", 1000.0f}, {"KG", "kg", 1.0f},
    {"T", "T", 0.001f},       {"LB", "lb", 2.205f}, {"OZ", "ounce", 35.27f},
};

constexpr UnitDefinition kTemperatureUnits[] = {
    {"C", "deg C", 1.0f},
    {"F", "deg F", -1.0f},
};

constexpr UnitDefinition kMoneyUnits[] = {
    {"RMB", "RMB", 1.0f},
    {"USA", "US$", 0.125f},
};

// Chosen time units in one day.
constexpr UnitDefinition kTimeUnits[] = {
    {"SEC", "second(s)", 86400.0f},
    {"MINU", "minute(s)", 1440.0f},
    {"HOUR", "hour(s)", 24.0f},
    {"DAY", "day(s)", 1.0f},
    {"MONTH", "month(s)", float(1.0 / 30)},
    {"YEAR", "year(s)", float(1.0 / 365)},
};

constexpr UnitDefinition kPowerUnits[] = {
    {"KW", "kw", 1.0f},
    {"HP", "hp", 1.341f},
};

struct CategoryDefinition {
  const char* name;
  const UnitDefinition* units;
  int count;
  int baseIndex;
};

template <size_t N>
constexpr CategoryDefinition Category(const char* name, const UnitDefinition (&units)[N], int baseIndex) {
  return {name, units, static_cast<int>(N), baseIndex};
}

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

const UnitDefinition* FindUnit(int category, int index) {
  if (!IsCategory(category)) return nullptr;
  const CategoryDefinition& c = kCategories[category];
  if (index < 0 || index >= c.count) return nullptr;
  return &c.units[index];
}

float UnitFactor(int category, int index) {
  const UnitDefinition* unit = FindUnit(category, index);
  return unit ? unit->factor : 1.0f;
}

int UnitCount(int category) {
  return IsCategory(category) ? kCategories[category].count : 0;
}

int BaseUnitIndex(int category) {
  return IsCategory(category) ? kCategories[category].baseIndex : 0;
}

const char* UnitCategoryName(int category) {
  return IsCategory(category) ? kCategories[category].name : nullptr;
}

}  // namespace quorel
