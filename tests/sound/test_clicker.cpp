// The counter following a lesson, on a device that only counts: opened only
// with "Dźwięk", a click for every decay of a running run, none while it
// stands, none once the device is closed.

#include "sound/clicker.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/randomdecay.h"
#include "lesson/lesson.h"
#include "support/temp_folder.h"

namespace kalvor {
namespace {

struct FakeDevice : SoundOut {
  bool Open(Fill given) override {
    fill = std::move(given);
    ++opened;
    return true;
  }
  void Close() override { fill = nullptr; }
  bool IsOpen() const override { return fill != nullptr; }
  int Rate() const override { return 48000; }
  Fill fill;
  int opened = 0;
};

class Counter : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Create("kalvor-counter"));
    lesson_.CataloguePath = (folder_.Path() / "Zestaw").string();
    lesson_.ResultsPath = (folder_.Path() / "Wynik.dat").string();
    lesson_.SetPlotColumns(DesignPlotColumns);
    lesson_.ReadChains();
    lesson_.ToggleChainList();
    lesson_.ChooseChain(0);
  }

  ::kalvor::testing::TempFolder folder_;
  HandTicks ticks_;
  Lesson lesson_{LessonHost{ticks_, [](std::function<void()>) {}, [] { return 0; }}};
  FakeDevice device_;
};

TEST_F(Counter, OffOpensNoDevice) {
  Clicker clicker(lesson_, device_, 1);
  lesson_.Start();
  for (int i = 0; i < 10; ++i)
    ticks_.Fire();
  EXPECT_EQ(device_.opened, 0);
  EXPECT_EQ(clicker.Clicks(), 0);
}

TEST_F(Counter, AClickForEveryDecayWhileTheRunGoes) {
  for (const bool random : {false, true}) {
    SCOPED_TRACE(random ? "random model" : "default model");
    Clicker clicker(lesson_, device_, 1);
    lesson_.SetOptions({.Sound = true});
    ASSERT_TRUE(device_.IsOpen());
    lesson_.SetOptions({.RandomModel = random, .Sound = true});
    SeedRandomDecay(lesson_.MutableSim(), 5);
    lesson_.Start();
    std::int64_t decays = 0;
    Subscription subscription = lesson_.Subscribe(
        Listening::Follower, [&](const Change& c) { decays += c.Decays.Total(); });
    for (int i = 0; i < 20; ++i) {
      ticks_.Fire();
      std::vector<float> frames(14400);  // the device plays one tick meanwhile
      device_.fill(frames.data(), 14400);
    }
    EXPECT_GT(decays, 100);
    EXPECT_EQ(clicker.Clicks(), decays);
    lesson_.Stop();
    ticks_.Fire();
    EXPECT_EQ(clicker.Clicks(), decays) << "no step while it stands";
    lesson_.SetOptions({.RandomModel = random});
    EXPECT_FALSE(device_.IsOpen()) << "off closes the device";
    subscription.Reset();
    lesson_.End();
    lesson_.ToggleChainList();
    lesson_.ChooseChain(0);
  }
}

}  // namespace
}  // namespace kalvor
