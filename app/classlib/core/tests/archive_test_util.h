// Storing into and loading from memory in the archive tests.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "archive.h"

namespace quorel::test {

inline std::vector<uint8_t> Stored(const std::function<void(CArchive&)>& write, uint32_t version = 0) {
  CMemFile file;
  CArchive ar(file, CArchive::store);
  ar.SetFileVersion(version);
  write(ar);
  return file.Bytes();
}

// Runs `read` on a loading archive over `bytes` and returns the cause of the format error it
// throws, or nothing when it reads without one.
template <class Read>
std::optional<ArchiveError> LoadError(const std::vector<uint8_t>& bytes, Read read,
                                      const CClassTable* classes = nullptr, uint32_t version = 0) {
  CMemFile file(bytes);
  CArchive ar(file, CArchive::load, classes);
  ar.SetFileVersion(version);
  try {
    read(ar);
  } catch (const CArchiveException& e) {
    return e.Cause();
  }
  return std::nullopt;
}

}  // namespace quorel::test
