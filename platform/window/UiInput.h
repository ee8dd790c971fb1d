#pragma once
// Routes the pointer to the UI model as a touch screen would: a press goes to the
// top-most element that catches the pointer, and its control (the element's or the
// nearest above it) acts if it is interactable. The real keyboard types into the
// focused input field; a drop-down opens a list below itself.
#include <string>

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/UiLayout.h"

namespace engine {
class Engine;
class Selectable;
class Slider;
class InputField;
class Dropdown;
enum class KeyCode : uint16_t;
}  // namespace engine

namespace window {

class UiInput {
 public:
  /// Returns true when the UI took the press.
  bool PointerDown(engine::Engine& engine, engine::Vector2 p);
  void PointerMove(engine::Vector2 p);
  void PointerUp(engine::Engine& engine, engine::Vector2 p);
  /// Text typed while an input field has the focus.
  void TextInput(const std::string& utf8);
  /// Backspace edits, Return ends the edit, Escape drops it.
  void EditKey(engine::KeyCode key);

  bool editing() const { return static_cast<bool>(field_); }
  const engine::InputField* focusedField() const { return field_.get(); }
  const std::string& editText() const { return edit_; }
  const engine::Dropdown* openDropdown() const { return dropdown_.get(); }
  const engine::Selectable* pressed() const { return pressed_.get(); }

  /// The list entry `i` of an open drop-down whose box is `box`: stacked below it.
  static engine::Rect DropdownItemRect(const engine::Rect& box, int i) {
    return {box.x, box.y - box.height * static_cast<float>(i + 1), box.width, box.height};
  }

 private:
  void EndEdit(bool keep);
  void SlideTo(engine::Vector2 p);

  engine::Ref<engine::Selectable> pressed_;
  engine::Ref<engine::Slider> slider_;
  engine::Rect sliderRect_{};
  engine::Ref<engine::InputField> field_;
  std::string edit_;
  engine::Ref<engine::Dropdown> dropdown_;
  engine::Rect dropdownRect_{};
  engine::Ref<engine::SceneObject> dragObject_;
  engine::Vector2 last_{};
};

}  // namespace window
