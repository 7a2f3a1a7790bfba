// The line reader where its blocks end: line pieces, dropped carriage returns and the last line,
// directly and through EXOpen's error lines and line numbers.
#include <cstdio>
#include <string>
#include <vector>

#include "engine_state.h"
#include "input_lines.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

constexpr size_t kBlock = veskal::LineReader::kBlockBytes;
constexpr size_t kPiece = veskal::kMaxLinePiece;

std::string X(size_t n) {
  return std::string(n, 'x');
}

// Appends comment lines (and an empty one where a single byte is left) until text holds `size`
// bytes; returns the lines added.
std::vector<std::string> PadWithLines(std::string& text, size_t size) {
  std::vector<std::string> lines;
  while (text.size() < size) {
    const size_t left = size - text.size();
    const size_t n = left > 4000 ? 3000 : left;
    lines.push_back(n == 1 ? "\n" : ";" + std::string(n - 2, 'f') + "\n");
    text += lines.back();
  }
  return lines;
}

struct Read {
  std::vector<std::string> copies;  // through Next(std::string*)
  std::vector<std::string> views;   // through Next(std::string_view*), as the engine reads
};

Read ReadPieces(const std::string& content) {
  Read read;
  for (bool asViews : {false, true}) {
    std::FILE* f = fmemopen(const_cast<char*>(content.data()), content.size(), "r");
    if (!f) {
      ADD_FAILURE() << "fmemopen failed";
      return read;
    }
    veskal::LineReader reader(f);
    if (asViews) {
      std::string_view piece;
      while (reader.Next(&piece)) read.views.emplace_back(piece);
    } else {
      std::string piece;
      while (reader.Next(&piece)) read.copies.push_back(piece);
    }
    EXPECT_FALSE(reader.failed());
    std::fclose(f);
  }
  return read;
}

// A description of a piece that fits a failure message: its length and its last bytes.
std::string Describe(const std::vector<std::string>& pieces) {
  std::string out;
  for (const std::string& p : pieces) {
    std::string tail = p.size() > 6 ? p.substr(p.size() - 6) : p;
    for (size_t at; (at = tail.find_first_of("\r\n")) != std::string::npos;)
      tail.replace(at, 1, tail[at] == '\r' ? "\\r" : "\\n");
    out += "[" + std::to_string(p.size()) + " ..." + tail + "] ";
  }
  return out;
}

struct EdgeCase {
  const char* what;
  size_t at;                        // where the subject starts in the file
  std::string subject;              // the file's bytes from there to its end
  std::vector<std::string> pieces;  // the subject's pieces as a text-mode line reader gives them
};

const EdgeCase kEdgeCases[] = {
    {"a CR alone inside the block", 100, "ab\rcd\n", {"ab\rcd\n"}},
    {"CR CR LF inside the block", 100, "ab\r\r\nz\n", {"ab\r\n", "z\n"}},
    {"CR LF alone inside the block", 100, "\r\nz\n", {"\n", "z\n"}},
    {"CR LF split by the block edge", kBlock - 4, "abc\r\nnext\n", {"abc\n", "next\n"}},
    {"CR LF split by the second block edge", 2 * kBlock - 4, "abc\r\nnext\n", {"abc\n", "next\n"}},
    {"CR LF split by the edge after 8190 bytes: one full piece",
     kBlock - (kPiece - 1),
     X(kPiece - 1) + "\r\nnext\n",
     {X(kPiece - 1) + "\n", "next\n"}},
    {"CR LF opening the block after 8191 bytes",
     kBlock - kPiece,
     X(kPiece) + "\r\nnext\n",
     {X(kPiece), "\n", "next\n"}},
    {"CR CR LF with the edge after the first CR", kBlock - 3, "ab\r\r\nz\n", {"ab\r\n", "z\n"}},
    {"CR CR LF with the edge after the second CR", kBlock - 4, "ab\r\r\nz\n", {"ab\r\n", "z\n"}},
    {"a CR alone before the edge", kBlock - 4, "abc\rdef\n", {"abc\rdef\n"}},
    {"a CR alone opening the block", kBlock - 3, "abc\rdef\n", {"abc\rdef\n"}},
    {"a CR alone ending the file at the edge", kBlock - 4, "abc\r", {"abc\r"}},
    {"a CR alone ending a full piece at the edge",
     kBlock - kPiece,
     X(kPiece - 1) + "\ry\n",
     {X(kPiece - 1) + "\r", "y\n"}},
    {"8191 bytes, the LF opening the block",
     kBlock - kPiece,
     X(kPiece) + "\nnext\n",
     {X(kPiece), "\n", "next\n"}},
    {"8191 bytes, the LF last in the block",
     kBlock - kPiece - 1,
     X(kPiece) + "\nnext\n",
     {X(kPiece), "\n", "next\n"}},
    {"8191 bytes across the edge", kBlock - 4000, X(kPiece) + "\nnext\n", {X(kPiece), "\n", "next\n"}},
    {"8190 bytes, the LF opening the block",
     kBlock - (kPiece - 1),
     X(kPiece - 1) + "\nnext\n",
     {X(kPiece - 1) + "\n", "next\n"}},
    {"8192 bytes, the first piece ending at the edge",
     kBlock - kPiece,
     X(kPiece + 1) + "\nnext\n",
     {X(kPiece), "x\n", "next\n"}},
    {"8192 bytes, the LF opening the block",
     kBlock - (kPiece + 1),
     X(kPiece + 1) + "\nnext\n",
     {X(kPiece), "x\n", "next\n"}},
    {"8192 bytes, the LF last in the block",
     kBlock - (kPiece + 2),
     X(kPiece + 1) + "\nnext\n",
     {X(kPiece), "x\n", "next\n"}},
    {"8192 bytes across the edge", kBlock - 100, X(kPiece + 1) + "\nnext\n", {X(kPiece), "x\n", "next\n"}},
    {"three pieces over two edges", kBlock - 10, X(2 * kPiece + 3) + "\r\n", {X(kPiece), X(kPiece), "xxx\n"}},
    {"the last line without LF ending at the edge", kBlock - 4, "tail", {"tail"}},
    {"the last line without LF across the edge", kBlock - 2, "tail", {"tail"}},
    {"a last line of 8192 bytes without LF", kBlock - 10, X(kPiece + 1), {X(kPiece), "x"}},
    {"a file of exactly one block", kBlock - 4, "abc\n", {"abc\n"}},
};

TEST(VeskalBlockEdges, PiecesAreTheLinesOfATextModeReader) {
  for (const EdgeCase& c : kEdgeCases) {
    std::string content;
    std::vector<std::string> expected = PadWithLines(content, c.at);
    content += c.subject;
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    const Read read = ReadPieces(content);
    EXPECT_EQ(read.copies, expected) << c.what << ": " << Describe(read.copies);
    EXPECT_EQ(read.views, expected) << c.what << ": " << Describe(read.views);
  }
}

// Through EXOpen: the bad line's number and the line as the error report echoes it.
struct ReportCase {
  const char* what;
  size_t at;            // where the subject starts in the file
  std::string subject;  // the file's bytes from there to its end
  int32_t status;       // what EXOpen returns
  int line;             // the bad line, counted from the subject's first piece as 1 (0: none)
  std::string echoed;   // the bad line as the report echoes it
};

const std::string kComment8190 = ";" + std::string(kPiece - 1, 'c');  // a whole piece of comment

const ReportCase kReportCases[] = {
    {"CR LF split by the edge", kBlock - 8, "Bleed x\r\n", VESKAL_ILLEGAL_NUMBER, 1, "Bleed x\n"},
    {"CR LF opening the block", kBlock - 7, "Bleed x\r\n", VESKAL_ILLEGAL_NUMBER, 1, "Bleed x\n"},
    {"a CR alone before the edge separates tokens and is echoed", kBlock - 8, "Bleed x\ry\n",
     VESKAL_ILLEGAL_NUMBER, 1, "Bleed x\ry\n"},
    {"a line of 8191 bytes leaves its LF as an empty line", kBlock - kPiece, kComment8190 + "\nBleed x\n",
     VESKAL_ILLEGAL_NUMBER, 3, "Bleed x\n"},
    {"a line of 8191 bytes with CR LF across the edge", kBlock - kPiece, kComment8190 + "\r\nBleed x\n",
     VESKAL_ILLEGAL_NUMBER, 3, "Bleed x\n"},
    {"a longer line's rest is a line: its first piece ends at the edge", kBlock - kPiece,
     kComment8190 + "Bleed x\n", VESKAL_ILLEGAL_NUMBER, 2, "Bleed x\n"},
    {"a longer line's rest is a line: the rest across the edge", kBlock - kPiece - 3,
     kComment8190 + "Bleed x\r\n", VESKAL_ILLEGAL_NUMBER, 2, "Bleed x\n"},
    {"a rest of \"[END]\" ends the reading", kBlock - 5000, kComment8190 + "[END]\nBleed x\n", VESKAL_OK, 0,
     ""},
    {"the last line without LF across the edge", kBlock - 3, "Bleed x", VESKAL_ILLEGAL_NUMBER, 1, "Bleed x"},
    {"the last line without LF ending at the edge", kBlock - 7, "Bleed x", VESKAL_ILLEGAL_NUMBER, 1,
     "Bleed x"},
};

class VeskalBlockEdgeReports : public EngineTest {};

TEST_F(VeskalBlockEdgeReports, ErrorLinesNameThePieceAndItsNumber) {
  for (const ReportCase& c : kReportCases) {
    std::string input = "[Option]\nReportLangue ENGLISH\n[Runtime]\n";
    const int before = 3 + static_cast<int>(PadWithLines(input, c.at).size());
    input += c.subject;
    ASSERT_EQ(OpenText(input), c.status) << c.what;
    std::string expected;
    if (c.line > 0)
      expected = "\nError 202 at line " + std::to_string(before + c.line) + ":" + English(202) + "\n" + "\n" +
                 c.echoed + "\n\n" + "\n" + English(202) + "\n";
    EXPECT_EQ(Report(), expected) << c.what;
    EXClose();
  }
}

TEST_F(VeskalBlockEdgeReports, AValueBeforeASplitLineEndIsStored) {
  std::string input = "[Runtime]\n";
  PadWithLines(input, kBlock - 9);
  input += "Bleed 47\r\nCIPRacks 3";  // the CR last in the first block; no LF at the end
  ASSERT_EQ(OpenText(input), VESKAL_OK);
  EXPECT_EQ(veskal::GlobalState().in.Bleed, 47);
  EXPECT_EQ(veskal::GlobalState().in.CIPRacks, 3);
}

}  // namespace
}  // namespace veskal_test
