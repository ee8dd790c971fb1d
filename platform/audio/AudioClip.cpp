/*
 * Builds immutable clips and sorts timbres into sustained and one-time sounds; a bad length is
 * logged and replaced, so the caller still gets a clip.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/engine/Log.h"

namespace engine {

bool IsContinuous(AudioTimbre t) {
  return t == AudioTimbre::Engine || t == AudioTimbre::TyreSqueal || t == AudioTimbre::Ambience;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float lengthSeconds, AudioTimbre timbre) {
  if (!std::isfinite(lengthSeconds) || lengthSeconds < 0) {
    Log::Error("AudioClip \"" + name + "\": length " + std::to_string(lengthSeconds) +
               " is not a number of seconds of at least 0; using 0");
    lengthSeconds = 0;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), lengthSeconds, timbre));
}

}  // namespace engine
