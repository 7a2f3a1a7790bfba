// Malformed design input files: the status of EXOpen and the exact lines of the report file.
#include <string>

#include "engine_state.h"
#include "input_reader.h"
#include "messages.h"
#include "test_support.h"
#include "utf8.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::GlobalState;

// The three lines of one reported input error in English: the error, the line as read (its line
// feed included), an empty line.
std::string ErrorLines(int32_t code, int line, const std::string& lineText) {
  // lineText must bring its own line feed: the expected block is an empty line, the error, an
  // empty line, the echoed line and three more line feeds. Without it the block comes out one line
  // feed short.
  return "\nError " + std::to_string(code) + " at line " + std::to_string(line) + ":" + English(code) + "\n" +
         "\n" + lineText + "\n\n" + "\n";
}

class VeskalInputErrors : public EngineTest {};

TEST_F(VeskalInputErrors, AnUnknownHeaderStopsTheReadingWithItsLines) {
  ASSERT_EQ(OpenFixture("bad_header.inp"), VESKAL_SECTION_SYNTAX);
  // One error block, then the message of the returned status alone as the last line. A second
  // block would mean that reading had gone on past the header.
  EXPECT_EQ(Report(),
            "\nError 201 at line 6:Input Error 201:  Syntax error in matching section.\n"
            "\n[Sourcex]\n\n\n"
            "\n"
            "Input Error 201:  Syntax error in matching section.\n");
  EXPECT_EQ(GlobalState().kept.Racks, 4);
}

TEST_F(VeskalInputErrors, CrLfLineEndsGiveTheSameLines) {
  std::string text = ReadFile(DataPath("bad_header.inp"));
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ASSERT_EQ(OpenText(crlf), VESKAL_SECTION_SYNTAX);
  // The first report is held as a copy, so it can still be compared after the engine has been
  // closed and opened again.
  std::string viaLf = Report();
  EXClose();
  ASSERT_EQ(OpenFixture("bad_header.inp"), VESKAL_SECTION_SYNTAX);
  EXPECT_EQ(viaLf, Report());
}

TEST_F(VeskalInputErrors, AKeyLineBeforeAnyHeaderIsReportedAndReadingGoesOn) {
  // A fresh process reports in Chinese until the file's language line has been read.
  ASSERT_EQ(OpenFixture("key_before_header.inp"), VESKAL_SECTION_SYNTAX);
  EXPECT_EQ(Report(),
            "\n错误 201 发生在第1行:输入参数错误(代号201)：在比较表头时发生语法错误！\n"
            "\nDesignFlow 300\n\n\n"
            "\n" +
                ErrorLines(202, 5, "Racks x ; skids\n") + English(201) + "\n");
}

TEST_F(VeskalInputErrors, ChineseErrorLinesWhenTheFileChoosesChinese) {
  ASSERT_EQ(OpenFixture("chinese_error.inp"), VESKAL_ILLEGAL_NUMBER);
  EXPECT_EQ(Report(),
            "\n错误 202 发生在第4行:输入参数错误(代号202)：函数调用包含非法数字！\n"
            "\nBleed abc\n\n\n"
            "\n"
            "输入参数错误(代号202)：函数调用包含非法数字！\n");
}

TEST_F(VeskalInputErrors, TenErrorsAreReportedAndTheFirstIsTheResult) {
  ASSERT_EQ(OpenFixture("eleven_errors.inp"), VESKAL_BEYOND_LIMITS);
  std::string expected = ErrorLines(204, 4, " SACD 35 0.4 -5 1.19 \"HCl\"\n");
  for (int i = 1; i <= 9; ++i)
    expected += ErrorLines(202, 5 + i, " DesignFlow bad" + std::to_string(i) + "\n");
  expected += English(204) + "\n";
  EXPECT_EQ(Report(), expected);
}

TEST_F(VeskalInputErrors, NumbersThatDoNotParseOrDoNotFit) {
  ASSERT_EQ(OpenFixture("numbers.inp"), VESKAL_ILLEGAL_NUMBER);
  // 202 marks a token that is no decimal number, 204 one that is out of range. 1000 months of
  // 2,592,000 seconds are 2,592,000,000, above the int32 maximum of 2,147,483,647, as 2.5e9 is;
  // 1e39 exceeds a float.
  std::string expected = ErrorLines(202, 4, "DesignFlow 0x10\n") + ErrorLines(202, 5, "FiltrFlux inf\n") +
                         ErrorLines(202, 6, "BackwashFlux nan\n") + ErrorLines(204, 7, "Racks 1e10\n") +
                         ErrorLines(204, 8, "CEBFlux 1e39\n") + ErrorLines(202, 9, "PerRackModel 12abc\n") +
                         ErrorLines(204, 11, "CIPFreq 1000 month(s)\n") +
                         ErrorLines(204, 12, "Bleed 2.5e9\n") + English(202) + "\n";
  EXPECT_EQ(Report(), expected);
  const veskal::EngineInputs& in = GlobalState().in;
  // 500 is also what an empty file gives, so a rejected line leaves its field as it was.
  EXPECT_EQ(in.DesignFlow, 500);
  EXPECT_EQ(in.FiltrFlux, 60);
  EXPECT_EQ(in.CIPFreq, 0);
  EXPECT_EQ(in.Bleed, 20);
}

TEST_F(VeskalInputErrors, ALineLongerThanAPieceIsReadAsTwoLines) {
  ASSERT_EQ(OpenFixture("long_line.inp"), VESKAL_ILLEGAL_NUMBER);
  // The first piece has no closing quote, so its text runs to the end of the piece. The rest
  // counts as the next line, where "notes" is taken for a key and its value is no number.
  EXPECT_EQ(Report(), ErrorLines(202, 5, " notes here\"\n") + English(202) + "\n");
  EXPECT_EQ(GlobalState().kept.DsgnBasis, std::string(8179, 'a'));
}

TEST_F(VeskalInputErrors, TheMessageInAnErrorLineIsCutTo79Bytes) {
  // The Chinese text of 120 takes 80 bytes; its last character, "!", is cut.
  veskal::EngineState s;
  char* text = nullptr;
  size_t size = 0;
  s.reportFile = open_memstream(&text, &size);
  veskal::ReportInputError(s, VESKAL_NOT_CLOSED, 3, "x\n");
  // open_memstream settles text and size at a flush or close, so the stream is closed before they
  // are read. The buffer then belongs to the caller, who frees it.
  std::fclose(s.reportFile);
  s.reportFile = nullptr;
  std::string report(text, size);
  free(text);
  EXPECT_EQ(report,
            "\n错误 120 发生在第3行:错误提示(代号120): 计算结果不能闭合，无法满足预定产水量\n\nx\n\n\n\n");
}

TEST_F(VeskalInputErrors, ABinaryFileIsRefusedWithValidUtf8Lines) {
  ASSERT_EQ(OpenFixture("binary.bin"), VESKAL_SECTION_SYNTAX);
  std::string report = Report();
  // Repairing valid UTF-8 changes nothing, so equality shows that the report was already valid.
  EXPECT_EQ(quorel::Utf8Repair(report), report);
  size_t reports = 0;
  for (size_t at = report.find("\n错误 "); at != std::string::npos; at = report.find("\n错误 ", at + 1))
    ++reports;
  EXPECT_GE(reports, 1u);
  EXPECT_LE(reports, 10u);
}

TEST_F(VeskalInputErrors, AnEmptyFileLoadsTheDefaults) {
  ASSERT_EQ(OpenFixture("empty.inp"), VESKAL_OK);
  EXPECT_EQ(Report(), "");
  EXPECT_EQ(GlobalState().in.DesignFlow, 500);
}

TEST_F(VeskalInputErrors, UnknownKeysWithNumbersAndNegativeCountsAreAccepted) {
  ASSERT_EQ(
      OpenText("[DesignInform]\nNoSuchKey 5\nRacks -3\n[Runtime]\nNoSuchTime 5\n[Quality]\nNoSuchValue 5\n"
               "[END]\n"),
      VESKAL_OK);
  EXPECT_EQ(Report(), "");
  EXPECT_EQ(GlobalState().kept.Racks, -3);
}

TEST_F(VeskalInputErrors, InvalidUtf8InAnEchoedLineBecomesReplacementCharacters) {
  // The two bytes can occur nowhere in UTF-8, and each becomes its own three-byte U+FFFD in the
  // echo.
  ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\n[Runtime]\nBleed \xFF\xFE\n[END]\n"),
            VESKAL_ILLEGAL_NUMBER);
  EXPECT_EQ(Report(), ErrorLines(202, 4, "Bleed \xEF\xBF\xBD\xEF\xBF\xBD\n") + English(202) + "\n");
}

}  // namespace
}  // namespace veskal_test
