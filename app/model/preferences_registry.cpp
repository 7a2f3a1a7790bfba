/*
 * Puts the registry interfaces of the settings on top of a prefs::Store. CPreferencesRegistry
 * places its root in front of a relative path and hands out a key object that passes its calls on
 * to the CRegistry inside it. A key that cannot be opened or created comes back as null, so the
 * pointer must be tested before use.
 */
#include "preferences_registry.h"

namespace quorel {
namespace {

class CPreferencesKey : public IRegistryKey {
 public:
  explicit CPreferencesKey(prefs::Store& store) : key_(store) {}

  // Lets OpenKey and CreateKey open the path before the object is handed out as a plain
  // IRegistryKey.
  CRegistry& Registry() { return key_; }

  bool ReadDword(const std::string& name, uint32_t& value) override { return key_.ReadDword(name, value); }
  bool ReadFloat(const std::string& name, float& value) override { return key_.ReadFloat(name, value); }
  bool ReadDouble(const std::string& name, double& value) override { return key_.ReadDouble(name, value); }
  bool ReadString(const std::string& name, std::string& value, size_t bufferSize) override {
    return key_.ReadString(name, value, bufferSize);
  }
  bool WriteDword(const std::string& name, uint32_t value) override { return key_.WriteDword(name, value); }
  bool WriteFloat(const std::string& name, float value) override { return key_.WriteFloat(name, value); }
  bool WriteDouble(const std::string& name, double value) override { return key_.WriteDouble(name, value); }
  bool WriteString(const std::string& name, const std::string& value) override {
    return key_.WriteString(name, value);
  }
  std::vector<std::string> SubkeyNames() override { return key_.SubkeyNames(); }
  bool DeleteSubkey(const std::string& name) override { return key_.DeleteSubkey(name); }

 private:
  CRegistry key_;
};

// The cast is made on a pointer, so another kind of registry gives null where a reference cast
// would throw.
prefs::Store* StoreBehind(IRegistryRoot& registry) {
  auto* preferences = dynamic_cast<CPreferencesRegistry*>(&registry);
  return preferences ? &preferences->Store() : nullptr;
}

}  // namespace

CRegistryBatch::CRegistryBatch(IRegistryRoot& registry) : batch_(StoreBehind(registry)) {}

CPreferencesRegistry::CPreferencesRegistry(prefs::Store& store, std::string root)
    : store_(store), root_(std::move(root)) {
  // Paths are appended as they are, so "A\B" and "C" would otherwise join to "A\BC". An empty root
  // stays empty, which keeps paths from starting with a backslash.
  if (!root_.empty() && root_.back() != '\\') root_.push_back('\\');
}

std::unique_ptr<IRegistryKey> CPreferencesRegistry::OpenKey(const std::string& path) {
  auto key = std::make_unique<CPreferencesKey>(store_);
  if (!key->Registry().Open(root_ + path)) return nullptr;
  return key;
}

std::unique_ptr<IRegistryKey> CPreferencesRegistry::CreateKey(const std::string& path) {
  auto key = std::make_unique<CPreferencesKey>(store_);
  if (!key->Registry().OpenOrCreate(root_ + path)) return nullptr;
  return key;
}

}  // namespace quorel
