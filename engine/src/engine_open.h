// EXOpen's steps on a given state.
#pragma once

#include <cstdint>
#include <cstdio>

namespace veskal {

struct EngineState;

// Closes whatever is left open, opens the input and report files, allocates the tables, loads and
// converts the input and sets the opened flag. Returns the first non-zero status, whose message
// is then written into the report file when one is open.
int32_t OpenEngine(EngineState& s, const char* inputName, const char* reportName, const char* errorName);

// A result file opened for writing and emptied, created when missing; none (nothing touched) when
// the name is a symbolic link or stands for anything but a regular file. The stream is unbuffered:
// each write goes straight to the file.
std::FILE* OpenResultFile(const char* name);

}  // namespace veskal
