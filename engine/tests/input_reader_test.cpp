// The input reader's rules per section, through EXOpen on small input texts.
#include "input_reader.h"

#include <string>

#include "engine_state.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::GlobalState;

class VeskalReader : public EngineTest {
 protected:
  // The input with an English "[Option]" section first, so error lines are English.
  int32_t Read(const std::string& body) { return OpenText("[Option]\nReportLangue ENGLISH\n" + body); }
  veskal::EngineInputs& In() { return GlobalState().in; }
  veskal::KeptFields& Kept() { return GlobalState().kept; }
  veskal::ResultTables& T() { return *GlobalState().tables; }
};

// The word is matched without regard to case and may have text after it. Racks 9 stands behind the
// end and must not replace the earlier value.
TEST_F(VeskalReader, AHeaderInCapitalsEndsTheReading) {
  ASSERT_EQ(Read("[DesignInform]\nRacks 4\n[END]\nRacks 9\n"), VESKAL_OK);
  EXPECT_EQ(Kept().Racks, 4);
  ASSERT_EQ(Read("[DesignInform]\nRacks 5\n[end] trailing words\nRacks 9\n"), VESKAL_OK);
  EXPECT_EQ(Kept().Racks, 5);
}

TEST_F(VeskalReader, ReadingAlsoEndsAtTheEndOfTheFile) {
  // Neither an end header nor a last line feed is needed: the unfinished last line is still
  // stored.
  ASSERT_EQ(Read("[DesignInform]\nRacks 3"), VESKAL_OK);
  EXPECT_EQ(Kept().Racks, 3);
}

TEST_F(VeskalReader, SectionsMayRepeatAndComeInAnyOrder) {
  // The second Runtime section adds to the first and does not reset it, so Bleed 5 is still there
  // at the end.
  ASSERT_EQ(Read("[Runtime]\nBleed 5\n[DesignInform]\nRacks 2\n[Runtime]\nCIPRacks 3\n[Quality]\nFe 1\n"
                 "[Source]\nTOC 2\n[END]\n"),
            VESKAL_OK);
  EXPECT_EQ(In().Bleed, 5);
  EXPECT_EQ(In().CIPRacks, 3);
  EXPECT_EQ(Kept().Racks, 2);
  EXPECT_EQ(In().Fe, 1);
  EXPECT_EQ(In().TOC, 2);
}

TEST_F(VeskalReader, TheWaterClassIsALineOfOneToken) {
  const std::pair<const char*, int32_t> classes[] = {{"Sewage", 0},
                                                     {"SurfaceWater50", 1},
                                                     {"SurfaceWater20", 2},
                                                     {"SeaWater", 3},
                                                     {"SurfaceWaterFiltered", 4},
                                                     {"TapWater", 5},
                                                     {"wellwater", 6},
                                                     {"Lake", 2}};
  // The names match in any case, as "wellwater" shows. "Lake" is no known class and raises no
  // error; the class is then 2.
  for (auto [name, expected] : classes) {
    ASSERT_EQ(Read(std::string("[Source]\n ") + name + "\n[END]\n"), VESKAL_OK);
    EXPECT_EQ(In().WaterClass, expected) << name;
  }
  // With three tokens the first line names no class, and "extra" is not checked as a number
  // either. "NTU 4 5" is passed over in the same way, so a quality value takes effect on a line of
  // two tokens.
  ASSERT_EQ(Read("[Quality]\nSeaWater extra words\nNTU 4 5\n[END]\n"), VESKAL_OK);
  EXPECT_EQ(In().WaterClass, 2);
  EXPECT_EQ(In().NTU, 0);
}

TEST_F(VeskalReader, QualityKeysMatchByPrefixInListOrder) {
  // "Ferrous" begins with "Fe" and so overwrites the 2 of the line before it with 3.5; "NTUx" is
  // stored as NTU likewise.
  ASSERT_EQ(Read("[Quality]\nFe 2 ; iron\nFerrous 3.5\nNTUx 41\nCODMn 2\nCODCr 7\nAl 0.2\nNH3N 0.4\n"
                 "pH 7.5\nGrease 1\nTSS 9\nTOC 4\nUnknownKey 5\n[END]\n"),
            VESKAL_OK);
  EXPECT_EQ(In().Fe, 3.5f);
  EXPECT_EQ(In().NTU, 41);
  EXPECT_EQ(In().CODMn, 2);
  EXPECT_EQ(In().CODCr, 7);
  EXPECT_EQ(In().Al, 0.2f);
  EXPECT_EQ(In().NH3N, 0.4f);
  EXPECT_EQ(In().pH, 7.5f);
  EXPECT_EQ(In().Grease, 1);
  EXPECT_EQ(In().TSS, 9);
  EXPECT_EQ(In().TOC, 4);
}

TEST_F(VeskalReader, TheDesignBasisIsTextAndOtherQualityValuesMustBeNumbers) {
  // The comma would split the text outside quotes. DsgnBasis is exempt from the number check,
  // which the last case applies even to a key that is not known.
  ASSERT_EQ(Read("[Quality]\nDsgnBasis \"Raw water, 2023 survey\"\n[END]\n"), VESKAL_OK);
  EXPECT_EQ(Kept().DsgnBasis, "Raw water, 2023 survey");
  EXPECT_EQ(Read("[Quality]\nNTU high\n[END]\n"), VESKAL_ILLEGAL_NUMBER);
  EXPECT_EQ(Read("[Quality]\nWhatever high\n[END]\n"), VESKAL_ILLEGAL_NUMBER);
}

TEST_F(VeskalReader, DesignTextsAreCopiedAndCut) {
  const std::string longName(80, 'n');
  ASSERT_EQ(Read("[DesignInform]\nPath \"/opt/my dir/\"\nDesigner \"" + longName +
                 "\"\nProject Plant\nDesignDate 2024-05-06\nModelName MB20\n[END]\n"),
            VESKAL_OK);
  EXPECT_EQ(Kept().Path, "/opt/my dir/");
  // Eighty bytes are cut to 63 and the file is still accepted.
  EXPECT_EQ(Kept().Designer, std::string(63, 'n'));
  EXPECT_EQ(Kept().Project, "Plant");
  EXPECT_EQ(Kept().DesignDate, "2024-05-06");
  EXPECT_EQ(Kept().ModelName, "MB20");
}

TEST_F(VeskalReader, TextCutsFallOnACharacterBoundary) {
  // 62 ASCII bytes and a three-byte character: the character does not fit in 63 bytes.
  ASSERT_EQ(Read("[DesignInform]\nDesigner \"" + std::string(62, 'd') + "\xE6\x9D\x8E\"\n[END]\n"),
            VESKAL_OK);
  // A cut at exactly 63 bytes would leave the first byte of the character behind, which is invalid
  // UTF-8, so the whole character goes and 62 bytes remain.
  EXPECT_EQ(Kept().Designer, std::string(62, 'd'));
}

TEST_F(VeskalReader, SwitchesTakeTrueOrFalseAndIgnoreOtherWords) {
  ASSERT_EQ(Read("[DesignInform]\nCalBySameFlux FALSE\nUseTestData TRUE\nLetProgramSelModel TRUE\n"
                 "LargeSystem TRUE\n[END]\n"),
            VESKAL_OK);
  EXPECT_FALSE(In().CalBySameFlux);
  EXPECT_TRUE(In().UseTestData);
  EXPECT_TRUE(Kept().LetProgramSelModel);
  EXPECT_EQ(In().LargeSystem, 2);
  // Neither "YES" nor "0" is a switch word, so both lines are passed over. The values also show
  // that a new opening starts from the defaults: LargeSystem falls from 2 to 0 and CalBySameFlux
  // is true again.
  ASSERT_EQ(Read("[DesignInform]\nLargeSystem YES\nCalBySameFlux 0\n[END]\n"), VESKAL_OK);
  EXPECT_EQ(In().LargeSystem, 0);
  EXPECT_TRUE(In().CalBySameFlux);
}

TEST_F(VeskalReader, DesignNumbersGoToTheirFieldsAndCountsAreCut) {
  // Whole-number fields drop the fraction, so 6.9 becomes 6 and 7.5 becomes 7, and a negative
  // count is kept. NotAKey passes because its value is a number.
  ASSERT_EQ(Read("[DesignInform]\nRacks 6.9\nPerRackModel 40\nBackupRacks -1\nBWRacks 2\nUseWay 1\n"
                 "DgnFlowType 1\nDayofChemical 7.5\nRoRecovery 0.8\nX0 1.02\nX1 0.98\nX2 0.0003\n"
                 "TestTempt 25\nTestDPress 1.2\nGasFlowPerModel 8\nStrainerPoreSize 200\n"
                 "VelocityFeedValue 1.5\nVelocityPermeateValue 1.8\nVelocityBWInletValue 2\n"
                 "VelocityBWOutValue 2.2\nVelocityFFInletValue 1.6\nVelocityFFOutValue 1.7\n"
                 "VelocityAirInletValue 12\nNotAKey 12\n[END]\n"),
            VESKAL_OK);
  EXPECT_EQ(Kept().Racks, 6);
  EXPECT_EQ(Kept().PerRackModel, 40);
  EXPECT_EQ(Kept().BackupRacks, -1);
  EXPECT_EQ(Kept().BWRacks, 2);
  EXPECT_EQ(Kept().UseWay, 1);
  EXPECT_EQ(Kept().DgnFlowType, 1);
  EXPECT_EQ(In().DayofChemical, 7);
  EXPECT_EQ(In().RoRecovery, 0.8f);
  EXPECT_EQ(In().X0, 1.02f);
  EXPECT_EQ(In().X1, 0.98f);
  EXPECT_EQ(In().X2, 0.0003f);
  EXPECT_EQ(In().TestTempt, 25);
  EXPECT_EQ(In().TestDPress, 1.2f);
  EXPECT_EQ(In().GasFlowPerModel, 8);
  EXPECT_EQ(In().StrainerPoreSize, 200);
  // The seven velocity keys go to rows 0 to 6 of the valves table, in the order of the lines
  // above.
  const float velocities[] = {1.5f, 1.8f, 2, 2.2f, 1.6f, 1.7f, 12};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(T().valves[i].Velocity, velocities[i]) << i;
}

TEST_F(VeskalReader, AnyDesignKeyWithAValueOfLettersIsAnError) {
  EXPECT_EQ(Read("[DesignInform]\nFoo 12\n[END]\n"), VESKAL_OK);
  // The value is checked whether or not the key is known, so a misspelt key is noticed only when
  // its value is not a number.
  EXPECT_EQ(Read("[DesignInform]\nFoo abc\n[END]\n"), VESKAL_ILLEGAL_NUMBER);
}

TEST_F(VeskalReader, ElectricPriceMakesThePriceKnown) {
  ASSERT_EQ(Read("[DesignInform]\nDesignFlow 400\n[END]\n"), VESKAL_OK);
  EXPECT_FALSE(In().ElectricPriceKnown);
  EXPECT_EQ(In().ElectricPrice, 0.4f);
  // A price of 0 counts as known: the flag records that the line was present, not that the number
  // differs from zero. Without the line the price is 0.4 and unknown.
  ASSERT_EQ(Read("[DesignInform]\nElectricPrice 0\n[END]\n"), VESKAL_OK);
  EXPECT_TRUE(In().ElectricPriceKnown);
  EXPECT_EQ(In().ElectricPrice, 0);
}

TEST_F(VeskalReader, RuntimeUnitsApplyOnLinesOfExactlyThreeTokens) {
  // A fourth token or a word other than the exact unit, such as "minutes", leaves the number in
  // seconds without an error. As a float 0.7 is slightly too small, and 60 times it is about
  // 41.9999993; the expected 42 shows that the product is rounded to a float before its fraction
  // is cut.
  const std::pair<const char*, int32_t> cases[] = {
      {"BackWashFreq 30 minute(s)", 1800},  {"BackWashFreq 30 minute(s) x", 30},
      {"BackWashFreq 30 minutes", 30},      {"BackWashFreq 30 second(s)", 30},
      {"BackWashFreq 2 hour(s)", 7200},     {"BackWashFreq 2 day(s)", 172800},
      {"BackWashFreq 1 month(s)", 2592000}, {"BackWashFreq 7.9", 7},
      {"BackWashFreq 0.5 MINUTE(S)", 30},   {"BackWashFreq 0.7 minute(s)", 42},
  };
  for (auto [line, expected] : cases) {
    ASSERT_EQ(Read(std::string("[Runtime]\n") + line + "\n[END]\n"), VESKAL_OK) << line;
    EXPECT_EQ(In().BackWashFreq, expected) << line;
  }
}

TEST_F(VeskalReader, EveryRuntimeKeyStoresIntoItsField) {
  // The values 1 to 19 are all different and follow the order of the array below, so a key stored
  // in the wrong field shows up by its index. CEBFullingTime is accepted as well.
  ASSERT_EQ(Read("[Runtime]\nCrossFlowFreq 1\nCrossFlowTime 2\nBackWashFreq 3\nBackWashRepTimes 4\n"
                 "UpBackWashTime 5\nDownBackWashTime 6\nGasWashFrq 7\nBleed 8\nGasFwdWashTime 9\n"
                 "ForwardFlushTime 10\nCEBDipinTime 11\nCEBWIthAlkFreq 12\nCEBWIthAcidFreq 13\n"
                 "ValveActTime 14\nIntegralityCheckFreq 15\nIntegralityCheckTime 16\n"
                 "IntegralitycheckRacks 17\nCIPFreq 18\nCIPDur 19\nCIPFluxAddRate 20.5\n"
                 "CIPLiquorReptTimes 21\nCIPMinFlow 22.5\nCIPRacks 23\nCEBFullingTime 30 second(s)\n[END]\n"),
            VESKAL_OK);
  const veskal::EngineInputs& in = In();
  const int32_t values[] = {in.CrossFlowFreq,
                            in.CrossFlowTime,
                            in.BackWashFreq,
                            in.BackWashRepTimes,
                            in.UpBackWashTime,
                            in.DownBackWashTime,
                            in.GasWashFrq,
                            in.Bleed,
                            in.GasFwdWashTime,
                            in.ForwardFlushTime,
                            in.CEBDipinTime,
                            in.CEBWIthAlkFreq,
                            in.CEBWIthAcidFreq,
                            in.ValveActTime,
                            in.IntegralityCheckFreq,
                            in.IntegralityCheckTime,
                            in.IntegralitycheckRacks,
                            in.CIPFreq,
                            Kept().CIPDur};
  for (int i = 0; i < 19; ++i) EXPECT_EQ(values[i], i + 1) << i;
  // CIPFluxAddRate and CIPMinFlow are floats and keep their fractions, unlike the counts around
  // them.
  EXPECT_EQ(in.CIPFluxAddRate, 20.5f);
  EXPECT_EQ(in.CIPLiquorReptTimes, 21);
  EXPECT_EQ(in.CIPMinFlow, 22.5f);
  EXPECT_EQ(in.CIPRacks, 23);
}

TEST_F(VeskalReader, ChemicalColumnsAreReadFromTheLastToTheFirst) {
  // The columns after the key are concentration in percent, price, dose, density and name. The
  // semicolon starts a comment even inside the quotes, so the first name ends at "Sodium hypo".
  // Missing columns keep their defaults, as the density of CNAOH does, and a token after the name
  // is ignored.
  ASSERT_EQ(Read("[Chemical]\nOXD 12.5 false 10 1.155 \"Sodium hypo; chlorite\"\n"
                 "PACD 90 5 25000 1.2 \"Citric acid, food grade\" extra\nCNAOH 30\nSFLC\n[END]\n"),
            VESKAL_OK);
  const veskal::ChemicalRow& oxd = T().chemicals[2];
  EXPECT_EQ(oxd.ProductName, "Sodium hypo");
  // "false" in the price column means that the price is not known; the default of 0.8 stays in the
  // row.
  EXPECT_FALSE(oxd.PriceKnown);
  EXPECT_EQ(oxd.Price, 0.8f);
  EXPECT_EQ(oxd.Dose, 10);
  EXPECT_FLOAT_EQ(oxd.Concentration, 0.125f);
  EXPECT_EQ(oxd.id, 2);
  const veskal::ChemicalRow& pacd = T().chemicals[6];
  EXPECT_EQ(pacd.ProductName, "Citric acid, food grade");
  EXPECT_TRUE(pacd.PriceKnown);
  EXPECT_EQ(pacd.Price, 5);
  EXPECT_EQ(pacd.Dose, 25000);
  EXPECT_EQ(pacd.Density, 1.2f);
  EXPECT_FLOAT_EQ(pacd.Concentration, 0.9f);
  EXPECT_FLOAT_EQ(T().chemicals[4].Concentration, 0.3f);
  EXPECT_EQ(T().chemicals[4].Density, 1.53f);
  EXPECT_EQ(T().chemicals[1].id, 1);
}

TEST_F(VeskalReader, AFailingChemicalColumnKeepsTheColumnsToItsRight) {
  // Name and density are stored before the negative dose fails. Price and concentration stand to
  // its left and are not reached, so 0.9 and 50 leave no trace and the defaults 0.4 and 0.35
  // remain.
  ASSERT_EQ(Read("[Chemical]\nSACD 50 0.9 -5 1.25 \"Acid\"\n[END]\n"), VESKAL_BEYOND_LIMITS);
  const veskal::ChemicalRow& r = T().chemicals[0];
  EXPECT_EQ(r.ProductName, "Acid");
  EXPECT_EQ(r.Density, 1.25f);
  EXPECT_EQ(r.Dose, 0);
  EXPECT_EQ(r.Price, 0.4f);
  EXPECT_FALSE(r.PriceKnown);
  EXPECT_EQ(r.Concentration, 0.35f);
  EXPECT_EQ(Read("[Chemical]\nSACD 35 cheap\n[END]\n"), VESKAL_ILLEGAL_NUMBER);
}

TEST_F(VeskalReader, UnknownChemicalsAndPumpsAreIgnored) {
  // Here an unknown first word makes the whole line pass unchecked, letters included, whereas an
  // unknown key in DesignInform still needs a number.
  EXPECT_EQ(Read("[Chemical]\nXYZ abc\n[Pump]\nAirPump abc\n[END]\n"), VESKAL_OK);
}

TEST_F(VeskalReader, PumpLinesSetBothEfficienciesAndTheLastLineWins) {
  // The second FeedPump line replaces both values of the first. CEBAlkaPump gives no motor column,
  // and its motor efficiency is then 0.
  ASSERT_EQ(Read("[Pump]\nFeedPump 70 88\nFeedPump 75 90\nCEBOXDPump 54 82\nCEBAlkaPump 55\n[END]\n"),
            VESKAL_OK);
  EXPECT_FLOAT_EQ(T().power[0].PumpEfficiency, 0.75f);
  EXPECT_FLOAT_EQ(T().power[0].MotorEfficiency, 0.9f);
  EXPECT_FLOAT_EQ(T().power[6].PumpEfficiency, 0.54f);
  EXPECT_FLOAT_EQ(T().power[7].PumpEfficiency, 0.55f);
  EXPECT_EQ(T().power[7].MotorEfficiency, 0);
  EXPECT_EQ(Read("[Pump]\nBWPump 70 -1\n[END]\n"), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(Read("[Pump]\nBWPump x 80\n[END]\n"), VESKAL_ILLEGAL_NUMBER);
  // Stored before the failing column, and left unconverted by the failed read.
  EXPECT_EQ(T().power[2].MotorEfficiency, 80);
}

TEST_F(VeskalReader, OptionKeywordsSelectTheirValues) {
  // "Units US" comes after the single unit lines and still leaves them alone: the flow unit stays
  // UKGPM. An unknown key with a word as value is accepted in this section, unlike in
  // DesignInform.
  ASSERT_EQ(Read("[Option]\nFlowUnit UKGPM\nFluxUnit GFD\nPressUnit MMHG\nVeloctyUnit FPS\nLengthUnit ML\n"
                 "CapcUnit UKG\nMassUnit OZ\nMassflowUnit LBPH\nTmptUnit F\nMoneyUnit USA\nTimeUnit MONTH\n"
                 "PowerUnit HP\nUnits US\nFFWaterType OTHERSOURCE\nBWWaterType ROCON\nCEBChemical ALK\n"
                 "CIPChemical BOTH\nOxidDose ATSOURCE\nFiltrateType CROSS\nCrossFlowCalType BYPERCENT\n"
                 "AddSACD TRUE\nAddSFLC TRUE\nCalWay ADJUSTMODELS\nNoSuchKey X\n[END]\n"),
            VESKAL_OK);
  const veskal::UnitChoices& u = In().units;
  EXPECT_EQ(u.flow, FLOW_UNIT_UKGPM);
  EXPECT_EQ(u.flux, FLUX_UNIT_GFD);
  EXPECT_EQ(u.pressure, PRESSURE_UNIT_MMHG);
  EXPECT_EQ(u.velocity, VELOCITY_UNIT_FPS);
  EXPECT_EQ(u.length, LENGTH_UNIT_MILE);
  EXPECT_EQ(u.capacity, CAPACITY_UNIT_UKGAL);
  EXPECT_EQ(u.mass, MASS_UNIT_OZ);
  EXPECT_EQ(u.massflow, MASSFLOW_UNIT_LB_PER_H);
  EXPECT_EQ(u.temperature, TEMPERATURE_UNIT_F);
  EXPECT_EQ(u.money, MONEY_UNIT_USD);
  EXPECT_EQ(u.time, TIME_UNIT_MONTH);
  EXPECT_EQ(u.power, POWER_UNIT_HP);
  EXPECT_EQ(In().Units, veskal::kUnitsUS);
  EXPECT_EQ(In().FFWaterType, veskal::kFFOtherSource);
  EXPECT_EQ(In().BWWaterType, veskal::kBWRoConcentrate);
  EXPECT_EQ(In().CEBChemical, veskal::kAlkaliFlag);
  // BOTH sets the two flags together, where ALK above sets one.
  EXPECT_EQ(In().CIPChemical, veskal::kAcidFlag | veskal::kAlkaliFlag);
  EXPECT_EQ(In().OxidDose, veskal::kOxidantAtSource);
  EXPECT_EQ(In().FiltrateType, veskal::kFiltrateCrossFlow);
  EXPECT_EQ(In().CrossFlowCalType, veskal::kCrossFlowByPercent);
  EXPECT_TRUE(In().AddSACD);
  EXPECT_TRUE(In().AddSFLC);
  EXPECT_EQ(In().CalculationWay, veskal::kCalculationAdjustModels);
}

TEST_F(VeskalReader, LengthKeywordsUseTheLongestMatch) {
  // "M" is a prefix of "ML" and "MM", so taking the first keyword that fits could turn miles or
  // millimetres into metres and scale each length wrongly.
  const std::pair<const char*, int32_t> cases[] = {
      {"ML", LENGTH_UNIT_MILE}, {"MM", LENGTH_UNIT_MM}, {"M", LENGTH_UNIT_M}, {"m", LENGTH_UNIT_M}};
  for (auto [keyword, expected] : cases) {
    ASSERT_EQ(Read(std::string("[Option]\nLengthUnit ") + keyword + "\n[END]\n"), VESKAL_OK);
    int32_t unit = -1;
    EXPECT_EQ(EXGetLengthUnits(&unit), VESKAL_OK);
    EXPECT_EQ(unit, expected) << keyword;
  }
}

TEST_F(VeskalReader, KeywordsOfAnotherKeyAreIgnored) {
  // A keyword counts only for its own key: ATSOURCE belongs to OxidDose and LMH is a flux unit.
  // The lines are passed over without an error, and the language stays English from the line that
  // Read puts first.
  ASSERT_EQ(Read("[Option]\nCrossFlowCalType ATSOURCE\nFlowUnit LMH\nReportLangue KLINGON\n[END]\n"),
            VESKAL_OK);
  EXPECT_EQ(In().CrossFlowCalType, veskal::kCrossFlowByFlow);
  EXPECT_EQ(In().units.flow, FLOW_UNIT_CMH);
  EXPECT_EQ(Kept().ReportLangue, veskal::kLanguageEnglish);
}

TEST_F(VeskalReader, AFileWithoutOptionsKeepsTheDefaultUnitsForItsValues) {
  // OpenText is called directly, because Read would add an Option section. The default length unit
  // is the millimetre, so 1856 becomes 1.856 metres.
  ASSERT_EQ(OpenText("[DesignInform]\nModelLength 1856\n[END]\n"), VESKAL_OK);
  EXPECT_EQ(In().units.length, LENGTH_UNIT_MM);
  EXPECT_FLOAT_EQ(In().ModelLength, 1.856f);
}

TEST_F(VeskalReader, OptionsApplyToValuesWhereverTheSectionStands) {
  // The flow is read before its unit is known, so conversion has to wait until the whole file has
  // been read: 1000 per day is 1000 / 24, about 41.67 per hour.
  ASSERT_EQ(OpenText("[DesignInform]\nDesignFlow 1000\n[Option]\nFlowUnit CMD\n[END]\n"), VESKAL_OK);
  EXPECT_FLOAT_EQ(In().DesignFlow, 1000 / 24.0f);
}

TEST_F(VeskalReader, BlankAndCommentLinesCountTowardsLineNumbers) {
  EXPECT_EQ(Read("\n; comment\n   \n[DesignInform]\nRacks x\n[END]\n"), VESKAL_ILLEGAL_NUMBER);
  EXPECT_NE(Report().find("\nError 202 at line 7:"), std::string::npos) << Report();
}

TEST(VeskalReaderWithoutFile, Returns308) {
  // A state of its own with no file opened, so the test needs neither the fixture nor the global
  // state.
  veskal::EngineState s;
  EXPECT_EQ(veskal::ReadInputFile(s), VESKAL_NO_INPUT_FILE);
}

}  // namespace
}  // namespace veskal_test
