// The cost tables of the document, and its two empty sections.
#include "engine_state.h"
#include "result_sections.h"
#include "xml_text.h"

namespace veskal {
namespace {

// Rows tied to an optional process appear only when that process is chosen; the tank heater goes
// with the CIP pumps. A row not named here is always written.
bool PowerCostRowChosen(const EngineState& s, int row) {
  switch (row) {
    case RUNCOST_RECIRCULATION_PUMPS: return CrossFlow(s);
    case RUNCOST_CEB_DOSING_PUMPS: return CebChosen(s);
    case RUNCOST_CIP_PUMPS:
    case RUNCOST_CIP_TANK_HEATER: return CipChosen(s);
    default: return true;
  }
}

}  // namespace

// Needs s.tables to be set, which WriteResultDocument checks. The loop relies on the row constants
// from feed pumps to instrumentation being consecutive, as they also index runCosts. The totals
// come ready from the tables and are not summed here, so leaving out a row does not change them.
void WritePowerCostTable(EngineState& s) {
  const ResultTables& t = *s.tables;
  WriteLine(s, "<powercosttable shown='%s' knownprice='%s'>",
            {Shown(s, REPORT_COST_TABLES), TrueFalse(s.in.ElectricPriceKnown)});
  for (int row = RUNCOST_FEED_PUMPS; row <= RUNCOST_INSTRUMENTATION; ++row) {
    if (!PowerCostRowChosen(s, row)) continue;
    const RunCostRow& r = t.runCosts[row];
    WriteLine(s, "\t<powercost id='%s' type='%s'>", {Integer(r.id), EscapeXmlValue(r.name)});
    // In these rows Quantity is energy per volume and Cost is money per volume; the chemical rows
    // use the same two members for amounts per day, hence the other field indexes there.
    WriteLine(s, "\t\t<powerconsumption value='%s' unit='%s' />",
              {FieldValue(s, r.Quantity, kFieldSpecificEnergy), FieldLabel(s, kFieldSpecificEnergy)});
    WriteLine(s, "\t\t<unitprice value='%s' unit='%s' />",
              {FieldValue(s, r.UnitPrice, kFieldElectricPrice), FieldLabel(s, kFieldElectricPrice)});
    WriteLine(s, "\t\t<cost value='%s' unit='%s' />",
              {FieldValue(s, r.Cost, kFieldCostPerVolume), FieldLabel(s, kFieldCostPerVolume)});
    WriteLine(s, "\t</powercost>");
  }
  const TotalCostRow& power = t.totals[TOTALCOST_POWER];
  WriteLine(s, "   <totalpowercost value='%s' unit='%s' />",
            {FieldValue(s, power.DailyCost, kFieldTotalCostPerDay), FieldLabel(s, kFieldTotalCostPerDay)});
  WriteLine(s, "  <unitpowercost value='%s' unit='%s' />",
            {FieldValue(s, power.UnitCost, kFieldCostPerVolume), FieldLabel(s, kFieldCostPerVolume)});
  WriteLine(s, "</powercosttable>");
}

// Writes the chemical rows and returns whether every row written has a known price, which
// WriteTotalCostTable needs for its own flag.
bool WriteChemicalCostTable(EngineState& s) {
  const ResultTables& t = *s.tables;
  WriteLine(s, "<chemcosttable shown='%s'>", {Shown(s, REPORT_COST_TABLES)});
  // Starts as true, so a table without rows counts as fully priced.
  bool allKnown = true;
  for (int row = RUNCOST_FEED_ACID; row <= RUNCOST_CIP_OXIDANT; ++row) {
    const RunCostRow& r = t.runCosts[row];
    // The skip comes before the price is looked at, so an unknown price of a chemical that is not
    // chosen, or is used below the threshold, does not mark the totals as unknown.
    if (!ChemicalRowChosen(s, row) || r.Quantity < kReportThreshold) continue;
    // One row number serves runCosts, chemicals and ChemicalRowChosen, so the chemical rows must
    // keep the same order in all three.
    bool known = t.chemicals[row].PriceKnown;
    // One unknown price is enough: known, unknown, known gives false, and it stays false for the
    // rest of the loop.
    allKnown = allKnown && known;
    WriteLine(s, "\t<chemicalcost id='%s' type='%s'  knownprice='%s'>",
              {Integer(r.id), EscapeXmlValue(r.name), TrueFalse(known)});
    WriteLine(s, "\t\t<unitprice value='%s' unit='%s' />",
              {FieldValue(s, r.UnitPrice, kFieldChemicalPrice), FieldLabel(s, kFieldChemicalPrice)});
    WriteLine(s, "\t\t<bulkusage value='%s' unit='%s' />",
              {FieldValue(s, r.Quantity, kFieldMassPerDay), FieldLabel(s, kFieldMassPerDay)});
    WriteLine(s, "\t\t<cost value='%s' unit='%s' />",
              {FieldValue(s, r.Cost, kFieldCostPerDay), FieldLabel(s, kFieldCostPerDay)});
    WriteLine(s, "\t</chemicalcost>");
  }
  const TotalCostRow& chemicals = t.totals[TOTALCOST_CHEMICALS];
  // Written after the loop because allKnown is final only then.
  WriteLine(s, "   <totalchemicalcost knownprice='%s' value='%s' unit='%s' />",
            {TrueFalse(allKnown), FieldValue(s, chemicals.DailyCost, kFieldTotalCostPerDay),
             FieldLabel(s, kFieldTotalCostPerDay)});
  WriteLine(s, "  <unitchemicalcost knownprice='%s' value='%s' unit='%s' />",
            {TrueFalse(allKnown), FieldValue(s, chemicals.UnitCost, kFieldCostPerVolume),
             FieldLabel(s, kFieldCostPerVolume)});
  WriteLine(s, "</chemcosttable>");
  return allKnown;
}

void WriteTotalCostTable(EngineState& s, bool allChemicalPricesKnown) {
  const TotalCostRow& total = s.tables->totals[TOTALCOST_TOTAL];
  // The overall total counts as known only if the electricity price and the prices of all written
  // chemicals are.
  WriteLine(s, "<totalcosttable shown='%s' knownprice='%s'>",
            {Shown(s, REPORT_COST_TABLES), TrueFalse(allChemicalPricesKnown && s.in.ElectricPriceKnown)});
  WriteLine(s, "\t<unitcost value='%s' unit='%s' />",
            {FieldValue(s, total.UnitCost, kFieldCostPerVolume), FieldLabel(s, kFieldCostPerVolume)});
  WriteLine(s, "\t<cost value='%s' unit='%s' />",
            {FieldValue(s, total.DailyCost, kFieldTotalCostPerDay), FieldLabel(s, kFieldTotalCostPerDay)});
  WriteLine(s, "</totalcosttable>");
}

// The element is written even when its shown flag is false, and holds nothing but that flag.
void WriteBackwashParamTable(EngineState& s) {
  WriteLine(s, "<bwparamtable shown='%s'>", {Shown(s, REPORT_BACKWASH_PARAMETERS)});
  WriteLine(s, "</bwparamtable>");
}

void WriteOpcTable(EngineState& s) {
  WriteLine(s, "<opctable shown='%s'>", {Shown(s, REPORT_OPERATION_TABLE)});
  WriteLine(s, "</opctable>");
}

}  // namespace veskal
