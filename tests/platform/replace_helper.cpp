// Saves argv[2] to argv[1] with ReplaceFile and prints the error code (0 on
// success), so a test running as root can save as an ordinary user.
#include <cstdio>

#include "platform/errors.h"
#include "platform/textfile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: replace_helper FILE CONTENT\n", stderr);
    return 2;
  }
  int code = 0;
  try {
    kalvor::ReplaceFile(argv[1], argv[2]);
  } catch (const kalvor::InOutError& error) {
    code = error.Code();
  }
  std::printf("%d\n", code);
  return 0;
}
