/*
 * Fills the result rows for chemicals, tanks and power consumers, one row per call, and computes
 * the initial transmembrane pressures, all from the inputs, the daily times and the flow table in
 * EngineState. The calls build on each other: the flows come first, chemical usage comes before
 * the CEB dosing pumps, the pressures before the feed pump, the feed pump before the recirculation
 * pump, and the CIP tank before its heater. A call made out of that order reads whatever the
 * earlier row still holds; only the flows are checked. Failures are returned as status codes
 * before anything is written.
 */
#include "chemicals_power.h"

#include <algorithm>

#include "calculation_math.h"
#include "engine_state.h"
#include "time_budget_flows.h"

namespace veskal {
namespace {

constexpr double kHoursPerDay = 24;
constexpr double kGramsPerCubicMetrePerKgPerLitre = 1000000;  // density (kg/L) x fraction to g/m3
constexpr double kReferenceTemperature = 25;                  // degrees C of the pressure model
constexpr double kReferenceFlux = 70;                         // L/m2/h of the pressure model
constexpr double kCipModuleVolumes = 2;                       // solution held per module and cleaning
constexpr double kPermeateTankHours = 0.25;                   // net filtrate the permeate tank holds

// Length classes of the pressure model: the module length in mm up to which a class holds.
struct LengthClass {
  double upToMillimetres;
  int32_t factor;
};
// Must stay in ascending order, because the first class whose limit is not exceeded is taken.
constexpr LengthClass kLengthClasses[] = {{1000, 3}, {1500, 4}, {2000, 5}};
constexpr int32_t kLongModuleFactor = 8;

// Pumps: fixed maximum heads and design heads in bar.
constexpr double kPumpMaxHead = 6;
constexpr double kBackwashPumpMaxHead = 2;
constexpr double kBackwashPumpHead = 1.5;
constexpr double kCipPumpHead = 2.941984;
constexpr double kDosingPumpHead = 3;
constexpr double kFeedHeadMargin = 0.5;
// One bar times one m3/h is 100000 / 3600 W, about 0.0278 kW.
constexpr double kKilowattsPerBarCubicMetreHour = 0.0277873706;

// The other consumers.
constexpr double kCipSolutionTemperature = 40;  // degrees C the heater brings the solution to
constexpr double kHeaterEnergyFactor = 8.4;
constexpr double kCompressorMaxHead = 2.5;
constexpr double kCompressorHead = 1;
constexpr double kCompressorKwhPerSecond = 0.0000862569;  // 7.4526 kW over a day's seconds
constexpr double kValveActuatorKilowatts = 1.309;
constexpr double kInstrumentationKilowatts = 1.5;

// Grams of pure chemical per m3 of the commercial solution.
double SolutionStrength(const ChemicalRow& c) {
  // A density of 1.2 kg/L at a fraction of 0.3 gives 360000 g/m3. A missing density or
  // concentration gives 0, which Quotient turns into a dose flow of 0.
  return static_cast<double>(c.Density) * c.Concentration * kGramsPerCubicMetrePerKgPerLitre;
}

// CEB backwash flow of one skid, m3/h.
double CebSkidFlow(const EngineState& s) {
  // 40 modules of 50 m2 at 60 L/m2/h give 120000 L/h, or 120 m3/h.
  return static_cast<double>(s.kept.PerRackModel) * s.in.CEBFlux * s.in.ModelAreaOut * kCubicMetresPerLitre;
}

const FlowRow& Flow(const EngineState& s, int row) {
  return s.tables->flows[row];
}

double NetFiltrateAverage(const EngineState& s) {
  return Flow(s, FLOW_FILTRATE_NET).Average;
}

// Daily usage is in kg, dose flow in m3/h of commercial solution. The defaults of 0 stand for a
// chemical that is not used.
struct Consumption {
  double dailyUsage = 0, doseFlow = 0;
};

// A chemical dosed into a flow: its daily mass and the solution flow at the peak.
Consumption DosedInto(const ChemicalRow& c, const FlowRow& flow) {
  // The factor 0.001 turns grams into kilograms here: 100 m3/h at 5 g/m3 over 24 hours is 12 kg a
  // day. Usage follows the average flow, but the dose flow follows the maximum, since the pump has
  // to cover the peak.
  return {static_cast<double>(flow.Average) * c.Dose * kHoursPerDay * kCubicMetresPerLitre,
          Quotient(static_cast<double>(c.Dose) * flow.Maximum, SolutionStrength(c))};
}

// A chemical dosed into the CEB backwash of the duty skids during the given daily seconds.
Consumption DosedIntoCeb(const EngineState& s, const ChemicalRow& c, double dosingSeconds) {
  // The daily mass counts all duty skids, while the solution flow counts only those backwashed
  // together.
  double R = s.kept.Racks, W = s.kept.BWRacks, Qceb = CebSkidFlow(s);
  return {R * c.Dose * dosingSeconds * Qceb * kPerHour * kCubicMetresPerLitre,
          Quotient(c.Dose * W * Qceb, SolutionStrength(c))};
}

// Two module volumes of solution per module at every cleaning; a CIPFreq of 0 means none.
Consumption CipSolution(const EngineState& s, const ChemicalRow& c) {
  // Dividing by CIPFreq spreads one cleaning over the days until the next. The dose flow stays 0
  // because the solution is made up in batches.
  double R = s.kept.Racks, M = s.kept.PerRackModel;
  return {
      Quotient(R * c.Dose * M * s.in.ModelCubage * kCipSolutionFactor, s.in.CIPFreq) * kCubicMetresPerLitre,
      0};
}

// A chemical that is switched off returns zeros instead of being skipped, so the caller overwrites
// what an earlier calculation left in the row.
Consumption ChemicalConsumption(const EngineState& s, int32_t index) {
  const EngineInputs& in = s.in;
  const auto& t = s.calc.DailyTime;
  const ChemicalRow& c = s.tables->chemicals[index];
  switch (index) {
    case CHEMICAL_FEED_ACID: return in.AddSACD ? DosedInto(c, Flow(s, FLOW_FEED)) : Consumption{};
    case CHEMICAL_FEED_COAGULANT: return in.AddSFLC ? DosedInto(c, Flow(s, FLOW_FEED)) : Consumption{};
    case CHEMICAL_OXIDANT:
      if (in.OxidDose == kOxidantAtBackwash) return DosedInto(c, Flow(s, FLOW_BW_WASTE));
      if (in.OxidDose == kOxidantAtSource) return DosedInto(c, Flow(s, FLOW_FEED));
      return {};
    case CHEMICAL_CEB_ACID:
      return HasFlag(in.CEBChemical, kAcidFlag) ? DosedIntoCeb(s, c, t[AcidCeb(kCebDosingBackwash)])
                                                : Consumption{};
    // The CEB oxidant is dosed with the alkali CEB, the CIP oxidant with the alkali cleaning.
    case CHEMICAL_CEB_ALKALI:
    case CHEMICAL_CEB_OXIDANT:
      return HasFlag(in.CEBChemical, kAlkaliFlag) ? DosedIntoCeb(s, c, t[AlkaliCeb(kCebDosingBackwash)])
                                                  : Consumption{};
    case CHEMICAL_CIP_ACID: return HasFlag(in.CIPChemical, kAcidFlag) ? CipSolution(s, c) : Consumption{};
    case CHEMICAL_CIP_ALKALI:
    case CHEMICAL_CIP_OXIDANT:
      return HasFlag(in.CIPChemical, kAlkaliFlag) ? CipSolution(s, c) : Consumption{};
    default: return {};
  }
}

int32_t LengthFactor(float modelLength) {
  // The class limits are inclusive: 1.5 m is 1500 mm and takes factor 4, while 2.1 m passes every
  // class and takes 8.
  float millimetres = modelLength * 1000.0f;
  for (const LengthClass& c : kLengthClasses)
    if (millimetres <= c.upToMillimetres) return c.factor;
  return kLongModuleFactor;
}

// Stock for the storage days, or one CEB of all duty skids when that is more.
double CebTankVolume(const EngineState& s, const ChemicalRow& c, double dosingSeconds) {
  const EngineInputs& in = s.in;
  // Still lacks the conversion from litres to m3 and from seconds to hours, which the shared
  // constant supplies below. 40 modules, 100 g/m3, 2 skids, 60 L/m2/h and 50 m2 give 24000000; 120
  // s a day for 10 days then make 8000 g, or 0.022 m3 at a strength of 360000 g/m3.
  double perHour =
      static_cast<double>(s.kept.PerRackModel) * c.Dose * s.kept.Racks * in.CEBFlux * in.ModelAreaOut;
  double strength = SolutionStrength(c);
  double stock =
      Quotient(perHour * dosingSeconds * in.DayofChemical * kCubicMetresPerLitreHourSecond, strength);
  double oneCeb = Quotient(perHour * (static_cast<double>(in.UpBackWashTime) + in.DownBackWashTime) *
                               kCubicMetresPerLitreHourSecond,
                           strength);
  // With no storage days the stock is 0, and the tank still holds one full CEB.
  return stock >= oneCeb ? stock : oneCeb;
}

// The peak flow sizes the pump and the average flow sets its energy. The run share is only stored,
// so an average flow must already be spread over the whole day.
struct PumpDuty {
  double maxHead, head, runShare, peakFlow, averageFlow;
};

void SetPump(const EngineState& s, PowerConsumerRow& r, const PumpDuty& d) {
  r.MaxHead = StoredFloat(d.maxHead);
  r.DesignHead = StoredFloat(d.head);
  r.RunFraction = StoredFloat(d.runShare);
  r.Flow = StoredFloat(d.peakFlow);
  // The efficiencies are read from the row itself and must be there before the call; if either is
  // 0, power and energy become 0.
  double efficiency = static_cast<double>(r.PumpEfficiency) * r.MotorEfficiency;
  // 3 bar at 100 m3/h needs 8.34 kW of hydraulic power, or 11.6 kW at a combined efficiency of
  // 0.72.
  r.PumpPower = StoredFloat(Quotient(d.head * d.peakFlow * kKilowattsPerBarCubicMetreHour, efficiency));
  // Average kilowatts over average m3/h of net filtrate give kWh per m3. Without net filtrate the
  // result is 0.
  r.SpecificEnergy = StoredFloat(Quotient(
      Quotient(d.averageFlow * d.head * kKilowattsPerBarCubicMetreHour, efficiency), NetFiltrateAverage(s)));
}

// A pump that does not run: everything but the maximum head is 0.
void StopPump(PowerConsumerRow& r) {
  r.DesignHead = r.Flow = r.RunFraction = r.PumpPower = r.SpecificEnergy = 0;
}

// Share of the day the feed flows: filtration, plus the forward flushes when they take feed.
double FeedingShare(const EngineState& s) {
  return (NetFiltrationSeconds(s) + ForwardFlushSeconds(s)) * kPerDay;
}

// Share of the day one backwash group spends in the given daily seconds of all duty skids.
double GroupShare(const EngineState& s, double seconds) {
  // 600 s a day on 10 skids are 6000 s; with 2 skids per group that is 3000 s, or about 0.035 of
  // the day.
  return Quotient(seconds * s.kept.Racks * kPerDay, s.kept.BWRacks);
}

void ComputePump(EngineState& s, int32_t index) {
  const EngineInputs& in = s.in;
  const auto& t = s.calc.DailyTime;
  const auto& chemicals = s.tables->chemicals;
  PowerConsumerRow& r = s.tables->power[index];
  const double d = FiltrationShare(s);
  switch (index) {
    case POWER_FEED_PUMP: {
      // Both pressures come from ComputeTransmembranePressure: the one at the minimum temperature
      // applies when CalBySameFlux is set, otherwise the one at the average temperature.
      double tmp = in.CalBySameFlux ? s.calc.InitialTmpMin : s.calc.InitialTmpAvg;
      double share = in.FFWaterType == kFFHeadstream ? FeedingShare(s) : d;
      SetPump(s, r,
              {kPumpMaxHead, in.OutPress + kFeedHeadMargin + tmp, share, Flow(s, FLOW_FEED).Maximum,
               Flow(s, FLOW_FEED).Average});
      return;
    }
    // Takes its head from the feed pump's row, so that row must be computed first. Without
    // cross-flow only the maximum head remains.
    case POWER_RECIRCULATION_PUMP:
      if (in.FiltrateType == kFiltrateCrossFlow)
        SetPump(s, r,
                {kPumpMaxHead, s.tables->power[POWER_FEED_PUMP].DesignHead, d, Flow(s, FLOW_CROSS).Maximum,
                 Flow(s, FLOW_CROSS).Average});
      else
        SetPump(s, r, {kPumpMaxHead, 0, 0, 0, 0});
      return;
    case POWER_BACKWASH_PUMP: {
      double seconds = static_cast<double>(t[AlkaliCeb(kCebRinseBackwash)]) +
                       t[AlkaliCeb(kCebDosingBackwash)] + t[AcidCeb(kCebRinseBackwash)] +
                       t[AcidCeb(kCebDosingBackwash)] + t[kBackwash];
      // One pump serves both backwash and CEB: the larger of the two peaks sizes it, while the two
      // averages add up.
      SetPump(s, r,
              {kBackwashPumpMaxHead, kBackwashPumpHead, GroupShare(s, seconds),
               std::max(Flow(s, FLOW_BW_WASTE).Maximum, Flow(s, FLOW_CEB_WASTE).Maximum),
               static_cast<double>(Flow(s, FLOW_CEB_WASTE).Average) + Flow(s, FLOW_BW_WASTE).Average});
      return;
    }
    case POWER_CIP_PUMP: {
      double share = Quotient(CipSeconds(s) * s.kept.Racks, in.CIPRacks) * kPerDay;
      double peak = Flow(s, FLOW_CIP_WASTE).Maximum;
      // The CIP flow runs only during a cleaning, so its daily average is the peak times the run
      // share.
      SetPump(s, r, {kPumpMaxHead, kCipPumpHead, share, peak, share * peak});
      return;
    }
    case POWER_OXIDANT_PUMP: {
      // Works from the dose and the flows directly, so unlike the CEB pumps below it does not need
      // the chemical's DoseFlow.
      const ChemicalRow& oxidant = chemicals[CHEMICAL_OXIDANT];
      double strength = SolutionStrength(oxidant), dose = oxidant.Dose;
      if (in.OxidDose == kOxidantAtSource) {
        double share = in.FFWaterType == kFFPermeate ? d : FeedingShare(s);
        SetPump(s, r,
                {kPumpMaxHead, kDosingPumpHead, share, Quotient(dose * Flow(s, FLOW_FEED).Maximum, strength),
                 Quotient(dose * Flow(s, FLOW_FEED).Average, strength)});
      } else if (in.OxidDose == kOxidantAtBackwash) {
        SetPump(s, r,
                {kPumpMaxHead, kDosingPumpHead, GroupShare(s, t[kBackwash]),
                 Quotient(dose * Flow(s, FLOW_BW_WASTE).Maximum, strength),
                 Quotient(dose * Flow(s, FLOW_BW_WASTE).Average, strength)});
      } else {
        StopPump(r);
      }
      return;
    }
    case POWER_CEB_ACID_PUMP:
    case POWER_CEB_OXIDANT_PUMP:
    case POWER_CEB_ALKALI_PUMP: {
      bool acid = index == POWER_CEB_ACID_PUMP;
      if (!HasFlag(in.CEBChemical, acid ? kAcidFlag : kAlkaliFlag)) {
        // StopPump leaves the maximum head alone, so it is set here.
        r.MaxHead = kPumpMaxHead;
        StopPump(r);
        return;
      }
      int chemical = acid                              ? CHEMICAL_CEB_ACID
                     : index == POWER_CEB_OXIDANT_PUMP ? CHEMICAL_CEB_OXIDANT
                                                       : CHEMICAL_CEB_ALKALI;
      double share = GroupShare(s, t[acid ? AcidCeb(kCebDosingBackwash) : AlkaliCeb(kCebDosingBackwash)]);
      // Written by ComputeChemicalUsage, which must have run for this chemical.
      double peak = chemicals[chemical].DoseFlow;
      SetPump(s, r, {kPumpMaxHead, kDosingPumpHead, share, peak, share * peak});
      return;
    }
    default: return;
  }
}

void ComputeOtherConsumer(EngineState& s, int32_t index) {
  const EngineInputs& in = s.in;
  const auto& t = s.calc.DailyTime;
  PowerConsumerRow& r = s.tables->power[index];
  const double R = s.kept.Racks, M = s.kept.PerRackModel, qnet = NetFiltrateAverage(s);
  switch (index) {
    case POWER_CIP_TANK_HEATER: {
      // The number of CIP tanks, set by ComputeTankVolume; 0 tanks mean no heating energy.
      double tanks = s.tables->tanks[TANK_CIP].Amount;
      // Dividing by 0.001 turns the module volume from m3 into litres, and dividing by CIPFreq
      // spreads the heat over the days between cleanings. A CIPFreq of 0 gives 0.
      double energy = Quotient(
          M * R * (kCipSolutionTemperature - in.Avgtemp) * tanks * in.ModelCubage * kHeaterEnergyFactor,
          in.CIPFreq * kCubicMetresPerLitre);
      r.SpecificEnergy = StoredFloat(Quotient(energy, qnet));
      r.RunFraction = StoredFloat(std::min(Quotient(CipSeconds(s) * R, in.CIPRacks) * kPerDay, 1.0));
      return;
    }
    case POWER_COMPRESSOR: {
      double seconds = AirScourSeconds(s) * R;
      // 8640 s a day make an average of 0.745 kW, so 100 m3/h of net filtrate carries 0.00745 kWh
      // per m3.
      r.SpecificEnergy = StoredFloat(Quotient(seconds * kCompressorKwhPerSecond, qnet));
      r.RunFraction = StoredFloat(std::min(Quotient(seconds * kPerDay, s.kept.BWRacks), 1.0));
      r.MaxHead = StoredFloat(kCompressorMaxHead);
      r.DesignHead = StoredFloat(kCompressorHead);
      return;
    }
    case POWER_VALVE_ACTUATORS: {
      double seconds = static_cast<double>(t[AlkaliCeb(kCebValveMovements)]) +
                       t[AcidCeb(kCebValveMovements)] + t[kValveMovements];
      double share = seconds * R * kPerDay;
      r.RunFraction = StoredFloat(share);
      r.SpecificEnergy = StoredFloat(Quotient(share * kValveActuatorKilowatts, qnet));
      return;
    }
    case POWER_INSTRUMENTATION:
      // Instruments run all day on every skid: 10 skids draw 15 kW, which is 0.05 kWh per m3 at
      // 300 m3/h.
      r.SpecificEnergy = StoredFloat(Quotient(R * kInstrumentationKilowatts, qnet));
      r.RunFraction = 1;
      return;
    default: return;
  }
}

}  // namespace

int32_t ComputeChemicalUsage(EngineState& s, int32_t index) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  // Checked before the index reaches the table; a refused call leaves the row as it was.
  if (index < 0 || index >= kChemicalRowsUsed) return VESKAL_CHEMICAL_INDEX;
  if (!s.calc.FlowsReady) return VESKAL_ANALYSIS_INCOMPLETE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  Consumption c = ChemicalConsumption(s, index);
  ChemicalRow& row = s.tables->chemicals[index];
  row.DailyUsage = StoredFloat(c.dailyUsage);
  row.DoseFlow = StoredFloat(c.doseFlow);
  return VESKAL_OK;
}

int32_t ComputeTransmembranePressure(EngineState& s) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (!s.calc.FlowsReady) return VESKAL_CALC_ORDER;
  if (!s.tables) return VESKAL_NO_MEMORY;
  const EngineInputs& in = s.in;
  // A product of integers, exact in a double for any plant and never overflowing.
  double modules = static_cast<double>(LengthFactor(in.ModelLength)) * s.kept.PerRackModel * s.kept.Racks;
  // The peak gross flow per module, weighted by length class, so a longer module counts as more
  // membrane.
  double q = Quotient(Flow(s, FLOW_FILTRATE_GROSS).Maximum, modules);
  // At a flux of 70 the base is X1 alone; X2 shifts it for other fluxes.
  double theta = in.X1 - static_cast<double>(in.X2) * (in.FiltrFlux - kReferenceFlux);
  // At 25 degrees the power is 1 and the pressure equals q. With a base of 0.97, water at 15
  // degrees gives 0.97^-10, about 1.36 times as much.
  s.calc.InitialTmpMin = StoredFloat(q * FinitePower(theta, in.Mintemp - kReferenceTemperature));
  s.calc.InitialTmpAvg = StoredFloat(q * FinitePower(theta, in.Avgtemp - kReferenceTemperature));
  return VESKAL_OK;
}

int32_t ComputeTankVolume(EngineState& s, int32_t index) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (index < 0 || index >= kTankRowsUsed) return VESKAL_TANK_INDEX;
  if (!s.calc.FlowsReady) return VESKAL_ANALYSIS_INCOMPLETE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  const EngineInputs& in = s.in;
  const auto& t = s.calc.DailyTime;
  const auto& chemicals = s.tables->chemicals;
  TankRow& tank = s.tables->tanks[index];
  tank.Amount = 1;
  // Stays 0 for a chemical that is not selected and is still stored, which clears an earlier
  // volume.
  double volume = 0;
  switch (index) {
    case TANK_OXIDANT: {
      const ChemicalRow& oxidant = chemicals[CHEMICAL_OXIDANT];
      const FlowRow& dosed = Flow(s, in.OxidDose == kOxidantAtSource ? FLOW_FEED : FLOW_BW_WASTE);
      // 5 g/m3 in 100 m3/h over 24 hours and 15 days is 180000 g, or 0.5 m3 at 360000 g/m3.
      volume = Quotient(static_cast<double>(oxidant.Dose) * dosed.Average * kHoursPerDay * in.DayofChemical,
                        SolutionStrength(oxidant));
      break;
    }
    case TANK_CEB_ACID:
      if (HasFlag(in.CEBChemical, kAcidFlag))
        volume = CebTankVolume(s, chemicals[CHEMICAL_CEB_ACID], t[AcidCeb(kCebDosingBackwash)]);
      break;
    case TANK_CEB_ALKALI:
    case TANK_CEB_OXIDANT:
      if (HasFlag(in.CEBChemical, kAlkaliFlag))
        volume =
            CebTankVolume(s, chemicals[index == TANK_CEB_ALKALI ? CHEMICAL_CEB_ALKALI : CHEMICAL_CEB_OXIDANT],
                          t[AlkaliCeb(kCebDosingBackwash)]);
      break;
    case TANK_CIP:
      // Replaces the default of one tank by one per CIP chemical, possibly none. The volume below
      // is not multiplied by this count.
      tank.Amount = CipChemicalCount(s);
      if (tank.Amount > 0)
        volume = static_cast<double>(s.kept.PerRackModel) * in.ModelCubage * kCipModuleVolumes *
                 static_cast<double>(in.CIPRacks);
      break;
    // A quarter of an hour of net filtrate: 100 m3/h gives 25 m3.
    case TANK_UF_PERMEATE: volume = NetFiltrateAverage(s) * kPermeateTankHours; break;
    default: break;
  }
  tank.Volume = StoredFloat(volume);
  return VESKAL_OK;
}

int32_t ComputePowerConsumer(EngineState& s, int32_t index) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (index < 0 || index >= kPowerRowsUsed) return VESKAL_POWER_INDEX;
  if (!s.calc.FlowsReady) return VESKAL_CALC_ORDER;
  if (!s.tables) return VESKAL_NO_MEMORY;
  // Relies on the row order: pumps are numbered up to the CEB alkali pump, all other consumers
  // after it.
  if (index <= POWER_CEB_ALKALI_PUMP)
    ComputePump(s, index);
  else
    ComputeOtherConsumer(s, index);
  return VESKAL_OK;
}

}  // namespace veskal
