#include "engine_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A name with what it stands for on disk, to find one file under two names (a relative path, a
// link): same device and inode.
struct NamedFile {
  const std::string& name;
  bool exists;
  dev_t device;
  ino_t inode;
};

NamedFile Identify(const std::string& name) {
  struct stat st {};
  bool exists = !name.empty() && stat(name.c_str(), &st) == 0;
  return {name, exists, exists ? st.st_dev : 0, exists ? st.st_ino : 0};
}

bool SameName(const NamedFile& a, const NamedFile& b) {
  return EqualsNoCase(a.name, b.name) || (a.exists && b.exists && a.device == b.device && a.inode == b.inode);
}

// A name longer than the original field is refused rather than cut into another file's name.
bool UsableName(const char* name) {
  return name && std::char_traits<char>::length(name) <= kFileNameMax;
}

// A regular file opened with O_NONBLOCK (so that a FIFO cannot hold the open) becomes an ordinary
// stdio stream; anything else is closed and refused.
std::FILE* StreamOfRegularFile(int fd, const char* mode, bool truncate) {
  if (fd < 0) return nullptr;
  struct stat st;
  bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!regular || (truncate && ftruncate(fd, 0) != 0) ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, mode);
  if (!file) close(fd);
  return file;
}

// The input must be a regular file, possibly behind a link: a folder or a device would read as
// empty or never end, and a FIFO would block the open.
std::FILE* OpenInput(const char* name) {
  if (!UsableName(name)) return nullptr;
  return StreamOfRegularFile(open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), "r", false);
}

// The error file is never opened, but a name that stands for a link or for something other than a
// regular file is refused like the result file's. A missing file is fine.
bool UsableErrorName(const std::string& name) {
  struct stat st;
  if (lstat(name.c_str(), &st) != 0) return true;
  return S_ISREG(st.st_mode);
}

int32_t OpenFiles(EngineState& s, const char* inputName, const char* reportName, const char* errorName) {
  s.inputName = inputName ? inputName : "";
  s.reportName = reportName ? reportName : "";
  s.errorName = errorName ? errorName : "";
  const NamedFile input = Identify(s.inputName), report = Identify(s.reportName),
                  error = Identify(s.errorName);
  if (SameName(input, report) || SameName(input, error) || SameName(report, error))
    return VESKAL_SAME_FILE_NAMES;

  s.inputFile = OpenInput(inputName);
  if (!s.inputFile) return VESKAL_INPUT_NOT_OPENED;
  if (!UsableErrorName(s.errorName)) return VESKAL_REPORT_NOT_OPENED;
  if (reportName && *reportName == '\0') {
    s.reportFile = stdout;
  } else {
    s.reportFile = UsableName(reportName) ? OpenResultFile(reportName) : nullptr;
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

std::FILE* OpenResultFile(const char* name) {
  if (!name) return nullptr;
  // O_NOFOLLOW and no O_TRUNC: nothing a link or a special file stands for is emptied or written.
  return StreamOfRegularFile(
      open(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666), "w", true);
}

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
