// Qt's own dialogs speak the program's language, Polish included, down to the
// file dialog's Type column, which Qt's own translations leave out.

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "language.h"
#include "support.h"

namespace kalvor {
namespace {

class QtDialogs : public InFreshFolder {
 protected:
  void TearDown() override {
    ApplyLanguage(Language::Polish);
    InFreshFolder::TearDown();
  }
};

// Qt's own file dialog, as the saves open it, in each language.
QStringList DialogTexts() {
  QFileDialog dialog(nullptr, QStringLiteral("Zapisz"), QDir::currentPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    texts << label->text();
  for (const QPushButton* button : dialog.findChildren<QPushButton*>())
    texts << button->text();
  return texts;
}

TEST_F(QtDialogs, TheFileDialogAndItsTypeColumnInEveryLanguage) {
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("lekcja")));
  const QFileInfo folder(QStringLiteral("lekcja"));
  const struct {
    Language language;
    const char* button;  // the file dialog's cancel button
    const char* lookIn;  // its folder caption
    const char* type;    // a folder in the Type column
  } cases[] = {
      {Language::Polish, "Anuluj", "Szukaj w:", "Folder"},
      {Language::Ukrainian, "Скасувати", "Перегляд в:", "Тека"},
      {Language::English, "Cancel", "Look in:", "Folder"},
  };
  for (const auto& c : cases) {
    ApplyLanguage(c.language);
    const std::string code(LanguageCode(c.language));
    const QStringList texts = DialogTexts();
    EXPECT_TRUE(texts.contains(U(c.button))) << code << ": " << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(U(c.lookIn))) << code << ": " << texts.join('|').toStdString();
    EXPECT_EQ(QAbstractFileIconProvider().type(folder), U(c.type)) << code;
  }
}

}  // namespace
}  // namespace kalvor
