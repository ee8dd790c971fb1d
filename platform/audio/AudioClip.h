#pragma once
// A sound asset: a name, a length and how it sounds. Clips are immutable and shared between sources.
#include <memory>
#include <string>

namespace engine {

/// What the tone synthesis makes of a clip (the clips carry no sound data).
enum class AudioTimbre {
  /// A short tone, its pitch from the clip's name.
  Tone,
  /// A rich harmonic drone whose fundamental follows the source's pitch.
  Engine,
  /// A high, rough whine.
  TyreSqueal,
  /// A burst of noise with a low thump.
  Crash,
  /// A short thump and click.
  Door,
  /// A short, soft scuff of noise.
  Footstep,
  /// Low rumbling noise.
  Ambience,
};

/// Timbres that sound for as long as a looping source plays them, following its live pitch and
/// volume; the others sound once each time they start.
bool IsContinuous(AudioTimbre t);

class AudioClip {
 public:
  /// `AudioClip::Create("click", 0.2f)`; a negative or non-finite length is an error and becomes 0.
  static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds,
                                                 AudioTimbre timbre = AudioTimbre::Tone);

  const std::string& name() const { return name_; }
  /// Seconds at pitch 1.
  float length() const { return length_; }
  AudioTimbre timbre() const { return timbre_; }

 private:
  AudioClip(std::string name, float length, AudioTimbre timbre)
      : name_(std::move(name)), length_(length), timbre_(timbre) {}
  std::string name_;
  float length_;
  AudioTimbre timbre_;
};

}  // namespace engine
