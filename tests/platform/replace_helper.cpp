// Saves argv[2] to argv[1] with ReplaceFile and prints the error code (0 on
// success), or with --text the error box's text, so a test running as root can
// save as an ordinary user.
#include <cstdio>
#include <string>

#include "platform/errors.h"
#include "platform/textfile.h"

int main(int argc, char** argv) {
  const bool text = argc == 4 && std::string(argv[3]) == "--text";
  if (argc != 3 && !text) {
    std::fputs("usage: replace_helper FILE CONTENT [--text]\n", stderr);
    return 2;
  }
  int code = 0;
  std::string shown;
  try {
    kalvor::ReplaceFile(argv[1], argv[2]);
  } catch (const kalvor::FileError& error) {
    code = error.Code();
    shown = error.Shown();
  } catch (const kalvor::InOutError& error) {
    code = error.Code();
  }
  if (text)
    std::printf("%s\n", shown.c_str());
  else
    std::printf("%d\n", code);
  return 0;
}
