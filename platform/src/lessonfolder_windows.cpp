// The lesson folder on Windows. The documents folder comes from Qt there
// (platform/qt LessonFolder(), which asks the known-folder API), so the plain
// half only names the fallback and fills a folder with the shipped files.
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/lessonfolder.h"
#include "platform/native.h"

namespace kalvor {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) {
  return "„" + StringFromPath(path) + "”";
}

// The reason for a code of GetLastError, in Polish, without a full stop.
std::string WindowsReason(DWORD err) {
  switch (err) {
    case ERROR_ACCESS_DENIED:
      return "brak uprawnień";
    case ERROR_WRITE_PROTECT:
      return "dysk jest chroniony przed zapisem";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "brak miejsca na dysku";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "nie ma takiego pliku ani folderu";
    case ERROR_DIRECTORY:
      return "część ścieżki jest plikiem, a nie folderem";
    case ERROR_FILENAME_EXCED_RANGE:
      return "za długa nazwa";
    case ERROR_INVALID_NAME:
      return "niedozwolona nazwa";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "plik jest otwarty w innym programie";
    case ERROR_TOO_MANY_OPEN_FILES:
      return "za dużo otwartych plików";
    case ERROR_IO_DEVICE:
      return "błąd odczytu lub zapisu urządzenia";
    default:
      return "błąd systemu nr " + std::to_string(err);
  }
}

// A file name in `folder` no other process is using, for a copy on its way in.
HANDLE CreateTemporary(const fs::path& folder, const std::string& name, fs::path& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary =
        folder / PathFromString("." + name + ".kalvor-" + std::to_string(GetCurrentProcessId()) +
                                "-" + std::to_string(counter++));
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
      return file;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

enum class CopyFault { None, Source, Target };

// Copies `source` to `file`; GetLastError holds the reason of a fault.
CopyFault CopyInto(const fs::path& source, HANDLE file) {
  const HANDLE in = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (in == INVALID_HANDLE_VALUE)
    return CopyFault::Source;
  CopyFault fault = CopyFault::None;
  static char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(in, buffer, sizeof buffer, &got, nullptr)) {
      fault = CopyFault::Source;
      break;
    }
    if (got == 0)
      break;
    DWORD written = 0;
    if (!WriteFile(file, buffer, got, &written, nullptr) || written != got) {
      fault = CopyFault::Target;
      break;
    }
  }
  const DWORD err = GetLastError();
  CloseHandle(in);
  SetLastError(err);
  return fault;
}

std::string CopyShipped(const fs::path& folder, const fs::path& shipped, const char* name) {
  fs::path temporary;
  const HANDLE file = CreateTemporary(folder, name, temporary);
  if (file == INVALID_HANDLE_VALUE) {
    return "Nie można zapisać pliku " + Quoted(name) + " w folderze " + Quoted(folder) + ": " +
           WindowsReason(GetLastError()) + ".";
  }
  const CopyFault fault = CopyInto(shipped / name, file);
  bool ok = fault == CopyFault::None;
  DWORD err = ok ? 0 : GetLastError();
  if (ok && !FlushFileBuffers(file)) {
    ok = false;
    err = GetLastError();
  }
  CloseHandle(file);
  // Without MOVEFILE_REPLACE_EXISTING the move fails on a name that appeared
  // meanwhile: the user's file, which stays.
  if (ok && !MoveFileExW(temporary.c_str(), (folder / name).c_str(), MOVEFILE_WRITE_THROUGH)) {
    err = GetLastError();
    ok = err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS;
    if (ok)
      DeleteFileW(temporary.c_str());
  }
  if (!ok) {
    DeleteFileW(temporary.c_str());
    if (fault == CopyFault::Source) {
      return "Nie można uzupełnić folderu " + Quoted(folder) + ": brak pliku programu " +
             Quoted(shipped / name) + " (" + WindowsReason(err) + "). Zainstaluj program ponownie.";
    }
    return "Nie można zapisać pliku " + Quoted(name) + " w folderze " + Quoted(folder) + ": " +
           WindowsReason(err) + ".";
  }
  return "";
}

}  // namespace

EnvLookup ProcessEnvironment() {
  return [](const char* name) -> const char* { return std::getenv(name); };
}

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

fs::path ShippedFolder(const fs::path& executable, const fs::path& fromBinary) {
  return (executable.parent_path() / fromBinary).lexically_normal();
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

std::string PrepareLessonFolder(const fs::path& folder, const fs::path& shipped) {
  if (folder.empty())
    return "Nie można ustalić folderu lekcji: nie wiadomo, gdzie jest folder dokumentów.";
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (fs::exists(status) && !fs::is_directory(status)) {
    return "Nie można użyć folderu " + Quoted(folder) + ": pod tą nazwą jest plik, a nie folder.";
  }
  if (!fs::exists(status)) {
    fs::create_directories(folder, ec);
    if (ec) {
      return "Nie można utworzyć folderu " + Quoted(folder) + ": " + SystemReason(ec.value()) + ".";
    }
  }
  for (const char* name : ShippedLessonFiles) {
    // Any entry is the user's, whatever it is.
    if (GetFileAttributesW((folder / name).c_str()) != INVALID_FILE_ATTRIBUTES)
      continue;
    if (const DWORD err = GetLastError(); err != ERROR_FILE_NOT_FOUND) {
      return "Nie można sprawdzić pliku " + Quoted(name) + " w folderze " + Quoted(folder) + ": " +
             WindowsReason(err) + ".";
    }
    if (std::string problem = CopyShipped(folder, shipped, name); !problem.empty())
      return problem;
  }
  return "";
}

// The C library's errno values, as the standard library's file calls report them.
std::string SystemReason(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return "brak uprawnień";
    case EROFS:
      return "dysk jest tylko do odczytu";
    case ENOSPC:
      return "brak miejsca na dysku";
    case ENOENT:
      return "nie ma takiego pliku ani folderu";
    case ENOTDIR:
    case EEXIST:
      return "część ścieżki jest plikiem, a nie folderem";
    case EISDIR:
      return "to folder, a nie plik";
    case ENAMETOOLONG:
      return "za długa nazwa";
    case EIO:
      return "błąd odczytu lub zapisu urządzenia";
    case EMFILE:
    case ENFILE:
      return "za dużo otwartych plików";
    default:
      return "błąd systemu nr " + std::to_string(err);
  }
}

}  // namespace kalvor
