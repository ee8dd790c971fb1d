/*
 * Shows a test ad as an overlay and times its scripted click and reward through the hub, using the
 * overlay's id to reach it later. Show moves the callbacks out, so they must be set again before
 * another call.
 */
#include "platform/services/TestAdOverlay.h"

#include "platform/services/ServiceHub.h"

namespace services {

void TestAdOverlay::Show(ServiceHub& hub) {
  engine::Overlays& overlays = hub.engine().overlays();
  // With a duration of 5, a reward at 4 counts; one at 5 does not, and the ad can then be closed
  // from the start.
  const bool earns = rewardAfter >= 0 && rewardAfter < duration;
  engine::Overlay o;
  o.kind = "ad";
  o.title = title;
  o.body = "Test ad";
  if (earns) o.rewardAt = rewardAfter;
  o.autoCloseAfter = duration;
  o.closeEnabled = !earns;
  o.onClosed = [done = std::move(onClosed), &engine = hub.engine(), focus = focusAfterClose](int) {
    done();
    if (!focus) return;
    engine.SetFocus(false);
    engine.SetFocus(true);
  };
  o.onClicked = std::move(onClicked);
  const uint64_t id = overlays.Show(std::move(o));
  if (clickAfter >= 0 && clickAfter < duration)
    hub.Schedule(clickAfter, ServiceHub::On::Ad, [&overlays, id] { overlays.Click(id); });
  if (!earns) return;
  hub.Schedule(rewardAfter, ServiceHub::On::Ad, [&overlays, id, reward = std::move(onReward)] {
    // An ad closed before its time gives no reward.
    if (!overlays.IsOpen(id)) return;
    overlays.SetCloseEnabled(id, true);
    reward();
  });
}

bool TestAdOverlay::AnyOnScreen(ServiceHub& hub) {
  for (const engine::Overlay& o : hub.engine().overlays().open())
    if (o.kind == "ad") return true;
  return false;
}

}  // namespace services
