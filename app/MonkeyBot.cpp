#include "app/MonkeyBot.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/ScreenControls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

using engine::InputEvent;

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
  // Held keys, pending releases and focus belong to the engine that went away.
  later_.clear();
}

std::string MonkeyBot::Play(HeadlessRun& run) {
  run_ = &run;
  sessionStart_ = played_ - run.elapsed();
  while (!done()) {
    SampleMemory();
    if (std::string error = ErrorLine(); !error.empty())
      return "monkey: an error line at " + Fixed(played_) + " s, after \"" + lastAction_ + "\": " + error;
    RunDue();
    Act();
    const double wait = std::min(Seconds(0.05, 1.5), seconds_ - played_);
    const bool on = run.RunFor(std::max(wait, 0.0));
    played_ = sessionStart_ + run.elapsed();
    if (!on) break;
  }
  if (std::string error = ErrorLine(); !error.empty())
    return "monkey: an error line at " + Fixed(played_) + " s, after \"" + lastAction_ + "\": " + error;
  if (done()) Say("done: " + Fixed(seconds_) + " s played");
  run_ = nullptr;
  return {};
}

void MonkeyBot::Act() {
  // An overlay (a full-screen ad, a system dialog) covers the game: only it can be answered.
  if (!run_->engine().overlays().open().empty()) {
    if (Pick(2) == 0) AnswerOverlay();
    return;
  }
  // Weighted kinds of move; one with nothing to act on gives way to a plain wait.
  struct Kind {
    int weight;
    bool (MonkeyBot::*move)();
  };
  static constexpr Kind kKinds[] = {
      {30, &MonkeyBot::TapControl}, {8, &MonkeyBot::SlideOrTypeOrChoose}, {4, &MonkeyBot::Drag},
      {8, &MonkeyBot::Touch},       {12, &MonkeyBot::MoveAndLook},        {12, &MonkeyBot::PressKey},
      {1, &MonkeyBot::SwitchScene}, {2, &MonkeyBot::LoseFocus},           {3, &MonkeyBot::Network},
      {6, &MonkeyBot::AnswerOverlay},
  };
  int total = 10;  // the weight of waiting
  for (const Kind& k : kKinds) total += k.weight;
  int roll = static_cast<int>(Pick(static_cast<size_t>(total)));
  for (const Kind& k : kKinds) {
    if (roll < k.weight) {
      (this->*k.move)();
      return;
    }
    roll -= k.weight;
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

}  // namespace app
