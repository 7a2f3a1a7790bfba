/*
 * Puts the numbers of a finished design straight into the engine's result tables, so that a report
 * can be written and tested without running a calculation. One constant array per table holds the
 * values, and FillSolvedResults copies them row by row into the state of the open engine. A test
 * may then change single values before it calls WriteReport, which has the engine write the
 * report, takes its text and hands the file to CheckResultFile. That check runs xmllint first and
 * the style sheets second.
 */
#include "report_test_support.h"

#include <cstdlib>

#include "report_transform.h"
#include "result_tables.h"
#include "veskal.h"

namespace veskal_test {
namespace {

struct FlowValues {
  float minimum, maximum, average;
};
// The array bound is the engine's own row count: one row too many does not compile, but a missing
// row would silently become zeros. The same holds for the arrays below, so a changed row count
// means going through the matching array by hand.
constexpr FlowValues kFlows[veskal::kFlowRowsUsed] = {
    {480, 520, 500}, {470, 510, 490}, {460, 500, 480}, {440, 460, 450}, {20, 60, 40}, {10, 30, 20},
    {2, 8, 5},       {1, 4, 2.5f},    {0.5f, 1.5f, 1}, {12, 14, 13},    {96, 96, 150}};

struct ChemicalResult {
  float dailyUsage, doseFlow;
};
constexpr ChemicalResult kChemicals[veskal::kChemicalRowsUsed] = {
    {12.5f, 0.0021f}, {8.25f, 0.0015f}, {3.2f, 0.0008f}, {20, 1.25f}, {15, 0.5f},
    {6, 0.3f},        {40, 2},          {25, 1.5f},      {5, 0.2f}};

struct PowerResult {
  float maxHead, designHead, flow, runFraction, pumpPower, specificEnergy;
};
// The specific energies return as quantities in kRunCosts. Rows six to eight, 0.00001 each, are
// joined there into one quantity of 3e-5, so these twelve rows give ten.
constexpr PowerResult kPower[veskal::kPowerRowsUsed] = {{3.0f, 2.5f, 520, 1, 45, 0.09f},
                                                        {2.0f, 1.5f, 13, 1, 2, 0.004f},
                                                        {2.5f, 1.5f, 290, 0.03f, 22, 0.0015f},
                                                        {3.0f, 2.5f, 40, 0.002f, 3.5f, 0.0001f},
                                                        {3.0f, 2.0f, 0.0008f, 1, 0.05f, 0.0001f},
                                                        {3.0f, 2.0f, 1.25f, 0.004f, 0.1f, 0.00001f},
                                                        {3.0f, 2.0f, 0.3f, 0.004f, 0.1f, 0.00001f},
                                                        {3.0f, 2.0f, 0.5f, 0.004f, 0.1f, 0.00001f},
                                                        {0, 0, 1, 0.002f, 0, 0.02f},
                                                        {2.5f, 1.0f, 96, 0.05f, 0, 0.012f},
                                                        {0, 0, 0, 1, 0, 0.001f},
                                                        {0, 0, 0, 1, 0, 0.002f}};

struct TankResult {
  int32_t amount;
  float volume;
};
constexpr TankResult kTanks[veskal::kTankRowsUsed] = {{1, 2.5f}, {1, 0.5f}, {1, 1.2f},
                                                      {1, 0.8f}, {1, 12},   {1, 150}};

struct ValveResult {
  int32_t amount;
  float valveClass, size;
  const char* label;
};
constexpr ValveResult kValves[veskal::kValveRowsUsed] = {
    {7, 10, 0.2f, "8"}, {7, 10, 0.2f, "8"}, {7, 10, 0.25f, "10"}, {1, 10, 0.25f, "10"},
    {7, 10, 0.1f, "4"}, {1, 10, 0.1f, "4"}, {7, 10, 0.004f, ""}};

struct RunCostResult {
  float quantity, unitPrice, cost;
};
// First the nine daily usages of kChemicals, then the energies of kPower. A cost is quantity times
// unit price, such as 3.2 * 0.8 = 2.56, and a price of 0 gives a cost of 0. Nothing multiplies at
// run time, so a new quantity or price needs its cost changed here as well.
constexpr RunCostResult kRunCosts[veskal::kRunCostRowsUsed] = {{12.5f, 0.4f, 5},
                                                               {8.25f, 0, 0},
                                                               {3.2f, 0.8f, 2.56f},
                                                               {20, 0.5f, 10},
                                                               {15, 2, 30},
                                                               {6, 0.8f, 4.8f},
                                                               {40, 6, 240},
                                                               {25, 2, 50},
                                                               {5, 0.8f, 4},
                                                               {0.09f, 0.65f, 0.0585f},
                                                               {0.004f, 0.65f, 0.0026f},
                                                               {0.0015f, 0.65f, 0.000975f},
                                                               {0.0001f, 0.65f, 6.5e-5f},
                                                               {0.0001f, 0.65f, 6.5e-5f},
                                                               {3e-5f, 0.65f, 1.95e-5f},
                                                               {0.02f, 0.65f, 0.013f},
                                                               {0.012f, 0.65f, 0.0078f},
                                                               {0.001f, 0.65f, 0.00065f},
                                                               {0.002f, 0.65f, 0.0013f}};

struct TotalResult {
  float dailyCost, unitCost;
};
// The third row is the sum of the other two: 351.36 + 1400 = 1751.36 and 0.0325 + 0.13 = 0.1625.
constexpr TotalResult kTotals[veskal::kTotalCostRowsUsed] = {
    {351.36f, 0.0325f}, {1400, 0.13f}, {1751.36f, 0.1625f}};

}  // namespace

// Needs an open engine, since s.tables must already point to the tables. A test makes its own
// changes after this call, because values set earlier in the same fields are overwritten.
void FillSolvedResults(veskal::EngineState& s) {
  veskal::ResultTables& t = *s.tables;
  veskal::NumberAndNameRows(t);
  for (int i = 0; i < veskal::kFlowRowsUsed; ++i) {
    t.flows[i].Minimum = kFlows[i].minimum;
    t.flows[i].Maximum = kFlows[i].maximum;
    t.flows[i].Average = kFlows[i].average;
  }
  for (int i = 0; i < veskal::kChemicalRowsUsed; ++i) {
    t.chemicals[i].DailyUsage = kChemicals[i].dailyUsage;
    t.chemicals[i].DoseFlow = kChemicals[i].doseFlow;
  }
  for (int i = 0; i < veskal::kPowerRowsUsed; ++i) {
    veskal::PowerConsumerRow& r = t.power[i];
    r.MaxHead = kPower[i].maxHead;
    r.DesignHead = kPower[i].designHead;
    r.Flow = kPower[i].flow;
    r.RunFraction = kPower[i].runFraction;
    r.PumpPower = kPower[i].pumpPower;
    r.SpecificEnergy = kPower[i].specificEnergy;
  }
  for (int i = 0; i < veskal::kTankRowsUsed; ++i) {
    t.tanks[i].Amount = kTanks[i].amount;
    t.tanks[i].Volume = kTanks[i].volume;
  }
  for (int i = 0; i < veskal::kValveRowsUsed; ++i) {
    t.valves[i].Amount = kValves[i].amount;
    t.valves[i].Class = kValves[i].valveClass;
    t.valves[i].Size = kValves[i].size;
    t.valves[i].SizeLabel = kValves[i].label;
  }
  // The unit price is written along with the quantity, so a row stays consistent whatever price
  // the input gave.
  for (int i = 0; i < veskal::kRunCostRowsUsed; ++i) {
    t.runCosts[i].Quantity = kRunCosts[i].quantity;
    t.runCosts[i].UnitPrice = kRunCosts[i].unitPrice;
    t.runCosts[i].Cost = kRunCosts[i].cost;
  }
  for (int i = 0; i < veskal::kTotalCostRowsUsed; ++i) {
    t.totals[i].DailyCost = kTotals[i].dailyCost;
    t.totals[i].UnitCost = kTotals[i].unitCost;
  }
  // The test of the flux during cleaning in place builds on this 52: with 6 skids and 1 off line
  // it expects 52 * 6 / 5 = 62.4.
  s.calc.FluxAtMinTemp = 52;
  s.calc.InitialTmpMin = 0.45f;
  s.calc.InitialTmpAvg = 0.35f;
  s.kept.Recovery = 0.93f;
}

// Empty lines inside the text are kept and a carriage return stays on its line: "a\n\nb\n" gives
// "a", "" and "b". An empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // Without a final line feed the rest of the text is the last line; start then lands one past
    // the size and the loop ends.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void CheckResultFile(const std::string& path) {
  SCOPED_TRACE(path);
  // The single quotes keep a path with spaces together in the shell, so the path itself must not
  // contain one. A missing xmllint also gives a status other than 0 and fails the check.
  std::string command = "xmllint --noout '" + path + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  CheckReportTransforms(path);
}

std::string ReportTest::WriteReport(int32_t expected) {
  EXPECT_EQ(EXReport(""), expected);
  // The text is taken before the checks run. A failed check is recorded without stopping this
  // method, so the caller still gets the text.
  std::string report = Report();
  CheckResultFile(ReportPath());
  return report;
}

}  // namespace veskal_test
