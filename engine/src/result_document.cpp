// The whole result document, section by section in element order.
#include "design_warnings.h"
#include "engine_state.h"
#include "report_output.h"
#include "result_sections.h"
#include "result_writer.h"

namespace veskal {

void WriteXmlFooter(EngineState& s) {
  WriteLine(s, "</quorelresult>");
}

int32_t WriteResultDocument(EngineState& s) {
  // Checked before the first line, since the flow and cost sections read the tables; on this
  // return the report file has received nothing.
  if (!s.tables) return VESKAL_NO_MEMORY;
  // Must be created before the first line and live until the return, when its destructor writes
  // the document. A failed write shows in reportWriteError, not in the status.
  GatheredReportLines gathered(s);
  WriteXmlHeader(s);
  WriteProjectInfo(s);
  WriteBackwashInfo(s);
  WriteCebInfo(s);
  WriteCipInfo(s);
  WriteFeedWater(s);
  WriteProductWater(s);
  WriteSystemInfo(s);
  WriteFlowTable(s);
  WriteTankTable(s);
  WriteValveTable(s);
  WriteChemicalTable(s);
  WritePowerTable(s);
  WritePowerCostTable(s);
  bool allChemicalPricesKnown = WriteChemicalCostTable(s);
  WriteTotalCostTable(s, allChemicalPricesKnown);
  WriteBackwashParamTable(s);
  WriteOpcTable(s);
  WriteDesignWarnings(s);
  WriteXmlFooter(s);
  return VESKAL_OK;
}

}  // namespace veskal
