// Whole design runs on variations of one plant, each checking a rule of the calculation through
// what the run leaves behind: the daily time budget, the standby cases of the flows, the cleaning
// water sources, the flow balance, the temperature correction, the pressure model's length
// classes, the CIP and CEB rows, tanks, caps and the cost totals.
#include <cmath>
#include <string>

#include "calc_test_support.h"
#include "numbers.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using quorel::FormatFixed;

class VeskalCalculationCase : public EngineTest {
 protected:
  // Opens the base plant with the case's lines and runs the design.
  int32_t Solve(const std::string& lines = "") {
    int32_t open = OpenText(BasePlant(lines));
    EXPECT_EQ(open, VESKAL_OK) << Report();
    return open == VESKAL_OK ? EXSolve() : open;
  }
};

TEST_F(VeskalCalculationCase, TheDayOfBackwashesAndAirScours) {
  // A backwash every 30 minutes of 20 s each way, 20 s bleed, 12 s forward flush, 10 s valve
  // movements, a 20 s air scour every 6 hours, no CEB and no CIP.
  ASSERT_EQ(Solve(), VESKAL_OK);
  const auto& day = State().calc.DailyTime;
  const float expected[] = {86400 - 3776, 80, 960, 1920, 576, 240};
  for (int i = 0; i <= 5; ++i) EXPECT_FLOAT_EQ(day[i], expected[i]) << i;
  for (int i = 6; i < 26; ++i) EXPECT_EQ(day[i], 0.0f) << i;
}

TEST_F(VeskalCalculationCase, BothCipChemicalsCountTheCleaningTwice) {
  ASSERT_EQ(Solve("[Option]\nCIPChemical BOTH\n[Runtime]\nCIPFreq 10 day(s)\n"), VESKAL_OK);
  const auto& day = State().calc.DailyTime;
  EXPECT_FLOAT_EQ(day[24], 360);
  EXPECT_FLOAT_EQ(day[25], 360);
  EXPECT_FLOAT_EQ(day[0], 86400 - 3776 - 720);
}

TEST_F(VeskalCalculationCase, AlkaliCebStepsMirrorTheAcidOnes) {
  ASSERT_EQ(
      Solve("[Option]\nCEBChemical ALK\n[Runtime]\nCEBWIthAlkFreq 12 hour(s)\nCEBWIthAcidFreq 1 hour(s)\n"),
      VESKAL_OK);
  const auto& day = State().calc.DailyTime;
  // Two alkali CEBs a day; the acid frequency counts for nothing without the acid flag.
  const float alkali[] = {40, 40, 80, 1200, 40, 40, 80, 24, 20};
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(day[15 + i], alkali[i]) << 15 + i;
    EXPECT_EQ(day[6 + i], 0.0f) << 6 + i;
  }
}

TEST_F(VeskalCalculationCase, ADayWithoutFiltrationTimeStopsTheRunWith204) {
  ASSERT_EQ(Solve("[Runtime]\nBackWashFreq 60\n"), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(State().calc.DailyTime[0], 0.0f);
  EXPECT_FALSE(State().calc.FlowsReady);
  EXPECT_EQ(Report(), English(VESKAL_BEYOND_LIMITS) + "\n");
  EXPECT_EQ(Report(), "Input Error 204:  Value go beyond limits.\n");
}

TEST_F(VeskalCalculationCase, StandbySkidsCoveringABackwashGroupMakeTheFiltrateConstant) {
  ASSERT_EQ(Solve("[DesignInform]\nBackupRacks 2\nBWRacks 2\n"), VESKAL_OK);
  const veskal::FlowRow& gross = FlowOf(FLOW_FILTRATE_GROSS);
  EXPECT_EQ(gross.Maximum, gross.Minimum);
  EXPECT_EQ(gross.Maximum, gross.Average);
  // Balanced: 100 m3/h net plus the filtrate the backwashes take.
  EXPECT_EQ(FormatFixed(gross.Average, 1), FormatFixed(100 + FlowOf(FLOW_BW_WASTE).Average, 1));
}

TEST_F(VeskalCalculationCase, WithoutEventsTheSkidsFilterAllDay) {
  const std::string noEvents = "[Runtime]\nBackWashFreq 0\nGasWashFrq 0\n";
  ASSERT_EQ(Solve(noEvents), VESKAL_OK);
  EXPECT_EQ(State().calc.DailyTime[0], 86400.0f);
  const veskal::FlowRow& gross = FlowOf(FLOW_FILTRATE_GROSS);
  EXPECT_FLOAT_EQ(gross.Average, gross.Maximum);
  // Without standby skids the minimum leaves out a backwash group (1 of 4 skids).
  EXPECT_FLOAT_EQ(gross.Minimum, gross.Maximum * 3 / 4);
  EXPECT_EQ(FormatFixed(gross.Average, 3), "100.000");

  // One standby skid short of a group of two: the average is (R + B) skids' filtrate.
  ASSERT_EQ(Solve(noEvents + "[DesignInform]\nBackupRacks 1\nBWRacks 2\n"), VESKAL_OK);
  EXPECT_FLOAT_EQ(FlowOf(FLOW_FILTRATE_GROSS).Average, FlowOf(FLOW_FILTRATE_GROSS).Maximum * 5 / 4);
  EXPECT_FLOAT_EQ(FlowOf(FLOW_FILTRATE_GROSS).Minimum, FlowOf(FLOW_FILTRATE_GROSS).Maximum * 3 / 4);
}

TEST_F(VeskalCalculationCase, TheNetFiltrateMinimumNeverGoesBelowZero) {
  // Three skids backwashed together take more filtrate than the fourth one filters.
  ASSERT_EQ(Solve("[DesignInform]\nBWRacks 3\n"), VESKAL_OK);
  EXPECT_LT(FlowOf(FLOW_FILTRATE_GROSS).Minimum, FlowOf(FLOW_BW_WASTE).Maximum);
  EXPECT_EQ(FlowOf(FLOW_FILTRATE_NET).Minimum, 0.0f);
}

TEST_F(VeskalCalculationCase, RoConcentrateBackwashTakesNoFiltrate) {
  ASSERT_EQ(Solve("[Option]\nBWWaterType ROCON\nFFWaterType PERM\n"), VESKAL_OK);
  EXPECT_FLOAT_EQ(FlowOf(FLOW_FILTRATE_NET).Average,
                  FlowOf(FLOW_FILTRATE_GROSS).Average - FlowOf(FLOW_FF_WASTE).Average);
  EXPECT_EQ(FormatFixed(FlowOf(FLOW_FILTRATE_NET).Average, 3), "100.000");
  // The minimum gives way to the forward flush only.
  EXPECT_FLOAT_EQ(FlowOf(FLOW_FILTRATE_NET).Minimum,
                  FlowOf(FLOW_FILTRATE_GROSS).Minimum - FlowOf(FLOW_FF_WASTE).Maximum);
}

TEST_F(VeskalCalculationCase, RoPermeateBackwashDrawsMoreFiltrateThanUfFiltrate) {
  ASSERT_EQ(Solve("[Option]\nBWWaterType ROPUR\n[DesignInform]\nRoRecovery 0.5\n"), VESKAL_OK);
  EXPECT_EQ(FormatFixed(FlowOf(FLOW_FILTRATE_GROSS).Average - FlowOf(FLOW_FILTRATE_NET).Average, 3),
            FormatFixed(FlowOf(FLOW_BW_WASTE).Average / 0.5, 3));
  EXPECT_EQ(FormatFixed(FlowOf(FLOW_FILTRATE_NET).Average, 3), "100.000");
}

TEST_F(VeskalCalculationCase, AFeedDesignFlowBalancesWhatTheStrainerPasses) {
  ASSERT_EQ(Solve("[DesignInform]\nDgnFlowType 1\n"), VESKAL_OK);
  EXPECT_FLOAT_EQ(0.995f * 100, FlowOf(FLOW_FILTRATE_GROSS).Average + FlowOf(FLOW_FF_WASTE).Average);
  EXPECT_FLOAT_EQ(FlowOf(FLOW_FEED).Average, 100);
}

TEST_F(VeskalCalculationCase, TheCrossFlowRowKeepsWhatWasSetAndWidensTheFeedValve) {
  ASSERT_EQ(OpenText(BasePlant()), VESKAL_OK);
  ASSERT_EQ(EXSetFlowStruct(FLOW_FIELD_MAXIMUM, FLOW_CROSS, 36.0f), VESKAL_OK);
  ASSERT_EQ(EXSolve(), VESKAL_OK);
  float cross = 0;
  ASSERT_EQ(EXGetFlowValue(FLOW_CROSS, FLOW_FIELD_MAXIMUM, &cross), VESKAL_OK);
  EXPECT_EQ(cross, 36.0f);
  // (36 + gross maximum) m3/h over 4 skids at 1.5 m/s.
  double q = (36 + FlowOf(FLOW_FILTRATE_GROSS).Maximum) / 4 / 3600;
  double mm = std::sqrt(4 * q / (1.5 * 3.14159274)) * 1000;
  EXPECT_GT(mm, 90);  // the feed valve without the cross flow is 80 mm
  EXPECT_EQ(FormatFixed(State().tables->valves[0].Size * 1000, 0), "100");
  EXPECT_EQ(State().tables->valves[0].SizeLabel, "4");
}

TEST_F(VeskalCalculationCase, ConstantPressureWithoutTemperatureEffectChangesNothingButTheHead) {
  ASSERT_EQ(Solve(), VESKAL_OK);
  float flux = State().in.FiltrFlux, feed = FlowOf(FLOW_FEED).Average;
  float tmpMin = State().calc.InitialTmpMin, tmpAvg = State().calc.InitialTmpAvg;
  float head = State().tables->power[POWER_FEED_PUMP].DesignHead;
  EXPECT_FLOAT_EQ(head, 1.5f + tmpMin);

  ASSERT_EQ(Solve("[DesignInform]\nCalBySameFlux FALSE\nX0 1.0\n"), VESKAL_OK);
  EXPECT_EQ(State().in.FiltrFlux, flux);
  EXPECT_EQ(FlowOf(FLOW_FEED).Average, feed);
  // The catalogue flux before the balance, and the feed pump works against the average TMP.
  EXPECT_FLOAT_EQ(State().calc.FluxAtMinTemp, 60);
  EXPECT_FLOAT_EQ(State().tables->power[POWER_FEED_PUMP].DesignHead, 1.5f + tmpAvg);
}

TEST_F(VeskalCalculationCase, TheSkidServicesApplyTheTemperatureCorrectionToo) {
  ASSERT_EQ(OpenText(BasePlant("[DesignInform]\nCalBySameFlux FALSE\nX0 1.03\n[Quality]\nAvgtemp 15\n")),
            VESKAL_OK);
  ASSERT_EQ(EXRunFirst(), VESKAL_OK);
  EXPECT_FLOAT_EQ(State().in.FiltrFlux, 60 * std::pow(1.03f, -10.0f));
  int32_t standby = -1;
  ASSERT_EQ(EXConfigSkids(10, &standby), VESKAL_OK);
  EXPECT_FLOAT_EQ(State().in.FiltrFlux, 60 * std::pow(1.03f, -20.0f));  // corrected again
}

// With X1 1 and X2 0 the initial TMP is the gross filtrate maximum over (class x modules).
TEST_F(VeskalCalculationCase, ModuleLengthsFallIntoTheirPressureClasses) {
  struct Case {
    const char* millimetres;
    int lengthClass;
  };
  const Case cases[] = {{"1000", 3}, {"1000.1", 4}, {"1500", 4}, {"1500.1", 5}, {"2000", 5}, {"2500", 8}};
  for (const Case& c : cases) {
    ASSERT_EQ(Solve(std::string("[DesignInform]\nX1 1\nX2 0\nModelLength ") + c.millimetres + "\n"),
              VESKAL_OK);
    float q = FlowOf(FLOW_FILTRATE_GROSS).Maximum / (c.lengthClass * 40);
    EXPECT_FLOAT_EQ(State().calc.InitialTmpMin, q) << c.millimetres;
    EXPECT_FLOAT_EQ(State().calc.InitialTmpAvg, q) << c.millimetres;
  }
}

TEST_F(VeskalCalculationCase, BothCipChemicalsDoubleTheTanksAndTheHeater) {
  const std::string cip = "[Runtime]\nCIPFreq 30 day(s)\n[Option]\nCIPChemical ";
  ASSERT_EQ(Solve(cip + "ACID\n"), VESKAL_OK);
  float heater = State().tables->power[POWER_CIP_TANK_HEATER].SpecificEnergy;
  float net = FlowOf(FLOW_FILTRATE_NET).Average;
  EXPECT_EQ(State().tables->tanks[TANK_CIP].Amount, 1);
  ASSERT_EQ(Solve(cip + "BOTH\n"), VESKAL_OK);
  EXPECT_EQ(State().tables->tanks[TANK_CIP].Amount, 2);
  // Both runs balance to the same net filtrate, so the energy per m3 doubles.
  EXPECT_FLOAT_EQ(FlowOf(FLOW_FILTRATE_NET).Average, net);
  EXPECT_FLOAT_EQ(State().tables->power[POWER_CIP_TANK_HEATER].SpecificEnergy, 2 * heater);
  EXPECT_FLOAT_EQ(State().tables->tanks[TANK_CIP].Volume, 10 * 0.02f * 2);
}

TEST_F(VeskalCalculationCase, TheCompressorRunsAtMostTheWholeDayWhileTheValvesAreNotCapped) {
  // A 20 s air scour every minute on 4 skids, one at a time: 4 x 28800 s > 86400 s.
  ASSERT_EQ(Solve("[Runtime]\nGasWashFrq 60\nBackWashFreq 60 minute(s)\nValveActTime 2000\n"), VESKAL_OK);
  EXPECT_EQ(State().tables->power[POWER_COMPRESSOR].RunFraction, 1.0f);
  // 24 backwashes x 2000 s x 0.5, on 4 skids.
  EXPECT_FLOAT_EQ(State().tables->power[POWER_VALVE_ACTUATORS].RunFraction, 24 * 1000.0f * 4 / 86400);
  EXPECT_GT(State().tables->power[POWER_VALVE_ACTUATORS].RunFraction, 1.0f);
}

TEST_F(VeskalCalculationCase, WithoutStorageDaysTheCebTanksHoldOneCebAndTheOxidantTankNothing) {
  ASSERT_EQ(
      Solve("[DesignInform]\nDayofChemical 0\n[Option]\nCEBChemical BOTH\n"
            "[Runtime]\nCEBWIthAcidFreq 24 hour(s)\nCEBWIthAlkFreq 24 hour(s)\n"
            "[Chemical]\nCACD 30 0.5 200 1.15 HCl\nCNAOH 30 2 500 1.3 NaOH\nCOXD 12 0.8 100 1.15 NaOCl\n"),
      VESKAL_OK);
  const auto& tanks = State().tables->tanks;
  EXPECT_EQ(tanks[TANK_OXIDANT].Volume, 0.0f);
  // One CEB of the 4 duty skids: 10 modules x 80 L/m2/h x 40 m2 for 40 s.
  auto oneCeb = [](double dose, double strength) { return 10 * dose * 4 * 80 * 40 * 40 / 3.6e6 / strength; };
  EXPECT_FLOAT_EQ(tanks[TANK_CEB_ACID].Volume, oneCeb(200, 1.15 * 0.3e6));
  EXPECT_FLOAT_EQ(tanks[TANK_CEB_ALKALI].Volume, oneCeb(500, 1.3 * 0.3e6));
  EXPECT_FLOAT_EQ(tanks[TANK_CEB_OXIDANT].Volume, oneCeb(100, 1.15 * 0.12e6));
  for (int t = TANK_CEB_ACID; t <= TANK_CEB_OXIDANT; ++t) EXPECT_EQ(tanks[t].Amount, 1);
}

TEST_F(VeskalCalculationCase, AChemicalWithoutConcentrationCostsNothing) {
  ASSERT_EQ(Solve("[Option]\nCEBChemical ACID\n[Runtime]\nCEBWIthAcidFreq 24 hour(s)\n"
                  "[Chemical]\nCACD 0 0.5 200 1.15 HCl\n"),
            VESKAL_OK);
  const auto& t = *State().tables;
  EXPECT_GT(t.chemicals[CHEMICAL_CEB_ACID].DailyUsage, 0.0f);
  EXPECT_EQ(t.chemicals[CHEMICAL_CEB_ACID].DoseFlow, 0.0f);
  EXPECT_EQ(t.runCosts[RUNCOST_CEB_ACID].Quantity, 0.0f);
  EXPECT_EQ(t.runCosts[RUNCOST_CEB_ACID].Cost, 0.0f);
  EXPECT_EQ(t.runCosts[RUNCOST_CEB_ACID].UnitPrice, 0.5f);
}

TEST_F(VeskalCalculationCase, TheTotalIsTheSumOfChemicalsAndEnergy) {
  ASSERT_EQ(Solve("[Option]\nAddSACD TRUE\nCEBChemical BOTH\nCIPChemical BOTH\n"
                  "[Runtime]\nCEBWIthAcidFreq 72 hour(s)\nCEBWIthAlkFreq 48 hour(s)\nCIPFreq 30 day(s)\n"
                  "[Chemical]\nSACD 35 0.4 5 1.19 HCl\nCNAOH 30 2 500 1.3 NaOH\n"),
            VESKAL_OK);
  const auto& totals = State().tables->totals;
  EXPECT_FLOAT_EQ(totals[TOTALCOST_TOTAL].DailyCost,
                  totals[TOTALCOST_CHEMICALS].DailyCost + totals[TOTALCOST_POWER].DailyCost);
  EXPECT_FLOAT_EQ(totals[TOTALCOST_TOTAL].UnitCost,
                  totals[TOTALCOST_CHEMICALS].UnitCost + totals[TOTALCOST_POWER].UnitCost);
  // Energy costs are per m3 of net filtrate; the daily power cost is their sum times the day's m3.
  double perM3 = 0;
  for (int r = RUNCOST_FEED_PUMPS; r <= RUNCOST_INSTRUMENTATION; ++r)
    perM3 += State().tables->runCosts[r].Cost;
  EXPECT_NEAR(totals[TOTALCOST_POWER].DailyCost, perM3 * 2400, 1e-5 * perM3 * 2400);
}

TEST_F(VeskalCalculationCase, TheElectricityPriceCountsAlsoWhenNoneWasGiven) {
  std::string text = BasePlant();
  text.erase(text.find(" ElectricPrice"), std::string(" ElectricPrice      0.6\n").size());
  ASSERT_EQ(OpenText(text), VESKAL_OK);
  ASSERT_EQ(EXSolve(), VESKAL_OK);
  EXPECT_FALSE(State().in.ElectricPriceKnown);
  EXPECT_EQ(State().tables->runCosts[RUNCOST_INSTRUMENTATION].UnitPrice, 0.4f);
  EXPECT_GT(State().tables->runCosts[RUNCOST_INSTRUMENTATION].Cost, 0.0f);
}

TEST_F(VeskalCalculationCase, ASecondRunRenamesTheRowsAndClearsTheValveLabels) {
  ASSERT_EQ(OpenText(BasePlant()), VESKAL_OK);
  ASSERT_EQ(EXSetFlowStruct(FLOW_FIELD_ID, FLOW_FEED, 9), VESKAL_OK);
  State().tables->valves[6].SizeLabel = "stale";
  State().tables->valves[6].Velocity = 0;  // no size: the label would stay
  ASSERT_EQ(EXSolve(), VESKAL_OK);
  EXPECT_EQ(State().tables->flows[FLOW_FEED].id, 0);
  EXPECT_EQ(State().tables->flows[FLOW_FEED].name, "feedflow");
  EXPECT_EQ(State().tables->valves[6].name, "airvalve");
  EXPECT_EQ(State().tables->valves[6].SizeLabel, "");
  EXPECT_EQ(State().tables->valves[6].Size, 0.0f);
}

}  // namespace
}  // namespace veskal_test
