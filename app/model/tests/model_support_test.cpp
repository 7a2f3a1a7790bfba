/*
 * Tests the value helpers, version gates and class table on their own, so a wrong boundary shows
 * up here and not as a misread project. The cases share no state and can run in any order. The
 * text, conversion and gate cases pair inputs on either side of a limit with expected results,
 * while the class table case goes from a name to a created object and its default values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "class_table.h"
#include "file_versions.h"
#include "fixed_text.h"
#include "float_to_int.h"
#include "procedure_param.h"
#include "row_params.h"
#include "system_param.h"
#include "system_unit.h"
#include "water_quality_param.h"

namespace quorel {
namespace {

TEST(FixedText, CutsLongTextsAtACharacterBoundary) {
  FixedText<16> t = "MB20";
  EXPECT_EQ(t, "MB20");
  t = std::string(20, 'x');
  // Of the 16 bytes 15 hold text, so 20 letters are cut to 15.
  EXPECT_EQ(t.size(), 15u);
  // Five three-byte characters fill 15 bytes; a sixth does not fit.
  const std::string han = "\xE7\xB3\xBB";
  t = han + han + han + han + han + han;
  EXPECT_EQ(t.str(), han + han + han + han + han);
  // One plus five times three is 16 bytes, one too many. Cutting at 15 would split the fifth
  // character, so it goes whole and 13 bytes remain.
  t = "a" + han + han + han + han + han;
  EXPECT_EQ(t.str(), "a" + han + han + han + han);
  // The view spans five bytes, but the text ends at its first zero byte.
  t = std::string_view("ab\0cd", 5);
  EXPECT_EQ(t, "ab");
}

TEST(FloatToInt, SaturatesAndMapsNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
  struct Case {
    double in;
    int32_t trunc, round;
  } cases[] = {
      {29.9, 29, 30},
      {-29.9, -29, -30},
      {0.5, 0, 1},
      {-0.5, 0, -1},
      {2.5, 2, 3},
      {nan, -7, -7},
      {inf, max, max},
      {-inf, min, min},
      {3e9, max, max},
      {-3e9, min, min},
      {2147483646.9, 2147483646, max},
      {-2147483648.0, min, min},
  };
  // The second argument, -7, comes back only for NaN; infinities and values out of range go to the
  // nearest limit. Halves round away from zero, so 2.5 gives 3 and -0.5 gives -1. 2147483646.9
  // truncates within range but rounds up to exactly the maximum.
  for (const auto& c : cases) {
    EXPECT_EQ(SaturatingTrunc(c.in, -7), c.trunc) << c.in;
    EXPECT_EQ(SaturatingRound(c.in, -7), c.round) << c.in;
  }
  EXPECT_EQ(SaturatingNarrow(int64_t{1} << 40), max);
  EXPECT_EQ(SaturatingNarrow(-(int64_t{1} << 40)), min);
  EXPECT_EQ(SaturatingNarrow(-5), -5);
}

TEST(FileVersions, GatesCompareAsTheLayoutsSay) {
  // The inclusive and exclusive ends of every mixed gate.
  EXPECT_TRUE(ProjectHasDiscardedStrings(0x14000));
  EXPECT_FALSE(ProjectHasDiscardedStrings(0x14001));
  EXPECT_TRUE(ProjectHasUnitsAfterProcedure(0x12000));
  EXPECT_FALSE(ProjectHasUnitsAfterProcedure(0x12001));
  EXPECT_TRUE(UnitsHavePreviousFactors(0x13FFF));
  EXPECT_FALSE(UnitsHavePreviousFactors(0x14000));
  // This gate is closed on both sides of 0x12000, so neither a plain "up to" nor a plain "from"
  // comparison would pass.
  EXPECT_TRUE(SystemHasExtraValue(0x12000));
  EXPECT_FALSE(SystemHasExtraValue(0x12001));
  EXPECT_FALSE(SystemHasExtraValue(0x11FFF));
  EXPECT_FALSE(WaterHasDesignNote(0x13000));
  EXPECT_TRUE(WaterHasDesignNote(0x13001));
  EXPECT_TRUE(ProcedureCEBDipinTimeInSeconds(0x13000));
  EXPECT_FALSE(ProcedureCEBDipinTimeInSeconds(0x13001));
  EXPECT_TRUE(ProcedureGasWashFrqIsInt(0x11FFF));
  EXPECT_FALSE(ProcedureGasWashFrqIsInt(0x12000));
  EXPECT_TRUE(WaterHoldsRawQualityValues(0x2FFFF));
  EXPECT_FALSE(WaterHoldsRawQualityValues(0x30000));
  EXPECT_EQ(PROJECT_FILE_VERSION, 0x30100u);
}

TEST(ProjectClassTable, CreatesEveryProjectClassByItsName) {
  const CClassTable& table = ProjectClassTable();
  for (const char* name :
       {"CSystemParam", "CChemicalParam", "CFluxParam", "CPowerConsumeParam", "CRunCostParam",
        "CTotalCostParam", "CWaterQualityParam", "CProcedureParam", "CTankParam", "CSystemUnit"}) {
    const CRuntimeClass* cls = table.Find(name);
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_EQ(cls->schema, 1) << name;
    auto object = cls->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->className, name);
  }
  EXPECT_EQ(table.Find("CGlobeParam"), nullptr);  // run-time class only
  EXPECT_TRUE(RuntimeClassOf<CTankParam>()->IsDerivedFrom(RuntimeClassOf<CGlobeParam>()));
  // A record created by name starts with its defaults.
  auto power = table.Find("CPowerConsumeParam")->CreateObject();
  // The cast is unchecked; it holds because the loop above has shown that an object created under
  // a name reports that class.
  EXPECT_EQ(static_cast<CPowerConsumeParam&>(*power).PumpEfficiency, 85.0f);
  auto system = table.Find("CSystemParam")->CreateObject();
  EXPECT_EQ(static_cast<CSystemParam&>(*system).ModelName, "MB20");
}

}  // namespace
}  // namespace quorel
