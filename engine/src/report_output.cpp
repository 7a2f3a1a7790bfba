/*
 * Collects report lines in a byte buffer, repairs those that are not plain ASCII, and passes them
 * to the report file. Outside a gathered document CommitReportLine writes and empties the buffer
 * line by line; while a GatheredReportLines lives, the lines pile up and its destructor writes
 * them together. Both ways end in WriteToFile, which records a short write in reportWriteError.
 */
#include "report_output.h"

#include <algorithm>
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
    // The byte loop below then finds the exact place within this word.
    if (word & kHighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

void WriteToFile(EngineState& s, std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), s.reportFile) != bytes.size()) s.reportWriteError = true;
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
  ReportBytes& bytes = s.ReportLineBytes();
  const size_t start = bytes.Size();
  // The pointer holds only until the next Room, which may move the bytes.
  char* end = bytes.Room(text.size() + 1);
  if (!text.empty()) std::memcpy(end, text.data(), text.size());
  end[text.size()] = '\n';
  bytes.CountTo(end + text.size() + 1);
  CommitReportLine(s, start, AsciiRunEnd(text, 0) == text.size());
}

void ReportBytes::Grow(size_t n) {
  bytes_.resize(std::max(bytes_.size() * 2, size_ + n));
}

void CommitReportLine(EngineState& s, size_t start, bool plainAscii) {
  ReportBytes& bytes = s.ReportLineBytes();
  if (!plainAscii) {
    // The line is copied out first because its repair may be longer, one bad byte becoming the
    // three of U+FFFD, and Room may then move the buffer.
    std::string line(bytes.Text().substr(start));
    bytes.Truncate(start);
    std::string repaired;
    AppendRepairedUtf8(repaired, line);
    char* end = bytes.Room(repaired.size());
    std::memcpy(end, repaired.data(), repaired.size());
    bytes.CountTo(end + repaired.size());
  }
  if (s.gatheringReport) return;
  if (s.reportFile) WriteToFile(s, bytes.Text());
  bytes.Truncate(0);
}

// A nested object does nothing, so the outermost one alone clears and writes the document.
GatheredReportLines::GatheredReportLines(EngineState& s) : s_(s), outer_(!s.gatheringReport) {
  if (!outer_) return;
  s_.gatheringReport = true;
  s_.reportDocument.Truncate(0);
}

GatheredReportLines::~GatheredReportLines() {
  if (!outer_) return;
  s_.gatheringReport = false;
  if (s_.reportFile && s_.reportDocument.Size() > 0) WriteToFile(s_, s_.reportDocument.Text());
  s_.reportDocument.Truncate(0);
}

}  // namespace veskal
