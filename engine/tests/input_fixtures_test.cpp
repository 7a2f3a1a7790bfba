// Whole design input files laid out as the program writes them, one in SI and one in US units,
// load into the expected base values.
#include <string>
#include <vector>

#include "engine_state.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::GlobalState;

// The name serves only the failure message; actual comes before expected in each row.
struct Value {
  const char* name;
  float actual, expected;
};

// EXPECT_FLOAT_EQ allows a difference of four units in the last place, which the US values need
// because they pass through a division. A mismatch does not end the loop, so one run shows every
// wrong field.
void ExpectValues(const std::vector<Value>& values) {
  for (const Value& v : values) EXPECT_FLOAT_EQ(v.actual, v.expected) << v.name;
}

// One expected row of the chemicals table, in base units: concentration is a fraction, so 35
// percent is 0.35. A row with priceKnown false still has a price to compare.
struct Chemical {
  const char* product;
  bool priceKnown;
  float price, dose, concentration, density;
};

// Taking the array by reference keeps its length in the type, so a list of another size does not
// compile. The tables pointer is followed without a check, so a file must have been opened first.
void ExpectChemicals(const Chemical (&expected)[9]) {
  const veskal::ResultTables& t = *GlobalState().tables;
  for (int i = 0; i < 9; ++i) {
    // The messages below do not name the row; the trace adds its index to any failure in this
    // pass.
    SCOPED_TRACE(i);
    const veskal::ChemicalRow& r = t.chemicals[i];
    // The id of a row equals its position, so the order of the expected list is the order of the
    // table.
    EXPECT_EQ(r.id, i);
    EXPECT_EQ(r.ProductName, expected[i].product);
    EXPECT_EQ(r.PriceKnown, expected[i].priceKnown);
    EXPECT_FLOAT_EQ(r.Price, expected[i].price);
    EXPECT_FLOAT_EQ(r.Dose, expected[i].dose);
    EXPECT_FLOAT_EQ(r.Concentration, expected[i].concentration);
    EXPECT_FLOAT_EQ(r.Density, expected[i].density);
  }
}

// Expected values are written in percent, pump first and motor second, while the table holds
// fractions: 75 is compared as 0.75.
void ExpectPumps(const float (&efficiencies)[8][2]) {
  const veskal::ResultTables& t = *GlobalState().tables;
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(t.power[i].PumpEfficiency, efficiencies[i][0] / 100) << i;
    EXPECT_FLOAT_EQ(t.power[i].MotorEfficiency, efficiencies[i][1] / 100) << i;
  }
}

// Asks the public getters for the chosen units. The order of the getters here fixes the order of
// the expected lists in both file tests, so a new getter must be added at the same place in all
// three.
std::vector<int32_t> UnitChoices() {
  using Getter = int32_t (*)(int32_t*);
  std::vector<int32_t> choices;
  for (Getter g : {EXGetFlowUnits, EXGetPressUnits, EXGetFluxUnits, EXGetVelocityUnits, EXGetLengthUnits,
                   EXGetCapacityUnits, EXGetMassUnits, EXGetMassflowUnits, EXGetMoneyUnits, EXGetTemptUnits,
                   EXGetPowerUnits, EXGetTimeUnits}) {
    // A getter that returns VESKAL_OK without storing anything leaves -2 in the list, where the
    // comparison shows it.
    int32_t unit = -2;
    EXPECT_EQ(g(&unit), VESKAL_OK);
    choices.push_back(unit);
  }
  return choices;
}

// Reads a design value through the public interface, which answers in the units the file chose and
// not in base units: the US file gives 35.34 here while the stored flux is 35.34 / 0.589, about
// 60.
float Get(int32_t code) {
  float v = -1;
  EXPECT_EQ(EXGetSystemDesgnParam(code, &v), VESKAL_OK) << code;
  return v;
}

class VeskalFixture : public EngineTest {};

// Shared by the tests with LF and with CR LF line ends, so both are held to the same values. Call
// it only after the file has opened with VESKAL_OK, since it follows the tables pointer.
void ExpectSiFile() {
  const veskal::EngineState& s = GlobalState();
  const veskal::EngineInputs& in = s.in;
  const veskal::KeptFields& k = s.kept;
  const veskal::ResultTables& t = *s.tables;

  EXPECT_EQ(in.WaterClass, 2);
  EXPECT_EQ(k.Path, "/opt/quorel/");
  EXPECT_EQ(k.Designer, "Li Wei");
  EXPECT_EQ(k.Project, "Harbour Road Plant");
  EXPECT_EQ(k.DesignDate, "2024-05-06");
  EXPECT_EQ(k.ModelName, "MA30");
  EXPECT_EQ(k.Racks, 6);
  EXPECT_EQ(k.BackupRacks, 1);
  EXPECT_EQ(k.BWRacks, 1);
  EXPECT_EQ(k.UseWay, 2);
  EXPECT_EQ(k.DgnFlowType, 0);
  EXPECT_FALSE(k.LetProgramSelModel);
  EXPECT_EQ(k.CIPDur, 5400);
  EXPECT_EQ(k.ReportLangue, veskal::kLanguageEnglish);
  EXPECT_TRUE(in.CalBySameFlux);
  EXPECT_FALSE(in.UseTestData);
  EXPECT_EQ(in.LargeSystem, 0);
  EXPECT_TRUE(in.ElectricPriceKnown);
  EXPECT_EQ(in.DayofChemical, 7);

  // These are base values, not the file's own. With millimetres chosen, for instance, a length of
  // 2356 is stored as 2.356 metres.
  ExpectValues({
      {"NTU", in.NTU, 14},
      {"TOC", in.TOC, 4},
      {"TSS", in.TSS, 9},
      {"CODMn", in.CODMn, 3.5f},
      {"CODCr", in.CODCr, 12},
      {"Grease", in.Grease, 0.5f},
      {"Fe", in.Fe, 0.3f},
      {"Al", in.Al, 0},
      {"NH3N", in.NH3N, 0.8f},
      {"pH", in.pH, 7.2f},
      {"Mintemp", in.Mintemp, 8},
      {"Avgtemp", in.Avgtemp, 18},
      {"DesignFlow", in.DesignFlow, 450},
      {"FiltrFlux", in.FiltrFlux, 65},
      {"BackwashFlux", in.BackwashFlux, 110},
      {"CEBFlux", in.CEBFlux, 70},
      {"Crossflow", in.Crossflow, 0},
      {"ModelAreaIn", in.ModelAreaIn, 44},
      {"ModelAreaOut", in.ModelAreaOut, 44},
      {"ModelLength", in.ModelLength, 2.356f},
      {"ModelCubage", in.ModelCubage, 0.025f},
      {"GasFlowPerModel", in.GasFlowPerModel, 8},
      {"OutPress", in.OutPress, 1.5f},
      {"ElectricPrice", in.ElectricPrice, 0.65f},
      {"ContOutlet", in.ContOutlet, 0},
      {"X0", in.X0, 1.0215f},
      {"X1", in.X1, 0.979f},
      {"X2", in.X2, 0.0002f},
      {"StrainerRecovery", in.StrainerRecovery, 0.995f},
      {"StrainerPoreSize", in.StrainerPoreSize, 150},
      {"PerModelFFFlow", in.PerModelFFFlow, 3},
      {"CIPMinFlow", in.CIPMinFlow, 1.2f},
  });
  // The rows are feed, permeate, backwash inlet, backwash outlet, forward flush inlet, forward
  // flush outlet and air inlet.
  const float velocities[] = {1.5f, 1.8f, 2.0f, 2.2f, 1.6f, 1.7f, 12};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(t.valves[i].Velocity, velocities[i]) << i;

  // Paired by position with expectedTimes, so an entry goes into both lists at the same place; a
  // failure prints the index. Repeat counts and the CIP racks stand among the times and are plain
  // counts.
  const int32_t times[] = {in.CrossFlowFreq,   in.CrossFlowTime,    in.BackWashFreq,   in.BackWashRepTimes,
                           in.UpBackWashTime,  in.DownBackWashTime, in.GasWashFrq,     in.Bleed,
                           in.GasFwdWashTime,  in.ForwardFlushTime, in.CEBWIthAlkFreq, in.CEBDipinTime,
                           in.CEBWIthAcidFreq, in.ValveActTime,     in.CIPFreq,        in.CIPLiquorReptTimes,
                           in.CIPRacks};
  // Times are stored in seconds: 1800 is 30 minutes, 28800 is 8 hours, 172800 is 2 days and
  // 5184000 is 60 days, or two months of 30 days.
  const int32_t expectedTimes[] = {0,  0,      1800, 1,      25, 20,      28800, 20, 20,
                                   12, 172800, 600,  259200, 10, 5184000, 3,     1};
  for (size_t i = 0; i < std::size(times); ++i) EXPECT_EQ(times[i], expectedTimes[i]) << i;

  // The second row has an unknown price and yet holds 4, so code that uses a price has to look at
  // PriceKnown and not test the number for zero.
  const Chemical chemicals[9] = {
      {"HCl", true, 0.4f, 0, 0.35f, 1.19f},      {"FeCl3", false, 4, 1.5f, 0.4f, 1.42f},
      {"NaOCl", true, 0.8f, 10, 0.125f, 1.155f}, {"HCl", true, 0.5f, 200, 0.93f, 1.19f},
      {"NaOH", true, 2, 500, 0.32f, 1.53f},      {"NaOCl", true, 0.8f, 200, 0.125f, 1.155f},
      {"Citric Acid", true, 6, 20000, 1, 1.19f}, {"NaOH", true, 2, 3500, 0.49f, 1.53f},
      {"NaOCl", true, 0.8f, 100, 0.12f, 1.155f}};
  ExpectChemicals(chemicals);
  const float pumps[8][2] = {{75, 90}, {72, 90}, {70, 88}, {65, 85}, {50, 80}, {52, 81}, {54, 82}, {54, 82}};
  ExpectPumps(pumps);

  EXPECT_EQ(UnitChoices(),
            (std::vector<int32_t>{FLOW_UNIT_CMH, PRESSURE_UNIT_BAR, FLUX_UNIT_LMH, VELOCITY_UNIT_MPS,
                                  LENGTH_UNIT_MM, CAPACITY_UNIT_L, MASS_UNIT_KG, MASSFLOW_UNIT_KG_PER_DAY,
                                  MONEY_UNIT_RMB, TEMPERATURE_UNIT_C, POWER_UNIT_KW, TIME_UNIT_SECOND}));
  EXPECT_EQ(in.FFWaterType, veskal::kFFHeadstream);
  EXPECT_EQ(in.BWWaterType, veskal::kBWFiltrate);
  // The chemical choices are bit flags, so acid and alkali together are the two combined with OR,
  // and the CIP choice below has the acid bit alone.
  EXPECT_EQ(in.CEBChemical, veskal::kAcidFlag | veskal::kAlkaliFlag);
  EXPECT_EQ(in.CIPChemical, veskal::kAcidFlag);
  EXPECT_EQ(in.OxidDose, veskal::kOxidantAtBackwash);
  EXPECT_EQ(in.FiltrateType, veskal::kFiltrateFullFlow);
  EXPECT_TRUE(in.AddSACD);
  EXPECT_FALSE(in.AddSFLC);

  // The flux unit chosen here is the base unit, so the value comes back unconverted and can be
  // compared exactly. The skid counts are returned as floats too.
  EXPECT_EQ(Get(DESIGN_FILTRATE_FLUX), 65);
  EXPECT_EQ(Get(DESIGN_SKIDS), 6);
  EXPECT_EQ(Get(DESIGN_STANDBY_SKIDS), 1);
  EXPECT_EQ(Get(DESIGN_BACKWASH_SKIDS), 1);
}

TEST_F(VeskalFixture, SiFileLoadsIntoBaseValues) {
  // A failed opening prints the engine's own error lines and ends the test, so the checks below do
  // not run on a half-read file.
  ASSERT_EQ(OpenFixture("si_full.inp"), VESKAL_OK) << Report();
  EXPECT_EQ(Report(), "");
  ExpectSiFile();
}

TEST_F(VeskalFixture, LinesEndingInCrLfReadTheSame) {
  std::string text = ReadFile(DataPath("si_full.inp"));
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ASSERT_EQ(OpenText(crlf), VESKAL_OK) << Report();
  ExpectSiFile();
}

TEST_F(VeskalFixture, UsFileLoadsIntoBaseValues) {
  ASSERT_EQ(OpenFixture("us_full.inp"), VESKAL_OK) << Report();
  EXPECT_EQ(Report(), "");
  const veskal::EngineState& s = GlobalState();
  const veskal::EngineInputs& in = s.in;
  const veskal::KeptFields& k = s.kept;
  const veskal::ResultTables& t = *s.tables;

  // Each factor is the number of US units in one base unit, so a file value is divided by it:
  // 2201.5 / 4.403 = 500 and 21.7557 / 14.5038 = 1.5. An area takes the length factor twice:
  // 119343.9 / (39.369 * 39.369) is about 77.
  const float gpm = 4.403f, gfd = 0.589f, psi = 14.5038f, fps = 3.281f, inch = 39.369f, gal = 264.19f;
  // A price needs two factors at once: 0.125 / 2.205 is about 0.05669, and 0.022676 divided by
  // that gives 0.4, the price the SI file has for the same row.
  const float pricePerLb = 0.125f / 2.205f;

  EXPECT_EQ(in.WaterClass, 5);
  EXPECT_EQ(k.Path, "/home/o'neil/quorel/");
  // An apostrophe, an ampersand and a percent sign in the texts come through unchanged.
  EXPECT_EQ(k.Designer, "O'Brien & Sons");
  EXPECT_EQ(k.Project, "Lakeside 50% Upgrade");
  EXPECT_EQ(k.DesignDate, "05/06/2024");
  EXPECT_EQ(k.ModelName, "MB30");
  EXPECT_EQ(k.Racks, 10);
  EXPECT_EQ(k.BackupRacks, 2);
  EXPECT_EQ(k.BWRacks, 1);
  EXPECT_EQ(k.UseWay, 0);
  EXPECT_EQ(k.DgnFlowType, 1);
  EXPECT_TRUE(k.LetProgramSelModel);
  EXPECT_EQ(k.CIPDur, 7200);
  EXPECT_EQ(k.ReportLangue, veskal::kLanguageChinese);
  // The switches stand opposite to those of the SI file, so the two files together cover both
  // states. LargeSystem is a number and not a bool; its "on" value is 2.
  EXPECT_FALSE(in.CalBySameFlux);
  EXPECT_TRUE(in.UseTestData);
  EXPECT_EQ(in.LargeSystem, 2);
  EXPECT_FALSE(in.ElectricPriceKnown);
  EXPECT_EQ(in.DayofChemical, 5);

  // Some expected values have no factor: GasFlowPerModel and StrainerPoreSize are compared as
  // plain numbers, and so is Crossflow, which is a share and not a flow because CrossFlowCalType
  // is by percent.
  ExpectValues({
      {"NTU", in.NTU, -1},
      {"TOC", in.TOC, 6},
      {"TSS", in.TSS, -1},
      {"CODMn", in.CODMn, 2},
      {"CODCr", in.CODCr, 8},
      {"Grease", in.Grease, 0},
      {"Fe", in.Fe, 0.1f},
      {"NH3N", in.NH3N, 0.2f},
      {"pH", in.pH, 7.8f},
      {"Mintemp", in.Mintemp, 5},
      {"Avgtemp", in.Avgtemp, 20},
      {"DesignFlow", in.DesignFlow, 2201.5f / gpm},
      {"FiltrFlux", in.FiltrFlux, 35.34f / gfd},
      {"BackwashFlux", in.BackwashFlux, 70.68f / gfd},
      {"CEBFlux", in.CEBFlux, 41.23f / gfd},
      {"Crossflow", in.Crossflow, 0.15f},
      {"ModelAreaIn", in.ModelAreaIn, 119343.9f / (inch * inch)},
      {"ModelAreaOut", in.ModelAreaOut, 119343.9f / (inch * inch)},
      {"ModelLength", in.ModelLength, 92.910843f / inch},
      {"ModelCubage", in.ModelCubage, 10.30341f / gal},
      {"GasFlowPerModel", in.GasFlowPerModel, 9},
      {"OutPress", in.OutPress, 21.7557f / psi},
      {"ElectricPrice", in.ElectricPrice, 0.4f},
      {"ContOutlet", in.ContOutlet, 0.4403f / gpm},
      {"X0", in.X0, 1.03f},
      {"X1", in.X1, 0.979f},
      {"TestTempt", in.TestTempt, 25},
      {"TestDPress", in.TestDPress, 1.2f},
      {"StrainerRecovery", in.StrainerRecovery, 0.98f},
      {"StrainerPoreSize", in.StrainerPoreSize, 200},
      {"PerModelFFFlow", in.PerModelFFFlow, 13.209f / gpm},
      {"CIPMinFlow", in.CIPMinFlow, 5.2836f / gpm},
  });
  // Divided by 3.281 these are the velocities of the SI file again: 4.9215 gives 1.5 and 39.372
  // gives 12.
  const float velocities[] = {4.9215f, 5.9058f, 6.562f, 7.2182f, 5.2496f, 5.5777f, 39.372f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(t.valves[i].Velocity, velocities[i] / fps) << i;

  const int32_t times[] = {
      in.BackWashFreq,   in.UpBackWashTime,   in.DownBackWashTime,   in.GasWashFrq,   in.Bleed,
      in.GasFwdWashTime, in.ForwardFlushTime, in.CEBWIthAlkFreq,     in.CEBDipinTime, in.CEBWIthAcidFreq,
      in.ValveActTime,   in.CIPFreq,          in.CIPLiquorReptTimes, in.CIPRacks};
  // Stored times stay in seconds although the file chooses minutes as its time unit: 2700 is 45
  // minutes and 345600 is 4 days. 21630 is 6 hours and 30 seconds, so nothing is rounded to whole
  // hours.
  const int32_t expectedTimes[] = {2700, 30, 30, 21630, 15, 25, 15, 86400, 900, 345600, 8, 2592000, 2, 2};
  for (size_t i = 0; i < std::size(times); ++i) EXPECT_EQ(times[i], expectedTimes[i]) << i;

  // The third row has no known price, and its 0.8 is expected without the price factor: a price
  // that was not read from the file is already in base units and must not be converted.
  const Chemical chemicals[9] = {{"HCl", true, 0.022676f / pricePerLb, 2, 0.35f, 1.19f},
                                 // The writer does not escape quotes: the name ends at the second quote.
                                 {"FeCl3 ", true, 0.226757f / pricePerLb, 1.5f, 0.4f, 1.42f},
                                 {"NaOCl", false, 0.8f, 10, 0.125f, 1.155f},
                                 {"HCl", true, 0.028345f / pricePerLb, 200, 0.93f, 1.19f},
                                 {"NaOH", true, 0.113379f / pricePerLb, 500, 0.32f, 1.53f},
                                 {"NaOCl", true, 0.045351f / pricePerLb, 200, 0.125f, 1.155f},
                                 {"Citric Acid", true, 0.340136f / pricePerLb, 20000, 1, 1.19f},
                                 {"NaOH", true, 0.113379f / pricePerLb, 3500, 0.49f, 1.53f},
                                 {"NaOCl", true, 0.045351f / pricePerLb, 100, 0.12f, 1.155f}};
  ExpectChemicals(chemicals);
  const float pumps[8][2] = {{78, 91}, {72, 90}, {70, 88}, {65, 85}, {50, 80}, {52, 81}, {54, 82}, {54, 82}};
  ExpectPumps(pumps);

  // Each unit is chosen by itself: the mass flow stays in kilograms per day among US units.
  EXPECT_EQ(UnitChoices(),
            (std::vector<int32_t>{FLOW_UNIT_GPM, PRESSURE_UNIT_PSI, FLUX_UNIT_GFD, VELOCITY_UNIT_FPS,
                                  LENGTH_UNIT_INCH, CAPACITY_UNIT_GAL, MASS_UNIT_LB, MASSFLOW_UNIT_KG_PER_DAY,
                                  MONEY_UNIT_USD, TEMPERATURE_UNIT_F, POWER_UNIT_HP, TIME_UNIT_MINUTE}));
  EXPECT_EQ(in.FFWaterType, veskal::kFFPermeate);
  EXPECT_EQ(in.BWWaterType, veskal::kBWRoPermeate);
  EXPECT_EQ(in.CEBChemical, veskal::kAcidFlag);
  EXPECT_EQ(in.CIPChemical, veskal::kAcidFlag | veskal::kAlkaliFlag);
  EXPECT_EQ(in.OxidDose, veskal::kOxidantAtSource);
  EXPECT_EQ(in.FiltrateType, veskal::kFiltrateCrossFlow);
  EXPECT_EQ(in.CrossFlowCalType, veskal::kCrossFlowByPercent);
  EXPECT_FALSE(in.AddSACD);
  EXPECT_TRUE(in.AddSFLC);

  // The flux was divided on reading and is multiplied back here, so it is compared with a
  // tolerance, while the counts below are exact.
  EXPECT_FLOAT_EQ(Get(DESIGN_FILTRATE_FLUX), 35.34f);
  EXPECT_EQ(Get(DESIGN_SKIDS), 10);
  EXPECT_EQ(Get(DESIGN_STANDBY_SKIDS), 2);
}

}  // namespace
}  // namespace veskal_test
