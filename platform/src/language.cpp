#include "platform/language.h"

#include <atomic>

namespace kalvor {

namespace {

// Set once the window changes language; the series' worker threads only read it.
std::atomic<Language> current{Language::Polish};
std::atomic<Translator> translator{nullptr};

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view LanguageCode(Language language) {
  switch (language) {
    case Language::Ukrainian:
      return "uk";
    case Language::English:
      return "en";
    case Language::Polish:
      break;
  }
  return "pl";
}

std::optional<Language> LanguageFromCode(std::string_view code) {
  for (Language language : AllLanguages) {
    if (code == LanguageCode(language))
      return language;
  }
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
  // The language is what comes before the territory, code set or modifier.
  const std::size_t end = locale.find_first_of("_-.@");
  std::string code;
  for (char c : locale.substr(0, end))
    code += Lower(c);
  if (code == "uk")
    return Language::Ukrainian;
  if (code == "en")
    return Language::English;
  return Language::Polish;
}

Language TextLanguage() {
  return current.load();
}

void SetTextLanguage(Language language) {
  current.store(language);
}

void SetTranslator(Translator t) {
  translator.store(t);
}

std::string Tr(const char* context, const char* source, const char* comment) {
  if (const Translator t = translator.load()) {
    if (std::optional<std::string> text = t(context, source, comment, -1))
      return *std::move(text);
  }
  return source;
}

std::string Tr(const char* context, const char* source, const char* comment, int n) {
  if (std::optional<std::string> text = TrN(context, source, comment, n))
    return *std::move(text);
  std::string text = source;
  const std::string digits = std::to_string(n);  // the C locale's digits, as Qt's %n
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
    text.replace(at, 2, digits);
  return text;
}

std::optional<std::string> TrN(const char* context, const char* source, const char* comment,
                               int n) {
  if (const Translator t = translator.load())
    return t(context, source, comment, n);
  return std::nullopt;
}

std::string Fill(std::string text, std::initializer_list<std::string_view> values) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      out += values.begin()[index];
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace kalvor
