/*
 * Adds a looping audio source to its own object on creation, then switches that source with the
 * component and starts it if it is not playing.
 */
#include "platform/packages/AmbienceSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/SceneObject.h"

namespace packages {

void AmbienceSource::OnCreated() {
  // Static, so all instances share one clip.
  static const auto clip = engine::AudioClip::Create("cityAmbience", 30, engine::AudioTimbre::Ambience);
  engine::AudioSource* s = object().AddComponent<engine::AudioSource>();
  s->loop = true;
  s->setVolume(0.35f);
  s->setClip(clip);
  source_ = s;
}

void AmbienceSource::OnEnabled() {
  engine::AudioSource* s = source_.get();
  if (!s) return;
  s->setEnabled(true);
  if (!s->isPlaying()) s->Play();
}

void AmbienceSource::OnDisabled() {
  if (engine::AudioSource* s = source_.get()) s->setEnabled(false);
}

}  // namespace packages
