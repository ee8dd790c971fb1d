#include <gtest/gtest.h>

#include "app/HeadlessRun.h"
#include "app/PlayCommand.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/services/ServiceHub.h"

namespace {

class FocusProbe : public engine::Component {
 public:
  std::vector<std::pair<double, bool>> focus;  // unscaled time of each change
  int frames = 0;
  void OnFocus(bool hasFocus) override { focus.emplace_back(engine::Time::unscaledTime(), hasFocus); }
  void OnFrame() override { ++frames; }
};

struct Played {
  std::vector<std::pair<double, bool>> focus;
  int frames;
  int64_t frameCount;
  double scaled, unscaled, closedAt;
};

// One frame, then a 2-second test ad, then 3 s of frames of 1/8 s.
Played PlayOverAnAd(const char* device) {
  engine::Engine e;
  app::ConfigureEngine(e, *engine::DeviceProfile::Named(device), 0);
  e.system<services::ServiceHub>();
  FocusProbe* probe = nullptr;
  e.scenes().Register("Test", [&](engine::Scene& s) { probe = s.CreateObject("Probe").AddComponent<FocusProbe>(); });
  app::HeadlessRun run(e, 0.125, std::nullopt);
  e.scenes().StartWith("Test");
  run.Step();
  double closedAt = -1;
  engine::Overlay ad;
  ad.kind = "ad";
  ad.title = "Test ad: interstitial";
  ad.autoCloseAfter = 2;
  ad.onClosed = [&](int) { closedAt = e.time().unscaledTime; };
  e.overlays().Show(std::move(ad));
  EXPECT_TRUE(run.RunFor(3));
  EXPECT_FALSE(run.pausedByAd());
  return {probe->focus, probe->frames, e.time().frameCount, e.time().time, e.time().unscaledTime, closedAt};
}

TEST(HeadlessRunPause, AFullScreenAdStopsThePlayerLoopOfAPhoneOnly) {
  const Played phone = PlayOverAnAd("mid");
  // The frame that sees the ad delivers the focus loss; the first frame after the close, the focus.
  ASSERT_EQ(phone.focus.size(), 2u);
  EXPECT_FALSE(phone.focus[0].second);
  EXPECT_EQ(phone.focus[0].first, 0.25);
  EXPECT_TRUE(phone.focus[1].second);
  EXPECT_EQ(phone.closedAt, 2.125);  // the ad counts down in unscaled time all the same
  EXPECT_EQ(phone.focus[1].first, 2.25);
  // 25 frames of 1/8 s: 2 before the pause, 15 standing still, 8 after it.
  EXPECT_EQ(phone.unscaled, 3.125);
  EXPECT_EQ(phone.frames, 10);
  EXPECT_EQ(phone.frameCount, 10);
  EXPECT_EQ(phone.scaled, 1.25);

  const Played desktop = PlayOverAnAd("desktop");
  EXPECT_TRUE(desktop.focus.empty());
  EXPECT_EQ(desktop.frames, 25);
  EXPECT_EQ(desktop.scaled, 3.125);
  EXPECT_EQ(desktop.closedAt, 2.125);
}

}  // namespace
