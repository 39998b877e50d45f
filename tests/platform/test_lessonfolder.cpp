#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "lessonfolder_system.h"
#include "platform/lessonfolder.h"
#include "support/temp_folder.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

const std::map<std::string, std::string> kShipped = {
    {"Zestaw", "Polon Po218 O\xb3\xf3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7\r\n"},
    {"opis.txt", "Opis\r\n\x1a"},
    {"zadania.txt", std::string("Zadanie\0 1\r\n", 12)},
    {"opis.uk.txt", "\xEF\xBB\xBF\xD0\x9E\xD0\xBF\xD0\xB8\xD1\x81\r\n"},
    {"zadania.uk.txt",
     "\xEF\xBB\xBF\xD0\x97\xD0\xB0\xD0\xB2\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8F\r\n"},
    {"opis.en.txt",
     "\xEF\xBB\xBF"
     "Description\r\n"},
    {"zadania.en.txt",
     "\xEF\xBB\xBF"
     "Exercises\r\n"},
};

std::set<std::string> ShippedNames() {
  std::set<std::string> names;
  for (const auto& [name, bytes] : kShipped)
    names.insert(name);
  return names;
}

class LessonFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.Create("kalvor-lessonfolder"));
    // Others may pass through, for the case run as an unprivileged user.
    fs::permissions(temp_.Path(), fs::perms(0755));
    shipped_ = temp_.Path() / "share";
    fs::create_directory(shipped_);
    for (const auto& [name, bytes] : kShipped) {
      Write(shipped_ / name, bytes);
      // Installed files are often read-only; the user's copies must not be.
      fs::permissions(shipped_ / name, fs::perms(0444));
    }
  }

  testing::TempFolder temp_;
  fs::path shipped_;
};

TEST_F(LessonFolderTest, AMissingFolderIsMadeWithEveryShippedFile) {
  const fs::path folder = temp_.Path() / "Dokumenty" / "Kalvor";
  const mode_t mask = umask(022);
  const std::string problem = PrepareLessonFolder(folder, shipped_);
  umask(mask);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(Names(folder), ShippedNames());
  for (const auto& [name, bytes] : kShipped) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Read(folder / name), bytes);
    EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms(0644));
  }
}

TEST_F(LessonFolderTest, WhatIsAlreadyThereIsNeverReplaced) {
  const fs::path folder = temp_.Path() / "Kalvor";
  fs::create_directory(folder);
  Write(folder / "Zestaw", "mój katalog\r\n");
  fs::create_symlink("nigdzie", folder / "opis.txt");  // dangling, still the user's
  Write(folder / "Wynik.dat", "0      3400\r\n");
  ASSERT_EQ(PrepareLessonFolder(folder, shipped_), "");
  EXPECT_EQ(Read(folder / "Zestaw"), "mój katalog\r\n");
  EXPECT_TRUE(fs::is_symlink(folder / "opis.txt"));
  EXPECT_EQ(fs::read_symlink(folder / "opis.txt"), "nigdzie");
  EXPECT_EQ(Read(folder / "zadania.txt"), kShipped.at("zadania.txt"));
  std::set<std::string> expected = ShippedNames();
  expected.insert("Wynik.dat");
  EXPECT_EQ(Names(folder), expected);
  // A second start changes nothing.
  Write(folder / "zadania.txt", "moje zadania");
  ASSERT_EQ(PrepareLessonFolder(folder, shipped_), "");
  EXPECT_EQ(Read(folder / "zadania.txt"), "moje zadania");
}

TEST_F(LessonFolderTest, FailuresNameTheFolderAndTheReasonAndLeaveNoPartFiles) {
  const fs::path file = temp_.Path() / "plik";
  Write(file, "x");
  const fs::path noShipped = temp_.Path() / "brak";
  struct Case {
    const char* name;
    fs::path folder;
    fs::path shipped;
    std::string problem;
  };
  const Case cases[] = {
      {"a file where the folder should be", file, shipped_,
       "Nie można użyć folderu „" + file.string() + "”: pod tą nazwą jest plik, a nie folder."},
      {"a file where a parent folder should be", file / "Kalvor", shipped_,
       "Nie można utworzyć folderu „" + (file / "Kalvor").string() +
           "”: część ścieżki jest plikiem, a nie folderem."},
      {"the shipped files missing", temp_.Path() / "nowy", noShipped,
       "Nie można uzupełnić folderu „" + (temp_.Path() / "nowy").string() +
           "”: brak pliku programu „" + (noShipped / "Zestaw").string() +
           "” (nie ma takiego pliku ani folderu). Zainstaluj program ponownie."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrepareLessonFolder(c.folder, c.shipped), c.problem);
  }
  EXPECT_EQ(Read(file), "x");
  EXPECT_EQ(Names(temp_.Path() / "nowy"), std::set<std::string>{});
}

// The last step of a copy: a name that appeared meanwhile keeps the user's
// file, and the copy on its way in goes either way.
TEST_F(LessonFolderTest, ThePlacedCopyNeverReplacesAndLeavesNothingBehind) {
  namespace sys = lessonfolder_system;
  const struct {
    const char* name;
    bool userFile;
    std::string expected;
  } cases[] = {{"a free name", false, "shipped"}, {"the user's file meanwhile", true, "user's"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = temp_.Path() / (c.userFile ? "taken" : "free");
    fs::create_directory(folder);
    Write(folder / ".Zestaw.part", "shipped");
    if (c.userFile)
      Write(folder / "Zestaw", "user's");
    EXPECT_TRUE(sys::PlaceWithoutReplacing(folder / ".Zestaw.part", folder / "Zestaw"));
    EXPECT_EQ(Read(folder / "Zestaw"), c.expected);
    EXPECT_EQ(Names(folder), std::set<std::string>{"Zestaw"}) << "no copy left behind";
  }
}

TEST_F(LessonFolderTest, AFolderThatCannotBeWrittenIsReported) {
  const fs::path folder = temp_.Path() / "tylko-do-odczytu";
  fs::create_directory(folder);
  Write(folder / "Zestaw", "mój\r\n");
  fs::permissions(folder, fs::perms(0555));
  const std::string expected =
      "Nie można zapisać pliku „opis.txt” w folderze „" + folder.string() + "”: brak uprawnień.";
  std::string problem;
  if (geteuid() != 0) {
    problem = PrepareLessonFolder(folder, shipped_);
  } else {
    // Permissions do not bind root: the case runs in a child as nobody.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      if (setgid(65534) != 0 || setuid(65534) != 0)
        _exit(77);
      const std::string text = PrepareLessonFolder(folder, shipped_);
      const bool written =
          write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
      _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
      problem.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
      GTEST_SKIP() << "cannot become the user nobody";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  fs::permissions(folder, fs::perms(0755));
  EXPECT_EQ(problem, expected);
  EXPECT_EQ(Names(folder), std::set<std::string>{"Zestaw"});
}

TEST_F(LessonFolderTest, TheLessonFolderFollowsTheDocumentsFolder) {
  const fs::path home = temp_.Path() / "home";
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Dokumenty");
  fs::create_directories(temp_.Path() / "inne" / "Moje \"pliki\"");
  fs::create_directories(temp_.Path() / "conf");
  const std::string other = (temp_.Path() / "inne").string();
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    std::string userDirs;  // ~/.config/user-dirs.dirs, none when empty
    fs::path folder;
  };
  const Case cases[] = {
      {"no documents folder named", {}, "", home / "Kalvor"},
      {"the desktop's file",
       {},
       "# c\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
       home / "Dokumenty" / "Kalvor"},
      {"an absolute entry with escapes",
       {},
       "XDG_DOCUMENTS_DIR=\"" + other + "/Moje \\\"pliki\\\"\"\n",
       fs::path(other) / "Moje \"pliki\"" / "Kalvor"},
      {"the last entry wins",
       {},
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\nXDG_DOCUMENTS_DIR=\"$HOME/\"\n",
       home / "Kalvor"},
      {"a commented entry is none",
       {},
       "#XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
       home / "Kalvor"},
      {"an entry that is gone", {}, "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", home / "Kalvor"},
      {"a relative entry is none", {}, "XDG_DOCUMENTS_DIR=\"Dokumenty\"\n", home / "Kalvor"},
      {"the variable first",
       {{"XDG_DOCUMENTS_DIR", other}},
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
       fs::path(other) / "Kalvor"},
      {"XDG_CONFIG_HOME moves the file",
       {{"XDG_CONFIG_HOME", (temp_.Path() / "conf").string()}},
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
       home / "Kalvor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(home / ".config" / "user-dirs.dirs");
    if (!c.userDirs.empty())
      Write(home / ".config" / "user-dirs.dirs", c.userDirs);
    std::map<std::string, std::string> env = c.env;
    env["HOME"] = home.string();
    const EnvLookup lookup = [&env](const char* name) -> const char* {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(UserLessonFolder(lookup), c.folder);
  }
}

TEST(ShippedFolder, LiesBesideTheProgramsFolder) {
  EXPECT_EQ(ShippedFolder("/usr/bin/kalvor", "../share/kalvor"), "/usr/share/kalvor");
  EXPECT_EQ(ShippedFolder("/opt/k/bin/kalvor", "../share/kalvor"), "/opt/k/share/kalvor");
  EXPECT_FALSE(ExecutablePath().empty());
}

}  // namespace
}  // namespace kalvor
