// The seven result tables: row records, fixed row names and the chemical defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace veskal {

constexpr int kChemicalRows = 10, kChemicalRowsUsed = 9;
constexpr int kFlowRows = 12, kFlowRowsUsed = 11;
constexpr int kPowerRows = 13, kPowerRowsUsed = 12;
constexpr int kRunCostRows = 20, kRunCostRowsUsed = 19;
constexpr int kTotalCostRows = 4, kTotalCostRowsUsed = 3;
constexpr int kTankRows = 7, kTankRowsUsed = 6;
constexpr int kValveRows = 8, kValveRowsUsed = 7;

constexpr size_t kRowNameMax = 63;
constexpr size_t kSizeLabelMax = 66;

struct ChemicalRow {
  uint8_t id = 0;
  std::string TypeName;
  std::string ProductName;
  bool PriceKnown = false;
  float Dose = 0;
  float Price = 0;
  float Concentration = 0;
  float Density = 0;
  float DailyUsage = 0;
  float DoseFlow = 0;
};

struct FlowRow {
  uint8_t id = 0;
  std::string name;
  float Maximum = 0, Minimum = 0, Average = 0;
};

struct PowerConsumerRow {
  uint8_t id = 0;
  std::string name;
  float PumpEfficiency = 0, MotorEfficiency = 0;
  float MaxHead = 0, DesignHead = 0, Flow = 0, RunFraction = 0, PumpPower = 0, SpecificEnergy = 0;
};

struct TankRow {
  uint8_t id = 0;
  std::string name;
  int32_t Amount = 0;
  float Volume = 0;
};

struct RunCostRow {
  uint8_t id = 0;
  std::string name;
  float Quantity = 0, UnitPrice = 0, Cost = 0;
};

struct TotalCostRow {
  uint8_t id = 0;
  std::string name;
  float DailyCost = 0, UnitCost = 0;
};

struct ValveRow {
  std::string name;
  int32_t Amount = 0;
  float Class = 0;
  float Velocity = 0;
  float Size = 0;
  uint8_t id = 0;
  std::string SizeLabel;
};

// Allocated zero-filled by EXOpen, freed by EXClose.
struct ResultTables {
  std::array<ChemicalRow, kChemicalRows> chemicals{};
  std::array<FlowRow, kFlowRows> flows{};
  std::array<PowerConsumerRow, kPowerRows> power{};
  std::array<RunCostRow, kRunCostRows> runCosts{};
  std::array<TotalCostRow, kTotalCostRows> totals{};
  std::array<TankRow, kTankRows> tanks{};
  std::array<ValveRow, kValveRows> valves{};
};

// Fixed row names by row index; an index past the named rows gives the empty name.
std::string_view ChemicalRowName(int row);
std::string_view FlowRowName(int row);
std::string_view PowerRowName(int row);
std::string_view RunCostRowName(int row);
std::string_view TotalCostRowName(int row);
std::string_view TankRowName(int row);
std::string_view ValveRowName(int row);

// Gives every named row its index as id and its fixed name, and the valve rows an empty size
// label; the calculation does this at the start of every run. Spare rows stay as they are.
void NumberAndNameRows(ResultTables& t);

// The chemical rows' defaults (base units, concentrations as fractions) and zeroed flow values.
void SetResultTableDefaults(ResultTables& t);

struct EngineState;

// Row setters (field, row, value) and getters (row, field, out), with the statuses of the exports:
// no table 103, row outside the table its index status, field 203, value 204. Setters store base
// units; getters convert to display units with the active unit factors.
int32_t SetChemicalField(EngineState& s, int32_t field, int32_t row, float value);
int32_t SetFlowField(EngineState& s, int32_t field, int32_t row, float value);
int32_t SetPowerField(EngineState& s, int32_t field, int32_t row, float value);
int32_t SetTankField(EngineState& s, int32_t field, int32_t row, float value);
int32_t SetRunCostField(EngineState& s, int32_t field, int32_t row, float value);
int32_t SetTotalCostField(EngineState& s, int32_t field, int32_t row, float value);
int32_t ChangeResult(EngineState& s, int32_t table, int32_t field, int32_t row, float value);

int32_t GetChemicalValue(const EngineState& s, int32_t row, int32_t field, float* out);
int32_t GetFlowValue(const EngineState& s, int32_t row, int32_t field, float* out);
int32_t GetPowerValue(const EngineState& s, int32_t row, int32_t field, float* out);
int32_t GetTankValue(const EngineState& s, int32_t row, int32_t field, float* out);
int32_t GetRunCostValue(const EngineState& s, int32_t row, int32_t field, float* out);
int32_t GetTotalCostValue(const EngineState& s, int32_t row, int32_t field, float* out);

}  // namespace veskal
