/*
 * Runs a parsed script one command at a time: Run visits each command with an Executor, whose
 * overload for that command type does the work. An overload either acts at once or steps the
 * headless run until a condition holds. Returning false ends the script without an error, while a
 * thrown Failed is caught in Run and becomes the returned message. Log and journal expectations
 * search from cursors kept in ScriptRunner, so the order of expectations in a script matters.
 */
#include "app/ScriptRunner.h"

#include <functional>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/HeadlessRun.h"
#include "app/PlayerSteering.h"
#include "app/Quoted.h"
#include "app/ScreenControls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/CarController.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/ui/UiQueries.h"
#include "platform/ui/Widgets.h"

namespace app {
namespace {

// Thrown to fail the current command. Run puts the script line or the built-in name in front, so
// the message holds neither.
struct Failed {
  std::string message;
};

// "10 s", "2.5 s": as short as the number allows.
std::string Seconds(double s) {
  std::ostringstream out;
  out << s << " s";
  return out.str();
}

// Three significant digits, not three decimals: 12.345 gives "12.3 m" and 1234 gives "1.23e+03 m".
std::string Metres(float m) {
  std::ostringstream out;
  out << std::setprecision(3) << m << " m";
  return out.str();
}

// How drive-to steers: degrees off the nose that start and end a turn, seconds it looks ahead,
// the bearing beyond which it takes a turn at half speed, and the km/h over the speed it brakes at.
constexpr float kSteerOn = 3, kSteerOff = 1, kSteerLead = 0.3f, kSharpTurn = 35, kBrakeMargin = 6;

// The driving keys drive-to holds, pressed and released through the input queue as the
// window's keys are; whatever is still held is released when it ends.
class DriverKeys {
 public:
  explicit DriverKeys(engine::Engine& e) : engine_(e) {}
  // A copy would release, on its destruction, keys that the original still holds.
  DriverKeys(const DriverKeys&) = delete;
  DriverKeys& operator=(const DriverKeys&) = delete;
  // Runs on every way out of drive-to, a thrown Failed included. Set ignores keys that are not
  // held, so only real releases are queued.
  ~DriverKeys() {
    for (engine::KeyCode k : kKeys) Set(k, false);
  }

  bool held(engine::KeyCode k) const { return held_[Index(k)]; }
  void Set(engine::KeyCode k, bool down) {
    // Only changes reach the queue, so drive-to can call this every frame without repeating
    // KeyDown events.
    if (held(k) == down) return;
    held_[Index(k)] = down;
    using Type = engine::InputEvent::Type;
    engine_.input().Queue({.type = down ? Type::KeyDown : Type::KeyUp, .key = k});
  }
  /// -1 holds A, 1 holds D, 0 neither.
  void Steer(int direction) {
    // Both keys are set on each call, so changing sides lets go of one and presses the other, and
    // 0 lets go of both.
    Set(engine::KeyCode::A, direction < 0);
    Set(engine::KeyCode::D, direction > 0);
  }
  int steer() const { return held(engine::KeyCode::D) - held(engine::KeyCode::A); }

 private:
  static constexpr engine::KeyCode kKeys[] = {engine::KeyCode::W, engine::KeyCode::S, engine::KeyCode::A,
                                              engine::KeyCode::D};
  // The key must be one of kKeys, since the search has no other end.
  static size_t Index(engine::KeyCode k) {
    size_t i = 0;
    while (kKeys[i] != k) ++i;
    return i;
  }
  engine::Engine& engine_;
  bool held_[std::size(kKeys)] = {};
};

}  // namespace

// One command at a time; false stops the script (quit, or the run is over).
struct ScriptRunner::Executor {
  // The engine reference is initialised from self, so self must stay declared first.
  ScriptRunner& self;
  engine::Engine& engine = self.run_.engine();

  bool operator()(const cmd::Wait& c) { return self.run_.RunFor(c.seconds); }
  bool operator()(const cmd::Frames& c) { return self.run_.RunFrames(c.count); }

  // A tap is a player's touch: it presses only a button the touch reaches.
  bool operator()(const cmd::Tap& c) {
    for (const ScreenControl& control : FindScreenControls(engine))
      if (auto* b = dynamic_cast<engine::Button*>(control.control.get()); b && engine::IsTapTarget(*b, c.name, c.argument)) {
        b->Click();
        return true;
      }
    // Nothing within reach matched. This second search is only for the error, to tell a missing
    // button from one that a touch cannot reach.
    const engine::Button* b = engine::FindTapTarget(engine, c.name, c.argument);
    // Optional excuses a missing button only; one that exists but is out of reach still fails
    // below.
    if (!b && c.optional) return true;
    const std::string target = Quoted(c.name) + (c.argument ? " with argument " + Quoted(*c.argument) : "");
    if (!b) throw Failed{"no usable button named or bound to " + target};
    throw Failed{"the button " + Quoted(b->object().name()) + " named or bound to " + target +
                 " is out of a touch's reach: " + WhyOutOfTouch(engine, *b)};
  }

  // Down queues only the press, Up only the release, and Press both, with one frame stepped in
  // between.
  bool operator()(const cmd::Key& c) {
    using Type = engine::InputEvent::Type;
    if (c.action != cmd::Key::Action::Up) engine.input().Queue({.type = Type::KeyDown, .key = c.key});
    // A press lasts one frame: the release is applied at the start of the next.
    if (c.action == cmd::Key::Action::Press && !self.run_.Step()) return false;
    if (c.action != cmd::Key::Action::Down) engine.input().Queue({.type = Type::KeyUp, .key = c.key});
    return true;
  }

  // Finds the control that type, slide and choose act on. Each obstacle has its own message: no
  // active object, no such component, or a control that is not interactable. Callers get a
  // reference and need no null check.
  template <class Control>
  Control& Usable(const std::string& name, const char* what) {
    engine::SceneObject* o = engine::FindActiveByName(engine, name);
    if (!o) throw Failed{"no active object " + Quoted(name)};
    Control* control = o->GetComponent<Control>();
    if (!control) throw Failed{"object " + Quoted(name) + " has no " + what};
    if (!control->IsInteractable()) throw Failed{std::string(what) + " " + Quoted(name) + " is not interactable"};
    return *control;
  }

  bool operator()(const cmd::Type& c) {
    Usable<engine::InputField>(c.object, "input field").SetText(c.text);
    return true;
  }
  bool operator()(const cmd::Slide& c) {
    Usable<engine::Slider>(c.object, "slider").SetValue(c.value);
    return true;
  }
  bool operator()(const cmd::Choose& c) {
    if (!Usable<engine::Dropdown>(c.object, "drop-down").Choose(c.text))
      throw Failed{"drop-down " + Quoted(c.object) + " has no entry " + Quoted(c.text)};
    return true;
  }

  bool operator()(const cmd::Drag& c) {
    engine::SceneObject* o = engine::FindActiveByName(engine, c.object);
    if (!o) throw Failed{"no active object " + Quoted(c.object)};
    // Collected before any is called, so a handler that changes the object's components cannot
    // disturb the loop over them.
    std::vector<engine::DragHandler*> handlers;
    for (const auto& component : o->components())
      if (auto* h = dynamic_cast<engine::DragHandler*>(component.get())) handlers.push_back(h);
    if (handlers.empty()) throw Failed{"object " + Quoted(c.object) + " has nothing that can be dragged"};
    const engine::Vector2 start = engine.input().mousePosition();
    const engine::Vector2 delta{c.dx, c.dy};
    // The whole drag is one move from the current pointer position: from (100, 50) with a delta of
    // (30, 0), the move and the end are both at (130, 50), and only the move carries the delta.
    const engine::PointerEventData begin{start, {}}, moved{start + delta, delta}, end{start + delta, {}};
    // All handlers finish one phase before any starts the next, and no frame runs between the
    // phases.
    for (engine::DragHandler* h : handlers) h->OnBeginDrag(begin);
    for (engine::DragHandler* h : handlers) h->OnDrag(moved);
    for (engine::DragHandler* h : handlers) h->OnEndDrag(end);
    return true;
  }

  // The pointer is a touch: the UI takes a press on a control, as in the window; a press
  // elsewhere holds the look pad until the release.
  bool operator()(const cmd::Pointer& c) {
    using Type = engine::InputEvent::Type;
    const engine::Vector2 at{c.x, c.y};
    bool onControl = false;
    if (c.type == Type::PointerDown) onControl = self.touch_.PointerDown(engine, at);
    if (c.type == Type::PointerMove) self.touch_.PointerMove(at);
    if (c.type == Type::PointerUp) self.touch_.PointerUp(engine, at);
    // The position is queued ahead of the look pad's button event, so the press comes after the
    // pointer is in place.
    engine.input().Queue({.type = c.type, .position = at});
    if (c.type == Type::PointerDown && !onControl)
      engine.input().Queue({.type = Type::ButtonDown, .name = std::string(engine::kLookPadButton)});
    // Nothing remembers between commands where the press landed, so the release is queued after a
    // press on a control too.
    if (c.type == Type::PointerUp) engine.input().Queue({.type = Type::ButtonUp, .name = std::string(engine::kLookPadButton)});
    return true;
  }
  bool operator()(const cmd::Axis& c) {
    engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = c.name, .value = c.value});
    return true;
  }
  bool operator()(const cmd::SetReachability& c) {
    engine.application().reachabilityOverridden = true;
    engine.application().reachability = c.value;
    return true;
  }
  bool operator()(const cmd::Focus& c) {
    engine.SetFocus(c.gained);
    return true;
  }

  bool operator()(const cmd::Load& c) {
    // Checked first so that a mistyped name fails here, with the known scenes listed.
    if (!engine.scenes().Has(c.scene)) {
      std::string known;
      for (const std::string& n : engine.scenes().Names()) known += (known.empty() ? "" : ", ") + n;
      throw Failed{"unknown scene " + Quoted(c.scene) + " (scenes: " + known + ")"};
    }
    // No frames run here, so a script that needs the scene's objects follows this with a wait or
    // an expectation.
    engine.scenes().LoadSceneAsync(c.scene);
    return true;
  }

  // Lines are matched as the console shows them, so "error:" finds logged errors.
  bool operator()(const cmd::ExpectLog& c) {
    size_t next = self.logPoint_;  // lines already searched are not searched again
    return WaitFor("log " + Quoted(c.text), c.within, [&] {
      const auto& records = engine::Log::Records();
      for (; next < records.size(); ++next)
        if (engine::Log::Format(records[next]).find(c.text) != std::string::npos) {
          // A match at record 8 moves the cursor to 9: the same line cannot meet a second
          // expect-log, and neither can the earlier lines passed over on the way.
          self.logPoint_ = next + 1;
          return true;
        }
      return false;
    });
  }

  // Searches with a cursor of its own and leaves logPoint_ alone, so a later expect-log can still
  // match the lines read here.
  bool operator()(const cmd::ExpectNoLog& c) {
    size_t next = self.logPoint_;
    auto check = [&] {
      const auto& records = engine::Log::Records();
      for (; next < records.size(); ++next)
        if (engine::Log::Format(records[next]).find(c.text) != std::string::npos)
          throw Failed{"log " + Quoted(c.text) + " not expected, but seen: " + Quoted(engine::Log::Format(records[next]))};
    };
    // Records since the last match count as well, so this can fail before any frame runs. Without
    // a time span it is the whole test.
    check();
    if (!c.within) return true;
    const double end = self.run_.elapsed() + *c.within;
    // The small slack keeps rounding from costing an extra frame: with an end of 1 s, an elapsed
    // time of 0.9999999999 already stops the loop.
    while (self.run_.elapsed() < end - 1e-9) {
      if (!self.run_.Step()) return false;
      check();
    }
    return true;
  }

  bool operator()(const cmd::ExpectEvent& c) {
    return WaitFor("event " + Quoted(c.name), c.within, [&] {
      std::optional<size_t> i = self.journal_.FindEvent(c.name, self.eventPoint_);
      // Two expectations of the same name therefore need two events, in journal order.
      if (i) self.eventPoint_ = *i + 1;
      return i.has_value();
    });
  }

  // Comparing "was found" with the wanted state serves both forms: waiting for an object to appear
  // and waiting for it to go.
  bool operator()(const cmd::ExpectActive& c) {
    return WaitFor(std::string(c.active ? "active" : "no active") + " object " + Quoted(c.name), c.within,
                   [&] { return (engine::FindActiveByName(engine, c.name) != nullptr) == c.active; });
  }

  bool operator()(const cmd::ExpectText& c) {
    return WaitFor("text " + Quoted(c.text) + " on " + Quoted(c.name), c.within, [&] {
      // A missing object or one without a Text is "not yet", not a failure, so it may turn up
      // during the wait. The match is on any part of the text.
      engine::SceneObject* o = engine::FindActiveByName(engine, c.name);
      const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
      return t && t->text.find(c.text) != std::string::npos;
    });
  }

  bool operator()(const cmd::ExpectCount& c) {
    return WaitFor(std::to_string(c.count) + " active objects " + Quoted(c.name), c.within, [&] {
      int64_t n = 0;
      engine.visitObjects([&](engine::SceneObject& o) {
        n += o.activeInHierarchy() && o.name() == c.name;
        return true;
      });
      // The count must be exact: three objects do not meet an expected two, and an expected zero
      // is met once none is left.
      return n == c.count;
    });
  }

  bool operator()(const cmd::ExpectNear& c) {
    // Height counts here, unlike in drive-to, which measures along the ground. While either object
    // is missing the expectation is unmet.
    return WaitFor(Quoted(c.first) + " within " + Metres(c.distance) + " of " + Quoted(c.second), c.within, [&] {
      engine::SceneObject* a = engine::FindActiveByName(engine, c.first);
      engine::SceneObject* b = engine::FindActiveByName(engine, c.second);
      return a && b && engine::Vector3::Distance(a->transform().position(), b->transform().position()) <= c.distance;
    });
  }

  bool operator()(const cmd::WalkTo& c) {
    if (!engine::FindActiveByName(engine, c.target)) throw Failed{"no active object " + Quoted(c.target)};
    const double end = self.run_.elapsed() + kWalkSeconds;
    // Zeroes the move axes on every way out, thrown failures included, so they do not stay set
    // after the command.
    struct Release {
      engine::Engine& engine;
      ~Release() { SetMoveAxes(engine, 0, 0); }
    } release{engine};
    for (;;) {
      // Looked up again each frame, because the frames in between may deactivate or destroy the
      // object.
      engine::SceneObject* target = engine::FindActiveByName(engine, c.target);
      if (!target) throw Failed{"walk-to: the object " + Quoted(c.target) + " went away"};
      const engine::Vector3 to = GroundOffset(Player().transform().position(), target->transform().position());
      const float distance = to.magnitude();
      // Tested before the time limit, so arriving on the last frame still succeeds.
      if (distance <= c.distance) return true;
      if (self.run_.elapsed() >= end - 1e-9)
        throw Failed{"walk-to " + Quoted(c.target) + ": still " + Metres(distance) + " away after " +
                     std::to_string(static_cast<int>(kWalkSeconds)) + " s"};
      // The distance is above the wanted one here, so as long as that is not negative the division
      // cannot be by zero.
      WalkAlong(engine, to / distance);
      if (!self.run_.Step()) return false;
    }
  }

  // A driver on the keyboard: W up to the speed and off above it, S when well over it, and A
  // or D held while the target is more than a few degrees off the nose, judged a moment ahead
  // because the keys' axis ramps and the wheels follow it with a lag.
  bool operator()(const cmd::DriveTo& c) {
    if (!engine::FindActiveByName(engine, c.target)) throw Failed{"no active object " + Quoted(c.target)};
    const double end = self.run_.elapsed() + kDriveSeconds;
    DriverKeys keys{engine};
    float lastBearing = 0;
    bool first = true;
    for (;;) {
      engine::SceneObject* target = engine::FindActiveByName(engine, c.target);
      if (!target) throw Failed{"drive-to: the object " + Quoted(c.target) + " went away"};
      // Fetched every frame, as the active vehicle can change while frames run.
      packages::CarController& car = PlayerVehicle();
      const engine::Transform& t = car.transform();
      engine::Vector3 to = target->transform().position() - t.position();
      // Height is dropped, so it affects neither the distance nor the bearing.
      to.y = 0;
      const float distance = to.magnitude();
      if (distance <= c.distance) return true;
      if (self.run_.elapsed() >= end - 1e-9)
        throw Failed{"drive-to " + Quoted(c.target) + ": still " + Metres(distance) + " away after " +
                     std::to_string(static_cast<int>(kDriveSeconds)) + " s"};
      // The bearing is the signed angle in the ground plane. Facing (0, 0, 1) with the target at
      // (10, 0, 10), both arguments of atan2 are 10, which gives 45 degrees. A pitched nose
      // shortens both alike, so the vector needs no normalising.
      const engine::Vector3 f = t.forward();
      // Positive when the target is to the right of the nose.
      const float bearing =
          std::atan2(f.z * to.x - f.x * to.z, f.x * to.x + f.z * to.z) * engine::Mathf::Rad2Deg;
      const float dt = engine.time().deltaTime;
      // Degrees per second. It is zero on the first frame, which has no earlier bearing, and when
      // no time has passed, which would divide by zero.
      const float turning = first || dt <= 0 ? 0.f : (bearing - lastBearing) / dt;
      lastBearing = bearing;
      first = false;
      // With a bearing of 10 falling by 40 degrees per second, this is 10 - 12 = -2, so a held D
      // is let go before the nose reaches the target.
      const float ahead = bearing + turning * kSteerLead;
      const int steer = ahead > kSteerOn ? 1 : ahead < -kSteerOn ? -1 : 0;
      // Between the two thresholds a held key stays: with D held, 2 degrees ahead changes nothing,
      // but below 1 degree or past the nose it is released. One threshold alone would make the key
      // flicker.
      if (steer != 0 || std::abs(ahead) < kSteerOff || keys.steer() * ahead <= 0) keys.Steer(steer);
      // Sharp turns are taken slower.
      const float want = std::abs(bearing) > kSharpTurn ? c.kmh / 2 : c.kmh;
      const float kmh = car.forwardSpeed();
      // Both pedals have such a band. For a wanted 50 km/h, W goes down below 48 and S above 56,
      // and either is held until the speed comes to 50.
      keys.Set(engine::KeyCode::W, kmh < want - 2 || (keys.held(engine::KeyCode::W) && kmh < want));
      keys.Set(engine::KeyCode::S, kmh > want + kBrakeMargin || (keys.held(engine::KeyCode::S) && kmh > want));
      if (!self.run_.Step()) return false;
    }
  }

  bool operator()(const cmd::Face& c) {
    engine::SceneObject* target = engine::FindActiveByName(engine, c.target);
    if (!target) throw Failed{"no active object " + Quoted(c.target)};
    FaceTowards(Player(), target->transform().position());
    return true;
  }

  bool operator()(const cmd::ListControls& c) {
    std::vector<ScreenControl> controls = FindScreenControls(engine);
    // Without a time span the end is now, so the screen is looked at once. With one, frames run
    // until the first control appears; finding none is not a failure and lists just the heading.
    for (const double end = self.run_.elapsed() + c.within.value_or(0); controls.empty() && self.run_.elapsed() < end - 1e-9;) {
      if (!self.run_.Step()) return false;
      controls = FindScreenControls(engine);
    }
    const std::string scene = engine.scenes().activeSceneName();
    std::vector<std::string> lines{"controls of " + scene + ":"};
    for (const ScreenControl& control : controls) lines.push_back("  " + Describe(control));
    for (const std::string& line : lines)
      if (self.listing_)
        *self.listing_ << line << "\n";
      else
        engine::Log::Info(line);
    return true;
  }

  bool operator()(const cmd::Quit&) {
    // Run ends without an error for other false returns too, so this flag is what marks a real
    // quit.
    self.quit_ = true;
    return false;
  }

  engine::SceneObject& Player() {
    engine::SceneObject* p = engine.FindWithTag("Player");
    if (!p) throw Failed{"no active object tagged \"Player\""};
    return *p;
  }

  // A missing manager and a manager without an active vehicle give the same failure.
  packages::CarController& PlayerVehicle() {
    packages::VehicleSceneManager* m = packages::VehicleSceneManager::Find();
    packages::CarController* car = m ? m->activePlayerVehicle.get() : nullptr;
    if (!car) throw Failed{"no player vehicle"};
    return *car;
  }

  // Runs frames until `seen` holds, for at most `within` (else kExpectSeconds) of unscaled time.
  bool WaitFor(const std::string& what, std::optional<double> within, const std::function<bool()>& seen) {
    const double limit = within.value_or(kExpectSeconds);
    const double end = self.run_.elapsed() + limit;
    for (;;) {
      // Tested before the limits, so a condition that already holds costs no frame, and one met by
      // the last frame still counts.
      if (seen()) return true;
      // The time limit ends the run normally; a game that quits has left the expectation unmet.
      if (self.run_.timeLimitReached()) return false;
      if (self.run_.quitRequested()) {
        const std::string& reason = engine.application().quitReason;
        throw Failed{"expected " + what + " not seen before the game quit" +
                     (reason.empty() ? "" : " (" + reason + ")")};
      }
      if (self.run_.elapsed() >= end - 1e-9) throw Failed{"expected " + what + " not seen within " + Seconds(limit)};
      // The result is not needed: the checks at the top of the loop tell a reached time limit from
      // a game that quit.
      self.run_.Step();
    }
  }
};

ScriptRunner::ScriptRunner(HeadlessRun& run, const engine::AnalyticsJournal& journal, size_t firstLogRecord)
    : run_(run), journal_(journal), logPoint_(firstLogRecord) {}

std::string ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  Executor executor{*this};
  for (const ScriptCommand& c : commands) {
    // Commands left when the run is over are skipped, and the script still counts as successful.
    if (run_.over()) break;
    try {
      if (!std::visit(executor, c.action)) break;
    } catch (const Failed& f) {
      return (builtIn_.empty() ? "script line " + std::to_string(c.line) : builtIn_) + ": " + f.message;
    }
  }
  return {};
}

}  // namespace app
