// The settings objects' registry on the preferences store: key paths relative to the root of the
// per-machine preferences ("SOFTWARE\Norvane\Quorel\Preferences\"), each open key a CRegistry.
//
// Opening a key only reads, so loading works from a store the user may not write; only the
// writers, CreateKey and DeleteSubkey change the store, each at once.
#pragma once

#include <memory>
#include <string>

#include "registry.h"
#include "registry_access.h"
#include "settings_store.h"

namespace quorel {

class CPreferencesRegistry : public IRegistryRoot {
 public:
  explicit CPreferencesRegistry(prefs::Store& store, std::string root = prefs::kPreferencesRoot);

  std::unique_ptr<IRegistryKey> OpenKey(const std::string& path) override;
  std::unique_ptr<IRegistryKey> CreateKey(const std::string& path) override;

  prefs::Store& Store() { return store_; }

 private:
  prefs::Store& store_;
  std::string root_;
};

}  // namespace quorel
