#pragma once

#include <string>
#include <vector>

namespace kalvor {

// What the command line asks for. The folder is where the program works: the
// current one, the user's own lesson folder, or one named.
struct CommandLine {
  enum class Action { Run, Help, Version, Error } action = Action::Run;
  enum class Folder { Current, Lesson, Named } folder = Folder::Current;
  std::string named;  // the folder given, for Folder::Named
  std::string error;  // one line, for Action::Error
};

// `args` are the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// UTF-8 texts for the terminal, each ending in a newline.
std::string HelpText();
std::string VersionText(const std::string& version);
std::string UsageText();

}  // namespace kalvor
