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
