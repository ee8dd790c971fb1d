#pragma once
// The UI model: canvases, canvas groups, images, texts and the controls. Headless
// runs act on it by name; the window draws it and routes clicks to it.
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace engine {

/// Root of a UI hierarchy drawn over the 3D view; higher sort orders draw on top. A root
/// canvas lays out inside the safe area, in units that scale with the screen: its layouts
/// are designed at `referenceResolution` and keep their proportions at any size and aspect.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  /// Landscape design size; a portrait screen turns it, so portrait layouts get the same units across.
  Vector2 referenceResolution{1920, 1080};
  /// 0 matches the area's width, 1 its height, values between blend the two; used unless `expand`.
  float matchWidthOrHeight = 0.5f;
  /// Matches whichever side keeps the whole reference size on screen (the usual choice).
  bool expand = true;
  /// Lays out inside the area that no ad view and no cut-out covers.
  bool keepToSafeArea = true;

  /// Pixels per layout unit for an area `width` x `height` pixels.
  float ScaleFactorFor(float width, float height) const;
  void OnCreated() override;
};

/// Fades and locks a UI subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class Image : public Component {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  enum class Type { Simple, Filled };
  Color color = Color::white();
  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// 0 to 1; values outside are clamped when set.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
  bool raycastTarget = true;
  /// In the window, a small rendered picture of this model stands in the image's rectangle
  /// (its colour shows until the picture is made); headless there are no pictures.
  Ref<SceneObject> picture;

 private:
  float fillAmount_ = 1;
};

class Text : public Component {
 public:
  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
  /// The smallest size text is drawn at, in pixels, however small its canvas is scaled.
  static constexpr float kMinPixelSize = 14;
  std::string text;
  /// In layout units: scaled with the canvas.
  int fontSize = 14;
  Color color = Color::black();
  Alignment alignment = Alignment::MiddleCenter;
};

/// A control: usable when it is interactable, active and enabled, and every canvas group above allows it.
class Selectable : public Component {
 public:
  bool interactable = true;
  bool IsInteractable() const;
};

class Button : public Selectable {
 public:
  Event<> onClick;
  /// Escape clicks the top-most reachable button marked so ("back": close, resume, pause).
  bool isBackAction = false;
  /// A key that clicks the button when it goes down while the button is on screen and usable
  /// (the top-most such button takes it); None for no key.
  KeyCode shortcut = KeyCode::None;
  /// A click as the player makes it: ignored unless the button is usable.
  bool Click();
};

class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;
  /// Shows the value, with one decimal unless whole numbers, whenever it is set.
  Ref<Text> valueText;
  float value() const { return normalise(value_); }
  /// Clamps (and rounds for whole numbers), raising the change event when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

 private:
  float normalise(float v) const;
  void ShowValue();
  float value_ = 0;
};

class InputField : public Selectable {
 public:
  int characterLimit = 0;  // 0: no limit
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  const std::string& text() const { return text_; }
  /// Typing into the field: cut to the limit, then the change and end-of-edit events.
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t) { text_ = t; }

 private:
  std::string text_;
};

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  Event<int> onValueChanged;
  int value() const { return value_; }
  void SetValue(int index);
  /// Picks the entry with this text; false if there is none.
  bool Choose(const std::string& text);

 private:
  int value_ = 0;
};

struct PointerEventData {
  Vector2 position;
  Vector2 delta;
};

/// Implemented by components that follow a drag on their UI element.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
