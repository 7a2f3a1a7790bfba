// libFuzzer target: any bytes as a design input file, read and converted as EXOpen does, with the
// error lines written to a memory stream. A fresh state per input, so no run depends on another.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine_state.h"
#include "input_reader.h"
#include "units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // fmemopen refuses an empty buffer; one byte of it stays unread then.
  static const char kEmpty[1] = {0};
  std::FILE* input = size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "r")
                              : fmemopen(const_cast<char*>(kEmpty), 1, "r");
  if (!input) return 0;
  if (size == 0) std::fgetc(input);
  char* reportText = nullptr;
  size_t reportSize = 0;
  std::FILE* report = open_memstream(&reportText, &reportSize);

  {
    veskal::EngineState s;
    s.inputFile = input;
    s.reportFile = report;
    s.tables = std::make_unique<veskal::ResultTables>();
    veskal::SetEngineDefaults(s);
    if (veskal::ReadInputFile(s) == VESKAL_OK) {
      veskal::NormalisePercentCrossflow(s);
      veskal::BuildUnitTables(s);
      veskal::ConvertInputUnits(s);
    }
  }  // closes both streams
  std::free(reportText);
  return 0;
}
