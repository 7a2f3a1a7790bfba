#include "file_io.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace quorel::fileio {
namespace {

// The system's own limit on a chain of links.
constexpr int kMaxLinkHops = 40;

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

int WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

// A new file beside `target` that no one else has opened. Created with 0666 so that the umask
// applies, as for any new file: reading the umask instead would change it for every thread.
int CreateTemporary(const std::string& target, std::string& temp, int& fd) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char noise[8];
    if (::getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
      const uint64_t t = static_cast<uint64_t>(std::time(nullptr)) ^
                         (static_cast<uint64_t>(::getpid()) << 20) ^ static_cast<uint64_t>(attempt) << 40;
      for (size_t i = 0; i < sizeof noise; ++i) noise[i] = static_cast<unsigned char>(t >> (8 * i));
    }
    temp = target + ".";
    for (unsigned char c : noise) temp.push_back(kLetters[c % (sizeof kLetters - 1)]);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

}  // namespace

int ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes) {
  bytes.clear();
  // Non-blocking, so that a pipe put in the file's place cannot hang the program.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (static_cast<uint64_t>(st.st_size) > maxBytes) return EFBIG;

  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      bytes.clear();
      return error;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      bytes.clear();
      return EFBIG;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return 0;
}

int SaveTarget(const std::string& path, std::string& target) {
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      target = current;  // a file to be created
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = current;
      return 0;
    }
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    ssize_t n;
    // The link may change between lstat and readlink; a full buffer means it grew.
    while ((n = ::readlink(current.c_str(), link.data(), link.size())) == static_cast<ssize_t>(link.size()))
      link.resize(link.size() * 2);
    if (n < 0) return errno;
    link.resize(static_cast<size_t>(n));
    if (link.empty()) return ENOENT;
    current = link[0] == '/' ? link : FolderOf(current) + "/" + link;
  }
  return ELOOP;
}

int SaveFileAtomically(const std::string& path, std::string_view bytes) {
  std::string target;
  if (int error = SaveTarget(path, target)) return error;
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return errno;
  if (exists && !S_ISREG(existing.st_mode)) return S_ISDIR(existing.st_mode) ? EISDIR : EINVAL;
  // The rename needs only the folder to be writable; a file the user may not write stays as it is.
  if (exists && ::access(target.c_str(), W_OK) != 0) return errno;

  std::string temp;
  int rawFd = -1;
  if (int error = CreateTemporary(target, temp, rawFd)) return error;
  Descriptor fd(rawFd);
  int error = 0;
  if (exists && ::fchmod(fd.get(), existing.st_mode & 07777) != 0) error = errno;
  if (!error) error = WriteAll(fd.get(), bytes.data(), bytes.size());
  if (!error && ::fsync(fd.get()) != 0) error = errno;
  if (fd.Close() != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }

  // The rename itself reaches the disk only with its folder; a failure here loses nothing.
  Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return 0;
}

}  // namespace quorel::fileio
