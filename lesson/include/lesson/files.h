#pragma once

/// \brief The files a lesson keeps in its working folder, and the folder made ready for it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/commandline.h"

namespace kalvor {

inline constexpr char PictureFile[] = "Kalvor.png";       // "Zapisz obraz..." of the main window
inline constexpr char SeriesPictureFile[] = "Seria.png";  // the series window's

// Every file the program writes or reads in its folder under a name of its own:
// the shipped lesson files, the results, both tables and both pictures.
std::vector<std::string> LessonOwnFiles();

// Makes the folder the command line names the current one (`lessonFolder` gives
// the user's own where the line asks for it), first filled with the shipped
// files it lacks (`shippedFromBinary`: where they lie from the program's own
// folder); then the leftovers that killed saves of the program's own files left
// there are removed. "" or the reason the folder cannot be used, in the
// program's language.
std::string EnterWorkingFolder(const CommandLine& line,
                               const std::function<std::filesystem::path()>& lessonFolder,
                               const std::string& shippedFromBinary);

}  // namespace kalvor
