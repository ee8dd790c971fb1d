#pragma once
// Where sources report what they start playing: the engine's output device in the model.
// One per engine, made on first use; tests read it and the window plays its new records.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

/// One sound started by a source.
struct AudioPlayRecord {
  /// 1 for the first sound of the engine, then counting up.
  uint64_t sequence = 0;
  std::string clip;
  /// The source's object name.
  std::string source;
  /// Unscaled seconds since the engine started.
  double time = 0;
  /// Source volume, times the volume scale of a one-shot.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  /// Muted sources play on, unheard.
  bool muted = false;
};

class AudioMixer : public Subsystem {
 public:
  /// Made by Engine::system; use AudioMixer::Get().
  explicit AudioMixer(Engine&) {}

  /// The live engine's mixer.
  static AudioMixer& Get() { return Engine::Get().system<AudioMixer>(); }

  /// Called by sources; numbers the record and drops the oldest beyond the capacity.
  void Record(AudioPlayRecord r);
  /// The kept records, oldest first.
  const std::deque<AudioPlayRecord>& records() const { return records_; }
  /// Kept records numbered after `sequence`: the window passes the last one it played.
  std::vector<AudioPlayRecord> Since(uint64_t sequence) const;
  /// The number of the latest record, 0 before any.
  uint64_t lastSequence() const { return lastSequence_; }
  /// How many records are kept, 256 by default; at least 1.
  void setCapacity(size_t n);
  void Clear() { records_.clear(); }

 private:
  size_t capacity_ = 256;
  uint64_t lastSequence_ = 0;
  std::deque<AudioPlayRecord> records_;
};

}  // namespace engine
