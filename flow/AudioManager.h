#pragma once
// The game's one audio manager: made in the first scene, kept across loads, owning the
// music, interface, death and horn sources and playing each screen's music and sounds.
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
