// The files an archive reads and writes.
//
// An archive works on a CFile. Documents are read whole into a CMemFile and written from one, so
// that a load sees every byte count it checks against, and a save reaches the disk in one step:
// LoadFileBytes reads a file, SaveFileAtomically writes a temporary file beside the target and
// renames it into place, so that a failed save leaves the old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorel {

// A file operation failed; `error` is the errno value, `path` the file it concerned.
class CFileException : public std::runtime_error {
 public:
  CFileException(int error, std::string path);

  int Error() const { return error_; }
  const std::string& Path() const { return path_; }

 private:
  int error_;
  std::string path_;
};

class CFile {
 public:
  virtual ~CFile() = default;

  // Up to `count` bytes at the position; fewer only at the end of the file.
  virtual size_t Read(void* buffer, size_t count) = 0;
  // All `count` bytes at the position, growing the file as needed; throws CFileException.
  virtual void Write(const void* buffer, size_t count) = 0;
  virtual uint64_t GetPosition() const = 0;
  virtual uint64_t GetLength() const = 0;
  // A position past the end is clamped to the end.
  virtual void Seek(uint64_t position) = 0;

  void SeekToBegin() { Seek(0); }
  uint64_t Remaining() const { return GetLength() - GetPosition(); }
};

class CMemFile : public CFile {
 public:
  CMemFile() = default;
  explicit CMemFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  uint64_t GetPosition() const override { return position_; }
  uint64_t GetLength() const override { return bytes_.size(); }
  void Seek(uint64_t position) override;

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

// Larger files are refused with EFBIG: no project comes near this size.
constexpr uint64_t kMaxLoadedFileSize = 256u * 1024 * 1024;

// The whole content of a regular file (a pipe or device is refused with EINVAL, never waited on);
// throws CFileException. Both this and the save below are the common file layer (file_io.h)
// with the errors thrown.
std::vector<uint8_t> LoadFileBytes(const std::string& path);

// Replaces the file at `path` with `bytes`: a temporary file in the same folder, flushed to the
// disk, then renamed over the target. An existing file keeps its permissions, and a symbolic link
// keeps pointing at the file it names, which is the one replaced; one the user may not write is
// refused (EACCES). Throws CFileException; the target is untouched then.
void SaveFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace quorel
