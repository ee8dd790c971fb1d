// The tracking-consent dialogs: the variant each shows by orientation, and the answer
// passed to the SDK.
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "sdk/ATTDialog.h"
#include "sdk/CustomATT.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// The dialogs divide the orientations differently. ATTDialog uses its portrait variant for
// Portrait alone, while CustomATT uses its landscape variant for LandscapeLeft alone, so
// LandscapeRight gives ATTDialog landscape and CustomATT portrait.
TEST(ATTDialog, VariantByOrientation) {
  struct OrientationCase {
    const char* name;
    engine::ScreenOrientation orientation;
    // One flag per dialog is enough, because the other variant is expected to be its opposite.
    bool attPortrait, customLandscape;
  };
  const OrientationCase cases[] = {
      {"portrait", engine::ScreenOrientation::Portrait, true, false},
      {"landscape left", engine::ScreenOrientation::LandscapeLeft, false, true},
      {"landscape right", engine::ScreenOrientation::LandscapeRight, false, false},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.name);
    SdkWorld world;
    // Set before Start creates the dialogs, so the orientation is in place whenever they read it.
    engine::Screen::setOrientation(c.orientation);
    ATTDialog* att = nullptr;
    CustomATT* custom = nullptr;
    world.Start([&](Vantor&) {
      att = world.engine.CreateObject("ATTDialog").AddComponent<ATTDialog>();
      att->portrait = world.engine.CreateObject("ATTPortrait");
      att->landscape = world.engine.CreateObject("ATTLandscape");
      custom = world.engine.CreateObject("CustomATT").AddComponent<CustomATT>();
      custom->portait = world.engine.CreateObject("CustomATTPortrait");
      custom->landscape = world.engine.CreateObject("CustomATTLandscape");
    });
    EXPECT_EQ(att->portrait->activeSelf(), c.attPortrait);
    EXPECT_EQ(att->landscape->activeSelf(), !c.attPortrait);
    EXPECT_EQ(custom->landscape->activeSelf(), c.customLandscape);
    EXPECT_EQ(custom->portait->activeSelf(), !c.customLandscape);
  }
}

// Any status but 100 asks for Firebase to start; the answer is logged either way.
TEST(ATTDialog, AnswerReachesTheSdk) {
  struct StatusCase {
    int status;
    bool startsFirebase;
  };
  for (const StatusCase& c : {StatusCase{3, true}, StatusCase{0, true}, StatusCase{100, false}}) {
    SCOPED_TRACE(c.status);
    SdkWorld world;
    ATTDialog* att = nullptr;
    Vantor* v = world.Start([&](Vantor&) { att = world.engine.CreateObject("ATTDialog").AddComponent<ATTDialog>(); });
    // Cleared after start-up, so a true value below comes from the answer and not from what
    // start-up left.
    v->StartFirebaseInitialization = false;
    // Start-up lines are dropped here, so the counts of one below belong to the click and the
    // answer.
    engine::Log::ClearRecords();
    att->OKClicked();
    // The status is handed in directly, so no system prompt is needed: 3 and 0 must raise the flag
    // again, 100 must leave it false.
    att->AuthorizationTrackingReceived(c.status);
    EXPECT_EQ(SdkWorld::Count("Vantor: Showing ATT Dialog."), 1u);
    EXPECT_EQ(SdkWorld::Count("Vantor: ByeBrew Initiated..."), 1u);
    EXPECT_EQ(v->StartFirebaseInitialization.load(), c.startsFirebase);
  }
}

}  // namespace
}  // namespace sdk
