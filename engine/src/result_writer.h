// The result file writer: the XML document with its design warnings, into the report file of
// EXOpen or into a file of its own.
#pragma once

#include <cstdint>

namespace veskal {

struct EngineState;

// EXReport with an empty path: writes the document into the report file when it is open and was
// named (not standard output). 306 when a line or the flush failed.
int32_t WriteReportToOpenFile(EngineState& s);

// EXReport with a path and EXSaveinpfile: writes the document into path, then makes the report
// file of EXOpen current again. 305 when path cannot be opened or is a link or anything but a
// regular file (as for the result file of EXOpen), 306 when a line, the flush or the close failed.
int32_t WriteReportToFile(EngineState& s, const char* path);

// Writes the whole document through WriteReportLine into the current report file.
int32_t WriteResultDocument(EngineState& s);

}  // namespace veskal
