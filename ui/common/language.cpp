#include "language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSettings>
#include <QString>
#include <QTranslator>
#include <memory>

#include "settings.h"

namespace kalvor {

namespace {

constexpr char LanguageKey[] = "language";

struct Translators {
  QTranslator program;
  QTranslator qt;
  QTranslator qtExtra;             // what Qt's own files leave out
  std::optional<Language> loaded;  // what the two hold, read once per language
  bool installed = false;
};

Translators& Current() {
  static Translators* translators = new Translators;  // lives as long as the program
  return *translators;
}

// The plain libraries' texts: straight from the program's translator, which
// works before the application object exists.
std::optional<std::string> TranslatePlain(const char* context, const char* source,
                                          const char* comment, int n) {
  const QTranslator& translator = Current().program;
  if (translator.isEmpty())
    return std::nullopt;
  QString text = translator.translate(context, source, comment, n);
  if (text.isEmpty())
    return std::nullopt;
  if (n >= 0)
    text.replace(QStringLiteral("%n"), QString::number(n));
  return text.toStdString();
}

}  // namespace

Language DesktopLanguage() {
  // The languages the desktop's user reads, best first (LANGUAGE, LC_MESSAGES, LANG...).
  const QStringList languages = QLocale::system().uiLanguages();
  const QString first = languages.isEmpty() ? QLocale::system().name() : languages.front();
  return LanguageOfLocale(first.toStdString());
}

std::optional<Language> SavedLanguage() {
  const QString code = UserSettings().value(QLatin1String(LanguageKey)).toString();
  return LanguageFromCode(code.toStdString());
}

void SaveLanguage(Language language) {
  QSettings settings = UserSettings();
  settings.setValue(QLatin1String(LanguageKey), LanguageCodeText(language));
  settings.sync();
}

Language StartLanguage(std::optional<Language> fromCommandLine) {
  if (fromCommandLine)
    return *fromCommandLine;
  if (std::optional<Language> saved = SavedLanguage())
    return *saved;
  return DesktopLanguage();
}

void ApplyLanguage(Language language) {
  Translators& t = Current();
  // Removing a translator announces the change too.
  const bool removed = t.installed;
  if (t.installed) {
    QCoreApplication::removeTranslator(&t.program);
    QCoreApplication::removeTranslator(&t.qt);
    QCoreApplication::removeTranslator(&t.qtExtra);
    t.installed = false;
  }
  // Polish is the sources' own language: an empty translator gives every text
  // as written. Qt's own texts are English, so Polish takes Qt's translation.
  if (t.loaded != language) {
    const QString code = LanguageCodeText(language);
    const bool polish = language == Language::Polish;
    (void)t.program.load(polish ? QString() : QStringLiteral(":/i18n/kalvor_") + code);
    (void)t.qt.load(QStringLiteral(":/i18n/qtbase_") + code);
    (void)t.qtExtra.load(QStringLiteral(":/i18n/qt_extra_") + code);  // none for English
    t.loaded = language;
  }
  SetTextLanguage(language);
  SetTranslator(&TranslatePlain);
  if (QCoreApplication::instance()) {
    // Installing sends every window a LanguageChange; where nothing was removed
    // or installed (Polish at the start), the change is announced by hand.
    const bool program = !t.program.isEmpty() && QCoreApplication::installTranslator(&t.program);
    const bool qt = !t.qt.isEmpty() && QCoreApplication::installTranslator(&t.qt);
    const bool extra = !t.qtExtra.isEmpty() && QCoreApplication::installTranslator(&t.qtExtra);
    t.installed = program || qt || extra;
    if (!t.installed && !removed) {
      QEvent change(QEvent::LanguageChange);
      QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
  }
}

QString LanguageName(Language language) {
  switch (language) {
    case Language::Ukrainian:
      return QStringLiteral("Українська");
    case Language::English:
      return QStringLiteral("English");
    case Language::Polish:
      break;
  }
  return QStringLiteral("Polski");
}

QString LanguageCodeText(Language language) {
  const std::string_view code = LanguageCode(language);
  return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

}  // namespace kalvor
