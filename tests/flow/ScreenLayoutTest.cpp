#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UiQueries.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

namespace flow {
namespace {

struct Resolution {
  int width, height;
};
constexpr Resolution kResolutions[] = {{1280, 720}, {1920, 1080}, {2560, 1080}, {1080, 2340}, {720, 1280}};
struct Notched {
  int width, height;
  engine::DeviceProfile::Insets cutout;
};
const Notched kNotched[] = {{1080, 2340, {.top = 90}}, {2340, 1080, {.left = 90}}};

// The ad views the game asks for: the top banner on every screen, the medium rectangle at
// the bottom left beside the pause panel.
engine::AdView TopBanner() {
  engine::AdView v;
  v.title = "banner";
  v.anchorX = 0.5f;
  v.anchorY = 0;
  return v;
}
engine::AdView MediumRectangle() {
  engine::AdView v;
  v.title = "medium rectangle";
  v.width = 300;
  v.height = 250;
  v.anchorX = 0;
  v.anchorY = 1;
  return v;
}

class ScreenLayoutTest : public ::testing::Test {
 protected:
  ScreenLayoutTest() {
    engine::Log::ClearRecords();
    scenes::RegisterScenes(engine.scenes());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  void Start(const char* scene, double settleSeconds) {
    engine.scenes().StartWith(scene);
    Frames(static_cast<int>(settleSeconds * 60) + 2);
  }
  void Tap(const char* name) {
    engine::Button* b = engine::FindTapTarget(engine, name, std::nullopt);
    ASSERT_NE(b, nullptr) << name;
    b->Click();
    Frames(1);
  }
  // An object by its path of names under any object ("RateUsDialog/PortraitDialog"), shown or not.
  engine::SceneObject* Inactive(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    engine::SceneObject* found = nullptr;
    engine.visitObjects([&](engine::SceneObject& o) {
      if (o.name() == first) found = &o;
      return found == nullptr;
    });
    if (!found || slash == std::string::npos) return found;
    for (engine::Transform* c : found->transform().children())
      if (c->object().name() == path.substr(slash + 1)) return &c->object();
    return nullptr;
  }
  void Show(engine::Ref<engine::SceneObject> o, bool on) {
    ASSERT_TRUE(o);
    o->SetActive(on);
  }

  // The screen as it stands, at every resolution, bare and under each set of ad views.
  void ExpectFits(const std::string& state, std::vector<std::vector<engine::AdView>> adSets = {{TopBanner()}}) {
    adSets.insert(adSets.begin(), std::vector<engine::AdView>{});
    for (const std::vector<engine::AdView>& ads : adSets) {
      std::vector<uint64_t> ids;
      for (const engine::AdView& v : ads) ids.push_back(engine.overlays().ShowAdView(v));
      for (const Resolution& r : kResolutions) {
        const std::vector<engine::LayoutViolation> found = engine::CheckLayout(engine, r.width, r.height);
        EXPECT_TRUE(found.empty()) << state << " at " << r.width << "x" << r.height << " with " << ads.size()
                                   << " ad view(s):\n"
                                   << engine::Describe(found);
      }
      // A phone with a notch on its top edge, held upright and turned (the notch then on the left).
      for (const Notched& n : kNotched) {
        engine.device().cutout = n.cutout;
        const std::vector<engine::LayoutViolation> found = engine::CheckLayout(engine, n.width, n.height);
        EXPECT_TRUE(found.empty()) << state << " at " << n.width << "x" << n.height << " with a notch and " << ads.size()
                                   << " ad view(s):\n"
                                   << engine::Describe(found);
      }
      engine.device().cutout = {};
      for (uint64_t id : ids) engine.overlays().RemoveAdView(id);
    }
  }
  engine::Engine engine;
};

TEST_F(ScreenLayoutTest, SplashConsentAndLoadingFitEveryScreen) {
  Start(scenes::kSplashScene, 0);
  ExpectFits("the consent panel");
  // The SDK's dialogs, each variant, once the consent is answered.
  engine::SceneObject* consent = Inactive("PrivacyPolicyPanel");
  ASSERT_NE(consent, nullptr);
  consent->SetActive(false);
  for (const char* dialog : {"RateUsDialog/LandscapeDialog", "RateUsDialog/PortraitDialog", "NoInternetDialog"}) {
    engine::SceneObject* o = Inactive(dialog);
    ASSERT_NE(o, nullptr) << dialog;
    for (engine::Transform* t = &o->transform(); t; t = t->parent()) t->object().SetActive(true);
    ExpectFits(dialog);
    o->SetActive(false);
  }
  Start(scenes::kLoadingScene, 0.5);
  ExpectFits("the loading screen");
  Start("SampleSceneForAds", 0);
  ExpectFits("the ad sample scene");
}

// Unanswered, the consent panel goes on into the loading screen and waits over it.
TEST_F(ScreenLayoutTest, TheConsentPanelWaitsOverTheLoadingScreen) {
  Start(scenes::kSplashScene, 0);
  engine.scenes().LoadScene(scenes::kLoadingScene);
  Frames(30);
  ASSERT_EQ(engine.scenes().activeSceneName(), scenes::kLoadingScene);
  ASSERT_NE(engine::FindActiveByName(engine, "PrivacyPolicyPanel"), nullptr);
  ExpectFits("the consent panel over the loading screen");
}

TEST_F(ScreenLayoutTest, MenuPanelsFitEveryScreen) {
  Start(scenes::kMenuScene, 14);
  ExpectFits("the main menu");
  Tap("SettingsButton");
  ExpectFits("the settings panel");
  Tap("SettingsCloseButton");
  Tap("PlayButton");
  ExpectFits("the mode selection");
}

TEST_F(ScreenLayoutTest, SelectionPanelsFitEveryScreen) {
  Start(scenes::kSelectionScene, 4);
  ExpectFits("the skin choice");
  Tap("SkinRightButton");
  ExpectFits("the locked superhero skin");
  Tap("SkinRightButton");
  Tap("SkinPlayButton");
  ExpectFits("the car list");
  Tap("Car2");  // locked: Watch Ad instead of Next
  ExpectFits("a locked car");
  Tap("MTrucksTab");
  ExpectFits("the monster truck list");
  Tap("BikesTab");
  ExpectFits("the bike list");
}

TEST_F(ScreenLayoutTest, HudAndItsPanelsFitEveryScreen) {
  Start(scenes::kGameScene, 7);
  UIManager* ui = UIManager::instance();
  ASSERT_NE(ui, nullptr);
  Show(ui->skipBtn, true);
  Show(ui->adLoading, true);
  ExpectFits("the HUD");
  Tap("PauseButton");
  ExpectFits("the pause panel", {{TopBanner()}, {TopBanner(), MediumRectangle()}});
  Tap("ResumeButton");
  Show(ui->revivePanel, true);
  ExpectFits("the revive panel");
  Show(ui->revivePanel, false);
  Show(ui->failScreen, true);
  ExpectFits("the fail screen");
  Show(ui->failScreen, false);

  // Everything the world shows on foot at some time: the enter and ride buttons, the phone, the
  // skin ad, the refill and the police buttons, the vehicle's health.
  for (const char* name : {"EnterBtn", "bikeBtn", "PhoneButton", "btnSkinAd", "btnRefillFuel", "killPolicebtn",
                           "VehicleHealthBarBack"})
    Show(Inactive(name), true);
  ExpectFits("the HUD with every on-foot button");
  Show(ui->skipBtn, false);  // the cutscene's, on foot
  // In a car or on a bike the door checker and the bike handler fade the on-foot controls and the top bar.
  for (const char* group : {"OnFootControls", "TopBar"}) {
    auto* g = Inactive(group)->GetComponent<engine::CanvasGroup>();
    g->alpha = 0;
    g->blocksRaycasts = g->interactable = false;
  }
  Show(Inactive("vehicleCanvas"), true);
  ExpectFits("the in-car HUD");
  Tap("PauseButtonCar");
  ExpectFits("the in-car pause panel", {{TopBanner()}, {TopBanner(), MediumRectangle()}});
  Tap("ResumeButtonCar");
  Show(Inactive("vehicleCanvas"), false);
  Show(Inactive("BikeHUD"), true);
  Show(Inactive("killPolicebtnBike"), true);
  ExpectFits("the on-bike HUD");
}

}  // namespace
}  // namespace flow
