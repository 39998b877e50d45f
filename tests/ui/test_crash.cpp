// Every save of the program killed at its worst moments: at the sync of its
// temporary file and at its replace (strace's fault injection sends the
// process SIGKILL as it makes the call). The file is then the old one, whole;
// the next save of it removes what the killed one left and leaves one file,
// the new one, whole.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The command's exit status as the shell gives it (128 + a signal's number).
int Status(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class KilledSave : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Status("strace -f -qq -o /dev/null true") != 0)
      GTEST_SKIP() << "strace cannot trace here (not installed, or no ptrace)";
    ASSERT_TRUE(folder_.Create("kalvor-killed"));
  }
  std::string Save(const std::string& kind, const fs::path& file,
                   const std::string& killAt = "") const {
    std::string command;
    if (!killAt.empty())
      command = "strace -f -qq -o /dev/null -e trace=" + killAt + " -e inject=" + killAt +
                ":signal=KILL ";
    command += std::string("'") + KALVOR_SAVE_HELPER + "' " + kind + " '" + file.string() + "'";
    return std::to_string(Status(command));
  }

  testing::TempFolder folder_;
};

TEST_F(KilledSave, TheOldFileWholeThenOneNewFile) {
  const char* const kinds[][2] = {
      {"results", "Wynik.dat"}, {"table", "Wyniki.csv"},   {"picture", "Kalvor.png"},
      {"series", "Seria.csv"},  {"lesson", "zadania.txt"}, {"catalogue", "Zestaw"},
  };
  const char* const moments[] = {"fsync,fdatasync", "rename,renameat,renameat2"};
  for (const auto& [kind, name] : kinds) {
    // What the save writes when it is let run.
    const fs::path reference = folder_.Path() / (std::string("reference-") + kind);
    fs::create_directory(reference);
    ASSERT_EQ(Save(kind, reference / name), "0") << kind;
    const std::string written = Read(reference / name);
    ASSERT_FALSE(written.empty()) << kind;

    for (const char* moment : moments) {
      SCOPED_TRACE(std::string(kind) + " killed at " + moment);
      const fs::path folder = folder_.Path() / (std::string(kind) + "-" + moment);
      fs::create_directory(folder);
      const std::string old = "the old file, whole\r\n";
      std::ofstream(folder / name, std::ios::binary) << old;
      EXPECT_EQ(Save(kind, folder / name, moment), "137") << "killed by SIGKILL";
      EXPECT_EQ(Read(folder / name), old);
      const std::vector<std::string> left = Entries(folder);
      ASSERT_EQ(left.size(), 2u) << "the file and the temporary one the killed save left";
      EXPECT_EQ(left[0].substr(0, std::string(name).size() + 2), "." + std::string(name) + ".");

      EXPECT_EQ(Save(kind, folder / name), "0");
      EXPECT_EQ(Read(folder / name), written);
      EXPECT_EQ(Entries(folder), std::vector<std::string>{name}) << "what was left is gone";
    }
  }
}

// Only a save's own temporary files go: another file's, and names like them
// that are not a save's, stay.
TEST_F(KilledSave, OnlyTheFilesOwnLeftoversGo) {
  const fs::path folder = folder_.Path();
  for (const char* other : {".Wynik.dat.abc12", ".Wynik.dat.abc-12", ".Zestaw.abcdef",
                            "Wynik.dat.abcdef", ".Wynik.dat.abcdefg", ".Wynik.dat.ąbcdef"})
    std::ofstream(folder / other) << "keep";
  std::ofstream(folder / ".Wynik.dat.a1B2c3") << "left by a killed save";
  ASSERT_EQ(Save("results", folder / "Wynik.dat"), "0");
  const std::vector<std::string> kept = Entries(folder);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), ".Wynik.dat.a1B2c3"), 0);
  EXPECT_EQ(kept.size(), 7u) << "six look-alikes and Wynik.dat";
}

}  // namespace
}  // namespace kalvor
