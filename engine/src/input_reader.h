// The design input file reader: sections, dispatch, the error count and the error lines.
#pragma once

#include <cstdint>
#include <string_view>

namespace veskal {

struct EngineState;

constexpr int kMaxInputErrors = 10;

// Reads the state's input file from its current position into the state and the result tables.
// Values stay as written (display units); ConvertInputUnits converts them afterwards. Returns 0,
// the first error reported, 302 when the file cannot be read, or 308 without an input file.
int32_t ReadInputFile(EngineState& s);

// Writes one input error as three lines of the report file: the error with its line number and
// message (cut to 79 bytes) in the current language, the line as read, and an empty line.
void ReportInputError(EngineState& s, int32_t code, int64_t lineNumber, std::string_view line);

}  // namespace veskal
