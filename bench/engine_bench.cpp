// The design engine's services as the program calls them: a full design run on a typical design
// input file, and the full configuration list of a large plant (20,000 m3/h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "veskal.h"

namespace {

// A design input file as the program writes it, with its modules per skid set by the program.
const std::string kTypicalInput = std::string(VESKAL_BENCH_DATA) + "/si_full.inp";
constexpr float kModulesPerSkid = 12;

std::string ScratchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct WorkFiles {
  std::string report = ScratchPath("veskal-bench-result.xml");
  std::string error = ScratchPath("veskal-bench-error.txt");
};

// EXOpen, the program's setting of the modules per skid, EXSolve, EXClose.
void BM_DesignRun(benchmark::State& state) {
  WorkFiles files;
  for (auto _ : state) {
    int32_t status = EXOpen(kTypicalInput.c_str(), files.report.c_str(), files.error.c_str());
    if (status == VESKAL_OK) status = EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, kModulesPerSkid);
    if (status == VESKAL_OK) status = EXSolve();
    EXClose();
    if (status != VESKAL_OK) {
      state.SkipWithError("the design run failed");
      break;
    }
  }
}
BENCHMARK(BM_DesignRun);

// The calculation alone, on one open engine (a constant-flux design, so every run is the same).
void BM_DesignCalculation(benchmark::State& state) {
  WorkFiles files;
  int32_t status = EXOpen(kTypicalInput.c_str(), files.report.c_str(), files.error.c_str());
  if (status == VESKAL_OK) status = EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, kModulesPerSkid);
  for (auto _ : state) {
    if (status == VESKAL_OK) status = EXSolve();
    if (status != VESKAL_OK) {
      state.SkipWithError("the design calculation failed");
      break;
    }
  }
  EXClose();
}
BENCHMARK(BM_DesignCalculation);

// EXOpen, EXRunFirst, the module estimate, EXRunNext from estimate / 150 to the last row, EXClose.
void BM_ConfigurationListLargePlant(benchmark::State& state) {
  WorkFiles files;
  const std::string input = ScratchPath("veskal-bench-large.inp");
  {
    static const std::regex designFlow(R"(DesignFlow +[0-9.]+)");
    std::ofstream(input, std::ios::binary)
        << std::regex_replace(ReadText(kTypicalInput), designFlow, "DesignFlow 20000");
  }
  int64_t rows = 0;
  float estimate = 0;
  for (auto _ : state) {
    int32_t status = EXOpen(input.c_str(), files.report.c_str(), files.error.c_str());
    if (status == VESKAL_OK) status = EXRunFirst();
    if (status == VESKAL_OK) status = EXGetSystemDesgnParam(DESIGN_MODULE_ESTIMATE, &estimate);
    int32_t skids = static_cast<int32_t>(estimate) / 150, modules = 0, standby = 0, offline = 0;
    rows = 0;
    while (status == VESKAL_OK) {
      int32_t result = EXRunNext(&skids, &modules, &standby, &offline);
      if (result != VESKAL_RUNNEXT_ROW && result != VESKAL_RUNNEXT_LAST) break;
      ++rows;
      if (result == VESKAL_RUNNEXT_LAST) break;
    }
    EXClose();
    if (status != VESKAL_OK || rows == 0) {
      state.SkipWithError("the configuration list is empty");
      break;
    }
  }
  state.counters["modules"] = estimate;
  state.counters["rows"] = static_cast<double>(rows);
  std::remove(input.c_str());
}
BENCHMARK(BM_ConfigurationListLargePlant);

}  // namespace
