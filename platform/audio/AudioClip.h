#pragma once
// A sound asset: a name and a length. Clips are immutable and shared between sources.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  /// `AudioClip::Create("click", 0.2f)`; a negative or non-finite length is an error and becomes 0.
  static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds);

  const std::string& name() const { return name_; }
  /// Seconds at pitch 1.
  float length() const { return length_; }

 private:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
  std::string name_;
  float length_;
};

}  // namespace engine
