// The row records: one chemical slot, and the rows of the engine's flow, power, tank, running-cost
// and cost-total results. Values are held in the display units; the document rescales them when
// the units change.
#pragma once

#include <cstdint>

#include "globe_param.h"

namespace quorel {

// One ChemicalSlot of the project.
class CChemicalParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CChemicalParam)

 public:
  int32_t Type = 0;  // 0 acid, 1 alkali, 2 oxidant, 3 coagulant
  RecordName ChemName;
  float DoseCont = 0;
  float Price = 0;         // money per mass
  float Concentrate = 0;   // percent
  float Consumption = 0;   // mass per time
  float Density = 1.0f;    // from 2.01.00
  int32_t PriceKnown = 0;  // from 2.21.00; 0: the design input file carries "false"

  // Identity, ChemName, Type, Concentrate, DoseCont, Price, Consumption, [Density], [PriceKnown].
  void Serialize(CArchive& ar) override;
};

class CFluxParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CFluxParam)

 public:
  int32_t ItemID = 0;
  float MaxFlow = 0;
  float MinFlow = 0;
  float AvgFlow = 0;

  // Identity, ItemID, MaxFlow, AvgFlow, MinFlow.
  void Serialize(CArchive& ar) override;
};

class CPowerConsumeParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CPowerConsumeParam)

 public:
  int32_t ItemID = 0;
  float PumpEfficiency = 85.0f;   // percent
  float MotorEfficiency = 95.0f;  // percent
  float Head = 0;                 // pressure (slot 7)
  float DesignHead = 0;           // pressure (slot 8)
  float PumpFlow = 0;             // flow
  float RunFraction = 0;
  float Power = 0;

  // Identity, ItemID, PumpEfficiency, MotorEfficiency, PumpFlow, Head, DesignHead, Power,
  // RunFraction.
  void Serialize(CArchive& ar) override;
};

class CTankParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CTankParam)

 public:
  int32_t ItemID = 0;
  int32_t Count = 0;
  float Volume = 0;  // capacity

  // Identity, ItemID, Count, Volume.
  void Serialize(CArchive& ar) override;
};

class CRunCostParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CRunCostParam)

 public:
  int32_t ItemID = 0;
  float Amount = 0;
  float UnitPrice = 0;  // kept and stored; the design run does not fill it
  float Cost = 0;

  // Identity, ItemID, Amount, UnitPrice, Cost.
  void Serialize(CArchive& ar) override;
};

class CTotalCostParam : public CGlobeParam {
  QUOREL_DECLARE_SERIAL(CTotalCostParam)

 public:
  int32_t ItemID = 0;
  float TotalCost = 0;  // money per time
  float UnitCost = 0;   // money per unit of product

  // Identity, ItemID, UnitCost, TotalCost.
  void Serialize(CArchive& ar) override;
};

}  // namespace quorel
