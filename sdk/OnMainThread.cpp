/*
 * Moves a function into the engine's queue of posted work.
 */
#include "sdk/OnMainThread.h"

#include "platform/engine/Engine.h"

namespace sdk {

void PostToMainThread(std::function<void()> fn) { engine::Engine::Get().Post(std::move(fn)); }

}  // namespace sdk
