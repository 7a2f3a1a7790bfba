// The result tables of the document: flows, tanks, valves, chemicals and power consumers.
#include "engine_state.h"
#include "result_sections.h"
#include "xml_text.h"

namespace veskal {
namespace {

constexpr float kMillimetresPerMetre = 1000;
// The total rows take the id after the last data row: NumberAndNameRows gives the nine chemicals
// ids 0 to 8 and the twelve power consumers ids 0 to 11. Adding a row to either table means moving
// its total id as well, or two elements would carry the same id.
constexpr int32_t kChemicalTotalId = 9;
constexpr int32_t kPowerTotalId = 12;
// WritePowerTable recognises a pump by row < 8 alone, so a further pump row has to go in before
// the tank heater at row 8, and this bound has to grow with it.
constexpr int32_t kPumpRows = 8;  // rows 0 to 7 are pumps with efficiencies, heads and flows

// Decides by the chosen treatments and the filtrate mode, not by amount: a row that passes is
// written even when its flows are 0, unlike the tank, chemical and power rows, which also have to
// reach a threshold.
bool FlowRowWritten(const EngineState& s, int row) {
  switch (row) {
    case FLOW_CEB_WASTE: return CebChosen(s);
    case FLOW_CIP_WASTE: return CipChosen(s);
    case FLOW_CROSS: return CrossFlow(s);
    default: return true;
  }
}

// The CEB alkali choice brings two tanks, alkali and oxidant, while the acid choice brings one.
// Passing here is half the test, as WriteTankTable also drops a tank without volume.
bool TankRowChosen(const EngineState& s, int row) {
  switch (row) {
    case TANK_CEB_ACID: return CebAcid(s);
    case TANK_CEB_ALKALI:
    case TANK_CEB_OXIDANT: return CebAlkali(s);
    case TANK_CIP: return CipChosen(s);
    default: return true;
  }
}

// As with the tanks, the alkali choice covers the CEB oxidant pump too. Rows that reach the
// default depend on the flow test in WritePowerTable alone.
bool PowerRowChosen(const EngineState& s, int row) {
  switch (row) {
    case POWER_RECIRCULATION_PUMP: return CrossFlow(s);
    case POWER_CEB_ACID_PUMP: return CebAcid(s);
    case POWER_CEB_OXIDANT_PUMP:
    case POWER_CEB_ALKALI_PUMP: return CebAlkali(s);
    case POWER_CIP_PUMP:
    case POWER_CIP_TANK_HEATER: return CipChosen(s);
    default: return true;
  }
}

// A value in the field's unit, or in the small unit (L, L/h, gal, gpm) when it is below one unit.
struct UnitValue {
  // The digits live inside this object and WriteLine receives views of them, so callers keep the
  // UnitValue in a local until the line is written.
  quorel::FixedDigits value;
  // It views the string that FieldLabel refers to, so it holds as long as that label is not
  // changed.
  std::string_view unit;  // a label of the report fields
};
// The choice is made on the converted, unrounded value. With factor 1, a base of 0.25 displays as
// 0.25, which is below 1, so the base itself goes through the small field's factor; if that is
// 1000 the result is 250. A display of exactly 1 stays in the large unit, and 0.9996 goes to the
// small one even if it would round to 1.
UnitValue WithSmallUnit(const EngineState& s, float base, ReportFieldIndex k, ReportFieldIndex small) {
  float display = base * FieldFactor(s, k);
  if (display >= 1) return {FieldDigits(s, display, k), FieldLabel(s, k)};
  return {FieldValue(s, base, small), FieldLabel(s, small)};
}

}  // namespace

// The shown flag is only an attribute: the rows are written whether it is true or false, so a
// reader of the document has to honour it. The same holds for the other tables here. The writers
// use s.tables without a check, so the tables must exist before they are called.
void WriteFlowTable(EngineState& s) {
  WriteLine(s, "<flowtable shown='%s'>", {Shown(s, REPORT_FLOW_TABLE)});
  // aunit is the unit of the average and unit that of minimum and maximum. They differ for air,
  // which is per day and per hour, and are equal for the other rows.
  constexpr std::string_view line =
      "\t<flow id='%s' type='%s' minimum='%s' maximum='%s' average='%s' aunit='%s' unit='%s' />";
  for (int row = FLOW_FEED; row <= FLOW_AIR; ++row) {
    if (!FlowRowWritten(s, row)) continue;
    const FlowRow& r = s.tables->flows[row];
    if (row == FLOW_AIR) {
      // The air flow is in normal cubic metres, per hour and per day for the average.
      WriteLine(s, line,
                {Integer(r.id), EscapeXmlValue(r.name), FieldDigits(s, r.Minimum, kFieldFlowMinimum),
                 FieldDigits(s, r.Maximum, kFieldFlowMaximum), FieldDigits(s, r.Average, kFieldFlowAverage),
                 "N.m&amp;sup3;/day", "N.m&amp;sup3;/h"});
    } else {
      // The numbers go through three report fields, each with its own decimals, but the label
      // comes from kFieldFlow. The factors of those three fields therefore have to stay in step
      // with the kFieldFlow unit.
      WriteLine(s, line,
                {Integer(r.id), EscapeXmlValue(r.name), FieldValue(s, r.Minimum, kFieldFlowMinimum),
                 FieldValue(s, r.Maximum, kFieldFlowMaximum), FieldValue(s, r.Average, kFieldFlowAverage),
                 FieldLabel(s, kFieldFlow), FieldLabel(s, kFieldFlow)});
    }
  }
  WriteLine(s, "</flowtable>");
}

void WriteTankTable(EngineState& s) {
  WriteLine(s, "<tanktable shown='%s'>", {Shown(s, REPORT_TANK_TABLE)});
  for (int row = TANK_OXIDANT; row <= TANK_UF_PERMEATE; ++row) {
    const TankRow& r = s.tables->tanks[row];
    // The volume is compared after conversion, so the threshold applies in the displayed unit. A
    // chosen tank with volume 0 is left out here.
    if (!TankRowChosen(s, row) || r.Volume * FieldFactor(s, kFieldVolume) < kReportThreshold) continue;
    UnitValue v = WithSmallUnit(s, r.Volume, kFieldVolume, kFieldSmallVolume);
    WriteLine(s, "\t<tank id='%s' type='%s' amount='%s' cubage='%s' unit='%s' />",
              {Integer(r.id), EscapeXmlValue(r.name), Integer(r.Amount), v.value, v.unit});
  }
  WriteLine(s, "</tanktable>");
}

bool ValveRowWritten(const EngineState& s, int row) {
  return !(row == kFfValveRow && s.kept.Racks == 1);
}

void WriteValveTable(EngineState& s) {
  WriteLine(s, "<valvetable shown='%s'>", {Shown(s, REPORT_VALVE_TABLE)});
  // There is no amount test, so a valve row with amount 0 still gets its element. The order of the
  // rows is the order in the document.
  for (int row = 0; row < kValveRowsUsed; ++row) {
    if (!ValveRowWritten(s, row)) continue;
    const ValveRow& r = s.tables->valves[row];
    WriteLine(s, "\t<valve id='%s' type='%s' amount='%s' class='%s'>",
              {Integer(r.id), EscapeXmlValue(r.name), Integer(r.Amount), Fixed(r.Class, 0)});
    WriteLine(s, "\t\t<velocity value='%s' unit='%s' />",
              {FieldValue(s, r.Velocity, kFieldVelocity), FieldLabel(s, kFieldVelocity)});
    // The bore is given twice, whatever units the report uses: in whole millimetres, where 0.15 m
    // becomes "150", and below as the size label.
    WriteLine(s, "\t\t<size value='%s' unit='%s' />", {Fixed(r.Size * kMillimetresPerMetre, 0), "mm"});
    // The ampersand of the unit is itself escaped, so an XML parser hands on the text "&Prime;",
    // left for a later HTML display to resolve.
    WriteLine(s, "\t\t<size value='%s' unit='%s' />", {EscapeXmlValue(r.SizeLabel), "&amp;Prime;"});
    WriteLine(s, "\t</valve>");
  }
  WriteLine(s, "</valvetable>");
}

void WriteChemicalTable(EngineState& s) {
  WriteLine(s, "<oxdlocation type='%s'/>", {Integer(s.in.OxidDose)});
  WriteLine(s, "<chemicaltable shown='%s'>", {Shown(s, REPORT_CHEMICAL_TABLE)});
  float totalUsage = 0;
  for (int row = CHEMICAL_FEED_ACID; row <= CHEMICAL_CIP_OXIDANT; ++row) {
    const ChemicalRow& r = s.tables->chemicals[row];
    // The dose decides, in its base unit: a chemical whose treatment is chosen but whose dose is 0
    // is left out and adds nothing to the total.
    if (!ChemicalRowChosen(s, row) || r.Dose < kReportThreshold) continue;
    bool feedChemical = row == CHEMICAL_FEED_ACID || row == CHEMICAL_FEED_COAGULANT;
    UnitValue doseFlow = WithSmallUnit(s, r.DoseFlow, kFieldDoseFlow, kFieldSmallFlow);
    WriteLine(s, "\t<chemical id='%s' type='%s' name='%s'>",
              {Integer(r.id), EscapeXmlValue(r.TypeName), EscapeXmlValue(r.ProductName)});
    // Feed chemicals keep the decimals of the dose field, as their doses can be small, such as the
    // default 1.5 for the coagulant. The cleaning chemicals are rounded to whole numbers, so 200
    // is written as "200".
    WriteLine(
        s, "\t\t<dosage value='%s' unit='%s' />",
        {feedChemical ? FieldValue(s, r.Dose, kFieldDose) : Fixed(r.Dose * FieldFactor(s, kFieldDose), 0),
         FieldLabel(s, kFieldDose)});
    WriteLine(s, "\t\t<unitprice value='%s' unit='%s' />",
              {FieldValue(s, r.Price, kFieldChemicalPrice), FieldLabel(s, kFieldChemicalPrice)});
    WriteLine(s, "\t\t<concentrate value='%s' unit='%s' />",
              {FieldValue(s, r.Concentration, kFieldConcentration), FieldLabel(s, kFieldConcentration)});
    WriteLine(s, "\t\t<density value='%s' unit='%s' />",
              {FieldValue(s, r.Density, kFieldDensity), FieldLabel(s, kFieldDensity)});
    WriteLine(s, "\t\t<doseflow value='%s' unit='%s' />", {doseFlow.value, doseFlow.unit});
    WriteLine(s, "\t\t<wastage value='%s' unit='%s' />",
              {FieldValue(s, r.DailyUsage, kFieldChemicalMass), FieldLabel(s, kFieldChemicalMass)});
    WriteLine(s, "\t</chemical>");
    // Summed in the base unit over the written rows and converted once below, so the total is free
    // of the rounding of the single lines yet can differ slightly from the sum of the printed
    // values.
    totalUsage += r.DailyUsage;
  }
  // The total element is written even when no chemical row was, and then shows a usage of 0.
  WriteLine(s, "\t<chemical id='%s' type='%s' name='%s'>", {Integer(kChemicalTotalId), "total", ""});
  WriteLine(s, "\t\t<wastage value='%s' unit='%s' />",
            {FieldValue(s, totalUsage, kFieldChemicalMass), FieldLabel(s, kFieldChemicalMass)});
  WriteLine(s, "\t</chemical>");
  WriteLine(s, "</chemicaltable>");
}

void WritePowerTable(EngineState& s) {
  WriteLine(s, "<powertable shown='%s'>", {Shown(s, REPORT_POWER_TABLE)});
  float totalEnergy = 0;
  for (int row = POWER_FEED_PUMP; row <= POWER_INSTRUMENTATION; ++row) {
    const PowerConsumerRow& r = s.tables->power[row];
    // Flow is the presence test for non-pumps too, so a heater or compressor whose Flow is 0 gets
    // no row and its energy stays out of the total.
    if (!PowerRowChosen(s, row) || r.Flow < kReportThreshold) continue;
    bool pump = row < kPumpRows;
    // The compressor has heads but no pump data: its element carries the two heads, with "-" for
    // efficiencies, flow and power. The elements stay in place with "-" so that each consumer has
    // the same structure.
    bool hasHead = pump || row == POWER_COMPRESSOR;
    WriteLine(s, "\t<power id='%s' type='%s'>", {Integer(r.id), EscapeXmlValue(r.name)});
    if (pump)
      WriteLine(s, "\t\t<pumpefficiency value1='%s' value2='%s' unit='%s' />",
                {FieldValue(s, r.PumpEfficiency, kFieldEfficiency),
                 FieldValue(s, r.MotorEfficiency, kFieldEfficiency), FieldLabel(s, kFieldEfficiency)});
    else
      WriteLine(s, "\t\t<pumpefficiency value1='%s' value2='%s' unit='%s' />", {"-", "-", ""});
    if (hasHead)
      WriteLine(s, "\t\t<pumphead maximum='%s' design='%s' unit='%s' />",
                {FieldValue(s, r.MaxHead, kFieldMaxHead), FieldValue(s, r.DesignHead, kFieldPressure),
                 FieldLabel(s, kFieldPressure)});
    else
      WriteLine(s, "\t\t<pumphead maximum='%s' design='%s' unit='%s' />", {"-", "-", ""});
    if (pump) {
      UnitValue flow = WithSmallUnit(s, r.Flow, kFieldFlow, kFieldSmallFlow);
      WriteLine(s, "\t\t<pumpflow value='%s' unit='%s' />", {flow.value, flow.unit});
      WriteLine(s, "\t\t<pumppower value='%s' unit='%s' />",
                {FieldValue(s, r.PumpPower, kFieldPower), FieldLabel(s, kFieldPower)});
    } else {
      WriteLine(s, "\t\t<pumpflow value='%s' unit='%s' />", {"-", ""});
      WriteLine(s, "\t\t<pumppower value='%s' unit='%s' />", {"-", ""});
    }
    WriteLine(s, "\t\t<active value='%s' unit='%s' />",
              {FieldValue(s, r.RunFraction, kFieldPercentage), FieldLabel(s, kFieldPercentage)});
    WriteLine(s, "\t\t<powerconsumption value='%s' unit='%s' />",
              {FieldValue(s, r.SpecificEnergy, kFieldSpecificEnergy), FieldLabel(s, kFieldSpecificEnergy)});
    WriteLine(s, "\t</power>");
    // Adds the unrounded base values of the written rows, so a consumer skipped above does not
    // count; the unit factor is applied once, in the total row.
    totalEnergy += r.SpecificEnergy;
  }
  WriteLine(s, "\t<power id='%s' type='%s'>", {Integer(kPowerTotalId), "total"});
  WriteLine(s, "\t\t<powerconsumption value='%s' unit='%s' />",
            {FieldValue(s, totalEnergy, kFieldSpecificEnergy), FieldLabel(s, kFieldSpecificEnergy)});
  WriteLine(s, "\t</power>");
  WriteLine(s, "</powertable>");
}

}  // namespace veskal
