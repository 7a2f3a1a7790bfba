// Stand-ins for the catalogue and the registry in the model tests.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue_access.h"
#include "registry_access.h"
#include "settings_store.h"
#include "user_prompt.h"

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

// Keys as maps of DWORD values, all the units area holds; a key or value named in `failWrites`
// cannot be written. The other value forms are tested on the preferences registry itself.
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
    bool ReadFloat(const std::string&, float&) override { return false; }
    bool ReadDouble(const std::string&, double&) override { return false; }
    bool ReadString(const std::string&, std::string&, size_t) override { return false; }
    bool WriteFloat(const std::string&, float) override { return false; }
    bool WriteDouble(const std::string&, double) override { return false; }
    bool WriteString(const std::string&, const std::string&) override { return false; }
    std::vector<std::string> SubkeyNames() override { return {}; }
    bool DeleteSubkey(const std::string&) override { return false; }

   private:
    FakeRegistry& r_;
    std::string path_;
  };
};

// Records every message and question, and answers the questions from `answers` (then `answer`).
class RecordingPrompt : public IUserPrompt {
 public:
  struct Shown {
    std::string text, caption;
    PromptIcon icon;
  };
  std::vector<Shown> messages;
  std::vector<std::string> questions;
  bool answer = true;

  void Message(const std::string& text, const std::string& caption, PromptIcon icon) override {
    messages.push_back({text, caption, icon});
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
  }
};

// A memory store that lists every change it is asked to make, as "path|value" or "path".
class RecordingStore : public prefs::MemoryStore {
 public:
  mutable std::vector<std::string> changes;

 protected:
  bool MayWrite(std::string_view path, std::string_view name) const override {
    changes.push_back(std::string(path) + (name.empty() ? "" : "|" + std::string(name)));
    return MemoryStore::MayWrite(path, name);
  }
};

}  // namespace quorel::test
