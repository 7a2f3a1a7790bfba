// Fuzz entry for the settings file reader. Every input must be read or refused without a crash,
// and what the reader accepts must be written back as a file that reads to the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty path names no file: the stores start empty.
  prefs::FileStore store("");
  std::string error;
  if (!store.Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error)) return 0;
  const std::string written = store.Serialize();
  prefs::FileStore again("");
  if (!again.Parse(written, &error) || again.Serialize() != written) std::abort();
  return 0;
}
