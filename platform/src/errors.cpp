#include "platform/errors.h"

#include <cerrno>

#include "platform/language.h"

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

// The contexts are written out: lupdate reads only literal ones.
std::string CauseText(int code) {
  switch (code) {
    case 2:
      return Tr("kalvor::FileError", "nie ma takiego pliku ani folderu");
    case 3:
      return Tr("kalvor::FileError", "nazwa pliku jest nieprawidłowa");
    case 4:
      return Tr("kalvor::FileError", "otwarto za dużo plików naraz");
    case 5:
      return Tr("kalvor::FileError", "odmowa dostępu");
    case 100:
      return Tr("kalvor::FileError", "plik kończy się przedwcześnie");
    case 101:
      return Tr("kalvor::FileError", "dysk jest pełny");
    case 106:
      return Tr("kalvor::FileError", "nieprawidłowa liczba");
    case FileInUseCode:
      return Tr("kalvor::FileError", "plik jest otwarty w innym programie");
    case 1117:
      return Tr("kalvor::FileError", "błąd urządzenia (dysku albo nośnika)");
    default:
      return Fill(Tr("kalvor::FileError", "błąd wejścia-wyjścia %1"), {std::to_string(code)});
  }
}

std::string FileErrorText(FileAct act, const std::string& file, int code, bool existed) {
  std::string text;
  if (act == FileAct::Read) {
    text = Fill(
        Tr("kalvor::FileError", "Nie można odczytać pliku „%1”: %2. Nic nie zostało zmienione."),
        {file, CauseText(code)});
  } else {
    text = Fill(
        existed ? Tr("kalvor::FileError",
                     "Nie zapisano pliku „%1”: %2. Poprzedni plik „%1” "
                     "pozostał bez zmian.")
                : Tr("kalvor::FileError", "Nie zapisano pliku „%1”: %2. Plik „%1” nie powstał."),
        {file, CauseText(code)});
  }
  // What a user can do about it, where there is something.
  if (act == FileAct::Save && code == 101)
    text += " " +
            Tr("kalvor::FileError", "Zwolnij miejsce na dysku albo zapisz plik w innym folderze.");
  else if (act == FileAct::Save && code == 5)
    text +=
        " " + Tr("kalvor::FileError",
                 "Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze.");
  else if (code == FileInUseCode)
    text += " " + Tr("kalvor::FileError", "Zamknij go w tamtym programie i spróbuj ponownie.");
  return text;
}

std::string StorageErrorText(bool full) {
  return Fill(Tr("kalvor::FileError",
                 "Nie zapisano plików w pamięci przeglądarki: %1. Pliki w programie są zachowane, "
                 "dopóki strona jest otwarta: pobierz je przez „Pliki” – „Pobierz” i zwolnij "
                 "miejsce w ustawieniach przeglądarki."),
              {full ? Tr("kalvor::FileError", "brak miejsca")
                    : Tr("kalvor::FileError", "przeglądarka odmówiła zapisu")});
}

FileError::FileError(FileAct act, const std::string& file, int code, bool existed)
    : InOutError(code), act_(act), shown_(FileErrorText(act, file, code, existed)) {}

}  // namespace kalvor
