// CRecentFileList: the list of the projects opened or saved last, most recent first, as the
// per-user profile keeps it (values "File1", "File2", ... of one key).
//
// Paths are compared exactly: on this system two spellings that differ in letter case are two
// files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings_store.h"

namespace quorel {

// The profile key of the list: the program's per-user key, then the list's section.
constexpr const char kRecentFileListKey[] = "Software\\Quorel\\Quorel\\Recent File List";
constexpr const char kRecentFileValuePrefix[] = "File";
constexpr size_t kRecentFileCount = 6;

class CRecentFileList {
 public:
  explicit CRecentFileList(size_t size = kRecentFileCount);

  size_t GetSize() const { return entries_.size(); }
  // Entry i (0 the most recent); empty for a slot that holds nothing.
  const std::string& operator[](size_t i) const { return entries_[i]; }

  // Puts the path first; an entry of the same path moves up, the last entry drops off.
  void Add(const std::string& path);
  // Empties slot i and closes the gap.
  void Remove(size_t i);

  // The non-empty paths, most recent first.
  std::vector<std::string> Paths() const;

  // Slots from "File1" on, as many as the list holds; a missing or unreadable value is an empty
  // slot, a path that repeats an earlier one is dropped.
  void ReadList(const prefs::Store& profile);
  // Writes the non-empty slots as "File1"... and removes the values of empty ones; false when the
  // profile could not be written.
  bool WriteList(prefs::Store& profile) const;

 private:
  std::vector<std::string> entries_;
};

}  // namespace quorel
