#include "platform/window/OverlayRenderer.h"

#include <imgui.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/window/UiText.h"

namespace window {
namespace {

void DrawOverlay(const engine::Overlay& o, float w, float h, std::optional<std::pair<uint64_t, int>>& chosen) {
  const bool ad = o.kind == "ad";
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({w, h});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ad ? ImVec4(0.1f, 0.1f, 0.14f, 0.97f) : ImVec4(0, 0, 0, 0.6f));
  const std::string id = "##overlay" + std::to_string(o.id);
  ImGui::Begin(id.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleColor();
  const float panelW = w * (ad ? 0.7f : 0.5f);
  ImGui::SetCursorPos({(w - panelW) / 2, h * (ad ? 0.2f : 0.3f)});
  ImGui::BeginChild("panel", {panelW, h * (ad ? 0.6f : 0.4f)}, true);
  ImGui::SetWindowFontScale(1.5f);
  if (ad) ImGui::TextColored({1, 0.8f, 0.2f, 1}, "TEST AD");
  ImGui::TextWrapped("%s", o.title.c_str());
  ImGui::SetWindowFontScale(1.2f);
  if (!o.body.empty()) ImGui::TextWrapped("%s", o.body.c_str());
  ImGui::Spacing();
  for (size_t i = 0; i < o.buttons.size(); ++i) {
    if (i) ImGui::SameLine();
    // A rewarded ad keeps its close control disabled until the reward is earned.
    ImGui::BeginDisabled(!o.closeEnabled);
    if (ImGui::Button(o.buttons[i].c_str(), {panelW * 0.3f, 0})) chosen = {o.id, static_cast<int>(i)};
    ImGui::EndDisabled();
  }
  if (!o.closeEnabled) ImGui::TextDisabled("(the close control unlocks with the reward)");
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace

bool OverlayRenderer::Covering(engine::Engine& engine) { return !engine.overlays().open().empty(); }

void OverlayRenderer::Draw(engine::Engine& engine) {
  const float w = static_cast<float>(engine.screen().width), h = static_cast<float>(engine.screen().height);
  ImDrawList& bg = *ImGui::GetBackgroundDrawList();
  // Immediate-mode rectangles are top-left based, as the hooks write them.
  for (const engine::GuiLabel& l : engine.gui().labels())
    UiText::Draw(bg, l.text, {l.rect.x, h - l.rect.y - l.rect.height, l.rect.width, l.rect.height}, h,
                 static_cast<float>(l.fontSize),
                 ImGui::ColorConvertFloat4ToU32({l.color.r, l.color.g, l.color.b, l.color.a}),
                 engine::Text::Alignment::UpperLeft);

  std::optional<std::pair<uint64_t, int>> chosen;
  for (const engine::Overlay& o : engine.overlays().open()) DrawOverlay(o, w, h, chosen);
  if (chosen) engine.overlays().Close(chosen->first, chosen->second);

  // Toasts stack upwards from the bottom centre.
  ImDrawList& fg = *ImGui::GetForegroundDrawList();
  const float size = h / 30;
  float bottom = h - h * 0.08f;
  for (auto it = engine.overlays().toasts().rbegin(); it != engine.overlays().toasts().rend(); ++it) {
    const ImVec2 text = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, it->text.c_str());
    const ImVec2 min{(w - text.x) / 2 - size, bottom - text.y - size * 0.6f};
    const ImVec2 max{(w + text.x) / 2 + size, bottom};
    fg.AddRectFilled(min, max, IM_COL32(40, 40, 40, 230), size * 0.4f);
    fg.AddText(ImGui::GetFont(), size, {min.x + size, min.y + size * 0.3f}, IM_COL32(255, 255, 255, 255),
               it->text.c_str());
    bottom = min.y - size * 0.3f;
  }
}

}  // namespace window
