#pragma once

/// \brief The user's own lesson folder, "Kalvor" in the documents folder the system names.

#include <filesystem>

namespace kalvor {

// The user's own lesson folder, "Kalvor" in the documents folder. On Windows
// the documents folder is the one the system's known-folder API names, as Qt
// reports it (a user may have moved it, and its name follows the system's
// language); elsewhere it comes from UserLessonFolder's reading of the
// desktop's settings.
std::filesystem::path LessonFolder();

}  // namespace kalvor
