// CSystemParam: the project's system design record (module model, flows, fluxes, skids,
// velocities, options, engine headline results and the limits the pages check against).
#pragma once

#include <cstdint>

#include "catalogue_access.h"
#include "fixed_text.h"
#include "globe_param.h"
#include "input_vocabulary.h"
#include "system_unit.h"

namespace quorel {

// CrossFlowCalType is a set of bits here (the engine's field is one value: input_vocabulary.h);
// both set means by percent.
constexpr int32_t kCrossFlowByFlowBit = 1;
constexpr int32_t kCrossFlowByPercentBit = 2;
// FiltrateType, the values the design input file's keywords stand for.
constexpr int32_t kFiltrateFull = input::kFiltrateFullFlow;
constexpr int32_t kFiltrateCross = input::kFiltrateCrossFlow;

class CSystemParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CSystemParam)

 public:
  CSystemParam();

  float DesignFlow = 0;       // flow
  float ResultFiltrFlux = 0;  // flux; engine result
  float FiltrFlux = 0;        // flux
  float ReservedAreaA = 0;    // area
  float ReservedAreaB = 0;    // area
  int32_t PerRackModel = 0;   // modules per skid
  int32_t Racks = 0;
  int32_t BackupRacks = 0;
  int32_t BWRacks = 0;       // from 3.01.00
  int32_t TotalRacks = 0;    // not stored: Racks + BackupRacks
  int32_t TotalModules = 0;  // not stored: PerRackModel x TotalRacks
  int32_t ModuleEstimate = 0;
  int32_t CrossFlowFreq = 0;  // minutes
  int32_t CrossFlowTime = 0;  // minutes
  float Crossflow = 0;        // a flow or a percentage by CrossFlowCalType
  float ContOutlet = 0;       // flow
  float GasFlowPerModel = 0;  // normal m3/h, never rescaled
  float OutPress = 0;         // pressure
  float ReservedFloat = 0;
  float BackwashFlux = 0;          // flux
  float CEBFlux = 0;               // flux; from 3.00.00
  float ReservedCapacity = 0;      // capacity
  float ReservedLength = 0;        // length
  float ElectricPrice = 0;         // money per power
  int32_t ElectricPriceKnown = 0;  // from 2.21.00
  int32_t FFWaterType = 0;
  int32_t BWWaterType = 0;
  int32_t CEBChemical = 0;  // input::kAcidFlag, input::kAlkaliFlag
  int32_t CIPChemical = 0;  // the same; other bits are read by nothing
  int32_t OxidDose = 0;
  int32_t UseWay = 0;
  int32_t CrossFlowCalType = 0;  // kCrossFlowByFlowBit, kCrossFlowByPercentBit
  FixedText<16> ModelName;
  int32_t AddSACD = 0;
  int32_t AddSFLC = 0;
  int32_t FiltrateType = 0;
  int32_t LetProgramSelModel = 0;  // from 1.20.00
  float Recovery = 0;              // percent
  float RoRecovery = 0;            // percent; from 1.30.00
  float AverageToPeakRatio = 0;    // percent
  int32_t DgnFlowType = 0;         // from 2.00.00 on, as the items below
  int32_t SuggestedCEBMode = 0;
  float ROPermeateFlow = 0;     // flow
  float FeedFlow = 0;           // flow
  float PerModelFFFlow = 0;     // flow
  float VelocityFeedValue = 0;  // velocity, as the six below
  float VelocityPermeateValue = 0;
  float VelocityBWInletValue = 0;
  float VelocityBWOutValue = 0;
  float VelocityFFInletValue = 0;
  float VelocityFFOutValue = 0;
  float VelocityAirInletValue = 0;

  // Not stored: the catalogue's suggestions and limits, in display units.
  float RecommendedFiltrFlux = 0;
  float RecommendedFFFlow = 0;
  float RecommendedGasFlow = 0;
  float FiltrFluxMin = 0, FiltrFluxMax = 0;
  float BackwashFluxMin = 0, BackwashFluxMax = 0;
  float OutPressMin = 0, OutPressMax = 0;
  float PerModelFFFlowMin = 0, PerModelFFFlowMax = 0;

  // Every member with a default; the suggestions and limits are left alone.
  void SetDefaults();
  // The flux limits of use way 0 and the fixed pressure and forward-flush limits, converted from
  // base units by the ratio of their slots. Nothing changes when the catalogue cannot be opened.
  void LoadLimits(ICatalogue& catalogue, const CSystemUnit& units);
  // Every unit-bearing member times the ratio of its slot; nothing without a units object.
  void RescaleUnits(const CSystemUnit* units);
  // The layout of the file version; after a load TotalRacks and TotalModules follow the counts.
  void Serialize(CArchive& ar) override;

  // Whether Crossflow holds a flow that follows the flow unit.
  bool CrossflowIsAFlow() const;
};

}  // namespace quorel
