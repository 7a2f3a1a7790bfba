// The display units: categories (each with the units unit_vocabulary.h defines), the unit systems
// and the 27 factor slots.
//
// A factor is the number of display units in one base unit (bar, m3/h, l/m2/h, m/s, m, m3, kg,
// deg C, RMB, day, kW); the temperature "factor" is a sign, +1 for deg C and -1 for deg F.
#pragma once

#include <array>
#include <cstdint>

#include "unit_vocabulary.h"

namespace quorel {

// Category index: also the order of the registry keys and of Precision and UnitIndex.
enum UnitCategory : int {
  UNIT_PRESSURE = 0,
  UNIT_FLOW = 1,
  UNIT_FLUX = 2,
  UNIT_VELOCITY = 3,
  UNIT_LENGTH = 4,
  UNIT_CAPACITY = 5,
  UNIT_MASS = 6,
  UNIT_TEMPERATURE = 7,
  UNIT_MONEY = 8,
  UNIT_TIME = 9,
  UNIT_POWER = 10,
};
constexpr int kUnitCategoryCount = 11;

// FactorSlot: where a stored value finds its factor. Several slots hold the same quantity.
enum FactorSlot : int {
  SLOT_ONE_0 = 0,
  SLOT_HUNDRED_1 = 1,
  SLOT_MASS_PER_TIME_2 = 2,
  SLOT_FLOW_3 = 3,
  SLOT_FLOW_4 = 4,
  SLOT_FLOW_5 = 5,
  SLOT_ONE_6 = 6,
  SLOT_HEAD = 7,  // pressure
  SLOT_PRESSURE = 8,
  SLOT_FLOW = 9,
  SLOT_HUNDRED_10 = 10,
  SLOT_POWER = 11,
  SLOT_ONE_12 = 12,
  SLOT_CAPACITY = 13,
  SLOT_MASS_PER_TIME = 14,
  SLOT_MONEY_PER_MASS = 15,
  SLOT_MONEY_PER_TIME = 16,
  SLOT_MONEY_PER_POWER = 17,  // electricity price
  SLOT_UNIT_COST = 18,        // money per mass
  SLOT_TOTAL_COST = 19,       // money per time
  SLOT_LENGTH_20 = 20,
  SLOT_ONE_21 = 21,
  SLOT_TEMPERATURE_SIGN = 22,
  SLOT_FLUX = 23,
  SLOT_AREA = 24,
  SLOT_LENGTH = 25,
  SLOT_VELOCITY = 26,
};
constexpr int kFactorSlotCount = 27;

enum UnitSystemCode : uint8_t { UNIT_SYSTEM_METRIC = 0, UNIT_SYSTEM_US = 1, UNIT_SYSTEM_USER = 2 };

// The unit `index` of `category`, or null when the index is outside its list.
const UnitDefinition* FindUnit(int category, int index);
// The unit's factor; 1 (sign +1 for temperature) for an index outside its list.
float UnitFactor(int category, int index);
// The number of units of a category.
int UnitCount(int category);
// The index of the category's base unit (bar, m3/hr, lmh, ...).
int BaseUnitIndex(int category);
// The registry key name of a category ("Pressure", "Flow", ...), or null outside 0 to 10.
const char* UnitCategoryName(int category);

// The unit-system columns, indexed by category. The time entry plays no part in a unit system.
constexpr int kUnitSystemAnyTime = -1;
extern const std::array<int32_t, kUnitCategoryCount> kMetricUnits;
extern const std::array<int32_t, kUnitCategoryCount> kUsUnits;

// How a factor slot follows from the category factors of the current choice.
struct FactorSlotRule {
  enum Kind { Constant, Category, Quotient, Square } kind;
  float constant;  // Constant
  int a, b;        // Category: a; Quotient: a / b; Square: a x a
};
extern const std::array<FactorSlotRule, kFactorSlotCount> kFactorSlotRules;

}  // namespace quorel
