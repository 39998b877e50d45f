// The window in every language: every text translated where a translation
// exists, every text inside its widget, unique accelerators, the switch at
// once while a run goes on, the remembered choice and the lesson files.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>

#include "Unit2.h"
#include "access.h"
#include "announcements.h"
#include "language.h"
#include "series.h"
#include "support.h"

namespace kalvor {
namespace {

// What a window shows, each text under the place it is shown in.
using Texts = std::map<QString, QString>;

void Add(Texts& texts, const QString& key, const QString& text) {
  if (!text.isEmpty())
    texts[key] = text;
}

// Every visible text of a window: labels, buttons, hints, names and
// descriptions, list rows, menu items (hidden ones too: they are shown in
// other phases) and the window's title.
Texts TextsOf(QWidget* window) {
  Texts texts;
  Add(texts, QStringLiteral("title"), window->windowTitle());
  int unnamed = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // What a reader was last told is speech gone by, not a text of the screen.
    if (!w->isVisibleTo(window) || w->objectName() == QLatin1String("SpokenNotice"))
      continue;
    const QString key =
        w->objectName().isEmpty()
            ? QStringLiteral("%1#%2").arg(w->metaObject()->className()).arg(++unnamed)
            : w->objectName();
    if (auto* label = qobject_cast<QLabel*>(w))
      Add(texts, key + "/text", label->text());
    if (auto* button = qobject_cast<QPushButton*>(w))
      Add(texts, key + "/text", button->text());
    Add(texts, key + "/tip", w->toolTip());
    Add(texts, key + "/name", w->accessibleName());
    Add(texts, key + "/description", w->accessibleDescription());
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int row = 0; row < list->count(); ++row) {
        Add(texts, key + QStringLiteral("/row%1").arg(row), list->item(row)->text());
        Add(texts, key + QStringLiteral("/speech%1").arg(row),
            list->item(row)->data(Qt::AccessibleTextRole).toString());
      }
    }
  }
  for (QAction* item : window->findChildren<QAction*>()) {
    if (!item->isSeparator() && !item->objectName().isEmpty())
      Add(texts, item->objectName() + "/item", item->text());
  }
  return texts;
}

// Texts a translation rightly leaves as they are: the translations that equal
// their source in that language's Linguist file, the program's name, the
// languages' own names.
std::set<QString> SameInTranslation(Language language) {
  std::set<QString> same = {QStringLiteral("Kalvor"), LanguageName(Language::Polish),
                            LanguageName(Language::Ukrainian), LanguageName(Language::English)};
  QFile file(QStringLiteral(KALVOR_SOURCE_DIR "/translations/kalvor_") +
             LanguageCodeText(language) + QStringLiteral(".ts"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("source"))
      source = xml.readElementText();
    else if (xml.name() == QLatin1String("translation")) {
      const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (translation == source)
        same.insert(source);
    }
  }
  return same;
}

bool HasLetters(const QString& text) {
  for (const QChar c : text) {
    if (c.isLetter())
      return true;
  }
  return false;
}

// Where the translated window still shows the Polish text.
std::vector<std::string> PolishLeft(const Texts& polish, const Texts& translated,
                                    const std::set<QString>& same) {
  std::vector<std::string> left;
  for (const auto& [key, text] : polish) {
    const auto found = translated.find(key);
    if (found == translated.end()) {
      left.push_back(key.toStdString() + ": gone in translation");
      continue;
    }
    if (found->second == text && HasLetters(text) && !same.count(text))
      left.push_back(key.toStdString() + ": \"" + text.toStdString() + "\"");
  }
  return left;
}

// The places whose texts differ, with both texts: readable where a map of
// QStrings is not.
std::vector<std::string> Differences(const Texts& a, const Texts& b) {
  std::vector<std::string> out;
  for (const auto& [key, text] : a) {
    const auto found = b.find(key);
    const QString other = found == b.end() ? QStringLiteral("(none)") : found->second;
    if (other != text)
      out.push_back(key.toStdString() + ": \"" + text.toStdString() + "\" / \"" +
                    other.toStdString() + "\"");
  }
  for (const auto& [key, text] : b) {
    if (!a.count(key))
      out.push_back(key.toStdString() + ": (none) / \"" + text.toStdString() + "\"");
  }
  return out;
}

// Each accelerator letter leads to one item of a menu or one control of a window.
std::vector<std::string> RepeatedKeys(const std::vector<QString>& texts, const std::string& where) {
  std::vector<std::string> repeated;
  std::set<QString> keys;
  for (const QString& text : texts) {
    const qsizetype amp = QString(text).replace(QStringLiteral("&&"), QString()).indexOf('&');
    if (amp < 0 || amp + 1 >= text.size())
      continue;
    const QString key = text.mid(amp + 1, 1).toLower();
    if (!keys.insert(key).second)
      repeated.push_back(where + ": " + key.toStdString() + " again in \"" + text.toStdString() +
                         "\"");
  }
  return repeated;
}

std::vector<QString> ItemTexts(const QWidget* menu) {
  std::vector<QString> texts;
  for (const QAction* item : menu->actions())
    texts.push_back(item->text());
  return texts;
}

class Languages : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(settings_.isValid());
    // The user's choice goes to a folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KALVOR_SOURCE_DIR "/data/Zestaw"), QStringLiteral("Zestaw")));
  }
  void TearDown() override {
    ApplyLanguage(Language::Polish);
    QCoreApplication::processEvents();
    MainWindowTest::TearDown();
  }

  // As the menu does it: the window and every other one change at once.
  void Choose(Language language) {
    TForm1& f = *form_;
    W(f).LanguageItems[static_cast<std::size_t>(language)]->trigger();
    QCoreApplication::processEvents();  // the change reaches the windows as a posted event
  }

  void SelectChain(int row) {
    TForm1& f = *form_;
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, row);
    ASSERT_TRUE(W(f).PaintBox1->isVisible());
  }

  // Every label shown lies inside the client area and is wide enough for its text.
  static void ExpectTextsInside(const TForm1& f, const std::string& when) {
    SCOPED_TRACE(when);
    for (const QLabel* label : f.findChildren<QLabel*>()) {
      if (!label->isVisibleTo(&f) || label->text().isEmpty())
        continue;
      const std::string name =
          label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
      EXPECT_LE(label->x() + label->width(), f.ClientWidth()) << name;
      if (label->alignment() & Qt::AlignLeft) {
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
            << name;
      }
    }
  }

  QTemporaryDir settings_;
};

TEST_F(Languages, EveryScreenIsTranslatedAndBackInPolishAsItWas) {
  TForm1& f = Open();
  for (const Language language : {Language::Ukrainian, Language::English}) {
    const std::string code(LanguageCode(language));
    SCOPED_TRACE(code);
    const std::set<QString> same = SameInTranslation(language);
    // The title screen, the list, and the simulation screen with a run going on.
    const std::function<void()> screens[] = {
        [] {},
        [&] { Item(f, "Zestawy2")->trigger(); },
        [&] {
          DoubleClickRow(W(f).ListBox1, 0);
          Item(f, "Regresjaliniowa2")->trigger();
          Item(f, "Start1")->trigger();
          for (int tick = 0; tick < 5; ++tick)
            Tick(f);
        },
    };
    for (std::size_t screen = 0; screen < std::size(screens); ++screen) {
      SCOPED_TRACE("screen " + std::to_string(screen));
      screens[screen]();
      // The descriptions as they stand, not as a screen reader's pause left them.
      W(f).Announce->Grid().Flush();
      W(f).Announce->Chart().Flush();
      const Texts polish = TextsOf(&f);
      const int step = f.lesson().Sim().StepIndex;
      Choose(language);
      const Texts translated = TextsOf(&f);
      for (const std::string& left : PolishLeft(polish, translated, same))
        ADD_FAILURE() << left;
      ExpectTextsInside(f, "translated");
      EXPECT_EQ(f.lesson().Sim().StepIndex, step) << "the switch leaves the run where it was";
      Choose(Language::Polish);
      EXPECT_EQ(Differences(polish, TextsOf(&f)), std::vector<std::string>{})
          << "Polish again as before";
    }
    Item(f, "Koniec2")->trigger();
  }
}

TEST_F(Languages, ARunGoesOnThroughTheSwitch) {
  TForm1& f = Open();
  SelectChain(0);
  Item(f, "Start1")->trigger();
  Tick(f);
  Choose(Language::Ukrainian);
  EXPECT_EQ(f.lesson().State().phase, Phase::Running);
  EXPECT_TRUE(Ticks(f).Active());
  EXPECT_EQ(W(f).p1->text(), U("Полоній Po218 3,05 хв"));
  EXPECT_EQ(Item(f, "Koniec1")->text(), U("&Стоп"));
  EXPECT_TRUE(W(f).p9->text().endsWith(U("хв"))) << W(f).p9->text().toStdString();
  EXPECT_TRUE(W(f).TrackBar1->toolTip().startsWith(U("Крок симуляції")));
  EXPECT_TRUE(W(f).PaintBox1->accessibleDescription().contains(U("атомів")))
      << W(f).PaintBox1->accessibleDescription().toStdString();
  Tick(f);
  EXPECT_EQ(f.lesson().Sim().StepIndex, 2) << "the next tick follows on";
  EXPECT_TRUE(W(f).LanguageItems[1]->isChecked());
  EXPECT_FALSE(W(f).LanguageItems[0]->isChecked());
}

TEST_F(Languages, EveryShippedChainFitsInEveryLanguage) {
  TForm1& f = Open();
  for (const Language language : {Language::Ukrainian, Language::English}) {
    SCOPED_TRACE(std::string(LanguageCode(language)));
    Choose(language);
    for (int row = 0; row < W(f).ListBox1->count(); ++row) {
      SCOPED_TRACE(W(f).ListBox1->item(row)->text().toStdString());
      SelectChain(row);
      ExpectTextsInside(f, "chosen");
      W(f).TrackBar1->setValue(W(f).TrackBar1->maximum());
      Item(f, "Start1")->trigger();
      ASSERT_GT(TicksUntilPause(), 0);
      ExpectTextsInside(f, "paused at the end");
      Item(f, "Koniec2")->trigger();
      W(f).TrackBar1->setValue(1);
    }
  }
}

TEST_F(Languages, AcceleratorsAreUniqueInEveryMenuAndWindow) {
  TForm1& f = Open();
  SelectChain(0);
  Item(f, "Seriapomiarow1")->trigger();
  SeriesWindow* series = Form1Access::Series(f);
  ASSERT_NE(series, nullptr);
  for (const Language language : AllLanguages) {
    SCOPED_TRACE(std::string(LanguageCode(language)));
    Choose(language);
    std::vector<std::string> repeated;
    auto check = [&](const std::vector<QString>& texts, const std::string& where) {
      for (const std::string& r : RepeatedKeys(texts, where))
        repeated.push_back(r);
    };
    check(ItemTexts(f.menuBar()), "menu bar");
    for (const QMenu* menu : f.findChildren<QMenu*>())
      check(ItemTexts(menu), menu->objectName().toStdString());
    std::vector<QString> controls;
    for (const QWidget* w : series->findChildren<QWidget*>()) {
      if (auto* label = qobject_cast<const QLabel*>(w))
        controls.push_back(label->text());
      else if (auto* button = qobject_cast<const QPushButton*>(w))
        controls.push_back(button->text());
    }
    check(controls, "series window");
    EXPECT_TRUE(repeated.empty()) << testing::PrintToString(repeated);
    // Every item that has an accelerator in Polish keeps one.
    for (QAction* item : f.findChildren<QAction*>()) {
      if (item->property("kalvorSourceText").toByteArray().contains('&')) {
        EXPECT_TRUE(item->text().contains('&')) << item->objectName().toStdString();
      }
    }
  }
}

TEST_F(Languages, TheSeriesWindowFollowsTheSwitch) {
  TForm1& f = Open();
  SelectChain(0);
  Item(f, "Seriapomiarow1")->trigger();
  SeriesWindow* series = Form1Access::Series(f);
  ASSERT_NE(series, nullptr);
  const Texts polish = TextsOf(series);
  Choose(Language::English);
  const Texts english = TextsOf(series);
  for (const std::string& left : PolishLeft(polish, english, SameInTranslation(Language::English)))
    ADD_FAILURE() << left;
  EXPECT_EQ(series->windowTitle(), U("Series of measurements"));
  Choose(Language::Polish);
  EXPECT_EQ(Differences(polish, TextsOf(series)), std::vector<std::string>{});
}

TEST_F(Languages, TheChoiceIsRememberedAndTheCommandLineOverridesIt) {
  TForm1& f = Open();
  EXPECT_EQ(SavedLanguage(), std::nullopt);
  Choose(Language::English);
  EXPECT_EQ(SavedLanguage(), Language::English);
  EXPECT_EQ(StartLanguage(std::nullopt), Language::English);
  EXPECT_EQ(StartLanguage(Language::Ukrainian), Language::Ukrainian);
  Choose(Language::Polish);
  EXPECT_EQ(SavedLanguage(), Language::Polish);
  (void)f;
}

TEST_F(Languages, LessonTextsOpenInTheChosenLanguageAndFallBackToPolish) {
  WriteBytes("opis.txt", "Opis\r\n");
  WriteBytes("opis.uk.txt", "\xEF\xBB\xBF\xD0\x9E\xD0\xBF\xD0\xB8\xD1\x81\r\n");
  WriteBytes("zadania.txt", "Zadania\r\n");
  TForm1& f = Open();
  Choose(Language::Ukrainian);
  Item(f, "Opis1")->trigger();
  ASSERT_NE(Form2(), nullptr);
  EXPECT_EQ(Form2()->TargetFile(), "opis.uk.txt");
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("Опис\n"));
  EXPECT_EQ(Form2()->windowTitle(), U("Kalvor - Опис"));
  // No English description here: a switch brings the Polish one, once the
  // edits are saved to the file they came from, in the encoding it was read in.
  Form2()->Memo1->appendPlainText(U("Ядро"));
  BoxAnswerer answers{QMessageBox::Yes};
  Choose(Language::English);
  AnswerDialogs();
  EXPECT_EQ(Form2()->windowTitle(), U("Kalvor - Description"));
  EXPECT_EQ(answers.texts, std::vector<QString>{U("The text has changed. Save it?")});
  EXPECT_EQ(ReadBytes("opis.uk.txt").rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(ReadBytes("opis.uk.txt").find("\xD0\xAF\xD0\xB4\xD1\x80\xD0\xBE"), std::string::npos);
  EXPECT_EQ(ReadBytes("opis.txt"), "Opis\r\n");
  EXPECT_EQ(Form2()->TargetFile(), "opis.txt");
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("Opis\n"));
  // No English exercises either: the Polish ones open.
  Item(f, "Zadania1")->trigger();
  AnswerDialogs();
  EXPECT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(Form2()->TargetFile(), "zadania.txt");
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("Zadania\n"));
  Form2()->close();
}

// The menu's switch reaches an open, unedited text window at once.
TEST_F(Languages, AnOpenTextFollowsTheSwitchInTheMenu) {
  WriteBytes("zadania.txt", "Zadania\r\n");
  WriteBytes("zadania.en.txt",
             "\xEF\xBB\xBF"
             "Exercises\r\n");
  TForm1& f = Open();
  Item(f, "Zadania1")->trigger();
  ASSERT_NE(Form2(), nullptr);
  BoxAnswerer answers;
  Choose(Language::English);
  AnswerDialogs();
  EXPECT_EQ(Form2()->windowTitle(), U("Kalvor - Exercises"));
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("Exercises\n"));
  Choose(Language::Polish);
  AnswerDialogs();
  EXPECT_EQ(Form2()->windowTitle(), U("Kalvor - Zadania"));
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("Zadania\n"));
  EXPECT_TRUE(answers.texts.empty());
  Form2()->close();
}

}  // namespace
}  // namespace kalvor
