/*
 * Provides the in-memory file that archives work on, and turns the error codes of the fileio
 * functions into CFileException.
 */
#include "file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "file_io.h"

namespace quorel {

CFileException::CFileException(int error, std::string path)
    : std::runtime_error(std::strerror(error)), error_(error), path_(std::move(path)) {}

size_t CMemFile::Read(void* buffer, size_t count) {
  // Cannot wrap below zero: Seek clamps the position to the size and Write grows the bytes along
  // with it.
  size_t n = std::min(count, bytes_.size() - position_);
  if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

void CMemFile::Write(const void* buffer, size_t count) {
  if (count == 0) return;
  // Overwrites in place and grows only past the end: 4 bytes written at position 8 of 10 make 12.
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
}

void CMemFile::Seek(uint64_t position) {
  position_ = static_cast<size_t>(std::min<uint64_t>(position, bytes_.size()));
}

std::vector<uint8_t> LoadFileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (int error = fileio::ReadWholeFile(path, kMaxLoadedFileSize, bytes)) throw CFileException(error, path);
  return bytes;
}

void SaveFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (int error = fileio::SaveFileAtomically(path, text)) throw CFileException(error, path);
}

}  // namespace quorel
