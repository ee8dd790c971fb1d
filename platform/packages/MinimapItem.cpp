/*
 * Keeps the minimap's item list in step with this component: enabling adds it, disabling or
 * DestroyItem takes it off.
 */
#include "platform/packages/MinimapItem.h"

#include "platform/engine/Engine.h"
#include "platform/packages/Minimap.h"

namespace packages {

void MinimapItem::DestroyItem() {
  Minimap::Unregister(*this);
  engine::Engine::Get().Destroy(*this);
}

void MinimapItem::OnEnabled() { Minimap::Register(*this); }
void MinimapItem::OnDisabled() { Minimap::Unregister(*this); }

}  // namespace packages
