// The design input file: the whole file of a new project byte for byte, the lines that depend on
// the project, damaged indexes, unsafe texts, and the failures that must not look like success.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "document_fakes.h"
#include "ostrel.h"
#include "veskal.h"

namespace quorel {
namespace {

using test::DocumentTestBase;
using test::ReadFile;
using test::SplitLines;

// Fixture for the tests of the written file. A test changes the document, the settings or the fake
// catalogue, then looks up a keyword. LineOf goes through LinesOf, which writes the whole file
// anew on each call, so a lookup shows the state at that moment and a test can change a field and
// look again.
class EngineInputTest : public DocumentTestBase {
 protected:
  void SetUp() override {
    MakeDocument();
    ASSERT_TRUE(doc->OnNewDocument());
    // These entries stand for model MB20, keyed by model name and property. Tests may erase one of
    // them or rename the project's model to see what happens when a lookup fails.
    catalogue.models[{"MB20", MODEL_AREA}] = 40.0f;
    catalogue.models[{"MB20", MODEL_LENGTH}] = 1.5f;
    catalogue.models[{"MB20", MODEL_VOLUME}] = 0.02f;
  }

  // The lines whose first token is `key`.
  std::vector<std::string> LinesOf(const std::string& key) {
    std::vector<std::string> found;
    // The blank on both sides of the key keeps "Project" from matching a longer keyword that
    // begins the same way. The second test accepts a keyword that stands alone with no value
    // behind it.
    for (const std::string& line : SplitLines(WriteInputFile()))
      if (line.compare(0, key.size() + 2, " " + key + " ") == 0 || line == " " + key) found.push_back(line);
    return found;
  }
  // The one line of `key`, or "" when there is none.
  std::string LineOf(const std::string& key) {
    const std::vector<std::string> found = LinesOf(key);
    // EXPECT and not ASSERT, because a fatal googletest assertion cannot be used in a function
    // that returns a value. With a duplicate keyword the test is marked failed and goes on with
    // the first line.
    EXPECT_LE(found.size(), 1u) << key;
    return found.empty() ? std::string() : found[0];
  }
};

TEST_F(EngineInputTest, ANewProjectWritesTheWholeFileAsItAlwaysHas) {
  // The real catalogue gives MB20's dimensions; the file is in the US units of an empty store.
  doc.reset();
  MakeDocument(false, true);
  ASSERT_TRUE(doc->OnNewDocument());
  std::string expected = ReadFile(QUOREL_DOCUMENT_TEST_DATA "/default_project.inp");
  // Stops here when the expected text is empty: the search below would then find no placeholder,
  // and replace throws when its position is npos.
  ASSERT_FALSE(expected.empty());
  // The program folder belongs to the run, so the stored file holds a 9-character placeholder in
  // its place. Only the first occurrence is replaced.
  expected.replace(expected.find("@PROGRAM@"), 9, programFolder);
  EXPECT_EQ(WriteInputFile(), expected);
}

TEST_F(EngineInputTest, NumbersDoNotFollowTheLocale) {
  const std::string plain = WriteInputFile();
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test set-up provides de_DE.UTF-8";
  const std::string german = WriteInputFile();
  // Back to "C" before the expectations. The locale belongs to the whole process, and the tests
  // that follow in it would otherwise run with the German one.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(german, plain);
  // Equality alone would also hold if both texts had the same wrong separator, so one line is
  // checked for its decimal point.
  EXPECT_NE(plain.find(" pH             7.000000\n"), std::string::npos);
}

TEST_F(EngineInputTest, DesignFlowLineCarriesTheFeedFlowForFlowType1) {
  doc->System.DesignFlow = 10;
  doc->System.FeedFlow = 12.5f;
  // The keyword stays DesignFlow for both types and only the source of the number changes: 12.5
  // from FeedFlow for type 1, 10 from DesignFlow for type 2.
  doc->System.DgnFlowType = 1;
  EXPECT_EQ(LineOf("DesignFlow"), " DesignFlow         12.500000");
  doc->System.DgnFlowType = 2;
  EXPECT_EQ(LineOf("DesignFlow"), " DesignFlow         10.000000");
}

TEST_F(EngineInputTest, AcidAndAlkaliBitsNameTheCleaningChemicals) {
  struct Case {
    int32_t bits;
    const char* line;
  };
  // Bit 1 is alkali and bit 2 is acid; other bits are ignored. So 7 (4 + 2 + 1) still gives BOTH,
  // while 4 has neither known bit and leaves the line out, just as 0 does. An empty text in the
  // table means that no line is expected.
  for (const Case& c :
       {Case{0, ""}, Case{1, "ALK"}, Case{2, "ACID"}, Case{3, "BOTH"}, Case{4, ""}, Case{7, "BOTH"}}) {
    doc->System.CEBChemical = c.bits;
    doc->System.CIPChemical = c.bits;
    const std::string expected = *c.line ? std::string(" CEBChemical          ") + c.line : "";
    EXPECT_EQ(LineOf("CEBChemical"), expected) << c.bits;
    EXPECT_EQ(LineOf("CIPChemical"), *c.line ? std::string(" CIPChemical          ") + c.line : "") << c.bits;
  }
}

TEST_F(EngineInputTest, CrossFlowCalculationOnlyForCrossFlowFiltration) {
  struct Case {
    int32_t filtrate, bits;
    const char* line;
  };
  // Bit 2 wins over bit 1, so 3 gives BYPERCENT and only 1 alone gives BYFLOW. With full flow
  // filtration the line is missing whatever the bits say.
  for (const Case& c : {Case{kFiltrateFull, 3, ""}, Case{kFiltrateFull, 1, ""},
                        Case{kFiltrateCross, 3, "BYPERCENT"}, Case{kFiltrateCross, 2, "BYPERCENT"},
                        Case{kFiltrateCross, 1, "BYFLOW"}, Case{kFiltrateCross, 0, ""}}) {
    doc->System.FiltrateType = c.filtrate;
    doc->System.CrossFlowCalType = c.bits;
    EXPECT_EQ(LineOf("CrossFlowCalType"), *c.line ? std::string(" CrossFlowCalType     ") + c.line : "")
        << c.filtrate << " " << c.bits;
  }
}

TEST_F(EngineInputTest, AChemicalWithoutAKnownPriceWritesFalseInThePriceColumn) {
  auto chemical = std::make_unique<CChemical>();
  chemical->Name = "HCl";
  chemical->Cost = 2.5f;
  chemical->Concentrate = 31;
  chemical->Density = 1.16f;
  chemical->PriceKnown = 1;
  ASSERT_TRUE(app->ChemicalLibrary.Add(chemical));
  // With a factor of 1 the library's cost of 2.5 reaches the price column unchanged, so the line
  // below shows the library value itself.
  app->SystemUnit.CurrentFactor[SLOT_MONEY_PER_MASS] = 1;
  EXPECT_EQ(LineOf("SACD"), " SACD          31.000000  2.500000  1.500000  1.160000 \"HCl\"");
  EXPECT_EQ(LineOf("SFLC"), " SFLC          100.000000  false  1.500000  1.000000 \"FeCl3\"");
}

TEST_F(EngineInputTest, TheCebOxidantPumpTakesTheCebAlkaliPumpsEfficiencies) {
  // The two values differ from each other and from those of slot 5, so a mix-up of slots or
  // columns would show. Slot 5 gets only a pump efficiency; the 95 expected for its motor is what
  // the new project already holds.
  doc->Powers[6].PumpEfficiency = 61;
  doc->Powers[6].MotorEfficiency = 82;
  doc->Powers[5].PumpEfficiency = 40;
  EXPECT_EQ(LineOf("CEBAlkaPump"), " CEBAlkaPump   61.000000  82.000000");
  EXPECT_EQ(LineOf("CEBOXDPump"), " CEBOXDPump    61.000000  82.000000");
  EXPECT_EQ(LineOf("CEBAcidPump"), " CEBAcidPump   40.000000  95.000000");
}

TEST_F(EngineInputTest, ModelLinesComeFromTheCatalogueInDisplayUnits) {
  // Each dimension is multiplied by the factor of its own quantity: the length is 1.5 x 3.281 =
  // 4.9215 and the volume 0.02 x 264.19 = 5.2838. The one catalogue area serves both the
  // ModelAreaIn and the ModelAreaOut line.
  app->SystemUnit.CurrentFactor[SLOT_AREA] = 10.7649603f;
  app->SystemUnit.CurrentFactor[SLOT_LENGTH] = 3.281f;
  app->SystemUnit.CurrentFactor[SLOT_CAPACITY] = 264.19f;
  EXPECT_EQ(LineOf("ModelName"), " ModelName         MB20");
  // Products in single precision: 40 x 10.7649603f is 430.598419 as a float.
  EXPECT_EQ(LineOf("ModelAreaIn"), " ModelAreaIn        430.598419");
  EXPECT_EQ(LineOf("ModelAreaOut"), " ModelAreaOut       430.598419");
  EXPECT_EQ(LineOf("ModelLength"), " ModelLength        4.921500");
  EXPECT_EQ(LineOf("ModelCubage"), " ModelCubage        5.283800");
  // Holds over all the files written above: each time the catalogue was opened it was closed
  // again.
  EXPECT_EQ(catalogue.opens, catalogue.closes);
}

TEST_F(EngineInputTest, ModelLinesAreLeftOutWhenTheCatalogueDoesNotKnowThem) {
  // The properties are looked up one by one, so a missing length drops its own line and leaves the
  // volume and the areas in place.
  catalogue.models.erase({"MB20", MODEL_LENGTH});
  EXPECT_EQ(LineOf("ModelLength"), "");
  EXPECT_NE(LineOf("ModelCubage"), "");
  EXPECT_NE(LineOf("ModelAreaIn"), "");

  // With a model the catalogue does not have, all four dimension lines go, but the name is still
  // written because it comes from the project.
  doc->System.ModelName = "XX99";
  for (const char* key : {"ModelAreaIn", "ModelAreaOut", "ModelLength", "ModelCubage"})
    EXPECT_EQ(LineOf(key), "");
  EXPECT_EQ(LineOf("ModelName"), " ModelName         XX99");

  doc->System.ModelName = "MB20";
  catalogue.openFails = true;
  // Counted after the earlier writes, which opened and closed the catalogue normally. An open that
  // fails must not be followed by a close, so the count has to stay the same.
  const int closes = catalogue.closes;
  EXPECT_EQ(LineOf("ModelAreaIn"), "");
  EXPECT_EQ(catalogue.closes, closes);
}

TEST_F(EngineInputTest, AnalysisSwitchesBringTheirCoefficients) {
  CAnalysisParam& a = app->AnalysisParam;
  a.CalBySameFlux = false;
  a.X0 = 1.25;
  a.UseTestData = true;
  a.TestTempt = 25;
  a.TestDPress = 0.75;
  a.LargeSystem = true;
  doc->System.LetProgramSelModel = 1;
  // The blanks at the end belong to the line: the word is padded to 12 characters, FALSE with 7
  // blanks and TRUE with 8.
  EXPECT_EQ(LineOf("CalBySameFlux"), " CalBySameFlux      FALSE       ");
  EXPECT_EQ(LineOf("X0"), " X0                 1.250000");
  EXPECT_EQ(LineOf("X1"), "");
  EXPECT_EQ(LineOf("UseTestData"), " UseTestData        TRUE        ");
  EXPECT_EQ(LineOf("TestTempt"), " TestTempt          25.000000");
  EXPECT_EQ(LineOf("TestDPress"), " TestDPress         0.750000");
  EXPECT_EQ(LineOf("LargeSystem"), " LargeSystem        TRUE        ");
  EXPECT_EQ(LineOf("LetProgramSelModel"), " LetProgramSelModel TRUE        ");

  // Turning both switches round swaps the coefficient: X0 goes with FALSE and X1 with TRUE, never
  // both. The test temperature disappears with its switch although its value is still set.
  a.CalBySameFlux = true;
  a.UseTestData = false;
  EXPECT_EQ(LineOf("X0"), "");
  EXPECT_EQ(LineOf("X1"), " X1                 0.979000");
  EXPECT_EQ(LineOf("TestTempt"), "");
}

TEST_F(EngineInputTest, ElectricPriceOnlyWhenItIsKnown) {
  doc->System.ElectricPrice = 0.6f;
  // The price stays at 0.6 in both halves, so the flag alone decides whether the line is written.
  doc->System.ElectricPriceKnown = 0;
  EXPECT_EQ(LineOf("ElectricPrice"), "");
  doc->System.ElectricPriceKnown = 1;
  EXPECT_EQ(LineOf("ElectricPrice"), " ElectricPrice      0.600000");
}

TEST_F(EngineInputTest, UnitLinesNameTheCurrentChoice) {
  app->SystemUnit.UnitIndex[UNIT_LENGTH] = 5;
  app->SystemUnit.UnitIndex[UNIT_FLOW] = 10;
  app->SystemUnit.UnitIndex[UNIT_TIME] = 1;
  EXPECT_EQ(LineOf("LengthUnit"), " LengthUnit           ML");
  EXPECT_EQ(LineOf("FlowUnit"), " FlowUnit             CMH");
  EXPECT_EQ(LineOf("TimeUnit"), " TimeUnit             MINU");
}

TEST_F(EngineInputTest, DamagedIndexesWriteNoKeywordFromOutsideTheirTables) {
  // Bad indexes end in one of two ways. Units and the report language fall back to a keyword,
  // while the water types, the dose and the filtrate type lose their line: -1 gives BAR for the
  // pressure but no BWWaterType line at all.
  app->SystemUnit.UnitIndex[UNIT_FLOW] = 12;
  app->SystemUnit.UnitIndex[UNIT_PRESSURE] = -1;
  app->SystemUnit.UnitIndex[UNIT_TIME] = 6;
  app->ReportSettings.ReportLanguage = 7;
  doc->WaterQuality.FeedWaterType = 6;
  doc->System.FFWaterType = 3;
  doc->System.BWWaterType = -1;
  doc->System.OxidDose = 2;
  doc->System.FiltrateType = 2;
  doc->System.CrossFlowCalType = 1;
  // The base unit, whose factor such an index has.
  EXPECT_EQ(LineOf("FlowUnit"), " FlowUnit             CMH");
  EXPECT_EQ(LineOf("PressUnit"), " PressUnit            BAR");
  EXPECT_EQ(LineOf("TimeUnit"), " TimeUnit             DAY");
  EXPECT_EQ(LineOf("ReportLangue"), " ReportLangue         ENGLISH");
  for (const char* key : {"FFWaterType", "BWWaterType", "OxidDose", "FiltrateType"})
    EXPECT_EQ(LineOf(key), "") << key;
  // No water class line after ";Type".
  const std::vector<std::string> lines = SplitLines(WriteInputFile());
  // Fatal, because the checks below read up to lines[4].
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[2], ";Type");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "[Quality]");
  // Cross flow by flow still goes with a filtrate type that is not full flow.
  EXPECT_EQ(LineOf("CrossFlowCalType"), " CrossFlowCalType     BYFLOW");
}

TEST_F(EngineInputTest, LineBreaksInTextsBecomeBlanksSoNoTextStartsALine) {
  doc->Designer = "A. Designer\r\n[END]";
  // The explicit length carries the string past its embedded NUL, which a plain literal would not.
  // The written text has to end at that NUL, so "hidden" must not appear anywhere in the file.
  doc->ProjectName = std::string("Plant\n DesignFlow 1\0hidden", 27);
  doc->DesignDate = "2024-01-02\r";
  doc->Chemicals[0].ChemName = "HCl\n[Pump]";
  doc->System.ModelName = "MB20\nFiltrFlux";
  const std::string text = WriteInputFile();
  const std::vector<std::string> lines = SplitLines(text);
  // Each control character becomes one blank, so the "\r\n" leaves two of them in front of
  // "[END]".
  EXPECT_EQ(LineOf("Designer"), " Designer           \"A. Designer  [END]\"");
  EXPECT_EQ(LineOf("Project"), " Project            \"Plant  DesignFlow 1\"");
  EXPECT_EQ(LineOf("DesignDate"), " DesignDate         \"2024-01-02 \"");
  // The last blank of the line is the one that replaced the line break. Four characters before it
  // stands the opening quote, so the substring is the whole quoted name.
  EXPECT_EQ(LineOf("SACD").substr(LineOf("SACD").rfind(' ') - 4), "\"HCl [Pump]\"");
  EXPECT_EQ(LineOf("ModelName"), " ModelName         MB20 FiltrFlux");
  EXPECT_EQ(text.find("\r"), std::string::npos);
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  size_t headers = 0;
  for (const std::string& line : lines) headers += !line.empty() && line[0] == '[';
  // A text that managed to start a line with "[END]" or "[Pump]" would raise this count above the
  // file's own 8 section headers.
  EXPECT_EQ(headers, 8u);
}

TEST_F(EngineInputTest, AnInputFileThatCannotBeOpenedIs302AndRefreshesNoChemical) {
  // A value set by hand that a refresh from the library would be expected to replace. Finding it
  // unchanged shows that the failed open ended the call before the chemicals were touched.
  doc->Chemicals[0].Concentrate = 42;
  doc->WorkFiles[WORK_FILE_DESIGN_INPUT] = root + "missing/input.inp";
  EXPECT_EQ(doc->WriteEngineInput(), VESKAL_INPUT_NOT_OPENED);
  EXPECT_FLOAT_EQ(doc->Chemicals[0].Concentrate, 42);
}

TEST_F(EngineInputTest, AWriteThatFailsAfterTheOpenIsReportedToo) {
  const std::string own = doc->WorkFiles[WORK_FILE_DESIGN_INPUT];
  // On Linux this device can be opened for writing, but writes to it fail for lack of space. The
  // error therefore comes after a successful open, and with buffered output perhaps only at the
  // flush or close.
  doc->WorkFiles[WORK_FILE_DESIGN_INPUT] = "/dev/full";
  const int32_t status = doc->WriteEngineInput();
  // The document deletes its input file when it goes; that must stay its own.
  doc->WorkFiles[WORK_FILE_DESIGN_INPUT] = own;
  EXPECT_EQ(status, VESKAL_INPUT_NOT_OPENED);
}

TEST_F(EngineInputTest, EachWriteReplacesTheWholeFile) {
  // Makes the first file clearly longer than the second, so a write that did not truncate would
  // leave the old tail behind the new text.
  doc->ProjectName = std::string(3000, 'x');
  const size_t longer = WriteInputFile().size();
  doc->ProjectName = "short";
  const std::string text = WriteInputFile();
  EXPECT_LT(text.size(), longer);
  // The last 7 characters are two line breaks and the 5 of "[END]"; no line break follows the end
  // mark.
  EXPECT_EQ(text.substr(text.size() - 7), "\n\n[END]");
}

}  // namespace
}  // namespace quorel
