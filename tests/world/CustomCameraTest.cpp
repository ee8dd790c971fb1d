/*
 * Drives the chase camera rig around a bare car object and checks where the rig stands, which of
 * its four cameras is active, and their field of view. The fixture builds the rig, activates it
 * and assigns the car; each test then moves the car or calls the camera, runs frames, and reads
 * the pose back through at() and active(). Many tests depend on time, because the rig snaps to its
 * place during its first second and eases after that.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/DrivingCameraRig.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/CameraRotation.h"
#include "world/CustomCamera.h"

namespace world {
namespace {

using engine::Vector3;

class CustomCameraTest : public engine::test::EngineTest {
 protected:
  CustomCameraTest() {
    car = &scene().CreateObject("car");
    rig = scenes::MakeDrivingCameraRig(scene());
    rig.object->SetActive(true);
    cam = rig.customCamera.get();
    cam->AssignPlayerCar(*car);
  }
  Vector3 at() const { return rig.object->transform().position(); }
  bool active(int i) const { return rig.cameras[i]->object().activeSelf(); }
  engine::SceneObject* car;
  scenes::DrivingCameraRig rig;
  CustomCamera* cam;
};

TEST_F(CustomCameraTest, ChasesBehindTheCarSnappingInTheFirstSecondThenEasing) {
  car->transform().setEulerAngles({0, 90, 0});
  Frames(1);
  EXPECT_NEAR(at().x, -cam->TPSDistance, 0.3f) << "at once behind a car facing +x";
  EXPECT_NEAR(at().z, 0, 0.01f);
  EXPECT_GT(Vector3::Dot(rig.object->transform().forward(), Vector3::right()), 0.9f) << "looks at the car";
  Frames(60);  // past the first second: turns ease from now on
  car->transform().setEulerAngles({0, 0, 0});
  Frames(1);
  // One frame after the quarter turn the rig must lie between its old place on -x and its new one
  // on -z, which neither a snap nor a standstill would give.
  EXPECT_LT(at().z, -0.5f) << "already turning";
  EXPECT_LT(at().x, -1.f) << "not at once";
  Frames(120);
  EXPECT_NEAR(at().z, -cam->TPSDistance, 0.3f) << "behind a car facing +z";
  EXPECT_NEAR(at().x, 0, 0.05f);
}

TEST_F(CustomCameraTest, AWallBehindTheCarPullsTheCameraInFrontOfIt) {
  engine::SceneObject& wall = scene().CreateObject("Wall");
  wall.transform().setPosition({0, 2, -4});
  // The wall is 0.5 thick and centred at z = -4, so its near face is at -3.75. The car's box is 4
  // long and ends at z = -2, which leaves the camera the gap between the two.
  wall.AddComponent<engine::BoxCollider>()->setSize({10, 6, 0.5f});
  auto* body = car->AddComponent<engine::BoxCollider>();
  body->setSize({2, 3, 4});
  Frames(1);
  EXPECT_GT(at().z, -3.75f) << "in front of the wall";
  EXPECT_LT(at().z, -2.f) << "outside the car";
  cam->useOcclusion = false;
  Frames(1);
  EXPECT_NEAR(at().z, -cam->TPSDistance, 0.3f);
}

TEST_F(CustomCameraTest, DragOrbitsWithPitchHeldAndYawWrapped) {
  struct Row {
    engine::Vector2 drag;
    float orbitX, orbitY;
  };
  // A drag unit turns the orbit by 5 degrees, with the vertical sign reversed: -20 gives +100 and
  // 6 gives -30. Pitch is clamped to -20..80, while yaw drops whole turns and keeps its sign.
  const Row rows[] = {
      {{0, -20}, 0, 80},   // 100 up is held at 80
      {{0, 6}, 0, -20},    // -30 at -20
      {{74, 0}, 10, 0},    // 370 wraps to 10
      {{-73, 0}, -5, 0},   // -365 to -5
  };
  auto* surface = scene().CreateObject("DragSurface").AddComponent<CameraRotation>();
  surface->camScr = cam;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.drag.x << "," << r.drag.y);
    // Drags add up, so without the reset a row would start from the orbit the row before it left.
    cam->ResetCamera();
    surface->OnDrag({{}, r.drag});
    Frames(1);
    EXPECT_FLOAT_EQ(cam->orbitX, r.orbitX);
    EXPECT_FLOAT_EQ(cam->orbitY, r.orbitY);
  }
}

TEST_F(CustomCameraTest, AnOrbitStaysWhereDraggedUntilAReset) {
  Frames(70);
  const Vector3 behind = at();
  cam->Drag({18, 0});  // a quarter turn
  // Set by hand so that the last check proves returnToOriginalPoint switches it back.
  rig.cameras[0]->orthographic = true;
  Frames(120);
  EXPECT_GT(Vector3::Distance(at(), behind), 5.f);
  cam->returnToOriginalPoint();
  Frames(120);
  EXPECT_NEAR(Vector3::Distance(at(), behind), 0, 0.05f);
  EXPECT_FLOAT_EQ(rig.cameras[0]->transform().localPosition().y, 0.98f);
  EXPECT_FALSE(rig.cameras[0]->orthographic);
}

TEST_F(CustomCameraTest, OutOfTheCarTheCameraIsOffAndStillUntilBackInAFollowedCar) {
  Frames(1);
  rig.object->SendMessage("ToggleCamera", 0);  // as the car controller sends it on exit
  const Vector3 parked = at();
  car->transform().setPosition({20, 0, 20});
  Frames(30);
  EXPECT_FALSE(active(0));
  EXPECT_EQ(at(), parked);
  // With the target removed, switching the camera on again must show the view without moving the
  // rig; following resumes when a car is assigned.
  cam->RemoveTarget();
  rig.object->SendMessage("ToggleCamera", 1);
  Frames(30);
  EXPECT_TRUE(active(0));
  EXPECT_EQ(at(), parked) << "no followed vehicle";
  cam->AssignPlayerCar(*car);
  Frames(1);
  EXPECT_NEAR(at().z, 20 - cam->TPSDistance, 0.3f);
}

TEST_F(CustomCameraTest, CyclingWrapsAndPutsEveryCameraButTheFarOneOnTheVehicle) {
  struct Row {
    int from, to;
    bool onVehicle;
  };
  // Camera 2 is the far one: it stays under the rig's pivot, while the others are parented to the
  // car. The last row wraps from 3 to 0.
  const Row rows[] = {{0, 1, true}, {1, 2, false}, {2, 3, true}, {3, 0, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    cam->counter = r.from;
    cam->changecamera();
    EXPECT_EQ(cam->counter, r.to);
    EXPECT_EQ(cam->thisCam.get(), rig.cameras[r.to].get());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(active(i), i == r.to) << i;
    EXPECT_EQ(rig.cameras[r.to]->transform().parent(), r.onVehicle ? &car->transform() : rig.pivot.get());
  }
}

TEST_F(CustomCameraTest, WithNoCamerasToCycleNothingChanges) {
  auto* bare = scene().CreateObject("BareRig").AddComponent<CustomCamera>();
  bare->AssignPlayerCar(*car);
  bare->counter = 2;
  bare->thisCam = rig.cameras[2];
  bare->changecamera();
  EXPECT_EQ(bare->counter, 2);
  EXPECT_EQ(bare->thisCam.get(), rig.cameras[2].get());
  Frames(2);
}

TEST_F(CustomCameraTest, TheFieldOfViewEasesToTheSprintAndBack) {
  cam->SetSprintFOV(true);
  Frames(1);
  const float first = rig.cameras[0]->fieldOfView();
  // The first frame must move off 60 without jumping to the sprint's 80. Ending the sprint settles
  // at 50, not at the 60 that a reset gives.
  EXPECT_GT(first, 60.f);
  EXPECT_LT(first, 65.f);
  Frames(120);
  EXPECT_NEAR(rig.cameras[0]->fieldOfView(), 80, 0.1f);
  cam->SetSprintFOV(false);
  Frames(120);
  EXPECT_NEAR(rig.cameras[0]->fieldOfView(), 50, 0.1f);
  cam->ResetCamera();
  Frames(120);
  EXPECT_NEAR(rig.cameras[0]->fieldOfView(), 60, 0.1f) << "a reset's rest";
}

TEST_F(CustomCameraTest, TheTallRigRaisesThePivotAndMovesTheFarCamera) {
  cam->car = 7;
  Frames(1);
  EXPECT_FLOAT_EQ(rig.pivot->localPosition().y, 1.7f);
  EXPECT_EQ(rig.cameras[2]->transform().localPosition(), (Vector3{0, 2.19f, 14.15997f}));
}

}  // namespace
}  // namespace world
