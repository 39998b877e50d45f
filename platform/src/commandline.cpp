#include "platform/commandline.h"

#include <utility>

namespace kalvor {

namespace {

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
  for (const std::string& arg : args) {
    if (!optionsEnd && arg == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && (arg == "--help" || arg == "-h")) {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (!optionsEnd && arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (!optionsEnd && arg == "--lesson-folder") {
      if (line.folder == CommandLine::Folder::Named)
        return Fault("podano jednocześnie folder i --lesson-folder");
      line.folder = CommandLine::Folder::Lesson;
    } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      return Fault("nieznana opcja „" + arg + "”");
    } else if (arg.empty()) {
      return Fault("pusta nazwa folderu");
    } else if (line.folder == CommandLine::Folder::Named) {
      return Fault("można podać tylko jeden folder");
    } else if (line.folder == CommandLine::Folder::Lesson) {
      return Fault("podano jednocześnie folder i --lesson-folder");
    } else {
      line.folder = CommandLine::Folder::Named;
      line.named = arg;
    }
  }
  return line;
}

std::string UsageText() {
  return "Użycie: kalvor [--lesson-folder | FOLDER]\n"
         "Więcej: kalvor --help\n";
}

std::string HelpText() {
  return "Użycie: kalvor [--lesson-folder | FOLDER]\n"
         "Symulacja rozpadu promieniotwórczego łańcucha trzech nuklidów.\n"
         "\n"
         "Program czyta katalog Zestaw, opis.txt i zadania.txt z folderu, w którym\n"
         "pracuje, i tam zapisuje wyniki Wynik.dat.\n"
         "\n"
         "  (bez argumentów)   pracuje w bieżącym folderze\n"
         "  FOLDER             pracuje w podanym folderze\n"
         "  --lesson-folder    pracuje we własnym folderze lekcji użytkownika:\n"
         "                     Kalvor w folderze dokumentów, a gdy go nie ma, ~/Kalvor\n"
         "  -h, --help         pokazuje ten opis i kończy pracę\n"
         "  --version          pokazuje wersję programu i kończy pracę\n"
         "\n"
         "Folder podany lub folder lekcji powstaje, gdy go nie ma, i dostaje te\n"
         "z plików Zestaw, opis.txt i zadania.txt dostarczonych z programem, których\n"
         "jeszcze nie ma. Plików, które już w nim są, program nigdy nie zastępuje.\n";
}

std::string VersionText(const std::string& version) {
  return "Kalvor " + version +
         "\n"
         "Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej "
         "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
         "To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.\n"
         "Nie ma ŻADNEJ GWARANCJI w granicach dopuszczalnych przez prawo.\n";
}

}  // namespace kalvor
