#pragma once
// Plays what the audio sources play through the tone synthesis: each frame the mixer's live
// looping voices and the sounds started since the last frame go to the synthesis, which the
// audio device's thread mixes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/ToneSynth.h"

namespace engine {
class Engine;
}

namespace window {

class ToneAudio {
 public:
  /// nullptr when there is no audio device (the game plays on, silent).
  static std::unique_ptr<ToneAudio> Open(engine::Engine& engine);
  ~ToneAudio();
  ToneAudio(const ToneAudio&) = delete;
  ToneAudio& operator=(const ToneAudio&) = delete;

  /// Hears from the main camera, passes on the live voices and starts every sound started
  /// since the last call.
  void Play();

 private:
  ToneAudio(engine::Engine& engine, int rate) : engine_(engine), synth_(rate) {}
  static void Mix(void* self, uint8_t* stream, int bytes);

  engine::Engine& engine_;
  uint32_t device_ = 0;
  uint64_t played_ = 0;
  std::vector<engine::AudioVoice> live_;
  std::mutex mutex_;  // the device's thread mixes while the main thread updates the synthesis
  engine::ToneSynth synth_;
};

}  // namespace window
