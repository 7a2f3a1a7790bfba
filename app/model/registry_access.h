// The registry as the settings objects reach it: keys below the program's preferences root.
//
// The preferences store implements these; the model only names keys and values. A key path is
// relative to the root ("SOFTWARE\...\Preferences\") with components separated by '\', for
// example "UnitsManager\Settings\Units\Pressure". Keys are opened for reading and writing alike;
// a key object closes its key when it is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorel {

class IRegistryKey {
 public:
  virtual ~IRegistryKey() = default;

  // A REG_DWORD value: true only when the value exists and holds exactly 4 bytes.
  virtual bool ReadDword(const std::string& name, uint32_t& value) = 0;
  // Writes a REG_DWORD value at once; false when it could not be written.
  virtual bool WriteDword(const std::string& name, uint32_t value) = 0;
};

class IRegistryRoot {
 public:
  virtual ~IRegistryRoot() = default;

  // The existing key at `path`, or null when it is missing or cannot be opened.
  virtual std::unique_ptr<IRegistryKey> OpenKey(const std::string& path) = 0;
  // The key at `path`, created with the keys above it when missing; null on failure.
  virtual std::unique_ptr<IRegistryKey> CreateKey(const std::string& path) = 0;
};

}  // namespace quorel
