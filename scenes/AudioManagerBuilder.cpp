/*
 * Creates the audio manager object, gives it four child sources and fills its clip fields, leaving
 * playback to the manager. No clip is put on a source here.
 */
#include "flow/AudioManager.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void MakeAudioManager(engine::Scene& scene) {
  engine::SceneObject& root = scene.CreateObject("AudioManager");
  // Each source gets its own child object, so a sound on one channel need not cut off another,
  // such as a click over the music.
  auto source = [&](const char* name, bool music) {
    auto* s = scene.CreateObject(name, &root.transform()).AddComponent<engine::AudioSource>();
    s->loop = music;
    // Enabling a source again must not replay its last sound.
    s->playOnAwake = music;
    return s;
  };
  auto* audio = root.AddComponent<flow::AudioManager>();
  // Only this source is created as music, so it alone loops and has playOnAwake set; the other
  // three play on request.
  audio->bgmAudioSource = source("BgmAudioSource", true);
  audio->uiAudioSource = source("UiAudioSource", false);
  audio->deathAudioSource = source("DeathAudioSource", false);
  audio->hornAudioSource = source("HornAudioSource", false);
  using engine::AudioClip;
  audio->click = AudioClip::Create("click", 0.12f);
  audio->whoosh = AudioClip::Create("whoosh", 0.5f);
  audio->dialTone = AudioClip::Create("dialTone", 0.3f);
  audio->processing = AudioClip::Create("processing", 2.f);
  audio->error = AudioClip::Create("error", 0.6f);
  audio->menuBgm = AudioClip::Create("menuBgm", 96.f);
  audio->selectionBgm = AudioClip::Create("selectionBgm", 84.f);
  audio->gameplayBgm = AudioClip::Create("gameplayBgm", 150.f);
  audio->PoliceSiren = AudioClip::Create("PoliceSiren", 4.f);
  audio->girlDeath = AudioClip::Create("girlDeath", 1.2f);
  audio->maleDeath = AudioClip::Create("maleDeath", 1.1f);
}

}  // namespace scenes
