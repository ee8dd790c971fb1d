#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace engine {

void AudioMixer::Record(AudioPlayRecord r) {
  r.sequence = ++lastSequence_;
  records_.push_back(std::move(r));
  while (records_.size() > capacity_) records_.pop_front();
}

std::vector<AudioPlayRecord> AudioMixer::Since(uint64_t sequence) const {
  std::vector<AudioPlayRecord> out;
  for (const AudioPlayRecord& r : records_)
    if (r.sequence > sequence) out.push_back(r);
  return out;
}

void AudioMixer::setCapacity(size_t n) {
  capacity_ = n > 0 ? n : 1;
  while (records_.size() > capacity_) records_.pop_front();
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
  const float near = std::max(0.f, source.minDistance), far = std::max(near, source.maxDistance);
  if (d <= near) return v;
  if (d >= far) return 0;
  // Falls as 1/d from the near distance, eased to nothing at the far one.
  const float fade = 1 - (d - near) / (far - near);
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
