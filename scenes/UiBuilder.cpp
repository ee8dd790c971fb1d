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
  engine::SceneObject& o = MakeElement(scene, parent, name, a);
  o.AddComponent<engine::Image>()->color = {0.15f, 0.45f, 0.85f, 1};
  auto* b = o.AddComponent<engine::Button>();
  MakeText(scene, o, name + "Label", FullScreen(), label, 22);
  return *b;
}

}  // namespace scenes
