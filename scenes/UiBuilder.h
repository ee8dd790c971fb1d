#pragma once
// Small helpers that scene builders use to lay out UI elements.
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace scenes {

struct Anchors {
  engine::Vector2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
  engine::Vector2 position{};
  engine::Vector2 size{100, 40};
};
inline Anchors FullScreen() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
inline Anchors Centered(float x, float y, float w, float h) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h}}; }
/// Anchored to one point of the parent (a corner, an edge's middle, the centre), offset from it.
inline Anchors At(engine::Vector2 anchor, float x, float y, float w, float h) { return {anchor, anchor, {x, y}, {w, h}}; }

/// A button's own colour, and the colour that marks the chosen one (a tab, a list entry, a toggle's ON).
inline constexpr engine::Color kButtonColor{0.15f, 0.45f, 0.85f, 1};
inline constexpr engine::Color kChosenColor{0.95f, 0.6f, 0.1f, 1};

/// A root canvas filling the screen.
engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
/// A UI element with a rect transform under `parent`.
engine::SceneObject& MakeElement(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a);
engine::Image& MakeImage(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                         engine::Color color);
engine::Text& MakeText(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                       const std::string& text, int fontSize = 24, engine::Color color = engine::Color::white());
/// A button with a label; bind its click with `Bind`.
engine::Button& MakeButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                           const std::string& label);

/// A full-screen panel of one colour, shown or hidden.
engine::SceneObject& MakePanel(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                               engine::Color color, bool active);

/// A loading panel (hidden) with its title, a filled progress bar and the percentage text,
/// named after the panel ("NAMEBar", "NAMEPercentage").
struct LoadingCover {
  engine::SceneObject* panel;
  engine::Image* bar;
  engine::Text* percent;
};
LoadingCover MakeLoadingCover(engine::Scene& scene, engine::SceneObject& parent, const std::string& name);

/// Binds a button's click to a method of `owner`, recorded under the method's name.
template <class T>
void Bind(engine::Button& b, T* owner, void (T::*method)(), const std::string& methodName) {
  b.onClick.AddListener(owner, method, methodName);
}

}  // namespace scenes
