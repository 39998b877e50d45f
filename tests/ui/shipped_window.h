#pragma once

// The main window on the shipped catalogue, in a language the test chooses;
// Polish again after it.

#include <QCoreApplication>
#include <QFile>

#include "language.h"
#include "support.h"

namespace kalvor {

class ShippedWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KALVOR_SOURCE_DIR "/data/Zestaw"), QStringLiteral("Zestaw")));
    Open();
  }
  void TearDown() override {
    Speak(Language::Polish);
    MainWindowTest::TearDown();
  }

  void Speak(Language language) {
    ApplyLanguage(language);
    QCoreApplication::processEvents();  // the change reaches the windows as a posted event
  }
};

}  // namespace kalvor
