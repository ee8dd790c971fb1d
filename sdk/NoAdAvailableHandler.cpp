/*
 * Hands its whole scene object to the engine for delayed destruction.
 */
#include "sdk/NoAdAvailableHandler.h"

#include "platform/engine/Engine.h"

namespace sdk {

void NoAdAvailableHandler::OnEnabled() { engine::Engine::Get().Destroy(object(), kLifetime); }

}  // namespace sdk
