// Helpers of the engine tests: fixture paths, scratch folders, whole-file reads and writes, and an
// open-engine fixture on the process-global state (each test runs in its own process).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace veskal_test {

std::string DataPath(const std::string& name);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);

// A fresh folder under the temporary folder, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

// Opens the engine on input text or on a fixture file, with a report file and an error file name
// in a scratch folder; closes it at the end of the test.
class EngineTest : public ::testing::Test {
 protected:
  void TearDown() override;

  int32_t OpenText(const std::string& inputText);
  int32_t OpenFixture(const std::string& name);
  // The report file as written so far (the open stream is flushed first).
  std::string Report() const;
  std::string InputPath() const { return dir_.Path("design.inp"); }
  std::string ReportPath() const { return dir_.Path("quorelresult.xml"); }
  std::string ErrorPath() const { return dir_.Path("engerror.txt"); }

  ScratchDir dir_;
};

// The text of a status in English, the language a test file selects first.
std::string English(int32_t code);

}  // namespace veskal_test
