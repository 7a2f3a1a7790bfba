/*
 * Moves a project between memory and its archive form. One routine handles both directions, so the
 * order of its calls is the file layout, and the version set on the archive decides which optional
 * blocks take part. Loading runs it on staged copies that are committed at the end; saving runs it
 * into a memory buffer that reaches the disk only once complete.
 */
#include "project_file.h"

#include <exception>

#include "class_table.h"
#include "file.h"
#include "record_io.h"

namespace quorel {
namespace {

constexpr uint16_t kHeaderSizeField = kProjectFileHeaderSize;
constexpr size_t kHeaderVersionOffset = 4;
constexpr size_t kHeaderSkipOffset = 12;
constexpr size_t kHeaderZeroBytes = 48;
constexpr int kDiscardedStringCount = 3;

// Refusing a newer file is a format error, of the kind that a schema this program does not know is.
constexpr ArchiveError kNewerVersionError = ArchiveError::BadSchema;

// Assembles four bytes, lowest first, so 00 01 03 00 gives 0x00030100. Each byte is widened before
// shifting because a plain byte promotes to signed int, which a shift by 24 could overflow. The
// caller must have four bytes from the offset on.
uint32_t DwordAt(const uint8_t* bytes, size_t offset) {
  return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
         uint32_t(bytes[offset + 3]) << 24;
}

// The fields add up to the header size: 4 + 4 + 2 + 2 + 4 + 48 = 64. The skip count therefore lies
// at byte 12, where ReadHeader looks for it.
void WriteHeader(CArchive& ar, uint32_t version) {
  ar.WriteDword(PROJECT_FILE_MAGIC);
  ar.WriteDword(version);
  ar.WriteWord(kHeaderSizeField);
  ar.WriteWord(0);
  ar.WriteDword(0);  // nothing to skip
  const uint8_t zeros[kHeaderZeroBytes] = {};
  ar.Write(zeros, sizeof zeros);
}

// The version of the file the archive reads; the position is then at the project texts.
uint32_t ReadHeader(CArchive& ar, IUserPrompt& prompt) {
  uint8_t header[kProjectFileHeaderSize];
  // A file shorter than a header fails the length test and is treated like one without the magic,
  // so no unread header bytes are examined.
  if (ar.ReadAvailable(header, sizeof header) == sizeof header && DwordAt(header, 0) == PROJECT_FILE_MAGIC) {
    const uint32_t version = DwordAt(header, kHeaderVersionOffset);
    if (version > PROJECT_FILE_VERSION) {
      prompt.Message(kFileNewerThanProgram);
      throw CArchiveException(kNewerVersionError);
    }
    // Steps over extra bytes that the header announces between itself and the project texts.
    ar.Skip(DwordAt(header, kHeaderSkipOffset));
    return version;
  }
  // The bytes just read belong to the project texts here, so they must be read again.
  ar.SeekToBegin();
  return kFileVersion_1_00;
}

// The count is passed separately because an array can be longer than its stored part: Flows has 12
// records and 11 are stored.
template <class Records>
void SerializeAll(CArchive& ar, Records& records, size_t count) {
  for (size_t i = 0; i < count; ++i) records[i].Serialize(ar);
}

// A message box text for a failed file operation: the system's reason, or `fallback`.
std::string FileErrorText(const CFileException& e, const char* fallback) {
  // Zero means there is no system reason to show.
  if (e.Error() == 0) return fallback;
  return e.Path() + "\n" + e.what();
}

// `format` with `first` and `second` in place of its two "%s" and '%' for "%%"; false when it
// holds any other conversion or not exactly two "%s".
bool SubstituteTwoTexts(std::string_view format, std::string_view first, std::string_view second,
                        std::string& text) {
  text.clear();
  int used = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      text.push_back(format[i]);
      continue;
    }
    // Steps past the percent sign. A format ending in one yields a null character here, which
    // matches no conversion and is rejected below.
    const char conversion = ++i < format.size() ? format[i] : '\0';
    if (conversion == '%') {
      text.push_back('%');
    } else if (conversion == 's' && used < 2) {
      // The first "%s" takes `first` and the next `second`; a third fails the test above.
      text.append(used++ == 0 ? first : second);
    } else {
      return false;
    }
  }
  return used == 2;
}

// Copies of the settings objects that a load fills and a successful one hands back.
struct StagedSettings {
  CAnalysisParam analysis;
  CReportSettings report;
  CSystemUnit units;
  CChemicalLibrary library;

  explicit StagedSettings(const ProjectFileSettings& s)
      : analysis(s.Analysis), report(s.Report), units(s.Units), library(s.Library) {}
  // The references point into this object, so it must outlive their use.
  ProjectFileSettings Refs() { return {analysis, report, units, library}; }
};

}  // namespace

// The low four hexadecimal digits are printed separately: 0x11234 becomes "1.12.34".
std::string FormatFileVersion(uint32_t version) {
  auto digit = [&](int shift) { return std::to_string((version >> shift) & 0xF); };
  return std::to_string(version >> 16) + "." + digit(12) + digit(8) + "." + digit(4) + digit(0);
}

std::string FormatVersionQuestion(std::string_view format, std::string_view oldVersion,
                                  std::string_view newVersion) {
  std::string text;
  if (SubstituteTwoTexts(format, oldVersion, newVersion, text)) return text;
  // The rejected attempt may have left partial text, which this call clears first. The built-in
  // format has exactly two "%s", so its result needs no check.
  SubstituteTwoTexts(kVersionQuestion, oldVersion, newVersion, text);
  return text;
}

void AskToUpdateFileVersion(ProjectData& project, IUserPrompt& prompt, std::string_view questionFormat) {
  if (project.m_nFileVersion >= PROJECT_FILE_VERSION) return;
  const std::string question = FormatVersionQuestion(
      questionFormat, FormatFileVersion(project.m_nFileVersion), FormatFileVersion(PROJECT_FILE_VERSION));
  // Only the number changes here; the new layout appears when SerializeProject next stores the
  // project.
  if (prompt.AskYesNo(question)) project.m_nFileVersion = PROJECT_FILE_VERSION;
}

void SerializeProject(CArchive& ar, ProjectData& project, const ProjectFileSettings& settings,
                      IUserPrompt& prompt) {
  uint32_t v;
  if (ar.IsStoring()) {
    v = project.m_nFileVersion;
    WriteHeader(ar, v);
  } else {
    v = ReadHeader(ar, prompt);
    // Keeping the loaded version makes a later save use the same layout unless the user accepts an
    // update.
    project.m_nFileVersion = v;
  }
  // Must come before the records, whose layout can depend on the file version.
  ar.SetFileVersion(v);

  Exchange(ar, project.Designer, project.ProjectName, project.DesignDate, project.Notes);
  // Loading reads these strings to reach the records behind them; storing writes empty ones to
  // keep the same layout.
  if (ProjectHasDiscardedStrings(v)) {
    for (int i = 0; i < kDiscardedStringCount; ++i) {
      std::string discarded;
      Exchange(ar, discarded);
    }
  }

  project.System.Serialize(ar);
  project.WaterQuality.Serialize(ar);
  project.Procedure.Serialize(ar);
  if (ProjectHasUnitsAfterProcedure(v)) settings.Units.Serialize(ar);
  SerializeAll(ar, project.Flows, kStoredFlowRecordCount);
  SerializeAll(ar, project.Powers, kPowerRecordCount);
  SerializeAll(ar, project.Tanks, kTankRecordCount);
  SerializeAll(ar, project.RunCosts, kRunCostRecordCount);
  SerializeAll(ar, project.TotalCosts, kTotalCostRecordCount);
  SerializeAll(ar, project.Chemicals, kChemicalSlotCount);

  if (ProjectHasSettingsObjects(v)) {
    settings.Analysis.Serialize(ar);
    settings.Report.Serialize(ar);
    settings.Units.Serialize(ar);
    settings.Library.Serialize(ar);
  }
}

bool LoadProjectFile(const std::string& path, ProjectData& project, const ProjectFileSettings& settings,
                     IUserPrompt& prompt) {
  std::vector<uint8_t> bytes;
  try {
    bytes = LoadFileBytes(path);
  } catch (const CFileException& e) {
    prompt.Message(FileErrorText(e, kFailedToOpenDocument), std::string(), PromptIcon::Warning);
    return false;
  }
  // Without this exit an empty file would be taken for a headerless one and parsed.
  if (bytes.empty()) return true;

  // Members a version does not carry keep their values, so the copies start from the current ones.
  auto staged = std::make_unique<ProjectData>(project);
  auto stagedSettings = std::make_unique<StagedSettings>(settings);
  try {
    CMemFile file(std::move(bytes));
    CArchive ar(file, CArchive::load, &ProjectClassTable());
    SerializeProject(ar, *staged, stagedSettings->Refs(), prompt);
  } catch (const CArchiveException&) {
    prompt.Message(kUnexpectedFileFormat, std::string(), PromptIcon::Warning);
    return false;
  } catch (const std::exception&) {
    prompt.Message(kFailedToOpenDocument, std::string(), PromptIcon::Warning);
    return false;
  }

  const uint32_t v = staged->m_nFileVersion;
  // Assigning into the existing object keeps its records at their addresses, so references already
  // handed out stay valid.
  project = std::move(*staged);
  if (ProjectHasUnitsAfterProcedure(v) || ProjectHasSettingsObjects(v))
    settings.Units = stagedSettings->units;
  if (ProjectHasSettingsObjects(v)) {
    settings.Analysis = stagedSettings->analysis;
    settings.Report = stagedSettings->report;
    settings.Library.Swap(stagedSettings->library);
  }
  return true;
}

bool SaveProjectFile(const std::string& path, const ProjectData& project, const ProjectFileSettings& settings,
                     IUserPrompt& prompt) {
  // Storing changes nothing, but one Serialize serves both directions; it runs on copies.
  auto copy = std::make_unique<ProjectData>(project);
  auto copiedSettings = std::make_unique<StagedSettings>(settings);
  try {
    CMemFile file;
    CArchive ar(file, CArchive::store);
    SerializeProject(ar, *copy, copiedSettings->Refs(), prompt);
    // Reached only after serialization has succeeded, so an error there leaves the target path
    // untouched.
    SaveFileAtomically(path, file.Bytes());
  } catch (const CFileException& e) {
    prompt.Message(FileErrorText(e, kFailedToSaveDocument), std::string(), PromptIcon::Warning);
    return false;
  } catch (const std::exception&) {
    prompt.Message(kFailedToSaveDocument, std::string(), PromptIcon::Warning);
    return false;
  }
  return true;
}

}  // namespace quorel
