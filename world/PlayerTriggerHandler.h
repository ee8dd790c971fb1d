#pragma once
// On the player: knows whether the player stands in the home zone (the trigger tagged "Home"),
// and while there hides the home and phone buttons and greys the phone's home button. A player
// who is deactivated (mounting a bike) or whose body is switched off (boarding a car), or a zone
// that goes away, counts as having left: the engine raises no exit for them.
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"
#include "world/InsideTracker.h"

namespace world {

class PlayerTriggerHandler : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> homeButton, mobileBtn;
  engine::Ref<engine::Button> homeButtonMobile;

  /// The player stands in the home zone (the live handler's view; false without one).
  static bool isInsideHome();
  /// The live handler, set when created if none is live.
  static PlayerTriggerHandler* instance();

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// Applies the zone state to the buttons when it changes.
  void Refresh();
  /// One of the player's own colliders can touch the zone.
  bool Touching() const;

  InsideTracker home_;
  bool inside_ = false;
};

}  // namespace world
