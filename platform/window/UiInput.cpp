/*
 * Turns pointer and key events into actions on the UI's controls. PointerDown stores what it hit
 * in references to the pressed control, slider, field, drop-down and drag object; the moves, the
 * release and the keys then work from those, and do nothing to a control when the reference is
 * empty. The slider's and drop-down's rectangles are kept from the press, while a release collects
 * the layout anew to see what lies under it. Typed text gathers in edit_ and reaches the field
 * only when the edit ends.
 */
#include "platform/window/UiInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace window {
namespace {

// Drag handlers are found again at each step: the object may lose them mid-drag.
template <class Fn>
void ForDragHandlers(engine::SceneObject* o, Fn fn) {
  if (!o) return;
  for (const auto& c : o->components())
    if (auto* h = dynamic_cast<engine::DragHandler*>(c.get())) fn(*h);
}

// Climbs from the hit object towards the root to the first object with a drag handler, so a press
// on a child drags its container; null when there is none.
engine::SceneObject* DragTarget(engine::SceneObject* o) {
  for (engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->object().components())
      if (dynamic_cast<engine::DragHandler*>(c.get())) return &t->object();
  return nullptr;
}

}  // namespace

bool UiInput::PointerDown(engine::Engine& engine, engine::Vector2 p) {
  last_ = p;
  if (engine::Dropdown* d = dropdown_.get()) {
    // An open list takes the next press: an entry chooses, anywhere else closes it.
    for (int i = 0; i < static_cast<int>(d->options.size()); ++i)
      if (DropdownItemRect(dropdownRect_, i).Contains(p) && d->IsInteractable()) d->SetValue(i);
    dropdown_.reset();
    return true;
  }
  const std::vector<engine::UiElement> elements = engine::UiLayout::Collect(engine);
  const int hit = engine::UiLayout::HitTest(elements, p);
  // A press anywhere but on the focused field's own object ends the edit and keeps its text. It
  // stands before the return below, so a press on empty space does so too.
  if (field_ && (hit < 0 || elements[static_cast<size_t>(hit)].object != &field_->object())) EndEdit(true);
  if (hit < 0) return false;
  const engine::UiElement& e = elements[static_cast<size_t>(hit)];
  engine::Selectable* control = e.object->GetComponentInParent<engine::Selectable>();
  if (control && control->IsInteractable()) {
    pressed_ = control;
    if (auto* s = dynamic_cast<engine::Slider*>(control)) {
      slider_ = s;
      for (const engine::UiElement& u : elements)
        if (u.object == &s->object()) sliderRect_ = u.rect;
      SlideTo(p);
    } else if (auto* f = dynamic_cast<engine::InputField*>(control); f && !field_) {
      field_ = f;
      edit_ = f->text();
    } else if (auto* d = dynamic_cast<engine::Dropdown*>(control)) {
      dropdown_ = d;
      for (const engine::UiElement& u : elements)
        if (u.object == &d->object()) dropdownRect_ = u.rect;
    }
  }
  dragObject_ = DragTarget(e.object);
  const engine::PointerEventData begin{p, {}};
  ForDragHandlers(dragObject_.get(), [&](engine::DragHandler& h) { h.OnBeginDrag(begin); });
  return true;
}

void UiInput::PointerMove(engine::Vector2 p) {
  // The step is taken before last_ moves on to p; the other way round it would always be zero.
  const engine::PointerEventData moved{p, p - last_};
  last_ = p;
  if (slider_) SlideTo(p);
  ForDragHandlers(dragObject_.get(), [&](engine::DragHandler& h) { h.OnDrag(moved); });
}

void UiInput::PointerUp(engine::Engine& engine, engine::Vector2 p) {
  last_ = p;
  const engine::PointerEventData end{p, {}};
  ForDragHandlers(dragObject_.get(), [&](engine::DragHandler& h) { h.OnEndDrag(end); });
  dragObject_.reset();
  slider_.reset();
  engine::Selectable* pressed = pressed_.get();
  pressed_.reset();
  auto* button = dynamic_cast<engine::Button*>(pressed);
  if (!button) return;
  // A click is a press and a release on the same button.
  const std::vector<engine::UiElement> elements = engine::UiLayout::Collect(engine);
  const int hit = engine::UiLayout::HitTest(elements, p);
  if (hit >= 0 && elements[static_cast<size_t>(hit)].object->GetComponentInParent<engine::Selectable>() == button)
    button->Click();
}

void UiInput::TextInput(const std::string& utf8) {
  engine::InputField* f = field_.get();
  if (!f) return;
  edit_ += utf8;
  size_t chars = 0;
  for (unsigned char c : edit_) chars += (c & 0xC0) != 0x80;
  // Over the limit the whole new piece is dropped, not cut short: with a limit of 5, "abc" plus
  // "def" counts 6 and stays "abc". A limit of 0 or less means none.
  if (f->characterLimit > 0 && chars > static_cast<size_t>(f->characterLimit)) edit_.resize(edit_.size() - utf8.size());
}

void UiInput::EditKey(engine::KeyCode key) {
  if (!field_) return;
  if (key == engine::KeyCode::Backspace) {
    // Drop one UTF-8 sequence.
    while (!edit_.empty() && (static_cast<unsigned char>(edit_.back()) & 0xC0) == 0x80) edit_.pop_back();
    // The loop took the continuation bytes, this takes the lead byte: for "é" (C3 A9) first A9,
    // then C3.
    if (!edit_.empty()) edit_.pop_back();
  } else if (key == engine::KeyCode::Return) {
    EndEdit(true);
  } else if (key == engine::KeyCode::Escape) {
    EndEdit(false);
  }
}

void UiInput::EndEdit(bool keep) {
  engine::InputField* f = field_.get();
  field_.reset();
  if (f && keep && f->IsInteractable()) f->SetText(edit_);
  edit_.clear();
}

void UiInput::SlideTo(engine::Vector2 p) {
  engine::Slider* s = slider_.get();
  if (!s || sliderRect_.width <= 0) return;
  // A pointer past either end holds the slider at that end. With x 100, width 200 and a range of 0
  // to 10, a pointer at 150 gives t 0.25 and the value 2.5.
  const float t = engine::Mathf::Clamp01((p.x - sliderRect_.x) / sliderRect_.width);
  s->SetValue(s->minValue + (s->maxValue - s->minValue) * t);
}

}  // namespace window
