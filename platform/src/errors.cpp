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
    case EDQUOT:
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

ConvertError::ConvertError(const std::string& text)
    : Error("'" + text + "' is not a valid floating point value") {}

CreateError::CreateError(const std::string& fileName) : Error("Cannot create file " + fileName) {}

}  // namespace kalvor
