#pragma once
// The player's health on the HUD: the health bar follows it, each hit flashes a mark at the
// screen's edge towards where it came from, death opens the revive panel with time stopped and
// the HUD's control groups hidden, and the HUD's revive (`playerScrCurrentHealth`) sets the
// health, stands the player up and brings the groups back.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/packages/vDamage.h"
#include "platform/packages/vHealthController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace flow {
class UIManager;
}

namespace world {

class PlayerHealthLink : public engine::Component {
 public:
  engine::Ref<packages::vHealthController> health;
  engine::Ref<flow::UIManager> hud;
  /// A filled image: its fill is the share of health left.
  engine::Ref<engine::Image> healthBar;
  /// The mark that shows where a hit came from; it moves round the middle of its parent.
  engine::Ref<engine::Image> hitMark;
  /// Half the width and height of the ellipse the mark moves on, in its parent's units.
  engine::Vector2 markRadius{800, 420};
  /// Seconds (unscaled) a mark takes to fade.
  float markSeconds = 0.8f;
  /// The view the directions are read in: the main camera at start unless set; the player's facing without one.
  engine::Ref<engine::Transform> view;
  /// The groups hidden while the revive panel is up.
  std::vector<engine::Ref<engine::CanvasGroup>> groups;

  /// The direction of the last hit on the screen, in degrees clockwise from straight ahead (up).
  float lastHitAngle() const { return lastHitAngle_; }

  /// Sets the player's health (the HUD's revive): a dead player stands up alive and the groups come back.
  void SetHealth(float value);

  void OnStarted() override;
  void OnFrame() override;

 private:
  void OnDamage(const packages::vDamage& damage);
  void OnDead(engine::SceneObject* dead);
  void ShowBar();
  void ShowGroups(bool on);

  float lastHitAngle_ = 0;
  float markLeft_ = 0;
  float shownFill_ = -1;
};

}  // namespace world
