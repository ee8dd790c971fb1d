/*
 * Checks the fade's alpha against a timetable that starts at StartFadeOut: full black at first,
 * then a slow clearing down to alpha 0. The fixture puts the image and the CameraFade on one
 * object. Until steps frames until engine time reaches a row's moment, so the rows have to stay in
 * rising order.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/CameraFade.h"

namespace world {
namespace {

class CameraFadeTest : public engine::test::EngineTest {
 protected:
  CameraFadeTest() {
    engine::SceneObject& o = scene().CreateObject("FadeImage");
    image = o.AddComponent<engine::Image>();
    fade = o.AddComponent<CameraFade>();
    fade->fadeImage = image;
  }
  /// Runs until `seconds` after the fade started, at 60 frames a second.
  void Until(double seconds) {
    while (engine::Time::time() - started < seconds - 1e-6) Frames(1);
  }
  engine::Image* image;
  CameraFade* fade;
  double started = 0;
};

TEST_F(CameraFadeTest, StartsClearThenIsBlackForAMomentAndClearsInAboutThreeSeconds) {
  Frames(1);
  EXPECT_EQ(image->color, engine::Color::clear());
  started = engine::Time::time();
  fade->StartFadeOut();
  struct Row {
    double at;
    float minAlpha, maxAlpha;
    int state;
  };
  const Row rows[] = {
      {0.0, 1, 1, 0}, {0.78, 1, 1, 0}, {0.85, 0.97f, 0.999f, 1}, {2.3, 0.45f, 0.55f, 1},
      {3.8, 0.001f, 0.02f, 1}, {3.9, 0, 0, 2},
  };
  // The 0.0 row runs no frame, since 0 < 0 - 1e-6 is false, so it reads what StartFadeOut set
  // within the call itself.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    Until(r.at);
    EXPECT_GE(image->color.a, r.minAlpha);
    EXPECT_LE(image->color.a, r.maxAlpha);
    EXPECT_EQ(image->color.r + image->color.g + image->color.b, 0.f) << "black";
    EXPECT_EQ(fade->currentState, r.state);
  }
}

}  // namespace
}  // namespace world
