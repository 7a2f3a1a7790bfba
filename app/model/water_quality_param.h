// CWaterQualityParam: the project's feed water (type, quality values, temperatures, temperature
// limits and the design basis notes).
#pragma once

#include <cstdint>
#include <string>

#include "catalogue_access.h"
#include "globe_param.h"
#include "system_unit.h"

namespace quorel {

// RangeCode: turbidity, TOC and TSS are held as codes, -1 for "Unknown", N - 1 for the option
// below N, N + 1 for the option N and above.
constexpr float kRangeCodeUnknown = -1.0f;

class CWaterQualityParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CWaterQualityParam)

 public:
  CWaterQualityParam();

  int32_t FeedWaterType = 0;  // 0 waste water ... 5 ground water
  float NTU = 0;              // RangeCode
  float TSS = 0;              // RangeCode; from 2.00.00
  float CODMn = 0;
  float CODCr = 0;
  float Grease = 0;
  float Fe = 0;
  float ReservedQuality = 0;
  float NH3N = 0;
  float pH = 0;
  float Mintemp = 0;         // display temperature unit
  float Avgtemp = 0;         // display temperature unit
  std::string DesignNote;    // after 1.30.00
  float TemperatureMin = 0;  // not stored: use limit 9 of use way 0
  float TemperatureMax = 0;
  float TOC = 0;  // RangeCode

  // The defaults of a new project; the temperature limits are left alone.
  void SetDefaults();
  // Use limit 9 of use way 0 (deg C), converted when the display unit is deg F.
  void LoadTemperatureLimits(ICatalogue& catalogue, const CSystemUnit& units);
  // Avgtemp, Mintemp and both limits after a change between deg C and deg F.
  void ConvertTemperatures(const CSystemUnit* units);
  // The layout of the file version. Files before 3.00.00 hold raw values, which a load turns into
  // range codes.
  void Serialize(CArchive& ar) override;
};

// The range code of a raw quality value of a file before 3.00.00: above `threshold` the code
// `above`, 0 or less (or NaN) Unknown, else the code of the option of five that holds it.
float RangeCodeFromRawValue(float value, float threshold, float above);

}  // namespace quorel
