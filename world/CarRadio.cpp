/*
 * Stateless helpers that work on the caller's audio source, ignore a null one, and leave the song
 * counter with the caller.
 */
#include "world/CarRadio.h"

#include "platform/engine/Random.h"

namespace world::CarRadio {

void PlayRandom(engine::AudioSource* radio, const RadioClips& clips) {
  if (!radio) return;
  radio->setEnabled(true);
  // With no clips the source keeps the clip it has and plays that.
  if (!clips.empty()) radio->setClip(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
  radio->Play();
}

void PlayNext(engine::AudioSource* radio, const RadioClips& clips, int& next) {
  if (!radio || clips.empty()) return;
  // A counter outside this list starts over at 0; with 3 songs, 2 plays the last and leaves 0.
  if (next < 0 || next >= static_cast<int>(clips.size())) next = 0;
  radio->setClip(clips[static_cast<size_t>(next)]);
  radio->Play();
  next = (next + 1) % static_cast<int>(clips.size());
}

void Stop(engine::AudioSource* radio) {
  if (!radio) return;
  radio->Stop();
  radio->setEnabled(false);
}

}  // namespace world::CarRadio
