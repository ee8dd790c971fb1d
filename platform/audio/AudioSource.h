#pragma once
// Plays clips from a scene object. Playback follows unscaled time, so sounds go on
// while the game is frozen at time scale 0; pitch speeds it up or slows it down.
// Every sound started is reported to the engine's AudioMixer.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {

/// The mixer's groups: each has its own volume (the music and sound settings set them).
enum class AudioGroup { Effects, Music };

class AudioSource : public Component {
 public:
  /// Repeats the clip until stopped.
  bool loop = false;
  /// Plays on, unheard.
  bool mute = false;
  /// Plays the clip each time the component becomes enabled on an active object.
  bool playOnAwake = true;
  /// The mixer group whose volume scales this source.
  AudioGroup group = AudioGroup::Effects;
  /// A spatial source fades with its distance from the mixer's listener: full within
  /// minDistance, silent from maxDistance. Others sound the same everywhere.
  bool spatial = false;
  float minDistance = 8, maxDistance = 70;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// A different clip cuts off the one playing.
  void setClip(std::shared_ptr<const AudioClip> c);
  /// 0 to 1; other values are clamped, non-finite ones ignored.
  float volume() const { return volume_; }
  void setVolume(float v);
  /// Playback speed, 1 by default, kept within [0, 3] (reverse playback is not modelled);
  /// non-finite values are ignored.
  float pitch() const { return pitch_; }
  void setPitch(float p);

  /// Plays the clip from its start. Silent without a clip or on a disabled source.
  void Play();
  /// Stops the clip and every one-shot; the position returns to 0.
  void Stop();
  /// Holds the clip and one-shots where they are; UnPause resumes, Play restarts.
  void Pause();
  void UnPause();
  /// Plays `c` once over whatever plays, at volume × `volumeScale` (kept at 0 or more).
  void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1);

  /// True while the clip or a one-shot sounds (a muted source counts); false while paused.
  bool isPlaying() const;
  /// Seconds into the clip (within one loop), 0 when stopped or finished.
  float time() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The play clock: seconds of clip played at this source's pitch, advancing with
  // unscaled time except while paused.
  double clock() const;
  void rebase();
  double clipPosition() const;
  void report(const AudioClip& c, float volume, bool oneShot) const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  double clockBase_ = 0;
  double clockAnchor_ = 0;
  double playStart_ = 0;
  std::vector<double> oneShotEnds_;
};

}  // namespace engine
