// The code tables of EXSetSystemDesgnParam, EXGetSystemDesgnParam, EXSetWaterResource and
// EXSetRunTime. None of them looks at the opened flag, so they run on the closed engine here.
#include <cmath>
#include <limits>

#include "engine_state.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::GlobalState;

// Drives the scalar setters and the design getter through tables of code, value and expected
// status. For each setter a helper maps a code to the member it should fill, or to null where
// there is no such member to watch. The loops read that member before and after the call, so an
// accepted value must arrive there and a refused one must leave it unchanged. Integer members that
// are cut from a float have tests of their own. The tests write into the global engine state, and
// some of them expect its default values at the start.
constexpr float kInf = std::numeric_limits<float>::infinity();
// Ordered comparisons with NaN are false, so a check written only as "refuse if below the minimum"
// would let it through. The cases below make sure it is refused.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One setter call, used for both the design and the water tables. The status also decides whether
// the member must hold the value or keep its old one.
struct SetCase {
  int32_t code;
  float value;
  int32_t status;
};

// Where a design code stores, to see that refused values change nothing.
float* DesignField(int32_t code) {
  veskal::EngineInputs& in = GlobalState().in;
  // Null does not mean that the code is refused. DESIGN_RESERVED_14 is accepted without a member
  // listed here, and modules per skid goes to an integer among the kept fields.
  switch (code) {
    case DESIGN_FLOW: return &in.DesignFlow;
    case DESIGN_FILTRATE_FLUX: return &in.FiltrFlux;
    case DESIGN_MODEL_AREA_IN: return &in.ModelAreaIn;
    case DESIGN_MODEL_AREA_OUT: return &in.ModelAreaOut;
    case DESIGN_MODEL_LENGTH: return &in.ModelLength;
    case DESIGN_MODEL_CUBAGE: return &in.ModelCubage;
    case DESIGN_OUTLET_PRESSURE: return &in.OutPress;
    case DESIGN_RO_RECOVERY: return &in.RoRecovery;
    case DESIGN_ELECTRIC_PRICE: return &in.ElectricPrice;
    case DESIGN_CIP_FLUX_ADD_RATE: return &in.CIPFluxAddRate;
    case DESIGN_CIP_MIN_FLOW: return &in.CIPMinFlow;
    default: return nullptr;
  }
}

// The cases run in order on the same state, so an accepted value is what a later refusal must
// preserve: flow 0.000001 is stored, then 0 and -5 must leave it there. The lower limit of the
// flow excludes 0, while outlet pressure includes both its ends, 0 and 6.
const SetCase kDesignSetCases[] = {
    {DESIGN_FLOW, 0.000001f, VESKAL_OK},
    {DESIGN_FLOW, 0, VESKAL_BEYOND_LIMITS},
    {DESIGN_FLOW, -5, VESKAL_BEYOND_LIMITS},
    {DESIGN_FILTRATE_FLUX, 75, VESKAL_OK},
    {DESIGN_FILTRATE_FLUX, 0, VESKAL_BEYOND_LIMITS},
    {DESIGN_MODEL_AREA_IN, 51, VESKAL_OK},
    {DESIGN_MODEL_AREA_IN, 0, VESKAL_BEYOND_LIMITS},
    {DESIGN_MODEL_AREA_OUT, 77, VESKAL_OK},
    {DESIGN_MODEL_LENGTH, 1.86f, VESKAL_OK},
    {DESIGN_MODEL_CUBAGE, 0.03f, VESKAL_OK},
    {DESIGN_MODEL_CUBAGE, -0.03f, VESKAL_BEYOND_LIMITS},
    {DESIGN_OUTLET_PRESSURE, 0, VESKAL_OK},
    {DESIGN_OUTLET_PRESSURE, 6.0f, VESKAL_OK},
    {DESIGN_OUTLET_PRESSURE, 6.01f, VESKAL_BEYOND_LIMITS},
    {DESIGN_OUTLET_PRESSURE, -0.01f, VESKAL_BEYOND_LIMITS},
    {DESIGN_RO_RECOVERY, 0, VESKAL_OK},
    {DESIGN_RO_RECOVERY, 1, VESKAL_OK},
    {DESIGN_RO_RECOVERY, 1.01f, VESKAL_BEYOND_LIMITS},
    {DESIGN_ELECTRIC_PRICE, 0.5f, VESKAL_OK},
    {DESIGN_ELECTRIC_PRICE, 0, VESKAL_BEYOND_LIMITS},
    {DESIGN_CIP_FLUX_ADD_RATE, 0, VESKAL_OK},
    {DESIGN_CIP_FLUX_ADD_RATE, -1, VESKAL_BEYOND_LIMITS},
    {DESIGN_CIP_MIN_FLOW, 0, VESKAL_OK},
    {DESIGN_CIP_MIN_FLOW, -1, VESKAL_BEYOND_LIMITS},
    {DESIGN_RESERVED_14, 3, VESKAL_OK},
    {DESIGN_RESERVED_14, -3, VESKAL_BEYOND_LIMITS},
    // Codes that the setter does not take: the code is refused before the value is looked at.
    {DESIGN_RESERVED_2, 1, VESKAL_INVALID_CODE},
    {DESIGN_RESERVED_4, -1, VESKAL_INVALID_CODE},
    {DESIGN_SKIDS, 4, VESKAL_INVALID_CODE},
    {DESIGN_MODULE_ESTIMATE, 4, VESKAL_INVALID_CODE},
    {DESIGN_RECOVERY, 0.9f, VESKAL_INVALID_CODE},
    {DESIGN_NET_FILTRATE_RATIO, 0.9f, VESKAL_INVALID_CODE},
    {DESIGN_STANDBY_SKIDS, 1, VESKAL_INVALID_CODE},
    {DESIGN_BACKWASH_SKIDS, 1, VESKAL_INVALID_CODE},
    {21, 1, VESKAL_INVALID_CODE},
    {-1, 1, VESKAL_INVALID_CODE},
    // No value that is not finite is ever stored.
    {DESIGN_FLOW, kInf, VESKAL_BEYOND_LIMITS},
    {DESIGN_FLOW, kNaN, VESKAL_BEYOND_LIMITS},
    {DESIGN_RO_RECOVERY, kNaN, VESKAL_BEYOND_LIMITS},
};

TEST(VeskalDesignParamSetter, AcceptsItsRangesAndRefusedValuesChangeNothing) {
  for (const SetCase& c : kDesignSetCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " value " << c.value);
    float* field = DesignField(c.code);
    const float before = field ? *field : 0;
    EXPECT_EQ(EXSetSystemDesgnParam(c.code, c.value), c.status);
    // Without a member to watch, the status is all that can be checked.
    if (!field) continue;
    if (c.status == VESKAL_OK)
      EXPECT_EQ(*field, c.value);
    else
      EXPECT_EQ(*field, before);
  }
}

// The float is cut to an integer: 7.9 stores 7, and 0.5 would give 0 modules and is refused. 3e9
// is above the int32_t maximum of 2147483647, where the conversion would be undefined. Both
// refusals leave the 7.
TEST(VeskalDesignParamSetter, ModulesPerSkidIsCutTowardsZeroAndNeedsOneModule) {
  EXPECT_EQ(EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, 7.9f), VESKAL_OK);
  EXPECT_EQ(GlobalState().kept.PerRackModel, 7);
  EXPECT_EQ(EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, 0.5f), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, 3e9f), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(GlobalState().kept.PerRackModel, 7);
}

// The price and the flag that says whether it is known are separate. The flag is tried as false
// and as true, because one starting value could not tell "left alone" from "set to that value".
TEST(VeskalDesignParamSetter, ElectricPriceLeavesWhetherItIsKnownAlone) {
  EXPECT_EQ(EXSetSystemDesgnParam(DESIGN_ELECTRIC_PRICE, 0.5f), VESKAL_OK);
  EXPECT_FALSE(GlobalState().in.ElectricPriceKnown);
  GlobalState().in.ElectricPriceKnown = true;
  EXPECT_EQ(EXSetSystemDesgnParam(DESIGN_ELECTRIC_PRICE, 0.7f), VESKAL_OK);
  EXPECT_TRUE(GlobalState().in.ElectricPriceKnown);
}

TEST(VeskalDesignParamGetter, AnswersItsCodesAndZeroForTheOthers) {
  // The kept fields are filled by hand, so the getter can be tested without running a calculation.
  veskal::KeptFields& k = GlobalState().kept;
  k.PerRackModel = 40;
  k.Racks = 6;
  k.ModuleEstimate = 233;
  k.Recovery = 0.93f;
  k.NetFiltrateRatio = 0.88f;
  k.BackupRacks = 1;
  k.BWRacks = 2;
  GlobalState().in.FiltrFlux = 60;
  // Flux is the converted value in this test: 60 L/m2/h x 24 = 1440 L/m2/day.
  GlobalState().UnitFactorTable[veskal::kFieldFlux] = 24;  // L/m2/day

  const std::pair<int32_t, float> answered[] = {
      {DESIGN_FILTRATE_FLUX, 1440},  {DESIGN_MODULES_PER_SKID, 40}, {DESIGN_SKIDS, 6},
      {DESIGN_MODULE_ESTIMATE, 233}, {DESIGN_RECOVERY, 0.93f},      {DESIGN_NET_FILTRATE_RATIO, 0.88f},
      {DESIGN_STANDBY_SKIDS, 1},     {DESIGN_BACKWASH_SKIDS, 2}};
  for (auto [code, expected] : answered) {
    float v = -1;
    EXPECT_EQ(EXGetSystemDesgnParam(code, &v), VESKAL_OK) << code;
    EXPECT_FLOAT_EQ(v, expected) << code;
  }
  // The getter's codes are not the setter's. Design flow, outlet pressure and electric price can
  // be set but not read back, whereas skids and recovery can be read but not set.
  const int32_t refused[] = {DESIGN_FLOW,
                             DESIGN_RESERVED_2,
                             DESIGN_RESERVED_4,
                             DESIGN_MODEL_AREA_IN,
                             DESIGN_OUTLET_PRESSURE,
                             DESIGN_ELECTRIC_PRICE,
                             DESIGN_CIP_MIN_FLOW,
                             DESIGN_RESERVED_14,
                             21,
                             -1};
  for (int32_t code : refused) {
    // Starts at -1 so that the 0 afterwards is known to come from the getter.
    float v = -1;
    EXPECT_EQ(EXGetSystemDesgnParam(code, &v), VESKAL_INVALID_CODE) << code;
    EXPECT_EQ(v, 0) << code;
  }
}

// 3e38 fits in a float, but 3e38 x 24 = 7.2e39 is above its maximum of about 3.4e38. The caller
// gets 0 instead of infinity, and the status is still VESKAL_OK, so it gives no hint of the
// overflow.
TEST(VeskalDesignParamGetter, AFluxTooLargeForItsDisplayUnitReadsAsZero) {
  GlobalState().in.FiltrFlux = 3e38f;
  GlobalState().UnitFactorTable[veskal::kFieldFlux] = 24;
  float v = -1;
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_FILTRATE_FLUX, &v), VESKAL_OK);
  EXPECT_EQ(v, 0);
}

// The code is the array index, so the order of the pointers has to follow the feed codes and
// FEED_TOC has to stay the last. The range test comes before the indexing. Entry 0 is null; the
// water class is an integer and is tested separately.
float* WaterField(int32_t code) {
  veskal::EngineInputs& in = GlobalState().in;
  float* fields[] = {nullptr, &in.NTU,  &in.TSS, &in.CODMn,   &in.CODCr,   &in.Grease, &in.Fe,
                     &in.Al,  &in.NH3N, &in.pH,  &in.Mintemp, &in.Avgtemp, &in.TOC};
  return code >= 0 && code <= FEED_TOC ? fields[code] : nullptr;
}

// pH excludes both ends: 0 and 14 are refused, 0.000001 and 13.99 pass. Temperatures include
// theirs: -10 and 60 pass, -10.5 and 60.5 do not. For concentrations 0 is valid, shown with
// turbidity.
const SetCase kWaterSetCases[] = {
    {FEED_NTU, 0, VESKAL_OK},
    {FEED_NTU, -0.1f, VESKAL_BEYOND_LIMITS},
    {FEED_TSS, 12, VESKAL_OK},
    {FEED_CODMN, 3, VESKAL_OK},
    {FEED_CODCR, 9, VESKAL_OK},
    {FEED_GREASE, 1, VESKAL_OK},
    {FEED_FE, 0.2f, VESKAL_OK},
    {FEED_AL, 0.1f, VESKAL_OK},
    {FEED_NH3N, 0.5f, VESKAL_OK},
    {FEED_TOC, 4, VESKAL_OK},
    {FEED_TOC, -1, VESKAL_BEYOND_LIMITS},
    {FEED_PH, 7, VESKAL_OK},
    {FEED_PH, 0.000001f, VESKAL_OK},
    {FEED_PH, 0, VESKAL_BEYOND_LIMITS},
    {FEED_PH, 14, VESKAL_BEYOND_LIMITS},
    {FEED_PH, 13.99f, VESKAL_OK},
    {FEED_MIN_TEMPERATURE, -10, VESKAL_OK},
    {FEED_MIN_TEMPERATURE, 60, VESKAL_OK},
    {FEED_MIN_TEMPERATURE, -10.5f, VESKAL_BEYOND_LIMITS},
    {FEED_AVG_TEMPERATURE, 60.5f, VESKAL_BEYOND_LIMITS},
    {FEED_AVG_TEMPERATURE, 25, VESKAL_OK},
    {FEED_NTU, kNaN, VESKAL_BEYOND_LIMITS},
    {FEED_FE, kInf, VESKAL_BEYOND_LIMITS},
    {13, 1, VESKAL_INVALID_CODE},
    {-1, 0, VESKAL_INVALID_CODE},
};

TEST(VeskalWaterResourceSetter, AcceptsItsRangesAndRefusedValuesChangeNothing) {
  for (const SetCase& c : kWaterSetCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " value " << c.value);
    float* field = WaterField(c.code);
    const float before = field ? *field : 0;
    EXPECT_EQ(EXSetWaterResource(c.code, c.value), c.status);
    if (!field) continue;
    if (c.status == VESKAL_OK)
      EXPECT_EQ(*field, c.value);
    else
      EXPECT_EQ(*field, before);
  }
}

// The limit applies to the value before it is cut: 5.9 becomes class 5, but 6.5 is refused
// although cutting would give the valid class 6. The three refusals at the end leave class 6
// stored.
TEST(VeskalWaterResourceSetter, TheWaterClassIsCutAndLimitedToTheSevenClasses) {
  EXPECT_EQ(EXSetWaterResource(FEED_WATER_CLASS, 5.9f), VESKAL_OK);
  EXPECT_EQ(GlobalState().in.WaterClass, 5);
  EXPECT_EQ(EXSetWaterResource(FEED_WATER_CLASS, 6), VESKAL_OK);
  EXPECT_EQ(EXSetWaterResource(FEED_WATER_CLASS, 6.5f), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(EXSetWaterResource(FEED_WATER_CLASS, -1), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(EXSetWaterResource(FEED_WATER_CLASS, 1e10f), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(GlobalState().in.WaterClass, 6);
}

// Maps a run time code to its integer member. The setter test below takes null as "this code must
// be refused", so a new code needs a case here as well.
int32_t* RunTimeField(int32_t code) {
  veskal::EngineInputs& in = GlobalState().in;
  switch (code) {
    case RUNTIME_CROSS_FLOW_FREQ: return &in.CrossFlowFreq;
    case RUNTIME_CROSS_FLOW_TIME: return &in.CrossFlowTime;
    case RUNTIME_BACKWASH_FREQ: return &in.BackWashFreq;
    case RUNTIME_UP_BACKWASH_TIME: return &in.UpBackWashTime;
    case RUNTIME_DOWN_BACKWASH_TIME: return &in.DownBackWashTime;
    case RUNTIME_AIR_SCOUR_FREQ: return &in.GasWashFrq;
    case RUNTIME_BLEED_TIME: return &in.Bleed;
    case RUNTIME_AIR_SCOUR_TIME: return &in.GasFwdWashTime;
    case RUNTIME_FORWARD_FLUSH_TIME: return &in.ForwardFlushTime;
    case RUNTIME_CEB_SOAK_TIME: return &in.CEBDipinTime;
    case RUNTIME_CEB_ALKALI_FREQ: return &in.CEBWIthAlkFreq;
    case RUNTIME_CEB_ACID_FREQ: return &in.CEBWIthAcidFreq;
    case RUNTIME_RESERVED_13: return &in.ReservedTime13;
    case RUNTIME_RESERVED_14: return &in.ReservedTime14;
    case RUNTIME_VALVE_ACTION_TIME: return &in.ValveActTime;
    case RUNTIME_INTEGRITY_CHECK_FREQ: return &in.IntegralityCheckFreq;
    case RUNTIME_INTEGRITY_CHECK_TIME: return &in.IntegralityCheckTime;
    case RUNTIME_INTEGRITY_CHECK_SKIDS: return &in.IntegralitycheckRacks;
    case RUNTIME_CIP_FREQ: return &in.CIPFreq;
    case RUNTIME_CIP_REPEATS: return &in.CIPLiquorReptTimes;
    case RUNTIME_CIP_SKIDS: return &in.CIPRacks;
    case RUNTIME_REPORT_CONTENT: return &in.ReportContent;
    default: return nullptr;
  }
}

TEST(VeskalRunTimeSetter, EveryCodeStoresIntoItsOwnField) {
  // Runs from one below the first code to one past the last, so both outer edges are covered.
  for (int32_t code = -1; code <= 24; ++code) {
    SCOPED_TRACE(code);
    int32_t* field = RunTimeField(code);
    // The value differs for each code, so a store that lands in another code's member leaves the
    // expected number missing from this one.
    const int32_t value = 1000 + code;
    EXPECT_EQ(EXSetRunTime(code, value), field ? VESKAL_OK : VESKAL_INVALID_CODE);
    if (field) {
      EXPECT_EQ(*field, value);
    }
  }
  // Codes 10 and 22 have no field.
  EXPECT_EQ(RunTimeField(10), nullptr);
  EXPECT_EQ(RunTimeField(22), nullptr);
}

// The order is the reverse of the design setter, which refuses an unknown code first: code 10
// gives the limit status with -1 and the code status with 5.
TEST(VeskalRunTimeSetter, ANegativeValueIsRefusedBeforeTheCode) {
  EXPECT_EQ(EXSetRunTime(10, -1), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(EXSetRunTime(10, 5), VESKAL_INVALID_CODE);
  EXPECT_EQ(EXSetRunTime(22, 5), VESKAL_INVALID_CODE);
  EXPECT_EQ(EXSetRunTime(RUNTIME_BACKWASH_FREQ, -1), VESKAL_BEYOND_LIMITS);
  // 1800 is the value before any store. The test above writes 1000 + code into this same member,
  // so the check relies on each test starting from a fresh state.
  EXPECT_EQ(GlobalState().in.BackWashFreq, 1800);
  EXPECT_EQ(EXSetRunTime(RUNTIME_REPORT_CONTENT, 0), VESKAL_OK);
  EXPECT_EQ(GlobalState().in.ReportContent, 0);
}

}  // namespace
}  // namespace veskal_test
