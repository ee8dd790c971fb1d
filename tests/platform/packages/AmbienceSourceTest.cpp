/*
 * Checks that an enabled ambience source gives the mixer one audible voice even for a distant
 * listener, and that disabling it takes the voice away.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/packages/AmbienceSource.h"
#include "tests/platform/engine/EngineFixture.h"

namespace packages::test {
namespace {

class AmbienceSourceTest : public engine::test::EngineTest {};

TEST_F(AmbienceSourceTest, RumblesEverywhereWhileEnabled) {
  auto* ambience = scene().CreateObject("city").AddComponent<AmbienceSource>();
  Frames(1);
  std::vector<engine::AudioVoice> voices;
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
  mixer.setListener({5000, 0, 5000});  // far from the source: it is not spatial
  mixer.LiveVoices(voices);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].timbre, engine::AudioTimbre::Ambience);
  EXPECT_GT(voices[0].volume, 0);
  ambience->setEnabled(false);
  // voices still holds the entry from before, so an empty result also relies on LiveVoices
  // replacing the contents.
  mixer.LiveVoices(voices);
  EXPECT_TRUE(voices.empty());
  ambience->setEnabled(true);
  mixer.LiveVoices(voices);
  EXPECT_EQ(voices.size(), 1u);
}

}  // namespace
}  // namespace packages::test
