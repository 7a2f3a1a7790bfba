// The result file's line output, shared by the error reports and the result writer.
#pragma once

#include <cstddef>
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

// Bytes on their way to the report file, with room at their end that a line is built in before
// it counts (so a line is neither copied nor its room cleared first).
class ReportBytes {
 public:
  // At least n writable bytes after the counted ones.
  char* Room(size_t n) {
    if (bytes_.size() - size_ < n) Grow(n);
    return bytes_.data() + size_;
  }
  // The bytes up to end (within the last room) now count.
  void CountTo(const char* end) { size_ = static_cast<size_t>(end - bytes_.data()); }
  void Truncate(size_t size) { size_ = size; }
  std::string_view Text() const { return std::string_view(bytes_.data(), size_); }
  size_t Size() const { return size_; }

 private:
  void Grow(size_t n);

  std::string bytes_;  // sized to the room; only the first size_ bytes count
  size_t size_ = 0;
};

// Gathers the report lines written during its life and hands them to the report file in one
// write when it ends (also when writing stops early), so that a whole document costs one stdio
// call rather than one per line.
class GatheredReportLines {
 public:
  explicit GatheredReportLines(EngineState& s);
  ~GatheredReportLines();
  GatheredReportLines(const GatheredReportLines&) = delete;
  GatheredReportLines& operator=(const GatheredReportLines&) = delete;

 private:
  EngineState& s_;
  bool outer_;
};

// The way in for a line built in place, in the bytes of the document being gathered or, outside
// one, in those of a single line (EngineState::ReportLineBytes). The caller builds the line in
// their room, its line feed last, counts it and hands it over from where it began; the line is
// repaired unless it is plain ASCII (no byte of 128 or above), then written or left gathered.
void CommitReportLine(EngineState& s, size_t start, bool plainAscii);

}  // namespace veskal
