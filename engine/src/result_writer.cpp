/*
 * Writes the XML result document either into the report file that the engine state already holds
 * or into a file opened just for this call. WriteResultDocument writes to whatever s.reportFile
 * points at and reports failed lines through s.reportWriteError, so both functions work by setting
 * these two fields.
 */
#include "result_writer.h"

#include <cstdio>

#include "engine_open.h"
#include "engine_state.h"

namespace veskal {

int32_t WriteReportToOpenFile(EngineState& s) {
  s.reportWriteError = false;
  if (!s.reportFile || s.reportName.empty()) return VESKAL_OK;
  int32_t status = WriteResultDocument(s);
  if (std::fflush(s.reportFile) != 0) s.reportWriteError = true;
  return s.reportWriteError ? VESKAL_REPORT_WRITE_FAILED : status;
}

int32_t WriteReportToFile(EngineState& s, const char* path) {
  std::FILE* file = OpenResultFile(path);
  if (!file) return VESKAL_REPORT_PATH_NOT_OPENED;
  // The current report and its error flag are put aside, so a failure in path does not mark the
  // report file of EXOpen as broken.
  std::FILE* openReport = s.reportFile;
  bool openReportError = s.reportWriteError;
  s.reportFile = file;
  s.reportWriteError = false;
  int32_t status = WriteResultDocument(s);
  bool failed = s.reportWriteError;
  if (std::fflush(file) != 0) failed = true;
  if (std::fclose(file) != 0) failed = true;
  s.reportFile = openReport;
  s.reportWriteError = openReportError;
  return failed ? VESKAL_REPORT_WRITE_FAILED : status;
}

}  // namespace veskal
