/*
 * Reads or writes the row records field by field, the archive deciding the direction. Each
 * Serialize hands the shared part to CGlobeParam first and then exchanges its own members, so the
 * argument order is the file layout and changing it makes saved projects unreadable.
 */
#include "row_params.h"

#include "file_versions.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_SERIAL(CChemicalParam, CGlobeParam, 1)
QUOREL_IMPLEMENT_SERIAL(CFluxParam, CGlobeParam, 1)
QUOREL_IMPLEMENT_SERIAL(CPowerConsumeParam, CGlobeParam, 1)
QUOREL_IMPLEMENT_SERIAL(CTankParam, CGlobeParam, 1)
QUOREL_IMPLEMENT_SERIAL(CRunCostParam, CGlobeParam, 1)
QUOREL_IMPLEMENT_SERIAL(CTotalCostParam, CGlobeParam, 1)

void CChemicalParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  Exchange(ar, ChemName, Type, Concentrate, DoseCont, Price, Consumption);
  const uint32_t v = ar.GetFileVersion();
  // A file too old for a field leaves the member as it was, in a new slot Density 1 and PriceKnown
  // 0.
  if (ChemicalHasDensity(v)) Exchange(ar, Density);
  if (ChemicalHasPriceKnown(v)) Exchange(ar, PriceKnown);
}

void CFluxParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  // AvgFlow precedes MinFlow in the file, unlike the member order.
  Exchange(ar, ItemID, MaxFlow, AvgFlow, MinFlow);
}

void CPowerConsumeParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  Exchange(ar, ItemID, PumpEfficiency, MotorEfficiency, PumpFlow, Head, DesignHead, Power, RunFraction);
}

void CTankParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  Exchange(ar, ItemID, Count, Volume);
}

void CRunCostParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  Exchange(ar, ItemID, Amount, UnitPrice, Cost);
}

void CTotalCostParam::Serialize(CArchive& ar) {
  CGlobeParam::Serialize(ar);
  Exchange(ar, ItemID, UnitCost, TotalCost);
}

}  // namespace quorel
