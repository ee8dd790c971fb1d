#pragma once
// Where sources report what they start playing: the engine's output device in the model.
// One per engine, made on first use; tests read it and the window plays its new records and
// its live voices. It holds the master and group volumes and the listener spatial sources
// fade from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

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
  AudioTimbre timbre = AudioTimbre::Tone;
  AudioGroup group = AudioGroup::Effects;
  /// The volume as heard when it started: times the master and group volumes and the
  /// distance fade; 0 when muted.
  float heard = 1;
};

/// A looping source of a continuous timbre as it sounds now.
struct AudioVoice {
  /// The source component's id: one voice per source.
  uint64_t source = 0;
  AudioTimbre timbre = AudioTimbre::Engine;
  /// As heard (see AudioPlayRecord::heard).
  float volume = 0;
  float pitch = 1;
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

  /// 0 to 1 (clamped; non-finite values ignored): the master volume and each group's.
  float volume() const { return master_; }
  void setVolume(float v);
  float groupVolume(AudioGroup g) const { return groups_[static_cast<size_t>(g)]; }
  void setGroupVolume(AudioGroup g, float v);
  /// Where spatial sources are heard from: the window sets the main camera's position each frame.
  Vector3 listener() const { return listener_; }
  void setListener(Vector3 p) { listener_ = p; }

  /// `volume` of `source` as heard: times the master and group volumes and the distance fade.
  float Heard(const AudioSource& source, float volume) const;
  /// Fills `out` with the looping sources of continuous clips that play now, in the order
  /// they were enabled (reusing its storage).
  void LiveVoices(std::vector<AudioVoice>& out) const;

  /// Enabled sources, kept by the sources themselves.
  void Track(AudioSource& s);
  void Untrack(AudioSource& s);
  void ComponentDestroyed(Component& c) override;

 private:
  size_t capacity_ = 256;
  uint64_t lastSequence_ = 0;
  std::deque<AudioPlayRecord> records_;
  float master_ = 1;
  std::array<float, 2> groups_{1, 1};
  Vector3 listener_{};
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
