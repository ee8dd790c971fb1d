#include "app/ScreenControls.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace app {
namespace {

template <class... Args>
std::vector<std::string> Operations(const engine::Event<Args...>& e) {
  std::vector<std::string> out;
  for (const engine::ListenerInfo& l : e.listenerInfo())
    if (!l.method.empty()) out.push_back(l.method + (l.argument.empty() ? "" : "(" + l.argument + ")"));
  return out;
}

std::string Pixels(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

std::vector<ScreenControl> FindScreenControls(engine::Engine& engine) {
  using Kind = ScreenControl::Kind;
  std::vector<ScreenControl> out;
  engine.visitObjects([&](engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return true;
    std::optional<engine::Rect> rect;
    if (const auto* r = o.GetComponent<engine::RectTransform>()) rect = r->ScreenRect();
    auto add = [&](Kind kind, engine::Selectable* c, std::vector<std::string> operations) {
      if (c->IsInteractable()) out.push_back({kind, engine::Ref<engine::Selectable>(c), o.name(), std::move(operations), rect});
    };
    for (engine::Button* b : o.GetComponents<engine::Button>()) add(Kind::Button, b, Operations(b->onClick));
    for (engine::Slider* s : o.GetComponents<engine::Slider>()) add(Kind::Slider, s, Operations(s->onValueChanged));
    for (engine::InputField* f : o.GetComponents<engine::InputField>()) add(Kind::InputField, f, Operations(f->onEndEdit));
    for (engine::Dropdown* d : o.GetComponents<engine::Dropdown>()) add(Kind::Dropdown, d, Operations(d->onValueChanged));
    return true;
  });
  return out;
}

std::string Describe(const ScreenControl& c) {
  static constexpr const char* kKinds[] = {"button", "slider", "input", "dropdown"};
  std::string line = std::string(kKinds[static_cast<int>(c.kind)]) + " " + c.name;
  std::string ops;
  for (const std::string& op : c.operations) ops += (ops.empty() ? "" : ", ") + op;
  if (!ops.empty()) line += " -> " + ops;
  if (c.rect)
    line += " at " + Pixels(c.rect->x) + "," + Pixels(c.rect->y) + " " + Pixels(c.rect->width) + "x" +
            Pixels(c.rect->height);
  return line;
}

}  // namespace app
