// Counts the rewrites of the files in one folder: a save through a temporary file ends with a
// rename onto the file's name, which the folder reports.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

namespace prefs::test {

class RewriteCounter {
 public:
  explicit RewriteCounter(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The moves of the temporary files are watched too: the system merges an event with the one
    // before it when both are alike, and two renames onto one name in a row are alike.
    if (fd_ >= 0) watching_ = inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) >= 0;
  }
  ~RewriteCounter() {
    if (fd_ >= 0) close(fd_);
  }
  RewriteCounter(const RewriteCounter&) = delete;
  RewriteCounter& operator=(const RewriteCounter&) = delete;

  bool Watching() const { return watching_; }

  // Renames onto `name` since the counter was made. The events of a finished rename are queued.
  int Renames(const std::string& name) {
    Drain();
    return renames_[name];
  }

 private:
  void Drain() {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_MOVED_TO) && event->len > 0) ++renames_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  int fd_;
  bool watching_ = false;
  std::map<std::string, int> renames_;
};

}  // namespace prefs::test
