// The result file's line output copies runs of text whole; what it writes must stay exactly what
// repairing the whole text at once gives, wherever an invalid byte falls against those runs.
#include <random>
#include <string>

#include "report_output.h"
#include "test_support.h"
#include "utf8.h"

namespace veskal_test {
namespace {

std::string Repaired(const std::string& text) {
  std::string out = "kept:";
  veskal::AppendRepairedUtf8(out, text);
  return out;
}

TEST(VeskalReportLine, RepairsLikeTheWholeText) {
  const std::string eight = "abcdefgh";
  const std::string cases[] = {
      "",
      "plain ascii of more than eight bytes",
      "\xE4\xB8\xAD\xE6\x96\x87 and ascii",             // valid three-byte sequences
      eight + "\xFF" + eight,                           // a bad byte on a word boundary
      "abcdefg\xE4\xB8\xAD" + eight,                    // a sequence across a word boundary
      "abcdefg\xE4\xB8" + eight,                        // a sequence cut short by ASCII
      eight + "\xC0\xAF",                               // overlong
      "\xED\xA0\x80" + eight,                           // surrogate
      "\xF4\x90\x80\x80",                               // above U+10FFFF
      "\xF0\x9F\x98\x80" + eight + "\x80",              // four bytes, then a lone continuation
      eight + eight + "\xE4",                           // cut at the end
      std::string("nul\0inside", 10) + "\xEF\xBF\xBF",  // kept: the writer only repairs
  };
  for (const std::string& c : cases) EXPECT_EQ(Repaired(c), "kept:" + quorel::Utf8Repair(c)) << c;
}

TEST(VeskalReportLine, RepairsLikeTheWholeTextOnGeneratedBytes) {
  // Bytes that start, continue, break or bound sequences, among plain ASCII.
  const unsigned char pieces[] = {'a',  ' ',  0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2,
                                  0xDF, 0xE0, 0xE4, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::mt19937 random(20240506);
  std::uniform_int_distribution<size_t> length(0, 40), piece(0, sizeof pieces - 1);
  for (int n = 0; n < 5000; ++n) {
    std::string text;
    for (size_t i = length(random); i > 0; --i) text.push_back(static_cast<char>(pieces[piece(random)]));
    ASSERT_EQ(Repaired(text), "kept:" + quorel::Utf8Repair(text)) << n;
  }
}

}  // namespace
}  // namespace veskal_test
