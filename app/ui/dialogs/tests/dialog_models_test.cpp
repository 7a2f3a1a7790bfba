// What the chemical library and options dialogs show and store, without widgets: the filled
// message texts, the list's rows and their order, the add, edit, merge and delete rules, the
// report content bits and the folder checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "chemical_dialog_model.h"
#include "folder_dialog_model.h"
#include "language_package.h"
#include "message_format.h"
#include "report_dialog_model.h"
#include "report_settings.h"
#include "scratch_folder.h"

namespace quorel {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A scratch folder of the test's own, and the language package in effect while it runs.
class DialogFiles : public test::ScratchFolderTest {
 protected:
  DialogFiles() : ScratchFolderTest("quorel-dlgmodel-") {}
  void SetUp() override {
    // The source reads package_ afresh on each call, so a test switches packages in mid-run just
    // by assigning the path that Write returned.
    SetLanguageFileSource([this] { return package_; });
  }
  // The installed lambda points at this fixture. Left in place, it would be called by later tests
  // after the fixture is destroyed.
  void TearDown() override { SetLanguageFileSource(nullptr); }

  std::string package_;
};

// --- Filled message texts -------------------------------------------------------------------

struct FillCase {
  // A refused case expects an empty text, so `text` is compared whether or not `ok` is set.
  const char* format;
  std::vector<FormatArg> args;
  bool ok;
  const char* text;
};

// Arguments are used up in order and must match in kind: %s takes a Text, %.*f takes a Fixed made
// of the digit count and the value. Too few, too many, the wrong kind, another conversion or a
// lone % at the end makes the whole fill fail rather than give a partial text.
TEST(DialogTextFill, FillsOnlyTheConversionsItWasGiven) {
  const FillCase cases[] = {
      {"%s Units:  %s", {FormatArg::Text("Cost"), FormatArg::Text("US$/lb")}, true, "Cost Units:  US$/lb"},
      {"%s must be between %.*f and %.*f.",
       {FormatArg::Text("Concentration"), FormatArg::Fixed(0, 0), FormatArg::Fixed(0, 100)},
       true,
       "Concentration must be between 0 and 100."},
      {"%.*f", {FormatArg::Fixed(2, 0.125)}, true, "0.13"},  // a tie rounds away from zero
      {"100%% of %s", {FormatArg::Text("it")}, true, "100% of it"},
      // A user's text is never read as a format.
      {"(%s)", {FormatArg::Text("%s%n%d")}, true, "(%s%n%d)"},
      {"%s and %s", {FormatArg::Text("one")}, false, ""},
      {"%s", {FormatArg::Text("one"), FormatArg::Text("two")}, false, ""},
      {"%d", {FormatArg::Fixed(0, 1)}, false, ""},
      {"%.*f", {FormatArg::Text("x")}, false, ""},
      {"%s %n", {FormatArg::Text("x")}, false, ""},
      {"trailing %", {}, false, ""},
  };
  for (const FillCase& c : cases) {
    // Starting from a non-empty string shows that a success replaces the old contents and that a
    // failure clears them.
    std::string out = "left over";
    EXPECT_EQ(FillFormat(c.format, c.args, out), c.ok) << c.format;
    EXPECT_EQ(out, c.text) << c.format;
  }
}

TEST_F(DialogFiles, APackageFormatThatCannotBeFilledFallsBackOnTheBuiltInText) {
  // The package reader already refuses other conversions; a missing one is caught here too.
  package_ = Write("p.lng", "[Translation]\n500 = \"Schon da: %s\"\n101 = \"Ordner fehlt\"\n");
  // Entry 500 keeps its one %s and is used as it stands. Entry 101 has no place for the folder
  // name, so filling it with one argument fails and the built-in text is taken instead.
  EXPECT_EQ(ReplaceChemicalQuestion("HCl"), "Schon da: HCl");
  EXPECT_EQ(FolderMissingMessage("/nope"), "/nope - directory does not exit.");
}

// --- The chemical library list -------------------------------------------------------------

CSystemUnit UsUnits() {
  CSystemUnit units;  // the US choice
  units.ComputeFactors();
  return units;
}

// The first half runs with no package written, which pins the built-in texts; the second half asks
// for the same texts again once a package is in effect.
TEST_F(DialogFiles, UnitLinesColumnTitlesAndTypeTextsComeThroughThePackage) {
  const CSystemUnit us = UsUnits();
  EXPECT_EQ(ChemicalCostUnit(us), "US$/lb");
  EXPECT_EQ(ChemicalUnitLines(us),
            "Cost Units:  US$/lb\nBulk Concentration Units:  %\nDensity Units:  kg/L\n");
  EXPECT_EQ(ChemicalTypeText(kChemicalAcid), "Acid");
  EXPECT_EQ(ChemicalTypeText(kChemicalCoagulant), "Coagulant");
  // A number that is none of the chemical types gives an empty text, not an error.
  EXPECT_EQ(ChemicalTypeText(4), "");

  package_ = Write("de.lng",
                   "[Translation]\n300 = \"%s in %s\"\n303 = \"Kosten\"\n305 = \"S\xC3\xA4ure\"\n"
                   "400 = \"%s zwischen %.*f und %.*f.\"\n");
  EXPECT_EQ(ChemicalTypeText(kChemicalAcid), "S\xC3\xA4ure");
  // One format, entry 300, makes all three lines, and each line still ends in a newline although
  // the package's format has none. Just the cost heading has an entry, 303, so the other two
  // headings keep their built-in words.
  EXPECT_EQ(ChemicalUnitLines(us), "Kosten in US$/lb\nBulk Concentration in %\nDensity in kg/L\n");
  // The word itself stays English.
  EXPECT_EQ(ConcentrationRangeMessage(), "Concentration zwischen 0 und 100.");
}

// Costs are multiplied by this factor for display and typed costs are divided by it, so a zero,
// infinite or NaN factor would spoil what gets stored. Falling back on 1 leaves a cost as it is.
TEST(ChemicalCostFactor, IsSlotEighteenOrOneWhenThatIsNoUsableFactor) {
  CSystemUnit units = UsUnits();
  // About 0.0567.
  EXPECT_FLOAT_EQ(ChemicalCostFactor(units), 0.125f / 2.205f);
  for (float damaged :
       {0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    units.CurrentFactor[SLOT_UNIT_COST] = damaged;
    EXPECT_EQ(ChemicalCostFactor(units), 1.0f) << damaged;
  }
}

// Builds a chemical as the library stores it: `cost` is in stored units, not the display units
// that ChemicalList::Entry takes.
CChemical Chemical(const char* name, uint8_t type, float cost, bool known, float concentrate = 100,
                   float density = 1) {
  CChemical c;
  c.Name = name;
  c.Type = type;
  c.Cost = cost;
  c.PriceKnown = known ? 1 : 0;
  c.Concentrate = concentrate;
  c.Density = density;
  return c;
}

TEST(ChemicalRowTexts, ShowTheCostInDisplayUnitsOrUnknown) {
  EXPECT_THAT(ChemicalRowTextsOf(Chemical("HCl", kChemicalAcid, 10, true, 31, 1.15f), 0.5f),
              ElementsAre("HCl", "Acid", "5.00", "31.0", "1.150"));
  // A cost stored while the price was unknown is kept but not shown.
  EXPECT_THAT(ChemicalRowTextsOf(Chemical("PAC", kChemicalCoagulant, 10, false, 10.25f, 1.2345f), 1),
              ElementsAre("PAC", "Coagulant", "Unknown", "10.3", "1.235"));
}

// The model under test works on the fixture's own library, so a test acts through `list` and then
// checks both the rows and the stored chemicals. With the factor at 2, a cost typed or shown is
// twice the stored one.
struct ChemicalList : ::testing::Test {
  // Goes straight to the library, past the list model, so the rows don't show the chemical until
  // Fill is called. A failed ASSERT in here ends Put alone, not the test that called it.
  void Put(const CChemical& c) {
    auto p = std::make_unique<CChemical>(c);
    ASSERT_TRUE(library.Add(p));
  }
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (const auto& row : list.Rows()) names.push_back(row.name);
    return names;
  }
  std::vector<std::string> LibraryNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < library.GetSize(); ++i) names.push_back(library.GetAt(i)->Name.str());
    return names;
  }
  // The rows must always be the library's chemicals, one each, with their current texts.
  void ExpectRowsMatchLibrary() const {
    // The sizes are compared first, so a chemical without a row or a row left behind is caught
    // before the rows are looked up by name.
    ASSERT_EQ(list.Rows().size(), library.GetSize());
    for (const auto& row : list.Rows()) {
      const CChemical* c = library.FindByName(row.name);
      ASSERT_NE(c, nullptr) << row.name;
      EXPECT_EQ(row.type, c->Type) << row.name;
      // The texts are worked out again from the stored chemical with the same factor, so a row
      // that wasn't refreshed after a change shows up here.
      EXPECT_EQ(row.texts, ChemicalRowTextsOf(*c, factor)) << row.name;
    }
    // Index must equal the chemical's position, so the library has to renumber after each
    // insertion and removal.
    for (size_t i = 0; i < library.GetSize(); ++i) EXPECT_EQ(library.GetAt(i)->Index, int(i));
  }
  // Builds what the editor would hand over: `cost` is in display units, so 3 typed at factor 2 is
  // stored as 1.5.
  static ChemicalEntry Entry(const char* name, int type, float cost, bool known, float concentrate = 100,
                             float density = 1) {
    ChemicalEntry e;
    e.name = name;
    e.type = type;
    e.cost = cost;
    e.priceKnown = known;
    e.concentrate = concentrate;
    e.density = density;
    return e;
  }

  // Members are initialised in the order they are declared, and `list` is built from `factor` and
  // `library`, so both must stay above it.
  float factor = 2;
  CChemicalLibrary library;
  ChemicalListModel list{library, factor};
  // Both answers record the name they were asked about, so a test can tell a question that was
  // answered from one that was never put.
  std::vector<std::string> asked;
  ChemicalListModel::ReplaceQuestion yes = [this](const std::string& n) {
    asked.push_back(n);
    return true;
  };
  ChemicalListModel::ReplaceQuestion no = [this](const std::string& n) {
    asked.push_back(n);
    return false;
  };
};

// The library keeps its chemicals in name order whatever the order of the Put calls. H2SO4 is
// therefore placed before HCl and ends up below it, and Alum likewise ends up below PAC.
TEST_F(ChemicalList, RowsAreGroupedAcidsFirstAndCoagulantsLast) {
  Put(Chemical("Alum", kChemicalCoagulant, 1, true));
  Put(Chemical("HCl", kChemicalAcid, 1, true));
  Put(Chemical("NaOCl", kChemicalOxidant, 1, true));
  Put(Chemical("NaOH", kChemicalAlkali, 1, true));
  Put(Chemical("H2SO4", kChemicalAcid, 1, true));
  Put(Chemical("PAC", kChemicalCoagulant, 1, true));
  list.Fill();
  // Each row is put on top in library order, so a group lists its chemicals last name first.
  EXPECT_THAT(RowNames(), ElementsAre("HCl", "H2SO4", "NaOH", "NaOCl", "PAC", "Alum"));
  ExpectRowsMatchLibrary();
}

// 3 typed at factor 2 is stored as 1.5 and shown again as 3.00. Citric comes first in the library
// because of its name, but first among the rows because a new row goes on top of its group.
TEST_F(ChemicalList, AddPutsANewChemicalOnTopOfItsGroupAndConvertsTheCost) {
  Put(Chemical("HCl", kChemicalAcid, 1, true));
  Put(Chemical("PAC", kChemicalCoagulant, 1, true));
  list.Fill();
  EXPECT_EQ(list.Add(Entry("Citric", kChemicalAcid, 3, true, 50, 1.3f), yes),
            ChemicalListModel::Result::Added);
  EXPECT_THAT(RowNames(), ElementsAre("Citric", "HCl", "PAC"));
  EXPECT_THAT(LibraryNames(), ElementsAre("Citric", "HCl", "PAC"));
  EXPECT_FLOAT_EQ(library.FindByName("Citric")->Cost, 1.5f);  // typed / factor
  EXPECT_THAT(list.Rows()[0].texts, ElementsAre("Citric", "Acid", "3.00", "50.0", "1.300"));
  // A free name is added without the replace question.
  EXPECT_TRUE(asked.empty());
  ExpectRowsMatchLibrary();
}

TEST_F(ChemicalList, AddWithoutAKnownPriceShowsUnknown) {
  list.Fill();
  list.Add(Entry("Soda", kChemicalAlkali, 7, false), yes);
  EXPECT_THAT(list.Rows()[0].texts, ElementsAre("Soda", "Alkali", "Unknown", "100.0", "1.000"));
  // The cost typed along with an unknown price is still stored, 7 / 2 = 3.5, although the row
  // hides it.
  EXPECT_FLOAT_EQ(library.FindByName("Soda")->Cost, 3.5f);
}

// A merge takes the type, cost, concentration and density from the entry but leaves the stored
// chemical's PriceKnown alone. The entry says unknown here, yet the flag stays 1 and the row goes
// on showing a price: 8 typed, 4 stored, 8.00 shown.
TEST_F(ChemicalList, AddingATakenNameMergesOnYesAndKeepsThePriceFlag) {
  Put(Chemical("HCl", kChemicalAcid, 1, true, 31, 1.15f));
  Put(Chemical("NaOH", kChemicalAlkali, 1, true));
  list.Fill();
  EXPECT_EQ(list.Add(Entry("HCl", kChemicalCoagulant, 8, false, 20, 1.1f), yes),
            ChemicalListModel::Result::Merged);
  EXPECT_THAT(asked, ElementsAre("HCl"));
  const CChemical* hcl = library.FindByName("HCl");
  EXPECT_EQ(hcl->Type, kChemicalCoagulant);
  EXPECT_FLOAT_EQ(hcl->Cost, 4);
  EXPECT_FLOAT_EQ(hcl->Concentrate, 20);
  EXPECT_FLOAT_EQ(hcl->Density, 1.1f);
  EXPECT_EQ(hcl->PriceKnown, 1);
  EXPECT_EQ(library.GetSize(), 2u);
  // Its row moved to the coagulants with the new values.
  EXPECT_THAT(RowNames(), ElementsAre("NaOH", "HCl"));
  ExpectRowsMatchLibrary();
}

// The entry differs from the stored chemical in type and cost, so a change that slipped through in
// spite of the answer would show in the library or move the row to another group.
TEST_F(ChemicalList, AddingATakenNameChangesNothingOnNo) {
  Put(Chemical("HCl", kChemicalAcid, 1, true, 31, 1.15f));
  list.Fill();
  const CChemicalLibrary before(library);
  const auto rowsBefore = RowNames();
  EXPECT_EQ(list.Add(Entry("HCl", kChemicalAlkali, 8, false), no), ChemicalListModel::Result::Unchanged);
  const CChemical* hcl = library.FindByName("HCl");
  EXPECT_EQ(hcl->Type, kChemicalAcid);
  EXPECT_FLOAT_EQ(hcl->Cost, 1);
  EXPECT_EQ(RowNames(), rowsBefore);
  ExpectRowsMatchLibrary();
}

// A chemical's own name doesn't count as taken, so nothing is asked. Unlike a merge, this edit
// also takes over the entry's price flag.
TEST_F(ChemicalList, AnEditThatKeepsTheNameReplacesTheChemicalInPlace) {
  Put(Chemical("HCl", kChemicalAcid, 1, true));
  Put(Chemical("H2SO4", kChemicalAcid, 1, true));
  Put(Chemical("NaOH", kChemicalAlkali, 1, true));
  list.Fill();
  EXPECT_EQ(list.Edit("HCl", Entry("HCl", kChemicalAcid, 6, false, 33, 1.16f), yes),
            ChemicalListModel::Result::Replaced);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(library.GetSize(), 3u);
  const CChemical* hcl = library.FindByName("HCl");
  EXPECT_FLOAT_EQ(hcl->Cost, 3);
  EXPECT_FLOAT_EQ(hcl->Concentrate, 33);
  EXPECT_EQ(hcl->PriceKnown, 0);  // the editor's flag: it is the same chemical
  // The row stays where it was.
  EXPECT_THAT(RowNames(), ElementsAre("HCl", "H2SO4", "NaOH"));
  ExpectRowsMatchLibrary();
}

// The old name must be gone from both the library and the rows; if it stayed, the lists would hold
// three names instead of two.
TEST_F(ChemicalList, ARenameToAFreeNameReplacesTheOldChemical) {
  Put(Chemical("HCl", kChemicalAcid, 1, true));
  Put(Chemical("NaOH", kChemicalAlkali, 1, true));
  list.Fill();
  EXPECT_EQ(list.Edit("HCl", Entry("Acid X", kChemicalAcid, 2, true), yes),
            ChemicalListModel::Result::Replaced);
  EXPECT_THAT(LibraryNames(), ElementsAre("Acid X", "NaOH"));
  EXPECT_THAT(RowNames(), ElementsAre("Acid X", "NaOH"));
  ExpectRowsMatchLibrary();
}

// The same edit is made twice, first refused and then accepted, so the second half also shows that
// the refusal left A and B fit for a merge.
TEST_F(ChemicalList, ARenameOntoAnotherChemicalMergesOnYesAndLeavesBothOnNo) {
  Put(Chemical("A", kChemicalAcid, 1, true, 10, 1.1f));
  Put(Chemical("B", kChemicalAlkali, 2, false, 20, 1.2f));
  list.Fill();
  // Taken before the refused edit, to compare the library with afterwards chemical by chemical.
  const CChemicalLibrary before(library);

  EXPECT_EQ(list.Edit("A", Entry("B", kChemicalOxidant, 6, true, 30, 1.3f), no),
            ChemicalListModel::Result::Unchanged);
  EXPECT_THAT(asked, ElementsAre("B"));
  ASSERT_EQ(library.GetSize(), before.GetSize());
  for (size_t i = 0; i < before.GetSize(); ++i) {
    EXPECT_EQ(library.GetAt(i)->Name, before.GetAt(i)->Name);
    EXPECT_EQ(library.GetAt(i)->Type, before.GetAt(i)->Type);
    EXPECT_EQ(library.GetAt(i)->Cost, before.GetAt(i)->Cost);
  }
  EXPECT_THAT(RowNames(), ElementsAre("A", "B"));

  // A disappears and B takes the entry's values, with 6 / 2 = 3 as its cost. B's flag stays 0
  // although the entry says the price is known.
  EXPECT_EQ(list.Edit("A", Entry("B", kChemicalOxidant, 6, true, 30, 1.3f), yes),
            ChemicalListModel::Result::Merged);
  EXPECT_THAT(LibraryNames(), ElementsAre("B"));
  const CChemical* b = library.FindByName("B");
  EXPECT_EQ(b->Type, kChemicalOxidant);
  EXPECT_FLOAT_EQ(b->Cost, 3);
  EXPECT_FLOAT_EQ(b->Concentrate, 30);
  EXPECT_FLOAT_EQ(b->Density, 1.3f);
  EXPECT_EQ(b->PriceKnown, 0);  // B's own flag
  EXPECT_THAT(RowNames(), ElementsAre("B"));
  ExpectRowsMatchLibrary();
}

// The new name is refused for want of room even though the rename would have given up a place.
// What matters is that the old chemical and its row survive the failure.
TEST_F(ChemicalList, ARenameIntoAFullLibraryLosesNothing) {
  for (size_t i = 0; i < kChemicalLibraryCapacity; ++i) {
    // Counting from 10000 gives the names the same number of digits, so name order equals number
    // order and C10000 is the library's first chemical.
    auto c = std::make_unique<CChemical>(
        Chemical(("C" + std::to_string(10000 + i)).c_str(), kChemicalAcid, 1, true));
    ASSERT_TRUE(library.Add(c));
  }
  list.Fill();
  EXPECT_EQ(list.Edit("C10000", Entry("New", kChemicalAcid, 1, true), yes),
            ChemicalListModel::Result::Failed);
  EXPECT_NE(library.FindByName("C10000"), nullptr);
  EXPECT_EQ(library.FindByName("New"), nullptr);
  EXPECT_EQ(library.GetSize(), kChemicalLibraryCapacity);
  // C10000 was placed first and each later row went on top of it, so it ends as the bottom row.
  EXPECT_EQ(list.FindRow("C10000"), int(kChemicalLibraryCapacity) - 1);  // last put on top is C19999
  EXPECT_EQ(list.Rows().size(), kChemicalLibraryCapacity);
}

// The names come in neither library nor row order, so removal must not depend on positions that
// shift as chemicals go. The result counts the chemicals really removed; an unknown name adds
// nothing.
TEST_F(ChemicalList, DeleteRemovesEveryNamedChemicalAndRow) {
  for (const char* name : {"A", "B", "C", "D"}) Put(Chemical(name, kChemicalAcid, 1, true));
  list.Fill();
  EXPECT_EQ(list.Delete({"D", "B", "A"}), 3u);
  EXPECT_THAT(LibraryNames(), ElementsAre("C"));
  EXPECT_THAT(RowNames(), ElementsAre("C"));
  EXPECT_EQ(list.Delete({"missing"}), 0u);
  ExpectRowsMatchLibrary();
}

// The opposite of what Add and Edit do with a typed cost: the stored 4 times 0.5 opens in the
// editor as 2.
TEST(ChemicalEntry, StartsFromTheStoredValuesInDisplayUnits) {
  const ChemicalEntry e = EntryOf(Chemical("HCl", kChemicalOxidant, 4, true, 31, 1.15f), 0.5f);
  EXPECT_EQ(e.name, "HCl");
  EXPECT_EQ(e.type, kChemicalOxidant);
  EXPECT_TRUE(e.priceKnown);
  EXPECT_FLOAT_EQ(e.cost, 2);
  EXPECT_FLOAT_EQ(e.concentrate, 31);
  EXPECT_FLOAT_EQ(e.density, 1.15f);
}

// Zero is refused and 100 is accepted. NaN needs its own case because comparisons with it are
// false, so a check that just rejects values outside the range would let it through.
TEST(ChemicalEditorRules, AcceptsConcentrationsAboveZeroUpToAHundred) {
  const struct {
    double value;
    bool ok;
  } cases[] = {{0, false},
               {0.1, true},
               {50, true},
               {100, true},
               {100.1, false},
               {-5, false},
               {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const auto& c : cases) EXPECT_EQ(ConcentrationAcceptable(c.value), c.ok) << c.value;
}

// Up to 15 bytes fits whatever the previous length. A longer name fits if it is no longer than the
// previous one: from 21 bytes, 20 and 21 pass and 22 doesn't, so an over-long stored name can
// still be kept or shortened. The limit is in bytes, and a UTF-8 letter such as ä takes two.
TEST(ChemicalEditorRules, TakesNamesOfFifteenBytesOrShorterOnesThanBefore) {
  const struct {
    size_t bytes, previous;
    bool fits;
  } cases[] = {{15, 0, true},  {16, 15, false}, {16, 0, false},
               {20, 21, true}, {21, 21, true},  {22, 21, false}};
  for (const auto& c : cases)
    EXPECT_EQ(ChemicalNameFits(c.bytes, c.previous), c.fits) << c.bytes << " " << c.previous;
}

// --- The report content dialog -------------------------------------------------------------

TEST(ReportDialogContent, AllAndTheSectionMarksFollowTheBits) {
  // Bits 0 to 3 and 6 to 12, one for each of the eleven sections. Having them all set is still not
  // "all", which needs the low sixteen bits; higher bits don't matter, as 0x1FFFF shows.
  constexpr uint32_t kElevenBits = 0x1FCF;
  EXPECT_TRUE(ReportContentIsAll(0xFFFF));
  EXPECT_TRUE(ReportContentIsAll(0x1FFFF));
  EXPECT_FALSE(ReportContentIsAll(0xFFFE));
  EXPECT_FALSE(ReportContentIsAll(kElevenBits));

  // Reading "all" marks every section, but writing every mark back gives the eleven bits, not
  // 0xFFFF. That value comes from the separate flag, which wins even when no section is marked.
  ReportSectionFlags every{};
  every.fill(true);
  EXPECT_EQ(ReportSectionsOf(0xFFFF), every);
  EXPECT_EQ(ReportSectionsOf(kElevenBits), every);
  EXPECT_EQ(ReportContentOf(false, every), kElevenBits);
  EXPECT_EQ(ReportContentOf(false, ReportSectionFlags{}), 0u);
  EXPECT_EQ(ReportContentOf(true, ReportSectionFlags{}), 0xFFFFu);
  // Bits of no section are dropped.
  EXPECT_EQ(ReportContentOf(false, ReportSectionsOf(0x30 | 0x2000 | 0x4)), 0x4u);
  // Each bit on its own must mark the section at the same index and turn back into the same bit,
  // so the table and the flags have to keep one order.
  for (int i = 0; i < kReportSectionCount; ++i) {
    ReportSectionFlags one{};
    one[i] = true;
    EXPECT_EQ(ReportSectionsOf(kReportSections[i].bit), one) << kReportSections[i].text;
    EXPECT_EQ(ReportContentOf(false, one), kReportSections[i].bit) << kReportSections[i].text;
  }
}

// A checked radio's index is the result whatever was stored; -1 means none is checked and hands
// back the stored language.
TEST(ReportDialogLanguage, WithNeitherRadioCheckedTheStoredLanguageStays) {
  EXPECT_EQ(ReportLanguageOf(0, kReportLanguageEnglish), 0);
  EXPECT_EQ(ReportLanguageOf(1, kReportLanguageChinese), 1);
  EXPECT_EQ(ReportLanguageOf(-1, kReportLanguageJapanese), kReportLanguageJapanese);
}

// --- The folders dialog --------------------------------------------------------------------

TEST_F(DialogFiles, FoldersAreCheckedTemporaryProjectReportAndMustBeDirectories) {
  // `missing` is a path that is never created, while `file` exists but is no directory; both must
  // be refused.
  const std::string dir = Path("dir"), file = Write("file", "x"), missing = Path("missing");
  fs::create_directories(dir);
  // A link to a directory passes as a directory, and so does a path with a trailing slash.
  fs::create_directory_symlink(dir, Path("link"));
  const struct {
    std::array<std::string, kFolderRowCount> folders;
    int first;
  } cases[] = {
      {{dir, dir, dir}, -1},
      {{dir + "/", Path("link"), dir}, -1},
      {{missing, missing, missing}, kTemporaryFolderRow},
      {{dir, missing, missing}, kProjectFolderRow},
      {{dir, dir, missing}, kReportFolderRow},
      {{file, dir, dir}, kTemporaryFolderRow},
      {{dir, dir, file}, kReportFolderRow},
      {{"", dir, dir}, kTemporaryFolderRow},
  };
  // The result is the first failing row in the order temporary, project, report, or -1 when all
  // three pass. With three missing folders the temporary one is named.
  for (const auto& c : cases)
    EXPECT_EQ(FirstMissingFolder(c.folders), c.first)
        << c.folders[0] << " " << c.folders[1] << " " << c.folders[2];
  EXPECT_EQ(FolderMissingMessage("/nope"), "/nope - directory does not exit.");
}

// The index picks from `files`; -1 for no selection and 2, one past the end of two files, both
// fall back on the stored path instead of reading outside the list.
TEST(FolderDialogPackage, TheChosenEntrysFileOrTheStoredOne) {
  const std::vector<std::string> files = {"/p/x.lng", "/p/de.lng"};
  EXPECT_EQ(LanguagePackageOf(1, files, "/p/english.lng"), "/p/de.lng");
  EXPECT_EQ(LanguagePackageOf(0, files, "/p/english.lng"), "/p/x.lng");
  EXPECT_EQ(LanguagePackageOf(-1, {}, "/p/english.lng"), "/p/english.lng");
  EXPECT_EQ(LanguagePackageOf(2, files, "/p/english.lng"), "/p/english.lng");
}

}  // namespace
}  // namespace quorel
