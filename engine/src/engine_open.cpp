#include "engine_open.h"

#include <sys/stat.h>

#include <cfenv>
#include <cstdio>
#include <new>
#include <string>

#include "engine_state.h"
#include "input_reader.h"
#include "messages.h"
#include "report_fields.h"
#include "text_match.h"
#include "units.h"

namespace veskal {
namespace {

// Same device and inode: one file under two names (a relative path, a link).
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (a.empty() || b.empty() || stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SameName(const std::string& a, const std::string& b) {
  return EqualsNoCase(a, b) || SameFile(a, b);
}

// A name longer than the original field is refused rather than cut into another file's name.
bool UsableName(const char* name) {
  return name && std::char_traits<char>::length(name) <= kFileNameMax;
}

// The input must be a regular file: a directory or a device would read as empty or never end.
std::FILE* OpenInput(const char* name) {
  if (!UsableName(name)) return nullptr;
  std::FILE* file = std::fopen(name, "r");
  if (!file) return nullptr;
  struct stat st;
  if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

int32_t OpenFiles(EngineState& s, const char* inputName, const char* reportName, const char* errorName) {
  s.inputName = inputName ? inputName : "";
  s.reportName = reportName ? reportName : "";
  s.errorName = errorName ? errorName : "";
  if (SameName(s.inputName, s.reportName) || SameName(s.inputName, s.errorName) ||
      SameName(s.reportName, s.errorName))
    return VESKAL_SAME_FILE_NAMES;

  s.inputFile = OpenInput(inputName);
  if (!s.inputFile) return VESKAL_INPUT_NOT_OPENED;
  if (reportName && *reportName == '\0') {
    s.reportFile = stdout;
  } else {
    s.reportFile = UsableName(reportName) ? std::fopen(reportName, "w") : nullptr;
    if (!s.reportFile) return VESKAL_REPORT_NOT_OPENED;
  }
  return VESKAL_OK;
}

int32_t LoadInput(EngineState& s) {
  SetEngineDefaults(s);
  std::rewind(s.inputFile);
  int32_t status = ReadInputFile(s);
  if (status != VESKAL_OK) return status;
  NormalisePercentCrossflow(s);
  BuildUnitTables(s);
  return ConvertInputUnits(s);
}

}  // namespace

int32_t OpenEngine(EngineState& s, const char* inputName, const char* reportName, const char* errorName) {
  std::fesetenv(FE_DFL_ENV);
  CloseEngine(s);
  s.calc = CalculationState{};

  int32_t status = OpenFiles(s, inputName, reportName, errorName);
  if (status == VESKAL_OK) {
    s.tables.reset(new (std::nothrow) ResultTables());
    status = s.tables ? LoadInput(s) : VESKAL_NO_MEMORY;
    InitReportFieldTable(s);
  }
  if (status == VESKAL_OK) {
    s.opened = true;
    return VESKAL_OK;
  }
  ReportError(s, status);
  return status;
}

}  // namespace veskal
