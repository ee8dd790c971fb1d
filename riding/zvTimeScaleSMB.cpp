/*
 * Sets the time scale of the whole engine when the inherited trigger fires.
 */
#include "riding/zvTimeScaleSMB.h"

#include "platform/engine/Time.h"

namespace com::brennix::games {

void zvTimeScaleSMB::SetTimeScale() { engine::Time::setTimeScale(targetTimeScale); }

}  // namespace com::brennix::games
