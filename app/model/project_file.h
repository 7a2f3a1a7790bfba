// The project file (.qrl): the 64-byte header, the project texts, the design records and, from
// 2.00.00 on, four of the application's settings objects; reading every version back to the
// first one (which had no header) and refusing newer ones.
//
// The seam with the document: CQuorelDoc owns one ProjectData for the whole run (or is one) and
// hands out references to its records, which therefore never move. Its Serialize is
// SerializeProject, its open is LoadProjectFile and its OnSaveDocument is AskToUpdateFileVersion
// followed by SaveProjectFile. Everything the user is told or asked goes through IUserPrompt.
//
// A load reads into copies of the project and of the settings objects and copies them back only
// when the whole file was read, so a file that fails leaves the open project and the settings as
// they were; members a version does not carry keep the values they had. A save is written to a
// temporary file renamed over the target, so a failed save leaves the old file as it was. After a
// successful load of a 2.00.00 file or later the document refreshes what depends on the catalogue
// (the records' limits, then its catalogue suggestions); nothing here calls the catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis_param.h"
#include "archive.h"
#include "chemical_library.h"
#include "file_versions.h"
#include "procedure_param.h"
#include "report_settings.h"
#include "row_params.h"
#include "system_param.h"
#include "system_unit.h"
#include "user_prompt.h"
#include "water_quality_param.h"

namespace quorel {

// The record arrays of a project; one flow record more than the file stores is never used.
constexpr size_t kChemicalSlotCount = 9;
constexpr size_t kFlowRecordCount = 12;
constexpr size_t kStoredFlowRecordCount = 11;
constexpr size_t kPowerRecordCount = 11;
constexpr size_t kTankRecordCount = 5;
constexpr size_t kRunCostRecordCount = 19;
constexpr size_t kTotalCostRecordCount = 3;

constexpr size_t kProjectFileHeaderSize = 64;

// Messages of the project file and of the class library's document handling.
constexpr const char kFileNewerThanProgram[] = "This file is newer than current program!";
constexpr const char kFailedToOpenDocument[] = "Failed to open document.";
constexpr const char kFailedToSaveDocument[] = "Failed to save document.";
// String 102, which a language package may translate.
constexpr uint32_t kVersionQuestionStringId = 102;
constexpr const char kVersionQuestion[] = "Current file version is %s, update to %s?";

// What a project file holds of the document, and the version it came from or will be written as.
struct ProjectData {
  std::string Designer;
  std::string ProjectName;
  std::string DesignDate;
  std::string Notes;
  CWaterQualityParam WaterQuality;
  CProcedureParam Procedure;
  CSystemParam System;
  std::array<CChemicalParam, kChemicalSlotCount> Chemicals;  // by ChemicalSlot
  std::array<CFluxParam, kFlowRecordCount> Flows;            // 10 is the air flow
  std::array<CPowerConsumeParam, kPowerRecordCount> Powers;
  std::array<CRunCostParam, kRunCostRecordCount> RunCosts;
  std::array<CTotalCostParam, kTotalCostRecordCount> TotalCosts;
  std::array<CTankParam, kTankRecordCount> Tanks;
  uint32_t m_nFileVersion = PROJECT_FILE_VERSION;
};

// The application's settings objects a project file carries: all four from 2.00.00 on, and the
// units in files up to 1.20.00 too.
struct ProjectFileSettings {
  CAnalysisParam& Analysis;
  CReportSettings& Report;
  CSystemUnit& Units;
  CChemicalLibrary& Library;
};

// The version as the user sees it: "%d.%d%d.%d%d" of the version shifted right by 16 and of its
// four low hexadecimal digits, 0x30100 as "3.01.00".
std::string FormatFileVersion(uint32_t version);

// The version question with the two versions put in place of the format's two "%s" and "%%" as
// '%'. The format may come from a language package, so it is only data: one with any other
// conversion, or with other than two "%s", gives the built-in question instead.
std::string FormatVersionQuestion(std::string_view format, std::string_view oldVersion,
                                  std::string_view newVersion);

// The question of OnSaveDocument: for a project below the current version, asks whether to
// update it (`questionFormat` is string 102 as the language package gives it); Yes sets the
// current version, No keeps the old one.
void AskToUpdateFileVersion(ProjectData& project, IUserPrompt& prompt,
                            std::string_view questionFormat = kVersionQuestion);

// CQuorelDoc::Serialize. Storing writes the header and the whole sequence under the project's
// version. Loading reads them into `project` and `settings` in place: a header with a version
// above the current one is told as kFileNewerThanProgram and refused; a file without the magic is
// read from its first byte as 1.00.00. Throws CArchiveException on a malformed file.
void SerializeProject(CArchive& ar, ProjectData& project, const ProjectFileSettings& settings,
                      IUserPrompt& prompt);

// Opens a project file into `project` and `settings`; true on success. An empty file opens and
// changes nothing. Every failure is told through `prompt` (the file's system error,
// "Unexpected file format." or kFailedToOpenDocument) and changes nothing.
bool LoadProjectFile(const std::string& path, ProjectData& project, const ProjectFileSettings& settings,
                     IUserPrompt& prompt);

// Writes the project under its version; true on success, else the system's file error or
// kFailedToSaveDocument is told and any old file stays as it was.
bool SaveProjectFile(const std::string& path, const ProjectData& project, const ProjectFileSettings& settings,
                     IUserPrompt& prompt);

}  // namespace quorel
