/*
 * Draws the engine's labels, ad views, overlays and toasts through ImGui, reading the engine's
 * current state again on each call. Draw works from back to front: labels and ad views go to the
 * background list, overlays become full-screen windows, and toasts go to the foreground list.
 * Presses on overlay buttons are collected while drawing and handed to the engine after the loop.
 * Draw has to run inside an ImGui frame.
 */
#include "platform/window/OverlayRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/window/UiText.h"

namespace window {
namespace {

// Reports presses through `chosen` and `clicked` instead of acting on them, so the caller finishes
// walking the open overlays before one is closed.
void DrawOverlay(const engine::Overlay& o, float w, float h, std::optional<std::pair<uint64_t, int>>& chosen,
                 std::optional<uint64_t>& clicked) {
  const bool ad = o.kind == "ad";
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({w, h});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ad ? ImVec4(0.1f, 0.1f, 0.14f, 0.97f) : ImVec4(0, 0, 0, 0.6f));
  // The id makes each overlay a window of its own, and the leading ## keeps the name from being
  // shown.
  const std::string id = "##overlay" + std::to_string(o.id);
  ImGui::Begin(id.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  // Begin has already painted the background, so the colour is dropped before the panel is drawn.
  ImGui::PopStyleColor();
  // On a screen 1000 pixels wide an ad's panel is 700 wide and starts at 150; another overlay's is
  // 500 wide and starts at 250.
  const float panelW = w * (ad ? 0.7f : 0.5f);
  ImGui::SetCursorPos({(w - panelW) / 2, h * (ad ? 0.2f : 0.3f)});
  ImGui::BeginChild("panel", {panelW, h * (ad ? 0.6f : 0.4f)}, true);
  ImGui::SetWindowFontScale(1.5f);
  if (ad) ImGui::TextColored({1, 0.8f, 0.2f, 1}, "TEST AD");
  // Passing the title through "%s" keeps a percent sign in it from being read as a format.
  ImGui::TextWrapped("%s", o.title.c_str());
  ImGui::SetWindowFontScale(1.2f);
  if (const std::string caption = o.caption(); !caption.empty()) ImGui::TextWrapped("%s", caption.c_str());
  ImGui::Spacing();
  for (size_t i = 0; i < o.buttons.size(); ++i) {
    if (i) ImGui::SameLine();
    // A rewarded ad keeps its close control disabled until the reward is earned.
    ImGui::BeginDisabled(!o.closeEnabled);
    if (ImGui::Button(o.buttons[i].c_str(), {panelW * 0.3f, 0})) chosen = {o.id, static_cast<int>(i)};
    ImGui::EndDisabled();
  }
  // This button stands outside the disabled block, so it works while the close control is still
  // locked.
  if (o.onClicked) {
    ImGui::SameLine();
    if (ImGui::Button("Learn more", {panelW * 0.3f, 0})) clicked = o.id;
  }
  if (!o.closeEnabled) ImGui::TextDisabled("(the close control unlocks with the reward)");
  ImGui::EndChild();
  ImGui::End();
}

// A banner or medium rectangle: a framed test-ad box at its place on the screen.
void DrawAdView(ImDrawList& dl, const engine::AdView& v, float w, float h, float dpi) {
  // The rectangle is already in pixels from the top, the same one AdViewAt tests, so what is drawn
  // and what is hit agree.
  const engine::Rect r = v.PixelRect(w, h, dpi);
  const ImVec2 min{r.x, r.y}, max{r.x + r.width, r.y + r.height};
  dl.AddRectFilled(min, max, IM_COL32(250, 245, 225, 255));
  dl.AddRect(min, max, IM_COL32(60, 60, 60, 255), 0, 0, 2);
  // A box 50 pixels high gets text of 15; on a 1080-pixel screen one of 250 is capped at 30
  // instead of 75.
  const float size = std::min(r.height * 0.3f, h / 36);
  dl.AddText(ImGui::GetFont(), size, {min.x + size * 0.5f, min.y + size * 0.3f}, IM_COL32(200, 120, 0, 255), "TEST AD");
  dl.AddText(ImGui::GetFont(), size, {min.x + size * 0.5f, min.y + size * 1.4f}, IM_COL32(30, 30, 30, 255),
             v.title.c_str(), nullptr, r.width - size);
}

}  // namespace

std::optional<uint64_t> OverlayRenderer::AdViewAt(engine::Engine& engine, float x, float yDown) {
  const float w = static_cast<float>(engine.screen().width), h = static_cast<float>(engine.screen().height);
  const auto& views = engine.overlays().adViews();
  // The last placed is drawn on top.
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if (it->PixelRect(w, h, engine.screen().dpi).Contains({x, yDown})) return it->id;
  return std::nullopt;
}

bool OverlayRenderer::Covering(engine::Engine& engine) { return !engine.overlays().open().empty(); }

void OverlayRenderer::Draw(engine::Engine& engine) {
  const float w = static_cast<float>(engine.screen().width), h = static_cast<float>(engine.screen().height);
  // Label rectangles are flipped to a bottom-left origin for UiText: y 10 and height 20 on a
  // 1080-pixel screen become y 1050.
  ImDrawList& bg = *ImGui::GetBackgroundDrawList();
  // Immediate-mode rectangles are top-left based, as the hooks write them.
  for (const engine::GuiLabel& l : engine.gui().labels())
    UiText::Draw(bg, l.text, {l.rect.x, h - l.rect.y - l.rect.height, l.rect.width, l.rect.height}, h,
                 static_cast<float>(l.fontSize),
                 ImGui::ColorConvertFloat4ToU32({l.color.r, l.color.g, l.color.b, l.color.a}),
                 engine::Text::Alignment::UpperLeft);

  for (const engine::AdView& v : engine.overlays().adViews()) DrawAdView(bg, v, w, h, engine.screen().dpi);

  std::optional<std::pair<uint64_t, int>> chosen;
  std::optional<uint64_t> clicked;
  for (const engine::Overlay& o : engine.overlays().open()) DrawOverlay(o, w, h, chosen, clicked);
  if (clicked) engine.overlays().Click(*clicked);
  if (chosen) engine.overlays().Close(chosen->first, chosen->second);

  // Toasts stack upwards from the bottom centre.
  ImDrawList& fg = *ImGui::GetForegroundDrawList();
  // With h = 1080 the text is 36 pixels high and the lowest toast ends at 993.6.
  const float size = h / 30;
  float bottom = h - h * 0.08f;
  for (auto it = engine.overlays().toasts().rbegin(); it != engine.overlays().toasts().rend(); ++it) {
    const ImVec2 text = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, it->text.c_str());
    const ImVec2 min{(w - text.x) / 2 - size, bottom - text.y - size * 0.6f};
    const ImVec2 max{(w + text.x) / 2 + size, bottom};
    fg.AddRectFilled(min, max, IM_COL32(40, 40, 40, 230), size * 0.4f);
    fg.AddText(ImGui::GetFont(), size, {min.x + size, min.y + size * 0.3f}, IM_COL32(255, 255, 255, 255),
               it->text.c_str());
    // The next toast ends a small gap above this one; walking the list backwards puts its last
    // entry lowest.
    bottom = min.y - size * 0.3f;
  }
}

}  // namespace window
