#include "report_output.h"

#include <cstdio>
#include <string>

#include "engine_state.h"
#include "utf8.h"

namespace veskal {

void WriteReportLine(EngineState& s, std::string_view text) {
  if (!s.reportFile) return;
  std::string line = quorel::Utf8Repair(text);
  line.push_back('\n');
  if (std::fwrite(line.data(), 1, line.size(), s.reportFile) != line.size()) s.reportWriteError = true;
}

}  // namespace veskal
