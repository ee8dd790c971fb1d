/*
 * Scripted steps are used up first and don't advance loads_, so the fill rate starts its count at
 * the first load after them.
 */
#include "platform/services/FullScreenAdScript.h"

#include <cmath>

namespace services {
namespace {
// True for about `rate` of the calls, evenly: with 0.5 every second one.
bool Spread(uint64_t& n, double rate) {
  // Hits when the running total n * rate passes a whole number: at 0.3, calls 4, 7 and 10. The
  // 1e-9 absorbs products that round to just below one.
  const bool hit = std::floor((n + 1) * rate + 1e-9) > std::floor(n * rate + 1e-9);
  ++n;
  return hit;
}
}  // namespace

AdRun FullScreenAdScript::NextLoad(const FullScreenAdProfile& p) {
  AdRun run;
  run.rewarded = p.rewardEarned;
  if (step_ >= p.sequence.size()) {
    run.fills = Spread(loads_, p.fillRate);
    return run;
  }
  const std::string& s = p.sequence[step_++];
  run.fills = s != "no-fill";
  run.showFails = s == "show-fail";
  run.rewarded = p.rewardEarned && s != "no-reward";
  run.expired = s == "expire";
  run.rewardTwice = s == "reward-twice";
  run.closeTwice = s == "close-twice";
  run.offMain = s == "off-main";
  run.clicked = s == "click";
  run.focusAfterClose = s == "focus-after-close";
  return run;
}

bool FullScreenAdScript::NextShowFails(const FullScreenAdProfile& p) { return Spread(shows_, p.showFailRate); }

}  // namespace services
