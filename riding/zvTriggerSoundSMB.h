#pragma once
// Plays a random clip, at a random pitch, at a moment of an animator state (footsteps, a door).
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "riding/zvStateTriggerSMB.h"

namespace com::brennix::games {

class zvTriggerSoundSMB : public zvStateTriggerSMB {
 public:
  /// An object with an audio source, created once at the animator's position.
  engine::Template audioSourceTemplate;
  std::vector<std::shared_ptr<const engine::AudioClip>> clipList;
  /// The pitch is random within 1 ± this.
  float randomPitchRange = 0.2f;
  engine::Ref<engine::SceneObject> audioSourceObject;

  /// A random clip of clipList through the audio source object (made first when missing).
  void PlayClip(engine::Animator& animator);

 protected:
  void Act(engine::Animator& animator) override { PlayClip(animator); }
};

}  // namespace com::brennix::games
