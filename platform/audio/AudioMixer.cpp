/*
 * Keeps the latest play records in a ring, numbers them, and works out how loud a source is heard.
 * Sources enter through Track and leave through Untrack. LiveVoices follows that list of raw
 * pointers, so a source has to leave it before it is destroyed; ComponentDestroyed sees to that as
 * well.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace engine {

AudioPlayRecord& AudioMixer::Add() {
  AudioRecords& k = records_;
  const size_t n = k.slots_.size();
  // With 4 slots, head 1 and count 4, (1 + 4) % 4 = 1 picks the oldest slot, and head then moves
  // to 2.
  AudioPlayRecord& slot = k.slots_[(k.head_ + k.count_) % n];
  if (k.count_ < n)
    ++k.count_;
  else
    k.head_ = (k.head_ + 1) % n;
  slot.sequence = ++lastSequence_;
  return slot;
}

void AudioMixer::Record(const AudioPlayRecord& r) {
  AudioPlayRecord& slot = Add();
  const uint64_t sequence = slot.sequence;
  // Assigned field by field, so the slot's strings keep their storage.
  slot = r;
  // The copy also overwrote the slot's number, so the one from Add is put back.
  slot.sequence = sequence;
}

std::vector<AudioPlayRecord> AudioMixer::Since(uint64_t sequence) const {
  std::vector<AudioPlayRecord> out;
  for (const AudioPlayRecord& r : records_)
    if (r.sequence > sequence) out.push_back(r);
  return out;
}

void AudioMixer::setCapacity(size_t n) {
  // Add and the records' index operator take a remainder by the slot count, so it must not be 0.
  n = std::max<size_t>(n, 1);
  AudioRecords kept;
  kept.slots_.resize(n);
  kept.count_ = std::min(n, records_.count_);
  // Copied out in age order, so head restarts at 0; shrinking from 5 records to 3 keeps indices 2,
  // 3 and 4.
  for (size_t i = 0; i < kept.count_; ++i) kept.slots_[i] = records_[records_.count_ - kept.count_ + i];
  records_ = std::move(kept);
}

void AudioMixer::setVolume(float v) {
  if (std::isfinite(v)) master_ = Mathf::Clamp01(v);
}

void AudioMixer::setGroupVolume(AudioGroup g, float v) {
  if (std::isfinite(v)) groups_[static_cast<size_t>(g)] = Mathf::Clamp01(v);
}

float AudioMixer::Heard(const AudioSource& source, float volume) const {
  float v = volume * master_ * groupVolume(source.group);
  if (!source.spatial || v <= 0) return v;
  const float d = Vector3::Distance(source.transform().position(), listener_);
  // A near distance of a tenth of a metre at least, so the 1/d fall has somewhere to start.
  const float near = std::isfinite(source.minDistance) ? std::max(0.1f, source.minDistance) : 0.1f;
  const float far = std::isfinite(source.maxDistance) ? std::max(near, source.maxDistance) : near;
  if (d <= near) return v;
  if (d >= far) return 0;
  // Falls as 1/d from the near distance, eased to nothing at the far one.
  const float fade = 1 - (d - near) / (far - near);
  // With near 8, far 70 and d 39, fade is 1 - 31/62 = 0.5 and the result is v × 8/39 × 0.5, about
  // 0.10 v.
  return v * near / d * fade;
}

void AudioMixer::LiveVoices(std::vector<AudioVoice>& out) const {
  out.clear();
  for (const AudioSource* s : sources_) {
    const AudioClip* c = s->clip().get();
    if (!s->loop || !c || !IsContinuous(c->timbre()) || !s->isPlaying()) continue;
    out.push_back({s->id(), c->timbre(), s->mute ? 0.f : Heard(*s, s->volume()), s->pitch()});
  }
}

void AudioMixer::Track(AudioSource& s) {
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioMixer::Untrack(AudioSource& s) { std::erase(sources_, &s); }

void AudioMixer::ComponentDestroyed(Component& c) {
  if (auto* s = dynamic_cast<AudioSource*>(&c)) Untrack(*s);
}

}  // namespace engine
