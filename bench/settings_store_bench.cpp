// The settings store on the files that once crashed or stalled the program, on the largest file
// the program writes itself, and on saving all settings.
//
// Goals (a release build on the project's machine):
// - each hostile file (a key a million levels deep in 2 MB, 50,000 deep in 100 KB, 20,000 deep in
//   40 KB, 320,000 keys in 3.4 MB) is refused in under 100 ms;
// - the largest file the program writes (10,000 chemicals with the longest names) loads in under
//   500 ms, and saving all settings with that library, one rewrite, takes under 1 s;
// - loading is linear in the number of keys: BM_LoadKeys's time per key stays under 1 us from a
//   thousand keys to 65,000 (a quadratic load would grow it 64 times over that range).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app_settings.h"
#include "preferences_registry.h"
#include "settings_store.h"
#include "user_prompt.h"

namespace {

using namespace quorel;

const std::string kHeader = "Quorel settings 1\n";

class SilentPrompt : public IUserPrompt {
 public:
  void Message(const std::string&, const std::string&, PromptIcon) override {}
  bool AskYesNo(const std::string&) override { return true; }
};

// A scratch folder for the run's files, removed at exit.
const std::string& Folder() {
  static const struct Scratch {
    std::string path;
    Scratch() {
      char tmpl[] = "/tmp/quorel-store-bench-XXXXXX";
      path = std::string(mkdtemp(tmpl)) + "/";
    }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } scratch;
  return scratch.path;
}

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = Folder() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string DeepKeyFile(size_t depth) {
  std::string text = kHeader + "[a";
  for (size_t i = 1; i < depth; ++i) text += "\\a";
  return text + "]\n\"v\"=dword:00000001\n";
}

std::string ManyKeysFile(size_t keys) {
  std::string text = kHeader;
  for (size_t i = 0; i < keys; ++i) text += "\n[k" + std::to_string(1000000 + i) + "]\n";
  return text;
}

std::string ChemicalName(size_t i) {
  const std::string digits = std::to_string(10000 + i).substr(1);
  return std::string(quorel::ChemicalName::kCapacity - digits.size(), '\x01') + digits;
}

void FillLibrary(CAppSettings& s) {
  for (size_t i = 0; i < kChemicalLibraryCapacity; ++i) {
    auto c = std::make_unique<CChemical>();
    c->Name = ChemicalName(i);
    c->Type = static_cast<uint8_t>(i % 4);
    c->Cost = 1.5f;
    s.ChemicalLibrary.Add(c);
  }
}

// The preferences file of a full library, written by the program's own savers.
const std::string& LargestProgramFile() {
  static const std::string path = [] {
    const std::string file = Folder() + "largest.reg";
    prefs::FileStore store(file);
    CPreferencesRegistry registry(store);
    SilentPrompt prompt;
    CAppSettings s(registry, prompt, Folder());
    FillLibrary(s);
    s.SaveAllSettings();
    return file;
  }();
  return path;
}

void LoadFile(benchmark::State& state, const std::string& path, bool expectLoaded) {
  const auto bytes = std::filesystem::file_size(path);
  for (auto _ : state) {
    prefs::FileStore store(path);
    if (store.LoadError().empty() != expectLoaded) {
      state.SkipWithError(expectLoaded ? "the file was refused" : "the file was loaded");
      break;
    }
    benchmark::DoNotOptimize(store.SubkeyCount(""));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_RefuseKeyAMillionDeep(benchmark::State& state) {
  static const std::string path = WriteFile("deep-1e6.reg", DeepKeyFile(1000000));
  LoadFile(state, path, false);
}
BENCHMARK(BM_RefuseKeyAMillionDeep)->Unit(benchmark::kMillisecond);

void BM_RefuseKey50000DeepIn100KB(benchmark::State& state) {
  static const std::string path = WriteFile("deep-50000.reg", DeepKeyFile(50000));
  LoadFile(state, path, false);
}
BENCHMARK(BM_RefuseKey50000DeepIn100KB)->Unit(benchmark::kMillisecond);

void BM_RefuseKey20000DeepIn40KB(benchmark::State& state) {
  static const std::string path = WriteFile("deep-20000.reg", DeepKeyFile(20000));
  LoadFile(state, path, false);
}
BENCHMARK(BM_RefuseKey20000DeepIn40KB)->Unit(benchmark::kMillisecond);

void BM_Refuse320000KeysIn3MB(benchmark::State& state) {
  static const std::string path = WriteFile("keys-320000.reg", ManyKeysFile(320000));
  LoadFile(state, path, false);
}
BENCHMARK(BM_Refuse320000KeysIn3MB)->Unit(benchmark::kMillisecond);

void BM_LoadLargestProgramFile(benchmark::State& state) {
  LoadFile(state, LargestProgramFile(), true);
}
BENCHMARK(BM_LoadLargestProgramFile)->Unit(benchmark::kMillisecond);

void BM_LoadKeys(benchmark::State& state) {
  const auto keys = static_cast<size_t>(state.range(0));
  const std::string path = WriteFile("keys-" + std::to_string(keys) + ".reg", ManyKeysFile(keys));
  LoadFile(state, path, true);
  state.counters["per_key"] = benchmark::Counter(
      static_cast<double>(keys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);

void BM_SaveAllSettingsFullLibrary(benchmark::State& state) {
  const std::string file = Folder() + "save-all.reg";
  prefs::FileStore store(file);
  CPreferencesRegistry registry(store);
  SilentPrompt prompt;
  CAppSettings s(registry, prompt, Folder());
  FillLibrary(s);
  for (auto _ : state)
    if (!s.SaveAllSettings()) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveAllSettingsFullLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
