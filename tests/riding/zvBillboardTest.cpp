/*
 * Checks that a sign takes over the main camera's rotation, including its roll, and does not turn
 * to look at the camera. The single test goes through no camera, a first camera and its
 * replacement, stepping a frame after each change so that the board can look the camera up again.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "riding/zvBillboard.h"
#include "tests/platform/engine/EngineFixture.h"

namespace com::brennix::games {
namespace {

using engine::Quaternion;
using engine::Vector3;

class zvBillboardTest : public engine::test::EngineTest {
 protected:
  engine::SceneObject& MakeCamera(Quaternion rotation) {
    engine::SceneObject& o = scene().CreateObject("camera");
    o.setTag("MainCamera");
    // From a sign at (5, 0, 5) this place lies in none of the directions the cameras face, so
    // facing along and facing towards give different results.
    o.transform().SetPositionAndRotation({0, 10, -10}, rotation);
    o.AddComponent<engine::Camera>();
    return o;
  }
  static void ExpectSameDirection(Vector3 a, Vector3 b, const char* what) {
    EXPECT_LT(Vector3::Angle(a, b), 0.01f) << what;
  }
};

TEST_F(zvBillboardTest, FacesAlongTheMainCameraNotTowardsIt) {
  engine::SceneObject& sign = scene().CreateObject("sign");
  sign.transform().setPosition({5, 0, 5});
  auto* board = sign.AddComponent<zvBillboard>();
  Frames(2);
  EXPECT_EQ(sign.transform().rotation(), Quaternion::identity()) << "no camera yet: nothing turns";

  // The roll of 10 degrees gives the up check something to find.
  engine::SceneObject& cam = MakeCamera(Quaternion::Euler(30, 45, 10));
  Frames(1);
  EXPECT_EQ(board->mainCamera.get(), cam.GetComponent<engine::Camera>()) << "looked up again until found";
  ExpectSameDirection(sign.transform().forward(), cam.transform().forward(), "forward");
  ExpectSameDirection(sign.transform().up(), cam.transform().up(), "up");

  // Gone before the next one is made, so a single object carries the camera tag.
  engine.DestroyImmediate(cam);
  engine::SceneObject& other = MakeCamera(Quaternion::Euler(0, -90, 0));
  Frames(1);
  ExpectSameDirection(sign.transform().forward(), other.transform().forward(), "a new camera once the old is gone");
}

}  // namespace
}  // namespace com::brennix::games
