#pragma once

/// \brief The program's language: chosen at start, saved, and applied to every translator.
//
// Which language the program speaks, and switching it: the translators of the
// program's and Qt's own texts, the user's remembered choice.

#include <optional>

#include "platform/language.h"

class QString;

namespace kalvor {

// The desktop's language: Ukrainian or English where its locale says so, Polish otherwise.
Language DesktopLanguage();

// The language chosen in the menu at an earlier start, if any.
std::optional<Language> SavedLanguage();
void SaveLanguage(Language language);

// The command line's choice, else the saved one, else the desktop's.
Language StartLanguage(std::optional<Language> fromCommandLine);

// Loads the translations of `language` and makes them the ones every text
// goes through; with an application object they are installed in it too, so
// each widget gets a LanguageChange event. Can be called before the
// application object exists (for --help) and again once it does.
void ApplyLanguage(Language language);

// The menu's name of a language, in that language itself.
QString LanguageName(Language language);
// "pl", "uk", "en".
QString LanguageCodeText(Language language);

}  // namespace kalvor
