// The project document: work files, a new project, the unit rescale, the catalogue suggestions and
// recommended values, the chemical library refresh, the title and the project file around it.
#include "quorel_doc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "document_fakes.h"
#include "ostrel.h"
#include "settings_layouts.h"
#include "veskal.h"

namespace quorel {
namespace {

using test::DocumentObserver;
using test::DocumentTestBase;
using test::MakeChemical;
using test::ReadFile;

namespace fs = std::filesystem;

// Shares the set-up of DocumentTestBase under a suite name of its own. The folders, the fake
// catalogue and engine, the prompt and the document in doc are inherited, so a test changes
// settings through app before it calls MakeDocument.
class QuorelDocTest : public DocumentTestBase {};

// The input file belongs to one document and goes with it, while the result and error files have
// fixed names in the program folder and outlive the document.
TEST_F(QuorelDocTest, ConstructionCreatesTheThreeWorkFilesAndDestructionRemovesOnlyTheInputFile) {
  // Written before the document exists, so the content check further down proves that creating the
  // work files does not truncate a result already there.
  std::ofstream(programFolder + kResultFileName) << "<earlier result/>";
  CQuorelDoc& d = MakeDocument();

  // A copy of the path, because it is still needed after the document that holds WorkFiles is
  // gone.
  const std::string input = d.WorkFiles[WORK_FILE_DESIGN_INPUT];
  // parent_path drops the closing slash that tempFolder carries, so it is put back before
  // comparing.
  EXPECT_EQ(fs::path(input).parent_path().string() + "/", tempFolder);
  EXPECT_EQ(fs::path(input).filename().string().substr(0, 3), "Tol");
  EXPECT_TRUE(fs::is_regular_file(input));
  EXPECT_EQ(fs::file_size(input), 0u);
  EXPECT_EQ(d.WorkFiles[WORK_FILE_RESULT], programFolder + "quorelresult.xml");
  EXPECT_EQ(d.WorkFiles[WORK_FILE_ERROR], programFolder + "engerror.txt");
  EXPECT_TRUE(fs::is_regular_file(d.WorkFiles[WORK_FILE_ERROR]));
  // An existing file is left as it is.
  EXPECT_EQ(ReadFile(d.WorkFiles[WORK_FILE_RESULT]), "<earlier result/>");

  // A second document gets a file of its own.
  test::FakeDesignEngine otherEngine;
  // The services hold plain pointers to the fakes, so otherEngine is declared before the document
  // that uses it and is destroyed after it.
  DocumentServices services;
  services.engine = &otherEngine;
  services.catalogue = &catalogue;
  auto other = std::make_unique<CQuorelDoc>(*app, std::move(services));
  EXPECT_NE(other->WorkFiles[WORK_FILE_DESIGN_INPUT], input);
  other.reset();

  // The reference d is dead from here on; the remaining checks use just the copied path and the
  // folder names.
  doc.reset();
  EXPECT_FALSE(fs::exists(input));
  EXPECT_TRUE(fs::exists(programFolder + kResultFileName));
  EXPECT_TRUE(fs::exists(programFolder + kErrorFileName));
}

// The folder is changed before MakeDocument because the constructor already tries to create the
// files. A failed input file is shown by an empty path, and WriteEngineInput turns that into its
// own error code.
TEST_F(QuorelDocTest, WithoutATemporaryFolderTheInputFileHasNoPathAndEveryWriteFails) {
  app->FilePathSettings.TemporaryDir = root + "missing/";
  CQuorelDoc& d = MakeDocument();
  EXPECT_TRUE(d.WorkFiles[WORK_FILE_DESIGN_INPUT].empty());
  // Asking again does not help while the folder is still missing, and the failure is reported
  // instead of being hidden.
  EXPECT_FALSE(d.CreateWorkFiles());
  EXPECT_EQ(d.WriteEngineInput(), VESKAL_INPUT_NOT_OPENED);
  // Nothing lands in the working folder instead.
  EXPECT_TRUE(fs::is_empty(tempFolder));
}

// An empty folder joined with a file name would be a relative path and would land in whatever
// folder the process runs in. The empty setting therefore has to count as no folder.
TEST_F(QuorelDocTest, AnEmptyTemporaryFolderIsNotTheWorkingFolder) {
  app->FilePathSettings.TemporaryDir.clear();
  CQuorelDoc& d = MakeDocument();
  EXPECT_TRUE(d.WorkFiles[WORK_FILE_DESIGN_INPUT].empty());
  EXPECT_EQ(d.WriteEngineInput(), VESKAL_INPUT_NOT_OPENED);
}

// Without a separator added in between, the name would be glued to "temp" and the file would
// appear in root, so the parent folder is what gets compared.
TEST_F(QuorelDocTest, ATemporaryFolderWithoutItsClosingSlashStillHoldsTheInputFile) {
  app->FilePathSettings.TemporaryDir = root + "temp";
  CQuorelDoc& d = MakeDocument();
  EXPECT_EQ(fs::path(d.WorkFiles[WORK_FILE_DESIGN_INPUT]).parent_path().string() + "/", tempFolder);
}

TEST_F(QuorelDocTest, AProgramFolderThatCannotHoldTheResultFileFailsTheWorkFiles) {
  // A file where the folder should be: no one can create anything below it.
  std::ofstream(root + "not-a-folder") << "x";
  // The document works on these settings instead of the fixture's, so they are declared first and
  // outlive it.
  CAppSettings elsewhere(registry, prompt, root + "not-a-folder/");
  // A usable temporary folder lets the input file succeed, which leaves the program folder as the
  // cause of the failure.
  elsewhere.FilePathSettings.TemporaryDir = tempFolder;
  DocumentServices services;
  services.engine = &engine;
  services.catalogue = &catalogue;
  CQuorelDoc d(elsewhere, std::move(services));
  // The files are handled one by one: the input path is filled in although the call as a whole
  // reports failure.
  EXPECT_FALSE(d.WorkFiles[WORK_FILE_DESIGN_INPUT].empty());
  EXPECT_FALSE(d.CreateWorkFiles());
}

// Turbidity counts for type 1 alone, and the border belongs to the upper class: 14 gives
// WATER_SURFACE_20 and 15 gives WATER_SURFACE_50. A negative turbidity falls into the lower class,
// and a type outside 0 to 5 gives -1 instead of a neighbouring class.
TEST(WaterClass, FollowsTheFeedWaterTypeAndTheTurbidityOfSurfaceWater) {
  struct Case {
    int32_t type;
    float ntu;
    int32_t waterClass;
  };
  for (const Case& c :
       {Case{0, 99, WATER_SEWAGE}, Case{1, 14, WATER_SURFACE_20}, Case{1, 15, WATER_SURFACE_50},
        Case{1, -1, WATER_SURFACE_20}, Case{2, 4, WATER_SEA}, Case{3, 4, WATER_SURFACE_FILTERED},
        Case{4, 4, WATER_TAP}, Case{5, 4, WATER_WELL}, Case{6, 4, -1}, Case{-1, 4, -1}})
    EXPECT_EQ(WaterClassOf(c.type, c.ntu), c.waterClass) << c.type << " " << c.ntu;
}

// The month passed in counts from 1, so 1 is January and prints as 01. The second date has two
// digits everywhere and shows that no extra zero is added.
TEST(DesignDate, IsYearMonthDayWithLeadingZeros) {
  EXPECT_EQ(FormatDesignDate(test::FixedDate(2024, 1, 2)), "2024-01-02");
  EXPECT_EQ(FormatDesignDate(test::FixedDate(1999, 12, 31)), "1999-12-31");
}

TEST_F(QuorelDocTest, AFirstNewProjectWithoutPreferencesShowsTheDefaultsInUsUnits) {
  CQuorelDoc& d = MakeDocument(false, true);
  // Set beforehand, so that the cleared flag below is the work of OnNewDocument and not just the
  // state of a fresh document.
  d.SetModifiedFlag();
  ASSERT_TRUE(d.OnNewDocument());

  EXPECT_EQ(d.GetTitle(), kNewProjectTitle);
  EXPECT_FALSE(d.IsModified());
  EXPECT_TRUE(d.GetPathName().empty());
  // The default flow is 10 in metric units, and 10 x 4.403 gives 44.03 in US units.
  EXPECT_NEAR(d.System.DesignFlow, 44.03f, 1e-4);
  // Temperatures need an offset as well as a factor: 10 deg C x 1.8 + 32 is 50 deg F, and 20 deg C
  // becomes 68.
  EXPECT_FLOAT_EQ(d.WaterQuality.Mintemp, 50.0f);
  EXPECT_FLOAT_EQ(d.WaterQuality.Avgtemp, 68.0f);
  EXPECT_EQ(d.m_nFileVersion, PROJECT_FILE_VERSION);
  EXPECT_EQ(d.ProjectName, "Project");
  EXPECT_EQ(d.DesignDate, "2024-01-02");
  EXPECT_EQ(d.Notes, "UF System Design");
  EXPECT_EQ(d.Designer, "Designer");

  // The two arrays run in parallel with the chemical slots, so each needs an entry for every slot
  // up to kChemicalSlotCount. The names repeat with different doses, which means a slot is told by
  // its position and not by its chemical.
  const char* names[] = {"HCl", "FeCl3", "NaOCl", "HCl", "NaOH", "NaOCl", "HCl", "NaOH", "NaOCl"};
  const float doses[] = {1.5f, 1.5f, 15, 1000, 500, 1000, 2000, 1000, 2000};
  for (size_t i = 0; i < kChemicalSlotCount; ++i) {
    EXPECT_EQ(d.Chemicals[i].ChemName, names[i]);
    EXPECT_FLOAT_EQ(d.Chemicals[i].DoseCont, doses[i]);
  }

  // The catalogue's limits of use way 0, in gfd and deg F, and the suggestions for MB20.
  EXPECT_GT(d.System.FiltrFluxMax, d.System.FiltrFluxMin);
  // Zero deg C converts to exactly 32, so a limit that was never filled in fails here whether or
  // not it was converted.
  EXPECT_GT(d.WaterQuality.TemperatureMax, 32.0f);
  EXPECT_GT(d.System.RecommendedGasFlow, 0.0f);
  EXPECT_GT(d.System.RecommendedFFFlow, 0.0f);
  EXPECT_GT(d.Procedure.RecommendedBackWashFreq, 0.0f);
}

// The preferences are written through a second settings object and reach the project by way of the
// registry.
TEST_F(QuorelDocTest, ANewProjectTakesTheStoredPreferences) {
  {
    // This object lives in a block of its own and is gone before the document is made, so nothing
    // but the stored values can carry over.
    CAppSettings saved(registry, prompt, programFolder);
    saved.SystemUnit.UnitIndex = kMetricUnits;
    saved.SystemUnit.UnitIndex[UNIT_TIME] = 3;
    saved.ProjectSettings.Designer = "Ann Example";
    ASSERT_TRUE(saved.SaveAllSettings());
    ASSERT_TRUE(saved.ProjectSettings.SaveToRegistry(registry));
  }
  CQuorelDoc& d = MakeDocument(false, true);
  ASSERT_TRUE(d.OnNewDocument());
  // With metric units stored, the defaults show unconverted: 10 stays 10 for the flow and for the
  // temperature, where US units would give 44.03 and 50.
  EXPECT_FLOAT_EQ(d.System.DesignFlow, 10.0f);
  EXPECT_FLOAT_EQ(d.WaterQuality.Mintemp, 10.0f);
  EXPECT_EQ(d.Designer, "Ann Example");
}

// Design values, names and the file version go back to the defaults, whereas result rows and
// prices survive and are moved by the unit factors.
TEST_F(QuorelDocTest, ANewProjectAfterAnotherStartsFromTheDefaultsButKeepsTheResultRows) {
  CQuorelDoc& d = MakeDocument();
  ASSERT_TRUE(d.OnNewDocument());
  d.System.DesignFlow = 123;
  d.ProjectName = "Other";
  // An older version left behind by the previous project must not stick, or the new project would
  // be saved in an old format.
  d.m_nFileVersion = 0x13000;
  d.Chemicals[0].Price = 7;
  d.Flows[0].MaxFlow = 5;
  d.Flows[10].MaxFlow = 5;
  // The flow of 5 in row 0 becomes 5 x 4.403 = 22.015 in this call, while the air flow in row 10
  // stays at 5.
  ASSERT_TRUE(d.OnNewDocument());
  EXPECT_NEAR(d.System.DesignFlow, 44.03f, 1e-4);
  EXPECT_EQ(d.ProjectName, "Project");
  EXPECT_EQ(d.m_nFileVersion, PROJECT_FILE_VERSION);
  // Not reset: a price keeps its number through the defaults, the result rows are rescaled.
  EXPECT_NEAR(d.Flows[0].MaxFlow, 5 * 4.403f, 1e-4);
  EXPECT_FLOAT_EQ(d.Flows[10].MaxFlow, 5);
  EXPECT_FLOAT_EQ(d.Chemicals[0].Price, 7 * app->SystemUnit.CurrentFactor[SLOT_MONEY_PER_MASS]);
}

// Each field is planted with 1, so after the rescale it equals the factor that was applied and a
// wrong slot shows up as a wrong number.
TEST_F(QuorelDocTest, RescaleMovesEveryStoredValueByTheFactorOfItsSlot) {
  CQuorelDoc& d = MakeDocument();
  DocumentObserver view;
  d.AddObserver(&view);
  // From the base units, where every factor is 1, to the US units.
  app->SystemUnit.ResetPrecisionAndFactors();
  // The choice of units has to be complete before ComputeFactors, which derives the factors from
  // it. The rescale further down then reads those factors.
  app->SystemUnit.UnitIndex = kUsUnits;
  app->SystemUnit.UnitIndex[UNIT_TIME] = 5;
  app->SystemUnit.ComputeFactors();
  // A reference to the live factors and not a copy, so it also sees what the second ComputeFactors
  // does.
  const auto& f = app->SystemUnit.CurrentFactor;

  for (auto& r : d.Flows) r.MaxFlow = r.MinFlow = r.AvgFlow = 1;
  for (auto& r : d.Powers) r.Head = r.DesignHead = r.PumpFlow = r.Power = r.RunFraction = 1;
  for (auto& r : d.Tanks) r.Volume = 1, r.Count = 1;
  for (auto& r : d.RunCosts) r.Amount = r.UnitPrice = r.Cost = 1;
  for (auto& r : d.TotalCosts) r.UnitCost = r.TotalCost = 1;
  for (auto& c : d.Chemicals) c.Price = 1;
  d.Procedure.CIPMinFlow = 1;
  // The offset makes 1 useless as a probe here, so 10 deg C is planted and 50 deg F expected.
  d.WaterQuality.Mintemp = 10;
  d.System.DesignFlow = 1;

  d.RescaleToCurrentUnits();
  // One rescale tells the observers once, however many values it moves.
  EXPECT_EQ(view.updates, 1);
  // Rows 0 to 9 are water flows and follow the flow factor; row 10 is left out because it holds
  // the air flow.
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_FLOAT_EQ(d.Flows[i].MaxFlow, f[SLOT_FLOW]);
    EXPECT_FLOAT_EQ(d.Flows[i].MinFlow, f[SLOT_FLOW]);
    EXPECT_FLOAT_EQ(d.Flows[i].AvgFlow, f[SLOT_FLOW]);
  }
  // The air flow is always in normal m3/h.
  EXPECT_FLOAT_EQ(d.Flows[10].MaxFlow, 1);
  for (const auto& p : d.Powers) {
    EXPECT_FLOAT_EQ(p.Head, f[SLOT_HEAD]);
    // The two heads of a pump use different slots: Head is scaled as a head and DesignHead as a
    // pressure.
    EXPECT_FLOAT_EQ(p.DesignHead, f[SLOT_PRESSURE]);
    EXPECT_FLOAT_EQ(p.PumpFlow, f[SLOT_FLOW]);
    EXPECT_FLOAT_EQ(p.Power, f[SLOT_POWER]);
    // A fraction has no unit and must come through unchanged.
    EXPECT_FLOAT_EQ(p.RunFraction, 1);
  }
  for (const auto& t : d.Tanks) EXPECT_FLOAT_EQ(t.Volume, f[SLOT_CAPACITY]);
  for (size_t i = 0; i < kRunCostRecordCount; ++i) {
    // The first nine rows are priced by mass and the rows after them by power. Both kinds share
    // the money-per-time slot for their cost.
    const bool chemical = i < 9;
    EXPECT_FLOAT_EQ(d.RunCosts[i].Amount, f[chemical ? SLOT_MASS_PER_TIME : SLOT_POWER]) << i;
    EXPECT_FLOAT_EQ(d.RunCosts[i].UnitPrice, f[chemical ? SLOT_MONEY_PER_MASS : SLOT_MONEY_PER_POWER]) << i;
    EXPECT_FLOAT_EQ(d.RunCosts[i].Cost, f[SLOT_MONEY_PER_TIME]) << i;
  }
  for (const auto& t : d.TotalCosts) {
    EXPECT_FLOAT_EQ(t.UnitCost, f[SLOT_UNIT_COST]);
    EXPECT_FLOAT_EQ(t.TotalCost, f[SLOT_TOTAL_COST]);
  }
  for (const auto& c : d.Chemicals) EXPECT_FLOAT_EQ(c.Price, f[SLOT_MONEY_PER_MASS]);
  EXPECT_FLOAT_EQ(d.Procedure.CIPMinFlow, f[SLOT_FLOW]);
  EXPECT_FLOAT_EQ(d.System.DesignFlow, f[SLOT_FLOW]);
  EXPECT_FLOAT_EQ(d.WaterQuality.Mintemp, 50);

  // Nothing moves a second time for the same choice.
  app->SystemUnit.ComputeFactors();
  d.RescaleToCurrentUnits();
  // If the factor were applied again, the flow would be its square. Since f is live, the check
  // also requires the factors to stay as they were when the same choice is computed twice.
  EXPECT_FLOAT_EQ(d.Flows[3].AvgFlow, f[SLOT_FLOW]);
  EXPECT_FLOAT_EQ(d.WaterQuality.Mintemp, 50);
}

TEST_F(QuorelDocTest, SuggestionsFollowTheWaterClassAndTheModuleDiameter) {
  CQuorelDoc& d = MakeDocument();
  // Two different factors, neither of them 1, so a missing or swapped conversion changes the
  // result.
  app->SystemUnit.CurrentFactor[SLOT_FLUX] = 0.5f;
  app->SystemUnit.CurrentFactor[SLOT_FLOW] = 2.0f;
  d.WaterQuality.FeedWaterType = 1;
  d.WaterQuality.NTU = 14;  // class 2
  catalogue.suggestions[{2, SUGGEST_FILTRATE_FLUX}] = 80;
  catalogue.suggestions[{2, SUGGEST_BACKWASH_FREQUENCY}] = 40;
  catalogue.intSuggestions[{2, SUGGEST_CEB_MODE}] = 2;
  catalogue.models[{"MB20", MODEL_DIAMETER}] = 0.165f;

  d.ApplyCatalogueSuggestions();
  // All questions of one refresh share a single opening of the catalogue, and it is closed again.
  EXPECT_EQ(catalogue.opens, 1);
  EXPECT_EQ(catalogue.closes, 1);
  // The flux is converted, 80 x 0.5 = 40, whereas the frequency of 40 is taken over as it is.
  EXPECT_FLOAT_EQ(d.System.RecommendedFiltrFlux, 40);
  EXPECT_FLOAT_EQ(d.Procedure.RecommendedBackWashFreq, 40);
  // No answer of its own was planted for the gas wash; it takes the backwash frequency.
  EXPECT_FLOAT_EQ(d.Procedure.RecommendedGasWashFrq, 40);
  EXPECT_EQ(d.System.SuggestedCEBMode, 2);
  // A module of 0.165 m: 7 of air, and 1 x (1 + 0.5 x 4 / 6) of forward flush, in display units.
  EXPECT_NEAR(d.System.RecommendedGasFlow, 7.0f, 1e-5);
  // The added half shrinks with the water class, and class 2 gets 4/6 of it: 1.3333, times the
  // flow factor 2, is 2.6667. The air flow above stays 7, so that factor does not touch it.
  EXPECT_NEAR(d.System.RecommendedFFFlow, (1 + 0.5 * 4 / 6) * 2, 1e-5);
  // Suggestions are advice beside the design values, so refreshing them does not make the project
  // count as edited.
  EXPECT_FALSE(d.IsModified());
}

// These are the two ends of the scale: sewage gets the whole extra half and well water none of it.
TEST_F(QuorelDocTest, ForwardFlushFactorIsOneAndAHalfForSewageAndOneForWellWater) {
  CQuorelDoc& d = MakeDocument();
  catalogue.models[{"MB20", MODEL_DIAMETER}] = 0.165f;
  struct Case {
    int32_t type;
    double factor;
  };
  for (const Case& c : {Case{0, 1.5}, Case{5, 1.0}}) {
    d.WaterQuality.FeedWaterType = c.type;
    d.ApplyCatalogueSuggestions();
    EXPECT_NEAR(d.System.RecommendedFFFlow, c.factor, 1e-5) << c.type;
  }
}

// The air flow grows with the square of the diameter, starting from 7 at 0.165 m. For 0.216 m that
// is 7 x (0.216 / 0.165)^2, about 11.996; 0.2161 m would give about 12.007 and is cut to 12.
TEST_F(QuorelDocTest, RecommendedAirFlowStopsAtTwelve) {
  CQuorelDoc& d = MakeDocument();
  struct Case {
    float diameter, air;
  };
  for (const Case& c : {Case{0.2161f, 12.0f}, Case{0.3f, 12.0f}, Case{0.216f, 11.996031f}}) {
    catalogue.models[{"MB20", MODEL_DIAMETER}] = c.diameter;
    d.ApplyCatalogueSuggestions();
    EXPECT_FLOAT_EQ(d.System.RecommendedGasFlow, c.air) << c.diameter;
  }
}

// A question without an answer must leave the old number alone. Every field starts with a
// different value, so a field overwritten by its neighbour would be noticed too.
TEST_F(QuorelDocTest, SuggestionsTheCatalogueDoesNotAnswerKeepTheirValues) {
  CQuorelDoc& d = MakeDocument();
  d.System.RecommendedGasFlow = 3;
  d.System.RecommendedFFFlow = 4;
  d.System.RecommendedFiltrFlux = 5;
  d.System.SuggestedCEBMode = 1;
  d.Procedure.RecommendedBackWashFreq = 6;
  d.Procedure.RecommendedGasWashFrq = 7;
  // The fake catalogue has no diameter for this model, and both the air flow and the forward flush
  // depend on it.
  d.System.ModelName = "XX99";
  d.ApplyCatalogueSuggestions();
  EXPECT_FLOAT_EQ(d.System.RecommendedGasFlow, 3);
  EXPECT_FLOAT_EQ(d.System.RecommendedFFFlow, 4);
  EXPECT_FLOAT_EQ(d.System.RecommendedFiltrFlux, 5);
  EXPECT_EQ(d.System.SuggestedCEBMode, 1);
  EXPECT_FLOAT_EQ(d.Procedure.RecommendedBackWashFreq, 6);
  EXPECT_FLOAT_EQ(d.Procedure.RecommendedGasWashFrq, 7);

  // A damaged feed water type asks no suggestion of a class and keeps the forward flush.
  catalogue.models[{"XX99", MODEL_DIAMETER}] = 0.165f;
  // The first refresh has already logged its questions, so the log is emptied to show the second
  // one alone.
  catalogue.suggestionsAsked.clear();
  // Type 9 has no water class. The forward flush needs one and stays at 4, while the air flow
  // needs only the diameter and becomes 7.
  d.WaterQuality.FeedWaterType = 9;
  d.ApplyCatalogueSuggestions();
  EXPECT_TRUE(catalogue.suggestionsAsked.empty());
  EXPECT_FLOAT_EQ(d.System.RecommendedFFFlow, 4);
  EXPECT_NEAR(d.System.RecommendedGasFlow, 7, 1e-5);
}

TEST_F(QuorelDocTest, ApplyRecommendedCopiesTheSuggestionsAndMarksTheProject) {
  CQuorelDoc& d = MakeDocument();
  d.System.RecommendedFiltrFlux = 55;
  // BackWashFreq is a whole number and the fraction is cut off, not rounded: 59.9 becomes 59.
  // GasWashFrq keeps its 61.5.
  d.Procedure.RecommendedBackWashFreq = 59.9f;
  d.Procedure.RecommendedGasWashFrq = 61.5f;
  d.System.RecommendedGasFlow = 8;
  d.System.RecommendedFFFlow = 1.25f;
  d.System.CEBChemical = 0;
  // The suggested mode is translated and not copied: mode 2 gives 3 for CEBChemical and mode 1,
  // tried below, gives 0.
  d.System.SuggestedCEBMode = 2;
  d.ApplyRecommended();
  EXPECT_EQ(d.System.CEBChemical, 3);
  EXPECT_FLOAT_EQ(d.System.FiltrFlux, 55);
  EXPECT_EQ(d.Procedure.BackWashFreq, 59);
  EXPECT_FLOAT_EQ(d.Procedure.GasWashFrq, 61.5f);
  EXPECT_FLOAT_EQ(d.System.GasFlowPerModel, 8);
  EXPECT_FLOAT_EQ(d.System.PerModelFFFlow, 1.25f);
  EXPECT_TRUE(d.IsModified());

  // CEBChemical is 3 by now, so the 0 expected next can come only from applying again.
  d.System.SuggestedCEBMode = 1;
  d.ApplyRecommended();
  EXPECT_EQ(d.System.CEBChemical, 0);
}

TEST_F(QuorelDocTest, ChemicalSlotsFollowTheLibraryByExactName) {
  CQuorelDoc& d = MakeDocument();
  // The library price of 2 becomes 2 x 0.125 = 0.25 in the slot, which shows that library prices
  // are converted on the way in.
  app->SystemUnit.CurrentFactor[SLOT_MONEY_PER_MASS] = 0.125f;
  auto hcl = std::make_unique<CChemical>(MakeChemical("HCl", kChemicalAcid, 2.0f, 31.0f, 1.16f, 1));
  ASSERT_TRUE(app->ChemicalLibrary.Add(hcl));
  // Planted values differ from both the library's and the neutral ones, so the price and type
  // checks can tell replaced from kept.
  for (auto& c : d.Chemicals) {
    c.Type = kChemicalOxidant;
    c.PriceKnown = 1;
    c.Price = 9;
  }
  d.Chemicals[0].ChemName = "HCl";
  // Differs from the library entry in letter case alone and must not match it.
  d.Chemicals[1].ChemName = "hcl";

  d.SyncChemicalsFromLibrary();
  EXPECT_FLOAT_EQ(d.Chemicals[0].Concentrate, 31);
  EXPECT_FLOAT_EQ(d.Chemicals[0].Price, 0.25f);
  EXPECT_FLOAT_EQ(d.Chemicals[0].Density, 1.16f);
  EXPECT_EQ(d.Chemicals[0].Type, kChemicalAcid);
  EXPECT_EQ(d.Chemicals[0].PriceKnown, 1);
  // Not in the library: the neutral values, type and price flag kept.
  EXPECT_FLOAT_EQ(d.Chemicals[1].Concentrate, 100);
  EXPECT_FLOAT_EQ(d.Chemicals[1].Price, 0);
  EXPECT_FLOAT_EQ(d.Chemicals[1].Density, 1);
  EXPECT_EQ(d.Chemicals[1].Type, kChemicalOxidant);
  EXPECT_EQ(d.Chemicals[1].PriceKnown, 1);
}

// Starts every file test from a fresh, unsaved project, so the document has no path until a test
// saves or opens one.
class QuorelDocFileTest : public QuorelDocTest {
 protected:
  void SetUp() override {
    MakeDocument();
    // A failed assertion in SetUp keeps the test body from running on a half-made project.
    ASSERT_TRUE(doc->OnNewDocument());
    // Only a name so far; the file appears when a test writes it.
    path = root + "plant.qrl";
  }
  std::string path;
};

TEST_F(QuorelDocFileTest, SavedAndOpenedProjectHasTheFileNameAsTitleAndIsNotModified) {
  doc->ProjectName = "Reopened";
  doc->System.Racks = 6;
  doc->SetModifiedFlag();
  test::ScriptedSaveUiStub ui;
  ASSERT_TRUE(doc->DoSave(path, ui));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetTitle(), "plant");

  // Wipes the project in between, so the values checked after opening must come from the file.
  ASSERT_TRUE(doc->OnNewDocument());
  EXPECT_EQ(doc->GetTitle(), kNewProjectTitle);
  ASSERT_TRUE(doc->OpenDocumentFile(path));
  EXPECT_EQ(doc->ProjectName, "Reopened");
  EXPECT_EQ(doc->System.Racks, 6);
  EXPECT_EQ(doc->GetTitle(), "plant");
  EXPECT_EQ(doc->GetPathName(), path);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(QuorelDocFileTest, OpeningACurrentFileRefreshesLimitsAndSuggestionsButNoDesignValue) {
  test::ScriptedSaveUiStub ui;
  ASSERT_TRUE(doc->DoSave(path, ui));
  // Planted after the save, so the file cannot contain the 77 or the 90 and both must be fetched
  // while opening. The key uses the project's own water class, as the refresh does.
  catalogue.suggestions[{WaterClassOf(doc->WaterQuality.FeedWaterType, doc->WaterQuality.NTU),
                         SUGGEST_FILTRATE_FLUX}] = 77;
  catalogue.useLimits[{0, USELIMIT_FILTRATE_FLUX, LIMIT_HIGH}] = 90;
  // Remembered before opening, to show that a new suggestion beside it does not alter the chosen
  // flux.
  const float flux = doc->System.FiltrFlux;
  ASSERT_TRUE(doc->OpenDocumentFile(path));
  const auto& f = app->SystemUnit.CurrentFactor;
  EXPECT_FLOAT_EQ(doc->System.RecommendedFiltrFlux, 77 * f[SLOT_FLUX]);
  EXPECT_FLOAT_EQ(doc->System.FiltrFluxMax, 90 * f[SLOT_FLUX]);
  EXPECT_FLOAT_EQ(doc->System.FiltrFlux, flux);
}

TEST_F(QuorelDocFileTest, AnEmptyFileOpensAndChangesNothing) {
  // The temporary stream creates a file of zero bytes and closes it at once.
  std::ofstream(path).close();
  // The catalogue would answer 77, so a 12 that survives shows that no refresh ran. The open still
  // succeeds and the title follows the file name.
  doc->System.RecommendedFiltrFlux = 12;
  catalogue.suggestions[{WaterClassOf(doc->WaterQuality.FeedWaterType, doc->WaterQuality.NTU),
                         SUGGEST_FILTRATE_FLUX}] = 77;
  ASSERT_TRUE(doc->OpenDocumentFile(path));
  EXPECT_FLOAT_EQ(doc->System.RecommendedFiltrFlux, 12);
  EXPECT_EQ(doc->GetTitle(), "plant");
}

TEST_F(QuorelDocFileTest, AFailedOpenKeepsTheProjectItsPathAndTitle) {
  test::ScriptedSaveUiStub ui;
  ASSERT_TRUE(doc->DoSave(path, ui));
  // Changed after the save, so memory and the file on disk differ and any silent reload would be
  // seen.
  doc->ProjectName = "Kept";
  doc->SetModifiedFlag();
  const std::string broken = root + "broken.qrl";
  // The length is given because the text contains zero bytes, and a plain C string would end at
  // the first of them.
  std::ofstream(broken, std::ios::binary) << std::string("\x55\x55\x55\x00\x00\x01\x03\x00", 8);
  EXPECT_FALSE(doc->OpenDocumentFile(broken));
  EXPECT_FALSE(doc->OpenDocumentFile(root + "missing.qrl"));
  EXPECT_EQ(doc->ProjectName, "Kept");
  EXPECT_EQ(doc->GetPathName(), path);
  EXPECT_EQ(doc->GetTitle(), "plant");
  EXPECT_TRUE(doc->IsModified());
  // Each of the two failed opens tells the user once.
  EXPECT_EQ(prompt.messages.size(), 2u);
}

TEST_F(QuorelDocFileTest, SavingAnOlderProjectAsksWithTheLanguagePackagesQuestion) {
  // The fixture's document has no text loader of this kind, so it is replaced by one whose
  // services supply the question. Other string ids get an empty text.
  doc.reset();
  DocumentServices services;
  services.engine = &engine;
  services.catalogue = &catalogue;
  services.loadString = [](uint32_t id) {
    return id == kVersionQuestionStringId ? std::string("Version %s -> %s?") : std::string();
  };
  doc = std::make_unique<CQuorelDoc>(*app, std::move(services));
  ASSERT_TRUE(doc->OnNewDocument());
  // The version reads as digits: 0x22100 is shown as 2.21.00, next to the current 3.01.00.
  doc->m_nFileVersion = 0x22100;
  // Answering no does not cancel the save; the file is written in the old version and the project
  // keeps that version.
  prompt.answer = false;
  test::ScriptedSaveUiStub ui;
  ASSERT_TRUE(doc->DoSave(path, ui));
  ASSERT_EQ(prompt.questions.size(), 1u);
  EXPECT_EQ(prompt.questions[0], "Version 2.21.00 -> 3.01.00?");
  EXPECT_EQ(doc->m_nFileVersion, 0x22100u);
  // The version sits in bytes 4 to 7, lowest byte first, so 0x00022100 is stored as 00 21 02 00.
  EXPECT_EQ(ReadFile(path).substr(4, 4), std::string("\x00\x21\x02\x00", 4));
}

TEST_F(QuorelDocFileTest, AFailedSaveKeepsTheProjectModifiedAndItsPath) {
  doc->SetModifiedFlag();
  test::ScriptedSaveUiStub ui;
  // The folder does not exist, so the file cannot be created. The new path must be adopted only
  // after success, or the project would point at a file that was never written.
  EXPECT_FALSE(doc->DoSave(root + "no-such-folder/plant.qrl", ui));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(doc->GetPathName().empty());
  EXPECT_EQ(prompt.messages.size(), 1u);
}

}  // namespace
}  // namespace quorel
