// The lesson folder on Windows. The documents folder comes from Qt there
// (platform/qt LessonFolder(), which asks the known-folder API), so this half
// only names the fallback, and makes the calls that fill a folder.
#include <windows.h>

#include <cerrno>
#include <cstdlib>

#include "lessonfolder_system.h"
#include "platform/language.h"
#include "platform/lessonfolder.h"

namespace kalvor {

namespace fs = std::filesystem;

fs::path DocumentsFolder(const EnvLookup&) {
  // Asked of Qt, which asks the known-folder API: see the comment at the top.
  return {};
}

fs::path UserLessonFolder(const EnvLookup&) {
  // The profile folder as the system names it, in UTF-16: the ANSI
  // environment may lack a letter of the user's name.
  const wchar_t* profile = _wgetenv(L"USERPROFILE");
  return profile && *profile ? fs::path(profile) / "Kalvor" : fs::path();
}

fs::path ExecutablePath() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0)
      return {};
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);
  }
}

namespace lessonfolder_system {

namespace {

HANDLE Handle(File file) {
  return reinterpret_cast<HANDLE>(file);
}

File FileOf(HANDLE handle) {
  return reinterpret_cast<File>(handle);
}

}  // namespace

Code LastError() {
  return GetLastError();
}

// Where a code means what an errno value does, the same words.
std::string Reason(Code err) {
  switch (err) {
    case ERROR_ACCESS_DENIED:
      return SystemReason(EACCES);
    case ERROR_WRITE_PROTECT:
      return Tr("kalvor::LessonFolder", "dysk jest chroniony przed zapisem");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return SystemReason(ENOSPC);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return SystemReason(ENOENT);
    case ERROR_DIRECTORY:
      return SystemReason(ENOTDIR);
    case ERROR_FILENAME_EXCED_RANGE:
      return SystemReason(ENAMETOOLONG);
    case ERROR_INVALID_NAME:
      return Tr("kalvor::LessonFolder", "niedozwolona nazwa");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return Tr("kalvor::LessonFolder", "plik jest otwarty w innym programie");
    case ERROR_TOO_MANY_OPEN_FILES:
      return SystemReason(EMFILE);
    case ERROR_IO_DEVICE:
      return SystemReason(EIO);
    default:
      return Fill(Tr("kalvor::LessonFolder", "błąd systemu nr %1"), {std::to_string(err)});
  }
}

bool IsTaken(Code err) {
  return err == ERROR_FILE_EXISTS;
}

bool IsFree(Code err) {
  return err == ERROR_FILE_NOT_FOUND;
}

std::string UnknownFolderProblem() {
  return Tr("kalvor::LessonFolder",
            "Nie można ustalić folderu lekcji: nie wiadomo, gdzie jest folder dokumentów.");
}

unsigned long ProcessId() {
  return GetCurrentProcessId();
}

bool Holds(const fs::path& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

File CreateNew(const fs::path& path) {
  return FileOf(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
}

File OpenExisting(const fs::path& path) {
  return FileOf(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
}

long long ReadSome(File file, char* data, std::size_t size) {
  DWORD got = 0;
  if (!ReadFile(Handle(file), data, static_cast<DWORD>(size), &got, nullptr))
    return -1;
  return got;
}

bool WriteAll(File file, const char* data, std::size_t size) {
  // A write of the pieces ReadSome reads: one call, and one that writes less fails.
  DWORD written = 0;
  return WriteFile(Handle(file), data, static_cast<DWORD>(size), &written, nullptr) &&
         written == size;
}

bool Flush(File file) {
  return FlushFileBuffers(Handle(file)) != 0;
}

bool Close(File file) {
  // Nothing of a copy rests on the close: Flush has put it on the disk.
  CloseHandle(Handle(file));
  return true;
}

bool PlaceWithoutReplacing(const fs::path& temporary, const fs::path& target) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails on a name that appeared meanwhile.
  if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
    return true;
  const DWORD err = GetLastError();
  if (err != ERROR_ALREADY_EXISTS && err != ERROR_FILE_EXISTS)
    return false;
  DeleteFileW(temporary.c_str());
  return true;
}

void Remove(const fs::path& path) {
  DeleteFileW(path.c_str());
}

}  // namespace lessonfolder_system

}  // namespace kalvor
