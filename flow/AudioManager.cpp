/*
 * Plays the game's music and sounds by giving a clip to one of its audio sources, and turns the
 * stored settings into mixer volumes. OnCreated registers the manager, keeps its object across
 * scene loads and applies the settings; after that the Play methods all go through one helper.
 * Music tracks and the police siren share a source, so starting one replaces the clip of the
 * other.
 */
#include "flow/AudioManager.h"

#include <string>

#include "flow/StoredKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/StoredSettings.h"

namespace flow {
namespace {

using Known = engine::SingleInstance<AudioManager>;

// A negative volume means "leave the source's volume alone": a click keeps whatever its source
// has, while the menu music sets 0.6. Without a source the call does nothing.
void Play(const engine::Ref<engine::AudioSource>& source, const std::shared_ptr<const engine::AudioClip>& clip,
          float volume = -1.f) {
  engine::AudioSource* s = source.get();
  if (!s) return;
  s->setClip(clip);
  if (volume >= 0.f) s->setVolume(volume);
  s->Play();
}

void SetEnabled(const engine::Ref<engine::AudioSource>& source, bool on) {
  if (engine::AudioSource* s = source.get()) s->setEnabled(on);
}

}  // namespace

AudioManager* AudioManager::instance() { return Known::Get(); }

void AudioManager::OnCreated() {
  Known::SetIfNone(*this);
  engine::Scenes().DontDestroyOnLoad(object());
  // Puts the source under the music volume that ApplySettings sets, apart from the effects volume.
  if (engine::AudioSource* bgm = bgmAudioSource.get()) bgm->group = engine::AudioGroup::Music;
  ApplySettings();
  // Values other than the two toggles leave the sources as the scene set them.
  const std::string music = engine::Settings().GetString(keys::Music);
  if (music == keys::Enabled) SetEnabled(bgmAudioSource, true);
  if (music == keys::Disabled) SetEnabled(bgmAudioSource, false);
  const std::string sfx = engine::Settings().GetString(keys::Sfx);
  if (sfx == keys::Enabled || sfx == keys::Disabled) {
    SetEnabled(uiAudioSource, sfx == keys::Enabled);
    SetEnabled(deathAudioSource, sfx == keys::Enabled);
  }
}

void AudioManager::ApplySettings() {
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
  // Only the stored Disabled value mutes, so a missing or unknown value counts as on. With music
  // Disabled and sound unset, the volumes become 0 and 1.
  const auto on = [](const char* key) { return engine::Settings().GetString(key) != keys::Disabled; };
  mixer.setGroupVolume(engine::AudioGroup::Music, on(keys::Music) ? 1.f : 0.f);
  mixer.setGroupVolume(engine::AudioGroup::Effects, on(keys::Sfx) ? 1.f : 0.f);
}

void AudioManager::PlayMenuBGM() { Play(bgmAudioSource, menuBgm, 0.6f); }
void AudioManager::PlaySelectionBGM() { Play(bgmAudioSource, selectionBgm, 0.65f); }
void AudioManager::PlayGameplayBGM() { Play(bgmAudioSource, gameplayBgm, 0.25f); }
// Runs on the music source, so it follows the music setting and not the sound one.
void AudioManager::PlayPoliceSirenSound() { Play(bgmAudioSource, PoliceSiren, 1.f); }
void AudioManager::PlayClickSound() { Play(uiAudioSource, click); }
void AudioManager::PlayWhooshSound() { Play(uiAudioSource, whoosh); }
void AudioManager::PlayDialToneSound() { Play(uiAudioSource, dialTone); }
void AudioManager::PlayProcessingSound() { Play(uiAudioSource, processing); }
void AudioManager::PlayErrorSound() { Play(uiAudioSource, error); }
void AudioManager::PlayMaleDeathSound() { Play(deathAudioSource, maleDeath); }
void AudioManager::PlayGirlDeathSound() { Play(deathAudioSource, girlDeath); }

void AudioManager::DisableMusic() {
  if (engine::AudioSource* s = bgmAudioSource.get()) s->Stop();
}

// Does not restart music that DisableMusic stopped. On playing gameplay music it raises the volume
// from 0.25 to 0.65.
void AudioManager::EnableMusic() {
  if (engine::AudioSource* s = bgmAudioSource.get()) s->setVolume(0.65f);
}

}  // namespace flow
