#pragma once
// What the loads and shows of one ad format do: the profile's scripted steps first, then
// its fill and show-failure rates spread evenly over the calls (no randomness, so runs
// repeat exactly).
#include <cstddef>
#include <cstdint>

#include "platform/services/ServiceProfile.h"

namespace services {

/// How one loaded ad behaves.
struct AdRun {
  bool fills = true;
  bool showFails = false;
  bool rewarded = true;
  bool expired = false;
  bool rewardTwice = false;
  bool closeTwice = false;
  bool offMain = false;
  bool clicked = false;
  bool focusAfterClose = false;
};

class FullScreenAdScript {
 public:
  AdRun NextLoad(const FullScreenAdProfile& p);
  bool NextShowFails(const FullScreenAdProfile& p);

 private:
  size_t step_ = 0;
  uint64_t loads_ = 0, shows_ = 0;
};

}  // namespace services
