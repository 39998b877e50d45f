#include <gtest/gtest.h>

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

TEST(CommandLine, TextsNameTheOptionsAndTheVersion) {
  for (const std::string& text : {HelpText(), UsageText()}) {
    EXPECT_NE(text.find("Użycie: kalvor [--lesson-folder | FOLDER]\n"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
  }
  EXPECT_NE(HelpText().find("--version"), std::string::npos);
  EXPECT_EQ(VersionText("9.8.7").rfind("Kalvor 9.8.7\n", 0), 0u);
}

}  // namespace
}  // namespace kalvor
