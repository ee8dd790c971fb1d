/*
 * Checks sound playback without listening to it, through the state of sources and the records kept
 * by the mixer. The tests advance an engine by a known time, then compare position, playing state
 * and play records. Playback follows unscaled time, so a frozen game does not stop it. The mixer
 * belongs to the current engine and numbers each recorded play, while its live voices are worked
 * out from the sources that are looping at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  // Log records are global and would otherwise carry over from earlier tests, which would upset
  // the checks on their text.
  void SetUp() override { Log::ClearRecords(); }
  // Frames of 1/8 s keep the clock exact.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.125)); i < n; ++i) engine.RunFrame(0.125);
  }
  AudioSource& Source(const char* name = "speaker") {
    return *engine.scenes().activeScene().CreateObject(name).AddComponent<AudioSource>();
  }

  // Must stay above the mixer reference. Members are initialized in the order they are declared,
  // and the mixer that Get returns belongs to the engine.
  Engine engine;
  AudioMixer& mixer = AudioMixer::Get();
  std::shared_ptr<const AudioClip> second = AudioClip::Create("second", 1);
  std::shared_ptr<const AudioClip> click = AudioClip::Create("click", 0.25f);
};

TEST_F(AudioTest, PlaysForTheClipLengthAtItsPitchOnUnscaledTime) {
  // Position is elapsed × pitch on a 1 s clip. At pitch 2, 0.625 s would reach 1.25, so the sound
  // is over and its position is 0. With looping, 1.25 s at pitch 2 reaches 2.5 and wraps to 0.5.
  struct Case {
    float pitch, timeScale;
    bool loop;
    double elapsed;
    bool playing;
    float position;
  } cases[] = {
      {1, 1, false, 0.5, true, 0.5f},     {1, 0, false, 0.5, true, 0.5f},   // a frozen game keeps its sound
      {1, 1, false, 1.25, false, 0},      {1, 0, false, 1.25, false, 0},    // over at the clip's end
      {2, 1, false, 0.25, true, 0.5f},    {2, 1, false, 0.625, false, 0},   // twice as fast
      {0.5f, 1, false, 1.5, true, 0.75f}, {1, 1, true, 2.25, true, 0.25f},  // half speed; loop wraps
      {2, 0, true, 1.25, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " scale " << c.timeScale << " loop " << c.loop
                                    << " after " << c.elapsed);
    AudioSource& s = Source();
    s.setClip(second);
    s.setPitch(c.pitch);
    s.loop = c.loop;
    Time::setTimeScale(c.timeScale);
    s.Play();
    Run(c.elapsed);
    EXPECT_EQ(s.isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(s.time(), c.position);
  }
}

TEST_F(AudioTest, PauseHoldsStopRewindsAndChangesTakeEffectFromNow) {
  AudioSource& s = Source();
  s.setClip(second);
  s.Play();
  Run(0.25);
  s.Pause();
  // A second passes, as long as the whole clip, and the position must still be 0.25 with the rest
  // left to play.
  Run(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  s.UnPause();
  Run(0.25);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.5f);

  s.setPitch(2);  // the half already played stays played
  // The position goes from 0.5 to 0.75, since 0.125 s at pitch 2 adds 0.25. Applying the new pitch
  // to the whole elapsed time would give a different result.
  Run(0.125);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);
  // Negative pitch and NaN both become 0, which holds the position in place for the second that
  // follows.
  s.setPitch(-1);
  EXPECT_EQ(s.pitch(), 0);
  s.setPitch(NAN);
  EXPECT_EQ(s.pitch(), 0);
  Run(1);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);

  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);

  s.setPitch(1);
  s.Play();
  s.setClip(second);  // the same clip leaves it playing
  EXPECT_TRUE(s.isPlaying());
  s.setClip(click);  // a new clip cuts it off
  EXPECT_FALSE(s.isPlaying());
  s.setClip(nullptr);
  s.Play();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEveryEnableAndDisabledSourcesStaySilent) {
  engine.BeginBuild();  // as scene builders do: settings first, then the hooks
  SceneObject& o = engine.scenes().activeScene().CreateObject("radio");
  AudioSource& s = *o.AddComponent<AudioSource>();
  s.setClip(second);
  engine.EndBuild();
  EXPECT_TRUE(s.isPlaying());
  // Exactly one record shows that the source started once, at the end of the build, with its clip
  // already set.
  ASSERT_EQ(mixer.records().size(), 1u);

  o.SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(mixer.records().size(), 2u);

  s.setEnabled(false);
  // Neither call may start a sound or leave a record while the source is disabled.
  s.Play();
  s.PlayOneShot(click);
  EXPECT_FALSE(s.isPlaying());
  // Cleared before enabling, because enabling is what starts a source that plays on awake.
  s.playOnAwake = false;
  s.setEnabled(true);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(mixer.records().size(), 2u);

  AudioSource& noClip = Source("empty");  // plays on awake, but has nothing to play
  EXPECT_FALSE(noClip.isPlaying());
  EXPECT_EQ(mixer.records().size(), 2u);
}

TEST_F(AudioTest, OneShotsSoundOverTheClipAndAreRecorded) {
  AudioSource& s = Source("phone");
  s.setVolume(0.8f);
  s.mute = true;
  // Moves the clock off zero so that the recorded time can be told from a default.
  Run(0.5);
  s.PlayOneShot(click, 0.5f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);  // one-shots have no position in the clip
  ASSERT_EQ(mixer.records().size(), 1u);
  const AudioPlayRecord& r = mixer.records().back();
  EXPECT_EQ(r.clip, "click");
  EXPECT_EQ(r.source, "phone");
  EXPECT_DOUBLE_EQ(r.time, 0.5);
  // The source volume times the one-shot's scale, 0.8 × 0.5. Muting is kept as a separate flag and
  // does not zero this value.
  EXPECT_FLOAT_EQ(r.volume, 0.4f);
  EXPECT_TRUE(r.oneShot);
  EXPECT_TRUE(r.muted);
  Run(0.25);
  EXPECT_FALSE(s.isPlaying());

  s.setClip(second);
  s.loop = true;
  s.Play();
  s.PlayOneShot(click);
  s.Stop();  // stops the one-shot too
  EXPECT_FALSE(s.isPlaying());
  // The one-shot is recorded as not looping although its source loops.
  EXPECT_FALSE(mixer.records().back().loop);
  EXPECT_TRUE(mixer.records()[1].loop);
  EXPECT_EQ(mixer.lastSequence(), 3u);
  // Since leaves out the number it is given, so 1 returns records 2 and 3.
  ASSERT_EQ(mixer.Since(1).size(), 2u);
  EXPECT_EQ(mixer.Since(1).front().clip, "second");

  s.PlayOneShot(nullptr);
  EXPECT_EQ(mixer.lastSequence(), 3u);
  EXPECT_TRUE(Log::Contains("PlayOneShot was called with a null AudioClip on \"phone\""));
}

TEST_F(AudioTest, MixerKeepsTheLatestRecords) {
  AudioSource& s = Source();
  s.setClip(click);
  // Playing again while already playing starts over and adds a record, so this makes records 1 to
  // 3.
  for (int i = 0; i < 3; ++i) s.Play();
  // Shrinking the capacity drops the oldest record at once. Sequence numbers go on counting and
  // are not reused, so the next play is number 4 and leaves 3 and 4.
  mixer.setCapacity(2);
  ASSERT_EQ(mixer.records().size(), 2u);
  EXPECT_EQ(mixer.records().front().sequence, 2u);
  s.Play();
  EXPECT_EQ(mixer.records().front().sequence, 3u);
  EXPECT_EQ(mixer.lastSequence(), 4u);
  EXPECT_EQ(&engine.system<AudioMixer>(), &mixer);
}

TEST(AudioMixerLifetime, EachEngineHasItsOwn) {
  {
    // The inner scope destroys this engine before the next one is built, so the second mixer must
    // start with no records and its count at 0.
    Engine first;
    AudioSource* s = first.scenes().activeScene().CreateObject("speaker").AddComponent<AudioSource>();
    s->setClip(AudioClip::Create("click", 1));
    s->Play();
    EXPECT_EQ(AudioMixer::Get().lastSequence(), 1u);
  }
  Engine second;
  EXPECT_EQ(AudioMixer::Get().lastSequence(), 0u);
  EXPECT_TRUE(AudioMixer::Get().records().empty());
}

TEST(AudioClip, RefusesLengthsThatAreNotSeconds) {
  // No fixture clears the log for this test, and the count below has to start from zero.
  Log::ClearRecords();
  for (float bad : {-1.f, NAN, INFINITY}) {
    auto c = AudioClip::Create("bad", bad);
    EXPECT_EQ(c->length(), 0) << bad;
  }
  EXPECT_EQ(Log::Records().size(), 3u);
  EXPECT_TRUE(Log::Contains("AudioClip \"bad\": length"));
  EXPECT_EQ(AudioClip::Create("ok", 2.5f)->length(), 2.5f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Live voices leave out the tone loop, the paused source and the destroyed one. The three that
// remain come in the order they were created: car, far, near. A voice that is too far away is
// still listed, with volume 0.
TEST_F(AudioTest, LiveVoicesAreThePlayingLoopsOfContinuousClipsAsHeard) {
  auto engineClip = AudioClip::Create("engine", 1, AudioTimbre::Engine);
  auto loopOf = [&](const char* name, std::shared_ptr<const AudioClip> c) -> AudioSource& {
    AudioSource& s = Source(name);
    s.loop = true;
    s.setClip(std::move(c));
    s.Play();
    return s;
  };
  AudioSource& car = loopOf("car", engineClip);
  car.setVolume(0.5f);
  car.setPitch(2);
  loopOf("music", second).group = AudioGroup::Music;  // a tone loop sounds as its start
  AudioSource& paused = loopOf("paused", engineClip);
  paused.Pause();
  AudioSource& gone = loopOf("gone", engineClip);
  AudioSource& far = loopOf("far", engineClip);
  far.spatial = true;
  far.transform().setPosition({0, 0, 2 * far.maxDistance});
  AudioSource& near = loopOf("near", engineClip);
  near.spatial = true;
  near.transform().setPosition({0, 0, near.minDistance * 2});
  engine.DestroyImmediate(gone.object());

  std::vector<AudioVoice> voices;
  mixer.setVolume(0.5f);
  mixer.LiveVoices(voices);
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_EQ(voices[0].source, car.id());
  // The source volume times the mixer volume, 0.5 × 0.5.
  EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(voices[0].pitch, 2);
  EXPECT_EQ(voices[1].volume, 0);  // beyond the far distance
  EXPECT_GT(voices[2].volume, 0);
  EXPECT_LT(voices[2].volume, 0.5f * 0.5f);  // fading with distance

  mixer.setGroupVolume(AudioGroup::Effects, 0);
  // Played again to get a record made after the group was silenced. The play is still recorded,
  // with nothing heard.
  car.Play();
  EXPECT_EQ(mixer.records().back().heard, 0);
  mixer.LiveVoices(voices);
  // Silencing the group sets the volumes to 0 but keeps the voices in the list. Disabling a
  // source, as below, removes its voice.
  for (const AudioVoice& v : voices) EXPECT_EQ(v.volume, 0);
  car.setEnabled(false);
  mixer.LiveVoices(voices);
  EXPECT_EQ(voices.size(), 2u);
}

}  // namespace
}  // namespace engine
