#pragma once
// Dresses the player in the skin its material names: the game manager switches skins by
// setting the main texture of the player's material to a skin's name, and the figure's
// outfit and trousers take that skin's colours (the figure is drawn in flat colours).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace scenes {

struct Skin {
  const char* texture;
  engine::Color outfit, trousers;
};
/// The gangster (0) and the superhero (1), by the names the manager's texture list holds.
inline constexpr Skin kPlayerSkins[] = {
    {"gangster", {0.2f, 0.2f, 0.25f, 1}, {0.1f, 0.1f, 0.125f, 1}},
    {"superhero", {0.75f, 0.1f, 0.12f, 1}, {0.1f, 0.2f, 0.6f, 1}},
};

class PlayerSkin : public engine::Component {
 public:
  /// The material whose main texture names the skin worn.
  std::shared_ptr<engine::Material> playerMat;
  /// The figure's parts that wear the outfit and the trousers.
  std::vector<engine::Ref<engine::Renderer>> outfitParts, trouserParts;

  /// Collects the parts under this object drawn in the skin's outfit and trouser colours.
  void Collect(const Skin& worn);
  void OnFrame() override;

 private:
  std::string worn_;
};

}  // namespace scenes
