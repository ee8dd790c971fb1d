#include "platform/audio/AudioMixer.h"

namespace engine {

void AudioMixer::Record(AudioPlayRecord r) {
  r.sequence = ++lastSequence_;
  records_.push_back(std::move(r));
  while (records_.size() > capacity_) records_.pop_front();
}

std::vector<AudioPlayRecord> AudioMixer::Since(uint64_t sequence) const {
  std::vector<AudioPlayRecord> out;
  for (const AudioPlayRecord& r : records_)
    if (r.sequence > sequence) out.push_back(r);
  return out;
}

void AudioMixer::setCapacity(size_t n) {
  capacity_ = n > 0 ? n : 1;
  while (records_.size() > capacity_) records_.pop_front();
}

}  // namespace engine
