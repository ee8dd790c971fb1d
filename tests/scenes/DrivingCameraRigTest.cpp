/*
 * Checks that each of the four driving cameras keeps the car or the road ahead on screen, and that
 * the rig follows the car's control being given and taken. The fixture makes a bare car object and
 * an inactive rig; each test activates the rig, assigns the car and runs frames before looking
 * through the main camera.
 */
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/CarController.h"
#include "scenes/DrivingCameraRig.h"
#include "tests/platform/engine/EngineFixture.h"

namespace scenes {
namespace {

using engine::Vector3;

class DrivingCameraRigTest : public engine::test::EngineTest {
 protected:
  DrivingCameraRigTest() {
    car = &scene().CreateObject("car");
    rig = MakeDrivingCameraRig(scene());
  }
  /// Whether `world` shows on the drawn camera's screen, in front of it.
  bool Sees(Vector3 world) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const Vector3 p = cam->WorldToScreenPoint(world);
    // Depth must be tested as well, since a point behind the camera can still project inside the
    // screen's width and height.
    return p.z > 0 && p.x > 0 && p.x < engine::Screen::width() && p.y > 0 && p.y < engine::Screen::height();
  }
  // Offsets from the car. They serve as world points only while it stands unturned at the origin.
  static constexpr Vector3 kRoof{0, 1.2f, 0}, kRoadAhead{0, 0, 25};
  engine::SceneObject* car;
  DrivingCameraRig rig;
};

TEST_F(DrivingCameraRigTest, WaitsInactiveThenEveryCameraShowsTheCarOrTheRoadAhead) {
  EXPECT_FALSE(rig.object->activeSelf());
  // Reads each camera's own flag, which can be set while the parent rig is inactive.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.cameras[i]->object().activeSelf(), i == 0) << i;
  rig.object->SetActive(true);
  rig.customCamera->AssignPlayerCar(*car);
  Frames(2);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(engine::Camera::main(), rig.cameras[i].get()) << "the one drawn";
    EXPECT_GT(engine::Camera::main()->transform().position().y, 1.f) << "above the road";
    EXPECT_TRUE(i == 1 ? Sees(kRoadAhead) : Sees(kRoof));
    rig.customCamera->changecamera();
    Frames(1);
  }
}

TEST_F(DrivingCameraRigTest, EachCameraKeepsItsViewOfTheCarOnTheMove) {
  rig.object->SetActive(true);
  rig.customCamera->AssignPlayerCar(*car);
  Frames(2);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    car->transform().SetPositionAndRotation({}, {});
    Frames(120);  // the chase settles behind the car before the camera takes its place
    // changecamera steps on from counter, so i - 1 selects camera i; for the first camera that
    // means -1.
    rig.customCamera->counter = i - 1;
    rig.customCamera->changecamera();
    car->transform().SetPositionAndRotation({10, 0, 30}, engine::Quaternion::Euler(0, 40, 0));
    Frames(120);
    // With the car at (10, 0, 30) turned 40 degrees, the road point lands near (26.1, 0, 49.2).
    EXPECT_TRUE(Sees(car->transform().TransformPoint(i == 1 ? kRoadAhead : kRoof)));
  }
}

// Out of the car the drawn camera is off; the rig's own lens still hears the car hand control back.
TEST_F(DrivingCameraRigTest, HearsTheCarGiveAndTakeControlWhileItsCameraIsOff) {
  auto* controller = car->AddComponent<packages::CarController>();
  rig.object->SetActive(true);
  rig.customCamera->AssignPlayerCar(*car);
  Frames(1);
  for (bool on : {true, false, true, false, true}) {
    SCOPED_TRACE(on);
    controller->SetCanControl(on);
    Frames(1);
    EXPECT_EQ(rig.customCamera->isRendering, on);
    EXPECT_EQ(rig.cameras[0]->object().activeSelf(), on);
  }
}

}  // namespace
}  // namespace scenes
