// CAnalysisParam: the analysis settings of the preferences (constant flux or constant pressure
// with its coefficients, the large-system option, chemical storage and the strainer) and the test
// values that only project files carry.
#pragma once

#include <cstdint>

#include "object.h"
#include "registry_access.h"

namespace quorel {

class CAnalysisParam : public CObject {
  QUOREL_DECLARE_DYNAMIC(CAnalysisParam)

 public:
  bool UseTestData = false;   // project files only
  bool CalBySameFlux = true;  // "ConstantFlux": constant filtrate flux, else constant pressure
  bool LargeSystem = false;
  int32_t DaysofChemStoring = 1;   // days
  double StrainerRecovery = 99.5;  // percent
  double StrainerPoreSize = 150.0;
  double X0 = 1.0215;       // "C0"; the design input file carries it for constant pressure
  double X1 = 0.979;        // "C1"; X1 and X2 for constant flux
  double X2 = 0.0002;       // "C2"
  double TestTempt = 30.0;  // project files only: test temperature
  double TestDPress = 1.5;  // project files only: test pressure difference

  // The "Analysis" area: all eight values or none; false, with nothing changed, when the key or
  // any value is missing or of the wrong size.
  bool LoadFromRegistry(IRegistryRoot& registry);
  // Value by value in the loading order, stopping at the first that cannot be written.
  bool SaveToRegistry(IRegistryRoot& registry) const;

  // UseTestData, CalBySameFlux, X0, X1, X2, TestTempt, TestDPress; from 2.20.00 on also
  // LargeSystem, DaysofChemStoring, StrainerRecovery, StrainerPoreSize.
  void Serialize(CArchive& ar) override;
};

}  // namespace quorel
