#include "app/MonkeyBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/PlayerSteering.h"
#include "app/ScreenControls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/CarController.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Widgets.h"
#include "riding/zvVehicleEntryTrigger.h"
#include "riding/zvVehicleRider.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

using com::brennix::games::zvVehicleEntryTrigger;
using com::brennix::games::zvVehicleRider;
using engine::InputEvent;
using engine::Vector3;

// What a player types: cheat-like codes, digits, words, nothing, too much, other scripts.
constexpr const char* kTexts[] = {"0592#", "108#", "123", "#", "*#06#", "", "hello", "  ", "9999999999",
                                  "é漢字", "-1", "0"};

std::string Fixed(double v, int decimals = 2) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(decimals);
  s << v;
  return s.str();
}

// Resident memory in kB, from /proc (0 where it cannot be read).
long ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The vehicle in the player's control: a car's or a bike's controller, or null.
engine::Component* Controlled(engine::Component* c) {
  if (auto* car = dynamic_cast<packages::CarController*>(c)) return car->canControl() ? car : nullptr;
  if (auto* bike = dynamic_cast<packages::MotorbikeController*>(c)) return bike->isRidden() ? bike : nullptr;
  return nullptr;
}

float ForwardKmh(engine::Component& vehicle) {
  if (auto* car = dynamic_cast<packages::CarController*>(&vehicle)) return car->forwardSpeed();
  return static_cast<packages::MotorbikeController&>(vehicle).forwardSpeed();
}

// What a player heads for: a solid object smaller than a city block, with the distance that counts as there.
struct Destination {
  engine::Ref<engine::SceneObject> object;
  float reach;
};

// True when `target` lies ahead of the driver `self` (within 75 degrees of its nose) and a ray at a
// car's height meets it before anything else (the driver's own colliders passed over): a driver
// heads for what it sees through the windscreen.
bool InSight(const engine::Rigidbody& self, const engine::SceneObject& target) {
  const Vector3 eye = self.transform().position() + Vector3{0, 1.2f, 0};
  Vector3 to = target.transform().position() - eye, nose = self.transform().forward();
  to.y = nose.y = 0;
  const float distance = to.magnitude();
  if (distance < 1e-3f) return true;
  if (Vector3::Dot(to / distance, nose.normalized()) < std::cos(75.f * engine::Mathf::Deg2Rad)) return false;
  engine::RaycastHit hits[32];
  const int n = engine::Physics::RaycastAll(eye, to / distance, hits, distance);
  std::sort(hits, hits + n, [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
  for (int i = 0; i < n; ++i) {
    const engine::Collider* c = hits[i].collider.get();
    if (!c || c->isTrigger() || c->attachedRigidbody() == &self) continue;
    return &c->object() == &target;
  }
  return true;
}

// Solid things between `nearest` and `farthest` metres away; with `driver`, only those in its sight.
std::vector<Destination> DestinationsAround(engine::Engine& e, Vector3 from, float nearest, float farthest, float margin,
                                            const engine::Rigidbody* driver = nullptr) {
  std::vector<Destination> out;
  e.visitObjects([&](engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return true;
    const auto* c = o.GetComponent<engine::Collider>();
    if (!c || !c->enabled() || c->isTrigger()) return true;
    const engine::Bounds b = c->bounds();
    const float size = std::max(b.extents.x, b.extents.z);
    const float distance = GroundOffset(from, o.transform().position()).magnitude();
    if (size < 30 && distance >= nearest && distance <= farthest && (!driver || InSight(*driver, o)))
      out.push_back({&o, size + margin});
    return true;
  });
  return out;
}

}  // namespace

MonkeyBot::MonkeyBot(uint64_t seed, double seconds, std::ostream& out)
    : rng_(seed ^ 0x6d6f6e6b6579ull), seconds_(seconds), out_(out) {}

void MonkeyBot::Say(const std::string& line) {
  const std::string text = "monkey " + Fixed(played_) + ": " + line;
  out_ << text << "\n";
  engine::Log::Info(text);
}

double MonkeyBot::Seconds(double lo, double hi) { return lo + (hi - lo) * Unit(); }

void MonkeyBot::At(double delay, std::string what, std::function<void()> act) {
  later_.push_back({played_ + delay, std::move(what), std::move(act)});
}

void MonkeyBot::RunDue() {
  // Due entries in the order they were planned; an action may plan more.
  for (size_t i = 0; i < later_.size();) {
    if (later_[i].at > played_ + 1e-9) {
      ++i;
      continue;
    }
    Later due = std::move(later_[i]);
    later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
    Say(due.what);
    due.act();
  }
}

std::string MonkeyBot::ErrorLine() {
  std::string found;
  for (const engine::LogRecord& r : engine::Log::Records())
    if (r.level == engine::LogLevel::Error) {
      found = engine::Log::Format(r);
      break;
    }
  // The bot reads the log as it goes: nothing is kept, so a day-long run does not grow.
  engine::Log::ClearRecords();
  return found;
}

void MonkeyBot::SampleMemory() {
  while (played_ >= nextSample_ - 1e-9) {
    Say("minute " + std::to_string(sampleMinute_) + " resident " + std::to_string(ResidentKilobytes()) + " kB");
    ++sampleMinute_;
    nextSample_ += 60;
  }
}

void MonkeyBot::Relaunched(const std::string& reason) {
  Say("the game quit" + (reason.empty() ? std::string() : " (" + reason + ")") + "; launching it again");
  // Held keys, pending releases, focus and errands belong to the engine that went away.
  later_.clear();
  errand_.reset();
  backHome_.reset();
}

std::string MonkeyBot::Play(HeadlessRun& run) {
  run_ = &run;
  sessionStart_ = played_ - run.elapsed();
  // Every launch starts in the same scene. The splash hands on to the menu by itself: a run from it roams.
  const std::string& first = run.engine().scenes().activeSceneName();
  home_ = first == scenes::kSplashScene ? std::string() : first;
  std::string failure;
  while (!done() && failure.empty()) {
    SampleMemory();
    if (std::string error = ErrorLine(); !error.empty()) {
      failure = error;
      break;
    }
    RunDue();
    Act();
    const double wait = std::min(Seconds(0.05, 1.5), seconds_ - played_);
    if (!PlayFor(std::max(wait, 0.0))) break;
  }
  // The last stretch, after the last action, is read too.
  if (failure.empty()) failure = ErrorLine();
  if (!failure.empty()) failure = "monkey: an error line at " + Fixed(played_) + " s, after \"" + lastAction_ + "\": " + failure;
  if (done() && failure.empty()) Say("done: " + Fixed(seconds_) + " s played");
  if (done() || !failure.empty()) ReportScenes();
  run_ = nullptr;
  return failure;
}

bool MonkeyBot::PlayFor(double seconds) {
  HeadlessRun& run = *run_;
  const double end = run.elapsed() + seconds;
  while (run.elapsed() < end - 1e-9) {
    Steer();
    // A frame counts for the scene it started in; a scene name changes only on activation.
    const std::string& scene = run.engine().scenes().activeSceneName();
    if (sceneSeconds_.empty() || sceneSeconds_[sceneIndex_].first != scene) {
      sceneIndex_ = 0;
      while (sceneIndex_ < sceneSeconds_.size() && sceneSeconds_[sceneIndex_].first != scene) ++sceneIndex_;
      if (sceneIndex_ == sceneSeconds_.size()) sceneSeconds_.emplace_back(scene, 0);
    }
    const double before = run.elapsed();
    const bool on = run.Step();
    sceneSeconds_[sceneIndex_].second += run.elapsed() - before;
    played_ = sessionStart_ + run.elapsed();
    if (!on) return false;
  }
  return !run.over();
}

void MonkeyBot::ReportScenes() {
  double total = 0;
  for (const auto& [scene, seconds] : sceneSeconds_) total += seconds;
  if (total <= 0) return;
  std::vector<std::pair<std::string, double>> shares = sceneSeconds_;
  std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [scene, seconds] : shares)
    Say("scene " + scene + " " + Fixed(100 * seconds / total, 1) + " % (" + Fixed(seconds) + " s)");
}

bool MonkeyBot::AtHome() const { return !home_.empty() && run_->engine().scenes().activeSceneName() == home_; }

void MonkeyBot::GoHome() {
  double away = 0;
  for (const auto& [scene, seconds] : sceneSeconds_)
    if (scene != home_) away += seconds;
  // A stay elsewhere is short, and all of them together stay within a tenth of the run.
  if (!backHome_) backHome_ = played_ + std::min(Seconds(2, 15), std::max(0.0, 0.1 * seconds_ - away));
  if (played_ < *backHome_ - 1e-9) return;
  lastAction_ = "load " + home_;
  Say(lastAction_ + " (back)");
  run_->engine().scenes().LoadSceneAsync(home_);
  // Asked again if something else is loaded meanwhile.
  backHome_ = played_ + 10;
}

void MonkeyBot::Act() {
  if (AtHome()) {
    backHome_.reset();
  } else if (!home_.empty()) {
    GoHome();
  }
  // An overlay (a full-screen ad, a system dialog) covers the game: only it can be answered.
  if (!run_->engine().overlays().open().empty()) {
    if (Pick(2) == 0) AnswerOverlay();
    return;
  }
  // Weighted kinds of move, at home and elsewhere; none is a plain wait, as is a move with nothing
  // to act on. At home a player mostly plays: the screen's buttons (some of which leave) are tapped
  // less, and another scene is loaded about once in five minutes.
  struct Kind {
    int home, elsewhere;
    bool (MonkeyBot::*move)();
  };
  static constexpr Kind kKinds[] = {
      {40, 10, nullptr},
      {24, 30, &MonkeyBot::TapControl},
      {16, 8, &MonkeyBot::SlideOrTypeOrChoose},
      {8, 4, &MonkeyBot::Drag},
      {16, 8, &MonkeyBot::Touch},
      {32, 12, &MonkeyBot::MoveAndLook},
      {40, 12, &MonkeyBot::PressKey},
      {1, 1, &MonkeyBot::SwitchScene},
      {4, 2, &MonkeyBot::LoseFocus},
      {8, 3, &MonkeyBot::Network},
      {12, 6, &MonkeyBot::AnswerOverlay},
      {240, 10, &MonkeyBot::RunErrand},
  };
  const bool home = AtHome();
  int total = 0;
  for (const Kind& k : kKinds) total += home ? k.home : k.elsewhere;
  int roll = static_cast<int>(Pick(static_cast<size_t>(total)));
  for (const Kind& k : kKinds) {
    const int weight = home ? k.home : k.elsewhere;
    if (roll < weight) {
      if (k.move) (this->*k.move)();
      return;
    }
    roll -= weight;
  }
}

bool MonkeyBot::TapControl() {
  std::vector<ScreenControl> buttons;
  for (ScreenControl& c : FindScreenControls(run_->engine()))
    if (c.kind == ScreenControl::Kind::Button) buttons.push_back(std::move(c));
  if (buttons.empty()) return false;
  const ScreenControl& c = buttons[Pick(buttons.size())];
  lastAction_ = "tap " + c.name;
  Say(lastAction_);
  if (auto* b = dynamic_cast<engine::Button*>(c.control.get())) b->Click();
  return true;
}

bool MonkeyBot::SlideOrTypeOrChoose() {
  std::vector<ScreenControl> controls;
  for (ScreenControl& c : FindScreenControls(run_->engine()))
    if (c.kind != ScreenControl::Kind::Button) controls.push_back(std::move(c));
  if (controls.empty()) return false;
  const ScreenControl& c = controls[Pick(controls.size())];
  engine::Selectable* control = c.control.get();
  if (auto* s = dynamic_cast<engine::Slider*>(control)) {
    // Now and then past the ends: the slider clamps.
    const float v = static_cast<float>(s->minValue + (s->maxValue - s->minValue) * Seconds(-0.1, 1.1));
    lastAction_ = "slide " + c.name + " " + Fixed(v, 3);
    Say(lastAction_);
    s->SetValue(v);
  } else if (auto* f = dynamic_cast<engine::InputField*>(control)) {
    std::string text = Pick(8) == 0 ? std::string(300, static_cast<char>('0' + Pick(10))) : kTexts[Pick(std::size(kTexts))];
    lastAction_ = "type " + c.name + " \"" + text + "\"";
    Say(lastAction_);
    f->SetText(text);
  } else if (auto* d = dynamic_cast<engine::Dropdown*>(control)) {
    if (d->options.empty()) return false;
    const size_t i = Pick(d->options.size());
    lastAction_ = "choose " + c.name + " \"" + d->options[i] + "\"";
    Say(lastAction_);
    d->SetValue(static_cast<int>(i));
  }
  return true;
}

bool MonkeyBot::Drag() {
  engine::Engine& e = run_->engine();
  std::vector<engine::Ref<engine::SceneObject>> draggable;
  e.visitObjects([&](engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return true;
    for (const auto& component : o.components())
      if (dynamic_cast<engine::DragHandler*>(component.get())) {
        draggable.emplace_back(&o);
        break;
      }
    return true;
  });
  if (draggable.empty()) return false;
  engine::SceneObject* o = draggable[Pick(draggable.size())].get();
  const engine::Vector2 delta{static_cast<float>(Seconds(-300, 300)), static_cast<float>(Seconds(-300, 300))};
  lastAction_ = "drag " + o->name() + " " + Fixed(delta.x, 0) + " " + Fixed(delta.y, 0);
  Say(lastAction_);
  engine::Ref<engine::SceneObject> ref(o);
  std::vector<engine::Ref<engine::Component>> handlers;
  for (const auto& component : o->components())
    if (dynamic_cast<engine::DragHandler*>(component.get())) handlers.emplace_back(component.get());
  const engine::Vector2 start = e.input().mousePosition();
  const engine::PointerEventData begin{start, {}}, moved{start + delta, delta}, end{start + delta, {}};
  // A handler's callback may deactivate or destroy what follows it: each is looked up again.
  for (auto step : {0, 1, 2})
    for (const auto& h : handlers)
      if (auto* d = dynamic_cast<engine::DragHandler*>(h.get())) {
        if (step == 0) d->OnBeginDrag(begin);
        if (step == 1) d->OnDrag(moved);
        if (step == 2) d->OnEndDrag(end);
      }
  return true;
}

bool MonkeyBot::Touch() {
  engine::Engine& e = run_->engine();
  const float w = static_cast<float>(e.screen().width), h = static_cast<float>(e.screen().height);
  const engine::Vector2 at{static_cast<float>(Unit() * w), static_cast<float>(Unit() * h)};
  // A finger stays on the glass.
  const engine::Vector2 to{std::clamp(at.x + static_cast<float>(Seconds(-200, 200)), 0.f, w - 1),
                           std::clamp(at.y + static_cast<float>(Seconds(-200, 200)), 0.f, h - 1)};
  lastAction_ = "pointer down " + Fixed(at.x, 0) + " " + Fixed(at.y, 0);
  Say(lastAction_);
  e.input().Queue({.type = InputEvent::Type::PointerDown, .position = at});
  const double hold = Seconds(0.02, 1.0);
  At(hold / 2, "pointer move " + Fixed(to.x, 0) + " " + Fixed(to.y, 0),
     [this, to] { run_->engine().input().Queue({.type = InputEvent::Type::PointerMove, .position = to}); });
  At(hold, "pointer up " + Fixed(to.x, 0) + " " + Fixed(to.y, 0),
     [this, to] { run_->engine().input().Queue({.type = InputEvent::Type::PointerUp, .position = to}); });
  return true;
}

bool MonkeyBot::MoveAndLook() {
  static constexpr const char* kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
  engine::Engine& e = run_->engine();
  if (Pick(6) == 0) {
    const float v = static_cast<float>(Seconds(-3, 3));
    lastAction_ = "scroll " + Fixed(v);
    Say(lastAction_);
    e.input().Queue({.type = InputEvent::Type::Scroll, .value = v});
    return true;
  }
  const std::string axis = kAxes[Pick(std::size(kAxes))];
  const float v = Pick(5) == 0 ? 0.f : static_cast<float>(Seconds(-1, 1));
  lastAction_ = "axis \"" + axis + "\" " + Fixed(v);
  Say(lastAction_);
  e.input().Queue({.type = InputEvent::Type::Axis, .name = axis, .value = v});
  // Look deltas last a moment; a held move axis stays until the next move.
  if (axis.starts_with("Mouse"))
    At(Seconds(0.05, 0.5), "axis \"" + axis + "\" 0",
       [this, axis] { run_->engine().input().Queue({.type = InputEvent::Type::Axis, .name = axis, .value = 0}); });
  return true;
}

bool MonkeyBot::PressKey() {
  engine::Engine& e = run_->engine();
  const std::vector<engine::KeyCode> keys = e.input().keysRead();
  if (keys.empty()) return false;
  const engine::KeyCode k = keys[Pick(keys.size())];
  const std::string name(engine::KeyName(k));
  lastAction_ = "keydown " + name;
  Say(lastAction_);
  e.input().Queue({.type = InputEvent::Type::KeyDown, .key = k});
  At(Pick(2) == 0 ? 0 : Seconds(0.1, 3), "keyup " + name,
     [this, k] { run_->engine().input().Queue({.type = InputEvent::Type::KeyUp, .key = k}); });
  return true;
}

bool MonkeyBot::SwitchScene() {
  engine::Engine& e = run_->engine();
  // The splash scene starts the app once; a player never comes back to it.
  std::vector<std::string> names;
  for (const std::string& n : e.scenes().Names())
    if (n != scenes::kSplashScene) names.push_back(n);
  if (names.empty()) return false;
  const std::string& scene = names[Pick(names.size())];
  lastAction_ = "load " + scene;
  Say(lastAction_);
  e.scenes().LoadSceneAsync(scene);
  return true;
}

bool MonkeyBot::LoseFocus() {
  engine::Engine& e = run_->engine();
  if (!e.application().hasFocus) return false;
  lastAction_ = "focus lost";
  Say(lastAction_);
  e.SetFocus(false);
  At(Seconds(0.2, 8), "focus gained", [this] { run_->engine().SetFocus(true); });
  return true;
}

bool MonkeyBot::Network() {
  static constexpr const char* kNames[] = {"none", "carrier", "wifi"};
  static constexpr engine::Reachability kValues[] = {engine::Reachability::NotReachable,
                                                     engine::Reachability::ViaCarrierDataNetwork,
                                                     engine::Reachability::ViaLocalAreaNetwork};
  engine::ApplicationState& app = run_->engine().application();
  const size_t i = Pick(3);
  lastAction_ = std::string("reachability ") + kNames[i];
  Say(lastAction_);
  app.reachabilityOverridden = true;
  app.reachability = kValues[i];
  // A dropped network comes back after a while, as on the road.
  if (i == 0)
    At(Seconds(1, 20), "reachability wifi", [this] {
      run_->engine().application().reachability = engine::Reachability::ViaLocalAreaNetwork;
    });
  return true;
}

bool MonkeyBot::AnswerOverlay() {
  engine::Overlays& overlays = run_->engine().overlays();
  if (!overlays.open().empty()) {
    const engine::Overlay& o = overlays.open()[Pick(overlays.open().size())];
    const uint64_t id = o.id;
    if (o.onClicked && Pick(3) == 0) {
      lastAction_ = "click overlay \"" + o.title + "\"";
      Say(lastAction_);
      overlays.Click(id);
      return true;
    }
    if (!o.closeEnabled || o.buttons.empty()) return false;
    const int button = static_cast<int>(Pick(o.buttons.size()));
    lastAction_ = "overlay \"" + o.title + "\" button " + o.buttons[static_cast<size_t>(button)];
    Say(lastAction_);
    overlays.Close(id, button);
    return true;
  }
  if (overlays.adViews().empty()) return false;
  const engine::AdView& v = overlays.adViews()[Pick(overlays.adViews().size())];
  lastAction_ = "click ad view \"" + v.title + "\"";
  Say(lastAction_);
  overlays.ClickAdView(v.id);
  return true;
}

bool MonkeyBot::RunErrand() {
  if (errand_) return false;
  engine::Engine& e = run_->engine();
  engine::Component* vehicle = nullptr;
  e.visitObjects([&](engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return true;
    for (const auto& c : o.components())
      if ((vehicle = Controlled(c.get()))) break;
    return vehicle == nullptr;
  });
  engine::SceneObject* player = e.FindWithTag("Player");
  zvVehicleRider* rider = player ? player->GetComponent<zvVehicleRider>() : nullptr;
  // Now and then the player gets out: a driver mostly at a walk, since a drive ends braking; a
  // passenger, who has nothing else to do, sooner.
  if (rider && rider->isOnAction && Pick(vehicle ? 4 : 2) == 0) {
    const std::optional<engine::KeyCode> key = engine::KeyFromName(rider->exitInput.name());
    if (!key) return false;
    lastAction_ = "get out: keydown " + rider->exitInput.name();
    Say(lastAction_);
    Press(*key, 0.1);
    return true;
  }
  if (vehicle) {
    const std::vector<Destination> there = DestinationsAround(e, vehicle->transform().position(), 15, 150, 4,
                                                              vehicle->GetComponent<engine::Rigidbody>());
    if (there.empty()) return false;
    const Destination& d = there[Pick(there.size())];
    errand_ = Errand{&vehicle->object(), d.object, vehicle, d.object->name(), d.reach, played_ + Seconds(5, 25)};
    lastAction_ = "drive to " + errand_->targetName;
  } else {
    // On foot: boarding or leaving takes its time.
    if (!player || (rider && rider->isOnAction)) return false;
    const Vector3 at = player->transform().position();
    std::vector<engine::Ref<engine::SceneObject>> doors;
    if (rider)
      for (zvVehicleEntryTrigger* t : e.FindObjectsOfType<zvVehicleEntryTrigger>()) doors.emplace_back(&t->object());
    // A vehicle's door half the time, when there is one and the player can get in.
    const std::optional<engine::KeyCode> enter = rider ? engine::KeyFromName(rider->enterInput.name()) : std::nullopt;
    if (!doors.empty() && enter && Pick(2) == 0) {
      engine::SceneObject& door = *doors[Pick(doors.size())];
      errand_ = Errand{player, &door, nullptr, door.name() + " of " + door.transform().root().object().name(), 0.6f,
                       played_ + Seconds(10, 30), enter};
    } else {
      const std::vector<Destination> there = DestinationsAround(e, at, 3, 40, 1);
      if (there.empty()) return false;
      const Destination& d = there[Pick(there.size())];
      errand_ = Errand{player, d.object, nullptr, d.object->name(), d.reach, played_ + Seconds(5, 20)};
    }
    lastAction_ = "walk to " + errand_->targetName;
  }
  errand_->lastCheck = errand_->mover->transform().position();
  errand_->nextCheck = played_ + 1.5;
  Say(lastAction_);
  return true;
}

void MonkeyBot::Steer() {
  if (!errand_) return;
  Errand& t = *errand_;
  engine::Engine& e = run_->engine();
  engine::SceneObject* mover = t.mover.get();
  engine::SceneObject* target = t.target.get();
  if (!mover || !mover->activeInHierarchy()) return EndErrand(t.vehicle ? "stop: the vehicle went away" : "stop: the player went away");
  if (!target || !target->activeInHierarchy()) return EndErrand("stop: " + t.targetName + " went away");
  if (t.vehicle && !Controlled(t.vehicle.get())) return EndErrand("stop: out of the vehicle");
  const Vector3 to = GroundOffset(mover->transform().position(), target->transform().position());
  const float distance = to.magnitude();
  if (distance <= t.reach || played_ >= t.until - 1e-9) {
    const std::optional<engine::KeyCode> enter = distance <= t.reach ? t.enterKey : std::nullopt;
    const bool driving = t.vehicle.get() != nullptr;
    EndErrand((distance <= t.reach ? "at " : "not at ") + t.targetName + (enter ? ": keydown " + std::string(engine::KeyName(*enter)) : ""));
    if (enter) Press(*enter, 0.1);
    // A driver stops on the handbrake.
    if (driving) Press(engine::KeyCode::Space, 1);
    return;
  }
  // Little progress since the last check: something is in the way, so step aside or back out for a moment.
  if (played_ >= t.nextCheck) {
    const Vector3 moved = GroundOffset(t.lastCheck, mover->transform().position());
    if (moved.magnitude() < (t.vehicle ? 1.f : 0.3f)) t.freeUntil = played_ + (t.vehicle ? 2 : 0.8);
    t.lastCheck = mover->transform().position();
    t.nextCheck = played_ + 1.5;
  }
  const Vector3 way = to / distance;
  const bool freeing = played_ < t.freeUntil;
  if (!t.vehicle) return WalkAlong(e, freeing ? Vector3::Cross(Vector3::up(), way) : way);
  Vector3 forward = mover->transform().forward();
  forward.y = 0;
  if (forward.sqrMagnitude() < 1e-6f) return;
  forward = forward.normalized();
  const float angle = std::atan2(Vector3::Dot(way, Vector3::Cross(Vector3::up(), forward)), Vector3::Dot(way, forward));
  const float steer = engine::Mathf::Clamp(angle / 0.5f, -1, 1);
  // A sharp turn at speed is taken off the throttle; backing out steers the other way.
  const float throttle = std::abs(angle) > 1.2f && ForwardKmh(*t.vehicle) > 30 ? 0.f : 1.f;
  SetMoveAxes(e, freeing ? -steer : steer, freeing ? -1 : throttle);
}

void MonkeyBot::EndErrand(const std::string& why) {
  SetMoveAxes(run_->engine(), 0, 0);
  errand_.reset();
  lastAction_ = why;
  Say(why);
}

void MonkeyBot::Press(engine::KeyCode k, double hold) {
  run_->engine().input().Queue({.type = InputEvent::Type::KeyDown, .key = k});
  At(hold, "keyup " + std::string(engine::KeyName(k)),
     [this, k] { run_->engine().input().Queue({.type = InputEvent::Type::KeyUp, .key = k}); });
}

}  // namespace app
