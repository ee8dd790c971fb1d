/*
 * Drives DeviceQuality with invented devices and scripted frames, checking the grade it gives and
 * the resolution steps it takes during play. A test sets the device, lets Tuner build a configured
 * component, then calls AdjustResolution directly or lets frames of a chosen length trigger it.
 * Device must come before Tuner, since grading happens while the tuner is built. Resolution,
 * quality level, stored settings and the grading flag are reached statically, so what one tuner
 * leaves there can affect the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "quality/DeviceQuality.h"

namespace quality {
namespace {

using DQ = DeviceQuality;

class DeviceQualityTest : public ::testing::Test {
 protected:
  DeviceQualityTest() { engine::Log::ClearRecords(); }
  void Device(int system, int graphics, int cores, int mhz, engine::DeviceType type, int w = 1920, int h = 1080) {
    engine::DeviceProfile p;
    p.systemMemoryMB = system;
    p.graphicsMemoryMB = graphics;
    p.processorCount = cores;
    p.processorFrequencyMHz = mhz;
    p.deviceType = type;
    p.nativeWidth = w;
    p.nativeHeight = h;
    engine.setDevice(p);
  }
  DQ* Tuner(DQ::SceneType type, float maxAverage = 4500, bool clampFps = false) {
    // The fields must be set before EndBuild: grades are checked as soon as this returns, with no
    // frame run, so start-up has read them by then.
    engine.BeginBuild();
    auto* t = engine.CreateObject("tuner").AddComponent<DQ>();
    t->MaxAvrageValue = maxAverage;
    t->thisSceneType = type;
    t->clampFps = clampFps;
    engine.EndBuild();
    return t;
  }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }
  engine::Engine engine;
};

TEST_F(DeviceQualityTest, GradesFromTheDeviceFigures) {
  // The figures after the rows are the mean of the four device numbers as a percentage of
  // maxAverage. In the first row they add up to 7128, a quarter of that is 1782, and 1782 is 39.6
  // percent of 4500. The other rows sit at the borders: 55 already grades High, 34.99 still grades
  // Low.
  struct Case {
    int system, graphics, cores, mhz;
    float maxAverage;
    DQ::GraphicLevelGPUBased grade;
    int level;
    float floor, ceiling;
  } cases[] = {
      {4096, 1024, 8, 2000, 4500, DQ::GraphicLevelGPUBased::Standered, 1, 25, 35},  // 39.6
      {8000, 1000, 100, 800, 4500, DQ::GraphicLevelGPUBased::High, 2, 30, 40},      // exactly 55
      {3000, 400, 99, 0, 2500, DQ::GraphicLevelGPUBased::Low, 3, 20, 30},          // 34.99
  };
  for (const Case& c : cases) {
    // Grading runs once per process, so without this reset the later rows would keep the first
    // row's grade.
    DQ::OneTimeExecute() = false;
    engine::QualitySettings::SetQualityLevel(3);
    Device(c.system, c.graphics, c.cores, c.mhz, engine::DeviceType::Handheld);
    DQ* t = Tuner(DQ::SceneType::Mainmenu, c.maxAverage);
    EXPECT_EQ(DQ::graphicLevelGPUBased(), c.grade) << c.system;
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level) << c.system;
    EXPECT_EQ(t->minFpsThresshold, c.floor) << c.system;
    EXPECT_EQ(t->maxFpsThresshold, c.ceiling) << c.system;
    EXPECT_TRUE(DQ::OneTimeExecute());
  }
  EXPECT_TRUE(engine::Log::Contains("Final Level : Standered"));
  EXPECT_TRUE(engine::Log::Contains("graphicsMemorySize1024"));
}

TEST_F(DeviceQualityTest, DesktopGradingChangesNeitherLevelNorThresholds) {
  // The mean is 5872, about 130 percent of 4500, so the grade is High. On a handheld that brings
  // level 2 and a floor of 30; here 3 and 20 must survive.
  Device(16384, 4096, 8, 3000, engine::DeviceType::Desktop);
  engine::QualitySettings::SetQualityLevel(3);
  DQ* t = Tuner(DQ::SceneType::Mainmenu);
  EXPECT_EQ(DQ::graphicLevelGPUBased(), DQ::GraphicLevelGPUBased::High);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(t->minFpsThresshold, 20);
  DQ* second = Tuner(DQ::SceneType::Mainmenu);
  EXPECT_EQ(second->minFpsThresshold, 20) << "grading runs once per process";
}

TEST_F(DeviceQualityTest, StepSizesFollowTheCounter) {
  Device(2048, 512, 4, 1400, engine::DeviceType::Handheld);
  DQ* t = Tuner(DQ::SceneType::Gameplay);
  // Sizes are fractions of the native 1920 by 1080, not of the current size: stepping down from
  // counters 0 to 4 gives 95, 80, 70, 60 and 50 percent. From 5 the size stays at half and only
  // the counter moves.
  struct Case {
    int counterBefore;
    DQ::AdjustmentType type;
    int width, height, counterAfter;
  } cases[] = {
      {0, DQ::AdjustmentType::Decrese, 1824, 1026, 1}, {1, DQ::AdjustmentType::Decrese, 1536, 864, 2},
      {2, DQ::AdjustmentType::Decrese, 1344, 756, 3},  {3, DQ::AdjustmentType::Decrese, 1152, 648, 4},
      {4, DQ::AdjustmentType::Decrese, 960, 540, 5},   {5, DQ::AdjustmentType::Decrese, 960, 540, 6},
      {5, DQ::AdjustmentType::Increse, 960, 540, 4},   {2, DQ::AdjustmentType::Increse, 1344, 756, 1},
      {1, DQ::AdjustmentType::Increse, 1536, 864, 0},
  };
  for (const Case& c : cases) {
    t->counter = c.counterBefore;
    // After a step this flag makes the tuner swallow the next one, so it is cleared to let each
    // row take effect.
    t->changeToTerrain = false;
    t->AdjustResolution(c.type);
    EXPECT_EQ(engine::Screen::width(), c.width) << c.counterBefore;
    EXPECT_EQ(engine::Screen::height(), c.height) << c.counterBefore;
    EXPECT_EQ(t->counter, c.counterAfter) << c.counterBefore;
    EXPECT_EQ(engine::Settings().GetInt("ScreenResolutionCounter"), c.counterBefore);
    EXPECT_EQ(engine::Settings().GetInt("ScreenResolutionWidth"), c.width);
    EXPECT_EQ(t->FPS_BOX_HEIGHT, static_cast<int>(std::floor(c.height * 0.07f)));
  }
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1) << "the last steps started from counters 2 and 1";
}

TEST_F(DeviceQualityTest, LowRateStepsDownEveryTenSecondsAndNeverWhileFrozen) {
  Device(2048, 512, 4, 1400, engine::DeviceType::Handheld);
  DQ* t = Tuner(DQ::SceneType::Gameplay);
  engine::Time::setTimeScale(0);
  Frames(300, 0.1);  // 30 s at 10 fps
  EXPECT_EQ(t->counter, 0) << "a frozen game never steps";
  EXPECT_EQ(t->fpsTimer, 0);
  engine::Time::setTimeScale(1);
  Frames(51, 0.1);
  EXPECT_EQ(t->counter, 1);
  EXPECT_EQ(engine::Screen::width(), 1824);
  // Each 5-s window is 50 frames of 0.1 s, give or take the float sum of their lengths.
  Frames(51, 0.1);
  EXPECT_EQ(t->counter, 1) << "the step after a step is swallowed";
  EXPECT_FALSE(t->changeToTerrain);
  // The swallowed step used up the flag, so this third window steps again: one step per two
  // windows makes the ten seconds in the test's name.
  Frames(51, 0.1);
  EXPECT_EQ(t->counter, 2);
  EXPECT_EQ(engine::Screen::width(), 1536);
}

// Through the per-frame path: 5 s below the floor steps down from counter 5, never from 6.
TEST_F(DeviceQualityTest, LowRateStepsDownFromCounterFiveButNotFromSix) {
  struct Case {
    int counter;
    int counterAfter, width;
  } cases[] = {{4, 5, 960}, {5, 6, 960}, {6, 6, 1920}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    // Stored settings, the grading flag and the resolution outlive a row, so each is put back
    // before the next tuner is built.
    engine::Settings().DeleteAll();
    DQ::OneTimeExecute() = false;
    Device(2048, 512, 4, 1400, engine::DeviceType::Handheld);
    engine::Screen::SetResolution(1920, 1080, true);
    engine::Settings().SetInt("ScreenResolutionCounter", c.counter);
    DQ* t = Tuner(DQ::SceneType::Gameplay);
    ASSERT_EQ(t->counter, c.counter);
    Frames(125, 0.1);  // at 10 fps: one 5-s window below the floor, and the next one (swallowed after a step)
    EXPECT_EQ(t->counter, c.counterAfter);
    EXPECT_EQ(engine::Screen::width(), c.width);
    EXPECT_EQ(engine::Settings().GetInt("ScreenResolutionCounter"), c.counter) << "stored before a step changes it";
    // Removed at once, otherwise this tuner would go on reacting to the frames of the next row in
    // the same engine.
    engine.DestroyImmediate(t->object());
  }
}

TEST_F(DeviceQualityTest, CounterSixStepsUpToFourAtHalfSize) {
  Device(2048, 512, 4, 1400, engine::DeviceType::Handheld);
  engine::Settings().SetInt("ScreenResolutionCounter", 6);
  DQ* t = Tuner(DQ::SceneType::Gameplay, 4500, true);
  ASSERT_EQ(t->counter, 6);
  Frames(60, 1.0 / 60);  // the smoothed rate rises above the ceiling
  // 301 frames come to just over 5 s, enough for one window. The step up skips 5, which stands for
  // half size just as 4 does after a step up.
  Frames(5 * 60 + 1, 1.0 / 60);
  EXPECT_EQ(t->counter, 4);
  EXPECT_EQ(engine::Screen::width(), 960);
  EXPECT_EQ(engine::Screen::height(), 540);
}

TEST_F(DeviceQualityTest, StepsPersistIntoTheNextGameplayScene) {
  Device(2048, 512, 4, 1400, engine::DeviceType::Handheld, 1280, 720);
  DQ* first = Tuner(DQ::SceneType::Gameplay);
  first->AdjustResolution(DQ::AdjustmentType::Decrese);
  first->changeToTerrain = false;
  // The first step stores counter 0 with 95 percent, this one counter 1 with 80 percent of 1280,
  // which is 1024; the next gameplay scene reads that pair back.
  first->AdjustResolution(DQ::AdjustmentType::Decrese);
  engine.setDevice(engine.device());  // a new run starts at the native size
  DQ* next = Tuner(DQ::SceneType::Gameplay);
  EXPECT_EQ(engine::Screen::width(), 1024);
  EXPECT_EQ(next->counter, 1) << "the stored counter is one notch behind the resolution";
  EXPECT_EQ(next->screenWidth, 1280);
  Tuner(DQ::SceneType::Mainmenu);
  EXPECT_EQ(engine::Screen::width(), 1280) << "menus run at full resolution";
  next->QualityChange();
  EXPECT_FALSE(engine::Settings().HasKey("ScreenResolutionWidth"));
  EXPECT_FALSE(engine::Settings().HasKey("ScreenResolutionCounter"));
  EXPECT_EQ(next->counter, 0);
}

}  // namespace
}  // namespace quality
