/*
 * Turns step times and intervals into seconds per day for one skid, and from these builds the
 * plant's flow table. ComputeDailyTimeBudget has to come first, because the averages of the flow
 * rows rest on DailyTime. ComputeFlow fills one row from the skid counts, the fluxes and rows
 * stored earlier, so ComputeAllFlows runs the rows in a fixed order. ComputeRecovery and
 * BalanceDesignFlow then read the finished rows and refuse to run until FlowsReady is set; the
 * second one rescales the filtrate flux and computes the table again.
 */
#include "time_budget_flows.h"

#include <algorithm>
#include <array>

#include "calculation_math.h"
#include "engine_state.h"

namespace veskal {
namespace {

constexpr double kReferenceTemperature = 25;        // degrees C of the catalogue fluxes
constexpr double kBackwashValveShare = 0.5;         // an ordinary backwash moves its valves half the time
constexpr double kCipSolutionSecondsFactor = 7200;  // 2 module volumes x 3600 s: m3/h from an interval

// The interval is in seconds: 1800 gives 86400 / 1800 = 48 events a day. An interval of 0 or less
// means the step is off, which also avoids a division by zero.
double EventsPerDay(int32_t interval) {
  return interval > 0 ? kSecondsPerDay / interval : 0;
}

// Events of each kind per day, 0 when the kind is off.
struct DailyEvents {
  double backwash = 0, airScour = 0, acidCeb = 0, alkaliCeb = 0, acidCip = 0, alkaliCip = 0;
};

// Backwash and air scour depend on their interval alone, while CEB and CIP also need the flag of
// their chemical. Acid and alkali CIP share CIPFreq, so choosing both gives two events per
// interval.
DailyEvents CountDailyEvents(const EngineState& s) {
  const EngineInputs& in = s.in;
  DailyEvents n;
  n.backwash = EventsPerDay(in.BackWashFreq);
  n.airScour = EventsPerDay(in.GasWashFrq);
  if (HasFlag(in.CEBChemical, kAcidFlag)) n.acidCeb = EventsPerDay(in.CEBWIthAcidFreq);
  if (HasFlag(in.CEBChemical, kAlkaliFlag)) n.alkaliCeb = EventsPerDay(in.CEBWIthAlkFreq);
  if (HasFlag(in.CIPChemical, kAcidFlag)) n.acidCip = EventsPerDay(in.CIPFreq);
  if (HasFlag(in.CIPChemical, kAlkaliFlag)) n.alkaliCip = EventsPerDay(in.CIPFreq);
  return n;
}

// The quantities every flow row is built from, read once per row.
struct PlantFlows {
  double R, B, W, M;         // duty, standby, backwashed-together skids; modules per skid
  double Qf, Qbw, Qceb, Qc;  // per skid, m3/h: filtrate, backwash, CEB backwash, continuous outlet
  double d;                  // share of the day spent filtering
};

// The skid and module counts come from s.kept and must be set before any row is computed. Fluxes
// are per square metre: 20 modules of 50 m2 at 60 L/m2/h give Qf = 20 x 60 x 50 / 1000 = 60 m3/h.
PlantFlows ReadPlant(const EngineState& s) {
  const EngineInputs& in = s.in;
  PlantFlows p;
  p.R = s.kept.Racks;
  p.B = s.kept.BackupRacks;
  p.W = s.kept.BWRacks;
  p.M = s.kept.PerRackModel;
  double area = in.ModelAreaOut;
  p.Qf = p.M * in.FiltrFlux * area * kCubicMetresPerLitre;
  p.Qbw = p.M * in.BackwashFlux * area * kCubicMetresPerLitre;
  p.Qceb = p.M * in.CEBFlux * area * kCubicMetresPerLitre;
  // The continuous outlet is already a flow per module, so no area enters.
  p.Qc = p.M * in.ContOutlet;
  p.d = FiltrationShare(s);
  return p;
}

// How the standby skids cover a backwash group.
enum class Standby { CoversGroup, Partial, None };

// Two standby skids cover a backwash group of two, but a group of three only partly.
Standby StandbyCase(const PlantFlows& p) {
  if (p.B > 0) return p.B >= p.W ? Standby::CoversGroup : Standby::Partial;
  return Standby::None;
}

struct FlowValues {
  double max = 0, min = 0, avg = 0;
};

void Store(FlowRow& row, const FlowValues& v) {
  row.Maximum = StoredFloat(v.max);
  row.Minimum = StoredFloat(v.min);
  row.Average = StoredFloat(v.avg);
}

// A duty skid filters only the share d of the day. When the standby skids can replace the whole
// washing group, the plant's flow stays constant and all three values are equal.
FlowValues GrossFiltrate(const PlantFlows& p) {
  switch (StandbyCase(p)) {
    case Standby::CoversGroup: {
      double q = p.R * p.Qf;
      return {q, q, q};
    }
    // With R = 10, W = 2, B = 1, Qf = 60 and d = 0.85, the maximum is 600, the minimum (10 + 1 -
    // 2) x 60 = 540 and the average 60 + 600 x 0.85 = 570 m3/h. The standby skids count as
    // filtering all day.
    case Standby::Partial: return {p.R * p.Qf, (p.R + p.B - p.W) * p.Qf, p.B * p.Qf + p.R * p.Qf * p.d};
    case Standby::None:
    default: return {p.R * p.Qf, (p.R - p.W) * p.Qf, p.R * p.Qf * p.d};
  }
}

// The peak is one group washing together; the average spreads the daily backwash seconds of all
// duty skids over the day. With W = 2, R = 10, Qbw = 200 m3/h and 4320 s a day, the peak is 400
// and the average 10 x 4320 x 200 / 86400 = 100 m3/h.
FlowValues BackwashWaste(const EngineState& s, const PlantFlows& p) {
  const auto& t = s.calc.DailyTime;
  return {p.W * p.Qbw, 0, p.R * t[kBackwash] * p.Qbw * kPerDay};
}

// ForwardFlushSeconds also holds the flushes that belong to the CEB cycles, so they are counted in
// this row and not in the CEB waste.
FlowValues ForwardFlushWaste(const EngineState& s, const PlantFlows& p) {
  double perSkid = p.M * s.in.PerModelFFFlow;
  return {p.W * perSkid, 0, ForwardFlushSeconds(s) * p.R * perSkid * kPerDay};
}

// The dosing backwashes run at the CEB flux, the rinse backwashes at the backwash flux.
FlowValues CebWaste(const EngineState& s, const PlantFlows& p) {
  const auto& t = s.calc.DailyTime;
  double perSkid = t[AlkaliCeb(kCebDosingBackwash)] * p.Qceb + t[AlkaliCeb(kCebRinseBackwash)] * p.Qbw +
                   t[AcidCeb(kCebDosingBackwash)] * p.Qceb + t[AcidCeb(kCebRinseBackwash)] * p.Qbw;
  // Dosing and rinsing follow one another within a cycle, so the peak takes the larger of the two
  // rates and not their sum.
  return {p.W * std::max(p.Qbw, p.Qceb), 0, perSkid * p.R * kPerDay};
}

// Two module volumes of solution per module, skid and chemical at every cleaning; a CIPFreq of 0
// means no cleaning.
FlowValues CipWaste(const EngineState& s, const PlantFlows& p) {
  int chemicals = CipChemicalCount(s);
  double max = chemicals > 0 ? static_cast<double>(s.in.CIPRacks) * p.M * s.in.CIPMinFlow : 0;
  // Ten skids of 20 modules with 0.05 m3 each and two chemicals use 40 m3 per cleaning. At an
  // interval of 2592000 s (30 days) that is 20 x 7200 / 2592000 = 0.056 m3/h.
  double avg = Quotient(p.R * p.M * chemicals * s.in.ModelCubage * kCipSolutionSecondsFactor, s.in.CIPFreq);
  return {max, 0, avg};
}

// Reads the four stored waste rows, so they have to be computed before this one. The wastes are
// taken as not peaking together: the maximum is the largest of the four, while the averages add
// up. The continuous outlet of the filtering skids comes on top.
FlowValues TotalWaste(const EngineState& s, const PlantFlows& p) {
  const auto& f = s.tables->flows;
  double x = f[FLOW_BW_WASTE].Maximum, y = f[FLOW_BW_WASTE].Minimum, sum = 0;
  for (int row : {FLOW_BW_WASTE, FLOW_FF_WASTE, FLOW_CEB_WASTE, FLOW_CIP_WASTE}) {
    x = std::max<double>(x, f[row].Maximum);
    y = std::min<double>(y, f[row].Minimum);
    sum += f[row].Average;
  }
  switch (StandbyCase(p)) {
    case Standby::CoversGroup: return {x + p.R * p.Qc, y + p.R * p.Qc, sum + p.R * p.Qc};
    case Standby::Partial:
      return {x + p.R * p.Qc, y + (p.R + p.B - p.W) * p.Qc, sum + (p.R * p.d + p.B) * p.Qc};
    case Standby::None:
    default:
      // Without standby skids the peak falls either during a wash, with R - W skids still
      // discharging, or between washes with all R. For R = 10, W = 2, Qc = 5 and a waste peak of
      // 400 that is max(440, 50) = 440.
      return {std::max(x + (p.R - p.W) * p.Qc, p.R * p.Qc), y + (p.R - p.W) * p.Qc, sum + p.R * p.d * p.Qc};
  }
}

// Filtrate drawn for cleaning water: the average and the peaks of backwash and CEB.
struct CleaningDraw {
  double avg = 0, backwashPeak = 0, cebPeak = 0;
};

// Cleaning with RO permeate costs more filtrate than the water used, because the RO passes on only
// the recovered share: 30 m3/h of waste at a recovery of 0.75 draws 40 m3/h. Filtrate used
// directly counts one to one.
CleaningDraw CleaningWaterDraw(const EngineState& s) {
  const auto& f = s.tables->flows;
  double recovery = s.in.RoRecovery;
  CleaningDraw c;
  switch (s.in.BWWaterType) {
    case kBWRoPermeate:
      c.avg = Quotient(f[FLOW_CIP_WASTE].Average, recovery) + Quotient(f[FLOW_CEB_WASTE].Average, recovery) +
              Quotient(f[FLOW_BW_WASTE].Average, recovery);
      c.backwashPeak = Quotient(f[FLOW_BW_WASTE].Maximum, recovery);
      c.cebPeak = Quotient(f[FLOW_CEB_WASTE].Maximum, recovery);
      break;
    case kBWFiltrate:
      c.avg = static_cast<double>(f[FLOW_CIP_WASTE].Average) + f[FLOW_CEB_WASTE].Average +
              f[FLOW_BW_WASTE].Average;
      c.backwashPeak = f[FLOW_BW_WASTE].Maximum;
      c.cebPeak = f[FLOW_CEB_WASTE].Maximum;
      break;
    default: break;  // RO concentrate takes no filtrate
  }
  return c;
}

FlowValues NetFiltrate(const EngineState& s) {
  const auto& f = s.tables->flows;
  CleaningDraw c = CleaningWaterDraw(s);
  double flushAvg = 0, flushPeak = 0;
  if (s.in.FFWaterType == kFFPermeate) {
    flushAvg = f[FLOW_FF_WASTE].Average;
    flushPeak = f[FLOW_FF_WASTE].Maximum;
  }
  const FlowRow& gross = f[FLOW_FILTRATE_GROSS];
  // Only the largest single draw is taken off, as the cleaning steps are not assumed to coincide.
  // A gross minimum of 480 with draws of 400, 150 and 0 leaves 80 m3/h.
  double min = gross.Minimum - std::max({c.backwashPeak, c.cebPeak, flushPeak});
  // Cleaning that needs more than the lowest gross flow gives 0 here and not a negative flow.
  if (min < kSmallestPositive) min = 0;
  return {gross.Maximum, min, gross.Average - c.avg - flushAvg};
}

// Only the average carries the strainer loss.
FlowValues Feed(const EngineState& s, const PlantFlows& p) {
  double recovery = s.in.StrainerRecovery;
  // A filtering skid takes in its filtrate plus what leaves through the continuous outlet.
  double Qs = p.Qf + p.Qc;
  double flushAvg = s.tables->flows[FLOW_FF_WASTE].Average;
  double flushPerSkid = p.M * s.in.PerModelFFFlow;
  Standby standby = StandbyCase(p);
  // Flushing with raw water adds to the feed; with other flush water, the cases below hold
  // filtration alone.
  if (s.in.FFWaterType == kFFHeadstream) {
    switch (standby) {
      case Standby::CoversGroup:
        return {p.B * flushPerSkid + p.R * Qs, p.R * Qs, Quotient(p.R * Qs + flushAvg, recovery)};
      case Standby::Partial:
        return {p.B * flushPerSkid + p.R * Qs, (p.R + p.B - p.W) * Qs,
                Quotient((p.R * p.d + p.B) * Qs + flushAvg, recovery)};
      case Standby::None:
      default:
        // The peak is the larger of two states: W skids flushing while the rest filter, or all R
        // skids filtering.
        return {std::max(p.W * flushPerSkid + (p.R - p.W) * Qs, p.R * Qs), (p.R - p.W) * Qs,
                Quotient(p.R * Qs * p.d + flushAvg, recovery)};
    }
  }
  switch (standby) {
    case Standby::CoversGroup: return {p.R * Qs, p.R * Qs, Quotient(p.R * Qs, recovery)};
    case Standby::Partial:
      return {p.R * Qs, (p.R + p.B - p.W) * Qs, Quotient(p.B * Qs + p.R * Qs * p.d, recovery)};
    case Standby::None:
    default: return {p.R * Qs, (p.R - p.W) * Qs, Quotient(p.R * Qs * p.d, recovery)};
  }
}

// Takes the strainer loss out of the average again: a feed of 600 m3/h at a recovery of 0.95 is
// 570 behind the strainer. The peaks are copied because Feed puts no loss into them. The feed row
// has to be current.
FlowValues NetFeed(const EngineState& s) {
  const FlowRow& feed = s.tables->flows[FLOW_FEED];
  return {feed.Maximum, feed.Minimum, static_cast<double>(s.in.StrainerRecovery) * feed.Average};
}

// N.m3/h at the peak, N.m3 per day on average.
FlowValues Air(const EngineState& s, const PlantFlows& p) {
  // The average is a daily amount, so the seconds are turned into hours and not into a share of
  // the day: 10 skids x 360 s x 500 N.m3/h / 3600 = 500 N.m3 a day.
  double perSkid = p.M * s.in.GasFlowPerModel;
  return {p.W * perSkid, 0, AirScourSeconds(s) * p.R * perSkid * kPerHour};
}

}  // namespace

double NetFiltrationSeconds(const EngineState& s) {
  return s.calc.DailyTime[kNetFiltration];
}

double ForwardFlushSeconds(const EngineState& s) {
  const auto& t = s.calc.DailyTime;
  return static_cast<double>(t[AlkaliCeb(kCebForwardFlush)]) + t[AcidCeb(kCebForwardFlush)] +
         t[kForwardFlush];
}

double AirScourSeconds(const EngineState& s) {
  const auto& t = s.calc.DailyTime;
  return static_cast<double>(t[AlkaliCeb(kCebSecondAirScour)]) + t[AlkaliCeb(kCebAirScour)] +
         t[AcidCeb(kCebSecondAirScour)] + t[AcidCeb(kCebAirScour)] + t[kAirScour];
}

double CipSeconds(const EngineState& s) {
  const auto& t = s.calc.DailyTime;
  return static_cast<double>(t[kAlkaliCip]) + t[kAcidCip];
}

// 73440 s of net filtration give 73440 / 86400 = 0.85.
double FiltrationShare(const EngineState& s) {
  return NetFiltrationSeconds(s) * kPerDay;
}

int CipChemicalCount(const EngineState& s) {
  return HasFlag(s.in.CIPChemical, kAcidFlag) + HasFlag(s.in.CIPChemical, kAlkaliFlag);
}

void PrepareResultTables(EngineState& s) {
  if (s.tables) NumberAndNameRows(*s.tables);
  s.calc.DailyVolume.fill(0);
  EngineInputs& in = s.in;
  if (!in.CalBySameFlux) {
    // Constant pressure: the catalogue flux holds at 25 degrees C and changes with temperature.
    s.calc.FluxAtMinTemp = StoredFloat(in.FiltrFlux * FinitePower(in.X0, in.Mintemp - kReferenceTemperature));
    // This overwrites the catalogue flux, so FluxAtMinTemp has to be taken from it first. With X0
    // = 1.03 and an average of 15 degrees C the factor is 1.03 to the power of -10, about 0.74.
    // Every later step works with the corrected flux.
    in.FiltrFlux = StoredFloat(in.FiltrFlux * FinitePower(in.X0, in.Avgtemp - kReferenceTemperature));
  }
  if (s.tables) {
    // A dose left in the row would otherwise still stand there for a chemical that is not added.
    if (!in.AddSACD) s.tables->chemicals[CHEMICAL_FEED_ACID].Dose = 0;
    if (!in.AddSFLC) s.tables->chemicals[CHEMICAL_FEED_COAGULANT].Dose = 0;
  }
}

// Net filtration is not an input but what all other steps leave of the day. When they leave
// nothing, the status is VESKAL_BEYOND_LIMITS and net filtration is 0, while the other entries
// keep their computed seconds.
int32_t ComputeDailyTimeBudget(EngineState& s) {
  auto& t = s.calc.DailyTime;
  t.fill(0);
  if (!s.opened) return VESKAL_NOT_OPEN;
  const EngineInputs& in = s.in;
  DailyEvents n = CountDailyEvents(s);
  // One backwash in both directions; the times are added as doubles so no int can overflow.
  double backwash = static_cast<double>(in.UpBackWashTime) + in.DownBackWashTime;

  std::array<double, kDailyEntries> day{};
  // Air scour follows its own interval, while bleed, flush and valve movements go with the number
  // of backwashes.
  day[kAirScour] = in.GasFwdWashTime * n.airScour;
  day[kBleed] = in.Bleed * n.backwash;
  day[kBackwash] = backwash * n.backwash;
  day[kForwardFlush] = in.ForwardFlushTime * n.backwash;
  day[kValveMovements] = in.ValveActTime * n.backwash * kBackwashValveShare;
  // The entry function maps a CEB step to its acid or alkali place in the day, so one body fills
  // both cycles. A cycle holds two air scours, two bleeds and two backwashes, and its valve time
  // counts in full.
  auto ceb = [&](int (*entry)(CebStep), double events) {
    day[entry(kCebAirScour)] = in.GasFwdWashTime * events;
    day[entry(kCebBleed)] = in.Bleed * events;
    day[entry(kCebDosingBackwash)] = backwash * events;
    day[entry(kCebSoak)] = in.CEBDipinTime * events;
    day[entry(kCebSecondAirScour)] = in.GasFwdWashTime * events;
    day[entry(kCebSecondBleed)] = in.Bleed * events;
    day[entry(kCebRinseBackwash)] = backwash * events;
    day[entry(kCebForwardFlush)] = in.ForwardFlushTime * events;
    day[entry(kCebValveMovements)] = in.ValveActTime * events;
  };
  ceb(AcidCeb, n.acidCeb);
  ceb(AlkaliCeb, n.alkaliCeb);
  day[kAcidCip] = static_cast<double>(s.kept.CIPDur) * n.acidCip;
  day[kAlkaliCip] = static_cast<double>(s.kept.CIPDur) * n.alkaliCip;

  double busy = 0;
  for (int i = 1; i < kDailyEntries; ++i) {
    t[i] = StoredFloat(day[i]);
    // Adds the stored floats and not the doubles, so net filtration matches the entries that later
    // steps read.
    busy += t[i];
  }
  double net = kSecondsPerDay - busy;
  // The negated comparison also catches a NaN, which a plain "less than" would let through.
  if (!(net >= kSmallestPositive)) {
    t[kNetFiltration] = 0;
    return VESKAL_BEYOND_LIMITS;
  }
  t[kNetFiltration] = StoredFloat(net);
  return VESKAL_OK;
}

// Computes a single row and does not refresh the rows it builds on; a caller that needs them
// current uses ComputeAllFlows. The cross flow row is a valid index but has no formula, hence its
// own status.
int32_t ComputeFlow(EngineState& s, int32_t index) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (index < 0 || index >= kFlowRowsUsed) return VESKAL_FLOW_INDEX;
  if (!(s.in.StrainerRecovery >= kSmallestPositive)) return VESKAL_CALC_ORDER;
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (index == FLOW_CROSS) return VESKAL_INVALID_CODE;

  PlantFlows p = ReadPlant(s);
  FlowValues v;
  switch (index) {
    case FLOW_FEED: v = Feed(s, p); break;
    case FLOW_FEED_NET: v = NetFeed(s); break;
    case FLOW_FILTRATE_GROSS: v = GrossFiltrate(p); break;
    case FLOW_FILTRATE_NET: v = NetFiltrate(s); break;
    case FLOW_TOTAL_WASTE: v = TotalWaste(s, p); break;
    case FLOW_BW_WASTE: v = BackwashWaste(s, p); break;
    case FLOW_FF_WASTE: v = ForwardFlushWaste(s, p); break;
    case FLOW_CEB_WASTE: v = CebWaste(s, p); break;
    case FLOW_CIP_WASTE: v = CipWaste(s, p); break;
    case FLOW_AIR: v = Air(s, p); break;
    default: break;
  }
  Store(s.tables->flows[index], v);
  return VESKAL_OK;
}

int32_t ComputeAllFlows(EngineState& s) {
  // Each row uses the rows before it; the CEB and CIP waste rows keep their values when their
  // chemicals are not chosen, and no step computes the cross flow.
  const bool ceb = HasFlag(s.in.CEBChemical, kAcidFlag | kAlkaliFlag);
  const bool cip = HasFlag(s.in.CIPChemical, kAcidFlag | kAlkaliFlag);
  struct Step {
    int32_t row;
    bool run;
  };
  // Total waste and net filtrate read the waste rows, feed reads the flush row, and net feed reads
  // feed. Moving one of them ahead of its sources would mix in values from an earlier run.
  const Step order[] = {
      {FLOW_FILTRATE_GROSS, true}, {FLOW_BW_WASTE, true},    {FLOW_FF_WASTE, true},     {FLOW_CEB_WASTE, ceb},
      {FLOW_CIP_WASTE, cip},       {FLOW_TOTAL_WASTE, true}, {FLOW_FILTRATE_NET, true}, {FLOW_FEED, true},
      {FLOW_FEED_NET, true},       {FLOW_AIR, true}};
  int32_t status = VESKAL_OK;
  for (const Step& step : order) {
    // A status up to kHighestPassingStatus lets the remaining rows run; a higher one ends the loop
    // and is returned.
    if (status > kHighestPassingStatus) break;
    if (step.run) status = ComputeFlow(s, step.row);
  }
  return status;
}

int32_t ComputeRecovery(EngineState& s) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (!s.calc.FlowsReady) return VESKAL_ANALYSIS_INCOMPLETE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  const auto& f = s.tables->flows;
  s.kept.NetFiltrateRatio = StoredFloat(Quotient(f[FLOW_FILTRATE_NET].Average, f[FLOW_FILTRATE_NET].Maximum));
  // Dividing by the net feed keeps the strainer loss out of the recovery: 540 m3/h of net filtrate
  // from 600 behind the strainer is 0.9.
  s.kept.Recovery = StoredFloat(Quotient(f[FLOW_FILTRATE_NET].Average, f[FLOW_FEED_NET].Average));
  return VESKAL_OK;
}

// Scales the filtrate flux in one step, without iterating. For a filtrate design flow that is
// enough, because the gross average is proportional to FiltrFlux and none of the cleaning draws
// depend on it.
int32_t BalanceDesignFlow(EngineState& s, float designFlow) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (!s.calc.FlowsReady) return VESKAL_CALC_ORDER;
  EngineInputs& in = s.in;
  if (!(in.RoRecovery >= kSmallestPositive)) return VESKAL_BEYOND_LIMITS;
  if (!s.tables) return VESKAL_NO_MEMORY;
  // Cleaning water alone would still give a target, for a plant that delivers nothing.
  if (!(designFlow > 0)) return VESKAL_NOT_CLOSED;
  const auto& f = s.tables->flows;

  double cleaning = in.FFWaterType == kFFPermeate ? f[FLOW_FF_WASTE].Average : 0.0;
  cleaning += CleaningWaterDraw(s).avg;
  double flushFeed = in.FFWaterType == kFFHeadstream ? f[FLOW_FF_WASTE].Average : 0.0;
  double target = s.kept.DgnFlowType == kDesignFlowIsFeed
                      ? static_cast<double>(in.StrainerRecovery) * designFlow - flushFeed
                      : designFlow + cleaning;

  double gross = f[FLOW_FILTRATE_GROSS].Average;
  // A design flow of 500 m3/h with 40 of cleaning water gives a target of 540; against a gross
  // average of 600, a flux of 60 becomes 60 x 540 / 600 = 54 L/m2/h.
  double flux = in.FiltrFlux * Quotient(target, gross);
  // Without filtrate to rescale, or with nothing to produce, no flux meets the design flow.
  if (!(gross > 0) || !(target > 0) || !(flux > 0) || StoredFloat(flux) == 0) return VESKAL_NOT_CLOSED;
  in.FiltrFlux = StoredFloat(flux);

  // The table still holds the flows of the old flux, so it is computed again before the recovery
  // is taken from it.
  int32_t status = ComputeAllFlows(s);
  if (status == VESKAL_OK) status = ComputeRecovery(s);
  return status;
}

}  // namespace veskal
