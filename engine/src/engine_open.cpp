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

NamedFile Known(const std::string& name, bool exists, const struct stat& st) {
  return {name, exists, exists ? st.st_dev : 0, exists ? st.st_ino : 0};
}

NamedFile Identify(const std::string& name) {
  struct stat st {};
  return Known(name, !name.empty() && stat(name.c_str(), &st) == 0, st);
}

bool SameName(const NamedFile& a, const NamedFile& b) {
  return EqualsNoCase(a.name, b.name) || (a.exists && b.exists && a.device == b.device && a.inode == b.inode);
}

// A name longer than the original field is refused rather than cut into another file's name.
bool UsableName(const char* name) {
  return name && std::char_traits<char>::length(name) <= kFileNameMax;
}

// The files are opened with O_NONBLOCK, so that a FIFO cannot hold the open; it stays set, as it
// means nothing for a regular file.
constexpr int kInputFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// O_NOFOLLOW: nothing a link stands for is emptied or written. O_TRUNC empties only a regular file
// (a FIFO or a device ignores it, a folder cannot be opened for writing), and anything but a
// regular file is refused.
constexpr int kResultFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The descriptor of a regular file as an ordinary stdio stream; any other is closed and refused.
std::FILE* StreamOfRegularFile(int fd, bool regular, const char* mode) {
  if (fd < 0) return nullptr;
  std::FILE* file = regular ? fdopen(fd, mode) : nullptr;
  if (!file) close(fd);
  return file;
}

bool IsRegular(int fd) {
  struct stat st;
  return fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

int32_t OpenFiles(EngineState& s, const char* inputName, const char* reportName, const char* errorName) {
  s.inputName = inputName ? inputName : "";
  s.reportName = reportName ? reportName : "";
  s.errorName = errorName ? errorName : "";

  // Opening the input changes nothing, so it comes before the names are compared: its descriptor
  // then tells what the name stands for without another look-up.
  const int inputFd = UsableName(inputName) ? open(inputName, kInputFlags) : -1;
  struct stat inputStat {};
  const bool inputKnown = inputFd >= 0 && fstat(inputFd, &inputStat) == 0;
  const NamedFile input = inputFd >= 0 ? Known(s.inputName, inputKnown, inputStat) : Identify(s.inputName);
  // The error file is never opened, but a name that stands for a link or for something other than
  // a regular file is refused like the result file's; a missing file is fine. Only a link needs
  // the look-up of what it stands for.
  struct stat errorStat {};
  const bool errorExists = !s.errorName.empty() && lstat(s.errorName.c_str(), &errorStat) == 0;
  const bool errorUsable = !errorExists || S_ISREG(errorStat.st_mode);
  const NamedFile error = errorExists && S_ISLNK(errorStat.st_mode)
                              ? Identify(s.errorName)
                              : Known(s.errorName, errorExists, errorStat);
  const NamedFile report = Identify(s.reportName);
  if (SameName(input, report) || SameName(input, error) || SameName(report, error)) {
    if (inputFd >= 0) close(inputFd);
    return VESKAL_SAME_FILE_NAMES;
  }

  // The input must be a regular file, possibly behind a link: a folder or a device would read as
  // empty or never end. The line reader reads it in large blocks, so the stream needs no buffer.
  s.inputFile = StreamOfRegularFile(inputFd, inputKnown && S_ISREG(inputStat.st_mode), "r");
  if (!s.inputFile) return VESKAL_INPUT_NOT_OPENED;
  std::setvbuf(s.inputFile, nullptr, _IONBF, 0);
  if (!errorUsable) return VESKAL_REPORT_NOT_OPENED;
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
  // The file was opened just now, so it stands at its start.
  int32_t status = ReadInputFile(s);
  if (status != VESKAL_OK) return status;
  NormalisePercentCrossflow(s);
  BuildUnitTables(s);
  return ConvertInputUnits(s);
}

}  // namespace

std::FILE* OpenResultFile(const char* name) {
  if (!name) return nullptr;
  const int fd = open(name, kResultFlags, 0666);
  std::FILE* file = StreamOfRegularFile(fd, IsRegular(fd), "w");
  // The result document is gathered whole and written in one go (GatheredReportLines), so the
  // stream needs no buffer to copy it through.
  if (file) std::setvbuf(file, nullptr, _IONBF, 0);
  return file;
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
