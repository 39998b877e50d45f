#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/textfile.h"
#include "support/temp_folder.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Create("kalvor-textfile"));
    dir_ = folder_.Path();
  }
  void TearDown() override { folder_.Remove(); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  static std::vector<std::string> ReadAll(const std::string& path) {
    TextReader reader(path);
    std::vector<std::string> lines;
    while (!reader.Eof()) {
      lines.push_back(reader.ReadLine());
    }
    return lines;
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  static int CodeOf(auto&& action) {
    try {
      action();
    } catch (const InOutError& error) {
      return error.Code();
    }
    return 0;
  }

  testing::TempFolder folder_;
  fs::path dir_;
};

TEST_F(TextFileTest, LineRules) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"last line without end", "abc", {"abc"}},
      {"LF", "abc\ndef\n", {"abc", "def"}},
      {"CR LF", "abc\r\ndef\r\n", {"abc", "def"}},
      {"CR inside dropped", "a\rb\r\n\rc\r", {"ab", "c"}},
      {"CR CR LF", "a\r\r\n", {"a"}},
      {"lone CR does not end a line", "a\rb", {"ab"}},
      {"empty lines", "\n\n", {"", ""}},
      {"trailing empty line", "a\r\n\r\n", {"a", ""}},
      {"Ctrl-Z at a line start ends the file",
       "a\r\n\x1A"
       "b\r\nc\r\n",
       {"a"}},
      {"Ctrl-Z first",
       "\x1A"
       "abc",
       {}},
      {"Ctrl-Z inside a line is text",
       "a\x1A"
       "b\n\x1A",
       {"a\x1A"
        "b"}},
      {"NUL and high bytes kept", std::string("a\0\xB3", 3) + "\n", {std::string("a\0\xB3", 3)}},
  };
  for (const Case& c : cases) {
    const std::string path = Path("lines");
    Write(path, c.bytes);
    EXPECT_EQ(ReadAll(path), c.lines) << c.name;
  }
}

TEST_F(TextFileTest, EncodingOfTheWholeFile) {
  using Lines = std::vector<std::string>;
  using enum TextEncoding;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string far(70'000, 'x');  // past the first read
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    Lines lines;  // as bytes, the mark not among them
  };
  const Case cases[] = {
      {"Windows-1250", "O\xB3\xF3w\r\n", Cp1250, {"O\xB3\xF3w"}},
      {"UTF-8", "O\xC5\x82\xC3\xB3w\r\nb", Utf8, {"O\xC5\x82\xC3\xB3w", "b"}},
      {"UTF-8 with a mark", bom + "O\xC5\x82\r\n", Utf8WithBom, {"O\xC5\x82"}},
      {"a mark alone", bom, Utf8WithBom, {}},
      {"a mark before Ctrl-Z", bom + "\x1A" + "a\n", Utf8WithBom, {}},
      {"ASCII", "abc\n", Cp1250, {"abc"}},
      {"empty", "", Cp1250, {}},
      {"binary", std::string("\x00\xFF\n\x80", 4), Cp1250, {std::string("\x00\xFF", 2), "\x80"}},
      {"a bad byte far in", "\xC5\x82\n" + far + "\xB3", Cp1250, {"\xC5\x82", far + "\xB3"}},
      {"a character across the first read",
       std::string(65535, 'y') + "\xC5\x82",
       Utf8,
       {std::string(65535, 'y') + "\xC5\x82"}},
      {"a mark later on is text", "a\n" + bom, Utf8, {"a", bom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("encoded");
    Write(path, c.bytes);
    TextReader reader(path);
    EXPECT_EQ(reader.ReadEncoding(), c.encoding);
    Lines lines;
    while (!reader.Eof()) {
      lines.push_back(reader.ReadLine());
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(TextFileTest, LongLinesCrossTheBuffer) {
  // A CR that ends one read and its LF that starts the next; then a line of megabytes.
  const std::string first(65535, 'x');
  const std::string second(3'000'000, 'y');
  const std::string path = Path("long");
  Write(path, first + "\r\n" + second + "\r\nend");
  EXPECT_EQ(ReadAll(path), (std::vector<std::string>{first, second, "end"}));
}

TEST_F(TextFileTest, ManyLines) {
  std::string bytes;
  for (int i = 0; i < 200'000; ++i) {
    bytes += std::to_string(i) + "\r\n";
  }
  const std::string path = Path("many");
  Write(path, bytes);
  const auto lines = ReadAll(path);
  ASSERT_EQ(lines.size(), 200'000u);
  EXPECT_EQ(lines[0], "0");
  EXPECT_EQ(lines[123'456], "123456");
  EXPECT_EQ(lines.back(), "199999");
}

TEST_F(TextFileTest, ReadingAtTheEndGivesEmptyLines) {
  const std::string path = Path("one");
  Write(path,
        "only\n\x1A"
        "hidden\n");
  TextReader reader(path);
  EXPECT_FALSE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), "only");
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadLine(), "");
}

// A name below a missing folder: "Path not found", Windows' own code 3 there,
// "File not found" elsewhere.
#ifdef _WIN32
constexpr int MissingFolder = 3;
#else
constexpr int MissingFolder = 2;
#endif

TEST_F(TextFileTest, OpenFailures) {
  fs::create_directory(Path("folder"));
  Write(Path("file"), "x");
  EXPECT_EQ(CodeOf([&] { TextReader r(Path("missing")); }), 2);
  EXPECT_EQ(CodeOf([&] { TextReader r(Path("folder")); }), 5);
  EXPECT_EQ(CodeOf([&] { TextReader r(Path("file") + "/below"); }), MissingFolder);
  EXPECT_EQ(CodeOf([&] { TextReader r(""); }), 2);
  EXPECT_EQ(CodeOf([&] { ReadWholeFile(Path("missing")); }), 2);
  EXPECT_EQ(CodeOf([&] { ReadWholeFile(Path("folder")); }), 5);
}

TEST_F(TextFileTest, ReadWholeFileKeepsEveryByte) {
  std::string bytes(200'000, 'a');
  bytes += std::string("\r\n\x1A\0\xF3", 5);
  Write(Path("whole"), bytes);
  EXPECT_EQ(ReadWholeFile(Path("whole")), bytes);
  Write(Path("empty"), "");
  EXPECT_EQ(ReadWholeFile(Path("empty")), "");
}

#ifndef _WIN32  // links and permission bits as POSIX has them
TEST_F(TextFileTest, PathExists) {
  fs::create_directory(Path("folder"));
  Write(Path("file"), "");
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  EXPECT_TRUE(PathExists(Path("folder")));
  EXPECT_TRUE(PathExists(Path("file")));
  EXPECT_TRUE(PathExists(Path("dangling")));
  EXPECT_FALSE(PathExists(Path("missing")));
}

#endif

TEST_F(TextFileTest, ReplaceFileWritesAndReplaces) {
  const std::string path = Path("target");
  ReplaceFile(path, "first");
  EXPECT_EQ(ReadWholeFile(path), "first");
  ReplaceFile(path, std::string("second\0", 7));
  EXPECT_EQ(ReadWholeFile(path), std::string("second\0", 7));
  ReplaceFile(path, "");
  EXPECT_EQ(ReadWholeFile(path), "");
  EXPECT_EQ(Entries(), std::vector<std::string>{"target"}) << "no temporary file left behind";
}

#ifndef _WIN32  // links and permission bits as POSIX has them
TEST_F(TextFileTest, ReplaceFileKeepsPermissionBits) {
  const std::string path = Path("target");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ReplaceFile(path, "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << "a new file gets an ordinary create's bits";

  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ReplaceFile(path, "again");
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(TextFileTest, ReplaceFileWritesThroughALink) {
  Write(Path("real"), "old");
  fs::create_symlink(Path("real"), Path("link"));
  ReplaceFile(Path("link"), "new");
  EXPECT_TRUE(fs::is_symlink(Path("link")));
  EXPECT_EQ(ReadWholeFile(Path("real")), "new");
}

TEST_F(TextFileTest, ReplaceFileFollowsEveryKindOfLink) {
  fs::create_directory(Path("sub"));
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it points
    std::string saved;                                       // the file that receives the text
    int code;
  };
  const Case cases[] = {
      {"relative", {{"link", "real"}}, "real", 0},
      {"absolute", {{"link", Path("real")}}, "real", 0},
      {"into another folder", {{"link", "sub/real"}}, "sub/real", 0},
      {"relative to the link's own folder", {{"sub/link", "../real"}}, "real", 0},
      {"a chain", {{"link", "sub/middle"}, {"sub/middle", "real"}}, "sub/real", 0},
      {"dangling: the target is made", {{"link", "sub/new"}}, "sub/new", 0},
      {"a loop", {{"link", "sub/loop"}, {"sub/loop", "../link"}}, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, to] : c.links) {
      fs::remove(Path(name));
      fs::create_symlink(to, Path(name));
    }
    const std::string first = Path(c.links.front().first);
    EXPECT_EQ(CodeOf([&] { ReplaceFile(first, c.name); }), c.code);
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(Path(name))) << name << " is still a link";
    }
    if (!c.saved.empty()) {
      EXPECT_EQ(ReadWholeFile(Path(c.saved)), c.name);
      EXPECT_EQ(ReadWholeFile(first), c.name);
    }
    for (const auto& [name, to] : c.links) {
      fs::remove(Path(name));
    }
  }
}

TEST_F(TextFileTest, ReplaceFileByRootKeepsOwnerAndGroup) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "giving a file to another user needs root";
  }
  const std::string path = Path("target");
  Write(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 65534, 100), 0);
  ReplaceFile(path, "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 100u);
}

#endif

TEST_F(TextFileTest, ReplaceFileLeavesAFolderAlone) {
  const std::string folder = Path("target");
  fs::create_directory(folder);
  Write(folder + "/inside", "kept");
  EXPECT_EQ(CodeOf([&] { ReplaceFile(folder, "content"); }), 5);
  EXPECT_EQ(ReadWholeFile(folder + "/inside"), "kept");
  EXPECT_EQ(Entries(), std::vector<std::string>{"target"}) << "no temporary file left behind";
}

#ifndef _WIN32  // a file size limit is POSIX
TEST_F(TextFileTest, AFailedWriteKeepsTheOldFile) {
  // A file size limit makes the write fail even for root; the signal it raises is ignored.
  const std::string path = Path("target");
  Write(path, "old");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int code = CodeOf([&] { ReplaceFile(path, std::string(100, 'n')); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);
  EXPECT_EQ(code, 101) << "Disk full";
  EXPECT_EQ(ReadWholeFile(path), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"target"}) << "no temporary file left behind";
}

#endif

TEST_F(TextFileTest, ReplaceFileIntoAMissingFolder) {
  EXPECT_EQ(CodeOf([&] { ReplaceFile(Path("no-such-folder/target"), "content"); }), MissingFolder);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(TextFileTest, WriteLinesEndsEveryLineWithCrLf) {
  const std::string path = Path("lines");
  WriteLines(path, {"a", "", "\xB3\xF3"});
  EXPECT_EQ(ReadWholeFile(path), "a\r\n\r\n\xB3\xF3\r\n");
  WriteLines(path, {});
  EXPECT_EQ(ReadWholeFile(path), "");
  EXPECT_EQ(CodeOf([&] { WriteLines(Path("missing/lines"), {"a"}); }), MissingFolder);
}

}  // namespace
}  // namespace kalvor
