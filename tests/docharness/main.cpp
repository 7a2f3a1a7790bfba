// docharness: drives one project document headless through a script, against the real engine and
// catalogue, so that whole scenarios run end to end as tests. A test tool, not part of the program.
//
//   docharness [--dir DIR [--clean]] [--program-folder DIR] [--today YYYY-MM-DD] [--answer yes|no]
//              [-e COMMAND]... [SCRIPT | -]...
//
// --dir makes DIR the working folder and keeps everything of the run inside it: the program
// folder DIR/program/ (the engine's result and error files), the Temporary folder DIR/tmp/ and the
// preferences store below DIR/config/. --clean empties it first, which it only does for a folder
// this tool made. The exit status is 0 when every check held, 1 when a check failed, 2 for a
// script or usage error.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform_env.h"

namespace fs = std::filesystem;
using quorel::harness::DocHarness;
using quorel::harness::HarnessOptions;

namespace {

constexpr int kExitChecksFailed = 1;
constexpr int kExitUsage = 2;
constexpr const char kMarkerFile[] = ".docharness";

int Usage(const std::string& error) {
  std::cerr << "docharness: " << error
            << "\nusage: docharness [--dir DIR [--clean]] [--program-folder DIR] [--today YYYY-MM-DD]"
               " [--answer yes|no] [-e COMMAND]... [SCRIPT | -]...\n";
  return kExitUsage;
}

// Empties a work folder this tool made (it holds the marker) or one that is empty or missing.
bool PrepareWorkFolder(const fs::path& dir, bool clean, std::string& error) {
  std::error_code e;
  if (clean && fs::exists(dir, e)) {
    if (!fs::exists(dir / kMarkerFile, e) && !fs::is_empty(dir, e)) {
      error = dir.string() + " is not a work folder of this tool; it is left alone";
      return false;
    }
    fs::remove_all(dir, e);
  }
  for (const char* sub : {"program", "tmp", "config"}) fs::create_directories(dir / sub, e);
  std::ofstream(dir / kMarkerFile).close();
  if (!fs::is_directory(dir / "program", e)) {
    error = "cannot make the work folder " + dir.string();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  HarnessOptions options;
  std::string dir, programFolder;
  bool clean = false;
  std::vector<std::pair<bool, std::string>> sources;  // (inline command, text or script path)
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--dir" || arg == "--program-folder" || arg == "--today" || arg == "--answer" || arg == "-e") {
      const char* v = value();
      if (v == nullptr) return Usage(arg + " needs a value");
      if (arg == "--dir") dir = v;
      if (arg == "--program-folder") programFolder = v;
      if (arg == "--today") options.today = v;
      if (arg == "--answer") {
        if (std::string(v) != "yes" && std::string(v) != "no") return Usage("--answer takes yes or no");
        options.answerYes = std::string(v) == "yes";
      }
      if (arg == "-e") sources.push_back({true, v});
    } else if (arg == "--clean") {
      clean = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      return Usage("unknown option " + arg);
    } else {
      sources.push_back({false, arg});
    }
  }
  if (clean && dir.empty()) return Usage("--clean needs --dir");
  // Scripts are named from where the tool was started.
  for (auto& [inline_, source] : sources)
    if (!inline_ && source != "-") source = fs::absolute(source).string();

  if (!dir.empty()) {
    std::string error;
    const fs::path work = fs::absolute(dir);
    if (!PrepareWorkFolder(work, clean, error)) return Usage(error);
    fs::current_path(work);
    // Read when the settings and the document are made, so they must stand before.
    setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
    setenv("TMPDIR", (work / "tmp").c_str(), 1);
    if (programFolder.empty()) programFolder = (work / "program").string();
  }
  options.programFolder = programFolder.empty() ? quorel::GetExeFolder() : programFolder;
  if (options.programFolder.back() != '/') options.programFolder.push_back('/');

  DocHarness harness(options, std::cout);
  for (const auto& [inline_, source] : sources) {
    if (inline_) {
      if (!harness.Execute(source)) return kExitUsage;
      continue;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (source != "-") {
      file.open(source);
      if (!file) return Usage("cannot read " + source);
      in = &file;
    }
    for (std::string line; std::getline(*in, line);)
      if (!harness.Execute(line)) return kExitUsage;
  }
  if (harness.FailedChecks() > 0) {
    std::cout << harness.FailedChecks() << " check(s) failed\n";
    return kExitChecksFailed;
  }
  return 0;
}
