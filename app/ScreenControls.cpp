/*
 * Finds the interactable widgets that a touch can reach and explains why others are out of reach.
 * Both questions go through OutOfTouch, which tests the centre of an element against the collected
 * layout, so listing and explaining follow the same rule. FindScreenControls asks it about each
 * selectable element, then visits the objects to build the results, which Describe formats.
 */
#include "app/ScreenControls.h"

#include <cmath>
#include <unordered_map>

#include "app/Quoted.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/Widgets.h"

namespace app {
namespace {

// Listeners without a method name are left out; method Open with argument Shop reads Open(Shop).
template <class... Args>
std::vector<std::string> Operations(const engine::Event<Args...>& e) {
  std::vector<std::string> out;
  for (const engine::ListenerInfo& l : e.listenerInfo())
    if (!l.method.empty()) out.push_back(l.method + (l.argument.empty() ? "" : "(" + l.argument + ")"));
  return out;
}

// Rounds to the nearest whole pixel, halves away from zero: 12.5 gives 13.
std::string Pixels(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

// Why a touch at the centre of element `i` does not reach it; empty when it does.
std::string OutOfTouch(engine::Engine& engine, const std::vector<engine::UiElement>& elements, size_t i) {
  const engine::UiElement& e = elements[i];
  const engine::Vector2 centre{e.rect.x + e.rect.width / 2, e.rect.y + e.rect.height / 2};
  const engine::Rect screen{0, 0, static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)};
  // The first reason that applies is returned, so the element's own state is reported before
  // anything that covers it.
  if (!screen.Contains(centre)) return "not on the screen";
  if (e.alpha <= 0) return "not drawn (its canvas group is transparent)";
  if (!e.blocksRaycasts) return "under a canvas group that lets touches through";
  const int hit = engine::UiLayout::HitTest(elements, centre);
  // The hit may be a part inside the control, such as a button's label, and still counts as
  // reaching it.
  if (hit >= 0 && engine::UiLayout::Within(*elements[static_cast<size_t>(hit)].object, *e.object)) return "";
  return hit < 0 ? "not caught by a touch" : "covered by " + Quoted(elements[static_cast<size_t>(hit)].object->name());
}

}  // namespace

std::vector<ScreenControl> FindScreenControls(engine::Engine& engine) {
  using Kind = ScreenControl::Kind;
  // The hit test returns an index into this list, so a single collection serves the whole search.
  const std::vector<engine::UiElement> elements = engine::UiLayout::Collect(engine);
  // Only what the screen draws where a touch reaches it: a panel left without its canvas, or a
  // control under a cover, is nothing a player could use.
  std::unordered_map<const engine::SceneObject*, engine::Rect> touchable;
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i].object->GetComponent<engine::Selectable>() && OutOfTouch(engine, elements, i).empty())
      touchable.emplace(elements[i].object, elements[i].rect);
  std::vector<ScreenControl> out;
  // The map has no useful order, so visiting the objects decides the order of the results.
  engine.visitObjects([&](engine::SceneObject& o) {
    const auto at = touchable.find(&o);
    if (at == touchable.end()) return true;
    // An object with several widgets gives one entry for each, all with the same rectangle; those
    // that are not interactable are dropped here.
    auto add = [&](Kind kind, engine::Selectable* c, std::vector<std::string> operations) {
      if (c->IsInteractable()) out.push_back({kind, engine::Ref<engine::Selectable>(c), o.name(), std::move(operations), at->second});
    };
    for (engine::Button* b : o.GetComponents<engine::Button>()) add(Kind::Button, b, Operations(b->onClick));
    for (engine::Slider* s : o.GetComponents<engine::Slider>()) add(Kind::Slider, s, Operations(s->onValueChanged));
    for (engine::InputField* f : o.GetComponents<engine::InputField>()) add(Kind::InputField, f, Operations(f->onEndEdit));
    for (engine::Dropdown* d : o.GetComponents<engine::Dropdown>()) add(Kind::Dropdown, d, Operations(d->onValueChanged));
    return true;
  });
  return out;
}

// Collects the layout afresh and finds the control by its object's address. Whether it is
// interactable is not looked at.
std::string WhyOutOfTouch(engine::Engine& engine, const engine::Selectable& c) {
  const std::vector<engine::UiElement> elements = engine::UiLayout::Collect(engine);
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i].object == &c.object()) return OutOfTouch(engine, elements, i);
  return "not on the screen (drawn by no canvas)";
}

std::string Describe(const ScreenControl& c) {
  // Indexed by the value of Kind, so the names must keep the order of that enum.
  static constexpr const char* kKinds[] = {"button", "slider", "input", "dropdown"};
  std::string line = std::string(kKinds[static_cast<int>(c.kind)]) + " " + c.name;
  std::string ops;
  for (const std::string& op : c.operations) ops += (ops.empty() ? "" : ", ") + op;
  if (!ops.empty()) line += " -> " + ops;
  return line + " at " + Pixels(c.rect.x) + "," + Pixels(c.rect.y) + " " + Pixels(c.rect.width) + "x" +
         Pixels(c.rect.height);
}

}  // namespace app
