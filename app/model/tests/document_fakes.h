// Stand-ins for the document's outside world: an engine that records its calls, a catalogue with
// suggestions and models, the progress dialog, the configuration list, the page exchange, and a
// fixture with the application's settings on a memory store in a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app_settings.h"
#include "catalogue_access.h"
#include "document_ui.h"
#include "engine_access.h"
#include "fakes.h"
#include "preferences_registry.h"
#include "quorel_doc.h"
#include "settings_store.h"
#include "veskal.h"

namespace quorel::test {

// Records every call by name ("Open", "GetFlowValue 3 2", ...). A call whose name is in `fail`
// returns that status; a getter answers what `value` gives for (its name, row or code, field).
class FakeDesignEngine : public IDesignEngine {
 public:
  std::vector<std::string> calls;
  std::map<std::string, int32_t> fail;
  std::function<float(const std::string&, int32_t, int32_t)> value =
      [](const std::string&, int32_t row, int32_t field) { return 1000.0f + row * 10.0f + field; };
  std::map<int32_t, std::string> messages;  // EXGetErrorMsg texts
  std::vector<std::string> openedWith;
  std::vector<std::string> options;  // SetOption texts, as "code text"
  float modulesPerSkidSet = -1;
  int32_t reportContentSet = -1;
  // EXConfigSkids
  int32_t standbyAnswer = 0;
  bool writeStandbyOnFailure = false;
  // EXRunNext: the rows it hands back in turn (skids, modules per skid, standby, backwash, result);
  // after the last one -1. The skid count the first call got is kept.
  struct NextRow {
    int32_t skids, modulesPerSkid, standby, backwash, result;
  };
  std::vector<NextRow> nextRows;
  std::vector<int32_t> nextCalledWithSkids;

  int32_t Count(const std::string& prefix) const {
    int32_t n = 0;
    for (const std::string& c : calls) n += c.compare(0, prefix.size(), prefix) == 0;
    return n;
  }

  int32_t Open(const char* input, const char* report, const char* error) override {
    openedWith = {input, report, error};
    return Call("Open");
  }
  int32_t Close() override {
    calls.push_back("Close");
    return 0;
  }
  int32_t SetOption(int32_t code, const char* text) override {
    options.push_back(std::to_string(code) + " " + text);
    return Call("SetOption " + std::to_string(code));
  }
  int32_t SetSystemDesgnParam(int32_t code, float v) override {
    modulesPerSkidSet = v;
    return Call("SetSystemDesgnParam " + std::to_string(code));
  }
  int32_t Solve() override { return Call("Solve"); }
  int32_t SetRunTime(int32_t code, int32_t v) override {
    reportContentSet = v;
    return Call("SetRunTime " + std::to_string(code));
  }
  int32_t Report(const char* path) override { return Call(std::string("Report '") + path + "'"); }
  int32_t GetSystemDesgnParam(int32_t code, float* v) override {
    return Get("GetSystemDesgnParam", code, -1, v);
  }
  int32_t GetChemicalValue(int32_t row, int32_t field, float* v) override {
    return Get("GetChemicalValue", row, field, v);
  }
  int32_t GetFlowValue(int32_t row, int32_t field, float* v) override {
    return Get("GetFlowValue", row, field, v);
  }
  int32_t GetPowerValue(int32_t row, int32_t field, float* v) override {
    return Get("GetPowerValue", row, field, v);
  }
  int32_t GetTankValue(int32_t row, int32_t field, float* v) override {
    return Get("GetTankValue", row, field, v);
  }
  int32_t GetRuncostValue(int32_t row, int32_t field, float* v) override {
    return Get("GetRuncostValue", row, field, v);
  }
  int32_t GetTotalcostValue(int32_t row, int32_t field, float* v) override {
    return Get("GetTotalcostValue", row, field, v);
  }
  int32_t GetErrorMsg(int32_t code, char* buffer, int32_t length) override {
    calls.push_back("GetErrorMsg " + std::to_string(code));
    const std::string text = messages.count(code) ? messages[code] : "message " + std::to_string(code);
    std::strncpy(buffer, text.c_str(), static_cast<size_t>(length) - 1);
    buffer[length - 1] = '\0';
    return 0;
  }
  int32_t RunFirst() override { return Call("RunFirst"); }
  int32_t RunNext(int32_t* skids, int32_t* mps, int32_t* standby, int32_t* backwash) override {
    calls.push_back("RunNext");
    nextCalledWithSkids.push_back(*skids);
    if (next_ >= nextRows.size()) return -1;
    const NextRow& r = nextRows[next_++];
    *skids = r.skids;
    *mps = r.modulesPerSkid;
    *standby = r.standby;
    *backwash = r.backwash;
    return r.result;
  }
  int32_t ConfigSkids(int32_t skids, int32_t* standby) override {
    const int32_t status = Call("ConfigSkids " + std::to_string(skids));
    if (status == 0 || writeStandbyOnFailure) *standby = standbyAnswer;
    return status;
  }

 private:
  int32_t Call(const std::string& name) {
    calls.push_back(name);
    auto it = fail.find(name);
    return it == fail.end() ? 0 : it->second;
  }
  int32_t Get(const std::string& getter, int32_t row, int32_t field, float* v) {
    std::string name = getter + " " + std::to_string(row);
    if (field >= 0) name += " " + std::to_string(field);
    const int32_t status = Call(name);
    if (status == 0) *v = value(getter, row, field);
    return status;
  }

  size_t next_ = 0;
};

// Suggestions by (water class, kind), model values by (model, code), use limits by (way, code,
// index); lookups of anything else are not answered.
class SuggestingCatalogue : public ICatalogue {
 public:
  bool openFails = false;
  int opens = 0, closes = 0;
  std::map<std::pair<int32_t, int32_t>, float> suggestions;
  std::map<std::pair<int32_t, int32_t>, int32_t> intSuggestions;
  std::map<std::pair<std::string, int32_t>, float> models;
  std::map<std::tuple<int32_t, int32_t, int32_t>, float> useLimits;
  std::vector<std::pair<int32_t, int32_t>> suggestionsAsked;

  bool Open() override {
    ++opens;
    open_ = !openFails;
    return open_;
  }
  void Close() override {
    ++closes;
    open_ = false;
  }
  bool GetUseLimit(int32_t useWay, int32_t code, int32_t index, float& value) override {
    return Find(useLimits, {useWay, code, index}, value);
  }
  bool GetSuggestFloat(int32_t waterClass, int32_t kind, int32_t, float& value) override {
    suggestionsAsked.push_back({waterClass, kind});
    return Find(suggestions, {waterClass, kind}, value);
  }
  bool GetSuggestInt(int32_t waterClass, int32_t kind, int32_t, int32_t& value) override {
    suggestionsAsked.push_back({waterClass, kind});
    return Find(intSuggestions, {waterClass, kind}, value);
  }
  bool GetModelFloatByName(const std::string& model, int32_t code, float& value) override {
    return Find(models, {model, code}, value);
  }

 private:
  template <class Map, class Value>
  bool Find(const Map& map, const typename Map::key_type& key, Value& value) const {
    if (!open_) return false;
    auto it = map.find(key);
    if (it == map.end()) return false;
    value = it->second;
    return true;
  }
  bool open_ = false;
};

class RecordingProgressHost : public IProgressHost {
 public:
  std::vector<int> positions;
  int created = 0, destroyed = 0;

  std::unique_ptr<IProgress> CreateProgress() override {
    ++created;
    return std::make_unique<Bar>(*this);
  }

 private:
  class Bar : public IProgress {
   public:
    explicit Bar(RecordingProgressHost& host) : host_(host) {}
    ~Bar() override { ++host_.destroyed; }
    void SetPos(int position) override { host_.positions.push_back(position); }

   private:
    RecordingProgressHost& host_;
  };
};

class RecordingConfigList : public IConfigListSink {
 public:
  int cleared = 0;
  std::vector<ConfigurationRow> rows;

  void DeleteAllItems() override {
    ++cleared;
    rows.clear();
  }
  void AddNewItem(const ConfigurationRow& row) override { rows.push_back(row); }
};

class ScriptedPage : public IPageExchange {
 public:
  bool takes = true;
  std::function<void()> onTake;
  int taken = 0, put = 0;

  bool TakePageValues() override {
    ++taken;
    if (takes && onTake) onTake();
    return takes;
  }
  void PutPageValues() override { ++put; }
};

// Saves only to the paths it is given: it asks no path and answers Save to the save question.
class ScriptedSaveUiStub : public IDocumentSaveUi {
 public:
  SaveChangesAnswer AskSaveChanges(const std::string&) override { return SaveChangesAnswer::Save; }
  bool PromptSavePath(std::string&) override { return false; }
};

class DocumentObserver : public IDocObserver {
 public:
  int updates = 0;
  void OnDocumentUpdate(IDocObserver*, intptr_t, CObject*) override { ++updates; }
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a text; the text after the last line break is the last line.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

inline std::tm FixedDate(int year, int month, int day) {
  std::tm d{};
  d.tm_year = year - 1900;
  d.tm_mon = month - 1;
  d.tm_mday = day;
  return d;
}

// A scratch folder with a program folder and a Temporary folder, the settings on a memory store,
// and a prompt that records what it is told.
class DocumentTestBase : public testing::Test {
 protected:
  DocumentTestBase() {
    char tmpl[] = "/tmp/quorel-doc-XXXXXX";
    root = std::string(mkdtemp(tmpl)) + "/";
    programFolder = root + "program/";
    tempFolder = root + "temp/";
    std::filesystem::create_directories(programFolder);
    std::filesystem::create_directories(tempFolder);
    app = std::make_unique<CAppSettings>(registry, prompt, programFolder);
    app->FilePathSettings.TemporaryDir = tempFolder;
  }
  ~DocumentTestBase() override {
    doc.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  // The document on the fakes (or the real engine and catalogue when asked), dated 2024-01-02.
  CQuorelDoc& MakeDocument(bool realEngine = false, bool realCatalogue = false) {
    DocumentServices services;
    services.engine = realEngine ? nullptr : &engine;
    services.catalogue = realCatalogue ? nullptr : &catalogue;
    services.today = [] { return FixedDate(2024, 1, 2); };
    doc = std::make_unique<CQuorelDoc>(*app, std::move(services));
    return *doc;
  }

  // Writes the document's design input file, which must succeed, and returns its text.
  std::string WriteInputFile() {
    EXPECT_EQ(doc->WriteEngineInput(), VESKAL_OK);
    return ReadFile(doc->WorkFiles[WORK_FILE_DESIGN_INPUT]);
  }

  std::string root, programFolder, tempFolder;
  prefs::MemoryStore store;
  CPreferencesRegistry registry{store};
  RecordingPrompt prompt;
  std::unique_ptr<CAppSettings> app;
  FakeDesignEngine engine;
  SuggestingCatalogue catalogue;
  std::unique_ptr<CQuorelDoc> doc;
};

}  // namespace quorel::test
