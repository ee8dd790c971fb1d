/*
 * Runs frame-rate helpers at fixed frame lengths and compares the resolution, label text or step
 * counter that results. Each test creates its own engine instead of sharing a fixture. The
 * displayed rate is smoothed, so text is read only after enough equal frames for it to settle.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "quality/DeviceQuality.h"
#include "quality/DynamicResolutionOptimizer.h"
#include "quality/NewDeviceQuality.h"
#include "quality/fps.h"

namespace quality {
namespace {

TEST(DynamicResolutionOptimizerTest, CorrectsOnceFromTheStartingRate) {
  // At 0.1 s both sides shrink by the square root of one half, 1920 to 1357.6 and cut to 1357,
  // which halves the pixels. 20 fps leaves the size alone, and 60 fps adds only about a tenth in
  // pixels, for a width of 2013.
  struct Case {
    double frameSeconds;
    int width, height;
  } cases[] = {{0.1, 1357, 763}, {0.05, 1920, 1080}, {1.0 / 60, 2013, 1132}};
  for (const Case& c : cases) {
    engine::Engine engine;
    engine.CreateObject("o").AddComponent<DynamicResolutionOptimizer>();
    engine.RunFrame(c.frameSeconds);
    EXPECT_EQ(engine::Screen::width(), c.width) << c.frameSeconds;
    EXPECT_EQ(engine::Screen::height(), c.height) << c.frameSeconds;
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    engine.RunFrame(c.frameSeconds);
    EXPECT_EQ(engine::Screen::width(), c.width) << "the correction happens once";
  }
}

TEST(FpsTest, CounterLineSizeAndText) {
  engine::Engine engine;
  auto* f = engine.CreateObject("o").AddComponent<fps>();
  f->red = 0.1f;
  f->blue = 0.2f;
  f->green = 0.3f;
  for (int i = 0; i < 200; ++i) engine.RunFrame(0.02);
  const auto& labels = engine.gui().labels();
  ASSERT_EQ(labels.size(), 1u);
  // Two percent of the 1080 lines is 21.6, cut to 21.
  EXPECT_EQ(labels[0].fontSize, 21);
  EXPECT_EQ(labels[0].rect.height, 21);
  EXPECT_EQ(labels[0].rect.width, 1920);
  EXPECT_EQ(labels[0].color.g, 0.2f);
  EXPECT_EQ(labels[0].text, "20.0 ms (50 fps)");
  EXPECT_EQ(fps::Line(0.0125f), "12.5 ms (80 fps)");
}

TEST(FrameCounterTest, TunersCornerLineFollowsTheFrameRateAndTheStep) {
  engine::Engine engine;
  engine.BeginBuild();
  auto* t = engine.CreateObject("o").AddComponent<DeviceQuality>();
  t->thisSceneType = DeviceQuality::SceneType::Gameplay;
  t->fpsText = engine.CreateObject("text").AddComponent<engine::Text>();
  engine.EndBuild();
  // (frame length, frames, the line after them)
  struct Case {
    double frameSeconds;
    int frames;
    const char* line;
  } cases[] = {
      {0.02, 200, "MS:19.999992 FPS:50 :  Level 0 : (1920x1080) : 1920x1080"},
      {0.025, 200, "MS:24.99999 FPS:40 :  Level 0 : (1920x1080) : 1920x1080"},
      {0.1, 100, "MS:99.99801 FPS:10 :  Level 1 : (1920x1080) : 1824x1026"},
  };
  // The engine runs on between rows: 50 and 40 fps leave the step at 0, then ten seconds at 10 fps
  // bring a single step down to 95 percent.
  for (const Case& c : cases) {
    for (int i = 0; i < c.frames; ++i) engine.RunFrame(c.frameSeconds);
    EXPECT_EQ(t->fpsText->text, c.line) << c.frameSeconds;
  }
}

TEST(NewDeviceQualityTest, StepsGeometricallyAfterFiveSecondsOutOfRange) {
  engine::Engine engine;
  engine.BeginBuild();
  auto* t = engine.CreateObject("o").AddComponent<NewDeviceQuality>();
  t->sceneType = NewDeviceQuality::SceneType::Gameplay;
  t->canvasObject = engine.CreateObject("canvas");
  engine.EndBuild();
  // 49 frames are 4.9 s, just short of the window; two more reach 5.1 s and cut 1920 by 1080 to
  // nine tenths.
  for (int i = 0; i < 49; ++i) engine.RunFrame(0.1);
  EXPECT_EQ(t->counter, 0);
  for (int i = 0; i < 2; ++i) engine.RunFrame(0.1);
  EXPECT_EQ(t->counter, 1);
  EXPECT_EQ(engine::Screen::width(), 1728);
  EXPECT_EQ(engine::Screen::height(), 972);
  t->canvasObject->SetActive(false);
  for (int i = 0; i < 100; ++i) engine.RunFrame(0.1);
  EXPECT_EQ(t->counter, 1) << "without its active canvas it does not tune";
}

}  // namespace
}  // namespace quality
