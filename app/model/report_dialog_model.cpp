/*
 * Converts between the report's content mask and the marks of the section boxes, through one table
 * that both directions walk by the same index. The mask keeps the All choice as the full low 16
 * bits, which is more than the boxes can set together.
 */
#include "report_dialog_model.h"

#include "report_settings.h"

namespace quorel {

const std::array<ReportSection, kReportSectionCount> kReportSections = {{
    {1015, "Feed &Water Data", 0x1},
    {1016, "Product Water &Quality", 0x2},
    {1017, "&System Details", 0x4},
    {1018, "System &Flow", 0x40},
    {1019, "&Tank List", 0x200},
    {1020, "Automatic Valve &List", 0x400},
    {1021, "C&hemical Consumption", 0x80},
    {1022, "Energy Consum&ption", 0x100},
    {1023, "Operating &Cost", 0x800},
    {1024, "&BW, CEB and CIP Parameters", 0x8},
    {1025, "System &Operating Process Control ", 0x1000},
}};

bool ReportContentIsAll(uint32_t content) {
  return (content & kReportContentAll) == kReportContentAll;
}

ReportSectionFlags ReportSectionsOf(uint32_t content) {
  ReportSectionFlags flags{};
  for (int i = 0; i < kReportSectionCount; ++i) flags[i] = (content & kReportSections[i].bit) != 0;
  return flags;
}

uint32_t ReportContentOf(bool all, const ReportSectionFlags& sections) {
  if (all) return kReportContentAll;
  uint32_t content = 0;
  // All eleven boxes together give 0x1FCF, not 0xFFFF, so checking each of them does not read back
  // as All.
  for (int i = 0; i < kReportSectionCount; ++i)
    if (sections[i]) content |= kReportSections[i].bit;
  return content;
}

int32_t ReportLanguageOf(int checked, int32_t stored) {
  if (checked == kReportLanguageChinese || checked == kReportLanguageEnglish) return checked;
  return stored;
}

}  // namespace quorel
