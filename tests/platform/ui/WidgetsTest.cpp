/*
 * Builds small UI hierarchies in a live engine and checks how widgets answer input and where their
 * rectangles land. Buttons are wired to a recording Menu, so a click is judged by its result and
 * by the call that reached the listener, while FindTapTarget looks the same buttons up by object
 * name or listener label. The slider, input field and dropdown tests count events as closely as
 * values, since setting an unchanged value must not report a change.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQueries.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

// What the buttons call, as a scene's controller would.
class Menu : public Component {
 public:
  std::vector<std::string> calls;
  void Play() { calls.push_back("Play"); }
  void CarSelect(int i) { calls.push_back("CarSelect " + std::to_string(i)); }
};

class WidgetsTest : public ::testing::Test {
 protected:
  SceneObject& Create(const std::string& name, Transform* parent = nullptr) {
    return engine.scenes().activeScene().CreateObject(name, parent);
  }
  Button& CreateButton(const std::string& name, Transform* parent = nullptr) {
    return *Create(name, parent).AddComponent<Button>();
  }
  // Must stay declared above menu: members are constructed in declaration order, and menu's
  // initialiser calls Create, which already needs the engine and its active scene.
  Engine engine;
  Menu& menu = *Create("Menu").AddComponent<Menu>();
};

TEST_F(WidgetsTest, LockedCanvasGroupBlocksClicksAndTaps) {
  SceneObject& hud = Create("Hud");
  auto* outer = hud.AddComponent<CanvasGroup>();
  SceneObject& panel = Create("Panel", &hud.transform());
  auto* inner = panel.AddComponent<CanvasGroup>();
  Button& play = CreateButton("PlayButton", &panel.transform());
  play.onClick.AddListener(&menu, &Menu::Play, "Play");

  // usable is the outcome expected from the other four flags. The fourth row disables the outer
  // group as a component, so its interactable of false no longer counts.
  struct Case {
    bool outerInteractable, outerEnabled, innerInteractable, buttonInteractable, usable;
  } cases[] = {
      {true, true, true, true, true},    {false, true, true, true, false},  // a group two levels up blocks
      {true, true, false, true, false},  {false, false, true, true, true},  // a disabled group does not
      {true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outerInteractable << c.outerEnabled << c.innerInteractable
                                    << c.buttonInteractable);
    // One set of objects serves all rows, so the flags and the call log are set afresh each time.
    outer->interactable = c.outerInteractable;
    outer->setEnabled(c.outerEnabled);
    inner->interactable = c.innerInteractable;
    play.interactable = c.buttonInteractable;
    menu.calls.clear();
    EXPECT_EQ(play.Click(), c.usable);
    EXPECT_EQ(menu.calls.size(), c.usable ? 1u : 0u);
    EXPECT_EQ(FindTapTarget(engine, "PlayButton", std::nullopt), c.usable ? &play : nullptr);
    EXPECT_EQ(FindTapTarget(engine, "Play", std::nullopt), c.usable ? &play : nullptr);
  }
}

TEST_F(WidgetsTest, TapTargetsByNameMethodAndArgumentInHierarchyOrder) {
  SceneObject& first = Create("FirstPanel");
  SceneObject& second = Create("SecondPanel");
  // Created before its rival but later in the hierarchy.
  Button& playAlt = CreateButton("PlayAlt", &second.transform());
  // Both Play buttons carry the label Play, so a lookup by it has two candidates; FirstPanel comes
  // before SecondPanel, so PlayButton wins although PlayAlt exists first.
  playAlt.onClick.AddListener(&menu, &Menu::Play, "Play");
  Button& play = CreateButton("PlayButton", &first.transform());
  play.onClick.AddListener(&menu, &Menu::Play, "Play");
  Button& car1 = CreateButton("CarBtn1", &first.transform());
  car1.onClick.AddListener(&menu, &Menu::CarSelect, 1, "CarSelect", "1");
  Button& car3 = CreateButton("CarBtn3", &first.transform());
  car3.onClick.AddListener(&menu, &Menu::CarSelect, 3, "CarSelect", "3");
  Button& hidden = CreateButton("HiddenBtn", &second.transform());
  hidden.onClick.AddListener(&menu, &Menu::CarSelect, 5, "CarSelect", "5");
  hidden.object().SetActive(false);
  Button& gone = CreateButton("GoneBtn");
  gone.onClick.AddListener(&menu, &Menu::CarSelect, 6, "CarSelect", "6");
  engine.Destroy(gone.object());
  SceneObject& leaving = Create("Leaving");
  Menu* leavingMenu = leaving.AddComponent<Menu>();
  Button& orphan = CreateButton("OrphanBtn");
  // The listener's owner is destroyed while the button stays, so OrphanBtn must still be found by
  // its own name but no longer by the label Orphaned.
  orphan.onClick.AddListener(leavingMenu, &Menu::Play, "Orphaned");
  engine.Destroy(leaving);
  engine.RunFrame(1.0 / 60);

  // Turns an expected name into the pointer to compare, with a null entry for lookups that must
  // miss. The at() call below throws for an unlisted name, so a new expected button needs an
  // entry.
  std::map<std::string, Button*> byName{{"PlayButton", &play}, {"PlayAlt", &playAlt}, {"CarBtn1", &car1},
                                        {"CarBtn3", &car3},    {"OrphanBtn", &orphan}, {"", nullptr}};
  struct Case {
    const char* name;
    // No argument accepts whichever match comes first, so CarSelect alone yields CarBtn1; with 3
    // it passes on to CarBtn3, and with 7 it finds nothing.
    std::optional<std::string> arg;
    const char* expected;
  } cases[] = {
      {"PlayButton", std::nullopt, "PlayButton"}, {"Play", std::nullopt, "PlayButton"},  // hierarchy, not creation
      {"PlayAlt", std::nullopt, "PlayAlt"},       {"CarSelect", std::nullopt, "CarBtn1"},
      {"CarSelect", "3", "CarBtn3"},              {"CarSelect", "7", ""},
      {"CarBtn1", "1", "CarBtn1"},                {"CarBtn1", "3", ""},  // a name with an argument checks it
      {"CarSelect", "5", ""},                     {"HiddenBtn", std::nullopt, ""},  // inactive
      {"CarSelect", "6", ""},                     {"GoneBtn", std::nullopt, ""},    // destroyed
      {"Orphaned", std::nullopt, ""},             {"OrphanBtn", std::nullopt, "OrphanBtn"},  // listener died
      {"Nothing", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.arg.value_or("-"));
    EXPECT_EQ(FindTapTarget(engine, c.name, c.arg), byName.at(c.expected));
  }
  ASSERT_TRUE(FindTapTarget(engine, "CarSelect", "3")->Click());
  EXPECT_EQ(menu.calls, std::vector<std::string>{"CarSelect 3"});
}

TEST_F(WidgetsTest, SliderClampsRoundsAndReportsOnlyChanges) {
  auto* slider = Create("Sensitivity").AddComponent<Slider>();
  slider->minValue = 1;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The rows run in sequence on one slider, and raised depends on the value the row before left.
  // In the range 1 to 10, 25 becomes 10 and raises the event, then 30 also becomes 10 and stays
  // silent; 3.4 rounds to 3, 3.2 gives 3 again, and 3.6 moves to 4.
  struct Case {
    bool whole;
    float in, value;
    bool raised;
  } cases[] = {{false, 4.5f, 4.5f, true}, {false, 4.5f, 4.5f, false}, {false, 25, 10, true}, {false, 30, 10, false},
               {false, -3, 1, true},      {true, 3.4f, 3, true},       {true, 3.2f, 3, false}, {true, 3.6f, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.whole << " " << c.in);
    slider->wholeNumbers = c.whole;
    size_t before = seen.size();
    slider->SetValue(c.in);
    EXPECT_EQ(slider->value(), c.value);
    ASSERT_EQ(seen.size(), before + (c.raised ? 1 : 0));
    if (c.raised) {
      EXPECT_EQ(seen.back(), c.value);
    }
  }
  // The silent setter clamps as well: 12 becomes 10, while the five events raised by the rows stay
  // the total.
  slider->SetValueWithoutNotify(12);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(WidgetsTest, InputFieldCutsToItsLimitAndRaisesItsEvents) {
  auto* field = Create("DialField").AddComponent<InputField>();
  std::vector<std::string> changed, ended;
  field->onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  field->characterLimit = 5;
  field->SetText("0592#77");
  EXPECT_EQ(field->text(), "0592#");
  field->SetText("0592#");  // no change, but the edit still ends
  // Zero means no limit, so the same seven characters now pass whole and count as a change.
  field->characterLimit = 0;
  field->SetText("0592#77");
  EXPECT_EQ(changed, (std::vector<std::string>{"0592#", "0592#77"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"0592#", "0592#", "0592#77"}));
  field->SetTextWithoutNotify("");
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(changed.size(), 2u);
}

TEST_F(WidgetsTest, DropdownChoosesByText) {
  auto* quality = Create("Quality").AddComponent<Dropdown>();
  quality->options = {"Low", "Medium", "High"};
  std::vector<int> seen;
  quality->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  EXPECT_TRUE(quality->Choose("High"));
  // Choosing the current option succeeds without raising the event, so the result tells whether
  // the text exists, not whether the value moved. A miss, including one by letter case, leaves
  // index 2 in place.
  EXPECT_TRUE(quality->Choose("High"));
  EXPECT_FALSE(quality->Choose("Ultra"));
  EXPECT_FALSE(quality->Choose("high"));
  EXPECT_EQ(quality->value(), 2);
  quality->SetValue(-4);
  EXPECT_EQ(quality->value(), 0);
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

TEST_F(WidgetsTest, ScreenRectFollowsAnchorsPivotAndParents) {
  Screen::SetResolution(1000, 500, false);
  // Each expected rectangle follows from its parent's: the extent is the anchor span times the
  // parent's extent plus size, and position offsets the pivot from the anchor point, with y
  // growing upwards. For the off-centre pivot the anchor is 500, 250 and the position moves the
  // pivot to 600, 250; a quarter of 40 and three quarters of 80 come off, giving 590, 190.
  struct Case {
    const char* name;
    int parent;  // index of an earlier case, -1 for the screen
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
  } cases[] = {
      {"centred", -1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {450, 200, 100, 100}},
      {"bottom left", -1, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {10, 20, 50, 30}},
      {"top right", -1, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {890, 450, 100, 40}},
      {"fill", -1, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 500}},
      {"margin", -1, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 980, 480}},
      {"top bar", -1, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 440, 1000, 60}},
      {"off-centre pivot", -1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 0}, {40, 80}, {590, 190, 40, 80}},
      {"inside top right", 2, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}, {895, 455, 90, 30}},
      {"centre of that", 7, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {10, 10}, {940, 470, 10, 10}},
  };
  std::vector<RectTransform*> built;
  for (const Case& c : cases) {
    // built grows in row order, so a row can name only an earlier one; the sign is tested before
    // the cast because -1 would become a huge index.
    Transform* parent = c.parent >= 0 ? &built[static_cast<size_t>(c.parent)]->transform() : nullptr;
    auto* rt = Create(c.name, parent).AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    built.push_back(rt);
  }
  // An object without a rect transform in between passes its parent's rectangle on.
  SceneObject& plain = Create("plain", &built[3]->transform());
  auto* throughPlain = Create("through plain", &plain.transform()).AddComponent<RectTransform>();
  throughPlain->Fill();
  for (size_t i = 0; i < built.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    Rect r = built[i]->ScreenRect();
    EXPECT_FLOAT_EQ(r.x, cases[i].expected.x);
    EXPECT_FLOAT_EQ(r.y, cases[i].expected.y);
    EXPECT_FLOAT_EQ(r.width, cases[i].expected.width);
    EXPECT_FLOAT_EQ(r.height, cases[i].expected.height);
  }
  EXPECT_EQ(throughPlain->ScreenRect(), (Rect{0, 0, 1000, 500}));
}

}  // namespace
}  // namespace engine
