#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <string>
#include <string_view>

namespace kalvor {
namespace {

TEST(CodePage, PolishLettersRoundTrip) {
  const QString text = QString::fromUtf8("Ołów ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
  const std::string bytes =
      "O\xb3\xf3w \xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf \xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf";
  EXPECT_EQ(ToCp1250(text), bytes);
  EXPECT_EQ(FromCp1250(bytes), text);
}

TEST(CodePage, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(FromCp1250(all).size(), 256);
  EXPECT_EQ(ToCp1250(FromCp1250(all)), all);
}

TEST(CodePage, CharactersOutsideThePageBecomeQuestionMarks) {
  EXPECT_EQ(ToCp1250(QString::fromUtf8("żółw ж € 😀 ř")), "\xbf\xf3\xb3w ? \x80 ? \xf8");
  EXPECT_TRUE(Cp1250CanHold(QString::fromUtf8("żółw € ř\u00a0\r\n")));
  EXPECT_TRUE(Cp1250CanHold(QString()));
  EXPECT_FALSE(Cp1250CanHold(QString::fromUtf8("żółw ж")));
  EXPECT_FALSE(Cp1250CanHold(QString::fromUtf8("😀")));
  EXPECT_FALSE(Cp1250CanHold(QString::fromUtf8("\u201F")));  // a quote the page lacks
}

TEST(CodePage, OwnTableAgreesWithQt) {
  QStringDecoder decoder("windows-1250");
  if (!decoder.isValid())
    GTEST_SKIP() << "this Qt has no windows-1250 converter";
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const QString one = decoder(QByteArrayView(&byte, 1));
    ASSERT_EQ(one.size(), 1) << b;
    EXPECT_EQ(one[0].unicode(), Cp1250ToUnicode(static_cast<unsigned char>(b))) << "byte " << b;
  }
}

}  // namespace
}  // namespace kalvor

namespace kalvor {
namespace {

// The plain UTF-8 reading of the catalogue against Qt's own converters, for
// every character of the basic plane: the code page's byte where Qt's
// Windows-1250 has one, "?" where it has none.
TEST(CodePage, Utf8ToCp1250AgreesWithQt) {
  QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
  QStringEncoder encoder("windows-1250", QStringEncoder::Flag::Stateless);
  if (!decoder.isValid() || !encoder.isValid())
    GTEST_SKIP() << "this Qt has no windows-1250 converter";
  int held = 0;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF)
      continue;
    const QString one(QChar(static_cast<char16_t>(c)));
    const QByteArray qt = encoder(one);
    const bool inPage = qt.size() == 1 && decoder(qt) == one;
    held += inPage;
    const std::string expected = inPage ? qt.toStdString() : "?";
    const QByteArray utf8 = one.toUtf8();
    ASSERT_EQ(Utf8ToCp1250(std::string_view(utf8.constData(), utf8.size())), expected)
        << "U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(held, 256) << "every byte of the page is one character";
}

}  // namespace
}  // namespace kalvor

namespace kalvor {
namespace {

const std::string Bom = "\xEF\xBB\xBF";

// A lesson file's bytes as the text window shows them, and the bytes it saves them as.
TEST(CodePage, FileTextsInEachEncoding) {
  const struct {
    const char* what;
    std::string file;
    TextEncoding encoding;
    const char* text;   // UTF-8
    std::string saved;  // the text written back
  } cases[] = {
      {"Windows-1250, CR LF",
       "Za\xBF\xF3\xB3\xE6\r\n\xA3\xF3"
       "d\x9F",
       TextEncoding::Cp1250, "Zażółć\nŁódź",
       "Za\xBF\xF3\xB3\xE6\r\n\xA3\xF3"
       "d\x9F"},
      {"UTF-8, LF and a lone CR",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA\na\rb\n",
       TextEncoding::Utf8, "Łódź\na\nb\n",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA\r\na\r\nb\r\n"},
      {"UTF-8 with a byte-order mark", Bom + "\xC5\xBC\r\n", TextEncoding::Utf8WithBom, "ż\n",
       Bom + "\xC5\xBC\r\n"},
      {"an empty file", "", TextEncoding::Cp1250, "", ""},
      {"an empty file with a byte-order mark", Bom, TextEncoding::Utf8WithBom, "", Bom},
      {"CR CR LF: a blank line", "a\r\r\nb", TextEncoding::Cp1250, "a\n\nb", "a\r\n\r\nb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = TextFromFile(c.file, c.encoding);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(FileFromText(text, c.encoding), c.saved);
  }
}

TEST(CodePage, SavingInTheCodePageMarksWhatItLacks) {
  EXPECT_EQ(FileFromText(QString::fromUtf8("ж\nż"), TextEncoding::Cp1250), "?\r\n\xBF");
  EXPECT_EQ(FileFromText(QString::fromUtf8("ж\nż"), TextEncoding::Utf8), "\xD0\xB6\r\n\xC5\xBC");
  // A byte-order mark in the middle of a file is text like any other.
  EXPECT_EQ(TextFromFile("a" + Bom, TextEncoding::Utf8), QString::fromUtf8("a\uFEFF"));
}

}  // namespace
}  // namespace kalvor
