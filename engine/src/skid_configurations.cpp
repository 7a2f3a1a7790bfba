#include "skid_configurations.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "calculation_math.h"
#include "engine_state.h"
#include "time_budget_flows.h"

namespace veskal {
namespace {

constexpr double kCeilingTolerance = 0.01;
constexpr double kHoursPerDay = 24;
constexpr int32_t kMostModulesOnOneSkid = 100;  // a single skid is offered up to this estimate
constexpr int32_t kSmallestEvenLoad = 8;        // skids above this carry an even number of modules
constexpr int32_t kLargestSkidLoad = 150;       // rows end once a skid carries this many or more

bool LargeSystem(const EngineState& s) {
  return s.in.LargeSystem == kLargeSystemOn;
}

// Counts below 0 come only from negative times in the input; no count is negative.
int32_t CountOrZero(double x) {
  int32_t n = 0;
  return TolerantCeiling(x, &n) ? std::max(n, 0) : 0;
}

}  // namespace

bool TolerantCeiling(double x, int32_t* out) {
  if (!std::isfinite(x)) return false;
  double n = std::trunc(x);
  if (x - n > kCeilingTolerance) n += 1;
  if (!FitsInt32(n)) return false;
  *out = static_cast<int32_t>(n);
  return true;
}

double DowntimeShare(const EngineState& s) {
  return (kSecondsPerDay - NetFiltrationSeconds(s) - CipSeconds(s)) * kPerDay;
}

int32_t ComputeOperationVolumes(EngineState& s) {
  auto& v = s.calc.DailyVolume;
  v.fill(0);
  if (!s.opened) return VESKAL_NOT_OPEN;
  const EngineInputs& in = s.in;
  const auto& t = s.calc.DailyTime;
  const double area = in.ModelAreaOut;
  // Filtrate and backwash water from the fluxes (L/m2/h), air and flushes from per-module flows.
  auto fluxVolume = [&](float flux, int entry) {
    v[entry] = StoredFloat(flux * area * t[entry] * kCubicMetresPerLitreHourSecond);
  };
  auto flowVolume = [&](float perHour, int entry) {
    v[entry] = StoredFloat(static_cast<double>(t[entry]) * perHour * kPerHour);
  };
  fluxVolume(in.FiltrFlux, kNetFiltration);
  flowVolume(in.GasFlowPerModel, kAirScour);
  fluxVolume(in.BackwashFlux, kBackwash);
  flowVolume(in.PerModelFFFlow, kForwardFlush);
  for (auto ceb : {AcidCeb, AlkaliCeb}) {
    flowVolume(in.GasFlowPerModel, ceb(kCebAirScour));
    flowVolume(in.GasFlowPerModel, ceb(kCebSecondAirScour));
    fluxVolume(in.CEBFlux, ceb(kCebDosingBackwash));
    fluxVolume(in.BackwashFlux, ceb(kCebRinseBackwash));
    flowVolume(in.PerModelFFFlow, ceb(kCebForwardFlush));
  }
  // Counted whichever CIP chemicals are chosen; a CIPFreq of 0 means no cleaning.
  float cip = StoredFloat(Quotient(in.ModelCubage * kCipSolutionFactor, in.CIPFreq));
  v[kAcidCip] = v[kAlkaliCip] = cip;
  return VESKAL_OK;
}

int32_t EstimateModuleCount(EngineState& s) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  const EngineInputs& in = s.in;
  const double recovery = in.RoRecovery;
  if (!(in.RoRecovery >= kSmallestPositive)) return VESKAL_BEYOND_LIMITS;
  const auto& v = s.calc.DailyVolume;

  // Filtrate used for cleaning and feed used for flushing, per module and day.
  double flushes =
      static_cast<double>(v[kForwardFlush]) + v[AcidCeb(kCebForwardFlush)] + v[AlkaliCeb(kCebForwardFlush)];
  double cleaning = in.FFWaterType == kFFPermeate ? flushes : 0;
  double flushFeed = in.FFWaterType == kFFHeadstream ? flushes : 0;
  const int washes[] = {kBackwash,
                        AcidCeb(kCebDosingBackwash),
                        AcidCeb(kCebRinseBackwash),
                        AlkaliCeb(kCebDosingBackwash),
                        AlkaliCeb(kCebRinseBackwash),
                        kAcidCip,
                        kAlkaliCip};
  for (int entry : washes) {
    if (in.BWWaterType == kBWRoPermeate) cleaning += Quotient(v[entry], recovery);
    if (in.BWWaterType == kBWFiltrate) cleaning += v[entry];
  }

  // Standby skids of a large system cover the downtime, so a module filters the whole day.
  double perModule = LargeSystem(s) ? static_cast<double>(in.FiltrFlux) * in.ModelAreaOut * kHoursPerDay *
                                          kCubicMetresPerLitre
                                    : v[kNetFiltration];
  double numerator, divisor;
  if (s.kept.DgnFlowType == kDesignFlowIsFeed) {
    numerator = static_cast<double>(in.StrainerRecovery) * in.DesignFlow * kHoursPerDay;
    divisor = perModule + flushFeed;
  } else {
    numerator = static_cast<double>(in.DesignFlow) * kHoursPerDay;
    divisor = perModule - cleaning;
  }
  s.kept.ModuleEstimate = 0;
  // A module that yields no filtrate needs no count; one that uses more than it yields is no design.
  if (divisor < 0) return VESKAL_BEYOND_LIMITS;
  int32_t estimate = 0;
  if (!RoundHalfAway(Quotient(numerator, divisor), &estimate)) return VESKAL_BEYOND_LIMITS;
  s.kept.ModuleEstimate = estimate;
  return VESKAL_OK;
}

int32_t ComputeExtraSkids(const EngineState& s, int32_t skids, int32_t* extraSkids, int32_t mode) {
  if (skids <= 1) {
    *extraSkids = 0;
    return VESKAL_OK;
  }
  double f = DowntimeShare(s);
  // Mode 1 counts the standby skids in: standby = duty x f.
  double x = mode == kSkidMode1 ? skids * Quotient(f, f + 1) : skids * f;
  int32_t n = 0;
  if (!TolerantCeiling(x, &n)) return VESKAL_BEYOND_LIMITS;
  *extraSkids = std::max(n, 0);
  return VESKAL_OK;
}

int32_t CountOfflineSkids(const EngineState& s, int32_t skids, int32_t mode) {
  double f = DowntimeShare(s);
  double x = LargeSystem(s) && mode == kSkidMode0 ? skids * Quotient(f, f + 1) : skids * f;
  return CountOrZero(x);
}

int32_t NextSkidConfiguration(EngineState& s, int32_t totalModules, int32_t* skids, int32_t* modulesPerSkid,
                              int32_t* extraSkids, int32_t* offlineSkids) {
  int32_t tried = std::max(*skids, 0);
  if (tried == INT32_MAX) return VESKAL_RUNNEXT_NONE;
  int32_t n = tried + 1;
  if (n == 1 && totalModules > kMostModulesOnOneSkid) n = 2;
  int32_t m = totalModules / n;
  if (m > kSmallestEvenLoad && m % 2 != 0) m += 1;
  if (m < n && m < kLargestSkidLoad) return VESKAL_RUNNEXT_NONE;

  *skids = n;
  *modulesPerSkid = m;
  int32_t extra = 0;
  if (LargeSystem(s) && ComputeExtraSkids(s, n, &extra, kSkidMode0) != VESKAL_OK) extra = 0;
  *extraSkids = extra;
  *offlineSkids = CountOfflineSkids(s, n, kSkidMode1);
  return m < n ? VESKAL_RUNNEXT_LAST : VESKAL_RUNNEXT_ROW;
}

int32_t RunFirstConfiguration(EngineState& s) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  PrepareResultTables(s);
  int32_t status = ComputeDailyTimeBudget(s);
  if (status == VESKAL_OK) status = ComputeOperationVolumes(s);
  if (status == VESKAL_OK) status = EstimateModuleCount(s);
  return status;
}

int32_t ConfigureStandbySkids(EngineState& s, int32_t skids, int32_t* extraSkids) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  PrepareResultTables(s);
  int32_t status = ComputeDailyTimeBudget(s);
  if (status != VESKAL_OK) return status;
  return ComputeExtraSkids(s, skids, extraSkids, kSkidMode1);
}

}  // namespace veskal
