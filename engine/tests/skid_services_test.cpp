// The skid services: the standby split of EXConfigSkids, the module estimate of EXRunFirst and
// the configuration list of EXRunNext, end to end through the exports, and the enumeration step
// and the tolerant ceiling on their own.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "skid_configurations.h"
#include "veskal.h"

namespace veskal_test {
namespace {

// 48 backwashes a day of 10 s bleed, 60 s backwash, 15 s forward flush and 5 s of valve movements,
// no air scour: 4320 s, a downtime share f of 0.05. With 30 L/m2/h on 40 m2 and a 105 L/m2/h backwash a
// module nets 24 m3 a day, so 1000 m3/h of net filtrate needs 1000 modules.
const char kFivePercentDowntime[] =
    "[Runtime]\nUpBackWashTime 30\nDownBackWashTime 30\nBleed 10\nGasWashFrq 0\nForwardFlushTime 15\n"
    "[DesignInform]\nFiltrFlux 30\nBackwashFlux 105\nDesignFlow 1000\n";

struct Row {
  int32_t skids, modulesPerSkid, standby, offline, result;
};

// The rows the program lists: EXRunNext from ModuleEstimate / 150 until it returns non-zero.
std::vector<Row> ConfigurationList() {
  float estimate = -1;
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_MODULE_ESTIMATE, &estimate), VESKAL_OK);
  int32_t skids = static_cast<int32_t>(estimate) / 150, modules = 0, standby = 0, offline = 0;
  std::vector<Row> rows;
  for (int guard = 0; guard < 10000; ++guard) {
    int32_t result = EXRunNext(&skids, &modules, &standby, &offline);
    if (result != VESKAL_RUNNEXT_ROW && result != VESKAL_RUNNEXT_LAST) break;
    rows.push_back({skids, modules, standby, offline, result});
    if (result == VESKAL_RUNNEXT_LAST) break;
  }
  return rows;
}

void ExpectRows(const std::vector<Row>& rows, const std::vector<Row>& expected) {
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].skids, expected[i].skids) << i;
    EXPECT_EQ(rows[i].modulesPerSkid, expected[i].modulesPerSkid) << "skids " << rows[i].skids;
    EXPECT_EQ(rows[i].standby, expected[i].standby) << "skids " << rows[i].skids;
    EXPECT_EQ(rows[i].offline, expected[i].offline) << "skids " << rows[i].skids;
    EXPECT_EQ(rows[i].result, expected[i].result) << "skids " << rows[i].skids;
  }
}

class VeskalSkidServices : public EngineTest {};

TEST_F(VeskalSkidServices, StandbySkidsOfASkidCount) {
  struct Case {
    int32_t skids, standby;
  };
  // Standby = total x f / (1 + f) = total / 21, up with the 0.01 tolerance: 42 gives exactly 2.
  const Case cases[] = {{-3, 0}, {0, 0},  {1, 0},  {2, 1},  {10, 1}, {20, 1},  {21, 1},
                        {22, 2}, {42, 2}, {43, 3}, {63, 3}, {64, 4}, {100, 5}, {2100, 100}};
  for (const char* large : {"FALSE", "TRUE"}) {
    ASSERT_EQ(OpenText(BasePlant(std::string(kFivePercentDowntime) + "LargeSystem " + large + "\n")),
              VESKAL_OK);
    for (const Case& c : cases) {
      int32_t standby = -1;
      EXPECT_EQ(EXConfigSkids(c.skids, &standby), VESKAL_OK) << c.skids;
      EXPECT_EQ(standby, c.standby) << c.skids << " skids, large system " << large;
    }
    EXClose();
  }
}

TEST_F(VeskalSkidServices, AFailedTimeBudgetLeavesTheStandbySkidsUnwritten) {
  ASSERT_EQ(OpenText(BasePlant("[Runtime]\nBackWashFreq 60\n")), VESKAL_OK);
  int32_t standby = 77;
  EXPECT_EQ(EXConfigSkids(10, &standby), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(standby, 77);
  EXPECT_EQ(EXRunFirst(), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(Report(), English(VESKAL_BEYOND_LIMITS) + "\n" + English(VESKAL_BEYOND_LIMITS) + "\n");
  EXPECT_TRUE(ConfigurationList().empty());
}

TEST_F(VeskalSkidServices, TheConfigurationListOfAThousandModules) {
  ASSERT_EQ(OpenText(BasePlant(kFivePercentDowntime)), VESKAL_OK);
  ASSERT_EQ(EXRunFirst(), VESKAL_OK);
  float estimate = 0;
  ASSERT_EQ(EXGetSystemDesgnParam(DESIGN_MODULE_ESTIMATE, &estimate), VESKAL_OK);
  EXPECT_EQ(estimate, 1000.0f);
  // From 7 skids of 142 modules to 32 of 32; 33 skids would carry 30, fewer than the skids.
  // Skids above 8 modules carry an even number (8 skids: 125 made 126). Off line: 5 % of the
  // skids, up.
  ExpectRows(ConfigurationList(),
             {{7, 142, 0, 1, 0}, {8, 126, 0, 1, 0}, {9, 112, 0, 1, 0}, {10, 100, 0, 1, 0}, {11, 90, 0, 1, 0},
              {12, 84, 0, 1, 0}, {13, 76, 0, 1, 0}, {14, 72, 0, 1, 0}, {15, 66, 0, 1, 0},  {16, 62, 0, 1, 0},
              {17, 58, 0, 1, 0}, {18, 56, 0, 1, 0}, {19, 52, 0, 1, 0}, {20, 50, 0, 1, 0},  {21, 48, 0, 2, 0},
              {22, 46, 0, 2, 0}, {23, 44, 0, 2, 0}, {24, 42, 0, 2, 0}, {25, 40, 0, 2, 0},  {26, 38, 0, 2, 0},
              {27, 38, 0, 2, 0}, {28, 36, 0, 2, 0}, {29, 34, 0, 2, 0}, {30, 34, 0, 2, 0},  {31, 32, 0, 2, 0},
              {32, 32, 0, 2, 0}});
  // The last call tried 33 skids and wrote nothing.
  int32_t skids = 32, modules = -1, standby = -1, offline = -1;
  EXPECT_EQ(EXRunNext(&skids, &modules, &standby, &offline), VESKAL_RUNNEXT_NONE);
  EXPECT_EQ(skids, 32);
  EXPECT_EQ(modules, -1);
}

TEST_F(VeskalSkidServices, ALargeSystemFiltersAllDayAndListsItsStandbySkids) {
  ASSERT_EQ(OpenText(BasePlant(std::string(kFivePercentDowntime) + "LargeSystem TRUE\n")), VESKAL_OK);
  ASSERT_EQ(EXRunFirst(), VESKAL_OK);
  // A module yields a full day of 30 L/m2/h on 40 m2, 28.8 m3, less 3.36 m3 of backwash water:
  // 24000 / 25.44 = 943.4 modules.
  ExpectRows(ConfigurationList(),
             {{7, 134, 1, 1, 0}, {8, 118, 1, 1, 0}, {9, 104, 1, 1, 0}, {10, 94, 1, 1, 0}, {11, 86, 1, 1, 0},
              {12, 78, 1, 1, 0}, {13, 72, 1, 1, 0}, {14, 68, 1, 1, 0}, {15, 62, 1, 1, 0}, {16, 58, 1, 1, 0},
              {17, 56, 1, 1, 0}, {18, 52, 1, 1, 0}, {19, 50, 1, 1, 0}, {20, 48, 1, 1, 0}, {21, 44, 2, 2, 0},
              {22, 42, 2, 2, 0}, {23, 42, 2, 2, 0}, {24, 40, 2, 2, 0}, {25, 38, 2, 2, 0}, {26, 36, 2, 2, 0},
              {27, 34, 2, 2, 0}, {28, 34, 2, 2, 0}, {29, 32, 2, 2, 0}, {30, 32, 2, 2, 0}});
  float estimate = 0;
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_MODULE_ESTIMATE, &estimate), VESKAL_OK);
  EXPECT_EQ(estimate, 943.0f);
}

TEST_F(VeskalSkidServices, AFeedDesignFlowCountsTheStrainerAndTheFeedFlushes) {
  ASSERT_EQ(OpenText(BasePlant(std::string(kFivePercentDowntime) + "DgnFlowType 1\n")), VESKAL_OK);
  ASSERT_EQ(EXRunFirst(), VESKAL_OK);
  // 0.995 x 1000 x 24 / (27.36 + 0.4 m3 of feed forward flush) = 860.2.
  EXPECT_EQ(State().kept.ModuleEstimate, 860);
}

TEST_F(VeskalSkidServices, CipVolumesCountWhicheverChemicalAndNoneWithoutAnInterval) {
  const std::string plant = "[DesignInform]\nDesignFlow 100000\n";
  ASSERT_EQ(OpenText(BasePlant(plant + "[Runtime]\nCIPFreq 10 day(s)\n")), VESKAL_OK);
  ASSERT_EQ(EXRunFirst(), VESKAL_OK);
  // Two module volumes (20 L) per cleaning, one cleaning in ten days; no CIP chemical chosen.
  EXPECT_FLOAT_EQ(State().calc.DailyVolume[24], 0.004f);
  EXPECT_FLOAT_EQ(State().calc.DailyVolume[25], 0.004f);
  int32_t withCip = State().kept.ModuleEstimate;

  ASSERT_EQ(OpenText(BasePlant(plant + "[Option]\nCIPChemical BOTH\n[Runtime]\nCIPFreq 0\n")), VESKAL_OK);
  ASSERT_EQ(EXRunFirst(), VESKAL_OK);
  EXPECT_EQ(State().calc.DailyVolume[24], 0.0f);
  EXPECT_EQ(State().calc.DailyVolume[25], 0.0f);
  EXPECT_GT(State().kept.ModuleEstimate, 0);
  EXPECT_LT(State().kept.ModuleEstimate, withCip);
}

TEST_F(VeskalSkidServices, TheListNeedsNoOpenEngine) {
  ASSERT_EQ(OpenText(BasePlant(kFivePercentDowntime)), VESKAL_OK);
  ASSERT_EQ(EXRunFirst(), VESKAL_OK);
  EXClose();
  int32_t skids = 6, modules = 0, standby = 0, offline = 0;
  EXPECT_EQ(EXRunNext(&skids, &modules, &standby, &offline), VESKAL_RUNNEXT_ROW);
  EXPECT_EQ(skids, 7);
  EXPECT_EQ(modules, 142);
  EXPECT_EQ(offline, 1);
}

// NextSkidConfiguration on a state whose day has no downtime (nothing off line).
TEST(VeskalSkidEnumeration, StepsFromTheSkidsVariable) {
  veskal::EngineState s;
  s.calc.DailyTime[0] = 86400;
  struct Case {
    int32_t total, start;
    int32_t result, skids, modulesPerSkid;
  };
  const Case cases[] = {
      {100, 0, VESKAL_RUNNEXT_ROW, 1, 100},  // one skid for at most 100 modules
      {101, 0, VESKAL_RUNNEXT_ROW, 2, 50},   // 101 / 2, even already
      {1000, -7, VESKAL_RUNNEXT_ROW, 2, 500},
      {9, 0, VESKAL_RUNNEXT_ROW, 1, 10},            // above 8 modules a skid carries an even number
      {21, 2, VESKAL_RUNNEXT_ROW, 3, 7},            // 8 or fewer stay as they are
      {39783, 266, VESKAL_RUNNEXT_LAST, 267, 150},  // 149 made 150: fewer than the skids, a last row
      {1000, 32, VESKAL_RUNNEXT_NONE, 32, -1},
      {0, 0, VESKAL_RUNNEXT_NONE, 0, -1},
      {-5, 0, VESKAL_RUNNEXT_NONE, 0, -1},
      {1000, INT32_MAX, VESKAL_RUNNEXT_NONE, INT32_MAX, -1},
  };
  for (const Case& c : cases) {
    int32_t skids = c.start, modules = -1, standby = -1, offline = -1;
    EXPECT_EQ(veskal::NextSkidConfiguration(s, c.total, &skids, &modules, &standby, &offline), c.result)
        << c.total << " from " << c.start;
    EXPECT_EQ(skids, c.result == VESKAL_RUNNEXT_NONE ? c.start : c.skids) << c.total << " from " << c.start;
    EXPECT_EQ(modules, c.modulesPerSkid) << c.total << " from " << c.start;
    EXPECT_EQ(standby, c.result == VESKAL_RUNNEXT_NONE ? -1 : 0) << c.total;
    EXPECT_EQ(offline, c.result == VESKAL_RUNNEXT_NONE ? -1 : 0) << c.total;
  }
}

TEST(VeskalSkidEnumeration, TheToleranceOfTheCeiling) {
  struct Case {
    double x;
    int32_t n;
  };
  const Case cases[] = {{0, 0},    {0.005, 0}, {0.011, 1}, {2.0, 2},  {2.005, 2},
                        {2.02, 3}, {1.999, 2}, {-0.5, 0},  {-1.5, -1}};
  for (const Case& c : cases) {
    int32_t n = 99;
    EXPECT_TRUE(veskal::TolerantCeiling(c.x, &n)) << c.x;
    EXPECT_EQ(n, c.n) << c.x;
  }
  int32_t n = 99;
  EXPECT_FALSE(veskal::TolerantCeiling(3e9, &n));
  EXPECT_FALSE(veskal::TolerantCeiling(NAN, &n));
  EXPECT_EQ(n, 99);
}

// Negative times from the input file make the downtime negative; no count goes below 0.
TEST(VeskalSkidEnumeration, NegativeDowntimeGivesNoNegativeCounts) {
  veskal::EngineState s;
  s.calc.DailyTime[0] = 90000;  // f = -3600 / 86400
  s.in.LargeSystem = veskal::kLargeSystemOn;
  int32_t skids = 99, modules = 0, standby = -1, offline = -1;
  EXPECT_EQ(veskal::NextSkidConfiguration(s, 100000, &skids, &modules, &standby, &offline),
            VESKAL_RUNNEXT_ROW);
  EXPECT_EQ(skids, 100);
  EXPECT_EQ(standby, 0);
  EXPECT_EQ(offline, 0);
  int32_t extra = -1;
  EXPECT_EQ(veskal::ComputeExtraSkids(s, 50, &extra, veskal::kSkidMode1), VESKAL_OK);
  EXPECT_EQ(extra, 0);
}

}  // namespace
}  // namespace veskal_test
