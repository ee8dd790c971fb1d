/*
 * Walks a tagged player between two trigger zones and checks that PlayerTriggerHandler reports
 * being inside, and sets its buttons, for the home zone only. MoveTo places the player and runs
 * frames so that the engine can deliver the contacts, then ExpectInside compares the static flag
 * with the three buttons. The second test ends the contact by switching off or destroying one side
 * instead of moving away.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Widgets.h"
#include "world/PlayerTriggerHandler.h"

namespace world {
namespace {

using engine::SceneObject;

class PlayerTriggerHandlerTest : public ::testing::Test {
 protected:
  PlayerTriggerHandlerTest() {
    engine.BeginBuild();
    home = &Zone("Home", {0, 1, 0});
    Zone("Bike", {40, 1, 0});
    player = &engine.CreateObject("Player");
    player->setTag("Player");
    player->transform().setPosition({80, 1, 0});
    body = player->AddComponent<engine::BoxCollider>();
    // A kinematic body is not moved by gravity or contacts, so the player stays exactly where
    // MoveTo puts it.
    player->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    handler = player->AddComponent<PlayerTriggerHandler>();
    // The buttons are assigned before EndBuild, so they are in place when the first frames run.
    handler->homeButton = engine.CreateObject("HomeButton");
    handler->mobileBtn = engine.CreateObject("PhoneButton");
    handler->homeButtonMobile = engine.CreateObject("PhoneHome").AddComponent<engine::Button>();
    engine.EndBuild();
    Frames(2);
  }
  SceneObject& Zone(const char* tag, engine::Vector3 at) {
    SceneObject& z = engine.CreateObject(tag);
    z.setTag(tag);
    z.transform().setPosition(at);
    auto* box = z.AddComponent<engine::BoxCollider>();
    // With this size the home zone spans x from -10 to 10 and the bike zone from 30 to 50, so the
    // starting place at x = 80 is outside both.
    box->setSize({20, 4, 20});
    box->setIsTrigger(true);
    return z;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  void MoveTo(float x) {
    player->transform().setPosition({x, 1, 0});
    Frames(2);
  }
  /// Inside, and the buttons as the home zone wants them.
  void ExpectInside(bool inside) {
    EXPECT_EQ(PlayerTriggerHandler::isInsideHome(), inside);
    EXPECT_EQ(handler->homeButton->activeSelf(), !inside);
    EXPECT_EQ(handler->mobileBtn->activeSelf(), !inside);
    // This button is only made non-interactable, while the other two objects are deactivated.
    EXPECT_EQ(handler->homeButtonMobile->interactable, !inside);
  }

 public:  // for the table's leave and come-back steps
  // The table's lambdas receive the fixture by its base type, and a test class derived from it
  // cannot reach protected members through such a reference.
  engine::Engine engine;
  SceneObject* home = nullptr;
  SceneObject* player = nullptr;
  engine::BoxCollider* body = nullptr;
  PlayerTriggerHandler* handler = nullptr;
};

TEST_F(PlayerTriggerHandlerTest, TheHomeZoneHidesTheHomeAndPhoneButtonsWhileThePlayerIsIn) {
  ExpectInside(false);
  MoveTo(40);
  ExpectInside(false);  // another zone
  MoveTo(0);
  ExpectInside(true);
  MoveTo(80);
  ExpectInside(false);
}

// The engine ends these contacts without an exit.
TEST_F(PlayerTriggerHandlerTest, APlayerOrZoneThatGoesAwayCountsAsHavingLeft) {
  struct Case {
    const char* how;
    void (*leave)(PlayerTriggerHandlerTest&);
    void (*back)(PlayerTriggerHandlerTest&);  // nullptr: it does not come back
  } cases[] = {
      {"the player mounts a bike", [](PlayerTriggerHandlerTest& t) { t.player->SetActive(false); },
       [](PlayerTriggerHandlerTest& t) { t.player->SetActive(true); }},
      {"the player boards a car", [](PlayerTriggerHandlerTest& t) { t.body->setEnabled(false); },
       [](PlayerTriggerHandlerTest& t) { t.body->setEnabled(true); }},
      {"the zone is switched off", [](PlayerTriggerHandlerTest& t) { t.home->GetComponent<engine::Collider>()->setEnabled(false); },
       [](PlayerTriggerHandlerTest& t) { t.home->GetComponent<engine::Collider>()->setEnabled(true); }},
      {"the zone is deactivated", [](PlayerTriggerHandlerTest& t) { t.home->SetActive(false); },
       [](PlayerTriggerHandlerTest& t) { t.home->SetActive(true); }},
      {"the zone is destroyed", [](PlayerTriggerHandlerTest& t) { t.engine.DestroyImmediate(*t.home); }, nullptr},
  };
  // The cases share one fixture, so each must put back what it switched off. The destroyed zone
  // has to come last, because no later case could enter it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    MoveTo(0);
    ASSERT_TRUE(PlayerTriggerHandler::isInsideHome());
    c.leave(*this);
    // The player is still placed at x = 0 here, so only the leave step can have ended the contact.
    Frames(1);
    ExpectInside(false);
    if (!c.back) continue;
    c.back(*this);
    // Nothing moves before this check either: switching the same object or collider on again must
    // be enough to count as entering.
    Frames(2);
    ExpectInside(true);
    // Shows that an ordinary exit still works after the return, and leaves the player outside so
    // that the next case starts with a fresh entry.
    MoveTo(80);
    ExpectInside(false);
  }
}

}  // namespace
}  // namespace world
