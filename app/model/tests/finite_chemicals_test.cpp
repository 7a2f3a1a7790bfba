// A damaged chemical cost factor or library chemical (NaN, infinite, the largest float) never puts
// a value that is not finite into the project's chemical slots, the library or the next save.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "document_fakes.h"
#include "veskal.h"

namespace quorel {
namespace {

using test::DocumentTestBase;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();

// The library's HCl, which slots 0, 3 and 6 of a new project name.
constexpr size_t kHClSlots[] = {CHEMICAL_FEED_ACID, CHEMICAL_CEB_ACID, CHEMICAL_CIP_ACID};

struct Damage {
  const char* name;
  int slot;      // the factor slot that is damaged, or -1
  float factor;  // its value
  float cost, concentrate, density;
  // What the HCl slots hold after the fill; the library chemical keeps its finite values and
  // takes the defaults for the others.
  float price, slotConcentrate, slotDensity;
};

const Damage kDamages[] = {
    {"NaNChemicalCostFactor", SLOT_MONEY_PER_MASS, kNaN, 2.5f, 31, 1.16f, 0, 31, 1.16f},
    {"InfiniteChemicalCostFactor", SLOT_MONEY_PER_MASS, kInfinity, 2.5f, 31, 1.16f, 0, 31, 1.16f},
    {"NegativeInfiniteChemicalCostFactor", SLOT_MONEY_PER_MASS, -kInfinity, 2.5f, 31, 1.16f, 0, 31, 1.16f},
    // Finite as a double, beyond a float.
    {"LargestFloatChemicalCostFactor", SLOT_MONEY_PER_MASS, kLargest, 2.5f, 31, 1.16f, 0, 31, 1.16f},
    // The other money-per-mass slot is not the library's: the price follows the sound one.
    {"NaNUnitCostFactor", SLOT_UNIT_COST, kNaN, 2.5f, 31, 1.16f, 2.5f, 31, 1.16f},
    {"NaNChemical", -1, 0, kNaN, kNaN, kNaN, 0, 100, 1},
    {"InfiniteChemical", -1, 0, kInfinity, -kInfinity, kInfinity, 0, 100, 1},
};

void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

class FiniteChemicalsTest : public DocumentTestBase, public testing::WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    MakeDocument();
    ASSERT_TRUE(doc->OnNewDocument());
    app->SystemUnit.CurrentFactor[SLOT_MONEY_PER_MASS] = 1;
    app->SystemUnit.CurrentFactor[SLOT_UNIT_COST] = 1;
  }

  void AddHCl(float cost, float concentrate, float density) {
    auto c = std::make_unique<CChemical>();
    c->Name = "HCl";
    c->Cost = cost;
    c->Concentrate = concentrate;
    c->Density = density;
    c->PriceKnown = 1;
    ASSERT_TRUE(app->ChemicalLibrary.Add(c));
  }

  // The program started anew with its store, and the project opened from `path`.
  void Reopen(const std::string& path) {
    doc.reset();
    app = std::make_unique<CAppSettings>(registry, prompt, programFolder);
    app->FilePathSettings.TemporaryDir = tempFolder;
    MakeDocument();
    ASSERT_TRUE(doc->OnOpenDocument(path)) << (prompt.messages.empty() ? "" : prompt.messages[0].text);
  }

  void ExpectAllFinite(const std::string& when) {
    for (size_t i = 0; i < kChemicalSlotCount; ++i) {
      const CChemicalParam& c = doc->Chemicals[i];
      for (float v : {c.Concentrate, c.Price, c.Density, c.DoseCont})
        EXPECT_TRUE(std::isfinite(v)) << when << ": slot " << i;
    }
    for (size_t i = 0; i < app->ChemicalLibrary.GetSize(); ++i) {
      const CChemical& c = *app->ChemicalLibrary.GetAt(i);
      for (float v : {c.Cost, c.Concentrate, c.Density})
        EXPECT_TRUE(std::isfinite(v)) << when << ": " << c.Name.str();
    }
  }
};

TEST_P(FiniteChemicalsTest, AProjectOpensFillsSavesAndReopensWithFiniteChemicals) {
  const Damage& d = GetParam();
  AddHCl(d.cost, d.concentrate, d.density);
  if (d.slot >= 0) app->SystemUnit.CurrentFactor[d.slot] = d.factor;
  const std::string damaged = root + "damaged.qrl", saved = root + "saved.qrl";
  ASSERT_TRUE(doc->OnSaveDocument(damaged));

  Reopen(damaged);
  ExpectAllFinite("opened");                      // the library as read, the slots as the file held them
  ASSERT_EQ(doc->WriteEngineInput(), VESKAL_OK);  // fills the slots first
  ExpectAllFinite("filled");
  ASSERT_TRUE(doc->OnSaveDocument(saved));

  Reopen(saved);
  ExpectAllFinite("reopened");
  for (size_t slot : kHClSlots) {
    const CChemicalParam& c = doc->Chemicals[slot];
    EXPECT_EQ(c.Price, d.price) << slot;
    EXPECT_EQ(c.Concentrate, d.slotConcentrate) << slot;
    EXPECT_EQ(c.Density, d.slotDensity) << slot;
    EXPECT_EQ(c.PriceKnown, 1) << slot;
  }
  const CChemical* hcl = app->ChemicalLibrary.FindByName("HCl");
  ASSERT_NE(hcl, nullptr);
  EXPECT_EQ(hcl->Concentrate, d.slotConcentrate);
  EXPECT_EQ(hcl->Density, d.slotDensity);
}

INSTANTIATE_TEST_SUITE_P(Damages, FiniteChemicalsTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// A chemical saved in the preferences store with values that are not finite: the library a new
// project loads holds its defaults, and so do the slots filled from it.
struct StoredChemical {
  const char* name;
  float cost, concentrate, density;
};

const StoredChemical kStoredChemicals[] = {
    {"NaN", kNaN, kNaN, kNaN},
    {"Infinite", kInfinity, -kInfinity, kInfinity},
    {"OnlyTheDensity", 2.5f, 31, kNaN},
};

void PrintTo(const StoredChemical& s, std::ostream* os) {
  *os << s.name;
}

class StoredChemicalTest : public DocumentTestBase, public testing::WithParamInterface<StoredChemical> {};

TEST_P(StoredChemicalTest, ANewProjectLoadsAndFillsFiniteValues) {
  const StoredChemical& s = GetParam();
  {
    CChemicalLibrary stored;
    auto c = std::make_unique<CChemical>();
    c->Name = "HCl";
    c->Cost = s.cost;
    c->Concentrate = s.concentrate;
    c->Density = s.density;
    c->PriceKnown = 1;
    ASSERT_TRUE(stored.Add(c));
    ASSERT_TRUE(stored.SaveToRegistry(registry));
  }
  MakeDocument();
  ASSERT_TRUE(doc->OnNewDocument());
  const CChemical* hcl = app->ChemicalLibrary.FindByName("HCl");
  ASSERT_NE(hcl, nullptr);
  const float cost = std::isfinite(s.cost) ? s.cost : 0;
  const float concentrate = std::isfinite(s.concentrate) ? s.concentrate : kDefaultConcentrate;
  const float density = std::isfinite(s.density) ? s.density : kDefaultDensity;
  EXPECT_EQ(hcl->Cost, cost);
  EXPECT_EQ(hcl->Concentrate, concentrate);
  EXPECT_EQ(hcl->Density, density);

  doc->SyncChemicalsFromLibrary();
  for (size_t slot : kHClSlots) {
    const CChemicalParam& c = doc->Chemicals[slot];
    EXPECT_FLOAT_EQ(c.Price, cost * app->SystemUnit.CurrentFactor[SLOT_MONEY_PER_MASS]) << slot;
    EXPECT_EQ(c.Concentrate, concentrate) << slot;
    EXPECT_EQ(c.Density, density) << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, StoredChemicalTest, testing::ValuesIn(kStoredChemicals),
                         [](const testing::TestParamInfo<StoredChemical>& info) { return info.param.name; });

}  // namespace
}  // namespace quorel
