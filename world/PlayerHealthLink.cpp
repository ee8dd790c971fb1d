/*
 * Links the health controller's damage and death events to the HUD, and the HUD's revive callback
 * back to the controller. Damage places and lights the hit mark, which the frame update then
 * fades. Death hides the control groups and stops time; a revive through SetHealth shows the
 * groups again and clears up what surrounded the death.
 */
#include "world/PlayerHealthLink.h"

#include <algorithm>
#include <cmath>

#include "flow/UIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/packages/vRagdoll.h"
#include "riding/zvVehicleAssistant.h"
#include "world/DoorChecker.h"
#include "world/GameManager.h"

namespace world {

void PlayerHealthLink::OnStarted() {
  packages::vHealthController* h = health.get();
  // Without a health controller nothing is hooked up, the HUD's revive callback included.
  if (!h) return;
  h->onReceiveDamage.AddListener(this, &PlayerHealthLink::OnDamage, "OnDamage");
  h->onDead.AddListener(this, &PlayerHealthLink::OnDead, "OnDead");
  // The callback holds a reference it checks on each call, so it does nothing once this component
  // is gone.
  if (flow::UIManager* ui = hud.get())
    ui->world.playerScrCurrentHealth = [self = engine::Ref<PlayerHealthLink>(this)](float value) {
      if (PlayerHealthLink* link = self.get()) link->SetHealth(value);
    };
  if (!view)
    if (engine::Camera* cam = engine::Camera::main()) view = &cam->transform();
  if (engine::Image* mark = hitMark.get()) mark->color.a = 0;
  ShowBar();
}

void PlayerHealthLink::ShowBar() {
  engine::Image* bar = healthBar.get();
  packages::vHealthController* h = health.get();
  if (!bar || !h) return;
  const float fill = h->maxHealth > 0 ? h->currentHealth() / static_cast<float>(h->maxHealth) : 0.f;
  // The bar is polled every frame as well as on events, so an unchanged fill is skipped; the
  // initial -1 lets the first real value through.
  if (fill == shownFill_) return;
  shownFill_ = fill;
  bar->setFillAmount(fill);
}

void PlayerHealthLink::OnFrame() {
  ShowBar();
  engine::Image* mark = hitMark.get();
  if (!mark || markLeft_ <= 0) return;
  // Unscaled: a hit that kills still fades while time stands still behind the revive panel.
  markLeft_ = std::max(0.f, markLeft_ - engine::Time::unscaledDeltaTime());
  mark->color.a = markSeconds > 0 ? markLeft_ / markSeconds : 0;
}

void PlayerHealthLink::OnDamage(const packages::vDamage& damage) {
  ShowBar();
  packages::vHealthController* h = health.get();
  engine::Image* mark = hitMark.get();
  if (!h || !mark) return;
  engine::Vector3 source;
  if (engine::Transform* sender = damage.sender.get())
    source = sender->position();
  else if (damage.hitPosition != engine::Vector3{})
    source = damage.hitPosition;
  else
    return;  // a hit from nowhere (a fall) has no direction to show
  const engine::Transform* frame = view.get();
  if (!frame) frame = &h->transform();
  const engine::Vector3 to = source - h->transform().position();
  engine::Vector3 ahead = frame->forward(), right = frame->right();
  // Flattening both axes before normalizing keeps the camera's pitch from shrinking the ahead
  // component and skewing the angle.
  ahead.y = right.y = 0;
  const float x = engine::Vector3::Dot(to, right.normalized()), y = engine::Vector3::Dot(to, ahead.normalized());
  // A source straight above or below, or at the player's own position, gives no angle, so the mark
  // stays as it was.
  if (x == 0 && y == 0) return;
  // With x first, the angle runs clockwise from up: a hit from the right (x 1, y 0) gives 90
  // degrees and puts the mark at (800, 0), one from behind at (0, -420).
  const float a = std::atan2(x, y);
  lastHitAngle_ = a * engine::Mathf::Rad2Deg;
  if (auto* rect = mark->GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = {std::sin(a) * markRadius.x, std::cos(a) * markRadius.y};
    // The long side lies along the edge it points at: upright at the sides, flat above and below.
    const float length = std::max(rect->sizeDelta.x, rect->sizeDelta.y);
    // Taking the smaller and larger of the current sides gives the same result whichever way the
    // previous hit left the mark.
    const float width = std::min(rect->sizeDelta.x, rect->sizeDelta.y);
    const bool side = std::abs(std::sin(a)) > std::abs(std::cos(a));
    rect->sizeDelta = side ? engine::Vector2{width, length} : engine::Vector2{length, width};
  }
  markLeft_ = markSeconds;
  mark->color.a = 1;
}

void PlayerHealthLink::OnDead(engine::SceneObject*) {
  ShowBar();
  ShowGroups(false);
  if (flow::UIManager* ui = hud.get())
    if (engine::SceneObject* panel = ui->revivePanel.get()) panel->SetActive(true);
  engine::Time::setTimeScale(0);
}

void PlayerHealthLink::SetHealth(float value) {
  packages::vHealthController* h = health.get();
  if (!h || !std::isfinite(value)) return;
  // Read before the health changes, since the steps below are only for a dead player coming back
  // to life.
  const bool wasDead = h->isDead();
  // Kept to the health's range before the cast: a revive asks for 200 of a maximum of 100.
  h->ChangeHealth(static_cast<int>(std::clamp(value, 0.f, static_cast<float>(std::max(h->maxHealth, 0)))));
  ShowBar();
  // Setting a living player's health, or setting a dead one's to a value that leaves them dead,
  // ends here.
  if (!wasDead || h->isDead()) return;
  if (auto* ragdoll = h->GetComponent<packages::vRagdoll>(); ragdoll && ragdoll->isActive()) ragdoll->Recover();
  ShowGroups(true);
  // Revived in a car, the car is whole again; a chase that killed the player ends with the revive.
  const DoorChecker* door = DoorChecker::instance();
  if (door && door->InCar)
    if (const packages::VehicleSceneManager* cars = packages::VehicleSceneManager::Find(); cars && cars->activePlayerVehicle)
      if (auto* assistant = cars->activePlayerVehicle->GetComponent<com::brennix::games::zvVehicleAssistant>())
        assistant->ChangeHealth(assistant->maxHealth);
  if (GameManager* gm = GameManager::Instance(); gm && gm->isPoliceSpawned) gm->KillPoliceReward();
}

void PlayerHealthLink::ShowGroups(bool on) {
  for (const engine::Ref<engine::CanvasGroup>& ref : groups)
    if (engine::CanvasGroup* g = ref.get()) {
      g->alpha = on ? 1.f : 0.f;
      // Transparency alone would leave the hidden controls catching touches, so input is switched
      // with it.
      g->interactable = g->blocksRaycasts = on;
    }
}

}  // namespace world
