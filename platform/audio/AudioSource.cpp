/*
 * Derives playback from a clock instead of ticking each frame. Play notes the clock value at which
 * the clip starts and PlayOneShot the value at which its sound ends; isPlaying and time compare
 * these with the clock now. Changing the pitch or pausing first folds the elapsed time into
 * clockBase_ through rebase. Each start goes to the mixer through report.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {
constexpr float kMaxPitch = 3;
}  // namespace

double AudioSource::clock() const {
  if (paused_) return clockBase_;
  // With base 2, anchor 10, pitch 1.5 and unscaled time 14, the clock reads 2 + 4 × 1.5 = 8.
  return clockBase_ + (Time::unscaledTime() - clockAnchor_) * static_cast<double>(pitch_);
}

void AudioSource::rebase() {
  clockBase_ = clock();
  clockAnchor_ = Time::unscaledTime();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> c) {
  if (c == clip_) return;
  // isPlaying and time read clip_ without a null check while playing_ is set, and the new clip may
  // be null. One-shots play on.
  playing_ = false;
  clip_ = std::move(c);
}

void AudioSource::setVolume(float v) {
  if (std::isfinite(v)) volume_ = Mathf::Clamp01(v);
}

void AudioSource::setPitch(float p) {
  if (!std::isfinite(p)) return;
  // Must come before the new pitch is stored: 4 seconds played at pitch 1 stay 4, where a later
  // rebase at pitch 2 would count them as 8.
  rebase();
  pitch_ = Mathf::Clamp(p, 0.f, kMaxPitch);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  paused_ = false;
  rebase();
  playing_ = true;
  playStart_ = clockBase_;
  report(*clip_, volume_, false);
}

void AudioSource::Stop() {
  rebase();
  playing_ = false;
  paused_ = false;
  oneShotEnds_.clear();
}

void AudioSource::Pause() {
  if (paused_) return;
  rebase();
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  // Moving only the anchor keeps the paused stretch from counting as played.
  clockAnchor_ = Time::unscaledTime();
  paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
  if (!c) {
    Log::Warning("PlayOneShot was called with a null AudioClip on \"" + name() + "\"");
    return;
  }
  if (!isActiveAndEnabled()) return;
  double now = clock();
  std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
  oneShotEnds_.push_back(now + c->length());
  float scale = std::isfinite(volumeScale) && volumeScale > 0 ? volumeScale : 0.f;
  report(*c, volume_ * scale, true);
}

double AudioSource::clipPosition() const { return clock() - playStart_; }

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  if (playing_ && (loop ? clip_->length() > 0 : clipPosition() < clip_->length())) return true;
  double now = clock();
  return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double end) { return end > now; });
}

float AudioSource::time() const {
  if (!playing_) return 0;
  double length = clip_->length(), pos = clipPosition();
  // The length check keeps fmod from dividing by 0; position 7 in a 3-second loop gives 1.
  if (loop) return length > 0 ? static_cast<float>(std::fmod(pos, length)) : 0.f;
  return pos < length ? static_cast<float>(pos) : 0.f;
}

void AudioSource::report(const AudioClip& c, float volume, bool oneShot) const {
  AudioMixer& mixer = AudioMixer::Get();
  AudioPlayRecord& r = mixer.Add();
  r.clip = c.name();
  r.source = name();
  r.time = Time::unscaledTime();
  r.volume = volume;
  r.pitch = pitch_;
  r.loop = loop && !oneShot;
  r.oneShot = oneShot;
  r.muted = mute;
  r.timbre = c.timbre();
  r.group = group;
  r.heard = mute ? 0.f : mixer.Heard(*this, volume);
}

void AudioSource::OnEnabled() {
  AudioMixer::Get().Track(*this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisabled() {
  Stop();
  AudioMixer::Get().Untrack(*this);
}

}  // namespace engine
