#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "platform/errors.h"

namespace kalvor {
namespace {

TEST(InOutError, TextFollowsTheCode) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {0, "I/O error 0"},
      {1, "I/O error 1"},
      {32, "I/O error 32"},
      {-7, "I/O error -7"},
  };
  for (const Case& c : cases) {
    const InOutError error(c.code);
    EXPECT_EQ(error.Code(), c.code);
    EXPECT_STREQ(error.what(), c.text) << "code " << c.code;
    EXPECT_EQ(InOutErrorText(c.code), c.text) << "code " << c.code;
  }
}

TEST(InOutError, ErrnoMapsToTheCodes) {
  struct Case {
    int err;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {ENOENT, 2, "File not found"},
      {ENOTDIR, 2, "File not found"},
      {ENAMETOOLONG, 3, "Invalid filename"},
      {EINVAL, 3, "Invalid filename"},
      {EILSEQ, 3, "Invalid filename"},
      {ELOOP, 3, "Invalid filename"},
      {EMFILE, 4, "Too many open files"},
      {ENFILE, 4, "Too many open files"},
      {EACCES, 5, "File access denied"},
      {EPERM, 5, "File access denied"},
      {EISDIR, 5, "File access denied"},
      {EROFS, 5, "File access denied"},
      {ENOSPC, 101, "Disk full"},
#ifdef EDQUOT
      {EDQUOT, 101, "Disk full"},
#endif
      {EFBIG, 101, "Disk full"},
      {EIO, 1117, "I/O error 1117"},
#ifndef _WIN32  // Linux's errno numbers; the Windows C library numbers them otherwise
      // errno numbers that are themselves codes of the table, with other meanings
      {ESRCH, 10003, "I/O error 10003"},
      {EINTR, 10004, "I/O error 10004"},
      {ENETDOWN, 10100, "I/O error 10100"},
      {ENETUNREACH, 10101, "I/O error 10101"},
      {EISCONN, 10106, "I/O error 10106"},
      {ETXTBSY, 10026, "I/O error 10026"},
      {ESTALE, 10116, "I/O error 10116"},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("errno " + std::to_string(c.err));
    EXPECT_EQ(InOutCodeFromErrno(c.err), c.code);
    EXPECT_EQ(InOutErrorText(InOutCodeFromErrno(c.err)), c.text);
  }
}

TEST(InOutError, NoUnlistedErrnoReadsAsATableEntry) {
  const std::set<int> listed = {ENOENT, ENOTDIR, ENAMETOOLONG, EINVAL, EILSEQ, ELOOP,
                                EMFILE, ENFILE,  EACCES,       EPERM,  EISDIR, EROFS,
#ifdef EDQUOT
                                EDQUOT,
#endif
                                ENOSPC, EFBIG,   EIO};
  const std::set<int> table = {2, 3, 4, 5, 100, 101, 106};
  std::set<int> codes;
  for (int err = 1; err < 4096; ++err) {
    if (listed.contains(err))
      continue;
    SCOPED_TRACE("errno " + std::to_string(err));
    const int code = InOutCodeFromErrno(err);
    EXPECT_FALSE(table.contains(code));
    EXPECT_NE(code, 1117);
    EXPECT_TRUE(codes.insert(code).second) << "two errno values share a code";
    EXPECT_EQ(InOutErrorText(code), "I/O error " + std::to_string(code));
  }
}

TEST(Errors, ConversionAndCreationTexts) {
  EXPECT_STREQ(ConvertError("3.05 ").what(), "'3.05 ' is not a valid floating point value");
  EXPECT_STREQ(ConvertError("").what(), "'' is not a valid floating point value");
  EXPECT_STREQ(CreateError("opis.txt").what(), "Cannot create file opis.txt");
  // The error box catches them all by the common base.
  const Error& base = ConvertError("x");
  EXPECT_NE(dynamic_cast<const ConvertError*>(&base), nullptr);
}

// The box of a file's error: what was done to which file, the cause by its
// code, what was kept, and what to do where a user can do something.
TEST(FileError, SaysWhichFileWhatHappenedAndWhatWasKept) {
  const std::string full = " Zwolnij miejsce na dysku albo zapisz plik w innym folderze.";
  const std::string denied =
      " Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze.";
  const struct {
    FileAct act;
    const char* file;
    int code;
    bool existed;
    std::string text;
  } table[] = {
      {FileAct::Save, "Wynik.dat", 101, true,
       "Nie zapisano pliku „Wynik.dat”: dysk jest pełny. Poprzedni plik „Wynik.dat” pozostał "
       "bez zmian." +
           full},
      {FileAct::Save, "Zestaw", 101, false,
       "Nie zapisano pliku „Zestaw”: dysk jest pełny. Plik „Zestaw” nie powstał." + full},
      {FileAct::Save, "/home/ala/Wyniki.csv", 5, true,
       "Nie zapisano pliku „/home/ala/Wyniki.csv”: odmowa dostępu. Poprzedni plik "
       "„/home/ala/Wyniki.csv” pozostał bez zmian." +
           denied},
      {FileAct::Save, "opis.txt", FileInUseCode, true,
       "Nie zapisano pliku „opis.txt”: plik jest otwarty w innym programie. Poprzedni plik "
       "„opis.txt” pozostał bez zmian. Zamknij go w tamtym programie i spróbuj ponownie."},
      {FileAct::Save, "Seria.png", 1117, false,
       "Nie zapisano pliku „Seria.png”: błąd urządzenia (dysku albo nośnika). Plik „Seria.png” "
       "nie powstał."},
      {FileAct::Read, "Zestaw", 2, true,
       "Nie można odczytać pliku „Zestaw”: nie ma takiego pliku ani folderu. Nic nie zostało "
       "zmienione."},
      {FileAct::Read, "zadania.txt", UnlistedErrnoBase + 71, true,
       "Nie można odczytać pliku „zadania.txt”: błąd wejścia-wyjścia 10071. Nic nie zostało "
       "zmienione."},
  };
  for (const auto& row : table) {
    const FileError error(row.act, row.file, row.code, row.existed);
    EXPECT_EQ(error.Shown(), row.text) << row.file << ", code " << row.code;
    EXPECT_EQ(error.Code(), row.code) << "the code chooses the cause, as ever";
    EXPECT_STREQ(error.what(), InOutErrorText(row.code).c_str());
  }
}

}  // namespace
}  // namespace kalvor
