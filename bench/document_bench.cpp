// A whole design run from the project document, as the report asks for it: the design input file
// written, the engine run on it with its result file, the results copied into the records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app_settings.h"
#include "preferences_registry.h"
#include "quorel_doc.h"
#include "settings_store.h"
#include "user_prompt.h"

namespace {

using namespace quorel;

class SilentPrompt : public IUserPrompt {
 public:
  int messages = 0;
  void Message(const std::string&, const std::string&, PromptIcon) override { ++messages; }
  bool AskYesNo(const std::string&) override { return true; }
};

// A new default project in metric units, designed in a scratch program folder.
class BenchProject {
 public:
  explicit BenchProject(double designFlow) {
    char tmpl[] = "/tmp/quorel-doc-bench-XXXXXX";
    folder_ = std::string(mkdtemp(tmpl)) + "/";
    app_ = std::make_unique<CAppSettings>(registry_, prompt_, folder_);
    app_->FilePathSettings.TemporaryDir = folder_;
    doc_ = std::make_unique<CQuorelDoc>(*app_);
    doc_->OnNewDocument();
    app_->SystemUnit.UnitIndex = kMetricUnits;
    app_->SystemUnit.UnitIndex[UNIT_TIME] = 3;
    app_->SystemUnit.ComputeFactors();
    doc_->RescaleToCurrentUnits();
    doc_->System.DesignFlow = static_cast<float>(designFlow);
    doc_->System.PerRackModel = 40;
    doc_->System.Racks = static_cast<int32_t>(designFlow / 100) + 1;
  }
  ~BenchProject() {
    doc_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  CQuorelDoc& Doc() { return *doc_; }
  int Messages() const { return prompt_.messages; }

 private:
  std::string folder_;
  prefs::MemoryStore store_;
  CPreferencesRegistry registry_{store_};
  SilentPrompt prompt_;
  std::unique_ptr<CAppSettings> app_;
  std::unique_ptr<CQuorelDoc> doc_;
};

void BM_DocumentDesignRun(benchmark::State& state) {
  BenchProject project(static_cast<double>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(project.Doc().RunDesign());
  if (project.Messages() != 0) state.SkipWithError("the design run failed");
}
BENCHMARK(BM_DocumentDesignRun)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DocumentWriteEngineInput(benchmark::State& state) {
  BenchProject project(1000);
  for (auto _ : state) benchmark::DoNotOptimize(project.Doc().WriteEngineInput());
}
BENCHMARK(BM_DocumentWriteEngineInput)->Unit(benchmark::kMicrosecond);

}  // namespace
