// Results that must follow from what is stored: no design without a design flow, cost totals whose
// unit cost agrees with the daily cost as stored, and a per-skid product flow that is not lost to
// a float product that overflows.
#include <cfloat>
#include <cmath>
#include <string>

#include "calc_test_support.h"
#include "costs_valves.h"
#include "veskal.h"

namespace veskal_test {
namespace {

class VeskalDesignResults : public EngineTest {};

TEST_F(VeskalDesignResults, ADesignFlowOfZeroOrLessCannotBeBalanced) {
  struct Case {
    const char* name;
    const char* lines;
  };
  // With the design flow as net filtrate, the cleaning water alone would still give a target.
  const Case cases[] = {
      {"no net filtrate", "[DesignInform]\nDesignFlow 0\nDgnFlowType 0\n"},
      {"a little less than no net filtrate", "[DesignInform]\nDesignFlow -1\nDgnFlowType 0\n"},
      {"no feed", "[DesignInform]\nDesignFlow 0\nDgnFlowType 1\n"},
      {"negative feed", "[DesignInform]\nDesignFlow -1\nDgnFlowType 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(OpenText(BasePlant(c.lines)), VESKAL_OK) << Report();
    EXPECT_EQ(EXSolve(), VESKAL_NOT_CLOSED);
    EXPECT_EQ(Report(), English(VESKAL_NOT_CLOSED) + "\n");
    EXClose();
  }
}

TEST_F(VeskalDesignResults, TheUnitCostFollowsTheDailyCostAsStored) {
  struct Case {
    const char* name;
    float chemicalCost;  // of each of two chemical rows
    float energyCost;    // per m3, of one energy row
    float netFiltrate;   // m3/h
  };
  const Case cases[] = {
      {"ordinary costs", 12.5f, 0.03f, 80},
      // The two chemical costs add up beyond the float range: the stored daily cost is 0.
      {"chemical costs beyond the float range", FLT_MAX * 0.75f, 0.03f, 80},
      // The energy cost of a day is too small for a float: the stored daily cost is 0.
      {"an energy cost below the smallest float", 0, FLT_TRUE_MIN, 0.001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(OpenText(BasePlant()), VESKAL_OK) << Report();
    ASSERT_EQ(EXSolve(), VESKAL_OK);
    veskal::ResultTables& t = *State().tables;
    for (auto& row : t.runCosts) row.Cost = 0;
    t.runCosts[RUNCOST_FEED_ACID].Cost = t.runCosts[RUNCOST_CEB_ACID].Cost = c.chemicalCost;
    t.runCosts[RUNCOST_FEED_PUMPS].Cost = c.energyCost;
    t.flows[FLOW_FILTRATE_NET].Average = c.netFiltrate;
    const double perDay = c.netFiltrate * 24.0;
    for (int i = TOTALCOST_CHEMICALS; i <= TOTALCOST_TOTAL; ++i) {
      ASSERT_EQ(veskal::ComputeTotalCost(State(), i), VESKAL_OK);
      const veskal::TotalCostRow& row = t.totals[i];
      EXPECT_EQ(row.UnitCost, static_cast<float>(row.DailyCost / perDay)) << i;
      if (row.DailyCost == 0) {
        EXPECT_EQ(row.UnitCost, 0.0f) << i;
      }
    }
    EXClose();
  }
}

// The value of the one attribute of an element of the result file.
double AttributeValue(const std::string& xml, const std::string& element) {
  size_t at = xml.find("<" + element + " value='");
  if (at == std::string::npos) return -1;
  return std::stod(xml.substr(at + element.size() + 9));
}

TEST_F(VeskalDesignResults, APerSkidFlowBeyondTheFloatProductIsWritten) {
  // 10 modules of 40 m2 at a flux near the float maximum: the product of the three overflows a
  // float, the flow of one skid (the gross filtrate peak of the four skids over four) does not.
  ASSERT_EQ(OpenText(BasePlant("[DesignInform]\nDesignFlow 3e38\n")), VESKAL_OK) << Report();
  ASSERT_EQ(EXSolve(), VESKAL_OK);
  const veskal::EngineState& s = State();
  ASSERT_TRUE(std::isinf(static_cast<float>(s.kept.PerRackModel) * s.in.ModelAreaOut * s.in.FiltrFlux));
  ASSERT_EQ(EXReport(""), VESKAL_OK);
  double perSkid = s.tables->flows[FLOW_FILTRATE_GROSS].Maximum / static_cast<double>(s.kept.Racks);
  EXPECT_NEAR(AttributeValue(Report(), "perskidproductflow") / perSkid, 1.0, 1e-6);
}

}  // namespace
}  // namespace veskal_test
