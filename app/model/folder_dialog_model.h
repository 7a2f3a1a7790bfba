// What the folders dialog checks and stores, free of widgets.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorel {

// The folder rows in the order OK checks them.
enum FolderRow : int { kTemporaryFolderRow = 0, kProjectFolderRow = 1, kReportFolderRow = 2 };
constexpr int kFolderRowCount = 3;

// Whether the path names an existing directory (a link to one counts); an empty path, a plain
// file or anything else is no folder.
bool IsExistingFolder(const std::string& path);
// The first row whose folder is no existing directory, in the order Temporary, Project, Report;
// -1 when all three are.
int FirstMissingFolder(const std::array<std::string, kFolderRowCount>& folders);
// Message 101: "<folder> - directory does not exit."
std::string FolderMissingMessage(const std::string& folder);

// The language package OK stores: the file of the chosen entry, or the stored one when no entry is
// chosen (an empty list).
std::string LanguagePackageOf(int entry, const std::vector<std::string>& files, const std::string& stored);

}  // namespace quorel
