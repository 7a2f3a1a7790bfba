// The handlers of the key lines of each input section. Each returns the line's status: 0, or
// kLineIgnored / 203 for a key or keyword that is not in its list (neither reported nor counted),
// or the error to report (202, 204).
#pragma once

#include <cstdint>

#include "input_lines.h"

namespace veskal {

struct EngineState;

// An "[Option]" key that is not in the list.
constexpr int32_t kLineIgnored = -1;

int32_t HandleQualityLine(EngineState& s, const Tokens& tokens);   // "[Source]" and "[Quality]"
int32_t HandleDesignLine(EngineState& s, const Tokens& tokens);    // "[DesignInform]"
int32_t HandleRuntimeLine(EngineState& s, const Tokens& tokens);   // "[Runtime]"
int32_t HandleChemicalLine(EngineState& s, const Tokens& tokens);  // "[Chemical]"
int32_t HandlePumpLine(EngineState& s, const Tokens& tokens);      // "[Pump]"
int32_t HandleOptionLine(EngineState& s, const Tokens& tokens);    // "[Option]"

}  // namespace veskal
