/*
 * Turns the frame's key presses into clicks and focus moves on the controls that can be reached.
 * Render handles shortcut keys first, then one action at most, in the order Escape, Tab, click,
 * arrow. FindReachable rebuilds the target list before each use, in draw order, so walking it
 * backwards meets the top-most control first. Only the focus carries meaning from one frame to the
 * next.
 */
#include "platform/ui/UiNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The nearest control whose centre lies in direction `d`, sideways distance counting double.
template <class Target>
Selectable* Nearest(const std::vector<Target>& targets, const Rect& from, Vector2 d) {
  const Vector2 c = Centre(from);
  Selectable* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (const Target& t : targets) {
    const Vector2 o = Centre(t.rect) - c;
    // `d` is a unit vector along one axis, so these are the distances along and across it. Going
    // right, a control 100 to the right and 40 up costs 100 + 2 * 40 = 180 and beats one 200
    // straight ahead.
    const float along = o.x * d.x + o.y * d.y, across = std::abs(o.x * d.y - o.y * d.x);
    // Leaves out the starting control itself, at distance 0, and everything behind it.
    if (along <= 1) continue;
    const float cost = along + 2 * across;
    if (cost < bestCost) {
      bestCost = cost;
      best = t.control;
    }
  }
  return best;
}

}  // namespace

void UiNavigation::FindReachable() {
  // Reachable takes an index into this same list, so it must be complete before the loop tests any
  // element.
  UiLayout::Collect(engine_, canvases_, elements_);
  targets_.clear();
  for (size_t i = 0; i < elements_.size(); ++i) {
    auto* s = elements_[i].object->GetComponent<Selectable>();
    if (s && s->enabled() && s->IsInteractable() && elements_[i].blocksRaycasts && elements_[i].alpha > 0 &&
        UiLayout::Reachable(elements_, i))
      targets_.push_back({s, elements_[i].rect});
  }
}

void UiNavigation::ClickShortcuts() {
  const InputState& in = engine_.input();
  FindReachable();
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
    auto* b = dynamic_cast<Button*>(it->control);
    if (!b || b->shortcut == KeyCode::None || !in.GetKeyDown(b->shortcut)) continue;
    // Below a button of the same key that was clicked: that one took the key.
    const bool taken = std::any_of(targets_.rbegin(), it, [&](const Target& t) {
      // The range ends before `it`, so it holds just the targets above this button.
      auto* above = dynamic_cast<Button*>(t.control);
      return above && above->shortcut == b->shortcut;
    });
    // The targets were gathered before any click. Click tests IsInteractable again, so a button
    // that an earlier click has disabled does not fire.
    if (!taken) b->Click();
  }
}

void UiNavigation::Render() {
  const InputState& in = engine_.input();
  if (!engine_.overlays().open().empty()) {
    focused_.reset();
    return;
  }
  // Dropped before the keys are looked at, so Space in the same frame as a press does not click
  // the old focus.
  if (in.GetMouseButtonDown(0)) focused_.reset();
  if (in.anyKeyDown()) ClickShortcuts();
  const bool escape = in.GetKeyDown(KeyCode::Escape), tab = in.GetKeyDown(KeyCode::Tab);
  const bool click = in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::Space);
  Vector2 arrow{};
  if (in.GetKeyDown(KeyCode::LeftArrow)) arrow = {-1, 0};
  if (in.GetKeyDown(KeyCode::RightArrow)) arrow = {1, 0};
  if (in.GetKeyDown(KeyCode::UpArrow)) arrow = {0, 1};
  if (in.GetKeyDown(KeyCode::DownArrow)) arrow = {0, -1};
  const bool moved = arrow.x != 0 || arrow.y != 0;
  // Most frames end here without collecting the UI. Arrows, Return and Space count only while
  // something has the focus.
  if (!escape && !tab && !(focused_ && (click || moved))) return;

  // Collected afresh, as a shortcut click just above may have changed what is reachable.
  FindReachable();
  const std::vector<Target>& targets = targets_;
  const Target* current = nullptr;
  for (const Target& t : targets)
    if (t.control == focused_.get()) current = &t;
  // A focused control that has been covered or disabled loses the focus, so Return cannot click it
  // unseen.
  if (focused_ && !current) focused_.reset();

  if (escape) {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
      if (auto* b = dynamic_cast<Button*>(it->control); b && b->isBackAction) {
        // Escape ends the frame's handling even when no back button is found, so a Tab pressed
        // with it is ignored.
        focused_.reset();
        b->Click();
        return;
      }
    return;
  }
  if (tab) {
    if (targets.empty()) return;
    const bool back = in.GetKey(KeyCode::LeftShift) || in.GetKey(KeyCode::RightShift);
    const long n = static_cast<long>(targets.size());
    long at = current ? current - targets.data() : (back ? 0 : -1);
    // Wraps both ways; n is added because % keeps the sign in C++. With five targets and no focus,
    // Tab goes from -1 to 0, and Shift+Tab from 0 to -1, which becomes 4, the last.
    at = ((at + (back ? -1 : 1)) % n + n) % n;
    focused_ = targets[static_cast<size_t>(at)].control;
    return;
  }
  if (!current) return;
  if (click) {
    if (auto* b = dynamic_cast<Button*>(current->control)) b->Click();
    return;
  }
  // Left and right step a slider by a tenth of its range, so by 5 from 0 to 50, and SetValue keeps
  // it in bounds. Up and down still move the focus away.
  if (auto* s = dynamic_cast<Slider*>(current->control); s && arrow.x != 0) {
    const float step = s->wholeNumbers ? 1 : (s->maxValue - s->minValue) / 10;
    s->SetValue(s->value() + arrow.x * step);
    return;
  }
  // With no control that way, the focus stays where it is.
  if (Selectable* next = Nearest(targets, current->rect, arrow)) focused_ = next;
}

}  // namespace engine
