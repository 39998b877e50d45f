#pragma once

/// \brief The command line: its options parsed, and the help, version and usage texts.

#include <optional>
#include <string>
#include <vector>

#include "platform/language.h"

namespace kalvor {

// What the command line asks for. The folder is where the program works: the
// current one, the user's own lesson folder, or one named.
struct CommandLine {
  enum class Action { Run, Help, Version, Error } action = Action::Run;
  enum class Folder { Current, Lesson, Named } folder = Folder::Current;
  std::string named;                 // the folder given, for Folder::Named
  std::string error;                 // one line, for Action::Error
  std::optional<Language> language;  // --language=, for this start only
};

// `args` are the arguments after the program's name. Qt's own options
// (-style, -session ID, -reverse...) are passed over: Qt reads them itself.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The language --language asks for, wherever it stands before "--", even on a
// command line with mistakes: they are reported in it.
std::optional<Language> LanguageAsked(const std::vector<std::string>& args);

// UTF-8 texts for the terminal in the language of the texts, each ending in a newline.
std::string HelpText();
std::string VersionText(const std::string& version);
std::string UsageText();

}  // namespace kalvor
