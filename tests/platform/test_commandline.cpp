#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/commandline.h"

namespace kalvor {
namespace {

using Action = CommandLine::Action;
using Folder = CommandLine::Folder;

TEST(CommandLine, ArgumentsChooseTheActionAndTheFolder) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    Folder folder;
    std::string named;
  };
  const Case cases[] = {
      {{}, Action::Run, Folder::Current, ""},
      {{"--lesson-folder"}, Action::Run, Folder::Lesson, ""},
      {{"Lekcja 1"}, Action::Run, Folder::Named, "Lekcja 1"},
      {{"/tmp/fizyka"}, Action::Run, Folder::Named, "/tmp/fizyka"},
      {{"--", "-dziwna"}, Action::Run, Folder::Named, "-dziwna"},
      {{"-"}, Action::Run, Folder::Named, "-"},
      {{"--help"}, Action::Help, Folder::Current, ""},
      {{"-h"}, Action::Help, Folder::Current, ""},
      {{"Lekcja", "--help"}, Action::Help, Folder::Named, "Lekcja"},
      {{"--version"}, Action::Version, Folder::Current, ""},
      {{"--", "--help"}, Action::Run, Folder::Named, "--help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.folder, c.folder);
    EXPECT_EQ(line.named, c.named);
    EXPECT_EQ(line.error, "");
  }
}

TEST(CommandLine, MistakesAreErrorsThatSayWhat) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--bogus"}, "nieznana opcja „--bogus”"},
      {{"-x", "--help"}, "nieznana opcja „-x”"},
      {{"--lesson-folder=x"}, "nieznana opcja „--lesson-folder=x”"},
      {{"a", "b"}, "można podać tylko jeden folder"},
      {{"--lesson-folder", "a"}, "podano jednocześnie folder i --lesson-folder"},
      {{"a", "--lesson-folder"}, "podano jednocześnie folder i --lesson-folder"},
      {{""}, "pusta nazwa folderu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::Error);
    EXPECT_EQ(line.error, c.error);
  }
}

// Qt reads its own options from the same command line; the program passes over
// them and their values, and takes the language for one start.
TEST(CommandLine, QtOptionsAndTheLanguagePassThrough) {
  struct Case {
    std::vector<std::string> args;
    Folder folder;
    std::string named;
    std::optional<Language> language;
  };
  const Case cases[] = {
      {{"-session", "1234abcd_5678"}, Folder::Current, "", std::nullopt},
      {{"-session=1234abcd", "Lekcja"}, Folder::Named, "Lekcja", std::nullopt},
      {{"-style", "fusion", "--lesson-folder"}, Folder::Lesson, "", std::nullopt},
      {{"--style=fusion", "-reverse", "Lekcja"}, Folder::Named, "Lekcja", std::nullopt},
      {{"-platform", "offscreen", "-widgetcount"}, Folder::Current, "", std::nullopt},
      {{"-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "Fizyka"},
       Folder::Current,
       "",
       std::nullopt},
      {{"-stylesheet", "a.qss", "-platformtheme", "qt6ct", "-display", ":1"},
       Folder::Current,
       "",
       std::nullopt},
      {{"--language=uk"}, Folder::Current, "", Language::Ukrainian},
      {{"--language", "en", "Lekcja"}, Folder::Named, "Lekcja", Language::English},
      {{"Lekcja", "--language=pl"}, Folder::Named, "Lekcja", Language::Polish},
      // After "--" nothing is an option, Qt's or the program's.
      {{"--", "-reverse"}, Folder::Named, "-reverse", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::Run) << line.error;
    EXPECT_EQ(line.folder, c.folder);
    EXPECT_EQ(line.named, c.named);
    EXPECT_EQ(line.language, c.language);
  }
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--language=de"}, {"--language="}, {"--language"}, {"-stylez"}}) {
    SCOPED_TRACE(::testing::PrintToString(bad));
    EXPECT_EQ(ParseCommandLine(bad).action, Action::Error);
  }
  EXPECT_EQ(ParseCommandLine({"--language=de"}).error,
            "nieznany język „de” (do wyboru: pl, uk, en)");
  // The language a mistaken command line asks for, to report the mistake in.
  EXPECT_EQ(LanguageAsked({"--bogus", "--language=uk"}), Language::Ukrainian);
  EXPECT_EQ(LanguageAsked({"--language", "en", "a", "b"}), Language::English);
  EXPECT_EQ(LanguageAsked({"--language=xx"}), std::nullopt);
  EXPECT_EQ(LanguageAsked({"--", "--language=uk"}), std::nullopt);
}

TEST(CommandLine, TextsNameTheOptionsAndTheVersion) {
  for (const std::string& text : {HelpText(), UsageText()}) {
    EXPECT_NE(text.find("Użycie: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.back(), '\n');
  }
  EXPECT_NE(HelpText().find("--version"), std::string::npos);
  EXPECT_NE(HelpText().find("--language="), std::string::npos);
  // Every file a lesson folder receives, the translated lesson texts too.
  for (const char* file : {"Zestaw", "opis.txt", "zadania.txt", "opis.uk.txt", "zadania.uk.txt",
                           "opis.en.txt", "zadania.en.txt"})
    EXPECT_NE(HelpText().find(file), std::string::npos) << file;
  EXPECT_EQ(VersionText("9.8.7").rfind("Kalvor 9.8.7\n", 0), 0u);
}

}  // namespace
}  // namespace kalvor
