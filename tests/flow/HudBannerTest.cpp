// The HUD's pause puts the medium rectangle up beside the pause panel; Resume takes it down
// again, also when its load completes only after the resume.
#include <gtest/gtest.h>

#include "flow/UIManager.h"
#include "platform/engine/StoredSettings.h"
#include "tests/sdk/AdManagers.h"
#include "tests/sdk/SdkWorld.h"

namespace flow {
namespace {

size_t MediumRectanglesOnScreen(engine::Engine& engine) {
  size_t n = 0;
  for (const engine::AdView& v : engine.overlays().adViews()) n += v.title.find("max-mrec") != std::string::npos;
  return n;
}

TEST(HudBanner, ResumeHidesTheBigBanner) {
  for (double loadLatency : {0.5, 3.0}) {  // loaded while paused, or only after the resume
    SCOPED_TRACE(loadLatency);
    services::ServiceProfile profile = services::ServiceProfile::Default();
    profile.max.mediumRectangle.loadLatency = loadLatency;
    sdk::testing::SdkWorld world(profile);
    world.engine.settings().SetInt("SDKsessionNumber", 1);  // the second launch: medium rectangles show from it
    world.Start([&](sdk::Vantor& v) {
      sdk::testing::AddAdManagers(world.engine, v, {.banners = true});
      v.ApplovinBigBannerUnitID = "max-mrec";
    });
    sdk::Vantor& v = *world.vantor;
    v.initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
    ASSERT_TRUE(world.RunUntil([] { return engine::Log::Contains("FirebaseFetchData:Complete"); }));
    ASSERT_TRUE(v.canShowDoubleBanners());

    world.engine.BeginBuild();
    auto* hud = world.engine.CreateObject("hud").AddComponent<UIManager>();
    engine::Ref<engine::SceneObject> panel = world.engine.CreateObject("PausePanel");
    world.engine.EndBuild();
    hud->PauseGame(panel);
    world.Run(1);
    if (loadLatency < 1) {
      ASSERT_TRUE(v.BigbannerBeingShown);
      ASSERT_EQ(MediumRectanglesOnScreen(world.engine), 1u);
    }
    hud->Resume(panel);
    world.Run(4);
    EXPECT_FALSE(v.BigbannerBeingShown);
    EXPECT_EQ(MediumRectanglesOnScreen(world.engine), 0u);
    EXPECT_FALSE(panel->activeSelf());
  }
}

}  // namespace
}  // namespace flow
