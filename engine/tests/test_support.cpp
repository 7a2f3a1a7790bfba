/*
 * Runs the engine on real files: a test's input text goes into a scratch folder, EXOpen reads it
 * and receives report and error paths in the same folder, and the report is read back as one
 * string. Teardown closes the engine before the fixture's scratch folder member is deleted.
 */
#include "test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_state.h"
#include "messages.h"
#include "veskal.h"

namespace veskal_test {

std::string DataPath(const std::string& name) {
  return std::string(VESKAL_TEST_DATA) + "/" + name;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

bool FileExists(const std::string& path) {
  return std::filesystem::exists(path);
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veskal-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the unique path is read from the same
  // string.
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
  dir_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void EngineTest::TearDown() {
  EXClose();
}

std::string EngineTest::Report() const {
  // Without the flush, report text still buffered in the stream would be absent from the file.
  if (std::FILE* f = veskal::GlobalState().reportFile) std::fflush(f);
  return ReadFile(ReportPath());
}

int32_t EngineTest::OpenText(const std::string& inputText) {
  WriteFile(InputPath(), inputText);
  return EXOpen(InputPath().c_str(), ReportPath().c_str(), ErrorPath().c_str());
}

int32_t EngineTest::OpenFixture(const std::string& name) {
  return EXOpen(DataPath(name).c_str(), ReportPath().c_str(), ErrorPath().c_str());
}

std::string English(int32_t code) {
  return std::string(veskal::EnglishErrorText(code));
}

}  // namespace veskal_test
