/*
 * Sorts a figure's renderers into outfit and trouser parts by colour, then recolours those parts
 * when the player material's main texture changes to another skin's name.
 */
#include "scenes/PlayerSkin.h"

#include "platform/engine/SceneObject.h"

namespace scenes {

void PlayerSkin::Collect(const Skin& worn) {
  outfitParts.clear();
  trouserParts.clear();
  for (engine::Renderer* r : object().GetComponentsInChildren<engine::Renderer>(true)) {
    // A renderer without a material counts as the default colour. The match is exact, so a part in
    // a slightly different shade is left out of both lists.
    const engine::Color c = r->sharedMaterial() ? r->sharedMaterial()->color() : engine::Color{};
    if (c == worn.outfit) outfitParts.emplace_back(r);
    if (c == worn.trousers) trouserParts.emplace_back(r);
  }
  worn_ = worn.texture;
}

void PlayerSkin::OnFrame() {
  if (!playerMat) return;
  const std::string& texture = playerMat->mainTexture();
  if (texture == worn_) return;
  for (const Skin& s : kPlayerSkins) {
    if (texture != s.texture) continue;
    for (auto& r : outfitParts)
      if (r) r->material()->setColor(s.outfit);
    for (auto& r : trouserParts)
      if (r) r->material()->setColor(s.trousers);
  }
  // A name missing from the table changes no colour but is still stored, so the table isn't
  // searched again until the name changes.
  worn_ = texture;
}

}  // namespace scenes
