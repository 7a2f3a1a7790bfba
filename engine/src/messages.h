// The engine's status texts in English and Chinese, and the lines that report a status.
#pragma once

#include <cstdint>
#include <string_view>

namespace veskal {

struct EngineState;

// The text of a status in the current message language (Chinese when ReportLangue is 0, English
// otherwise); a code without a text gives the empty text.
std::string_view GetErrorText(const EngineState& s, int32_t code);

// The text in one language, for the tests of the table itself.
std::string_view EnglishErrorText(int32_t code);
std::string_view ChineseErrorText(int32_t code);

// Writes the status's text as one line of the report file (an empty line for a code without a
// text; nothing without a report file).
void ReportError(EngineState& s, int32_t code);

// EXGetErrorMsg on the given state.
int32_t CopyErrorMessage(const EngineState& s, int32_t code, char* buffer, int32_t length);

}  // namespace veskal
