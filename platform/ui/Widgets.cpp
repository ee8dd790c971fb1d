/*
 * Gives the widgets their behaviour: canvas scaling, the test whether a control may be used, and
 * the value setters. A setter brings its input into range, stores it and calls the listeners last,
 * so they already see the new value.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UiNavigation.h"

namespace engine {

float Canvas::ScaleFactorFor(float width, float height) const {
  if (scaleMode == ScaleMode::ConstantPixelSize || width <= 0 || height <= 0) return 1;
  float refW = std::max(referenceResolution.x, 1.f), refH = std::max(referenceResolution.y, 1.f);
  // The reference is turned to the screen's orientation: 1920 x 1080 serves as 1080 x 1920 on a
  // portrait screen.
  if ((height > width) != (refH > refW)) std::swap(refW, refH);
  const float byWidth = width / refW, byHeight = height / refH;
  // The smaller ratio keeps the whole reference area on the screen.
  if (expand) return std::min(byWidth, byHeight);
  // Blended in log space, so halving one side and doubling the other cancel out.
  const float t = Mathf::Clamp01(matchWidthOrHeight);
  // Ratios of 2 and 0.5 at t = 0.5 give 2^(0.5 - 0.5) = 1. Both are positive here, as log2 needs,
  // thanks to the early return and the minimum of 1 above.
  return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

void Canvas::OnCreated() { Engine::Get().system<UiNavigation>(); }

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  bool blocked = false;
  // The walk starts at the control's own object. One enabled group that is not interactable is
  // enough to block it, and no group nearer to the control can undo that.
  for (const Transform* t = &transform(); t && !blocked; t = t->parent())
    t->object().ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) { blocked = blocked || (g.enabled() && !g.interactable); });
  return !blocked;
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

float Slider::normalise(float v) const {
  // The bounds may be given in either order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  if (!std::isfinite(v)) return;
  float n = normalise(v);
  // Compared after normalising: a whole-number slider at 3 that is set to 3.2 stays at 3 and
  // notifies nobody.
  if (n == value_) return;
  value_ = n;
  ShowValue();
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  if (!std::isfinite(v)) return;
  value_ = normalise(v);
  ShowValue();
}

void Slider::ShowValue() {
  Text* t = valueText.get();
  if (!t) return;
  char shown[32];
  std::snprintf(shown, sizeof shown, wholeNumbers ? "%.0f" : "%.1f", static_cast<double>(value()));
  t->text = shown;
}

void InputField::SetText(const std::string& t) {
  // The limit counts characters, so a cut never splits a UTF-8 sequence.
  std::string cut = t;
  if (characterLimit > 0) {
    int chars = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      // Continuation bytes are skipped, so only the first byte of each character counts.
      if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
      // True at the first character beyond the limit: with limit 2 and a two-byte second
      // character, the third starts at byte 3 and the first three bytes are kept.
      if (chars++ == characterLimit) {
        cut = t.substr(0, i);
        break;
      }
    }
  }
  if (cut != text_) {
    text_ = cut;
    onValueChanged.Invoke(text_);
  }
  // Sent even when the text is unchanged, unlike onValueChanged.
  onEndEdit.Invoke(text_);
}

void Dropdown::SetValue(int index) {
  // Must come before the clamp, whose upper bound would be -1 for an empty list. With three
  // options, index 7 becomes 2.
  if (options.empty()) return;
  int n = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (n == value_) return;
  value_ = n;
  onValueChanged.Invoke(value_);
}

bool Dropdown::Choose(const std::string& text) {
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] == text) {
      // The first of several equal options wins. Choosing the current one again returns true but
      // sends no event.
      SetValue(static_cast<int>(i));
      return true;
    }
  return false;
}

}  // namespace engine
