/*
 * Moves one character per stick setting, none, half and full, and checks the footsteps logged by
 * the shared audio mixer: their number against the distance covered, and the last one's volume
 * against 0.5.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/packages/FootstepAudio.h"
#include "tests/platform/packages/CharacterFixture.h"

namespace packages::test {
namespace {

TEST_F(CharacterTest, FeetStepOncePerStrideLouderWhenRunningAndNeverStanding) {
  struct Case {
    const char* name;
    engine::Vector2 axes;
  } cases[] = {{"stand", {0, 0}}, {"walk", {0, 0.5f}}, {"run", {0, 1}}};
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
  float x = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Character& c = MakeCharacter({x, 0, 0}, k.name);
    x += 10;
    const FootstepAudio* steps = c.GetComponent<FootstepAudio>();
    ASSERT_NE(steps, nullptr);
    Move(c, k.axes, 1);  // up to speed
    // Drops the steps made while speeding up, so the log and the measured distance cover the same
    // three seconds.
    mixer.Clear();
    const engine::Vector3 start = c.transform().position();
    Move(c, k.axes, 3);
    const float metres = (c.transform().position() - start).magnitude();
    int count = 0;
    float volume = 0;
    for (const engine::AudioPlayRecord& r : mixer.records())
      if (r.source == k.name && r.timbre == engine::AudioTimbre::Footstep) {
        ++count;
        volume = r.volume;
      }
    if (metres < 0.1f) {
      EXPECT_EQ(count, 0);
      continue;
    }
    const float stride = k.axes.magnitude() < 1 ? steps->walkStride : steps->runStride;
    // The stretch rarely starts and ends on a footfall, hence the slack: 9 m at a 2 m stride gives
    // 4.5, so 3 to 6 steps pass.
    EXPECT_NEAR(count, metres / stride, 1.5f) << metres << " m";
    EXPECT_GT(volume, 0);
    if (k.axes.magnitude() < 1) EXPECT_LT(volume, 0.5f);
    else EXPECT_GT(volume, 0.5f);
  }
}

}  // namespace
}  // namespace packages::test
