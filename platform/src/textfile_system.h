#pragma once

// The system's half of textfile.cpp: one implementation per system.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/errors.h"

namespace kalvor {

[[noreturn]] inline void ThrowErrno(int err) {
  // A failed call that left errno at 0 still has to report something.
  throw InOutError(InOutCodeFromErrno(err != 0 ? err : EIO));
}

// Opens a file for reading in binary, refusing a folder (access denied). Throws InOutError.
std::FILE* OpenForReading(const std::string& path);

// Reads up to `size` bytes at `offset` without moving the file's position:
// the count, 0 at the end, -1 when the file cannot be read twice (a pipe).
// Throws InOutError.
long long ReadAt(std::FILE* file, char* data, std::size_t size, std::uint64_t offset);

}  // namespace kalvor
