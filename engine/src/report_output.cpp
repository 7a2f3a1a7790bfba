#include "report_output.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine_state.h"
#include "utf8.h"

namespace veskal {

namespace {

constexpr uint64_t kHighBits = 0x8080808080808080u;

// The end of the run of ASCII bytes from i on, eight bytes at a time where it can.
size_t AsciiRunEnd(std::string_view text, size_t i) {
  for (uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & kHighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

void AppendRepairedUtf8(std::string& out, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    i = AsciiRunEnd(text, i);
    out.append(text.data() + start, i - start);
    // No sequence holds an ASCII byte, so a stretch without one is repaired on its own exactly as
    // within the whole text.
    start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) ++i;
    if (i > start) out += quorel::Utf8Repair(text.substr(start, i - start));
  }
}

void WriteReportLine(EngineState& s, std::string_view text) {
  if (!s.reportFile) return;
  // One buffer for every line: the engine runs on one thread.
  static std::string line;
  line.clear();
  AppendRepairedUtf8(line, text);
  line.push_back('\n');
  if (std::fwrite(line.data(), 1, line.size(), s.reportFile) != line.size()) s.reportWriteError = true;
}

}  // namespace veskal
