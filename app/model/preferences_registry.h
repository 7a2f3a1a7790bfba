// The settings objects' registry on the preferences store: key paths relative to the root of the
// per-machine preferences ("SOFTWARE\Norvane\Quorel\Preferences\"), each open key a CRegistry.
//
// Opening a key only reads, so loading works from a store the user may not write; only the
// writers, CreateKey and DeleteSubkey change the store, each at once or, inside a CRegistryBatch,
// all together when the batch ends.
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

// Several saves that rewrite the preferences file once, for example a dialog's OK:
//
//   CRegistryBatch batch(app.Registry());
//   bool ok = app.FilePathSettings.SaveToRegistry(app.Registry());
//   ok = batch.End() && ok;
//
// The savers write into the store in memory as usual, each value reported as written or not, and
// the file is rewritten once with all of them when the batch ends (End, or the end of the scope).
// When that rewrite fails, End returns false and every value of the batch is undone in memory,
// as a single value that cannot be written is. A batch inside another one leaves the rewrite to
// the outer one. On a registry that is not a preferences store the batch does nothing.
class CRegistryBatch {
 public:
  explicit CRegistryBatch(IRegistryRoot& registry);

  // True when the values reached the file (or are left to an outer batch).
  bool End() { return batch_.End(); }

 private:
  prefs::Batch batch_;
};

}  // namespace quorel
