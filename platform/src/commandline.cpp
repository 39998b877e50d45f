#include "platform/commandline.h"

#include <string_view>
#include <utility>

namespace kalvor {

namespace {

// The options QGuiApplication and QApplication take, and whether a value
// follows (as the next argument, or after "=").
struct QtOption {
  std::string_view name;
  bool value;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"im", true},
    {"inputstyle", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
    {"ncols", true},
    {"cmap", false},
    {"fn", true},
    {"font", true},
    {"bg", true},
    {"background", true},
    {"fg", true},
    {"foreground", true},
    {"btn", true},
    {"button", true},
};

// How many arguments a Qt option at `at` takes up, or 0 where it is none.
std::size_t QtOptionLength(const std::vector<std::string>& args, std::size_t at) {
  std::string_view arg = args[at];
  // Qt takes "--style" as "-style".
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  const std::size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  for (const QtOption& option : QtOptions) {
    if (option.name != name)
      continue;
    if (equals != std::string_view::npos)
      return option.value ? 1 : 0;
    return option.value && at + 1 < args.size() ? 2 : 1;
  }
  return 0;
}

// The value of a --language option at `at` and the arguments it takes up (1
// or 2); 0 where `at` holds none.
std::size_t LanguageOption(const std::vector<std::string>& args, std::size_t at,
                           std::string& value) {
  const std::string& arg = args[at];
  if (arg.starts_with("--language=")) {
    value = arg.substr(11);
    return 1;
  }
  if (arg != "--language")
    return 0;
  value = at + 1 < args.size() ? args[at + 1] : std::string();
  return at + 1 < args.size() ? 2 : 1;
}

CommandLine Fault(std::string text) {
  CommandLine line;
  line.action = CommandLine::Action::Error;
  line.error = std::move(text);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool optionsEnd = false;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
    std::string value;
    std::size_t taken = 0;
    if (!optionsEnd && (taken = LanguageOption(args, at, value)) > 0) {
      at += taken - 1;
      line.language = LanguageFromCode(value);
      if (!line.language)
        return Fault(Fill(Tr("kalvor::CommandLine", "nieznany język „%1” (do wyboru: pl, uk, en)"),
                          {value}));
    } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-' && arg != "--" &&
               (taken = QtOptionLength(args, at)) > 0) {
      at += taken - 1;
    } else if (!optionsEnd && arg == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && (arg == "--help" || arg == "-h")) {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (!optionsEnd && arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (!optionsEnd && arg == "--lesson-folder") {
      if (line.folder == CommandLine::Folder::Named)
        return Fault(Tr("kalvor::CommandLine", "podano jednocześnie folder i --lesson-folder"));
      line.folder = CommandLine::Folder::Lesson;
    } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      return Fault(Fill(Tr("kalvor::CommandLine", "nieznana opcja „%1”"), {arg}));
    } else if (arg.empty()) {
      return Fault(Tr("kalvor::CommandLine", "pusta nazwa folderu"));
    } else if (line.folder == CommandLine::Folder::Named) {
      return Fault(Tr("kalvor::CommandLine", "można podać tylko jeden folder"));
    } else if (line.folder == CommandLine::Folder::Lesson) {
      return Fault(Tr("kalvor::CommandLine", "podano jednocześnie folder i --lesson-folder"));
    } else {
      line.folder = CommandLine::Folder::Named;
      line.named = arg;
    }
  }
  return line;
}

std::optional<Language> LanguageAsked(const std::vector<std::string>& args) {
  std::optional<Language> asked;
  std::string value;
  for (std::size_t at = 0; at < args.size() && args[at] != "--"; ++at) {
    if (const std::size_t taken = LanguageOption(args, at, value)) {
      if (const std::optional<Language> language = LanguageFromCode(value))
        asked = language;
      at += taken - 1;
    }
  }
  return asked;
}

std::string UsageText() {
  return Tr("kalvor::CommandLine",
            "Użycie: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]\n"
            "Więcej: kalvor --help\n");
}

std::string HelpText() {
  return Tr("kalvor::CommandLine",
            "Użycie: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]\n"
            "Symulacja rozpadu promieniotwórczego łańcucha trzech nuklidów.\n"
            "\n"
            "Program czyta katalog Zestaw oraz opis i zadania w języku tekstów\n"
            "(opis.txt i zadania.txt, po ukraińsku opis.uk.txt i zadania.uk.txt, po\n"
            "angielsku opis.en.txt i zadania.en.txt, a gdy ich brak, polskie) z folderu,\n"
            "w którym pracuje, i tam zapisuje wyniki Wynik.dat.\n"
            "\n"
            "  (bez argumentów)   pracuje w bieżącym folderze\n"
            "  FOLDER             pracuje w podanym folderze\n"
            "  --lesson-folder    pracuje we własnym folderze lekcji użytkownika:\n"
            "                     Kalvor w folderze dokumentów, a gdy go nie ma, ~/Kalvor\n"
            "  -h, --help         pokazuje ten opis i kończy pracę\n"
            "  --language=JĘZYK   pokazuje teksty w tym języku: pl (polski), uk\n"
            "                     (ukraiński), en (angielski); tylko przy tym\n"
            "                     uruchomieniu, na stałe wybiera je menu programu\n"
            "  --version          pokazuje wersję programu i kończy pracę\n"
            "\n"
            "Przyjmuje też standardowe opcje Qt, na przykład -style NAZWA,\n"
            "-reverse i -session, które przekazuje bibliotece Qt.\n"
            "\n"
            "Folder podany lub folder lekcji powstaje, gdy go nie ma, i dostaje te\n"
            "z siedmiu plików dostarczonych z programem, których jeszcze nie ma: Zestaw,\n"
            "opis.txt, zadania.txt, opis.uk.txt, zadania.uk.txt, opis.en.txt\n"
            "i zadania.en.txt. Plików, które już w nim są, program nigdy nie zastępuje.\n");
}

std::string VersionText(const std::string& version) {
  return "Kalvor " + version + "\n" +
         Tr("kalvor::CommandLine",
            "Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej "
            "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
            "To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.\n"
            "Nie ma ŻADNEJ GWARANCJI w granicach dopuszczalnych przez prawo.\n");
}

}  // namespace kalvor
