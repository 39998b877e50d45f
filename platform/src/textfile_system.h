#pragma once

/// \brief The system calls behind text files: opening, reading at an offset, the safe replace.
//
// The system's half of textfile.cpp: one implementation per system.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace kalvor {

[[noreturn]] inline void ThrowErrno(int err) {
  // A failed call that left errno at 0 still has to report something.
  throw InOutError(InOutCodeFromErrno(err != 0 ? err : EIO));
}

// Opens a file for reading in binary, refusing a folder (access denied). Throws InOutError.
std::FILE* OpenForReading(const std::string& path);

// A save's temporary files are "." + the file's name + "." + six letters or
// digits, beside it. One a killed save left behind is removed by the next save
// of that file: those of that file alone, nothing else. Errors are ignored.
bool IsTemporaryOf(const std::filesystem::path& entry, const std::filesystem::path& target);
void RemoveLeftovers(const std::filesystem::path& target);

// ReplaceFile's own work (textfile.h), whose errors ReplaceFile names with the file.
void ReplaceFileOnSystem(const std::string& path, std::string_view content);

// Reads up to `size` bytes at `offset` without moving the file's position:
// the count, 0 at the end, -1 when the file cannot be read twice (a pipe).
// Throws InOutError.
long long ReadAt(std::FILE* file, char* data, std::size_t size, std::uint64_t offset);

}  // namespace kalvor
