/*
 * Holds the system design record's defaults, limits, unit conversion and file layout. Values are
 * kept in the display units, so after the units object has computed new factors, RescaleUnits
 * multiplies the members by the ratio of new to old. LoadLimits brings the limits into the same
 * units, and Serialize reads or writes the stored members by file version. TotalRacks and
 * TotalModules are derived and have to agree with the counts they come from.
 */
#include "system_param.h"

#include "file_versions.h"
#include "float_to_int.h"
#include "ostrel.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_SERIAL(CSystemParam, CGlobeParam, 1)

namespace {

constexpr int32_t kLimitsUseWay = USEWAY_PRETREATMENT;  // the program's own limits always use way 0
// Fixed limits in base units: bar and m3/h per module.
constexpr float kOutPressMin = 0.0f, kOutPressMax = 5.0f;
constexpr float kPerModelFFFlowMin = 1.0f, kPerModelFFFlowMax = 4.0f;
constexpr double kRoRecoveryPercent = 75.0;

}  // namespace

// The suggestions and limits keep their in-class 0 here, until LoadLimits or other code sets them.
CSystemParam::CSystemParam() {
  SetDefaults();
}

// No units object is consulted, so a reset gives the same numbers whatever units are selected.
void CSystemParam::SetDefaults() {
  DesignFlow = 10.0f;
  ResultFiltrFlux = 0;
  FiltrFlux = 60.0f;
  ReservedAreaA = 0;
  ReservedAreaB = 0;
  PerRackModel = 1;
  Racks = 1;
  BackupRacks = 0;
  BWRacks = 1;
  // The totals are written out by hand and have to match the counts above: 1 + 0 racks, and 1
  // module on each.
  TotalRacks = 1;
  TotalModules = 1;
  ModuleEstimate = 0;
  CrossFlowFreq = 0;
  CrossFlowTime = 0;
  Crossflow = 1.0f;
  ContOutlet = 0;
  GasFlowPerModel = 7.0f;
  OutPress = 0.5f;
  ReservedFloat = 0;
  BackwashFlux = 120.0f;
  CEBFlux = 60.0f;
  ReservedCapacity = 0;
  ReservedLength = 0;
  ElectricPrice = 1.6f;
  ElectricPriceKnown = 0;
  FFWaterType = 0;
  BWWaterType = 0;
  CEBChemical = 0;
  CIPChemical = 7;
  OxidDose = 0;
  UseWay = 0;
  CrossFlowCalType = kCrossFlowByFlowBit;
  ModelName = "MB20";
  AddSACD = 0;
  AddSFLC = 0;
  FiltrateType = kFiltrateFull;
  LetProgramSelModel = 0;
  Recovery = 100.0f;
  RoRecovery = 75.0f;
  AverageToPeakRatio = 100.0f;
  DgnFlowType = 2;
  SuggestedCEBMode = 0;
  // Computed from DesignFlow, which therefore has to be set first: 10 x 75 / 100 = 7.5.
  ROPermeateFlow = static_cast<float>(DesignFlow * kRoRecoveryPercent / 100.0);
  FeedFlow = 10.53f;
  PerModelFFFlow = 1.5f;
  VelocityFeedValue = 2.0f;
  VelocityPermeateValue = 2.0f;
  VelocityBWInletValue = 2.0f;
  VelocityBWOutValue = 2.0f;
  VelocityFFInletValue = 2.0f;
  VelocityFFOutValue = 2.0f;
  VelocityAirInletValue = 10.0f;
}

void CSystemParam::LoadLimits(ICatalogue& catalogue, const CSystemUnit& units) {
  // Leaving here keeps the fixed limits as they were too, not just those from the catalogue.
  if (!catalogue.Open()) return;
  // A lookup the catalogue does not answer leaves its limit as it was.
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_FILTRATE_FLUX, LIMIT_LOW, FiltrFluxMin);
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_FILTRATE_FLUX, LIMIT_HIGH, FiltrFluxMax);
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_BACKWASH_FLUX, LIMIT_LOW, BackwashFluxMin);
  catalogue.GetUseLimit(kLimitsUseWay, USELIMIT_BACKWASH_FLUX, LIMIT_HIGH, BackwashFluxMax);
  // Assigned afresh on each call, so the conversion below starts from 5 bar again and does not
  // multiply a number converted earlier.
  OutPressMax = kOutPressMax;
  OutPressMin = kOutPressMin;
  PerModelFFFlowMax = kPerModelFFFlowMax;
  PerModelFFFlowMin = kPerModelFFFlowMin;
  catalogue.Close();

  // The ratio is the current factor over the previous one, so it converts from base units only
  // while the previous factors are 1, as they are after the units object was loaded from a file.
  for (float* flux : {&FiltrFluxMin, &FiltrFluxMax, &BackwashFluxMin, &BackwashFluxMax})
    units.RescaleInPlace(*flux, SLOT_FLUX);
  units.RescaleInPlace(OutPressMin, SLOT_PRESSURE);
  units.RescaleInPlace(OutPressMax, SLOT_PRESSURE);
  units.RescaleInPlace(PerModelFFFlowMin, SLOT_FLOW);
  units.RescaleInPlace(PerModelFFFlowMax, SLOT_FLOW);
}

// For a FiltrateType other than full flow, bits 1 give true, while 0, 2 and 3 give false. For full
// flow the result is false whatever the bits say.
bool CSystemParam::CrossflowIsAFlow() const {
  // With both bits set the engine and the input file take a percentage, so it must not follow the
  // flow unit either.
  return FiltrateType != kFiltrateFull && (CrossFlowCalType & kCrossFlowByFlowBit) != 0 &&
         (CrossFlowCalType & kCrossFlowByPercentBit) == 0;
}

// Call it once for each change of units: with a flow ratio of 2, a DesignFlow of 10 becomes 20,
// and a second call would make it 40. The limits and the flow and flux suggestions are converted
// along with the values, so that comparisons between them stay valid.
void CSystemParam::RescaleUnits(const CSystemUnit* units) {
  if (units == nullptr) return;
  for (float* flow : {&DesignFlow, &ContOutlet, &FeedFlow, &ROPermeateFlow, &PerModelFFFlow,
                      &RecommendedFFFlow, &PerModelFFFlowMin, &PerModelFFFlowMax})
    units->RescaleInPlace(*flow, SLOT_FLOW);
  // Depends on FiltrateType and CrossFlowCalType as they stand at the call, so a change to either
  // belongs before or after the rescaling with that in mind.
  if (CrossflowIsAFlow()) units->RescaleInPlace(Crossflow, SLOT_FLOW);
  for (float* flux : {&FiltrFlux, &ResultFiltrFlux, &BackwashFlux, &CEBFlux, &RecommendedFiltrFlux,
                      &FiltrFluxMin, &FiltrFluxMax, &BackwashFluxMin, &BackwashFluxMax})
    units->RescaleInPlace(*flux, SLOT_FLUX);
  units->RescaleInPlace(ReservedAreaA, SLOT_AREA);
  units->RescaleInPlace(ReservedAreaB, SLOT_AREA);
  for (float* pressure : {&OutPress, &OutPressMin, &OutPressMax})
    units->RescaleInPlace(*pressure, SLOT_PRESSURE);
  units->RescaleInPlace(ReservedCapacity, SLOT_CAPACITY);
  units->RescaleInPlace(ReservedLength, SLOT_LENGTH);
  units->RescaleInPlace(ElectricPrice, SLOT_MONEY_PER_POWER);
  for (float* velocity :
       {&VelocityFeedValue, &VelocityPermeateValue, &VelocityBWInletValue, &VelocityBWOutValue,
        &VelocityFFInletValue, &VelocityFFOutValue, &VelocityAirInletValue})
    units->RescaleInPlace(*velocity, SLOT_VELOCITY);
}

// The order of the Exchange calls is the file layout, for loading and saving alike. A new field
// needs its own version test, or files written before it would be read out of step.
void CSystemParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  const uint32_t v = ar.GetFileVersion();
  Exchange(ar, ModelName);
  Exchange(ar, DesignFlow, FiltrFlux, ResultFiltrFlux, ReservedAreaA, ReservedAreaB);
  Exchange(ar, PerRackModel, Racks, BackupRacks, ModuleEstimate, CrossFlowFreq, CrossFlowTime);
  Exchange(ar, Crossflow, ContOutlet, GasFlowPerModel, OutPress, ReservedFloat, BackwashFlux,
           ReservedCapacity, ReservedLength, ElectricPrice);
  Exchange(ar, FFWaterType, BWWaterType, CEBChemical, CIPChemical, OxidDose, UseWay, CrossFlowCalType,
           AddSACD, AddSFLC, FiltrateType);
  Exchange(ar, Recovery, AverageToPeakRatio);
  // From here on, a field the file version lacks is neither read nor written, and on a load the
  // member keeps the value it already had.
  if (SystemHasLetProgramSelModel(v)) Exchange(ar, LetProgramSelModel);
  if (SystemHasExtraValue(v)) {
    // Its meaning is lost; a load skips it and a save writes 0.
    uint32_t extra = 0;
    // Exchanged even though the value is dropped, because the fields after it would otherwise be
    // read from the wrong position.
    Exchange(ar, extra);
  }
  if (SystemHasRoRecovery(v)) Exchange(ar, RoRecovery);
  if (SystemHasFlowsAndVelocities(v)) {
    Exchange(ar, DgnFlowType, SuggestedCEBMode);
    Exchange(ar, ROPermeateFlow, FeedFlow, PerModelFFFlow, VelocityFeedValue, VelocityPermeateValue,
             VelocityBWInletValue, VelocityBWOutValue, VelocityFFInletValue, VelocityFFOutValue,
             VelocityAirInletValue);
  }
  if (SystemHasElectricPriceKnown(v)) Exchange(ar, ElectricPriceKnown);
  if (SystemHasCEBFlux(v)) Exchange(ar, CEBFlux);
  if (SystemHasBWRacks(v)) Exchange(ar, BWRacks);

  if (ar.IsLoading()) {
    // Counts from a file may be anything; the sums must not overflow.
    TotalRacks = SaturatingNarrow(static_cast<int64_t>(Racks) + BackupRacks);
    TotalModules = SaturatingNarrow(static_cast<int64_t>(PerRackModel) * TotalRacks);
  }
}

}  // namespace quorel
