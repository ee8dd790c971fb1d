#pragma once
// The framework's AI head track (the package's, unchanged).
#include "platform/packages/vAIHeadtrack.h"

namespace com::brennix::games {

class zvAIHeadtrack : public packages::vAIHeadtrack {};

}  // namespace com::brennix::games
