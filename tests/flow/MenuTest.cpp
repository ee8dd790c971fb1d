/*
 * Starts the splash or menu scene with chosen stored settings and checks what the player then sees
 * and hears. StartMenu goes through the splash because the audio manager and the SDK are created
 * there and live on into the menu. Settings are stored before the scene starts, since its
 * components read them as they start; later changes go through the settings panel and must take
 * effect at once. Sound is judged by the mixer's records and live voices, panels by their active
 * state.
 */
#include <gtest/gtest.h>

#include "flow/AudioManager.h"
#include "flow/MenuManager.h"
#include "flow/PlayerSelection.h"
#include "flow/SettingsController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/ui/UiQueries.h"
#include "scenes/SceneBuilders.h"
#include "sdk/Vantor.h"
#include "scenes/Scenes.h"

namespace flow {
namespace {

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    engine::Log::ClearRecords();
    scenes::RegisterScenes(engine.scenes());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  // The splash's audio manager (stored toggles as given), then the menu.
  void StartMenu() {
    engine::Settings().SetInt("PrivacyAccepted", 1);  // an unanswered consent freezes scaled time
    engine.scenes().StartWith(scenes::kSplashScene);
    engine.scenes().LoadScene(scenes::kMenuScene);
    // LoadScene does not switch at once, so frames run until the menu is active. The limit of 60
    // keeps a failed load from hanging the test; the test's own checks then report it.
    for (int i = 0; i < 60 && engine.scenes().activeSceneName() != scenes::kMenuScene; ++i) Frames(1);
    Frames(1);  // the menu's components start
  }
  // Walks the objects by name because the panel is hidden until it is opened here, and the frame
  // afterwards lets its controller start. EXPECT is used because ASSERT returns without a value,
  // which a function returning a reference does not allow.
  SettingsController& OpenSettings() {
    engine::SceneObject* panel = nullptr;
    engine.visitObjects([&](engine::SceneObject& o) {
      if (o.name() == "SettingsPanel") panel = &o;
      return panel == nullptr;
    });
    EXPECT_NE(panel, nullptr);
    panel->SetActive(true);
    Frames(1);
    return *panel->GetComponent<SettingsController>();
  }
  // A muted play does not count. The records pile up from the start of the scene, so a test that
  // asks about a later moment has to clear them first.
  bool Played(const std::string& clip) const {
    for (const auto& r : engine::AudioMixer::Get().records())
      if (r.clip == clip && !r.muted) return true;
    return false;
  }
  engine::Engine engine;
};

TEST_F(MenuTest, StoredTogglesSetTheSourcesWhenTheManagerIsCreated) {
  struct Case {
    const char* music;
    const char* sfx;
    bool bgm, ui;
  } cases[] = {{"enabled", "enabled", true, true},
               {"disabled", "disabled", false, false},
               {"disabled", "enabled", false, true},
               {"on", "", true, true}};  // neither value: the scene's (enabled) sources stay
  for (const Case& c : cases) {
    // Marks the first run as past, as the other tests with stored toggles do; the test of the
    // defaults leaves it unset.
    engine::Settings().SetInt("FirstSession", 1);
    engine::Settings().SetString("music", c.music);
    engine::Settings().SetString("sfx", c.sfx);
    engine.scenes().StartWith(scenes::kSplashScene);
    Frames(1);
    AudioManager* a = AudioManager::instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->bgmAudioSource->enabled(), c.bgm) << c.music;
    EXPECT_EQ(a->uiAudioSource->enabled(), c.ui) << c.sfx;
    // The death sound has no setting of its own and follows the effects toggle, hence the same
    // expected value as the UI source.
    EXPECT_EQ(a->deathAudioSource->enabled(), c.ui) << c.sfx;
    // The manager survives scene loads, so without this the next case would find the old one,
    // still set up from the previous values.
    engine.DestroyImmediate(a->object());
  }
}

TEST_F(MenuTest, TheManagerSurvivesLoadsAndASecondCopyDoesNotReplaceIt) {
  engine.scenes().StartWith(scenes::kSplashScene);
  Frames(1);
  AudioManager* first = AudioManager::instance();
  ASSERT_NE(first, nullptr);
  // Puts a second manager into the running scene; the first has to remain the instance both now
  // and after the load.
  scenes::MakeAudioManager(engine.scenes().activeScene());
  engine.scenes().LoadScene(scenes::kMenuScene);
  Frames(2);
  EXPECT_EQ(AudioManager::instance(), first);
  EXPECT_TRUE(Played("menuBgm"));
  EXPECT_EQ(first->bgmAudioSource->volume(), 0.6f);
}

TEST_F(MenuTest, FirstRunSettingsPanelShowsTheDefaults) {
  StartMenu();
  // Starting the menu may already have played the music. With the records cleared, a hit below can
  // come only from opening the panel.
  engine::AudioMixer::Get().Clear();
  SettingsController& s = OpenSettings();
  EXPECT_TRUE(Played("menuBgm")) << "the panel starts the menu music";
  EXPECT_TRUE(s.musicEnabled->activeSelf());
  EXPECT_FALSE(s.musicDisabled->activeSelf());
  EXPECT_TRUE(s.sfxEnabled->activeSelf());
  EXPECT_TRUE(s.shadowsDisabled->activeSelf());
  EXPECT_FALSE(s.shadowsEnabled->activeSelf());
  EXPECT_EQ(s.sensitivitySlider->value(), 4.f);
  ASSERT_TRUE(s.sensitivitySlider->valueText);
  EXPECT_EQ(s.sensitivitySlider->valueText->text, "4.0") << "the slider shows its value";
  // One call has to update both the stored value and the label; no frame runs in between.
  s.sensitivitySlider->SetValue(7.5f);
  EXPECT_EQ(engine::Settings().GetFloat("sensitivity"), 7.5f);
  EXPECT_EQ(s.sensitivitySlider->valueText->text, "7.5");
  // ON and OFF read apart at a glance: they differ in colour, not only in their labels.
  EXPECT_NE(s.musicEnabled->GetComponent<engine::Image>()->color, s.shadowsDisabled->GetComponent<engine::Image>()->color);
  s.DisableSfx();
  EXPECT_EQ(engine::Settings().GetString("sfx"), "disabled");
  EXPECT_FALSE(AudioManager::instance()->uiAudioSource->enabled());
}

TEST_F(MenuTest, TheSoundSettingSilencesEveryEffectAndTheMusicSettingOnlyTheMusic) {
  engine::Settings().SetInt("FirstSession", 1);
  engine::Settings().SetString("sfx", "disabled");  // stored in an earlier session
  StartMenu();
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
  // Checked before the settings panel is opened: the stored toggle has to reach the mixer's
  // effects group at startup, not just when the panel is used.
  EXPECT_EQ(mixer.groupVolume(engine::AudioGroup::Effects), 0);
  // An effect of the world: a looping engine on a car.
  auto* car = engine.scenes().activeScene().CreateObject("car").AddComponent<engine::AudioSource>();
  car->loop = true;
  car->setClip(engine::AudioClip::Create("engine", 1, engine::AudioTimbre::Engine));
  car->Play();
  // Gives the volume of the single live voice, or -1 when there is not exactly one, so a missing
  // or extra voice fails the checks for 0 as well as those for 1.
  const auto heard = [&] {
    std::vector<engine::AudioVoice> voices;
    mixer.LiveVoices(voices);
    return voices.size() == 1 ? voices[0].volume : -1.f;
  };
  EXPECT_EQ(heard(), 0);
  SettingsController& s = OpenSettings();
  const engine::AudioSource& music = *AudioManager::instance()->bgmAudioSource;
  EXPECT_GT(mixer.Heard(music, music.volume()), 0) << "the music plays on";
  s.EnableSfx();
  EXPECT_EQ(heard(), 1);
  s.DisableMusic();
  // The car belongs to the effects group, so switching the music off must leave it at full volume.
  EXPECT_EQ(heard(), 1);
  EXPECT_EQ(mixer.Heard(music, 1), 0);
  s.DisableSfx();
  // A silenced one-shot is still recorded, with a heard volume of 0, so the last record is the
  // crash. The check after it still finds the looping engine as the one live voice.
  car->PlayOneShot(engine::AudioClip::Create("crash", 0.9f, engine::AudioTimbre::Crash));
  EXPECT_EQ(mixer.records().back().heard, 0);
  EXPECT_EQ(heard(), 0);
}

TEST_F(MenuTest, TheLinksOpenTheirAddressesAndSaySo) {
  StartMenu();
  for (const char* button : {"MoreGamesButton", "RateUsButton", "PrivacyButton"}) {
    engine::Button* b = engine::FindTapTarget(engine, button, std::nullopt);
    ASSERT_NE(b, nullptr) << button;
    b->Click();
  }
  const std::vector<std::string>& urls = engine.application().openedUrls;
  ASSERT_EQ(urls.size(), 3u);
  // The addresses are stored in click order, so index 1 belongs to RateUsButton. Searching
  // backwards from position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(urls[1].rfind("market://", 0), 0u) << "Rate Us goes to the store page";
  for (const std::string& url : urls) EXPECT_TRUE(engine::Log::Contains("Opening link: " + url)) << url;
}

TEST_F(MenuTest, StoredMusicOffKeepsTheMenuSilent) {
  engine::Settings().SetInt("FirstSession", 1);
  engine::Settings().SetString("music", "disabled");
  StartMenu();
  SettingsController& s = OpenSettings();
  // The records are not cleared here, so this covers the whole way from the splash to the opened
  // panel.
  EXPECT_FALSE(Played("menuBgm"));
  EXPECT_TRUE(s.musicDisabled->activeSelf());
  EXPECT_FALSE(s.musicEnabled->activeSelf());
  s.EnableMusic();
  EXPECT_TRUE(Played("menuBgm")) << "the music source plays its clip again once enabled";
  EXPECT_EQ(engine::Settings().GetString("music"), "enabled");
}

TEST_F(MenuTest, AStoredUnlockHidesTheModeLockAtOnce) {
  for (int stored : {0, 1}) {
    // Stored before the scene starts, because the lock has to be right after the first frame,
    // while the cover is still up.
    engine::Settings().SetInt("ModeUnlocked", stored);
    engine.scenes().StartWith(scenes::kMenuScene);
    Frames(1);
    MenuManager* m = MenuManager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->modeLock->activeSelf(), stored == 0);
    EXPECT_EQ(m->modeUnlocked->activeSelf(), stored == 1);
    EXPECT_TRUE(m->LoadingPanel2->activeSelf());
    // 782 frames, two more than 13 s.
    Frames(13 * 60 + 2);
    EXPECT_FALSE(m->LoadingPanel2->activeSelf()) << "the cover goes within 13 s";
  }
}

TEST_F(MenuTest, BackFromModeSelectionShowsTheMenuAfterItsCoverAndSpendsTheSkinAdSkip) {
  StartMenu();
  MenuManager* m = MenuManager::instance();
  ASSERT_NE(m, nullptr);
  Frames(13 * 60 + 2);  // the menu's own cover has gone
  // Sets by hand the state that choosing a mode leaves behind: menu hidden, mode selection shown.
  m->mainMenu->SetActive(false);
  m->modeSelection->SetActive(true);
  PlayerSelection::r_adWatched() = true;  // a skin was unlocked by a rewarded ad
  m->ModeSelectionBack();
  EXPECT_TRUE(m->LoadingPanel2->activeSelf());
  // 290 frames are about 4.8 s, and the 20 below bring it to about 5.2 s, either side of the 5 s
  // limit. The flag is still set at the first check, so it is cleared when the cover goes, not by
  // the click on Back.
  Frames(5 * 60 - 10);
  EXPECT_TRUE(m->LoadingPanel2->activeSelf()) << "the cover stays 5 s";
  EXPECT_TRUE(PlayerSelection::r_adWatched());
  Frames(20);
  EXPECT_FALSE(m->LoadingPanel2->activeSelf());
  EXPECT_FALSE(m->modeSelection->activeSelf());
  EXPECT_TRUE(m->mainMenu->activeSelf());
  EXPECT_FALSE(PlayerSelection::r_adWatched()) << "the skip of one interstitial is spent";
}

TEST_F(MenuTest, AModeButtonAsksForAnInterstitialUnlessASkinAdJustPlayed) {
  StartMenu();
  MenuManager* m = MenuManager::instance();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(sdk::Vantor::Instance(), nullptr) << "the splash's SDK goes on into the menu";
  // Counts the log lines of attempts to show an ad, not ads shown. The count runs from the start
  // of the test, so 0 and then 1 means that only the second call asked.
  const auto asked = [] {
    int n = 0;
    for (const auto& r : engine::Log::Records()) n += r.text.find("Trying to show ad for Default") != std::string::npos;
    return n;
  };
  PlayerSelection::r_adWatched() = true;
  m->ShowInterstitialAd();
  EXPECT_EQ(asked(), 0) << "a rewarded skin ad stands in for the interstitial";
  // The flag is shared static state, so it is set explicitly before each call; ending on false
  // also leaves no skip for a later test.
  PlayerSelection::r_adWatched() = false;
  m->ShowInterstitialAd();
  EXPECT_EQ(asked(), 1);
}

}  // namespace
}  // namespace flow
