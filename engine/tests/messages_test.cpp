// The status texts in both languages, the message language rule and EXGetErrorMsg's buffer rules.
#include "messages.h"

#include <cstring>

#include "engine_state.h"
#include "test_support.h"
#include "utf8.h"
#include "veskal.h"

namespace veskal_test {
namespace {

// A status code paired with the exact text expected for it in each language. The texts are
// compared as bytes, so spacing and punctuation count as much as the wording.
struct Message {
  int32_t code;
  const char* english;
  const char* chinese;
};

// A second copy of the engine's texts, so changing a message there means changing its row here
// too. Punctuation is not uniform: the Chinese 301 text has an ASCII colon after the code, the 201
// text a full-width one.
const Message kMessages[] = {
    {101, "System Error 101:  No UF system data available.", "系统错误(代号101): 无法获取参数数据."},
    {103, "System Error 103:  Insufficient memory available.", "系统错误(代号103): 没有足够内存可用."},
    {110, "System Error 110:  Cannot get error message.", "系统错误(代号110): 无法获取错误信息."},
    {120, "Error120:Calculation not closd, can't produce desired net filtrate flow!",
     "错误提示(代号120): 计算结果不能闭合，无法满足预定产水量!"},
    {201, "Input Error 201:  Syntax error in matching section.",
     "输入参数错误(代号201)：在比较表头时发生语法错误！"},
    {202, "Input Error 202:  Function call contains illegal numeric value.",
     "输入参数错误(代号202)：函数调用包含非法数字！"},
    {203, "Input Error 203:  Function call contains invalid parameter code.",
     "输入参数错误(代号203)：函数调用包含无效参数代码！"},
    {204, "Input Error 204:  Value go beyond limits.", "输入参数错误(代号204)：输入参数超过允许值！"},
    {205, "Input Error 205:  Function call index goes beyond chemical array max size.",
     "输入参数错误(代号205)：药剂数组越界。"},
    {206, "Input Error 206:  Function call index goes beyond flow array max size.",
     "输入参数错误(代号206)：流量数组越界。"},
    {207, "Input Error 207:  Function call index goes beyond power array max size.",
     "输入参数错误(代号207)：能耗数组越界。"},
    {208, "Input Error 208:  Function call index goes beyond tank array max size.",
     "输入参数错误(代号208)：水箱数组越界。"},
    {209, "Input Error 209:  Function call index goes beyond runcost array max size.",
     "输入参数错误(代号209)：运行费用数组越界。"},
    {210, "Input Error 210:  Function call index goes beyond totalcost array max size.",
     "输入参数错误(代号210)：总费用数组越界。"},
    {211, "Input Error 211:  Line string length exceeds max file line length.",
     "输入参数错误(代号211)：文本行太长。"},
    {220, "Input Error 220:  Cross flow duration is greater than back wash frequency.",
     "输入参数错误(代号220)：错流时间大于反洗频率！"},
    {221, "Input Error 221:  Cannot complete UF analysis.", "输入参数错误(代号221)：无法完成超滤系统分析！"},
    {301, "File Error 301:  Identical file names.", "文件错误(代号301): 文件名重复."},
    {302, "File Error 302:  Cannot open input file.", "文件错误(代号302): 无法打开输入文件."},
    {303, "File Error 303:  Cannot open report file.", "文件错误(代号303): 无法打开报表文件."},
    {304, "File Error 304:  Cannot open binary output file.", "文件错误(代号304): 无法打开二进制输出文件."},
    {305, "File Error 305:  Cannot open report file for writing.", "文件错误(代号305): 无法写报表文件."},
    {306, "File Error 315:  Cannot open external report file .", "文件错误(代号315): 无法打开报表文件."},
    {307, "File Error 320:  Report file pointer is empty.", "文件错误(代号320): 报表文件为空."},
    {308, "File Error 321:  Input file pointer is empty.", "文件错误(代号321): 输入文件为空."},
};

TEST(VeskalMessageTable, EveryCodeHasItsTextInBothLanguages) {
  for (const Message& m : kMessages) {
    // Puts the code into any failure message, because all rows share the same three expectations.
    SCOPED_TRACE(m.code);
    EXPECT_EQ(veskal::EnglishErrorText(m.code), m.english);
    EXPECT_EQ(veskal::ChineseErrorText(m.code), m.chinese);
    // Utf8Repair has to return well-formed text unchanged, so equality shows that the expected
    // literal holds no broken character.
    EXPECT_EQ(quorel::Utf8Repair(m.chinese), m.chinese);
  }
}

// The codes come from the gaps and edges of the groups: 102 lies between 101 and 103, 222 follows
// 221, 309 follows 308. Codes 1 and 2 belong here as well, although EXGetErrorMsg treats them
// differently from other codes without a text.
TEST(VeskalMessageTable, CodesWithoutAnEntryHaveTheEmptyText) {
  for (int32_t code : {0, 1, 2, 100, 102, 104, 105, 200, 212, 222, 300, 309, -1}) {
    EXPECT_EQ(veskal::EnglishErrorText(code), "") << code;
    EXPECT_EQ(veskal::ChineseErrorText(code), "") << code;
  }
}

// The number inside these three texts differs from the status: 306 reads 315, 307 reads 320 and
// 308 reads 321. A caller must therefore keep the returned status and not parse it out of the
// message.
TEST(VeskalMessageTable, TheFileTextsOf306To308NameTheirOldNumbers) {
  EXPECT_EQ(veskal::EnglishErrorText(306).substr(0, 14), "File Error 315");
  EXPECT_EQ(veskal::EnglishErrorText(307), "File Error 320:  Report file pointer is empty.");
  EXPECT_EQ(veskal::EnglishErrorText(308), "File Error 321:  Input file pointer is empty.");
}

// Gives back the text up to its terminating zero and expects VESKAL_OK, so it suits only codes
// that have a text. The '#' filler would show up in the result if no zero were written. At least
// one byte is allocated even for a length of zero or less.
std::string MessageOf(int32_t code, int32_t length = 260) {
  std::string buffer(static_cast<size_t>(length > 0 ? length : 1), '#');
  EXPECT_EQ(EXGetErrorMsg(code, buffer.data(), length), VESKAL_OK) << code;
  return buffer.c_str();
}

// Depends on the initial value of the process-wide language, so it needs a process in which no
// earlier test has set another one.
TEST(VeskalMessageLanguage, IsChineseInAProcessThatReadNoLanguage) {
  EXPECT_EQ(MessageOf(301), "文件错误(代号301): 文件名重复.");
}

class VeskalLanguageFromFile : public EngineTest {};

TEST_F(VeskalLanguageFromFile, EnglishAfterAFileThatNamesEnglish) {
  ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\n[END]\n"), VESKAL_OK);
  EXPECT_EQ(MessageOf(302), "File Error 302:  Cannot open input file.");
}

// Both names are accepted by the reader, so the open succeeds; only the choice of texts falls back
// to English.
TEST_F(VeskalLanguageFromFile, JapaneseAndSpanishUseTheEnglishTexts) {
  for (const char* language : {"JAPANESE", "SPANISH"}) {
    ASSERT_EQ(OpenText(std::string("[Option]\nReportLangue ") + language + "\n[END]\n"), VESKAL_OK);
    EXPECT_EQ(MessageOf(201), English(201)) << language;
  }
}

// The language is among the kept fields, which neither EXClose nor the next EXOpen resets. Only
// another ReportLangue line replaces it, as the last open shows.
TEST_F(VeskalLanguageFromFile, TheLanguageOutlivesCloseAndFilesWithoutIt) {
  ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\n[END]\n"), VESKAL_OK);
  EXClose();
  ASSERT_EQ(OpenText("[DesignInform]\nRacks 2\n[END]\n"), VESKAL_OK);
  EXClose();
  EXPECT_EQ(MessageOf(303), English(303));
  ASSERT_EQ(OpenText("[Option]\nReportLangue CHINESE\n[END]\n"), VESKAL_OK);
  EXPECT_EQ(MessageOf(303), "文件错误(代号303): 无法打开报表文件.");
}

TEST_F(VeskalLanguageFromFile, AFailureBeforeTheLanguageLineUsesThePreviousLanguage) {
  ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\n[END]\n"), VESKAL_OK);
  EXPECT_EQ(OpenText("[DesignInform]\nDesignFlow x\n[Option]\nReportLangue CHINESE\n[END]\n"),
            VESKAL_ILLEGAL_NUMBER);
  // Twenty characters cover the leading line feed and the text up to the line number.
  EXPECT_EQ(Report().substr(0, 20), "\nError 202 at line 2");
  // The line after the error was still read.
  EXPECT_EQ(MessageOf(202), "输入参数错误(代号202)：函数调用包含非法数字！");
}

class VeskalErrorMsgBuffer : public ::testing::Test {
 protected:
  // Sets the language directly, without opening a file. Nothing restores it afterwards, so English
  // stays in force for later tests of the same process.
  void SetUp() override { veskal::GlobalState().kept.ReportLangue = veskal::kLanguageEnglish; }
};

TEST_F(VeskalErrorMsgBuffer, CopiesAtMostLengthMinusOneBytes) {
  char buffer[10];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(EXGetErrorMsg(302, buffer, 10), VESKAL_OK);
  // Of the 10 bytes one goes to the zero, which leaves 9 for the text.
  EXPECT_STREQ(buffer, "File Erro");
  std::memset(buffer, '#', sizeof buffer);
  // With a length of 1 only the zero fits. The text comes out empty, which counts as no message,
  // and the byte behind it must stay untouched.
  EXPECT_EQ(EXGetErrorMsg(302, buffer, 1), VESKAL_NO_MESSAGE);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], '#');
}

// Here not even the terminating zero may be written, so the caller's old text survives and only
// the status tells of the failure.
TEST_F(VeskalErrorMsgBuffer, ALengthOfZeroOrLessWritesNothing) {
  char buffer[4] = {'x', 'y', 'z', '\0'};
  EXPECT_EQ(EXGetErrorMsg(302, buffer, 0), VESKAL_NO_MESSAGE);
  EXPECT_EQ(EXGetErrorMsg(302, buffer, -5), VESKAL_NO_MESSAGE);
  EXPECT_STREQ(buffer, "xyz");
}

TEST_F(VeskalErrorMsgBuffer, CodesWithoutTextEmptyTheBufferAndGive110) {
  for (int32_t code : {0, 104, 999}) {
    char buffer[8] = "abc";
    EXPECT_EQ(EXGetErrorMsg(code, buffer, sizeof buffer), VESKAL_NO_MESSAGE) << code;
    EXPECT_STREQ(buffer, "") << code;
  }
}

// These codes have no text either, but the buffer is left alone and its present content decides
// the status: "x" gives VESKAL_OK, an empty string VESKAL_NO_MESSAGE. Callers must therefore
// initialise the buffer before the call.
TEST_F(VeskalErrorMsgBuffer, CodesOneAndTwoKeepTheBuffer) {
  for (int32_t code : {1, 2}) {
    char kept[4] = "x";
    EXPECT_EQ(EXGetErrorMsg(code, kept, sizeof kept), VESKAL_OK) << code;
    EXPECT_STREQ(kept, "x");
    char empty[4] = "";
    EXPECT_EQ(EXGetErrorMsg(code, empty, sizeof empty), VESKAL_NO_MESSAGE) << code;
  }
}

// Expects the Chinese text without choosing a language, so it relies on the initial language just
// as the first language test does.
TEST(VeskalErrorMsgCut, AChineseTextIsCutAtACharacterBoundary) {
  // "文件错误(代号301)" : each Chinese character takes three bytes.
  const std::string full = "文件错误(代号301): 文件名重复.";
  // The text has 41 bytes, so the lengths run from 1, room for the zero alone, to 42, where all of
  // it fits.
  for (int32_t length = 1; length <= static_cast<int32_t>(full.size()) + 1; ++length) {
    std::string buffer(static_cast<size_t>(length), '#');
    int32_t status = EXGetErrorMsg(301, buffer.data(), length);
    std::string copied = buffer.c_str();
    EXPECT_EQ(quorel::Utf8Repair(copied), copied) << length;
    EXPECT_EQ(full.compare(0, copied.size(), copied), 0) << length;
    EXPECT_LE(copied.size(), static_cast<size_t>(length - 1)) << length;
    // At most two bytes of room may be lost to a character that does not fit. With length 6 there
    // is room for 5 bytes: the first character takes 3, the second would need 6, so 3 are copied,
    // and 3 + 3 > 5.
    EXPECT_GT(copied.size() + 3, static_cast<size_t>(length - 1)) << length;
    // Lengths 1 to 3 leave less room than the first character needs, so nothing is copied and the
    // status says so.
    EXPECT_EQ(status, copied.empty() ? VESKAL_NO_MESSAGE : VESKAL_OK) << length;
  }
}

TEST(VeskalErrorMsgCut, TheLongestChineseTextFitsWhole) {
  // The 120 text takes 80 bytes in UTF-8, more than the old 80-byte buffer could hold with its zero.
  char buffer[128];
  EXPECT_EQ(EXGetErrorMsg(120, buffer, sizeof buffer), VESKAL_OK);
  EXPECT_STREQ(buffer, "错误提示(代号120): 计算结果不能闭合，无法满足预定产水量!");
  EXPECT_EQ(std::strlen(buffer), 80u);
}

}  // namespace
}  // namespace veskal_test
