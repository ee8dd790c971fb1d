#pragma once
// The radio the car and the bike share: a random song on getting in, the next song on the radio button.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace world {

using RadioClips = std::vector<std::shared_ptr<const engine::AudioClip>>;

namespace CarRadio {

/// Turns the radio on with a uniformly random song of `clips` (the engine's seeded random).
void PlayRandom(engine::AudioSource* radio, const RadioClips& clips);
/// Plays song `next` and moves `next` on, back to 0 after the last song.
void PlayNext(engine::AudioSource* radio, const RadioClips& clips, int& next);
/// Stops the radio and turns it off.
void Stop(engine::AudioSource* radio);

}  // namespace CarRadio
}  // namespace world
