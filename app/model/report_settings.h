// CReportSettings: what the HTML report shows (a mask of its sections) and in which language.
#pragma once

#include <cstdint>

#include "object.h"
#include "registry_access.h"

namespace quorel {

// The report language. Japanese behaves as English everywhere but the report dialog.
constexpr int32_t kReportLanguageChinese = 0;
constexpr int32_t kReportLanguageEnglish = 1;
constexpr int32_t kReportLanguageJapanese = 2;

// ReportContent: every section shown.
constexpr uint32_t kReportContentAll = 0xFFFF;

// The report language a locale identifier starts with: 1028 and 2052 Chinese, 1041 Japanese,
// every other one English.
int32_t ReportLanguageForLocale(uint32_t localeId);

class CReportSettings : public CObject {
  QUOREL_DECLARE_DYNAMIC(CReportSettings)

 public:
  // The language follows the system default locale.
  CReportSettings();

  uint32_t ReportContent = kReportContentAll;
  int32_t ReportLanguage = kReportLanguageEnglish;

  // The "Report" area: "Content" and "Language" both, or nothing changes and the result is false.
  bool LoadFromRegistry(IRegistryRoot& registry);
  // "Content" then "Language", stopping at the first that cannot be written.
  bool SaveToRegistry(IRegistryRoot& registry) const;

  // The language first, then the content mask.
  void Serialize(CArchive& ar) override;
};

}  // namespace quorel
