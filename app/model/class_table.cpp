/*
 * Builds the table of classes that project archives can create by name, once, on the first call,
 * and returns the same table from then on.
 */
#include "class_table.h"

#include "chemical_library.h"
#include "procedure_param.h"
#include "row_params.h"
#include "system_param.h"
#include "system_unit.h"
#include "water_quality_param.h"

namespace quorel {

// A new class stored as an object in project files must be listed here too.
const CClassTable& ProjectClassTable() {
  static const CClassTable table{
      RuntimeClassOf<CSystemParam>(),       RuntimeClassOf<CChemicalParam>(),
      RuntimeClassOf<CFluxParam>(),         RuntimeClassOf<CPowerConsumeParam>(),
      RuntimeClassOf<CRunCostParam>(),      RuntimeClassOf<CTotalCostParam>(),
      RuntimeClassOf<CWaterQualityParam>(), RuntimeClassOf<CProcedureParam>(),
      RuntimeClassOf<CTankParam>(),         RuntimeClassOf<CSystemUnit>(),
      RuntimeClassOf<CChemical>(),
  };
  return table;
}

}  // namespace quorel
