// Stand-ins for the catalogue and the registry in the model tests.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "catalogue_access.h"
#include "registry_access.h"

namespace quorel::test {

class FakeCatalogue : public ICatalogue {
 public:
  bool openFails = false;
  int opens = 0, closes = 0;
  std::map<std::tuple<int32_t, int32_t, int32_t>, float> useLimits;  // use way, code, index

  bool Open() override {
    ++opens;
    return !openFails;
  }
  void Close() override { ++closes; }
  bool GetUseLimit(int32_t useWay, int32_t code, int32_t index, float& value) override {
    auto it = useLimits.find({useWay, code, index});
    if (it == useLimits.end()) return false;
    value = it->second;
    return true;
  }
  bool GetSuggestFloat(int32_t, int32_t, int32_t, float&) override { return false; }
  bool GetSuggestInt(int32_t, int32_t, int32_t, int32_t&) override { return false; }
  bool GetModelFloatByName(const std::string&, int32_t, float&) override { return false; }
};

// Keys as maps of DWORD values; a key or value named in `failWrites` cannot be written.
class FakeRegistry : public IRegistryRoot {
 public:
  std::map<std::string, std::map<std::string, uint32_t>> keys;
  std::set<std::string> failWrites;  // "path" or "path|value"
  int creates = 0;

  std::unique_ptr<IRegistryKey> OpenKey(const std::string& path) override {
    if (keys.count(path) == 0) return nullptr;
    return std::make_unique<Key>(*this, path);
  }
  std::unique_ptr<IRegistryKey> CreateKey(const std::string& path) override {
    if (failWrites.count(path)) return nullptr;
    ++creates;
    keys[path];
    return std::make_unique<Key>(*this, path);
  }

 private:
  class Key : public IRegistryKey {
   public:
    Key(FakeRegistry& r, std::string path) : r_(r), path_(std::move(path)) {}
    bool ReadDword(const std::string& name, uint32_t& value) override {
      auto& values = r_.keys[path_];
      auto it = values.find(name);
      if (it == values.end()) return false;
      value = it->second;
      return true;
    }
    bool WriteDword(const std::string& name, uint32_t value) override {
      if (r_.failWrites.count(path_) || r_.failWrites.count(path_ + "|" + name)) return false;
      r_.keys[path_][name] = value;
      return true;
    }

   private:
    FakeRegistry& r_;
    std::string path_;
  };
};

}  // namespace quorel::test
