// The document's head and the process description: project, backwash, CEB, CIP, feed and product
// water, and the system with its module and strainer.
#include "engine_state.h"
#include "result_sections.h"
#include "xml_text.h"

namespace veskal {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;

constexpr double kSquareFeetPerSquareMetre = 10.76496;
constexpr double kInchesPerMetre = 39.369;
constexpr double kGallonsPerCubicMetre = 264.19;
constexpr float kMillimetresPerMetre = 1000;
constexpr float kLitresInACubicMetre = 1000;
// One litre per square metre and hour is 0.001 cubic metres per hour on each square metre.
constexpr double kCubicMetresPerHourPerLmhSquareMetre = 0.001;

// The divisor is a double, so the integer seconds are not cut down before Fixed formats them: 1800
// s gives 30.
quorel::FixedDigits Minutes(int32_t seconds) {
  return Fixed(seconds / kSecondsPerMinute, 0);
}

}  // namespace

// Opens the root element that WriteXmlFooter closes, so the other sections have to be written
// between the two.
void WriteXmlHeader(EngineState& s) {
  WriteLine(s, "<?xml version=\"1.0\"?>");
  WriteLine(s, "<quorelresult>");
}

void WriteProjectInfo(EngineState& s) {
  const KeptFields& k = s.kept;
  WriteLine(
      s, "<projectinfo shown='%s' designer='%s' name='%s' date='%s'>",
      {TrueFalse(true), FormatXmlText(k.Designer), FormatXmlText(k.Project), FormatXmlText(k.DesignDate)});
  WriteLine(s, "</projectinfo>");
  // Path and file name are joined as they stand, with no separator added here, and escaped
  // together afterwards.
  WriteLine(s, "<pfdimgpath url='%s' />", {EscapeXmlValue(k.Path + FirstDiagramName(s))});
  WriteLine(s, "<pfd1imgpath url='%s' />", {EscapeXmlValue(k.Path + SecondDiagramName(s))});
}

void WriteBackwashInfo(EngineState& s) {
  const EngineInputs& in = s.in;
  // Every value of OxidDose other than kOxidantAtBackwash is reported as dosing at the source.
  WriteLine(s, "<backwash watertype='%s' ffwithfiltratewater='%s' oxdloc='%s'>",
            {Integer(in.BWWaterType), Integer(in.FFWaterType),
             in.OxidDose == kOxidantAtBackwash ? "atbw" : "atsource"});
  WriteLine(s, "\t<flux value='%s' unit='%s' />",
            {FieldValue(s, in.BackwashFlux, kFieldFlux), FieldLabel(s, kFieldFlux)});
  // The air flow keeps its own fixed unit, so FieldDigits is used: it takes the decimals of
  // kFieldFlow but applies no unit factor, as FieldValue would. In the unit the ampersand itself
  // is escaped, so an XML parser passes the entity on as text instead of meeting a name that XML
  // does not predefine.
  WriteLine(s, "\t<airflow value='%s' unit='%s' />",
            {FieldDigits(s, in.GasFlowPerModel, kFieldFlow), "N.m&amp;sup3;/h"});
  WriteLine(s, "\t<ffflow value='%s' unit='%s' />",
            {FieldValue(s, in.PerModelFFFlow, kFieldFlow), FieldLabel(s, kFieldFlow)});
  WriteLine(s, "\t<bwrepeatetime value='%s' />", {Integer(in.BackWashRepTimes)});
  WriteLine(s, "\t<bwfreq value='%s' unit='%s' />", {Minutes(in.BackWashFreq), "min"});
  WriteLine(s, "\t<airfreq value='%s' unit='%s' />", {Minutes(in.GasWashFrq), "min"});
  WriteLine(s, "\t<duration airinlet='%s' bw1='%s' bw2='%s' ff='%s' bleeding='%s' valveact='%s' unit='%s' />",
            {Integer(in.GasFwdWashTime), Integer(in.UpBackWashTime), Integer(in.DownBackWashTime),
             Integer(in.ForwardFlushTime), Integer(in.Bleed), Integer(in.ValveActTime), "s"});
  WriteLine(s, "\t<bwskid value='%s' />", {Integer(s.kept.BWRacks)});
  WriteLine(s, "</backwash>");
}

// Written whether or not a CEB is chosen; the element has no flag of its own for that.
void WriteCebInfo(EngineState& s) {
  const EngineInputs& in = s.in;
  WriteLine(s, "<ceb>");
  WriteLine(s, "\t<flux value='%s' unit='%s' />",
            {FieldValue(s, in.CEBFlux, kFieldFlux), FieldLabel(s, kFieldFlux)});
  // The frequencies are intervals in seconds, shown in hours: 86400 s gives 24.
  WriteLine(s, "\t<alkfreq value='%s' unit='%s' />", {Fixed(in.CEBWIthAlkFreq / kSecondsPerHour, 0), "h"});
  WriteLine(s, "\t<acdfreq value='%s' unit='%s' />", {Fixed(in.CEBWIthAcidFreq / kSecondsPerHour, 0), "h"});
  // Dosing lasts as long as both backwash steps together, so 30 s and 40 s give 70. The sum is
  // made in double, where two large integer counts cannot overflow.
  WriteLine(s, "\t<dosingduration value='%s' unit='%s' />",
            {Fixed(static_cast<double>(in.UpBackWashTime) + in.DownBackWashTime, 0), "s"});
  WriteLine(s, "\t<soakduration value='%s' unit='%s' />", {Minutes(in.CEBDipinTime), "min"});
  WriteLine(s, "</ceb>");
}

void WriteCipInfo(EngineState& s) {
  const EngineInputs& in = s.in;
  WriteLine(s, "<cip acid='%s' alk='%s'>", {TrueFalse(CipAcid(s)), TrueFalse(CipAlkali(s))});
  // From seconds to days: 2592000 s gives 30.
  WriteLine(s, "\t<cipfreq value='%s' unit='%s' />", {Fixed(in.CIPFreq / kSecondsPerDay, 0), "day"});
  WriteLine(s, "\t<cleanflow value='%s' unit='%s' />",
            {FieldValue(s, in.CIPMinFlow, kFieldFlow), FieldLabel(s, kFieldFlow)});
  WriteLine(s, "\t<cleanduration value='%s' unit='%s' />", {Minutes(s.kept.CIPDur), "min"});
  WriteLine(s, "\t<reusetime value='%s' />", {Integer(in.CIPLiquorReptTimes)});
  WriteLine(s, "\t<cleanskid value='%s' />", {Integer(in.CIPRacks)});
  WriteLine(s, "</cip>");
}

void WriteFeedWater(EngineState& s) {
  const EngineInputs& in = s.in;
  WriteLine(s, "<feedwater shown='%s' type='%s'>", {Shown(s, REPORT_FEED_WATER), Integer(in.WaterClass)});
  WriteLine(s, "<designbasis>%s</designbasis>", {FormatXmlText(s.kept.DsgnBasis)});
  // DisplayTemperature has already converted the value, so FieldDigits only formats it. Fahrenheit
  // needs an offset as well as a factor, which the plain multiplication in FieldValue cannot give:
  // 25 degrees Celsius becomes 77.0.
  WriteLine(s, "\t<feedtemperature minvalue='%s' avgvalue='%s' unit='%s' />",
            {FieldDigits(s, DisplayTemperature(s, in.Mintemp), kFieldTemperature),
             FieldDigits(s, DisplayTemperature(s, in.Avgtemp), kFieldTemperature),
             FieldLabel(s, kFieldTemperature)});
  // The three water qualities are printed as classes, not as measured values: 6 reads as at least
  // 5, 4 as less than 5, and zero or below as 0.
  WriteLine(s, "\t<feedtoc value='%s' unit='%s' />", {WaterQualityClassText(in.TOC), "ppm"});
  WriteLine(s, "\t<feedtss value='%s' unit='%s' />", {WaterQualityClassText(in.TSS), "ppm"});
  WriteLine(s, "\t<feedntu value='%s' unit='%s' />", {WaterQualityClassText(in.NTU), "NTU"});
  WriteLine(s, "</feedwater>");
}

void WriteProductWater(EngineState& s) {
  WriteLine(s, "<productwater shown='%s'>", {Shown(s, REPORT_PRODUCT_WATER)});
  // Turbidity and SDI are stated as upper limits, with the less-or-equal sign as an escaped
  // entity. SDI has no unit, but its attribute is still written, empty.
  WriteLine(s, "\t<prodntu value='%s' unit='%s' />", {"&amp;le;" + Fixed(s.in.ProductNTU, 1).str(), "NTU"});
  WriteLine(s, "\t<prodsdi value='%s' unit='%s' />", {"&amp;le;" + Fixed(s.in.ProductSDI, 1).str(), ""});
  WriteLine(s, "</productwater>");
}

// The systeminfo element closes at once, so the skids, fluxes, module and strainer that follow are
// its siblings, not its children.
void WriteSystemInfo(EngineState& s) {
  const EngineInputs& in = s.in;
  const KeptFields& k = s.kept;
  const CalculationState& c = s.calc;
  WriteLine(s, "<systeminfo shown='%s' bsameflux='%s' blargesystem='%s'>",
            {Shown(s, REPORT_SYSTEM_INFO), TrueFalse(in.CalBySameFlux), TrueFalse(in.LargeSystem != 0)});
  WriteLine(s, "</systeminfo>");
  WriteLine(s, "<skids number='%s' backupnumber='%s' />", {Integer(k.Racks), Integer(k.BackupRacks)});
  WriteLine(s, "<moduleperskid number='%s' />", {Integer(k.PerRackModel)});
  // One factor is widened before the multiplication, since the product of two 32-bit counts may
  // not fit in 32 bits: 100000 modules on 100000 skids make 10000000000.
  WriteLine(s, "<totalmodule number='%s' backupnumber='%s' />",
            {Integer(int64_t{k.PerRackModel} * k.Racks), Integer(int64_t{k.PerRackModel} * k.BackupRacks)});
  // Here and in the next flux and pressure elements, valuem belongs to the minimum temperature or
  // minimum case and valuea to the average one.
  WriteLine(s, "<filtrateflux valuem='%s' valuea='%s' unit='%s' />",
            {FieldValue(s, c.FluxAtMinTemp, kFieldFlux), FieldValue(s, in.FiltrFlux, kFieldFlux),
             FieldLabel(s, kFieldFlux)});
  // The flux while the skids being cleaned in place are off line.
  // In 64 bits: the counts come from the input file and may lie at either end of their range.
  int64_t online = int64_t{k.Racks} - in.CIPRacks;
  // Both stay 0 when no skid is left on line, which also keeps the division below away from zero.
  float fluxMinDuringCip = 0, fluxAvgDuringCip = 0;
  if (online > 0) {
    // The skids on line take over the flow of those being cleaned: with 10 skids, 2 of them in
    // cleaning, a flux of 80 rises to 80 * 10 / 8 = 100.
    fluxMinDuringCip = c.FluxAtMinTemp * static_cast<float>(k.Racks) / static_cast<float>(online);
    fluxAvgDuringCip = in.FiltrFlux * static_cast<float>(k.Racks) / static_cast<float>(online);
  }
  WriteLine(s, "<filtratefluxdurcip valuem='%s' valuea='%s' unit='%s' />",
            {FieldValue(s, fluxMinDuringCip, kFieldFlux), FieldValue(s, fluxAvgDuringCip, kFieldFlux),
             FieldLabel(s, kFieldFlux)});
  WriteLine(s, "<recovery value='%s' unit='%s' />",
            {FieldValue(s, k.Recovery, kFieldPercentage), FieldLabel(s, kFieldPercentage)});
  WriteLine(s, "<filtratemode value='%s' />", {Integer(in.FiltrateType)});
  WriteLine(s, "<initialtmp valuem='%s' valuea='%s' unit='%s' />",
            {FieldValue(s, c.InitialTmpMin, kFieldPressure), FieldValue(s, c.InitialTmpAvg, kFieldPressure),
             FieldLabel(s, kFieldPressure)});
  // In double: the float product can overflow where the flow itself is finite.
  double skidFlow = static_cast<double>(k.PerRackModel) * in.ModelAreaOut * in.FiltrFlux *
                    kCubicMetresPerHourPerLmhSquareMetre;
  // skidFlow is in cubic metres per hour: 50 modules of 60 square metres at a flux of 60 give 180.
  // The unit factor is applied here in double and FieldDigits only formats, because FieldValue
  // takes a float and would narrow the flow first.
  WriteLine(s, "<perskidproductflow value='%s' unit='%s' />",
            {FieldDigits(s, skidFlow * FieldFactor(s, kFieldFlow), kFieldFlow), FieldLabel(s, kFieldFlow)});
  WriteLine(s, "<productpressure value='%s' unit='%s' />",
            {FieldValue(s, in.OutPress, kFieldPressure), FieldLabel(s, kFieldPressure)});

  WriteLine(s, "<module name='%s'>", {EscapeXmlValue(k.ModelName)});
  // Area, length and volume of the module are each written twice under the same element name,
  // first metric and then in US units, whatever units the user chose; the unit attribute tells the
  // two apart.
  WriteLine(s, "\t<area  value='%s' unit='%s' />", {Fixed(in.ModelAreaIn, 0), "m&amp;sup2;"});
  WriteLine(s, "\t<area  value='%s' unit='%s' />",
            {Fixed(in.ModelAreaIn * kSquareFeetPerSquareMetre, 0), "ft&amp;sup2;"});
  WriteLine(s, "\t<length  value='%s' unit='%s' />", {Fixed(in.ModelLength * kMillimetresPerMetre, 0), "mm"});
  WriteLine(s, "\t<length  value='%s' unit='%s' />",
            {Fixed(in.ModelLength * kInchesPerMetre, 1), "&amp;Prime;"});
  WriteLine(s, "\t<cubage  value='%s' unit='%s' />", {Fixed(in.ModelCubage * kLitresInACubicMetre, 0), "L"});
  WriteLine(s, "\t<cubage  value='%s' unit='%s' />",
            {Fixed(in.ModelCubage * kGallonsPerCubicMetre, 0), "gal"});
  WriteLine(s, "</module>");

  WriteLine(s, "<strainer>");
  WriteLine(s, "   <recovery value='%s' unit='%s' />",
            {FieldValue(s, in.StrainerRecovery, kFieldPercentage), FieldLabel(s, kFieldPercentage)});
  // The pore size is printed as stored, with a fixed micrometre unit, while the recovery above
  // follows the field table.
  WriteLine(s, "   <poresize value='%s' unit='%s' />", {Fixed(in.StrainerPoreSize, 0), "&amp;mu;m"});
  WriteLine(s, "</strainer>");
  WriteLine(s, "<chemstorage days='%s' unit='%s' />", {Integer(in.DayofChemical), "day(s)"});
}

}  // namespace veskal
