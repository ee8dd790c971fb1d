/*
 * Puts weapons away by switching their objects off and keeping references in hidden_, which
 * drawing switches on again and empties. The button toggles on isHidden, while aiming can only
 * draw.
 */
#include "platform/packages/vDrawHideShooterWeapons.h"

namespace packages {

const vShooterInputState* vDrawHideShooterWeapons::shooterInput() const {
  for (const auto& c : object().components())
    if (auto* s = dynamic_cast<const vShooterInputState*>(c.get())) return s;
  return nullptr;
}

bool vDrawHideShooterWeapons::HideWeapons() {
  auto* manager = GetComponent<vShooterManager>();
  if (!manager) return false;
  bool any = false;
  std::size_t i = 0;
  // rWeapon uses slot 0 and lWeapon slot 1. An inactive weapon leaves its slot as it was, so
  // hiding twice does not forget what was put away.
  for (const engine::Ref<vShooterWeapon>& w : {manager->rWeapon, manager->lWeapon}) {
    engine::SceneObject* o = w && w->object().activeSelf() ? &w->object() : nullptr;
    if (o) {
      o->SetActive(false);
      hidden_[i] = o;
      any = true;
    }
    ++i;
  }
  return any;
}

bool vDrawHideShooterWeapons::DrawWeapons() {
  bool any = false;
  for (auto& o : hidden_) {
    if (o) {
      o->SetActive(true);
      any = true;
    }
    o.reset();
  }
  return any;
}

bool vDrawHideShooterWeapons::isHidden() const {
  // A remembered weapon that was switched on elsewhere no longer counts, so the next button press
  // hides instead of drawing.
  for (const auto& o : hidden_)
    if (o && !o->activeSelf()) return true;
  return false;
}

void vDrawHideShooterWeapons::OnDrawHideInput() {
  if (lockDrawHideInput) return;
  if (isHidden()) DrawWeapons();
  else HideWeapons();
}

bool vDrawHideShooterWeapons::CanDrawWeaponsImmediatelyByAim() const {
  const vShooterInputState* input = shooterInput();
  return input && input->shooterHasWeapon() && !input->inCustomAction();
}

bool vDrawHideShooterWeapons::OnAimInput() {
  return isHidden() && CanDrawWeaponsImmediatelyByAim() && DrawWeapons();
}

}  // namespace packages
