/*
 * Keeps one live instance and switches between car and on-foot views by activating and
 * deactivating scene objects.
 */
#include "world/Ref.h"

#include "platform/engine/SingleInstance.h"

namespace world {

using Known = engine::SingleInstance<Ref>;

Ref* Ref::Instance() { return Known::Get(); }

void Ref::OnCreated() { Known::SetIfNone(*this); }

namespace {
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  // An unset reference is skipped, so the remaining objects still switch.
  if (o) o->SetActive(on);
}
}  // namespace

void Ref::SwitchToCarView() {
  Show(CarCamera, true);
  Show(CarCanvas, true);
  Show(TPCCamera, false);
}

void Ref::SwitchToTPC() {
  Show(CarCamera, false);
  Show(CarCanvas, false);
  Show(TPCCamera, true);
}

}  // namespace world
