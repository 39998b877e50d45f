#pragma once

/// \brief The language of the texts: the choice of it, and the translation of the libraries' texts.
//
// The language of the program's texts. Polish is the program's own: its texts
// are written in Polish, the others are translations of them.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

enum class Language { Polish, Ukrainian, English };

inline constexpr Language AllLanguages[] = {Language::Polish, Language::Ukrainian,
                                            Language::English};

// "pl", "uk", "en".
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The language a desktop locale name ("uk_UA.UTF-8", "en-GB", "C", "pl_PL")
// asks for: Ukrainian or English where it names them, Polish otherwise.
Language LanguageOfLocale(std::string_view locale);

// The language the texts are shown in now; Polish until it is set.
Language TextLanguage();
void SetTextLanguage(Language language);

// Texts of the plain libraries go through this: a translation of the Polish
// `source` for the current language, or nothing where there is none (Polish
// itself, or no translator installed). `n` >= 0 asks for the plural form that
// suits n, with %n in the translation replaced by it. UTF-8 in and out.
using Translator = std::optional<std::string> (*)(const char* context, const char* source,
                                                  const char* comment, int n);
void SetTranslator(Translator translator);

// The translation, or the Polish source where there is none. For lupdate these
// are `translate` calls: context, source, comment, n.
std::string Tr(const char* context, const char* source, const char* comment = nullptr);
std::optional<std::string> TrN(const char* context, const char* source, const char* comment, int n);
// The plural form for n, or the source with n in place of %n where there is
// no translation, as Qt's own tr gives it.
std::string Tr(const char* context, const char* source, const char* comment, int n);

// The one mark for a text translated later from a variable, in the libraries and
// the windows alike: by Tr, or by tr() of the class the context names.
#define KALVOR_NOOP(context, text) text

// `text` with %1, %2... replaced by the values in turn, as QString::arg does.
std::string Fill(std::string text, std::initializer_list<std::string_view> values);

}  // namespace kalvor
