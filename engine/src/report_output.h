// The result file's line output, shared by the error reports and the result writer.
#pragma once

#include <string>
#include <string_view>

namespace veskal {

struct EngineState;

// Appends text with every byte that is not part of a well-formed UTF-8 sequence replaced by
// U+FFFD, as quorel::Utf8Repair does; the runs of plain ASCII are copied whole.
void AppendRepairedUtf8(std::string& out, std::string_view text);

// Writes one line to the report file: the text with every invalid UTF-8 byte replaced by U+FFFD,
// then a line feed. Without a report file it does nothing; a failed write sets the write-error
// flag, and writing goes on.
void WriteReportLine(EngineState& s, std::string_view text);

}  // namespace veskal
