#include "file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace quorel {
namespace {

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  // Closes now and reports the result, since a failed close can mean lost data.
  int Close() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save replaces: the target of a symbolic link, else the path itself.
std::string ResolveTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void WriteAll(int fd, const uint8_t* data, size_t size, const std::string& path) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw CFileException(errno, path);
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

CFileException::CFileException(int error, std::string path)
    : std::runtime_error(std::strerror(error)), error_(error), path_(std::move(path)) {}

size_t CMemFile::Read(void* buffer, size_t count) {
  size_t n = std::min(count, bytes_.size() - position_);
  if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

void CMemFile::Write(const void* buffer, size_t count) {
  if (count == 0) return;
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
}

void CMemFile::Seek(uint64_t position) {
  position_ = static_cast<size_t>(std::min<uint64_t>(position, bytes_.size()));
}

std::vector<uint8_t> LoadFileBytes(const std::string& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw CFileException(errno, path);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) throw CFileException(errno, path);
  if (S_ISDIR(st.st_mode)) throw CFileException(EISDIR, path);
  if (!S_ISREG(st.st_mode)) throw CFileException(EINVAL, path);
  if (static_cast<uint64_t>(st.st_size) > kMaxLoadedFileSize) throw CFileException(EFBIG, path);

  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw CFileException(errno, path);
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > kMaxLoadedFileSize) throw CFileException(EFBIG, path);
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

void SaveFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string target = ResolveTarget(path);
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode))
    throw CFileException(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL, path);
  // The rename needs only the folder to be writable; a file the user may not write stays as it is.
  if (exists && ::access(target.c_str(), W_OK) != 0) throw CFileException(errno, path);

  std::string temp = target + ".XXXXXX";
  Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) throw CFileException(errno, path);

  try {
    const mode_t mode = exists ? (existing.st_mode & 07777) : NewFileMode();
    if (::fchmod(fd.get(), mode) != 0) throw CFileException(errno, path);
    WriteAll(fd.get(), bytes.data(), bytes.size(), path);
    if (::fsync(fd.get()) != 0) throw CFileException(errno, path);
    if (fd.Close() != 0) throw CFileException(errno, path);
    if (::rename(temp.c_str(), target.c_str()) != 0) throw CFileException(errno, path);
  } catch (const CFileException&) {
    ::unlink(temp.c_str());
    throw;
  }

  // The rename itself reaches the disk only with its folder; a failure here loses nothing.
  Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace quorel
