/*
 * Compares design inputs and computed results with limits and writes one warning element for each
 * value outside them. RunChecks sets the order of the checks and converts units, while
 * WarningSection fetches the limits for the current use way, formats the numbers and counts what
 * it writes. That count decides at the end whether the section needs its placeholder entry.
 * Library limits are looked up between EXOpenData and EXCloseData, and a check whose limit cannot
 * be read is left out.
 */
#include "design_warnings.h"

#include <optional>
#include <string>

#include "engine_state.h"
#include "ostrel.h"
#include "result_sections.h"
#include "xml_text.h"

namespace veskal {
namespace {

// The engine's own limits, in base units.
constexpr float kFfFlowLowPerModel = 1;  // m3/h
constexpr float kFfFlowHighPerModel = 4;
constexpr float kProductPressureHigh = 5;  // bar
constexpr float kFeedNtuHigh = 300;
constexpr float kFeedTocHigh = 40;
constexpr float kFeedTssHigh = 100;
constexpr float kTmpHigh = 2.1f;  // bar
constexpr float kFeedPumpHeadHigh = 6;
constexpr float kBackwashPumpHeadHigh = 2;
constexpr float kCompressorHeadHigh = 2.5f;
constexpr float kValveSizeLow = 5;  // mm
constexpr float kValveSizeHigh = 1000;
constexpr float kMillimetresPerMetre = 1000;
constexpr float kQualityThreshold = 0.000001f;
// Equals 0.036 s, enough to absorb rounding when seconds become hours. With a limit of 1 h, 3600 s
// passes and 3601 s, about 1.00028 h, warns.
constexpr double kAirScourSlackHours = 0.00001;

// An integer divisor drops the remainder of an integer time, so 3659 s counts as 60 min; the
// floating-point hour divisor below keeps fractions.
constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600;

// Already escaped, because WriteWarningLine puts the unit into the attribute as it stands. An XML
// reader gets the entity text for a superscript 3 back.
constexpr std::string_view kAirFlowUnit = "N.m&amp;sup3;/h";
constexpr int32_t kAirFlowDecimals = 2;

// How a check's three numbers are written: with a report field, or with explicit decimals and unit.
struct WarningFormat {
  // When set, it decides decimals and unit, and the two members below are ignored.
  std::optional<ReportFieldIndex> field;
  int32_t decimals = 0;
  std::string_view unit;
};
WarningFormat AsField(ReportFieldIndex k) {
  return {k, 0, {}};
}
// Only the written number loses its decimals, not the compared one: 1.2 h against a limit of 1 h
// warns, yet is shown as 1.
WarningFormat Whole(std::string_view unit) {
  return {std::nullopt, 0, unit};
}

class WarningSection {
 public:
  // A use way outside 0 to OSTREL_USEWAY_COUNT - 1 falls back to pretreatment, so the limit
  // lookups get a code within that range.
  explicit WarningSection(EngineState& s)
      : s_(s),
        way_(s.kept.UseWay >= 0 && s.kept.UseWay < OSTREL_USEWAY_COUNT ? s.kept.UseWay
                                                                       : USEWAY_PRETREATMENT) {}

  int count() const { return count_; }

  // A failed lookup gives no value rather than 0, which would otherwise act as a real limit and
  // raise false warnings.
  std::optional<float> Limit(int32_t code, int32_t index) const {
    float value = 0;
    if (EX_GetUseLimits(way_, code, &value, index) != OSTREL_OK) return std::nullopt;
    return value;
  }
  struct Pair {
    float low, high;
  };
  // Needs both sides; if one lookup fails, the other limit is dropped too and the caller skips the
  // check.
  std::optional<Pair> Limits(int32_t code) const {
    std::optional<float> low = Limit(code, LIMIT_LOW);
    std::optional<float> high = Limit(code, LIMIT_HIGH);
    if (!low || !high) return std::nullopt;
    return Pair{*low, *high};
  }

  // The checks must write through here, because a warning written past count_ could leave it at 0
  // and add the placeholder beside a real warning.
  void Write(float normal, float low, float high, const WarningFormat& f, std::string_view name) {
    if (f.field)
      WriteFieldWarning(s_, normal, low, high, *f.field, name);
    else
      WriteRealWarning(s_, normal, low, high, f.decimals, f.unit, name);
    ++count_;
  }

  // The low name below the lower limit, the high name above the upper one.
  void Bounds(double v, double low, double high, const WarningFormat& f, std::string_view lowName,
              std::string_view highName) {
    // Both comparisons are strict, so a value exactly on a limit passes, and so does a NaN. The
    // numbers compared are also the ones written, so all three must be in the same unit.
    if (v < low)
      Write(v, low, high, f, lowName);
    else if (v > high)
      Write(v, low, high, f, highName);
  }
  // One name for both sides.
  void Range(double v, double low, double high, const WarningFormat& f, std::string_view name) {
    if (v < low || v > high) Write(v, low, high, f, name);
  }
  // The 0 is only written as the lower limit and not tested, so a negative value gives no warning.
  void Above(double v, double high, const WarningFormat& f, std::string_view name) {
    if (v > high) Write(v, 0, high, f, name);
  }
  // A pair of use limits in seconds or in whole minutes or days.
  void RangeOf(int32_t code, double v, const WarningFormat& f, std::string_view name) {
    if (std::optional<Pair> l = Limits(code)) Range(v, l->low, l->high, f, name);
  }

 private:
  EngineState& s_;
  int32_t way_;
  int count_ = 0;
};

quorel::FixedDigits WarningNumber(float value, int32_t decimals) {
  return Fixed(value, decimals);
}

void WriteWarningLine(EngineState& s, std::string_view normal, std::string_view low, std::string_view high,
                      std::string_view unit, std::string_view name) {
  // Only the name is escaped here; callers must pass a unit that can stand inside a single-quoted
  // attribute.
  WriteLine(s, "\t<warning normal='%s' lowlimit='%s' highlimit='%s' unit='%s'>%s</warning>",
            {normal, low, high, unit, EscapeXmlValue(name)});
}

// Dereferences s.tables at once, so the caller must have checked it.
void RunChecks(EngineState& s, WarningSection& w) {
  const EngineInputs& in = s.in;
  const ResultTables& t = *s.tables;
  const float flux = FieldFactor(s, kFieldFlux);
  const float flow = FieldFactor(s, kFieldFlow);
  const float pressure = FieldFactor(s, kFieldPressure);

  // The library supplies just the upper limit. The lower one is 0, so the low name appears only
  // for a negative flux.
  if (std::optional<float> high = w.Limit(USELIMIT_FILTRATE_FLUX, LIMIT_HIGH))
    w.Bounds(in.FiltrFlux * flux, 0, *high * flux, AsField(kFieldFlux), "filtratefluxlow",
             "filtratefluxhigh");
  std::optional<WarningSection::Pair> bwFlux = w.Limits(USELIMIT_BACKWASH_FLUX);
  if (bwFlux) {
    w.Bounds(in.BackwashFlux * flux, bwFlux->low * flux, bwFlux->high * flux, AsField(kFieldFlux),
             "bwfluxlow", "bwfluxhigh");
    // Cleaning flux borrows the upper backwash limit, so it goes unchecked when the backwash pair
    // is missing.
    w.Above(in.CEBFlux * flux, bwFlux->high * flux, AsField(kFieldFlux), "cebfluxhigh");
  }
  if (std::optional<WarningSection::Pair> l = w.Limits(USELIMIT_AIR_FLOW))
    w.Bounds(in.GasFlowPerModel, l->low, l->high, {std::nullopt, kAirFlowDecimals, kAirFlowUnit},
             "gasflowlow", "gasflowhigh");
  w.Bounds(in.PerModelFFFlow * flow, kFfFlowLowPerModel * flow, kFfFlowHighPerModel * flow,
           AsField(kFieldFlow), "ffflowlow", "ffflowhigh");
  w.Bounds(in.OutPress * pressure, 0, kProductPressureHigh * pressure, AsField(kFieldPressure),
           "prodpresslow", "prodpresshigh");
  // Temperature scales can differ by an offset as well as a factor, so value and limits go through
  // DisplayTemperature instead of being multiplied.
  if (std::optional<WarningSection::Pair> l = w.Limits(USELIMIT_FEED_TEMPERATURE))
    w.Bounds(DisplayTemperature(s, in.Mintemp), DisplayTemperature(s, l->low), DisplayTemperature(s, l->high),
             AsField(kFieldTemperature), "mintemplow", "mintemphigh");
  if (std::optional<WarningSection::Pair> l = w.Limits(USELIMIT_FEED_TEMPERATURE))
    w.Bounds(DisplayTemperature(s, in.Avgtemp), DisplayTemperature(s, l->low), DisplayTemperature(s, l->high),
             AsField(kFieldTemperature), "dgntemplow", "dgntemphigh");

  // The feed quality values are the class codes of the input file.
  if (in.NTU > kQualityThreshold) w.Above(in.NTU, kFeedNtuHigh, Whole("NTU"), "feedntu");
  if (in.TOC > kQualityThreshold) w.Above(in.TOC, kFeedTocHigh, Whole("ppm"), "feedtoc");
  if (in.TSS > kQualityThreshold) w.Above(in.TSS, kFeedTssHigh, Whole("ppm"), "feedtss");

  w.RangeOf(USELIMIT_BACKWASH_FREQUENCY, in.BackWashFreq / kSecondsPerMinute, Whole("min"), "bwfreqexceeded");
  w.RangeOf(USELIMIT_BACKWASH_STEP1, in.UpBackWashTime, Whole("s"), "bw1durexceeded");
  w.RangeOf(USELIMIT_BACKWASH_STEP2, in.DownBackWashTime, Whole("s"), "bw2durexceeded");
  if (std::optional<float> high = w.Limit(USELIMIT_AIR_SCOUR_FREQUENCY, LIMIT_HIGH)) {
    // Tested by hand instead of with RangeOf, because only the upper limit is looked up and the
    // slack must not show in the written limit.
    double hours = in.GasWashFrq / kSecondsPerHour;
    if (hours < 0 || hours > *high + kAirScourSlackHours)
      w.Write(hours, 0, *high, Whole("h"), "gasfreqexceeded");
  }
  w.RangeOf(USELIMIT_BLEED_DURATION, in.Bleed, Whole("s"), "bleeddurexceeded");
  w.RangeOf(USELIMIT_AIR_INLET_DURATION, in.GasFwdWashTime, Whole("s"), "airinletdurexceeded");
  w.RangeOf(USELIMIT_FORWARD_FLUSH, in.ForwardFlushTime, Whole("s"), "ffdurexceeded");
  w.RangeOf(USELIMIT_VALVE_ACTION, in.ValveActTime, Whole("s"), "valveactdurexceeded");

  // Cleaning times count only when that cleaning is chosen, so values left in an unused input
  // raise no warning.
  if (CebChosen(s))
    w.RangeOf(USELIMIT_CEB_SOAK, in.CEBDipinTime / kSecondsPerMinute, Whole("min"), "cebsoakdurexceeded");
  if (CipChosen(s)) {
    w.RangeOf(USELIMIT_CIP_FREQUENCY, in.CIPFreq / kSecondsPerDay, Whole("day"), "cipfrqexceeded");
    w.RangeOf(USELIMIT_CIP_DURATION, s.kept.CIPDur / kSecondsPerMinute, Whole("min"), "cipdurexceeded");
    // Compared in m3/h, written in the flow unit.
    if (std::optional<WarningSection::Pair> l = w.Limits(USELIMIT_CIP_FLOW)) {
      // Bounds would compare the converted numbers it writes, so the base-unit comparison is made
      // here and Write is called directly.
      if (in.CIPMinFlow < l->low)
        w.Write(in.CIPMinFlow * flow, l->low * flow, l->high * flow, AsField(kFieldFlow), "cipflowlow");
      else if (in.CIPMinFlow > l->high)
        w.Write(in.CIPMinFlow * flow, l->low * flow, l->high * flow, AsField(kFieldFlow), "cipflowhigh");
    }
  }

  // Compared in bar, written in the pressure unit.
  auto pressureAbove = [&](float bar, float limit, std::string_view name) {
    // With a factor of 100, for example, 2.2 bar against the limit of 2.1 is compared as it is and
    // written as 220 and 210.
    if (bar > limit) w.Write(bar * pressure, 0, limit * pressure, AsField(kFieldPressure), name);
  };
  pressureAbove(s.calc.InitialTmpAvg, kTmpHigh, "tmphigh");
  pressureAbove(t.power[POWER_FEED_PUMP].DesignHead, kFeedPumpHeadHigh, "feedpresshigh");
  pressureAbove(t.power[POWER_BACKWASH_PUMP].DesignHead, kBackwashPumpHeadHigh, "bwpresshigh");
  pressureAbove(t.power[POWER_COMPRESSOR].DesignHead, kCompressorHeadHigh, "gaspresshigh");

  for (int row = 0; row < kValveRowsUsed; ++row) {
    if (!ValveRowWritten(s, row)) continue;
    const ValveRow& v = t.valves[row];
    // Sizes are stored in metres: 0.15 becomes 150 mm and passes. A size of 0, which
    // SelectValveSize returns when it finds none, is below 5 mm and gets the low name.
    w.Bounds(v.Size * kMillimetresPerMetre, kValveSizeLow, kValveSizeHigh, Whole("mm"), v.name + "low",
             v.name + "high");
  }
}

}  // namespace

void WriteFieldWarning(EngineState& s, float normal, float low, float high, ReportFieldIndex k,
                       std::string_view name) {
  int32_t decimals = s.ReportFieldTable[k].decimals;
  // The formatted digits are temporaries that last until this call returns, so WriteWarningLine
  // may use the views but must not keep them.
  WriteWarningLine(s, WarningNumber(normal, decimals), WarningNumber(low, decimals),
                   WarningNumber(high, decimals), FieldLabel(s, k), name);
}

void WriteRealWarning(EngineState& s, float normal, float low, float high, int32_t decimals,
                      std::string_view unit, std::string_view name) {
  WriteWarningLine(s, WarningNumber(normal, decimals), WarningNumber(low, decimals),
                   WarningNumber(high, decimals), unit, name);
}

void WriteIntWarning(EngineState& s, int32_t normal, int32_t low, int32_t high, std::string_view unit,
                     std::string_view name) {
  WriteWarningLine(s, Integer(normal), Integer(low), Integer(high), unit, name);
}

void WriteDesignWarnings(EngineState& s) {
  WriteLine(s, "<designwarnings>");
  EXOpenData();
  WarningSection w(s);
  if (s.tables) RunChecks(s, w);
  // Keeps the section from being empty. Without result tables no check runs, the count stays 0 and
  // this entry is written as well.
  if (w.count() == 0) WriteIntWarning(s, 0, 0, 0, "", "-None-");
  EXCloseData();
  WriteLine(s, "</designwarnings>");
}

}  // namespace veskal
