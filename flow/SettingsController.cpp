/*
 * Keeps the music, effects and shadow toggles in step across their on and off objects, the stored
 * settings and the audio sources. The Enable and Disable methods go through Toggle, which swaps
 * the objects, stores the value and has AudioManager apply the settings; the audio ones then
 * switch the sources themselves. OnStarted replays the stored values through these same methods,
 * so the screen matches the settings from the beginning.
 */
#include "flow/SettingsController.h"

#include <string>

#include "flow/AudioManager.h"
#include "flow/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StoredSettings.h"

namespace flow {
namespace {

// Shows `on`, hides `off` and stores the toggle.
void Toggle(const engine::Ref<engine::SceneObject>& on, const engine::Ref<engine::SceneObject>& off, const char* key,
            const char* value) {
  // Either object may be unset; the value is stored all the same.
  if (engine::SceneObject* o = on.get()) o->SetActive(true);
  if (engine::SceneObject* o = off.get()) o->SetActive(false);
  engine::Settings().SetString(key, value);
  // Comes after the store, so settings read during this call already hold the new value.
  if (AudioManager* audio = AudioManager::instance()) audio->ApplySettings();
}

void EnableSource(const engine::Ref<engine::AudioSource>& source, bool on) {
  if (engine::AudioSource* s = source.get()) s->setEnabled(on);
}

}  // namespace

void SettingsController::OnStarted() {
  if (AudioManager* audio = AudioManager::instance(); audio && playsMenuMusic) audio->PlayMenuBGM();
  // Pairs a stored key with the two methods that apply its values, so the loop can treat the
  // toggles alike.
  struct Stored {
    const char* key;
    void (SettingsController::*enable)();
    void (SettingsController::*disable)();
  };
  const Stored toggles[] = {{keys::Music, &SettingsController::EnableMusic, &SettingsController::DisableMusic},
                            {keys::Sfx, &SettingsController::EnableSfx, &SettingsController::DisableSfx},
                            {keys::Shadows, &SettingsController::EnableShadows, &SettingsController::DisableShadows}};
  for (const Stored& t : toggles) {
    const std::string v = engine::Settings().GetString(t.key);
    // A value other than these two calls neither method, and the toggle's objects stay as the
    // scene set them.
    if (v == keys::Enabled) (this->*t.enable)();
    if (v == keys::Disabled) (this->*t.disable)();
  }
  // Set without a change event, so filling in the stored value is not taken for a move of the
  // slider.
  if (engine::Slider* s = sensitivitySlider.get()) s->SetValueWithoutNotify(engine::Settings().GetFloat(keys::Sensitivity));
}

void SettingsController::EnableMusic() {
  Toggle(musicEnabled, musicDisabled, keys::Music, keys::Enabled);
  // ApplySettings has already run inside Toggle, so this line has the last word on whether the
  // source is enabled.
  if (AudioManager* audio = AudioManager::instance()) EnableSource(audio->bgmAudioSource, true);
}

void SettingsController::DisableMusic() {
  Toggle(musicDisabled, musicEnabled, keys::Music, keys::Disabled);
  if (AudioManager* audio = AudioManager::instance()) EnableSource(audio->bgmAudioSource, false);
}

void SettingsController::EnableSfx() {
  Toggle(sfxEnabled, sfxDisabled, keys::Sfx, keys::Enabled);
  if (AudioManager* audio = AudioManager::instance()) {
    // Cleared first, so enabling the death source does not replay the last cry.
    if (engine::AudioSource* death = audio->deathAudioSource.get()) death->setClip(nullptr);
    EnableSource(audio->uiAudioSource, true);
    EnableSource(audio->deathAudioSource, true);
  }
}

// The death clip is left alone here; EnableSfx clears it before the sources come back on.
void SettingsController::DisableSfx() {
  Toggle(sfxDisabled, sfxEnabled, keys::Sfx, keys::Disabled);
  if (AudioManager* audio = AudioManager::instance()) {
    EnableSource(audio->uiAudioSource, false);
    EnableSource(audio->deathAudioSource, false);
  }
}

// The open world applies the shadow setting when it starts.
void SettingsController::EnableShadows() { Toggle(shadowsEnabled, shadowsDisabled, keys::Shadows, keys::Enabled); }
void SettingsController::DisableShadows() { Toggle(shadowsDisabled, shadowsEnabled, keys::Shadows, keys::Disabled); }

// The value is stored unclamped, so its range is whatever the caller passes in.
void SettingsController::OnSensitivityChange(float value) { engine::Settings().SetFloat(keys::Sensitivity, value); }

}  // namespace flow
