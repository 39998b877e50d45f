// Text files on Windows: paths are UTF-8 strings turned into the system's
// UTF-16 names, and a save replaces the old file in one step of the system.
#include <windows.h>
// windows.h names ReplaceFileA or ReplaceFileW so; ours is kalvor::ReplaceFile.
#undef ReplaceFile
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/errors.h"
#include "platform/native.h"
#include "platform/textfile.h"
#include "textfile_system.h"

namespace kalvor {

namespace {

namespace fs = std::filesystem;

constexpr int AccessDenied = 5;
// WriteFile takes a DWORD count; a gigabyte at a time keeps well inside it.
constexpr std::size_t WriteChunk = std::size_t{1} << 30;

[[noreturn]] void ThrowSystem(DWORD err) {
  throw InOutError(InOutCodeFromWindowsError(err != 0 ? err : ERROR_GEN_FAILURE));
}

fs::path TemporaryName(const fs::path& target) {
  static constexpr wchar_t Letters[] =
      L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::minstd_rand random{std::random_device{}()};
  std::wstring suffix(6, L' ');
  for (wchar_t& c : suffix) {
    c = Letters[random() % (sizeof Letters / sizeof Letters[0] - 1)];
  }
  return target.parent_path() / (L"." + target.filename().wstring() + L"." + suffix);
}

// 0 or the error of the failed write.
DWORD WriteAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min(content.size(), WriteChunk));
    DWORD written = 0;
    if (!WriteFile(file, content.data(), chunk, &written, nullptr)) {
      return GetLastError();
    }
    content.remove_prefix(written);
  }
  return 0;
}

bool SetSize(HANDLE file, std::uint64_t size) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

void WriteInPlace(const fs::path& target, std::string_view content) {
  const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ThrowSystem(GetLastError());
  }
  auto fail = [&](DWORD err) {
    CloseHandle(file);
    ThrowSystem(err);
  };
  LARGE_INTEGER oldSize{};
  if (!GetFileSizeEx(file, &oldSize)) {
    fail(GetLastError());
  }
  // The room first, so a full disk stops the save before the old text is touched.
  const std::uint64_t newSize = content.size();
  if (newSize > static_cast<std::uint64_t>(oldSize.QuadPart) && !SetSize(file, newSize)) {
    fail(GetLastError());
  }
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) {
    fail(GetLastError());
  }
  if (const DWORD err = WriteAll(file, content); err != 0) {
    fail(err);
  }
  if (!SetSize(file, newSize) || !FlushFileBuffers(file)) {
    fail(GetLastError());
  }
  CloseHandle(file);
}

}  // namespace

std::FILE* OpenForReading(const std::string& path) {
  // Windows calls an empty name a missing path (3); it names no file.
  if (path.empty()) {
    throw InOutError(2);
  }
  // Others may go on reading, writing and even renaming the file meanwhile, as
  // on the other systems. A folder cannot be opened this way: access denied.
  const HANDLE handle = CreateFileW(PathFromString(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    ThrowSystem(GetLastError());
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    ThrowErrno(EMFILE);
  }
  std::FILE* file = _fdopen(fd, "rb");
  if (file == nullptr) {
    const int err = errno;
    _close(fd);
    ThrowErrno(err);
  }
  return file;
}

long long ReadAt(std::FILE* file, char* data, std::size_t size, std::uint64_t offset) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    return -1;
  }
  // A read at an offset moves a synchronous handle's position; the reader's
  // next read must start where it left off.
  LARGE_INTEGER zero{}, here{};
  if (!SetFilePointerEx(handle, zero, &here, FILE_CURRENT)) {
    ThrowSystem(GetLastError());
  }
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  const BOOL ok = ReadFile(handle, data, static_cast<DWORD>(std::min(size, WriteChunk)), &got, &at);
  const DWORD err = ok ? 0 : GetLastError();
  SetFilePointerEx(handle, here, nullptr, FILE_BEGIN);
  if (!ok && err != ERROR_HANDLE_EOF) {
    ThrowSystem(err);
  }
  return ok ? got : 0;
}

bool PathExists(const std::string& path) {
  // The attributes of the name itself: a dangling link still occupies it.
  return GetFileAttributesW(PathFromString(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void ReplaceFileOnSystem(const std::string& path, std::string_view content) {
  const fs::path target = PathFromString(path);
  RemoveLeftovers(target);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      throw InOutError(AccessDenied);
    }
    // The replace below needs only the folder's permission; a read-only file
    // must stay as it is.
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      throw InOutError(AccessDenied);
    }
    // A file its user may not write, or one another program holds open
    // without sharing it, is refused before anything is written.
    const HANDLE probe = CreateFileW(target.c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
      ThrowSystem(GetLastError());
    }
    CloseHandle(probe);
  }

  fs::path temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = TemporaryName(target);
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD err = GetLastError();
      if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) {
        continue;
      }
      // A folder the user may not write, holding a file they may: the only
      // way left to save is over the old text.
      if (exists && err == ERROR_ACCESS_DENIED) {
        WriteInPlace(target, content);
        return;
      }
      ThrowSystem(err);
    }
  }
  if (file == INVALID_HANDLE_VALUE) {
    ThrowSystem(ERROR_FILE_EXISTS);
  }

  auto fail = [&](DWORD err) {
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
    }
    DeleteFileW(temporary.c_str());
    ThrowSystem(err);
  };
  if (const DWORD err = WriteAll(file, content); err != 0) {
    fail(err);
  }
  // Without the flush a crash right after the replace can leave an empty file in the old one's
  // place.
  if (!FlushFileBuffers(file)) {
    fail(GetLastError());
  }
  CloseHandle(file);
  file = INVALID_HANDLE_VALUE;
  // ReplaceFileW keeps what the old file had besides its text: its
  // attributes, its permissions, its creation time. Where it is refused (a
  // file system without it), a move over the old name does the same for the text.
  if (exists && ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return;
  }
  if (!MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    fail(GetLastError());
  }
}

}  // namespace kalvor
