#pragma once
// Plays what the audio sources started as short generated tones (the clips are names,
// not sound data): each clip name has its own pitch, scaled by the source's pitch and volume.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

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

  /// Starts a tone for every sound started since the last call.
  void Play();

 private:
  struct Tone {
    double frequency, phase = 0;
    float volume;
    int samplesLeft;
  };
  explicit ToneAudio(engine::Engine& engine) : engine_(engine) {}
  static void Mix(void* self, uint8_t* stream, int bytes);

  engine::Engine& engine_;
  uint32_t device_ = 0;
  int rate_ = 44100;
  uint64_t played_ = 0;
  std::mutex mutex_;  // the device's thread mixes while the main thread adds tones
  std::vector<Tone> tones_;
};

}  // namespace window
