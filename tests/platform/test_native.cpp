#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/errors.h"
#include "platform/native.h"

namespace kalvor {
namespace {

TEST(WindowsErrors, MapOntoTheTable) {
  struct Case {
    unsigned long err;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {2, 2, "File not found"},                        // ERROR_FILE_NOT_FOUND
      {3, 3, "Invalid filename"},                      // ERROR_PATH_NOT_FOUND
      {4, 4, "Too many open files"},                   // ERROR_TOO_MANY_OPEN_FILES
      {5, 5, "File access denied"},                    // ERROR_ACCESS_DENIED
      {123, 3, "Invalid filename"},                    // ERROR_INVALID_NAME
      {161, 3, "Invalid filename"},                    // ERROR_BAD_PATHNAME
      {206, 3, "Invalid filename"},                    // ERROR_FILENAME_EXCED_RANGE
      {19, 5, "File access denied"},                   // ERROR_WRITE_PROTECT
      {39, 101, "Disk full"},                          // ERROR_HANDLE_DISK_FULL
      {112, 101, "Disk full"},                         // ERROR_DISK_FULL
      {32, 20032, "File is open in another program"},  // ERROR_SHARING_VIOLATION
      {33, 20032, "File is open in another program"},  // ERROR_LOCK_VIOLATION
      {1117, 1117, "I/O error 1117"},                  // ERROR_IO_DEVICE
      // Windows codes that are themselves codes of the table, with other meanings
      {100, 20100, "I/O error 20100"},  // ERROR_TOO_MANY_SEMAPHORES
      {101, 20101, "I/O error 20101"},  // ERROR_EXCL_SEM_ALREADY_OWNED
      {106, 20106, "I/O error 20106"},  // ERROR_SEM_USER_LIMIT
      {87, 20087, "I/O error 20087"},   // ERROR_INVALID_PARAMETER
      {0x80070005UL, 20000 + 0xFFFF, "I/O error 85535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Windows error " + std::to_string(c.err));
    EXPECT_EQ(InOutCodeFromWindowsError(c.err), c.code);
    EXPECT_EQ(InOutErrorText(InOutCodeFromWindowsError(c.err)), c.text);
  }
}

TEST(WindowsErrors, NoUnlistedCodeReadsAsATableEntryOrAnErrno) {
  const std::set<unsigned long> listed = {2, 3, 4, 5, 123, 161, 206, 19, 39, 112, 32, 33, 1117};
  const std::set<int> table = {2, 3, 4, 5, 100, 101, 106, 1117};
  std::set<int> codes;
  for (unsigned long err = 0; err < 16000; ++err) {
    if (listed.contains(err))
      continue;
    SCOPED_TRACE("Windows error " + std::to_string(err));
    const int code = InOutCodeFromWindowsError(err);
    EXPECT_FALSE(table.contains(code));
    // errno values land at UnlistedErrnoBase + errno, all far below 10 000.
    EXPECT_GE(code, UnlistedErrnoBase + 10000);
    EXPECT_TRUE(codes.insert(code).second) << "two Windows codes share a code";
    EXPECT_EQ(InOutErrorText(code), "I/O error " + std::to_string(code));
  }
}

TEST(NativePaths, StringsRoundTripThroughPaths) {
  // UTF-8, as the program keeps names; on Windows the system's name is its UTF-16.
  const std::string name =
      "Zaj\xC4\x99"
      "cia 3b/\xC5\x81ukasz/Wynik.dat";
  const std::filesystem::path path = PathFromString(name);
  EXPECT_EQ(StringFromPath(path), name);
  EXPECT_EQ(StringFromPath(path.filename()), "Wynik.dat");
#ifdef _WIN32
  EXPECT_EQ(path.parent_path().filename().wstring(), L"\u0141ukasz");
  EXPECT_EQ(path.begin()->wstring(), L"Zaj\u0119cia 3b");
#else
  EXPECT_EQ(path.native(), name) << "the bytes as they are";
#endif
}

}  // namespace
}  // namespace kalvor
