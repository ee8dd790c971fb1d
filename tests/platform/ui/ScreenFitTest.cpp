/*
 * Lays out canvases at chosen screen sizes and checks where elements land, which faults the layout
 * check reports and which buttons the keys can reach. The fixture's helpers set the engine's
 * screen size, build elements under a canvas and queue key events; the tests then read rectangles,
 * violation lists or recorded clicks. Creation order matters throughout, because elements made
 * later are drawn on top and so cover, or take keys from, those made earlier. Grid and text
 * wrapping are tested as plain arithmetic, without a canvas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

class ScreenFitTest : public ::testing::Test {
 protected:
  SceneObject& Canvas(int w, int h) {
    // The screen size is set on the shared engine, so it also applies to whatever the test lays
    // out afterwards.
    engine.screen().width = w;
    engine.screen().height = h;
    SceneObject& c = engine.CreateObject("Canvas");
    c.AddComponent<engine::Canvas>();
    c.AddComponent<RectTransform>()->Fill();
    return c;
  }
  RectTransform& Element(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto* rt = engine.CreateObject(name, &parent.transform()).AddComponent<RectTransform>();
    // Both anchors are the same point, so sizeDelta is the element's full size. To stretch an
    // element, a test moves one or both anchors afterwards.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return *rt;
  }
  Button& MakeButton(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform& rt = Element(parent, name, anchor, pos, size);
    rt.object().AddComponent<Image>();
    return *rt.object().AddComponent<Button>();
  }
  // A key pressed for one frame and let go in the next.
  void Press(KeyCode k) {
    // Down and up go into separate frames, so the UI sees a full press before the release.
    engine.input().Queue({.type = InputEvent::Type::KeyDown, .key = k});
    engine.RunFrame(1.0 / 60);
    engine.input().Queue({.type = InputEvent::Type::KeyUp, .key = k});
    engine.RunFrame(1.0 / 60);
  }
  // Ad anchors count from the top: ay 0 is the top edge and ay 1 the bottom, whereas the
  // rectangles in these tests have y rising from the bottom.
  uint64_t Banner(int width, int height, float ax, float ay) {
    AdView v;
    v.width = width;
    v.height = height;
    v.anchorX = ax;
    v.anchorY = ay;
    return engine.overlays().ShowAdView(v);
  }
  Engine engine;
};

// A 1920x1080 design at other sizes: the whole design stays on screen, portrait turns it.
TEST_F(ScreenFitTest, CanvasScaleKeepsTheDesignOnEveryScreen) {
  struct Case {
    int w, h;
    // The scale is the smaller of the width and height ratios to the design, with the design
    // turned for portrait: 2560x1080 gives min(1.33, 1) = 1, and 1080x2340 against 1080x1920 gives
    // min(1, 1.22) = 1.
    float scale;
  } cases[] = {{1920, 1080, 1}, {1280, 720, 2 / 3.f}, {2560, 1080, 1}, {1080, 2340, 1}, {720, 1280, 2 / 3.f}, {3840, 2160, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    SceneObject& canvas = Canvas(c.w, c.h);
    RectTransform& corner = Element(canvas, "corner", {1, 1}, {-60, -50}, {90, 60});
    EXPECT_NEAR(corner.ScaleFactor(), c.scale, 1e-4);
    const Rect r = corner.ScreenRect();
    // The element is centred 60 units in from the right and is 90 wide, so its edge is 60 - 45 =
    // 15 units from the side; vertically it is 50 - 30 = 20 from the top.
    EXPECT_NEAR(r.x + r.width, c.w - 15 * c.scale, 0.01);
    EXPECT_NEAR(r.y + r.height, c.h - 20 * c.scale, 0.01);
    Text& small = *corner.object().AddComponent<Text>();
    // At scale 2/3 a 12-unit font comes to 8 pixels by scaling alone, the smallest size held
    // against the minimum here.
    small.fontSize = 12;
    EXPECT_GE(TextPixelSize(small), Text::kMinPixelSize);
    engine.DestroyImmediate(canvas);
  }
  // The blended weighting, when a canvas asks for it: halfway between width and height in log space.
  engine::Canvas blend;
  blend.expand = false;
  blend.matchWidthOrHeight = 0.5f;
  // The width ratio is 3840/1920 = 2 and the height ratio 1; halfway between them in log space is
  // the square root of 2.
  EXPECT_NEAR(blend.ScaleFactorFor(3840, 1080), 1.4142f, 1e-3);
  blend.scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
  EXPECT_EQ(blend.ScaleFactorFor(3840, 1080), 1);
}

// Ad views on an edge take their strip; at a corner the strip that leaves more room; the cut-out too.
TEST_F(ScreenFitTest, SafeAreaLeavesOutAdStripsAndTheCutOut) {
  engine.screen().width = 1920;
  engine.screen().height = 1080;
  EXPECT_EQ(SafeArea(engine), (Rect{0, 0, 1920, 1080}));
  const uint64_t top = Banner(320, 50, 0.5f, 0);
  EXPECT_EQ(SafeArea(engine), (Rect{0, 0, 1920, 1030}));
  const uint64_t mrec = Banner(300, 250, 0, 1);
  // A side strip leaves 1620 x 1030, about 1.67 million pixels; a bottom strip would leave 1920 x
  // 780, about 1.50 million.
  EXPECT_EQ(SafeArea(engine), (Rect{300, 0, 1620, 1030})) << "landscape: the medium rectangle takes a side strip";
  engine.screen().width = 1080;
  engine.screen().height = 2340;
  // Here the bottom strip leaves 1080 x 2040, about 2.20 million pixels, against 780 x 2290, about
  // 1.79 million, for a side strip.
  EXPECT_EQ(SafeArea(engine), (Rect{0, 250, 1080, 2040})) << "portrait: it takes a bottom strip";
  engine.overlays().RemoveAdView(top);
  engine.overlays().RemoveAdView(mrec);
  engine.device().cutout.top = 90;
  EXPECT_EQ(SafeArea(engine), (Rect{0, 0, 1080, 2250}));
  // A canvas lays out inside it.
  SceneObject& canvas = Canvas(1080, 2340);
  EXPECT_EQ(canvas.GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1080, 2250}));
}

TEST_F(ScreenFitTest, GridReflowsItsCellsWithTheWidth) {
  GridLayout grid;
  grid.cellSize = {100, 50};
  grid.spacing = {10, 10};
  // The last cell in a row needs no gap after it: (1000 + 10) / 110 is 9.18, so nine columns, and
  // (500 + 10) / 110 is 4.6, so four.
  EXPECT_EQ(grid.Columns(1000, 1, 29), 9);
  EXPECT_EQ(grid.Columns(500, 1, 29), 4);
  EXPECT_EQ(grid.Columns(50, 1, 29), 1) << "always one";
  EXPECT_EQ(grid.Columns(1000, 1, 3), 3) << "no more than there are";
  // 4 to a row in 500: a block of 430 centred, the fifth cell opens the second row.
  EXPECT_EQ(grid.CellRect({0, 0, 500, 300}, 1, 4, 29), (Rect{35, 190, 100, 50}));
  // At scale 2, cells are 200 x 100 with gaps of 20, so four fit in 1000. The block of 860 starts
  // at 70 and the second cell at 70 + 220 = 290; the top row's y is 600 - 100 = 500.
  EXPECT_EQ(grid.CellRect({0, 0, 1000, 600}, 2, 1, 29), (Rect{290, 500, 200, 100})) << "cells scale with the canvas";
}

TEST_F(ScreenFitTest, WrapBreaksAtSpacesAndAfterHyphens) {
  // Counts one unit per character and ignores the font size, so the widths below are character
  // counts. "Monster Pickup" is exactly 14 and still fits.
  const TextMeasure chars = [](std::string_view s, float) { return static_cast<float>(s.size()); };
  EXPECT_EQ(WrapText("Monster Pickup Blue", 1, 14, chars), (std::vector<std::string>{"Monster Pickup", "Blue"}));
  EXPECT_EQ(WrapText("Double-Decker", 1, 8, chars), (std::vector<std::string>{"Double-", "Decker"}));
  EXPECT_EQ(WrapText("Double-Decker", 1, 20, chars), (std::vector<std::string>{"Double-Decker"}));
  EXPECT_EQ(WrapText("Ads\nwatched", 1, 20, chars), (std::vector<std::string>{"Ads", "watched"}));
}

// Each fault the check exists for, shown by one element, and a panel that hides the rest.
TEST_F(ScreenFitTest, LayoutCheckReportsEachKindOfFault) {
  SceneObject& canvas = Canvas(1920, 1080);
  MakeButton(canvas, "Fine", {0.5f, 0.5f}, {0, 0}, {300, 80});
  // Centred on the right edge, so half of its 200 units hang outside.
  Button& offScreen = MakeButton(canvas, "OffScreen", {1, 0.5f}, {0, 0}, {200, 80});
  MakeButton(canvas, "Under", {0, 0.5f}, {200, 0}, {200, 80});
  // Spans x 160 to 360 and was made after Under, which spans 100 to 300, so it covers the centre
  // of Under.
  MakeButton(canvas, "Over", {0, 0.5f}, {260, 0}, {200, 80});
  Button& top = MakeButton(canvas, "TopCorner", {1, 1}, {-60, -40}, {100, 60});
  Text& label = *Element(canvas, "Label", {0.5f, 0}, {0, 100}, {120, 30}).object().AddComponent<Text>();
  label.text = "A label far too long for its box";
  MakeButton(canvas, "Pinned", {0.5f, 0.5f}, {0, -300}, {200, 80});
  // Covers x 30 to 130 of Pinned, which spans -100 to 100: a part of the control but not its
  // centre, hence a different message from Under's.
  Element(canvas, "Sticker", {0.5f, 0.5f}, {80, -300}, {100, 100}).object().AddComponent<Image>();
  Banner(1920, 50, 0.5f, 0);
  std::vector<LayoutViolation> found = CheckLayout(engine, 1920, 1080);
  std::vector<std::string> names;
  // Cuts each problem off at " at ", which keeps positions out of the comparison. The order of the
  // list is compared as well.
  for (const LayoutViolation& v : found) names.push_back(v.element + ": " + v.problem.substr(0, v.problem.find(" at ")));
  EXPECT_EQ(names, (std::vector<std::string>{"OffScreen: lies off the screen", "Under: is under the control Over",
                                             "Label: text \"A label far too long for its box\" does not fit (110 x 48 needed",
                                             "Pinned: is partly under Sticker"}))
      << Describe(found);
  // Without the safe area, the corner button lies under the banner.
  canvas.GetComponent<engine::Canvas>()->keepToSafeArea = false;
  found = CheckLayout(engine, 1920, 1080);
  bool underAd = false;
  for (const LayoutViolation& v : found) underAd |= v.element == "TopCorner" && v.problem.find("under an ad view") != std::string::npos;
  EXPECT_TRUE(underAd) << Describe(found);
  // Nor of the notch: a button by the left edge enters it.
  engine.device().cutout.left = 120;
  found = CheckLayout(engine, 1920, 1080);
  bool inCutOut = false;
  for (const LayoutViolation& v : found) inCutOut |= v.element == "Under" && v.problem.find("enters the cut-out") == 0;
  EXPECT_TRUE(inCutOut) << Describe(found);
  engine.device().cutout = {};
  (void)top;
  // A full-screen panel on top puts everything below it out of play (what sticks out of it stays in play).
  engine.DestroyImmediate(offScreen.object());
  RectTransform& panel = Element(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel.anchorMin = {0, 0};
  panel.anchorMax = {1, 1};
  panel.object().AddComponent<Image>();
  canvas.GetComponent<engine::Canvas>()->keepToSafeArea = true;
  // A child of the panel is drawn above it and stays in play, so the empty result also covers a
  // control that is still checked.
  MakeButton(panel.object(), "Close", {0.5f, 0.5f}, {0, 0}, {200, 80});
  EXPECT_TRUE(CheckLayout(engine, 1920, 1080).empty()) << Describe(CheckLayout(engine, 1920, 1080));
  EXPECT_EQ(engine.screen().width, 1920) << "the screen is put back";
}

// A text shows whole or not at all: partly under a solid element, or under another text through a
// see-through panel, it is reported; wholly under a solid one, or under a bare veil, it is not.
TEST_F(ScreenFitTest, LayoutCheckReportsATextThatShowsFromUnderAnother) {
  SceneObject& canvas = Canvas(1920, 1080);
  const auto label = [&](SceneObject& parent, const char* name, Vector2 pos, Vector2 size, const char* text,
                         Text::Alignment alignment = Text::Alignment::MiddleCenter) {
    Text& t = *Element(parent, name, {0.5f, 0.5f}, pos, size).object().AddComponent<Text>();
    t.text = text;
    t.fontSize = 30;
    t.alignment = alignment;
  };
  // Returns the object so that a label can be made its child, as Notice is with Veil; alpha
  // decides between a solid cover and a see-through one.
  const auto image = [&](const char* name, Vector2 pos, Vector2 size, float alpha) -> SceneObject& {
    SceneObject& o = Element(canvas, name, {0.5f, 0.5f}, pos, size).object();
    o.AddComponent<Image>()->color = {1, 1, 1, alpha};
    return o;
  };
  label(canvas, "Gapped", {-600, 300}, {400, 50}, "Drag to rotate");
  // The tile spans x -750 to -650 inside a label box from -800 to -400, so only some of the
  // centred text is hidden.
  image("Tile", {-700, 300}, {100, 100}, 1);
  label(canvas, "Hidden", {0, 300}, {300, 50}, "Hidden");
  image("Cover", {0, 300}, {400, 100}, 1);
  label(canvas, "Dimmed", {600, 300}, {300, 50}, "Under the veil");
  label(image("Veil", {600, 300}, {500, 300}, 0.85f), "Notice", {0, 0}, {400, 50}, "Over the veil");
  label(canvas, "Roomy", {-600, -200}, {600, 50}, "Hi");
  // Overlaps Roomy's box, which starts at x -900, but ends at -810, far from the short text
  // centred at -600. The drawn text is what counts, not its box.
  image("Corner", {-850, -200}, {80, 80}, 1);
  label(canvas, "Quiet", {300, -200}, {300, 50}, "Quiet");
  image("BareVeil", {300, -200}, {400, 100}, 0.5f);
  // Drawn at their rectangles' corners: solid images over the rest of the rectangles leave them whole.
  label(canvas, "HighLeft", {-600, -400}, {400, 160}, "Up", Text::Alignment::UpperLeft);
  image("BelowIt", {-595, -440}, {390, 80}, 1);
  image("RightOfIt", {-410, -400}, {20, 160}, 1);
  label(canvas, "LowRight", {300, -400}, {400, 160}, "Down", Text::Alignment::LowerRight);
  image("AboveIt", {305, -360}, {390, 80}, 1);
  image("LeftOfIt", {110, -400}, {20, 160}, 1);
  const std::vector<LayoutViolation> found = CheckLayout(engine, 1920, 1080);
  std::vector<std::string> names;
  for (const LayoutViolation& v : found) names.push_back(v.element + ": " + v.problem.substr(0, v.problem.find(" at ")));
  // Only two of the labels are faults. Hidden is wholly under a solid image, Quiet is under a veil
  // without text, and the remaining ones overlap only in the empty part of their boxes.
  EXPECT_EQ(names, (std::vector<std::string>{"Gapped: shows partly from under Tile", "Dimmed: lies under the text of Notice"}))
      << Describe(found);
}

TEST_F(ScreenFitTest, EscapeClicksTheTopMostBackButtonAndTabMovesAFocus) {
  SceneObject& canvas = Canvas(1920, 1080);
  std::vector<std::string> clicks;
  Button& pause = MakeButton(canvas, "Pause", {1, 1}, {-60, -50}, {90, 60});
  pause.isBackAction = true;
  pause.onClick.AddListener([&] { clicks.push_back("pause"); });
  RectTransform& panel = Element(canvas, "PausePanel", {0, 0}, {0, 0}, {0, 0});
  // Only anchorMax changes, since Element already set anchorMin to {0, 0}; with no size of its
  // own, the panel fills the canvas.
  panel.anchorMax = {1, 1};
  panel.object().AddComponent<Image>();
  Button& resume = MakeButton(panel.object(), "Resume", {0.5f, 0.5f}, {0, 60}, {300, 70});
  resume.isBackAction = true;
  resume.onClick.AddListener([&] { clicks.push_back("resume"); });
  Button& home = MakeButton(panel.object(), "Home", {0.5f, 0.5f}, {0, -60}, {300, 70});
  home.onClick.AddListener([&] { clicks.push_back("home"); });
  // With the panel hidden, the first Escape finds only the pause button; once it is shown, the
  // panel covers that button and the second goes to Resume.
  panel.object().SetActive(false);
  Press(KeyCode::Escape);
  panel.object().SetActive(true);
  Press(KeyCode::Escape);  // the pause button is under the panel now: the panel's back button
  EXPECT_EQ(clicks, (std::vector<std::string>{"pause", "resume"}));
  const UiNavigation& nav = engine.system<UiNavigation>();
  Press(KeyCode::Return);
  EXPECT_EQ(nav.focused(), nullptr) << "no focus before Tab, so Return is the game's";
  Press(KeyCode::Tab);
  EXPECT_EQ(nav.focused(), &resume) << "the panel's controls only";
  Press(KeyCode::DownArrow);
  EXPECT_EQ(nav.focused(), &home);
  Press(KeyCode::Tab);
  EXPECT_EQ(nav.focused(), &resume) << "Tab wraps round";
  // Tab has just put the focus back on Resume, so Space clicks it. That is the third click, and
  // the count must stay there once the overlay is up.
  Press(KeyCode::Space);
  EXPECT_EQ(clicks.back(), "resume");
  engine.overlays().Show({});
  Press(KeyCode::Escape);
  EXPECT_EQ(clicks.size(), 3u) << "a full-screen overlay keeps the keys from the UI below";
}

TEST_F(ScreenFitTest, AShortcutKeyClicksItsButtonWhileTheButtonIsReachable) {
  SceneObject& canvas = Canvas(1920, 1080);
  SceneObject& bar = Element(canvas, "Bar", {0, 0}, {0, 0}, {0, 0}).object();
  bar.GetComponent<RectTransform>()->anchorMax = {1, 1};
  auto* group = bar.AddComponent<CanvasGroup>();
  int homes = 0, cars = 0;
  Button& home = MakeButton(bar, "Home", {1, 1}, {-170, -50}, {110, 60});
  home.shortcut = KeyCode::H;
  home.onClick.AddListener([&] { ++homes; });
  Button& car = MakeButton(bar, "Car", {0, 0.5f}, {110, 0}, {180, 70});
  car.onClick.AddListener([&] { ++cars; });
  // Made after the bar, so when it is active it lies over both buttons.
  RectTransform& cover = Element(canvas, "Cover", {0, 0}, {0, 0}, {0, 0});
  cover.anchorMax = {1, 1};
  cover.object().AddComponent<Image>();
  cover.object().SetActive(false);

  struct Case {
    const char* state;
    std::function<void(bool)> set;  // true: into the state, false: back out of it
    bool clicks;
  };
  const Case cases[] = {
      {"shown and usable", [](bool) {}, true},
      {"hidden", [&](bool on) { home.object().SetActive(!on); }, false},
      {"not interactable", [&](bool on) { home.interactable = !on; }, false},
      {"its group locked", [&](bool on) { group->interactable = !on; }, false},
      {"its group faded out", [&](bool on) { group->alpha = on ? 0.f : 1.f; }, false},
      {"under a panel", [&](bool on) { cover.object().SetActive(on); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    homes = 0;
    c.set(true);
    Press(KeyCode::H);
    // G belongs to no button, so pressing it next to H shows that only the matching key counts.
    Press(KeyCode::G);
    // The state is undone before the check, so the next case starts from a usable button whatever
    // the result.
    c.set(false);
    EXPECT_EQ(homes, c.clicks ? 1 : 0);
  }
  EXPECT_EQ(cars, 0) << "a button without a shortcut is never clicked by a key";

  // Two buttons on the same key: the top-most takes it.
  homes = cars = 0;
  car.shortcut = KeyCode::H;
  Press(KeyCode::H);
  // The sum shows that one press clicks one button and not both; the next check shows which one.
  EXPECT_EQ(cars + homes, 1);
  EXPECT_EQ(cars, 1) << "drawn later, on top";
  engine.overlays().Show({});
  Press(KeyCode::H);
  EXPECT_EQ(cars + homes, 1) << "a full-screen overlay keeps the keys from the UI below";
}

}  // namespace
}  // namespace engine
