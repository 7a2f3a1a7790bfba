// Unit choices: display labels, factors to base units, the active factors, the conversion of
// input values, EXSetOption and the unit getters.
//
// A factor is the number of display units in one base unit. Labels hold HTML character entities
// whose own ampersand is already escaped ("m&amp;sup3;/h"), as the result file carries them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace veskal {

struct EngineState;

enum class UnitQuantity {
  Flow,
  Flux,
  Pressure,
  Velocity,
  Length,
  Capacity,
  Mass,
  Massflow,
  Money,
  Temperature,
  Time,
  Power,
  UnitsSystem,
};

struct UnitEntry {
  std::string_view label;
  float factor;  // 1 for the quantities converted by formula or not at all
};

struct UnitTableView {
  const UnitEntry* entries;
  size_t count;
};

// UnitLabelTable and the factors of one quantity, indexed by the unit choice.
UnitTableView UnitTable(UnitQuantity q);

// "kWh" or "hph" for the power choice, used in composed labels.
std::string_view EnergyLabel(int32_t powerChoice);

// The current choice of a quantity.
int32_t UnitChoice(const EngineState& s, UnitQuantity q);

// Sets all entries of UnitFactorTable and the labels of the report fields from the unit choices.
void BuildUnitTables(EngineState& s);

// A cross flow given in percent becomes a fraction.
void NormalisePercentCrossflow(EngineState& s);

// Converts the values the input file gave to base units. 204 when a converted value would not be
// a finite float (a huge value in a small unit); the values are then partly converted.
int32_t ConvertInputUnits(EngineState& s);

// EXSetOption on the given state.
int32_t SetOption(EngineState& s, int32_t code, const char* text);

// A unit getter on the given state: -1 first, 101 while the engine is not open.
int32_t GetUnitChoice(const EngineState& s, UnitQuantity q, int32_t* out);

}  // namespace veskal
