// The design engine's services as the program calls them: a full design run on a typical design
// input file, with its result file against the bare file work of the same files, and the full
// configuration list of a large plant (20,000 m3/h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "veskal.h"

namespace {

// A design input file as the program writes it, with its modules per skid set by the program.
const std::string kTypicalInput = std::string(VESKAL_BENCH_DATA) + "/si_full.inp";
constexpr float kModulesPerSkid = 12;

std::string ScratchPath(const std::filesystem::path& folder, const char* name) {
  return (folder / name).string();
}

std::string ScratchPath(const char* name) {
  return ScratchPath(std::filesystem::temp_directory_path(), name);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct WorkFiles {
  WorkFiles() = default;
  explicit WorkFiles(const std::filesystem::path& folder)
      : report(ScratchPath(folder, "veskal-bench-result.xml")),
        error(ScratchPath(folder, "veskal-bench-error.txt")) {}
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

// A design run as the program makes it, result file included: EXOpen, the modules per skid,
// EXSolve, EXReport into the open result file, EXClose.
int32_t DesignRunWithReport(const WorkFiles& files) {
  int32_t status = EXOpen(kTypicalInput.c_str(), files.report.c_str(), files.error.c_str());
  if (status == VESKAL_OK) status = EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, kModulesPerSkid);
  if (status == VESKAL_OK) status = EXSolve();
  if (status == VESKAL_OK) status = EXReport("");
  EXClose();
  return status;
}

// What any program must do for the same files: read the input whole, write as many bytes as the
// result file holds.
bool ReadInputWriteResult(const std::string& output, const std::string& result, std::vector<char>& buffer) {
  std::FILE* in = std::fopen(kTypicalInput.c_str(), "r");
  if (!in) return false;
  size_t read = std::fread(buffer.data(), 1, buffer.size(), in);
  std::fclose(in);
  std::FILE* out = std::fopen(output.c_str(), "w");
  if (!out) return false;
  bool ok = read > 0 && std::fwrite(result.data(), 1, result.size(), out) == result.size();
  return std::fclose(out) == 0 && ok;
}

// The engine's design run against the floor of its file work, timed in turns, with the files in
// folder (empty: the temporary folder, TMPDIR); the counter engine_to_floor is their ratio,
// engine_us and floor_us the two times of one turn. In memory (/dev/shm) the engine's own work
// shows; on a disk, writing back the rewritten files weighs on both sides alike.
void BM_DesignRunAgainstFileFloor(benchmark::State& state, std::filesystem::path folder) {
  using Clock = std::chrono::steady_clock;
  std::error_code ec;
  if (folder.empty()) folder = std::filesystem::temp_directory_path(ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) return state.SkipWithError("the folder is missing");
  WorkFiles files(folder);
  const std::string floorOutput = ScratchPath(folder, "veskal-bench-floor.xml");
  if (DesignRunWithReport(files) != VESKAL_OK) return state.SkipWithError("the design run failed");
  const std::string result = ReadText(files.report);
  std::vector<char> buffer(ReadText(kTypicalInput).size() + 1);
  Clock::duration engine{}, floor{};
  for (auto _ : state) {
    Clock::time_point t0 = Clock::now();
    int32_t status = DesignRunWithReport(files);
    Clock::time_point t1 = Clock::now();
    bool copied = ReadInputWriteResult(floorOutput, result, buffer);
    Clock::time_point t2 = Clock::now();
    if (status != VESKAL_OK || !copied) return state.SkipWithError("a run failed");
    engine += t1 - t0;
    floor += t2 - t1;
  }
  using Micro = std::chrono::duration<double, std::micro>;
  const double turns = static_cast<double>(state.iterations());
  state.counters["engine_to_floor"] =
      floor.count() > 0 ? static_cast<double>(engine.count()) / floor.count() : 0;
  state.counters["engine_us"] = turns > 0 ? Micro(engine).count() / turns : 0;
  state.counters["floor_us"] = turns > 0 ? Micro(floor).count() / turns : 0;
  state.counters["result_bytes"] = static_cast<double>(result.size());
  std::remove(floorOutput.c_str());
  std::remove(files.report.c_str());
}
BENCHMARK_CAPTURE(BM_DesignRunAgainstFileFloor, in_memory, std::filesystem::path("/dev/shm"));
BENCHMARK_CAPTURE(BM_DesignRunAgainstFileFloor, temporary_folder, std::filesystem::path());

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
