/*
 * Turns a status code into its text by way of one constant table, and delivers that text either as
 * a line of the report file or as bytes in a caller's buffer. The lookup by code is shared by both
 * languages; GetErrorText then chooses the language from the kept ReportLangue, and both
 * ReportError and CopyErrorMessage start from its answer. A code without an entry travels through
 * as an empty text, not as a failure, until CopyErrorMessage turns an empty buffer into a status
 * of its own.
 */
#include "messages.h"

#include <cstring>

#include "engine_state.h"
#include "report_output.h"
#include "utf8.h"
#include "veskal.h"

namespace veskal {
namespace {

struct MessageEntry {
  int32_t code;
  // Both texts point to string literals, so the views handed out below stay valid for the life of
  // the program.
  const char* english;
  const char* chinese;
};

// The texts of 306, 307 and 308 name 315, 320 and 321: callers and style sheets know them so.
constexpr MessageEntry kEngineMessageTable[] = {
    {VESKAL_NOT_OPEN, "System Error 101:  No UF system data available.",
     "系统错误(代号101): 无法获取参数数据."},
    {VESKAL_NO_MEMORY, "System Error 103:  Insufficient memory available.",
     "系统错误(代号103): 没有足够内存可用."},
    {VESKAL_NO_MESSAGE, "System Error 110:  Cannot get error message.",
     "系统错误(代号110): 无法获取错误信息."},
    {VESKAL_NOT_CLOSED, "Error120:Calculation not closd, can't produce desired net filtrate flow!",
     "错误提示(代号120): 计算结果不能闭合，无法满足预定产水量!"},
    {VESKAL_SECTION_SYNTAX, "Input Error 201:  Syntax error in matching section.",
     "输入参数错误(代号201)：在比较表头时发生语法错误！"},
    {VESKAL_ILLEGAL_NUMBER, "Input Error 202:  Function call contains illegal numeric value.",
     "输入参数错误(代号202)：函数调用包含非法数字！"},
    {VESKAL_INVALID_CODE, "Input Error 203:  Function call contains invalid parameter code.",
     "输入参数错误(代号203)：函数调用包含无效参数代码！"},
    {VESKAL_BEYOND_LIMITS, "Input Error 204:  Value go beyond limits.",
     "输入参数错误(代号204)：输入参数超过允许值！"},
    {VESKAL_CHEMICAL_INDEX, "Input Error 205:  Function call index goes beyond chemical array max size.",
     "输入参数错误(代号205)：药剂数组越界。"},
    {VESKAL_FLOW_INDEX, "Input Error 206:  Function call index goes beyond flow array max size.",
     "输入参数错误(代号206)：流量数组越界。"},
    {VESKAL_POWER_INDEX, "Input Error 207:  Function call index goes beyond power array max size.",
     "输入参数错误(代号207)：能耗数组越界。"},
    {VESKAL_TANK_INDEX, "Input Error 208:  Function call index goes beyond tank array max size.",
     "输入参数错误(代号208)：水箱数组越界。"},
    {VESKAL_RUNCOST_INDEX, "Input Error 209:  Function call index goes beyond runcost array max size.",
     "输入参数错误(代号209)：运行费用数组越界。"},
    {VESKAL_TOTALCOST_INDEX, "Input Error 210:  Function call index goes beyond totalcost array max size.",
     "输入参数错误(代号210)：总费用数组越界。"},
    {VESKAL_LINE_TOO_LONG, "Input Error 211:  Line string length exceeds max file line length.",
     "输入参数错误(代号211)：文本行太长。"},
    {VESKAL_CROSSFLOW_DURATION, "Input Error 220:  Cross flow duration is greater than back wash frequency.",
     "输入参数错误(代号220)：错流时间大于反洗频率！"},
    {VESKAL_ANALYSIS_INCOMPLETE, "Input Error 221:  Cannot complete UF analysis.",
     "输入参数错误(代号221)：无法完成超滤系统分析！"},
    {VESKAL_SAME_FILE_NAMES, "File Error 301:  Identical file names.", "文件错误(代号301): 文件名重复."},
    {VESKAL_INPUT_NOT_OPENED, "File Error 302:  Cannot open input file.",
     "文件错误(代号302): 无法打开输入文件."},
    {VESKAL_REPORT_NOT_OPENED, "File Error 303:  Cannot open report file.",
     "文件错误(代号303): 无法打开报表文件."},
    {VESKAL_BINARY_OUTPUT, "File Error 304:  Cannot open binary output file.",
     "文件错误(代号304): 无法打开二进制输出文件."},
    {VESKAL_REPORT_PATH_NOT_OPENED, "File Error 305:  Cannot open report file for writing.",
     "文件错误(代号305): 无法写报表文件."},
    {VESKAL_REPORT_WRITE_FAILED, "File Error 315:  Cannot open external report file .",
     "文件错误(代号315): 无法打开报表文件."},
    {VESKAL_NO_REPORT_FILE, "File Error 320:  Report file pointer is empty.",
     "文件错误(代号320): 报表文件为空."},
    {VESKAL_NO_INPUT_FILE, "File Error 321:  Input file pointer is empty.",
     "文件错误(代号321): 输入文件为空."},
};

// Not statuses: EXGetErrorMsg leaves the caller's buffer as it is for them.
constexpr int32_t kKeepBufferCodes[] = {1, 2};

// Searches from the front, so the table needs no order, and of two entries with the same code the
// first would win. Null means there is no such entry, which both callers check before they read a
// text.
const MessageEntry* FindEntry(int32_t code) {
  for (const MessageEntry& e : kEngineMessageTable)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace

std::string_view EnglishErrorText(int32_t code) {
  const MessageEntry* e = FindEntry(code);
  return e ? e->english : "";
}

std::string_view ChineseErrorText(int32_t code) {
  const MessageEntry* e = FindEntry(code);
  return e ? e->chinese : "";
}

// Only kLanguageChinese selects the Chinese text; every other value of ReportLangue falls back to
// English.
std::string_view GetErrorText(const EngineState& s, int32_t code) {
  return s.kept.ReportLangue == kLanguageChinese ? ChineseErrorText(code) : EnglishErrorText(code);
}

void ReportError(EngineState& s, int32_t code) {
  WriteReportLine(s, GetErrorText(s, code));
}

// The status returned tells whether the buffer ends up with a text, not whether the code was
// known. For the codes in kKeepBufferCodes nothing is written, so what the caller left in the
// buffer decides, and its first byte must already be readable.
int32_t CopyErrorMessage(const EngineState& s, int32_t code, char* buffer, int32_t length) {
  if (!buffer) return VESKAL_NO_MEMORY;
  // Without room for the zero byte nothing may be written or read.
  if (length <= 0) return VESKAL_NO_MESSAGE;
  if (code != kKeepBufferCodes[0] && code != kKeepBufferCodes[1]) {
    std::string_view text = GetErrorText(s, code);
    // One byte is held back for the ending zero: a length of 10 leaves 9 for the text, a length of
    // 1 leaves none. The cut respects UTF-8 because a Chinese character takes three bytes, and a
    // plain byte limit could end inside one.
    size_t n = quorel::Utf8CutLength(text, static_cast<size_t>(length) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  // An empty buffer covers several cases at once: a code without a text, a length too small for
  // the first character, and a kept buffer that was empty before.
  return buffer[0] == '\0' ? VESKAL_NO_MESSAGE : VESKAL_OK;
}

}  // namespace veskal
