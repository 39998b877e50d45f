#pragma once

/// \brief Windows-1250 and the lesson files' encodings converted to and from Qt's strings.

#include <QString>
#include <string>

#include "platform/encoding.h"

namespace kalvor {

// The core keeps Windows-1250 bytes; these convert at the screen's edge.
QString FromCp1250(const std::string& bytes);
// Characters outside the code page become "?".
std::string ToCp1250(const QString& text);
// Every character of the text has a byte in the code page.
bool Cp1250CanHold(const QString& text);

// File bytes (any line ends) to the editor's text, and back (lines joined by
// CR LF, a final line end only where the text has one), in the file's encoding
// (DetectEncoding); a byte-order mark is no part of the text.
QString TextFromFile(const std::string& bytes, TextEncoding encoding);
std::string FileFromText(const QString& text, TextEncoding encoding);

}  // namespace kalvor
