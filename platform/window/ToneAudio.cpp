#include "platform/window/ToneAudio.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/audio/AudioMixer.h"

namespace window {

namespace {

// Probing for a device without one fills standard error with the sound library's complaints.
bool AudioAvailable() {
  std::error_code ec;
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER") || std::filesystem::exists("/dev/snd", ec))
    return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && (std::filesystem::exists(std::string(runtime) + "/pulse/native", ec) ||
                     std::filesystem::exists(std::string(runtime) + "/pipewire-0", ec));
}

}  // namespace

std::unique_ptr<ToneAudio> ToneAudio::Open(engine::Engine& engine) {
  if (!AudioAvailable() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<ToneAudio> a(new ToneAudio(engine));
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &ToneAudio::Mix;
  want.userdata = a.get();
  a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (a->device_ == 0) return nullptr;
  a->rate_ = have.freq;
  // Sounds started before the window opened are not replayed.
  a->played_ = engine::AudioMixer::Get().lastSequence();
  SDL_PauseAudioDevice(a->device_, 0);
  return a;
}

ToneAudio::~ToneAudio() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void ToneAudio::Play() {
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
  if (mixer.lastSequence() == played_) return;
  std::lock_guard lock(mutex_);
  for (const engine::AudioPlayRecord& r : mixer.Since(played_)) {
    if (r.muted || r.volume <= 0) continue;
    // A fixed pitch per clip name, within two octaves above 220 Hz.
    const double base = 220.0 * std::pow(2.0, static_cast<double>(std::hash<std::string>{}(r.clip) % 24) / 12.0);
    tones_.push_back({base * r.pitch, 0, 0.2f * r.volume, rate_ / 6});
  }
  played_ = mixer.lastSequence();
}

void ToneAudio::Mix(void* self, uint8_t* stream, int bytes) {
  auto& a = *static_cast<ToneAudio*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  const int n = bytes / static_cast<int>(sizeof(float));
  for (int i = 0; i < n; ++i) out[i] = 0;
  std::lock_guard lock(a.mutex_);
  for (Tone& t : a.tones_) {
    const double step = 2 * M_PI * t.frequency / a.rate_;
    for (int i = 0; i < n && t.samplesLeft > 0; ++i, --t.samplesLeft) {
      // A short fade at the end keeps the tone from clicking.
      const float fade = std::min(1.f, static_cast<float>(t.samplesLeft) / 400.f);
      out[i] += t.volume * fade * static_cast<float>(std::sin(t.phase));
      t.phase += step;
    }
  }
  std::erase_if(a.tones_, [](const Tone& t) { return t.samplesLeft <= 0; });
}

}  // namespace window
