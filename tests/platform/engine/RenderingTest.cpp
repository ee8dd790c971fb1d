/*
 * Drives cameras, materials, renderers, lights, render settings and particles through a real
 * engine, and checks layer, tag and bounding box arithmetic without one. Static calls such as
 * Camera::main and RenderSettings find the live engine by themselves, so the fixture only has to
 * keep one alive. Expected values are mostly worked out by hand from the inputs. Out-of-range or
 * unknown input is tested as well: it is limited, ignored or read as empty, in some cases with a
 * log line the test looks for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Light.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class RenderingTest : public ::testing::Test {
 protected:
  // Log records are shared by the whole process. The engine member is constructed before SetUp
  // runs, so this also drops anything logged by its construction.
  void SetUp() override { Log::ClearRecords(); }
  SceneObject& Create(const char* name, Transform* parent = nullptr) {
    return engine.scenes().activeScene().CreateObject(name, parent);
  }
  // Tags the object before adding the camera, so the camera finds its tag in place from the start.
  Camera& CreateCamera(const char* name, bool tagged, Transform* parent = nullptr) {
    SceneObject& o = Create(name, parent);
    if (tagged) o.setTag(std::string(Tags::MainCamera));
    return *o.AddComponent<Camera>();
  }
  Engine engine;
};

TEST_F(RenderingTest, MainCameraIsFirstEnabledTaggedInHierarchyOrder) {
  EXPECT_EQ(Camera::main(), nullptr);
  CreateCamera("untagged", false);
  EXPECT_EQ(Camera::main(), nullptr);

  SceneObject& rig = Create("rig");
  // Created before inRig on purpose: the choice goes by place in the hierarchy, not by age.
  Camera& laterRoot = CreateCamera("laterRoot", true);
  Camera& inRig = CreateCamera("inRig", true, &rig.transform());  // child of an earlier root comes first
  EXPECT_EQ(Camera::main(), &inRig);

  inRig.setEnabled(false);
  EXPECT_EQ(Camera::main(), &laterRoot);
  inRig.setEnabled(true);
  // The camera itself stays enabled here; an inactive parent is enough to rule it out.
  rig.SetActive(false);
  EXPECT_EQ(Camera::main(), &laterRoot);
  rig.SetActive(true);
  EXPECT_EQ(Camera::main(), &inRig);

  engine.Destroy(inRig.object());
  // Destroy waits for the end of the frame, so one has to run before the check. DestroyImmediate
  // below needs none.
  engine.RunFrame(1.0 / 60);
  EXPECT_EQ(Camera::main(), &laterRoot);
  engine.DestroyImmediate(laterRoot.object());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderingTest, ScreenCentreRayIsTheForwardRayAndEdgesMeetTheFieldOfView) {
  Screen::SetResolution(1280, 720, false);
  Camera& cam = CreateCamera("cam", true);
  cam.transform().SetPositionAndRotation({3, 2, -5}, Quaternion::Euler(20, 35, 0));
  cam.setFieldOfView(50);
  Transform& t = cam.transform();

  Ray centre = cam.ScreenPointToRay({640, 360});
  ExpectNear(centre.direction, t.forward());
  // Rays start on the near clip plane, not at the camera's position.
  ExpectNear(centre.origin, t.position() + t.forward() * cam.nearClipPlane());

  // The top edge is half the vertical field of view above forward, the right edge
  // half the horizontal one (wider by the aspect) to the right.
  float halfV = 25 * Mathf::Deg2Rad;
  // The field of view is vertical, so the horizontal half comes from the tangent: tan 25° × 1280 /
  // 720 is about 0.829, which is about 39.7°. Scaling the angle itself by the aspect would give
  // 44.4°.
  float halfH = std::atan(std::tan(halfV) * 1280.f / 720.f);
  EXPECT_NEAR(Vector3::Angle(cam.ScreenPointToRay({640, 720}).direction, t.forward()), 25, 0.05f);
  // Angle has no sign, so the dot product shows which side the ray leans to. Screen y grows
  // upwards: 720 is the top edge.
  EXPECT_GT(Vector3::Dot(cam.ScreenPointToRay({640, 720}).direction, t.up()), 0);
  EXPECT_NEAR(Vector3::Angle(cam.ScreenPointToRay({1280, 360}).direction, t.forward()), halfH * Mathf::Rad2Deg, 0.05f);
  EXPECT_GT(Vector3::Dot(cam.ScreenPointToRay({1280, 360}).direction, t.right()), 0);

  cam.orthographic = true;
  cam.setOrthographicSize(4);
  Ray top = cam.ScreenPointToRay({640, 720});
  ExpectNear(top.direction, t.forward());
  // Orthographic rays are parallel, so the screen position moves the origin instead of the
  // direction. The size is half the view's height, which puts the top edge 4 units up.
  ExpectNear(top.origin, t.position() + t.forward() * cam.nearClipPlane() + t.up() * 4.f);
}

TEST_F(RenderingTest, WorldToScreenPointRoundTripsAndLiesOnTheRay) {
  Screen::SetResolution(800, 600, false);
  Camera& cam = CreateCamera("cam", true);
  cam.transform().SetPositionAndRotation({-2, 5, 1}, Quaternion::Euler(30, -60, 10));
  const Vector3 points[] = {{0, 0, 0}, {-10, 1, 8}, {-2, 4, 3}, {-20, -3, 20}};
  for (bool ortho : {false, true}) {
    cam.orthographic = ortho;
    for (Vector3 p : points) {
      SCOPED_TRACE(testing::Message() << (ortho ? "ortho " : "perspective ") << p.x << "," << p.y << "," << p.z);
      Vector3 s = cam.WorldToScreenPoint(p);
      // Depth is measured along forward from the camera's position, not from the near plane and
      // not as straight-line distance.
      EXPECT_NEAR(s.z, Vector3::Dot(p - cam.transform().position(), cam.transform().forward()), 1e-3f);
      ExpectNear(cam.ScreenToWorldPoint(s), p);
      Ray r = cam.ScreenPointToRay({s.x, s.y});
      // Projects the point onto the ray. GetPoint returns the point itself only if it lies on the
      // ray, so this holds at any depth.
      float along = Vector3::Dot(p - r.origin, r.direction);
      ExpectNear(r.GetPoint(along), p);
    }
  }
  cam.orthographic = false;
  Vector3 ahead = cam.WorldToScreenPoint(cam.transform().position() + cam.transform().forward() * 7.f);
  // A point straight ahead lands in the middle of the 800 × 600 screen, with its distance as z.
  ExpectNear(ahead, {400, 300, 7});
}

TEST_F(RenderingTest, CameraSettingsStayUsable) {
  Camera& cam = CreateCamera("cam", true);
  cam.setFieldOfView(500);
  EXPECT_EQ(cam.fieldOfView(), 179);
  // NaN is refused rather than limited: the 179 from the call before stays, and a line is logged.
  cam.setFieldOfView(NAN);
  EXPECT_EQ(cam.fieldOfView(), 179);
  EXPECT_TRUE(Log::Contains("field of view must be a finite number"));
  cam.setNearClipPlane(-1);
  EXPECT_GT(cam.nearClipPlane(), 0);
  // Moves the near plane a long way out. Whichever plane is set, far must stay beyond near, as the
  // next call checks from the other side by asking for a far plane of 1.
  cam.setNearClipPlane(2000);
  EXPECT_GT(cam.farClipPlane(), cam.nearClipPlane());
  cam.setFarClipPlane(1);
  EXPECT_GT(cam.farClipPlane(), cam.nearClipPlane());
}

TEST_F(RenderingTest, SharedMaterialReachesEveryRendererUntilOneTakesItsOwn) {
  auto body = Material::Create("Body");
  MeshRenderer* a = Create("a").AddComponent<MeshRenderer>();
  MeshRenderer* b = Create("b").AddComponent<MeshRenderer>();
  a->setSharedMaterial(body);
  b->setSharedMaterial(body);
  // Changes the one material both renderers point at, so b sees it without being touched.
  body->setColor({1, 0, 0});
  EXPECT_EQ(b->sharedMaterial()->color(), Color(1, 0, 0));

  // The first call to material() gives this renderer a copy of the shared material and keeps it,
  // so later changes through it stay with this renderer.
  std::shared_ptr<Material> own = a->material();
  EXPECT_EQ(own->name(), "Body (Instance)");
  EXPECT_EQ(own->color(), Color(1, 0, 0));
  own->setColor({0, 0, 1});
  EXPECT_EQ(a->material(), own);  // copied once
  EXPECT_EQ(body->color(), Color(1, 0, 0));
  EXPECT_EQ(b->sharedMaterial(), body);

  // Assigning a shared material drops the private copy, so the next material() makes a new one
  // from body.
  a->setSharedMaterial(body);
  EXPECT_EQ(a->material()->name(), "Body (Instance)");
  EXPECT_NE(a->material(), body);
  // With no material assigned, the copy is made from the default material.
  MeshRenderer* bare = Create("bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(bare->material()->name(), "Default-Material (Instance)");
}

TEST_F(RenderingTest, MaterialPropertiesByName) {
  Material sky("Sky");
  EXPECT_TRUE(sky.HasProperty("_Color"));
  EXPECT_TRUE(sky.HasProperty("_MainTex"));
  // A new material has a colour and a main texture from the start; other properties exist once
  // they are set.
  EXPECT_FALSE(sky.HasProperty("_Tint"));
  sky.SetColor("_Tint", {0.2f, 0.3f, 0.4f});
  sky.setMainTexture("stars");
  EXPECT_TRUE(sky.HasProperty("_Tint"));
  EXPECT_EQ(sky.GetColor("_Tint"), Color(0.2f, 0.3f, 0.4f));
  EXPECT_EQ(sky.GetTexture("_MainTex"), "stars");

  // Wrong kinds and missing names are refused or read as empty, with a line saying so.
  sky.SetColor("_MainTex", Color::white());
  EXPECT_EQ(sky.mainTexture(), "stars");
  EXPECT_TRUE(Log::Contains("Material \"Sky\" property \"_MainTex\" is a texture, not a colour"));
  // A missing colour reads as clear, and the log line says why.
  EXPECT_EQ(sky.GetColor("_Missing"), Color::clear());
  EXPECT_TRUE(Log::Contains("property \"_Missing\" is not a colour"));
  EXPECT_EQ(sky.GetTexture("_Tint"), "");
}

TEST(BoundsTest, EncapsulatingHoldsBothBoxes) {
  struct Case {
    // Each box is a centre and its half sizes. In the first row x runs from -1 to 1 and from 2 to
    // 4, so together from -1 to 4: centre 1.5, half size 2.5. In the last, y spans -2 to 10,
    // giving 4 and 6.
    Bounds a, b, both;
  } cases[] = {
      {{{0, 0, 0}, {1, 1, 1}}, {{3, 0, 0}, {1, 1, 1}}, {{1.5f, 0, 0}, {2.5f, 1, 1}}},      // apart
      {{{0, 0, 0}, {4, 4, 4}}, {{1, -1, 0}, {1, 1, 1}}, {{0, 0, 0}, {4, 4, 4}}},           // inside
      {{{0, 0, 0}, {1, 2, 3}}, {{0, 10, -10}, {0, 0, 0}}, {{0, 4, -3.5f}, {1, 6, 6.5f}}},  // a point
  };
  for (const Case& c : cases) {
    // Works on a copy, since Encapsulate grows the box in place.
    Bounds b = c.a;
    b.Encapsulate(c.b);
    ExpectNear(b.center, c.both.center);
    ExpectNear(b.extents, c.both.extents);
  }
}

TEST_F(RenderingTest, RendererBoundsFollowShapeAndTransform) {
  SceneObject& parent = Create("parent");
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& o = Create("o", &parent.transform());
  // Sets the world pose, so the parent's scale of 2 does not move the centre away from (1, 2, 3).
  o.transform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 0, 90));
  auto* r = o.AddComponent<MeshRenderer>();
  struct Case {
    PrimitiveShape shape;
    // For the capsule, local half sizes of 0.5, 1, 0.5 double to 1, 2, 1, and the 90° roll turns
    // them into 2, 1, 1. The plane is flat in y, so after the roll it is flat in x.
    Vector3 worldExtents;  // local extents scaled by 2, x and y swapped by the roll
  } cases[] = {{PrimitiveShape::Box, {1, 1, 1}},
               {PrimitiveShape::Sphere, {1, 1, 1}},
               {PrimitiveShape::Capsule, {2, 1, 1}},
               {PrimitiveShape::Cylinder, {2, 1, 1}},
               {PrimitiveShape::Plane, {0, 10, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    r->shape = c.shape;
    Bounds b = r->bounds();
    ExpectNear(b.center, {1, 2, 3});
    ExpectNear(b.extents, c.worldExtents);
    // The faces belong to the box: its own corner counts as inside, a hundredth beyond it does
    // not.
    EXPECT_TRUE(b.Contains(b.max()));
    EXPECT_FALSE(b.Contains(b.max() + Vector3{0.01f, 0.01f, 0.01f}));
  }
}

// A static root makes its whole hierarchy static (a building's window boxes with it); a child taken
// out of it, or a root unmarked, stops being static.
TEST_F(RenderingTest, StaticReachesDownTheHierarchyAndEndsWithIt) {
  SceneObject& building = Create("building");
  SceneObject& floor = Create("floor", &building.transform());
  SceneObject& window = Create("window", &floor.transform());
  SceneObject& car = Create("car");
  building.setStatic(true);
  EXPECT_TRUE(window.isStatic());
  // staticSelf is the object's own mark, while isStatic also looks at its ancestors. Nothing is
  // copied down, so moving the window or unmarking the root changes the answer at once.
  EXPECT_FALSE(window.staticSelf());
  EXPECT_FALSE(car.isStatic());
  window.transform().SetParent(&car.transform());
  EXPECT_FALSE(window.isStatic()) << "moved out of the building onto a car";
  EXPECT_TRUE(floor.isStatic());
  building.setStatic(false);
  EXPECT_FALSE(floor.isStatic());
  floor.setStatic(true);
  EXPECT_FALSE(building.isStatic()) << "a static child leaves its parent as it was";
}

TEST(Layers, NamesAndNumbersMatchBothWays) {
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{"Default", 0},  {"TransparentFX", 1}, {"Ignore Raycast", 2},       {"Water", 4},
               {"UI", 5},       {"Player", 8},        {"Vehicle", 10},            {"Obstacle", 12},
               {"Building", 17}, {"CharacterInVehicle", 25}, {"Door", 29}};
  for (const Case& c : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
  }
  // Names must match exactly, including case, so "door" is unknown although "Door" is a layer.
  for (const char* unknown : {"", "door", "Nowhere"}) EXPECT_EQ(LayerMask::NameToLayer(unknown), -1) << unknown;
  // 3 and 31 are layers without a name; -1 and 32 lie outside the 32 layers.
  for (int unnamed : {3, 31, -1, 32}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "") << unnamed;
  EXPECT_EQ(Layers::Door, LayerMask::NameToLayer("Door"));
}

TEST(Layers, MasksMatchTheRidingFrameworksValues) {
  // There is no fixture here to clear the log, and the check for an empty log below depends on it.
  Log::ClearRecords();
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), 17u);                 // exit ground mask
  // Each layer sets the bit of its number: 1 for layer 0, 4096 for 12 and 131072 for 17 add up to
  // 135169.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Obstacle", "Building"}), 135169u);  // exit obstacle mask
  EXPECT_EQ(LayerMask::GetMask({"Door"}), 536870912u);
  EXPECT_EQ(LayerMask::GetMask({"Player"}), 256u);
  EXPECT_TRUE(Log::Records().empty());
  // The unknown name is left out and logged; Water still gives its bit, 1 << 4 = 16.
  EXPECT_EQ(LayerMask::GetMask({"Water", "Lava"}), 16u);
  EXPECT_TRUE(Log::Contains("no layer is named \"Lava\""));
  EXPECT_EQ(LayerMask::GetMask({}), 0u);
}

TEST(Layers, KnownTags) {
  for (std::string_view t : {"Untagged", "Player", "Home", "Bike", "Fall", "Vehicle", "Water", "MainCamera"})
    EXPECT_TRUE(Tags::IsKnownTag(t)) << t;
  for (std::string_view t : {"", "player", "Enemy"}) EXPECT_FALSE(Tags::IsKnownTag(t)) << t;
}

TEST_F(RenderingTest, RenderSettingsBelongToTheLiveEngine) {
  auto sky = Material::Create("Sky");
  RenderSettings::setSkybox(sky);
  RenderSettings::setAmbientLight({0.1f, 0.1f, 0.3f});
  RenderSettings::setFogDensity(-2);
  EXPECT_EQ(RenderSettings::fogDensity(), 0);
  // skybox() hands back the same material, not a copy, so the change shows through sky.
  RenderSettings::skybox()->SetColor("_Tint", {1, 0.5f, 0});
  EXPECT_EQ(sky->GetColor("_Tint"), Color(1, 0.5f, 0));
  EXPECT_EQ(engine.renderSettings().ambientLight, Color(0.1f, 0.1f, 0.3f));
}

TEST(RenderSettingsLifetime, ANewEngineStartsFromDefaults) {
  Color defaults;
  {
    // The inner scope ends the first engine before the second begins, so only one is alive at a
    // time. The defaults are read before anything is changed.
    Engine first;
    defaults = RenderSettings::ambientLight();
    RenderSettings::setAmbientLight({1, 0, 0});
    RenderSettings::setSkybox(Material::Create("Sky"));
  }
  Engine second;
  EXPECT_EQ(RenderSettings::ambientLight(), defaults);
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(RenderingTest, LightSettingsAreKeptInRange) {
  auto* light = Create("sun").AddComponent<Light>();
  struct Case {
    float in, intensity, range, spot;
  } cases[] = {{4, 4, 4, 4}, {-1, 0, 0, 1}, {500, 500, 500, 179}, {NAN, 0, 0, 179}};
  for (const Case& c : cases) {
    light->setIntensity(c.in);
    light->setRange(c.in);
    light->setSpotAngle(c.in);
    EXPECT_EQ(light->intensity(), c.intensity) << c.in;
    EXPECT_EQ(light->range(), c.range) << c.in;
    EXPECT_EQ(light->spotAngle(), c.spot) << c.in;  // a non-finite angle leaves the last one
  }
}

TEST_F(RenderingTest, ParticlesEmitOnScaledTimeAndDieOutAfterStop) {
  // Frames of 1/8 s keep the clock exact, so counts sit on whole particles.
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(0.125);
  };
  SceneObject& o = Create("sparks");
  o.SetActive(false);
  auto* ps = o.AddComponent<ParticleSystem>();
  ps->setEmissionRate(10);
  ps->setStartLifetime(1);
  ps->Play();  // inactive: nothing
  EXPECT_FALSE(ps->isPlaying());
  o.SetActive(true);  // plays on awake
  EXPECT_TRUE(ps->isEmitting());

  run(4);
  // Half a second at 10 particles a second.
  EXPECT_EQ(ps->particleCount(), 5);
  Time::setTimeScale(0);
  run(8);
  EXPECT_EQ(ps->particleCount(), 5);
  Time::setTimeScale(1);
  run(8);  // 1.5 s emitted, the last 1 s of it alive
  EXPECT_EQ(ps->particleCount(), 10);

  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  // After Stop a system still counts as playing until its last particle dies, up to one lifetime
  // of 1 s later.
  EXPECT_TRUE(ps->isPlaying());
  run(4);
  // Half a second after the stop, the older half of the 10 particles has reached its lifetime.
  EXPECT_EQ(ps->particleCount(), 5);
  run(4);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());

  ps->looping = false;
  ps->setDuration(0.5f);
  ps->Play();
  run(1);
  // Removes the particles but does not restart the duration: 0.125 s of the 0.5 s is already
  // spent, which leaves 0.375 s to emit in.
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isEmitting());
  run(4);  // past the duration
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 3);  // 0.375 s between the clear and the end: 3.75 particles
  // Deactivation ends playing at once, although three particles were still alive, whereas Stop
  // lets them live out their time.
  o.SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace engine
