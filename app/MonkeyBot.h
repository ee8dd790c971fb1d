#pragma once
// The random-input soak bot: at each moment it picks among what a player could do on the
// current screen (tap a usable control, slide, type, choose, drag, touch the screen, set the
// move and look axes, press the keys the game reads, switch scenes, lose and regain focus,
// drop and restore the network, answer an overlay) and plays on. Every action is one line
// on its output, so a seed reproduces a run; an error line in the log ends it as a failure.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

namespace app {

class HeadlessRun;

class MonkeyBot {
 public:
  /// Draws from its own generator, so the game's random sequence stays that of the seed alone.
  MonkeyBot(uint64_t seed, double seconds, std::ostream& out);

  /// Plays one launch of the game until the bot's time is up or the game quits; "" or the failure.
  std::string Play(HeadlessRun& run);
  /// The bot's seconds of unscaled time are used up.
  bool done() const { return played_ >= seconds_ - 1e-9; }
  /// The game quit on a normal path (a player's quit button): the next launch plays on.
  void Relaunched(const std::string& reason);

 private:
  struct Later {
    double at;
    std::string what;
    std::function<void()> act;
  };

  void Act();
  void Say(const std::string& line);
  /// Unscaled seconds in [lo, hi).
  double Seconds(double lo, double hi);
  size_t Pick(size_t n) { return static_cast<size_t>(rng_() % n); }
  double Unit() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }
  void At(double delay, std::string what, std::function<void()> act);
  void RunDue();
  /// The first error line logged since the last look, or "".
  std::string ErrorLine();
  void SampleMemory();

  // Each is one kind of move; false when there is nothing of that kind to do now.
  bool TapControl();
  bool SlideOrTypeOrChoose();
  bool Drag();
  bool Touch();
  bool MoveAndLook();
  bool PressKey();
  bool SwitchScene();
  bool LoseFocus();
  bool Network();
  bool AnswerOverlay();

  std::mt19937_64 rng_;
  double seconds_;
  std::ostream& out_;
  HeadlessRun* run_ = nullptr;
  double played_ = 0;       // unscaled seconds over every launch
  double sessionStart_ = 0;  // played_ when this launch began
  double nextSample_ = 0;
  int sampleMinute_ = 0;
  std::vector<Later> later_;
  std::string lastAction_ = "start";
};

}  // namespace app
