#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Light.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiQueries.h"
#include "platform/ui/Widgets.h"
#include "platform/window/Window.h"
#include "flow/UIManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "tests/support/TempDir.h"

namespace {

struct Pixel {
  int r, g, b;
};

struct Image {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
  // Screen coordinates: origin bottom left, as the engine's.
  Pixel at(int x, int y) const {
    const unsigned char* p = data.get() + (static_cast<size_t>(height - 1 - y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

Image Load(const std::string& file) {
  Image img;
  int channels = 0;
  img.data.reset(stbi_load(file.c_str(), &img.width, &img.height, &channels, 3));
  return img;
}

::testing::AssertionResult Near(Pixel p, engine::Color c, int tolerance = 8) {
  const Pixel want{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                   static_cast<int>(c.b * 255 + 0.5f)};
  if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance && std::abs(p.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b << "), expected about ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

engine::Vector2 Centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::ClearRecords(); }

  // Opens the window, or skips (fails on CI) when there is no display to open it on.
  void Open(window::WindowOptions options = {}) {
    std::string error;
    if (std::getenv("DISPLAY")) window_ = window::Window::Open(engine_, options, error);
    if (window_) return;
    const std::string why = std::getenv("DISPLAY") ? error : "DISPLAY is unset";
    if (const char* ci = std::getenv("CI"); ci && std::string(ci) == "true")
      FAIL() << "the window tests need a display (Xvfb) on CI: " << why;
    GTEST_SKIP() << "no display for the window tests (" << why << "); run them under xvfb-run or scripts/test.sh";
  }

  // Opens the window with a screenshot at `at` seconds, runs `seconds` and loads the shot; no
  // pixels when there is no window (the test then returns).
  Image Shoot(const std::string& name, double at, double seconds, window::WindowOptions options = {}) {
    const std::string file = dir_.file(name);
    options.screenshots = {{at, file}};
    Open(options);
    if (!window_) return {};
    Run(seconds);
    return Load(file);
  }
  engine::SceneObject& MainCamera() {
    engine::SceneObject& cam = engine_.CreateObject("Camera");
    cam.setTag(std::string(engine::Tags::MainCamera));
    cam.AddComponent<engine::Camera>();
    return cam;
  }
  // A light grey shape of the scene.
  void Shape(const char* name, engine::PrimitiveShape kind, engine::Vector3 at, engine::Vector3 scale) {
    engine::SceneObject& o = engine_.CreateObject(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale(scale);
    auto* r = o.AddComponent<engine::MeshRenderer>();
    r->shape = kind;
    r->setSharedMaterial(engine::Material::Create(name));
    r->sharedMaterial()->setColor({0.8f, 0.8f, 0.8f});
  }
  // A 640x360 screen of a wide ground under a dim sky, the camera at `eye` looking at `at`, and the sun
  // turned by `sun` (Euler angles).
  engine::Light& SunOverGround(engine::Vector3 eye, engine::Vector3 at, engine::Vector3 sun) {
    engine_.screen().width = 640;
    engine_.screen().height = 360;
    engine_.renderSettings().ambientLight = {0.1f, 0.1f, 0.1f};
    engine::SceneObject& cam = MainCamera();
    cam.transform().setPosition(eye);
    cam.transform().LookAt(at);
    engine::SceneObject& o = engine_.CreateObject("Sun");
    o.transform().setEulerAngles(sun);
    auto* light = o.AddComponent<engine::Light>();
    light->type = engine::Light::Type::Directional;
    Shape("Ground", engine::PrimitiveShape::Plane, {0, 0, 0}, {5, 1, 5});
    return *light;
  }
  // A canvas in screen pixels, as the checks below count them.
  engine::SceneObject& PixelCanvas() {
    engine::SceneObject& canvas = engine_.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>()->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    canvas.AddComponent<engine::RectTransform>()->Fill();
    return canvas;
  }

  // Runs window frames for `seconds` of the real clock.
  void Run(double seconds) {
    for (double t = 0; t < seconds;) {
      const double dt = window_->BeginFrame();
      engine_.RunFrame(dt);
      window_->EndFrame();
      t += dt;
    }
  }

  engine::Engine engine_;
  std::unique_ptr<window::Window> window_;
  testsupport::TempDir dir_;
};

engine::Rect RectOf(engine::Engine& e, const char* name) {
  engine::SceneObject* o = engine::FindActiveByName(e, name);
  EXPECT_NE(o, nullptr) << name;
  return o ? o->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
}

TEST_F(WindowTest, SplashShowsTheConsentPanelAndAClickOnAcceptReachesTheGame) {
  scenes::RegisterScenes(engine_.scenes());
  engine_.scenes().StartWith(scenes::kSplashScene);
  const Image img = Shoot("splash.png", 0.2, 0.4);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";
  EXPECT_EQ(img.width, engine_.screen().width);
  EXPECT_EQ(img.height, engine_.screen().height);

  // The accept button's own colour beside its centred label, and the dark panel around it.
  const engine::Rect accept = RectOf(engine_, "AcceptPolicyButton");
  EXPECT_TRUE(Near(img.at(static_cast<int>(accept.x + 6), static_cast<int>(Centre(accept).y)), {0.15f, 0.45f, 0.85f}));
  const Pixel panel = img.at(20, 20);
  EXPECT_LT(panel.r + panel.g + panel.b, 40) << "the consent panel darkens the splash";
  // The label is drawn in white on the button.
  int white = 0;
  for (int x = static_cast<int>(accept.x); x < static_cast<int>(accept.x + accept.width); ++x) {
    const Pixel p = img.at(x, static_cast<int>(Centre(accept).y));
    white += p.r > 200 && p.g > 200 && p.b > 200;
  }
  EXPECT_GT(white, 0) << "no label on the accept button";

  ASSERT_FALSE(engine_.settings().HasKey("PrivacyAccepted"));
  window_->Tap(Centre(accept));
  Run(0.2);
  EXPECT_EQ(engine_.settings().GetInt("PrivacyAccepted"), 1) << "the click did not reach the accept button";
  EXPECT_EQ(engine::FindActiveByName(engine_, "PrivacyPolicyPanel"), nullptr);
}

// A red box under a known camera, a sky of a known tint, a green UI panel and a toast:
// each colour where it belongs, in a render target at the screen's own (small) size.
TEST_F(WindowTest, FixtureSceneColoursAreAtTheirPlaces) {
  engine_.screen().width = 640;
  engine_.screen().height = 360;
  const engine::Color sky{0.2f, 0.3f, 0.8f}, red{1, 0, 0}, green{0, 1, 0};
  auto skybox = engine::Material::Create("Sky");
  skybox->SetColor("_Tint", sky);
  engine_.renderSettings().skybox = skybox;
  engine_.renderSettings().ambientLight = {0.5f, 0.5f, 0.5f};

  MainCamera().transform().setPosition({0, 0, -5});
  // The light shines along the camera's view, so the box's front face gets all of it: 0.5 + 0.5.
  engine::SceneObject& sun = engine_.CreateObject("Sun");
  sun.AddComponent<engine::Light>()->setIntensity(0.5f);
  engine::SceneObject& box = engine_.CreateObject("Box");
  box.transform().setLocalScale({2, 2, 2});
  box.AddComponent<engine::MeshRenderer>()->setSharedMaterial(engine::Material::Create("Red"));
  box.GetComponent<engine::MeshRenderer>()->sharedMaterial()->setColor(red);

  engine::SceneObject& canvas = PixelCanvas();
  engine::SceneObject& panel = engine_.CreateObject("Panel", &canvas.transform());
  auto* rt = panel.AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->anchoredPosition = {20, 20};
  rt->sizeDelta = {100, 80};
  panel.AddComponent<engine::Image>()->color = green;
  engine_.overlays().ShowToast("Saved");

  const Image img = Shoot("fixture.png", 0.1, 0.2);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 360);

  EXPECT_TRUE(Near(img.at(320, 180), red)) << "the box at the centre";
  EXPECT_TRUE(Near(img.at(320, 300), sky)) << "sky above the box";
  EXPECT_TRUE(Near(img.at(620, 340), sky)) << "sky in the top right corner";
  EXPECT_TRUE(Near(img.at(70, 60), green)) << "the UI panel at the bottom left";
  EXPECT_TRUE(Near(img.at(15, 60), sky)) << "left of the panel";
  // The toast: a dark box at the bottom centre, over the sky.
  int toast = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 220; x < 420; ++x) toast += Near(img.at(x, y), {0.17f, 0.17f, 0.2f}, 12) ? 1 : 0;
  EXPECT_GT(toast, 100) << "no toast at the bottom";
}

// Under a sun casting hard shadows, a solid box darkens the ground beside it; a glass box of the
// same size lets the light through, leaving no shadow (its stepped edges striped car windows).
TEST_F(WindowTest, GlassCastsNoShadow) {
  engine_.screen().width = 640;
  engine_.screen().height = 360;
  engine_.renderSettings().ambientLight = {0.3f, 0.3f, 0.3f};
  engine::SceneObject& cam = MainCamera();
  cam.transform().SetPositionAndRotation({0, 12, 0}, engine::Quaternion::Euler(90, 0, 0));
  engine::SceneObject& sun = engine_.CreateObject("Sun");
  sun.transform().setRotation(engine::Quaternion::Euler(45, 90, 0));  // down and towards +x
  auto* light = sun.AddComponent<engine::Light>();
  light->shadows = engine::Light::Shadows::Hard;
  auto part = [&](const char* name, engine::Vector3 at, engine::Vector3 size, engine::Color c) {
    engine::SceneObject& o = engine_.CreateObject(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale(size);
    auto* r = o.AddComponent<engine::MeshRenderer>();
    r->setSharedMaterial(engine::Material::Create(name));
    r->sharedMaterial()->setColor(c);
  };
  part("Ground", {0, -0.05f, 0}, {30, 0.1f, 30}, {0.9f, 0.9f, 0.9f, 1});
  part("Solid", {-3, 2, 2.5f}, {1, 1, 1}, {0.2f, 0.2f, 0.2f, 1});
  part("Glass", {-3, 2, -2.5f}, {1, 1, 1}, {0.12f, 0.16f, 0.22f, 0.55f});
  const Image img = Shoot("glass.png", 0.1, 0.2);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";
  const engine::Camera& lens = *cam.GetComponent<engine::Camera>();
  auto ground = [&](float x, float z) {
    const engine::Vector3 p = lens.WorldToScreenPoint({x, 0, z});
    const Pixel px = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
    return px.r + px.g + px.b;
  };
  const int lit = ground(2, 0), behindSolid = ground(-1, 2.5f), behindGlass = ground(-1, -2.5f);
  EXPECT_LT(behindSolid, lit - 60) << "the solid box casts its shadow (the test sees shadows)";
  EXPECT_NEAR(behindGlass, lit, 12) << "the glass box casts none";
}

// A banner sits at the bottom centre as a framed test ad and takes the tap; a full-screen
// ad over it takes the pointer instead.
TEST_F(WindowTest, BannerIsDrawnAtItsPlaceAndTakesTheTap) {
  engine_.screen().width = 640;
  engine_.screen().height = 360;
  int taps = 0;
  engine::AdView banner;
  banner.title = "Test ad: banner";
  banner.anchorX = 0.5f;
  banner.anchorY = 1;
  banner.onClicked = [&] { ++taps; };
  engine_.overlays().ShowAdView(std::move(banner));

  const Image img = Shoot("banner.png", 0.1, 0.2);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";
  // 320x50 at the bottom centre: x 160..480, y 0..50 from the bottom.
  EXPECT_TRUE(Near(img.at(470, 10), {250 / 255.f, 245 / 255.f, 225 / 255.f})) << "the banner's face";
  EXPECT_FALSE(Near(img.at(100, 10), {250 / 255.f, 245 / 255.f, 225 / 255.f})) << "nothing left of it";

  window_->Tap({470, 25});
  Run(0.1);
  EXPECT_EQ(taps, 1);
  window_->Tap({100, 25});
  Run(0.1);
  EXPECT_EQ(taps, 1) << "a tap beside the banner is not the banner's";

  engine::Overlay ad;
  ad.kind = "ad";
  ad.autoCloseAfter = -1;
  engine_.overlays().Show(std::move(ad));
  window_->Tap({470, 25});
  Run(0.1);
  EXPECT_EQ(taps, 1) << "covered by the full-screen ad";
}

// The menu as the start-up chain reaches it, once its cover is gone: its title in white, and the first usable
// button in its own colour beside its label.
TEST_F(WindowTest, MenuShowsItsTitleAndButtons) {
  scenes::RegisterScenes(engine_.scenes());
  engine_.scenes().StartWith(scenes::kSplashScene);
  // The way to the menu runs on the virtual clock; only the menu is drawn.
  for (int i = 0; i < 5 && !engine::FindTapTarget(engine_, "AcceptPolicy", std::nullopt); ++i) engine_.RunFrame(1.0 / 60);
  ASSERT_NE(engine::FindTapTarget(engine_, "AcceptPolicy", std::nullopt), nullptr);
  engine::FindTapTarget(engine_, "AcceptPolicy", std::nullopt)->Click();
  for (int i = 0; i < 60 * 30 && engine_.scenes().activeSceneName() != "Menu"; ++i) engine_.RunFrame(1.0 / 60);
  ASSERT_EQ(engine_.scenes().activeSceneName(), "Menu");
  // The menu keeps a loading cover up for 10 to 13 seconds.
  for (int i = 0; i < 60 * 14; ++i) engine_.RunFrame(1.0 / 60);

  const Image img = Shoot("menu.png", 0.1, 0.2);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";

  const engine::Rect title = RectOf(engine_, "Title");
  int white = 0;
  for (int y = static_cast<int>(title.y); y < static_cast<int>(title.y + title.height); ++y)
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.x + title.width); ++x) {
      const Pixel p = img.at(x, y);
      white += p.r > 220 && p.g > 220 && p.b > 220;
    }
  EXPECT_GT(white, 200) << "no title text";

  // The display's pointer may rest over the window's centre: a button there is drawn hovered.
  const engine::Vector2 centre{engine_.screen().width / 2.f, engine_.screen().height / 2.f};
  engine::Button* button = nullptr;
  for (engine::Button* b : engine_.FindObjectsOfType<engine::Button>())
    if (auto* image = b->object().GetComponent<engine::Image>();
        image && image->color.a == 1 && b->IsInteractable() &&
        !b->object().GetComponent<engine::RectTransform>()->ScreenRect().Contains(centre)) {
      button = b;
      break;
    }
  ASSERT_NE(button, nullptr) << "the menu has no usable button";
  const engine::Rect r = button->object().GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_TRUE(Near(img.at(static_cast<int>(r.x + 4), static_cast<int>(Centre(r).y)),
                   button->object().GetComponent<engine::Image>()->color))
      << button->object().name();
}

// A key pressed and released on the window's keyboard.
void PressKey(SDL_Scancode key, Uint16 mod = KMOD_NONE) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    e.key.keysym.mod = mod;
    e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&e);
  }
}

// The open world's HUD once its cover is gone, on the virtual clock.
void StartGame(engine::Engine& e) {
  scenes::RegisterScenes(e.scenes());
  e.scenes().StartWith(scenes::kGameScene);
  for (int i = 0; i < 60 * 7; ++i) e.RunFrame(1.0 / 60);
}

TEST_F(WindowTest, EscapePausesTheGameAndResumesIt) {
  StartGame(engine_);
  flow::UIManager* ui = flow::UIManager::instance();
  ASSERT_NE(ui, nullptr);
  Open();
  if (!window_) return;
  Run(0.1);
  ASSERT_FALSE(ui->pausePanelPlayer->activeSelf());
  PressKey(SDL_SCANCODE_ESCAPE);
  Run(0.1);
  EXPECT_TRUE(ui->pausePanelPlayer->activeSelf()) << "Escape pauses";
  PressKey(SDL_SCANCODE_ESCAPE);
  Run(0.1);
  EXPECT_FALSE(ui->pausePanelPlayer->activeSelf()) << "Escape on the pause panel resumes";
}

// F3's colliders label goes where it hides none of the HUD: no control, text or small image has a
// pixel of it, in the open world and on the test track (whose bottom corners hold the map and the speed).
TEST_F(WindowTest, TheCollidersLabelCoversNothingOfTheHud) {
  scenes::RegisterScenes(engine_.scenes());
  for (const char* scene : {scenes::kGameScene, "VehicleTestTrack"}) {
    SCOPED_TRACE(scene);
    engine_.scenes().StartWith(scene);
    for (int i = 0; i < 60 * 7; ++i) engine_.RunFrame(1.0 / 60);
    window_.reset();
    const std::string file = dir_.file(std::string(scene) + ".png");
    Open({.screenshots = {{0.3, file}}});
    if (!window_) return;
    PressKey(SDL_SCANCODE_F3);
    Run(0.5);
    const Image img = Load(file);
    ASSERT_TRUE(img.data) << "no screenshot";
    const auto label = [](Pixel p) { return std::abs(p.r - 120) <= 12 && std::abs(p.g - 230) <= 12 && p.b >= 245; };
    int shown = 0, x0 = img.width, x1 = 0, y0 = img.height, y1 = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (label(img.at(x, y))) {
          ++shown;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_GT(shown, 50) << "no label";
    // It reads on a dark backing: between its letters the scene is darker than just beside them.
    const auto greenBetween = [&](int from, int to) {
      double sum = 0;
      int n = 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = std::max(0, from); x <= std::min(img.width - 1, to); ++x)
          if (const Pixel p = img.at(x, y); p.g < 150) sum += p.g, ++n;
      return n ? sum / n : 0.0;
    };
    const double inside = greenBetween(x0, x1), beside = x0 > 30 ? greenBetween(x0 - 20, x0 - 12) : greenBetween(x1 + 12, x1 + 20);
    EXPECT_LT(inside, beside * 0.75) << "no backing under the label";
    const float screen = static_cast<float>(img.width) * static_cast<float>(img.height);
    for (const engine::UiElement& e : engine::UiLayout::Collect(engine_)) {
      const auto* text = e.object->GetComponent<engine::Text>();
      const bool content = (text && !text->text.empty()) || e.object->GetComponent<engine::Selectable>() ||
                           e.object->GetComponent<engine::Image>();
      if (!content || e.alpha <= 0 || e.rect.width * e.rect.height >= screen / 4) continue;
      int under = 0;
      for (int y = std::max(0, static_cast<int>(e.rect.y)); y < std::min(img.height, static_cast<int>(e.rect.y + e.rect.height)); ++y)
        for (int x = std::max(0, static_cast<int>(e.rect.x)); x < std::min(img.width, static_cast<int>(e.rect.x + e.rect.width)); ++x)
          under += label(img.at(x, y));
      EXPECT_EQ(under, 0) << "the label lies over " << e.object->name();
    }
  }
}

// With the top banner showing, the HUD lays out below it: a click on the pause button is the
// pause button's, never the banner's.
TEST_F(WindowTest, ABannerNeverTakesAClickMeantForAGameControl) {
  StartGame(engine_);
  int bannerClicks = 0;
  engine::AdView banner;
  banner.title = "Test ad: banner";
  banner.anchorX = 0.5f;
  banner.anchorY = 0;
  banner.width = 1920;  // as wide as the screen: the worst case for the corner controls
  banner.onClicked = [&] { ++bannerClicks; };
  engine_.overlays().ShowAdView(std::move(banner));
  Open();
  if (!window_) return;
  Run(0.1);
  flow::UIManager* ui = flow::UIManager::instance();
  ASSERT_NE(ui, nullptr);
  const engine::Rect pause = RectOf(engine_, "PauseButton");
  // Its top edge, where a banner over the HUD would have been.
  window_->Tap({pause.x + pause.width / 2, pause.y + pause.height - 2});
  Run(0.1);
  EXPECT_TRUE(ui->pausePanelPlayer->activeSelf()) << "the click reached the pause button";
  EXPECT_EQ(bannerClicks, 0);
}

// A window of another shape shows the whole picture at the screen's own aspect, with black bars,
// and clicks still land where the picture shows them.
TEST_F(WindowTest, AResizedWindowKeepsThePicturesAspect) {
  engine_.screen().width = 640;
  engine_.screen().height = 360;
  auto sky = engine::Material::Create("Sky");
  sky->SetColor("_Tint", {0.2f, 0.3f, 0.8f});
  engine_.renderSettings().skybox = sky;
  MainCamera();
  engine::SceneObject& canvas = engine_.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>()->Fill();
  engine::SceneObject& b = engine_.CreateObject("Corner", &canvas.transform());
  auto* rt = b.AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {1, 0};
  rt->anchoredPosition = {-150, 150};
  rt->sizeDelta = {200, 200};
  b.AddComponent<engine::Image>()->color = {0, 1, 0};
  int clicks = 0;
  b.AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });

  const std::string shot = dir_.file("resized.png");
  Open({.screenshots = {{0.4, shot}}, .screenshotWindow = true});
  if (!window_) return;
  window_->Resize(600, 600);
  Run(0.6);
  const Image img = Load(shot);
  ASSERT_TRUE(img.data) << "no screenshot at " << shot;
  ASSERT_EQ(img.width, img.height) << "the window took the square size";
  // 640x360 fitted into a square: full width, 9/16 of the height, centred.
  const int bar = (img.height - img.width * 9 / 16) / 2;
  EXPECT_TRUE(Near(img.at(img.width / 2, bar / 2), {0, 0, 0})) << "a black bar below";
  EXPECT_TRUE(Near(img.at(img.width / 2, img.height - bar / 2), {0, 0, 0})) << "a black bar above";
  EXPECT_TRUE(Near(img.at(img.width / 4, img.height / 2 + bar / 4), {0.2f, 0.3f, 0.8f})) << "the sky, unstretched";
  const engine::Rect corner = b.GetComponent<engine::RectTransform>()->ScreenRect();
  const int gx = static_cast<int>(Centre(corner).x * static_cast<float>(img.width) / 640.f);
  const int gy = bar + static_cast<int>(Centre(corner).y * static_cast<float>(img.width) / 640.f);
  EXPECT_TRUE(Near(img.at(gx, gy), {0, 1, 0}, 30)) << "the button in the picture's corner";
  window_->Tap(Centre(corner));
  Run(0.1);
  EXPECT_EQ(clicks, 1) << "the click lands where the picture shows the button";
}

// An image that names a model shows a rendered picture of it, made offscreen; the model itself
// is hidden (a list entry's vehicle waits off the stage).
TEST_F(WindowTest, AnImageShowsAPictureOfItsModel) {
  engine_.screen().width = 640;
  engine_.screen().height = 360;
  MainCamera();
  engine::SceneObject& model = engine_.CreateObject("Model");
  model.transform().setPosition({50, 0, 0});
  engine::SceneObject& body = engine_.CreateObject("Body", &model.transform());
  body.transform().setLocalScale({4, 1.5f, 2});
  body.AddComponent<engine::MeshRenderer>()->setSharedMaterial(engine::Material::Create("Red"));
  body.GetComponent<engine::MeshRenderer>()->sharedMaterial()->setColor({1, 0, 0});
  model.SetActive(false);
  engine::SceneObject& canvas = PixelCanvas();
  engine::SceneObject& picture = engine_.CreateObject("Picture", &canvas.transform());
  auto* rt = picture.AddComponent<engine::RectTransform>();
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = {250, 100};
  auto* image = picture.AddComponent<engine::Image>();
  image->color = {0, 0, 1};
  image->picture = model;

  const Image img = Shoot("picture.png", 0.2, 0.3);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";
  const engine::Rect r = rt->ScreenRect();
  int red = 0, blue = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const Pixel p = img.at(x, y);
      red += p.r > 120 && p.g < 60 && p.b < 60;
      blue += p.b > 200 && p.r < 40;
    }
  EXPECT_GT(red, 2000) << "the model's lit red body fills a good part of the picture";
  EXPECT_EQ(blue, 0) << "the image's own colour gives way to the picture";
}

// A low sun over a plain ground: the ground is lit evenly, without the speckles of a surface shadowing
// itself, while the box on it still casts its long shadow; hard and soft shadows alike.
TEST_F(WindowTest, ALowSunLightsTheGroundEvenlyAndTheBoxStillCastsItsShadow) {
  engine::Light& light = SunOverGround({0, 12, -2}, {0, 0, 6}, {6, 0, 0});
  light.setIntensity(4);
  Shape("Box", engine::PrimitiveShape::Box, {0, 0.5f, 0}, {1, 1, 1});
  for (engine::Light::Shadows kind : {engine::Light::Shadows::Hard, engine::Light::Shadows::Soft}) {
    const bool hard = kind == engine::Light::Shadows::Hard;
    SCOPED_TRACE(hard ? "hard" : "soft");
    light.shadows = kind;
    window_.reset();
    const Image img = Shoot(hard ? "hard.png" : "soft.png", 0.1, 0.2);
    if (!window_) return;
    ASSERT_TRUE(img.data) << "no screenshot";
    // Lit ground is about 0.8 x (0.1 + 4 sin 6 degrees), 106 of 255; in shadow, 20.
    const auto dark = [&](int x, int y) { return img.at(x, y).g < 60; };
    int speckles = 0, open = 0;
    for (int y = 20; y < 340; ++y)
      for (int x : {40, 80, 120, 160, 480, 520, 560, 600}) {
        speckles += dark(x, y);
        ++open;
      }
    EXPECT_EQ(speckles, 0) << "of " << open << " pixels of open ground";
    int shadowed = 0;
    for (int y = 80; y < 180; ++y) shadowed += dark(320, y);
    EXPECT_GT(shadowed, 90) << "the box's shadow runs away from the sun";
  }
}

// Under a high sun, what the camera looks at far ahead still casts its shadow: the shadow map lies
// where the camera looks, not behind it.
TEST_F(WindowTest, AHighSunShadowsWhatLiesFarAhead) {
  // Falling steeply, towards +x.
  SunOverGround({0, 3, -25}, {0, 0, 0}, {60, 90, 0}).shadows = engine::Light::Shadows::Hard;
  Shape("Pillar", engine::PrimitiveShape::Box, {0, 2, 0}, {1, 4, 1});
  const Image img = Shoot("ahead.png", 0.1, 0.2);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";
  const auto g = [&](engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return img.at(static_cast<int>(p.x), static_cast<int>(p.y)).g;
  };
  // The shadow falls 4 / tan 60 degrees, 2.3 m, beside the pillar on the side away from the sun.
  EXPECT_LT(g({1.8f, 0, 0}), g({-1.8f, 0, 0}) / 2) << "the ground beside the pillar, in its shadow and in the sun";
}

// A city-like field for the batching checks: a static ground, `count` static parts of six materials
// (boxes, and a sphere, cylinder and capsule among every twenty), a static glass pane made last, and
// three moving boxes, under a sun casting hard shadows, seen from above at an angle.
struct StaticField {
  engine::SceneObject* city = nullptr;
  engine::SceneObject* pane = nullptr;
  std::vector<engine::SceneObject*> parts;
  std::shared_ptr<engine::Material> firstMaterial;
  std::vector<engine::SceneObject*> moving;
};

class StaticBatchingTest : public WindowTest {
 protected:
  StaticField Field(int count, float spacing, int width = 640, int height = 360) {
    engine_.screen().width = width;
    engine_.screen().height = height;
    engine_.renderSettings().ambientLight = {0.25f, 0.25f, 0.25f};
    engine::SceneObject& cam = MainCamera();
    const float side = spacing * std::ceil(std::sqrt(static_cast<float>(count)));
    cam.transform().setPosition({0, side * 0.45f, -side * 0.55f});
    cam.transform().LookAt({0, 0, side * 0.05f});
    engine::SceneObject& sun = engine_.CreateObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.AddComponent<engine::Light>()->shadows = engine::Light::Shadows::Hard;
    StaticField field;
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < 6; ++i) {
      materials.push_back(engine::Material::Create("M" + std::to_string(i)));
      materials.back()->setColor({0.2f + 0.13f * static_cast<float>(i), 0.9f - 0.12f * static_cast<float>(i),
                                  0.3f + 0.1f * static_cast<float>(i % 3)});
    }
    engine::SceneObject& city = engine_.CreateObject("City");
    city.setStatic(true);
    field.city = &city;
    auto part = [&](const std::string& name, engine::Transform* parent, engine::PrimitiveShape shape, engine::Vector3 at,
                    engine::Vector3 size, std::shared_ptr<engine::Material> m) -> engine::SceneObject& {
      engine::SceneObject& o = engine_.CreateObject(name, parent);
      o.transform().setPosition(at);
      o.transform().setLocalScale(size);
      auto* r = o.AddComponent<engine::MeshRenderer>();
      r->shape = shape;
      r->setSharedMaterial(std::move(m));
      return o;
    };
    auto ground = engine::Material::Create("Ground");
    ground->setColor({0.7f, 0.7f, 0.65f});
    part("Ground", &city.transform(), engine::PrimitiveShape::Plane, {0, 0, 0}, {side / 9, 1, side / 9}, ground);
    const int across = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
      const float x = (static_cast<float>(i % across) - across / 2.f) * spacing;
      const float z = (static_cast<float>(i / across) - across / 2.f) * spacing;
      const float h = 0.5f + static_cast<float>((i * 7) % 5) * 0.4f;
      const engine::PrimitiveShape shapes[] = {engine::PrimitiveShape::Sphere, engine::PrimitiveShape::Cylinder,
                                               engine::PrimitiveShape::Capsule};
      const engine::PrimitiveShape shape = i % 20 < 3 ? shapes[i % 20] : engine::PrimitiveShape::Box;
      engine::SceneObject& o = part("Part" + std::to_string(i), &city.transform(), shape, {x, h / 2, z},
                                    {spacing * 0.5f, h, spacing * 0.4f}, materials[static_cast<size_t>(i % 6)]);
      o.transform().setRotation(engine::Quaternion::Euler(0, static_cast<float>(i % 9) * 10, 0));
      field.parts.push_back(&o);
    }
    field.firstMaterial = materials[0];
    for (int i = 0; i < 3; ++i)
      field.moving.push_back(&part("Car" + std::to_string(i), nullptr, engine::PrimitiveShape::Box,
                                   {static_cast<float>(i - 1) * spacing * 2, 0.6f, -spacing}, {1.5f, 1.2f, 3}, materials[5]));
    auto glass = engine::Material::Create("Glass");
    glass->setColor({0.3f, 0.5f, 0.8f, 0.5f});
    // Its own static root after the moving ones, so that drawn one by one it comes last too, as batched.
    engine::SceneObject& pane = part("Glass", nullptr, engine::PrimitiveShape::Box, {0, 1.5f, -spacing * 2},
                                     {spacing * 3, 3, 0.2f}, glass);
    pane.setStatic(true);
    field.pane = &pane;
    return field;
  }

  // Runs `frames` window frames, the moving boxes driving along z.
  void RunFrames(const StaticField& field, int frames) {
    for (int f = 0; f < frames; ++f) {
      const double dt = window_->BeginFrame();
      for (engine::SceneObject* car : field.moving) car->transform().Translate({0, 0, static_cast<float>(dt)});
      engine_.RunFrame(dt);
      window_->EndFrame();
    }
  }
};

// Two thousand static parts of six materials cost a handful of draw calls a frame, their shadows
// included, seen from above or from the street among them; drawn one by one they cost one each (the
// bound fails without the batching). At the window's 1280 x 720, the frame costs are printed beside
// those of the empty scene (nothing asserted of them: they are the machine's).
TEST_F(StaticBatchingTest, ThousandsOfStaticPartsCostAFewDrawCalls) {
  const StaticField field = Field(2000, 3, 1280, 720);
  engine::Transform& eye = engine::Camera::main()->transform();
  const engine::Vector3 above = eye.position();
  for (const bool street : {false, true}) {
    if (street) eye.SetPositionAndRotation({0, 1.7f, 0}, engine::Quaternion::Euler(5, 0, 0));
    for (const bool batching : {true, false}) {
      const std::string run = std::string(street ? "street" : "above") + (batching ? ", batched:   " : ", one by one:");
      SCOPED_TRACE(run);
      window_.reset();
      Open({.screenshots = {}, .batching = batching});
      if (!window_) return;
      RunFrames(field, 20);
      const window::FrameStats& stats = window_->frameStats();
      std::cout << run << " " << stats.Line() << "\n";
      if (batching) {
        // At most four static shapes in each of the 16 cells in the view and shadow passes, the ground,
        // the glass and three moving boxes.
        EXPECT_LE(stats.lastScene, 70);
        EXPECT_LE(stats.lastShadow, 70);
        EXPECT_EQ(stats.lastStatic, 2002) << "the parts, the ground and the glass";
        EXPECT_EQ(stats.staticRebuilds, 1) << "gathered once: the moving boxes change nothing of the static parts";
      } else {
        EXPECT_GE(stats.lastScene, 2000) << "each renderer drawn alone";
      }
    }
  }
  eye.setPosition(above);
  for (engine::SceneObject* o : {field.city, field.pane}) o->SetActive(false);
  for (engine::SceneObject* o : field.moving) o->SetActive(false);
  window_.reset();
  Open();
  RunFrames(field, 20);
  std::cout << "empty:              " << window_->frameStats().Line() << "\n";
  EXPECT_EQ(window_->frameStats().lastScene, 0) << "nothing to draw but the sky";
}

// Batched or not, the picture is the same, shadows and glass included.
TEST_F(StaticBatchingTest, BatchedPictureIsTheOneByOnePicture) {
  const StaticField field = Field(60, 2.5f);
  Image shots[2];
  for (const bool batching : {true, false}) {
    window_.reset();
    shots[batching] = Shoot(batching ? "batched.png" : "single.png", 0.1, 0.2, {.screenshots = {}, .batching = batching});
    if (!window_) return;
    ASSERT_TRUE(shots[batching].data) << "no screenshot";
  }
  int differing = 0, worst = 0;
  for (int y = 0; y < shots[0].height; ++y)
    for (int x = 0; x < shots[0].width; ++x) {
      const Pixel a = shots[0].at(x, y), b = shots[1].at(x, y);
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      differing += d > 0;
      worst = std::max(worst, d);
    }
  EXPECT_EQ(differing, 0) << "pixels differ, by up to " << worst;
  // The picture shows what it should: sky, lit and shadowed ground, parts.
  std::set<int> colours;
  for (int y = 0; y < shots[1].height; y += 8)
    for (int x = 0; x < shots[1].width; x += 8) {
      const Pixel p = shots[1].at(x, y);
      colours.insert(p.r / 32 * 64 + p.g / 32 * 8 + p.b / 32);
    }
  EXPECT_GT(colours.size(), 8u) << "a picture of many colours";
}

// A static part moved, or its shared material recoloured, is drawn as it is now, not as first gathered.
TEST_F(StaticBatchingTest, AMovedOrRecolouredStaticPartIsDrawnAsItIsNow) {
  const StaticField field = Field(60, 2.5f);
  const std::string before = dir_.file("before.png"), after = dir_.file("after.png");
  // A frame lasts at most a quarter second: the change comes between the screenshots.
  Open({.screenshots = {{0.1, before}, {0.5, after}}});
  if (!window_) return;
  const engine::Camera& lens = *engine::Camera::main();
  engine::SceneObject& part = *field.parts[48];  // in view, of the first material
  ASSERT_EQ(part.GetComponent<engine::MeshRenderer>()->sharedMaterial(), field.firstMaterial);
  const engine::Vector3 from = part.transform().position(), to = {0, 4, -2};
  Run(0.2);
  part.transform().setPosition(to);
  field.firstMaterial->setColor({1, 0, 0});
  Run(0.5);
  const Image was = Load(before), is = Load(after);
  ASSERT_TRUE(was.data && is.data) << "no screenshot";
  const auto at = [&](const Image& img, engine::Vector3 world) {
    const engine::Vector3 p = lens.WorldToScreenPoint(world);
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    EXPECT_TRUE(x >= 0 && x < img.width && y >= 0 && y < img.height) << "in view";
    return img.at(std::clamp(x, 0, img.width - 1), std::clamp(y, 0, img.height - 1));
  };
  const Pixel moved = at(is, to);
  EXPECT_GT(moved.r, 150) << "the part at its new place, in the new colour";
  EXPECT_LT(moved.g, 60);
  const Pixel stood = at(was, from), left = at(is, from);
  EXPECT_GT(std::abs(stood.r - left.r) + std::abs(stood.g - left.g) + std::abs(stood.b - left.b), 60)
      << "the part gone from where it stood";
}

// Parts not marked static join the batches once they have stood still for a while (the moving boxes
// never do) and leave them as soon as they move.
TEST_F(StaticBatchingTest, AnUnmarkedPartStandingStillJoinsTheBatchesAndLeavesThemWhenMoved) {
  const StaticField field = Field(200, 2.5f);
  field.city->setStatic(false);
  Open();
  if (!window_) return;
  RunFrames(field, 1);
  const window::FrameStats& stats = window_->frameStats();
  const int alone = stats.lastScene;
  EXPECT_GE(alone, 150) << "each part in view alone at first";
  RunFrames(field, 40);
  const int settled = stats.lastScene;
  EXPECT_LE(settled, alone / 5) << "the parts standing still share draw calls; the moving boxes keep theirs";
  // A box among many of its cell, into the middle of the view.
  engine::SceneObject& moved = *field.parts[105];
  ASSERT_EQ(moved.GetComponent<engine::MeshRenderer>()->shape, engine::PrimitiveShape::Box);
  moved.transform().setPosition({0, 3, 0});
  RunFrames(field, 1);
  EXPECT_EQ(stats.lastScene, settled + 1) << "the moved part alone again";
}

// A particle system's quads share one draw call; one by one, each has its own.
TEST_F(StaticBatchingTest, ParticlesShareOneDrawCall) {
  engine_.screen().width = 320;
  engine_.screen().height = 180;
  MainCamera().transform().setPosition({0, 1, -6});
  auto* smoke = engine_.CreateObject("Smoke").AddComponent<engine::ParticleSystem>();
  smoke->setEmissionRate(400);
  smoke->setStartLifetime(5);
  for (const bool batching : {true, false}) {
    SCOPED_TRACE(batching ? "batched" : "one by one");
    window_.reset();
    Open({.screenshots = {}, .batching = batching});
    if (!window_) return;
    Run(0.3);
    const int particles = std::min(smoke->particleCount(), 200);
    ASSERT_GT(particles, 20);
    EXPECT_EQ(window_->frameStats().lastScene, batching ? 1 : particles);
  }
}

// A list of pictures shows whole from its first frame, not a few pictures a frame.
TEST_F(WindowTest, AListOfPicturesShowsWholeInItsFirstFrame) {
  engine_.screen().width = 640;
  engine_.screen().height = 360;
  MainCamera();
  engine::SceneObject& canvas = PixelCanvas();
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 30; ++i) {
    engine::SceneObject& model = engine_.CreateObject("Model" + std::to_string(i));
    model.transform().setPosition({50, 0, 0});
    model.transform().setLocalScale({4, 1.5f, 2});
    auto* r = model.AddComponent<engine::MeshRenderer>();
    r->setSharedMaterial(engine::Material::Create("Red"));
    r->sharedMaterial()->setColor({1, 0, 0});
    model.SetActive(false);
    engine::SceneObject& cell = engine_.CreateObject("Cell" + std::to_string(i), &canvas.transform());
    auto* rt = cell.AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {10.f + static_cast<float>(i % 6) * 105, 10.f + static_cast<float>(i / 6) * 68};
    rt->sizeDelta = {100, 40};
    auto* image = cell.AddComponent<engine::Image>();
    image->color = {0, 0, 1};
    image->picture = model;
    cells.push_back(rt);
  }
  const Image img = Shoot("list.png", 0, 0.05);
  if (!window_) return;
  ASSERT_TRUE(img.data) << "no screenshot";
  int shown = 0;
  for (const engine::RectTransform* rt : cells) {
    const engine::Rect r = rt->ScreenRect();
    int red = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        const Pixel p = img.at(x, y);
        red += p.r > 120 && p.g < 60 && p.b < 60;
      }
    shown += red > 200;
  }
  EXPECT_EQ(shown, 30) << "pictures in the first frame";
}

TEST_F(WindowTest, F11AndAltEnterToggleFullScreen) {
  engine_.screen().width = 640;
  engine_.screen().height = 360;
  MainCamera();
  Open();
  if (!window_) return;
  Run(0.1);
  const auto fullScreen = [] { return (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  ASSERT_FALSE(fullScreen());
  PressKey(SDL_SCANCODE_F11);
  Run(0.2);
  EXPECT_TRUE(fullScreen()) << "F11";
  PressKey(SDL_SCANCODE_RETURN, KMOD_LALT);
  Run(0.2);
  EXPECT_FALSE(fullScreen()) << "Alt+Enter";
  EXPECT_FALSE(engine_.input().GetKey(engine::KeyCode::Return)) << "the game does not see the window's keys";
}

// A store link cannot open on a computer: the window says so where the player looks.
TEST_F(WindowTest, AStoreLinkSaysTheStoreIsNotAvailable) {
  MainCamera();
  Open();
  if (!window_) return;
  engine::Application::OpenURL("market://details?id=com.brennix.citydrive");
  Run(0.1);
  ASSERT_FALSE(engine_.overlays().toasts().empty());
  EXPECT_EQ(engine_.overlays().toasts().back().text, "The store is not available here");
}

}  // namespace
