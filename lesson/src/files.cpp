#include "lesson/files.h"

#include <filesystem>
#include <system_error>

#include "core/resultstable.h"
#include "core/runcontrol.h"
#include "core/seriesfigures.h"
#include "platform/language.h"
#include "platform/lessonfolder.h"
#include "platform/native.h"
#include "platform/textfile.h"

namespace kalvor {

namespace {

// Fills `folder` with the shipped files it lacks and makes it the current one;
// "" or the reason it cannot be.
std::string EnterLessonFolder(const std::filesystem::path& folder,
                              const std::filesystem::path& shipped) {
  std::string problem = PrepareLessonFolder(folder, shipped);
  if (!problem.empty())
    return problem;
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (ec)
    return Fill(Tr("kalvor::LessonFolder", "Nie można przejść do folderu „%1”: %2."),
                {StringFromPath(folder), SystemReason(ec.value())});
  return "";
}

std::string EnterFolder(const CommandLine& line,
                        const std::function<std::filesystem::path()>& lessonFolder,
                        const std::string& shippedFromBinary) {
  namespace fs = std::filesystem;
#ifdef __EMSCRIPTEN__
  // In the browser the working folder is the page's storage, kept across visits
  // (package/web/files.js), and the shipped files are built into the program.
  (void)line;
  (void)lessonFolder;
  (void)shippedFromBinary;
  return EnterLessonFolder("/home/web_user/Kalvor", "/kalvor-shipped");
#else
  if (line.folder == CommandLine::Folder::Current)
    return "";
  const fs::path folder =
      line.folder == CommandLine::Folder::Lesson ? lessonFolder() : PathFromString(line.named);
  const fs::path executable = ExecutablePath();
  if (executable.empty())
    return Fill(Tr("kalvor::LessonFolder",
                   "Nie można ustalić, gdzie zainstalowano program, więc nie można "
                   "uzupełnić folderu „%1”."),
                {StringFromPath(folder)});
  return EnterLessonFolder(folder, ShippedFolder(executable, shippedFromBinary));
#endif
}

}  // namespace

std::vector<std::string> LessonOwnFiles() {
  std::vector<std::string> owned(ShippedLessonFiles.begin(), ShippedLessonFiles.end());
  owned.insert(owned.end(),
               {ResultsFile, ResultsTableFile, PictureFile, SeriesTableFile, SeriesPictureFile});
  return owned;
}

std::string EnterWorkingFolder(const CommandLine& line,
                               const std::function<std::filesystem::path()>& lessonFolder,
                               const std::string& shippedFromBinary) {
  const std::string problem = EnterFolder(line, lessonFolder, shippedFromBinary);
  if (problem.empty())
    RemoveSaveLeftovers(LessonOwnFiles());
  return problem;
}

}  // namespace kalvor
