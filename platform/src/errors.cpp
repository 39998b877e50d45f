#include "platform/errors.h"

#include <cerrno>

namespace kalvor {

std::string InOutErrorText(int code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "File access denied";
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    case 106:
      return "Invalid numeric input";
    case FileInUseCode:
      return "File is open in another program";
    default:
      return "I/O error " + std::to_string(code);
  }
}

InOutError::InOutError(int code) : Error(InOutErrorText(code)), code_(code) {}

int InOutCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return 2;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:  // a name whose links never end names no file
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return 5;
    case ENOSPC:
#ifdef EDQUOT  // no quotas in the Windows C library
    case EDQUOT:
#endif
    case EFBIG:  // a file size limit is the same "no more room" to the user
      return 101;
    case EIO:
      // errno 5 would read as "File access denied"; 1117 is the desktop's device I/O error.
      return 1117;
    default:
      // errno's own numbers overlap the table (EINTR is 4, ENETUNREACH 101),
      // so they are moved clear of it and still read in the last digits.
      return UnlistedErrnoBase + err;
  }
}

int InOutCodeFromWindowsError(unsigned long err) {
  // The numbers of winerror.h, so this plain mapping is tested on every system.
  switch (err) {
    case 2:  // ERROR_FILE_NOT_FOUND
    case 3:  // ERROR_PATH_NOT_FOUND
    case 4:  // ERROR_TOO_MANY_OPEN_FILES
    case 5:  // ERROR_ACCESS_DENIED
      return static_cast<int>(err);
    case 123:  // ERROR_INVALID_NAME
    case 161:  // ERROR_BAD_PATHNAME
    case 206:  // ERROR_FILENAME_EXCED_RANGE
      return 3;
    case 19:  // ERROR_WRITE_PROTECT
      return 5;
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
      return 101;
    case 32:  // ERROR_SHARING_VIOLATION
    case 33:  // ERROR_LOCK_VIOLATION
      return FileInUseCode;
    case 1117:  // ERROR_IO_DEVICE
      return 1117;
    default:
      // Codes past 16-bit are not system error codes; they all read as the last one.
      return UnlistedWindowsErrorBase + static_cast<int>(err < 0xFFFF ? err : 0xFFFF);
  }
}

ConvertError::ConvertError(const std::string& text)
    : Error("'" + text + "' is not a valid floating point value") {}

CreateError::CreateError(const std::string& fileName) : Error("Cannot create file " + fileName) {}

}  // namespace kalvor
