// Whole files read and replaced in one step: the one file layer under every file the program keeps
// (project files, settings files).
//
// Each function returns 0, or the errno value of the failure; std::strerror gives the system's
// text for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::fileio {

// The whole regular file at `path` (a symbolic link to one is followed). Errors: ENOENT for a
// missing file, EISDIR for a folder, EINVAL for anything else that is not a regular file (a pipe
// or a device is opened without waiting for a writer and never read), EFBIG for a file larger than
// `maxBytes`, or what the system reports. `bytes` is empty after a failure.
int ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes);

// The file a save of `path` replaces: the end of its chain of symbolic links (relative links are
// taken from the folder of the link), or `path` itself. That file need not exist. ELOOP for a
// chain of more than 40 links.
int SaveTarget(const std::string& path, std::string& target);

// Replaces the file at `path` with `bytes`: a temporary file beside the target, written, flushed
// to the disk and renamed over it. A symbolic link keeps its place and its target is replaced; an
// existing file keeps its permission bits, a new one gets 0666 less the umask. Refused: a target
// that is not a regular file (EISDIR, EINVAL) and one the user may not write (EACCES or EROFS,
// although the folder would allow the rename). On any failure the target is as it was and the
// temporary file is gone.
int SaveFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace quorel::fileio
