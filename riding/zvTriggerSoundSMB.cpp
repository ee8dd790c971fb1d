/*
 * Plays a randomly chosen clip through one audio object that is created on demand and reused for
 * later triggers.
 */
#include "riding/zvTriggerSoundSMB.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace com::brennix::games {

void zvTriggerSoundSMB::PlayClip(engine::Animator& animator) {
  if (clipList.empty()) return;
  // Without a template and an existing object, the method ends below without sound.
  if (!audioSourceObject && audioSourceTemplate)
    audioSourceObject = &engine::Engine::Get().Instantiate(audioSourceTemplate, animator.transform().position(),
                                                           engine::Quaternion::identity());
  engine::SceneObject* o = audioSourceObject.get();
  engine::AudioSource* source = o ? o->GetComponent<engine::AudioSource>() : nullptr;
  if (!source) return;
  // The index relies on the integer Range leaving out its upper bound: three clips give 0, 1 or 2.
  source->setClip(clipList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clipList.size())))]);
  // A range of 0.2 gives a pitch between 0.8 and 1.2.
  source->setPitch(engine::Random::Range(1.f - randomPitchRange, 1.f + randomPitchRange));
  source->Play();
}

}  // namespace com::brennix::games
