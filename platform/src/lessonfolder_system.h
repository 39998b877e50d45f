#pragma once

/// \brief The system calls behind the lesson folder: files created, read, written and placed.
//
// The system's half of lessonfolder.cpp: one implementation per system, in
// lessonfolder_posix.cpp and lessonfolder_windows.cpp. A call that fails leaves
// its reason for LastError(), as the system's own calls do.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kalvor::lessonfolder_system {

// The code of a failure as the system reports it: errno, or GetLastError on Windows.
using Code = unsigned long;
// An open file: a descriptor, or a HANDLE on Windows, whose invalid value is -1 too.
using File = std::intptr_t;
inline constexpr File NoFile = -1;

Code LastError();
// The reason for a code, in Polish, without a full stop.
std::string Reason(Code err);
// The code of a name that something holds already.
bool IsTaken(Code err);
// The code of a name that nothing holds.
bool IsFree(Code err);

// The sentence for a lesson folder whose place is unknown: the system names
// the folder it would lie in.
std::string UnknownFolderProblem();

unsigned long ProcessId();

// True when anything holds the name, even a dangling link.
bool Holds(const std::filesystem::path& path);
// A new file for writing, never one that is there already; NoFile on failure.
// Its permissions are those of any file the user creates.
File CreateNew(const std::filesystem::path& path);
// An existing file for reading; NoFile on failure.
File OpenExisting(const std::filesystem::path& path);
// The count of bytes read, 0 at the end, -1 on failure.
long long ReadSome(File file, char* data, std::size_t size);
bool WriteAll(File file, const char* data, std::size_t size);
// Returns once what was written is on the disk.
bool Flush(File file);
bool Close(File file);
// Moves `temporary` to `target` unless something holds that name by then: the
// user's file, which stays, and the move counts as done with `temporary` gone.
bool PlaceWithoutReplacing(const std::filesystem::path& temporary,
                           const std::filesystem::path& target);
void Remove(const std::filesystem::path& path);

}  // namespace kalvor::lessonfolder_system
