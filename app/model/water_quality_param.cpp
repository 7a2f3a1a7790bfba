/*
 * Keeps the feed water values, exchanges them with project files of different versions and
 * converts their temperatures. Serialize reads or writes the fields in one fixed order, then turns
 * the raw quality values of old files into range codes through RangeCodeFromRawValue. The
 * temperature limits are not stored but come from the catalogue.
 */
#include "water_quality_param.h"

#include "file_versions.h"
#include "float_to_int.h"
#include "ostrel.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_SERIAL(CWaterQualityParam, CGlobeParam, 1)

namespace {

constexpr int32_t kLimitsUseWay = USEWAY_PRETREATMENT;
constexpr int32_t kRangeStep = 5;

// Migration of raw values: a value above the threshold gets the code of the top option.
constexpr float kNTUThreshold = 50.0f, kNTUAbove = 99.0f;
// 41 is N + 1 for "40 and above", while 99 and 59 are N - 1 for "below 100" and "below 60".
constexpr float kTOCThreshold = 40.0f, kTOCAbove = 41.0f;
constexpr float kTSSThreshold = 50.0f, kTSSAbove = 59.0f;

}  // namespace

// The threshold test comes first, so infinity gets the top code; the negated test sends NaN to
// Unknown. For 12 the result is 5 x (2 + 1) - 1 = 14.
float RangeCodeFromRawValue(float value, float threshold, float above) {
  if (value > threshold) return above;
  if (!(value > 0)) return kRangeCodeUnknown;
  const int32_t t = SaturatingTrunc(value);
  return static_cast<float>(kRangeStep * (t / kRangeStep + 1) - 1);
}

CWaterQualityParam::CWaterQualityParam() {
  SetDefaults();
}

void CWaterQualityParam::SetDefaults() {
  FeedWaterType = 3;
  NTU = 4.0f;
  TSS = 0;
  CODMn = 0;
  CODCr = 0;
  Grease = 0;
  Fe = 0;
  ReservedQuality = 0;
  NH3N = 0;
  pH = 7.0f;
  Mintemp = 10.0f;
  Avgtemp = 20.0f;
  DesignNote.clear();
  TOC = 0;
}

// The catalogue gives deg C, so conversion must follow both reads.
void CWaterQualityParam::LoadTemperatureLimits(ICatalogue& catalogue, const CSystemUnit& units) {
  if (!catalogue.Open()) return;
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_FEED_TEMPERATURE, LIMIT_LOW, TemperatureMin);
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_FEED_TEMPERATURE, LIMIT_HIGH, TemperatureMax);
  catalogue.Close();
  TemperatureMin = units.ConvertTemperature(TemperatureMin);
  TemperatureMax = units.ConvertTemperature(TemperatureMax);
}

void CWaterQualityParam::ConvertTemperatures(const CSystemUnit* units) {
  if (units == nullptr) return;
  for (float* t : {&Avgtemp, &Mintemp, &TemperatureMin, &TemperatureMax}) *t = units->ConvertTemperature(*t);
}

void CWaterQualityParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  const uint32_t v = ar.GetFileVersion();
  Exchange(ar, FeedWaterType);
  Exchange(ar, NTU, TOC, CODMn, CODCr, Grease, Fe, ReservedQuality, NH3N, pH, Mintemp, Avgtemp);
  if (WaterHasDesignNote(v)) Exchange(ar, DesignNote);
  if (WaterHasTSS(v)) Exchange(ar, TSS);

  // Without the inner version test, a TSS the file never held would be recoded.
  if (ar.IsLoading() && WaterHoldsRawQualityValues(v)) {
    NTU = RangeCodeFromRawValue(NTU, kNTUThreshold, kNTUAbove);
    TOC = RangeCodeFromRawValue(TOC, kTOCThreshold, kTOCAbove);
    if (WaterHasTSS(v)) TSS = RangeCodeFromRawValue(TSS, kTSSThreshold, kTSSAbove);
  }
}

}  // namespace quorel
