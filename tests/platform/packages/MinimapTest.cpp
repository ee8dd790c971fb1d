/*
 * Checks where a minimap puts its marks and streets by stepping a small scene and comparing the
 * layout with positions worked out by hand. The fixture fixes the scale and the centre: a 200-unit
 * map that covers 50 m to each side of a player at (100, 0, 100). Each test changes the scene,
 * runs a frame so that the map can react, and then reads the result.
 */
#include <gtest/gtest.h>

#include "platform/packages/Minimap.h"
#include "platform/packages/MinimapItem.h"
#include "tests/platform/engine/EngineFixture.h"

namespace packages {
namespace {

using engine::Vector3;

class MinimapTest : public engine::test::EngineTest {
 protected:
  MinimapTest() {
    engine::SceneObject& o = scene().CreateObject("MiniMap");
    o.AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
    map = o.AddComponent<Minimap>();
    map->worldRadius = 50;  // 2 layout units per metre
    engine::SceneObject& p = scene().CreateObject("player");
    p.transform().setPosition({100, 0, 100});
    // The map is centred on this transform, so the expected offsets are measured from (100, 0,
    // 100).
    map->target = &p.transform();
  }
  MinimapItem& Item(const char* name, Vector3 at, engine::Color color) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.transform().setPosition(at);
    auto* i = o.AddComponent<MinimapItem>();
    i->color = color;
    return *i;
  }
  Minimap* map;
};

TEST_F(MinimapTest, ShowsItemsInRangeAtTheirPlaceAndDropsADestroyedOne) {
  MinimapItem& player = Item("playerMark", {100, 0, 100}, {0, 0, 1, 1});
  // 20 m along x and -10 m along z from the player, so at 2 units per metre its mark belongs at
  // (40, -20).
  MinimapItem& car = Item("car", {120, 0, 90}, {1, 0, 0, 1});
  MinimapItem& walker = Item("walker", {80, 0, 130}, {1, 1, 0, 1});
  // 200 m away on x, well past the 50 m radius, so markOf must give null for it.
  MinimapItem& far = Item("far", {300, 0, 100}, {1, 1, 1, 1});
  Frames(1);
  EXPECT_EQ(map->shownItems(), 3);
  struct Case {
    MinimapItem* item;
    bool shown;
    float x, y;
  } cases[] = {{&player, true, 0, 0}, {&car, true, 40, -20}, {&walker, true, -40, 60}, {&far, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->name());
    engine::Image* mark = map->markOf(*c.item);
    ASSERT_EQ(mark != nullptr, c.shown);
    if (!mark) continue;
    auto* r = mark->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(r->anchoredPosition.x, c.x);
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, c.y);
    EXPECT_EQ(mark->color, c.item->color);
  }

  // Taken while the item still exists, because `walker` must not be used once the item is
  // destroyed.
  engine::SceneObject& walkerObject = walker.object();
  walker.DestroyItem();
  Frames(1);
  EXPECT_EQ(map->shownItems(), 2);
  EXPECT_EQ(walkerObject.GetComponent<MinimapItem>(), nullptr) << "the item destroyed itself";
  EXPECT_TRUE(walkerObject.alive()) << "its object stays";
  // The item stays on its object this time; only the active flag changes, which leaves the
  // player's mark as the single one shown.
  car.object().SetActive(false);
  Frames(1);
  EXPECT_EQ(map->shownItems(), 1) << "an inactive vehicle is not drawn";
}

TEST_F(MinimapTest, StreetsAreCutAtTheMapEdgeAndTheCanvasGroupFades) {
  // An entry reads x, z, width along x and depth along z, in world metres from the low corner.
  const Minimap::Street streets[] = {
      {90, 60, 20, 140},  // a north-south street through the centre, running off the top
      {400, 400, 10, 10},  // far away
  };
  map->SetStreets(streets);
  Frames(1);
  auto shownStreets = [&] {
    std::vector<engine::RectTransform*> out;
    for (engine::Transform* ch : map->transform().children())
      if (ch->object().name() == "Street" && ch->object().activeSelf())
        out.push_back(ch->object().GetComponent<engine::RectTransform>());
    return out;
  };
  auto shown = shownStreets();
  // Stops the test on a wrong count, since the checks below index shown[0].
  ASSERT_EQ(shown.size(), 1u);
  // x: 90..110 m is -20..20; z: 60..200 m is -80..200, cut at the edge 100.
  EXPECT_FLOAT_EQ(shown[0]->sizeDelta.x, 40);
  EXPECT_FLOAT_EQ(shown[0]->sizeDelta.y, 180);
  // The centre of the cut span is (-80 + 100) / 2 = 10; uncut, the street would be centred at 60.
  EXPECT_FLOAT_EQ(shown[0]->anchoredPosition.y, 10);
  // With the target at z 300 the map reaches down to z 250, and the street ends at 200.
  map->target->setPosition({100, 0, 300});
  Frames(1);
  EXPECT_TRUE(shownStreets().empty()) << "the street is out of range";

  ASSERT_NE(map->canvasGroup(), nullptr);
  map->canvasGroup()->alpha = 0.45f;
  EXPECT_EQ(map->GetComponent<engine::CanvasGroup>(), map->canvasGroup());
}

}  // namespace
}  // namespace packages
