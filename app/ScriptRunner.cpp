#include "app/ScriptRunner.h"

#include <functional>

#include "app/HeadlessRun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/ui/UiQueries.h"
#include "platform/ui/Widgets.h"

namespace app {
namespace {

struct Failed {
  std::string message;
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// One command at a time; false stops the script (quit, or the run is over).
struct ScriptRunner::Executor {
  ScriptRunner& self;
  engine::Engine& engine = self.run_.engine();

  bool operator()(const cmd::Wait& c) { return self.run_.RunFor(c.seconds); }
  bool operator()(const cmd::Frames& c) { return self.run_.RunFrames(c.count); }

  bool operator()(const cmd::Tap& c) {
    engine::Button* b = engine::FindTapTarget(engine, c.name, c.argument);
    if (!b && c.optional) return true;
    if (!b)
      throw Failed{"no usable button named or bound to " + Quote(c.name) +
                   (c.argument ? " with argument " + Quote(*c.argument) : "")};
    b->Click();
    return true;
  }

  bool operator()(const cmd::Key& c) {
    using Type = engine::InputEvent::Type;
    if (c.action != cmd::Key::Action::Up) engine.input().Queue({.type = Type::KeyDown, .key = c.key});
    // A press lasts one frame: the release is applied at the start of the next.
    if (c.action == cmd::Key::Action::Press && !self.run_.Step()) return false;
    if (c.action != cmd::Key::Action::Down) engine.input().Queue({.type = Type::KeyUp, .key = c.key});
    return true;
  }

  template <class Control>
  Control& Usable(const std::string& name, const char* what) {
    engine::SceneObject* o = engine::FindActiveByName(engine, name);
    if (!o) throw Failed{"no active object " + Quote(name)};
    Control* control = o->GetComponent<Control>();
    if (!control) throw Failed{"object " + Quote(name) + " has no " + what};
    if (!control->IsInteractable()) throw Failed{std::string(what) + " " + Quote(name) + " is not interactable"};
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
      throw Failed{"drop-down " + Quote(c.object) + " has no entry " + Quote(c.text)};
    return true;
  }

  bool operator()(const cmd::Drag& c) {
    engine::SceneObject* o = engine::FindActiveByName(engine, c.object);
    if (!o) throw Failed{"no active object " + Quote(c.object)};
    std::vector<engine::DragHandler*> handlers;
    for (const auto& component : o->components())
      if (auto* h = dynamic_cast<engine::DragHandler*>(component.get())) handlers.push_back(h);
    if (handlers.empty()) throw Failed{"object " + Quote(c.object) + " has nothing that can be dragged"};
    const engine::Vector2 start = engine.input().mousePosition();
    const engine::Vector2 delta{c.dx, c.dy};
    const engine::PointerEventData begin{start, {}}, moved{start + delta, delta}, end{start + delta, {}};
    for (engine::DragHandler* h : handlers) h->OnBeginDrag(begin);
    for (engine::DragHandler* h : handlers) h->OnDrag(moved);
    for (engine::DragHandler* h : handlers) h->OnEndDrag(end);
    return true;
  }

  bool operator()(const cmd::Pointer& c) {
    engine.input().Queue({.type = c.type, .position = {c.x, c.y}});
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
    if (!engine.scenes().Has(c.scene)) {
      std::string known;
      for (const std::string& n : engine.scenes().Names()) known += (known.empty() ? "" : ", ") + n;
      throw Failed{"unknown scene " + Quote(c.scene) + " (scenes: " + known + ")"};
    }
    engine.scenes().LoadSceneAsync(c.scene);
    return true;
  }

  // Lines are matched as the console shows them, so "error:" finds logged errors.
  bool operator()(const cmd::ExpectLog& c) {
    size_t next = self.logPoint_;  // lines already searched are not searched again
    return WaitFor("log " + Quote(c.text), [&] {
      const auto& records = engine::Log::Records();
      for (; next < records.size(); ++next)
        if (engine::Log::Format(records[next]).find(c.text) != std::string::npos) {
          self.logPoint_ = next + 1;
          return true;
        }
      return false;
    });
  }

  bool operator()(const cmd::ExpectNoLog& c) {
    const auto& records = engine::Log::Records();
    for (size_t i = self.logPoint_; i < records.size(); ++i)
      if (engine::Log::Format(records[i]).find(c.text) != std::string::npos)
        throw Failed{"log " + Quote(c.text) + " not expected, but seen: " + Quote(engine::Log::Format(records[i]))};
    return true;
  }

  bool operator()(const cmd::ExpectEvent& c) {
    return WaitFor("event " + Quote(c.name), [&] {
      std::optional<size_t> i = self.journal_.FindEvent(c.name, self.eventPoint_);
      if (i) self.eventPoint_ = *i + 1;
      return i.has_value();
    });
  }

  bool operator()(const cmd::Quit&) {
    self.quit_ = true;
    return false;
  }

  // Runs frames until `seen` holds, for at most kExpectSeconds of unscaled time.
  bool WaitFor(const std::string& what, const std::function<bool()>& seen) {
    const int64_t limit = self.run_.FramesFor(kExpectSeconds);
    for (int64_t frame = 0;; ++frame) {
      if (seen()) return true;
      // The time limit ends the run normally; a game that quits has left the expectation unmet.
      if (self.run_.timeLimitReached()) return false;
      if (self.run_.quitRequested()) {
        const std::string& reason = engine.application().quitReason;
        throw Failed{"expected " + what + " not seen before the game quit" +
                     (reason.empty() ? "" : " (" + reason + ")")};
      }
      if (frame == limit)
        throw Failed{"expected " + what + " not seen within " + std::to_string(static_cast<int>(kExpectSeconds)) +
                     " s"};
      self.run_.Step();
    }
  }
};

ScriptRunner::ScriptRunner(HeadlessRun& run, const engine::AnalyticsJournal& journal, size_t firstLogRecord)
    : run_(run), journal_(journal), logPoint_(firstLogRecord) {}

std::string ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  Executor executor{*this};
  for (const ScriptCommand& c : commands) {
    if (run_.over()) break;
    try {
      if (!std::visit(executor, c.action)) break;
    } catch (const Failed& f) {
      return "script line " + std::to_string(c.line) + ": " + f.message;
    }
  }
  return {};
}

}  // namespace app
