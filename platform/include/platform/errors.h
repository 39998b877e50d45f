#pragma once

/// \brief The errors the error box reports (input-output, conversion, file) and their texts.

#include <stdexcept>
#include <string>

namespace kalvor {

// Base of every error the error box reports. what() is Windows-1250 text.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}
  // The whole text: what() ends at the first NUL, which a quoted catalogue text may hold.
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Input-output error with the code of the runtime it stands in for
// (2 not found, 3 bad name, 4 too many open files, 5 access denied,
// 100 read past end, 101 disk full, 106 bad number, others "I/O error %d").
class InOutError : public Error {
 public:
  explicit InOutError(int code);
  int Code() const { return code_; }

 private:
  int code_;
};

std::string InOutErrorText(int code);

// errno values without a code of the same meaning get this plus their number.
inline constexpr int UnlistedErrnoBase = 10000;

// Maps an errno value to the code above where one means the same (EISDIR
// counts as access denied, as opening a folder does on the desktop systems the
// files come from; EIO is the desktop's device error 1117), every other value
// to UnlistedErrnoBase + errno, so it can never read as an entry of the table.
int InOutCodeFromErrno(int err);

// Windows' own error codes (GetLastError) without a code of the same meaning
// get this plus their number: past every errno code, and every Windows code
// (below 16 000) stays readable in the last digits.
inline constexpr int UnlistedWindowsErrorBase = 20000;
// The code of a file held open by another program (a sharing or lock violation).
inline constexpr int FileInUseCode = UnlistedWindowsErrorBase + 32;

// Maps a Windows error code onto the table: 2, 3, 4 and 5 are Windows' own
// codes of the same meaning, a bad or too long name is 3, a write-protected
// disk 5, a full disk 101, the device error 1117 stays; a sharing or lock
// violation is FileInUseCode; every other code UnlistedWindowsErrorBase + code.
int InOutCodeFromWindowsError(unsigned long err);

// "'%s' is not a valid floating point value"
class ConvertError : public Error {
 public:
  explicit ConvertError(const std::string& text);
};

// "Cannot create file %s"
class CreateError : public Error {
 public:
  explicit CreateError(const std::string& fileName);
};

// What the program was doing with a file when an input-output error stopped it.
enum class FileAct {
  Save,  // writing it, through the safe replace: the old file stays whole
  Read,
};

// An input-output error with the file it happened to: what a teacher can act
// on. Its box says, in the language of the texts, what was being done to
// which file, what happened (the cause chosen by the code, as InOutErrorText
// chooses it) and what was kept, and for the causes a user can mend, what to do.
class FileError : public InOutError {
 public:
  // `file` as it was named, in the platform's name encoding (UTF-8 on Windows);
  // `existed`: a file of that name was there before a save.
  FileError(FileAct act, const std::string& file, int code, bool existed);
  FileAct Act() const { return act_; }
  // The box's text, UTF-8, in the language of the texts at the error.
  const std::string& Shown() const { return shown_; }

 private:
  FileAct act_;
  std::string shown_;
};

// The browser's storage refused the working folder: its box (UTF-8). `full`:
// the storage's quota is used up.
std::string StorageErrorText(bool full);

// The texts themselves: the cause of a code, and the whole box.
std::string CauseText(int code);
std::string FileErrorText(FileAct act, const std::string& fileUtf8, int code, bool existed);

}  // namespace kalvor
