/*
 * Builds UI objects in code by stacking small helpers. MakeElement creates the child object and
 * its rect transform; the image, text and button helpers put widgets on such a child, and
 * MakePanel and MakeLoadingCover combine those. Anchors carries the placement through each level
 * unchanged. The canvas has to exist first, since the other helpers need a parent object. What
 * comes back refers to objects created through the scene, so callers adjust them but do not own
 * them.
 */
#include "scenes/UiBuilder.h"

namespace scenes {

engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::SceneObject& o = scene.CreateObject(name);
  o.setLayer(5);
  o.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  o.AddComponent<engine::RectTransform>()->Fill();
  return o;
}

engine::SceneObject& MakeElement(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a) {
  engine::SceneObject& o = scene.CreateObject(name, &parent.transform());
  o.setLayer(5);
  auto* rt = o.AddComponent<engine::RectTransform>();
  // Both anchors at one point make `size` the element's own width and height. FullScreen() spreads
  // them from (0,0) to (1,1) with a zero size, so the element matches its parent and follows its
  // resizing.
  rt->anchorMin = a.min;
  rt->anchorMax = a.max;
  rt->anchoredPosition = a.position;
  rt->sizeDelta = a.size;
  return o;
}

engine::Image& MakeImage(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                         engine::Color color) {
  auto* img = MakeElement(scene, parent, name, a).AddComponent<engine::Image>();
  img->color = color;
  return *img;
}

engine::Text& MakeText(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                       const std::string& text, int fontSize, engine::Color color) {
  auto* t = MakeElement(scene, parent, name, a).AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return *t;
}

engine::Button& MakeButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                           const std::string& label) {
  // Image and Button share one object, while the label is a stretched child named after it: "Play"
  // gets "PlayLabel". Code that looks the label up by name depends on that suffix.
  engine::SceneObject& o = MakeElement(scene, parent, name, a);
  o.AddComponent<engine::Image>()->color = kButtonColor;
  auto* b = o.AddComponent<engine::Button>();
  MakeText(scene, o, name + "Label", FullScreen(), label, 26);
  return *b;
}

engine::SceneObject& MakePanel(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                               engine::Color color, bool active) {
  engine::SceneObject& panel = MakeElement(scene, parent, name, FullScreen());
  panel.AddComponent<engine::Image>()->color = color;
  panel.SetActive(active);
  return panel;
}

LoadingCover MakeLoadingCover(engine::Scene& scene, engine::SceneObject& parent, const std::string& name) {
  // The panel is already inactive while its children are added, so showing the cover later takes
  // one SetActive on the panel.
  engine::SceneObject& panel = MakePanel(scene, parent, name, {0.05f, 0.07f, 0.12f, 1}, false);
  MakeText(scene, panel, name + "Title", Centered(0, 60, 600, 80), "Loading...", 40);
  engine::Image& bar = MakeImage(scene, panel, name + "Bar", Centered(0, -40, 800, 30), {0.2f, 0.8f, 0.3f, 1});
  // The fill amount shows only on a Filled image. Starting at 0 keeps the bar in step with the
  // "0%" text below.
  bar.type = engine::Image::Type::Filled;
  bar.setFillAmount(0);
  engine::Text& percent = MakeText(scene, panel, name + "Percentage", Centered(0, -90, 200, 50), "0%", 28);
  // The title is left out because its text is fixed; progress code needs just these three.
  return {&panel, &bar, &percent};
}

}  // namespace scenes
