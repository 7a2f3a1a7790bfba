/*
 * Works out where the program keeps its temporary, project and report files and which language
 * package it uses, and carries these four paths to and from the registry. Construction fills in
 * defaults from the program folder, so the object is usable before any load. A successful load
 * replaces all four, while saving writes the current values under the same names the load reads.
 */
#include "file_path_settings.h"

#include <filesystem>
#include <system_error>

namespace quorel {

QUOREL_IMPLEMENT_DYNAMIC(CFilePathSettings, CObject)

namespace {

constexpr const char* kRegistryArea = "File Path\\Settings\\";
constexpr const char* kTemporary = "Temporary";
constexpr const char* kProject = "Project";
constexpr const char* kReport = "Report";
constexpr const char* kLanguage = "Language";

constexpr const char* kProjectFolderName = "Project";
constexpr const char* kReportFolderName = "Report";
constexpr const char* kLanguagePackageExtension = ".lng";
constexpr const char* kErrorCaption = "Error";

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Only the text is folded to lower case, and only A to Z, so the suffix must be passed in lower
// case: "FRENCH.LNG" matches ".lng".
bool EndsWithNoCase(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    char c = text[text.size() - suffix.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// Whether the folder holds any language package, letter case ignored as the Windows search did.
bool HoldsLanguagePackage(const std::string& folder) {
  std::error_code ec;
  // A folder that cannot be opened, or an error while stepping, ends the loop and counts as
  // holding no package.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) &&
        EndsWithNoCase(it->path().filename().string(), kLanguagePackageExtension))
      return true;
  }
  return false;
}

// The text after the last separator of either kind, so that a Windows path works too.
std::string FileNamePart(const std::string& path) {
  const size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

CFilePathSettings::CFilePathSettings(std::string programFolder) : programFolder_(std::move(programFolder)) {
  // Later paths are built by plain concatenation, so the closing slash must be there before
  // SetDefaultFolders runs.
  if (programFolder_.empty() || programFolder_.back() != '/') programFolder_.push_back('/');
  SetDefaultFolders();
  LanguageFile = programFolder_ + kDefaultLanguageFile;
}

void CFilePathSettings::SetDefaultFolders() {
  TemporaryDir = SystemTempFolder();
  // An installed program's folder is not the user's to write: its folders are then per user.
  const std::string writable = WritableFolderFor(programFolder_);
  ProjectDir = writable + kProjectFolderName;
  ReportDir = writable + kReportFolderName;
}

bool CFilePathSettings::LoadFromRegistry(IRegistryRoot& registry, IUserPrompt& prompt) {
  std::unique_ptr<IRegistryKey> key = registry.OpenKey(kRegistryArea);
  // Read into locals first, so that a failure at the fourth value leaves the members untouched.
  std::string temporary, project, report, language;
  if (!key || !key->ReadString(kTemporary, temporary) || !key->ReadString(kProject, project) ||
      !key->ReadString(kReport, report) || !key->ReadString(kLanguage, language))
    return false;
  TemporaryDir = std::move(temporary);
  ProjectDir = std::move(project);
  ReportDir = std::move(report);
  // A stored "D:\old\french.lng" becomes french.lng in the program folder. An empty name leaves
  // just the folder, which fails the file test below.
  LanguageFile = programFolder_ + FileNamePart(language);
  if (!IsRegularFile(LanguageFile)) {
    if (HoldsLanguagePackage(programFolder_))
      LanguageFile = programFolder_ + kDefaultLanguageFile;
    else
      prompt.Message(kLanguagePackageMissing, kErrorCaption, PromptIcon::Error);
  }
  // True means the four values were read, even when no package was found.
  return true;
}

bool CFilePathSettings::SaveToRegistry(IRegistryRoot& registry) const {
  std::unique_ptr<IRegistryKey> key = OpenOrCreateKey(registry, kRegistryArea);
  // Values written before a failure stay in the registry.
  return key && key->WriteString(kTemporary, TemporaryDir) && key->WriteString(kProject, ProjectDir) &&
         key->WriteString(kReport, ReportDir) && key->WriteString(kLanguage, LanguageFile);
}

}  // namespace quorel
