#pragma once

/// \brief The user's lesson folder: where it lies, and made ready with the program's shipped files.

#include <filesystem>
#include <functional>
#include <string>

// ShippedLessonFiles: the files the program reads in its folder, shipped with
// it as a starting set. The build writes it from KALVOR_LESSON_FILES in the top
// CMakeLists.txt, the list the install and the Windows package take too.
#include "platform/lessonfiles.h"

namespace kalvor {

// Reads an environment variable; null when unset. Injected so tests need not
// change the process's own environment.
using EnvLookup = std::function<const char*(const char* name)>;
EnvLookup ProcessEnvironment();

// The user's documents folder as the desktop names it: XDG_DOCUMENTS_DIR, then
// the entry in $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs).
// Empty when neither names a folder that exists.
std::filesystem::path DocumentsFolder(const EnvLookup& env);
// "Kalvor" in the documents folder; ~/Kalvor where there is none.
std::filesystem::path UserLessonFolder(const EnvLookup& env);

// The installed program's own copy of the shipped files: `fromBinary` is the
// path from the program's folder to them, as the install layout sets it.
std::filesystem::path ShippedFolder(const std::filesystem::path& executable,
                                    const std::filesystem::path& fromBinary);
// The running program's file; empty when the system does not say.
std::filesystem::path ExecutablePath();

// Creates `folder` when missing and copies into it each shipped file it does
// not hold. A name already there, whatever it is, is the user's own and stays.
// Each copy is written under a temporary name and renamed into place, so a
// failure leaves no part-written file. Returns "" on success, else a Polish
// sentence naming the folder and the reason.
std::string PrepareLessonFolder(const std::filesystem::path& folder,
                                const std::filesystem::path& shipped);

// The reason for a system error code, in Polish, without a full stop.
std::string SystemReason(int err);

}  // namespace kalvor
