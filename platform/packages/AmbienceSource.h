#pragma once
// The city's background: a low rumble of distant traffic, heard the same everywhere while the
// component is enabled. It is an effect, so a sound setting that is off silences it.
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace packages {

class AmbienceSource : public engine::Component {
 public:
  /// The looping source on the same object, made when the component is created.
  engine::AudioSource* source() const { return source_.get(); }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace packages
