// The lesson folder on POSIX systems: the desktop's documents folder, and the
// calls that fill a folder.
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "lessonfolder_system.h"
#include "platform/language.h"
#include "platform/lessonfolder.h"

namespace kalvor {

namespace fs = std::filesystem;

namespace {

fs::path HomeFolder(const EnvLookup& env) {
  const char* home = env("HOME");
  if (home && *home == '/')
    return home;
  // Without HOME the account's own entry still names it.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir == '/')
    return entry->pw_dir;
  return {};
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: a shell-quoted
// "$HOME/..." or absolute path, the last assignment winning as in the shell.
fs::path DocumentsEntry(const fs::path& file, const fs::path& home) {
  std::ifstream in(file);
  std::string line, found;
  bool any = false;
  while (std::getline(in, line)) {
    std::size_t at = line.find_first_not_of(" \t");
    static const std::string key = "XDG_DOCUMENTS_DIR=";
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0)
      continue;
    at += key.size();
    if (at >= line.size() || line[at] != '"')
      continue;
    std::string value;
    bool closed = false;
    for (std::size_t i = at + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        value += line[++i];
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        value += line[i];
      }
    }
    if (closed) {
      found = value;
      any = true;
    }
  }
  if (!any)
    return {};
  static const std::string homeVar = "$HOME";
  if (found.compare(0, homeVar.size(), homeVar) == 0 &&
      (found.size() == homeVar.size() || found[homeVar.size()] == '/')) {
    if (home.empty())
      return {};
    return home.string() + found.substr(homeVar.size());
  }
  if (!found.empty() && found[0] == '/')
    return found;
  return {};
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

fs::path DocumentsFolder(const EnvLookup& env) {
  const fs::path home = HomeFolder(env);
  if (const char* set = env("XDG_DOCUMENTS_DIR"); set && *set == '/')
    return IsFolder(set) ? fs::path(set) : fs::path();
  fs::path config;
  if (const char* xdg = env("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    config = xdg;
  else if (!home.empty())
    config = home / ".config";
  if (config.empty())
    return {};
  // A named folder that is gone counts as none, as the desktop's own tools treat it.
  const fs::path documents = DocumentsEntry(config / "user-dirs.dirs", home);
  return IsFolder(documents) ? documents : fs::path();
}

fs::path UserLessonFolder(const EnvLookup& env) {
  const fs::path documents = DocumentsFolder(env);
  if (!documents.empty())
    return documents / "Kalvor";
  const fs::path home = HomeFolder(env);
  return home.empty() ? fs::path() : home / "Kalvor";
}

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

namespace lessonfolder_system {

Code LastError() {
  return static_cast<Code>(errno);
}

std::string Reason(Code err) {
  return SystemReason(static_cast<int>(err));
}

bool IsTaken(Code err) {
  return err == EEXIST;
}

bool IsFree(Code err) {
  return err == ENOENT;
}

std::string UnknownFolderProblem() {
  return Tr("kalvor::LessonFolder",
            "Nie można ustalić folderu lekcji: nie wiadomo, gdzie jest folder domowy.");
}

unsigned long ProcessId() {
  return static_cast<unsigned long>(getpid());
}

bool Holds(const fs::path& path) {
  // lstat, not stat: a dangling link holds its name too.
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

File CreateNew(const fs::path& path) {
  // The mode goes through the umask, as for any file the user makes.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

File OpenExisting(const fs::path& path) {
  return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

long long ReadSome(File file, char* data, std::size_t size) {
  for (;;) {
    const ssize_t n = read(static_cast<int>(file), data, size);
    if (n >= 0 || errno != EINTR)
      return n;
  }
}

bool WriteAll(File file, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(static_cast<int>(file), data, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool Flush(File file) {
  return fsync(static_cast<int>(file)) == 0;
}

bool Close(File file) {
  return close(static_cast<int>(file)) == 0;
}

bool PlaceWithoutReplacing(const fs::path& temporary, const fs::path& target) {
#ifndef __EMSCRIPTEN__  // the browser's file system has neither, and no other program shares it
  if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno == EEXIST) {
    // The user's file came meanwhile and stays; the copy goes, as on Windows.
    unlink(temporary.c_str());
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return false;
  // File systems without the no-replace rename: a hard link fails on an existing name too.
  if (link(temporary.c_str(), target.c_str()) == 0 || errno == EEXIST) {
    unlink(temporary.c_str());
    return true;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
    return false;
#endif
  // FAT and the like have neither; only the user's own program could race us here.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) {
    unlink(temporary.c_str());
    return true;
  }
  return rename(temporary.c_str(), target.c_str()) == 0;
}

void Remove(const fs::path& path) {
  unlink(path.c_str());
}

}  // namespace lessonfolder_system

}  // namespace kalvor
