// CProcedureParam: the operating procedure (backwash, air scour, forward flush, CEB and CIP
// timings and counts) with the limits and recommended values the pages offer.
#pragma once

#include <cstdint>

#include "catalogue_access.h"
#include "globe_param.h"

namespace quorel {

class CProcedureParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CProcedureParam)

 public:
  CProcedureParam();

  int32_t BackWashFreq = 0;      // minutes
  int32_t UpBackWashTime = 0;    // seconds
  int32_t DownBackWashTime = 0;  // seconds
  float GasWashFrq = 0;          // minutes; a whole-number int in files before 1.20.00
  int32_t Bleed = 0;             // seconds
  int32_t GasFwdWashTime = 0;    // seconds
  int32_t ForwardFlushTime = 0;  // seconds
  int32_t BackWashRepTimes = 0;  // after 1.30.00
  int32_t CEBDipinTime = 0;      // minutes; seconds in files up to 1.30.00
  int32_t CEBFullingTime = 0;    // seconds
  int32_t ValveActTime = 0;      // seconds
  int32_t CEBWIthAlkFreq = 0;    // hours
  int32_t ReservedTimeA = 0;
  int32_t CEBWIthAcidFreq = 0;  // hours
  int32_t ReservedTimeB = 0;
  int32_t ReservedTimeC = 0;
  int32_t ReservedTimeD = 0;
  int32_t CIPDur = 0;   // minutes
  int32_t CIPFreq = 0;  // days
  float ReservedRate = 0;
  float CIPMinFlow = 0;  // flow; the document rescales it
  int32_t ReservedCount = 0;
  int32_t CIPLiquorReptTimes = 0;
  int32_t CIPRacks = 0;
  int32_t ReservedFlag = 0;

  // Not stored: limits (use limits 18 and 21) and the catalogue's recommendations, in minutes.
  int32_t BackWashFreqMin = 0, BackWashFreqMax = 0;
  float GasWashFrqMin = 0, GasWashFrqMax = 0;
  float RecommendedGasWashFrq = 0;
  float RecommendedBackWashFreq = 0;

  // The defaults, including the limits that have one and both recommended values.
  void SetDefaults();
  // Use limits 18 (whole minutes, truncated) and 21 of use way 0; no unit conversion. Nothing
  // changes when the catalogue cannot be opened.
  void LoadLimits(ICatalogue& catalogue);
  // The layout of the file version, with the CEB soak time in seconds up to 1.30.00.
  void Serialize(CArchive& ar) override;
};

}  // namespace quorel
