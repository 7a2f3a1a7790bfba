// uiharness: starts the real program's main window and drives it by a script, so that what a user
// does runs as a test. A test tool: it is not installed and is no part of the program.
//
//   uiharness --dir DIR [--clean] [--timeout MS] [-e COMMAND]... [SCRIPT]...
//
// DIR is the work folder and holds everything of the run: the program folder DIR/program/ (a copy
// of the data files beside this tool, with its Project and Report folders), the settings below
// DIR/config/, the temporary files in DIR/tmp/, and DIR/home/ and DIR/data/ as the home and data
// folders. --clean empties it first, which it only does for a folder this tool made. The exit
// status is 0 when every check held, 1 when one failed, 2 for a script or usage error.
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "harness.h"
#include "quorel_app.h"
#include "platform_env.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitUsage = 2;
constexpr const char kMarkerFile[] = ".uiharness";

int Usage(const std::string& error) {
  std::cerr << "uiharness: " << error
            << "\nusage: uiharness --dir DIR [--clean] [--timeout MS] [-e COMMAND]... [SCRIPT]...\n";
  return kExitUsage;
}

bool IsDataFile(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".lng" || extension == ".xsl" || extension == ".xslt" || extension == ".gif";
}

bool PrepareWorkFolder(const fs::path& dir, bool clean, std::string& error) {
  std::error_code e;
  if (clean && fs::exists(dir, e)) {
    if (!fs::exists(dir / kMarkerFile, e) && !fs::is_empty(dir, e)) {
      error = dir.string() + " is not a work folder of this tool; it is left alone";
      return false;
    }
    fs::remove_all(dir, e);
  }
  for (const char* sub : {"program/Project", "program/Report", "config", "tmp", "home", "data", "runtime"})
    fs::create_directories(dir / sub, e);
  ::chmod((dir / "runtime").c_str(), 0700);
  std::ofstream(dir / kMarkerFile).close();
  // The program's data files, as the build lays them out beside the program.
  const fs::path exeFolder = quorel::GetExeFolder();
  for (fs::directory_iterator it(exeFolder, e), end; !e && it != end; it.increment(e))
    if (it->is_regular_file() && IsDataFile(it->path()))
      fs::copy_file(it->path(), dir / "program" / it->path().filename(), fs::copy_options::overwrite_existing,
                    e);
  if (!fs::is_directory(dir / "program/Project", e)) {
    error = "cannot make the work folder " + dir.string();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  std::string dir;
  bool clean = false;
  int timeoutMs = 10000;
  std::vector<std::pair<bool, std::string>> sources;  // (inline command, text or script path)
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--dir" || arg == "--timeout" || arg == "-e") {
      const char* v = value();
      if (v == nullptr) return Usage(arg + " needs a value");
      if (arg == "--dir") dir = v;
      if (arg == "--timeout") timeoutMs = std::atoi(v);
      if (arg == "-e") sources.push_back({true, v});
    } else if (arg == "--clean") {
      clean = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage("unknown option " + arg);
    } else {
      sources.push_back({false, fs::absolute(arg).string()});
    }
  }
  if (dir.empty()) return Usage("--dir is needed");
  if (timeoutMs <= 0) return Usage("--timeout takes a positive number of milliseconds");

  const fs::path work = fs::absolute(dir).lexically_normal();
  std::string error;
  if (!PrepareWorkFolder(work, clean, error)) return Usage(error);
  std::error_code e;
  fs::current_path(work, e);
  // Read when the program's stores and folders are first made, so they must stand before.
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  setenv("TMPDIR", (work / "tmp").c_str(), 1);
  setenv("HOME", (work / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);

  std::vector<std::string> lines;
  for (const auto& [inline_, source] : sources) {
    if (inline_) {
      lines.push_back(source);
      continue;
    }
    std::ifstream file(source);
    if (!file) return Usage("cannot read " + source);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
  }

  quorel::PrepareToolkit();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorel"));
  quorel::uiharness::HarnessOptions options;
  options.workFolder = work.string() + "/";
  options.programFolder = (work / "program").string() + "/";
  options.timeoutMs = timeoutMs;
  options.clock = clock;
  int status = kExitUsage;
  {
    quorel::uiharness::UiHarness harness(options, std::cout);
    harness.Run(std::move(lines), [&status](int code) {
      status = code;
      QCoreApplication::exit(0);
    });
    QApplication::exec();
  }
  return status;
}
