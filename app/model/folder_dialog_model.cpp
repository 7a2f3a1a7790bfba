/*
 * Checks the chosen folders against the file system, row by row, and turns a failure or a language
 * choice into the text or path to use.
 */
#include "folder_dialog_model.h"

#include <filesystem>
#include <system_error>

#include "message_format.h"
#include "string_table.h"

namespace quorel {

bool IsExistingFolder(const std::string& path) {
  if (path.empty()) return false;
  // The overload with an error code reports a failed query, such as a parent folder that may not
  // be searched, as false and does not throw.
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::path(path), error);
}

int FirstMissingFolder(const std::array<std::string, kFolderRowCount>& folders) {
  for (int row = 0; row < kFolderRowCount; ++row)
    if (!IsExistingFolder(folders[row])) return row;
  return -1;
}

std::string FolderMissingMessage(const std::string& folder) {
  return LoadFormattedString(IDS_FOLDER_MISSING, {FormatArg::Text(folder)});
}

std::string LanguagePackageOf(int entry, const std::vector<std::string>& files, const std::string& stored) {
  if (entry < 0 || static_cast<size_t>(entry) >= files.size()) return stored;
  return files[static_cast<size_t>(entry)];
}

}  // namespace quorel
