// The no-internet dialog behind the network check, its variants by orientation, its
// retry with and without a network, and its quit.
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "sdk/NoInternetDialog.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// A started SDK with a no-internet dialog that is built by hand inside the Start callback and
// handed to Vantor there. The orientation is set before Start, so it is already in place when the
// dialog is created. Tests drive it through RaiseOffline, Online and the dialog's own methods,
// running a frame for the effects to show.
class DialogWorld : public SdkWorld {
 public:
  explicit DialogWorld(engine::ScreenOrientation orientation) {
    engine::Screen::setOrientation(orientation);
    Start([this](Vantor& v) {
      engine::SceneObject& o = engine.CreateObject("NoInternetDialog");
      dialog = o.AddComponent<NoInternetDialog>();
      dialog->landscape = engine.CreateObject("NoInternetDialogLandscape", &o.transform());
      dialog->portrait = engine.CreateObject("NoInternetDialogPortrait", &o.transform());
      // Hidden at first, so an active dialog in a test can only come from the network check.
      o.SetActive(false);
      v.NoInternetDialog = o;
    });
    // Retry and quit are checked by events journaled for Firebase, so it is brought up before
    // either can happen.
    FirebaseReady();
    vantor->EnableNoInternetCheck = true;
  }
  /// An ad request offline raises the dialog.
  void RaiseOffline() {
    Offline();
    // The query is also the trigger: it answers false and brings up the dialog that the next frame
    // shows.
    EXPECT_FALSE(vantor->isInternetAvailable());
    Frame();
  }
  // Changes the reachability alone; Retry calls retry() afterwards to have the dialog notice it.
  void Online() { engine.application().reachability = engine::Reachability::ViaLocalAreaNetwork; }
  NoInternetDialog* dialog = nullptr;
};

TEST(NoInternetDialog, VariantByOrientation) {
  struct OrientationCase {
    const char* name;
    engine::ScreenOrientation orientation;
    bool landscape;
  };
  // Only LandscapeLeft picks the landscape variant. LandscapeRight is expected to show the
  // portrait one, just as Portrait does, and exactly one of the two is active in each row.
  const OrientationCase cases[] = {
      {"landscape left", engine::ScreenOrientation::LandscapeLeft, true},
      {"landscape right", engine::ScreenOrientation::LandscapeRight, false},
      {"portrait", engine::ScreenOrientation::Portrait, false},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.name);
    DialogWorld world(c.orientation);
    world.RaiseOffline();
    EXPECT_TRUE(world.dialog->object().activeSelf());
    EXPECT_EQ(world.dialog->landscape->activeSelf(), c.landscape);
    EXPECT_EQ(world.dialog->portrait->activeSelf(), !c.landscape);
    // The game is slowed to a tenth of its speed, not stopped, while the dialog is up.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  }
}

TEST(NoInternetDialog, Retry) {
  struct RetryCase {
    const char* name;
    bool networkBack;
  };
  for (const RetryCase& c : {RetryCase{"network back", true}, RetryCase{"still offline", false}}) {
    SCOPED_TRACE(c.name);
    DialogWorld world(engine::ScreenOrientation::LandscapeLeft);
    world.RaiseOffline();
    if (c.networkBack) world.Online();
    world.dialog->retry();
    world.Frame();
    EXPECT_EQ(world.dialog->object().activeSelf(), !c.networkBack);
    EXPECT_EQ(world.dialog->landscape->activeSelf(), !c.networkBack);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.networkBack ? 1.f : 0.1f);
    // The event, the log line and the toast belong to a failed retry; a successful one closes the
    // dialog and restores the time scale to 1 without them.
    EXPECT_EQ(world.Events("RetryInternetCheck", "firebase"), c.networkBack ? 0u : 1u);
    EXPECT_EQ(SdkWorld::Count("Vantor: There is No Network Connection."), c.networkBack ? 0u : 1u);
    EXPECT_EQ(SdkWorld::Count("toast: Please Check Your Internet Connection Before Retrying."), c.networkBack ? 0u : 1u);
  }
}

TEST(NoInternetDialog, QuitEndsTheRun) {
  DialogWorld world(engine::ScreenOrientation::LandscapeLeft);
  world.RaiseOffline();
  world.dialog->quite();
  world.Frame();
  // The quit must both leave its event in the journal and ask the application to end.
  EXPECT_EQ(world.Events("AppQuitNoInternet", "firebase"), 1u);
  EXPECT_TRUE(world.engine.application().quitRequested);
}

}  // namespace
}  // namespace sdk
