// Fuzz entry for the archive reader. A first byte below 0x80 picks a file version and the rest is
// read as the design records of a project file followed by a list of tagged objects of any project
// class; a first byte of 0x80 or more makes the rest a whole project file, header included. Every
// input must end in a clean load or a format error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive.h"
#include "chemical_library.h"
#include "class_table.h"
#include "file_versions.h"
#include "procedure_param.h"
#include "project_file.h"
#include "row_params.h"
#include "system_param.h"
#include "system_unit.h"
#include "water_quality_param.h"

namespace {

constexpr uint32_t kVersions[] = {0x10000, 0x12000, 0x13000, 0x13001, 0x14000, 0x20000,
                                  0x20100, 0x22000, 0x22100, 0x30000, 0x30100};

template <class T>
void LoadRows(quorel::CArchive& ar, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    T row;
    row.Serialize(ar);
  }
}

void LoadRecords(quorel::CArchive& ar) {
  using namespace quorel;
  const uint32_t v = ar.GetFileVersion();
  for (int i = 0; i < 4; ++i) ar.ReadString();
  if (ProjectHasDiscardedStrings(v))
    for (int i = 0; i < 3; ++i) ar.ReadString();
  CSystemParam system;
  system.Serialize(ar);
  CWaterQualityParam water;
  water.Serialize(ar);
  CProcedureParam procedure;
  procedure.Serialize(ar);
  if (ProjectHasUnitsAfterProcedure(v)) {
    CSystemUnit units;
    units.Serialize(ar);
  }
  LoadRows<CFluxParam>(ar, 11);
  LoadRows<CPowerConsumeParam>(ar, 11);
  LoadRows<CTankParam>(ar, 5);
  LoadRows<CRunCostParam>(ar, 19);
  LoadRows<CTotalCostParam>(ar, 3);
  LoadRows<CChemicalParam>(ar, 9);
  const uint32_t count = ar.ReadCount(2);
  for (uint32_t i = 0; i < count; ++i) ar.ReadNewObject(RuntimeClassOf<CObject>());
}

class SilentPrompt : public quorel::IUserPrompt {
 public:
  void Message(const std::string&, const std::string&, quorel::PromptIcon) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

void LoadProject(quorel::CArchive& ar) {
  using namespace quorel;
  auto project = std::make_unique<ProjectData>();
  CAnalysisParam analysis;
  CReportSettings report;
  CSystemUnit units;
  CChemicalLibrary library;
  SilentPrompt prompt;
  SerializeProject(ar, *project, {analysis, report, units, library}, prompt);
}

constexpr uint8_t kWholeProjectFile = 0x80;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  quorel::CMemFile file(std::vector<uint8_t>(data + 1, data + size));
  quorel::CArchive ar(file, quorel::CArchive::load, &quorel::ProjectClassTable());
  ar.SetFileVersion(kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])]);
  try {
    if (data[0] >= kWholeProjectFile)
      LoadProject(ar);
    else
      LoadRecords(ar);
  } catch (const quorel::CArchiveException&) {
  }
  return 0;
}
