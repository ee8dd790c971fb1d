#pragma once
// The game's one audio manager: made in the first scene, kept across loads, owning the
// music, interface, death and horn sources and playing each screen's music and sounds. The
// music and sound settings set the mixer's music and effects volumes, so a sound setting that
// is off silences every effect in the world (engines, tyres, crashes, doors, steps, ambience).
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace flow {

class AudioManager : public engine::Component {
 public:
  /// The live manager, or nullptr; a later copy never replaces it.
  static AudioManager* instance();

  engine::Ref<engine::AudioSource> bgmAudioSource, uiAudioSource, deathAudioSource, hornAudioSource;
  std::shared_ptr<const engine::AudioClip> click, whoosh, dialTone, processing, error, menuBgm, selectionBgm,
      gameplayBgm, PoliceSiren, girlDeath, maleDeath;

  void OnCreated() override;
  /// Applies the stored music and sound settings to the mixer's group volumes (on when neither
  /// toggle is stored); the settings screen calls it after each toggle.
  void ApplySettings();

  void PlayMenuBGM();
  void PlaySelectionBGM();
  void PlayGameplayBGM();
  void PlayPoliceSirenSound();
  void PlayClickSound();
  void PlayWhooshSound();
  void PlayDialToneSound();
  void PlayProcessingSound();
  void PlayErrorSound();
  void PlayMaleDeathSound();
  void PlayGirlDeathSound();
  /// Stops the music source.
  void DisableMusic();
  /// Sets the music volume only.
  void EnableMusic();
};

}  // namespace flow
