#pragma once

/// \brief Text files: read line by line, tested for existence, and replaced safely by a rename.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoding.h"

namespace kalvor {

// Reads a text file line by line: a line ends at LF, a CR right before it is
// not part of the line, a CR anywhere else is dropped, a Ctrl-Z at the start
// of a line ends the file, the last line needs no line end, lines have any length.
// Every failure throws InOutError with the code of its cause.
class TextReader {
 public:
  explicit TextReader(const std::string& path);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Before the first line: reads the whole file once, without moving the
  // reader, for its encoding (DetectEncoding); at a byte-order mark the reader
  // steps past it, as it is no part of the text. The lines stay as bytes.
  TextEncoding ReadEncoding();

  bool Eof();
  // At Eof returns an empty line.
  std::string ReadLine();

 private:
  int Peek();
  bool Fill();
  std::FILE* file_ = nullptr;
  std::string path_;
  // Our own buffer, so a line is found with memchr rather than byte by byte.
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

// True when the name is taken by anything (file, folder, even a dangling link).
bool PathExists(const std::string& path);

// Whole file as bytes; throws InOutError.
std::string ReadWholeFile(const std::string& path);

// Replaces the file with `content` through a temporary file in the same folder
// and a rename, so a failed write leaves the old file whole. Throws InOutError.
// A file its user may not write is refused (access denied) and kept; the new
// file keeps the old one's bits, and its owner and group where allowed; a link
// is followed and its target written; in a folder that takes no temporary
// file, a writable file is written in place.
void ReplaceFile(const std::string& path, std::string_view content);

// The temporary files that saves of these files, killed before their end, left
// behind: what a start removes for the files it owns (ReplaceFile does so for
// its own file each time).
void RemoveSaveLeftovers(const std::vector<std::string>& files);

// ReplaceFile with every line ended by CR LF.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kalvor
