#include "platform/native.h"

#include <cstdio>

namespace kalvor {

std::filesystem::path PathFromString(const std::string& text) {
  return text;
}

std::string StringFromPath(const std::filesystem::path& path) {
  return path.string();
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void TellUser(const std::string& text, bool error) {
  std::fputs(text.c_str(), error ? stderr : stdout);
}

bool DesktopHighContrast() {
  return false;
}

}  // namespace kalvor
