// What a text file is to the program, on any system: lines, encodings, whole
// files. The calls into the system are in textfile_posix.cpp and
// textfile_windows.cpp, behind textfile_system.h.
#include "platform/textfile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/native.h"
#include "textfile_system.h"

namespace kalvor {

namespace {

constexpr std::size_t BufferSize = std::size_t{1} << 16;
constexpr int CtrlZ = 0x1A;

// The error with the file it happened to, for the box to name.
[[noreturn]] void ThrowReading(const std::string& path, const InOutError& error) {
  throw FileError(FileAct::Read, path, error.Code(), true);
}

std::FILE* OpenNamed(const std::string& path) {
  try {
    return OpenForReading(path);
  } catch (const FileError&) {
    throw;
  } catch (const InOutError& e) {
    ThrowReading(path, e);
  }
}

}  // namespace

TextReader::TextReader(const std::string& path)
    : file_(OpenNamed(path)), path_(path), buffer_(BufferSize) {
  // Reads go straight into buffer_; a second copy in stdio would only cost time.
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

TextReader::~TextReader() {
  std::fclose(file_);
}

bool TextReader::Fill() {
  if (pos_ < end_) {
    return true;
  }
  const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (got == 0) {
    if (std::ferror(file_)) {
      const int err = errno;
      std::clearerr(file_);
      try {
        ThrowErrno(err);
      } catch (const InOutError& e) {
        ThrowReading(path_, e);
      }
    }
    return false;
  }
  pos_ = 0;
  end_ = got;
  return true;
}

int TextReader::Peek() {
  return Fill() ? static_cast<unsigned char>(buffer_[pos_]) : EOF;
}

TextEncoding TextReader::ReadEncoding() {
  std::vector<char> chunk(BufferSize);
  Utf8Check check;
  std::string start;
  for (std::uint64_t offset = 0;;) {
    long long got = 0;
    try {
      got = ReadAt(file_, chunk.data(), chunk.size(), offset);
    } catch (const InOutError& e) {
      ThrowReading(path_, e);
    }
    if (got < 0) {
      // Not a file that can be read twice: taken as it always was.
      return TextEncoding::Cp1250;
    }
    if (got == 0) {
      break;
    }
    if (start.size() < Utf8Bom.size()) {
      start.append(chunk.data(), std::min<std::size_t>(static_cast<std::size_t>(got),
                                                       Utf8Bom.size() - start.size()));
    }
    check.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    offset += static_cast<std::uint64_t>(got);
  }
  const TextEncoding encoding = EncodingOf(check, start == Utf8Bom);
  if (encoding == TextEncoding::Utf8WithBom && pos_ == 0 && Fill() &&
      std::string_view(buffer_.data(), end_).starts_with(Utf8Bom)) {
    pos_ = Utf8Bom.size();
  }
  return encoding;
}

bool TextReader::Eof() {
  const int next = Peek();
  return next == EOF || next == CtrlZ;
}

std::string TextReader::ReadLine() {
  std::string line;
  if (Eof()) {
    return line;
  }
  while (Fill()) {
    const char* start = buffer_.data() + pos_;
    const std::size_t available = end_ - pos_;
    if (const void* lineFeed = std::memchr(start, '\n', available)) {
      const std::size_t length = static_cast<const char*>(lineFeed) - start;
      line.append(start, length);
      pos_ += length + 1;
      break;
    }
    line.append(start, available);
    pos_ = end_;
  }
  // A CR before the LF is not part of the line, and one anywhere else is dropped too.
  std::erase(line, '\r');
  return line;
}

std::string ReadWholeFile(const std::string& path) {
  std::FILE* file = OpenNamed(path);
  std::string content;
  std::size_t used = 0;
  for (;;) {
    content.resize(used + BufferSize);
    const std::size_t got = std::fread(content.data() + used, 1, BufferSize, file);
    used += got;
    if (got < BufferSize) {
      break;
    }
  }
  content.resize(used);
  const bool failed = std::ferror(file) != 0;
  const int err = errno;
  std::fclose(file);
  if (failed) {
    try {
      ThrowErrno(err);
    } catch (const InOutError& e) {
      ThrowReading(path, e);
    }
  }
  return content;
}

bool IsTemporaryOf(const std::filesystem::path& entry, const std::filesystem::path& target) {
  using Text = std::filesystem::path::string_type;
  const Text name = entry.filename().native();
  const Text own = target.filename().native();
  constexpr std::size_t Suffix = 6;
  if (name.size() != own.size() + 2 + Suffix || name[0] != '.' ||
      name.compare(1, own.size(), own) != 0 || name[own.size() + 1] != '.')
    return false;
  for (std::size_t i = own.size() + 2; i < name.size(); ++i) {
    const auto c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
      return false;
  }
  return true;
}

void RemoveLeftovers(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  std::vector<fs::path> left;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (IsTemporaryOf(it->path(), target) && it->is_regular_file(kind))
      left.push_back(it->path());
  }
  for (const fs::path& file : left)
    fs::remove(file, ec);
}

void RemoveSaveLeftovers(const std::vector<std::string>& files) {
  for (const std::string& file : files)
    RemoveLeftovers(PathFromString(file));
}

void ReplaceFile(const std::string& path, std::string_view content) {
  // A file to keep, not a folder in its place.
  std::error_code ec;
  const bool existed = std::filesystem::is_regular_file(PathFromString(path), ec);
  try {
    ReplaceFileOnSystem(path, content);
  } catch (const FileError&) {
    throw;
  } catch (const InOutError& e) {
    throw FileError(FileAct::Save, path, e.Code(), existed);
  }
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string content;
  std::size_t size = 0;
  for (const std::string& line : lines) {
    size += line.size() + 2;
  }
  content.reserve(size);
  for (const std::string& line : lines) {
    content += line;
    content += "\r\n";
  }
  ReplaceFile(path, content);
}

}  // namespace kalvor
