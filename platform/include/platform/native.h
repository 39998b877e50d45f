#pragma once

/// \brief Paths and arguments between the system's encoding and ours, and texts for the user.

#include <filesystem>
#include <string>
#include <vector>

namespace kalvor {

// The program keeps paths in std::string: UTF-8 on Windows, whose own names
// are UTF-16; on other systems the bytes as the system gave them.
std::filesystem::path PathFromString(const std::string& text);
std::string StringFromPath(const std::filesystem::path& path);

// The arguments after the program's name. On Windows they come from the
// system's UTF-16 command line, as UTF-8: argv holds them in the ANSI code
// page, which may lack a letter of a folder's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Gives the user a text meant for the terminal (UTF-8, lines ending in "\n"):
// on standard output, or standard error for `error`. A Windows program
// without a console writes into the console it was started from, or shows the
// text in a message box when there is none.
void TellUser(const std::string& text, bool error);

// Whether the desktop asks for high contrast: Windows' own setting; no other
// desktop tells it to a program in a standard way, so elsewhere false.
bool DesktopHighContrast();

}  // namespace kalvor
