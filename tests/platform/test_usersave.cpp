// Saves by an ordinary user, where permission bits bite. The suite runs as
// root, so the helper saves under setpriv as nobody; run by an ordinary user,
// the helper runs as that user and the cases needing root are skipped.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
constexpr gid_t Users = 100;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

class UserSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Create("kalvor-usersave"));
    root_ = ::geteuid() == 0;
    fs::permissions(folder_.Path(), fs::perms(0755));
    // A copy the user can surely run, wherever the build tree lies.
    helper_ = folder_.Path() / "replace_helper";
    fs::copy_file(KALVOR_REPLACE_HELPER, helper_);
    fs::permissions(helper_, fs::perms(0755));
    if (root_ && ::access("/usr/bin/setpriv", X_OK) != 0)
      GTEST_SKIP() << "running as root without setpriv: the permission cases need an ordinary user";
    const fs::path probe = Folder("probe", true);
    const std::string got = Save(probe / "file", "x");
    if (got != "0")
      GTEST_SKIP() << "cannot save as an ordinary user here (" << got << ")";
  }
  void TearDown() override {
    // An ordinary user can empty a folder only while it may write it.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Path(), ignored))
      if (entry.is_directory() && !entry.is_symlink())
        fs::permissions(entry.path(), fs::perms(0755), ignored);
    folder_.Remove();
  }

  // A folder the saving user may write or not.
  fs::path Folder(const std::string& name, bool writable) const {
    const fs::path path = folder_.Path() / name;
    fs::create_directory(path);
    if (root_) {
      if (writable)
        Own(path);
      fs::permissions(path, fs::perms(0755));
    } else {
      fs::permissions(path, fs::perms(writable ? 0755 : 0555));
    }
    return path;
  }
  void Own(const fs::path& path, gid_t group = NoGroup) const {
    if (root_) {
      EXPECT_EQ(::lchown(path.c_str(), Nobody, group), 0) << path;
    }
  }

  // The helper's output: the save's error code, 0 on success.
  std::string Save(const fs::path& file, const std::string& content,
                   const std::string& groups = "--clear-groups") const {
    std::string command;
    if (root_)
      command = "/usr/bin/setpriv --reuid=" + std::to_string(Nobody) +
                " --regid=" + std::to_string(NoGroup) + " " + groups + " ";
    command += "'" + helper_.string() + "' '" + file.string() + "' '" + content + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
      return "popen failed";
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
      out += buffer;
    ::pclose(pipe);
    while (!out.empty() && out.back() == '\n')
      out.pop_back();
    return out;
  }

  testing::TempFolder folder_;
  fs::path helper_;
  bool root_ = false;
};

TEST_F(UserSaveTest, PermissionsOfTheFileAndItsFolder) {
  struct Case {
    const char* name;
    bool folderWritable;
    int fileMode;  // 0: no file yet
    std::string code;
    std::string content;  // afterwards, "" for no file
    bool inPlace;
  };
  const Case cases[] = {
      {"read-only file", true, 0444, "5", "old", false},
      {"writable file", true, 0640, "0", "new", false},
      {"writable file in a folder that takes no temporary file", false, 0644, "0", "new", true},
      {"read-only file in a read-only folder", false, 0444, "5", "old", false},
      {"new file in a read-only folder", false, 0, "5", "", false},
      {"new file", true, 0, "0", "new", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = Folder("case" + std::to_string(++n), c.folderWritable);
    const fs::path file = folder / "Wynik.dat";
    ino_t inode = 0;
    if (c.fileMode != 0) {
      if (!c.folderWritable && !root_)
        fs::permissions(folder, fs::perms(0755));
      Write(file, "old");
      Own(file);
      fs::permissions(file, fs::perms(c.fileMode));
      if (!c.folderWritable && !root_)
        fs::permissions(folder, fs::perms(0555));
      inode = StatOf(file).st_ino;
    }

    EXPECT_EQ(Save(file, "new"), c.code);

    EXPECT_EQ(Read(file), c.content);
    if (c.fileMode != 0) {
      EXPECT_EQ(StatOf(file).st_mode & 07777, static_cast<unsigned>(c.fileMode));
      EXPECT_EQ(StatOf(file).st_ino == inode, c.inPlace || c.code != "0");
    }
    EXPECT_EQ(Entries(folder), std::vector<std::string>(c.content.empty() ? 0 : 1, "Wynik.dat"))
        << "no temporary file left behind";
  }
}

TEST_F(UserSaveTest, ALinkInAReadOnlyFolderSavesBesideItsTarget) {
  const fs::path links = Folder("links", false);
  const fs::path files = Folder("files", true);
  Write(files / "opis.txt", "old");
  Own(files / "opis.txt");
  if (!root_)
    fs::permissions(links, fs::perms(0755));
  fs::create_symlink("../files/opis.txt", links / "opis.txt");
  if (!root_)
    fs::permissions(links, fs::perms(0555));

  EXPECT_EQ(Save(links / "opis.txt", "new"), "0");
  EXPECT_TRUE(fs::is_symlink(links / "opis.txt"));
  EXPECT_EQ(Read(files / "opis.txt"), "new");
  EXPECT_EQ(Entries(files), std::vector<std::string>{"opis.txt"});
}

TEST_F(UserSaveTest, GroupKeptWhereTheUserBelongsToIt) {
  if (!root_)
    GTEST_SKIP() << "giving a file to another group needs root";
  struct Case {
    const char* name;
    std::string groups;
    gid_t after;
  };
  const Case cases[] = {
      {"member of the file's group", "--groups=" + std::to_string(Users), Users},
      {"not a member: the user's own group", "--clear-groups", NoGroup},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = Folder("group" + std::to_string(++n), true) / "zadania.txt";
    Write(file, "old");
    Own(file, Users);
    fs::permissions(file, fs::perms(0660));

    EXPECT_EQ(Save(file, "new", c.groups), "0");
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(StatOf(file).st_uid, Nobody);
    EXPECT_EQ(StatOf(file).st_gid, c.after);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0660u);
  }
}

}  // namespace
}  // namespace kalvor
