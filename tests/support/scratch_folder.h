// A folder of the running test's own under the system's temporary folder, for the files it writes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace quorel::test {

// Made empty when the fixture is created and removed with it. The name holds the process and the
// test, so that test programs running side by side do not share one.
class ScratchFolderTest : public ::testing::Test {
 protected:
  explicit ScratchFolderTest(const std::string& prefix)
      : folder_(std::filesystem::temp_directory_path() /
                (prefix + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~ScratchFolderTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Writes `text` as the whole of the file `name`; returns its path.
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // The folder itself, with the trailing separator the program's folder settings hold.
  std::string Folder() const { return folder_.string() + "/"; }

 private:
  const std::filesystem::path folder_;
};

}  // namespace quorel::test
