/*
 * Holds the report's choices from construction on: the system locale gives a starting language,
 * and the registry or an archive may then replace it along with the content mask. The registry
 * keeps the two as separately named values, while the archive has only their order to tell them
 * apart.
 */
#include "report_settings.h"

#include "platform_env.h"
#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_DYNAMIC(CReportSettings, CObject)

namespace {

constexpr const char* kRegistryArea = "Report\\Settings\\";
constexpr const char* kContent = "Content";
constexpr const char* kLanguage = "Language";

}  // namespace

int32_t ReportLanguageForLocale(uint32_t localeId) {
  switch (localeId) {
    case kLocaleChineseTaiwan:
    case kLocaleChinesePrc: return kReportLanguageChinese;
    case kLocaleJapanese: return kReportLanguageJapanese;
    default: return kReportLanguageEnglish;
  }
}

CReportSettings::CReportSettings() : ReportLanguage(ReportLanguageForLocale(SystemDefaultLocaleId())) {}

bool CReportSettings::LoadFromRegistry(IRegistryRoot& registry) {
  std::unique_ptr<IRegistryKey> key = registry.OpenKey(kRegistryArea);
  uint32_t content, language;
  // Both values land in locals first, so a key with Content but no Language leaves the members as
  // they were.
  if (!key || !key->ReadDword(kContent, content) || !key->ReadDword(kLanguage, language)) return false;
  ReportContent = content;
  ReportLanguage = static_cast<int32_t>(language);
  return true;
}

bool CReportSettings::SaveToRegistry(IRegistryRoot& registry) const {
  std::unique_ptr<IRegistryKey> key = OpenOrCreateKey(registry, kRegistryArea);
  return key && key->WriteDword(kContent, ReportContent) &&
         key->WriteDword(kLanguage, static_cast<uint32_t>(ReportLanguage));
}

void CReportSettings::Serialize(CArchive& ar) {
  Exchange(ar, ReportLanguage, ReportContent);
}

}  // namespace quorel
