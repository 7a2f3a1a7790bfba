// What the report content dialog stores, free of widgets: the section boxes with their bits of
// CReportSettings::ReportContent, and the language kept when no language is chosen.
#pragma once

#include <array>
#include <cstdint>

namespace quorel {

constexpr int kReportSectionCount = 11;

struct ReportSection {
  int controlId;
  const char* text;  // the box's text, '&' before its mnemonic
  uint32_t bit;
};
// The section boxes in control order (1015 to 1025).
extern const std::array<ReportSection, kReportSectionCount> kReportSections;

using ReportSectionFlags = std::array<bool, kReportSectionCount>;

// "All" is checked when every one of the low 16 bits is set.
bool ReportContentIsAll(uint32_t content);
// Each box's mark is its bit, whether or not All is set.
ReportSectionFlags ReportSectionsOf(uint32_t content);
// 0xFFFF with All, else the OR of the checked boxes' bits (0 when none is checked).
uint32_t ReportContentOf(bool all, const ReportSectionFlags& sections);

// The language OK stores: the checked one (0 or 1), or, with neither checked, the stored one, so
// that only a language the design input writer knows is ever stored.
int32_t ReportLanguageOf(int checked, int32_t stored);

}  // namespace quorel
