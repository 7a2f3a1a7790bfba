/*
 * Checks the catalogue's C interface against expected tables kept here, one for models, one for
 * use limits and one for suggestions. Values are fetched by row index, by name and through cursors
 * that step one row per call, and the routes must agree with the tables. The open catalogue and
 * its cursors are state shared by the calls, so the fixture opens it before each test and closes
 * it afterwards. Failure tests preset the output and then check that it did not change. The last
 * test runs without the fixture, because it needs a closed catalogue.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ostrel.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, so no lookup test runs on a
  // catalogue that failed to open. Opening also puts the cursors back at row 0, which the cursor
  // tests rely on.
  void SetUp() override { ASSERT_EQ(EXOpenData(), OSTREL_OK); }
  void TearDown() override { EXCloseData(); }
};

// Preset for outputs that a call may have to leave alone. No expected value in the tables equals
// it, so finding it afterwards shows that nothing was written.
constexpr float kUntouched = -12345.0f;

struct ModelRow {
  const char* name;
  float length, diameter, area, volume, v107, v108, v47;
};

// The position of a row is its model id: MA10 is 0 and MB30 is 4. Reordering rows breaks the id
// and name checks, and the table needs a row for each index below OSTREL_MODEL_COUNT.
const ModelRow kModels[] = {
    {"MA10", 1.356f, 0.165f, 20, 0.007f, 1, 22, 1499}, {"MA20", 1.856f, 0.165f, 33, 0.016f, 1.5f, 32, 1999},
    {"MA30", 2.356f, 0.165f, 44, 0.025f, 2, 44, 2499}, {"MB20", 1.86f, 0.225f, 51, 0.03f, 1.5f, 83, 2999},
    {"MB30", 2.36f, 0.225f, 77, 0.039f, 2, 100, 3499},
};

TEST_F(Catalogue, EveryModelValueReadsBackByIndexAndByName) {
  for (int32_t row = 0; row < OSTREL_MODEL_COUNT; ++row) {
    const ModelRow& m = kModels[row];
    SCOPED_TRACE(m.name);
    int32_t id = -1;
    // The code decides what is written through the output pointer: an int32_t for the id, text for
    // the name, a float for the values below.
    ASSERT_EQ(EX_GetModelData(row, MODEL_ID, &id, 0), OSTREL_OK);
    EXPECT_EQ(id, row);
    char name[OSTREL_TEXT_SIZE] = {};
    ASSERT_EQ(EX_GetModelData(row, MODEL_NAME, name, 0), OSTREL_OK);
    EXPECT_STREQ(name, m.name);
    const std::pair<int32_t, float> floats[] = {{MODEL_LENGTH, m.length},  {MODEL_DIAMETER, m.diameter},
                                                {MODEL_AREA, m.area},      {MODEL_VOLUME, m.volume},
                                                {MODEL_VALUE_107, m.v107}, {MODEL_VALUE_108, m.v108},
                                                {MODEL_VALUE_47, m.v47}};
    for (auto [code, expected] : floats) {
      float byIndex = kUntouched, byName = kUntouched;
      EXPECT_EQ(EX_GetModelData(row, code, &byIndex, 0), OSTREL_OK) << code;
      EXPECT_EQ(EX_GetModelDataByname(m.name, code, &byName, 0), OSTREL_OK) << code;
      // The comparison is exact, without a tolerance, so the catalogue must return the same float
      // that the literal in the table gives.
      EXPECT_EQ(byIndex, expected) << code;
      EXPECT_EQ(byName, expected) << code;
    }
    EXPECT_EQ(EX_GetModelType(m.name), row);
  }
}

struct LimitRow {
  int32_t code;
  // True when index 0 reads low and index 1 reads high. When false there is one value, held in
  // low, and high is an unused 0.
  bool pair;
  float low, high;
};

// Rows are found by their code, not their position, so 48 may stand between 33 and 34. Code 13 is
// left out because its value depends on the use way; the test checks it separately.
const LimitRow kLimits[] = {
    {7, true, 40, 120},   {8, true, 2, 11},       {9, true, 1, 35},      {10, false, 6, 0},
    {11, false, 5000, 0}, {12, false, 2.1f, 0},   {14, false, 2.5f, 0},  {15, true, 100, 150},
    {16, false, 300, 0},  {17, false, 200, 0},    {18, true, 15, 60},    {19, true, 20, 60},
    {20, true, 20, 60},   {21, true, 15, 720},    {22, true, 5, 12},     {23, true, 20, 60},
    {24, true, 20, 60},   {25, true, 20, 60},     {26, true, 5, 20},     {27, true, 1, 10},
    {28, true, 5, 10},    {29, true, 0.5f, 8750}, {30, true, 5, 30},     {31, true, 40, 90},
    {32, true, 30, 120},  {33, true, 30, 150},    {48, true, 0.1f, 4},   {34, true, 1, 10},
    {35, true, 1, 1000},  {36, true, 0.1f, 100},  {37, true, 0.1f, 100}, {38, true, 0.1f, 100},
    {39, true, 1, 20000}, {40, true, 1, 20000},   {41, true, 1, 5000},   {42, true, 1, 20000},
    {43, true, 1, 20000}, {44, true, 1, 5000},    {45, true, 0, 1000},   {46, true, 1, 100},
};

// Ordered by use way index. The spelling is part of the lookup key and must stay as it is: a case
// further down expects the usual spelling of the second name to be refused.
const char* const kUseWayNames[] = {"Pretreatment", "Municiple Waste/Sewage Reclaimation",
                                    "Drinking Water Treatment"};

TEST_F(Catalogue, EveryUseLimitReadsBackForEveryUseWay) {
  for (int32_t way = 0; way < OSTREL_USEWAY_COUNT; ++way) {
    SCOPED_TRACE(kUseWayNames[way]);
    int32_t id = -1;
    ASSERT_EQ(EX_GetUseLimits(way, USELIMIT_ID, &id, 0), OSTREL_OK);
    EXPECT_EQ(id, way);
    char name[OSTREL_TEXT_SIZE] = {};
    ASSERT_EQ(EX_GetUseLimits(way, USELIMIT_NAME, name, 0), OSTREL_OK);
    EXPECT_STREQ(name, kUseWayNames[way]);
    EXPECT_EQ(EX_GetUsewayIndex(kUseWayNames[way]), way);
    for (const LimitRow& l : kLimits) {
      for (int32_t index : {0, 1}) {
        float byIndex = kUntouched, byName = kUntouched;
        EXPECT_EQ(EX_GetUseLimits(way, l.code, &byIndex, index), OSTREL_OK) << l.code;
        EXPECT_EQ(EX_GetUseLimitsByname(kUseWayNames[way], l.code, &byName, index), OSTREL_OK);
        // Code 7 is a pair, so index 0 expects 40 and index 1 expects 120. Code 10 is single, so
        // both indexes expect 6.
        float expected = l.pair && index == 1 ? l.high : l.low;
        EXPECT_EQ(byIndex, expected) << l.code << " index " << index;
        EXPECT_EQ(byName, expected) << l.code << " index " << index;
      }
    }
    float code13 = kUntouched;
    ASSERT_EQ(EX_GetUseLimits(way, USELIMIT_13, &code13, 0), OSTREL_OK);
    EXPECT_EQ(code13, way == USEWAY_WASTE_RECLAMATION ? 150.0f : 100.0f);
  }
}

// A pair accepts only index 0 or 1. One variable serves all three refused calls, so the single
// check after them covers each.
TEST_F(Catalogue, UseLimitIndexRules) {
  float f = kUntouched;
  EXPECT_EQ(EX_GetUseLimits(0, USELIMIT_FILTRATE_FLUX, &f, 2), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetUseLimits(0, USELIMIT_FILTRATE_FLUX, &f, -1), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetUseLimits(0, USELIMIT_27, &f, 2), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(f, kUntouched);
  EXPECT_EQ(EX_GetUseLimits(0, USELIMIT_10, &f, 7), OSTREL_OK);  // a single value ignores it
  EXPECT_EQ(f, 6.0f);
}

struct SuggestRow {
  float pair0[2], pair1[2], flux, frequency, value4;
  int32_t cebMode;
};

// Ordered by water class, 0 to 6, which is also the order in which the suggestion cursor walks.
const SuggestRow kSuggestions[] = {
    {{0, 5}, {0, 0}, 40, 20, 4, 2},  {{15, 50}, {0, 3}, 45, 20, 6, 2}, {{5, 15}, {0, 3}, 60, 40, 8, 1},
    {{0, 20}, {0, 0}, 60, 30, 6, 1}, {{2, 5}, {0, 2}, 75, 60, 720, 1}, {{0, 3}, {0, 2}, 75, 60, 720, 1},
    {{0, 2}, {0, 1}, 90, 60, 24, 0},
};

TEST_F(Catalogue, EverySuggestionReadsBack) {
  for (int32_t cls = 0; cls < OSTREL_WATER_CLASS_COUNT; ++cls) {
    SCOPED_TRACE(cls);
    const SuggestRow& s = kSuggestions[cls];
    for (int32_t index : {0, 1}) {
      float a = kUntouched, b = kUntouched;
      EXPECT_EQ(EX_GetSuggestParam(cls, SUGGEST_PAIR_0, &a, index), OSTREL_OK);
      EXPECT_EQ(EX_GetSuggestParam(cls, SUGGEST_PAIR_1, &b, index), OSTREL_OK);
      EXPECT_EQ(a, s.pair0[index]);
      EXPECT_EQ(b, s.pair1[index]);
    }
    const std::pair<int32_t, float> floats[] = {{SUGGEST_FILTRATE_FLUX, s.flux},
                                                {SUGGEST_BACKWASH_FREQUENCY, s.frequency},
                                                {SUGGEST_VALUE_4, s.value4}};
    for (auto [kind, expected] : floats) {
      float f = kUntouched;
      // Index 5 would be refused for a pair; passing it here shows that these single values ignore
      // the index.
      EXPECT_EQ(EX_GetSuggestParam(cls, kind, &f, 5), OSTREL_OK);
      EXPECT_EQ(f, expected);
    }
    // This output is an int32_t, unlike the floats above, and -1 is no mode in the table, so a
    // call that wrote nothing would show.
    int32_t mode = -1;
    EXPECT_EQ(EX_GetSuggestParam(cls, SUGGEST_CEB_MODE, &mode, 0), OSTREL_OK);
    EXPECT_EQ(mode, s.cebMode);
  }
}

// Each entry is one call that must fail with its status and leave the output untouched.
TEST_F(Catalogue, LookupsOutsideTheTablesWriteNothing) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers and one loop can run
    // calls with different signatures.
    int32_t (*call)(void* out);
  } cases[] = {
      {"model row 5", [](void* o) { return EX_GetModelData(5, MODEL_AREA, o, 0); }},
      {"model row -1", [](void* o) { return EX_GetModelData(-1, MODEL_AREA, o, 0); }},
      {"model code 1", [](void* o) { return EX_GetModelData(0, 1, o, 0); }},
      {"model code 7", [](void* o) { return EX_GetModelData(0, 7, o, 0); }},
      {"model lower-case name", [](void* o) { return EX_GetModelDataByname("mb20", MODEL_AREA, o, 0); }},
      {"model null name", [](void* o) { return EX_GetModelDataByname(nullptr, MODEL_AREA, o, 0); }},
      {"use way 3", [](void* o) { return EX_GetUseLimits(3, USELIMIT_FILTRATE_FLUX, o, 0); }},
      {"use-limit code 47", [](void* o) { return EX_GetUseLimits(0, 47, o, 0); }},
      {"use-limit code 0", [](void* o) { return EX_GetUseLimits(0, 0, o, 0); }},
      {"use-limit code 49", [](void* o) { return EX_GetUseLimits(0, 49, o, 0); }},
      {"use way spelt right",
       [](void* o) { return EX_GetUseLimitsByname("Municipal Waste/Sewage Reclamation", 7, o, 0); }},
      {"water class 7", [](void* o) { return EX_GetSuggestParam(7, SUGGEST_FILTRATE_FLUX, o, 0); }},
      {"suggest kind 6", [](void* o) { return EX_GetSuggestParam(6, 6, o, 0); }},
      {"suggest pair index 2", [](void* o) { return EX_GetSuggestParam(1, SUGGEST_PAIR_0, o, 2); }},
  };
  for (const Case& c : cases) {
    float out = kUntouched;
    EXPECT_EQ(c.call(&out), OSTREL_OUT_OF_RANGE) << c.what;
    EXPECT_EQ(out, kUntouched) << c.what;
  }
}

// The other arguments are valid, so the null pointer alone causes the status, whether the output
// would be a float, text or an integer.
TEST_F(Catalogue, NullOutputIsOutOfRange) {
  EXPECT_EQ(EX_GetModelData(0, MODEL_AREA, nullptr, 0), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetModelDataByname("MA10", MODEL_NAME, nullptr, 0), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetUseLimits(0, USELIMIT_NAME, nullptr, 0), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetSuggestParam(0, SUGGEST_CEB_MODE, nullptr, 0), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, nullptr, 0), OSTREL_OUT_OF_RANGE);
}

// A trailing space, another letter case or a mere prefix such as "MA1" for "MA10" does not match.
// Empty and null names also give -1.
TEST_F(Catalogue, NameToIndexMatchesExactly) {
  EXPECT_EQ(EX_GetUsewayIndex("Drinking Water Treatment"), 2);
  EXPECT_EQ(EX_GetUsewayIndex("Pretreatment "), -1);
  EXPECT_EQ(EX_GetUsewayIndex("pretreatment"), -1);
  EXPECT_EQ(EX_GetModelType("MB30"), 4);
  EXPECT_EQ(EX_GetModelType("MA1"), -1);
  EXPECT_EQ(EX_GetModelType(""), -1);
  EXPECT_EQ(EX_GetModelType(nullptr), -1);
  EXPECT_EQ(EX_GetUsewayIndex(nullptr), -1);
}

TEST_F(Catalogue, UseWayCursorWalksTheNamesThenEnds) {
  for (const char* expected : kUseWayNames) {
    char name[OSTREL_TEXT_SIZE] = {};
    ASSERT_EQ(EX_GetNextUseLimits(USELIMIT_NAME, name, 0), OSTREL_OK);
    EXPECT_STREQ(name, expected);
  }
  // Preset text shows that the call reporting the end leaves the buffer alone.
  char name[OSTREL_TEXT_SIZE] = "untouched";
  EXPECT_EQ(EX_GetNextUseLimits(USELIMIT_NAME, name, 0), OSTREL_END);
  EXPECT_STREQ(name, "untouched");
}

TEST_F(Catalogue, CursorAdvancesOnAFailedLookup) {
  float f = kUntouched;
  // Code 99 does not exist, yet each call still uses up a row, so the next call finds the end
  // although its code is valid.
  for (int i = 0; i < OSTREL_MODEL_COUNT; ++i) EXPECT_EQ(EX_GetNextModelData(99, &f, 0), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_END);
  EXPECT_EQ(f, kUntouched);
}

TEST_F(Catalogue, ResetIndexSetsTheCursorsNegativeOnesIncluded) {
  // The arguments set the model, use way and suggestion cursors, in that order. From -2, two calls
  // fail on rows -2 and -1, and the third reads row 0, whose area is 20.
  EXPECT_EQ(EX_ResetIndex(-2, 1, 5), -2);
  float f = kUntouched;
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_OUT_OF_RANGE);
  EXPECT_EQ(f, kUntouched);
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_OK);
  EXPECT_EQ(f, 20.0f);

  // The use way cursor still stands at 1 after the model calls, so the cursors move independently.
  char name[OSTREL_TEXT_SIZE] = {};
  EXPECT_EQ(EX_GetNextUseLimits(USELIMIT_NAME, name, 0), OSTREL_OK);
  EXPECT_STREQ(name, kUseWayNames[1]);
  EXPECT_EQ(EX_GetNextUseLimits(USELIMIT_NAME, name, 0), OSTREL_OK);
  EXPECT_STREQ(name, kUseWayNames[2]);
  EXPECT_EQ(EX_GetNextUseLimits(USELIMIT_NAME, name, 0), OSTREL_END);

  // Starting at class 5, the fluxes are 75 and then 90 for class 6, the last row.
  EXPECT_EQ(EX_GetNextSuggestParam(SUGGEST_FILTRATE_FLUX, &f, 0), OSTREL_OK);
  EXPECT_EQ(f, 75.0f);
  EXPECT_EQ(EX_GetNextSuggestParam(SUGGEST_FILTRATE_FLUX, &f, 0), OSTREL_OK);
  EXPECT_EQ(f, 90.0f);
  EXPECT_EQ(EX_GetNextSuggestParam(SUGGEST_FILTRATE_FLUX, &f, 0), OSTREL_END);
}

// A start beyond the last row gives the end status, whereas a negative start gives out of range.
TEST_F(Catalogue, CursorPastTheEndEndsAtOnce) {
  EX_ResetIndex(10, 10, 10);
  float f = kUntouched;
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_END);
  EXPECT_EQ(EX_GetNextUseLimits(USELIMIT_FILTRATE_FLUX, &f, 0), OSTREL_END);
  EXPECT_EQ(EX_GetNextSuggestParam(SUGGEST_FILTRATE_FLUX, &f, 0), OSTREL_END);
  EXPECT_EQ(f, kUntouched);
}

TEST_F(Catalogue, OpeningAgainRebuildsAndResetsTheCursors) {
  float f = kUntouched;
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_OK);
  // Opened a second time without a close. The cursor stood at row 1, so without a reset the next
  // area would be 33, not 20.
  ASSERT_EQ(EXOpenData(), OSTREL_OK);
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_OK);
  EXPECT_EQ(f, 20.0f);
}

TEST(ClosedCatalogue, LookupsGiveNotOpenAndWriteNothing) {
  // Closing an already closed catalogue succeeds, so this test can force the closed state whatever
  // ran before it.
  EXPECT_EQ(EXCloseData(), OSTREL_OK);
  EXPECT_EQ(EXCloseData(), OSTREL_OK);
  float f = kUntouched;
  EXPECT_EQ(EX_GetModelData(0, MODEL_AREA, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(EX_GetModelDataByname("MA10", MODEL_AREA, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(EX_GetNextModelData(MODEL_AREA, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(EX_GetUseLimits(0, USELIMIT_FILTRATE_FLUX, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(EX_GetNextUseLimits(USELIMIT_FILTRATE_FLUX, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(EX_GetUseLimitsByname("Pretreatment", USELIMIT_FILTRATE_FLUX, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(EX_GetSuggestParam(0, SUGGEST_FILTRATE_FLUX, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(EX_GetNextSuggestParam(SUGGEST_FILTRATE_FLUX, &f, 0), OSTREL_NOT_OPEN);
  EXPECT_EQ(f, kUntouched);
  // These two return an index rather than a status, so a closed catalogue looks the same as an
  // unknown name.
  EXPECT_EQ(EX_GetModelType("MA10"), -1);
  EXPECT_EQ(EX_GetUsewayIndex("Pretreatment"), -1);

  // Repeats the check after a real open, to show that closing takes the data away again.
  ASSERT_EQ(EXOpenData(), OSTREL_OK);
  ASSERT_EQ(EXCloseData(), OSTREL_OK);
  EXPECT_EQ(EX_GetModelData(0, MODEL_AREA, &f, 0), OSTREL_NOT_OPEN);
}

}  // namespace
