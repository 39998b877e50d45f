// Text files on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/errors.h"
#include "platform/textfile.h"
#include "textfile_system.h"

namespace kalvor {

namespace {

constexpr int AccessDenied = 5;

std::string TemporaryName(const std::filesystem::path& target) {
  static constexpr char Letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::minstd_rand random{std::random_device{}()};
  std::string suffix(6, ' ');
  for (char& c : suffix) {
    c = Letters[random() % (sizeof Letters - 1)];
  }
  return (target.parent_path() / ("." + target.filename().string() + "." + suffix)).string();
}

// Follows links to the file they end at, even one that does not exist yet
// (writing through such a link creates it), so the link itself stays.
std::filesystem::path FollowLinks(const std::string& path) {
  constexpr int MaxLinks = 40;  // as the kernel allows in one name
  std::filesystem::path target = path;
  for (int followed = 0;; ++followed) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return target;
    }
    if (followed == MaxLinks) {
      ThrowErrno(ELOOP);
    }
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) {
      ThrowErrno(error.value());
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
}

// 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return 0;
}

void WriteInPlace(const std::filesystem::path& target, std::string_view content, off_t oldSize) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    ThrowErrno(errno);
  }
  auto fail = [&](int err) {
    ::close(fd);
    ThrowErrno(err);
  };
  // The room first, so a full disk stops the save before the old text is touched.
  const auto newSize = static_cast<off_t>(content.size());
  if (newSize > oldSize) {
    const int err = ::posix_fallocate(fd, oldSize, newSize - oldSize);
    if (err != 0 && err != EOPNOTSUPP && err != EINVAL) {
      fail(err);
    }
  }
  if (const int err = WriteAll(fd, content); err != 0) {
    fail(err);
  }
  if (::ftruncate(fd, newSize) != 0) {
    fail(errno);
  }
  if (::fsync(fd) != 0 && errno != EINVAL) {
    fail(errno);
  }
  if (::close(fd) != 0 && errno != EINTR) {
    ThrowErrno(errno);
  }
}

}  // namespace

std::FILE* OpenForReading(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    ThrowErrno(errno);
  }
  struct stat info {};
  if (::fstat(::fileno(file), &info) != 0) {
    const int err = errno;
    std::fclose(file);
    ThrowErrno(err);
  }
  // Linux opens a folder for reading; the systems these files come from refuse it.
  if (S_ISDIR(info.st_mode)) {
    std::fclose(file);
    throw InOutError(AccessDenied);
  }
  return file;
}

long long ReadAt(std::FILE* file, char* data, std::size_t size, std::uint64_t offset) {
  const int fd = ::fileno(file);
  for (;;) {
    const ssize_t got = ::pread(fd, data, size, static_cast<off_t>(offset));
    if (got >= 0) {
      return got;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno == ESPIPE) {
      return -1;
    }
    ThrowErrno(errno);
  }
}

bool PathExists(const std::string& path) {
  // lstat: a dangling link still occupies the name, so nothing is written in its place.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

void ReplaceFileOnSystem(const std::string& path, std::string_view content) {
  const std::filesystem::path target = FollowLinks(path);
  RemoveLeftovers(target);
  struct stat info {};
  bool exists = false;
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      throw InOutError(AccessDenied);
    }
    exists = true;
    // The rename below needs only the folder's permission; a file its user
    // may not write must stay as it is.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      ThrowErrno(errno);
    }
  }

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(target);
    // 0666: the umask then gives a new file the same bits an ordinary create would.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      const int err = errno;
      // A folder the user may not write, holding a file they may: the only way
      // left to save is over the old text.
      if (exists && S_ISREG(info.st_mode) && (err == EACCES || err == EPERM)) {
        WriteInPlace(target, content, info.st_size);
        return;
      }
      ThrowErrno(err);
    }
  }
  if (fd < 0) {
    ThrowErrno(EEXIST);
  }

  auto fail = [&](int err) {
    if (fd >= 0) {
      ::close(fd);
    }
    ::unlink(temporary.c_str());
    ThrowErrno(err);
  };

  if (exists) {
    // Best effort, as the file's own would be: root keeps the owner, a member
    // of the file's group keeps the group. Before the bits, since a change of
    // owner clears set-id bits.
    if (::fchown(fd, info.st_uid, info.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
      // The new file keeps the user's own group.
    }
    // Some file systems refuse chmod, and the content matters more than the bits.
    ::fchmod(fd, info.st_mode & 07777);
  }
  if (const int err = WriteAll(fd, content); err != 0) {
    fail(err);
  }
  // Without the sync a crash right after the rename can leave an empty file in the old one's place.
  if (::fsync(fd) != 0 && errno != EINVAL) {
    fail(errno);
  }
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0 && errno != EINTR) {
    fail(errno);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    fail(errno);
  }
}

}  // namespace kalvor
