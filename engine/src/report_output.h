// The result file's line output, shared by the error reports and the result writer.
#pragma once

#include <string_view>

namespace veskal {

struct EngineState;

// Writes one line to the report file: the text with every invalid UTF-8 byte replaced by U+FFFD,
// then a line feed. Without a report file it does nothing; a failed write sets the write-error
// flag, and writing goes on.
void WriteReportLine(EngineState& s, std::string_view text);

}  // namespace veskal
