// The lesson folder on any system: how it is filled with the shipped files and
// what the user is told when that fails. Where the folder lies, and the calls
// into the system, are in lessonfolder_posix.cpp and lessonfolder_windows.cpp,
// behind lessonfolder_system.h.
#include "platform/lessonfolder.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "lessonfolder_system.h"
#include "platform/language.h"
#include "platform/native.h"

namespace kalvor {

namespace fs = std::filesystem;
namespace sys = lessonfolder_system;

namespace {

std::string Quoted(const fs::path& path) {
  return "„" + StringFromPath(path) + "”";
}

// A file name in `folder` no other process is using, for a copy on its way in.
sys::File CreateTemporary(const fs::path& folder, const std::string& name, fs::path& temporary,
                          sys::Code& err) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / PathFromString("." + name + ".kalvor-" + std::to_string(sys::ProcessId()) +
                                        "-" + std::to_string(counter++));
    const sys::File file = sys::CreateNew(temporary);
    if (file != sys::NoFile)
      return file;
    err = sys::LastError();
    if (!sys::IsTaken(err))
      break;
  }
  // `err` says why; after the last attempt, that the name was taken.
  return sys::NoFile;
}

enum class CopyFault { None, Source, Target };

// Copies `source` to `file`; `err` holds the reason of a fault.
CopyFault CopyInto(const fs::path& source, sys::File file, sys::Code& err) {
  const sys::File in = sys::OpenExisting(source);
  if (in == sys::NoFile) {
    err = sys::LastError();
    return CopyFault::Source;
  }
  CopyFault fault = CopyFault::None;
  std::vector<char> buffer(std::size_t{1} << 16);
  for (;;) {
    const long long got = sys::ReadSome(in, buffer.data(), buffer.size());
    if (got == 0)
      break;
    if (got < 0 || !sys::WriteAll(file, buffer.data(), static_cast<std::size_t>(got))) {
      fault = got < 0 ? CopyFault::Source : CopyFault::Target;
      err = sys::LastError();
      break;
    }
  }
  sys::Close(in);
  return fault;
}

std::string CopyShipped(const fs::path& folder, const fs::path& shipped, const char* name) {
  sys::Code err = 0;
  auto cannotWrite = [&] {
    return Fill(Tr("kalvor::LessonFolder", "Nie można zapisać pliku %1 w folderze %2: %3."),
                {Quoted(name), Quoted(folder), sys::Reason(err)});
  };
  fs::path temporary;
  const sys::File file = CreateTemporary(folder, name, temporary, err);
  if (file == sys::NoFile)
    return cannotWrite();
  const CopyFault fault = CopyInto(shipped / name, file, err);
  bool ok = fault == CopyFault::None;
  if (ok && !sys::Flush(file)) {
    ok = false;
    err = sys::LastError();
  }
  if (!sys::Close(file) && ok) {
    ok = false;
    err = sys::LastError();
  }
  // Kept past the reason's reading: freeing a path on the way may overwrite it.
  const fs::path target = folder / name;
  if (ok && !sys::PlaceWithoutReplacing(temporary, target)) {
    ok = false;
    err = sys::LastError();
  }
  if (ok)
    return "";
  sys::Remove(temporary);
  if (fault == CopyFault::Source) {
    return Fill(Tr("kalvor::LessonFolder",
                   "Nie można uzupełnić folderu %1: brak pliku programu %2 (%3). Zainstaluj "
                   "program ponownie."),
                {Quoted(folder), Quoted(shipped / name), sys::Reason(err)});
  }
  return cannotWrite();
}

}  // namespace

EnvLookup ProcessEnvironment() {
  return [](const char* name) -> const char* { return std::getenv(name); };
}

fs::path ShippedFolder(const fs::path& executable, const fs::path& fromBinary) {
  return (executable.parent_path() / fromBinary).lexically_normal();
}

std::string PrepareLessonFolder(const fs::path& folder, const fs::path& shipped) {
  if (folder.empty())
    return sys::UnknownFolderProblem();
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (fs::exists(status) && !fs::is_directory(status)) {
    return Fill(Tr("kalvor::LessonFolder",
                   "Nie można użyć folderu %1: pod tą nazwą jest plik, a nie folder."),
                {Quoted(folder)});
  }
  if (!fs::exists(status)) {
    fs::create_directories(folder, ec);
    if (ec) {
      return Fill(Tr("kalvor::LessonFolder", "Nie można utworzyć folderu %1: %2."),
                  {Quoted(folder), SystemReason(ec.value())});
    }
  }
  for (const char* name : ShippedLessonFiles) {
    // Any entry, even a dangling link, is the user's.
    const fs::path entry = folder / name;  // kept past the reason's reading, as above
    if (sys::Holds(entry))
      continue;
    if (const sys::Code err = sys::LastError(); !sys::IsFree(err)) {
      return Fill(Tr("kalvor::LessonFolder", "Nie można sprawdzić pliku %1 w folderze %2: %3."),
                  {Quoted(name), Quoted(folder), sys::Reason(err)});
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
      return Tr("kalvor::LessonFolder", "brak uprawnień");
    case EROFS:
      return Tr("kalvor::LessonFolder", "dysk jest tylko do odczytu");
    case ENOSPC:
#ifdef EDQUOT  // no quotas in the Windows C library
    case EDQUOT:
#endif
      return Tr("kalvor::LessonFolder", "brak miejsca na dysku");
    case ENOENT:
      return Tr("kalvor::LessonFolder", "nie ma takiego pliku ani folderu");
    case ENOTDIR:
    case EEXIST:
      return Tr("kalvor::LessonFolder", "część ścieżki jest plikiem, a nie folderem");
    case EISDIR:
      return Tr("kalvor::LessonFolder", "to folder, a nie plik");
    case ENAMETOOLONG:
      return Tr("kalvor::LessonFolder", "za długa nazwa");
    case ELOOP:
      return Tr("kalvor::LessonFolder", "za dużo dowiązań symbolicznych");
    case EIO:
      return Tr("kalvor::LessonFolder", "błąd odczytu lub zapisu urządzenia");
    case EMFILE:
    case ENFILE:
      return Tr("kalvor::LessonFolder", "za dużo otwartych plików");
    default:
      return Fill(Tr("kalvor::LessonFolder", "błąd systemu nr %1"), {std::to_string(err)});
  }
}

}  // namespace kalvor
