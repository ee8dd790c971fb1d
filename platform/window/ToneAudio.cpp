/*
 * Plays the mixer's sounds through an SDL audio device. Play passes the live voices and the newly
 * started sounds to the synthesizer, while SDL calls Mix from its own audio thread to fill the
 * output buffer, so both hold mutex_ around synth_.
 */
#include "platform/window/ToneAudio.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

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
  // No changes allowed: the device converts from the synthesis' rate if it must.
  constexpr int kRate = 44100;
  std::unique_ptr<ToneAudio> a(new ToneAudio(engine, kRate));
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &ToneAudio::Mix;
  want.userdata = a.get();
  a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  // On failure the destructor closes nothing, as device_ is 0.
  if (a->device_ == 0) return nullptr;
  // Sounds started before the window opened are not replayed.
  a->played_ = engine::AudioMixer::Get().lastSequence();
  a->live_.reserve(engine::ToneSynth::MaxVoices * 4);
  // SDL opens devices paused; starting last means Mix first runs once played_ and live_ are set
  // up.
  SDL_PauseAudioDevice(a->device_, 0);
  return a;
}

ToneAudio::~ToneAudio() {
  // Closing waits for a running callback, so Mix cannot use the members once they are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
}

void ToneAudio::Play() {
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
  if (const engine::Camera* cam = engine::Camera::main()) mixer.setListener(cam->transform().position());
  mixer.LiveVoices(live_);
  std::lock_guard lock(mutex_);
  synth_.SetVoices(live_);
  if (mixer.lastSequence() == played_) return;
  for (const engine::AudioPlayRecord& r : mixer.Since(played_)) synth_.Start(r);
  // Moving on past the records just started keeps a sound from starting twice.
  played_ = mixer.lastSequence();
}

void ToneAudio::Mix(void* self, uint8_t* stream, int bytes) {
  auto& a = *static_cast<ToneAudio*>(self);
  std::lock_guard lock(a.mutex_);
  // SDL counts bytes: a buffer of 1024 mono floats arrives as 4096 bytes and is mixed as 1024
  // samples.
  a.synth_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace window
