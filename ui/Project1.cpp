#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "core/resultstable.h"
#include "core/runcontrol.h"
#include "core/series.h"
#include "folderfiles.h"
#include "language.h"
#include "lesson/files.h"
#include "lessonhost.h"
#include "pagereader.h"
#include "platform/commandline.h"
#include "platform/documents.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/lessonfiles.h"
#include "platform/lessonfolder.h"
#include "platform/native.h"
#include "platform/qtsound.h"
#include "platform/textfile.h"
#include "platform/ticker.h"
#include "programwindows.h"
#include "settings.h"
#include "sound/clicker.h"
#include "zoom.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

bool HasDisplay() {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  return true;  // a desktop, or the browser's page, is always there
#endif
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value)
      return true;
  }
  return false;
}

// What lives until the program ends, ended in the reverse order of its making.
// In the page exec() leaves main by a JavaScript exception that WebAssembly's
// own exceptions stop at every destructor: there the holder itself is never
// ended, so nothing of the page's program is.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() {
    for (auto end = ends_.rbegin(); end != ends_.rend(); ++end)
      (*end)();
  }
  template <class T, class... Args>
  T& Make(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    ends_.push_back([made] { delete made; });
    return *made;
  }
  // `end` runs where the next thing made would be ended.
  void AtEnd(std::function<void()> end) { ends_.push_back(std::move(end)); }

 private:
  std::vector<std::function<void()>> ends_;
};

}  // namespace

#ifdef __EMSCRIPTEN__
namespace {
QPointer<QWidget> storageOwner;  // the main window, over which a failed storage is told
}  // namespace

// The page (package/web/files.js) could not write the working folder into the
// browser's storage: told in the program's own error box.
extern "C" EMSCRIPTEN_KEEPALIVE void KalvorStorageFailed(int full) {
  kalvor::ShowErrorBox(storageOwner, QString::fromStdString(kalvor::StorageErrorText(full != 0)));
}
#endif

int main(int argc, char* argv[]) {
  const std::vector<std::string> args = kalvor::ProgramArguments(argc, argv);
  // The language first, so that --help and the command line's mistakes speak it too.
  const kalvor::Language language = kalvor::StartLanguage(kalvor::LanguageAsked(args));
  kalvor::ApplyLanguage(language);
  const kalvor::CommandLine line = kalvor::ParseCommandLine(args);
  switch (line.action) {
    case kalvor::CommandLine::Action::Help:
      kalvor::TellUser(kalvor::HelpText(), false);
      return 0;
    case kalvor::CommandLine::Action::Version:
      kalvor::TellUser(kalvor::VersionText(KALVOR_VERSION), false);
      return 0;
    case kalvor::CommandLine::Action::Error:
      kalvor::TellUser("kalvor: " + line.error + "\n" + kalvor::UsageText(), true);
      return 2;
    case kalvor::CommandLine::Action::Run:
      break;
  }
  const std::string problem = kalvor::EnterWorkingFolder(
      line, [] { return kalvor::LessonFolder(); }, KALVOR_SHIPPED_DIR);
  if (!problem.empty())
    std::fprintf(stderr, "Kalvor: %s\n", problem.c_str());

  // Without a display Qt would abort with a message few pupils could read.
  if (!HasDisplay()) {
    std::fputs(
        "Kalvor: brak ekranu graficznego (nie ustawiono DISPLAY ani WAYLAND_DISPLAY).\n"
        "Uruchom program w sesji graficznej.\n"
        "Kalvor: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Start the program in a graphical session.\n",
        stderr);
    return 1;
  }
  Q_INIT_RESOURCE(art);
#ifdef __EMSCRIPTEN__
  Lifetime& lifetime = *new Lifetime;
#else
  Lifetime lifetime;
#endif
  QApplication& app = lifetime.Make<QApplication>(argc, argv);
  // Windows closed just before the end (a question box, the text window) still
  // wait for their deferred deletion: they go while the application does.
  // Qt 6.8 would delete them during static destruction, when the GUI they need
  // has gone, and Qt 6.4 never.
  lifetime.AtEnd([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
  // No display name: Qt would append it to every other window's caption.
  QApplication::setApplicationName(QStringLiteral("Kalvor"));
  // Lets a Wayland desktop match the window to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(KALVOR_APP_ID));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon.png")));
  kalvor::ApplyLanguage(language);  // now into the application, for tr() and Qt's own texts
  kalvor::RegisterBundledFonts();
  if (!problem.empty()) {
    // The box does not wait for its OK (the browser edition cannot), so the
    // application's loop runs until it is closed and then ends with the failure.
    QApplication::setQuitOnLastWindowClosed(false);
    kalvor::ShowErrorBox(nullptr, QString::fromStdString(problem), [] { QApplication::exit(1); });
    return app.exec();
  }
  // The lesson first, then what follows it and its window, which go first at the end.
  auto& ticks = lifetime.Make<kalvor::Ticker>();
  auto& lesson = lifetime.Make<kalvor::Lesson>(kalvor::QtLessonHost(ticks));
  lesson.SetOptions({.Sound = kalvor::SavedSound(), .HighContrast = kalvor::SavedHighContrast()});
  lifetime.Make<kalvor::Subscription>(
      lesson.Subscribe(kalvor::Listening::Follower, [](const kalvor::Change& change) {
        if (change.OptionChanged(&kalvor::LessonOptions::Sound))
          kalvor::SaveSound(change.Options.Sound);
        if (change.OptionChanged(&kalvor::LessonOptions::HighContrast))
          kalvor::SaveHighContrast(change.Options.HighContrast);
      }));
  auto& speaker = lifetime.Make<kalvor::QtSoundOut>();
  lifetime.Make<kalvor::Clicker>(lesson, speaker, std::random_device{}());
  // The windows at the enlargement the user chose last; made anew at another.
  kalvor::ApplyZoom(kalvor::SavedZoom());
  auto& windows = lifetime.Make<kalvor::ProgramWindows>(lesson);
#ifdef __EMSCRIPTEN__
  windows.OnMade = [&lesson](kalvor::TForm1& form) {
    kalvor::ReadInPage(&form);
    storageOwner = &form;
    // Its working folder is in the page's storage, which the teacher reaches
    // only through the program.
    kalvor::OfferFolderFiles(&form, lesson, kalvor::BrowserTransfer());
  };
  windows.Open();
  // exec() never returns in the page, so ending the program would run the
  // static destructors under a live application, which crashed. "Koniec
  // programu" starts the page afresh instead, once its folder is stored.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] {
    // clang-format off
    EM_ASM({ FS.syncfs(false, function() { location.reload(); }); });
    // clang-format on
  });
#else
  windows.Open();
#endif
  return app.exec();
}
