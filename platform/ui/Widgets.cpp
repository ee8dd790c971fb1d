#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent())
    for (CanvasGroup* g : t->object().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

float Slider::normalise(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  if (!std::isfinite(v)) return;
  float n = normalise(v);
  if (n == value_) return;
  value_ = n;
  onValueChanged.Invoke(value_);
}

void InputField::SetText(const std::string& t) {
  // The limit counts characters, so a cut never splits a UTF-8 sequence.
  std::string cut = t;
  if (characterLimit > 0) {
    int chars = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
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
  onEndEdit.Invoke(text_);
}

void Dropdown::SetValue(int index) {
  if (options.empty()) return;
  int n = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (n == value_) return;
  value_ = n;
  onValueChanged.Invoke(value_);
}

bool Dropdown::Choose(const std::string& text) {
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] == text) {
      SetValue(static_cast<int>(i));
      return true;
    }
  return false;
}

}  // namespace engine
