/*
 * Checks CRegistry as a typed, bounds-checked view of one key in a store. Each test binds it to a
 * fresh in-memory store, opens or creates the key, then writes through CRegistry and reads back;
 * data its own writers would not produce is set on the store directly. Output variables are preset
 * so that a failed read can be seen to leave them alone.
 */
#include "registry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const std::string kKey = prefs::PreferencesAreaPath("Analysis");

TEST(CRegistry, AreaPathsEndWithABackslash) {
  EXPECT_EQ(kKey, "SOFTWARE\\Norvane\\Quorel\\Preferences\\Analysis\\Settings\\");
}

TEST(CRegistry, OpenNeedsAnExistingKeyAndOpenOrCreateMakesIt) {
  prefs::MemoryStore store;
  CRegistry reg(store);
  EXPECT_FALSE(reg.Open(kKey));
  uint32_t d = 5;
  // With no key open, reads and writes both fail; d still holds its 5 at the end.
  EXPECT_FALSE(reg.ReadDword("ConstantFlux", d));
  EXPECT_FALSE(reg.WriteDword("ConstantFlux", 1));
  ASSERT_TRUE(reg.OpenOrCreate(kKey));
  // Creating the full path also makes the keys above it.
  EXPECT_TRUE(store.KeyExists("SOFTWARE\\Norvane"));
  EXPECT_EQ(d, 5u);
}

TEST(CRegistry, ReadersAcceptOnlyTheirExactSize) {
  prefs::MemoryStore store;
  CRegistry reg(store);
  ASSERT_TRUE(reg.OpenOrCreate(kKey));
  ASSERT_TRUE(reg.WriteDouble("C0", 1.0215));
  ASSERT_TRUE(reg.WriteFloat("Cost", 2.5f));
  ASSERT_TRUE(reg.WriteDword("DaysofChemStoring", 0xFFFFFFFEu));
  const uint8_t three[] = {1, 2, 3};
  // Set on the store itself, because the numeric writers make values of 4 or 8 bytes.
  ASSERT_TRUE(store.SetValue(kKey, "Short", prefs::Value::Bytes(three, 3)));

  double c0 = 0;
  const double written = 1.0215;
  EXPECT_TRUE(reg.ReadDouble("c0", c0));
  EXPECT_EQ(std::memcmp(&c0, &written, sizeof written), 0);
  float cost = 0;
  EXPECT_TRUE(reg.ReadFloat("Cost", cost));
  EXPECT_EQ(cost, 2.5f);
  int32_t days = 0;
  EXPECT_TRUE(reg.ReadDaysOfChemStoring(days));
  // 0xFFFFFFFE is 4294967294; taken as a signed 32-bit number it is 4294967294 - 4294967296 = -2.
  EXPECT_EQ(days, -2);

  uint32_t d = 9;
  double x = 9;
  EXPECT_FALSE(reg.ReadDword("Short", d));
  EXPECT_FALSE(reg.ReadDword("C0", d));     // 8 bytes are not a DWORD
  EXPECT_FALSE(reg.ReadDouble("Cost", x));  // 4 bytes are not a double
  EXPECT_FALSE(reg.ReadDouble("Missing", x));
  EXPECT_EQ(d, 9u);
  EXPECT_EQ(x, 9.0);
}

TEST(CRegistry, TextsFitTheirBufferOfTwoHundredBytes) {
  prefs::MemoryStore store;
  CRegistry reg(store);
  ASSERT_TRUE(reg.OpenOrCreate(kKey));
  // The closing zero counts: 199 characters fill 200 bytes, while 200 characters need 201 and are
  // refused, not cut short.
  const std::string fits(199, 'd'), tooLong(200, 'd');
  ASSERT_TRUE(reg.WriteString("Fits", fits));
  ASSERT_TRUE(reg.WriteString("TooLong", tooLong));
  ASSERT_TRUE(store.SetValue(kKey, "NoZero", prefs::Value{prefs::ValueType::String, {'a', 'b'}}));
  std::string out = "previous";
  EXPECT_TRUE(reg.ReadString("Fits", out));
  EXPECT_EQ(out, fits);
  out = "previous";
  EXPECT_FALSE(reg.ReadString("TooLong", out));
  EXPECT_EQ(out, "previous");
  EXPECT_TRUE(reg.ReadString("NoZero", out));
  EXPECT_EQ(out, "ab");
}

TEST(CRegistry, ALargerBufferTakesLongerTexts) {
  prefs::MemoryStore store;
  CRegistry reg(store);
  ASSERT_TRUE(reg.OpenOrCreate(kKey));
  ASSERT_TRUE(reg.WriteString("Name", std::string(262, 'n')));
  ASSERT_TRUE(reg.WriteString("Longer", std::string(263, 'n')));
  std::string out;
  EXPECT_FALSE(reg.ReadString("Name", out));
  // 262 characters and the zero make exactly 263 bytes; one character more needs 264.
  EXPECT_TRUE(reg.ReadString("Name", out, 263));
  EXPECT_EQ(out.size(), 262u);
  EXPECT_FALSE(reg.ReadString("Longer", out, 263));
}

TEST(CRegistry, SubkeysCountAndDelete) {
  prefs::MemoryStore store;
  const std::string chemicals = prefs::PreferencesAreaPath("ChemicalManager") + "Chemicals";
  for (const char* k : {"0000", "0001", "0002"}) ASSERT_TRUE(store.CreateKey(chemicals + "\\" + k));
  CRegistry reg(store);
  ASSERT_TRUE(reg.Open(chemicals));
  EXPECT_EQ(reg.SubkeyCount(), 3);
  EXPECT_EQ(reg.SubkeyNames(), (std::vector<std::string>{"0000", "0001", "0002"}));
  EXPECT_TRUE(reg.DeleteSubkey("0002"));
  EXPECT_FALSE(reg.DeleteSubkey("0002"));
  EXPECT_EQ(reg.SubkeyCount(), 2);
  reg.Close();
  // -1 tells a closed key from an open one with 0 subkeys.
  EXPECT_EQ(reg.SubkeyCount(), -1);
  EXPECT_TRUE(reg.SubkeyNames().empty());
}

}  // namespace
