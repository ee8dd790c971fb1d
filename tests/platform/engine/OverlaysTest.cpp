// The overlay interface: the rewarded ad's live countdown, clicks on an ad's content and
// on a banner, and where a banner sits on screens of any size and density.
#include <gtest/gtest.h>

#include "platform/engine/Overlays.h"

namespace engine {
namespace {

TEST(Overlays, RewardCountdownFollowsTheShow) {
  struct Case {
    double rewardAt, shownFor;
    const char* caption;
  } cases[] = {
      {4, 0, "Reward in 4 s"},   {4, 0.01, "Reward in 4 s"}, {4, 1, "Reward in 3 s"},
      {4, 3.5, "Reward in 1 s"}, {4, 4, "Reward earned"},    {-1, 2, "Test ad"},
  };
  for (const Case& c : cases) {
    Overlay o;
    o.body = "Test ad";
    o.rewardAt = c.rewardAt;
    o.shownFor = c.shownFor;
    EXPECT_EQ(o.caption(), c.caption) << c.rewardAt << " at " << c.shownFor;
  }
  Overlays overlays;
  overlays.setAutoClose(false);
  Overlay o;
  o.rewardAt = 2;
  const uint64_t id = overlays.Show(std::move(o));
  overlays.Update(1.5);
  EXPECT_EQ(overlays.open().front().caption(), "Reward in 1 s");
  overlays.Update(0.5);
  EXPECT_EQ(overlays.open().front().caption(), "Reward earned");
  EXPECT_TRUE(overlays.IsOpen(id));
}

TEST(Overlays, ClicksReachOnlyWhatIsOnScreen) {
  Overlays overlays;
  int adClicks = 0, bannerClicks = 0;
  Overlay ad;
  ad.autoCloseAfter = 5;
  ad.onClicked = [&] { ++adClicks; };
  const uint64_t adId = overlays.Show(std::move(ad));
  AdView banner;
  banner.onClicked = [&] { ++bannerClicks; };
  const uint64_t bannerId = overlays.ShowAdView(std::move(banner));

  overlays.Click(adId);
  overlays.ClickAdView(bannerId);
  overlays.Click(bannerId);      // a banner is not an overlay
  overlays.ClickAdView(adId);    // nor the other way round
  EXPECT_EQ(adClicks, 1);
  EXPECT_EQ(bannerClicks, 1);

  overlays.Update(5);  // the ad closes itself
  overlays.RemoveAdView(bannerId);
  overlays.Click(adId);
  overlays.ClickAdView(bannerId);
  EXPECT_EQ(adClicks, 1);
  EXPECT_EQ(bannerClicks, 1);
  EXPECT_FALSE(overlays.HasAdView(bannerId));

  // A click that removes its own view is safe.
  AdView once;
  uint64_t onceId = 0;
  once.onClicked = [&] { overlays.RemoveAdView(onceId); };
  onceId = overlays.ShowAdView(std::move(once));
  overlays.ClickAdView(onceId);
  EXPECT_TRUE(overlays.adViews().empty());
}

TEST(Overlays, AdViewsSitAtTheirEdgesWithinTheScreen) {
  struct Case {
    float anchorX, anchorY;
    int width, height;
    float screenW, screenH, dpi;
    Rect rect;
  } cases[] = {
      {0.5f, 0, 320, 50, 1920, 1080, 160, {800, 0, 320, 50}},        // top centre
      {0, 1, 300, 250, 1920, 1080, 160, {0, 830, 300, 250}},         // bottom left
      {1, 0.5f, 320, 50, 1920, 1080, 320, {1280, 490, 640, 100}},    // twice the density, twice the pixels
      {0.5f, 1, 320, 50, 200, 30, 160, {0, 0, 200, 30}},             // larger than the screen: cut to it
      {2, -1, 320, 50, 1920, 1080, 160, {1600, 0, 320, 50}},         // anchors beyond the edges stay on screen
  };
  for (const Case& c : cases) {
    AdView v;
    v.anchorX = c.anchorX;
    v.anchorY = c.anchorY;
    v.width = c.width;
    v.height = c.height;
    const Rect r = v.PixelRect(c.screenW, c.screenH, c.dpi);
    EXPECT_EQ(r, c.rect) << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
}

}  // namespace
}  // namespace engine
