// One QApplication for the whole test binary, offscreen unless told otherwise.
// It lives until the process ends, so no window or font outlives it.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

class QtApp : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kalvor_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr)
      new QApplication(argc, argv);
  }
  // As the program does at its end: what a test closed last goes now. Qt 6.8
  // would delete it during static destruction, after the GUI it needs.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApp);

}  // namespace
