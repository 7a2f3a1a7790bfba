/*
 * Maps numeric codes onto single fields of the engine state, for the design values, the feed water
 * and the run times. Each setter checks the value against the limits of its code before it stores
 * anything, so a refused value leaves the field as it was. Unknown codes are refused as well.
 * Nothing is recalculated here: a stored value takes effect when a later calculation step reads
 * it.
 */
#include "scalar_params.h"

#include "engine_state.h"
#include "report_fields.h"
#include "value_checks.h"

namespace veskal {
namespace {

constexpr float kMaxOutletPressure = 6;  // bar
constexpr float kMaxPh = 14;
constexpr float kMinFeedTemperature = -10, kMaxFeedTemperature = 60;  // degrees C

// The caller passes the finished comparison, which keeps the limits next to each code. The field
// is bound by reference but written only after acceptance.
int32_t StoreIf(bool accepted, float& field, float value) {
  if (!accepted) return VESKAL_BEYOND_LIMITS;
  field = value;
  return VESKAL_OK;
}

}  // namespace

int32_t SetDesignParam(EngineState& s, int32_t code, float value) {
  EngineInputs& in = s.in;
  switch (code) {
    // Flows, fluxes, areas and sizes of 0 are refused, since a plant without them leaves nothing
    // to calculate. The CIP values further down may be 0.
    case DESIGN_FLOW: return StoreIf(AtLeast(value, kSmallestPositive), in.DesignFlow, value);
    case DESIGN_FILTRATE_FLUX: return StoreIf(AtLeast(value, kSmallestPositive), in.FiltrFlux, value);
    case DESIGN_MODULES_PER_SKID: {
      // Fewer than one module per skid would be stored as 0 modules.
      int32_t modules = 0;
      // The value is cut, not rounded: 12.9 gives 12 modules. The cut goes into a local first, so
      // the stored count survives a value that does not fit.
      if (!AtLeast(value, 1) || !CutToInt32(value, &modules)) return VESKAL_BEYOND_LIMITS;
      s.kept.PerRackModel = modules;
      return VESKAL_OK;
    }
    case DESIGN_MODEL_AREA_IN: return StoreIf(AtLeast(value, kSmallestPositive), in.ModelAreaIn, value);
    case DESIGN_MODEL_AREA_OUT: return StoreIf(AtLeast(value, kSmallestPositive), in.ModelAreaOut, value);
    case DESIGN_MODEL_LENGTH: return StoreIf(AtLeast(value, kSmallestPositive), in.ModelLength, value);
    case DESIGN_MODEL_CUBAGE: return StoreIf(AtLeast(value, kSmallestPositive), in.ModelCubage, value);
    case DESIGN_OUTLET_PRESSURE: return StoreIf(Within(value, 0, kMaxOutletPressure), in.OutPress, value);
    // A fraction, not a percentage: 0.75 passes and 75 is refused.
    case DESIGN_RO_RECOVERY: return StoreIf(Within(value, 0, 1), in.RoRecovery, value);
    // Whether the price is known is the input file's to say.
    case DESIGN_ELECTRIC_PRICE: return StoreIf(AtLeast(value, kSmallestPositive), in.ElectricPrice, value);
    case DESIGN_CIP_FLUX_ADD_RATE: return StoreIf(AtLeast(value, 0), in.CIPFluxAddRate, value);
    case DESIGN_CIP_MIN_FLOW: return StoreIf(AtLeast(value, 0), in.CIPMinFlow, value);
    // The value is held to the same lower limit as its neighbours but stored nowhere; the caller
    // sees only the status.
    case DESIGN_RESERVED_14: return AtLeast(value, 0) ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
    default: return VESKAL_INVALID_CODE;
  }
}

// The output is cleared before the code is looked up, so an unknown code leaves 0 in it and not an
// old value. Only a null out leaves nothing written.
int32_t GetDesignParam(const EngineState& s, int32_t code, float* out) {
  if (!out) return VESKAL_NO_MEMORY;
  *out = 0;
  const KeptFields& k = s.kept;
  float value = 0;
  switch (code) {
    // The only value here with a unit factor: the flux is held in base units, while the counts and
    // ratios below have no unit to convert.
    case DESIGN_FILTRATE_FLUX: value = s.in.FiltrFlux * s.UnitFactorTable[kFieldFlux]; break;
    case DESIGN_MODULES_PER_SKID: value = static_cast<float>(k.PerRackModel); break;
    case DESIGN_SKIDS: value = static_cast<float>(k.Racks); break;
    case DESIGN_MODULE_ESTIMATE: value = static_cast<float>(k.ModuleEstimate); break;
    case DESIGN_RECOVERY: value = k.Recovery; break;
    case DESIGN_NET_FILTRATE_RATIO: value = k.NetFiltrateRatio; break;
    case DESIGN_STANDBY_SKIDS: value = static_cast<float>(k.BackupRacks); break;
    case DESIGN_BACKWASH_SKIDS: value = static_cast<float>(k.BWRacks); break;
    default: return VESKAL_INVALID_CODE;
  }
  *out = FiniteOrZero(value);
  return VESKAL_OK;
}

int32_t SetWaterResourceValue(EngineState& s, int32_t code, float value) {
  EngineInputs& in = s.in;
  switch (code) {
    case FEED_WATER_CLASS: {
      // The range is tested before the cut, so the number is small enough to convert and the
      // result of CutToInt32 needs no test.
      if (!Within(value, 0, VESKAL_WATER_CLASS_COUNT - 1)) return VESKAL_BEYOND_LIMITS;
      CutToInt32(value, &in.WaterClass);
      return VESKAL_OK;
    }
    case FEED_NTU: return StoreIf(AtLeast(value, 0), in.NTU, value);
    case FEED_TSS: return StoreIf(AtLeast(value, 0), in.TSS, value);
    case FEED_CODMN: return StoreIf(AtLeast(value, 0), in.CODMn, value);
    case FEED_CODCR: return StoreIf(AtLeast(value, 0), in.CODCr, value);
    case FEED_GREASE: return StoreIf(AtLeast(value, 0), in.Grease, value);
    case FEED_FE: return StoreIf(AtLeast(value, 0), in.Fe, value);
    case FEED_AL: return StoreIf(AtLeast(value, 0), in.Al, value);
    case FEED_NH3N: return StoreIf(AtLeast(value, 0), in.NH3N, value);
    // The upper limit is a strict comparison: 13.9 passes, exactly 14 does not.
    case FEED_PH: return StoreIf(AtLeast(value, kSmallestPositive) && value < kMaxPh, in.pH, value);
    // The minimum and the average temperature are checked on their own and not against each other,
    // so a caller can set them in either order.
    case FEED_MIN_TEMPERATURE:
      return StoreIf(Within(value, kMinFeedTemperature, kMaxFeedTemperature), in.Mintemp, value);
    case FEED_AVG_TEMPERATURE:
      return StoreIf(Within(value, kMinFeedTemperature, kMaxFeedTemperature), in.Avgtemp, value);
    case FEED_TOC: return StoreIf(AtLeast(value, 0), in.TOC, value);
    default: return VESKAL_INVALID_CODE;
  }
}

// The switch only picks the address of the field, and one store after it serves every code. For
// backwash, air scour, CEB and CIP the frequency is the number of seconds between two events, not
// a count: a BackWashFreq of 1800 later gives 86400 / 1800 = 48 backwashes a day, and 0 switches
// the step off.
int32_t SetRunTimeValue(EngineState& s, int32_t code, int32_t value) {
  // Tested before the code, so a negative value gives VESKAL_BEYOND_LIMITS even with an unknown
  // code.
  if (value < 0) return VESKAL_BEYOND_LIMITS;
  EngineInputs& in = s.in;
  // Still null only on the default path, which returns before the store.
  int32_t* field = nullptr;
  switch (code) {
    case RUNTIME_CROSS_FLOW_FREQ: field = &in.CrossFlowFreq; break;
    case RUNTIME_CROSS_FLOW_TIME: field = &in.CrossFlowTime; break;
    case RUNTIME_BACKWASH_FREQ: field = &in.BackWashFreq; break;
    case RUNTIME_UP_BACKWASH_TIME: field = &in.UpBackWashTime; break;
    case RUNTIME_DOWN_BACKWASH_TIME: field = &in.DownBackWashTime; break;
    case RUNTIME_AIR_SCOUR_FREQ: field = &in.GasWashFrq; break;
    case RUNTIME_BLEED_TIME: field = &in.Bleed; break;
    case RUNTIME_AIR_SCOUR_TIME: field = &in.GasFwdWashTime; break;
    case RUNTIME_FORWARD_FLUSH_TIME: field = &in.ForwardFlushTime; break;
    case RUNTIME_CEB_SOAK_TIME: field = &in.CEBDipinTime; break;
    case RUNTIME_CEB_ALKALI_FREQ: field = &in.CEBWIthAlkFreq; break;
    case RUNTIME_CEB_ACID_FREQ: field = &in.CEBWIthAcidFreq; break;
    case RUNTIME_RESERVED_13: field = &in.ReservedTime13; break;
    case RUNTIME_RESERVED_14: field = &in.ReservedTime14; break;
    case RUNTIME_VALVE_ACTION_TIME: field = &in.ValveActTime; break;
    case RUNTIME_INTEGRITY_CHECK_FREQ: field = &in.IntegralityCheckFreq; break;
    case RUNTIME_INTEGRITY_CHECK_TIME: field = &in.IntegralityCheckTime; break;
    case RUNTIME_INTEGRITY_CHECK_SKIDS: field = &in.IntegralitycheckRacks; break;
    case RUNTIME_CIP_FREQ: field = &in.CIPFreq; break;
    case RUNTIME_CIP_REPEATS: field = &in.CIPLiquorReptTimes; break;
    case RUNTIME_CIP_SKIDS: field = &in.CIPRacks; break;
    case RUNTIME_REPORT_CONTENT: field = &in.ReportContent; break;
    default: return VESKAL_INVALID_CODE;
  }
  *field = value;
  return VESKAL_OK;
}

}  // namespace veskal
