/*
 * Looks the link slots up in the running engine's context.
 */
#include "riding/zvRidingLinks.h"

#include "platform/engine/Engine.h"

namespace com::brennix::games {

zvRidingLinks& zvRidingLinks::world() { return engine::Engine::Get().context().get<zvRidingLinks>(); }

}  // namespace com::brennix::games
