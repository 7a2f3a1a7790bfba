/*
 * Reads the input file line by line, drops comments, splits each line into tokens and passes key
 * lines to the handler of the current section. A header line only changes the section, which then
 * holds until the next header. Handlers store values in the state and return a status; silent ones
 * are dropped, while the others go to the report file and the first of them becomes the result.
 * Reading stops at the end header, an unknown header, the error limit or the end of the file.
 */
#include "input_reader.h"

#include <string>

#include "engine_state.h"
#include "input_lines.h"
#include "input_sections.h"
#include "messages.h"
#include "report_output.h"
#include "text_match.h"
#include "utf8.h"

namespace veskal {
namespace {

namespace input = quorel::input;

// Before the first header.
constexpr int kNoSection = input::kSectionCount;

// The message text in an error line is cut as the original fixed buffer cut it.
constexpr size_t kErrorLineMessageMax = 79;

// The source and quality sections share one handler, so their keys are accepted in either.
int32_t HandleKeyLine(EngineState& s, int section, const Tokens& tokens) {
  switch (section) {
    case input::SECTION_SOURCE:
    case input::SECTION_QUALITY: return HandleQualityLine(s, tokens);
    case input::SECTION_DESIGN_INFORM: return HandleDesignLine(s, tokens);
    case input::SECTION_OPTION: return HandleOptionLine(s, tokens);
    case input::SECTION_RUNTIME: return HandleRuntimeLine(s, tokens);
    case input::SECTION_CHEMICAL: return HandleChemicalLine(s, tokens);
    case input::SECTION_PUMP: return HandlePumpLine(s, tokens);
    default: return VESKAL_SECTION_SYNTAX;  // a key line before the first header
  }
}

// An unknown key or keyword is skipped without a report and does not count towards
// kMaxInputErrors.
bool IsSilent(int32_t status) {
  return status == VESKAL_OK || status == kLineIgnored || status == VESKAL_INVALID_CODE;
}

}  // namespace

void ReportInputError(EngineState& s, int32_t code, int64_t lineNumber, std::string_view line) {
  // Only the message is cut; the prefix with code and line number is added afterwards and keeps
  // its full length.
  std::string message = quorel::Utf8Cut(GetErrorText(s, code), kErrorLineMessageMax);
  std::string first =
      s.kept.ReportLangue == kLanguageChinese
          ? "\n错误 " + std::to_string(code) + " 发生在第" + std::to_string(lineNumber) + "行:"
          : "\nError " + std::to_string(code) + " at line " + std::to_string(lineNumber) + ":";
  WriteReportLine(s, first + message);
  WriteReportLine(s, "\n" + std::string(line) + "\n");
  WriteReportLine(s, "");
}

int32_t ReadInputFile(EngineState& s) {
  if (!s.inputFile) return VESKAL_NO_INPUT_FILE;
  int32_t result = VESKAL_OK;
  int errors = 0;
  int section = kNoSection;
  int64_t lineNumber = 0;
  LineReader reader(s.inputFile);
  std::string_view piece;
  Tokens tokens;
  while (reader.Next(&piece)) {
    ++lineNumber;
    std::string_view line = CutAtZeroByte(piece);
    Tokenize(StripComment(line), &tokens);
    if (tokens.empty()) continue;

    // A line starting with "" gives an empty first token, so the length is tested before its first
    // byte is read.
    if (!tokens[0].empty() && tokens[0][0] == '[') {
      int matched = FirstMatch(tokens[0], input::kSectionHeaders);
      // Whatever follows the end header is never tokenized, and earlier errors still decide the
      // result.
      if (matched == input::SECTION_END) return result;
      if (matched < 0) {
        // The first error stays the result, although this one is reported too.
        if (result == VESKAL_OK) result = VESKAL_SECTION_SYNTAX;
        ReportInputError(s, VESKAL_SECTION_SYNTAX, lineNumber, line);
        return result;
      }
      section = matched;
      continue;
    }

    int32_t status = HandleKeyLine(s, section, tokens);
    if (!IsSilent(status)) {
      ReportInputError(s, status, lineNumber, line);
      if (result == VESKAL_OK) result = status;
      ++errors;
    }
    // The tenth reported error ends the reading; after nine the loop goes on.
    if (errors >= kMaxInputErrors) return result;
  }
  // A read error is returned only when no line error came before it.
  if (reader.failed() && result == VESKAL_OK) result = VESKAL_INPUT_NOT_OPENED;
  return result;
}

}  // namespace veskal
