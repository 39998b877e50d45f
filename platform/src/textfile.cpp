// What a text file is to the program, on any system: lines, encodings, whole
// files. The calls into the system are in textfile_posix.cpp and
// textfile_windows.cpp, behind textfile_system.h.
#include "platform/textfile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "textfile_system.h"

namespace kalvor {

namespace {

constexpr std::size_t BufferSize = std::size_t{1} << 16;
constexpr int CtrlZ = 0x1A;

}  // namespace

TextReader::TextReader(const std::string& path)
    : file_(OpenForReading(path)), path_(path), buffer_(BufferSize) {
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
      ThrowErrno(err);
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
    const long long got = ReadAt(file_, chunk.data(), chunk.size(), offset);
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
  std::FILE* file = OpenForReading(path);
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
    ThrowErrno(err);
  }
  return content;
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
