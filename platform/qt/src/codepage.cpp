#include "platform/codepage.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace kalvor {

namespace {

struct Tables {
  std::array<char16_t, 256> toUnicode{};
  std::unordered_map<char16_t, char> fromUnicode;
};

// Built once from Qt's converter, so both directions agree with it; Qt's
// encoder itself would put its own substitute (0x1A), not "?", for what the
// page lacks. Without a converter in this Qt build the own table stands in.
Tables Build() {
  Tables t;
  QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
  for (int b = 0; b < 256; ++b) {
    char16_t u = Cp1250ToUnicode(static_cast<unsigned char>(b));
    if (decoder.isValid()) {
      const char byte = static_cast<char>(b);
      const QString one = decoder(QByteArrayView(&byte, 1));
      if (one.size() == 1 && one[0] != QChar::ReplacementCharacter)
        u = one[0].unicode();
    }
    t.toUnicode[b] = u;
    t.fromUnicode.emplace(u, static_cast<char>(b));
  }
  return t;
}

const Tables& Table() {
  static const Tables tables = Build();
  return tables;
}

}  // namespace

QString FromCp1250(const std::string& bytes) {
  const auto& table = Table().toUnicode;
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
  return text;
}

bool Cp1250CanHold(const QString& text) {
  const auto& table = Table().fromUnicode;
  return std::all_of(text.begin(), text.end(),
                     [&](QChar c) { return table.contains(c.unicode()); });
}

std::string ToCp1250(const QString& text) {
  const auto& table = Table().fromUnicode;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character beyond the 16-bit range is one character, so one "?".
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      bytes += '?';
      ++i;
      continue;
    }
    const auto found = table.find(c.unicode());
    bytes += found != table.end() ? found->second : '?';
  }
  return bytes;
}

QString TextFromFile(const std::string& bytes, TextEncoding encoding) {
  QString text;
  if (encoding == TextEncoding::Cp1250) {
    text = FromCp1250(bytes);
  } else {
    std::string_view utf8 = bytes;
    if (utf8.starts_with(Utf8Bom))
      utf8.remove_prefix(Utf8Bom.size());
    text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

std::string FileFromText(const QString& text, TextEncoding encoding) {
  QString lines = text;
  lines.replace(u'\n', QStringLiteral("\r\n"));
  if (encoding == TextEncoding::Cp1250)
    return ToCp1250(lines);
  const QByteArray utf8 = lines.toUtf8();
  std::string bytes(encoding == TextEncoding::Utf8WithBom ? Utf8Bom : std::string_view());
  bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  return bytes;
}

}  // namespace kalvor
