// CRegistry: one open key of the preferences store, with the exact-size readers the settings
// loaders use. A reader returns false, leaving its output alone, when the key is not open, the
// value is missing, or its size is not what the reader expects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings_store.h"

namespace prefs {

// The key of the per-machine preferences; every area lies below it.
constexpr const char kPreferencesRoot[] = "SOFTWARE\\Norvane\\Quorel\\Preferences\\";

// "SOFTWARE\Norvane\Quorel\Preferences\<area>\Settings\"
std::string PreferencesAreaPath(std::string_view area);

constexpr size_t kRegistryTextBuffer = 200;  // a text of at most 199 bytes and its terminating zero

}  // namespace prefs

class CRegistry {
 public:
  explicit CRegistry(prefs::Store& store) : store_(store) {}
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  // Opens an existing key.
  bool Open(std::string_view path);
  // Opens the key, creating it and the keys above it when missing.
  bool OpenOrCreate(std::string_view path);
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  const std::string& Path() const { return path_; }

  // -1 when the key is not open.
  int SubkeyCount() const;
  // The names of the subkeys as stored; none when the key is not open.
  std::vector<std::string> SubkeyNames() const;
  // Removes a subkey that has no subkeys of its own.
  bool DeleteSubkey(std::string_view name);

  bool ReadDword(std::string_view name, uint32_t& out) const;
  bool ReadFloat(std::string_view name, float& out) const;
  bool ReadDouble(std::string_view name, double& out) const;
  // A text that fits a buffer of `bufferSize` bytes with its terminating zero; the text ends at
  // its first zero byte.
  bool ReadString(std::string_view name, std::string& out,
                  size_t bufferSize = prefs::kRegistryTextBuffer) const;
  bool ReadDaysOfChemStoring(int32_t& out) const;

  bool WriteDword(std::string_view name, uint32_t value);
  bool WriteFloat(std::string_view name, float value);
  bool WriteDouble(std::string_view name, double value);
  bool WriteString(std::string_view name, std::string_view text);

 private:
  bool ReadExact(std::string_view name, void* out, size_t size) const;
  std::string SubkeyPath(std::string_view name) const;

  prefs::Store& store_;
  std::string path_;
  bool open_ = false;
};
