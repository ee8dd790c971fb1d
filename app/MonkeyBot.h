#pragma once
// The random-input soak bot: at each moment it picks among what a player could do on the
// current screen (tap a usable control, slide, type, choose, drag, touch the screen, set the
// move and look axes, press the keys the game reads, switch scenes, lose and regain focus,
// drop and restore the network, answer an overlay) and plays on. Where there is a player it
// also runs errands as a person would: it walks to an object or a vehicle's door, gets in,
// drives toward something and gets out again. Started in a scene other than the splash, it
// plays there: it taps less, and when a tap has taken it elsewhere it soon loads that scene
// again. Every action is one line on its output, so a seed reproduces a run; an error line
// in the log ends it as a failure. At the end it prints each scene's share of the time.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace app {

class HeadlessRun;

class MonkeyBot {
 public:
  /// Draws from its own generator, so the game's random sequence stays that of the seed alone.
  MonkeyBot(uint64_t seed, double seconds, std::ostream& out);

  /// Plays one launch of the game until the bot's time is up or the game quits; "" or the failure.
  /// The scene the launch starts in is the one the bot stays in (none for the splash).
  std::string Play(HeadlessRun& run);
  /// The bot's seconds of unscaled time are used up.
  bool done() const { return played_ >= seconds_ - 1e-9; }
  /// The game quit on a normal path (a player's quit button): the next launch plays on.
  void Relaunched(const std::string& reason);

  /// Unscaled seconds played in each scene so far, in the order the scenes were first met.
  const std::vector<std::pair<std::string, double>>& sceneSeconds() const { return sceneSeconds_; }

 private:
  struct Later {
    double at;
    std::string what;
    std::function<void()> act;
  };

  // Walking the player to an object (getting in when it is a door's trigger), or driving the
  // vehicle in the player's control toward one; steered every frame until there or out of time.
  struct Errand {
    engine::Ref<engine::SceneObject> mover, target;
    // The driven vehicle's controller (a car's or a bike's); empty on foot.
    engine::Ref<engine::Component> vehicle;
    std::string targetName;
    float reach;
    double until;
    std::optional<engine::KeyCode> enterKey = std::nullopt;
    // Progress checks: where the mover was at the last one, and a way out until `freeUntil`.
    engine::Vector3 lastCheck{};
    double nextCheck = 0;
    double freeUntil = 0;
  };

  void Act();
  void Say(const std::string& line);
  /// Unscaled seconds in [lo, hi).
  double Seconds(double lo, double hi);
  size_t Pick(size_t n) { return static_cast<size_t>(rng_() % n); }
  double Unit() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }
  void At(double delay, std::string what, std::function<void()> act);
  void RunDue();
  /// Runs frames covering `seconds`, steering the errand before each and counting each scene's time.
  bool PlayFor(double seconds);
  /// The first error line logged since the last look, or "".
  std::string ErrorLine();
  void SampleMemory();
  void ReportScenes();
  bool AtHome() const;
  /// Away from the starting scene: loads it again once the stay elsewhere is over.
  void GoHome();
  void Steer();
  void EndErrand(const std::string& why);
  void Press(engine::KeyCode k, double hold);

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
  bool RunErrand();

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
  std::string home_;                // "" when the bot roams from the splash
  std::optional<double> backHome_;  // when the bot loads home_ again, while away
  std::optional<Errand> errand_;
  std::vector<std::pair<std::string, double>> sceneSeconds_;
  size_t sceneIndex_ = 0;
};

}  // namespace app
