#include "world/PlayerTriggerHandler.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/physics/Collider.h"

namespace world {

namespace {
using Known = engine::SingleInstance<PlayerTriggerHandler>;
constexpr const char* kHomeTag = "Home";
}  // namespace

PlayerTriggerHandler* PlayerTriggerHandler::instance() { return Known::Get(); }

bool PlayerTriggerHandler::isInsideHome() {
  const PlayerTriggerHandler* h = instance();
  return h && h->inside_;
}

void PlayerTriggerHandler::OnCreated() { Known::SetIfNone(*this); }

void PlayerTriggerHandler::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(kHomeTag)) return;
  home_.Enter(other);
  Refresh();
}

void PlayerTriggerHandler::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag(kHomeTag)) return;
  home_.Exit(other);
  Refresh();
}

// A zone or a body that is switched off or destroyed raises no exit.
void PlayerTriggerHandler::OnFrame() { Refresh(); }

// The engine ends the player's contacts without exits when it is deactivated (mounting a
// bike); when it comes back inside the zone, the enter is raised again.
void PlayerTriggerHandler::OnDisabled() {
  home_.Clear();
  Refresh();
}

bool PlayerTriggerHandler::Touching() const {
  for (const auto& c : object().components())
    if (auto* collider = dynamic_cast<const engine::Collider*>(c.get());
        collider && collider->enabled() && !collider->isTrigger())
      return true;
  return false;
}

void PlayerTriggerHandler::Refresh() {
  // A player whose body is switched off (boarding a car) touches nothing; switched on again
  // inside the zone, it raises the enter again.
  const bool inside = home_.Any() && Touching();
  if (!inside) home_.Clear();
  if (inside == inside_) return;
  inside_ = inside;
  if (engine::SceneObject* b = homeButton.get()) b->SetActive(!inside);
  if (engine::SceneObject* b = mobileBtn.get()) b->SetActive(!inside);
  if (engine::Button* b = homeButtonMobile.get()) b->interactable = !inside;
}

}  // namespace world
