#include "app/PlayerSteering.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// A walker away from the origin, turned 30 degrees, and a main camera turned as a case asks (or none).
struct Field {
  explicit Field(std::optional<Quaternion> camera) {
    e.scenes().Register("Field", [&](engine::Scene& s) {
      engine::SceneObject& w = s.CreateObject("Walker");
      w.transform().SetPositionAndRotation({5, 1, 5}, Quaternion::Euler(0, 30, 0));
      if (!camera) return;
      engine::SceneObject& cam = s.CreateObject("Main Camera");
      cam.setTag("MainCamera");
      cam.AddComponent<engine::Camera>();
      cam.transform().setRotation(*camera);
    });
    e.scenes().StartWith("Field");
    e.RunFrame(1.0 / 60);
  }
  engine::SceneObject& walker() { return *e.Find("Walker"); }

  engine::Engine e;
};

TEST(PlayerSteeringTest, FacingTurnsAboutTheVerticalOnlyAndNotAtATargetOverhead) {
  const struct {
    Vector3 target, forward;
  } cases[] = {
      {{5, 1, 9}, {0, 0, 1}},
      {{1, 4, 5}, {-1, 0, 0}},    // above and to the west: the height is left out
      {{5, -2, 2}, {0, 0, -1}},   // below and to the south
      {{5, 9, 5}, {0.5f, 0, 0.866f}},  // straight overhead: the walker keeps its 30 degrees
  };
  Field field(std::nullopt);
  for (const auto& c : cases) {
    engine::Transform& t = field.walker().transform();
    t.setRotation(Quaternion::Euler(0, 30, 0));
    app::FaceTowards(field.walker(), c.target);
    const Vector3 forward = t.forward(), up = t.up();
    EXPECT_NEAR(forward.x, c.forward.x, 1e-3f) << c.target.x << " " << c.target.z;
    EXPECT_NEAR(forward.y, 0.f, 1e-5f);
    EXPECT_NEAR(forward.z, c.forward.z, 1e-3f) << c.target.x << " " << c.target.z;
    EXPECT_NEAR(up.y, 1.f, 1e-5f);
  }
}

// The move axes as the camera sees the way: "Vertical" is the camera's flattened forward,
// "Horizontal" its right; a camera looking straight down, or none, leaves the world's axes.
TEST(PlayerSteeringTest, WalkingAlongAWaySetsTheAxesAsTheCameraSeesIt) {
  const struct {
    std::optional<Quaternion> camera;
    Vector3 way;
    float horizontal, vertical;
  } cases[] = {
      {Quaternion::Euler(0, 90, 0), {1, 0, 0}, 0, 1},
      {Quaternion::Euler(0, 90, 0), {0, 0, 1}, -1, 0},
      {Quaternion::Euler(60, 90, 0), {0, 0, -1}, 1, 0},  // pitched down: still east
      {Quaternion::Euler(0, 180, 0), {0.6f, 0, 0.8f}, -0.6f, -0.8f},
      {Quaternion::Euler(90, 90, 0), {1, 0, 0}, 1, 0},
      {std::nullopt, {0, 0, 1}, 0, 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    Field field(c.camera);
    engine::Engine& e = field.e;
    app::WalkAlong(e, c.way);
    e.RunFrame(1.0 / 60);
    EXPECT_NEAR(e.input().GetAxis("Horizontal"), c.horizontal, 1e-4f) << "case " << i;
    EXPECT_NEAR(e.input().GetAxis("Vertical"), c.vertical, 1e-4f) << "case " << i;
  }
}

}  // namespace
