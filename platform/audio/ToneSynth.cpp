#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Seconds over which a voice moves most of the way to a new pitch or volume.
constexpr double kFrequencyGlide = 0.04;
constexpr double kGainGlide = 0.02;
// A voice this quiet and going no louder has ended (a listed silent source takes no voice).
constexpr float kSilent = 1e-4f;
// The engine's harmonics: at most this many, none above the edge (Hz).
constexpr int kEngineHarmonics = 12;
constexpr double kEngineEdge = 2000;
// Samples of fade at the end of a one-shot, so it never stops on a step.
constexpr int kEndFade = 400;

// Uniform in -1..1, from a xorshift generator.
float Noise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) * (2.f / 4294967295.f) - 1.f;
}

uint32_t Seed(uint64_t v) {
  v = (v ^ (v >> 33)) * 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  return static_cast<uint32_t>(v) | 1u;
}

// One-pole low-pass share per sample for a cut-off frequency (close to 1 - e^-x for the low
// cut-offs used, without an exponential per sample).
float LowPass(double hz, int rate) {
  const double x = kTwoPi * hz / rate;
  return static_cast<float>(x / (1 + x));
}

}  // namespace

ToneSynth::ToneSynth(int sampleRate)
    : rate_(std::max(sampleRate, 8000)),
      frequencyRamp_(static_cast<float>(1 - std::exp(-1 / (kFrequencyGlide * rate_)))),
      gainRamp_(static_cast<float>(1 - std::exp(-1 / (kGainGlide * rate_)))) {}

double ToneSynth::Fundamental(AudioTimbre t, double pitch) {
  switch (t) {
    case AudioTimbre::Engine: return 100 * pitch;  // a four-cylinder's firing note: rpm / 30 at pitch rpm / 3000
    case AudioTimbre::TyreSqueal: return 1300 * pitch;
    case AudioTimbre::Ambience: return 160 * pitch;
    default: return 0;
  }
}

int ToneSynth::voiceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.used; }));
}

void ToneSynth::SetVoices(std::span<const AudioVoice> voices) {
  for (Voice& v : voices_) v.live = false;
  for (const AudioVoice& in : voices) {
    if (!IsContinuous(in.timbre)) continue;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const Voice& v) { return v.used && v.source == in.source && v.timbre == in.timbre; });
    if (it == voices_.end()) {
      if (in.volume <= 0) continue;
      it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.used; });
      if (it == voices_.end()) continue;
      *it = Voice{true, false, in.source, in.timbre};
      it->frequency = Fundamental(in.timbre, in.pitch);
      it->noise = Seed(in.source);
    }
    it->live = true;
    it->targetFrequency = Fundamental(in.timbre, in.pitch);
    it->targetGain = std::clamp(in.volume, 0.f, 1.f);
  }
  for (Voice& v : voices_)
    if (!v.live) v.targetGain = 0;
}

void ToneSynth::Start(const AudioPlayRecord& r) {
  if (r.heard <= 0 || (r.loop && IsContinuous(r.timbre))) return;
  auto it = std::find_if(sounds_.begin(), sounds_.end(), [](const Sound& s) { return !s.used; });
  if (it == sounds_.end()) return;
  Sound s{true, r.timbre};
  s.gain = std::min(r.heard, 1.f);
  s.noise = Seed(++started_);
  const double pitch = std::max(r.pitch, 0.05f);
  switch (r.timbre) {
    case AudioTimbre::Crash:
      s.frequency = 55 * pitch;
      s.length = rate_ * 9 / 10;
      break;
    case AudioTimbre::Door:
      s.frequency = 90 * pitch;
      s.length = rate_ / 4;
      break;
    case AudioTimbre::Footstep:
      s.length = rate_ / 8;
      break;
    default:
      // A plain tone: a fixed pitch per clip name, within two octaves above 220 Hz.
      s.timbre = AudioTimbre::Tone;
      s.frequency = 220.0 * std::pow(2.0, static_cast<double>(std::hash<std::string>{}(r.clip) % 24) / 12.0) * pitch;
      s.length = rate_ / 6;
  }
  *it = s;
}

float ToneSynth::voiceSample(Voice& v) {
  v.frequency += (v.targetFrequency - v.frequency) * frequencyRamp_;
  v.gain += (v.targetGain - v.gain) * gainRamp_;
  const double nyquist = 0.45 * rate_;
  float out = 0;
  switch (v.timbre) {
    case AudioTimbre::Engine: {
      // A saw (harmonics falling as 1/k) up to a bright edge, roughened by slow noise on its
      // loudness; each harmonic's sine from the two below it.
      const double edge = std::min(nyquist, kEngineEdge);
      const double c = 2 * std::cos(v.phase);
      double below = 0, sine = std::sin(v.phase);
      for (int k = 1; k <= kEngineHarmonics && k * v.frequency < edge; ++k) {
        out += static_cast<float>(sine) / static_cast<float>(k);
        const double next = c * sine - below;
        below = sine;
        sine = next;
      }
      v.slow += (Noise(v.noise) - v.slow) * LowPass(40, rate_);
      out *= 0.3f * (1 + 2.5f * v.slow);
      v.phase += kTwoPi * v.frequency / rate_;
      break;
    }
    case AudioTimbre::TyreSqueal: {
      // A whine that wavers in pitch and loudness.
      v.slow += (Noise(v.noise) - v.slow) * LowPass(9, rate_);
      v.low += (Noise(v.noise) - v.low) * LowPass(60, rate_);
      out = static_cast<float>(std::sin(v.phase) + 0.3 * std::sin(2 * v.phase)) * 0.2f * (0.7f + 3 * v.low);
      v.phase += kTwoPi * v.frequency * (1 + 0.6 * v.slow) / rate_;
      break;
    }
    case AudioTimbre::Ambience: {
      // Noise through two low-pass stages at the rumble's frequency.
      const float a = LowPass(v.frequency, rate_);
      v.low += (Noise(v.noise) - v.low) * a;
      v.low2 += (v.low - v.low2) * a;
      out = 4 * v.low2;
      break;
    }
    default: break;
  }
  if (v.phase > kTwoPi) v.phase -= kTwoPi;
  return out * v.gain;
}

float ToneSynth::soundSample(Sound& s) {
  const float t = static_cast<float>(s.age) / static_cast<float>(rate_);
  const float end = std::min(1.f, static_cast<float>(s.length - s.age) / kEndFade);
  float out = 0;
  switch (s.timbre) {
    case AudioTimbre::Crash: {
      s.low += (Noise(s.noise) - s.low) * LowPass(1200, rate_);
      const float attack = std::min(1.f, t / 0.002f);
      out = attack * (1.6f * s.low * std::exp(-t / 0.22f) + 0.5f * static_cast<float>(std::sin(s.phase)) * std::exp(-t / 0.12f));
      break;
    }
    case AudioTimbre::Door: {
      const float attack = std::min(1.f, t / 0.001f);
      out = attack * (0.5f * static_cast<float>(std::sin(s.phase)) * std::exp(-t / 0.05f) +
                      0.25f * Noise(s.noise) * std::exp(-t / 0.004f));
      break;
    }
    case AudioTimbre::Footstep: {
      s.low += (Noise(s.noise) - s.low) * LowPass(900, rate_);
      out = std::min(1.f, t / 0.004f) * 1.5f * s.low * std::exp(-t / 0.035f);
      break;
    }
    default: out = 0.2f * static_cast<float>(std::sin(s.phase));
  }
  s.phase += kTwoPi * s.frequency / rate_;
  if (s.phase > kTwoPi) s.phase -= kTwoPi;
  if (++s.age >= s.length) s.used = false;
  return out * end * s.gain;
}

void ToneSynth::Mix(float* out, int n) {
  for (int i = 0; i < n; ++i) {
    float sum = 0;
    for (Voice& v : voices_)
      if (v.used) sum += voiceSample(v);
    for (Sound& s : sounds_)
      if (s.used) sum += soundSample(s);
    out[i] = std::tanh(sum);
  }
  for (Voice& v : voices_)
    if (v.used && v.gain < kSilent && v.targetGain < kSilent) v.used = false;
}

}  // namespace engine
