/*
 * Gives a procedure record its starting values, takes limits from the catalogue and moves the
 * record through an archive. Limits and recommended values are not archived, so loading a record
 * leaves them as they were and LoadLimits has to be called separately.
 */
#include "procedure_param.h"

#include "file_versions.h"
#include "float_to_int.h"
#include "ostrel.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_SERIAL(CProcedureParam, CGlobeParam, 1)

namespace {

constexpr int32_t kLimitsUseWay = USEWAY_PRETREATMENT;
constexpr int32_t kSecondsPerMinute = 60;

}  // namespace

CProcedureParam::CProcedureParam() {
  SetDefaults();
}

void CProcedureParam::SetDefaults() {
  BackWashFreq = 30;
  UpBackWashTime = 30;
  DownBackWashTime = 30;
  GasWashFrq = 60.0f;
  Bleed = 20;
  GasFwdWashTime = 20;
  ForwardFlushTime = 60;
  BackWashRepTimes = 1;
  CEBDipinTime = 10;
  CEBFullingTime = 60;
  ValveActTime = 10;
  CEBWIthAlkFreq = 10;
  ReservedTimeA = 15;
  CEBWIthAcidFreq = 72;
  ReservedTimeB = 15;
  ReservedTimeC = 0;
  ReservedTimeD = 0;
  CIPDur = 120;
  CIPFreq = 30;
  ReservedRate = 0;
  CIPMinFlow = 1.5f;
  ReservedCount = 1;
  CIPLiquorReptTimes = 1;
  CIPRacks = 1;
  ReservedFlag = 0;
  BackWashFreqMin = 20;
  BackWashFreqMax = 60;
  GasWashFrqMin = 720.0f;
  RecommendedGasWashFrq = 30.0f;
  RecommendedBackWashFreq = 30.0f;
}

void CProcedureParam::LoadLimits(ICatalogue& catalogue) {
  if (!catalogue.Open()) return;
  float low, high;
  // The catalogue gives a float but the field takes a whole number. Converting only on success
  // keeps the earlier limit when there is no value.
  if (catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_BACKWASH_FREQUENCY, LIMIT_LOW, low))
    BackWashFreqMin = SaturatingTrunc(low);
  if (catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_BACKWASH_FREQUENCY, LIMIT_HIGH, high))
    BackWashFreqMax = SaturatingTrunc(high);
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_AIR_SCOUR_FREQUENCY, LIMIT_LOW, GasWashFrqMin);
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_AIR_SCOUR_FREQUENCY, LIMIT_HIGH, GasWashFrqMax);
  catalogue.Close();
}

void CProcedureParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  // The version decides the layout for loading and saving alike. The order of the Exchange calls
  // is the file format and must stay as it is.
  const uint32_t v = ar.GetFileVersion();
  Exchange(ar, BackWashFreq, UpBackWashTime, DownBackWashTime);

  if (ProcedureGasWashFrqIsInt(v)) {
    // Saved as the nearest whole number of minutes; loading only widens.
    int32_t whole = SaturatingRound(GasWashFrq);
    Exchange(ar, whole);
    // Only loading writes back; otherwise saving a value of 30.4 would change it to 30 in memory.
    if (ar.IsLoading()) GasWashFrq = static_cast<float>(whole);
  } else {
    Exchange(ar, GasWashFrq);
  }

  const bool inSeconds = ProcedureCEBDipinTimeInSeconds(v);
  // The product is formed in 64 bits because more than 35791394 minutes would overflow 32 bits as
  // seconds.
  int32_t dipin =
      inSeconds ? SaturatingNarrow(static_cast<int64_t>(CEBDipinTime) * kSecondsPerMinute) : CEBDipinTime;
  Exchange(ar, Bleed, GasFwdWashTime, ForwardFlushTime, dipin, CEBFullingTime, ValveActTime, CEBWIthAlkFreq,
           ReservedTimeA, CEBWIthAcidFreq, ReservedTimeB, ReservedTimeC, ReservedTimeD, CIPDur, CIPFreq);
  // With seconds in the file, 10 is saved as 600 and read back as 10. The division drops a
  // remainder, so 90 is read as 1.
  if (ar.IsLoading()) CEBDipinTime = inSeconds ? dipin / kSecondsPerMinute : dipin;

  Exchange(ar, ReservedRate, CIPMinFlow);
  Exchange(ar, ReservedCount, CIPLiquorReptTimes, CIPRacks, ReservedFlag);
  // When the version lacks this field, loading leaves the value the object already had, which is 1
  // after construction.
  if (ProcedureHasBackWashRepTimes(v)) Exchange(ar, BackWashRepTimes);
}

}  // namespace quorel
