// The registry as the settings objects reach it: keys below the program's preferences root.
//
// The preferences store implements these (preferences_registry.h); the model only names keys and
// values. A key path is relative to the root ("SOFTWARE\...\Preferences\") with components
// separated by '\', for example "UnitsManager\Settings\Units\Pressure". Keys are opened for
// reading and writing alike; a key object closes its key when it is destroyed.
//
// The readers look at a value's size, not at its type: each reads only a value of exactly the
// size it fills, so a value that is too short or too long is missing to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorel {

// A text read from the registry fits a buffer of this many bytes with its terminating zero.
constexpr size_t kRegistryTextBuffer = 200;

class IRegistryKey {
 public:
  virtual ~IRegistryKey() = default;

  // A 4-byte value, as REG_DWORD holds it.
  virtual bool ReadDword(const std::string& name, uint32_t& value) = 0;
  // A 4-byte value holding an IEEE float.
  virtual bool ReadFloat(const std::string& name, float& value) = 0;
  // An 8-byte value holding an IEEE double.
  virtual bool ReadDouble(const std::string& name, double& value) = 0;
  // A text of at most bufferSize - 1 bytes; it ends at its first zero byte.
  virtual bool ReadString(const std::string& name, std::string& value,
                          size_t bufferSize = kRegistryTextBuffer) = 0;

  // Each writer stores its value at once; false when it could not be written. Texts are stored
  // as REG_SZ with their terminating zero, floats and doubles as REG_BINARY.
  virtual bool WriteDword(const std::string& name, uint32_t value) = 0;
  virtual bool WriteFloat(const std::string& name, float value) = 0;
  virtual bool WriteDouble(const std::string& name, double value) = 0;
  virtual bool WriteString(const std::string& name, const std::string& value) = 0;

  // The names of the key's subkeys.
  virtual std::vector<std::string> SubkeyNames() = 0;
  // Removes a subkey (one without subkeys of its own); false when it could not be removed.
  virtual bool DeleteSubkey(const std::string& name) = 0;
};

class IRegistryRoot {
 public:
  virtual ~IRegistryRoot() = default;

  // The existing key at `path`, or null when it is missing or cannot be opened.
  virtual std::unique_ptr<IRegistryKey> OpenKey(const std::string& path) = 0;
  // The key at `path`, created with the keys above it when missing; null on failure.
  virtual std::unique_ptr<IRegistryKey> CreateKey(const std::string& path) = 0;
};

// How every saver reaches its key: the existing one, else a new one; null when neither works.
inline std::unique_ptr<IRegistryKey> OpenOrCreateKey(IRegistryRoot& registry, const std::string& path) {
  if (std::unique_ptr<IRegistryKey> key = registry.OpenKey(path)) return key;
  return registry.CreateKey(path);
}

}  // namespace quorel
