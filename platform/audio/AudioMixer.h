#pragma once
// Where sources report what they start playing: the engine's output device in the model.
// One per engine, made on first use; tests read it and the window plays its new records and
// its live voices. It holds the master and group volumes and the listener spatial sources
// fade from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

/// The kept records, oldest first, in a ring of slots reused once filled: recording allocates
/// nothing once the slots have held names as long.
class AudioRecords {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = AudioPlayRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const AudioPlayRecord*;
    using reference = const AudioPlayRecord&;
    Iterator(const AudioRecords* r, size_t i) : records_(r), i_(i) {}
    reference operator*() const { return (*records_)[i_]; }
    pointer operator->() const { return &(*records_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    const AudioRecords* records_;
    size_t i_;
  };
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const AudioPlayRecord& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  const AudioPlayRecord& front() const { return (*this)[0]; }
  const AudioPlayRecord& back() const { return (*this)[count_ - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count_}; }

 private:
  friend class AudioMixer;
  std::vector<AudioPlayRecord> slots_;
  size_t head_ = 0, count_ = 0;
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
  explicit AudioMixer(Engine&) { setCapacity(256); }

  /// The live engine's mixer.
  static AudioMixer& Get() { return Engine::Get().system<AudioMixer>(); }

  /// Keeps a copy of `r`, numbered, dropping the oldest record beyond the capacity.
  void Record(const AudioPlayRecord& r);
  /// The next record, numbered, for a source to fill in every other field of (it holds an
  /// older record's values): a source reports through it without allocating.
  AudioPlayRecord& Add();
  /// The kept records, oldest first.
  const AudioRecords& records() const { return records_; }
  /// Kept records numbered after `sequence`: the window passes the last one it played.
  std::vector<AudioPlayRecord> Since(uint64_t sequence) const;
  /// The number of the latest record, 0 before any.
  uint64_t lastSequence() const { return lastSequence_; }
  /// How many records are kept, 256 by default; at least 1. The newest are kept.
  void setCapacity(size_t n);
  void Clear() { records_.head_ = records_.count_ = 0; }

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
  uint64_t lastSequence_ = 0;
  AudioRecords records_;
  float master_ = 1;
  std::array<float, 2> groups_{1, 1};
  Vector3 listener_{};
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
