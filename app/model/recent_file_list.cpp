/*
 * Keeps a fixed number of path slots in memory and exchanges them with numbered values of one
 * profile key. Adding rotates the slots, removing refills the end and reading overwrites in place,
 * so the list has the same length after each of them. Used slots stay packed at the front, with
 * the empty ones behind them.
 */
#include "recent_file_list.h"

#include <algorithm>

namespace quorel {
namespace {

std::string ValueName(size_t slot) {
  return kRecentFileValuePrefix + std::to_string(slot + 1);
}

}  // namespace

CRecentFileList::CRecentFileList(size_t size) : entries_(size) {}

void CRecentFileList::Add(const std::string& path) {
  if (path.empty() || entries_.empty()) return;
  auto found = std::find(entries_.begin(), entries_.end(), path);
  if (found == entries_.end()) found = entries_.end() - 1;
  // With A, B, C and an empty slot, adding C gives C, A, B, empty. Adding D instead brings the
  // empty last slot to the front to be overwritten, so a path is lost only when the list is full.
  std::rotate(entries_.begin(), found, found + 1);
  entries_.front() = path;
}

void CRecentFileList::Remove(size_t i) {
  if (i >= entries_.size()) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  entries_.emplace_back();
}

std::vector<std::string> CRecentFileList::Paths() const {
  std::vector<std::string> paths;
  for (const std::string& e : entries_)
    if (!e.empty()) paths.push_back(e);
  return paths;
}

void CRecentFileList::ReadList(const prefs::Store& profile) {
  std::vector<std::string> read;
  for (size_t slot = 0; slot < entries_.size(); ++slot) {
    const std::optional<prefs::Value> value = profile.Query(kRecentFileListKey, ValueName(slot));
    std::string path;
    if (value && value->type == prefs::ValueType::String) {
      path.assign(value->bytes.begin(), value->bytes.end());
      path = path.substr(0, path.find('\0'));
    }
    // Skipping gaps repacks the list: with File1 missing and File2 holding a path, that path lands
    // in slot 0. At most one path is taken per slot, so the copy below fits.
    if (!path.empty() && std::find(read.begin(), read.end(), path) == read.end()) read.push_back(path);
  }
  std::fill(entries_.begin(), entries_.end(), std::string());
  std::copy(read.begin(), read.end(), entries_.begin());
}

bool CRecentFileList::WriteList(prefs::Store& profile) const {
  const bool any =
      std::any_of(entries_.begin(), entries_.end(), [](const std::string& e) { return !e.empty(); });
  // The whole list reaches the profile file in one rewrite.
  prefs::Batch batch(profile);
  if (!profile.KeyExists(kRecentFileListKey)) {
    if (!any) return true;
    if (!profile.CreateKey(kRecentFileListKey)) return false;
  }
  bool ok = true;
  for (size_t slot = 0; slot < entries_.size(); ++slot) {
    const std::string name = ValueName(slot);
    if (!entries_[slot].empty()) {
      const std::optional<prefs::Value> old = profile.Query(kRecentFileListKey, name);
      const prefs::Value wanted = prefs::Value::Text(entries_[slot]);
      // An unchanged value is not written again, so an unchanged list leaves the file alone.
      if (!old || !(*old == wanted)) ok = profile.SetValue(kRecentFileListKey, name, wanted) && ok;
    } else if (profile.Query(kRecentFileListKey, name)) {
      ok = profile.DeleteValue(kRecentFileListKey, name) && ok;
    }
  }
  // The batch is ended before ok is looked at, so a failed value does not skip End.
  return batch.End() && ok;
}

}  // namespace quorel
