// The chemical library: its order and uniqueness, its registry area and its project-file form.
#include "chemical_library.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "archive_test_util.h"
#include "class_table.h"
#include "fakes.h"
#include "preferences_registry.h"
#include "record_layouts.h"
#include "settings_layouts.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::Hex;
using test::MakeChemical;

// Lists the names by position, so comparing the result checks order and content together.
std::vector<std::string> Names(const CChemicalLibrary& lib) {
  std::vector<std::string> names;
  for (size_t i = 0; i < lib.GetSize(); ++i) names.push_back(lib.GetAt(i)->Name.str());
  return names;
}

// Index must equal the position after every change to the library; adding, removing, copying and
// loading all have to renumber.
void ExpectIndexesArePositions(const CChemicalLibrary& lib) {
  for (size_t i = 0; i < lib.GetSize(); ++i) EXPECT_EQ(lib.GetAt(i)->Index, static_cast<int32_t>(i));
}

// Works on a heap copy, so c stays with the caller. If the library refuses the copy, it is
// destroyed with p on return.
bool AddNew(CChemicalLibrary& lib, const CChemical& c) {
  auto p = std::make_unique<CChemical>(c);
  return lib.Add(p);
}

// Uses EXPECT because an ASSERT cannot return from a function with a result. A refused chemical is
// reported by name and the library comes back without it.
CChemicalLibrary LibraryOf(std::initializer_list<CChemical> chemicals) {
  CChemicalLibrary lib;
  for (const CChemical& c : chemicals) EXPECT_TRUE(AddNew(lib, c)) << c.Name.str();
  return lib;
}

// Leaves Index out, since it depends on the library a chemical sits in. The floats are compared
// exactly because copying and storing must not round them.
void ExpectSameChemical(const CChemical& a, const CChemical& b) {
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Type, b.Type);
  EXPECT_EQ(a.Cost, b.Cost);
  EXPECT_EQ(a.Concentrate, b.Concentrate);
  EXPECT_EQ(a.Density, b.Density);
  EXPECT_EQ(a.PriceKnown, b.PriceKnown);
}

TEST(Chemical, StartsWithTheDefaults) {
  CChemical c;
  // -1 marks a chemical that has no position in a library yet.
  EXPECT_EQ(c.Index, -1);
  EXPECT_EQ(c.Type, 0);
  EXPECT_TRUE(c.Name.empty());
  EXPECT_EQ(c.Cost, 0.0f);
  EXPECT_EQ(c.Concentrate, 100.0f);
  EXPECT_EQ(c.Density, 1.0f);
  EXPECT_EQ(c.PriceKnown, 0);
  // The archive finds classes by name, so the table must lead to the very same runtime class
  // object, not merely an equal one.
  EXPECT_EQ(ProjectClassTable().Find("CChemical"), RuntimeClassOf<CChemical>());
  EXPECT_EQ(RuntimeClassOf<CChemical>()->schema, 1);
}

TEST(ChemicalLibrary, KeepsNamesInByteOrderWhateverTheOrderOfAdding) {
  std::vector<std::string> names = {"NaOH", "HCl", "NaOCl", "citric acid"};
  // next_permutation returns false once it wraps round to the sorted order, so only a sorted start
  // visits all 24 orders of the four names.
  std::sort(names.begin(), names.end());
  do {
    CChemicalLibrary lib;
    for (const auto& n : names) EXPECT_TRUE(AddNew(lib, MakeChemical(n, 0, 1)));
    // Byte order puts capitals before small letters, so "citric acid" comes last, and NaOCl
    // precedes NaOH because C is less than H.
    EXPECT_EQ(Names(lib), (std::vector<std::string>{"HCl", "NaOCl", "NaOH", "citric acid"}));
    ExpectIndexesArePositions(lib);
  } while (std::next_permutation(names.begin(), names.end()));
}

TEST(ChemicalLibrary, RefusesARepeatedNameAndLeavesTheChemicalToTheCaller) {
  CChemicalLibrary lib = LibraryOf({MakeChemical("NaOH", 1, 2), MakeChemical("hcl", 0, 1)});
  EXPECT_TRUE(AddNew(lib, MakeChemical("HCl", 0, 1)));  // letter case tells them apart
  auto again = std::make_unique<CChemical>(MakeChemical("NaOH", 2, 9));
  EXPECT_FALSE(lib.Add(again));
  // Add empties the caller's pointer only on success. After a refusal the chemical is still here
  // with its own cost of 9, while the library keeps the earlier one with 2.
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Cost, 9.0f);
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"HCl", "NaOH", "hcl"}));
  EXPECT_EQ(lib.FindByName("NaOH")->Cost, 2.0f);
  EXPECT_EQ(lib.FindByName("naoh"), nullptr);
  // A null pointer is refused like a repeated name, without a crash.
  std::unique_ptr<CChemical> none;
  EXPECT_FALSE(lib.Add(none));
}

TEST(ChemicalLibrary, FindIndexGivesThePositionOrTheInsertionPoint) {
  CChemicalLibrary lib =
      LibraryOf({MakeChemical("B", 0, 0), MakeChemical("D", 0, 0), MakeChemical("F", 0, 0)});
  // A missing name yields the position where it would be inserted: C falls between B at 0 and D at
  // 1, so it gets 1. The last name starts with byte 0xC3, which sorts after F only if bytes
  // compare as unsigned; as a signed char it would be negative and give 0.
  const std::pair<const char*, std::pair<bool, size_t>> cases[] = {
      {"A", {false, 0}}, {"B", {true, 0}}, {"C", {false, 1}}, {"D", {true, 1}},
      {"E", {false, 2}}, {"F", {true, 2}}, {"G", {false, 3}}, {"\xC3\xA9", {false, 3}}};
  for (const auto& [name, want] : cases) {
    // 99 is no possible answer here, so a search that left position unset on a miss would be
    // noticed.
    size_t position = 99;
    EXPECT_EQ(lib.Chemicals().FindIndex(MakeChemical(name, 0, 0), position), want.first) << name;
    EXPECT_EQ(position, want.second) << name;
  }
  size_t position = 99;
  EXPECT_FALSE(CChemicalLibrary().Chemicals().FindIndex(MakeChemical("A", 0, 0), position));
  EXPECT_EQ(position, 0u);
}

TEST(ChemicalLibrary, RemovingRenumbersTheChemicalsAfterIt) {
  CChemicalLibrary lib =
      LibraryOf({MakeChemical("A", 0, 0), MakeChemical("B", 0, 0), MakeChemical("C", 0, 0)});
  // RemoveAt hands ownership to the caller. C moves from position 1 + 1 to 1, and its Index has to
  // follow.
  std::unique_ptr<CChemical> b = lib.RemoveAt(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Name, "B");
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"A", "C"}));
  ExpectIndexesArePositions(lib);
  // Two chemicals remain, so position 2 is just past the end and gives null.
  EXPECT_EQ(lib.RemoveAt(2), nullptr);
  lib.RemoveAll();
  EXPECT_EQ(lib.GetSize(), 0u);
}

// The names are numbers as text and sort by bytes, "10" before "2", so many insertions land in the
// middle of the list and not at its end.
TEST(ChemicalLibrary, HoldsAtMostTenThousandChemicals) {
  CChemicalLibrary lib;
  for (size_t i = 0; i < kChemicalLibraryCapacity; ++i)
    ASSERT_TRUE(AddNew(lib, MakeChemical(std::to_string(i), 0, 0)));
  // The name is new, so only the full library can be the reason for the refusal.
  EXPECT_FALSE(AddNew(lib, MakeChemical("one more", 0, 0)));
  EXPECT_EQ(lib.GetSize(), kChemicalLibraryCapacity);
}

TEST(ChemicalLibrary, CopyFromReplacesTheContentWithCopiesInNameOrder) {
  CChemicalLibrary source =
      LibraryOf({MakeChemical("NaOH", 1, 2.5f, 30, 1.3f, 1), MakeChemical("HCl", 0, 1, 31)});
  // Position 0 is HCl. Its flag of 5 becomes 1 in the copy, which is why the full comparison below
  // uses position 1, where the flag is already 1.
  source.GetAt(0)->PriceKnown = 5;  // any non-zero flag copies as 1
  CChemicalLibrary target = LibraryOf({MakeChemical("old", 2, 0)});
  target.CopyFrom(source);
  EXPECT_EQ(Names(target), (std::vector<std::string>{"HCl", "NaOH"}));
  ExpectSameChemical(*target.GetAt(1), *source.GetAt(1));
  EXPECT_EQ(target.GetAt(0)->PriceKnown, 1);
  // Different addresses show that the target owns copies and does not share the source's objects.
  EXPECT_NE(target.GetAt(0), source.GetAt(0));
  ExpectIndexesArePositions(target);
  // Copying a library onto itself must not clear it before reading from it, or both chemicals
  // would be lost.
  target.CopyFrom(target);
  EXPECT_EQ(target.GetSize(), 2u);
}

TEST(ChemicalLibrary, ListsTheNamesOfOneType) {
  CChemicalLibrary lib =
      LibraryOf({MakeChemical("NaOH", kChemicalAlkali, 0), MakeChemical("HCl", kChemicalAcid, 0),
                 MakeChemical("KOH", kChemicalAlkali, 0)});
  // The stale entry shows that the list is replaced, not appended to, and the second call shows
  // that it is emptied even when nothing matches.
  std::vector<std::string> names = {"stale"};
  EXPECT_EQ(lib.GetNamesOfType(kChemicalAlkali, names), 2);
  EXPECT_EQ(names, (std::vector<std::string>{"KOH", "NaOH"}));
  EXPECT_EQ(lib.GetNamesOfType(kChemicalCoagulant, names), 0);
  EXPECT_TRUE(names.empty());
}

class ChemicalRegistryTest : public testing::Test {
 protected:
  // Writes a chemical key as another program version or a hand edit might have left it.
  void PutKey(const std::string& key, const CChemical& c) {
    // Builds the path by hand instead of asking the library for it, so the tests also pin down
    // where the keys lie.
    const std::string path = prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals\\" + key;
    ASSERT_TRUE(store.CreateKey(path));
    ASSERT_TRUE(store.SetValue(path, "Name", prefs::Value::Text(c.Name.str())));
    ASSERT_TRUE(store.SetValue(path, "Type", prefs::Value::Dword(c.Type)));
    // Cost, Concentrate and Density are stored as the four raw bytes of a float, so no text
    // conversion can change them; Type and the price flag are DWORDs.
    ASSERT_TRUE(store.SetValue(path, "Cost", prefs::Value::Bytes(&c.Cost, 4)));
    ASSERT_TRUE(store.SetValue(path, "Concentrate", prefs::Value::Bytes(&c.Concentrate, 4)));
    ASSERT_TRUE(store.SetValue(path, "Density", prefs::Value::Bytes(&c.Density, 4)));
    ASSERT_TRUE(store.SetValue(path, "Isknownprice", prefs::Value::Dword(c.PriceKnown)));
  }
  // Returns all subkeys, including ones the library did not write, so leftovers and foreign keys
  // show up in the comparisons.
  std::vector<std::string> Keys() const {
    return store.SubkeyNames(prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals");
  }

  test::RecordingStore store;
  CPreferencesRegistry registry{store};
};

TEST_F(ChemicalRegistryTest, SavesAndLoadsEveryMember) {
  // The names sort by their first bytes F, N, n, so FeCl3 lands in key 0000 although it is listed
  // second. The name of 262 bytes is the longest one the archive form accepts.
  CChemicalLibrary saved = LibraryOf({MakeChemical("NaOCl 次氯酸钠", kChemicalOxidant, 1.25f, 10, 1.2f, 1),
                                      MakeChemical("FeCl3", kChemicalCoagulant, 0.1f, 40, 1.4f, 0),
                                      MakeChemical(std::string(262, 'n'), kChemicalAcid, 3, 31, 1.16f, 1)});
  ASSERT_TRUE(saved.SaveToRegistry(registry));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"0000", "0001", "0002"}));
  const std::string first = prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals\\0000";
  EXPECT_EQ(store.ValueNames(first),
            (std::vector<std::string>{"Name", "Type", "Cost", "Concentrate", "Density", "Isknownprice"}));
  EXPECT_EQ(*store.Query(first, "Name"), prefs::Value::Text("FeCl3"));
  EXPECT_EQ(store.Query(first, "Cost")->type, prefs::ValueType::Binary);
  EXPECT_EQ(*store.Query(first, "Type"), prefs::Value::Dword(3));

  // The old entry must be gone after the load, which replaces the content and does not merge into
  // it.
  CChemicalLibrary loaded = LibraryOf({MakeChemical("stale", 0, 0)});
  EXPECT_TRUE(loaded.LoadFromRegistry(registry));
  ASSERT_EQ(loaded.GetSize(), 3u);
  for (size_t i = 0; i < 3; ++i) ExpectSameChemical(*loaded.GetAt(i), *saved.GetAt(i));
  ExpectIndexesArePositions(loaded);
}

TEST_F(ChemicalRegistryTest, LoadingStopsAtTheFirstMissingKey) {
  PutKey("0000", MakeChemical("HCl", 0, 1));
  PutKey("0001", MakeChemical("NaOH", 1, 2));
  // With 0002 missing the load ends after two chemicals and still reports success; 0003 is never
  // read.
  PutKey("0003", MakeChemical("NaOCl", 2, 3));
  CChemicalLibrary lib;
  EXPECT_TRUE(lib.LoadFromRegistry(registry));
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"HCl", "NaOH"}));
  // With no chemical keys at all the load also succeeds, since a missing key means the end of the
  // list and not an error.
  EXPECT_TRUE(CChemicalLibrary().LoadFromRegistry(*std::make_unique<CPreferencesRegistry>(store, "Nowhere")));
}

// A repeated name does not fail the load. The second chemical is dropped, so the cost stays 2 and
// not 7.
TEST_F(ChemicalRegistryTest, ARepeatedNameKeepsTheFirstKeysValues) {
  PutKey("0000", MakeChemical("NaOH", 1, 2));
  PutKey("0001", MakeChemical("NaOH", 1, 7));
  CChemicalLibrary lib;
  EXPECT_TRUE(lib.LoadFromRegistry(registry));
  ASSERT_EQ(lib.GetSize(), 1u);
  EXPECT_EQ(lib.GetAt(0)->Cost, 2.0f);
}

TEST_F(ChemicalRegistryTest, AValueThatCannotBeReadEndsTheLoadKeepingWhatCameBefore) {
  PutKey("0000", MakeChemical("HCl", 0, 1));
  PutKey("0001", MakeChemical("NaOH", 1, 2));
  PutKey("0002", MakeChemical("NaOCl", 2, 3));
  const std::string second = prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals\\0001";
  // Eight bytes where a four-byte float belongs make the value unreadable. NaOH is then not added
  // at all, and NaOCl after it is not reached.
  const double eightBytes = 2;
  ASSERT_TRUE(store.SetValue(second, "Density", prefs::Value::Bytes(&eightBytes, 8)));
  CChemicalLibrary lib;
  EXPECT_FALSE(lib.LoadFromRegistry(registry));
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"HCl"}));
  // Types and flags keep their lowest byte.
  const float density = 1.0f;
  ASSERT_TRUE(store.SetValue(second, "Density", prefs::Value::Bytes(&density, 4)));
  // 0x101 keeps the low byte 0x01, so the type is 1. 0x200 keeps 0x00, so the flag ends up 0
  // although the stored DWORD is not zero.
  ASSERT_TRUE(store.SetValue(second, "Type", prefs::Value::Dword(0x101)));
  ASSERT_TRUE(store.SetValue(second, "Isknownprice", prefs::Value::Dword(0x200)));
  EXPECT_TRUE(lib.LoadFromRegistry(registry));
  EXPECT_EQ(lib.FindByName("NaOH")->Type, 1);
  EXPECT_EQ(lib.FindByName("NaOH")->PriceKnown, 0);
}

TEST_F(ChemicalRegistryTest, SavingFewerChemicalsDeletesTheSurplusKeysHighestFirst) {
  for (const char* key : {"0000", "0001", "0002", "0003", "0004"}) PutKey(key, MakeChemical(key, 0, 0));
  // Drops the changes recorded while the keys were set up, so that index 0 is the first change
  // made by the save.
  store.changes.clear();
  CChemicalLibrary lib = LibraryOf({MakeChemical("HCl", 0, 1), MakeChemical("NaOH", 1, 2)});
  ASSERT_TRUE(lib.SaveToRegistry(registry));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"0000", "0001"}));
  const std::string chemicals = prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals";
  ASSERT_GE(store.changes.size(), 3u);
  // Surplus keys go before anything is written, from the highest down. If the deletions stop
  // halfway, the remaining keys still form a run without a gap, and a load stops at the first gap.
  EXPECT_EQ(store.changes[0], chemicals + "\\0004");
  EXPECT_EQ(store.changes[1], chemicals + "\\0003");
  EXPECT_EQ(store.changes[2], chemicals + "\\0002");
  EXPECT_EQ(store.changes[3], chemicals + "\\0000|Name");
  CChemicalLibrary loaded;
  EXPECT_TRUE(loaded.LoadFromRegistry(registry));
  EXPECT_EQ(Names(loaded), (std::vector<std::string>{"HCl", "NaOH"}));
}

TEST_F(ChemicalRegistryTest, AGapInTheKeysNeitherBlocksTheSaveNorBringsAChemicalBack) {
  PutKey("0000", MakeChemical("HCl", 0, 1));
  PutKey("0001", MakeChemical("NaOH", 1, 2));
  // The load cannot see this key behind the gap at 0002, yet the save must delete it. Otherwise a
  // library that later grew to three chemicals would load the orphan as its fourth.
  PutKey("0003", MakeChemical("orphan", 2, 3));
  // The name is not a number, so the save leaves this key in place.
  PutKey("notes", MakeChemical("foreign", 2, 3));
  CChemicalLibrary lib;
  ASSERT_TRUE(lib.LoadFromRegistry(registry));
  ASSERT_EQ(lib.GetSize(), 2u);
  EXPECT_TRUE(lib.SaveToRegistry(registry));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"0000", "0001", "notes"}));

  // Growing past the gap later loads exactly what was saved.
  EXPECT_TRUE(AddNew(lib, MakeChemical("KOH", 1, 4)));
  EXPECT_TRUE(AddNew(lib, MakeChemical("NaOCl", 2, 5)));
  EXPECT_TRUE(lib.SaveToRegistry(registry));
  CChemicalLibrary loaded;
  ASSERT_TRUE(loaded.LoadFromRegistry(registry));
  EXPECT_EQ(Names(loaded), (std::vector<std::string>{"HCl", "KOH", "NaOCl", "NaOH"}));
}

TEST_F(ChemicalRegistryTest, SavingAnEmptyLibraryLeavesAnEmptyChemicalsKey) {
  PutKey("0000", MakeChemical("HCl", 0, 1));
  PutKey("0001", MakeChemical("NaOH", 1, 2));
  // Deleting the surplus applies down to zero chemicals, so both keys have to go.
  EXPECT_TRUE(CChemicalLibrary().SaveToRegistry(registry));
  EXPECT_TRUE(Keys().empty());

  prefs::MemoryStore fresh;
  CPreferencesRegistry r(fresh);
  EXPECT_TRUE(CChemicalLibrary().SaveToRegistry(r));
  EXPECT_EQ(fresh.SubkeyCount(prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals"), 0);
  // Even an empty library has its Chemicals key to create, so a store that refuses writes must
  // make the save fail.
  prefs::MemoryStore denied;
  denied.DenyWrites();
  CPreferencesRegistry d(denied);
  EXPECT_FALSE(CChemicalLibrary().SaveToRegistry(d));
}

TEST_F(ChemicalRegistryTest, AFailedWriteStopsTheSaveWithTheEarlierValuesWritten) {
  CChemicalLibrary lib = LibraryOf({MakeChemical("HCl", 0, 1), MakeChemical("NaOH", 1, 2)});
  // Values are written in the order Name, Type, Cost, Concentrate, Density, Isknownprice. A
  // failure at Density leaves the first four in place, and key 0001 is not created.
  store.FailWritesTo("Density");
  EXPECT_FALSE(lib.SaveToRegistry(registry));
  const std::string first = prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals\\0000";
  EXPECT_EQ(store.ValueNames(first), (std::vector<std::string>{"Name", "Type", "Cost", "Concentrate"}));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"0000"}));

  prefs::MemoryStore other;
  CPreferencesRegistry r(other);
  // Here the name is that of a key and not of a value, so the save fails when it reaches the
  // second chemical.
  other.FailWritesTo("0001");
  EXPECT_FALSE(lib.SaveToRegistry(r));
}

TEST(ChemicalArchive, StoresEachVersionsLayoutWithTheClassNameOnce) {
  CChemicalLibrary lib =
      LibraryOf({MakeChemical("NaOH", 1, 2.5f, 30, 1.33f, 1), MakeChemical("HCl", 0, 1, 31, 1.16f, 0),
                 MakeChemical("NaOCl", 2, 0.5f, 10, 1.2f, 1)});
  std::vector<CChemical> chemicals;
  // Copied out in library order, so the expected bytes list HCl, NaOCl, NaOH with the indexes 0,
  // 1, 2.
  for (size_t i = 0; i < lib.GetSize(); ++i) chemicals.push_back(*lib.GetAt(i));
  for (uint32_t v : {0x20000u, 0x20100u, 0x22000u, 0x22100u, 0x30000u, 0x30100u}) {
    SCOPED_TRACE(testing::Message() << std::hex << v);
    const std::vector<uint8_t> bytes = test::StoreRecord(lib, v);
    // The expected bytes come from a separate builder and not from Serialize, so an error made
    // alike in storing and loading cannot hide.
    EXPECT_EQ(Hex(bytes), Hex(test::LibraryBytes(chemicals, v).bytes()));
    // Count 3, a new class of schema 1 named CChemical, the first chemical's index 0.
    EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 21)),
              "03 00 FF FF 01 00 09 00 43 43 68 65 6D 69 63 61 6C 00 00 00 00");
  }
  // 0x30100: Index, Type, name length, name, Cost, Concentrate, Density, PriceKnown.
  CChemicalLibrary one = LibraryOf({MakeChemical("HCl", 0, 1, 31, 1.16f, 1)});
  // Numbers are stored with the low byte first, so the cost 1.0f, 3F800000 in hex, appears as 00
  // 00 80 3F.
  EXPECT_EQ(Hex(test::StoreRecord(one, 0x30100)),
            "01 00 FF FF 01 00 09 00 43 43 68 65 6D 69 63 61 6C "
            "00 00 00 00 00 03 00 00 00 48 43 6C 00 00 80 3F 00 00 F8 41 E1 7A 94 3F 01");
}

TEST(ChemicalArchive, OlderVersionsLoadWithTheDefaultsOfWhatTheyLack) {
  std::vector<CChemical> chemicals = {MakeChemical("HCl", 0, 1, 31, 1.16f, 1),
                                      MakeChemical("NaOH", 1, 2, 30, 1.33f, 1)};
  // These chemicals never entered a library, so their positions are set by hand for the byte
  // builder.
  chemicals[0].Index = 0, chemicals[1].Index = 1;
  // 0x20000 has neither density nor price flag and yields the defaults 1.0 and 0. Density is
  // present from 0x20100 on, the flag in 0x22100 but not yet in 0x22000.
  const std::pair<uint32_t, std::pair<float, uint8_t>> cases[] = {
      {0x20000, {1.0f, 0}}, {0x20100, {1.16f, 0}}, {0x22000, {1.16f, 0}}, {0x22100, {1.16f, 1}}};
  for (const auto& [v, want] : cases) {
    CChemicalLibrary lib = LibraryOf({MakeChemical("stale", 3, 0)});
    auto bytes = test::LibraryBytes(chemicals, v).bytes();
    EXPECT_EQ(test::LoadError(
                  bytes, [&](CArchive& ar) { lib.Serialize(ar); }, &ProjectClassTable(), v),
              std::nullopt);
    ASSERT_EQ(Names(lib), (std::vector<std::string>{"HCl", "NaOH"})) << std::hex << v;
    EXPECT_EQ(lib.GetAt(0)->Density, want.first) << std::hex << v;
    EXPECT_EQ(lib.GetAt(0)->PriceKnown, want.second) << std::hex << v;
    // The second chemical reads correctly only if exactly the first one's bytes were consumed, so
    // this catches a field read in a version that lacks it.
    EXPECT_EQ(lib.GetAt(1)->Cost, 2.0f);
  }
}

TEST(ChemicalArchive, AnyListLoadsSortedWithoutRepeatsAndRenumbered) {
  std::vector<CChemical> chemicals = {MakeChemical("NaOH", 1, 1), MakeChemical("HCl", 0, 2),
                                      MakeChemical("NaOH", 1, 3)};
  // Repeated and negative indexes must not matter: the load sorts by name and numbers the
  // chemicals afresh.
  chemicals[0].Index = 7, chemicals[1].Index = 7, chemicals[2].Index = -4;
  CChemicalLibrary lib;
  EXPECT_EQ(test::LoadError(
                test::LibraryBytes(chemicals, 0x30100).bytes(), [&](CArchive& ar) { lib.Serialize(ar); },
                &ProjectClassTable(), 0x30100),
            std::nullopt);
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"HCl", "NaOH"}));
  // Of the two NaOH entries the first in the file wins, with cost 1 and not 3, the same rule as
  // for the registry.
  EXPECT_EQ(lib.FindByName("NaOH")->Cost, 1.0f);
  ExpectIndexesArePositions(lib);
}

TEST(ChemicalArchive, RefusesListsThatAreNotNewChemicals) {
  const std::vector<uint8_t> one = test::LibraryBytes({MakeChemical("HCl", 0, 1)}, 0x30100).bytes();
  // Skips the 2-byte count and the 15 bytes of class header: tag 2, schema 2, name length 2, name
  // 9. What remains is the data of one chemical.
  const std::vector<uint8_t> oneData(one.begin() + 2 + 15, one.end());  // after count and class
  // Raises the count but adds no element, so a case can append a second one of its own. Patching
  // the low byte is enough for counts below 256.
  auto withCount = [&](uint16_t count) {
    auto b = one;
    b[0] = static_cast<uint8_t>(count);
    return ByteBuilder().raw(b);
  };
  auto newClass = [](std::string_view name) {
    return ByteBuilder().u16(0xFFFF).u16(1).u16(static_cast<uint16_t>(name.size())).raw(name);
  };
  // The archive numbers classes and objects together as they appear: the class is 1 and the first
  // chemical 2. Tag 2 therefore refers back to that chemical, 0x8001 names class 1 before it
  // exists, and 0x8002 uses the chemical as if it were a class.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ArchiveError error;
  } cases[] = {
      {"a null element", ByteBuilder().count(1).u16(0).bytes(), ArchiveError::BadTag},
      {"a second reference to the first chemical", withCount(2).u16(2).bytes(), ArchiveError::BadTag},
      {"a class tag before any class", ByteBuilder().count(1).u16(0x8001).raw(oneData).bytes(),
       ArchiveError::BadTag},
      {"a reference to the chemical as a class", withCount(2).u16(0x8002).raw(oneData).bytes(),
       ArchiveError::BadTag},
      {"another project class",
       ByteBuilder().count(1).raw(newClass("CSystemUnit").bytes()).zeros(400).bytes(),
       ArchiveError::BadClass},
      {"the name in another letter case",
       ByteBuilder().count(1).raw(newClass("cchemical").bytes()).raw(oneData).bytes(),
       ArchiveError::BadClass},
      {"schema 2", ByteBuilder().count(1).u16(0xFFFF).u16(2).u16(9).raw("CChemical").raw(oneData).bytes(),
       ArchiveError::BadSchema},
      {"a name of 263 bytes",
       ByteBuilder()
           .count(1)
           .raw(newClass("CChemical").bytes())
           .i32(0)
           .u8(0)
           .shortText(std::string(263, 'n'))
           .zeros(13)
           .bytes(),
       ArchiveError::BadLength},
      {"more chemicals than the library holds", ByteBuilder().count(10001).zeros(2 * 10001).bytes(),
       ArchiveError::BadLength},
      {"a count beyond the bytes", ByteBuilder().count(0xFFFFFFFF).bytes(), ArchiveError::EndOfFile},
  };
  // The padding keeps each refusal to its own cause: 13 zero bytes complete the chemical after the
  // long name, and 10001 two-byte tags satisfy the count. The last count is also above the
  // capacity but must give EndOfFile, so the check against the remaining bytes comes first.
  for (const auto& c : cases) {
    CChemicalLibrary lib = LibraryOf({MakeChemical("kept until the load starts", 0, 0)});
    EXPECT_EQ(test::LoadError(
                  c.bytes, [&](CArchive& ar) { lib.Serialize(ar); }, &ProjectClassTable(), 0x30100),
              c.error)
        << c.what;
  }
  // A name of 262 bytes fits.
  CChemicalLibrary lib;
  // One byte less than the refused name of 263, which fixes the limit from both sides.
  const auto longest = test::LibraryBytes({MakeChemical(std::string(262, 'n'), 0, 1)}, 0x30100).bytes();
  EXPECT_EQ(test::LoadError(
                longest, [&](CArchive& ar) { lib.Serialize(ar); }, &ProjectClassTable(), 0x30100),
            std::nullopt);
  EXPECT_EQ(lib.GetAt(0)->Name.size(), 262u);
}

TEST(ChemicalArchive, CopiesAreExactAndIndependent) {
  CChemicalLibrary lib = LibraryOf({MakeChemical("HCl", 0, 1), MakeChemical("NaOH", 1, 2)});
  CChemicalLibrary copy(lib);
  // Changing the copy must not reach the original, so the copy constructor has to duplicate the
  // chemicals themselves.
  copy.GetAt(0)->Cost = 9;
  EXPECT_EQ(lib.GetAt(0)->Cost, 1.0f);
  CChemicalLibrary assigned;
  assigned = lib;
  EXPECT_EQ(Names(assigned), Names(lib));
  // Refers to assigned itself, so the next line is a self-assignment, which must keep both
  // chemicals.
  const CChemicalLibrary& same = assigned;
  assigned = same;
  EXPECT_EQ(assigned.GetSize(), 2u);
}

}  // namespace
}  // namespace quorel
