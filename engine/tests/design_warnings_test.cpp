// The design warnings around each limit: one table of designs a little inside and a little
// outside every check, with the lines each must write.
#include <functional>
#include <string>
#include <vector>

#include "engine_state.h"
#include "ostrel.h"
#include "report_test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::EngineState;
using veskal::GlobalState;

// The comparison is on whole lines of text, so the tab, the quotes and the zeros are part of what
// is checked. A case with an empty list expects exactly this one line.
constexpr char kNone[] = "\t<warning normal='0' lowlimit='0' highlimit='0' unit=''>-None-</warning>";

// The lines between the start and end tags of the section.
std::vector<std::string> WarningLines(const std::string& report) {
  // The end tag is tested before the push and the start tag after it, so neither tag lands in the
  // result. A report without the start tag gives an empty vector, which fails every case, because
  // the expected list has at least the kNone line by then.
  std::vector<std::string> lines = Lines(report), section;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line == "</designwarnings>") break;
    if (inside) section.push_back(line);
    if (line == "<designwarnings>") inside = true;
  }
  return section;
}

// Builds one expected line from text that is already rounded and converted, so a case also pins
// the number of decimals and the unit: "120.1" and "120.10" would differ. All five arguments are
// strings, so swapping two of them still compiles.
std::string Warning(const std::string& normal, const std::string& low, const std::string& high,
                    const std::string& unit, const std::string& name) {
  return "\t<warning normal='" + normal + "' lowlimit='" + low + "' highlimit='" + high + "' unit='" + unit +
         "'>" + name + "</warning>";
}

// The solved design of the warnings fixture: every computed value inside its limits.
void InsideEveryLimit(EngineState& s) {
  // The valve size is set after the fill so that it holds whatever the fill left there. Sizes are
  // in metres and their limits in millimetres: 0.05 is 50 mm, inside 5 to 1000.
  FillSolvedResults(s);
  s.tables->valves[6].Size = 0.05f;
}

// One row of the table: the test opens the base input with the extra options, changes the state in
// memory and compares the warning lines.
struct WarningCase {
  const char* name;
  // The text goes straight in front of "[END]", so each option needs its own newline at the end;
  // an empty string leaves the base input as it is.
  const char* options;  // extra "[Option]" lines
  // Runs after the input is read, so the values it writes bypass the parser and its unit
  // conversion. They are in the engine's own units even when an option selects others: 4.1 m3/h is
  // expected as 18.1 gpm.
  std::function<void(EngineState&)> change;
  // The order counts, since the whole list is compared: lines must stand in the order in which the
  // report writes them.
  std::vector<std::string> expected;  // empty: none fires
};

// Joins the report fixture with the table, so that each row runs as a test of its own with a fresh
// fixture object.
class VeskalWarningLimits : public ReportTest, public testing::WithParamInterface<WarningCase> {};

// The results are filled in by hand and no solve is called, so a case can place a computed value
// exactly on a limit or just past it.
TEST_P(VeskalWarningLimits, FireExactlyOutsideTheLimits) {
  const WarningCase& c = GetParam();
  std::string input = ReadFile(DataPath("warnings_base.inp")) + c.options + "[END]\n";
  // A failed open ends the test here, before the state is filled and a report is written from it.
  ASSERT_EQ(OpenText(input), VESKAL_OK);
  // The fill has to come before the case's change; the other way round it could overwrite computed
  // values that a case sets, such as pump heads and valve sizes.
  InsideEveryLimit(GlobalState());
  c.change(GlobalState());
  // "Nothing fires" still means one line in the section, so an empty section fails as well.
  std::vector<std::string> expected = c.expected.empty() ? std::vector<std::string>{kNone} : c.expected;
  // Comparing the full lists catches a missing warning, an additional one and a wrong order alike.
  EXPECT_EQ(WarningLines(WriteReport()), expected);
  // The section closed the catalogue again.
  float limit = 0;
  // Has to follow WriteReport, whose effect on the catalogue it checks. The status is what
  // matters; limit just gives the call somewhere to write.
  EXPECT_EQ(EX_GetUseLimits(USEWAY_PRETREATMENT, USELIMIT_FILTRATE_FLUX, &limit, LIMIT_HIGH),
            OSTREL_NOT_OPEN);
}

// The units are expected as they stand in the raw report, with the ampersand itself escaped: an
// XML reader turns "&amp;sup2;" into the text "&sup2;", which HTML then shows as a superscript
// two.
const char kFlux[] = "L/m&amp;sup2;/h";
const char kFlow[] = "m&amp;sup3;/h";
const char kCelsius[] = "&amp;deg;C";
const char kFahrenheit[] = "&amp;deg;F";

// GoogleTest appends this to the test's name, so the names in the table must be unique and made of
// letters, digits or underscores.
std::string CaseName(const testing::TestParamInfo<WarningCase>& info) {
  return info.param.name;
}

// A few designs to each side of every check; times are in seconds and flows in m3/h here.
INSTANTIATE_TEST_SUITE_P(
    VeskalEveryCheck, VeskalWarningLimits,
    testing::Values(
        WarningCase{"InsideEveryLimit", "", [](EngineState&) {}, {}},
        WarningCase{"FiltrateFluxAtTheLimit", "", [](EngineState& s) { s.in.FiltrFlux = 120; }, {}},
        WarningCase{"FiltrateFluxAbove",
                    "",
                    [](EngineState& s) { s.in.FiltrFlux = 120.1f; },
                    {Warning("120.1", "0.0", "120.0", kFlux, "filtratefluxhigh")}},
        WarningCase{"FiltrateFluxBelowZero",
                    "",
                    [](EngineState& s) { s.in.FiltrFlux = -0.5f; },
                    {Warning("-0.5", "0.0", "120.0", kFlux, "filtratefluxlow")}},
        WarningCase{"FiltrateFluxAboveInGfd",
                    " FluxUnit GFD\n",
                    [](EngineState& s) {
                      // The fixture's fluxes were read in GFD too; back to their values in L/m2/h.
                      s.in.FiltrFlux = 127.34f;
                      // 120 lies within 100 to 150, so the backwash flux stays silent. Left as
                      // read in GFD, 120 would be about 204 L/m2/h and add a second warning. The
                      // expected line converts the same way: 127.34 / 1.698 is 75.0 and the limit
                      // of 120 becomes 70.7.
                      s.in.BackwashFlux = 120;
                      s.in.CEBFlux = 60;
                    },
                    {Warning("75.0", "0.0", "70.7", "g/ft&amp;sup2;/day", "filtratefluxhigh")}},
        WarningCase{"BackwashFluxAtBothLimits", "",
                    [](EngineState& s) {
                      // 100 is the lower limit of the backwash flux and 150 the upper limit of the
                      // CEB flux; a value equal to its limit does not fire.
                      s.in.BackwashFlux = 100;
                      s.in.CEBFlux = 150;
                    },
                    {}},
        WarningCase{"BackwashFluxBelow",
                    "",
                    [](EngineState& s) { s.in.BackwashFlux = 99.9f; },
                    {Warning("99.9", "100.0", "150.0", kFlux, "bwfluxlow")}},
        WarningCase{"BackwashAndCebFluxAbove",
                    "",
                    [](EngineState& s) {
                      // Both fluxes are too high at once and each gets its own line, the backwash
                      // flux first.
                      s.in.BackwashFlux = 150.1f;
                      s.in.CEBFlux = 151;
                    },
                    {Warning("150.1", "100.0", "150.0", kFlux, "bwfluxhigh"),
                     Warning("151.0", "0.0", "150.0", kFlux, "cebfluxhigh")}},
        WarningCase{"CebFluxAboveWithTheBackwashFluxInside",
                    "",
                    [](EngineState& s) { s.in.CEBFlux = 150.1f; },
                    {Warning("150.1", "0.0", "150.0", kFlux, "cebfluxhigh")}},
        WarningCase{"AirFlowAtBothLimits", "", [](EngineState& s) { s.in.GasFlowPerModel = 12; }, {}},
        WarningCase{"AirFlowBelow",
                    "",
                    [](EngineState& s) { s.in.GasFlowPerModel = 4.99f; },
                    {Warning("4.99", "5.00", "12.00", "N.m&amp;sup3;/h", "gasflowlow")}},
        WarningCase{"AirFlowAbove",
                    "",
                    [](EngineState& s) { s.in.GasFlowPerModel = 12.01f; },
                    {Warning("12.01", "5.00", "12.00", "N.m&amp;sup3;/h", "gasflowhigh")}},
        WarningCase{"FlushFlowAtTheLimits", "", [](EngineState& s) { s.in.PerModelFFFlow = 4; }, {}},
        WarningCase{"FlushFlowBelow",
                    "",
                    [](EngineState& s) { s.in.PerModelFFFlow = 0.9f; },
                    {Warning("0.9", "1.0", "4.0", kFlow, "ffflowlow")}},
        WarningCase{"FlushFlowAboveInGpm",
                    " FlowUnit GPM\n",
                    [](EngineState& s) { s.in.PerModelFFFlow = 4.1f; },
                    {Warning("18.1", "4.4", "17.6", "gpm", "ffflowhigh")}},
        WarningCase{"OutletPressureAtTheLimit", "", [](EngineState& s) { s.in.OutPress = 5; }, {}},
        WarningCase{"OutletPressureAboveInPsi",
                    " PressUnit PSI\n",
                    [](EngineState& s) { s.in.OutPress = 5.1f; },
                    {Warning("74.0", "0.0", "72.5", "psi", "prodpresshigh")}},
        WarningCase{"OutletPressureBelowZero",
                    "",
                    [](EngineState& s) { s.in.OutPress = -0.1f; },
                    {Warning("-0.1", "0.0", "5.0", "bar", "prodpresslow")}},
        WarningCase{"TemperaturesAtTheLimits", "",
                    [](EngineState& s) {
                      // Both temperatures share the range 1 to 35, so one case covers the lower
                      // end with the minimum and the upper end with the design temperature.
                      s.in.Mintemp = 1;
                      s.in.Avgtemp = 35;
                    },
                    {}},
        WarningCase{"MinimumTemperatureBelow",
                    "",
                    [](EngineState& s) { s.in.Mintemp = 0.9f; },
                    {Warning("0.9", "1.0", "35.0", kCelsius, "mintemplow")}},
        WarningCase{"MinimumTemperatureAbove",
                    "",
                    [](EngineState& s) { s.in.Mintemp = 35.1f; },
                    {Warning("35.1", "1.0", "35.0", kCelsius, "mintemphigh")}},
        WarningCase{"DesignTemperatureBelow",
                    "",
                    [](EngineState& s) { s.in.Avgtemp = 0.5f; },
                    {Warning("0.5", "1.0", "35.0", kCelsius, "dgntemplow")}},
        WarningCase{"DesignTemperatureAboveInFahrenheit",
                    " TmptUnit F\n",
                    [](EngineState& s) {
                      // 5 keeps the minimum temperature inside its range, leaving the design
                      // temperature alone to fire. 40 degrees Celsius prints as 104.0 Fahrenheit,
                      // and the limits 1 and 35 as 33.8 and 95.0.
                      s.in.Mintemp = 5;
                      s.in.Avgtemp = 40;
                    },
                    {Warning("104.0", "33.8", "95.0", kFahrenheit, "dgntemphigh")}},
        WarningCase{"FeedQualityAtTheLimits", "",
                    [](EngineState& s) {
                      s.in.NTU = 300;
                      s.in.TOC = 40;
                      s.in.TSS = 100;
                    },
                    {}},
        WarningCase{"FeedQualityUnknown", "",
                    [](EngineState& s) {
                      // -1 stands for an unknown value and must not fire, although it is below the
                      // printed low limit of 0.
                      s.in.NTU = -1;
                      s.in.TOC = -1;
                      s.in.TSS = -1;
                    },
                    {}},
        WarningCase{"FeedQualityAbove",
                    "",
                    [](EngineState& s) {
                      // One past each upper limit: the three checks are independent, and all three
                      // lines appear.
                      s.in.NTU = 301;
                      s.in.TOC = 41;
                      s.in.TSS = 101;
                    },
                    {Warning("301", "0", "300", "NTU", "feedntu"), Warning("41", "0", "40", "ppm", "feedtoc"),
                     Warning("101", "0", "100", "ppm", "feedtss")}},
        // Whole minutes: 60 min 59 s is still 60.
        WarningCase{"BackwashIntervalJustInside", "", [](EngineState& s) { s.in.BackWashFreq = 3659; }, {}},
        WarningCase{"BackwashIntervalBelow",
                    "",
                    [](EngineState& s) { s.in.BackWashFreq = 899; },
                    {Warning("14", "15", "60", "min", "bwfreqexceeded")}},
        WarningCase{"BackwashIntervalAbove",
                    "",
                    [](EngineState& s) { s.in.BackWashFreq = 3660; },
                    {Warning("61", "15", "60", "min", "bwfreqexceeded")}},
        WarningCase{"BackwashStepsAtTheLimits", "",
                    [](EngineState& s) {
                      // Both steps have the range 20 to 60 s; one takes the lower end and the
                      // other the upper.
                      s.in.UpBackWashTime = 20;
                      s.in.DownBackWashTime = 60;
                    },
                    {}},
        WarningCase{"BackwashStepsOutside",
                    "",
                    [](EngineState& s) {
                      // One second outside at either end. The name in the line is the same for too
                      // short and too long; the printed value tells which it was.
                      s.in.UpBackWashTime = 19;
                      s.in.DownBackWashTime = 61;
                    },
                    {Warning("19", "20", "60", "s", "bw1durexceeded"), Warning("61", "20", "60", "s", "bw2durexceeded")}},
        WarningCase{"AirScourIntervalAtTheLimit", "", [](EngineState& s) { s.in.GasWashFrq = 2592000; }, {}},
        // One second above 720 h exceeds the slack of 0.00001 h and prints as 720.
        WarningCase{"AirScourIntervalASecondAbove",
                    "",
                    [](EngineState& s) { s.in.GasWashFrq = 2592001; },
                    {Warning("720", "0", "720", "h", "gasfreqexceeded")}},
        WarningCase{"StepTimesAtTheLimits", "",
                    [](EngineState& s) {
                      // For the bleed and the forward flush 20 s is the lower limit, while for the
                      // valve action, with its range of 5 to 20 s, it is the upper one.
                      s.in.Bleed = 20;
                      s.in.GasFwdWashTime = 60;
                      s.in.ForwardFlushTime = 20;
                      s.in.ValveActTime = 20;
                    },
                    {}},
        WarningCase{"StepTimesOutside",
                    "",
                    [](EngineState& s) {
                      s.in.Bleed = 19;
                      s.in.GasFwdWashTime = 61;
                      s.in.ForwardFlushTime = 19;
                      // 4 is the first whole second below the valve action's own lower limit of 5;
                      // the other three steps start at 20.
                      s.in.ValveActTime = 4;
                    },
                    {Warning("19", "20", "60", "s", "bleeddurexceeded"),
                     Warning("61", "20", "60", "s", "airinletdurexceeded"),
                     Warning("19", "20", "60", "s", "ffdurexceeded"),
                     Warning("4", "5", "20", "s", "valveactdurexceeded")}},
        WarningCase{"CebSoakJustInside", "", [](EngineState& s) { s.in.CEBDipinTime = 1859; }, {}},
        WarningCase{"CebSoakAbove",
                    "",
                    [](EngineState& s) { s.in.CEBDipinTime = 1860; },
                    {Warning("31", "5", "30", "min", "cebsoakdurexceeded")}},
        WarningCase{"CebSoakUncheckedWithoutCebChemicals", "",
                    [](EngineState& s) {
                      // Zero chemicals switch the soak check off: 60000 s is 1000 min, far above
                      // the limit of 30, and still nothing fires.
                      s.in.CEBChemical = 0;
                      s.in.CEBDipinTime = 60000;
                    },
                    {}},
        WarningCase{"CipAtTheLimits", "",
                    [](EngineState& s) {
                      // 30 days in seconds, the lower limit of the interval.
                      s.in.CIPFreq = 30 * 86400;
                      // The duration is cut to whole minutes: 9059 s counts as 150, the upper
                      // limit, and one second more would count as 151.
                      s.kept.CIPDur = 150 * 60 + 59;
                      s.in.CIPMinFlow = 4;
                    },
                    {}},
        // 29.9 days are 29 whole days.
        WarningCase{"CipOutside",
                    "",
                    [](EngineState& s) {
                      s.in.CIPFreq = 2583360;
                      // 9060 s is the first value that counts as 151 min.
                      s.kept.CIPDur = 151 * 60;
                      // 0.04 is below the limit of 0.1 and prints as 0.0 with one decimal; the
                      // check uses the unrounded value.
                      s.in.CIPMinFlow = 0.04f;
                    },
                    {Warning("29", "30", "120", "day", "cipfrqexceeded"),
                     Warning("151", "30", "150", "min", "cipdurexceeded"),
                     Warning("0.0", "0.1", "4.0", kFlow, "cipflowlow")}},
        WarningCase{"CipFlowAboveInGpm",
                    " FlowUnit GPM\n",
                    [](EngineState& s) {
                      // 3 m3/h keeps the flush flow between its limits of 1 and 4, so that the CIP
                      // flow alone fires. Its 4.5 m3/h prints as 19.8 gpm, and the limits 0.1 and
                      // 4 as 0.4 and 17.6.
                      s.in.PerModelFFFlow = 3;
                      s.in.CIPMinFlow = 4.5f;
                    },
                    {Warning("19.8", "0.4", "17.6", "gpm", "cipflowhigh")}},
        WarningCase{"CipUncheckedWithoutCipChemicals", "",
                    [](EngineState& s) {
                      // Zero chemicals switch off all three CIP checks. With chemicals, the
                      // interval and duration of 0 would be too low and the flow of 100 too high.
                      s.in.CIPChemical = 0;
                      s.in.CIPFreq = 0;
                      s.kept.CIPDur = 0;
                      s.in.CIPMinFlow = 100;
                    },
                    {}},
        WarningCase{"PressuresAtTheLimits", "",
                    [](EngineState& s) {
                      // The upper limits in bar: 2.1 for the transmembrane pressure, 6 for the
                      // feed pump, 2 for the backwash pump and 2.5 for the compressor.
                      s.calc.InitialTmpAvg = 2.1f;
                      s.tables->power[POWER_FEED_PUMP].DesignHead = 6;
                      s.tables->power[POWER_BACKWASH_PUMP].DesignHead = 2;
                      s.tables->power[POWER_COMPRESSOR].DesignHead = 2.5f;
                    },
                    {}},
        WarningCase{"PressuresAboveInPsi",
                    " PressUnit PSI\n",
                    [](EngineState& s) {
                      // Each value is 0.1 bar above its limit. Value and limit are both converted
                      // for printing: 2.2 bar times 14.504 is 31.9 psi, and the limit of 2.1
                      // becomes 30.5.
                      s.calc.InitialTmpAvg = 2.2f;
                      s.tables->power[POWER_FEED_PUMP].DesignHead = 6.1f;
                      s.tables->power[POWER_BACKWASH_PUMP].DesignHead = 2.1f;
                      s.tables->power[POWER_COMPRESSOR].DesignHead = 2.6f;
                    },
                    {Warning("31.9", "0.0", "30.5", "psi", "tmphigh"),
                     Warning("88.5", "0.0", "87.0", "psi", "feedpresshigh"),
                     Warning("30.5", "0.0", "29.0", "psi", "bwpresshigh"),
                     Warning("37.7", "0.0", "36.3", "psi", "gaspresshigh")}},
        WarningCase{"ValveSizesAtTheLimits", "",
                    [](EngineState& s) {
                      // 0.005 m and 1.0 m are the 5 mm and 1000 mm of the valve limits, and both
                      // ends are allowed.
                      s.tables->valves[0].Size = 0.005f;
                      s.tables->valves[1].Size = 1.0f;
                    },
                    {}},
        WarningCase{"ValveSizesOutside",
                    "",
                    [](EngineState& s) {
                      s.tables->valves[0].Size = 0.004f;
                      s.tables->valves[2].Size = 1.2f;
                      // A size of 0 is compared like any other value and reported as too low, not
                      // skipped as unset.
                      s.tables->valves[4].Size = 0;
                    },
                    {Warning("4", "5", "1000", "mm", "feedvalvelow"), Warning("1200", "5", "1000", "mm", "bwvalvehigh"),
                     Warning("0", "5", "1000", "mm", "ffvalvelow")}},
        WarningCase{"TheFlushValveIsUncheckedOnASingleSkid", "",
                    [](EngineState& s) {
                      // The same zero size fires in the case above; with a single rack the check
                      // of this valve is left out.
                      s.kept.Racks = 1;
                      s.tables->valves[4].Size = 0;
                    },
                    {}},
        // A use way outside the catalogue reads use way 0.
        WarningCase{"AnUnknownUseWayReadsUseWayZero",
                    "",
                    [](EngineState& s) {
                      s.kept.UseWay = 7;
                      // Just above the 120 of use way 0, so the expected line shows which limits
                      // were read and that the section was not left empty.
                      s.in.FiltrFlux = 120.1f;
                    },
                    {Warning("120.1", "0.0", "120.0", kFlux, "filtratefluxhigh")}},
        WarningCase{"UseWayOneHasTheSameLimits",
                    "",
                    [](EngineState& s) {
                      // The expected limits of 100 and 150 are those that the backwash cases get
                      // without setting a use way.
                      s.kept.UseWay = 1;
                      s.in.BackwashFlux = 99.9f;
                    },
                    {Warning("99.9", "100.0", "150.0", kFlux, "bwfluxlow")}}),
    CaseName);

}  // namespace
}  // namespace veskal_test
