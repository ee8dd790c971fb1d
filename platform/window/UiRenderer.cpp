/*
 * Paints the collected UI elements into ImGui's background draw list, back to front, so the order
 * of the calls decides what covers what. For each visible element Draw lays down the image, then
 * the control's tint, then the slider, field or drop-down parts and last the text. Two passes
 * follow over the finished UI: the keyboard focus frame and the open drop-down's list. The helpers
 * take rectangles with y up and flip them to ImGui's y down through Top and Bottom. Nothing is
 * kept between frames; focus, press and typed text are read from UiInput and UiNavigation.
 */
#include "platform/window/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/window/PictureCache.h"
#include "platform/window/UiInput.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiNavigation.h"
#include "platform/window/UiText.h"

namespace window {
namespace {

using engine::Color;
using engine::Rect;

ImU32 ToImColor(Color c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.f, 1.f)));
}

// Draw lists are y down from the top of the screen.
ImVec2 Top(const Rect& r, float screenH) { return {r.x, screenH - (r.y + r.height)}; }
// The corner opposite Top. On a screen 1080 high, a rectangle at y 100 with height 50 spans from
// 930 (Top) to 980 (Bottom).
ImVec2 Bottom(const Rect& r, float screenH) { return {r.x + r.width, screenH - r.y}; }

void FillRect(ImDrawList& dl, const Rect& r, float screenH, ImU32 c) { dl.AddRectFilled(Top(r, screenH), Bottom(r, screenH), c); }

// Images that are not of the filled type, or are completely full, take the plain rectangle; only
// partly filled ones go on to the fill methods.
void DrawImage(ImDrawList& dl, const engine::Image& img, const Rect& r, float screenH, float alpha) {
  const ImU32 c = ToImColor(img.color, alpha);
  if (img.type != engine::Image::Type::Filled || img.fillAmount() >= 1) return FillRect(dl, r, screenH, c);
  const float f = img.fillAmount();
  using FM = engine::Image::FillMethod;
  if (f <= 0) return;
  if (img.fillMethod == FM::Horizontal) return FillRect(dl, {r.x, r.y, r.width * f, r.height}, screenH, c);
  // The rectangle's y points up, so a vertical fill grows from the bottom edge, as a horizontal
  // one grows from the left.
  if (img.fillMethod == FM::Vertical) return FillRect(dl, {r.x, r.y, r.width, r.height * f}, screenH, c);
  // Radial fills: a pie clipped to the rectangle, clockwise from the top (360), the left (180)
  // or the bottom-left corner (90).
  const ImVec2 top = Top(r, screenH), bottom = Bottom(r, screenH);
  ImVec2 centre{(top.x + bottom.x) / 2, (top.y + bottom.y) / 2};
  // With y down, growing angles turn clockwise and -PI/2 points up. A full-circle fill of 0.25
  // therefore runs from the top to the right.
  float start = -engine::Mathf::PI / 2, sweep = 2 * engine::Mathf::PI;
  if (img.fillMethod == FM::Radial180) {
    centre = {(top.x + bottom.x) / 2, bottom.y};
    // PI points left, and the half turn passes over the top to the right: a fill of 0.5 ends
    // pointing straight up from the middle of the bottom edge.
    start = engine::Mathf::PI;
    sweep = engine::Mathf::PI;
  } else if (img.fillMethod == FM::Radial90) {
    centre = {top.x, bottom.y};
    start = -engine::Mathf::PI / 2;
    sweep = engine::Mathf::PI / 2;
  }
  // No corner is farther from the centre than one diagonal, so twice that puts the arc outside the
  // rectangle and only the pie's straight edges and the clip show.
  const float radius = 2 * std::hypot(r.width, r.height);
  dl.PushClipRect(top, bottom, true);
  dl.PathLineTo(centre);
  dl.PathArcTo(centre, radius, start, start + sweep * f, 32);
  dl.PathFillConvex(c);
  // Must match the push above, or the elements drawn later would be clipped to this image.
  dl.PopClipRect();
}

void DrawSlider(ImDrawList& dl, const engine::Slider& s, const Rect& r, float screenH, float alpha) {
  const float span = s.maxValue - s.minValue;
  // An empty range would divide by zero, so the knob rests at the left end. A reversed range works
  // too: from 10 to 0, the value 2.5 gives 0.75.
  const float t = span != 0 ? engine::Mathf::Clamp01((s.value() - s.minValue) / span) : 0;
  // The middle 30% of the height, with 35% free above and below: a slider 40 high has a track 12
  // high.
  const Rect track{r.x, r.y + r.height * 0.35f, r.width, r.height * 0.3f};
  FillRect(dl, track, screenH, ToImColor({0.25f, 0.25f, 0.28f, 1}, alpha));
  FillRect(dl, {track.x, track.y, track.width * t, track.height}, screenH, ToImColor({0.3f, 0.6f, 1, 1}, alpha));
  // This is a radius, so the knob is as tall as the slider and reaches half its height past the
  // track at either end.
  const float knob = r.height * 0.5f;
  const ImVec2 top = Top(r, screenH), bottom = Bottom(r, screenH);
  dl.AddCircleFilled({r.x + r.width * t, (top.y + bottom.y) / 2}, knob, ToImColor(Color::white(), alpha));
}

}  // namespace

void UiRenderer::Draw(engine::Engine& engine, const std::vector<engine::UiElement>& elements, const UiInput& input,
                      const PictureCache& pictures, engine::Vector2 pointer) {
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  const float screenH = static_cast<float>(engine.screen().height);
  const int hovered = engine::UiLayout::HitTest(elements, pointer);
  for (size_t i = 0; i < elements.size(); ++i) {
    const engine::UiElement& e = elements[i];
    const engine::SceneObject& o = *e.object;
    if (e.alpha <= 0) continue;
    const auto* control = o.GetComponent<engine::Selectable>();
    if (auto* img = o.GetComponent<engine::Image>(); img && img->enabled()) {
      // 0 means there is no picture to show, and the image falls back to its plain colour and
      // fill.
      const unsigned picture = img->picture ? pictures.Texture(*img->picture) : 0;
      if (picture) {
        // At its own shape, centred; OpenGL's rows run bottom up, so the picture's top is its last row.
        const float w = std::min(e.rect.width, e.rect.height * PictureCache::kAspect);
        // The width was limited so that this height fits as well. If the aspect were 2, a 100 by
        // 100 box would give a picture 100 by 50, with 25 free above and below.
        const float h = w / PictureCache::kAspect;
        const Rect fit{e.rect.x + (e.rect.width - w) / 2, e.rect.y + (e.rect.height - h) / 2, w, h};
        dl.AddImage(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(picture)), Top(fit, screenH),
                    Bottom(fit, screenH), {0, 1}, {1, 0}, ToImColor(Color::white(), e.alpha));
      } else {
        DrawImage(dl, *img, e.rect, screenH, e.alpha);
      }
    }
    // At most one tint applies, and being unusable wins over pressed, which wins over hovered. It
    // goes on before the parts below, so they are not tinted.
    if (control && control->enabled()) {
      // The usual tints: dim when unusable, lighter under the pointer, darker while pressed.
      if (!control->IsInteractable())
        FillRect(dl, e.rect, screenH, ToImColor({0.2f, 0.2f, 0.2f, 0.5f}, e.alpha));
      else if (input.pressed() == control)
        FillRect(dl, e.rect, screenH, ToImColor({0, 0, 0, 0.25f}, e.alpha));
      else if (static_cast<int>(i) == hovered && o.GetComponent<engine::Button>())
        FillRect(dl, e.rect, screenH, ToImColor({1, 1, 1, 0.15f}, e.alpha));
    }
    if (auto* s = o.GetComponent<engine::Slider>(); s && s->enabled()) DrawSlider(dl, *s, e.rect, screenH, e.alpha);
    if (auto* f = o.GetComponent<engine::InputField>(); f && f->enabled()) {
      const bool focused = input.focusedField() == f;
      FillRect(dl, e.rect, screenH, ToImColor({1, 1, 1, 0.95f}, e.alpha));
      // While focused, the field's own text is still the old one; the typing lives in the input's
      // edit buffer, shown here with a bar as the caret.
      const std::string shown = focused ? input.editText() + "|" : f->text();
      UiText::Draw(dl, shown, e.rect, screenH, std::max(engine::Text::kMinPixelSize, e.rect.height * 0.5f), ToImColor(Color::black(), e.alpha),
                   engine::Text::Alignment::MiddleLeft);
    }
    if (auto* d = o.GetComponent<engine::Dropdown>(); d && d->enabled()) {
      FillRect(dl, e.rect, screenH, ToImColor({0.95f, 0.95f, 0.95f, 1}, e.alpha));
      // The empty check comes first because an empty list has no entry to index.
      const std::string current = d->options.empty() ? "" : d->options[static_cast<size_t>(d->value())];
      UiText::Draw(dl, current + "  v", e.rect, screenH, std::max(engine::Text::kMinPixelSize, e.rect.height * 0.5f),
                   ToImColor(Color::black(), e.alpha), engine::Text::Alignment::MiddleLeft);
    }
    if (auto* t = o.GetComponent<engine::Text>(); t && t->enabled())
      UiText::Draw(dl, t->text, e.rect, screenH, engine::TextPixelSize(*t), ToImColor(t->color, e.alpha),
                   t->alignment);
  }
  // The keyboard focus: a bright frame round the control, over everything of the UI.
  if (const auto* nav = engine.findSystem<engine::UiNavigation>(); nav && nav->focused())
    for (const engine::UiElement& e : elements)
      if (e.object == &nav->focused()->object()) {
        // 6% of the control's height but at least 3 pixels: 100 high gives 6, while 40 high would
        // give 2.4 and gets 3.
        const float t = std::max(3.f, e.rect.height * 0.06f);
        // The line is centred on its path, so moving the path out by the full thickness leaves a
        // gap of about half of it round the control.
        dl.AddRect({e.rect.x - t, screenH - (e.rect.y + e.rect.height) - t}, {e.rect.x + e.rect.width + t, screenH - e.rect.y + t},
                   ToImColor({1, 0.85f, 0.1f, 1}, 1), 0, 0, t);
      }
  // An open drop-down's list lies over everything else of the UI.
  if (const engine::Dropdown* d = input.openDropdown()) {
    for (const engine::UiElement& e : elements) {
      if (e.object != &d->object()) continue;
      for (int i = 0; i < static_cast<int>(d->options.size()); ++i) {
        // The same function places the entries for PointerDown, so the entry seen is the entry
        // chosen. For a box at y 300 and 40 high, entry 0 lies at 260 and entry 1 at 220.
        const Rect item = UiInput::DropdownItemRect(e.rect, i);
        // Entries are not elements of the layout, so the hovered index cannot tell which one is
        // under the pointer.
        const bool over = item.Contains(pointer);
        FillRect(dl, item, screenH, ToImColor(over ? Color{0.8f, 0.88f, 1, 1} : Color{1, 1, 1, 1}, 1));
        UiText::Draw(dl, d->options[static_cast<size_t>(i)], item, screenH, std::max(engine::Text::kMinPixelSize, item.height * 0.5f),
                     ToImColor(Color::black(), 1), engine::Text::Alignment::MiddleLeft);
      }
    }
  }
}

}  // namespace window
