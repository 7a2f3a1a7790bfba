// The design warnings, the last section of the result document: every design value outside the
// catalogue's use limits for the project's use way, or outside one of the engine's fixed limits,
// gives one warning line naming the check; a design without any gives the "-None-" placeholder.
#pragma once

#include <cstdint>
#include <string_view>

#include "report_fields.h"

namespace veskal {

struct EngineState;

// Writes the whole section, opening the catalogue for the use limits and closing it again. A
// use way outside the catalogue's reads use way 0; a check whose limits cannot be read is left
// out, and the section is complete in every case.
void WriteDesignWarnings(EngineState& s);

// One warning line; the numbers are already in display units. The field form takes the
// decimals and unit label of report field k.
void WriteFieldWarning(EngineState& s, float normal, float low, float high, ReportFieldIndex k,
                       std::string_view name);
void WriteRealWarning(EngineState& s, float normal, float low, float high, int32_t decimals,
                      std::string_view unit, std::string_view name);
void WriteIntWarning(EngineState& s, int32_t normal, int32_t low, int32_t high, std::string_view unit,
                     std::string_view name);

}  // namespace veskal
